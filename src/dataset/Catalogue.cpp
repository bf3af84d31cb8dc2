/*
 * Builds the catalogue by scanning the user folder for data files, validating each one and reading
 * its 企業情報 rows. Rows titled as real data become periods, and rows with a simulation title become
 * simulations of the period with the same SeqNo. The real-data 完工高 rows give each period's length
 * in months. BuildCatalogue upgrades the reference database once before validating any file, and
 * records each file it cannot open, validate or read as a Notice instead of stopping.
 * FindInCatalogue and SelectionFor turn a catalogue entry back into a place or a DatasetSelection.
 */
#include "dataset/Catalogue.h"

#include <algorithm>
#include <optional>

#include "base/LenientNumber.h"
#include "base/Prompter.h"
#include "base/Rounding.h"
#include "dataset/DataMessages.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetTitle.h"
#include "dataset/FileUpgrade.h"
#include "dataset/Home.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

// A missing column reads as "" here and as 0 in Integer; Lenient also treats a null value as 0 and
// otherwise parses the value's text with ParseLenient.
std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsText(*v) : "";
}

std::int64_t Integer(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsInteger(*v) : 0;
}

double Lenient(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v && !IsNull(*v) ? ParseLenient(ValueAsText(*v)) : 0;
}

CatalogueInfo InfoOf(const RowValues& row) {
    CatalogueInfo info;
    info.companyName = Text(row, "会社名");
    info.kind = Text(row, "法人または個人の区分");
    // E.g. 期初年 17 and 期初月 10 give "17年10月"; missing columns leave only "年" and "月".
    info.start = Text(row, "期初年") + "年" + Text(row, "期初月") + "月";
    info.end = Text(row, "期末年") + "年" + Text(row, "期末月") + "月";
    info.permitA = Text(row, "許可番号A");
    info.comment = Lenient(row, "データコメント");
    info.note = Lenient(row, "備考");
    return info;
}

}  // namespace

const CatalogueSimulation* CataloguePeriod::FindSimulation(int number) const {
    for (const auto& s : simulations) {
        if (s.number == number)
            return &s;
    }
    return nullptr;
}

CataloguePlace FindInCatalogue(const DataCatalogue& catalogue, const std::string& fileName, int seqNo,
                               int simulation) {
    for (std::size_t f = 0; f < catalogue.files.size(); ++f) {
        const CatalogueFile& file = catalogue.files[f];
        if (file.name != fileName)
            continue;
        for (std::size_t p = 0; p < file.periods.size(); ++p) {
            if (file.periods[p].seqNo != seqNo)
                continue;
            // A matching period without that simulation ends the search with the not-found place;
            // later periods or files are not tried.
            if (simulation != 0 && !file.periods[p].FindSimulation(simulation))
                return {};
            return {static_cast<int>(f), static_cast<int>(p)};
        }
    }
    return {};
}

DatasetSelection SelectionFor(const CatalogueFile& file, int periodIndex, int simulation) {
    // at() throws std::out_of_range for a bad period index.
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    DatasetSelection sel;
    sel.DB = file.name;
    sel.DBpath = file.path.parent_path();
    sel.NenDo = static_cast<std::int16_t>(period.fiscalYear);
    sel.SeqNo = static_cast<std::int16_t>(period.seqNo);
    sel.Mode = simulation == 0 ? 0 : 1;
    sel.SymNo = static_cast<std::int16_t>(simulation);
    const CatalogueSimulation* sim = period.FindSimulation(simulation);
    sel.displayTitle = sim ? sim->label : kRealDataTitle;
    return sel;
}

