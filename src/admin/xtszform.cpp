// The settings window's shell: the pages, the grids and their filters, loading and closing.
#include "admin/xtszform.h"

#include "admin/catalogue.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The data module has to exist before the window is built, as the pointer is followed without a
// test.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

} // namespace

TxtszForm::TxtszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xtszForm"));
    setWindowTitle(QStringLiteral("系统设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(672, 506);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    // The pages come before the tables below, which copy the grid and combo box pointers.
    // buildPage4 appends its tab, so its place in this run decides the index that
    // LoadSettingsWindow selects it by.
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();

    TzorvexDMForm& d = dm();
    // Ties each grid to its dataset and column widths. Lookup, reopening and closing all go
    // through this table, so a grid missing from it would not be bound, reloaded or closed.
    m_grids = {
        {DBGrid1, &d.ADODS_fjlx, {0, 170, 170, 170}},
        {DBGrid2, &d.ADODS_spfj, {0, 90, 90, 90, 90, 150}},
        {DBGrid3, &d.ADODS_splb, {200, 310}},
        {DBGrid4, &d.ADODS_spxx, {80, 80, 110, 60, 60, 60, 60}},
        {DBGrid5, &d.ADODS_bc, {65, 65, 65, 0}},
        {DBGrid6, &d.ADODS_jslx, {80, 115}},
        {DBGrid7, &d.ADODS_js, {70, 70, 70, 80, 80, 120, 150}},
        {DBGrid8, &d.ADODS_hydj, {125, 125, 125, 125}},
        {DBGrid9, &d.ADODS_yhfa, {175, 175}},
        {DBGrid10, &d.ADODS_zdjf, {80, 90, 90, 100, 150, 80, 140}},
        {DBGrid11, &d.ADOQ_yhmx, {120, 120, 110}},
    };
    // Each filter keeps its dataset's statement as it is now, before any condition is added;
    // setFilter() starts from this copy, so conditions never pile up.
    m_filters = {
        {ComboBox2, DBGrid2, &d.ADODS_spfj, {QStringLiteral("名称"), QStringLiteral("性质")}, d.ADODS_spfj.sql()},
        {ComboBox3, DBGrid4, &d.ADODS_spxx, {QStringLiteral("项目类别")}, d.ADODS_spxx.sql()},
        {ComboBox4, DBGrid7, &d.ADODS_js, {QStringLiteral("技师类型")}, d.ADODS_js.sql()},
    };
    for (const GridSpec& spec : m_grids) {
        ui::bindGrid(spec.grid, spec.dataset);
        PaintGridCell* look = applyGridLook(spec.grid);
        if (spec.grid == DBGrid4)
            look->setCheckBoxColumns({4}); // [进货标记]
    }
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox2Change);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox3Change);
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &TxtszForm::ComboBox4Change);
    // A double click does what the grid's modify button does.
    const QList<QPair<QTableView*, void (TxtszForm::*)()>> modify = {
        {DBGrid1, &TxtszForm::BitBtn3Click},  {DBGrid2, &TxtszForm::BitBtn8Click},
        {DBGrid3, &TxtszForm::BitBtn11Click}, {DBGrid4, &TxtszForm::BitBtn14Click},
        {DBGrid5, &TxtszForm::BitBtn20Click}, {DBGrid6, &TxtszForm::BitBtn23Click},
        {DBGrid7, &TxtszForm::BitBtn26Click}, {DBGrid8, &TxtszForm::BitBtn30Click},
        {DBGrid10, &TxtszForm::BitBtn33Click}};
    for (const auto& [grid, slot] : modify)
        connect(grid, &QTableView::doubleClicked, this, slot);
    // A single click is enough here, and DBGrid9 has no double-click entry above.
    connect(DBGrid9, &QTableView::clicked, this, &TxtszForm::DBGrid9CellClick);
}

// ---- Building blocks of the pages ----

QTableView* TxtszForm::makeGrid(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->hide();
    return grid;
}

QHBoxLayout* TxtszForm::gridWithButtons(QHBoxLayout* row, QTableView* grid, std::initializer_list<GridButton> buttons)
{
    row->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    addButtons(column, grid->parentWidget(), buttons);
    column->addStretch();
    row->addLayout(column);
    return row;
}

void TxtszForm::addButtons(QBoxLayout* into, QWidget* parent, std::initializer_list<GridButton> buttons)
{
    // The button is stored through the member's address first, so the window's own field is
    // already set when the connection is made.
    for (const GridButton& b : buttons) {
        *b.member = admin::button(parent, b.name, b.caption);
        into->addWidget(*b.member);
        connect(*b.member, &QPushButton::clicked, this, b.click);
    }
}

