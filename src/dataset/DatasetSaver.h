#pragma once
// Saving the selected dataset: every section in one transaction; the table images are updated
// only after the commit. A failed save changes nothing in the file.
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Notice.h"
#include "dataset/PeriodRecord.h"
#include "dataset/Selection.h"
#include "storage/ChangeStamp.h"
#include "storage/Database.h"
#include "storage/DbError.h"

namespace dorvo {

struct SaveOptions {
    // The real-data completed-works link flag of the options, stored in the company's 予備2.
    std::int16_t worksLinkFlag = 0;
    // Called before each section is written with the section's table name; a test throws from it
    // to show that a failure half-way leaves the file as it was.
    std::function<void(std::string_view table)> beforeSection;
};

// A save refused because another program wrote the file after the images were read: nothing was
// written.
class FileChangedError : public DbError {
  public:
    explicit FileChangedError(std::filesystem::path file)
        : DbError(file.string() + ": the data file was changed by another program after it was read; "
                                  "nothing was written"),
          file_(std::move(file)) {}
    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
};

struct SaveReport {
    std::vector<std::string> lockedRows;    // "table ﾀｲﾄﾙ/SeqNo" of every row left untouched
    std::vector<std::string> lockedTables;  // the sections of those rows, each once, in save order
};

// What the user is told after a save that left locked rows unwritten: the sections that were
// not saved. Nothing when every row was written.
std::optional<Notice> LockedSectionsNotice(const SaveReport& report);

// The record as a save writes it: the dataset key on the slot-1 rows and the company row, the
// base-period months equal to 決算月数, the link amounts copied into the slot-1 rows.
PeriodRecord PrepareForSave(const PeriodRecord& shown, const DatasetSelection& selection,
                            const SaveOptions& options);

// Writes `record` (as prepared by PrepareForSave) to the open file in one transaction, in mode
// update (mode add for the rows of a new file), the journal rewritten inside it, and the tax plans
// and checklists that differ from `stored` (the images as loaded). With `only`, the rows of the
// other sections are left as the file holds them.
SaveReport WriteDataset(Database& db, const PeriodRecord& record, const DatasetSelection& selection,
                        bool newFile, const SaveOptions& options, const TableImages& stored,
                        const std::set<SectionKey>* only = nullptr);

// The sections in which a save of `edited` writes other figures than a save of `loaded` (both as
// shown, before PrepareForSave): what an edit of the loaded dataset changed.
std::set<SectionKey> ChangedSections(const PeriodRecord& edited, const PeriodRecord& loaded,
                                     const DatasetSelection& selection, const SaveOptions& options);

// Replaces or appends the saved rows in the images (after a commit).
void UpdateImages(TableImages& images, const PeriodRecord& saved);

// Prepares, writes and updates the images; throws DbError when the save failed, FileChangedError
// (writing nothing) when the images carry a stamp and the file's is another one.
SaveReport SaveDataset(const DatasetSelection& selection, const PeriodRecord& shown, TableImages& images,
                       const SaveOptions& options = {});

}  // namespace dorvo
