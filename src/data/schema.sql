-- Schema of a new lanyue database (data/qz.vrd): every table, the indexes behind the
-- program's lookups, and the rows a fresh installation needs.
-- lanyue-initdb runs this file in one go inside its own transaction.
--
-- Column types: text -> TEXT COLLATE NOCASE; integer -> INTEGER; autonumber ->
-- INTEGER PRIMARY KEY AUTOINCREMENT; number and money -> REAL (money in yuan);
-- yes/no -> INTEGER 0/1; date and date-time -> TEXT 'yyyy-MM-dd HH:mm:ss' (a date
-- alone at 00:00:00); time of day -> TEXT 'HH:mm:ss'.
-- Column order matters: several grids and scratch tables are read and filled by
-- position. Catalogues are linked by name, so there are no foreign keys.

-- ---------------------------------------------------------------------------
-- board: hand tags and rooms, reminder list, birthday list
-- ---------------------------------------------------------------------------

CREATE TABLE [手牌房间] (
    [编号]     TEXT COLLATE NOCASE,
    [名称]     TEXT COLLATE NOCASE,
    [性质]     TEXT COLLATE NOCASE,
    [状态]     TEXT COLLATE NOCASE DEFAULT '可供',
    [所在区域] TEXT COLLATE NOCASE,
    [来宾手牌] TEXT COLLATE NOCASE DEFAULT '',
    [人数]     INTEGER DEFAULT 0,
    [ID]       INTEGER PRIMARY KEY AUTOINCREMENT
);

-- Filled and read by position.
CREATE TABLE [即时提醒] (
    [序号]     INTEGER,
    [提醒时间] TEXT COLLATE NOCASE,
    [提醒内容] TEXT COLLATE NOCASE
);

-- Filled and read by position.
CREATE TABLE [生日提醒] (
    [生日]     TEXT,
    [会员编号] TEXT COLLATE NOCASE,
    [会员姓名] TEXT COLLATE NOCASE,
    [电话]     TEXT COLLATE NOCASE,
    [会员等级] TEXT COLLATE NOCASE
);

-- The batch dialog does not look for existing numbers, and two rows with one number
-- would move each other's state on the board; a duplicate must fail instead.
CREATE UNIQUE INDEX idx_spfj_bh ON [手牌房间] ([编号]);
CREATE INDEX idx_spfj_mc_xz ON [手牌房间] ([名称], [性质]);
CREATE INDEX idx_spfj_xz_zt ON [手牌房间] ([性质], [状态]);

-- ---------------------------------------------------------------------------
-- reception: open bills, consumption lines, commissions, reminders, reservations
-- ---------------------------------------------------------------------------

CREATE TABLE [顾客开单] (
    [手牌号]   TEXT COLLATE NOCASE,
    [押金金额] REAL,
    [消费金额] REAL DEFAULT 0,
    [帐单号]   TEXT COLLATE NOCASE,
    [进店日期] TEXT,
    [进店时间] TEXT,
    [备注]     TEXT COLLATE NOCASE,
    [结帐标志] INTEGER DEFAULT 0,
    [宾客姓名] TEXT COLLATE NOCASE DEFAULT '*',
    [离店时间] TEXT,
    [当前状态] TEXT COLLATE NOCASE DEFAULT '正在消费',
    [结帐单号] TEXT COLLATE NOCASE DEFAULT '*'
);

CREATE TABLE [顾客消费] (
    [帐单号]   TEXT COLLATE NOCASE,
    [手牌号]   TEXT COLLATE NOCASE,
    [消费项目] TEXT COLLATE NOCASE,
    [项目单价] REAL,
    [打折比例] REAL DEFAULT 1,
    [消费数量] REAL,
    [消费金额] REAL,
    [消费时间] TEXT,
    [服务生]   TEXT COLLATE NOCASE,
    [记帐人]   TEXT COLLATE NOCASE,
    [计费方式] TEXT COLLATE NOCASE,
    [结帐标志] INTEGER DEFAULT 0,
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE [员工提成] (
    [技师编号] TEXT COLLATE NOCASE,
    [技师姓名] TEXT COLLATE NOCASE,
    [服务项目] TEXT COLLATE NOCASE,
    [提成比例] REAL,
    [数量]     REAL,
    [消费金额] REAL,
    [打折比例] REAL DEFAULT 1,
    [提成类型] TEXT COLLATE NOCASE,
    [提成类别] INTEGER,
    [手牌号]   TEXT COLLATE NOCASE,
    [帐单号]   TEXT COLLATE NOCASE,
    [服务时间] TEXT,
    [标记编号] INTEGER
);

CREATE TABLE [技师提醒] (
    [详细时间] TEXT,
    [提醒时间] TEXT COLLATE NOCASE,
    [提醒内容] TEXT COLLATE NOCASE,
    [提醒技师] TEXT COLLATE NOCASE,
    [包间名称] TEXT COLLATE NOCASE,
    [包间编号] TEXT COLLATE NOCASE,
    [消费编号] INTEGER,
    [提醒标志] INTEGER DEFAULT 0
);

CREATE TABLE [开房提醒] (
    [详细时间] TEXT,
    [提醒时间] TEXT COLLATE NOCASE,
    [提醒内容] TEXT COLLATE NOCASE,
    [提醒标志] INTEGER DEFAULT 0
);

-- The reservation list shows select * and hides position 0.
CREATE TABLE [预订包间] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [预订状态] TEXT COLLATE NOCASE DEFAULT '预订中',
    [房间类型] TEXT COLLATE NOCASE,
    [房间编号] TEXT COLLATE NOCASE,
    [会员编号] TEXT COLLATE NOCASE,
    [宾客姓名] TEXT COLLATE NOCASE,
    [联系电话] TEXT COLLATE NOCASE,
    [公司名称] TEXT COLLATE NOCASE,
    [预订单号] TEXT COLLATE NOCASE,
    [预抵时间] TEXT,
    [预离时间] TEXT,
    [保留时间] TEXT,
    [预订时间] TEXT,
    [备注]     TEXT COLLATE NOCASE
);

