#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QHBoxLayout;
class QTableView;
class QWidget;
class TxtszForm;

namespace data {
class Query;
}

// Helpers shared by the catalogue dialogs that the settings window opens.
namespace admin {

// A text box that takes only digits (and "." when decimal) as they are typed.
QLineEdit* numberBox(QWidget* parent, const QString& name, bool decimal);
// A money box: two decimals, read as a number.
QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name);
QLineEdit* textBox(QWidget* parent, const QString& name);
QComboBox* listBox(QWidget* parent, const QString& name);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);

// Where a dialog's OK/Cancel row leaves its spare room.
enum class Spare
{
    None,
    Left,
    Both
};

// The OK/Cancel row: "BitBtn1" (okCaption) and "BitBtn2" "取消" side by side.
QHBoxLayout* okCancelRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, Spare spare,
                         const QString& okCaption = QStringLiteral("确定"));

// The row for a dialog's own BitBtn1/BitBtn2, wired to its BitBtn1Click/BitBtn2Click.
template <class Dialog>
QHBoxLayout* okCancelRow(Dialog* dialog, Spare spare, const QString& okCaption = QStringLiteral("确定"))
{
    QHBoxLayout* row = okCancelRow(dialog, dialog->BitBtn1, dialog->BitBtn2, spare, okCaption);
    QObject::connect(dialog->BitBtn1, &QPushButton::clicked, dialog, &Dialog::BitBtn1Click);
    QObject::connect(dialog->BitBtn2, &QPushButton::clicked, dialog, &Dialog::BitBtn2Click);
    return row;
}

// The value of a number box; a text that does not convert throws the standard conversion error.
double numberOf(const QLineEdit* box);
int integerOf(const QLineEdit* box);

// Shows a refusal ("提示信息"), puts the focus on the field and returns false.
bool refuse(QWidget* field, const QString& text, QMessageBox::Icon icon);

// Runs one change through ADOQ_change with its named values.
int change(const QString& sql, const QVariantMap& values);

// Whether the statement (a count, with one :v parameter) finds a row.
bool exists(const QString& sql, const QVariant& value);

// After a dialog wrote its table: the settings window reopens its grid (selected by the member
// pointer) with filter and layout; without that window only the dataset is reopened.
void reopenSettingsGrid(QTableView* TxtszForm::*grid, data::Query& dataset);

} // namespace admin
