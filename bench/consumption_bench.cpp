// Adding consumption and assigning technicians over three years of business: 4.4 million
// consumption lines, a million registrations, 440,000 commission records, 2,000 tags and rooms in
// 91 types, 5,000 goods and about 1,000 open bills. The data set is generated once into the
// build folder and copied for each run. Each action is timed without its commit (the commit is
// timed on its own) and against the time SQLite spends in its statements; the query plans of the
// statements are printed on the file without statistics and after ANALYZE.
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/provision.h"
#include "reception/consumption.h"
#include "reception/linechanges.h"
#include "reception/technicians.h"
#include "reception/zjxfform.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QByteArray kKey = "bench-key";
std::unique_ptr<TzorvexDMForm> g_dm;

void run(data::Connection& c, const QString& sql)
{
    data::Query(c, sql).execSQL();
}

// Three years up to 2026-01-15, all in SQL so that it takes seconds, not minutes.
void generate(const QString& path)
{
    data::provisionDatabase(path, kKey, QStringLiteral("8888"));
    TzorvexDMForm dm;
    dm.openDatabase(path, kKey);
    data::Connection& c = dm.mainADOC;
    data::Transaction t(c);
    const QString numbers = QStringLiteral("with recursive n(i) as (select 0 union all select i+1 from n where i<%1) ");
    // 81 hand-tag types with 1,900 tags; 10 room types with 100 rooms, each with its goods item.
    run(c, numbers.arg(80) + "insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],"
                             "[全天房价],[超员费],[消费浴资],[免浴资]) "
                             "select '牌'||i, case i%2 when 0 then '男' else '女' end,'',0,0,0,0,'男浴资',0 from n");
    run(c, numbers.arg(9) + "insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],[全天房价],"
                            "[超员费],[消费浴资],[免浴资]) select '房型'||i,'包间','钟点A',4,100,300,20,'无',1 from n");
    run(c, "insert into [钟点计费] values ('钟点A',60,30,15,0,0,'按一个计费单位计费',0,0,0)");
    run(c, numbers.arg(1899) + "insert into [手牌房间] ([编号],[名称],[性质],[状态]) select printf('%04d',i),"
                               "'牌'||(i%81), case (i%81)%2 when 0 then '男' else '女' end,"
                               "case when i<1000 then '占用' else '可供' end from n");
    run(c, numbers.arg(99) + "insert into [手牌房间] ([编号],[名称],[性质],[状态]) "
                             "select printf('R%03d',i),'房型'||(i%10),'包间','可供' from n");
    // 50 goods categories, every fifth a service; 5,000 goods, and the rooms' items.
    run(c, numbers.arg(49) + "insert into [商品类别] select '类别'||i, case i%5 when 0 then '需要' else '不需要' end "
                             "from n");
    run(c, numbers.arg(9) + "insert into [商品类别] select '房型'||i,'不需要' from n");
    run(c, numbers.arg(4999) + "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[计费方式],[预设单价],"
                               "[当前库存]) select printf('G%04d',i),'类别'||(i%50),'商品'||printf('%04d',i),'',"
                               "'预设单价',10+i%90,100 from n");
    run(c, numbers.arg(99) +
               "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[计费方式],[预设单价],"
               "[当前库存]) select printf('R%03d',i),'房型'||(i%10),printf('R%03d包间',i),'','钟点A',300,0 "
               "from n");
    // 200 technicians on duty all day; rules for every service item and both types.
    run(c, numbers.arg(199) +
               "insert into [技师] ([编号],[姓名],[性别],[技师类型],[当前状态]) select "
               "printf('T%03d',i),'技师'||i,'女',case i%2 when 0 then '高级' else '初级' end,'闲' from n");
    run(c, "insert into [提成设置] select [项目类别],[项目编码],'高级',10,15,1 from [商品信息] where [项目类别] in "
           "(select [商品类别] from [商品类别] where [是否需要服务生提供服务]='需要')");
    run(c, "insert into [提成设置] select [项目类别],[项目编码],'初级',0.1,0.15,2 from [商品信息] where [项目类别] in "
           "(select [商品类别] from [商品类别] where [是否需要服务生提供服务]='需要')");
    // A million settled registrations, 914 a day from 2023-01-16. {B} stands for the registration's
    // index (the SQL holds printf formats, so no QString::arg here).
    const QString bill = QStringLiteral("'KD'||strftime('%Y%m%d',date('2023-01-16','+'||({B}/914)||' days'))||"
                                        "printf('%04d',{B}%914+1)");
    const QString day = QStringLiteral("date('2023-01-16','+'||({B}/914)||' days')");
    auto on = [](QString text, const QString& index) { return text.replace(QStringLiteral("{B}"), index); };
    run(c,
        numbers.arg(999999) + QStringLiteral("insert into [顾客开单] select printf('%04d',i%1900),0,100,{BILL},"
                                             "{DAY}||' 00:00:00',datetime({DAY},'+10 hours','+'||(i%600)||' minutes'),"
                                             "'',1,'*',datetime({DAY},'+23 hours'),'已离店','ZD' from n")
                                  .replace(QStringLiteral("{BILL}"), on(bill, "i"))
                                  .replace(QStringLiteral("{DAY}"), on(day, "i")));
    // 4.4 million settled lines on them: every 50th a room line, the rest goods.
    const QString b = QStringLiteral("(i*5/22)");
    run(c, numbers.arg(4399999) +
               QStringLiteral("insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],"
                              "[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) select {BILL},"
                              "printf('%04d',{B}%1900), case when i%50=0 then printf('R%03d包间',i%100) else "
                              "'商品'||printf('%04d',i%5000) end,10,1,1,10,datetime({DAY},'+11 hours'),'*','收银员',"
                              "'预设单价',1 from n")
                   .replace(QStringLiteral("{BILL}"), on(bill, b))
                   .replace(QStringLiteral("{DAY}"), on(day, b))
                   .replace(QStringLiteral("{B}"), b));
    run(c, "insert into [员工提成] select 'T001','技师1',[消费项目],10,1,10,1,'轮单',1,[手牌号],[帐单号],[消费时间],"
           "[编号] from [顾客消费] where [编号]%10=0");
    // Today: about 1,000 open bills, three lines each.
    run(c, numbers.arg(999) + "insert into [顾客开单] select printf('%04d',i),0,30,'KD20260115'||printf('%04d',i+1),"
                              "'2026-01-15 00:00:00','2026-01-15 09:00:00','',0,'*',null,'正在消费','*' from n");
    run(c, "with recursive n(i) as (select 0 union all select i+1 from n where i<2999) insert into [顾客消费] "
           "([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[消费时间],[服务生],[记帐人],"
           "[计费方式],[结帐标志]) select 'KD20260115'||printf('%04d',i/3+1),printf('%04d',i/3),"
           "'商品'||printf('%04d',i%5000),10,1,1,10,'2026-01-15 09:30:00','*','收银员','预设单价',0 from n");
    t.commit();
}

