#pragma once

#include "admin/roomtypes.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace data {
class Query;
}

// Helpers shared by the settings window and the catalogue dialogs it opens.
namespace admin {

// A catalogue dialog: the settings window asks it to prepare itself for a new row, or for the
// selected row of the window's grid, and then shows it.
class CatalogueDialog : public QDialog
{
public:
    using QDialog::QDialog;
    virtual void prepareNew() {}
    // False: the dialog is not to be shown (it said why, or there is nothing to show).
    virtual bool prepareEdit(const data::Query& /*row*/) { return false; }
};

// A text box that takes only digits (and "." when decimal) as they are typed; caption names it
// in the conversion error.
QLineEdit* numberBox(QWidget* parent, const QString& name, const QString& caption, bool decimal);
// A money box: two decimals, never negative, read as a number.
QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name);
QLineEdit* textBox(QWidget* parent, const QString& name);
QLineEdit* passwordBox(QWidget* parent, const QString& name);
// A time-of-day box "hh:mm:ss", the colons kept in the text.
QLineEdit* timeBox(QWidget* parent, const QString& name, const QString& text);
QComboBox* listBox(QWidget* parent, const QString& name);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* radioButton(QWidget* parent, const QString& name, const QString& caption);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
// A bold label in the given colour that shows a value the window fills in.
QLabel* valueLabel(QWidget* parent, const QString& name, Qt::GlobalColor colour);
// The column of the two arrow buttons between a list of choices and the chosen ones:
// SpeedButton1 moves an entry over ("→"), SpeedButton2 takes it back ("←").
QVBoxLayout* moveButtons(QWidget* parent, QToolButton*& add, QToolButton*& remove, const QString& addHint,
                         const QString& removeHint);
// A read-only text on the tooltip colours (the about and introduction windows).
QPlainTextEdit* noteBox(QWidget* parent, const QString& text);

// Lays out captioned boxes in reading order, perRow to a row from row 0: each caption, then its
// box. Returns the first row left free.
int placeFields(QGridLayout* grid, int perRow, std::initializer_list<std::pair<QString, QWidget*>> fields);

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

// The value of a number box; a text that does not convert throws the conversion error naming the
// box. An empty box reads as `empty`.
double numberOf(const QLineEdit* box, double empty = 0);
int integerOf(const QLineEdit* box, int empty = 0);
// Puts text into each of the boxes that is empty (a default the box then shows).
void fillEmpty(std::initializer_list<QLineEdit*> boxes, const QString& text);
// The text of a time box, positions not typed read as "0".
QString timeOf(const QLineEdit* box);

// Shows a refusal ("提示信息"), puts the focus on the field and returns false.
bool refuse(QWidget* field, const QString& text, QMessageBox::Icon icon);
// An entry the save needs: when value is empty, refused (error icon) with the focus on field.
bool missing(QWidget* field, const QString& value, const QString& refusal);
// A new password typed twice: when the two differ, refused, both boxes emptied for typing again.
bool passwordsDiffer(QLineEdit* password, QLineEdit* again);
// Whether the data-module query finds a row for the values (bound by name); left closed.
bool finds(data::Query& query, const QVariantMap& values);
// A discount or commission ratio above 1: refused on the box that holds it (true when refused).
bool ratioRefused(QLineEdit* box, double ratio);
// Runs one change on the main connection with its named values.
int change(const QString& sql, const QVariantMap& values);
// Whether the statement (a count, with one :v parameter) finds a row.
bool exists(const QString& sql, const QVariant& value);
// The check of a new row's key: true when the count finds the key (refused with text, the focus
// on field) or the look-up failed (its error shown); either way the save stops.
bool keyTaken(QWidget* field, const QString& countSql, const QVariant& key, const QString& text);

// Fills the list from a one-column query (through ADODS_list): the leading items, then every
// value, the first item selected.
void fillList(QComboBox* box, const QString& sql, const QStringList& leading = {});
// Every type as "名称(性质)", each item carrying its type; the leading items carry none.
void fillTypeList(QComboBox* box, const QStringList& leading = {});
// The type the list's chosen item carries; none for a leading item or an empty list.
std::optional<TypeName> chosenType(const QComboBox* box);
// Selects the item of that type (none when it is not listed).
void selectType(QComboBox* box, const TypeName& type);

// After a dialog wrote a table: the settings window reopens the grid of that dataset with its
// filter and layout; without that window only the dataset is reopened.
void reopenSettingsGrid(data::Query& dataset);
// Writes in one transaction, reopens the settings grids of the datasets (a null one is skipped)
// and closes the dialog; false when the write failed (its error shown, the dialog stays open).
bool saveAndClose(QDialog* dialog, std::initializer_list<data::Query*> datasets, const std::function<void()>& write);
// Tells the board what a committed change of types, hand tags or rooms asks of it.
void followOnBoard(const BoardChange& change);

} // namespace admin
