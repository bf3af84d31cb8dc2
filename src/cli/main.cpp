// dorvo-cli: the headless front end. JSON on standard output, messages on standard error;
// exit code 0 on success, 2 on bad input, 1 on other failures, 3 when the data file changed
// while the command ran.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>

#include "cli/AnalysisCommands.h"
#include "cli/CliContext.h"
#include "cli/CompareCommand.h"
#include "cli/CsvCommands.h"
#include "cli/DatasetCommands.h"
#include "cli/FileCommands.h"
#include "cli/JournalCommands.h"
#include "cli/JsonCommands.h"
#include "cli/JvCommands.h"
#include "cli/NavigateCommand.h"
#include "cli/PeriodCommands.h"
#include "cli/ReportCommands.h"
#include "cli/ReverseCommands.h"
#include "cli/ReviewAllCommand.h"
#include "cli/ReviewCommands.h"
#include "cli/SimulationCommands.h"
#include "cli/TablesCommands.h"
#include "cli/TaxCommands.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"

namespace {

using Command = int (*)(dorvo::cli::CliContext&);

// Maps each command word to its handler. The map is a function-local static, built once on the
// first call and shared by every lookup after it; an unknown word is simply absent, which main
// reports.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"import-json", dorvo::cli::ImportJsonCommand},
        {"export-json", dorvo::cli::ExportJsonCommand},
        {"files", dorvo::cli::FilesCommand},
        {"show", dorvo::cli::ShowCommand},
        {"open-save", dorvo::cli::OpenSaveCommand},
        {"review", dorvo::cli::ReviewCommand},
        {"mitigation", dorvo::cli::MitigationCommand},
        {"compare", dorvo::cli::CompareCommand},
        {"tables", dorvo::cli::TablesCommand},
        {"new", dorvo::cli::NewCommand},
        {"import", dorvo::cli::ImportCommand},
        {"backup", dorvo::cli::BackupCommand},
        {"delete", dorvo::cli::DeleteCommand},
        {"sim", dorvo::cli::SimulationCommand},
        {"period", dorvo::cli::PeriodCommand},
        {"carry-forward", dorvo::cli::CarryForwardCommand},
        {"roster", dorvo::cli::RosterCommand},
        {"report", dorvo::cli::ReportCommand},
        {"tax", dorvo::cli::TaxCommand},
        {"journal", dorvo::cli::JournalCommand},
        {"analysis", dorvo::cli::AnalysisCommand},
        {"breakeven", dorvo::cli::BreakEvenCommand},
        {"csv", dorvo::cli::CsvCommand},
        {"workbook", dorvo::cli::WorkbookCommand},
        {"review-all", dorvo::cli::ReviewAllCommand},
        {"reverse", dorvo::cli::ReverseCommand},
        {"charts", dorvo::cli::ChartsCommand},
        {"jv", dorvo::cli::JvCommand},
        {"navigate", dorvo::cli::NavigateCommand},
    };
    // A reference is returned, so the lookup and the end() comparison in main refer to the same
    // map.
    return commands;
}

// The commands that write into the home (its data files, score tables or lists).
bool Writes(const std::string& command, const std::vector<std::string>& args) {
    // Used only to decide whether to warn that the desktop holds the home. Commands in `always`
    // count as writing whatever their arguments are; for the others the first argument decides.
    // For example, tax set writes but tax NAME does not, and jv register or jv remove write while
    // jv list and jv compute do not.
    static const std::vector<std::string> always = {"import-json", "open-save", "new",    "import",
                                                    "delete",      "sim",       "period", "carry-forward"};
    // With no arguments sub is empty, so no sub-command matches and the command counts as not
    // writing unless it is in `always`.
    const std::string sub = args.empty() ? std::string() : args[0];
    if (std::find(always.begin(), always.end(), command) != always.end())
        return true;
    // navigate writes only with --reflect, which may stand anywhere among its arguments, not only
    // first.
    if (command == "navigate")
        return std::find(args.begin(), args.end(), "--reflect") != args.end();
    // csv export, tables export and journal list read only, so they fall through to false here.
    return (command == "tables" && sub == "import") || (command == "tax" && sub == "set") ||
           (command == "journal" && (sub == "add" || sub == "approve" || sub == "reverse")) ||
           (command == "csv" && sub == "import") || (command == "jv" && (sub == "register" || sub == "remove"));
}

