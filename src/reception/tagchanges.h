#pragma once

#include <QString>

class TzorvexDMForm;

// Changes of a hand tag or room that neither open nor settle a bill: its state by hand, a swap
// for a free one, the deposit and remark of its registration, and letting a room go. Each runs
// inside the caller's transaction; the board follows after the commit.
namespace reception {

// The open charge line of a room (its number followed by "包间"). A room that was let go and
// opened again has two open lines; the newest is the one charging the guests now, so every
// action on the room takes the line with the highest [编号].
struct RoomLine
{
    qint64 id = 0; // [编号]; 0 when the room has no open line
    QString bill;
    QString tag;
    double quantity = 0;
    double unitPrice = 0;
    bool found() const { return id != 0; }
};
RoomLine OpenRoomLine(TzorvexDMForm& dm, const QString& room);

// [手牌房间].[状态] of one item.
void SetItemState(TzorvexDMForm& dm, const QString& number, const QString& state);

// Moves the guest of an occupied hand tag to a free one: the open bill row, every open line of
// the old tag and the commission records of that bill; settled rows keep the old number. The old
// tag becomes 可供, the new one 占用. Returns false, writing nothing, when the old tag has no open
// bill.
bool SwapTag(TzorvexDMForm& dm, const QString& oldTag, const QString& newTag);

// Moves the charge of an occupied room to a free room: its open room line and that line's
// commission record are renamed, the guests' tags and count move with it and the old room is
// emptied; old becomes 可供, new 占用. Returns false, writing nothing, when the old room has no
// open room line (swapping the states alone would leave the new room occupied by nobody's bill).
bool SwapRoom(TzorvexDMForm& dm, const QString& oldRoom, const QString& newRoom);

// The deposit (already rounded) and remark of a tag's open bill. Returns false when the tag has
// no open bill.
bool ChangeRegistration(TzorvexDMForm& dm, const QString& tag, double deposit, const QString& remark);

// 退房间: the room's charge stops ("停止计费" on its open room line, quantity and amount as last
// priced), its attendant is freed and the room becomes 可供; [来宾手牌] and [人数] stay, and the
// guests' bills stay open. A room without an open line is freed all the same.
void LetRoomGo(TzorvexDMForm& dm, const QString& room);

} // namespace reception
