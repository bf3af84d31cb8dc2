#pragma once
// The review-proposal page saved as a spreadsheet workbook: one sheet named "sheet1", the heading
// lines (whose proposal it is, and the provisional-tables line while there is one) one a row in
// column A, an empty row, then the page's cells, numbers as numbers shown with their decimals.
#include <filesystem>
#include <optional>
#include <string>

#include "scoring/ProposalGrid.h"

namespace dorvo {

inline constexpr const char* kWorkbookTitle = "経審のご提案エクセル保存";

// Writes the workbook (through a temporary file that then replaces `target`); nothing on
// success, else the message to show.
std::optional<std::string> WriteProposalWorkbook(const std::filesystem::path& target,
                                                 const ProposalSheet& sheet);

// The message after saving: the path and "を作成しました。".
std::string WorkbookSavedText(const std::filesystem::path& target);

}  // namespace dorvo
