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