// The data set of this build, generated at the first run.
QString dataSet()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/reception-three-years.vrd");
    if (!QFile::exists(file)) {
        std::fprintf(stderr, "generating %s ...\n", qPrintable(file));
        const QString partial = file + QStringLiteral(".part");
        QFile::remove(partial);
        generate(partial);
        QFile::rename(partial, file);
    }
    return file;
}

// The statements an action runs, with their values written in, as SQLite ran them.
std::vector<std::string>* g_recording = nullptr;
int record(unsigned type, void*, void* statement, void*)
{
    if (type != SQLITE_TRACE_STMT || !g_recording)
        return 0;
    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (text) {
        const std::string sql(text);
        sqlite3_free(text);
        // The transaction's own statements are the layer's, not the action's.
        for (const char* own : {"begin", "commit", "rollback", "savepoint", "release"})
            if (sql.rfind(own, 0) == 0)
                return 0;
        g_recording->push_back(sql);
    }
    return 0;
}

std::vector<std::string> recordStatements(const std::function<void()>& action)
{
    std::vector<std::string> statements;
    g_recording = &statements;
    sqlite3_trace_v2(g_dm->mainADOC.handle(), SQLITE_TRACE_STMT, record, nullptr);
    {
        data::Transaction t(g_dm->mainADOC);
        action();
    } // rolled back
    sqlite3_trace_v2(g_dm->mainADOC.handle(), 0, nullptr, nullptr);
    g_recording = nullptr;
    return statements;
}

