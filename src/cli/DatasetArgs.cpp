#include "cli/DatasetArgs.h"

#include <charconv>
#include <ostream>

#include "accounts/ShownDataset.h"
#include "base/AppSettings.h"
#include "cli/UserSettings.h"
#include "dataset/Catalogue.h"
#include "dataset/Home.h"
#include "storage/FileSafety.h"

namespace dorvo::cli {

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool ParseDatasetArgs(CliContext& ctx, ExtraOptions extra, DatasetArgs& out) {
    const auto& a = ctx.args;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (extra.reviewOptions && a[i] == "--options") {
            if (i + 1 >= a.size()) {
                ctx.err << "--options needs three digits C,E,S\n";
                return false;
            }
            out.reviewOptions = a[++i];
            continue;
        }
        const bool option = a[i] == "--year" || a[i] == "--sim" || (extra.times && a[i] == "--times");
        if (option) {
            const auto value = i + 1 < a.size() ? WholeNumber(a[i + 1]) : std::nullopt;
            if (!value) {
                ctx.err << a[i] << " needs a whole number\n";
                return false;
            }
            if (a[i] == "--year")
                out.year = *value;
            if (a[i] == "--sim")
                out.simulation = *value;
            if (a[i] == "--times")
                out.times = *value;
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

bool ResolvePeriod(CliContext& ctx, const DatasetArgs& args, CatalogueFile& file, int& period) {
    const auto path = DataFilePath(ctx.home, args.name);
    if (!IsPlainFileName(args.name) || !std::filesystem::exists(path)) {
        ctx.err << path.string() << ": no such data file\n";
        return false;
    }
    file.name = args.name;
    file.path = path;
    Notice problem;
    auto db = Database::Open(path, OpenMode::ReadOnly);
    if (!ReadCatalogueFile(db, file, problem)) {
        ctx.err << problem.text << "\n";
        return false;
    }
    period = static_cast<int>(file.periods.size()) - 1;
    if (args.year) {
        period = -1;
        for (std::size_t i = 0; i < file.periods.size(); ++i) {
            if (file.periods[i].fiscalYear == *args.year)
                period = static_cast<int>(i);
        }
        if (period < 0) {
            ctx.err << path.string() << ": no period with 事業年度 " << *args.year << "\n";
            return false;
        }
    }
    return true;
}

bool ResolveDataset(CliContext& ctx, const DatasetArgs& args, DatasetSelection& selection) {
    CatalogueFile file;
    int period = -1;
    if (!ResolvePeriod(ctx, args, file, period))
        return false;
    if (args.simulation != 0 &&
        !file.periods[static_cast<std::size_t>(period)].FindSimulation(args.simulation)) {
        ctx.err << file.path.string() << ": period "
                << file.periods[static_cast<std::size_t>(period)].fiscalYear << " has no simulation "
                << args.simulation << "\n";
        return false;
    }
    selection = SelectionFor(file, period, args.simulation);
    return true;
}

bool OpenDataset(CliContext& ctx, const std::vector<std::string>& args, DatasetSelection& selection,
                 LoadedDataset& loaded) {
    CliContext sub{ctx.home, args, ctx.in, ctx.out, ctx.err};
    DatasetArgs d;
    if (!ParseDatasetArgs(sub, {}, d) || !ResolveDataset(sub, d, selection))
        return false;
    loaded = LoadDataset(selection, LoadCause::Switch);
    return true;
}

bool OpenDatasetAsShown(CliContext& ctx, const std::vector<std::string>& args, DatasetSelection& selection,
                        LoadedDataset& loaded, bool& linked) {
    if (!OpenDataset(ctx, args, selection, loaded))
        return false;
    const CompletedWorksLinks links = StartingCompletedWorksLinks(UserSettings(ctx.home));
    linked = (selection.IsSimulation() ? links.simulation : links.real) != 0;
    PrepareAsShown(loaded.record, linked);
    return true;
}

std::vector<std::string> TakeFileArgument(const std::vector<std::string>& args, std::string& file) {
    std::vector<std::string> rest;
    int plain = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--year" || args[i] == "--sim") {
            rest.push_back(args[i]);
            if (i + 1 < args.size())
                rest.push_back(args[++i]);
        } else if (args[i].rfind("--", 0) != 0 && ++plain == 2) {
            file = args[i];
        } else {
            rest.push_back(args[i]);
        }
    }
    return rest;
}

}  // namespace dorvo::cli
