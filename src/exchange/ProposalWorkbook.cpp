#include "exchange/ProposalWorkbook.h"

#include <cstdio>
#include <xlsxwriter.h>

namespace dorvo {

std::optional<std::string> WriteProposalWorkbook(const std::filesystem::path& target, const ProposalGrid& grid) {
    const std::string failure = target.string() + ": ファイルを書き込めません。";
    std::filesystem::path temp = target;
    temp += ".tmp";
    lxw_workbook* book = workbook_new(temp.c_str());
    if (!book) return failure;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "sheet1");
    lxw_format* whole = workbook_add_format(book);
    format_set_num_format(whole, "0");
    bool ok = sheet != nullptr;
    for (std::size_t r = 0; ok && r < grid.size(); ++r) {
        for (std::size_t c = 0; ok && c < grid[r].size(); ++c) {
            const ProposalCell& cell = grid[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.number) {
                ok = worksheet_write_number(sheet, row, col, *cell.number, whole) == LXW_NO_ERROR;
            } else if (!cell.text.empty()) {
                ok = worksheet_write_string(sheet, row, col, cell.text.c_str(), nullptr) == LXW_NO_ERROR;
            }
        }
    }
    if (ok) worksheet_set_column(sheet, 0, 0, 28, nullptr);
    ok = workbook_close(book) == LXW_NO_ERROR && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return failure;
    }
    return std::nullopt;
}

std::string WorkbookSavedText(const std::filesystem::path& target) {
    return target.string() + "を作成しました。\r\n(注)ファイル読み出し後、Excel 95/97ブック(*.xls)形式で名前を付けて保存して下さい。";
}

}  // namespace dorvo
