// Building, pricing for a member and settling a bill of three tags and some 30 lines (stocked
// goods, services with their technicians, a room) for a stored-value member earning points, on
// three years of business (the shared data set). The visit is booked on free tags, goods, free
// technicians and a free room of the data set through the front desk's own actions; each step is
// timed rolled back (every run finds the same file) against the bare SQL it issues, and the
// settlement once more with its commit. The plan of every statement the steps run is printed,
// without statistics and after ANALYZE.
#include "dataset.h"
#include "sqlprofile.h"

#include "checkout/billbuilding.h"
#include "checkout/settlement.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "reception/consumption.h"
#include "reception/registration.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

const QString kOperator = QStringLiteral("收银员1");
constexpr int kTagsPerVisit = 3;
constexpr int kGoodsPerTag = 7;
constexpr int kServicesPerTag = 2;

TzorvexDMForm* g_dm = nullptr;
sqlite3* g_db = nullptr;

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
// Taken from the data set as the visits need them; a settled visit frees its tags, room and
// technicians again, but the next visit takes the next ones.
QStringList g_freeTags;
QList<Goods> g_goods;
QList<Goods> g_services;
QStringList g_technicians;
QList<Room> g_freeRooms;
QStringList g_members; // stored-value cards of a level limited to three checkouts a day
int g_visits = 0;
int g_nextTag = 0;

QStringList column(const QString& sql, const QVariantMap& values, const QString& name)
{
    data::Query q(g_dm->mainADOC, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    QStringList list;
    for (; !q.eof(); q.next())
        list << q.text(name);
    return list;
}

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
    g_freeTags =
        column(QStringLiteral("select [编号] from [手牌房间] where [性质]<>:bj and [状态]=:kg order by [编号]"),
               {{QStringLiteral("bj"), QStringLiteral("包间")}, {QStringLiteral("kg"), QStringLiteral("可供")}},
               QStringLiteral("编号"));
    g_goods = readGoods(QStringLiteral("select [项目编码],[项目名称],[预设单价] from [商品信息] where [进货标记]<>0 "
                                       "order by [项目编码]"));
    g_services = readGoods(QStringLiteral("select [项目编码],[项目名称],[预设单价] from [商品信息] where [项目类别] in "
                                          "(select [商品类别] from [商品类别] where [是否需要服务生提供服务]=:xy) "
                                          "order by [项目编码]"));
    g_technicians = column(QStringLiteral("select [编号] from [技师] where [当前状态]=:zt order by [编号]"),
                           {{QStringLiteral("zt"), QStringLiteral("闲")}}, QStringLiteral("编号"));
    data::Query rooms(c, QStringLiteral("select [编号],[名称] from [手牌房间] where [性质]=:bj and [状态]=:kg "
                                        "order by [编号]"));
    rooms.bind(QStringLiteral("bj"), QStringLiteral("包间"));
    rooms.bind(QStringLiteral("kg"), QStringLiteral("可供"));
    rooms.open();
    for (; !rooms.eof(); rooms.next())
        g_freeRooms.append({rooms.text(QStringLiteral("编号")), rooms.text(QStringLiteral("名称"))});
    g_members =
        column(QStringLiteral("select m.[会员编号] from [会员信息] m join [会员等级] l on l.[会员等级]=m.[会员等级] "
                              "where m.[会员卡类型]=:lx and m.[当前状态]=:zt and m.[储值卡余额]>=:ye and "
                              "l.[限制使用]<>0 order by m.[会员编号]"),
               {{QStringLiteral("lx"), QStringLiteral("储值卡")},
                {QStringLiteral("zt"), QStringLiteral("可用")},
                {QStringLiteral("ye"), 4000}},
               QStringLiteral("会员编号"));
    if (g_freeTags.size() < 3 * kTagsPerVisit || g_goods.isEmpty() || g_services.isEmpty() ||
        g_technicians.size() < kTagsPerVisit * kServicesPerTag || g_freeRooms.isEmpty() || g_members.isEmpty())
        throw std::runtime_error("the data set lacks free tags, goods, services, technicians, rooms or members");
    std::printf("Fixtures from the data set: %lld free tags, %lld stocked goods, %lld services, %lld free "
                "technicians, %lld free rooms, %lld stored-value members of a limited level\n",
                static_cast<long long>(g_freeTags.size()), static_cast<long long>(g_goods.size()),
                static_cast<long long>(g_services.size()), static_cast<long long>(g_technicians.size()),
                static_cast<long long>(g_freeRooms.size()), static_cast<long long>(g_members.size()));
}

template <class T> const T& nth(const QList<T>& list, int k)
{
    return list.at(k % list.size());
}

