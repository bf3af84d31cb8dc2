/*
 * Builds the batch-review summary table. LineOf turns one entry into its cells, and Holdable
 * rewrites each cell so CP932 can encode it.
 */
#include "exchange/ReviewSummaryCsv.h"

#include "base/Cp932.h"
#include "base/NumberMask.h"

namespace dorvo {
namespace {

std::string Whole(double v) {
    return FormatMask(v, "#0");
}

std::string Holdable(const std::string& text) {
    try {
        EncodeCp932(text);
        return text;
    } catch (const EncodingError&) {
        std::string out;
        for (char c : text)
            out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return out;
    }
}

std::vector<std::string> LineOf(const ReviewSummaryLine& line) {
    // A failed file gets only two cells: its name and the reason.
    if (!line.review)
        return {line.file, line.error};
    const ReviewResult& r = *line.review;
    std::vector<std::string> row = {line.file, r.company, r.fiscalYear, Whole(r.x2.X2), Whole(r.y.Y), Whole(r.w.W)};
    // Only applied work types are added, as type and P pairs after W. Lines therefore differ in
    // length, and the heading names only one pair.
    for (const auto& wt : r.workTypes) {
        if (wt.applied == 0)
            continue;
        row.push_back(wt.workType);
        row.push_back(Whole(wt.P));
    }
    return row;
}

}  // namespace

CsvMatrix ReviewSummaryTable(const std::vector<ReviewSummaryLine>& lines) {
    CsvMatrix table = {{"ファイル", "会社名", "事業年度", "X2", "Y", "W", "工種", "P"}};
    for (const ReviewSummaryLine& line : lines) {
        std::vector<std::string> row = LineOf(line);
        for (std::string& cell : row)
            cell = Holdable(cell);
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace dorvo
