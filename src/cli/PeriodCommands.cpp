/*
 * Implements the period, carry-forward and roster commands on a catalogue data file. Each command
 * parses its arguments with ParseOptions, finds the data file by name and, where needed, the
 * period of a --year. It then either changes the file through an operation that may refuse, or
 * reads from it. Results go to standard output as a single JSON line or document, and refusals are
 * reported through Refuse.
 */
#include "cli/PeriodCommands.h"

#include "exchange/JsonText.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/AppSettings.h"
#include "base/PeriodMonths.h"
#include "cli/UserSettings.h"
#include "cli/OperationSupport.h"
#include "cli/OptionArgs.h"
#include "operations/CarryForward.h"
#include "operations/PeriodOps.h"
#include "operations/Refusal.h"
#include "operations/StaffRoster.h"

namespace dorvo::cli {
namespace {

bool Resolve(CliContext& ctx, const std::vector<std::string>& rest, const std::set<std::string>& valued,
             const std::set<std::string>& switches, OptionArgs& args, CatalogueFile& file, int& period) {
    int year = 0;
    // The checks run in order and stop at the first failure, so positional[0] is read only after
    // ParseOptions has ensured exactly one positional argument. --year is required, and period
    // becomes the index of its period in file.periods.
    return ParseOptions(ctx, rest, valued, switches, 1, args) && NumberOption(ctx, args, "--year", year) &&
           FindDataFile(ctx, args.positional[0], file) && FindPeriod(ctx, file, year, period);
}

int DeletePeriod(CliContext& ctx, const std::vector<std::string>& rest) {
    OptionArgs args;
    CatalogueFile file;
    int period = 0;
    if (!Resolve(ctx, rest, {"--year"}, {"--yes"}, args, file, period))
        return kBadInput;
    const auto& p = file.periods[static_cast<std::size_t>(period)];
    // For example, file "A" and fiscal year 5 give "A第5期", which is used both in the confirmation
    // and in the output.
    const std::string subject = file.name + "第" + std::to_string(p.fiscalYear) + "期";
    // Without --yes nothing is deleted, and the command returns Refuse's code with a notice asking
    // for --yes.
    if (!args.Has("--yes"))
        return Refuse(ctx, {subject + " を削除しますか？ (--yes)", "Dorvo"});
    if (auto refused = DeleteLastPeriod(file, period))
        return Refuse(ctx, *refused);
    ctx.out << nlohmann::json{{"deleted", subject}}.dump() << "\n";
    return kOk;
}

int Renumber(CliContext& ctx, const std::vector<std::string>& rest) {
    OptionArgs args;
    CatalogueFile file;
    int period = 0, to = 0;
    if (!Resolve(ctx, rest, {"--year", "--to"}, {}, args, file, period) ||
        !NumberOption(ctx, args, "--to", to)) {
        return kBadInput;
    }
    // from is the fiscal year of the period found for --year. A refusal leaves nothing printed.
    const int from = file.periods[static_cast<std::size_t>(period)].fiscalYear;
    if (auto refused = RenumberFiscalYear(file, from, to))
        return Refuse(ctx, *refused);
    ctx.out << nlohmann::json{{"from", from}, {"to", to}}.dump() << "\n";
    return kOk;
}

}  // namespace

int PeriodCommand(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.err << "usage: dorvo-cli period delete|renumber NAME --year N ...\n";
        return kBadInput;
    }
    // The first argument names the subcommand, and the rest are handed on without it.
    const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
    if (ctx.args[0] == "delete")
        return DeletePeriod(ctx, rest);
    if (ctx.args[0] == "renumber")
        return Renumber(ctx, rest);
    ctx.err << "unknown period command: " << ctx.args[0] << "\n";
    return kBadInput;
}

int CarryForwardCommand(CliContext& ctx) {
    OptionArgs args;
    CatalogueFile file;
    if (!ParseOptions(ctx, ctx.args, {"--from-sim"}, {}, 1, args) ||
        !FindDataFile(ctx, args.positional[0], file)) {
        return kBadInput;
    }
    int source = 0;
    // source stays 0 without --from-sim, and an explicit 0 behaves the same, since only a nonzero
    // source is checked against the last period's simulations.
    if (args.Value("--from-sim") && !NumberOption(ctx, args, "--from-sim", source))
        return kBadInput;
    if (source != 0 && !file.periods.back().FindSimulation(source)) {
        ctx.err << "the last period has no simulation " << source << "\n";
        return kBadInput;
    }
    const UserSettings settings(ctx.home);
    const auto months = ReadPeriodMonths(settings);
    CarryForwardOutcome out;
    try {
        // CarryForward reports refusals by throwing Refusal rather than returning them like the
        // period operations do. The first of the user's period months is passed to it.
        out = CarryForward(file, source, ReadCarryForwardModes(settings), months[0]);
    } catch (const Refusal& r) {
        return Refuse(ctx, r.notice);
    }
    ctx.out << nlohmann::json{{"fiscalYear", out.fiscalYear}, {"seqNo", out.seqNo}}.dump() << "\n";
    return kOk;
}

int RosterCommand(CliContext& ctx) {
    OptionArgs args;
    CatalogueFile file;
    int period = 0;
    if (!Resolve(ctx, ctx.args, {"--year"}, {}, args, file, period))
        return kBadInput;
    auto db = Database::Open(file.path, OpenMode::ReadOnly);
    const StaffRoster roster = ReadStaffRoster(db, file.periods[static_cast<std::size_t>(period)].seqNo);
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (const auto& m : roster.members) {
        nlohmann::ordered_json codes = nlohmann::ordered_json::array();
        // Each member's qualifications are picked from the whole list by matching 社員コード, in the
        // list's order. A member with no matches gets an empty array.
        for (const auto& q : roster.qualifications) {
            if (q.社員コード == m.社員コード)
                codes.push_back(
                    {{"code", q.資格コード}, {"workType1", q.工種コード1}, {"workType2", q.工種コード2}});
        }
        members.push_back({{"社員コード", m.社員コード},
                           {"氏名", m.氏名},
                           {"生年月日", BirthDateText(m.生年月日)},
                           {"資格者証交付番号", m.資格者証交付番号},
                           {"経験年数", m.経験年数},
                           {"労経費", m.労経費},
                           {"その他経費", m.その他経費},
                           {"qualifications", codes}});
    }
    ctx.out << JsonText(nlohmann::ordered_json{{"members", members}}, 2) << "\n";
    return kOk;
}

}  // namespace dorvo::cli
