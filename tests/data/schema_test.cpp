/*
 * Checks what a newly provisioned database holds and how its file and passwords behave. The
 * SchemaTest cases look through DbTest at the tables, the rows that must exist from the start and
 * the function catalogue. The Provisioning cases work without that fixture, each on a file in its
 * own temporary directory, and cover creating, opening and refusing. The last case calls the
 * password functions directly, with no database.
 */
#include "support/dbtest.h"

#include "data/connection.h"
#include "data/password.h"
#include "data/provision.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using test::DbTest;

namespace {

// Every table named in the shared table list of the project.
QStringList documentedTables()
{
    // An unreadable file gives an empty list, and the test then rests on kTables alone.
    QFile file(QStringLiteral(LANYUE_SOURCE_DIR "/../shared/TABLES.md"));
    QStringList names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split('\n')) {
        // Keeps table rows with at least five bars, that is four cells. A rule line starting with
        // "|-" fails the first condition.
        if (!line.startsWith(QStringLiteral("| ")) || line.count('|') < 5)
            continue;
        // The line starts with a bar, so section 0 is empty and section 2 is the second cell. For
        // "| x | `[A]`, `[B]` | y | z |" it yields A and B.
        const QString cell = line.section('|', 2, 2);
        static const QRegularExpression re(QStringLiteral("`\\[([^\\]]+)\\]`"));
        for (auto it = re.globalMatch(cell); it.hasNext();)
            names << it.next().captured(1);
    }
    return names;
}

// The same list written out, for a checkout without the shared folder beside it.
const QStringList kTables = {
    "手牌房间",     "即时提醒",     "生日提醒",         "顾客开单",       "顾客消费",     "员工提成",     "技师提醒",
    "开房提醒",     "预订包间",     "新增消费",         "开房手牌区",     "选择预订宾客", "临时预订单",   "合并区1",
    "合并区2",      "结帐单",       "结帐清单",         "临时结帐单",     "结帐手牌区",   "会员信息",     "会员充值",
    "会员转帐",     "兑换商品记录", "临时兑换商品",     "代金券",         "消费设置",     "会员设置",     "技师状态",
    "全天计费",     "房间类型",     "商品类别",         "商品信息",       "提成设置",     "临时提成设置", "班次",
    "技师",         "技师排班",     "技师类型",         "会员等级",       "钟点计费",     "优惠方案",     "优惠明细",
    "临时优惠明细", "操作人员",     "工作人员操作权限", "操作权限集合表", "交班信息",     "用户信息",     "商品库存",
    "单据汇总",     "单据明细",     "进货单号",         "退货单号",       "调拨单号",     "损溢单号",     "临时货单",
    "临时新增货单", "供货商",       "仓库信息",         "成本分析",       "月营业报表",   "商品消费汇总", "费用收入",
    "收入项目",     "费用项目",     "费用收入汇总",     "经营情况",       "员工提成汇总", "员工提成明细"};

class SchemaTest : public DbTest
{
};

TEST_F(SchemaTest, EveryTableExists)
{
    // Checks the union of both lists, so a table named in only one of them must exist too.
    QStringList expected = kTables;
    const QStringList documented = documentedTables();
    for (const QString& t : documented) {
        if (!expected.contains(t))
            expected << t;
    }
    for (const QString& table : expected) {
        EXPECT_EQ(count("sqlite_master", QStringLiteral("type='table' and name='%1'").arg(table)), 1)
            << table.toStdString();
    }
}

TEST_F(SchemaTest, RequiredRowsExist)
{
    for (const char* table : {"消费设置", "会员设置", "技师状态", "全天计费", "用户信息"})
        EXPECT_EQ(count(table), 1) << table;
    EXPECT_EQ(count("操作人员", "[操作人员]='超级用户'"), 1);
    // 43 is the length of the name list in CatalogueHoldsEveryGatedFunctionOnce, so a new function
    // changes both places.
    EXPECT_EQ(count("操作权限集合表"), 43);
    EXPECT_EQ(count("商品类别", "[商品类别] in ('基础类','服务类')"), 2);
    EXPECT_EQ(count("商品信息", "[项目编码] in ('001','002')"), 2);
    EXPECT_EQ(count("供货商", "[单位名称]='普通供货商' and [单位编号]='000'"), 1);
    EXPECT_EQ(count("仓库信息", "[仓库名称]='主仓库'"), 1);
}

