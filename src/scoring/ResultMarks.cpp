/*
 * Builds the proposal summary and the short marks that the result lists and the notification print
 * beside the figures. Proposal scans a review result's work types for the highest P and splits it
 * into weighted shares. The mark functions each read one work-type score or the review options,
 * and return empty text when their condition does not hold.
 */
#include "scoring/ResultMarks.h"

#include "base/NumberMask.h"
#include "scoring/ScoringTexts.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {

std::optional<ProposalSummary> Proposal(const ReviewResult& r) {
    const WorkTypeScore* best = nullptr;
    // The loop stops one short of the end, so the last entry is never a candidate; a list of one
    // entry leaves best null.
    for (std::size_t i = 0; i + 1 < r.workTypes.size(); ++i) {
        // The strict comparison keeps the first of equal maxima.
        if (!best || r.workTypes[i].P > best->P)
            best = &r.workTypes[i];
    }
    if (!best)
        return std::nullopt;
    ProposalSummary s;
    s.workType = best->workType;
    s.X1 = best->X1;
    s.X2 = r.x2.X2;
    s.Y = r.y.Y;
    s.Z = best->Z;
    s.W = r.w.W;
    s.P = best->P;
    // Each share is the score times its weight in P; for example, X1 of 1000 gives an x1Share of
    // 350.
    s.x1Share = 0.35 * s.X1;
    s.x2Share = 0.1 * s.X2;
    s.yShare = 0.2 * s.Y;
    s.zShare = 0.2 * s.Z;
    s.wShare = 0.15 * s.W;
    return s;
}

std::string ApplicationMark(const WorkTypeScore& score) {
    // Both conditions are needed: a sub-type gets no mark even when it is applied.
    return score.applied != 0 && !IsSubWorkType(score.index) ? kAppliedMark : "";
}

std::string PermitMark(const WorkTypeScore& score) {
    if (IsSubWorkType(score.index))
        return "";
    if (score.permit == 1)
        return kGeneralPermitMark;
    if (score.permit == 2)
        return kSpecialPermitMark;
    return "";
}

std::string WholeText(double value) {
    return FormatMask(value, "###0");
}

std::string EarlierPeriodsMark(const ReviewOptions& options) {
    return options.KanAvrg == 1 ? "*1" : "";
}

std::string AverageYearsText(const ReviewOptions& options) {
    return options.KanAvrg == 1 ? "3 " : "2 ";
}

std::string StaffAverageMark(const ReviewOptions& options) {
    return options.shokuin == 1 ? "*2" : "";
}

}  // namespace dorvo
