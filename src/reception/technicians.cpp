/*
 * Assigns a technician to a service and records it in up to four places: the charge line, a
 * reminder, a commission record and the technician's own busy mark. WriteServiceLine does this for
 * a new charge line and ReassignService for one that is already open, each inside a single
 * transaction. Both check the technician as stored at that moment before they write, and use one
 * time for the reminder and a new commission record. The charge line's number links the reminder
 * and the commission record to it. TechnicianSelectable applies the same test without writing.
 */
#include "reception/technicians.h"

#include "board/minutetick.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/error.h"
#include "data/money.h"
#include "data/query.h"
#include "reception/consumption.h"
#include "reception/linenames.h"

namespace reception {

TechnicianSettings ReadTechnicianSettings(TzorvexDMForm& dm)
{
    // Both switches come from the first row by rowid.
    data::Query q(dm.mainADOC, QStringLiteral("select [启用状态],[连续服务] from [技师状态] order by rowid"));
    q.open();
    TechnicianSettings settings;
    settings.tracking = q.flag(QStringLiteral("启用状态"));
    settings.continuousService = q.flag(QStringLiteral("连续服务"));
    return settings;
}

// Gets the hand tag back out of a stored serving text. It skips as many characters as the prefix
// has, without comparing them, and returns what stands before the next colon: a remainder of
// "A12:x" gives "A12". Without a colon, or for an empty text, the result is empty.
QString servedHandTag(const QString& serving)
{
    const QString rest = serving.mid(kServingPrefix.size());
    const int colon = rest.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : rest.left(colon);
}

// An idle technician may be chosen for any tag, and one who is neither idle nor busy for none. A
// busy one may be chosen only with continuous service on and for the tag he already serves: busy
// with "A12", he can take another service for "A12" but not for "A13".
bool maySelectTechnician(const QString& state, const QString& serving, const QString& tag, bool continuousService)
{
    if (state == kTechIdle)
        return true;
    if (state != kTechBusy)
        return false;
    return continuousService && servedHandTag(serving) == tag;
}

namespace {

struct Technician
{
    bool found = false;
    QString number;
    QString name;
    QString type;
    QString state;
    QString serving;
};

Technician readTechnician(TzorvexDMForm& dm, const QString& number)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [编号],[姓名],[技师类型],[当前状态],[当前服务对象] from [技师] "
                                              "where [编号]=:bh order by rowid limit 1"));
    q.bind(QStringLiteral("bh"), number);
    q.open();
    Technician t;
    t.found = q.hasRow();
    if (t.found) {
        t.number = q.text(QStringLiteral("编号"));
        t.name = q.text(QStringLiteral("姓名"));
        t.type = q.text(QStringLiteral("技师类型"));
        t.state = q.text(QStringLiteral("当前状态"));
        t.serving = q.text(QStringLiteral("当前服务对象"));
    }
    return t;
}

// The technician as stored now, refused when he may not take a service for tag.
Technician selectableTechnician(TzorvexDMForm& dm, const QString& number, const QString& tag,
                                const TechnicianSettings& settings)
{
    Technician t = readTechnician(dm, number);
    // Both callers reach this before their first write and inside their transaction; the exception
    // leaves them ahead of the commit.
    if (!t.found || !maySelectTechnician(t.state, t.serving, tag, settings.continuousService))
        throw data::Error(kTechnicianRefused);
    return t;
}

// The defaults apply when no setting matches: the service is still recorded, with a rate of 0 and
// kind 1.
struct Rule
{
    double rate = 0;
    qint64 kind = 1;
};

Rule commissionRule(TzorvexDMForm& dm, const QString& category, const QString& code, const QString& type,
                    bool requested)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [轮单提成],[点单提成],[提成类别] from [提成设置] where "
                                              "[项目类别]=:xmlb and [项目编码]=:xmbm and [技师类型]=:jslx "
                                              "order by rowid limit 1"));
    q.bind(QStringLiteral("xmlb"), category);
    q.bind(QStringLiteral("xmbm"), code);
    q.bind(QStringLiteral("jslx"), type);
    q.open();
    Rule rule;
    if (q.hasRow()) {
        // One setting row holds both rates, and requested picks between them. With 10 for rotation
        // and 15 for a requested technician, a requested service gets 15; the kind is the same for
        // both.
        rule.rate = q.real(requested ? QStringLiteral("点单提成") : QStringLiteral("轮单提成"));
        rule.kind = q.integer(QStringLiteral("提成类别"));
    }
    return rule;
}

