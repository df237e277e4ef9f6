/*
 * Adds the transfer's own part to the common document window: two store boxes and the employee
 * box. prepareOwn() fills both store boxes from one list, checkHeader() insists on a receiving
 * store, and header() gathers the boxes into the header of the document.
 */
#include "stock/kcdbform.h"

#include "stock/stockwidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>

TkcdbForm::TkcdbForm(QWidget* parent)
    : DocumentWindow(QStringLiteral("kcdbForm"), QStringLiteral("库存调拨"), QStringLiteral("调拨"), parent)
{
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = stockui::listBox(this, QStringLiteral("ComboBox2"));
    ComboBox3 = stockui::listBox(this, QStringLiteral("ComboBox3"));
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(stockui::label(this, QStringLiteral("调入仓库：")));
    headerRow->addWidget(ComboBox1, 1);
    headerRow->addWidget(stockui::label(this, QStringLiteral("调出仓库：")));
    headerRow->addWidget(ComboBox2, 1);
    buildLayout(headerRow, nullptr, ComboBox3);
}

void TkcdbForm::prepareOwn(const QStringList& stores)
{
    ComboBox1->clear();
    ComboBox1->addItems(stores);
    // The receiving store starts unselected, so checkHeader() refuses until the user picks one;
    // the issuing store starts at the first entry, if there is one.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
    ComboBox2->addItems(stores);
    ComboBox2->setCurrentIndex(stores.isEmpty() ? -1 : 0);
}

// The saved header is ignored: the store boxes are reset just as for a new document.
void TkcdbForm::showOwn(const stock::SavedHeader&, const QStringList& stores)
{
    prepareOwn(stores);
}

bool TkcdbForm::checkHeader()
{
    if (!ComboBox1->currentText().trimmed().isEmpty())
        return true;
    stockui::refuse(ComboBox1, QStringLiteral("调入仓库不能为空！"));
    return false;
}

// store is the receiving side and sourceStore the issuing one; swapping them would turn the
// transfer round.
stock::DocumentHeader TkcdbForm::header() const
{
    stock::DocumentHeader h;
    h.kind = kind();
    h.date = DateEdit1->date();
    h.handler = ComboBox3->currentText();
    h.remark = Edit2->text();
    h.store = ComboBox1->currentText();
    h.sourceStore = ComboBox2->currentText();
    return h;
}
