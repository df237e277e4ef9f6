/*
 * Checks the number picked to replace an occupied one, has the swap carried out through the data
 * module and then updates both items on the board. The caller sets TypeNature, Label3 and the
 * entries of ComboBox1 after construction, because the constructor ends by clearing TypeNature.
 * Control runs from BitBtn1Click into SwapRoom or SwapTag; the window closes as accepted once a
 * swap has happened and otherwise stays open for another try.
 */
#include "reception/thspform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "reception/linenames.h"
#include "reception/tagchanges.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TthspForm::TthspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("thspForm"));
    setWindowTitle(QStringLiteral("调换手牌"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("原手牌："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("调整为："), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(120);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    // okCancelRow has to run first: no other statement here assigns BitBtn1, and this line
    // dereferences it.
    BitBtn1->setDefault(true);
    FormCreate();
}

void TthspForm::FormCreate()
{
    TypeNature.clear();
}

void TthspForm::BitBtn1Click()
{
    const QString newer = ComboBox1->currentText().trimmed();
    if (newer.isEmpty()) {
        admin::refuse(ComboBox1, QStringLiteral("调整手牌不能为空！"), QMessageBox::Critical);
        return;
    }
    const QString old = Label3->text();
    if (newer == old) {
        admin::refuse(ComboBox1, QStringLiteral("调整手牌不能和原来手牌相同！"), QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    bool swapped = false;
    if (!ui::runAction(dm.mainADOC, [&] {
            // A TypeNature equal to kRoomNature selects the room swap; any other value, the empty
            // one included, is handled as a hand tag.
            swapped = TypeNature == kRoomNature ? SwapRoom(dm, old, newer) : SwapTag(dm, old, newer);
        }))
        return;
    // Without an open bill or room line there is nothing to move: the window stays as it was.
    if (!swapped)
        return;
    // The board follows the stored change: swapping 101 for 105 shows 101 free and 105 occupied.
    TmainForm* board = app::forms().mainForm;
    board->SetBoardItemState(old, kFree);
    board->SetBoardItemState(newer, kOccupied);
    accept();
}

void TthspForm::BitBtn2Click()
{
    reject();
}