// The same statements straight through SQLite, in a transaction that is rolled back.
double replaySeconds(const std::vector<std::string>& statements)
{
    sqlite3* db = g_dm->mainADOC.handle();
    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
    const auto begin = std::chrono::steady_clock::now();
    for (const std::string& sql : statements)
        sqlite3_exec(
            db, sql.c_str(), [](void*, int, char**, char**) { return 0; }, nullptr, nullptr);
    const auto end = std::chrono::steady_clock::now();
    sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
    return std::chrono::duration<double>(end - begin).count();
}

void reportAgainstBareSql(benchmark::State& state, double actionSeconds, double bareSeconds, size_t statements)
{
    const double n = double(state.iterations());
    state.counters["bare_sql_ms"] = benchmark::Counter(bareSeconds * 1e3 / n);
    state.counters["to_bare_sql"] = benchmark::Counter(bareSeconds > 0 ? actionSeconds / bareSeconds : 0);
    state.counters["statements"] = benchmark::Counter(double(statements));
}

// Times action without its commit (each iteration is rolled back, so every iteration finds the
// same database), and the bare SQL of the action beside it.
void timeAction(benchmark::State& state, const std::function<void(int)>& action)
{
    const std::vector<std::string> statements = recordStatements([&] { action(0); });
    double actionSeconds = 0, bareSeconds = 0;
    int i = 0;
    for (auto _ : state) {
        {
            data::Transaction t(g_dm->mainADOC);
            const auto begin = std::chrono::steady_clock::now();
            action(i++);
            const auto end = std::chrono::steady_clock::now();
            const double seconds = std::chrono::duration<double>(end - begin).count();
            state.SetIterationTime(seconds);
            actionSeconds += seconds;
        }
        bareSeconds += replaySeconds(statements);
    }
    reportAgainstBareSql(state, actionSeconds, bareSeconds, statements.size());
}

reception::Addition goods(int i)
{
    reception::Addition a;
    a.tag = QStringLiteral("%1").arg(i % 1000, 4, 10, QLatin1Char('0'));
    a.bill = QStringLiteral("KD20260115%1").arg(i % 1000 + 1, 4, 10, QLatin1Char('0'));
    a.itemCode = QStringLiteral("G%1").arg(1 + 5 * (i % 900), 4, 10, QLatin1Char('0')); // not a service
    a.itemName = QStringLiteral("商品%1").arg(1 + 5 * (i % 900), 4, 10, QLatin1Char('0'));
    a.unitPrice = 12.5;
    a.quantity = 2;
    a.operatorName = QStringLiteral("收银员");
    return a;
}

