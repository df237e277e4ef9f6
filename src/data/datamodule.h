#pragma once

#include "data/query.h"

#include <QObject>

// The data module: owns the one connection and every named dataset and query of the program.
// Each member stands with its statement; each subsystem adds its members in its own section
// below (a Query for a statement with parameters, a Dataset where rows are edited or walked).
// Where rows are walked "in table order" the statement says "order by rowid": SQLite promises no
// order otherwise. Windows bind to these members and run ad-hoc SQL through ADOQ_change and
// ADODS_list.
class TzorvexDMForm : public QObject
{
    Q_OBJECT
public:
    explicit TzorvexDMForm(QObject* parent = nullptr);
    ~TzorvexDMForm() override;

    // Opens the database file with the password of the settings file.
    void openDatabase(const QString& databasePath, const QByteArray& password);
    // Closes the connection; every dataset of the module is closed with it.
    void closeDatabase();
    // The file and key of the last openDatabase: a restore or compaction proves its new file with
    // the same key and opens the same path again.
    QString databaseFile() const { return m_databaseFile; }
    const QByteArray& databaseKey() const { return m_databaseKey; }

    data::Connection mainADOC;

    // Generic members: their statement is replaced before each use.
    data::Query ADOQ_change{mainADOC};
    data::Dataset ADODS_list{mainADOC};

    // ---- Shared datasets and those over the board's own tables ----
    data::Query ADOQ_findgzqx{
        mainADOC, "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc"};
    data::Query ADOQ_spfjbhxx{mainADOC, "select * from [手牌房间] where [编号]=:bh"};
    data::Query ADOQ_spfjmcxzxx{mainADOC, "select * from [手牌房间] where [名称]=:mc and [性质]=:xz order by [编号]"};
    data::Query ADOQ_spfjxzzt{mainADOC, "select * from [手牌房间] where [性质]=:xz and [状态]=:zt order by [编号]"};
    data::Dataset ADODS_spfj{mainADOC,
                             "select [ID],[编号],[名称],[性质],[状态],[所在区域] from [手牌房间] order by [编号]"};
    data::Dataset ADODS_fjlxfbjxx{mainADOC, "select * from [房间类型] where [项目性质]<>'包间' order by rowid"};
    data::Dataset ADODS_fjlxbjxx{mainADOC, "select * from [房间类型] where [项目性质]='包间' order by rowid"};
    data::Query ADOQ_fjlxxx{mainADOC, "select * from [房间类型] where [项目名称]=:xmmc and [项目性质]=:xmxz"};
    data::Query ADOQ_xfxm{mainADOC, "select [消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[消费时间],[服务生],"
                                    "[记帐人],[计费方式] from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph "
                                    "order by rowid"};
    data::Dataset ADODS_listgkxf{mainADOC, "select * from [顾客消费] where [结帐标志]=0 order by rowid"};
    data::Dataset ADODS_listjstx{mainADOC, "select * from [技师提醒] order by rowid"};
    data::Dataset ADODS_listkftx{mainADOC, "select * from [开房提醒] order by rowid"};
    data::Dataset ADODS_listydbj{mainADOC, "select * from [预订包间] order by rowid"};
    data::Dataset ADODS_jstx{mainADOC, "select * from [即时提醒] order by rowid"};
    data::Dataset ADODS_srtx{mainADOC, "select * from [生日提醒] order by rowid"};
    data::Query ADOQ_gkkdsph{mainADOC, "select * from [顾客开单] where [手牌号]=:sph and [结帐标志]=0 order by rowid"};
    data::Query ADOQ_gkxfxmxx{mainADOC,
                              "select * from [顾客消费] where [消费项目]=:xfxm and [结帐标志]=0 order by rowid"};

