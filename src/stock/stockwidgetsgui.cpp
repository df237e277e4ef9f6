/*
 * Builds the named boxes, labels, buttons and grids of the stock windows, and turns what is typed
 * in them into numbers and period texts. Each maker gives its widget to the parent passed in,
 * which then owns it. Boxes filter loosely while the user types, and the strict check comes when
 * the value is read. Grids are tied to a query so that choosing a row moves the query's current
 * row. The name lists are read through one shared dataset, so one list is read to its end before
 * the next.
 */
#include "stock/stockwidgets.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace stockui {

QLineEdit* textBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* quantityBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = textBox(parent, name);
    // The pattern limits the characters, not their order, so "1..2" can be typed here and is
    // refused later by quantityOf.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), box));
    return box;
}

QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    // A double spin box starts with the range 0 to 99.99; without this line neither 100 nor a
    // negative amount could be entered.
    box->setRange(-99999999.99, 99999999.99);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return box;
}

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    box->setDate(core::today());
    return box;
}

QLineEdit* timeBox(QWidget* parent, const QString& name)
{
    QLineEdit* box = textBox(parent, name);
    // The mask asks for digits only and shows an unfilled place as "_", which periodBound relies
    // on.
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setFixedWidth(70);
    return box;
}

void periodRow(QWidget* parent, QGridLayout* grid, QDateEdit*& startDate, QLineEdit*& startTime, QDateEdit*& endDate,
               QLineEdit*& endTime)
{
    // The boxes are created in reading order because Qt's tab order follows creation order.
    startDate = dateBox(parent, QStringLiteral("DateEdit1"));
    startTime = timeBox(parent, QStringLiteral("MaskEdit1"));
    endDate = dateBox(parent, QStringLiteral("DateEdit2"));
    endTime = timeBox(parent, QStringLiteral("MaskEdit2"));
    grid->addWidget(label(parent, QStringLiteral("起始时间：")), 0, 0);
    grid->addWidget(startDate, 0, 1);
    grid->addWidget(startTime, 0, 2);
    grid->addWidget(label(parent, QStringLiteral("终止时间：")), 0, 3);
    grid->addWidget(endDate, 0, 4);
    grid->addWidget(endTime, 0, 5);
}

QComboBox* listBox(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default at first, and Enter in a field would press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QTableView* grid(QWidget* parent, const QString& name, data::Query* query)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->verticalHeader()->hide();
    if (query)
        ui::bindGrid(view, query);
    applyGridLook(view);
    return view;
}

PaintGridCell* gridLook(QTableView* view)
{
    return qobject_cast<PaintGridCell*>(view->itemDelegate());
}

void showModel(QTableView* view, QAbstractItemModel* model, data::Query* query)
{
    // Returning here also avoids connecting the same selection model twice.
    if (view->model() == model)
        return;
    // setModel gives the view a new selection model and leaves the old one undeleted. The row
    // handler hung on the old one, so it has to be connected again below.
    QItemSelectionModel* old = view->selectionModel();
    view->setModel(model);
    delete old;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, query,
                     [query](const QModelIndex& current) {
                         if (current.isValid())
                             query->setRow(current.row());
                     });
}

double quantityOf(const QLineEdit* box, const QString& caption)
{
    // Accepts "12", "12.", ".5" and "-3"; refuses an empty box, "-" and "1..2". The conversion
    // alone would also take "1e5".
    static const QRegularExpression plain(QStringLiteral("^-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString text = box->text().trimmed();
    bool ok = plain.match(text).hasMatch();
    // The conversion sets ok again, so a number too large for a double is refused as well.
    const double value = ok ? QLocale::c().toDouble(text, &ok) : 0.0;
    if (!ok)
        throw data::Error(QStringLiteral("“%1”中的“%2”不是有效的数值！").arg(caption, box->text()));
    return value;
}

QString plainNumber(double value)
{
    // Shortest form means the fewest digits that read back as the same double, so 0.1 stays "0.1".
    // The C locale writes a point whatever the machine's settings.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString periodBound(const QDateEdit* date, const QLineEdit* time)
{
    // A time left part-typed counts its blanks as zeros.
    QString clock = time->displayText();
    // "08:3_:__" becomes "08:30:00". displayText is needed above because text() leaves the blanks
    // out.
    clock.replace(QLatin1Char('_'), QLatin1Char('0'));
    return date->date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + clock;
}

QString printTime()
{
    return core::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("    ");
}

QStringList readList(const QString& sql, const QString& column)
{
    // The dataset is shared, so a call drops whatever rows it held and leaves it closed. The
    // column must be one that the statement selects.
    data::Dataset& list = zorvexDMForm->ADODS_list;
    list.close();
    list.setSQL(sql);
    list.open();
    QStringList names;
    for (; !list.eof(); list.next())
        names << list.text(column);
    list.close();
    return names;
}

QStringList storeNames()
{
    return readList(QStringLiteral("select [仓库名称] from [仓库信息] order by rowid"), QStringLiteral("仓库名称"));
}

QStringList operatorNames()
{
    return readList(QStringLiteral("select [操作人员] from [操作人员] order by rowid"), QStringLiteral("操作人员"));
}

QStringList categoryNames()
{
    return readList(QStringLiteral("select [商品类别] from [商品类别] order by rowid"), QStringLiteral("商品类别"));
}

void refuse(QWidget* field, const QString& text, QMessageBox::Icon icon)
{
    // The focus moves after the box is closed, so the user lands in the field to correct.
    ui::message(text, ui::kHintCaption, icon);
    if (field)
        field->setFocus();
}

} // namespace stockui
