/*
 * Writes a proposal sheet to a spreadsheet workbook with libxlsxwriter, first into "<target>.tmp"
 * and then renaming that file to the target. WriteSheet adds the one worksheet and its two number
 * formats, writes the heading lines down column A, leaves one empty row when there is a heading,
 * then writes the grid row by row through WriteCell. Any failed library call stops the writing,
 * but the workbook is still closed and the temporary file is removed.
 */
#include "exchange/ProposalWorkbook.h"

#include <xlsxwriter.h>
#include <cstdio>

namespace dorvo {
namespace {

// The number formats of the cells: whole, and two decimals.
struct Formats {
    lxw_format* whole;
    lxw_format* hundredths;
};

// A number with decimals above 0 gets the "0.00" format, any other number gets "0". A cell with no
// number and empty text writes nothing and still counts as success.
bool WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const ProposalCell& cell,
               const Formats& f) {
    if (cell.number)
        return worksheet_write_number(sheet, row, col, *cell.number,
                                      cell.decimals > 0 ? f.hundredths : f.whole) == LXW_NO_ERROR;
    if (cell.text.empty())
        return true;
    return worksheet_write_string(sheet, row, col, cell.text.c_str(), nullptr) == LXW_NO_ERROR;
}

bool WriteSheet(lxw_workbook* book, const ProposalSheet& content) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "sheet1");
    if (!sheet)
        return false;
    // Both formats are owned by the workbook. They are made once here and shared by every number
    // cell of the sheet.
    Formats f{workbook_add_format(book), workbook_add_format(book)};
    format_set_num_format(f.whole, "0");
    format_set_num_format(f.hundredths, "0.00");
    lxw_row_t row = 0;
    for (const std::string& line : content.heading) {
        if (worksheet_write_string(sheet, row++, 0, line.c_str(), nullptr) != LXW_NO_ERROR)
            return false;
    }
    if (!content.heading.empty())
        ++row;  // an empty row between the heading and the cells
    for (const auto& cells : content.grid) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!WriteCell(sheet, row, static_cast<lxw_col_t>(c), cells[c], f))
                return false;
        }
        ++row;
    }
    // Column A gets width 28 only after every cell has been written, and the result decides
    // success.
    return worksheet_set_column(sheet, 0, 0, 28, nullptr) == LXW_NO_ERROR;
}

}  // namespace

std::optional<std::string> WriteProposalWorkbook(const std::filesystem::path& target,
                                                 const ProposalSheet& sheet) {
    const std::string failure = target.string() + ": ファイルを書き込めません。";
    std::filesystem::path temp = target;
    temp += ".tmp";
    lxw_workbook* book = workbook_new(temp.c_str());
    if (!book)
        return failure;
    bool ok = WriteSheet(book, sheet);
    // The close runs before `ok` is tested, so the book is closed and freed even when WriteSheet
    // failed; `&& ok` keeps an earlier failure.
    ok = workbook_close(book) == LXW_NO_ERROR && ok;
    // The rename runs only when writing and closing both succeeded. On any failure the temporary
    // file is removed, so `target` is left untouched.
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return failure;
    }
    return std::nullopt;
}

std::string WorkbookSavedText(const std::filesystem::path& target) {
    return target.string() + "を作成しました。";
}

}  // namespace dorvo