// Usage goes to standard output for --help and to standard error when the command is missing or
// unknown.
void Usage(std::ostream& out) {
    out << "usage: dorvo-cli [--home DIR] COMMAND ARGS...\n"
           "commands:\n"
           "  import-json NAME FILE   create NAME.qzd from a JSON document (FILE may be -)\n"
           "  export-json NAME        print the company data of NAME.qzd as JSON\n"
           "  files                   list the data files, their periods and simulations\n"
           "  show NAME [--year N] [--sim N]\n"
           "                          print the loaded record of a dataset (default: the last period's real "
           "data)\n"
           "  open-save NAME [--year N] [--sim N] [--times K]\n"
           "                          open and save a dataset K times; list every stored value that changed\n"
           "  review NAME [--year N] [--sim N] [--options C,E,S] [--scheme current|old]\n"
           "                          print the review result of a dataset; C, E and S (0 or 1) choose the\n"
           "                          completed-works average, equity basis and staff basis (default: the\n"
           "                          user's review options); --scheme current scores it under the scheme in\n"
           "                          force today (P = 0.25X1 + 0.15X2 + 0.2Y + 0.25Z + 0.15W), old (the\n"
           "                          default) as before\n"
           "  mitigation NAME [--year N] [--sim N]\n"
           "                          print the results of the eight mitigation combinations, best P marked\n"
           "  compare NAME [--year N] [--options C,E,S] [--pdf OUT [--paper b4|a4|a3]] [--scheme current|old]\n"
           "                          the review of the period's real data and of each of its simulations\n"
           "                          side by side (each as review --sim prints it) and, per work type, the\n"
           "                          first dataset with the highest P; --pdf writes the comparison page\n"
           "  tables export DIR       write the ten score tables and the current scheme's tables as CSV files\n"
           "  tables import DIR       check the CSV files of DIR and replace the ten score tables (and the\n"
           "                          current scheme's tables when DIR holds them)\n"
           "  new NAME --company TEXT --year N      a new data file with its first period\n"
           "  import PATH [--overwrite]             bring a data file into the user data folder\n"
           "  backup NAME TARGET                    copy a data file out\n"
           "  delete NAME --yes                     delete a data file\n"
           "  sim add NAME --year N --title TEXT [--from SIM]\n"
           "  sim rename NAME --year N --sim M --title TEXT\n"
           "  sim delete NAME --year N --sim M --yes\n"
           "  period delete NAME --year N --yes     delete the last period\n"
           "  period renumber NAME --year N --to M  change a period's 事業年度\n"
           "  carry-forward NAME [--from-sim M]     open the next period from the last one\n"
           "  roster NAME --year N                  the technical-staff roster of a period\n"
           "  report NAME (--code C | --all) [--year N] [--sim N] [--options C,E,S] [--paper b4|a4|a3]\n"
           "         (--pdf OUT | --page-json)       a report as printed: 7 tax table, 8 journal slips, 9 analytic\n"
           "                                        statements, 10/11 diagnosis charts, 12 cash flow, 13 notice,\n"
           "                                        17 mitigation list, 22 review proposal\n"
           "  tax NAME [--year N] [--sim N]         the tax plan in force, computed, not written\n"
           "  tax set NAME FILE [--year N] [--sim N]       entries into the plan in force, saved\n"
           "  tax navigate NAME FILE [--year N] [--sim N]  the tax navigation against the plan in force\n"
           "  journal list NAME [--year N] --sim M            the slips of a simulation\n"
           "  journal add NAME [--year N] --sim M FILE        a draft slip from {\"title\", \"lines\", "
           "\"ofWhich\"}\n"
           "  journal approve|reverse NAME [--year N] --sim M --slip K\n"
           "  analysis NAME [--year N] [--sim N]    the analytic statements and the cash-flow statement\n"
           "  breakeven NAME [--year N] [--sim N]   the break-even analysis of the base period\n"
           "  csv export NAME --section works|staff|income|balance [--year N] [--sim N] --out FILE\n"
           "                          the section's sheet as a CP932 CSV file (FILE may be -)\n"
           "  csv import NAME --section works|staff|income|balance FILE [--year N] [--sim N] [--yes]\n"
           "                          a CSV file into the section, saved; prints the stored values that "
           "changed\n"
           "  workbook NAME [--year N] [--sim N] --out FILE.xlsx   the review proposal as a workbook\n"
           "  review-all [--options C,E,S] [--csv OUT] [--scheme current|old] (--csv with old only)\n"
           "                          the review of the last period of every data file, read-only\n"
           "  reverse NAME works --work-type LABEL --target AMOUNT [--year N] [--sim N]\n"
           "                          the base-period completed works that give the work type the target\n"
           "                          average (thousands of yen), with the average and X1 they give\n"
           "  reverse NAME equity|staff --points P [--year N] [--sim N]\n"
           "                          the least equity or staff that earns the target X21 or X22 points\n"
           "  charts --table X1|Z|X21|X22|X2 [--version V]   a score table as a chart series (X1 in version "
           "V)\n"
           "  jv register NAME [--year N] [--sim N]   a dataset's review into the joint-venture list\n"
           "  jv list                               the members of the joint-venture list\n"
           "  jv remove MEMBER --yes                 a member out of the joint-venture list\n"
           "  jv compute MEMBER...                  the combined review result of the members (経常ＪＶ)\n"
           "  navigate NAME --steps FILE [--year N] [--sim N] [--reflect]\n"
           "                          the review navigation through a JSON list of steps; the scores and "
           "slips\n"
           "                          after each step; --reflect writes the changes (slips as drafts)\n"
           "exit codes: 0 success, 1 failure, 2 bad input, 3 the data file was changed by another program\n"
           "            while the command ran; nothing was written (run the command again)\n"
           "A writing command run while the desktop program has the same home open warns on the error\n"
           "stream and writes all the same; the desktop finds the change when it saves or reloads.\n";
}

}  // namespace

