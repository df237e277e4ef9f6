/*
 * Writes a technician's state, shift and hours straight to the tables, found by the technician's
 * number. SetTechnicianState stores the text that stateOf gives for the button. AssignShift stores
 * the hours as it gets them, so a caller has to test them with isServiceTime first.
 */
#include "reception/technicianboard.h"

#include "data/datamodule.h"
#include "reception/linenames.h"
#include "reception/statements.h"

#include <QTime>

namespace reception {

QString stateOf(TechnicianAction action)
{
    switch (action) {
    case TechnicianAction::Stop:
        return kTechOff;
    case TechnicianAction::Busy:
        return kTechBusy;
    case TechnicianAction::Start:
    case TechnicianAction::Idle:
        break;
    }
    return kTechIdle;
}

void SetTechnicianState(TzorvexDMForm& dm, const QString& technician, TechnicianAction action)
{
    // Marking busy by hand leaves [当前服务对象] as it is, since the button does not say whom he serves.
    if (action == TechnicianAction::Busy) {
        execute(dm.mainADOC, QStringLiteral("update [技师] set [当前状态]=:dqzt where [编号]=:bh"),
                {{QStringLiteral("dqzt"), stateOf(action)}, {QStringLiteral("bh"), technician}});
        return;
    }
    execute(dm.mainADOC, QStringLiteral("update [技师] set [当前状态]=:dqzt,[当前服务对象]=:fwdx where [编号]=:bh"),
            {{QStringLiteral("dqzt"), stateOf(action)},
             {QStringLiteral("fwdx"), QString()},
             {QStringLiteral("bh"), technician}});
}

bool isServiceTime(const QString& text)
{
    // "09:30:00" passes; "9:30:00" has seven characters and fails the length test, and "24:00:00"
    // has eight but is no time of day. An empty text fails too.
    return text.size() == 8 && QTime::fromString(text, QStringLiteral("HH:mm:ss")).isValid();
}

void AssignShift(TzorvexDMForm& dm, const QString& technician, const QString& shift, const QString& start,
                 const QString& end, const QDate& today)
{
    data::Connection& c = dm.mainADOC;
    const QVariantMap values{{QStringLiteral("fwbc"), shift},
                             {QStringLiteral("qssj"), start},
                             {QStringLiteral("zzsj"), end},
                             {QStringLiteral("bh"), technician}};
    execute(c, QStringLiteral("update [技师] set [服务班次]=:fwbc,[起始时间]=:qssj,[终止时间]=:zzsj where [编号]=:bh"),
            values);
    execute(c, QStringLiteral("update [技师排班] set [排班时间]=:pbsj"), {{QStringLiteral("pbsj"), today}});
    // Both tables take the shift and hours from the same map, so they agree. This is an update
    // only: a technician without a row here does not get one.
    execute(c,
            QStringLiteral("update [技师排班] set [服务班次]=:fwbc,[起始时间]=:qssj,[终止时间]=:zzsj "
                           "where [技师编号]=:bh"),
            values);
}

} // namespace reception
