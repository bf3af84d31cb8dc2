#pragma once
// The first save of a new, unnamed company: the rows are written into NoName.qzd and committed,
// and only then is the file renamed to the company's name (never over an existing file).
#include <filesystem>
#include <string>

#include "base/Notice.h"
#include "dataset/DatasetSaver.h"

namespace dorvo {

inline constexpr const char* kNoNameFile = "NoName.qzd";

struct NewFileOutcome {
    bool saved = false;
    Notice problem;              // why nothing was saved
    std::string statusText;      // the status-line text that goes with the problem
    DatasetSelection selection;  // the new file's real data, when saved
};

// Whether a new file's fiscal year is one the sheets accept (0 to 1000).
bool IsNewFiscalYear(double year);

// `record` holds the sheets' contents: the company name from its company row, the fiscal year as
// typed. Every row gets its key (company, social: ("実データ", year, 0); slot k of the statements
// and work types: ("実データ", year − k + 1, 1 − k)) and is added.
// `fileName`, when given, names the file instead of the company name (the command line's NAME).
// A year outside 0 to 1000 is refused before anything is written.
NewFileOutcome SaveNewFile(const std::filesystem::path& userDb, PeriodRecord& record,
                           const std::string& fiscalYearText, const SaveOptions& options = {},
                           const std::string& fileName = {});

}  // namespace dorvo