// Global options come before the command word: --home DIR or --home=DIR, where a later one
// overrides an earlier one, and --help, which prints the usage and stops. The first other word
// ends the scan and is taken as the command, and everything after it goes to the handler, so a
// --home placed after the command is not seen here.
int main(int argc, char** argv) {
    std::optional<std::filesystem::path> home;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0) {
            // --home as the last word has no folder to take, which is bad input.
            if (i + 1 >= argc) {
                std::cerr << "--home needs a folder\n";
                return dorvo::cli::kBadInput;
            }
            home = argv[++i];
        } else if (std::strncmp(argv[i], "--home=", 7) == 0) {
            // Skips the seven characters of "--home=", so "--home=/data" gives "/data"; "--home="
            // with nothing after it gives an empty path.
            home = argv[i] + 7;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            Usage(std::cout);
            return dorvo::cli::kOk;
        } else {
            break;
        }
    }
    // Only global options and no command: the usage goes to standard error and the exit code is
    // bad input.
    if (i >= argc) {
        Usage(std::cerr);
        return dorvo::cli::kBadInput;
    }
    // Command words are matched exactly, so a misspelt or differently cased word is reported as
    // unknown.
    const auto found = Commands().find(argv[i]);
    if (found == Commands().end()) {
        std::cerr << "unknown command: " << argv[i] << "\n";
        Usage(std::cerr);
        return dorvo::cli::kBadInput;
    }
    // HomeFolder receives the optional path, left empty when no --home was given. The handler's
    // args are the words after the command, and the standard streams travel in the context so that
    // handlers read and write through it.
    dorvo::cli::CliContext ctx{
        dorvo::HomeFolder(home), {argv + i + 1, argv + argc}, std::cin, std::cout, std::cerr};
    // Because && stops at Writes, commands that only read never check for the desktop. The warning
    // goes out before the handler runs and does not stop it.
    if (Writes(found->first, ctx.args) && dorvo::DesktopHoldsHome(ctx.home)) {
        std::cerr << "dorvo-cli " << argv[i] << ": warning: the desktop program has this home open ("
                  << (ctx.home / dorvo::kLockFileName).string()
                  << "); the change is written, and the desktop takes it in when it next saves or reloads\n";
    }
    // FileChangedError is matched first and gives exit code 3 with the file's path. Any other
    // std::exception gives 1 with its message. A handler that returns normally supplies its own
    // code, such as kBadInput for refused input.
    try {
        return found->second(ctx);
    } catch (const dorvo::FileChangedError& e) {
        std::cerr << "dorvo-cli " << argv[i] << ": " << e.File().string()
                  << ": the data file changed while the command ran; nothing was written\n";
        return dorvo::cli::kFileChanged;
    } catch (const std::exception& e) {
        std::cerr << "dorvo-cli " << argv[i] << ": " << e.what() << "\n";
        return dorvo::cli::kFailure;
    }
}
