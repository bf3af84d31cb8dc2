#include "scoring/LastPeriodReview.h"

#include "data/Catalogue.h"
#include "data/Database.h"
#include "data/DatasetLoader.h"
#include "data/DbError.h"

namespace dorvo {

ReviewResult ReviewLastPeriod(const std::filesystem::path& path, Class経審Tables_Serach& store,
                              const ReviewOptions& options, DatasetSelection& selection) {
    CatalogueFile file;
    file.name = path.stem().string();
    file.path = path;
    Notice problem;
    // One connection for both: opening a file parses its whole schema.
    auto db = Database::Open(path, OpenMode::ReadOnly);
    if (!ReadCatalogueFile(db, file, problem)) throw DbError(problem.text);
    if (file.periods.empty()) throw DbError(path.string() + ": no period");
    selection = SelectionFor(file, static_cast<int>(file.periods.size()) - 1, 0);
    LoadedDataset loaded = LoadDataset(db, selection, LoadCause::Switch);
    return ComputeReviewResult(store, options, ReviewInputsOf(loaded.record));
}

}  // namespace dorvo
