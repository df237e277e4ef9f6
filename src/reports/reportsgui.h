#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;

namespace data {
class Query;
}

// Controls and habits shared by the query and report windows.
namespace reports {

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
