#pragma once

#include <QString>

#include <functional>

// Where the front desk's windows lead into windows of other parts of reception: the registration,
// the room opening, the booking choice and the attendant chooser. Each route is set where the
// window it opens is created; an unset route opens nothing.
namespace reception {

struct RoomOpening
{
    QString room;
    QString typeName;
    QString typeNature;
    QString state;
    QString guestTags;
    int guestCount = 0;
};

// A new attendant for an occupied room, from its newest open room line (empty texts and 0 when
// the room has none).
struct AttendantChange
{
    QString room;
    QString roomType; // the room's [名称]
    QString bill;
    QString tag;
    double quantity = 0;
    double unitPrice = 0;
};

struct DeskRoutes
{
    // The registration window with one tag of this type already chosen.
    std::function<void(const QString& tag, const QString& typeName, const QString& typeNature)> registration;
    std::function<void(const RoomOpening& room)> roomOpening;
    // The waiting reservations of a reserved tag or room, offered before a bill is opened on it;
    // the caller goes on when it closes.
    std::function<void(const QString& number)> offerBookings;
    std::function<void(const AttendantChange& change)> attendantChange;
};

DeskRoutes& deskRoutes();

} // namespace reception