// ---- Grids ----

data::Query* TxtszForm::datasetOf(QTableView* grid) const
{
    // A linear search that gives null for a grid outside the table; callers test for it.
    for (const GridSpec& spec : m_grids)
        if (spec.grid == grid)
            return spec.dataset;
    return nullptr;
}

QTableView* TxtszForm::gridOf(const data::Query* dataset) const
{
    for (const GridSpec& spec : m_grids)
        if (spec.dataset == dataset)
            return spec.grid;
    return nullptr;
}

void TxtszForm::LayoutGrid(QTableView* grid)
{
    for (const GridSpec& spec : m_grids)
        if (spec.grid == grid)
            ui::setColumnWidths(grid, spec.widths);
}

void TxtszForm::ReopenGrid(QTableView* grid)
{
    // The scheme's items are reopened by their own method instead of the plain reopen below.
    if (grid == DBGrid11) {
        reopenSchemeItems();
        return;
    }
    data::Query* ds = datasetOf(grid);
    if (!ds)
        return;
    // The dataset keeps the statement and values of its filter, so a plain reopen keeps it.
    if (ds->isOpen())
        ds->refresh();
    else
        ds->open();
    LayoutGrid(grid);
}

// Reopens the grid and returns to the same position, not to the same record. After the last of 8
// rows (index 7) is deleted, 7 remain and qMin(7, 6) selects index 6, the new last row; after a
// deletion in the middle, the following row moves up into the place. A dataset that was closed
// starts at row 0, and an empty one gets no row.
void TxtszForm::reopenKeepingRow(QTableView* grid)
{
    data::Query* ds = datasetOf(grid);
    const int row = ds && ds->isOpen() ? ds->row() : 0;
    ReopenGrid(grid);
    if (ds && ds->recordCount() > 0)
        ds->setRow(qMin(row, ds->recordCount() - 1));
}

// Null covers an unknown grid, a closed or empty dataset and a missing current row, so callers
// need only one test.
data::Query* TxtszForm::selectedRow(QTableView* grid) const
{
    data::Query* ds = datasetOf(grid);
    if (!ds || !ds->isOpen() || ds->isEmpty() || !ds->hasRow())
        return nullptr;
    return ds;
}

// ---- Filters ----

void TxtszForm::setFilter(GridFilter& filter, const QStringList& values)
{
    // Pairs values with columns by position and ignores any surplus. Two values for DBGrid2 give
    // "where [名称]=:f1 and [性质]=:f2"; an empty list gives the plain statement back. The dataset is
    // left for the caller to open.
    QString sql = filter.sql;
    QStringList terms;
    for (int i = 0; i < values.size() && i < filter.columns.size(); ++i)
        terms << QStringLiteral("[%1]=:f%2").arg(filter.columns[i]).arg(i + 1);
    if (!terms.isEmpty()) {
        // The condition has to stand before the sorting, or at the end if there is none. The kept
        // statement must not have a where of its own, since the word is inserted as it is.
        const int order = sql.indexOf(QStringLiteral(" order by "), 0, Qt::CaseInsensitive);
        sql.insert(order >= 0 ? order : sql.size(), QStringLiteral(" where ") + terms.join(QStringLiteral(" and ")));
    }
    // A new statement closes the dataset and forgets its values.
    filter.dataset->setSQL(sql);
    for (int i = 0; i < terms.size(); ++i)
        filter.dataset->bind(QStringLiteral("f%1").arg(i + 1), values[i]);
}

void TxtszForm::applyFilter(QComboBox* box)
{
    for (GridFilter& filter : m_filters) {
        if (filter.box != box)
            continue;
        QStringList values;
        // Entry 0 stands for all rows and -1 for no choice; both leave the values empty and so
        // remove the filter.
        if (box->currentIndex() > 0) {
            // An entry may carry its values as a list, one per filter column; without one, its
            // text is the single value.
            values = box->currentData().toStringList();
            if (values.isEmpty())
                values = {box->currentText()};
        }
        ui::guarded([&] {
            setFilter(filter, values);
            filter.dataset->open();
            LayoutGrid(filter.grid);
        });
    }
}

void TxtszForm::ComboBox2Change()
{
    applyFilter(ComboBox2);
}

void TxtszForm::ComboBox3Change()
{
    applyFilter(ComboBox3);
}

void TxtszForm::ComboBox4Change()
{
    applyFilter(ComboBox4);
}

// ---- Opening the dialogs and deleting ----

void TxtszForm::openNew(admin::CatalogueDialog* dialog)
{
    // The dialog appears only if its preparation went through.
    if (ui::guarded([&] { dialog->prepareNew(); }))
        ui::showModal(dialog);
}

