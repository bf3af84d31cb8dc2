#pragma once
// The review-proposal page saved as a spreadsheet workbook: one sheet named "sheet1" with the
// page's cells.
#include <filesystem>
#include <optional>
#include <string>

#include "scoring/ProposalGrid.h"

namespace dorvo {

inline constexpr const char* kWorkbookTitle = "経審のご提案エクセル保存";

// Writes the workbook (through a temporary file that then replaces `target`); nothing on
// success, else the message to show.
std::optional<std::string> WriteProposalWorkbook(const std::filesystem::path& target, const ProposalGrid& grid);

// The message after saving: the path, "を作成しました。" and the note on saving it in the older
// workbook format.
std::string WorkbookSavedText(const std::filesystem::path& target);

}  // namespace dorvo