-- Scratch tables of the reception windows (several are filled by position).
CREATE TABLE [新增消费] (
    [帐单号]   TEXT COLLATE NOCASE,
    [手牌号]   TEXT COLLATE NOCASE,
    [消费项目] TEXT COLLATE NOCASE,
    [单价]     REAL,
    [数量]     REAL,
    [金额]     REAL,
    [服务生]   TEXT COLLATE NOCASE,
    [消费时间] TEXT,
    [记帐人]   TEXT COLLATE NOCASE
);

CREATE TABLE [开房手牌区] (
    [序号]     INTEGER,
    [开房手牌] TEXT COLLATE NOCASE
);

CREATE TABLE [选择预订宾客] (
    [选中要开单的宾客] INTEGER,
    [宾客姓名]         TEXT COLLATE NOCASE,
    [预抵时间]         TEXT,
    [联系电话]         TEXT COLLATE NOCASE,
    [编号]             INTEGER
);

CREATE TABLE [临时预订单] (
    [预订类型] TEXT COLLATE NOCASE,
    [预订房间] TEXT COLLATE NOCASE
);

CREATE TABLE [合并区1] (
    [帐单号]   TEXT COLLATE NOCASE,
    [手牌号]   TEXT COLLATE NOCASE,
    [进店时间] TEXT
);

CREATE TABLE [合并区2] (
    [帐单号]   TEXT COLLATE NOCASE,
    [手牌号]   TEXT COLLATE NOCASE,
    [进店时间] TEXT
);

CREATE INDEX idx_gkkd_sph_jzbz ON [顾客开单] ([手牌号], [结帐标志]);
CREATE INDEX idx_gkkd_zdh_sph ON [顾客开单] ([帐单号], [手牌号]);
CREATE INDEX idx_gkkd_jzbz ON [顾客开单] ([结帐标志]);
CREATE INDEX idx_gkkd_jdrq_zdh ON [顾客开单] ([进店日期], [帐单号]);
CREATE INDEX idx_gkkd_jdsj ON [顾客开单] ([进店时间]);

CREATE INDEX idx_gkxf_zdh_sph ON [顾客消费] ([帐单号], [手牌号]);
CREATE INDEX idx_gkxf_sph_jzbz ON [顾客消费] ([手牌号], [结帐标志]);
CREATE INDEX idx_gkxf_jzbz ON [顾客消费] ([结帐标志]);
CREATE INDEX idx_gkxf_xfxm_jzbz ON [顾客消费] ([消费项目], [结帐标志]);

CREATE INDEX idx_ygtc_bjbh ON [员工提成] ([标记编号]);
CREATE INDEX idx_ygtc_zdh ON [员工提成] ([帐单号]);
CREATE INDEX idx_ygtc_sph ON [员工提成] ([手牌号]);
CREATE INDEX idx_ygtc_fwsj ON [员工提成] ([服务时间]);
CREATE INDEX idx_ygtc_jsbh_fwsj ON [员工提成] ([技师编号], [服务时间]);

CREATE INDEX idx_jstx_xfbh ON [技师提醒] ([消费编号]);

CREATE INDEX idx_ydbj_fjbh_zt ON [预订包间] ([房间编号], [预订状态]);
CREATE INDEX idx_ydbj_ydsj ON [预订包间] ([预抵时间]);

-- ---------------------------------------------------------------------------
-- checkout and members: settled bills and lines, members, top-ups, vouchers
-- ---------------------------------------------------------------------------

