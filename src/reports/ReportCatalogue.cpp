/*
 * Keeps the fixed list of reports and finds one by its code with a linear search over that list.
 */
#include "reports/ReportCatalogue.h"

#include "scoring/ProposalGrid.h"

namespace dorvo::reports {

const std::vector<ReportInfo>& ReportCatalogue() {
    // Built once, on the first call; an entry that leaves out the fifth field does not print
    // scores.
    static const std::vector<ReportInfo> list = {
        {7, "税額表", "ZEIMU", true},
        {8, "仕訳伝票", "SIWAKE", true},
        {9, "分析決算書", "BSPL", true},
        {10, "楓式診断(B/S)", "", true},
        {11, "楓式診断(P/L)", "", true},
        {12, "キャッシュ・フロー", "CFLOW", true},
        {kNoticeCode, "経審結果", "KESIN", true, true},
        {kMitigationCode, "激変緩和措置", "GEKI", true, true},
        {19, "財務分析", "", true},
        {kJointVenturePrintCode, "経審結果(JV)", "", true, true},
        {kJointVentureCode, "経審結果(JV)", "", true, true},
        {kProposalCode, kProposalTitle, "", true, true},
        {kComparisonCode, "総合評点比較表", "", true, true},
        {kCurrentSummaryCode, "現行基準 試算", "", true, true},
    };
    return list;
}

const ReportInfo* FindReport(int code) {
    for (const auto& r : ReportCatalogue()) {
        // The pointer points into the static list, so it stays valid for the whole run.
        if (r.code == code) return &r;
    }
    return nullptr;
}

}  // namespace dorvo::reports
