#include "cli/TablesCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "dataset/Home.h"
#include "scoring/ScoreTableExchange.h"
#include "scoring/ScoreTableRows.h"

namespace dorvo::cli {
namespace {

nlohmann::ordered_json Summary(const char* what, const std::filesystem::path& folder) {
    return {{what, kScoreTableNames}, {"folder", folder.string()}};
}

int Export(CliContext& ctx, const std::filesystem::path& folder) {
    auto reference = Database::Open(PrepareHome(ctx.home), OpenMode::ReadOnly);
    ExportScoreTables(reference, folder);
    ctx.out << Summary("exported", folder).dump(2) << "\n";
    return kOk;
}

int Import(CliContext& ctx, const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        ctx.err << folder.string() << ": no such folder\n";
        return kBadInput;
    }
    auto reference = Database::Open(PrepareHome(ctx.home), OpenMode::ReadWrite);
    const auto problems = ImportScoreTables(reference, folder);
    if (!problems.empty()) {
        for (const auto& p : problems)
            ctx.err << p.table << ": " << p.rule << "\n";
        ctx.err << "no table was changed\n";
        return kBadInput;
    }
    ctx.out << Summary("imported", folder).dump(2) << "\n";
    return kOk;
}

}  // namespace

int TablesCommand(CliContext& ctx) {
    const auto& a = ctx.args;
    if (a.size() != 2 || (a[0] != "export" && a[0] != "import")) {
        ctx.err << "usage: dorvo-cli [--home DIR] tables export|import DIR\n";
        return kBadInput;
    }
    const std::filesystem::path folder = std::filesystem::absolute(a[1]);
    return a[0] == "export" ? Export(ctx, folder) : Import(ctx, folder);
}

}  // namespace dorvo::cli
