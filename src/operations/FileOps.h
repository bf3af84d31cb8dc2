#pragma once
// Commands on whole data files: a new file, import (読込), back-up (待避) and delete (削除).
// A copy is written to a temporary file, checked, and only then renamed over its target.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Prompter.h"
#include "dataset/PeriodRecord.h"
#include "dataset/Selection.h"
#include "storage/StepHook.h"

namespace dorvo {

inline constexpr int kMaxDataFiles = 20;

struct NewFileStart {
    std::optional<Notice> refused;  // too many files
    bool cancelled = false;         // the user did not confirm; `statusText` says so
    std::string statusText;
    PeriodRecord record;         // empty sections keyed "実データ", work-type months from the lengths
    DatasetSelection selection;  // NoName.qzd with its slot counts
};

// Creates NoName.qzd as a copy of the reference database after the user confirms. The first save
// names it (SaveNewFile).
NewFileStart StartNewDataFile(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb,
                              int listedFiles, const std::array<std::int16_t, 6>& periodMonths,
                              Prompter& prompter);

// Drops the unsaved new file.
void AbandonNewDataFile(const std::filesystem::path& userDb);

struct FileOutcome {
    bool done = false;
    bool reopenDialog = false;     // the choice is refused without a word: ask for another
    std::optional<Notice> notice;  // what to show (the result, or why nothing was done)
    std::string statusText;
    std::string name;  // the data file's name
};

// Brings a data file into the user data folder under its own name. The copy is validated
// (application id, tables, format, integrity) before it replaces anything; an existing file of
// that name is replaced only when the user agrees; the open file is never replaced.
FileOutcome ImportDataFile(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb,
                           const std::filesystem::path& source, const std::filesystem::path& openFile,
                           Prompter& prompter, const StepHook& hook = {});

// Copies the open file to `target` (never onto itself or the reference database).
FileOutcome BackupDataFile(const std::filesystem::path& openFile, const std::filesystem::path& target,
                           const std::filesystem::path& referenceDb);

// Deletes a data file after two confirmations. The unsaved new file (NoName.qzd) and the
// reference database are refused.
FileOutcome DeleteDataFile(const std::filesystem::path& file, const std::filesystem::path& referenceDb,
                           Prompter& prompter);

}  // namespace dorvo
