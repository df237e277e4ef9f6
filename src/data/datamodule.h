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

    data::Connection mainADOC;

    // Generic members: their statement is replaced before each use.
    data::Query ADOQ_change{mainADOC};
    data::Dataset ADODS_list{mainADOC};

    // ---- Shared datasets and those over the board's own tables ----
    data::Query ADOQ_findgzqx{mainADOC,
                              "select [操作权限] from [工作人员操作权限] where [操作人员]=:czry and [系统功能名称]=:gnmc"};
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

    // ---- Settings and administration ----
    data::Dataset ADODS_gzqx{mainADOC, "select * from [操作权限集合表] order by rowid"};
    data::Query ADOQ_findsamery{mainADOC, "select * from [操作人员] where [操作人员]=:czry"};
    data::Dataset ADODS_gzry{mainADOC, "select [操作人员] from [操作人员] where [操作人员]<>'超级用户' order by rowid"};
    data::Dataset ADOQ_czqx{mainADOC, "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] "
                                      "where [操作人员]=:czry order by rowid"};
    data::Dataset ADODS_hysz{mainADOC, "select * from [会员设置]"};
    data::Dataset ADODS_jszt{mainADOC, "select * from [技师状态]"};
    data::Dataset ADODS_qtjf{mainADOC, "select * from [全天计费]"};
    data::Dataset ADODS_xfsz{mainADOC, "select * from [消费设置]"};
};

extern TzorvexDMForm* zorvexDMForm;