    // ---- Reception: open bills, consumption lines, commissions, reservations, scratch tables ----
    data::Query ADOQ_jzbj{mainADOC, "select [手牌号] from [顾客开单] where [帐单号]=:zdh order by rowid"};
    data::Dataset ADODS_lbxx{mainADOC,
                             "select [手牌号],[宾客姓名],[押金金额] as [押金],[消费金额],[进店时间],[离店时间],"
                             "[当前状态],[结帐单号],[备注],[结帐标志] from [顾客开单] order by [进店时间], rowid"};
    data::Query ADOQ_gkxf{mainADOC,
                          "select [编号],[手牌号],[消费项目],[项目单价] as [单价],[打折比例],[消费数量] as [数量],"
                          "[消费金额] as [金额],[消费时间],[服务生],[记帐人] from [顾客消费] "
                          "where [帐单号]=:zdh and [手牌号]=:sph order by rowid"};
    data::Query ADOQ_xfmx{mainADOC,
                          "select [手牌号],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[消费时间],"
                          "[服务生],[记帐人] from [顾客消费] where [帐单号]=:zdh and [手牌号]=:sph order by rowid"};
    data::Query ADOQ_gkxfsph{mainADOC, "select * from [顾客消费] where [手牌号]=:sph and [结帐标志]=0 order by rowid"};
    data::Query ADOQ_zdhxf{mainADOC, "select * from [顾客消费] where [帐单号]=:zdh and [结帐标志]=0 order by rowid"};
    data::Dataset ADODS_zdxf{mainADOC,
                             "select [帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],"
                             "[消费时间],[服务生],[记帐人] from [顾客消费] where [结帐标志]=0 "
                             "order by [手牌号], rowid"};
    // The records of a period in the order they were written: walked in the table itself between
    // the first and the last rowid the period holds (kRowidsOfCommissionPeriod), which is the
    // order, so nothing is sorted; "+" keeps the planner off the index on time.
    static const char* const kRowidsOfCommissionPeriod;
    data::Query ADOQ_ygtchz{mainADOC, "select [技师编号],[技师姓名],[服务项目],[打折比例],[提成比例],[数量],[消费金额],"
                                      "[提成类别] from [员工提成] where rowid>=:firstid and rowid<=:lastid and "
                                      "+[服务时间]>=:begintime and +[服务时间]<=:endtime order by rowid"};
    data::Query ADOQ_ygtcmx{mainADOC, "select [提成比例],[打折比例],[服务时间],[服务项目],[数量],[消费金额],[提成类别] "
                                      "from [员工提成] where [技师编号]=:jsbh and [服务时间]>=:begintime and "
                                      "[服务时间]<=:endtime order by rowid"};
    data::Dataset ADODS_ydbj{mainADOC, "select * from [预订包间] order by [预抵时间] DESC, rowid"};
    data::Query ADOQ_bjydbk{mainADOC, "select [宾客姓名],[预抵时间],[预离时间] from [预订包间] where [房间编号]=:cdbh "
                                      "and [预订状态]=:ydzt order by [预抵时间], rowid"};
    data::Dataset ADODS_tmpydd{mainADOC, "select * from [临时预订单] order by rowid"};
    data::Dataset ADODS_xzydbk{mainADOC, "select * from [选择预订宾客] order by rowid"};
    data::Dataset ADODS_kfspq{mainADOC, "select * from [开房手牌区] order by rowid"};
    data::Dataset ADODS_xzxf{mainADOC, "select * from [新增消费] order by rowid"};
    data::Dataset ADODS_hbq1{mainADOC, "select * from [合并区1] order by rowid"};
    data::Dataset ADODS_hbq2{mainADOC, "select * from [合并区2] order by rowid"};

