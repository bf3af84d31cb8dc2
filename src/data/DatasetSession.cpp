/*
 * Keeps the one dataset the user has open, the catalogue it was chosen from, and the catalogue
 * indexes of its file and period, which are -1 when nothing is open. Open checks the requested
 * place against the catalogue, saves the current dataset and only then loads the new one.
 * UpdateCatalogue looks for the open dataset in a fresh catalogue and forgets it when it is no
 * longer listed.
 */
#include "data/DatasetSession.h"

#include "base/Prompter.h"
#include "data/DataMessages.h"

namespace dorvo {

namespace {
constexpr const char* kSaveOperation = "データの保存";
}

DatasetSession::DatasetSession(DataCatalogue catalogue, std::optional<LoadedDataset> loaded, int file, int period)
    : catalogue_(std::move(catalogue)), current_(std::move(loaded)), file_(file), period_(period) {}

bool DatasetSession::Save(Notice& problem) {
    // Nothing open counts as a successful save, so Open can switch from an empty session.
    if (!current_) return true;
    try {
        SaveDataset(current_->selection, current_->record, current_->images, options_);
        return true;
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
        return false;
    }
}

OpenOutcome DatasetSession::Open(int file, int period, int simulation, Notice& problem) {
    if (file < 0 || file >= static_cast<int>(catalogue_.files.size())) return OpenOutcome::NotADataset;
    const CatalogueFile& f = catalogue_.files[static_cast<std::size_t>(file)];
    if (period < 0 || period >= static_cast<int>(f.periods.size())) return OpenOutcome::NotADataset;
    if (simulation != 0 && !f.periods[static_cast<std::size_t>(period)].FindSimulation(simulation)) {
        return OpenOutcome::NotADataset;
    }
    if (current_ && file == file_ && period == period_ && simulation == Simulation()) return OpenOutcome::AlreadyOpen;
    // The current dataset is written before it is replaced; when that fails nothing is loaded and
    // the session stays as it was.
    if (!Save(problem)) return OpenOutcome::SaveFailed;
    try {
        // If LoadDataset throws, current_ and the indexes keep the dataset already saved above.
        current_ = LoadDataset(SelectionFor(f, period, simulation), LoadCause::Switch);
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        return OpenOutcome::LoadFailed;
    }
    file_ = file;
    period_ = period;
    return OpenOutcome::Opened;
}

void DatasetSession::UpdateCatalogue(DataCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    if (!current_) return;
    const DatasetSelection& sel = current_->selection;
    for (std::size_t f = 0; f < catalogue_.files.size(); ++f) {
        const CatalogueFile& file = catalogue_.files[f];
        if (file.name != sel.DB) continue;
        for (std::size_t p = 0; p < file.periods.size(); ++p) {
            if (file.periods[p].seqNo != sel.SeqNo) continue;
            // A period that no longer lists the open simulation ends the search in this file only;
            // later files with the same name are still tried.
            if (sel.SymNo != 0 && !file.periods[p].FindSimulation(sel.SymNo)) break;
            file_ = static_cast<int>(f);
            period_ = static_cast<int>(p);
            return;
        }
    }
    Forget();
}

void DatasetSession::Forget() {
    current_.reset();
    file_ = -1;
    period_ = -1;
}

}  // namespace dorvo
