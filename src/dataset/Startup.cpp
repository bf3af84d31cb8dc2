#include "dataset/Startup.h"

#include <algorithm>

#include "base/AppSettings.h"
#include "dataset/Catalogue.h"
#include "dataset/DataMessages.h"
#include "dataset/FileUpgrade.h"
#include "dataset/Home.h"
#include "storage/FileSafety.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

Notice Stop(const std::string& text, const std::string& operation) {
    return {text, FailureTitle(operation), NoticeIcon::Exclamation};
}

std::vector<std::string> SplitDate(const std::string& date, char sep) {
    std::vector<std::string> fields(1);
    for (char c : date) {
        if (c == sep) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<TaxChecklistItem> ReadTaxChecklist(const std::filesystem::path& referenceDb) {
    std::vector<TaxChecklistItem> items;
    auto db = Database::Open(referenceDb, OpenMode::ReadOnly);
    for (const auto& row : ReadRows(db, "税務の勘どころ")) {
        const Value* item = FindValue(row, "項目");
        const Value* amount = FindValue(row, "計上費用");
        items.push_back({item ? ValueAsText(*item) : "", amount ? ValueAsDouble(*amount) : 0});
    }
    return items;
}

// Files of the older format: a "*.mdb" that is our database gets a ".qzd" copy unless one of
// that name exists; any other is left alone and named once.
bool ConvertOlderFiles(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb,
                       Prompter& prompter) {
    bool copied = false;
    std::error_code ec;
    for (const auto& mdb : FilesIn(userDb, ".mdb")) {
        const std::string name = mdb.stem().string();
        const auto qzd = userDb / (name + kDataFileExtension);
        if (std::filesystem::exists(qzd))
            continue;
        // Validate a private copy first: a ".qzd" that cannot be opened is never created.
        try {
            const auto tmp = CopyToTemporary(mdb, userDb);
            const auto check = ValidateDataFile(tmp, referenceDb);
            if (!check.backup.empty())
                std::filesystem::remove(check.backup, ec);
            if (check.valid && RenameNoReplace(tmp, qzd)) {
                copied = true;
                continue;
            }
            std::filesystem::remove(tmp, ec);
        } catch (const DbError&) {
        }
        prompter.Show(Stop(mdb.string() + kNotOurDatabase, kTitleOpenDatabase));
    }
    return copied;
}

// The remembered file if it is still there, else the first; the remembered period, else the
// one with SeqNo 0, else the first.
void ChooseDataset(const DataCatalogue& catalogue, const LastSelection& last, StartupResult& result) {
    result.fileIndex = 0;
    for (std::size_t i = 0; i < catalogue.files.size(); ++i) {
        if (catalogue.files[i].name == last.DB)
            result.fileIndex = static_cast<int>(i);
    }
    const auto& file = catalogue.files[static_cast<std::size_t>(result.fileIndex)];
    const int wanted = file.name == last.DB ? last.SeqNo : 0;
    result.periodIndex = -1;
    for (std::size_t j = 0; j < file.periods.size(); ++j) {
        if (file.periods[j].seqNo == wanted)
            result.periodIndex = static_cast<int>(j);
    }
    if (result.periodIndex < 0) {
        for (std::size_t j = 0; j < file.periods.size(); ++j) {
            if (file.periods[j].seqNo == 0)
                result.periodIndex = static_cast<int>(j);
        }
    }
    if (result.periodIndex < 0)
        result.periodIndex = 0;
}

// The remembered simulation (Mode 1; with Mode 0 the remembered SymNo means nothing) when the
// period chosen is the remembered one and still lists it in the explorer, else real data (0).
int ChooseSimulation(const CatalogueFile& file, const CataloguePeriod& period, const LastSelection& last) {
    if (last.Mode == 0 || file.name != last.DB || period.seqNo != last.SeqNo)
        return 0;
    const CatalogueSimulation* simulation = period.FindSimulation(last.SymNo);
    return simulation && !simulation->hidden ? simulation->number : 0;
}

}  // namespace

std::optional<Notice> CheckDateFormat(const std::string& shortDate, bool& fourDigitYears) {
    const char sep = shortDate.find('/') != std::string::npos
                         ? '/'
                         : (shortDate.find('-') != std::string::npos ? '-' : '/');
    const auto fields = SplitDate(shortDate, sep);
    const bool monthOk =
        fields.size() >= 2 && fields[1].size() == 2 &&
        std::all_of(fields[1].begin(), fields[1].end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!monthOk)
        return Stop(kDateFormatInvalid, kTitleStartProgram);
    fourDigitYears = fields[0].size() == 4;
    return std::nullopt;
}

std::optional<Notice> RebuildCatalogue(const std::filesystem::path& userDb,
                                       const std::filesystem::path& referenceDb, DataCatalogue& catalogue,
                                       const std::function<void(int)>& progress) {
    try {
        catalogue = BuildCatalogue(userDb, referenceDb);
        // The upgrade, the journal conversion included, ran while the files were validated;
        // the splash shows the files brought up to date, in list order.
        const std::size_t n = catalogue.files.size();
        for (std::size_t i = 0; i < n && progress; ++i) {
            if (catalogue.files[i].updated) {
                progress(static_cast<int>(static_cast<double>(i + 1) / static_cast<double>(n) * 100 + 0.5));
            }
        }
        return std::nullopt;
    } catch (const DbError&) {
        catalogue = {};
        return Stop(kCatalogueFailed, kTitleOpenDatabase);
    }
}

StartupResult RunStartup(StartupEnvironment& env) {
    StartupResult result;
    if (!env.instanceLock.TryAcquire()) {
        result.stop = Notice{kAlreadyRunning, "Dorvo", NoticeIcon::Critical};
        return result;
    }
    result.referenceDb = ReferenceDbPath(env.home);
    result.userDb = UserDbFolder(env.home);
    try {
        PrepareHome(env.home, env.deliveredReference);
    } catch (const DbError&) {
        result.stop = Stop(kEnvironmentInvalid, kTitleStartProgram);
        return result;
    }
    std::error_code ec;
    std::filesystem::remove(result.userDb / "NoName.qzd", ec);
    if (auto bad = CheckDateFormat(env.todayShortDate, result.fourDigitYears)) {
        result.stop = bad;
        return result;
    }
    try {
        result.taxChecklist = ReadTaxChecklist(result.referenceDb);
        ConvertOlderFiles(result.userDb, result.referenceDb, env.prompter);
    } catch (const DbError&) {
        result.stop = Stop(kDatabaseInvalid, kTitleOpenDatabase);
        return result;
    }
    if (auto failed = RebuildCatalogue(result.userDb, result.referenceDb, result.catalogue, env.progress)) {
        result.stop = failed;
        return result;
    }
    // A damaged file is named and left out; the others stay usable.
    for (const auto& problem : result.catalogue.problems)
        env.prompter.Show(problem);

    LastSelection last = ReadLastSelection(env.settings, result.userDb.string());
    result.reviewOptions = ReadReviewOptions(env.settings);
    result.copyFlag = ReadCopyFlag(env.settings);
    if (result.catalogue.files.empty()) {
        WriteEmptySelection(env.settings, result.userDb.string());
    } else {
        ChooseDataset(result.catalogue, last, result);
        const auto& file = result.catalogue.files[static_cast<std::size_t>(result.fileIndex)];
        const int simulation =
            ChooseSimulation(file, file.periods.at(static_cast<std::size_t>(result.periodIndex)), last);
        try {
            // Opened as a switch to it opens it: a simulation takes its link amounts.
            result.loaded =
                LoadDataset(SelectionFor(file, result.periodIndex, simulation), LoadCause::Switch);
        } catch (const DbError&) {
            result.stop =
                Stop(std::string(kDatabaseInvalid) + "\n" + file.name + kDiscardFile, kTitleOpenDatabase);
            return result;
        }
    }
    if (env.openServices) {
        if (auto bad = env.openServices(result.referenceDb))
            result.stop = bad;
    }
    return result;
}

}  // namespace dorvo
