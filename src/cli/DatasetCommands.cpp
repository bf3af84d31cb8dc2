#include "cli/DatasetCommands.h"

#include <ostream>

#include "cli/DatasetArgs.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"
#include "exchange/RecordJson.h"

namespace dorvo::cli {
namespace {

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
    if (!ParseDatasetArgs(ctx, {}, args) || !ResolveDataset(ctx, args, selection))
        return kBadInput;
    ctx.out << DatasetJson(LoadDataset(selection, LoadCause::Switch));
    return kOk;
}

int OpenSaveCommand(CliContext& ctx) {
    DatasetArgs args;
    DatasetSelection selection;
    if (!ParseDatasetArgs(ctx, {.times = true}, args) || !ResolveDataset(ctx, args, selection))
        return kBadInput;
    if (args.times < 1) {
        ctx.err << "--times needs a number of at least 1\n";
        return kBadInput;
    }
    const std::string before = Snapshot(selection.FilePath());
    std::optional<Notice> locked;
    for (int i = 0; i < args.times; ++i) {
        LoadedDataset loaded = LoadDataset(selection, LoadCause::Switch);
        locked = LockedSectionsNotice(SaveDataset(loaded.selection, loaded.record, loaded.images));
    }
    ctx.out << DiffCompanyTables(before, Snapshot(selection.FilePath()));
    // A save that could not write every section is no success.
    if (locked) {
        ctx.err << locked->text << "\n";
        return kFailure;
    }
    return kOk;
}

}  // namespace dorvo::cli