TEST_F(SchemaTest, CatalogueHoldsEveryGatedFunctionOnce)
{
    const QStringList names = {
        "顾客开单",     "预订管理",   "宾客结帐",     "更换房间",     "修改登记",     "手牌状态",   "合并帐单",
        "已挂帐单结帐", "代金券管理", "技师管理",     "系统设置",     "财务管理",     "操作权限",   "数据备份",
        "数据恢复",     "数据压缩",   "数据清理",     "添加会员",     "修改会员",     "删除会员",   "会员充值",
        "会员转帐",     "兑换商品",   "改密码",       "收银明细查询", "宾客消费明细", "结帐单查询", "服务生提成查询",
        "商品消费统计", "营业报表",   "来宾信息查询", "挂帐单查询",   "采购进货",     "采购退货",   "库存调拨",
        "报损报溢",     "单据查询",   "库存查询",     "成本分析",     "库存报警",     "商品设置",   "供货商信息",
        "仓库设置"};
    data::Dataset& ds = dm().ADODS_gzqx;
    ds.open();
    QStringList stored;
    for (; !ds.eof(); ds.next())
        stored << ds.text("系统功能名称");
    // Comparing whole lists makes the order count as well: a missing, doubled or moved name fails.
    EXPECT_EQ(stored, names);
}

TEST_F(SchemaTest, SuperUserPasswordIsAHash)
{
    const QString stored = scalar("select [操作密码] from [操作人员] where [操作人员]='超级用户'").toString();
    EXPECT_TRUE(data::isPasswordHash(stored));
    EXPECT_TRUE(data::verifyPassword(stored, test::kAdminPassword));
    // One trailing space must already fail, so the entered text may not be trimmed before it is
    // checked.
    EXPECT_FALSE(data::verifyPassword(stored, test::kAdminPassword + " "));
}

TEST(Provisioning, RefusesAnExistingFileAndLeavesItAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qz.vrd");
    {
        // The inner scope closes the file, which flushes its text to disk before provisioning
        // meets it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    EXPECT_THROW(data::provisionDatabase(file, "k", "1234"), data::Error);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
}

TEST(Provisioning, FileIsUnreadableWithoutItsPassword)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qz.vrd");
    data::provisionDatabase(file, "right-key", "1234");
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // A plain SQLite file starts with this header and stores table names readably in its schema,
    // so neither may appear in the raw bytes.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains(QStringLiteral("操作权限集合表").toUtf8()));

    data::Connection c;
    EXPECT_THROW(c.open(file, "wrong-key"), data::Error);
    EXPECT_FALSE(c.isOpen());
    // The same Connection is used again: a failed open must leave it closed and able to open with
    // the right key.
    EXPECT_NO_THROW(c.open(file, "right-key"));
}

TEST(Provisioning, OpeningAMissingFileCreatesNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("qz.vrd");
    data::Connection c;
    // SQLite by default creates a missing file when opening it, so open has to prevent that and
    // throw.
    EXPECT_THROW(c.open(file, "k"), data::Error);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(Passwords, PlainStoredValuesAreComparedExactly)
{
    EXPECT_TRUE(data::verifyPassword("1234", "1234"));
    EXPECT_FALSE(data::verifyPassword("abc", "ABC"));
    EXPECT_TRUE(data::verifyPassword("", ""));
    const QString hash = data::hashPassword("Secret");
    // Two hashes of one password differ, so a check has to go through verifyPassword and cannot
    // compare hash strings.
    EXPECT_NE(hash, data::hashPassword("Secret")) << "salted";
    EXPECT_TRUE(data::verifyPassword(hash, "Secret"));
    EXPECT_FALSE(data::verifyPassword(hash, "secret"));
}

} // namespace
