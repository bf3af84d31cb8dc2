/*
 * Builds a data file holding the sample company: it copies the reference database and imports the
 * sample JSON into it. It also gives tests helpers for such a file: a DatasetSelection for one
 * period, the file's catalogue entry, and a one-off SQL statement.
 */
#include "support/SampleCompany.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "exchange/JsonDump.h"
#include "support/TempFolder.h"

namespace dorvo::test {

std::filesystem::path MakeSampleCompany(const std::filesystem::path& folder, const std::string& name) {
    const auto path = folder / (name + ".qzd");
    CopyReference(path);
    // Reads the whole file at DORVO_TEST_SAMPLE into one string for ImportCompanyData.
    std::ifstream in(DORVO_TEST_SAMPLE);
    std::ostringstream text;
    text << in.rdbuf();
    auto db = Database::Open(path, OpenMode::ReadWrite);
    ImportCompanyData(db, text.str());
    return path;
}

DatasetSelection SampleSelection(const std::filesystem::path& file, int seqNo, int simulation) {
    DatasetSelection sel;
    sel.DB = file.stem().string();
    sel.DBpath = file.parent_path();
    sel.SeqNo = static_cast<std::int16_t>(seqNo);
    // NenDo is 45 + seqNo, so seqNo 3 selects 48.
    sel.NenDo = static_cast<std::int16_t>(45 + seqNo);
    // Mode is 0 for real data and 1 for any nonzero simulation, whose number SymNo keeps.
    sel.Mode = simulation == 0 ? 0 : 1;
    sel.SymNo = static_cast<std::int16_t>(simulation);
    return sel;
}

CatalogueFile CatalogueEntry(const std::filesystem::path& file) {
    CatalogueFile entry;
    entry.name = file.stem().string();
    entry.path = file;
    Notice problem;
    auto db = Database::Open(file, OpenMode::ReadOnly);
    // When ReadCatalogueFile refuses the file, this throws with the text of the notice it filled
    // in.
    if (!ReadCatalogueFile(db, entry, problem)) throw std::runtime_error(problem.text);
    return entry;
}

void Execute(const std::filesystem::path& file, const std::string& sql) {
    auto db = Database::Open(file, OpenMode::ReadWrite);
    db.Exec(sql);
}

}  // namespace dorvo::test
