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
    bool Save(Notice& problem);
    const SaveReport& LastSave() const { return lastSave_; }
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

    DataCatalogue catalogue_;
    std::optional<LoadedDataset> current_;
    int file_ = -1;
    int period_ = -1;
    bool newFile_ = false;
    SaveOptions options_;
    SaveReport lastSave_;
};

}  // namespace dorvo
