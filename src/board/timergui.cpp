// The minute timer of the main window and what the log-in does after showing it.
#include "app/forms.h"
#include "board/mainform.h"
#include "board/minutetick.h"
#include "board/mrtxform.h"
#include "board/txckform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QTableView>

namespace {

// A message box of a failing tick, or any other nested event loop, lets the timer fire again;
// a tick never starts while the previous one runs.
bool g_ticking = false;

class TickGuard
{
public:
    TickGuard() { g_ticking = true; }
    ~TickGuard() { g_ticking = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
};

} // namespace

void TmainForm::Timer1Timer()
{
    if (g_ticking || !zorvexDMForm || !zorvexDMForm->mainADOC.isOpen())
        return;
    // A user action whose transaction is still open (a box it shows runs an event loop) is not
    // interrupted: the tick would join its transaction, and either one's failure would roll
    // back the other. The next minute catches up.
    if (zorvexDMForm->mainADOC.transactionDepth() > 0)
        return;
    TickGuard guard;
    TzorvexDMForm& dm = *zorvexDMForm;
    TtxckForm* reminders = app::forms().txckForm;
    const bool showing = reminders && reminders->isVisible();

    // The database steps land together or not at all; windows follow only after the commit.
    board::TickResult result;
    if (!ui::runAction(dm.mainADOC, [&] { result = board::RunMinuteTick(dm, showing); }))
        return;

    if (BoardMode == 2) {
        for (const QString& room : result.technicianRooms)
            SetBoardItemState(room, 0);
    }
    for (const QString& item : result.expiredRooms)
        SetBoardItemState(item, 0);
    if (result.remindersAdded > 0)
        ui::guarded([] { ShowReminderWindow(); });
    ui::guarded([this] { ReloadBoardItems(); });
}

void TmainForm::startUpWork()
{
    if (!zorvexDMForm || !zorvexDMForm->mainADOC.isOpen())
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    ui::runAction(dm.mainADOC, [&] { board::StartUpWork(dm); });
    ui::guarded([&] { dm.ADODS_jstx.open(); });
}

void TmainForm::afterLogin()
{
    if (!zorvexDMForm)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    int listed = -1;
    if (!ui::runAction(dm.mainADOC, [&] { listed = board::RebuildBirthdayList(dm, core::today()); }))
        return;
    TmrtxForm* window = app::forms().mrtxForm;
    if (listed <= 0 || !window)
        return;
    if (!ui::guarded([&] { dm.ADODS_srtx.open(); }))
        return;
    ui::setColumnWidths(window->DBGrid1, {70, 60, 60, 80, 60});
    window->CheckBox1->setChecked(true);
    ui::showModal(window);
}
