#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace data {
class Query;
}

// Controls and habits shared by the query and report windows.
namespace reports {

class ListReportForm;

// A date box: calendar pop-up, "yyyy-MM-dd".
QDateEdit* dateBox(QWidget* parent, const QString& name);
// A time box masked "99:99:99"; positions not typed read as "0".
QLineEdit* timeBox(QWidget* parent, const QString& name);
QString timeText(const QLineEdit* box);
// One end of a period from a date box and a time box: a date-time, or the typed text unchanged
// when the time does not read.
QVariant boundOf(const QDateEdit* date, const QLineEdit* time);
// "yyyy-MM-dd hh:mm:ss" as the boxes show it.
QString textOf(const QDateEdit* date, const QLineEdit* time);
QString dayText(const QDateEdit* date);
// Today's whole day: both dates today, the times 00:00:00 and 23:59:59.
void setTodayPeriod(QDateEdit* startDate, QLineEdit* startTime, QDateEdit* endDate, QLineEdit* endTime);

// A flat tool button with a caption (the windows' SpeedButtons).
QToolButton* speedButton(QWidget* parent, const QString& name, const QString& caption);
// A caption bar that keeps the standard look (Tag 99).
QLabel* banner(QWidget* parent, const QString& name, const QString& caption);
// A grid with the shared look, selecting whole rows.
QTableView* dbGrid(QWidget* parent, const QString& name);
// Shows query in grid with its money columns as "0.00".
void bindReportGrid(QTableView* grid, data::Query* query, const QStringList& moneyColumns = {});
// Titles centred and widths by column (0 hides a column), after every (re)opening.
void layOut(QTableView* grid, const QList<int>& widths);

// ---- building the query windows

// The window's tab control PageControl1, filling it.
QTabWidget* pageControl(QWidget* window);
// A page of tabs named name under caption, its controls top to bottom in the returned layout.
QVBoxLayout* tabPage(QTabWidget* tabs, QWidget*& page, const QString& name, const QString& caption);
// A "组合查询条件" box at the end of layout, its controls in the returned row.
QHBoxLayout* conditionsBox(QWidget* parent, QVBoxLayout* layout);

// The boxes of a period, as the window's members.
struct PeriodBoxes
{
    QDateEdit*& startDate;
    QLineEdit*& startTime;
    QDateEdit*& endDate;
    QLineEdit*& endTime;
};
// Appends "起始时间：" date time "终止时间：" date time to row; the boxes are DateEdit<first> and
// MaskEdit<first>, then the next number.
void addPeriod(QHBoxLayout* row, QWidget* parent, int first, const PeriodBoxes& boxes,
               const QString& startCaption = QStringLiteral("起始时间："),
               const QString& endCaption = QStringLiteral("终止时间："));
// A label and a text box or pick list after it, appended to row.
QLineEdit* addTextBox(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& name);
QComboBox* addPickList(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& name);

// A SpeedButton, the member it goes to and the handler its click calls.
struct SpeedButtonSpec
{
    QToolButton*& button;
    QString caption;
    std::function<void()> click;
};
// Appends SpeedButton<first>, <first + 1>... to row, their clicks on receiver, then leaves the rest
// of the row empty.
void addSpeedButtons(QHBoxLayout* row, QWidget* parent, QObject* receiver, int first,
                     std::initializer_list<SpeedButtonSpec> buttons);
// A banner, and a grid taking the rest of the height, at the end of layout.
QLabel* addBanner(QVBoxLayout* layout, QWidget* parent, const QString& name, const QString& caption);
QTableView* addGrid(QVBoxLayout* layout, QWidget* parent, const QString& name);

// ---- the windows' datasets

// Binds the period's ends to the named parameters of query.
void bindPeriod(data::Query& query, const QDateEdit* startDate, const QLineEdit* startTime, const QDateEdit* endDate,
                const QLineEdit* endTime, const QString& start = QStringLiteral("time1"),
                const QString& end = QStringLiteral("time2"));
// query again under the filter it now has, then layOut; nothing while it is closed.
void refreshOpen(data::Query& query, const std::function<void()>& layOut);
// Each dataset closed, its filter dropped, as a window leaves them.
void closeAll(std::initializer_list<data::Query*> datasets);
// A preview of report over dataset, its labels filled by the caller; errors shown.
void preview(ListReportForm* report, data::Query& dataset);

// The hourglass while a rebuild runs.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Opens query a page at a time (a grid over a growing table).
void openPaged(data::Query& query);

} // namespace reports
