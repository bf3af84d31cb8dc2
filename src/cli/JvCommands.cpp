/*
 * Implements the jv subcommands over the home's joint-venture member list. JvCommand splits off
 * the subcommand word and dispatches to one handler. Each handler loads the list through LoadList,
 * which reports any notice left by loading. The handlers that change the list check its notice
 * again through Written, so a failed write ends with kFailure. Register stores a dataset's review
 * result as a member, and Compute combines the selected members against the review tables.
 */
#include "cli/JvCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/JsonAmount.h"
#include "cli/OptionArgs.h"
#include "cli/ReviewCommands.h"
#include "cli/ReviewJson.h"
#include "dataset/Catalogue.h"
#include "dataset/Home.h"
#include "exchange/JsonText.h"
#include "scoring/JointVenture.h"
#include "scoring/JointVentureList.h"
#include "scoring/JointVentureTexts.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// The joint-venture result is looked up in the X1 table of applications from October of
// Heisei 15 on.
constexpr std::int16_t kJvX1Version = 2;

// The home's member list, loaded; a damaged list file has been moved aside and is named here.
ClassJV経審 LoadList(CliContext& ctx) {
    // The list is bound to the home's list file path and filled by the initialise call.
    ClassJV経審 list(JvListFilePath(ctx.home));
    list.jv経審Initalize();
    // A loading notice is only printed, not treated as failure; taking it here also clears it, so
    // a later notice comes from the change that follows.
    if (const auto notice = list.TakeNotice())
        ctx.err << notice->text << "\n";
    return list;
}

// A change of the list that could not be written is a failure.
int Written(CliContext& ctx, ClassJV経審& list) {
    // Called after a change. Because LoadList already took the loading notice, a notice at this
    // point means the change could not be written.
    if (const auto notice = list.TakeNotice()) {
        ctx.err << notice->text << "\n";
        return kFailure;
    }
    return kOk;
}

int Register(CliContext& ctx, const std::vector<std::string>& args) {
    // A fresh context carrying the arguments after the subcommand word, so PrepareReview reads
    // NAME and its options as the review command would.
    CliContext datasetCtx{ctx.home, args, ctx.in, ctx.out, ctx.err};
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(datasetCtx, false, store, p); code != kOk)
        return code;
    PeriodRecord& record = p.loaded.record;
    // The review uses the company's own mitigation options and the period's inputs, so the stored
    // member matches what review prints for that dataset.
    const ReviewResult result =
        ComputeReviewResult(store, CompanyMitigationOptions(record.company), ReviewInputsOf(record));
    // The label is empty when the selection mode is 0, otherwise the selection's display title.
    const std::string label = p.selection.Mode == 0 ? "" : p.selection.displayTitle;
    ClassJV経審 list = LoadList(ctx);
    list.Current() = FillJvRecordFromResult(result, p.selection.DB, label);
    // The name lookup runs before PutHandClose stores the record, so "replaced" tells whether a
    // member of that name was already in the list.
    const bool replaced = list.RcDoubleCheck(list.Get企業名()).has_value();
    list.PutHandClose();
    if (const int code = Written(ctx, list); code != kOk)
        return code;
    ctx.out << JsonText(Json{{"name", list.Get企業名()}, {"replaced", replaced}}, 2) << "\n";
    return kOk;
}

int List(CliContext& ctx, const std::vector<std::string>& args) {
    if (!args.empty()) {
        ctx.err << "jv list takes no arguments\n";
        return kBadInput;
    }
    const ClassJV経審 list = LoadList(ctx);
    // The catalogue of the home's data files is only used to tell whether each member's source is
    // still present.
    const DataCatalogue catalogue = BuildCatalogue(UserDbFolder(ctx.home), PrepareHome(ctx.home));
    Json members = Json::array();
    for (const JvMemberRecord& m : list.Members()) {
        members.push_back({{"name", m.企業名},
                           {"year", m.年度},
                           {"dataSource", m.DataSource},
                           {"source", JvMemberSourcePresent(m, catalogue) ? "present" : "missing"},
                           {"highestP", HighestP(m)},
                           {"Y", m.評点Y},
                           {"equity", AmountJson(m.自己資本額)},
                           {"W", m.評点W}});
    }
    ctx.out << JsonText(Json{{"members", members}}, 2) << "\n";
    return kOk;
}

int Remove(CliContext& ctx, const std::vector<std::string>& args) {
    OptionArgs a;
    // Takes exactly one member name; --yes is the only flag accepted.
    if (!ParseOptions(ctx, args, {}, {"--yes"}, 1, a))
        return kBadInput;
    // Removal is refused without --yes, so a member's figures are never deleted by a bare command.
    if (!a.Has("--yes")) {
        ctx.err << "jv remove deletes the member's figures: confirm with --yes\n";
        return kBadInput;
    }
    ClassJV経審 list = LoadList(ctx);
    const auto i = list.RcDoubleCheck(a.positional[0]);
    if (!i) {
        ctx.err << a.positional[0] << ": no such member\n";
        return kBadInput;
    }
    list.jv経審BufDelete(*i);
    if (const int code = Written(ctx, list); code != kOk)
        return code;
    ctx.out << JsonText(Json{{"removed", a.positional[0]}}, 2) << "\n";
    return kOk;
}

int Compute(CliContext& ctx, const std::vector<std::string>& args) {
    const ClassJV経審 list = LoadList(ctx);
    std::vector<JvListEntry> entries;
    // Entries start unselected and in list order, so an index returned by the name lookup also
    // indexes entries.
    for (const JvMemberRecord& m : list.Members())
        entries.push_back({m, false});
    for (const std::string& name : args) {
        // An argument starting with "--" is never looked up and is reported as no such member.
        // Naming a member twice just selects it again.
        const auto i = name.rfind("--", 0) == 0 ? std::nullopt : list.RcDoubleCheck(name);
        if (!i) {
            ctx.err << name << ": no such member\n";
            return kBadInput;
        }
        entries[static_cast<std::size_t>(*i)].selected = true;
    }
    Class経審Tables_Serach store;
    // With no names, the check still comes after the list is loaded, so loading notices are
    // printed before the nothing-selected message.
    if (args.empty()) {
        ctx.err << kJvNothingSelected << "\n";
        return kBadInput;
    }
    if (!OpenStore(ctx, store))
        return kFailure;
    // The combined result is looked up in the X1 table version given by kJvX1Version.
    const auto result = ComputeJvResult(store, entries, kJvX1Version);
    // An empty result is reported with the same nothing-selected text as an empty argument list.
    if (!result) {
        ctx.err << kJvNothingSelected << "\n";
        return kBadInput;
    }
    // Printed in the review layout under the fixed joint-venture company name, with the store's
    // provisional-table flag.
    ctx.out << ReviewJson(*result, {kJvCompanyName, 0, store.ProvisionalTables()});
    return kOk;
}

}  // namespace

int JvCommand(CliContext& ctx) {
    // With no arguments the subcommand word is empty, matches nothing and ends at the usage line.
    const std::string what = ctx.args.empty() ? "" : ctx.args[0];
    const std::vector<std::string> args(ctx.args.begin() + (ctx.args.empty() ? 0 : 1), ctx.args.end());
    if (what == "register")
        return Register(ctx, args);
    if (what == "list")
        return List(ctx, args);
    if (what == "remove")
        return Remove(ctx, args);
    if (what == "compute")
        return Compute(ctx, args);
    ctx.err << "jv: register, list, remove or compute\n";
    return kBadInput;
}

}  // namespace dorvo::cli
