#pragma once

#include <QDate>
#include <QString>

class TzorvexDMForm;

// Technicians' states and shifts as the technician board sets them by hand.
namespace reception {

// The four state buttons of the technician board.
enum class TechnicianAction
{
    Stop,  // 停工
    Start, // 开工
    Idle,  // 空闲
    Busy   // 繁忙
};
// The state a button sets: "停工", "闲" (开工 and 空闲 alike) or "忙".
QString stateOf(TechnicianAction action);
// Sets the technician's state; every button but 繁忙 also clears whom he serves. His commission
// records and reminders are not touched.
void SetTechnicianState(TzorvexDMForm& dm, const QString& technician, TechnicianAction action);

// A shift's hours are compared as "hh:nn:ss" texts by the technician chooser: only a real time of
// day in that form counts.
bool isServiceTime(const QString& text);
// The technician's shift and hours; every [技师排班] row is dated today (the next rotation counts
// from it) and the technician's own rows take the same shift and hours.
void AssignShift(TzorvexDMForm& dm, const QString& technician, const QString& shift, const QString& start,
                 const QString& end, const QDate& today);

} // namespace reception
