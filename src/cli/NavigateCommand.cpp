/*
 * Runs the review navigation over a dataset through a JSON list of steps and prints the figures
 * after each step. NavigateCommand sorts out --steps and --reflect, hands the remaining arguments
 * to PrepareReview, and builds one ReviewNavigation from the loaded record, options and tax plan.
 * Apply feeds each step into that navigation, and FiguresJson reads its state back. An unreadable
 * step ends the command with bad input and nothing saved. With --reflect, the navigation's changes
 * go back into the loaded record and are saved if anything changed.
 */
#include "cli/NavigateCommand.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "accounts/TaxSheet.h"
#include "cli/DatasetArgs.h"
#include "cli/UserSettings.h"
#include "cli/InputText.h"
#include "cli/JsonAmount.h"
#include "cli/ReviewCommands.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"
#include "exchange/JsonText.h"
#include "navigation/ReviewNavigation.h"
#include "scoring/JointVentureRecord.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// The refusal text for --reflect on a dataset that is not a simulation.
constexpr const char* kSimulationsOnly = "経審ナビの反映はシミュレーションでのみできます。";

// Pairs a statement-line name used in steps with its NaviLine value.
struct LineName {
    const char* name;
    NaviLine line;
};

// The statement lines by the names the Y tab shows.
constexpr LineName kLines[] = {
    {"完成工事高", NaviLine::完成工事高},
    {"兼業売上高", NaviLine::兼業売上高},
    {"流出原価", NaviLine::流出原価},
    {"労経費", NaviLine::労経費},
    {"受取利息", NaviLine::受取利息},
    {"支払利息", NaviLine::支払利息},
    {"営業外損益", NaviLine::営業外損益},
    {"特別損益", NaviLine::特別損益},
    {"配当賞与", NaviLine::配当賞与},
    {"当期減価償却費", NaviLine::当期減価償却費},
    {"現預金", NaviLine::現預金},
    {"受取勘定", NaviLine::受取勘定},
    {"未成工事支出金", NaviLine::未成工事支出金},
    {"その他流動資産", NaviLine::その他流動資産},
    {"固定資産", NaviLine::固定資産},
    {"繰延資産", NaviLine::繰延資産},
    {"支払勘定", NaviLine::支払勘定},
    {"短期借入金", NaviLine::短期借入金},
    {"未成工事受入金", NaviLine::未成工事受入金},
    {"その他流動負債", NaviLine::その他流動負債},
    {"長期借入金", NaviLine::長期借入金},
    {"固定負債", NaviLine::固定負債},
    {"資本合計", NaviLine::資本合計},
};

// Exact, case-sensitive match against the names in kLines; an unknown name gives nullopt, which
// Apply reports as bad input.
std::optional<NaviLine> LineOf(const std::string& name) {
    for (const auto& l : kLines) {
        if (name == l.name)
            return l.line;
    }
    return std::nullopt;
}

// The social items a step may set, by their column names.
std::string* SocialText(SocialRow& s, const std::string& name) {
    struct Field {
        const char* name;
        std::string SocialRow::*member;
    };
    // Pointers to members let one table map column names to fields of whatever SocialRow is passed
    // in.
    static const Field kFields[] = {
        {"雇用保険加入の有無", &SocialRow::雇用保険加入の有無},
        {"健康保険及び厚生年金加入の有無", &SocialRow::健康保険及び厚生年金加入の有無},
        {"賃金不払の件数", &SocialRow::賃金不払の件数},
        {"建設業退職金共済制度加入の有無", &SocialRow::建設業退職金共済制度加入の有無},
        {"退職一時金制度導入の有無", &SocialRow::退職一時金制度導入の有無},
        {"企業年金制度導入の有無", &SocialRow::企業年金制度導入の有無},
        {"法定労働災害補償制度加入の有無", &SocialRow::法定労働災害補償制度加入の有無},
        {"前年業務災害による死亡者の数", &SocialRow::前年業務災害による死亡者の数},
        {"前年業務災害による負傷者の数", &SocialRow::前年業務災害による負傷者の数},
    };
    for (const auto& f : kFields) {
        if (name == f.name)
            return &(s.*f.member);
    }
    return nullptr;
}

