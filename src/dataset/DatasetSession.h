#pragma once
// The open dataset and the switch to another one: the current dataset is saved first, and a
// failed save stops the switch; the dataset that is already open is not opened again.
#include <optional>

#include "base/Notice.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"

namespace dorvo {

enum class OpenOutcome { Opened, AlreadyOpen, NotADataset, SaveFailed, LoadFailed };

// What a save did when another program (dorvo-cli, a second desktop) may have written the file
// since the dataset was read.
enum class SaveOutcome {
    Saved,     // the file had not changed (or the caller chose to overwrite): the figures are written
    Merged,    // it had changed, in other sections: this session's sections were written, the rest
               // was read again from the file (the record now shows the other program's figures)
    Conflict,  // it had changed in a section this session changed too: nothing written, edits kept;
               // Conflicts() names the sections. Answer with Reload(), SaveOverwriting() or nothing.
    Gone,      // the dataset (its simulation, its period or the file) was deleted: nothing written
    Failed,    // a storage error: nothing written; the notice says why
};

class DatasetSession {
  public:
    DatasetSession(DataCatalogue catalogue, std::optional<LoadedDataset> loaded, int file, int period);

    const DataCatalogue& Catalogue() const { return catalogue_; }
    bool HasDataset() const { return current_.has_value(); }
    LoadedDataset& Current() { return *current_; }
    int File() const { return file_; }
    int Period() const { return period_; }
    int Simulation() const { return current_ ? current_->selection.SymNo : 0; }

    // Saves the open dataset; on failure `problem` says why and nothing changed in the file.
    // A save that left locked rows unwritten succeeds; LastSave() tells which sections.
    // A save that merged another program's changes succeeds (LastOutcome() is Merged); a conflict
    // or a deleted dataset fails with the notice of it and writes nothing.
    bool Save(Notice& problem);
    const SaveReport& LastSave() const { return lastSave_; }
    SaveOutcome LastOutcome() const { return lastOutcome_; }

    // The save against the file as it is now: checked under the file's write lock against the
    // stamp the dataset was read at.
    SaveOutcome SaveChecked(Notice& problem);
    // The answer "overwrite" to a conflict: every figure of this session is written over the
    // other program's, except into a dataset that was deleted (Gone).
    SaveOutcome SaveOverwriting(Notice& problem);
    // The sections of the last conflict (table names, the tax plan as "税務2", with the dataset).
    const std::vector<SectionKey>& Conflicts() const { return conflicts_; }
    // Whether another program wrote the file since the dataset was read (a cheap look at its
    // stamp; false when the file cannot be read just now).
    bool ChangedOnDisk() const;
    // Reads the open dataset again from the file, discarding its edits (the answer "reload" to a
    // conflict, or a reload when idle). False, with the notice, when it cannot be read.
    bool Reload(Notice& problem);
    // Opens real data (simulation 0) or a simulation of a period of a file of the catalogue; the
    // open dataset is saved first, unless the caller has just saved it (`saveFirst` false).
    OpenOutcome Open(int file, int period, int simulation, Notice& problem, bool saveFirst = true);
    // Opens a dataset without saving the open one first (its rows were just deleted or rewritten
    // in the file); the dataset is read again even when it is the open one.
    OpenOutcome Reopen(int file, int period, int simulation, Notice& problem);

    // A new, unnamed file (NoName.qzd) becomes the open dataset. Its first save names the file
    // after the company; until then it is in no catalogue.
    void StartNew(LoadedDataset dataset);
    bool IsNewFile() const { return newFile_; }

    SaveOptions& Options() { return options_; }

    // Takes a rebuilt catalogue (after files, periods or simulations were added or removed). The
    // open dataset, with its unsaved changes, stays open when its file and period are still
    // there; when they are gone it is closed without a save. A new, unnamed file stays open.
    void UpdateCatalogue(DataCatalogue catalogue);
    // Closes the open dataset without saving (its data were just deleted).
    void Forget();

  private:
    bool SaveNew(Notice& problem);
    SaveOutcome SaveAgainstFile(bool overwrite, Notice& problem);
    void Loaded();  // the open dataset was just read: its record is what the file holds

    DataCatalogue catalogue_;
    std::optional<LoadedDataset> current_;
    int file_ = -1;
    int period_ = -1;
    bool newFile_ = false;
    SaveOptions options_;
    SaveReport lastSave_;
    SaveOutcome lastOutcome_ = SaveOutcome::Saved;
    // The record as read (or last saved): a save compares with it to know the sections it changed.
    PeriodRecord pristine_;
    std::vector<SectionKey> conflicts_;
};

}  // namespace dorvo
