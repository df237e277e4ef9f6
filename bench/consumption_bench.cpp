// Adding consumption and assigning technicians on three years of business (the shared data set:
// 4.4 million consumption lines, a million registrations, half a million commission records,
// 5,000 goods, about 1,000 open bills). Each addition goes on an open bill of the data set with
// goods, services, free technicians and free rooms of the data set, and is timed without its
// commit (rolled back, so every run finds the same file; the commit is timed on its own) against
// the bare SQL it issues. The plans of the statements are printed without statistics and after
// ANALYZE.
#include "dataset.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "reception/consumption.h"
#include "reception/technicians.h"
#include "reception/zjxfform.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

const QString kOperator = QStringLiteral("收银员1");

TzorvexDMForm* g_dm = nullptr;
sqlite3* g_db = nullptr;
int g_run = 0; // moves on after each iteration: each takes another bill, item and technician

struct OpenTag
{
    QString tag;
    QString bill;
};
struct Goods
{
    QString code;
    QString name;
    double price = 0;
};
struct Room
{
    QString number;
    QString type;
};
QList<OpenTag> g_openTags;
QList<Goods> g_goods;    // stocked goods
QList<Goods> g_services; // items of a category served by a technician
QStringList g_technicians;
QList<Room> g_freeRooms;

QList<Goods> readGoods(const QString& sql)
{
    data::Query q(g_dm->mainADOC, sql);
    q.bind(QStringLiteral("xy"), QStringLiteral("需要"));
    q.open();
    QList<Goods> goods;
    for (; !q.eof(); q.next())
        goods.append({q.text(QStringLiteral("项目编码")), q.text(QStringLiteral("项目名称")),
                      q.real(QStringLiteral("预设单价"))});
    return goods;
}

void pickFixtures()
{
    data::Connection& c = g_dm->mainADOC;
    data::Query open(c, QStringLiteral("select [手牌号],[帐单号] from [顾客开单] where [结帐标志]=0 order by rowid"));
    open.open();
    for (; !open.eof(); open.next())
        g_openTags.append({open.text(QStringLiteral("手牌号")), open.text(QStringLiteral("帐单号"))});
    g_goods = readGoods(QStringLiteral("select [项目编码],[项目名称],[预设单价] from [商品信息] where [进货标记]<>0 "
                                       "order by [项目编码]"));
    g_services = readGoods(QStringLiteral("select [项目编码],[项目名称],[预设单价] from [商品信息] where [项目类别] in "
                                          "(select [商品类别] from [商品类别] where [是否需要服务生提供服务]=:xy) "
                                          "order by [项目编码]"));
    data::Query technicians(c, QStringLiteral("select [编号] from [技师] where [当前状态]=:zt order by [编号]"));
    technicians.bind(QStringLiteral("zt"), QStringLiteral("闲"));
    technicians.open();
    for (; !technicians.eof(); technicians.next())
        g_technicians << technicians.text(QStringLiteral("编号"));
    data::Query rooms(c, QStringLiteral("select [编号],[名称] from [手牌房间] where [性质]=:bj and [状态]=:kg "
                                        "order by [编号]"));
    rooms.bind(QStringLiteral("bj"), QStringLiteral("包间"));
    rooms.bind(QStringLiteral("kg"), QStringLiteral("可供"));
    rooms.open();
    for (; !rooms.eof(); rooms.next())
        g_freeRooms.append({rooms.text(QStringLiteral("编号")), rooms.text(QStringLiteral("名称"))});
    if (g_openTags.isEmpty() || g_goods.isEmpty() || g_services.isEmpty() || g_technicians.isEmpty() ||
        g_freeRooms.isEmpty())
        throw std::runtime_error("the data set lacks open bills, goods, services, free technicians or free rooms");
    std::printf("Fixtures from the data set: %lld open tags, %lld stocked goods, %lld services, %lld free "
                "technicians, %lld free rooms\n",
                static_cast<long long>(g_openTags.size()), static_cast<long long>(g_goods.size()),
                static_cast<long long>(g_services.size()), static_cast<long long>(g_technicians.size()),
                static_cast<long long>(g_freeRooms.size()));
}

template <class T> const T& nth(const QList<T>& list, int k)
{
    return list.at(k % list.size());
}

reception::Addition goods(const Goods& item)
{
    const OpenTag& open = nth(g_openTags, g_run * 7);
    reception::Addition a;
    a.tag = open.tag;
    a.bill = open.bill;
    a.itemCode = item.code;
    a.itemName = item.name;
    a.unitPrice = item.price;
    a.quantity = 2;
    a.operatorName = kOperator;
    return a;
}