void TxtszForm::openEdit(QTableView* grid, admin::CatalogueDialog* dialog)
{
    data::Query* row = selectedRow(grid);
    bool ready = false;
    // Two answers are needed: guarded() tells whether the preparation failed, while ready is the
    // dialog's own yes or no, which can be no without an error.
    if (row && ui::guarded([&] { ready = dialog->prepareEdit(*row); }) && ready)
        ui::showModal(dialog);
}

void TxtszForm::deleteSelected(QTableView* grid, data::Dataset& rows, const QString& question)
{
    if (!selectedRow(grid) || !ui::confirm(question, QStringLiteral("删除")))
        return;
    // After a failed removal the grid is loaded again, so that it shows what the database still
    // holds.
    if (!ui::runAction(dm().mainADOC, [&] { rows.remove(); }))
        ui::guarded([&] { ReopenGrid(grid); });
}

void TxtszForm::runDeletion(const QString& question, const QString& caption, std::initializer_list<QTableView*> grids,
                            const std::function<admin::BoardChange()>& remove)
{
    if (!ui::confirm(question, caption))
        return;
    admin::BoardChange board;
    const bool done = ui::runAction(dm().mainADOC, [&] { board = remove(); });
    // Whatever happened, the grids show what the database holds now.
    ui::guarded([&] {
        for (QTableView* grid : grids) {
            if (!grid)
                continue;
            // Only the first grid named keeps its position; the others are simply reopened, and
            // null entries are skipped.
            if (grid == *grids.begin())
                reopenKeepingRow(grid);
            else
                ReopenGrid(grid);
        }
    });
    // The board follows only a deletion that succeeded, and after the grids have been reloaded.
    if (done)
        admin::followOnBoard(board);
}

bool TxtszForm::saveSettings(const std::function<void(data::Connection&)>& save,
                             std::initializer_list<std::pair<QLineEdit*, QString>> defaults)
{
    data::Connection& connection = dm().mainADOC;
    if (!ui::runAction(connection, [&] { save(connection); }))
        return false;
    // Empty boxes get their defaults only now, so a failed save leaves the input as typed.
    for (const auto& [box, text] : defaults)
        admin::fillEmpty({box}, text);
    ui::warning(QStringLiteral("设置保存成功！"));
    return true;
}

// ---- Loading and closing ----

void TxtszForm::LoadSettingsWindow(int page)
{
    // Everything loads in one guarded run: the first failure skips the rest, and the window is not
    // shown.
    const bool loaded = ui::guarded([&] {
        ReopenGrid(DBGrid1);
        // Filling the list changes its current index, which would start applyFilter() in the
        // middle of loading. The three blockers last until the end of this block.
        const QSignalBlocker b2(ComboBox2);
        admin::fillTypeList(ComboBox2, {QStringLiteral("所有包间")});
        ReopenGrid(DBGrid2);
        ReopenGrid(DBGrid3);
        const QSignalBlocker b3(ComboBox3);
        admin::fillList(ComboBox3, QStringLiteral("select [商品类别] from [商品类别] order by rowid"),
                        {QStringLiteral("所有项目")});
        ReopenGrid(DBGrid4);
        loadTechnicianSettings();
        ReopenGrid(DBGrid5);
        ReopenGrid(DBGrid6);
        const QSignalBlocker b4(ComboBox4);
        admin::fillList(ComboBox4, QStringLiteral("select [技师类型] from [技师类型] order by rowid"),
                        {QStringLiteral("所有技师")});
        ReopenGrid(DBGrid7);
        loadMemberSettings();
        ReopenGrid(DBGrid8);
        loadCheckoutSettings();
        ReopenGrid(DBGrid10);
        loadAllDaySettings();
    });
    if (!loaded)
        return;
    Panel21->hide();
    PageControl1->setCurrentIndex(page);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    ui::showModal(this);
}

void TxtszForm::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar comes here, and QDialog's handler then goes on through reject() to
    // done(), so FormClose() runs twice. Escape reaches done() alone, which is why both are
    // overridden.
    FormClose();
    QDialog::closeEvent(event);
}

void TxtszForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// Has to bear repeated calls: a second run sets the same plain statements and closes the datasets
// again.
void TxtszForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    // Each opening starts unfiltered.
    for (GridFilter& filter : m_filters)
        setFilter(filter, {});
    // setFilter() reaches only the three filtered datasets; this closes the rest, including that
    // of the scheme items.
    for (const GridSpec& spec : m_grids)
        spec.dataset->close();
}

void TxtszForm::BitBtn35Click()
{
    FormClose();
    // close() leads to closeEvent() and so to FormClose() once more.
    close();
}
