#pragma once

#include <QString>

// The words reception stores and other parts of the system look for: consumption-line names,
// billing modes, states and placeholders.
namespace reception {

// [顾客消费].[消费项目] of the lines that are not goods items.
inline const QString kRoomLineSuffix = QStringLiteral("包间"); // room number + "包间": a room's charge
inline const QString kTagTimeLine = QStringLiteral("包间费");  // time charge of a time-billed tag type
inline const QString kMinimumLine = QStringLiteral("最低消费");
inline const QString kMinimumMakeUpLine = QStringLiteral("最低消费补差");
inline const QString kExtraGuestLine = QStringLiteral("超员费");
inline const QString kReturnSuffix = QStringLiteral("(退)");
inline const QString kGiftSuffix = QStringLiteral("(赠)");
inline const QString kBathFeeMark = QStringLiteral("浴资");

// The room number a room line charges: its name without the trailing "包间".
inline QString roomOfLine(const QString& lineName)
{
    return lineName.endsWith(kRoomLineSuffix) ? lineName.left(lineName.size() - kRoomLineSuffix.size()) : QString();
}
inline QString roomLine(const QString& roomNumber)
{
    return roomNumber + kRoomLineSuffix;
}

// [顾客消费].[计费方式]: empty text is a fixed charge; an hourly tariff's own name charges by it.
inline const QString kFixedCharge = QString();
inline const QString kPresetPrice = QStringLiteral("预设单价");
inline const QString kWholeDay = QStringLiteral("按全天计费");
inline const QString kNoCharge = QStringLiteral("不计费");
inline const QString kChargeStopped = QStringLiteral("停止计费");

// States and placeholders.
inline const QString kNone = QStringLiteral("*");
inline const QString kBillOpen = QStringLiteral("正在消费");
inline const QString kBillLeft = QStringLiteral("已离店");
inline const QString kOrderRotation = QStringLiteral("轮单");
inline const QString kOrderRequested = QStringLiteral("点单");
inline const QString kReservationWaiting = QStringLiteral("预订中");
inline const QString kReservationCancelled = QStringLiteral("已取消");

// [手牌房间].[状态] and [性质].
inline const QString kFree = QStringLiteral("可供");
inline const QString kOccupied = QStringLiteral("占用");
inline const QString kReserved = QStringLiteral("预订");
inline const QString kOutOfService = QStringLiteral("停用");
inline const QString kRoomNature = QStringLiteral("包间");

// Technician states.
inline const QString kTechIdle = QStringLiteral("闲");
inline const QString kTechBusy = QStringLiteral("忙");
inline const QString kTechOff = QStringLiteral("停工");

// [商品类别].[是否需要服务生提供服务]: only exactly this word sends an item through the chooser.
inline const QString kAttendantNeeded = QStringLiteral("需要");

// [技师].[当前服务对象] of a busy technician: "正在为" + hand tag + ":做" + item + "服务".
inline const QString kServingPrefix = QStringLiteral("正在为");
inline QString servingText(const QString& tag, const QString& item)
{
    return kServingPrefix + tag + QStringLiteral(":做") + item + QStringLiteral("服务");
}

} // namespace reception