void BM_AddGoodsLine(benchmark::State& state)
{
    timeAction(state, [](int i) { reception::AddConsumption(*g_dm, goods(i)); });
}
BENCHMARK(BM_AddGoodsLine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddServiceWithTechnician(benchmark::State& state)
{
    data::Query(g_dm->mainADOC, "update [技师状态] set [启用状态]=1").execSQL();
    timeAction(state, [](int i) {
        reception::Addition a = goods(i);
        a.itemCode = QStringLiteral("G%1").arg(5 * (i % 900), 4, 10, QLatin1Char('0')); // a service
        a.itemName = QStringLiteral("商品%1").arg(5 * (i % 900), 4, 10, QLatin1Char('0'));
        reception::ServiceChoice choice;
        choice.technician = QStringLiteral("T%1").arg(i % 200, 3, 10, QLatin1Char('0'));
        choice.reminderMinutes = 60;
        choice.minutesText = QStringLiteral("60");
        a.service = choice;
        reception::AddConsumption(*g_dm, a);
    });
}
BENCHMARK(BM_AddServiceWithTechnician)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AddRoomItem(benchmark::State& state)
{
    timeAction(state, [](int i) {
        reception::Addition a = goods(i);
        a.itemCode = QStringLiteral("R%1").arg(i % 100, 3, 10, QLatin1Char('0'));
        a.itemName = a.itemCode + QStringLiteral("包间");
        a.unitPrice = reception::ChosenItemPrice(*g_dm, a.itemName, QStringLiteral("房型%1").arg(i % 10), 300);
        a.quantity = 1;
        reception::AddConsumption(*g_dm, a);
    });
}
BENCHMARK(BM_AddRoomItem)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReassignRoomAttendant(benchmark::State& state)
{
    timeAction(state, [](int i) {
        reception::Addition a = goods(i);
        a.itemCode = QStringLiteral("R%1").arg(i % 100, 3, 10, QLatin1Char('0'));
        a.itemName = a.itemCode + QStringLiteral("包间");
        reception::AddConsumption(*g_dm, a);
        reception::ServiceChoice choice;
        choice.technician = QStringLiteral("T%1").arg(i % 200, 3, 10, QLatin1Char('0'));
        reception::ReassignService(*g_dm, {a.itemName, QStringLiteral("房型%1").arg(i % 10), a.itemCode}, choice);
    });
}
BENCHMARK(BM_ReassignRoomAttendant)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first of today's open lines of tag t (three per tag, numbered after the settled ones).
struct OpenLine
{
    qint64 id;
    QString tag;
    QString bill;
    QString item;
};
OpenLine openLine(int i)
{
    const int t = i % 1000;
    return {4400001 + 3 * t, QStringLiteral("%1").arg(t, 4, 10, QLatin1Char('0')),
            QStringLiteral("KD20260115%1").arg(t + 1, 4, 10, QLatin1Char('0')),
            QStringLiteral("商品%1").arg(3 * t % 5000, 4, 10, QLatin1Char('0'))};
}

void BM_ReturnLine(benchmark::State& state)
{
    timeAction(state, [](int i) {
        const OpenLine line = openLine(i);
        reception::LineReturn r;
        r.bill = line.bill;
        r.tag = line.tag;
        r.item = line.item;
        r.unitPrice = 10;
        r.waiter = QStringLiteral("*");
        r.billingMode = reception::BillingModeOfLine(*g_dm, line.id);
        r.line = line.id;
        r.quantity = 1;
        r.operatorName = QStringLiteral("收银员");
        // What the window reads before it shows, and the return itself.
        reception::ReturnableQuantity(*g_dm, line.bill, line.tag, line.item);
        reception::ReturnLine(*g_dm, r);
    });
}
BENCHMARK(BM_ReturnLine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GiveLine(benchmark::State& state)
{
    timeAction(state, [](int i) {
        const OpenLine line = openLine(i);
        reception::giftRefusal(*g_dm, line.bill, line.tag, line.item, 1);
        reception::GiveLine(*g_dm, line.id, QStringLiteral("收银员"));
    });
}
BENCHMARK(BM_GiveLine)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TransferLine(benchmark::State& state)
{
    timeAction(state, [](int i) {
        const OpenLine line = openLine(i);
        reception::TransferLine(*g_dm, line.id, line.bill, line.tag, openLine(i + 1).tag);
    });
}
BENCHMARK(BM_TransferLine)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the commit of one addition adds on this machine's disk.
void BM_AddGoodsLineWithCommit(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        data::Transaction t(g_dm->mainADOC);
        reception::AddConsumption(*g_dm, goods(i++));
        t.commit();
    }
}
BENCHMARK(BM_AddGoodsLineWithCommit)->Unit(benchmark::kMillisecond);

// The launcher: 5,000 goods in the grid and the tree, the tag's lines.
void BM_OpenAddConsumptionWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog* d) {
        if (auto* w = qobject_cast<TzjxfForm*>(d))
            w->BitBtn6Click();
        return int(QDialog::Accepted);
    });
    auto open = [](int i) {
        app::forms().mainForm->PrepareAddConsumptionWindow(QStringLiteral("%1").arg(i % 1000, 4, 10, QLatin1Char('0')));
    };
    const std::vector<std::string> statements = recordStatements([&] { open(0); });
    double actionSeconds = 0, bareSeconds = 0;
    int i = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        open(i++);
        actionSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        bareSeconds += replaySeconds(statements);
        state.ResumeTiming();
    }
    reportAgainstBareSql(state, actionSeconds, bareSeconds, statements.size());
}
BENCHMARK(BM_OpenAddConsumptionWindow)->Unit(benchmark::kMillisecond);

