// The rules of types, hand tags and rooms as goods, without a window.
#include "support/dbtest.h"

#include "admin/roomtypes.h"

namespace {

using admin::BoardChange;
using admin::TypeName;

// Adds no rows of its own before a test, so each test creates the types it needs and counts them
// against what the database already holds.
class RoomTypesTest : public test::DbTest
{
protected:
    data::Connection& db() { return dm().mainADOC; }
    // Builds a row in memory; nothing is stored until it goes through saveType. The nature is
    // preset to that of rooms, so a test for hand tags has to overwrite it.
    admin::RoomType roomType(const QString& name, double dayPrice, const QString& billing = "标准")
    {
        admin::RoomType row;
        row.type = {name, admin::kRoomNature};
        row.billing = billing;
        row.dayPrice = dayPrice;
        row.bathFee = "无";
        return row;
    }
    // Looks up by name alone and ignores the nature, so it suits tests in which the name occurs
    // once.
    qint64 typeId(const QString& name)
    {
        return scalar("select [编号] from [房间类型] where [项目名称]='" + name + "'").toLongLong();
    }
};

TEST_F(RoomTypesTest, ANewRoomTypeBringsItsCategoryAndKeepsOneThatExists)
{
    // Id 0 adds a type, and the board is told to open a new tab. The modifying test below passes
    // the stored id and gets Kind::None.
    const BoardChange board = admin::saveType(db(), roomType("豪华", 388), 0);
    EXPECT_EQ(board.kind, BoardChange::Kind::NewTypeTab);
    EXPECT_EQ(board.type.name, "豪华");
    EXPECT_EQ(count("商品类别", "[商品类别]='豪华' and [是否需要服务生提供服务]='不需要'"), 1);

    // The category exists before the type and says 需要, while a new one would say 不需要. The two
    // counts show that it is neither doubled nor overwritten.
    exec("insert into [商品类别] values ('足疗房','需要')");
    admin::saveType(db(), roomType("足疗房", 100), 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='足疗房'"), 1);
    EXPECT_EQ(count("商品类别", "[商品类别]='足疗房' and [是否需要服务生提供服务]='需要'"), 1);

    // A hand-tag type brings no goods category, so the nature is changed from the helper's preset
    // before the save.
    admin::RoomType tags = roomType("男宾", 0, "");
    tags.type.nature = "男";
    tags.bathFee = "男浴资";
    admin::saveType(db(), tags, 0);
    EXPECT_EQ(count("商品类别", "[商品类别]='男宾'"), 0);
}

TEST_F(RoomTypesTest, AModifiedRoomTypeRepricesTheGoodsOfItsCategoryOnly)
{
    admin::saveType(db(), roomType("豪华", 388), 0);
    // Room 808 becomes a goods item at 388. With X1 at 20 the category then holds two items, and
    // the save must bring both to 458 and 夜场.
    admin::addTags(db(), {"豪华", admin::kRoomNature}, {"808"}, "");
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) values ('X1','豪华','果盘',20),"
         "('K1','基础类','可乐',5)");
    const BoardChange board = admin::saveType(db(), roomType("豪华", 458, "夜场"), typeId("豪华"));
    EXPECT_EQ(board.kind, BoardChange::Kind::None);
    EXPECT_EQ(count("商品信息", "[项目类别]='豪华' and [预设单价]=458 and [计费方式]='夜场'"), 2);
    EXPECT_EQ(count("商品信息", "[项目编码]='K1' and [预设单价]=5"), 1);
}

TEST_F(RoomTypesTest, ALegacyRoomTypeNamedLikeASystemCategoryRepricesOnlyItsRooms)
{
    // Such a type can no longer be added; one that exists must not reprice the bath fees.
    exec("update [商品信息] set [预设单价]=30 where [项目编码] in ('001','002')");
    // Written straight to the table, because the row stands for one that was there before the name
    // was reserved.
    insert("房间类型", {{"项目名称", "基础类"}, {"项目性质", "包间"}, {"全天房价", 100}, {"计费方式", ""}});
    admin::addTags(db(), {"基础类", admin::kRoomNature}, {"B01"}, "");
    // K1 is in the category but is no room, so it keeps its 5, while B01 goes from 100 to 288.
    exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价]) values ('K1','基础类','可乐',5)");
    admin::saveType(db(), roomType("基础类", 288), typeId("基础类"));
    EXPECT_EQ(count("商品信息", "[项目编码]='B01' and [预设单价]=288"), 1);
    EXPECT_EQ(count("商品信息", "[项目编码] in ('001','002') and [预设单价]=30"), 2);
    EXPECT_EQ(count("商品信息", "[项目编码]='K1' and [预设单价]=5"), 1);
}