void writeReminder(TzorvexDMForm& dm, const QString& tag, const QString& item, qint64 line, const Technician& t,
                   const ServiceChoice& choice, const QDateTime& now)
{
    // Zero minutes means that no reminder was wanted.
    if (choice.reminderMinutes == 0)
        return;
    // For a room line the name without "包间" is the room; for any other service it names no room.
    const QString room = item.left(qMax(0, int(item.size()) - 2));
    // For "301包间", five characters long, the cut leaves "301". An item of one character would give
    // a length of -1, which qMax raises to 0, so the room text is empty. When no row matches, the
    // room name stays empty and the reminder is still written.
    data::Query roomRow(dm.mainADOC, QStringLiteral("select [名称] from [手牌房间] where [编号]=:bh"));
    roomRow.bind(QStringLiteral("bh"), room);
    roomRow.open();
    const QString roomName = roomRow.hasRow() ? roomRow.text(QStringLiteral("名称")) : QString();
    // The minutes are widened to 64 bits before the multiplication; 45 minutes become 2700
    // seconds. Counted from 23:50 the due time is 00:35 on the next day: [详细时间] keeps that date,
    // while [提醒时间] takes only the time of day.
    const QDateTime due = now.addSecs(qint64(choice.reminderMinutes) * 60);
    data::Query q(dm.mainADOC, QStringLiteral("insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒技师],"
                                              "[包间名称],[包间编号],[消费编号],[提醒标志]) "
                                              "values (:xxsj,:txsj,:txnr,:txjs,:bjmc,:bjbh,:xfbh,0)"));
    q.bind(QStringLiteral("xxsj"), due);
    q.bind(QStringLiteral("txsj"), data::timeText(due.time()));
    // The message shows minutesText while the due time is computed from reminderMinutes, so the
    // caller has to keep the two in agreement.
    q.bind(QStringLiteral("txnr"), tag + QLatin1Char(':') + item + QStringLiteral(" 已计时") + choice.minutesText +
                                       QStringLiteral("分钟！服务生:") + t.number);
    q.bind(QStringLiteral("txjs"), t.number);
    q.bind(QStringLiteral("bjmc"), roomName);
    q.bind(QStringLiteral("bjbh"), room);
    q.bind(QStringLiteral("xfbh"), line);
    q.execSQL();
}

// The serving text written here is what servedHandTag later takes apart to decide whether a busy
// technician may continue with the same tag.
void markBusy(TzorvexDMForm& dm, const Technician& t, const QString& tag, const QString& item)
{
    data::Query q(dm.mainADOC,
                  QStringLiteral("update [技师] set [当前状态]=:dqzt,[当前服务对象]=:fwdx where [编号]=:bh"));
    q.bind(QStringLiteral("dqzt"), kTechBusy);
    q.bind(QStringLiteral("fwdx"), servingText(tag, item));
    q.bind(QStringLiteral("bh"), t.number);
    q.execSQL();
}

// The part of a commission record that comes from the charge line. line is that line's number,
// stored as [标记编号], and is how ReassignService finds the record again.
struct Record
{
    QString item;
    double quantity = 0;
    double unitPrice = 0;
    QString tag;
    QString bill;
    qint64 line = 0;
};

void insertCommission(TzorvexDMForm& dm, const Record& r, const Technician& t, const Rule& rule, bool requested,
                      const QDateTime& now)
{
    // [打折比例] starts at 1 for each new record; the rate and kind come from the rule, and the
    // remaining values from the charge line and the technician.
    data::Query q(
        dm.mainADOC,
        QStringLiteral("insert into [员工提成] ([技师编号],[技师姓名],[服务项目],[提成比例],[数量],[消费金额],"
                       "[打折比例],[提成类型],[提成类别],[手牌号],[帐单号],[服务时间],[标记编号]) "
                       "values (:jsbh,:jsxm,:fwxm,:tcbl,:sl,:xfje,1,:tclx,:tclb,:sph,:zdh,:fwsj,:bjbh)"));
    q.bind(QStringLiteral("jsbh"), t.number);
    q.bind(QStringLiteral("jsxm"), t.name);
    q.bind(QStringLiteral("fwxm"), r.item);
    q.bind(QStringLiteral("tcbl"), rule.rate);
    q.bind(QStringLiteral("sl"), r.quantity);
    // The unit price, not the line amount: the statistics multiply by the quantity.
    q.bind(QStringLiteral("xfje"), core::roundMoney(r.unitPrice));
    q.bind(QStringLiteral("tclx"), requested ? kOrderRequested : kOrderRotation);
    q.bind(QStringLiteral("tclb"), rule.kind);
    q.bind(QStringLiteral("sph"), r.tag);
    q.bind(QStringLiteral("zdh"), r.bill);
    q.bind(QStringLiteral("fwsj"), now);
    q.bind(QStringLiteral("bjbh"), r.line);
    q.execSQL();
}

} // namespace

bool TechnicianSelectable(TzorvexDMForm& dm, const QString& technician, const QString& tag)
{
    const Technician t = readTechnician(dm, technician);
    // The settings are read only when the technician exists. The answer holds for this moment
    // only, which is why the writing functions test again inside their transactions.
    return t.found && maySelectTechnician(t.state, t.serving, tag, ReadTechnicianSettings(dm).continuousService);
}

