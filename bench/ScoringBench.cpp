// The review result of a company applying for all 32 work types with six period slots, and the
// mitigation list of its eight option combinations.
#include <benchmark/benchmark.h>

#include "scoring/MitigationList.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each benchmark gets its own store, loaded from the built reference database; a nonzero
// ClsInitalize throws, so the run stops instead of timing results computed without score tables.
Class経審Tables_Serach Store() {
    Class経審Tables_Serach store;
    store.DataBaseName(test::BuiltReferenceDb());
    if (store.ClsInitalize() != 0)
        throw std::runtime_error("the reference database does not load");
    return store;
}

// Six slots, the base period and the fifth six months long; every work type applied for, with
// its own amounts and staff.
PeriodRecord Company() {
    PeriodRecord r;
    const std::int16_t months[] = {6, 12, 12, 12, 6, 12};
    for (int slot = 0; slot < 6; ++slot) {
        WorkTypeRow row;
        row.months = months[slot];
        for (int w = 0; w < kWorkTypeCount; ++w) {
            // The blocks vary with the work type so no two rows match: the first field is 10000 ×
            // (w + 1) + 1000 × slot, so w = 2 in slot 3 gives 33000; the third field alternates 1
            // and 2, and g cycles 0 to 6.
            const auto g = static_cast<std::int16_t>(w % 7);
            row.blocks[static_cast<std::size_t>(w)] = {
                10000.0 * (w + 1) + 1000.0 * slot, 1, static_cast<std::int16_t>(1 + w % 2), g, 2, 3};
        }
        r.works.push_back(row);
    }
    IncomeStatementRow p;
    p.完成工事高 = 458000, p.兼業売上高 = 6000, p.材料費 = 100760, p.労務費 = 54960, p.外注費 = 174040;
    p.経費 = 64120, p.販売費及び一般管理費 = 39440, p.受取利息配当金 = 400, p.支払利息割引料 = 3100;
    p.法人税住民税及び事業税 = 9688, p.配当金 = 1500, p.役員賞与 = 1000, p.当期減価償却 = 4750;
    // The previous period copies this one and changes only 完成工事高, to 900000.
    IncomeStatementRow previous = p;
    previous.完成工事高 = 900000;
    r.income = {p, previous};
    BalanceSheetRow b;
    b.資本合計 = 158742, b.負債合計 = 397002, b.受取手形 = 13740, b.完成工事未収入金 = 73280;
    b.未完工事支出金 = 22900, b.支払手形 = 18320, b.短期借入金 = 120000, b.固定資産合計 = 218900;
    b.固定負債合計 = 164900;
    // Both periods share one balance sheet.
    r.balance = {b, b};
    r.social.雇用保険加入の有無 = "有", r.social.健康保険及び厚生年金加入の有無 = "有";
    r.social.賃金不払の件数 = "0", r.social.前年業務災害による負傷者の数 = "1";
    r.social.建設業経理事務士1級 = 1, r.social.建設業経理事務士2級 = 2;
    r.company.申請年 = 18, r.company.営業年度 = 41, r.company.法人または個人の区分 = "法人";
    r.company.建設業に従事する職員の数A = 68, r.company.建設業に従事する職員の数B = 66;
    return r;
}

void BM_ComputeReviewResult(benchmark::State& state) {
    auto store = Store();
    auto record = Company();
    // The inputs are derived once, outside the loop, so each round times the computation alone.
    const ReviewInputs inputs = ReviewInputsOf(record);
    for (auto _ : state) {
        ReviewResult result = ComputeReviewResult(store, {1, 1, 1}, inputs);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComputeReviewResult);

void BM_MitigationList(benchmark::State& state) {
    auto store = Store();
    auto record = Company();
    const ReviewInputs inputs = ReviewInputsOf(record);
    // Each round builds the whole list from the same store and inputs used by the single result
    // above.
    for (auto _ : state) {
        auto results = MitigationList(store, inputs);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_MitigationList);

}  // namespace
}  // namespace dorvo

BENCHMARK_MAIN();
