#pragma once
// What the result lists and the review notification show beside the figures: the proposal
// summary (経審のご提案), the application and permit marks of a work type, and the marks of
// the options in force.
#include <optional>
#include <string>

#include "scoring/ReviewResult.h"

namespace dorvo {

// The work type with the highest P (the first of equal maxima) among the scored work types but
// the last of the list, which is always その他; with each score its weighted share of P.
struct ProposalSummary {
    std::string workType;
    double X1 = 0, X2 = 0, Y = 0, Z = 0, W = 0, P = 0;
    double x1Share = 0, x2Share = 0, yShare = 0, zShare = 0, wShare = 0;  // 0.35 × X1 … 0.15 × W
};

// Nothing when その他 is the only scored work type: there is no work type to propose.
std::optional<ProposalSummary> Proposal(const ReviewResult& result);

// 申請区分: "*" for a scored work type, nothing for the three sub-types.
std::string ApplicationMark(const WorkTypeScore& score);
// 許可区分: "般" (一般), "特" (特定) or nothing; nothing for the three sub-types.
std::string PermitMark(const WorkTypeScore& score);

// A whole number as the lists show P, X1 and Z: "###0", halves away from zero.
std::string WholeText(double value);

// The notification's marks: "*1" before the earlier-periods heading with the three-year
// average, "3 " or "2 " before 年平均, "*2" beside 評点(Ｚ) with the two-period staff basis.
std::string EarlierPeriodsMark(const ReviewOptions& options);
std::string AverageYearsText(const ReviewOptions& options);
std::string StaffAverageMark(const ReviewOptions& options);

}  // namespace dorvo
