/*
 * Supplies the parts of a stock document window that are special to losses and gains: a type list,
 * a store list and a handler list. The type list decides the document kind, and the caption and
 * the header follow from it. The base class is given the handler list for its layout, and its
 * hooks fill the window for a new document or a saved one.
 */
#include "stock/bsbyform.h"

#include "stock/stockwidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TbsbyForm::TbsbyForm(QWidget* parent)
    : DocumentWindow(QStringLiteral("bsbyForm"), QStringLiteral("报损报溢"), QStringLiteral("损溢"), parent)
{
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("报损"), QStringLiteral("报溢")});
    ComboBox2 = stockui::listBox(this, QStringLiteral("ComboBox2"));
    ComboBox3 = stockui::listBox(this, QStringLiteral("ComboBox3"));
    Label1->setText(QStringLiteral("商品报损"));
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(stockui::label(this, QStringLiteral("单据类型：")));
    headerRow->addWidget(ComboBox1);
    headerRow->addWidget(stockui::label(this, QStringLiteral("选择仓库：")));
    headerRow->addWidget(ComboBox2, 1);
    buildLayout(headerRow, nullptr, ComboBox3);
    // Connected after the entries are added, so filling the list does not call the handler; the
    // caption for 报损 is set directly above.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TbsbyForm::ComboBox1Change);
}

stock::DocumentKind TbsbyForm::kind() const
{
    // An index of -1, nothing selected, counts as a loss like index 0.
    return ComboBox1->currentIndex() <= 0 ? stock::DocumentKind::Loss : stock::DocumentKind::Gain;
}

void TbsbyForm::ComboBox1Change()
{
    Label1->setText(kind() == stock::DocumentKind::Loss ? QStringLiteral("商品报损") : QStringLiteral("商品报溢"));
}

void TbsbyForm::prepareOwn(const QStringList& stores)
{
    ComboBox2->clear();
    ComboBox2->addItems(stores);
    // With no stores the selection is -1, and header() then gives an empty store name.
    ComboBox2->setCurrentIndex(stores.isEmpty() ? -1 : 0);
    ComboBox1->setCurrentIndex(0);
    // Called directly because Qt sends no change signal when the index was already 0.
    ComboBox1Change();
}

void TbsbyForm::showOwn(const stock::SavedHeader& header, const QStringList& stores)
{
    ComboBox2->clear();
    ComboBox2->addItems(stores);
    ComboBox2->setCurrentIndex(stores.isEmpty() ? -1 : 0);
    // A saved type of 报溢 selects index 1 and so a gain; any other text falls back to 报损.
    ComboBox1->setCurrentIndex(header.type == QStringLiteral("报溢") ? 1 : 0);
    ComboBox1Change();
}

stock::DocumentHeader TbsbyForm::header() const
{
    // Collects what the controls hold at the moment of the call, with the kind taken from the type
    // list.
    stock::DocumentHeader h;
    h.kind = kind();
    h.date = DateEdit1->date();
    h.handler = ComboBox3->currentText();
    h.remark = Edit2->text();
    h.store = ComboBox2->currentText();
    return h;
}