    // ---- Settings and administration ----
    data::Dataset ADODS_gzqx{mainADOC, "select * from [操作权限集合表] order by rowid"};
    data::Query ADOQ_findsamery{mainADOC, "select * from [操作人员] where [操作人员]=:czry"};
    data::Dataset ADODS_gzry{mainADOC, "select [操作人员] from [操作人员] where [操作人员]<>'超级用户' order by rowid"};
    data::Dataset ADOQ_czqx{mainADOC,
                            "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] "
                            "where [操作人员]=:czry order by rowid"};
    data::Dataset ADODS_hysz{mainADOC, "select * from [会员设置]"};
    data::Dataset ADODS_jszt{mainADOC, "select * from [技师状态]"};
    data::Dataset ADODS_qtjf{mainADOC, "select * from [全天计费]"};
    data::Dataset ADODS_xfsz{mainADOC, "select * from [消费设置]"};
    data::Dataset ADODS_fjlx{mainADOC, "select [编号],[项目名称],[项目性质],[计费方式] from [房间类型] order by rowid"};
    data::Dataset ADODS_splb{mainADOC, "select * from [商品类别] order by rowid"};
    data::Dataset ADODS_spxx{mainADOC,
                             "select [项目编码],[项目类别],[项目名称],[预设单价],[进货标记],[当前库存],[报警库存] "
                             "from [商品信息] order by [项目编码]"};
    data::Dataset ADODS_bc{mainADOC, "select * from [班次] order by rowid"};
    data::Dataset ADODS_jslx{mainADOC, "select * from [技师类型] order by rowid"};
    data::Dataset ADODS_js{mainADOC, "select [编号],[姓名],[性别],[技师类型],[联系方式],[身份证号],[描述] from [技师] "
                                     "order by rowid"};
    data::Dataset ADODS_hydj{mainADOC,
                             "select [会员等级],[初始积分],[商品打折],[房间费打折] from [会员等级] order by rowid"};
    data::Dataset ADODS_zdjf{mainADOC, "select [包厢计费类型],[计费单位(分钟)],[单位价格(元)],[计费时间片(分钟)],"
                                       "[进店后多久开始计费(分钟)],[最高消费],[不足计费单位的计费方法] from [钟点计费] "
                                       "order by rowid"};
    data::Dataset ADODS_yhfa{mainADOC, "select [方案名称],[消费金额] from [优惠方案] order by rowid"};
    data::Query ADOQ_yhmx{mainADOC, "select [方案名称],[项目名称],[打折比例] from [优惠明细] where [方案名称]=:famc "
                                    "order by rowid"};
    data::Dataset ADODS_tmpyhmx{mainADOC, "select * from [临时优惠明细] order by rowid"};
    data::Query ADOQ_xmbmxx{mainADOC, "select * from [商品信息] where [项目编码]=:xmbm"};
    data::Query ADOQ_xmlbxx{mainADOC, "select * from [商品信息] where [项目类别]=:xmlb order by rowid"};
    data::Dataset ADODS_tmptcsz{mainADOC, "select * from [临时提成设置] order by rowid"};
    data::Query ADOQ_hydjxx{mainADOC, "select * from [会员等级] where [会员等级]=:hydj"};
    data::Dataset ADODS_xfyhsp{mainADOC,
                               "select [项目编码],[项目名称],[预设单价] as [单价] from [商品信息] order by rowid"};
    // The shift handovers, newest first.
    data::Dataset ADODS_jbxx{mainADOC, "select * from [交班信息] order by [交班时间] desc, rowid desc"};

