#pragma once
// The reports the program prints and previews, each known by its report code, with the name its
// commands show and the key of its preview toolbar button.
#include <array>
#include <string>
#include <vector>

namespace dorvo::reports {

struct ReportInfo {
    int code;
    const char* name;
    const char* toolbarKey;  // the preview's button, or "" when it has none
    bool built;              // false: its data is not built yet, so its commands stay disabled
    // It prints review scores: while a provisional score table is in use, every page says so.
    bool printsScores = false;
};

// Every report code in code order.
const std::vector<ReportInfo>& ReportCatalogue();
// Nothing for an unknown code.
const ReportInfo* FindReport(int code);

// 全表印刷: these codes in this order, one page each.
inline constexpr std::array<int, 4> kPrintAllCodes = {9, 12, 7, 13};

inline constexpr int kNoticeCode = 13;
inline constexpr int kMitigationCode = 17;
// The joint-venture notice: 20 when printed, 21 in the preview of the joint-venture window.
inline constexpr int kJointVenturePrintCode = 20;
inline constexpr int kJointVentureCode = 21;
// The review proposal (経審のご提案), printed from its page of the result tab.
inline constexpr int kProposalCode = 22;
// The comparison of a period's datasets (総合評点比較表), printed from the comparison window.
inline constexpr int kComparisonCode = 23;
// The one-page summary of the review under the current review scheme, marked as a trial computation.
inline constexpr int kCurrentSummaryCode = 24;

}  // namespace dorvo::reports
