#include "scoring/LastPeriodReview.h"

#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/TableRows.h"

namespace dorvo {

ReviewResult ReviewLastPeriod(const std::filesystem::path& path, Class経審Tables_Serach& store,
                              const ReviewOptions& options, DatasetSelection& selection) {
    CatalogueFile file;
    file.name = path.stem().string();
    file.path = path;
    Notice problem;
    // One connection for both, and one read transaction: opening a file parses its whole schema,
    // and the periods and the dataset are then of one state of the file.
    auto db = Database::Open(path, OpenMode::ReadOnly);
    ReadTransaction snapshot(db);
    // The company and works rows are read whole once, for the periods and for the dataset.
    RowsAhead ahead;
    ahead.company = ReadRows(db, "企業情報");
    const auto lengths = [&] {
        ahead.works = ReadRows(db, "完工高");
        return PeriodLengthsOf(ahead.works);
    };
    if (!CatalogueFromRows(ahead.company, lengths, file, problem))
        throw DbError(problem.text);
    if (file.periods.empty())
        throw DbError(path.string() + ": no period");
    selection = SelectionFor(file, static_cast<int>(file.periods.size()) - 1, 0);
    LoadedDataset loaded = LoadDataset(db, selection, LoadCause::Review, file.periodLengths, &ahead);
    return ComputeReviewResult(store, options, ReviewInputsOf(loaded.record));
}

}  // namespace dorvo
