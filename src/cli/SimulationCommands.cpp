/*
 * Carries out the sim subcommands, which add, rename or delete a simulation in one period of a
 * data file. SimulationCommand splits off the verb and passes the remaining words to Add, Rename
 * or Delete. Each calls Resolve to parse the options and find the data file and period, checks
 * that any simulation number it was given exists there, and only then calls the operation. Success
 * prints a one-line JSON object; bad input prints a message and returns kBadInput, and a thrown
 * Refusal becomes a refusal notice.
 */
#include "cli/SimulationCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/Prompter.h"
#include "cli/OperationSupport.h"
#include "cli/OptionArgs.h"
#include "dataset/DatasetTitle.h"
#include "operations/OperationTexts.h"
#include "operations/Refusal.h"
#include "operations/SimulationOps.h"

namespace dorvo::cli {
namespace {

struct Target {
    CatalogueFile file;
    int period = 0;
};

// Each step runs only if the one before succeeded, so the first positional argument is looked up
// only after ParseOptions accepted the words, and FindPeriod uses the year that NumberOption read.
bool Resolve(CliContext& ctx, const std::vector<std::string>& rest, const std::set<std::string>& valued,
             const std::set<std::string>& switches, OptionArgs& args, Target& target) {
    int year = 0;
    return ParseOptions(ctx, rest, valued, switches, 1, args) && NumberOption(ctx, args, "--year", year) &&
           FindDataFile(ctx, args.positional[0], target.file) &&
           FindPeriod(ctx, target.file, year, target.period);
}

int Add(CliContext& ctx, const std::vector<std::string>& rest) {
    OptionArgs args;
    Target t;
    if (!Resolve(ctx, rest, {"--year", "--title", "--from"}, {}, args, t))
        return kBadInput;
    // from stays 0 without --from; a 0, given or not, skips the existence check and reaches
    // AddSimulation and the output as the parent.
    int from = 0;
    if (args.Value("--from") && !NumberOption(ctx, args, "--from", from))
        return kBadInput;
    if (from != 0 && !t.file.periods[static_cast<std::size_t>(t.period)].FindSimulation(from)) {
        ctx.err << "no simulation " << from << " in that period\n";
        return kBadInput;
    }
    // A missing --title is passed as an empty string; the number and title printed are the ones
    // AddSimulation returns.
    const auto added = AddSimulation(t.file, t.period, args.Value("--title").value_or(""), from);
    ctx.out << nlohmann::json{{"number", added.number}, {"title", added.title}, {"parent", from}}.dump()
            << "\n";
    return kOk;
}

int Rename(CliContext& ctx, const std::vector<std::string>& rest) {
    OptionArgs args;
    Target t;
    int sim = 0;
    if (!Resolve(ctx, rest, {"--year", "--sim", "--title"}, {}, args, t) ||
        !NumberOption(ctx, args, "--sim", sim)) {
        return kBadInput;
    }
    if (!t.file.periods[static_cast<std::size_t>(t.period)].FindSimulation(sim)) {
        ctx.err << "no simulation " << sim << " in that period\n";
        return kBadInput;
    }
    RenameSimulation(t.file, t.period, sim, args.Value("--title").value_or(""));
    // The printed title is the argument put through TrimTitle here, not read back from the file.
    ctx.out
        << nlohmann::json{{"number", sim}, {"title", TrimTitle(args.Value("--title").value_or(""))}}.dump()
        << "\n";
    return kOk;
}

int Delete(CliContext& ctx, const std::vector<std::string>& rest) {
    OptionArgs args;
    Target t;
    int sim = 0;
    if (!Resolve(ctx, rest, {"--year", "--sim"}, {"--yes"}, args, t) ||
        !NumberOption(ctx, args, "--sim", sim)) {
        return kBadInput;
    }
    const CatalogueSimulation* found = t.file.periods[static_cast<std::size_t>(t.period)].FindSimulation(sim);
    if (!found) {
        ctx.err << "no simulation " << sim << " in that period\n";
        return kBadInput;
    }
    // Without --yes nothing is deleted: Refuse receives the simulation's label with the question
    // and its title instead.
    if (!args.Has("--yes"))
        return Refuse(ctx, {found->label + kAskDelete + " (--yes)", kTitleDeleteConfirm});
    // DeleteSimulation returns a refusal instead of throwing one; both paths end in Refuse.
    if (auto refused = DeleteSimulation(t.file, t.period, sim))
        return Refuse(ctx, *refused);
    ctx.out << nlohmann::json{{"deleted", found->label}}.dump() << "\n";
    return kOk;
}

}  // namespace

int SimulationCommand(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.err << "usage: dorvo-cli sim add|rename|delete NAME --year N ...\n";
        return kBadInput;
    }
    const std::string verb = ctx.args[0];
    const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
    // Only Refusal is caught here; other exceptions pass up to main, which turns them into exit
    // codes.
    try {
        if (verb == "add")
            return Add(ctx, rest);
        if (verb == "rename")
            return Rename(ctx, rest);
        if (verb == "delete")
            return Delete(ctx, rest);
    } catch (const Refusal& r) {
        return Refuse(ctx, r.notice);
    }
    ctx.err << "unknown sim command: " << verb << "\n";
    return kBadInput;
}

}  // namespace dorvo::cli