CREATE TABLE [结帐单] (
    [帐单号]    TEXT COLLATE NOCASE,
    [手牌号]    TEXT COLLATE NOCASE,
    [押金]      REAL,
    [消费金额]  REAL,
    [优惠金额]  REAL,
    [实收金额]  REAL,
    [签单/抹零] REAL,
    [签单人]    TEXT COLLATE NOCASE,
    [收款方式]  TEXT COLLATE NOCASE,
    [现金]      REAL,
    [储值卡]    REAL,
    [代金券]    REAL,
    [信用卡]    REAL,
    [收款日期]  TEXT,
    [收款时间]  TEXT,
    [进店时间]  TEXT,
    [收款人]    TEXT COLLATE NOCASE,
    [结帐状态]  TEXT COLLATE NOCASE,
    [信用卡号]  TEXT COLLATE NOCASE,
    [会员编号]  TEXT COLLATE NOCASE,
    [会员姓名]  TEXT COLLATE NOCASE,
    [结帐备注]  TEXT COLLATE NOCASE
);

CREATE TABLE [结帐清单] (
    [帐单号]       TEXT COLLATE NOCASE,
    [手牌号]       TEXT COLLATE NOCASE,
    [消费项目]     TEXT COLLATE NOCASE,
    [项目单价]     REAL,
    [打折比例]     REAL,
    [消费数量]     REAL,
    [应收金额]     REAL,
    [入帐时间]     TEXT,
    [消费结束时间] TEXT,
    [记帐人]       TEXT COLLATE NOCASE,
    [服务生]       TEXT COLLATE NOCASE
);

-- Scratch: the bill in the cashier window, written by position. The builders write
-- the numbers as "0.00" text; REAL affinity stores them as numbers.
CREATE TABLE [临时结帐单] (
    [编号]     INTEGER,
    [手牌号]   TEXT COLLATE NOCASE,
    [消费项目] TEXT COLLATE NOCASE,
    [项目单价] REAL,
    [打折比例] REAL,
    [消费数量] REAL,
    [消费金额] REAL,
    [服务生]   TEXT COLLATE NOCASE,
    [消费时间] TEXT,
    [记帐人]   TEXT COLLATE NOCASE
);

-- Scratch: the hand tags chosen for one checkout.
CREATE TABLE [结帐手牌区] (
    [手牌号] TEXT COLLATE NOCASE
);

CREATE TABLE [会员信息] (
    [会员编号]     TEXT COLLATE NOCASE,
    [会员姓名]     TEXT COLLATE NOCASE,
    [性别]         TEXT COLLATE NOCASE,
    [会员卡类型]   TEXT COLLATE NOCASE,
    [储值卡余额]   REAL DEFAULT 0,
    [储值卡打折]   INTEGER,
    [会员等级]     TEXT COLLATE NOCASE,
    [当前积分]     INTEGER,
    [消费积分]     INTEGER,
    [累计消费金额] REAL DEFAULT 0,
    [密码]         TEXT COLLATE NOCASE,
    [生日]         TEXT,
    [电话]         TEXT COLLATE NOCASE,
    [登记日期]     TEXT,
    [当前状态]     TEXT COLLATE NOCASE,
    [永久会员]     INTEGER,
    [有效日期]     TEXT,
    [备注]         TEXT COLLATE NOCASE,
    [照片]         TEXT COLLATE NOCASE
);

CREATE TABLE [会员充值] (
    [会员编号]     TEXT COLLATE NOCASE,
    [会员姓名]     TEXT COLLATE NOCASE,
    [充值时间]     TEXT,
    [本次充值金额] REAL,
    [折兑后金额]   REAL,
    [收款人]       TEXT COLLATE NOCASE
);

CREATE TABLE [会员转帐] (
    [会员编号] TEXT COLLATE NOCASE,
    [会员姓名] TEXT COLLATE NOCASE,
    [转帐类型] TEXT COLLATE NOCASE,
    [转帐金额] REAL,
    [转帐时间] TEXT,
    [经手人]   TEXT COLLATE NOCASE
);

CREATE TABLE [兑换商品记录] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [会员编号] TEXT COLLATE NOCASE,
    [会员姓名] TEXT COLLATE NOCASE,
    [兑换时间] TEXT,
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [兑换数量] INTEGER,
    [兑换分数] INTEGER,
    [剩余积分] INTEGER
);

-- Scratch: the goods of the redemption in progress, written by position.
CREATE TABLE [临时兑换商品] (
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [数量]     INTEGER,
    [兑换积分] INTEGER
);

-- Voucher numbers repeat when a range is issued twice, so no unique key on them.
CREATE TABLE [代金券] (
    [编号]       INTEGER PRIMARY KEY AUTOINCREMENT,
    [代金券编号] INTEGER,
    [票面金额]   REAL,
    [发放时间]   TEXT,
    [是否有效]   TEXT COLLATE NOCASE,
    [说明]       TEXT COLLATE NOCASE
);

