/*
 * Implements the reverse and charts commands. ReverseCommand parses the shared options and sends
 * works requests to ReverseWorks and equity or staff requests to ReverseX2. Both check their own
 * numbers first, then load the dataset through Prepare, which rebuilds only the dataset arguments
 * for PrepareReview, and print one JSON object. ChartsCommand needs no dataset and prints the rows
 * of one score table from the opened store.
 */
#include "cli/ReverseCommands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "cli/JsonAmount.h"
#include "cli/OptionArgs.h"
#include "cli/ReviewCommands.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/JointVentureRecord.h"
#include "scoring/ReverseCalculation.h"
#include "scoring/ReviewResult.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// The X1 table version that charts uses when --version is not given.
constexpr std::int16_t kCurrentX1Version = 2;

std::optional<double> NumberArg(const std::string& text) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse and the result must be finite. "12.5" gives 12.5, while "12x", ""
    // and "inf" give nullopt.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number option the command needs; false (with a message) when it is missing or no number.
bool RequiredNumber(CliContext& ctx, const OptionArgs& a, const std::string& name, double& out) {
    const auto text = a.Value(name);
    const auto value = text ? NumberArg(*text) : std::nullopt;
    if (!value) {
        ctx.err << name << " needs a number\n";
        return false;
    }
    out = *value;
    return true;
}

// The dataset arguments of PrepareReview: NAME [--year N] [--sim N].
std::vector<std::string> DatasetArguments(const OptionArgs& a) {
    // positional[0] is NAME. --year and --sim are passed on only when given, and all other options
    // are left out.
    std::vector<std::string> args = {a.positional[0]};
    for (const char* option : {"--year", "--sim"}) {
        if (const auto v = a.Value(option)) {
            args.push_back(option);
            args.push_back(*v);
        }
    }
    return args;
}

// The dataset loaded and the store opened as review does it; 0 when ready, else the exit code.
int Prepare(CliContext& ctx, const OptionArgs& a, Class経審Tables_Serach& store, PreparedReview& p) {
    CliContext datasetCtx{ctx.home, DatasetArguments(a), ctx.in, ctx.out, ctx.err};
    // Review options are not passed here, so the user's settings supply them.
    return PrepareReview(datasetCtx, false, store, p);
}

int ReverseWorks(CliContext& ctx, const OptionArgs& a) {
    const auto label = a.Value("--work-type");
    if (!label) {
        ctx.err << "--work-type needs a work type\n";
        return kBadInput;
    }
    const int index = Search工種num(*label);
    // Search工種num's result is used as an index into the work types, so any value outside 0 to
    // kWorkTypeCount - 1 is refused.
    if (index < 0 || index >= kWorkTypeCount) {
        ctx.err << "unknown work type: " << *label << "\n";
        return kBadInput;
    }
    double target = 0;
    if (!RequiredNumber(ctx, a, "--target", target))
        return kBadInput;
    Class経審Tables_Serach store;
    PreparedReview p;
    // The arguments are checked before the dataset is loaded, so bad input fails without opening
    // anything.
    if (const int code = Prepare(ctx, a, store, p); code != kOk)
        return code;
    auto [amounts, months] = PeriodsOfWorkType(p.loaded.record.works, index);
    // KanAvrg selects the averaging mode used for both the base amount and the years.
    const std::int16_t mode = p.options.KanAvrg;
    const double base = BaseAmountForAverage(mode, target, amounts, months);
    // The base amount goes into the base period, and the average and X1 follow from it as the
    // review (and the navigation, which recomputes with the review's rules) then gives them.
    if (!amounts.empty())
        amounts.front() = base;
    const TwelveMonthBlock block = TwelveMonthYears(mode, amounts, months);
    const auto& company = p.loaded.record.company;
    // The X1 table version follows the company's 申請年 and 申請月.
    const std::int16_t version = X1TableVersion(company.申請年, company.申請月);
    const Json out = {{"base", AmountJson(base)},
                      {"average", AmountJson(YearsAverage(mode, block.year1, block.year2, block.year3))},
                      {"X1", store.CalcX1V2Ex(mode, block.year1, block.year2, block.year3, version)}};
    ctx.out << out.dump(2) << "\n";
    return kOk;
}

