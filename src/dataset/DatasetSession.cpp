/*
 * Holds the session's open dataset, its place in the catalogue (file and period indices) and a
 * pristine copy of its record as last loaded or saved. A save reads the file's change stamp inside
 * the transaction. An unchanged file, or an overwrite, takes the whole record. A file changed by
 * another program takes only this session's edited sections, and only when they do not overlap the
 * sections changed there; the dataset is then read back. Loaded must follow every replacement of
 * the record, so the pristine copy stays the baseline that edits are measured against.
 */
#include "dataset/DatasetSession.h"

#include "base/Prompter.h"
#include "dataset/DataMessages.h"
#include "dataset/NewFileSave.h"

namespace dorvo {

namespace {
constexpr const char* kSaveOperation = "データの保存";
}

// Loaded takes the pristine copy of the dataset the session starts with.
DatasetSession::DatasetSession(DataCatalogue catalogue, std::optional<LoadedDataset> loaded, int file,
                               int period)
    : catalogue_(std::move(catalogue)), current_(std::move(loaded)), file_(file), period_(period) {
    Loaded();
}

// The pristine copy is what ChangedSections compares the edited record against; with no dataset it
// is left as it was.
void DatasetSession::Loaded() {
    if (current_)
        pristine_ = current_->record;
}

// Turns the outcome into success or failure. A merge counts as saved. Conflict and Gone set their
// own notice, while Failed keeps the notice that SaveAgainstFile or SaveNew put in `problem`.
bool DatasetSession::Save(Notice& problem) {
    switch (SaveChecked(problem)) {
        case SaveOutcome::Saved:
        case SaveOutcome::Merged:
            return true;
        case SaveOutcome::Conflict:
            problem = {kConflictNotSaved, FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
            return false;
        case SaveOutcome::Gone:
            problem = {kDatasetGone, FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
            return false;
        case SaveOutcome::Failed:
            return false;
    }
    return false;
}

// A checked save merges or reports a conflict when the file changed; the overwriting one writes
// the whole record regardless.
SaveOutcome DatasetSession::SaveChecked(Notice& problem) {
    lastOutcome_ = SaveAgainstFile(false, problem);
    return lastOutcome_;
}

SaveOutcome DatasetSession::SaveOverwriting(Notice& problem) {
    lastOutcome_ = SaveAgainstFile(true, problem);
    return lastOutcome_;
}

namespace {

// The dataset's company row is there as long as its simulation and its period are.
bool DatasetInFile(Database& db, const DatasetSelection& sel) {
    // The title is compared with NOCASE and SeqNo exactly; Step is true when a row comes back.
    auto st = db.Prepare(
        "SELECT 1 FROM \"企業情報\" WHERE \"ﾀｲﾄﾙ\" = ?1 COLLATE NOCASE AND \"SeqNo\" = ?2 LIMIT 1");
    st.Bind(1, sel.Title()).Bind(2, std::int64_t{sel.SeqNo});
    return st.Step();
}

}  // namespace

SaveOutcome DatasetSession::SaveAgainstFile(bool overwrite, Notice& problem) {
    // The last report and the conflicts are cleared first, so they describe only this attempt.
    lastSave_ = {};
    conflicts_.clear();
    // With no dataset there is nothing to write, which counts as saved.
    if (!current_)
        return SaveOutcome::Saved;
    if (newFile_)
        return SaveNew(problem) ? SaveOutcome::Saved : SaveOutcome::Failed;
    LoadedDataset& cur = *current_;
    const DatasetSelection sel = cur.selection;
    std::error_code ec;
    // A missing file is reported as gone without being opened; an error while checking also counts
    // as missing.
    if (!std::filesystem::exists(sel.FilePath(), ec))
        return SaveOutcome::Gone;
    try {
        const PeriodRecord rec = PrepareForSave(cur.record, sel, options_);
        auto db = Database::Open(sel.FilePath(), OpenMode::ReadWrite);
        Transaction tx(db);
        // The stamp is read inside the transaction, so the check and the writes below see the same
        // state of the file.
        const std::int64_t onDisk = ReadFileStamp(db);
        const bool changed = cur.images.stamp && *cur.images.stamp != onDisk;
        // Images without a stamp never count as changed. Only a changed file is searched for the
        // dataset, and Gone returns before Commit.
        if (changed && !DatasetInFile(db, sel))
            return SaveOutcome::Gone;
        // After a whole-record write, pristine becomes the record as shown, not as prepared,
        // because ChangedSections prepares both sides itself.
        if (!changed || overwrite) {
            SaveReport report = WriteDataset(db, rec, sel, false, options_, cur.images);
            tx.Commit();
            lastSave_ = std::move(report);
            UpdateImages(cur.images, rec);
            cur.images.stamp = db.CommittedStamp();
            pristine_ = cur.record;
            return SaveOutcome::Saved;
        }
        // This session's edits since the last load or save are set against the sections
        // SectionsChangedSince reports since our stamp. Any overlap is a conflict, and nothing is
        // written.
        const std::set<SectionKey> mine = ChangedSections(cur.record, pristine_, sel, options_);
        conflicts_ = Overlap(SectionsChangedSince(db, *cur.images.stamp), mine);
        if (!conflicts_.empty())
            return SaveOutcome::Conflict;
        // Only this session's sections are written, so e.g. an edit of 損益計算書 here and another
        // program's edit of 企業情報 both survive.
        SaveReport report = WriteDataset(db, rec, sel, false, options_, cur.images, &mine);
        // Read back inside the transaction: this session's sections as written, the others as the
        // other program left them.
        LoadedDataset fresh = LoadDataset(db, sel, LoadCause::Switch);
        tx.Commit();
        fresh.images.stamp = db.CommittedStamp();
        lastSave_ = std::move(report);
        // The read-back dataset replaces the current one, images included, so UpdateImages is not
        // needed; Loaded resets the pristine copy to it.
        cur = std::move(fresh);
        Loaded();
        return SaveOutcome::Merged;
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
        return SaveOutcome::Failed;
    }
}

bool DatasetSession::ChangedOnDisk() const {
    // No dataset, a new file or unstamped images leave nothing to compare, so the file counts as
    // unchanged.
    if (!current_ || newFile_ || !current_->images.stamp)
        return false;
    const auto path = current_->selection.FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return true;
    try {
        auto db = Database::Open(path, OpenMode::ReadOnly);
        return ReadFileStamp(db) != *current_->images.stamp;
    } catch (const DbError&) {
        return false;
    }
}

// Drops the edits by loading the dataset again. If the load throws, the assignment never happens
// and the current dataset stays.
bool DatasetSession::Reload(Notice& problem) {
    if (!current_ || newFile_)
        return true;
    try {
        *current_ = LoadDataset(current_->selection, LoadCause::Switch);
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        return false;
    }
    Loaded();
    return true;
}

OpenOutcome DatasetSession::Open(int file, int period, int simulation, Notice& problem, bool saveFirst) {
    // Indices are checked against the catalogue; simulation 0 skips the simulation check.
    if (file < 0 || file >= static_cast<int>(catalogue_.files.size()))
        return OpenOutcome::NotADataset;
    const CatalogueFile& f = catalogue_.files[static_cast<std::size_t>(file)];
    if (period < 0 || period >= static_cast<int>(f.periods.size()))
        return OpenOutcome::NotADataset;
    if (simulation != 0 && !f.periods[static_cast<std::size_t>(period)].FindSimulation(simulation)) {
        return OpenOutcome::NotADataset;
    }
    // AlreadyOpen leaves the record, edits included, untouched and does not save.
    if (current_ && file == file_ && period == period_ && simulation == Simulation())
        return OpenOutcome::AlreadyOpen;
    // With saveFirst the current dataset is saved before the switch; if that save fails, the
    // current dataset stays open.
    if (saveFirst && !Save(problem))
        return OpenOutcome::SaveFailed;
    try {
        // If the load throws, current_ and the position stay as they were; the position changes
        // only after a load succeeds.
        current_ = LoadDataset(SelectionFor(f, period, simulation), LoadCause::Switch);
        Loaded();
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kTitleOpenDatabase), NoticeIcon::Exclamation};
        return OpenOutcome::LoadFailed;
    }
    file_ = file;
    period_ = period;
    return OpenOutcome::Opened;
}

bool DatasetSession::SaveNew(Notice& problem) {
    // A 事業年度 of 0 or less passes an empty year text.
    const std::int16_t year = current_->record.company.key.事業年度;
    try {
        NewFileOutcome out = SaveNewFile(current_->selection.DBpath, current_->record,
                                         year > 0 ? std::to_string(year) : std::string(), options_);
        if (!out.saved) {
            problem = out.problem;
            return false;
        }
        // The selection returned by SaveNewFile replaces the current one. The stamp read back here
        // lets later saves detect writes by other programs.
        current_->selection = out.selection;
        newFile_ = false;
        auto db = Database::Open(current_->selection.FilePath(), OpenMode::ReadOnly);
        current_->images.stamp = ReadFileStamp(db);
        pristine_ = current_->record;
        return true;
    } catch (const DbError& e) {
        problem = {e.what(), FailureTitle(kSaveOperation), NoticeIcon::Exclamation};
        return false;
    }
}

OpenOutcome DatasetSession::Reopen(int file, int period, int simulation, Notice& problem) {
    // Forget empties the session first, so Open can neither return AlreadyOpen nor save the kept
    // dataset. On any outcome but Opened, everything that was kept is put back.
    std::optional<LoadedDataset> kept = std::move(current_);
    const int keptFile = file_;
    const int keptPeriod = period_;
    const bool keptNew = newFile_;
    PeriodRecord keptPristine = pristine_;
    Forget();
    const OpenOutcome outcome = Open(file, period, simulation, problem);
    if (outcome != OpenOutcome::Opened) {
        current_ = std::move(kept);
        pristine_ = std::move(keptPristine);
        file_ = keptFile;
        period_ = keptPeriod;
        newFile_ = keptNew;
    }
    return outcome;
}

void DatasetSession::StartNew(LoadedDataset dataset) {
    current_ = std::move(dataset);
    Loaded();
    // -1 marks a dataset that is not in the catalogue; newFile_ sends the next save through
    // SaveNew.
    file_ = -1;
    period_ = -1;
    newFile_ = true;
}

void DatasetSession::UpdateCatalogue(DataCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    // A new file is not in the catalogue, so its place is not looked up.
    if (!current_ || newFile_)
        return;
    const DatasetSelection& sel = current_->selection;
    // The dataset is found again by DB, SeqNo and SymNo rather than by the old indices; if it is
    // no longer there, the session forgets it.
    const CataloguePlace at = FindInCatalogue(catalogue_, sel.DB, sel.SeqNo, sel.SymNo);
    if (at.file >= 0) {
        file_ = at.file;
        period_ = at.period;
        return;
    }
    Forget();
}

// pristine_ is left as it was; Loaded replaces it on the next open.
void DatasetSession::Forget() {
    current_.reset();
    newFile_ = false;
    file_ = -1;
    period_ = -1;
}

}  // namespace dorvo