-- Bill numbers are unique only in practice (the daily sequence can wrap), so a
-- plain index.
CREATE INDEX idx_jzd_zdh ON [结帐单] ([帐单号]);
CREATE INDEX idx_jzd_skrq_zdh ON [结帐单] ([收款日期], [帐单号]);
CREATE INDEX idx_jzd_sksj ON [结帐单] ([收款时间]);
CREATE INDEX idx_jzd_hybh_skrq ON [结帐单] ([会员编号], [收款日期]);
CREATE INDEX idx_jzd_jzzt ON [结帐单] ([结帐状态]);

CREATE INDEX idx_jzqd_zdh ON [结帐清单] ([帐单号]);
CREATE INDEX idx_jzqd_rzsj ON [结帐清单] ([入帐时间]);
CREATE INDEX idx_jzqd_xfjssj ON [结帐清单] ([消费结束时间]);

-- Stored value and points are updated by member number; a second row with the same
-- number would be credited and debited too.
CREATE UNIQUE INDEX idx_hyxx_hybh ON [会员信息] ([会员编号]);

CREATE INDEX idx_hycz_czsj ON [会员充值] ([充值时间]);
CREATE INDEX idx_hycz_hybh ON [会员充值] ([会员编号]);
CREATE INDEX idx_hyzz_zzsj ON [会员转帐] ([转帐时间]);
CREATE INDEX idx_hyzz_hybh ON [会员转帐] ([会员编号]);
CREATE INDEX idx_dhspjl_dhsj ON [兑换商品记录] ([兑换时间]);
CREATE INDEX idx_dhspjl_hybh ON [兑换商品记录] ([会员编号]);
CREATE INDEX idx_djq_djqbh ON [代金券] ([代金券编号]);

-- ---------------------------------------------------------------------------
-- settings and administration: single-row settings, catalogues, operators,
-- permissions, shift handover, company information
-- ---------------------------------------------------------------------------

CREATE TABLE [消费设置] (
    [结帐取整]         INTEGER,
    [结帐四舍五入]     INTEGER,
    [启用全场打折]     INTEGER,
    [全场打折比率]     REAL,
    [启用消费打折]     INTEGER,
    [消费打折金额]     REAL,
    [消费打折]         REAL,
    [会员打折]         INTEGER,
    [非会员打折]       INTEGER,
    [启用消费优惠]     INTEGER,
    [消费优惠金额]     REAL,
    [优惠金额]         REAL,
    [会员优惠]         INTEGER,
    [非会员优惠]       INTEGER,
    [启用消费打折方案] INTEGER,
    [任意打折]         INTEGER
);

CREATE TABLE [会员设置] (
    [启用积分] INTEGER,
    [消费积分] REAL,
    [启用比例] INTEGER,
    [折对比例] REAL,
    [启用提醒] INTEGER,
    [生日提醒] INTEGER
);

CREATE TABLE [技师状态] (
    [启用状态] INTEGER,
    [自动排班] INTEGER,
    [连续服务] INTEGER
);

CREATE TABLE [全天计费] (
    [全天计费]     TEXT,
    [半天计费]     TEXT,
    [一天计费]     TEXT,
    [宽限时间]     INTEGER,
    [不足一天计费] INTEGER,
    [小时转全天]   INTEGER,
    [时间转全天]   TEXT
);

