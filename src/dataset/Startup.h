#pragma once
// The start-up sequence without its windows: single instance, folders, reference database,
// date format, data files (converted, validated, catalogued), the remembered selection and the
// first load. Messages go through the Prompter; a stop is returned, never shown here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "base/Prompter.h"
#include "base/ReviewOptions.h"
#include "base/SettingsStore.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"

namespace dorvo {

// Refuses a second running copy of the program.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    virtual bool TryAcquire() = 0;
};

struct TaxChecklistItem {
    std::string item;
    double amount = 0;
};

struct StartupEnvironment {
    std::filesystem::path home;
    SettingsStore& settings;
    Prompter& prompter;
    InstanceLock& instanceLock;
    std::string todayShortDate;  // today's date as the machine's short date format shows it
    // The reference database delivered with the program; the installed one when not set.
    std::optional<std::filesystem::path> deliveredReference;
    // Progress of the journal conversion, 0 to 100.
    std::function<void(int)> progress;
    // The steps after the first load (score tables, code tables, samples); a Notice stops.
    std::function<std::optional<Notice>(const std::filesystem::path& referenceDb)> openServices;
};

struct StartupResult {
    std::optional<Notice> stop;  // set when the program must end after showing it
    DataCatalogue catalogue;
    std::optional<LoadedDataset> loaded;  // nothing when there is no data file
    int fileIndex = -1;
    int periodIndex = -1;
    bool fourDigitYears = false;
    ReviewOptions reviewOptions;
    std::int16_t copyFlag = 0;
    std::vector<TaxChecklistItem> taxChecklist;
    std::filesystem::path referenceDb;
    std::filesystem::path userDb;
};

StartupResult RunStartup(StartupEnvironment& env);

// Lists and validates the data files again (upgrading older files, their journal lines
// included) and builds the catalogue (after files or periods were added, deleted or restored). On failure the
// catalogue is left empty and the Notice says so.
std::optional<Notice> RebuildCatalogue(const std::filesystem::path& userDb,
                                       const std::filesystem::path& referenceDb, DataCatalogue& catalogue,
                                       const std::function<void(int)>& progress = {});

// The date check: the month field of the short date is two digits.
std::optional<Notice> CheckDateFormat(const std::string& shortDate, bool& fourDigitYears);

}  // namespace dorvo
