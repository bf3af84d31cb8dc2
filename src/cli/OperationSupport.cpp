/*
 * Finds a named data file and one of its periods for the file, simulation and period commands, and
 * reports refusals. Each helper writes its own message to the error stream when it fails, so
 * callers only pass the result on.
 */
#include "cli/OperationSupport.h"

#include <ostream>

#include "dataset/Home.h"
#include "storage/FileSafety.h"

namespace dorvo::cli {

bool FindDataFile(CliContext& ctx, const std::string& name, CatalogueFile& file) {
    const auto path = DataFilePath(ctx.home, name);
    // The path is built before the name is checked, so a rejected name is reported as a missing
    // file under that path.
    if (!IsPlainFileName(name) || !std::filesystem::exists(path)) {
        ctx.err << path.string() << ": no such data file\n";
        return false;
    }
    file.name = name;
    file.path = path;
    Notice problem;
    auto db = Database::Open(path, OpenMode::ReadOnly);
    // The catalogue entry is read from the file itself; a problem reading it is printed as its own
    // text.
    if (!ReadCatalogueFile(db, file, problem)) {
        ctx.err << problem.text << "\n";
        return false;
    }
    return true;
}

bool FindPeriod(CliContext& ctx, const CatalogueFile& file, int year, int& index) {
    // The first period with that fiscal year wins.
    for (std::size_t i = 0; i < file.periods.size(); ++i) {
        if (file.periods[i].fiscalYear == year) {
            index = static_cast<int>(i);
            return true;
        }
    }
    ctx.err << file.path.string() << ": no period with 事業年度 " << year << "\n";
    return false;
}

// Always returns kBadInput after printing the notice.
int Refuse(CliContext& ctx, const Notice& notice) {
    ctx.err << notice.text << "\n";
    return kBadInput;
}

}  // namespace dorvo::cli
