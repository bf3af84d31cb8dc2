#include "cli/DatasetCommands.h"

#include <charconv>
#include <map>
#include <optional>
#include <ostream>

#include "data/Catalogue.h"
#include "data/DatasetLoader.h"
#include "data/DatasetSaver.h"
#include "data/FileSafety.h"
#include "data/Home.h"
#include "exchange/RecordJson.h"

namespace dorvo::cli {
namespace {

struct DatasetArgs {
    std::string name;
    std::optional<int> year;
    int simulation = 0;
    int times = 1;
};

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// NAME followed by the options the command allows; false (with a message) on bad arguments.
bool ParseDatasetArgs(CliContext& ctx, bool allowTimes, DatasetArgs& out) {
    const auto& a = ctx.args;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool option = a[i] == "--year" || a[i] == "--sim" || (allowTimes && a[i] == "--times");
        if (option) {
            const auto value = i + 1 < a.size() ? Number(a[i + 1]) : std::nullopt;
            if (!value) {
                ctx.err << a[i] << " needs a whole number\n";
                return false;
            }
            if (a[i] == "--year") out.year = *value;
            if (a[i] == "--sim") out.simulation = *value;
            if (a[i] == "--times") out.times = *value;
            ++i;
        } else if (out.name.empty() && a[i].rfind("--", 0) != 0) {
            out.name = a[i];
        } else {
            ctx.err << "unexpected argument: " << a[i] << "\n";
            return false;
        }
    }
    if (out.name.empty()) {
        ctx.err << "a data-file name is needed\n";
        return false;
    }
    return true;
}

// The selection named by the arguments; false (with a message) when the file, period or
// simulation does not exist.
bool Resolve(CliContext& ctx, const DatasetArgs& args, DatasetSelection& selection) {
    const auto path = DataFilePath(ctx.home, args.name);
    if (!IsPlainFileName(args.name) || !std::filesystem::exists(path)) {
        ctx.err << path.string() << ": no such data file\n";
        return false;
    }
    CatalogueFile file;
    file.name = args.name;
    file.path = path;
    Notice problem;
    auto db = Database::Open(path, OpenMode::ReadOnly);
    if (!ReadCatalogueFile(db, file, problem)) {
        ctx.err << problem.text << "\n";
        return false;
    }
    int period = static_cast<int>(file.periods.size()) - 1;
    if (args.year) {
        period = -1;
        for (std::size_t i = 0; i < file.periods.size(); ++i) {
            if (file.periods[i].fiscalYear == *args.year) period = static_cast<int>(i);
        }
        if (period < 0) {
            ctx.err << path.string() << ": no period with 事業年度 " << *args.year << "\n";
            return false;
        }
    }
    if (args.simulation != 0 && !file.periods[static_cast<std::size_t>(period)].FindSimulation(args.simulation)) {
        ctx.err << path.string() << ": period " << file.periods[static_cast<std::size_t>(period)].fiscalYear
                << " has no simulation " << args.simulation << "\n";
        return false;
    }
    selection = SelectionFor(file, period, args.simulation);
    return true;
}

std::string Snapshot(const std::filesystem::path& path) {
    auto db = Database::Open(path, OpenMode::ReadOnly);
    return CompanyTablesJson(db);
}

}  // namespace

int FilesCommand(CliContext& ctx) {
    if (!ctx.args.empty()) {
        ctx.err << "usage: dorvo-cli [--home DIR] files\n";
        return kBadInput;
    }
    const auto reference = PrepareHome(ctx.home);
    ctx.out << CatalogueJson(BuildCatalogue(UserDbFolder(ctx.home), reference));
    return kOk;
}

int ShowCommand(CliContext& ctx) {
    DatasetArgs args;
    DatasetSelection selection;
    if (!ParseDatasetArgs(ctx, false, args) || !Resolve(ctx, args, selection)) return kBadInput;
    ctx.out << DatasetJson(LoadDataset(selection, LoadCause::Switch));
    return kOk;
}

int OpenSaveCommand(CliContext& ctx) {
    DatasetArgs args;
    DatasetSelection selection;
    if (!ParseDatasetArgs(ctx, true, args) || !Resolve(ctx, args, selection)) return kBadInput;
    if (args.times < 1) {
        ctx.err << "--times needs a number of at least 1\n";
        return kBadInput;
    }
    const std::string before = Snapshot(selection.FilePath());
    for (int i = 0; i < args.times; ++i) {
        LoadedDataset loaded = LoadDataset(selection, LoadCause::Switch);
        SaveDataset(loaded.selection, loaded.record, loaded.images);
    }
    ctx.out << DiffCompanyTables(before, Snapshot(selection.FilePath()));
    return kOk;
}

}  // namespace dorvo::cli
