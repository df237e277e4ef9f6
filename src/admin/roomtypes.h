#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace data {
class Connection;
}

// Hand-tag and room types, the hand tags and rooms of each, and what rooms carry with them as goods.
namespace admin {

inline const QString kRoomNature = QStringLiteral("包间");

// A type as hand tags, rooms and lists name it.
struct TypeName
{
    QString name;
    QString nature;
    bool isRoom() const { return nature == kRoomNature; }
};

// What the board must follow once a change of types, hand tags or rooms has committed.
struct BoardChange
{
    enum class Kind
    {
        None,
        TypeTab,    // reload the tab of `type`
        NewTypeTab, // add a tab for `type`
        Rebuild     // every tab again
    };
    Kind kind = Kind::None;
    TypeName type;
};

// "名称(性质)", how a type reads in the type lists (the lists carry the type itself beside it).
QString typeEntry(const TypeName& type);
// Every [房间类型] row, in table order.
QList<TypeName> typeNames(data::Connection& connection);

// The goods that the system itself needs (bath fees) and their categories.
bool isReservedGoods(const QString& code);
bool isReservedCategory(const QString& name);

// The columns of a [房间类型] row as the type dialog writes them.
struct RoomType
{
    TypeName type;
    QString billing; // a tariff name, or empty for no time billing
    int capacity = 0;
    double minimumCharge = 0;
    double dayPrice = 0;
    double extraPersonFee = 0;
    QString bathFee; // "男浴资", "女浴资" or "无"
    bool freeBath = false;
};

// A room type named like a system goods category would share that category and its goods.
bool reservedRoomTypeName(const TypeName& type);
// Inserts the type (id 0) or rewrites the row numbered id. A new room type gets its goods
// category (one of that name is kept as it is); a modified room type reprices its rooms' goods
// (those of its category; for a legacy type named like a system category only its rooms' own
// items, never the bath fees).
BoardChange saveType(data::Connection& connection, const RoomType& row, qint64 id);

// A batch adds at most this many numbers at once.
inline constexpr qint64 kMaxBatch = 10000;
qint64 batchSize(qint64 first, qint64 last);
// The numbers of a batch: the mark before or after each number from first to last.
QStringList batchNumbers(qint64 first, qint64 last, const QString& mark, bool markFirst);

// Adds hand tags or rooms of the type, each "可供" in the area; each room also becomes a goods
// item, priced and billed as its type.
BoardChange addTags(data::Connection& connection, const TypeName& type, const QStringList& numbers,
                    const QString& area);
// Rewrites the row with that ID (the dialog locks all but the area).
void changeTag(data::Connection& connection, qint64 id, const QString& number, const TypeName& type,
               const QString& area);

} // namespace admin
