// The business reports on three years of a centre's business: each rebuild over a year inside a
// transaction that is rolled back, and each of the eight buttons of the business query hub for
// today, up to the moment its window would show. Each against the bare SQL it issues; the plans of
// every statement they issue are printed first, with the ones that scan a growing table.
#include "dataset.h"
#include "measure.h"
#include "sqlprofile.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "reports/rebuilds.h"
#include "reports/yycxform.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace {

std::unique_ptr<bench::OpenDataSet> g_db;

TzorvexDMForm& dm()
{
    return g_db->dm();
}

QDate lastDay()
{
    return bench::dataSet().now.date();
}
QDate firstDay()
{
    return lastDay().addYears(-1).addDays(1);
}
QDateTime yearStart()
{
    return firstDay().startOfDay();
}
QDateTime yearEnd()
{
    return QDateTime(lastDay(), QTime(23, 59, 59));
}

// ---- Rebuilds over a year

// Each rebuild is left without commit, so the work tables stay as they were for the next run.
void rolledBack(const std::function<void()>& rebuild)
{
    data::Transaction t(dm().mainADOC);
    rebuild();
}

const std::pair<const char*, std::function<void()>> kRebuilds[] = {
    {"daily summary", [] { reports::RebuildDailySummary(dm(), firstDay(), lastDay()); }},
    {"goods summary", [] { reports::RebuildGoodsConsumptionSummary(dm(), yearStart(), yearEnd()); }},
    {"goods summary of an item",
     [] { reports::RebuildGoodsConsumptionSummary(dm(), yearStart(), yearEnd(), QStringLiteral("商品1")); }},
    {"income and expense summary", [] { reports::RebuildIncomeExpenseSummary(dm(), firstDay(), lastDay()); }},
    {"business statement", [] { reports::RebuildBusinessSituation(dm(), firstDay(), lastDay()); }},
    {"commission summary", [] { reports::RebuildCommissionSummary(dm(), yearStart(), yearEnd()); }},
};

void BM_RebuildOfAYear(benchmark::State& state)
{
    const auto& [name, rebuild] = kRebuilds[state.range(0)];
    state.SetLabel(name);
    bench::measureAgainstSql(state, dm().mainADOC.handle(), [&] { rolledBack(rebuild); });
}
BENCHMARK(BM_RebuildOfAYear)
    ->DenseRange(0, int(std::size(kRebuilds)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- The hub's buttons for today

TyycxForm* hub()
{
    return app::forms().yycxForm;
}

const std::pair<const char*, void (TyycxForm::*)()> kButtons[] = {
    {"1 收银明细查询", &TyycxForm::fcShapeBtn1Click}, {"2 宾客消费明细", &TyycxForm::fcShapeBtn2Click},
    {"3 结帐单查询", &TyycxForm::fcShapeBtn3Click},   {"4 服务生提成查询", &TyycxForm::fcShapeBtn4Click},
    {"5 商品消费统计", &TyycxForm::fcShapeBtn5Click}, {"6 来宾信息查询", &TyycxForm::fcShapeBtn6Click},
    {"7 营业报表", &TyycxForm::fcShapeBtn7Click},     {"8 挂帐单查询", &TyycxForm::fcShapeBtn8Click},
};

void BM_HubButtonForToday(benchmark::State& state)
{
    const auto& [name, click] = kButtons[state.range(0)];
    state.SetLabel(name);
    QStringList shown;
    {
        // The target returns at once, filled, where a user would see it.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        bench::measureAgainstSql(state, dm().mainADOC.handle(), [&] { (hub()->*click)(); });
        shown = script.shown();
    }
    if (shown.isEmpty())
        state.SkipWithError("the button showed no window");
}
BENCHMARK(BM_HubButtonForToday)
    ->DenseRange(0, int(std::size(kButtons)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// ---- Plans

void printPlans()
{
    bench::PlanPrinter plans(dm().mainADOC);
    auto planOf = [&](const QString& title, const std::function<void()>& action) { plans.planOf(title, action); };
    for (const auto& [name, rebuild] : kRebuilds)
        planOf(QString::fromUtf8(name) + QStringLiteral(" of a year"), [&] { rolledBack(rebuild); });
    // The short periods read otherwise: the hub's are today's.
    planOf(QStringLiteral("business statement of a day"),
           [] { rolledBack([] { reports::RebuildBusinessSituation(dm(), lastDay(), lastDay()); }); });
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    for (const auto& [name, click] : kButtons)
        planOf(QStringLiteral("hub button ") + QString::fromUtf8(name), [&] { (hub()->*click)(); });
    plans.finish();
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv, g_db, printPlans);
}
