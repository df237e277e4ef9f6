// Opening bills on three years of business (the shared data set: 2,000 hand tags and rooms in 91
// types, about 1,000 open bills, a million settled registrations). Confirming a registration of
// 1 and of 5 free tags and a room opening on a free room (each rolled back, so every run starts
// alike) and preparing the two windows, each against the bare SQL it issues; the plans of the
// statements are printed without statistics and after ANALYZE.
#include "dataset.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "reception/registration.h"
#include "reception/roomopening.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <stdexcept>

namespace {

const QString kOperator = QStringLiteral("收银员1");

TzorvexDMForm* g_dm = nullptr;
sqlite3* g_db = nullptr;
int g_run = 0; // moves on after each iteration, so that each takes other tags

struct Item
{
    QString number;
    QString type;
    QString nature;
};

// Hand tags free at the data set's moment, one of each type in turn, so that five in a row are of
// five types (bath fees, hourly and whole-day charges mixed).
QList<Item> g_freeTags;
// Free rooms with what their type says and, for the room opening, tags with an open bill that
// are in no room.
struct Room
{
    Item item;
    int capacity = 0;
    double extraGuestFee = 0;
    QString billing;
};
QList<Room> g_freeRooms;
QStringList g_openTags;

QList<Item> readItems(const QString& sql)
{
    data::Query q(g_dm->mainADOC, sql);
    q.bind(QStringLiteral("bj"), QStringLiteral("包间"));
    q.bind(QStringLiteral("kg"), QStringLiteral("可供"));
    q.open();
    QList<Item> items;
    for (; !q.eof(); q.next())
        items.append({q.text(QStringLiteral("编号")), q.text(QStringLiteral("名称")), q.text(QStringLiteral("性质"))});
    return items;
}

void pickFixtures()
{
    const QList<Item> free =
        readItems(QStringLiteral("select [编号],[名称],[性质] from [手牌房间] where [性质]<>:bj and [状态]=:kg "
                                 "order by [编号]"));
    QMap<QString, QList<Item>> byType;
    for (const Item& tag : free)
        byType[tag.type].append(tag);
    for (int round = 0; !byType.isEmpty(); ++round) {
        for (auto it = byType.begin(); it != byType.end();) {
            if (round < it->size()) {
                g_freeTags.append(it->at(round));
                ++it;
            } else {
                it = byType.erase(it);
            }
        }
    }
    data::Query type(g_dm->mainADOC, QStringLiteral("select [容纳人数],[超员费],[计费方式] from [房间类型] "
                                                    "where [项目名称]=:mc and [项目性质]=:xz"));
    for (const Item& room : readItems(QStringLiteral("select [编号],[名称],[性质] from [手牌房间] where [性质]=:bj and "
                                                     "[状态]=:kg order by [编号]"))) {
        type.bind(QStringLiteral("mc"), room.type);
        type.bind(QStringLiteral("xz"), room.nature);
        type.open();
        g_freeRooms.append({room, int(type.integer(QStringLiteral("容纳人数"))), type.real(QStringLiteral("超员费")),
                            type.text(QStringLiteral("计费方式"))});
        type.close();
    }

    QString inRooms;
    data::Query rooms(g_dm->mainADOC, QStringLiteral("select [来宾手牌] from [手牌房间] where [性质]=:bj"));
    rooms.bind(QStringLiteral("bj"), QStringLiteral("包间"));
    rooms.open();
    for (; !rooms.eof(); rooms.next())
        inRooms += rooms.text(QStringLiteral("来宾手牌"));
    data::Query open(g_dm->mainADOC,
                     QStringLiteral("select [手牌号] from [顾客开单] where [结帐标志]=0 order by rowid"));
    open.open();
    for (; !open.eof(); open.next()) {
        const QString tag = open.text(QStringLiteral("手牌号"));
        if (!inRooms.contains(tag + QLatin1Char(';')))
            g_openTags << tag;
    }
    if (g_freeTags.size() < 50 || g_freeRooms.size() < 5 || g_openTags.isEmpty())
        throw std::runtime_error("the data set has too few free tags, free rooms or open bills");
    std::printf("Fixtures from the data set: %lld free tags, %lld free rooms, %lld open tags in no room\n",
                static_cast<long long>(g_freeTags.size()), static_cast<long long>(g_freeRooms.size()),
                static_cast<long long>(g_openTags.size()));
}

const Item& freeTag(int k)
{
    return g_freeTags.at(k % g_freeTags.size());
}

reception::RegistrationRequest registration(int tags)
{
    reception::RegistrationRequest r;
    for (int k = 0; k < tags; ++k)
        r.tags << freeTag(g_run * tags + k).number;
    r.mainTag = r.tags.first();
    r.deposit = 100;
    r.operatorName = kOperator;
    r.at = core::now();
    return r;
}

void BM_RegisterTags(benchmark::State& state)
{
    const int tags = int(state.range(0));
    bench::measureAgainstSql(
        state, g_db,
        [tags] {
            data::Transaction rolledBack(g_dm->mainADOC);
            benchmark::DoNotOptimize(reception::registerTags(*g_dm, registration(tags)));
        },
        [] { ++g_run; });
}
BENCHMARK(BM_RegisterTags)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(20);

reception::RoomOpeningRequest roomOpening()
{
    const Room& room = g_freeRooms.at(g_run % g_freeRooms.size());
    reception::RoomOpeningRequest r;
    r.room = room.item.number;
    r.roomState = QStringLiteral("可供");
    r.capacity = room.capacity;
    r.extraGuestFee = room.extraGuestFee;
    r.billing = room.billing;
    r.reminderMinutes = 60;
    r.reminderTyped = QStringLiteral("60");
    // An open tag carries the room's charges on its bill; four free tags come in with it.
    r.mainTag = g_openTags.at(g_run % g_openTags.size());
    r.tags << r.mainTag;
    for (int k = 0; k < 4; ++k)
        r.tags << freeTag(g_run * 4 + k).number;
    r.deposit = 100;
    r.operatorName = kOperator;
    r.at = core::now();
    return r;
}

void BM_OpenRoom(benchmark::State& state)
{
    bench::measureAgainstSql(
        state, g_db,
        [] {
            data::Transaction rolledBack(g_dm->mainADOC);
            benchmark::DoNotOptimize(reception::openRoom(*g_dm, roomOpening()));
        },
        [] { ++g_run; });
}
BENCHMARK(BM_OpenRoom)->Unit(benchmark::kMillisecond)->Iterations(20);

void prepareRegistration()
{
    const Item& tag = freeTag(g_run);
    app::forms().mainForm->PrepareRegistrationWindow(tag.number, tag.type, tag.nature);
}

void prepareRoomOpening()
{
    const Item& room = g_freeRooms.at(g_run % g_freeRooms.size()).item;
    app::forms().mainForm->PrepareRoomOpeningWindow(room.number, room.type, room.nature, QStringLiteral("可供"), {}, 0);
}

void BM_PrepareRegistrationWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    bench::measureAgainstSql(state, g_db, prepareRegistration, [] { ++g_run; });
}
BENCHMARK(BM_PrepareRegistrationWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PrepareRoomOpeningWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    bench::measureAgainstSql(state, g_db, prepareRoomOpening, [] { ++g_run; });
}
BENCHMARK(BM_PrepareRoomOpeningWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The plans of every statement the four actions issue, and where their bare SQL time goes.
void printPlans()
{
    std::vector<std::string> texts;
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        bench::StatementRecorder recorder(g_db);
        {
            data::Transaction rolledBack(g_dm->mainADOC);
            reception::registerTags(*g_dm, registration(5));
        }
        {
            data::Transaction rolledBack(g_dm->mainADOC);
            reception::openRoom(*g_dm, roomOpening());
        }
        prepareRegistration();
        prepareRoomOpening();
        recorder.stop();
        texts = recorder.distinctTexts();
        bench::printBareSqlByText(g_db, recorder);
    }
    bench::printGrowingScans(bench::printStatementPlans(QStringLiteral("opening bills"), texts));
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
    app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    pickFixtures();
    printPlans();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::forms().destroyAll();
    return 0;
}