CREATE TABLE [房间类型] (
    [项目名称] TEXT COLLATE NOCASE,
    [项目性质] TEXT COLLATE NOCASE,
    [计费方式] TEXT COLLATE NOCASE,
    [容纳人数] INTEGER,
    [最低消费] REAL,
    [全天房价] REAL,
    [超员费]   REAL,
    [消费浴资] TEXT COLLATE NOCASE,
    [免浴资]   INTEGER,
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE [商品类别] (
    [商品类别]               TEXT COLLATE NOCASE,
    [是否需要服务生提供服务] TEXT COLLATE NOCASE
);

CREATE TABLE [商品信息] (
    [项目编码] TEXT COLLATE NOCASE,
    [项目类别] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [单位]     TEXT COLLATE NOCASE,
    [单位成本] REAL,
    [计费方式] TEXT COLLATE NOCASE,
    [预设单价] REAL,
    [当前库存] REAL DEFAULT 0,
    [进货标记] INTEGER,
    [允许兑换] INTEGER,
    [兑换积分] INTEGER,
    [销售总数] REAL DEFAULT 0,
    [报警库存] REAL
);

CREATE TABLE [提成设置] (
    [项目类别] TEXT COLLATE NOCASE,
    [项目编码] TEXT COLLATE NOCASE,
    [技师类型] TEXT COLLATE NOCASE,
    [轮单提成] REAL,
    [点单提成] REAL,
    [提成类别] INTEGER
);

-- Scratch: the commission dialog's list, by position.
CREATE TABLE [临时提成设置] (
    [技师类型] TEXT COLLATE NOCASE,
    [轮单提成] REAL,
    [点单提成] REAL,
    [提成类别] INTEGER
);

CREATE TABLE [班次] (
    [班次]       TEXT COLLATE NOCASE,
    [上班时间]   TEXT,
    [下班时间]   TEXT,
    [不自动轮班] INTEGER
);

CREATE TABLE [技师] (
    [编号]         TEXT COLLATE NOCASE,
    [姓名]         TEXT COLLATE NOCASE,
    [性别]         TEXT COLLATE NOCASE,
    [技师类型]     TEXT COLLATE NOCASE,
    [联系方式]     TEXT COLLATE NOCASE,
    [身份证号]     TEXT COLLATE NOCASE,
    [描述]         TEXT COLLATE NOCASE,
    [当前状态]     TEXT COLLATE NOCASE DEFAULT '闲',
    [服务班次]     TEXT COLLATE NOCASE DEFAULT '',
    [起始时间]     TEXT DEFAULT '00:00:00',
    [终止时间]     TEXT DEFAULT '23:59:59',
    [当前服务对象] TEXT COLLATE NOCASE DEFAULT ''
);

CREATE TABLE [技师排班] (
    [排班时间] TEXT,
    [技师编号] TEXT COLLATE NOCASE,
    [服务班次] TEXT COLLATE NOCASE DEFAULT '',
    [起始时间] TEXT DEFAULT '00:00:00',
    [终止时间] TEXT DEFAULT '23:59:59'
);

CREATE TABLE [技师类型] (
    [类型编号] TEXT COLLATE NOCASE,
    [技师类型] TEXT COLLATE NOCASE
);

-- [限制次数] is a count of checkouts per day compared with a row count; one
-- description calls it a number, another an integer; INTEGER it is.
CREATE TABLE [会员等级] (
    [会员等级]   TEXT COLLATE NOCASE,
    [初始积分]   INTEGER,
    [商品打折]   REAL,
    [房间费打折] REAL,
    [限制使用]   INTEGER,
    [限制次数]   INTEGER
);

CREATE TABLE [钟点计费] (
    [包厢计费类型]             TEXT COLLATE NOCASE,
    [计费单位(分钟)]           INTEGER,
    [单位价格(元)]             REAL,
    [计费时间片(分钟)]         INTEGER,
    [进店后多久开始计费(分钟)] INTEGER,
    [最高消费]                 REAL,
    [不足计费单位的计费方法]   TEXT COLLATE NOCASE,
    [费用1]                    REAL,
    [开单时间2]                INTEGER,
    [费用2]                    REAL
);

CREATE TABLE [优惠方案] (
    [方案名称]   TEXT COLLATE NOCASE,
    [消费金额]   REAL,
    [会员方案]   INTEGER,
    [非会员方案] INTEGER
);

CREATE TABLE [优惠明细] (
    [方案名称] TEXT COLLATE NOCASE,
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [打折比例] REAL
);

-- Scratch: the scheme dialog's item list, by position.
CREATE TABLE [临时优惠明细] (
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [打折比例] REAL
);

CREATE TABLE [操作人员] (
    [操作人员] TEXT COLLATE NOCASE,
    [操作密码] TEXT COLLATE NOCASE
);

CREATE TABLE [工作人员操作权限] (
    [操作人员]     TEXT COLLATE NOCASE,
    [系统功能类别] TEXT COLLATE NOCASE,
    [系统功能名称] TEXT COLLATE NOCASE,
    [操作权限]     INTEGER
);

-- Read in insertion order (rowid) when a new operator's rows are copied from it.
CREATE TABLE [操作权限集合表] (
    [系统功能类别] TEXT COLLATE NOCASE,
    [系统功能名称] TEXT COLLATE NOCASE
);

CREATE TABLE [交班信息] (
    [交班时间]     TEXT,
    [交班员工]     TEXT COLLATE NOCASE,
    [接班员工]     TEXT COLLATE NOCASE,
    [交接金额]     REAL,
    [本班收款金额] REAL,
    [上交营业款]   REAL,
    [下放营业款]   REAL,
    [签单金额]     REAL
);

CREATE TABLE [用户信息] (
    [用户名称] TEXT COLLATE NOCASE,
    [联系电话] TEXT COLLATE NOCASE,
    [电子邮箱] TEXT COLLATE NOCASE,
    [公司网址] TEXT COLLATE NOCASE,
    [联系地址] TEXT COLLATE NOCASE
);

CREATE INDEX idx_fjlx_mc_xz ON [房间类型] ([项目名称], [项目性质]);
CREATE INDEX idx_fjlx_xz ON [房间类型] ([项目性质]);
CREATE INDEX idx_splb_lb ON [商品类别] ([商品类别]);

-- A room's goods item takes the room number as its code without a check; a clash
-- (say a room numbered 001) must fail rather than leave two items that the room's
-- deletion would both remove.
CREATE UNIQUE INDEX idx_spxx_xmbm ON [商品信息] ([项目编码]);
CREATE INDEX idx_spxx_xmmc ON [商品信息] ([项目名称]);
CREATE INDEX idx_spxx_xmlb ON [商品信息] ([项目类别]);

CREATE INDEX idx_tcsz_xmbm_jslx ON [提成设置] ([项目编码], [技师类型]);
CREATE INDEX idx_tcsz_xmlb ON [提成设置] ([项目类别]);
CREATE INDEX idx_bc_bc ON [班次] ([班次]);
CREATE INDEX idx_js_bh ON [技师] ([编号]);
CREATE INDEX idx_jspb_jsbh ON [技师排班] ([技师编号]);
CREATE INDEX idx_jslx_lxbh ON [技师类型] ([类型编号]);
CREATE INDEX idx_hydj_hydj ON [会员等级] ([会员等级]);
CREATE INDEX idx_zdjf_lx ON [钟点计费] ([包厢计费类型]);
CREATE INDEX idx_yhfa_famc ON [优惠方案] ([方案名称]);
CREATE INDEX idx_yhfa_xfje ON [优惠方案] ([消费金额]);
CREATE INDEX idx_yhmx_famc_xmmc ON [优惠明细] ([方案名称], [项目名称]);

-- Log-in and the permission gate look operators up by name; duplicates would make
-- the password and the permission that apply ambiguous.
CREATE UNIQUE INDEX idx_czry_czry ON [操作人员] ([操作人员]);
CREATE UNIQUE INDEX idx_gzqx_czry_gnmc ON [工作人员操作权限] ([操作人员], [系统功能名称]);

CREATE INDEX idx_jbxx_jbsj ON [交班信息] ([交班时间]);

-- ---------------------------------------------------------------------------
-- stock: stock per store, documents, number registries, suppliers, stores,
-- cost analysis
-- ---------------------------------------------------------------------------

CREATE TABLE [商品库存] (
    [项目编码] TEXT COLLATE NOCASE,
    [仓库名称] TEXT COLLATE NOCASE,
    [数量]     REAL
);

CREATE TABLE [单据汇总] (
    [日期]     TEXT,
    [单号]     TEXT COLLATE NOCASE,
    [类型]     TEXT COLLATE NOCASE,
    [单位名称] TEXT COLLATE NOCASE,
    [经手员工] TEXT COLLATE NOCASE,
    [应付帐款] REAL,
    [已付帐款] REAL,
    [应收帐款] REAL,
    [已收帐款] REAL,
    [记录人]   TEXT COLLATE NOCASE,
    [登记时间] TEXT,
    [备注]     TEXT COLLATE NOCASE
);

CREATE TABLE [单据明细] (
    [货单编号] TEXT COLLATE NOCASE,
    [单据类型] TEXT COLLATE NOCASE,
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [单位]     TEXT COLLATE NOCASE,
    [单价]     REAL,
    [数量]     REAL,
    [金额]     REAL,
    [时间]     TEXT,
    [单位名称] TEXT COLLATE NOCASE
);

CREATE TABLE [进货单号] (
    [开单日期] TEXT,
    [单据号]   TEXT COLLATE NOCASE
);

CREATE TABLE [退货单号] (
    [开单日期] TEXT,
    [单据号]   TEXT COLLATE NOCASE
);

CREATE TABLE [调拨单号] (
    [开单日期] TEXT,
    [单据号]   TEXT COLLATE NOCASE
);

CREATE TABLE [损溢单号] (
    [开单日期] TEXT,
    [单据号]   TEXT COLLATE NOCASE
);

-- Scratch: the document being edited and the picker's list; read and written by
-- position as well as by name.
CREATE TABLE [临时货单] (
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [单位]     TEXT COLLATE NOCASE,
    [单价]     REAL,
    [数量]     REAL,
    [金额]     REAL,
    [当前时间] TEXT
);

CREATE TABLE [临时新增货单] (
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [单位]     TEXT COLLATE NOCASE,
    [单价]     REAL,
    [数量]     REAL,
    [金额]     REAL,
    [当前时间] TEXT
);

CREATE TABLE [供货商] (
    [单位编号] TEXT COLLATE NOCASE,
    [单位名称] TEXT COLLATE NOCASE,
    [联系人]   TEXT COLLATE NOCASE,
    [联系电话] TEXT COLLATE NOCASE,
    [联系地址] TEXT COLLATE NOCASE,
    [备注]     TEXT COLLATE NOCASE
);

CREATE TABLE [仓库信息] (
    [仓库编号] TEXT COLLATE NOCASE,
    [仓库名称] TEXT COLLATE NOCASE
);

-- Work table, rebuilt by each cost analysis.
CREATE TABLE [成本分析] (
    [项目类别] TEXT COLLATE NOCASE,
    [项目编码] TEXT COLLATE NOCASE,
    [项目名称] TEXT COLLATE NOCASE,
    [单位]     TEXT COLLATE NOCASE,
    [单位成本] REAL,
    [平均售价] REAL,
    [销售数量] REAL,
    [销售成本] REAL,
    [销售金额] REAL,
    [毛利]     REAL,
    [进货标记] INTEGER
);

-- Stock moves read-then-write one row per item and store; a second row would
-- split the quantity.
CREATE UNIQUE INDEX idx_spkc_xmbm_ckmc ON [商品库存] ([项目编码], [仓库名称]);
CREATE INDEX idx_spkc_ckmc ON [商品库存] ([仓库名称]);

CREATE INDEX idx_djhz_dh ON [单据汇总] ([单号]);
CREATE INDEX idx_djhz_rq ON [单据汇总] ([日期]);
CREATE INDEX idx_djhz_dwmc ON [单据汇总] ([单位名称]);
CREATE INDEX idx_djmx_hdbh ON [单据明细] ([货单编号]);
CREATE INDEX idx_djmx_sj ON [单据明细] ([时间]);
CREATE INDEX idx_djmx_dwmc ON [单据明细] ([单位名称]);

CREATE INDEX idx_jhdh_kdrq_djh ON [进货单号] ([开单日期], [单据号]);
CREATE INDEX idx_thdh_kdrq_djh ON [退货单号] ([开单日期], [单据号]);
CREATE INDEX idx_dbdh_kdrq_djh ON [调拨单号] ([开单日期], [单据号]);
CREATE INDEX idx_sydh_kdrq_djh ON [损溢单号] ([开单日期], [单据号]);

CREATE INDEX idx_ghs_dwbh ON [供货商] ([单位编号]);
CREATE INDEX idx_ckxx_ckbh ON [仓库信息] ([仓库编号]);
CREATE INDEX idx_cbfx_xmbm ON [成本分析] ([项目编码]);

-- ---------------------------------------------------------------------------
-- reports and finance: report work tables, income and expense records and types
-- ---------------------------------------------------------------------------

-- Work table, rebuilt by each per-date report.
CREATE TABLE [月营业报表] (
    [结算日期]  TEXT,
    [消费金额]  REAL,
    [优惠金额]  REAL,
    [实收金额]  REAL,
    [签单/抹零] REAL,
    [现金]      REAL,
    [储值卡]    REAL,
    [代金券]    REAL,
    [信用卡]    REAL
);

-- Work table, rebuilt by each goods summary.
CREATE TABLE [商品消费汇总] (
    [消费项目] TEXT COLLATE NOCASE,
    [销售数量] REAL,
    [销售单价] REAL,
    [销售金额] REAL
);

-- Income positive, expenses negative.
CREATE TABLE [费用收入] (
    [日期]     TEXT,
    [项目名称] TEXT COLLATE NOCASE,
    [项目类型] TEXT COLLATE NOCASE,
    [金额]     REAL,
    [经办人]   TEXT COLLATE NOCASE,
    [操作员]   TEXT COLLATE NOCASE,
    [备注]     TEXT COLLATE NOCASE
);

-- The leading column is never named by the program: inserts leave it out and the
-- type list hides it, so an autonumber [编号] fills it.
CREATE TABLE [收入项目] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [类型名称] TEXT COLLATE NOCASE,
    [附加说明] TEXT COLLATE NOCASE
);

