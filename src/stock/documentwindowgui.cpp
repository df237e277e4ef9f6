/*
 * Runs the life of a goods document window, from an empty or reloaded form to a saved or abandoned
 * one. The lines live in the table [临时货单], shown in the grid through the shared dataset
 * ADODS_tmphd, while the header lives in the widgets; virtuals such as kind() and header() supply
 * what differs by kind. A kind's constructor must call buildLayout() before either opening method
 * runs, because both write to the handler box stored there. PrepareNewDocument() empties the table
 * and ShowSavedDocument() refills it; BitBtn5Click() then hands the header to SaveDocument(),
 * which takes the lines from the table. Accepting or rejecting the dialog passes through done(),
 * which closes the dataset.
 */
#include "stock/documentwindowgui.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "stock/cgjhreportform.h"
#include "stock/cgjhxgspform.h"
#include "stock/cgjhzjspform.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace stock {

namespace {

// Dereferences the global without a test, so it may be called only while zorvexDMForm is set;
// FormClose() checks the pointer itself for that reason.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

} // namespace

// Creates and connects the shared widgets but places none of them: the rows depend on the kind,
// whose overrides cannot be reached from a base constructor. The line word goes into the captions,
// so "退货" turns the first button into "添加退货商品".
DocumentWindow::DocumentWindow(const QString& instance, const QString& caption, const QString& lineWord,
                               QWidget* parent)
    : QDialog(parent)
{
    setObjectName(instance);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(612, 446);
    Label1 = stockui::label(this, caption, QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSize(16);
    big.setBold(true);
    Label1->setFont(big);
    Label3 = stockui::label(this, {}, QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    DateEdit1 = stockui::dateBox(this, QStringLiteral("DateEdit1"));
    BitBtn1 =
        stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("添加") + lineWord + QStringLiteral("商品"));
    BitBtn2 =
        stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("修改") + lineWord + QStringLiteral("商品"));
    BitBtn3 =
        stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("删除") + lineWord + QStringLiteral("商品"));
    BitBtn4 =
        stockui::button(this, QStringLiteral("BitBtn4"), QStringLiteral("打印") + lineWord + QStringLiteral("单据"));
    BitBtn5 = stockui::button(this, QStringLiteral("BitBtn5"), QStringLiteral("保存"));
    BitBtn6 = stockui::button(this, QStringLiteral("BitBtn6"), QStringLiteral("关闭"));
    Edit2 = stockui::textBox(this, QStringLiteral("Edit2"));
    // The grid shows the data module's dataset, not one owned by this window, so it displays
    // whatever was last opened there. The cast below needs the grid to carry a ui::DatasetModel,
    // as there is no null test.
    DBGrid1 = stockui::grid(this, QStringLiteral("DBGrid1"), &dm().ADODS_tmphd);
    qobject_cast<ui::DatasetModel*>(DBGrid1->model())
        ->setMoneyColumns({QStringLiteral("单价"), QStringLiteral("金额")});
    connect(BitBtn1, &QPushButton::clicked, this, &DocumentWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &DocumentWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &DocumentWindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DocumentWindow::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &DocumentWindow::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &DocumentWindow::BitBtn6Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &DocumentWindow::DBGrid1DblClick);
}

// Puts the rows into the window's single layout, which takes ownership of them; Qt refuses a
// second top-level layout on the same widget. headerRow and handlerBox must not be null, while
// totalsRow may be, for kinds without totals.
void DocumentWindow::buildLayout(QHBoxLayout* headerRow, QHBoxLayout* totalsRow, QComboBox* handlerBox)
{
    m_handler = handlerBox;
    auto* layout = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    title->addWidget(Label1);
    title->addStretch();
    title->addWidget(stockui::label(this, QStringLiteral("货单编号：")));
    title->addWidget(Label3);
    layout->addLayout(title);
    headerRow->addWidget(stockui::label(this, QStringLiteral("填单日期：")));
    headerRow->addWidget(DateEdit1);
    layout->addLayout(headerRow);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(DBGrid1, 1);
    // The handler box shares the totals row if there is one; otherwise a new row is made for it.
    auto* bottom = totalsRow ? totalsRow : new QHBoxLayout;
    bottom->addWidget(stockui::label(this, QStringLiteral("经手员工：")));
    handlerBox->setMinimumWidth(110);
    bottom->addWidget(handlerBox);
    bottom->addStretch();
    layout->addLayout(bottom);
    auto* remark = new QHBoxLayout;
    remark->addWidget(stockui::label(this, QStringLiteral("货单备注：")));
    remark->addWidget(Edit2, 1);
    remark->addWidget(BitBtn5);
    remark->addWidget(BitBtn6);
    layout->addLayout(remark);
}

