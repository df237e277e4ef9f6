#pragma once

#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QDoubleSpinBox;

class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class PaintGridCell;

namespace data {
class Query;
}

// Controls and readings shared by the stock windows.
namespace stockui {

QLineEdit* textBox(QWidget* parent, const QString& name);
// A quantity box: takes digits, ".", "-" as typed; read with quantityOf.
QLineEdit* quantityBox(QWidget* parent, const QString& name);
// A money box: two decimals, read as a number; an emptied box is 0.
QDoubleSpinBox* moneyBox(QWidget* parent, const QString& name);
// A date box with its calendar, showing yyyy-MM-dd.
QDateEdit* dateBox(QWidget* parent, const QString& name);
// A time-of-day box hh:mm:ss.
QLineEdit* timeBox(QWidget* parent, const QString& name);
// The period row of the analysis windows on row 0 of grid: "起始时间：" DateEdit1 MaskEdit1
// "终止时间：" DateEdit2 MaskEdit2, in columns 0 to 5.
void periodRow(QWidget* parent, QGridLayout* grid, QDateEdit*& startDate, QLineEdit*& startTime, QDateEdit*& endDate,
               QLineEdit*& endTime);
QComboBox* listBox(QWidget* parent, const QString& name);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
QLabel* label(QWidget* parent, const QString& text, const QString& name = {});
// A data grid over a data-module query with the common look; whole rows, no editing.
QTableView* grid(QWidget* parent, const QString& name, data::Query* query);
PaintGridCell* gridLook(QTableView* grid);
// Points a grid at another data-module query (a window that switches between two views): the
// grid's current row and the query's stay the same, as bindGrid keeps them.
void showModel(QTableView* grid, QAbstractItemModel* model, data::Query* query);

// A number typed in a box; text that is no number is refused with the conversion error (thrown
// as data::Error, so the action that reads it stops and says why).
double quantityOf(const QLineEdit* box, const QString& caption);
// The shortest plain form of a number, as a quantity box shows it: 12, 12.5, -3.
QString plainNumber(double value);

// A stored date-time text bound for a period: the date box's date and the time box's text.
QString periodBound(const QDateEdit* date, const QLineEdit* time);
// "yyyy-MM-dd hh:mm:ss" of now and four blanks, as the reports print it.
QString printTime();

// Column names of one column, read through ADODS_list.
QStringList readList(const QString& sql, const QString& column);
QStringList storeNames();
QStringList operatorNames();
QStringList categoryNames();

// Shows a refusal under "提示信息", puts the focus on the field.
void refuse(QWidget* field, const QString& text, QMessageBox::Icon icon = QMessageBox::Critical);

} // namespace stockui