CREATE TABLE [费用项目] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [类型名称] TEXT COLLATE NOCASE,
    [附加说明] TEXT COLLATE NOCASE
);

-- Work table, rebuilt by each income and expense summary.
CREATE TABLE [费用收入汇总] (
    [项目名称] TEXT COLLATE NOCASE,
    [总金额]   REAL,
    [项目类型] TEXT COLLATE NOCASE,
    [附加说明] TEXT COLLATE NOCASE
);

-- Work table of labelled lines, read back in insertion order; the amounts are
-- text because the margin line holds a percentage or a phrase.
CREATE TABLE [经营情况] (
    [项目名称]      TEXT COLLATE NOCASE,
    [发生金额(元)]  TEXT COLLATE NOCASE,
    [累计金额(元)]  TEXT COLLATE NOCASE
);

-- Work tables of the commission statistics.
CREATE TABLE [员工提成汇总] (
    [技师编号] TEXT COLLATE NOCASE,
    [技师姓名] TEXT COLLATE NOCASE,
    [提成金额] REAL
);

CREATE TABLE [员工提成明细] (
    [服务时间] TEXT,
    [服务项目] TEXT COLLATE NOCASE,
    [提成类型] TEXT COLLATE NOCASE,
    [消费总额] REAL,
    [提成比例] REAL,
    [提成金额] REAL
);

