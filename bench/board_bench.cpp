// A full rebuild of the board over 91 hand-tag types and 2,000 hand tags.
#include "board/mainform.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/provision.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<TzorvexDMForm> g_dm;
TmainForm* g_form = nullptr;

void fillDatabase(TzorvexDMForm& dm)
{
    static const char* states[] = {"可供", "占用", "预订", "停用", "可供"};
    data::Transaction t(dm.mainADOC);
    data::Query type(dm.mainADOC, "insert into [房间类型] ([项目名称],[项目性质],[计费方式]) values (:a,:b,'')");
    data::Query item(dm.mainADOC, "insert into [手牌房间] ([编号],[名称],[性质],[状态]) values (:a,:b,:c,:d)");
    for (int i = 0; i < 91; ++i) {
        type.bind("a", QStringLiteral("类型%1").arg(i));
        type.bind("b", i % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        type.execSQL();
    }
    for (int i = 0; i < 2000; ++i) {
        const int t91 = i % 91;
        item.bind("a", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        item.bind("b", QStringLiteral("类型%1").arg(t91));
        item.bind("c", t91 % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        item.bind("d", QString::fromUtf8(states[i % 5]));
        item.execSQL();
    }
    t.commit();
}

void BM_RebuildBoard(benchmark::State& state)
{
    for (auto _ : state) {
        g_form->RebuildBoard();
        benchmark::DoNotOptimize(g_form->BoardViewCount);
    }
    state.counters["tabs"] = g_form->BoardViewCount;
}
BENCHMARK(BM_RebuildBoard)->Unit(benchmark::kMillisecond);

void BM_ReloadBoardItems(benchmark::State& state)
{
    for (auto _ : state)
        g_form->ReloadBoardItems();
}
BENCHMARK(BM_ReloadBoardItems)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qz.vrd"));
    const QByteArray key = "bench-key";
    data::provisionDatabase(path, key, QStringLiteral("8888"));
    g_dm = std::make_unique<TzorvexDMForm>();
    g_dm->openDatabase(path, key);
    zorvexDMForm = g_dm.get();
    fillDatabase(*g_dm);
    g_form = new TmainForm();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    delete g_form;
    zorvexDMForm = nullptr;
    g_dm.reset();
    return 0;
}
