/*
 * Adds the supplier, store and money boxes to a document window and gathers their contents into a
 * DocumentHeader. The supplier chooser works on the data module's shared ADODS_ghs dataset, which
 * is reopened when the panel appears and closed again on confirming, cancelling or closing the
 * window. The total is computed from the document's scratch lines, and a change of it overwrites
 * the settled amount through a signal. Code that fills both boxes must therefore set the total
 * first.
 */
#include "stock/purchasewindowgui.h"

#include "data/datamodule.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace stock {

namespace {

TzorvexDMForm& dm()
{
    // Dereferences the global pointer unchecked, so the data module must exist whenever this is
    // called.
    return *zorvexDMForm;
}

const QString kCommonSupplier = QStringLiteral("普通供货商");

} // namespace

PurchaseWindow::PurchaseWindow(const QString& instance, const QString& caption, const QString& lineWord,
                               const QString& totalLabel, const QString& settledLabel, QWidget* parent)
    : DocumentWindow(instance, caption, lineWord, parent)
{
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    // A line edit has no clicked signal, so the filter catches the mouse press and opens the
    // chooser from it.
    Edit1->installEventFilter(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(QStringLiteral("查询选择供货商"));
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = stockui::listBox(this, QStringLiteral("ComboBox2"));
    CurrencyEdit1 = stockui::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setReadOnly(true);
    CurrencyEdit1->setStyleSheet(QStringLiteral("background-color: rgb(192, 220, 192); color: red;"));
    CurrencyEdit2 = stockui::moneyBox(this, QStringLiteral("CurrencyEdit2"));

    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(stockui::label(this, QStringLiteral("供货单位：")));
    headerRow->addWidget(Edit1, 1);
    headerRow->addWidget(SpeedButton1);
    headerRow->addWidget(stockui::label(this, QStringLiteral("选择仓库：")));
    headerRow->addWidget(ComboBox1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(stockui::label(this, totalLabel));
    totals->addWidget(CurrencyEdit1);
    totals->addWidget(stockui::label(this, settledLabel));
    totals->addWidget(CurrencyEdit2);
    buildLayout(headerRow, totals, ComboBox2);

    // The chooser floats below the supplier box, over the lines.
    Panel5 = new QFrame(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::StyledPanel);
    Panel5->setAutoFillBackground(true);
    // The panel belongs to no layout, so these are window coordinates: x 12 to 600, y 80 to 310.
    // Showing it moves no other control.
    Panel5->setGeometry(12, 80, 588, 230);
    auto* chooser = new QVBoxLayout(Panel5);
    DBGrid2 = stockui::grid(Panel5, QStringLiteral("DBGrid2"), &dm().ADODS_ghs);
    chooser->addWidget(DBGrid2, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn7 = stockui::button(Panel5, QStringLiteral("BitBtn7"), QStringLiteral("确定"));
    BitBtn8 = stockui::button(Panel5, QStringLiteral("BitBtn8"), QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(BitBtn7);
    buttons->addWidget(BitBtn8);
    chooser->addLayout(buttons);
    Panel5->hide();

    connect(SpeedButton1, &QToolButton::clicked, this, &PurchaseWindow::SpeedButton1Click);
    connect(BitBtn7, &QPushButton::clicked, this, &PurchaseWindow::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &PurchaseWindow::BitBtn8Click);
    connect(DBGrid2, &QTableView::doubleClicked, this, &PurchaseWindow::DBGrid2DblClick);
    // valueChanged fires only when the value really differs, so setting the same total again
    // leaves the settled amount alone.
    connect(CurrencyEdit1, &QDoubleSpinBox::valueChanged, this, &PurchaseWindow::CurrencyEdit1Change);
}

bool PurchaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::MouseButtonPress)
        Edit1Click();
    // The press is passed on to the base filter instead of being swallowed here.
    return DocumentWindow::eventFilter(watched, event);
}

void PurchaseWindow::prepareOwn(const QStringList& stores)
{
    ComboBox1->clear();
    ComboBox1->addItems(stores);
    // Without stores the index is -1 and currentText() is empty, so header() then reports an empty
    // store.
    ComboBox1->setCurrentIndex(stores.isEmpty() ? -1 : 0);
    Edit1->setText(kCommonSupplier);
    CurrencyEdit1->setValue(0);
    // Needed besides the line above: with the total already 0 and 5 in the settled box, setting 0
    // emits no signal and the 5 would stay.
    CurrencyEdit2->setValue(0);
    dm().ADODS_ghs.close();
    Panel5->hide();
}

void PurchaseWindow::showOwn(const SavedHeader& header, const QStringList& stores)
{
    ComboBox1->clear();
    ComboBox1->addItems(stores);
    ComboBox1->setCurrentIndex(stores.isEmpty() ? -1 : 0);
    Edit1->setText(header.partner);
    // The total first: its change copies it into the paid box, which then gets its own value.
    const bool purchase = kind() == DocumentKind::Purchase;
    // The kind picks the pair of amounts: payable and paid for a purchase, receivable and received
    // otherwise.
    CurrencyEdit1->setValue(purchase ? header.payable : header.receivable);
    CurrencyEdit2->setValue(purchase ? header.paid : header.received);
    Panel5->hide();
}

DocumentHeader PurchaseWindow::header() const
{
    DocumentHeader h;
    h.kind = kind();
    h.date = DateEdit1->date();
    h.supplier = Edit1->text();
    h.handler = ComboBox2->currentText();
    h.total = CurrencyEdit1->value();
    // One field serves both directions; h.kind tells whether the amount was paid or received.
    h.settled = CurrencyEdit2->value();
    h.remark = Edit2->text();
    h.store = ComboBox1->currentText();
    return h;
}

void PurchaseWindow::LinesChanged()
{
    // The total is taken afresh from all scratch lines, not adjusted by a difference. If it moves
    // from 100 to 120 while 60 stands in the settled box, the change signal puts 120 there.
    CurrencyEdit1->setValue(scratchTotal(dm()));
}

void PurchaseWindow::CurrencyEdit1Change()
{
    CurrencyEdit2->setValue(CurrencyEdit1->value());
}

void PurchaseWindow::SpeedButton1Click()
{
    // Another press while the chooser is open must not reopen the dataset, which would lose the
    // row already picked.
    if (Panel5->isVisible())
        return;
    if (!ui::guarded([&] {
            data::Dataset& suppliers = dm().ADODS_ghs;
            // Closing first forces a fresh read, so the list shows the suppliers as stored now.
            // The panel appears only if guarded() reports success.
            suppliers.close();
            suppliers.open();
            ui::setColumnWidths(DBGrid2, {70, 90, 0, 80, 120, 160});
        }))
        return;
    Panel5->show();
    Panel5->raise();
}

void PurchaseWindow::Edit1Click()
{
    SpeedButton1Click();
}

void PurchaseWindow::BitBtn7Click()
{
    data::Dataset& suppliers = dm().ADODS_ghs;
    // With a closed dataset or no current row there is nothing to take over; the panel stays open
    // and the box keeps its text.
    if (!suppliers.isOpen() || !suppliers.hasRow())
        return;
    // The name has to be read before the dataset is closed on the next line.
    Edit1->setText(suppliers.text(QStringLiteral("单位名称")));
    suppliers.close();
    Panel5->hide();
}

void PurchaseWindow::DBGrid2DblClick()
{
    BitBtn7Click();
}

void PurchaseWindow::BitBtn8Click()
{
    // Edit1 is left untouched, so cancelling keeps the supplier chosen before.
    dm().ADODS_ghs.close();
    Panel5->hide();
}

void PurchaseWindow::FormClose()
{
    DocumentWindow::FormClose();
    // The pointer is tested because dm() would dereference it even when the data module is gone.
    if (zorvexDMForm)
        dm().ADODS_ghs.close();
}

} // namespace stock