qint64 WriteServiceLine(TzorvexDMForm& dm, const ServiceLine& line, const ServiceChoice& choice)
{
    data::Transaction transaction(dm.mainADOC);
    const QDateTime now = core::now();
    const TechnicianSettings settings = ReadTechnicianSettings(dm);
    // An unsuitable technician has to be refused before the charge line exists.
    const Technician t = selectableTechnician(dm, choice.technician, line.tag, settings);

    // The charge line goes first because the reminder and the commission record both need its
    // number. The technician's name is stored in it as well.
    const qint64 number = InsertConsumptionLine(dm, {line.bill, line.tag, line.item, line.unitPrice, line.quantity,
                                                     t.name, line.operatorName, line.billingMode, now});
    writeReminder(dm, line.tag, line.item, number, t, choice, now);
    const Rule rule = commissionRule(dm, line.category, line.itemCode, t.type, choice.requested);
    insertCommission(dm, {line.item, line.quantity, line.unitPrice, line.tag, line.bill, number}, t, rule,
                     choice.requested, now);
    // With tracking off, his state and serving text stay untouched, so an idle technician remains
    // free to be chosen for other guests.
    if (settings.tracking)
        markBusy(dm, t, line.tag, line.item);
    transaction.commit();
    return number;
}

ReassignResult ReassignService(TzorvexDMForm& dm, const Reassignment& r, const ServiceChoice& choice)
{
    data::Transaction transaction(dm.mainADOC);
    const QDateTime now = core::now();
    ReassignResult result;

    // The room's open line: the newest of that name, should an older one be left open.
    data::Query lineRow(dm.mainADOC,
                        QStringLiteral("select [编号],[手牌号],[帐单号],[消费数量],[项目单价] from [顾客消费] "
                                       "where [消费项目]=:xfxm and [结帐标志]=0 order by [编号] desc limit 1"));
    lineRow.bind(QStringLiteral("xfxm"), r.item);
    lineRow.open();
    if (!lineRow.hasRow()) {
        // Nothing to assign: no record with a line number of 0, nobody made busy for good.
        transaction.commit();
        return result;
    }
    Record record;
    // Tag, bill, quantity and price are taken from the stored line rather than from the caller, so
    // a new commission record agrees with what is being charged.
    record.item = r.item;
    record.line = lineRow.integer(QStringLiteral("编号"));
    record.tag = lineRow.text(QStringLiteral("手牌号"));
    record.bill = lineRow.text(QStringLiteral("帐单号"));
    record.quantity = lineRow.real(QStringLiteral("消费数量"));
    record.unitPrice = lineRow.real(QStringLiteral("项目单价"));

    const TechnicianSettings settings = ReadTechnicianSettings(dm);
    // The test uses the line's own tag and runs before the previous technician is freed. Choosing
    // the same busy technician again therefore passes only under the continuous service rule.
    const Technician t = selectableTechnician(dm, choice.technician, record.tag, settings);

    data::Query attendant(dm.mainADOC, QStringLiteral("update [顾客消费] set [服务生]=:fws where [编号]=:bh"));
    attendant.bind(QStringLiteral("fws"), t.name);
    attendant.bind(QStringLiteral("bh"), record.line);
    attendant.execSQL();

    // The previous technician has to be read now, because the update further down overwrites his
    // number in the record.
    data::Query previous(dm.mainADOC, QStringLiteral("select [技师编号] from [员工提成] where [服务项目]=:fwxm and "
                                                     "[标记编号]=:bjbh order by rowid limit 1"));
    previous.bind(QStringLiteral("fwxm"), r.item);
    previous.bind(QStringLiteral("bjbh"), record.line);
    previous.open();
    const bool hasRecord = previous.hasRow();
    if (hasRecord) {
        // Freed whatever the tracking switch says: nobody else would ever free him.
        result.previousTechnician = previous.text(QStringLiteral("技师编号"));
        // Freeing must come before markBusy: if the same technician is chosen again, the later
        // busy mark has to win, and in the reverse order he would end up free while serving.
        board::ReleaseTechnician(dm, result.previousTechnician);
    }

    writeReminder(dm, record.tag, r.item, record.line, t, choice, now);
    const Rule rule = commissionRule(dm, r.category, r.itemCode, t.type, choice.requested);
    // An existing record changes hands in place: technician, rate, order type and kind are
    // replaced, while quantity, amount, tag, bill and service time stay as first written. A line
    // that had no technician gets a new record instead, so the line does not gain a second one.
    if (hasRecord) {
        data::Query q(dm.mainADOC,
                      QStringLiteral("update [员工提成] set [技师编号]=:jsbh,[技师姓名]=:jsxm,[提成比例]=:tcbl,"
                                     "[提成类型]=:tclx,[提成类别]=:tclb where [标记编号]=:bjbh"));
        q.bind(QStringLiteral("jsbh"), t.number);
        q.bind(QStringLiteral("jsxm"), t.name);
        q.bind(QStringLiteral("tcbl"), rule.rate);
        q.bind(QStringLiteral("tclx"), choice.requested ? kOrderRequested : kOrderRotation);
        q.bind(QStringLiteral("tclb"), rule.kind);
        q.bind(QStringLiteral("bjbh"), record.line);
        q.execSQL();
    } else {
        insertCommission(dm, record, t, rule, choice.requested, now);
    }
    if (settings.tracking)
        markBusy(dm, t, record.tag, r.item);
    transaction.commit();
    // The line number is filled in only after the commit, so a result that carries it stands for a
    // stored change.
    result.line = record.line;
    return result;
}

} // namespace reception
