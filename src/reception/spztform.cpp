/*
 * Shows one item's number and state and offers four target states, one per button. The handlers
 * read the number from Label3 and the state from Label4, so the opener has to fill both, and must
 * set TypeName and TypeNature after construction because the constructor clears them. Taking an
 * item out of service or back writes the database first and the board second. The other two
 * buttons check a permission and then pass the item on to registration, room opening or
 * reservation entry. Choosing the state the item already has closes the dialog without a change.
 */
#include "reception/spztform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "board/boardcounters.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "reception/deskroutes.h"
#include "reception/linenames.h"
#include "reception/reservations.h"
#include "reception/tagchanges.h"
#include "reception/yddjlrform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace reception;

TspztForm::TspztForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spztForm"));
    setWindowTitle(QStringLiteral("手牌状态"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label1 = label("Label1", QStringLiteral("所选手牌："));
    Label3 = label("Label3");
    Label2 = label("Label2", QStringLiteral("当前状态："));
    Label4 = label("Label4");
    for (QLabel* value : {Label3, Label4}) {
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        value->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    }
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label3, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label4, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    // Creates a button, adds it to the row and connects its click to the given member function, so
    // the four calls below differ only in name, text and handler.
    auto button = [&](const char* name, const QString& text, void (TspztForm::*handler)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        buttons->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("变为可供"), &TspztForm::SpeedButton1Click);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("变为占用"), &TspztForm::SpeedButton2Click);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("变为预订"), &TspztForm::SpeedButton3Click);
    SpeedButton4 = button("SpeedButton4", QStringLiteral("变为停用"), &TspztForm::SpeedButton4Click);
    layout->addLayout(buttons);
    FormCreate();
}

void TspztForm::FormCreate()
{
    TypeName.clear();
    TypeNature.clear();
}

void TspztForm::refuse()
{
    ui::warning(QStringLiteral("没有可寄托的主单，不能改变其状态！"));
}

// The callers have already checked that the item is in the opposite state; nothing here tests it
// again.
void TspztForm::setInService(bool toFree)
{
    const QString number = Label3->text();
    const QString state = toFree ? kFree : kOutOfService;
    // When the database action fails, the board and its counters stay as they were and the dialog
    // stays open.
    if (!ui::runAction(zorvexDMForm->mainADOC, [&] { SetItemState(*zorvexDMForm, number, state); }))
        return;
    TmainForm* board = app::forms().mainForm;
    // One item moves between two counters, so their sum does not change: freeing adds 1 to Label24
    // and takes 1 from Label26, and taking out of service does the reverse.
    board::moveCounter(board->Label24, toFree ? 1 : -1);
    board::moveCounter(board->Label26, toFree ? -1 : 1);
    board->SetBoardItemState(number, state);
    accept();
}

void TspztForm::SpeedButton1Click()
{
    const QString state = Label4->text();
    // An occupied or reserved item is still tied to a guest or booking, so it is refused; the
    // dialog stays open for another choice.
    if (state == kOccupied || state == kReserved) {
        refuse();
        return;
    }
    if (state == kOutOfService) {
        setInService(true);
        return;
    }
    accept();
}

void TspztForm::SpeedButton4Click()
{
    const QString state = Label4->text();
    if (state == kOccupied || state == kReserved) {
        refuse();
        return;
    }
    if (state == kFree) {
        setInService(false);
        return;
    }
    accept();
}

void TspztForm::SpeedButton2Click()
{
    if (!CheckFunctionPermission(QStringLiteral("顾客开单")))
        return;
    const QString state = Label4->text();
    // An item out of service cannot be occupied directly; it has to be made free first.
    if (state == kOutOfService) {
        refuse();
        return;
    }
    const QString number = Label3->text();
    const DeskRoutes& routes = deskRoutes();
    if (state == kFree || state == kReserved) {
        // A reserved item is offered its bookings first and then follows the same path as a free
        // one. Each route may be unset, so it is tested before the call.
        if (state == kReserved && routes.offerBookings)
            routes.offerBookings(number);
        if (TypeNature != kRoomNature) {
            if (routes.registration)
                routes.registration(number, TypeName, TypeNature);
        } else {
            // These values stand when the room's row is not found: free, no guest tags and a count
            // of 0.
            RoomOpening room{number, TypeName, kRoomNature, kFree, QString(), 0};
            const bool read = ui::guarded([&] {
                data::Query& row = zorvexDMForm->ADOQ_spfjbhxx;
                // The query object belongs to the data module and is reused, so it is closed
                // before the new number is bound and closed again once the values are copied into
                // room.
                row.close();
                row.bind(QStringLiteral("bh"), number);
                row.open();
                if (row.hasRow()) {
                    room.state = row.text(QStringLiteral("状态"));
                    room.guestTags = row.text(QStringLiteral("来宾手牌"));
                    room.guestCount = int(row.integer(QStringLiteral("人数")));
                }
                row.close();
            });
            // A failed read stops here with the dialog open, so that a room is not opened with the
            // default values above.
            if (!read)
                return;
            if (routes.roomOpening)
                routes.roomOpening(room);
        }
    }
    accept();
}

void TspztForm::SpeedButton3Click()
{
    if (!CheckFunctionPermission(QStringLiteral("预订管理")))
        return;
    const QString state = Label4->text();
    if (state == kOccupied || state == kOutOfService) {
        refuse();
        return;
    }
    if (state == kFree) {
        TyddjlrForm* entry = app::forms().yddjlrForm;
        // When the entry window cannot be prepared, this dialog stays open. Once it has been
        // shown, this dialog is accepted however the entry ended.
        if (!entry->PrepareNew(ReservedItem{typeText(TypeName, TypeNature), Label3->text()}))
            return;
        ui::showModal(entry);
    }
    accept();
}