// The close button is left out so that a viewed document can still be closed. The state also
// serves as the window's mode: DBGrid1DblClick() reads it from BitBtn2.
void DocumentWindow::setEditing(bool enabled)
{
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        b->setEnabled(enabled);
}

void DocumentWindow::LayoutLines()
{
    ui::setColumnWidths(DBGrid1, {100, 140, 80, 80, 80, 80, 0});
}

// Everything runs inside one ui::runAction() call, so an error at any step skips the rest,
// including the enabling of the buttons, and gives false.
bool DocumentWindow::PrepareNewDocument()
{
    return ui::runAction(dm().mainADOC, [&] {
        const QStringList stores = stockui::storeNames();
        m_handler->clear();
        m_handler->addItems(stockui::operatorNames());
        // findText() gives -1 for an operator who is not in the list, which leaves the box without
        // a selection instead of naming someone else.
        m_handler->setCurrentIndex(m_handler->findText(app::forms().LoginForm->CurrentOperator));
        Edit2->clear();
        DateEdit1->setDate(core::today());
        // Comes before the number is drawn because kind() may depend on a list that the kind fills
        // here, and the number's prefix depends on the kind.
        prepareOwn(stores);
        // Without registering, the number is only a preview and is not reserved. If the day's
        // highest sequence is 7, this shows 0008; should another workstation save first, this
        // document is saved as 0009.
        Label3->setText(NextDocumentNumber(dm(), kind(), core::today(), false));
        data::Dataset& lines = dm().ADODS_tmphd;
        // The dataset is closed around the delete and reopened after it, so the grid reads the
        // emptied table instead of keeping rows that are gone.
        lines.close();
        data::Query clear(dm().mainADOC, QStringLiteral("delete from [临时货单]"));
        clear.execSQL();
        lines.open();
        LayoutLines();
        LinesChanged();
        setEditing(true);
    });
}

// Works like PrepareNewDocument() but takes its values from the header. LinesChanged() is not
// called, so a kind that displays totals has to set them in showOwn(), from the sums stored in the
// header.
bool DocumentWindow::ShowSavedDocument(const SavedHeader& header)
{
    return ui::runAction(dm().mainADOC, [&] {
        const QStringList stores = stockui::storeNames();
        m_handler->clear();
        m_handler->addItems(stockui::operatorNames());
        m_handler->setCurrentIndex(m_handler->findText(header.handler));
        Label3->setText(header.number);
        Edit2->setText(header.remark);
        DateEdit1->setDate(header.date);
        showOwn(header, stores);
        data::Dataset& lines = dm().ADODS_tmphd;
        // Closed while the table's content is exchanged, then reopened to show the loaded lines.
        lines.close();
        LoadDocumentLines(dm(), header.number);
        lines.open();
        LayoutLines();
        setEditing(false);
    });
}

// There is no default label, so a compiler can warn when a new kind lacks a title; the last return
// only serves values outside the enumeration.
QString DocumentWindow::reportTitle() const
{
    switch (kind()) {
    case DocumentKind::Purchase:
        return QStringLiteral("采购进货单据");
    case DocumentKind::Return:
        return QStringLiteral("采购退货单据");
    case DocumentKind::Transfer:
        return QStringLiteral("库存调拨单据");
    case DocumentKind::Loss:
        return QStringLiteral("商品报损单据");
    case DocumentKind::Gain:
        return QStringLiteral("商品报溢单据");
    }
    return {};
}

// The kind is read at each click, so the picker follows a type changed in the window since the
// last one. If preparing fails, the picker is not shown.
void DocumentWindow::BitBtn1Click()
{
    TcgjhzjspForm* picker = app::forms().cgjhzjspForm;
    if (!picker->PreparePicker(kind()))
        return;
    ui::showModal(picker);
}

