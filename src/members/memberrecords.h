#pragma once

#include <QDate>
#include <QString>

class TzorvexDMForm;

// Member records: adding, editing, deleting with everything recorded for the member, and the
// card password.
namespace members {

inline const QString kDiscountCard = QStringLiteral("折扣卡");
inline const QString kStoredValueCard = QStringLiteral("储值卡");
inline const QString kMemberInUse = QStringLiteral("可用");
inline const QString kMemberSuspended = QStringLiteral("停用");

// What the member dialog saves, its texts trimmed.
struct MemberEntry
{
    QString number;
    QString name;
    QString sex;
    QString kind; // [会员卡类型]
    QString level;
    QString state;
    QString phone;
    QString remark;
    QString photo;    // [照片]: relative to the data folder, or an older absolute path, or ""
    QString password; // as typed; only a new member takes it
    bool storedValueDiscount = false;
    bool earnsPoints = false;
    bool permanent = true;
    qint64 points = 0; // only a new member takes it
    QDate birthday;
    QDate expiry;
};

// Whether a member has this number (the number column ignores ASCII case).
bool MemberExists(TzorvexDMForm& dm, const QString& number);
// A new member with a balance and spending of 0, registered today; the password is stored hashed,
// an empty one stays empty (no password).
void AddMember(TzorvexDMForm& dm, const MemberEntry& entry, const QDate& today);
// The member's own details; level, points, password, balance, spending and registration stay.
void UpdateMember(TzorvexDMForm& dm, const MemberEntry& entry);
// The member and his top-ups, redemptions, transfers and checkout rows (top-ups included); the
// lines of those bills stay, and neither stock nor points come back. One transaction.
void DeleteMember(TzorvexDMForm& dm, const QString& number);

// What [密码] holds for a typed card password: its hash, or "" for none. Blanks around it do not
// count.
QString storedCardPassword(const QString& typed);
// Whether the typed password (blanks around it ignored) opens a card whose [密码] is stored.
bool cardPasswordMatches(const QString& stored, const QString& typed);
// The stored [密码] of a member; nullopt-like: found is false when there is no such member.
struct StoredPassword
{
    bool found = false;
    QString stored;
};
StoredPassword ReadCardPassword(TzorvexDMForm& dm, const QString& number);
void SetCardPassword(TzorvexDMForm& dm, const QString& number, const QString& typed);

} // namespace members
