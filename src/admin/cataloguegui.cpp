#include "admin/catalogue.h"

#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace admin {

QLineEdit* numberBox(QWidget* parent, const QString& name, bool decimal)
{
    QLineEdit* box = textBox(parent, name);
    // The validator drops any other key; a second "." still gets through, as it did before, and
    // is caught when the box is read.
    const QString pattern = decimal ? QStringLiteral("[0-9.]*") : QStringLiteral("[0-9]*");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    return box;
}

QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(-99999999.99, 99999999.99);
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
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* okCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, Spare spare, const QString& okCaption)
{
    ok = button(parent, QStringLiteral("BitBtn1"), okCaption);
    cancel = button(parent, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    auto* row = new QHBoxLayout;
    if (spare != Spare::None)
        row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    if (spare == Spare::Both)
        row->addStretch();
    return row;
}

double numberOf(const QLineEdit* box)
{
    bool ok = false;
    const double value = box->text().trimmed().toDouble(&ok);
    if (!ok)
        throw data::Error(QStringLiteral("'%1' is not a valid floating point value").arg(box->text()));
    return value;
}

int integerOf(const QLineEdit* box)
{
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    if (!ok)
        throw data::Error(QStringLiteral("'%1' is not a valid integer value").arg(box->text()));
    return value;
}

bool refuse(QWidget* field, const QString& text, QMessageBox::Icon icon)
{
    ui::message(text, ui::kHintCaption, icon);
    if (field)
        field->setFocus();
    return false;
}

int change(const QString& sql, const QVariantMap& values)
{
    data::Query& q = zorvexDMForm->ADOQ_change;
    q.close();
    q.setSQL(sql);
    q.clearBindings();
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
    return q.execSQL();
}

bool exists(const QString& sql, const QVariant& value)
{
    data::Query& q = zorvexDMForm->ADOQ_change;
    q.close();
    q.setSQL(sql);
    q.clearBindings();
    q.bind(QStringLiteral("v"), value);
    q.open();
    const bool found = q.hasRow() && q.field(0).toLongLong() > 0;
    q.close();
    return found;
}

void reopenSettingsGrid(QTableView* TxtszForm::*grid, data::Query& dataset)
{
    TxtszForm* settings = app::forms().xtszForm;
    if (settings && settings->*grid) {
        settings->ReopenGrid(settings->*grid);
        return;
    }
    dataset.close();
    dataset.open();
}

} // namespace admin
