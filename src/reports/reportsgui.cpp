#include "reports/reportsgui.h"

#include "data/clock.h"
#include "data/query.h"
#include "print/paintgridcell.h"
#include "reports/period.h"
#include "ui/datasetmodel.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace reports {

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setDate(core::today());
    return box;
}

QLineEdit* timeBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setText(QStringLiteral("00:00:00"));
    box->setMaximumWidth(70);
    return box;
}

QString timeText(const QLineEdit* box)
{
    QString text = box->displayText();
    text.replace(QLatin1Char('_'), QLatin1Char('0'));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}

QVariant boundOf(const QDateEdit* date, const QLineEdit* time)
{
    return periodBound(date->date(), timeText(time));
}

QString textOf(const QDateEdit* date, const QLineEdit* time)
{
    return periodText(date->date(), timeText(time));
}

QString dayText(const QDateEdit* date)
{
    return date->date().toString(QStringLiteral("yyyy-MM-dd"));
}

void setTodayPeriod(QDateEdit* startDate, QLineEdit* startTime, QDateEdit* endDate, QLineEdit* endTime)
{
    const QDate today = core::today();
    startDate->setDate(today);
    endDate->setDate(today);
    startTime->setText(QStringLiteral("00:00:00"));
    endTime->setText(QStringLiteral("23:59:59"));
}

QToolButton* speedButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QLabel* banner(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setProperty("Tag", 99);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setMinimumHeight(24);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QTableView* dbGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    applyGridLook(grid);
    return grid;
}

void bindReportGrid(QTableView* grid, data::Query* query, const QStringList& moneyColumns)
{
    ui::DatasetModel* model = ui::bindGrid(grid, query);
    model->setMoneyColumns(moneyColumns);
}

void layOut(QTableView* grid, const QList<int>& widths)
{
    ui::setColumnWidths(grid, widths);
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void openPaged(data::Query& query)
{
    query.setPageSize(data::Query::kDefaultPageSize);
    query.open();
}

} // namespace reports
