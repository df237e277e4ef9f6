/*
 * Lets the user search the goods, collect lines on a pick list and hand the list to the document
 * being edited. PreparePicker must run before the dialog is shown: it opens both datasets, empties
 * the pick list and sets captions and CallerKind for the opening window. Picking goes through the
 * line editor, which appends to ADODS_tmpxzhd; the document lines in ADODS_tmphd change only when
 * BitBtn2Click hands the list over. Both lists are shared datasets, so done() closes them however
 * the dialog ends.
 */
#include "stock/cgjhzjspform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "stock/cgjhform.h"
#include "stock/cgjhxgspform.h"
#include "stock/cgthform.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

// A title bar panel in money green; Tag 99 keeps the standard look.
QLabel* titleBar(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* bar = stockui::label(parent, text, name);
    bar->setAlignment(Qt::AlignCenter);
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("background-color: rgb(192, 220, 192); font-weight: bold; padding: 3px;"));
    bar->setProperty("Tag", 99);
    return bar;
}

// Code or name containing the text: one bound condition over both, kept apart by a character no
// one can type into the box.
const QString kCodeOrName = QStringLiteral("(ifnull([项目编码],'')||char(1)||ifnull([项目名称],''))");

} // namespace

TcgjhzjspForm::TcgjhzjspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cgjhzjspForm"));
    setWindowTitle(QStringLiteral("增加商品"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(692, 466);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(splitter);

    auto* left = new QWidget(splitter);
    left->setFixedWidth(320);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    Panel1 = titleBar(left, QStringLiteral("Panel1"), QStringLiteral("商品项目"));
    leftLayout->addWidget(Panel1);
    auto* fields = new QGridLayout;
    Edit1 = stockui::textBox(left, QStringLiteral("Edit1"));
    Label2 = stockui::label(left, {}, QStringLiteral("Label2"));
    CurrencyEdit1 = stockui::moneyBox(left, QStringLiteral("CurrencyEdit1"));
    Edit2 = stockui::quantityBox(left, QStringLiteral("Edit2"));
    BitBtn1 = stockui::button(left, QStringLiteral("BitBtn1"), QStringLiteral("采购"));
    fields->addWidget(stockui::label(left, QStringLiteral("项目编码/名称：")), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Label2, 0, 2, 1, 2);
    fields->addWidget(stockui::label(left, QStringLiteral("单价：")), 1, 0);
    fields->addWidget(CurrencyEdit1, 1, 1);
    fields->addWidget(stockui::label(left, QStringLiteral("数量：")), 1, 2);
    fields->addWidget(Edit2, 1, 3);
    fields->addWidget(BitBtn1, 2, 3);
    leftLayout->addLayout(fields);
    DBGrid1 = stockui::grid(left, QStringLiteral("DBGrid1"), &dm().ADODS_jhsp);
    // As with the second grid below, the unchecked cast relies on stockui::grid installing a
    // ui::DatasetModel.
    qobject_cast<ui::DatasetModel*>(DBGrid1->model())->setMoneyColumns({QStringLiteral("单位成本")});
    leftLayout->addWidget(DBGrid1, 1);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    Panel4 = titleBar(right, QStringLiteral("Panel4"), QStringLiteral("商品采购清单"));
    rightLayout->addWidget(Panel4);
    DBGrid2 = stockui::grid(right, QStringLiteral("DBGrid2"), &dm().ADODS_tmpxzhd);
    qobject_cast<ui::DatasetModel*>(DBGrid2->model())
        ->setMoneyColumns({QStringLiteral("单价"), QStringLiteral("金额")});
    rightLayout->addWidget(DBGrid2, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = stockui::button(right, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = stockui::button(right, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = stockui::button(right, QStringLiteral("BitBtn4"), QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn4);
    rightLayout->addLayout(buttons);

    // textChanged fires for text set by code as well as for typing, which is why PreparePicker
    // blocks it while it clears the box.
    connect(Edit1, &QLineEdit::textChanged, this, &TcgjhzjspForm::Edit1Change);
    connect(DBGrid1, &QTableView::clicked, this, &TcgjhzjspForm::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TcgjhzjspForm::DBGrid1DblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TcgjhzjspForm::BitBtn4Click);
    // A quantity left blank becomes 1 once the box loses the focus or Enter is pressed.
    connect(Edit2, &QLineEdit::editingFinished, this, [this] {
        if (Edit2->text().isEmpty())
            Edit2->setText(QStringLiteral("1"));
    });
}

bool TcgjhzjspForm::PreparePicker(stock::DocumentKind caller)
{
    // Ties a document kind to its captions and to the CallerKind that BitBtn2Click reads.
    // Transfer, loss and gain share 3, for which no window is notified.
    struct CallerRow
    {
        stock::DocumentKind kind;
        const char* pick;
        const char* title;
        int callerKind;
    };
    static const CallerRow rows[] = {
        {stock::DocumentKind::Purchase, "采购", "商品采购清单", 1},
        {stock::DocumentKind::Return, "退货", "商品退货清单", 2},
        {stock::DocumentKind::Transfer, "调拨", "库存调拨清单", 3},
        {stock::DocumentKind::Loss, "报损", "商品报损清单", 3},
        {stock::DocumentKind::Gain, "报溢", "商品报溢清单", 3},
    };
    {
        // Unblocked, clearing the box would run Edit1Change, which refreshes the goods list if it
        // is open, before the reset below has begun.
        const QSignalBlocker quiet(Edit1);
        Edit1->clear();
    }
    Edit2->setText(QStringLiteral("1"));
    CurrencyEdit1->setValue(0);
    Label2->clear();
    const bool read = ui::runAction(dm().mainADOC, [&] {
        data::Dataset& goods = dm().ADODS_jhsp;
        // Filter and page size are set while the dataset is closed, so open() starts with the
        // whole goods list instead of the last search.
        goods.close();
        goods.clearFilter();
        goods.setPageSize(data::Query::kDefaultPageSize);
        goods.open();
        ui::setColumnWidths(DBGrid1, {60, 95, 60, 60, 0});
        // Puts the price and name of the current goods row into the boxes, so a pick is possible
        // without a click on the grid first.
        showCurrentItem();
        data::Dataset& pick = dm().ADODS_tmpxzhd;
        pick.close();
        // The pick list is a database table and FormClose does not empty it, so rows from a
        // cancelled session are still there until this delete. The view is closed before it and
        // opened after it, so the grid starts empty.
        data::Query clear(dm().mainADOC, QStringLiteral("delete from [临时新增货单]"));
        clear.execSQL();
        pick.open();
        ui::setColumnWidths(DBGrid2, {60, 90, 40, 40, 40, 55, 0});
    });
    // On failure the captions and CallerKind keep their former values, and the caller should not
    // show the dialog.
    if (!read)
        return false;
    // The dialog is reused between openings, so a kind without a row in the table would keep the
    // captions and CallerKind of the previous caller.
    for (const CallerRow& row : rows) {
        if (row.kind == caller) {
            BitBtn1->setText(QString::fromUtf8(row.pick));
            Panel4->setText(QString::fromUtf8(row.title));
            CallerKind = row.callerKind;
        }
    }
    return true;
}

// Copies unit cost and name of the current goods row into the boxes. Without a row it leaves them
// alone, so callers that may end up with no match reset them beforehand.
void TcgjhzjspForm::showCurrentItem()
{
    data::Dataset& goods = dm().ADODS_jhsp;
    if (!goods.isOpen() || !goods.hasRow())
        return;
    CurrencyEdit1->setValue(goods.real(QStringLiteral("单位成本")));
    Label2->setText(goods.text(QStringLiteral("项目名称")));
}

void TcgjhzjspForm::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    ui::guarded([&] {
        data::Dataset& goods = dm().ADODS_jhsp;
        if (text.isEmpty())
            goods.clearFilter();
        else
            goods.setFilter({{kCodeOrName, data::Query::Condition::Contains, text}});
        // Typing while the list is closed only stores the filter.
        if (goods.isOpen())
            goods.refresh();
        // The boxes are reset first because showCurrentItem changes nothing when the search finds
        // no goods; otherwise the last item's price and name would stay beside an empty list.
        CurrencyEdit1->setValue(0);
        Edit2->setText(QStringLiteral("1"));
        Label2->clear();
        showCurrentItem();
    });
}

void TcgjhzjspForm::DBGrid1CellClick()
{
    data::Dataset& goods = dm().ADODS_jhsp;
    if (!goods.isOpen() || goods.isEmpty())
        return;
    ui::guarded([&] {
        showCurrentItem();
        // The quantity goes back to 1, so one typed for the previous item is not carried over to
        // this one.
        Edit2->setText(QStringLiteral("1"));
    });
}

void TcgjhzjspForm::DBGrid1DblClick()
{
    // Qt sends clicked before doubleClicked, so DBGrid1CellClick has already loaded this row and
    // set the quantity to 1.
    BitBtn1Click();
}

// Opens the line editor on the current goods row. Price and quantity from this window are only
// proposals that the user can still change there; code, name and unit are taken from the dataset.
void TcgjhzjspForm::BitBtn1Click()
{
    data::Dataset& goods = dm().ADODS_jhsp;
    if (!goods.isOpen() || !goods.hasRow())
        return;
    TcgjhxgspForm* editor = app::forms().cgjhxgspForm;
    // A field that cannot be read ends the pick before the editor is shown with half its values.
    if (!ui::guarded([&] {
            editor->CurrencyEdit1->setValue(CurrencyEdit1->value());
            editor->Edit1->setText(Edit2->text());
            editor->Label4->setText(goods.text(QStringLiteral("项目名称")));
            editor->ItemCode = goods.text(QStringLiteral("项目编码"));
            editor->ItemUnit = goods.text(QStringLiteral("单位"));
        }))
        return;
    // The same editor object serves document lines in modes 2 to 4, so the mode has to be set on
    // each opening.
    editor->EditMode = 1;
    editor->OldAmount = 0;
    // The result is not needed: on confirmation the editor has itself posted the line to
    // ADODS_tmpxzhd, the dataset behind the second grid.
    ui::showModal(editor);
}

void TcgjhzjspForm::BitBtn2Click()
{
    TzorvexDMForm& d = dm();
    // If the handover fails the picker stays open, and neither the document lines nor the totals
    // are refreshed.
    if (!ui::runAction(d.mainADOC, [&] { stock::HandOverPickList(d); }))
        return;
    ui::guarded([&] {
        d.ADODS_tmpxzhd.close();
        // The document lines are read again before LinesChanged, because the totals are sums of
        // those lines and must include the new ones.
        if (d.ADODS_tmphd.isOpen())
            d.ADODS_tmphd.refresh();
        else
            d.ADODS_tmphd.open();
        if (CallerKind == 1)
            app::forms().cgjhForm->LinesChanged();
        else if (CallerKind == 2)
            app::forms().cgthForm->LinesChanged();
    });
    // The lines have been handed over by now, so the picker closes even if the refresh above
    // failed.
    accept();
}

void TcgjhzjspForm::BitBtn3Click()
{
    data::Dataset& pick = dm().ADODS_tmpxzhd;
    if (!pick.isOpen() || !pick.hasRow())
        return;
    // Takes only the current line off the pick list; the goods and the document lines are not
    // touched.
    ui::guarded([&] { pick.remove(); });
}

void TcgjhzjspForm::BitBtn4Click()
{
    // Lines already picked stay in their table but never reach this document, as the next
    // PreparePicker deletes them.
    reject();
}

void TcgjhzjspForm::FormClose()
{
    // The data module may already be gone when the dialog closes, and dm() would dereference a
    // null pointer.
    if (!zorvexDMForm)
        return;
    dm().ADODS_jhsp.clearFilter();
    dm().ADODS_jhsp.close();
    dm().ADODS_tmpxzhd.close();
}

void TcgjhzjspForm::done(int result)
{
    // Every button that closes the dialog, and the window's close button, passes through here, so
    // both datasets are closed before the caller gets the result.
    FormClose();
    QDialog::done(result);
}
