/*
 * Reads and writes the member table through parameterised statements, with the card password
 * hashed on its way in. Adding and editing share one binding helper, so the two statements differ
 * just in the fields that a new member alone receives. Lookups by number go through one query of
 * the data module, which is closed before binding and again after reading. Deleting covers several
 * tables and is therefore done in a transaction.
 */
#include "members/memberrecords.h"

#include "data/datamodule.h"
#include "data/password.h"
#include "data/query.h"

namespace members {

namespace {

// Binds the 13 parameters that the insert and the update have in common. A field added here needs
// its placeholder in both statements; one meant for new members alone is bound in the adding
// function instead.
void bindDetails(data::Query& q, const MemberEntry& e)
{
    q.bind(QStringLiteral("hyxm"), e.name);
    q.bind(QStringLiteral("xb"), e.sex);
    q.bind(QStringLiteral("hyklx"), e.kind);
    q.bind(QStringLiteral("czkdz"), e.storedValueDiscount);
    q.bind(QStringLiteral("xfjf"), e.earnsPoints);
    q.bind(QStringLiteral("sr"), e.birthday);
    q.bind(QStringLiteral("dh"), e.phone);
    q.bind(QStringLiteral("dqzt"), e.state);
    q.bind(QStringLiteral("yjhy"), e.permanent);
    q.bind(QStringLiteral("yxrq"), e.expiry);
    q.bind(QStringLiteral("bz"), e.remark);
    q.bind(QStringLiteral("zp"), e.photo);
    q.bind(QStringLiteral("hybh"), e.number);
}

} // namespace

bool MemberExists(TzorvexDMForm& dm, const QString& number)
{
    data::Query& q = dm.ADOQ_hybhxx;
    // This query is shared with the password and card lookups, so it may still hold another
    // number's result; closing it first makes the open run with the new number.
    q.close();
    q.bind(QStringLiteral("hybh"), number);
    q.open();
    const bool found = q.hasRow();
    q.close();
    return found;
}

void AddMember(TzorvexDMForm& dm, const MemberEntry& entry, const QDate& today)
{
    // Balance and accumulated spending are literal zeros in the statement, so a new card gets
    // money through a top-up or a transfer and not through this entry.
    data::Query insert(
        dm.mainADOC,
        QStringLiteral("insert into [会员信息] ([会员编号],[会员姓名],[性别],[会员卡类型],[储值卡余额],"
                       "[储值卡打折],[会员等级],[当前积分],[消费积分],[累计消费金额],[密码],[生日],[电话],"
                       "[登记日期],[当前状态],[永久会员],[有效日期],[备注],[照片]) values (:hybh,:hyxm,:xb,"
                       ":hyklx,0,:czkdz,:hydj,:dqjf,:xfjf,0,:mm,:sr,:dh,:djrq,:dqzt,:yjhy,:yxrq,:bz,:zp)"));
    bindDetails(insert, entry);
    insert.bind(QStringLiteral("hydj"), entry.level);
    insert.bind(QStringLiteral("dqjf"), entry.points);
    insert.bind(QStringLiteral("mm"), storedCardPassword(entry.password));
    insert.bind(QStringLiteral("djrq"), today);
    insert.execSQL();
}

void UpdateMember(TzorvexDMForm& dm, const MemberEntry& entry)
{
    // The number serves as the key in the condition and is not itself changed, so a member cannot
    // be renumbered here.
    data::Query update(dm.mainADOC,
                       QStringLiteral("update [会员信息] set [会员姓名]=:hyxm,[性别]=:xb,[会员卡类型]=:hyklx,"
                                      "[储值卡打折]=:czkdz,[消费积分]=:xfjf,[生日]=:sr,[电话]=:dh,"
                                      "[当前状态]=:dqzt,[永久会员]=:yjhy,[有效日期]=:yxrq,[备注]=:bz,"
                                      "[照片]=:zp where [会员编号]=:hybh"));
    bindDetails(update, entry);
    update.execSQL();
}

void DeleteMember(TzorvexDMForm& dm, const QString& number)
{
    data::Transaction transaction(dm.mainADOC);
    // "*" is what the bills of guests who are no members carry: a member numbered "*" takes none of
    // them with him.
    const bool placeholder = number == QLatin1String("*");
    // The member row goes last, after the rows that refer to it by number. Table names cannot be
    // bound as parameters, so they are put into the text from this fixed list, while the number is
    // bound.
    for (const char* name : {"会员充值", "兑换商品记录", "会员转帐", "结帐单", "会员信息"}) {
        const QString table = QString::fromUtf8(name);
        if (placeholder && table == QStringLiteral("结帐单"))
            continue;
        data::Query remove(dm.mainADOC, QStringLiteral("delete from [%1] where [会员编号]=:hybh").arg(table));
        remove.bind(QStringLiteral("hybh"), number);
        remove.execSQL();
    }
    // Committed after the last table, so an error on the way leaves no member with half of his
    // records deleted.
    transaction.commit();
}

QString storedCardPassword(const QString& typed)
{
    const QString password = typed.trimmed();
    // An empty password is not hashed: the column then stays empty, which marks a card without a
    // password.
    return password.isEmpty() ? QString() : data::hashPassword(password);
}

bool cardPasswordMatches(const QString& stored, const QString& typed)
{
    // Trimmed just as when storing; otherwise " 1234 " would be stored as the hash of "1234" and
    // then fail to match itself.
    return data::verifyPassword(stored, typed.trimmed());
}

StoredPassword ReadCardPassword(TzorvexDMForm& dm, const QString& number)
{
    data::Query& q = dm.ADOQ_hybhxx;
    q.close();
    q.bind(QStringLiteral("hybh"), number);
    q.open();
    StoredPassword result;
    result.found = q.hasRow();
    // The text is copied out before the query is closed, and an existing member without a password
    // gives found with an empty text.
    if (result.found)
        result.stored = q.text(QStringLiteral("密码"));
    q.close();
    return result;
}

void SetCardPassword(TzorvexDMForm& dm, const QString& number, const QString& typed)
{
    data::Query update(dm.mainADOC, QStringLiteral("update [会员信息] set [密码]=:mm where [会员编号]=:hybh"));
    // A blank entry removes the password, since it is stored as an empty text.
    update.bind(QStringLiteral("mm"), storedCardPassword(typed));
    update.bind(QStringLiteral("hybh"), number);
    update.execSQL();
}

} // namespace members
