#include "data/datamodule.h"

#include "data/schemaupgrade.h"

TzorvexDMForm* zorvexDMForm = nullptr;

// A missing stock or alarm level counts as 0, as the rows' colours read them.
const char* const TzorvexDMForm::kKcbjAllGoods =
    "select [项目编码],[项目名称],[单位],[当前库存],[报警库存],[单位成本],[当前库存]*[单位成本] as [库存总额],"
    "[项目类别] from [商品信息] where [进货标记]<>0 order by [项目编码], rowid";
const char* const TzorvexDMForm::kKcbjAlarmOnly =
    "select [项目编码],[项目名称],[单位],[当前库存],[报警库存],[单位成本],[当前库存]*[单位成本] as [库存总额],"
    "[项目类别] from [商品信息] where [进货标记]<>0 and ifnull([当前库存],0)<=ifnull([报警库存],0) "
    "order by [项目编码], rowid";

// The departed lines' columns and period, and their order, around either join.
#define LDXF_COLUMNS                                                                                                                               \
    "select l.[帐单号] as [帐单号],l.[手牌号] as [手牌号],b.[结帐状态] as [结帐状态],l.[消费项目] as [消费项目],"      \
    "l.[项目单价] as [项目单价],l.[打折比例] as [打折比例],l.[消费数量] as [消费数量],l.[应收金额] as [应收金额]," \
    "l.[入帐时间] as [入帐时间],l.[消费结束时间] as [消费结束时间],l.[记帐人] as [记帐人],l.[服务生] as [服务生] "
#define LDXF_PERIOD "where l.[消费结束时间]>=:time1 and l.[消费结束时间]<=:time2 order by l.[消费结束时间], l.rowid"
const char* const TzorvexDMForm::kLdxfByTime =
    LDXF_COLUMNS "from [结帐清单] l join [结帐单] b on b.[帐单号]=l.[帐单号] " LDXF_PERIOD;
// "cross join" keeps the bills outside: the planner would rather walk the period's lines.
const char* const TzorvexDMForm::kLdxfFromBills =
    LDXF_COLUMNS "from [结帐单] b cross join [结帐清单] l on l.[帐单号]=b.[帐单号] " LDXF_PERIOD;
// Only the amount its report sums: the lines and their bills are then read from two indexes alone.
const char* const TzorvexDMForm::kLdxfTotals =
    "select l.[应收金额] as [应收金额] from [结帐清单] l join [结帐单] b on b.[帐单号]=l.[帐单号] " LDXF_PERIOD;
#undef LDXF_COLUMNS
#undef LDXF_PERIOD
// The distinct items of all settled lines, one index step each.
#define SETTLED_ITEM_NAMES                                                                                                     \
    "with recursive n(x) as (select min([消费项目]) from [结帐清单] union all "                                        \
    "select (select min([消费项目]) from [结帐清单] where [消费项目]>n.x) from n where n.x is not null) select x " \
    "from n"
const char* const TzorvexDMForm::kSettledItemNames = SETTLED_ITEM_NAMES;
#define SPXFMX_COLUMNS "select [消费项目],[项目单价],[打折比例],[消费数量],[应收金额],[入帐时间],[记帐人] "
#define SPXFMX_PERIOD                                                                                                  \
    "[入帐时间]>=:begintime and [入帐时间]<=:endtime and [消费项目] not in ('最低消费','最低消费补差') "
#define SPXFMX_BY_ITEM "from [结帐清单] indexed by idx_jzqd_xfxm_rzsj where [消费项目] in (" SETTLED_ITEM_NAMES
const char* const TzorvexDMForm::kSpxfmxByTime =
    SPXFMX_COLUMNS "from [结帐清单] where " SPXFMX_PERIOD "order by [入帐时间], rowid";
const char* const TzorvexDMForm::kSpxfmxByName =
    SPXFMX_COLUMNS SPXFMX_BY_ITEM " where x like :name escape '\\') and " SPXFMX_PERIOD "order by [入帐时间], rowid";
const char* const TzorvexDMForm::kSpxfmxNamedLines =
    "select 1 " SPXFMX_BY_ITEM " where x like :name escape '\\') and " SPXFMX_PERIOD;
const char* const TzorvexDMForm::kSpxfmxTotals =
    SPXFMX_COLUMNS "from [结帐清单] indexed by idx_jzqd_rzsj_cost where " SPXFMX_PERIOD;
#undef SETTLED_ITEM_NAMES
#undef SPXFMX_COLUMNS
#undef SPXFMX_PERIOD
#undef SPXFMX_BY_ITEM
const char* const TzorvexDMForm::kRowidsOfCommissionPeriod =
    "select min(rowid), max(rowid) from [员工提成] where [服务时间]>=:begintime and [服务时间]<=:endtime";
const char* const TzorvexDMForm::kDjmxByTime = "select * from [单据明细] where [时间]>=:time1 and [时间]<=:time2 "
                                               "order by [货单编号], [项目编码], rowid";
const char* const TzorvexDMForm::kDjmxInOrder =
    "select * from [单据明细] where likelihood([时间]>=:time1, 0.5) and likelihood([时间]<=:time2, 0.5) "
    "order by [货单编号], [项目编码], rowid";

TzorvexDMForm::TzorvexDMForm(QObject* parent) : QObject(parent)
{
}

TzorvexDMForm::~TzorvexDMForm()
{
    if (zorvexDMForm == this)
        zorvexDMForm = nullptr;
}

void TzorvexDMForm::openDatabase(const QString& databasePath, const QByteArray& password)
{
    closeDatabase();
    mainADOC.open(databasePath, password);
    m_databaseFile = databasePath;
    m_databaseKey = password;
    // Before anything else reads the file: bring it to the schema this program expects.
    try {
        data::upgradeSchema(mainADOC);
    } catch (...) {
        mainADOC.close();
        throw;
    }
}

void TzorvexDMForm::closeDatabase()
{
    mainADOC.close();
}