int ReverseX2(CliContext& ctx, const OptionArgs& a, bool equity) {
    double points = 0;
    if (!RequiredNumber(ctx, a, "--points", points))
        return kBadInput;
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = Prepare(ctx, a, store, p); code != kOk)
        return code;
    PeriodRecord& record = p.loaded.record;
    const ReviewInputs in = ReviewInputsOf(record);
    const ReviewResult r = ComputeReviewResult(store, p.options, in);
    static const IncomeStatementRow noStatement{};
    // The previous year's income statement is the second entry when there is one, and otherwise an
    // all-default row.
    const IncomeStatementRow& previousIncome = in.income.size() > 1 ? in.income[1] : noStatement;
    // Solving for equity keeps the review's staff points fixed, and solving for staff keeps its
    // equity points fixed, so only the chosen part of X2 moves.
    const TargetRequirement t =
        equity ? EquityForTargetPoints(store, points, r.completedWorksAverage, p.options.jikoshn,
                                       OwnEquity(in.balance2, previousIncome), r.x2.staffPoints)
               : StaffForTargetPoints(store, points, r.completedWorksAverage, p.options.shokuin,
                                      in.company.建設業に従事する職員の数B, r.x2.equityPoints);
    // Nothing found: nothing changes, X2 stays as the review has it.
    const Json out = {{"found", t.found},
                      {"required", AmountJson(t.required)},
                      {"baseRequirement", AmountJson(t.baseRequirement)},
                      {"X2", AmountJson(t.found ? t.X2 : r.x2.X2)}};
    ctx.out << out.dump(2) << "\n";
    return kOk;
}

}  // namespace

int ReverseCommand(CliContext& ctx) {
    OptionArgs a;
    // All five options are accepted for every subcommand, and those a subcommand does not read are
    // ignored. The two positional words are NAME and the kind of reverse calculation.
    if (!ParseOptions(ctx, ctx.args, {"--work-type", "--target", "--points", "--year", "--sim"}, {}, 2, a))
        return kBadInput;
    const std::string& what = a.positional[1];
    if (what == "works")
        return ReverseWorks(ctx, a);
    if (what == "equity" || what == "staff")
        return ReverseX2(ctx, a, what == "equity");
    ctx.err << "reverse: works, equity or staff, not " << what << "\n";
    return kBadInput;
}

int ChartsCommand(CliContext& ctx) {
    OptionArgs a;
    if (!ParseOptions(ctx, ctx.args, {"--table", "--version"}, {}, 0, a))
        return kBadInput;
    const std::string table = a.Value("--table").value_or("");
    int version = kCurrentX1Version;
    if (a.Value("--version") &&
        (table != "X1" || !NumberOption(ctx, a, "--version", version) || version < 0 || version > 2)) {
        ctx.err << "--version is 0, 1 or 2, for the X1 table only\n";
        return kBadInput;
    }
    Class経審Tables_Serach store;
    const bool known = table == "X1" || table == "Z" || table == "X21" || table == "X22" || table == "X2";
    if (!known) {
        ctx.err << "--table is X1, Z, X21, X22 or X2\n";
        return kBadInput;
    }
    // The table name is checked before the store is opened.
    if (!OpenStore(ctx, store))
        return kFailure;
    ChartTable chart;
    if (table == "X1")
        chart = store.X1TableTran(static_cast<std::int16_t>(version));
    else if (table == "Z")
        chart = store.ZTableTran();
    else if (table == "X21")
        chart = store.X21TableTran();
    else if (table == "X22")
        chart = store.X22TableTran();
    else
        chart = store.X2TableTran();
    Json rows = Json::array();
    // One row is written per point, with the bounds taken from the same index.
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        rows.push_back({{"lower", AmountJson(chart.lower[i])},
                        {"upper", AmountJson(chart.upper[i])},
                        {"points", AmountJson(chart.points[i])}});
    }
    ctx.out << Json{{"rows", rows}}.dump(2) << "\n";
    return kOk;
}

}  // namespace dorvo::cli