reception::ServiceChoice technician()
{
    reception::ServiceChoice choice;
    choice.technician = g_technicians.at(g_run % g_technicians.size());
    choice.reminderMinutes = 60;
    choice.minutesText = QStringLiteral("60");
    return choice;
}

reception::Addition roomItem()
{
    const Room& room = nth(g_freeRooms, g_run);
    reception::Addition a = goods({room.number, room.number + QStringLiteral("包间"), 0});
    a.unitPrice = reception::ChosenItemPrice(*g_dm, a.itemName, room.type, 0);
    a.quantity = 1;
    return a;
}

// The action inside a transaction left without commit: rolled back when it ends.
void rolledBack(benchmark::State& state, const std::function<void()>& action)
{
    bench::measureAgainstSql(
        state, g_db,
        [&] {
            data::Transaction t(g_dm->mainADOC);
            action();
        },
        [] { ++g_run; });
}

void addGoodsLine()
{
    reception::AddConsumption(*g_dm, goods(nth(g_goods, g_run * 13)));
}

void BM_AddGoodsLine(benchmark::State& state)
{
    rolledBack(state, addGoodsLine);
}
BENCHMARK(BM_AddGoodsLine)->Unit(benchmark::kMillisecond)->Iterations(30);

void addServiceWithTechnician()
{
    reception::Addition a = goods(nth(g_services, g_run * 11));
    a.quantity = 1;
    a.service = technician();
    reception::AddConsumption(*g_dm, a);
}

void BM_AddServiceWithTechnician(benchmark::State& state)
{
    rolledBack(state, addServiceWithTechnician);
}
BENCHMARK(BM_AddServiceWithTechnician)->Unit(benchmark::kMillisecond)->Iterations(30);

void addRoomItem()
{
    reception::AddConsumption(*g_dm, roomItem());
}

void BM_AddRoomItem(benchmark::State& state)
{
    rolledBack(state, addRoomItem);
}
BENCHMARK(BM_AddRoomItem)->Unit(benchmark::kMillisecond)->Iterations(30);

void reassignRoomAttendant()
{
    const reception::Addition a = roomItem();
    reception::AddConsumption(*g_dm, a);
    reception::ReassignService(*g_dm, {a.itemName, nth(g_freeRooms, g_run).type, a.itemCode}, technician());
}

void BM_ReassignRoomAttendant(benchmark::State& state)
{
    rolledBack(state, reassignRoomAttendant);
}
BENCHMARK(BM_ReassignRoomAttendant)->Unit(benchmark::kMillisecond)->Iterations(30);

// What the commit of one addition adds on this machine's disk: the lines stay in the copy.
void BM_AddGoodsLineWithCommit(benchmark::State& state)
{
    bench::measureAgainstSql(
        state, g_db,
        [] {
            data::Transaction t(g_dm->mainADOC);
            addGoodsLine();
            t.commit();
        },
        [] { ++g_run; });
}
BENCHMARK(BM_AddGoodsLineWithCommit)->Unit(benchmark::kMillisecond)->Iterations(10);

// The launcher: 5,000 goods in the grid and the tree, the tag's lines, the emptied pick list.
void openAddConsumptionWindow()
{
    app::forms().mainForm->PrepareAddConsumptionWindow(nth(g_openTags, g_run * 7).tag);
}

void BM_OpenAddConsumptionWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog* d) {
        if (auto* w = qobject_cast<TzjxfForm*>(d))
            w->BitBtn6Click();
        return int(QDialog::Accepted);
    });
    bench::measureAgainstSql(state, g_db, openAddConsumptionWindow, [] { ++g_run; });
}
BENCHMARK(BM_OpenAddConsumptionWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plans of every statement the additions, the reassignment and the launcher issue, and where
// their bare SQL time goes.
void printPlans()
{
    std::vector<std::string> texts;
    {
        ui::ModalScript script([](QDialog* d) {
            if (auto* w = qobject_cast<TzjxfForm*>(d))
                w->BitBtn6Click();
            return int(QDialog::Accepted);
        });
        bench::StatementRecorder recorder(g_db);
        for (auto action : {addGoodsLine, addServiceWithTechnician, addRoomItem, reassignRoomAttendant}) {
            data::Transaction t(g_dm->mainADOC);
            action();
        }
        openAddConsumptionWindow();
        recorder.stop();
        texts = recorder.distinctTexts();
        bench::printBareSqlByText(g_db, recorder);
    }
    bench::printGrowingScans(bench::printStatementPlans(QStringLiteral("adding consumption"), texts));
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::OpenDataSet data;
    g_dm = &data.dm();
    g_db = g_dm->mainADOC.handle();
    app::forms().createAll();
    app::forms().LoginForm->CurrentOperator = kOperator;
    pickFixtures();
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::forms().destroyAll();
    return 0;
}
