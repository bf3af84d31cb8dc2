/*
 * Runs the three fuzz targets over state shared through one static State, which Prepare fills with
 * the reference database path, a scratch folder and an empty database holding a data file's
 * tables, so Prepare must run before any target. JsonImport fills that one database and empties
 * its tables after an accepted input; DataFileValidation writes the bytes to a scratch file and
 * repeats the start-up read; CsvImport parses the bytes and tries every section on a copy of a
 * sized record. Refusals end each call quietly, whether thrown as InputError or DbError or
 * returned as messages.
 */
#include "FuzzTargets.h"

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/FileUpgrade.h"
#include "exchange/InputError.h"
#include "exchange/JsonDump.h"
#include "exchange/SectionCsv.h"
#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/ReferenceBuild.h"
#include "storage/Schema.h"

namespace dorvo::fuzz {
namespace {

struct State {
    std::filesystem::path referenceDb;
    std::filesystem::path scratch;
    std::unique_ptr<Database> empty;  // a data file's tables, no rows: what the JSON import fills
};

// A function-local static, so every target in the process reads the one State that Prepare filled.
State& Shared() {
    static State state;
    return state;
}

std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

void Prepare(const std::filesystem::path& referenceDb, const std::filesystem::path& scratch) {
    State& s = Shared();
    s.referenceDb = referenceDb;
    s.scratch = scratch;
    std::filesystem::create_directories(scratch);
    // Any file left by an earlier run is removed so CreateNew starts from nothing.
    const auto path = scratch / "json-import.qzd";
    std::filesystem::remove(path);
    s.empty = std::make_unique<Database>(Database::CreateNew(path));
    CreateTables(*s.empty, DataFileTables());
}

void JsonImport(const std::uint8_t* data, std::size_t size) {
    Database& db = *Shared().empty;
    try {
        ImportCompanyData(db, Text(data, size));
    } catch (const InputError&) {
        return;  // refused, nothing written
    } catch (const DbError&) {
        return;
    }
    // Accepted: empty the tables again for the next input.
    for (const auto& table : DataFileTables())
        db.Exec("DELETE FROM " + QuoteIdent(table.name));
}

void DataFileValidation(const std::uint8_t* data, std::size_t size) {
    const auto path = Shared().scratch / "validate.qzd";
    {
        // The stream's scope ends before validation, so the bytes are flushed and the file closed
        // first.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        // As the start-up does: validate, read the periods, load the last period's real data.
        if (!ValidateDataFile(path, Shared().referenceDb, ReferenceUpgrade::AlreadyDone).valid)
            return;
        CatalogueFile file;
        file.name = "validate";
        file.path = path;
        Notice problem;
        {
            auto db = Database::Open(path, OpenMode::ReadOnly);
            if (!ReadCatalogueFile(db, file, problem) || file.periods.empty())
                return;
        }
        // Loads the last period; the empty check above keeps the index at 0 or more.
        LoadDataset(SelectionFor(file, static_cast<int>(file.periods.size()) - 1, 0), LoadCause::Switch);
    } catch (const DbError&) {
        // reported to the user as a file that cannot be opened: an answer
    }
}

void CsvImport(const std::uint8_t* data, std::size_t size) {
    const auto parsed = ParseCsv(Text(data, size));
    if (!parsed)
        return;
    PeriodRecord record;
    record.works.resize(3);
    record.income.resize(2);
    record.balance.resize(2);
    for (CsvSection section :
         {CsvSection::Works, CsvSection::Staff, CsvSection::Income, CsvSection::Balance}) {
        // Each section imports into its own copy, so one section's writes never reach the next.
        PeriodRecord copy = record;
        ImportSection(copy, section, parsed->rows, false);
    }
}

}  // namespace dorvo::fuzz
