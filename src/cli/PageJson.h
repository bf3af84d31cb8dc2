#pragma once
// The items of report pages as JSON, in millimetres from the left and bottom edges of the
// 363 × 257 mm design page, so that layouts can be checked without a PDF.
#include <string>

#include "reports/Page.h"

namespace dorvo::cli {

std::string PageJson(const reports::Document& document);

}  // namespace dorvo::cli
