#include "reports/ProposalReport.h"

#include <array>

#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"

namespace dorvo::reports {
namespace {

// Four columns, 200 mm together, centred on the page; rows 11 mm from 215 mm down.
constexpr std::array<double, kProposalColumns> kWidths = {80, 35, 35, 50};
constexpr double kLeft = (kDesignWidth - 200) / 2;  // 81.5
constexpr double kTop = 215;
constexpr double kRow = 11;
constexpr double kSize = 11;

double Edge(std::size_t column) {
    double x = kLeft;
    for (std::size_t c = 0; c < column; ++c)
        x += kWidths[c];
    return x;
}

double RowMiddle(std::size_t row) {
    return kTop - kRow * static_cast<double>(row) - kRow / 2;
}

// Scores as the notice prints them, shares and P with their two decimals.
std::string Shown(const ProposalCell& cell) {
    return FormatMask(*cell.number, cell.decimals > 0 ? "###0.00" : "###0");
}

// The rules: every row's, heavier under the captions and above P, and the column rules but across
// the work type's row.
void Rules(PageWriter& p) {
    const double bottom = kTop - kRow * kProposalRows;
    for (int r = 0; r <= kProposalRows; ++r)
        p.Line(Edge(0), kTop - kRow * r, Edge(kProposalColumns), kTop - kRow * r,
               r == 1 || r == kProposalRows - 1 ? 0.4 : 0.2);
    p.Line(Edge(0), kTop, Edge(0), bottom);
    p.Line(Edge(1), kTop, Edge(1), bottom);
    for (std::size_t c = 2; c < kProposalColumns; ++c) {
        p.Line(Edge(c), kTop, Edge(c), kTop - kRow);
        p.Line(Edge(c), kTop - 2 * kRow, Edge(c), bottom);
    }
    p.Line(Edge(kProposalColumns), kTop, Edge(kProposalColumns), bottom);
}

void Cells(PageWriter& p, const ProposalGrid& grid) {
    for (std::size_t c = 0; c < kProposalColumns; ++c)
        p.Centred(grid[0][c].text, (Edge(c) + Edge(c + 1)) / 2, RowMiddle(0), kSize);
    p.Left(grid[1][0].text, Edge(0) + 2, RowMiddle(1), kSize);
    p.Centred(grid[1][1].text, (Edge(1) + Edge(kProposalColumns)) / 2, RowMiddle(1), kSize);
    for (std::size_t r = 2; r < kProposalRows; ++r) {
        p.Left(grid[r][0].text, Edge(0) + 2, RowMiddle(r), kSize);
        for (std::size_t c = 1; c < kProposalColumns; ++c) {
            if (grid[r][c].number)
                p.Right(Shown(grid[r][c]), Edge(c + 1) - 2, RowMiddle(r), kSize);
        }
    }
}

}  // namespace

Page BuildProposalPage(const ProposalPageInput& in) {
    Page page;
    PageWriter p(page);
    DrawListHeading(p, kProposalTitle, in.company, in.label);
    Rules(p);
    Cells(p, in.grid);
    p.Left(kFormulaLine, Edge(0), kTop - kRow * kProposalRows - 8, 10);
    return page;
}

}  // namespace dorvo::reports