CREATE INDEX idx_yyybb_jsrq ON [月营业报表] ([结算日期]);
CREATE INDEX idx_spxfhz_xfxm ON [商品消费汇总] ([消费项目]);
CREATE INDEX idx_fysr_rq ON [费用收入] ([日期]);
CREATE INDEX idx_fysr_xmmc_rq ON [费用收入] ([项目名称], [日期]);
CREATE INDEX idx_srxm_lxmc ON [收入项目] ([类型名称]);
CREATE INDEX idx_fyxm_lxmc ON [费用项目] ([类型名称]);
CREATE INDEX idx_fysrhz_xmmc ON [费用收入汇总] ([项目名称]);
CREATE INDEX idx_ygtchz_jsbh ON [员工提成汇总] ([技师编号]);
CREATE INDEX idx_ygtcmx_fwsj ON [员工提成明细] ([服务时间]);

-- ---------------------------------------------------------------------------
-- Rows a new database starts with
-- ---------------------------------------------------------------------------

-- Checkout rules: no rounding, no discount mode on, rates 1.
INSERT INTO [消费设置] ([结帐取整], [结帐四舍五入], [启用全场打折], [全场打折比率],
    [启用消费打折], [消费打折金额], [消费打折], [会员打折], [非会员打折],
    [启用消费优惠], [消费优惠金额], [优惠金额], [会员优惠], [非会员优惠],
    [启用消费打折方案], [任意打折])
