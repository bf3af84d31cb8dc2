#pragma once
// Writing a built report document as a PDF file, for every command that has a --pdf option.
#include <string>

#include "cli/CliContext.h"
#include "reports/Page.h"

namespace dorvo::cli {

// Writes `document` on `paper` (b4, a4 or a3; checked by the caller) to `out`. Without the desktop
// libraries nothing is written and the reason is given, followed by `hint`.
int WriteDocumentPdf(CliContext& ctx, const reports::Document& document, const std::string& paper,
                     const std::string& out, const std::string& hint = {});

}  // namespace dorvo::cli
