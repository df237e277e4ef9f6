/*
 * Builds the input widgets of the catalogue dialogs, reads and checks what was typed, and carries
 * a save through to the grids and the board. A dialog creates its boxes here, reads them with
 * numberOf, integerOf or timeOf, stops on the first check that refuses, and then hands its
 * statements to saveAndClose. Look-ups, lists and changes use the main connection and the shared
 * list dataset of the data module, which must therefore exist before they are called.
 */
#include "admin/catalogue.h"

#include "admin/numbertext.h"
#include "admin/statements.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace admin {

namespace {
// The key under which numberBox stores the caption on the widget and numberOf and integerOf read
// it back. A box made in another way has no such property and gives the conversion an empty
// caption.
const char* const kCaption = "numberCaption";
}

QLineEdit* numberBox(QWidget* parent, const QString& name, const QString& caption, bool decimal)
{
    QLineEdit* box = textBox(parent, name);
    box->setProperty(kCaption, caption);
    // The validator drops any other key; a second "." still gets through, as it did before, and
    // is caught when the box is read.
    const QString pattern = decimal ? QStringLiteral("[0-9.]*") : QStringLiteral("[0-9]*");
    // Neither pattern admits a sign, so a negative number cannot be typed. The box owns the
    // validator.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    return box;
}

QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    // Prices, fees and thresholds: none of them means anything below 0.
    box->setRange(0, 99999999.99);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    // A box left empty counts as 0, not as the value it held before.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return box;
}

QLineEdit* textBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* passwordBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = textBox(parent, name);
    box->setEchoMode(QLineEdit::Password);
    // One "*" per character, whatever the style's own mask.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    return box;
}

QLineEdit* timeBox(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* box = textBox(parent, name);
    // A 9 in the mask permits a digit without requiring one, and untyped positions show as "_",
    // the character timeOf replaces.
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setText(text);
    return box;
}

QComboBox* listBox(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    return radio;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

QVBoxLayout* moveButtons(QWidget* parent, QToolButton*& add, QToolButton*& remove, const QString& addHint,
                         const QString& removeHint)
{
    auto arrow = [parent](const QString& name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(parent);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hint);
        b->setMinimumSize(36, 30);
        return b;
    };
    // Both buttons are handed back through the reference parameters, so the caller's own members
    // point to them and can be connected.
    add = arrow(QStringLiteral("SpeedButton1"), QStringLiteral("→"), addHint);
    remove = arrow(QStringLiteral("SpeedButton2"), QStringLiteral("←"), removeHint);
    auto* column = new QVBoxLayout;
    // Equal stretches above and below keep the two arrows in the middle of the column's height.
    column->addStretch();
    column->addWidget(add);
    column->addWidget(remove);
    column->addStretch();
    return column;
}

QLabel* valueLabel(QWidget* parent, const QString& name, Qt::GlobalColor colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(colour).name()));
    return l;
}

