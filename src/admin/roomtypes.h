#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Connection;
}

// Hand-tag and room types as the lists show them, and what rooms carry with them as goods.
namespace admin {

// "名称(性质)", the entry of a type in the type lists.
QString typeEntry(const QString& name, const QString& nature);
// Reads an entry back: the name before the first "(", the nature up to the last character.
// False when the text lacks "(" or ")".
bool splitTypeEntry(const QString& text, QString* name, QString* nature);
// The caption of a type's board tab: a room type shows its name alone.
QString boardTabCaption(const QString& name, const QString& nature);
// Every [房间类型] row as a list entry, in table order.
QStringList typeEntries();
// The numbers of a batch: the mark before or after each number from first to last.
QStringList batchNumbers(int first, int last, const QString& mark, bool markFirst);
// Inserts the goods item of each room number, priced and billed as the room type named `typeName`.
void insertRoomGoods(const QString& typeName, const QStringList& numbers);
// The goods that the system itself needs (bath fees) and their categories.
bool isReservedGoods(const QString& code);
bool isReservedCategory(const QString& name);

} // namespace admin