// The statements of the add, the chooser and the launcher, with values of the data set.
struct Statement
{
    const char* what;
    const char* sql;
};
const Statement kStatements[] = {
    {"open bill of a tag", "select * from [顾客开单] where [手牌号]='0005' and [结帐标志]=0 order by rowid"},
    {"lines of a bill and tag",
     "select [编号],[手牌号],[消费项目] from [顾客消费] where [帐单号]='KD202601150006' and [手牌号]='0005' "
     "order by rowid"},
    {"room on an open line",
     "select [手牌号] from [顾客消费] where [消费项目]='R005包间' and [结帐标志]=0 order by [编号] limit 1"},
    {"newest open line of a room",
     "select [编号],[手牌号],[帐单号],[消费数量],[项目单价] from [顾客消费] where [消费项目]='R005包间' and "
     "[结帐标志]=0 order by [编号] desc limit 1"},
    {"bath-fee waiver",
     "update [顾客消费] set [项目单价]=0,[消费金额]=0,[消费项目]=[消费项目]||'(赠)' where [帐单号]='KD202601150006' "
     "and [手牌号]='0005' and instr([消费项目],'浴资')>0 and instr([消费项目],'(赠)')=0"},
    {"tag total: sum", "select sum([消费金额]) from [顾客消费] where [帐单号]='KD202601150006' and [手牌号]='0005'"},
    {"tag total: update", "update [顾客开单] set [消费金额]=1 where [帐单号]='KD202601150006' and [手牌号]='0005'"},
    {"commission of a line", "select [技师编号] from [员工提成] where [服务项目]='R005包间' and [标记编号]=4400001 "
                             "order by rowid limit 1"},
    {"commission taken over", "update [员工提成] set [技师编号]='T002' where [标记编号]=4400001"},
    {"returnable quantity", "select total([消费数量]) from [顾客消费] where [帐单号]='KD202601150006' and "
                            "[手牌号]='0005' and ([消费项目]='商品0015' or [消费项目]='商品0015(退)')"},
    {"return of a line", "select 1 from [顾客消费] where [帐单号]='KD202601150006' and [手牌号]='0005' and "
                         "[消费项目]='商品0015(退)' limit 1"},
    {"line by number", "select [计费方式] from [顾客消费] where [编号]=4400016"},
    {"commission returned", "update [员工提成] set [数量]=max([数量]-1,0) where [标记编号]=4400016"},
    {"line moved", "update [顾客消费] set [帐单号]='KD202601150007',[手牌号]='0006' where [编号]=4400016"},
    {"item by code", "select [项目类别],[计费方式] from [商品信息] where [项目编码]='G0005' order by rowid"},
    {"room type", "select [最低消费],[免浴资] from [房间类型] where [项目名称]='房型5' and [项目性质]='包间' "
                  "order by rowid"},
    {"room by number", "select [状态] from [手牌房间] where [编号]='R005'"},
    {"technician", "select [编号],[姓名] from [技师] where [编号]='T005' order by rowid limit 1"},
    {"commission rule", "select [轮单提成] from [提成设置] where [项目类别]='类别0' and [项目编码]='G0000' and "
                        "[技师类型]='高级' order by rowid limit 1"},
    {"goods grid", "select [项目编码],[项目类别],[项目名称],[预设单价] as [单价],[当前库存] from [商品信息] "
                   "order by [项目编码]"},
};

bool printPlans(data::Connection& c, const char* heading)
{
    std::printf("-- query plans %s --\n", heading);
    bool clean = true;
    for (const Statement& s : kStatements) {
        data::Query plan(c, QStringLiteral("explain query plan ") + QString::fromUtf8(s.sql));
        plan.open();
        for (plan.first(); !plan.eof(); plan.next()) {
            const QString detail = plan.text(QStringLiteral("detail"));
            bool scan = false;
            for (const char* growing : {"顾客消费", "顾客开单", "员工提成"})
                if (detail.startsWith(QStringLiteral("SCAN TABLE %1").arg(QString::fromUtf8(growing))))
                    scan = true;
            clean = clean && !scan;
            std::printf("%-28s %s%s\n", s.what, qPrintable(detail), scan ? "   <-- SCAN OF A GROWING TABLE" : "");
        }
    }
    std::printf("-- %s --\n", clean ? "no scan of a growing table" : "A GROWING TABLE IS SCANNED");
    return clean;
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString source = dataSet();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qz.vrd"));
    QFile::copy(source, path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    g_dm = std::make_unique<TzorvexDMForm>();
    g_dm->openDatabase(path, kKey);
    zorvexDMForm = g_dm.get();
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(20, 0, 0)));

    bool clean = printPlans(g_dm->mainADOC, "without statistics");
    data::Query(g_dm->mainADOC, "analyze").execSQL();
    clean = printPlans(g_dm->mainADOC, "after ANALYZE") && clean;

    app::forms().createAll();
    app::forms().LoginForm->CurrentOperator = QStringLiteral("收银员");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app::forms().destroyAll();
    zorvexDMForm = nullptr;
    g_dm.reset();
    return clean ? 0 : 1;
}