QPlainTextEdit* noteBox(QWidget* parent, const QString& text)
{
    auto* memo = new QPlainTextEdit(text, parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    memo->setPalette(colours);
    return memo;
}

int placeFields(QGridLayout* grid, int perRow, std::initializer_list<std::pair<QString, QWidget*>> fields)
{
    int i = 0;
    for (const auto& [caption, box] : fields) {
        // Each field takes two grid columns, the caption's and the box's. With perRow 2 the fifth
        // field has i = 4 and lands in row 2, columns 0 and 1. The caption gets the same parent as
        // its box, so the box must already have one.
        grid->addWidget(new QLabel(caption, box->parentWidget()), i / perRow, 2 * (i % perRow));
        grid->addWidget(box, i / perRow, 2 * (i % perRow) + 1);
        ++i;
    }
    // Division rounded up, so a row only partly filled still counts: five fields at two to a row
    // give (5 + 1) / 2 = 3. No fields give 0.
    return (i + perRow - 1) / perRow;
}

QHBoxLayout* okCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, Spare spare, const QString& okCaption)
{
    ok = button(parent, QStringLiteral("BitBtn1"), okCaption);
    cancel = button(parent, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* row = new QHBoxLayout;
    // A stretch in front pushes the buttons to the right; with the second one behind them as well
    // they sit in the centre.
    if (spare != Spare::None)
        row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    if (spare == Spare::Both)
        row->addStretch();
    return row;
}

double numberOf(const QLineEdit* box, double empty)
{
    // Blanks alone count as empty and give the default without any conversion. Other text goes to
    // the conversion untrimmed, along with the caption for its error.
    return box->text().trimmed().isEmpty() ? empty : decimalFromText(box->text(), box->property(kCaption).toString());
}

int integerOf(const QLineEdit* box, int empty)
{
    return box->text().trimmed().isEmpty() ? empty : integerFromText(box->text(), box->property(kCaption).toString());
}

void fillEmpty(std::initializer_list<QLineEdit*> boxes, const QString& text)
{
    // Only a box with no text at all is filled; one that holds blanks keeps them.
    for (QLineEdit* box : boxes)
        if (box->text().isEmpty())
            box->setText(text);
}

QString timeOf(const QLineEdit* box)
{
    // displayText keeps the mask's placeholders, whereas text would leave the untyped positions
    // out and shorten the result. A box showing "08:3_:__" thus reads as "08:30:00". The digits
    // are not checked for being a possible time.
    QString text = box->displayText();
    text.replace(QLatin1Char('_'), QLatin1Char('0'));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}

bool refuse(QWidget* field, const QString& text, QMessageBox::Icon icon)
{
    // The constant false result lets a check both report and stop in one return statement. The
    // field may be null, in which case only the message appears.
    ui::message(text, ui::kHintCaption, icon);
    if (field)
        field->setFocus();
    return false;
}

bool missing(QWidget* field, const QString& value, const QString& refusal)
{
    if (!value.isEmpty())
        return false;
    refuse(field, refusal, QMessageBox::Critical);
    return true;
}

bool passwordsDiffer(QLineEdit* password, QLineEdit* again)
{
    // Blanks at either end are ignored, so the caller should store the trimmed text too. Two empty
    // boxes count as equal; an empty password has to be caught separately with missing.
    if (password->text().trimmed() == again->text().trimmed())
        return false;
    ui::error(QStringLiteral("两次密码不同,请重新输入！"));
    password->clear();
    again->clear();
    password->setFocus();
    return true;
}

bool finds(data::Query& query, const QVariantMap& values)
{
    // Closed first because the query may still be open from an earlier use with other values.
    query.close();
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bind(it.key(), it.value());
    query.open();
    const bool found = query.hasRow();
    query.close();
    return found;
}

bool ratioRefused(QLineEdit* box, double ratio)
{
    // Exactly 1, the full price, is accepted. An entry of 0.8 passes, while 80 meant as a
    // percentage is refused.
    if (ratio <= 1)
        return false;
    refuse(box, QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！"), QMessageBox::Warning);
    return true;
}

int change(const QString& sql, const QVariantMap& values)
{
    return execute(zorvexDMForm->mainADOC, sql, values);
}

bool exists(const QString& sql, const QVariant& value)
{
    // The statement must name its parameter :v, the only value bound here.
    return lookUp(zorvexDMForm->mainADOC, sql, {{QStringLiteral("v"), value}}).toLongLong() > 0;
}

bool keyTaken(QWidget* field, const QString& countSql, const QVariant& key, const QString& text)
{
    // A failed look-up returns true like a key that exists, so a caller never takes an unanswered
    // question for a free key.
    bool taken = false;
    // A read that fails shows the database error and ends the save, as a write would.
    if (!ui::guarded([&] { taken = exists(countSql, key); }))
        return true;
    if (taken)
        refuse(field, text, QMessageBox::Critical);
    return taken;
}

void fillList(QComboBox* box, const QString& sql, const QStringList& leading)
{
    // One dataset serves every list filled this way. The values are copied out and it is closed
    // before the box changes, so a slot that reacts to the new selection finds it free for another
    // list.
    data::Dataset& list = zorvexDMForm->ADODS_list;
    list.close();
    list.setSQL(sql);
    list.open();
    QStringList values = leading;
    for (; !list.eof(); list.next())
        values << list.field(0).toString();
    list.close();
    box->clear();
    box->addItems(values);
    // With no entries at all the index is -1, meaning nothing is selected.
    box->setCurrentIndex(values.isEmpty() ? -1 : 0);
}

void fillTypeList(QComboBox* box, const QStringList& leading)
{
    const QList<TypeName> types = typeNames(zorvexDMForm->mainADOC);
    box->clear();
    box->addItems(leading);
    // The name and nature travel as a list of two strings, the form that chosenType and selectType
    // expect. The visible text is never parsed back.
    for (const TypeName& type : types)
        box->addItem(typeEntry(type), QStringList{type.name, type.nature});
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

std::optional<TypeName> chosenType(const QComboBox* box)
{
    // Leading items have no data and an empty box has no current item; both yield an empty list
    // here, so the size test separates them from real types.
    const QStringList type = box->currentData().toStringList();
    if (type.size() != 2)
        return std::nullopt;
    return TypeName{type[0], type[1]};
}

void selectType(QComboBox* box, const TypeName& type)
{
    // findData returns -1 for a type that is not listed, which clears the selection instead of
    // leaving the previous type chosen.
    box->setCurrentIndex(box->findData(QStringList{type.name, type.nature}));
}

void reopenSettingsGrid(data::Query& dataset)
{
    TxtszForm* settings = app::forms().xtszForm;
    // The grid is looked up by the address of the dataset, so callers must pass the data module's
    // own object and not a copy.
    if (QTableView* grid = settings ? settings->gridOf(&dataset) : nullptr) {
        settings->ReopenGrid(grid);
        return;
    }
    dataset.close();
    dataset.open();
}

bool saveAndClose(QDialog* dialog, std::initializer_list<data::Query*> datasets, const std::function<void()>& write)
{
    if (!ui::runAction(zorvexDMForm->mainADOC, write))
        return false;
    // The grids are reopened only after the write has succeeded, so that they show the new rows.
    // An error while reopening also returns false and leaves the dialog open, though the write
    // itself is over by then.
    if (!ui::guarded([&] {
            for (data::Query* dataset : datasets)
                if (dataset)
                    reopenSettingsGrid(*dataset);
        }))
        return false;
    dialog->accept();
    return true;
}

void followOnBoard(const BoardChange& change)
{
    TmainForm* main = app::forms().mainForm;
    // Without a main window there is no board to refresh, and the change needs no further step.
    if (!main || change.kind == BoardChange::Kind::None)
        return;
    // Kinds other than Rebuild and NewTypeTab end up as TypeTab, so a kind added to BoardChange
    // needs its own branch here.
    const TmainForm::BoardRefresh what = change.kind == BoardChange::Kind::Rebuild ? TmainForm::BoardRefresh::Rebuild
                                         : change.kind == BoardChange::Kind::NewTypeTab
                                             ? TmainForm::BoardRefresh::NewTypeTab
                                             : TmainForm::BoardRefresh::TypeTab;
    main->refreshBoard(what, change.type.name, change.type.nature);
}

} // namespace admin
