#pragma once

#include <QDateTime>
#include <QString>

class TzorvexDMForm;

// The rows that opening a bill writes, shared by registration and room opening.
namespace reception {

// A new open bill of one hand tag: deposit, number, arrival and remark; the rest as the
// checkout expects it of a guest still in the house.
void insertOpenBill(TzorvexDMForm& dm, const QString& tag, double deposit, const QString& bill,
                    const QDateTime& arrived, const QString& remark);

// The [手牌房间] row of an item; empty texts when there is none.
struct BoardItemRow
{
    bool found = false;
    QString name;
    QString nature;
    QString state;
    QString guestTags;
    int guestCount = 0;
};
BoardItemRow readBoardItem(TzorvexDMForm& dm, const QString& number);
void setBoardItemStateRow(TzorvexDMForm& dm, const QString& number, const QString& state);

// The number of the tag's open bill; empty when it has none.
QString openBillOf(TzorvexDMForm& dm, const QString& tag);

// [单位价格(元)] of the hourly tariff of that name; 0 when there is none.
double tariffUnitPrice(TzorvexDMForm& dm, const QString& tariff);

} // namespace reception
