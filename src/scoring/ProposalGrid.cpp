/*
 * Lays out the review-proposal page as a fixed 8 × 4 grid from a review result's proposal, then
 * adds the heading lines. Row 0 is the caption, row 1 the work type, rows 2 to 6 the five scores
 * and row 7 P.
 */
#include "scoring/ProposalGrid.h"

#include <tuple>

#include "base/NumberMask.h"
#include "dataset/CompanyText.h"
#include "scoring/ProvisionalTables.h"
#include "scoring/ResultMarks.h"

namespace dorvo {
namespace {

// P and the scores are shown whole, halves away from zero, as the lists show them; the weights
// and the shares with the two decimals a weight of hundredths times a whole score has.
ProposalCell Whole(double v) {
    return {"", ReadBack(v, "#0"), 0};
}
ProposalCell Hundredths(double v) {
    return {"", ReadBack(v, "#0.00"), 2};
}

}  // namespace

ProposalGrid ProposalCells(const ReviewResult& result) {
    const auto p = Proposal(result);
    // With no proposal, every score and share reads 0, and the work-type cell says that no work
    // type can be proposed.
    const auto of = [&p](double ProposalSummary::*member) { return p ? (*p).*member : 0.0; };
    ProposalGrid g;
    g[0] = {{{"評点"}, {"点数"}, {"ウェイト"}, {"総合評点への寄与"}}};
    g[1][0].text = "業種";
    g[1][1].text = p ? p->workType : "（提案できる業種がありません）";
    // The weights add up to 1 (0.35 + 0.1 + 0.2 + 0.2 + 0.15).
    const std::tuple<const char*, double ProposalSummary::*, double, double ProposalSummary::*> rows[] = {
        {"X1（完成工事高）", &ProposalSummary::X1, 0.35, &ProposalSummary::x1Share},
        {"X2（自己資本額・職員数）", &ProposalSummary::X2, 0.1, &ProposalSummary::x2Share},
        {"Y（経営状況）", &ProposalSummary::Y, 0.2, &ProposalSummary::yShare},
        {"Z（技術職員数）", &ProposalSummary::Z, 0.2, &ProposalSummary::zShare},
        {"W（その他の審査項目）", &ProposalSummary::W, 0.15, &ProposalSummary::wShare},
    };
    std::size_t r = 2;
    for (const auto& [label, score, weight, share] : rows) {
        g[r] = {{{label}, Whole(of(score)), Hundredths(weight), Hundredths(of(share))}};
        ++r;
    }
    // The weight cell stays empty; the share cell shows P with two decimals as the total of the
    // share column.
    g[r] = {{{"総合評点P"}, Whole(of(&ProposalSummary::P)), {}, Hundredths(of(&ProposalSummary::P))}};
    return g;
}

ProposalSheet ProposalSheetOf(const ReviewResult& result, const CompanyInfoRow& company,
                              const std::vector<std::string>& provisionalTables) {
    ProposalSheet sheet{
        {kProposalTitle, company.会社名, PeriodText(company, false), DatasetLabel(result.label)},
        ProposalCells(result)};
    // A fifth heading line is added only when ProvisionalTablesLine returns text.
    if (const std::string line = ProvisionalTablesLine(provisionalTables); !line.empty())
        sheet.heading.push_back(line);
    return sheet;
}

}  // namespace dorvo
