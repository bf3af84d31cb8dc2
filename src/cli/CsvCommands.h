#pragma once
#include "cli/CliContext.h"

namespace dorvo::cli {

// csv export NAME --section works|staff|income|balance [--year N] [--sim N] --out FILE
// csv import NAME --section works|staff|income|balance FILE [--year N] [--sim N] [--yes]
int CsvCommand(CliContext& ctx);

// workbook NAME [--year N] [--sim N] --out FILE.xlsx: the review-proposal page as a workbook.
int WorkbookCommand(CliContext& ctx);

}  // namespace dorvo::cli