VALUES (0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Member rules: points and the top-up ratio off; divisor and ratio 1 so that
-- switching them on cannot divide by zero.
INSERT INTO [会员设置] ([启用积分], [消费积分], [启用比例], [折对比例], [启用提醒], [生日提醒])
VALUES (0, 1, 0, 1, 0, 0);

INSERT INTO [技师状态] ([启用状态], [自动排班], [连续服务])
VALUES (0, 0, 0);

-- Whole-day tariff: a new day from 06:00, half a day more after 12:00, a whole day
-- after 18:00, 30 minutes' grace; both switches to whole-day billing off.
INSERT INTO [全天计费] ([全天计费], [半天计费], [一天计费], [宽限时间], [不足一天计费],
    [小时转全天], [时间转全天])
VALUES ('06:00:00', '12:00:00', '18:00:00', 30, 0, 0, '00:00:00');

INSERT INTO [用户信息] ([用户名称], [联系电话], [电子邮箱], [公司网址], [联系地址])
VALUES ('澜岳休闲洗浴中心', '', '', '', '');

-- lanyue-initdb replaces the empty password with a hash.
INSERT INTO [操作人员] ([操作人员], [操作密码]) VALUES ('超级用户', '');

-- The gated functions, in the order new operators' permission rows are copied.
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES
    ('前台', '顾客开单'),
    ('前台', '预订管理'),
    ('前台', '宾客结帐'),
    ('前台', '更换房间'),
    ('前台', '修改登记'),
    ('前台', '手牌状态'),
    ('前台', '合并帐单'),
    ('前台', '已挂帐单结帐'),
    ('前台', '代金券管理'),
    ('前台', '技师管理'),
    ('系统', '系统设置'),
    ('财务', '财务管理'),
    ('系统', '操作权限'),
    ('系统', '数据备份'),
    ('系统', '数据恢复'),
    ('系统', '数据压缩'),
    ('系统', '数据清理'),
    ('会员', '添加会员'),
    ('会员', '修改会员'),
    ('会员', '删除会员'),
    ('会员', '会员充值'),
    ('会员', '会员转帐'),
    ('会员', '兑换商品'),
    ('会员', '改密码'),
    ('查询', '收银明细查询'),
    ('查询', '宾客消费明细'),
    ('查询', '结帐单查询'),
    ('查询', '服务生提成查询'),
    ('查询', '商品消费统计'),
    ('查询', '营业报表'),
    ('查询', '来宾信息查询'),
    ('查询', '挂帐单查询'),
    ('商品', '采购进货'),
    ('商品', '采购退货'),
    ('商品', '库存调拨'),
    ('商品', '报损报溢'),
    ('商品', '单据查询'),
    ('商品', '库存查询'),
    ('商品', '成本分析'),
    ('商品', '库存报警'),
    ('商品', '商品设置'),
    ('商品', '供货商信息'),
    ('商品', '仓库设置');

-- Service items go through the technician chooser; basic goods do not.
INSERT INTO [商品类别] ([商品类别], [是否需要服务生提供服务]) VALUES
    ('基础类', '不需要'),
    ('服务类', '需要');

-- The bath fees; a price of 0 books no bath-fee line until the venue sets one.
INSERT INTO [商品信息] ([项目编码], [项目类别], [项目名称], [单位], [单位成本], [计费方式],
    [预设单价], [当前库存], [进货标记], [允许兑换], [兑换积分], [销售总数], [报警库存]) VALUES
    ('001', '基础类', '男浴资', '', 0, '预设单价', 0, 0, 0, 0, 0, 0, 0),
    ('002', '基础类', '女浴资', '', 0, '预设单价', 0, 0, 0, 0, 0, 0, 0);

INSERT INTO [供货商] ([单位编号], [单位名称], [联系人], [联系电话], [联系地址], [备注])
VALUES ('000', '普通供货商', '', '', '', '');

INSERT INTO [仓库信息] ([仓库编号], [仓库名称]) VALUES ('000', '主仓库');

-- The schema version of this file; later changes are upgrade steps of the program.
PRAGMA user_version = 1;
