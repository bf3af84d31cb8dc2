#include "dataset/DatasetSession.h"

#include "base/Prompter.h"
#include "dataset/DataMessages.h"
#include "dataset/NewFileSave.h"

namespace dorvo {

namespace {
constexpr const char* kSaveOperation = "データの保存";
}

DatasetSession::DatasetSession(DataCatalogue catalogue, std::optional<LoadedDataset> loaded, int file,
                               int period)
    : catalogue_(std::move(catalogue)), current_(std::move(loaded)), file_(file), period_(period) {}

bool DatasetSession::Save(Notice& problem) {
    lastSave_ = {};
    if (!current_)
        return true;
    if (newFile_)
        return SaveNew(problem);
    try {
        lastSave_ = SaveDataset(current_->selection, current_->record, current_->images, options_);
        return true;
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
        return false;
    }
}

OpenOutcome DatasetSession::Open(int file, int period, int simulation, Notice& problem, bool saveFirst) {
    if (file < 0 || file >= static_cast<int>(catalogue_.files.size()))
        return OpenOutcome::NotADataset;
    const CatalogueFile& f = catalogue_.files[static_cast<std::size_t>(file)];
    if (period < 0 || period >= static_cast<int>(f.periods.size()))
        return OpenOutcome::NotADataset;
    if (simulation != 0 && !f.periods[static_cast<std::size_t>(period)].FindSimulation(simulation)) {
        return OpenOutcome::NotADataset;
    }
    if (current_ && file == file_ && period == period_ && simulation == Simulation())
        return OpenOutcome::AlreadyOpen;
    if (saveFirst && !Save(problem))
        return OpenOutcome::SaveFailed;
    try {
        current_ = LoadDataset(SelectionFor(f, period, simulation), LoadCause::Switch);
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        return OpenOutcome::LoadFailed;
    }
    file_ = file;
    period_ = period;
    return OpenOutcome::Opened;
}

bool DatasetSession::SaveNew(Notice& problem) {
    const std::int16_t year = current_->record.company.key.事業年度;
    try {
        NewFileOutcome out = SaveNewFile(current_->selection.DBpath, current_->record,
                                         year > 0 ? std::to_string(year) : std::string(), options_);
        if (!out.saved) {
            problem = out.problem;
            return false;
        }
        current_->selection = out.selection;
        newFile_ = false;
        return true;
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
        return false;
    }
}

OpenOutcome DatasetSession::Reopen(int file, int period, int simulation, Notice& problem) {
    std::optional<LoadedDataset> kept = std::move(current_);
    const int keptFile = file_;
    const int keptPeriod = period_;
    const bool keptNew = newFile_;
    Forget();
    const OpenOutcome outcome = Open(file, period, simulation, problem);
    if (outcome != OpenOutcome::Opened) {
        current_ = std::move(kept);
        file_ = keptFile;
        period_ = keptPeriod;
        newFile_ = keptNew;
    }
    return outcome;
}

void DatasetSession::StartNew(LoadedDataset dataset) {
    current_ = std::move(dataset);
    file_ = -1;
    period_ = -1;
    newFile_ = true;
}

void DatasetSession::UpdateCatalogue(DataCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    if (!current_ || newFile_)
        return;
    const DatasetSelection& sel = current_->selection;
    const CataloguePlace at = FindInCatalogue(catalogue_, sel.DB, sel.SeqNo, sel.SymNo);
    if (at.file >= 0) {
        file_ = at.file;
        period_ = at.period;
        return;
    }
    Forget();
}

void DatasetSession::Forget() {
    current_.reset();
    newFile_ = false;
    file_ = -1;
    period_ = -1;
}

}  // namespace dorvo
