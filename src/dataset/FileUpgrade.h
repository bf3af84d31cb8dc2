#pragma once
// Validation and upgrade of a data file, applied at start-up to every data file of the user
// data folder and whenever a file is copied in. Files of a newer format are refused, never
// rewritten down; a copy name.qzd.bak is kept before an upgrade that replaces tables.
#include <filesystem>
#include <string>

#include "storage/Database.h"
#include "storage/StepHook.h"

namespace dorvo {

struct ValidationResult {
    bool valid = false;
    bool updated = false;          // the file was changed by this run
    double version = 0;            // the version read before the upgrade
    std::string message;           // why the file is invalid
    std::filesystem::path backup;  // the copy kept before tables were replaced, if any
};

// Whether validating a file also brings the reference database up to date (it must be, before
// tables are copied from it); a caller validating many files does that once beforehand.
enum class ReferenceUpgrade { Upgrade, AlreadyDone };

ValidationResult ValidateDataFile(const std::filesystem::path& dataFile,
                                  const std::filesystem::path& referenceDb,
                                  ReferenceUpgrade reference = ReferenceUpgrade::Upgrade,
                                  const StepHook& hook = {});
// The same on a connection open for writing that the caller goes on using (to read the file
// without parsing its schema a second time).
ValidationResult ValidateDataFile(Database& db, const std::filesystem::path& referenceDb,
                                  ReferenceUpgrade reference, const StepHook& hook = {});

// The column upgrade and the format version applied to the reference database itself.
void UpgradeReferenceDatabase(const std::filesystem::path& referenceDb);

// The version text of a file read as a number (0 when there is no version table or row).
double ReadFormatVersion(const std::filesystem::path& file);

}  // namespace dorvo