// The next visit, booked and committed as the front desk books it: three free tags on one new
// bill, seven goods and two services on each, the room item on the first. Returns its first tag.
QString openVisit()
{
    const int visit = g_visits++;
    QStringList tags;
    for (int k = 0; k < kTagsPerVisit; ++k)
        tags << nth(g_freeTags, g_nextTag++);
    data::Transaction t(g_dm->mainADOC);
    reception::RegistrationRequest r;
    r.tags = tags;
    r.mainTag = tags.first();
    r.deposit = 100;
    r.operatorName = kOperator;
    r.at = core::now();
    const QString bill = reception::registerTags(*g_dm, r).bill;
    auto add = [&](const QString& tag, const Goods& item, double quantity) {
        reception::Addition a;
        a.bill = bill;
        a.tag = tag;
        a.itemCode = item.code;
        a.itemName = item.name;
        a.unitPrice = item.price;
        a.quantity = quantity;
        a.operatorName = kOperator;
        return a;
    };
    for (int k = 0; k < kTagsPerVisit; ++k) {
        for (int l = 0; l < kGoodsPerTag; ++l)
            reception::AddConsumption(*g_dm, add(tags[k], nth(g_goods, visit * 31 + k * 10 + l * 3), 1));
        for (int l = 0; l < kServicesPerTag; ++l) {
            reception::Addition a = add(tags[k], nth(g_services, visit * 7 + k * 2 + l), 1);
            reception::ServiceChoice choice;
            choice.technician = g_technicians.at(k * kServicesPerTag + l);
            choice.reminderMinutes = 60;
            choice.minutesText = QStringLiteral("60");
            a.service = choice;
            reception::AddConsumption(*g_dm, a);
        }
    }
    const Room& room = nth(g_freeRooms, visit);
    reception::Addition a = add(tags.first(), {room.number, room.number + QStringLiteral("包间"), 0}, 1);
    a.unitPrice = reception::ChosenItemPrice(*g_dm, a.itemName, room.type, 0);
    reception::AddConsumption(*g_dm, a);
    t.commit();
    return tags.first();
}

checkout::SettlementRequest requestFor(const checkout::BuiltBill& bill, const checkout::MemberCard& card,
                                       const checkout::BillFigures& figures)
{
    checkout::SettlementRequest r;
    r.figures = figures;
    r.mode = checkout::PaymentMode::StoredValue;
    r.memberNumber = card.number;
    r.memberName = card.name;
    r.cashier = kOperator;
    r.checkoutSource = bill.checkoutSource;
    r.guestBillNo = bill.guestBillNo;
    r.checkoutTag = bill.checkoutTag;
    r.wholeBill = bill.tagLabel == checkout::kManyTags;
    r.entryTime = bill.entryTime;
    return r;
}

// One checkout, step by step, each committed unless the caller's transaction holds it.
struct Checkout
{
    QString tag;
    QString member;
    checkout::BuiltBill bill;
    checkout::MemberCard card;
    checkout::BillFigures figures;

    void build() { bill = checkout::BuildCheckoutBill(*g_dm, checkout::BuildScope::WholeBill, {tag}); }
    void enterMember()
    {
        card = checkout::LookUpCheckoutMember(*g_dm, member, core::today()).card;
        figures = bill.figures;
        if (const auto price = checkout::RepriceForMember(*g_dm, card, bill.figures, 0))
            figures = price->figures;
    }
    void settle() { checkout::SettleBill(*g_dm, requestFor(bill, card, figures)); }
};

Checkout nextCheckout()
{
    Checkout c;
    c.tag = openVisit();
    c.member = nth(g_members, g_visits);
    return c;
}

// Measures one step of a checkout whose earlier steps are committed; the step is rolled back.
void measureStep(benchmark::State& state, int step)
{
    Checkout c = nextCheckout();
    if (step > 0)
        c.build();
    if (step > 1)
        c.enterMember();
    Checkout measured = c;
    bench::measureAgainstSql(state, g_db, [&] {
        data::Transaction rolledBack(g_dm->mainADOC);
        measured = c;
        switch (step) {
        case 0:
            measured.build();
            break;
        case 1:
            measured.enterMember();
            break;
        default:
            measured.settle();
        }
    });
    state.counters["bill_lines"] = measured.bill.lines;
    // The visit goes: its tags, room and technicians are free again.
    if (step < 1)
        c.build();
    if (step < 2)
        c.enterMember();
    c.settle();
}

void BM_CheckoutBuild(benchmark::State& state)
{
    measureStep(state, 0);
}
BENCHMARK(BM_CheckoutBuild)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CheckoutMemberEntry(benchmark::State& state)
{
    measureStep(state, 1);
}
BENCHMARK(BM_CheckoutMemberEntry)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CheckoutSettle(benchmark::State& state)
{
    measureStep(state, 2);
}
BENCHMARK(BM_CheckoutSettle)->Unit(benchmark::kMillisecond)->Iterations(20);

// The settlement as the cashier's "确定" runs it, commit included: a new visit for each.
void BM_CheckoutSettleWithCommit(benchmark::State& state)
{
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Checkout c = nextCheckout();
        c.build();
        c.enterMember();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        c.settle();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
    }
    state.counters["action_ms"] = ns / 1e6 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_CheckoutSettleWithCommit)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plans of every statement the three steps run, and where their bare SQL time goes.
void printPlans()
{
    Checkout c = nextCheckout();
    std::vector<std::string> texts;
    {
        bench::StatementRecorder recorder(g_db);
        {
            data::Transaction rolledBack(g_dm->mainADOC);
            c.build();
            c.enterMember();
            c.settle();
        }
        recorder.stop();
        texts = recorder.distinctTexts();
        bench::printBareSqlByText(g_db, recorder);
    }
    std::printf("The bill: %d lines, %s\n", c.bill.lines, qPrintable(c.bill.caption()));
    bench::printGrowingScans(bench::printStatementPlans(QStringLiteral("checkout"), texts));
    c.build();
    c.enterMember();
    c.settle();
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    QCoreApplication app(argc, argv);
    bench::OpenDataSet data;
    g_dm = &data.dm();
    g_db = g_dm->mainADOC.handle();
    pickFixtures();
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
