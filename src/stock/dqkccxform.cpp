/*
 * Shows the current stock, for all stores or for one, together with the movement sums of one item
 * over a period. Two data module queries back the two views, each with its own model; chosenView()
 * picks one by the store box, and DS_spkc points to the query the statistics read. The query
 * button and both boxes go through BitBtn1Click(), which refilters and reopens the view and then
 * fills the labels, whereas a click on a row refills the labels only. PrepareStock() resets the
 * window to all stores and today's date, and done() clears and closes both queries.
 */
#include "stock/dqkccxform.h"

#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "stock/dqkcreportform.h"
#include "stock/movements.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The form's constructor already uses this, so the data module has to exist before the form is
// created.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

// Both are added as the first entry of their box. The code tests for index 0, not for the text, so
// they must stay first, but their wording can change freely.
const QString kAllStores = QStringLiteral("所有仓库");
const QString kAllCategories = QStringLiteral("所有项目");

} // namespace

TdqkccxForm::TdqkccxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dqkccxForm"));
    setWindowTitle(QStringLiteral("当前库存查询"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(752, 506);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    stockui::periodRow(this, top, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = stockui::listBox(this, QStringLiteral("ComboBox2"));
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn3 = stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    top->addWidget(stockui::label(this, QStringLiteral("选择仓库：")), 1, 0);
    top->addWidget(ComboBox1, 1, 1, 1, 2);
    top->addWidget(stockui::label(this, QStringLiteral("项目类型：")), 1, 3);
    top->addWidget(ComboBox2, 1, 4, 1, 2);
    top->addWidget(stockui::label(this, QStringLiteral("项目名称：")), 1, 6);
    top->addWidget(Edit1, 1, 7);
    top->addWidget(BitBtn1, 0, 7);
    top->addWidget(BitBtn3, 0, 8);
    layout->addLayout(top);
    auto* bar = new QHBoxLayout;
    bar->addWidget(stockui::label(this, QStringLiteral("库存商品信息")));
    bar->addStretch();
    bar->addWidget(stockui::label(this, QStringLiteral("注：时间段设置只对以下统计栏有效")));
    layout->addLayout(bar);
    auto* stats = new QHBoxLayout;
    // Each entry gives a caption, the member that receives the new label and its object name. The
    // order here is the order on screen. The captions are read as UTF-8, so the source file must
    // be compiled with that encoding.
    const struct
    {
        const char* caption;
        QLabel** label;
        const char* name;
    } fields[] = {{"统计项目：", &Label14, "Label14"}, {"当前库存：", &Label15, "Label15"},
                  {"进货：", &Label16, "Label16"},     {"退货：", &Label17, "Label17"},
                  {"调拔：", &Label18, "Label18"},     {"报损：", &Label19, "Label19"},
                  {"报溢：", &Label20, "Label20"}};
    for (const auto& f : fields) {
        stats->addWidget(stockui::label(this, QString::fromUtf8(f.caption)));
        *f.label = stockui::label(this, {}, QString::fromUtf8(f.name));
        (*f.label)->setStyleSheet(QStringLiteral("color: blue;"));
        stats->addWidget(*f.label);
        stats->addSpacing(8);
    }
    stats->addStretch();
    layout->addLayout(stats);

    DBGrid1 = stockui::grid(this, QStringLiteral("DBGrid1"), nullptr);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);
    const QStringList money = {QStringLiteral("单位成本"), QStringLiteral("库存总额")};
    // Each query keeps a model of its own for the form's lifetime; switching between all stores
    // and one store only changes which model the grid shows.
    m_allStores = new ui::DatasetModel(&dm().ADODS_spkc, this);
    m_allStores->setMoneyColumns(money);
    m_oneStore = new ui::DatasetModel(&dm().ADOQ_spkcck, this);
    m_oneStore->setMoneyColumns(money);
    for (auto [query, model] : {std::pair{&dm().ADODS_spkc, m_allStores}, std::pair{&dm().ADOQ_spkcck, m_oneStore}}) {
        query->setPageSize(data::Query::kDefaultPageSize);
        // Moves the grid's selection along with the query's current row. Both queries report to
        // the same grid, so the one not on display is ignored. A row of -1 or one beyond the
        // model's rows is skipped, and a row already selected is not set again, which keeps grid
        // and query from triggering each other needlessly.
        connect(query, &data::Query::currentChanged, DBGrid1, [this, model](int row) {
            if (DBGrid1->model() == model && row >= 0 && row < model->rowCount() &&
                DBGrid1->currentIndex().row() != row)
                DBGrid1->setCurrentIndex(model->index(row, 0));
        });
    }
    DS_spkc = &dm().ADODS_spkc;
    stockui::showModel(DBGrid1, m_allStores, DS_spkc);

    connect(BitBtn1, &QPushButton::clicked, this, &TdqkccxForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TdqkccxForm::BitBtn3Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TdqkccxForm::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TdqkccxForm::ComboBox2Change);
    connect(DBGrid1, &QTableView::clicked, this, &TdqkccxForm::DBGrid1CellClick);
}

void TdqkccxForm::layoutGrid()
{
    ui::setColumnWidths(DBGrid1, {120, 200, 60, 120, 80, 120, 0});
}

// The state for "no item": name and stock are blank, while the five sums read 0.00.
void TdqkccxForm::clearStatistics()
{
    Label14->clear();
    Label15->clear();
    for (QLabel* l : {Label16, Label17, Label18, Label19, Label20})
        l->setText(QStringLiteral("0.00"));
}

// The sums are matched to the labels by position, so the array must follow the order of
// stock::ItemMovementSums(). It has five entries; a larger kMovementKinds would read past its end,
// so a new kind needs a label here as well.
void TdqkccxForm::ShowItemMovementSums(const QString& itemCode, const QString& from, const QString& to)
{
    const auto sums = stock::ItemMovementSums(dm(), itemCode, from, to);
    QLabel* labels[] = {Label16, Label17, Label18, Label19, Label20};
    for (int i = 0; i < stock::kMovementKinds; ++i)
        labels[i]->setText(core::formatMoney(sums[i]));
}

// Reads the current row of DS_spkc, so callers first make sure that there is one. They also wrap
// the call in ui::guarded(), since the sums come from the database.
void TdqkccxForm::showItem(const QString& from, const QString& to)
{
    Label14->setText(DS_spkc->text(QStringLiteral("项目名称")));
    Label15->setText(stockui::plainNumber(DS_spkc->real(QStringLiteral("当前库存"))));
    ShowItemMovementSums(DS_spkc->text(QStringLiteral("项目编码")), from, to);
}

// Index 0 and the -1 of an empty box both mean all stores.
data::Query* TdqkccxForm::chosenView() const
{
    return ComboBox1->currentIndex() > 0 ? static_cast<data::Query*>(&dm().ADOQ_spkcck) : &dm().ADODS_spkc;
}

bool TdqkccxForm::PrepareStock()
{
    // Read once, so that the date boxes and the statistics' period agree even if midnight passes
    // in between.
    const QDate today = core::today();
    return ui::guarded([&] {
        {
            // Clearing and filling the boxes changes their index, and each change would run
            // BitBtn1Click() on half-filled lists. The blockers end with this inner block, so the
            // boxes react again afterwards.
            const QSignalBlocker quiet1(ComboBox1);
            const QSignalBlocker quiet2(ComboBox2);
            ComboBox1->clear();
            ComboBox1->addItem(kAllStores);
            ComboBox1->addItems(stockui::storeNames());
            ComboBox2->clear();
            ComboBox2->addItem(kAllCategories);
            ComboBox2->addItems(stockui::categoryNames());
            ComboBox1->setCurrentIndex(0);
            ComboBox2->setCurrentIndex(0);
        }
        DateEdit1->setDate(today);
        DateEdit2->setDate(today);
        MaskEdit1->setText(QStringLiteral("00:00:00"));
        MaskEdit2->setText(QStringLiteral("23:59:59"));
        Edit1->clear();
        clearStatistics();
        DS_spkc = &dm().ADODS_spkc;
        stockui::showModel(DBGrid1, m_allStores, DS_spkc);
        // A filter left from an earlier query would shorten the opening list, so it is dropped
        // while the query is closed.
        DS_spkc->close();
        DS_spkc->clearFilter();
        DS_spkc->open();
        layoutGrid();
        if (DS_spkc->hasRow()) {
            // These bounds equal the values just put into the date and time boxes, so the first
            // figures match the period shown.
            const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
            showItem(day + QStringLiteral(" 00:00:00"), day + QStringLiteral(" 23:59:59"));
        }
    });
}

void TdqkccxForm::BitBtn1Click()
{
    // Done first, so that a failed query or an empty result does not leave the previous item's
    // figures standing.
    clearStatistics();
    ui::guarded([&] {
        const bool oneStore = ComboBox1->currentIndex() > 0;
        DS_spkc = chosenView();
        stockui::showModel(DBGrid1, oneStore ? m_oneStore : m_allStores, DS_spkc);
        // The store view names its goods columns through the join.
        const QString prefix = oneStore ? QStringLiteral("g.") : QString();
        // Each condition is optional: the first category entry adds none, nor does a name of
        // blanks only. With one store chosen, a category picked and " 茶 " typed, the list holds
        // g.[项目类别] equal to the category and g.[项目名称] containing "茶".
        QList<data::Query::Condition> filter;
        if (ComboBox2->currentIndex() > 0)
            filter.append(
                {prefix + QStringLiteral("[项目类别]"), data::Query::Condition::Equals, ComboBox2->currentText()});
        if (!Edit1->text().trimmed().isEmpty())
            filter.append(
                {prefix + QStringLiteral("[项目名称]"), data::Query::Condition::Contains, Edit1->text().trimmed()});
        // The filter and the store name have to be in place before open() runs the statement, so
        // the query is closed first and reopened last.
        DS_spkc->close();
        DS_spkc->setFilter(filter);
        // Only the one-store query gets a store name; the view of all stores has no such parameter
        // to fill.
        if (oneStore)
            DS_spkc->bind(QStringLiteral("ckmc"), ComboBox1->currentText());
        DS_spkc->open();
        layoutGrid();
        // Leaves only the lambda; the labels keep the cleared state set at the start.
        if (!DS_spkc->hasRow())
            return;
        showItem(stockui::periodBound(DateEdit1, MaskEdit1), stockui::periodBound(DateEdit2, MaskEdit2));
    });
}

// Runs on any index change, including one made by code, which is why PrepareStock() blocks the
// signals. Changes to the name or the period wait for the button.
void TdqkccxForm::ComboBox1Change()
{
    BitBtn1Click();
}

void TdqkccxForm::ComboBox2Change()
{
    BitBtn1Click();
}

// The figures come from the query's current row, not from the clicked index, which this slot does
// not take. The period boxes are read anew, so clicking a row after changing the dates gives sums
// for the new period without reloading the list.
void TdqkccxForm::DBGrid1CellClick()
{
    data::Query* view = chosenView();
    if (!view->isOpen() || !view->hasRow())
        return;
    DS_spkc = view;
    ui::guarded(
        [&] { showItem(stockui::periodBound(DateEdit1, MaskEdit1), stockui::periodBound(DateEdit2, MaskEdit2)); });
}

void TdqkccxForm::BitBtn3Click()
{
    TdqkcreportForm* report = app::forms().dqkcreportForm;
    // The report gets the query itself, so it carries the filter of the last query; a name typed
    // since then has no effect on it.
    report->Dataset = chosenView();
    report->QRLabel2 = QStringLiteral("仓库名称：") + ComboBox1->currentText();
    report->QRLabel3 = QStringLiteral("打印时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

// Both views are released, as the operator may have switched between them while the window was
// open. Dropping the filters keeps them from reaching whoever opens these shared queries next.
void TdqkccxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    for (data::Query* view : {static_cast<data::Query*>(&dm().ADODS_spkc), &dm().ADOQ_spkcck}) {
        view->clearFilter();
        view->close();
    }
}

// Closing by the title bar also ends here through reject(), so the queries are released before the
// dialog finishes.
void TdqkccxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