// The three numeric social items; any other name gives null, so the caller can try the text
// columns first and then these.
double* SocialNumber(SocialRow& s, const std::string& name) {
    if (name == "建設業経理事務士1級")
        return &s.建設業経理事務士1級;
    if (name == "建設業経理事務士2級")
        return &s.建設業経理事務士2級;
    if (name == "建設業経理事務士3級")
        return &s.建設業経理事務士3級;
    return nullptr;
}

// Nullopt when the key is missing or its value is not a JSON number; a number given as a string
// such as "5" is therefore refused.
std::optional<double> Number(const Json& step, const char* key) {
    const auto it = step.find(key);
    if (it == step.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

// Applies one step. Returns an error text for a step that cannot be read (bad input); a step the
// navigation refuses sets `refusal` instead.
std::optional<std::string> Apply(ReviewNavigation& navi, const Json& step, bool& ok, std::string& refusal) {
    // Reset first, so a step the navigation never checks counts as accepted.
    ok = true;
    if (!step.is_object() || !step.contains("action") || !step["action"].is_string())
        return "a step needs an \"action\"";
    const std::string action = step["action"].get<std::string>();
    // A work type is selected before the action runs, whatever the action is, so one step can both
    // select a work type and change it.
    if (step.contains("workType")) {
        if (!step["workType"].is_string())
            return "\"workType\" must be a work-type name";
        const int index = Search工種num(step["workType"].get<std::string>());
        // The lookup gives a negative number for an unknown name; indexes 0 to 31 are accepted.
        if (index < 0 || index > 31)
            return "unknown work type: " + step["workType"].get<std::string>();
        navi.Select(index);
    }
    if (action == "select") {
        if (!step.contains("workType"))
            return "select needs \"workType\"";
    } else if (action == "works") {
        const auto change = Number(step, "change");
        if (!change)
            return "works needs a numeric \"change\"";
        // StepWorks gives non-zero when the works figure changed; a refusal without its own text
        // gets a fixed message.
        ok = navi.StepWorks(*change) != 0;
        if (!ok)
            refusal = navi.Refusal().empty() ? "完成工事高は変わりません。" : navi.Refusal();
    } else if (action == "worksTarget") {
        const auto average = Number(step, "average");
        if (!average)
            return "worksTarget needs a numeric \"average\"";
        navi.TargetAverage(*average);
    } else if (action == "staff") {
        const auto grade = Number(step, "grade");
        const auto count = Number(step, "count");
        // The grade must be exactly 1, 2 or 3, and the count must lie in 0..32767 so it fits the
        // int16_t below; a fractional count is truncated by the cast.
        if (!grade || !count || (*grade != 1 && *grade != 2 && *grade != 3) || *count < 0 || *count > 32767) {
            return "staff needs \"grade\" 1, 2 or 3 and a \"count\" from 0";
        }
        navi.SetStaff(static_cast<int>(*grade), static_cast<std::int16_t>(*count));
    } else if (action == "equity" || action == "staffCount") {
        const auto change = Number(step, "change");
        const auto points = Number(step, "points");
        // Exactly one of the two keys must be present: both or neither is bad input.
        if (change.has_value() == points.has_value())
            return action + " needs either \"change\" or \"points\"";
        if (points) {
            const auto r =
                action == "equity" ? navi.TargetEquityPoints(*points) : navi.TargetStaffPoints(*points);
            ok = r.found;
        } else {
            ok = action == "equity" ? navi.StepEquity(*change)
                                    : navi.StepStaffCount(static_cast<int>(*change));
        }
        if (!ok)
            refusal = "変更できません。";
    } else if (action == "social") {
        const auto set = step.find("set");
        if (set != step.end()) {
            if (!set->is_object())
                return "\"set\" must be an object";
            // Each key must be a text column with a string value or a numeric column with a number
            // value. The first key that fits neither stops the step, with earlier keys of the set
            // already written.
            for (const auto& [key, value] : set->items()) {
                if (std::string* text = SocialText(navi.Social(), key); text && value.is_string()) {
                    *text = value.get<std::string>();
                } else if (double* number = SocialNumber(navi.Social(), key); number && value.is_number()) {
                    *number = value.get<double>();
                } else {
                    return "unknown social item or wrong type: " + key;
                }
            }
            // The navigation is told once, after all items of the set are written.
            navi.SocialChanged();
        }
        if (const auto years = Number(step, "years"))
            navi.SetYearsInBusiness(static_cast<std::int16_t>(*years));
    } else if (action == "option") {
        // Each option key is optional and an absent one is skipped, so an option step with none of
        // them changes nothing.
        for (const char* key : {"averageMode", "equityBasis", "staffBasis"}) {
            const auto value = Number(step, key);
            if (!value)
                continue;
            // Checked key by key, so an earlier valid key is already applied when a later one
            // fails.
            if (*value != 0 && *value != 1)
                return std::string(key) + " must be 0 or 1";
            const auto v = static_cast<std::int16_t>(*value);
            if (std::string(key) == "averageMode")
                navi.SetAverageMode(v);
            if (std::string(key) == "equityBasis")
                navi.SetEquityBasis(v);
            if (std::string(key) == "staffBasis")
                navi.SetStaffBasis(v);
        }
    } else if (action == "statement") {
        const auto change = Number(step, "change");
        if (!step.contains("line") || !step["line"].is_string() || !change) {
            return "statement needs \"line\" and a numeric \"change\"";
        }
        const auto line = LineOf(step["line"].get<std::string>());
        if (!line)
            return "unknown statement line: " + step["line"].get<std::string>();
        // The line and the change are both validated before the navigation is asked, so a refusal
        // here comes only from the navigation itself.
        ok = navi.StepStatement(*line, *change);
        if (!ok)
            refusal = navi.Refusal().empty() ? "変更できません。" : navi.Refusal();
    } else {
        return "unknown action: " + action;
    }
    return std::nullopt;
}

// One JSON object per slip line: the account, the posted amount, and the account's figure before
// and after.
Json SlipLinesJson(const std::vector<NaviSlipLine>& lines) {
    Json out = Json::array();
    for (const auto& l : lines) {
        out.push_back({{"account", l.account},
                       {"amount", AmountJson(l.amount)},
                       {"before", AmountJson(l.before)},
                       {"after", AmountJson(l.after)}});
    }
    return out;
}

// The works base comes from the navigation, while X1, Z and P come from the current result, so
// each step shows both the inputs and the scores they produce.
Json FiguresJson(const ReviewNavigation& navi) {
    const ReviewResult& r = navi.Result();
    Json works = Json::array();
    for (const auto& w : r.workTypes) {
        works.push_back({{"workType", w.workType},
                         {"base", AmountJson(navi.WorksBase(w.index))},
                         {"X1", AmountJson(w.X1)},
                         {"Z", AmountJson(w.Z)},
                         {"P", AmountJson(w.P)}});
    }
    Json slips = Json::array();
    // Posted slips come first, then pending single slips, in one "slips" list.
    for (const auto& s : navi.Postings().Slips()) {
        slips.push_back(
            {{"title", s.title}, {"debit", SlipLinesJson(s.debit)}, {"credit", SlipLinesJson(s.credit)}});
    }
    for (const auto& s : navi.Postings().PendingSingleSlips()) {
        slips.push_back(
            {{"title", s.title}, {"debit", SlipLinesJson(s.debit)}, {"credit", SlipLinesJson(s.credit)}});
    }
    // Besides the scores, the totals of both sides and the balanced flag show whether the
    // statements still balance after the step.
    return {{"completedWorksAverage", AmountJson(r.completedWorksAverage)},
            {"X2", AmountJson(r.x2.X2)},
            {"Y", AmountJson(r.y.Y)},
            {"W", AmountJson(r.w.W)},
            {"balanced", navi.Balanced()},
            {"assets", AmountJson(navi.Statements().AssetsTotal())},
            {"liabilitiesAndCapital", AmountJson(navi.Statements().LiabilitiesAndCapitalTotal())},
            {"workTypes", works},
            {"slips", slips}};
}

}  // namespace

int NavigateCommand(CliContext& ctx) {
    std::vector<std::string> rest;
    std::string stepsFile;
    bool reflect = false;
    // A "--steps" with no value after it is not taken as the option; it falls through to the
    // review arguments.
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        if (ctx.args[i] == "--steps" && i + 1 < ctx.args.size()) {
            stepsFile = ctx.args[++i];
        } else if (ctx.args[i] == "--reflect") {
            reflect = true;
        } else {
            rest.push_back(ctx.args[i]);
        }
    }
    if (stepsFile.empty()) {
        ctx.err << "navigate needs --steps FILE (a JSON array of steps, or - for standard input)\n";
        return kBadInput;
    }
    const auto text = ReadInputText(ctx.in, stepsFile);
    if (!text) {
        ctx.err << stepsFile << ": cannot be read\n";
        return kBadInput;
    }
    // Parsing without exceptions yields a discarded value on malformed text, which is then
    // reported together with the non-array case.
    const Json steps = Json::parse(*text, nullptr, false);
    if (steps.is_discarded() || !steps.is_array()) {
        ctx.err << stepsFile << ": not a JSON array of steps\n";
        return kBadInput;
    }
    // Only the arguments left after removing --steps FILE and --reflect reach PrepareReview.
    ctx.args = rest;
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(ctx, false, store, p); code != kOk)
        return code;
    // The simulation check comes after preparation, so an unknown dataset is reported before this
    // refusal.
    if (reflect && !p.selection.IsSimulation()) {
        ctx.err << kSimulationsOnly << "\n";
        return kBadInput;
    }
    PeriodRecord planned = p.loaded.record;
    const TaxLinkage linkage = ReadTaxLinkage(UserSettings(ctx.home));
    // The tax plan in force depends on the record, the selection title and a variant chosen from
    // the simulation flag and the home's tax-linkage setting.
    const TaxPlan plan =
        PlanInForce(planned, p.selection.Title(), VariantInForce(p.selection.IsSimulation(), linkage));
    ReviewNavigation navi({store, p.loaded.record, p.options, plan});

    Json out = Json::array();
    // Steps run in order on the same navigation. A refused step is recorded with ok false and the
    // run goes on; an unreadable step stops everything before anything is printed or saved. Step
    // numbers in output and messages start at 1.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        bool ok = true;
        std::string refusal;
        if (const auto bad = Apply(navi, steps[i], ok, refusal)) {
            ctx.err << "step " << i + 1 << ": " << *bad << "\n";
            return kBadInput;
        }
        Json figures = FiguresJson(navi);
        // The action is copied from the step itself, which Apply has already checked to be a
        // string.
        Json entry = {{"step", i + 1}, {"action", steps[i]["action"]}, {"ok", ok}};
        if (!ok)
            entry["refusal"] = refusal;
        // The figure keys are merged into the entry after the step number, action, ok and refusal.
        entry.update(figures);
        out.push_back(std::move(entry));
    }
    // "reflected" stays null unless --reflect was given.
    Json doc = {{"steps", out}, {"reflected", nullptr}};
    if (reflect) {
        // Reflect writes the navigation's changes into the loaded record; the dataset is saved
        // only when it reports a change.
        const NavigationReflection r = navi.Reflect(p.loaded.record);
        if (r.changed())
            SaveDataset(p.loaded.selection, p.loaded.record, p.loaded.images);
        // The first slip number is 1-based and null when no slips were made; for example, index 3
        // prints 4.
        doc["reflected"] = {{"messages", r.messages},
                            {"firstSlip", r.slipCount == 0 ? Json(nullptr) : Json(r.firstSlip + 1)},
                            {"slips", r.slipCount}};
    }
    ctx.out << JsonText(doc) << "\n";
    return kOk;
}

}  // namespace dorvo::cli