    // ---- Reception: adding consumption and the technician chooser ----
    data::Dataset ADODS_xmqd{mainADOC, "select [项目编码],[项目类别],[项目名称],[预设单价] as [单价],[当前库存] "
                                       "from [商品信息] order by [项目编码]"};
    data::Dataset ADODS_listsplb{mainADOC, "select * from [商品类别] order by rowid"};
    // Technicians on duty at a time of day ("HH:mm:ss" text, as the working hours are stored); a
    // shift that ends past midnight matches at no time.
    data::Query ADOQ_xzfws{mainADOC, "select [编号],[姓名],[性别],[当前状态],[技师类型] from [技师] "
                                     "where [起始时间]<=:time1 and [终止时间]>=:time2 order by rowid"};
    // ---- Checkout and members ----
    data::Dataset ADODS_tmpjzd{mainADOC, "select * from [临时结帐单] order by rowid"};
    data::Dataset ADODS_jzspq{mainADOC, "select * from [结帐手牌区] order by rowid"};
    data::Dataset ADODS_gzd{mainADOC,
                            "select [会员编号],[会员姓名],[帐单号],[手牌号],[押金] as [已收押金],[消费金额],[优惠金额],"
                            "[实收金额],[收款日期] as [挂帐日期],[结帐状态] as [结算状态] from [结帐单] "
                            "where [结帐状态]='挂帐' order by [会员编号], rowid"};
    data::Query ADOQ_jzqdcx{mainADOC, "select * from [结帐清单] where [帐单号]=:zdh order by rowid"};
    data::Query ADOQ_gzxf{mainADOC, "select * from [结帐清单] where [帐单号]=:zdh order by rowid"};
    data::Dataset ADODS_hyxx{mainADOC, "select * from [会员信息] order by [会员编号], rowid"};
    data::Query ADOQ_hybhxx{mainADOC, "select * from [会员信息] where [会员编号]=:hybh"};
    data::Dataset ADODS_tmpdhsp{mainADOC, "select * from [临时兑换商品] order by rowid"};
    data::Query ADOQ_hyxf{mainADOC,
                          "select [会员编号],[会员姓名],[帐单号],[结帐状态] as [结算状态],[手牌号],[消费金额],"
                          "[优惠金额],[实收金额],[储值卡] as [储值卡消费],[收款时间] as [结算时间] from [结帐单] "
                          "where [收款时间]>=:time1 and [收款时间]<=:time2 and [会员编号]<>'*' "
                          "order by [收款时间], rowid"};
    data::Query ADOQ_hycz{mainADOC, "select * from [会员充值] where [充值时间]>=:time1 and [充值时间]<=:time2 "
                                    "order by [充值时间], rowid"};
    data::Query ADOQ_hyzz{mainADOC, "select * from [会员转帐] where [转帐时间]>=:time1 and [转帐时间]<=:time2 "
                                    "order by [转帐时间], rowid"};
    data::Query ADOQ_dhspjl{mainADOC, "select * from [兑换商品记录] where [兑换时间]>=:time1 and [兑换时间]<=:time2 "
                                      "order by [兑换时间], rowid"};
    data::Dataset ADODS_djq{mainADOC, "select * from [代金券] order by rowid"};
    data::Query ADOQ_jzdjexx{mainADOC, "select sum([现金]),sum([储值卡]),sum([代金券]),sum([信用卡]),sum([签单/抹零]) "
                                       "from [结帐单] where [收款时间]>:sksj"};
    // ---- Reception: status, reservations, technicians, merge, queries ----
    data::Dataset ADODS_jsgl{mainADOC, "select * from [技师] order by rowid"};
    data::Dataset ADODS_listjs{mainADOC, "select [编号],[姓名],[当前状态] from [技师] order by [编号], rowid"};
    data::Dataset ADODS_jspb{mainADOC, "select * from [技师排班] order by rowid"};
    // ---- Goods, purchasing and stock ----
    // The document being put together and the picker's pick list (read by position too).
    data::Dataset ADODS_tmphd{mainADOC, "select * from [临时货单] order by rowid"};
    data::Dataset ADODS_tmpxzhd{mainADOC, "select * from [临时新增货单] order by rowid"};
    data::Query ADOQ_spkcxx{mainADOC, "select [数量] from [商品库存] where [项目编码]=:xmbm and [仓库名称]=:ckmc"};
    // The goods a document can take.
    data::Dataset ADODS_jhsp{mainADOC, "select [项目编码],[项目名称],[单位成本],[当前库存],[单位] from [商品信息] "
                                       "where [进货标记]<>0 order by [项目编码], rowid"};
    // Document headers of a period and lines of one document, lines of a period, one header.
    data::Dataset ADOQ_djhz{mainADOC, "select * from [单据汇总] where [日期]>=:time1 and [日期]<=:time2 "
                                      "order by [日期], [单号], rowid"};
    data::Query ADOQ_djhzmx{mainADOC, "select [货单编号],[项目编码],[项目名称],[单位],[单价],[数量],[金额],[时间] "
                                      "from [单据明细] where [货单编号]=:hdbh order by [项目编码], rowid"};
    // The lines of a period, the same rows in the same order either way: read by time and then
    // sorted, for a period of few lines; or, for one that holds a large part of all lines, read
    // in the order's own index, whose walk stops when the page is full (the planner is told the
    // period keeps many of the lines it meets). stock::OpenDocumentLines chooses.
    static const char* const kDjmxByTime;
    static const char* const kDjmxInOrder;
    data::Query ADOQ_djmx{mainADOC, kDjmxByTime};
    data::Query ADOQ_djhzdh{mainADOC, "select * from [单据汇总] where [单号]=:dh"};
    // Suppliers and a supplier's purchases and returns (transfers and write-offs are the centre's own).
    data::Dataset ADODS_ghs{mainADOC, "select * from [供货商] order by [单位编号], rowid"};
    data::Query ADOQ_djhzxx{mainADOC, "select * from [单据汇总] where [单位名称]=:dwmc and [类型] in ('进货','退货') "
                                      "order by [登记时间] desc, rowid desc"};
    data::Dataset ADODS_ckxx{mainADOC, "select * from [仓库信息] order by [仓库编号], rowid"};
    // Current stock over all stores and in one store.
    data::Query ADODS_spkc{
        mainADOC, "select [项目编码],[项目名称],[单位],[当前库存],[单位成本],[当前库存]*[单位成本] as [库存总额],"
                  "[项目类别] from [商品信息] where [进货标记]<>0 order by [项目编码], rowid"};
    data::Query ADOQ_spkcck{
        mainADOC, "select k.[项目编码] as [项目编码],g.[项目名称] as [项目名称],g.[单位] as [单位],"
                  "k.[数量] as [当前库存],g.[单位成本] as [单位成本],k.[数量]*g.[单位成本] as [库存总额],"
                  "g.[项目类别] as [项目类别] from [商品库存] k join [商品信息] g on g.[项目编码]=k.[项目编码] "
                  "where k.[仓库名称]=:ckmc order by k.[项目编码], k.rowid"};
    // The cost analysis work table.
    data::Dataset ADODS_cbfx{mainADOC, "select * from [成本分析] order by [项目编码], rowid"};
    // The stock alarm switches between its two statements.
    static const char* const kKcbjAllGoods;
    static const char* const kKcbjAlarmOnly;
    data::Query ADODS_kcbj{mainADOC, kKcbjAllGoods};
    // ---- Business queries, reports and finance ----
    // Grids over growing tables are paged by their windows (their orders end with rowid); the
    // rebuilds read grouped rows only: the sums come from SQL.
    data::Query ADOQ_jzd{mainADOC, "select * from [结帐单] where [收款时间]>=:time1 and [收款时间]<=:time2 "
                                   "order by [收款时间], rowid"};
    data::Query ADOQ_jzdcx{mainADOC,
                           "select [帐单号],[手牌号],[押金] as [已收押金],[消费金额] as [应收金额],[实收金额],"
                           "[进店时间],[收款时间] as [结算时间],[结帐状态] as [结算状态],"
                           "[结帐备注] as [备注] from [结帐单] where [收款时间]>=:time1 and "
                           "[收款时间]<=:time2 order by [帐单号], rowid"};
    // The settled lines of one bill (the personal consumption detail).
    data::Query ADOQ_grxfmx{mainADOC, "select * from [结帐清单] where [帐单号]=:zdh order by rowid"};
    // The departed guests' lines of a period in time order, walked in the index on end time with
    // each line's bill looked up; or, for a state few bills hold (kLdxfFromBills), read from the
    // bills of that state, whose lines are then sorted. TbkxfmxForm chooses.
    static const char* const kLdxfByTime;
    static const char* const kLdxfFromBills;
    // The count and the amount's sum of kLdxfByTime's rows (its setTotalsSQL).
    static const char* const kLdxfTotals;
    data::Query ADOQ_ldxf{mainADOC, kLdxfByTime};
    data::Query ADOQ_ryybb{mainADOC, "select [帐单号],[手牌号],[进店时间],[消费金额],[优惠金额],[实收金额],[签单/抹零],"
                                     "[结帐状态],[现金],[储值卡],[代金券],[信用卡],[收款人],[收款时间] from [结帐单] "
                                     "where [收款时间]>=:time1 and [收款时间]<=:time2 order by [收款时间], rowid"};
    // Source of the per-date report: the bills' eight amounts summed per settlement date.
    data::Query ADOQ_jzdskrq{mainADOC,
                             "select [收款日期],TOTAL([消费金额]) as [消费金额],TOTAL([优惠金额]) as [优惠金额],"
                             "TOTAL([实收金额]) as [实收金额],TOTAL([签单/抹零]) as [签单/抹零],"
                             "TOTAL([现金]) as [现金],TOTAL([储值卡]) as [储值卡],TOTAL([代金券]) as [代金券],"
                             "TOTAL([信用卡]) as [信用卡] from [结帐单] where [收款日期]>=:time1 and "
                             "[收款日期]<=:time2 group by [收款日期] order by [收款日期]"};
    data::Dataset ADODS_yyybb{mainADOC, "select * from [月营业报表] order by [结算日期], rowid"};
    // Source of the goods summary: the lines booked in a period, minimum charges left out, summed
    // per item; [无效数量] holds a quantity that is no number (the empty text for a missing one).
    // The lines are grouped by their exact names first, which sorts far faster than grouping them
    // without regard to case; the few groups are then merged as the names compare ([项目]), each
    // named by the first of its spellings.
    data::Query ADOQ_jzqdmx{
        mainADOC, "select min([项目] collate binary) as [消费项目],TOTAL([数量]) as [销售数量],"
                  "TOTAL([金额]) as [销售金额],max([无效]) as [无效数量] from (select [消费项目] as [项目],"
                  "TOTAL([消费数量]) as [数量],TOTAL([应收金额]) as [金额],max(case when typeof([消费数量]) "
                  "in ('integer','real') then null else coalesce([消费数量],'') end) as [无效] from [结帐清单] "
                  "where [入帐时间]>=:begintime and [入帐时间]<=:endtime and "
                  "[消费项目] not in ('最低消费','最低消费补差') group by [消费项目] collate binary) "
                  "group by [项目] order by [项目]"};
    data::Dataset ADODS_spxfhz{mainADOC, "select * from [商品消费汇总] where [销售数量]<>0 order by [消费项目], rowid"};
    // The goods lines of a period in time order, walked in the index on time (an item name given
    // is tested on each line); or, when few lines of the period bear a name containing the text
    // (:name, a LIKE pattern), read name by name from the index on item and time and sorted: the
    // names are found among the distinct items first (kSpxfmxNamedLines counts their lines).
    // TspxftjForm chooses.
    static const char* const kSpxfmxByTime;
    static const char* const kSpxfmxByName;
    static const char* const kSpxfmxNamedLines;
    // The same lines of a period from the index on time, item, quantity and amount alone: their
    // count and sums, the way a report over a long period takes them.
    static const char* const kSpxfmxTotals;
    // Every distinct item of the settled lines, one step of the index on item each (a query's x).
    static const char* const kSettledItemNames;
    data::Query ADOQ_spxfmx{mainADOC, kSpxfmxByTime};
    data::Dataset ADODS_fyxm{mainADOC, "select * from [费用项目] order by rowid"};
    data::Dataset ADODS_srxm{mainADOC, "select * from [收入项目] order by rowid"};
    data::Dataset ADODS_fysrhz{mainADOC, "select * from [费用收入汇总] order by rowid"};
    // Source of the income and expense summary, and the holder of its record filter: the records
    // of a range summed per name; type and note are those of the name's latest record ([日期],
    // then rowid) under the same conditions. Names come latest first.
    data::Query ADOQ_fysrxx{mainADOC,
                            "select [项目名称],TOTAL([金额]) as [总金额],[项目类型],"
                            "case when [项目类型]='费用' then coalesce((select t.[附加说明] from [费用项目] t where "
                            "t.[类型名称]=[费用收入].[项目名称] order by t.rowid limit 1),'') else "
                            "coalesce((select t.[附加说明] from [收入项目] t where t.[类型名称]=[费用收入].[项目名称] "
                            "order by t.rowid limit 1),'') end as [附加说明],"
                            "max([日期] || printf('%012d', rowid)) as [最近记录] from [费用收入] "
                            "where [日期]>=:time1 and [日期]<=:time2 group by [项目名称] order by [最近记录] desc"};
    data::Query ADOQ_fysrmx{mainADOC, "select [日期],[金额],[经办人],[操作员],[备注] from [费用收入] where "
                                      "[日期]>=:time1 and [日期]<=:time2 and [项目名称]=:xmmc "
                                      "order by [日期] desc, rowid desc"};
    // The statement's lines, in the order they were written.
    data::Dataset ADODS_jyqk{mainADOC, "select * from [经营情况] order by rowid"};
    data::Query ADOQ_jyqkxssr{mainADOC, "select [收款日期] as [日期],[帐单号] as [项目名称],[实收金额] as [金额],"
                                        "[收款人] as [经办人] from [结帐单] where [收款日期]>=:time1 and "
                                        "[收款日期]<=:time2 order by [收款日期], rowid"};
    data::Query ADOQ_jyqkqtsr{mainADOC, "select [日期],[项目名称],[金额],[经办人] from [费用收入] where [日期]>=:time1 "
                                        "and [日期]<=:time2 and [项目类型]='收入' order by [日期], rowid"};
    data::Query ADOQ_jyqkqtzc{mainADOC,
                              "select [日期],[项目名称],-[金额] as [金额],[经办人] from [费用收入] where "
                              "[日期]>=:time1 and [日期]<=:time2 and [项目类型]='费用' order by [日期], rowid"};
    // Each line once, costed at the first goods item of its name.
    data::Query ADOQ_jyqkxscb{mainADOC,
                              "select l.[入帐时间] as [日期],l.[消费项目] as [项目名称],"
                              "l.[消费数量]*g.[单位成本] as [金额],l.[记帐人] as [经办人] from [结帐清单] l "
                              "join [商品信息] g on g.rowid=(select min(x.rowid) from [商品信息] x where "
                              "x.[项目名称]=l.[消费项目]) where l.[入帐时间]>=:time1 and l.[入帐时间]<=:time2 and "
                              "l.[消费项目]<>'场租费' order by l.[入帐时间], l.rowid"};
    data::Query ADOQ_jyqkdxsr{mainADOC, "select [日期],[项目名称],[金额],[经办人] from [费用收入] where [日期]>=:time1 "
                                        "and [日期]<=:time2 and [项目名称]=:xmmc order by [日期], rowid"};
    data::Query ADOQ_jyqkdxzc{mainADOC,
                              "select [日期],[项目名称],-[金额] as [金额],[经办人] from [费用收入] where "
                              "[日期]>=:time1 and [日期]<=:time2 and [项目名称]=:xmmc order by [日期], rowid"};
    data::Query ADOQ_ysyfhz{mainADOC,
                            "select [单号],[日期],[单位名称],[类型],[应付帐款],[已付帐款],[应收帐款],[已收帐款],"
                            "[备注] from [单据汇总] where [日期]>=:time1 and [日期]<=:time2 "
                            "order by [日期] desc, rowid desc"};
    data::Query ADOQ_ysyfmx{mainADOC,
                            "select [货单编号],[项目编码],[项目名称],[单位],[单价],[数量],[金额] from [单据明细] "
                            "where [货单编号]=:hdbh order by [项目编码], rowid"};
    data::Dataset ADODS_ygtchz{mainADOC, "select * from [员工提成汇总] order by rowid"};
    data::Dataset ADODS_ygtcmx{mainADOC, "select * from [员工提成明细] order by [服务时间], rowid"};

    // ---- Members ----
    // The goods a member may take for points, with their stock shown as 数量.
    data::Query ADODS_dhspqd{mainADOC, "select [项目编码],[项目名称],[当前库存] as [数量],[兑换积分] from [商品信息] "
                                       "where [允许兑换]<>0 order by rowid"};

private:
    QString m_databaseFile;
    QByteArray m_databaseKey;
};

extern TzorvexDMForm* zorvexDMForm;