// Copies the current row into the editor before showing it. If reading a field throws, the editor
// stays closed, so it never appears half filled with values of an earlier line.
void DocumentWindow::BitBtn2Click()
{
    data::Dataset& lines = dm().ADODS_tmphd;
    if (!lines.isOpen() || !lines.hasRow())
        return;
    TcgjhxgspForm* editor = app::forms().cgjhxgspForm;
    if (!ui::guarded([&] {
            editor->CurrencyEdit1->setValue(lines.real(QStringLiteral("单价")));
            editor->Edit1->setText(stockui::plainNumber(lines.real(QStringLiteral("数量"))));
            editor->Label4->setText(lines.text(QStringLiteral("项目名称")));
            editor->ItemCode = lines.text(QStringLiteral("项目编码"));
            editor->ItemUnit = lines.text(QStringLiteral("单位"));
            editor->OldAmount = lines.real(QStringLiteral("金额"));
        }))
        return;
    editor->EditMode = editMode();
    ui::showModal(editor);
}

// A double click does not go through the button, so its enabled state must be tested here; without
// that, a saved document opened for viewing could be edited.
void DocumentWindow::DBGrid1DblClick()
{
    if (BitBtn2->isEnabled())
        BitBtn2Click();
}

void DocumentWindow::BitBtn3Click()
{
    data::Dataset& lines = dm().ADODS_tmphd;
    if (!lines.isOpen() || !lines.hasRow())
        return;
    if (!ui::confirm(QStringLiteral("确定删除本记录吗？"), QStringLiteral("删除")))
        return;
    // LinesChanged() follows the removal inside the same guard, so the total is recalculated only
    // when the row was really removed.
    ui::guarded([&] {
        lines.remove();
        LinesChanged();
    });
}

// The texts are taken from the widgets at the moment of the click. For a new document, the number
// printed is therefore still the preview.
void DocumentWindow::BitBtn4Click()
{
    TcgjhreportForm* report = app::forms().cgjhreportForm;
    report->QRLabel1 = reportTitle();
    report->QRLabel2 = QStringLiteral("填单日期：") + DateEdit1->text();
    report->QRLabel3 = QStringLiteral("货单编号：") + Label3->text() + QStringLiteral("    ");
    report->QRLabel14 = QStringLiteral("制 表 人：") + app::forms().LoginForm->CurrentOperator;
    report->QRLabel15 = QStringLiteral("制表时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

// Goes through header check, line count, question and save, and stops at the first that fails or
// is declined, leaving the window open with its content.
void DocumentWindow::BitBtn5Click()
{
    if (!checkHeader())
        return;
    // Counted in the table itself, since that is what SaveDocument() reads. A failed count must
    // return at once: lines would still be 0 and the operator would be told that the document is
    // empty.
    qint64 lines = 0;
    if (!ui::guarded([&] {
            data::Query q(dm().mainADOC, QStringLiteral("select count(*) from [临时货单]"));
            q.open();
            lines = q.field(0).toLongLong();
        }))
        return;
    if (lines == 0) {
        stockui::refuse(nullptr, QStringLiteral("货单内容不能为空！"));
        return;
    }
    if (!ui::confirm(saveQuestion()))
        return;
    DocumentHeader h = header();
    // Filled in here for all kinds, so the recorder is the operator logged in at saving, whatever
    // header() returned.
    h.recorder = app::forms().LoginForm->CurrentOperator;
    if (!ui::runAction(dm().mainADOC, [&] { SaveDocument(dm(), h); }))
        return; // the whole save is undone; the lines stay for another try
    accept();
}

void DocumentWindow::BitBtn6Click()
{
    reject();
}

// The pointer is tested before dm() is used, because a window may be closed when the data module
// no longer exists.
void DocumentWindow::FormClose()
{
    if (zorvexDMForm)
        dm().ADODS_tmphd.close();
}

// accept(), reject() and the title bar's close button all lead here, so the cleanup needs no other
// hook. FormClose() is virtual, so a kind's own cleanup runs too, before the dialog finishes.
void DocumentWindow::done(int result)
{
    FormClose();
    QDialog::done(result);
}

} // namespace stock
