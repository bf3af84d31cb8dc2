/*
 * Prints, as indented JSON on the output stream, two analyses of one dataset opened the way the
 * data-entry sheets show it. The analysis command gives the analytic statements and cash-flow
 * statement of its base and previous periods, and the break-even command gives the break-even
 * analysis of its base period. Both commands load through OpenAsShown and treat income and balance
 * rows at index 0 as the base period and index 1 as the previous one. A dataset that cannot be
 * opened yields exit code 2 before anything is printed.
 */
#include "cli/AnalysisCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "accounts/AnalyticStatement.h"
#include "accounts/BreakEven.h"
#include "accounts/CashFlowStatement.h"
#include "cli/DatasetArgs.h"
#include "cli/JsonAmount.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Absent values stay in the output as JSON null rather than dropping the key, so every row keeps
// the same shape.
Json Optional(const std::optional<double>& v) { return v ? AmountJson(*v) : Json(nullptr); }

// The dataset as the data-entry sheets show it after it was opened from the explorer.
bool OpenAsShown(CliContext& ctx, DatasetSelection& selection, LoadedDataset& loaded) {
    bool linked = false;
    return OpenDatasetAsShown(ctx, ctx.args, selection, loaded, linked);
}

Json AnalyticJson(const IncomeStatementRow& income, const BalanceSheetRow& balance) {
    Json rows = Json::object();
    // Rows become keys of one object in the order the statement yields them; ordered_json keeps
    // that order, and a repeated key would leave only the last row's values.
    for (const auto& r : BuildAnalyticStatement(income, balance)) {
        rows[r.key] = {{"amount", AmountJson(r.amount)}, {"percent", Optional(r.percent)}};
    }
    return rows;
}

}  // namespace

int AnalysisCommand(CliContext& ctx) {
    DatasetSelection selection;
    LoadedDataset loaded;
    if (!OpenAsShown(ctx, selection, loaded)) return kBadInput;
    const PeriodRecord& r = loaded.record;
    // The column only labels the output, as its integer value; the flow itself is built from the
    // base and previous rows whichever column is chosen.
    const CashFlowColumn column = selection.IsSimulation() ? CashFlowColumn::Simulation : CashFlowColumn::Base;
    const CashFlowStatement flow = BuildCashFlow(r.income.at(0), r.balance.at(0), r.income.at(1), r.balance.at(1));
    Json lines = Json::array();
    for (const auto& l : flow.lines) lines.push_back({{"caption", l.caption}, {"amount", Optional(l.amount)}});
    const Json out = {
        {"analytic", {{"previous", AnalyticJson(r.income.at(1), r.balance.at(1))}, {"base", AnalyticJson(r.income.at(0), r.balance.at(0))}}},
        {"cashFlow",
         {{"column", static_cast<int>(column)},
          {"lines", lines},
          {"operating", AmountJson(flow.operating)},
          {"investing", AmountJson(flow.investing)},
          {"free", AmountJson(flow.free)},
          {"financing", AmountJson(flow.financing)},
          {"change", AmountJson(flow.change)},
          {"opening", AmountJson(flow.opening)},
          {"closing", AmountJson(flow.closing)},
          {"difference", AmountJson(flow.Difference())},
          {"diagnosis", CashFlowDiagnosis(flow)}}}};
    ctx.out << out.dump(2) << "\n";
    return kOk;
}

int BreakEvenCommand(CliContext& ctx) {
    DatasetSelection selection;
    LoadedDataset loaded;
    if (!OpenAsShown(ctx, selection, loaded)) return kBadInput;
    const IncomeStatementRow& income = loaded.record.income.at(0);
    // A base period without positive sales is refused before the cost split, the figures and the
    // chart scale are computed.
    if (income.売上高計 <= 0) {
        ctx.err << "売上高がありません。\n";
        return kBadInput;
    }
    const auto balances = CostItemBalances(income, loaded.record.income.at(1));
    Json items = Json::array();
    // Labels are looked up by position, so the balances and CostItemLabels must list the items in
    // the same order.
    for (std::size_t i = 0; i < balances.size(); ++i) {
        items.push_back({{"label", CostItemLabels()[i]}, {"balance", AmountJson(balances[i])}});
    }
    const CostSplit split(balances);
    const auto list = [&split](CostList which) {
        Json out = Json::array();
        for (const auto& e : split.List(which)) {
            // Unlabelled entries of a split list are left out of the output.
            if (e.label.empty()) continue;
            out.push_back({{"label", e.label},
                           {"balance", AmountJson(e.balance)},
                           {"multiplier", AmountJson(e.multiplier)},
                           {"value", AmountJson(e.Value())}});
        }
        return out;
    };
    Json rows = Json::array();
    // The figures use the base period's income together with the summed fixed and variable
    // balances of the default split.
    for (const auto& f : ComputeBreakEven(income, split.Sum(CostList::Fixed), split.Sum(CostList::Variable))) {
        rows.push_back({{"caption", f.caption}, {"value", Optional(f.value)}});
    }
    const auto scale = BreakEvenChartScale(income.売上高計);
    const Json out = {{"items", items},
                      {"fixed", list(CostList::Fixed)},
                      {"variable", list(CostList::Variable)},
                      {"rows", rows},
                      {"chart", {{"step", AmountJson(scale->step)}, {"axisMax", AmountJson(scale->axisMax)}}}};
    ctx.out << out.dump(2) << "\n";
    return kOk;
}

}  // namespace dorvo::cli
