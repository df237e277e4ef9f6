/*
 * Supplies the widgets and dataset steps from which the report windows are assembled. Small makers
 * create named widgets, and the add functions place such widgets in a layout and hand them back by
 * reference or return value. Period boxes are read through boundOf(), which fills half-typed times
 * before conversion, and bindPeriod() passes both ends to a query. refreshOpen() and preview() run
 * under ui::guarded, whereas bindPeriod() and openPaged() leave errors to their caller.
 */
#include "reports/reportsgui.h"

#include "data/clock.h"
#include "data/query.h"
#include "print/paintgridcell.h"
#include "reports/period.h"
#include "reports/reportform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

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
    // The 9 in the mask allows a digit but does not demand one, so a time may be left half typed;
    // blanks show as "_", which timeText() relies on.
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setText(QStringLiteral("00:00:00"));
    // Wide enough for the whole time whatever the row around it leaves.
    const int width = box->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16;
    box->setMinimumWidth(width);
    // qMax keeps the maximum from falling below the minimum under a large font: a computed width
    // of 84 gives 84 for both, while 60 gives a range of 60 to 70.
    box->setMaximumWidth(qMax(70, width));
    return box;
}

QString timeText(const QLineEdit* box)
{
    // displayText() keeps the blank positions that text() would drop, so each digit stays in its
    // place: "1_:3_:__" becomes "10:30:00".
    QString text = box->displayText();
    text.replace(QLatin1Char('_'), QLatin1Char('0'));
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}

QVariant boundOf(const QDateEdit* date, const QLineEdit* time)
{
    // Filling blanks does not make a time valid. A typed 99:00:00 arrives here complete, and
    // periodBound() then returns it as text instead of a date-time.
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
    // timeBox() starts at 00:00:00, which as an end would close the period at the moment it
    // begins.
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

QTabWidget* pageControl(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    auto* tabs = new QTabWidget(window);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(tabs);
    return tabs;
}

// Stores the new page in the caller's pointer and returns the layout already installed on it, so
// the caller fills the tab through the returned layout.
QVBoxLayout* tabPage(QTabWidget* tabs, QWidget*& page, const QString& name, const QString& caption)
{
    page = new QWidget(tabs);
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return new QVBoxLayout(page);
}

QHBoxLayout* conditionsBox(QWidget* parent, QVBoxLayout* layout)
{
    auto* group = new QGroupBox(QStringLiteral("组合查询条件"), parent);
    layout->addWidget(group);
    return new QHBoxLayout(group);
}

// The members of boxes refer to the caller's own pointers, which is why they can be assigned
// through a const argument. Numbers run in pairs from first: 1 names DateEdit1 and MaskEdit1 for
// the start, DateEdit2 and MaskEdit2 for the end, so a second period in the same window would
// begin at 3.
void addPeriod(QHBoxLayout* row, QWidget* parent, int first, const PeriodBoxes& boxes, const QString& startCaption,
               const QString& endCaption)
{
    row->addWidget(new QLabel(startCaption, parent));
    boxes.startDate = dateBox(parent, QStringLiteral("DateEdit%1").arg(first));
    boxes.startTime = timeBox(parent, QStringLiteral("MaskEdit%1").arg(first));
    row->addWidget(boxes.startDate);
    row->addWidget(boxes.startTime);
    row->addWidget(new QLabel(endCaption, parent));
    boxes.endDate = dateBox(parent, QStringLiteral("DateEdit%1").arg(first + 1));
    boxes.endTime = timeBox(parent, QStringLiteral("MaskEdit%1").arg(first + 1));
    row->addWidget(boxes.endDate);
    row->addWidget(boxes.endTime);
}

QLineEdit* addTextBox(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& name)
{
    row->addWidget(new QLabel(caption, parent));
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A full row of period boxes and lists still leaves room to read what is typed.
    box->setMinimumWidth(100);
    row->addWidget(box);
    return box;
}

QComboBox* addPickList(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& name)
{
    row->addWidget(new QLabel(caption, parent));
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    row->addWidget(box);
    return box;
}

void addSpeedButtons(QHBoxLayout* row, QWidget* parent, QObject* receiver, int first,
                     std::initializer_list<SpeedButtonSpec> buttons)
{
    for (const SpeedButtonSpec& spec : buttons) {
        // Names count up from first, so five buttons starting at 1 become SpeedButton1 to
        // SpeedButton5. The assignment also sets the caller's pointer, as in addPeriod().
        spec.button = speedButton(parent, QStringLiteral("SpeedButton%1").arg(first++), spec.caption);
        row->addWidget(spec.button);
        // The receiver bounds the connection's life: once it is destroyed Qt drops the connection,
        // so a handler that captured the window is not called afterwards.
        QObject::connect(spec.button, &QToolButton::clicked, receiver, spec.click);
    }
    // Pushes the buttons to the left; a widget added to the row later lands beyond this gap.
    row->addStretch();
}

QLabel* addBanner(QVBoxLayout* layout, QWidget* parent, const QString& name, const QString& caption)
{
    QLabel* label = banner(parent, name, caption);
    layout->addWidget(label);
    return label;
}

QTableView* addGrid(QVBoxLayout* layout, QWidget* parent, const QString& name)
{
    QTableView* grid = dbGrid(parent, name);
    // The stretch factor gives the grid the height that the rows and the banner leave over.
    layout->addWidget(grid, 1);
    return grid;
}

void bindPeriod(data::Query& query, const QDateEdit* startDate, const QLineEdit* startTime, const QDateEdit* endDate,
                const QLineEdit* endTime, const QString& start, const QString& end)
{
    // The boxes are read only now. Editing them later changes nothing in the query until it is
    // bound again.
    query.bind(start, boundOf(startDate, startTime));
    query.bind(end, boundOf(endDate, endTime));
}

// A closed list stays closed, so filter and refresh buttons pressed before the first query read
// nothing. If the refresh throws, the layout step is skipped.
void refreshOpen(data::Query& query, const std::function<void()>& layOut)
{
    if (!query.isOpen())
        return;
    ui::guarded([&] {
        query.refresh();
        layOut();
    });
}

void closeAll(std::initializer_list<data::Query*> datasets)
{
    for (data::Query* dataset : datasets) {
        // Cleared along with the close so that no filter carries over to the next opening. The
        // pointers are used untested and must not be null.
        dataset->clearFilter();
        dataset->close();
    }
}

void preview(ListReportForm* report, data::Query& dataset)
{
    ui::guarded([&] {
        // The form keeps this pointer after the preview, so the dataset must live as long as the
        // form can still build a report from it.
        report->DataSet = &dataset;
        report->QuickRep1Preview();
    });
}

// Shows the wait cursor for the lifetime of the object. Qt stacks override cursors, so nested
// objects undo only their own, and leaving the scope by an exception restores the cursor too.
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
    // Set before the open, so that the first read is already paged. A caller wanting keyed pages
    // calls setKeyedPages() beforehand, as TjzdcxForm::openBills() does.
    query.setPageSize(data::Query::kDefaultPageSize);
    query.open();
}

} // namespace reports
