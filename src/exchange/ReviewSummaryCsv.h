#pragma once
// The summary of a batch review as a table: one line per data file with its company, fiscal year,
// X2, Y, W and then each scored work type with its P; a file that could not be reviewed keeps its
// name and the reason. Written as CSV (CP932) by review-all --csv and the overview window alike.
#include <optional>
#include <string>
#include <vector>

#include "exchange/CsvFile.h"
#include "scoring/ReviewResult.h"

namespace dorvo {

struct ReviewSummaryLine {
    std::string file;                   // the data file's name without its extension
    std::optional<ReviewResult> review; // none when the file could not be reviewed
    std::string error;                  // why, when there is no review
};

// The heading line, then one line per entry in the order given. Text CP932 cannot hold (a damaged
// name) keeps its ASCII characters only, so that the table can always be written.
CsvMatrix ReviewSummaryTable(const std::vector<ReviewSummaryLine>& lines);

}  // namespace dorvo