bool IsSimulationTitle(const std::string& title) {
    const std::string prefix = kSimulationPrefix;
    // Sizes are in bytes, so the prefix must match byte for byte and exactly three digit bytes
    // must follow it: the prefix plus "007" passes, plus "07" or "1000" does not.
    if (title.size() != prefix.size() + 3 || title.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(title.end() - 3, title.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ReadCatalogueFile(Database& db, CatalogueFile& file, Notice& problem) {
    // The columns the catalogue shows, not the whole company row: read for every file at start-up.
    const auto company =
        ReadRows(db, "企業情報",
                 {"ﾀｲﾄﾙ", "事業年度", "SeqNo", "データラベル", "データコメント", "備考", "会社名",
                  "法人または個人の区分", "期初年", "期初月", "期末年", "期末月", "許可番号A"});
    // The period lengths come through a callback, so 完工高 is read only after CatalogueFromRows has
    // found real data.
    return CatalogueFromRows(
        company, [&] { return ReadPeriodLengths(db); }, file, problem);
}

bool CatalogueFromRows(const std::vector<RowValues>& company,
                       const std::function<std::vector<PeriodLength>()>& periodLengths, CatalogueFile& file,
                       Notice& problem) {
    for (const auto& row : company) {
        if (Text(row, "ﾀｲﾄﾙ") != kRealDataTitle)
            continue;
        CataloguePeriod p;
        p.fiscalYear = static_cast<int>(Integer(row, "事業年度"));
        p.seqNo = static_cast<int>(Integer(row, "SeqNo"));
        p.info = InfoOf(row);
        file.periods.push_back(std::move(p));
    }
    if (file.periods.empty()) {
        // The Notice names the file's path; periodLengths is never called for such a file.
        problem = {file.path.string() + kNotOurDatabase, FailureTitle(kTitleOpenDatabase),
                   NoticeIcon::Exclamation};
        return false;
    }
    // stable_sort keeps the row order of periods that share a fiscal year.
    std::stable_sort(
        file.periods.begin(), file.periods.end(),
        [](const CataloguePeriod& a, const CataloguePeriod& b) { return a.fiscalYear < b.fiscalYear; });
    file.periodLengths = periodLengths();
    for (auto& p : file.periods) {
        for (const auto& len : file.periodLengths) {
            // When several lengths share the SeqNo the last one wins; with none the period keeps
            // its default of 12 months.
            if (len.seqNo == p.seqNo)
                p.months = len.months;
        }
        for (const auto& row : company) {
            const std::string title = Text(row, "ﾀｲﾄﾙ");
            // All company rows are scanned again for each period, and simulations are matched to
            // periods by SeqNo alone.
            if (!IsSimulationTitle(title) || Integer(row, "SeqNo") != p.seqNo)
                continue;
            CatalogueSimulation s;
            s.number = SimulationNumber(title);
            s.label = Text(row, "データラベル");
            // データコメント is parsed leniently and converted by CInt to the parent number; a non-zero
            // 備考 marks the simulation hidden.
            s.parent = static_cast<int>(CInt(Lenient(row, "データコメント")));
            s.hidden = Lenient(row, "備考") != 0;
            s.info = InfoOf(row);
            p.simulations.push_back(std::move(s));
        }
        std::stable_sort(
            p.simulations.begin(), p.simulations.end(),
            [](const CatalogueSimulation& a, const CatalogueSimulation& b) { return a.number < b.number; });
    }
    return true;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // With the error_code overload an unreadable folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // extension() includes the dot, so `extension` must be given as ".qzd" and not as "qzd".
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

DataCatalogue BuildCatalogue(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb) {
    DataCatalogue catalogue;
    const std::vector<std::filesystem::path> paths = FilesIn(userDb, kDataFileExtension);
    // The reference database is upgraded once, and only when there is a file to validate, so each
    // ValidateDataFile call below is told ReferenceUpgrade::AlreadyDone.
    if (!paths.empty())
        UpgradeReferenceDatabase(referenceDb);
    for (const auto& path : paths) {
        // One connection validates and reads the file: opening parses the whole schema.
        std::optional<Database> db;
        ValidationResult validation;
        try {
            db.emplace(Database::Open(path, OpenMode::ReadWrite));
            validation = ValidateDataFile(*db, referenceDb, ReferenceUpgrade::AlreadyDone);
        } catch (const DbError& e) {
            // A DbError from opening or validating supplies the message shown for the file.
            validation.message = e.what();
        }
        if (!validation.valid) {
            catalogue.problems.push_back(
                {validation.message, FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation});
            continue;
        }
        CatalogueFile file;
        file.name = path.stem().string();  // "A.B.qzd" is the file of company "A.B"
        file.path = path;
        file.updated = validation.updated;
        Notice problem;
        try {
            // A read failure, reported as a Notice or thrown, skips the file without stopping the
            // scan.
            if (!ReadCatalogueFile(*db, file, problem)) {
                catalogue.problems.push_back(problem);
                continue;
            }
        } catch (const DbError& e) {
            catalogue.problems.push_back(
                {e.what(), FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation});
            continue;
        }
        catalogue.files.push_back(std::move(file));
    }
    return catalogue;
}

}  // namespace dorvo