TEST_F(RoomTypesTest, ReservedNamesAreReservedOnlyForRoomTypes)
{
    // Name and nature must both match. The last case shows that the whole name is compared, not
    // its beginning.
    EXPECT_TRUE(admin::reservedRoomTypeName({"基础类", "包间"}));
    EXPECT_TRUE(admin::reservedRoomTypeName({"服务类", "包间"}));
    EXPECT_FALSE(admin::reservedRoomTypeName({"基础类", "男"}));
    EXPECT_FALSE(admin::reservedRoomTypeName({"基础类房", "包间"}));
}

TEST_F(RoomTypesTest, RoomsBecomeGoodsPricedAsTheirTypeAndHandTagsDoNot)
{
    // The name contains parentheses on purpose: the type must be matched by its full name, even
    // though lists also put the nature in parentheses.
    admin::saveType(db(), roomType("豪华(大)", 388), 0);
    const TypeName room{"豪华(大)", admin::kRoomNature};
    const BoardChange board = admin::addTags(db(), room, {"808", "809"}, "二楼");
    EXPECT_EQ(board.kind, BoardChange::Kind::TypeTab);
    EXPECT_EQ(board.type.name, "豪华(大)");
    EXPECT_EQ(count("手牌房间", "[名称]='豪华(大)' and [性质]='包间' and [状态]='可供' and [所在区域]='二楼' and "
                                "[来宾手牌]='' and [人数]=0"),
              2);
    EXPECT_EQ(count("商品信息", "[项目类别]='豪华(大)' and [项目名称] in ('808包间','809包间') and [预设单价]=388 "
                                "and [计费方式]='标准'"),
              2);

    // The hand tag is stored, but its nature keeps it out of the goods.
    admin::addTags(db(), {"男宾", "男"}, {"1"}, "");
    EXPECT_EQ(count("商品信息", "[项目编码]='1'"), 0);
    // A room whose type is gone is still a goods item, unpriced and without time billing.
    admin::addTags(db(), {"旧房", admin::kRoomNature}, {"900"}, "");
    EXPECT_EQ(count("商品信息", "[项目编码]='900' and [预设单价]=0 and [计费方式]=''"), 1);
}

TEST_F(RoomTypesTest, TypeListsKeepTheTypeWhole)
{
    insert("房间类型", {{"项目名称", "豪华(大)"}, {"项目性质", "包间"}});
    insert("房间类型", {{"项目名称", "男宾"}, {"项目性质", "男"}});
    // The checks by index rely on the list keeping the order in which the two rows were inserted.
    const QList<TypeName> types = admin::typeNames(db());
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types[0].name, "豪华(大)");
    EXPECT_EQ(types[0].nature, "包间");
    // Splitting this text at its first parenthesis would give the name 豪华, so code that needs the
    // type has to keep the TypeName and not parse the entry.
    EXPECT_EQ(admin::typeEntry(types[0]), "豪华(大)(包间)");
    EXPECT_EQ(admin::typeEntry(types[1]), "男宾(男)");
}

TEST_F(RoomTypesTest, BatchSizesAndNumbers)
{
    EXPECT_EQ(admin::batchSize(1, 1), 1);
    // Both ends count: 10000 - 1 + 1 = 10000, which is exactly the limit. The next line shows that
    // the size is not capped, so a caller must compare it with kMaxBatch before building the
    // numbers.
    EXPECT_EQ(admin::batchSize(1, 10000), admin::kMaxBatch);
    EXPECT_EQ(admin::batchSize(1, 999999999), 999999999);
    // Numbers are not padded, so 9 is followed by 10 without a leading zero. The last argument
    // puts the letter before the number, or after it when false.
    EXPECT_EQ(admin::batchNumbers(9, 11, "A", true), (QStringList{"A9", "A10", "A11"}));
    EXPECT_EQ(admin::batchNumbers(9, 10, "A", false), (QStringList{"9A", "10A"}));
}

} // namespace
