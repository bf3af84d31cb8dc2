/*
 * Builds the comparison document one page per group of up to six columns, each page with the same
 * rows, heading and footer line. BuildPage places the column headings, then, for each column and
 * row, the figure right-aligned and its signed difference left-aligned, shading the best cell. The
 * row captions and rules come next, then the outer frame.
 */
#include "reports/ComparisonReport.h"

#include <algorithm>
#include <cmath>

#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"
#include "scoring/ComparisonRows.h"
#include "scoring/ProvisionalTables.h"

namespace dorvo::reports {
namespace {

constexpr const char* kTitle = "総合評点比較表";
constexpr double kLeft = 22.5;
constexpr double kColumnsLeft = 82.5;
constexpr double kColumn = 42.0;
constexpr double kHeadTop = 222.0;  // the top of the column headings
constexpr double kHeadHeight = 10.0;
constexpr double kBodyHeight = 180.0;  // from the headings down to the footer band
constexpr double kMaxRow = 5.0;

std::string Figure(const ComparisonRow& row, const ReviewResult& review) {
    const std::optional<double> v = ComparisonValue(row, review);
    if (!v)
        return "";
    // Rows with no decimals use the score mask, the others three decimals; a row without a value
    // leaves its cell empty.
    return row.decimals == 0 ? FormatMask(*v, kScoreMask) : FormatMask(*v, "#,##0.000");
}

// The difference from the real data, signed; a change for the worse is set in bold.
void Difference(Page& page, const ComparisonRow& row, const ReviewComparison& c, std::size_t column, double x,
                double y, double size) {
    const std::optional<double> d = DifferenceFromReal(row, c, column);
    // Nothing is written for a missing or zero difference, so only changed figures carry one.
    if (!d || *d == 0)
        return;
    const std::string magnitude = row.decimals == 0 ? FormatMask(std::abs(*d), kScoreMask)
                                                    : FormatMask(std::abs(*d), "#,##0.000");
    TextItem t;
    // The magnitude is formatted unsigned and the sign put in front, the minus sign character for
    // falls.
    t.text = (*d > 0 ? "+" : "−") + magnitude;
    t.x = x;
    t.y = y;
    t.size = size * 0.8;
    t.face = Face::Gothic;
    t.bold = IsWorse(row, *d);
    t.anchor = Anchor::Left;
    page.items.push_back(std::move(t));
}

void Heading(PageWriter& p, const ReviewComparison& c, std::size_t page, std::size_t pages) {
    p.Centred(kTitle, kDesignWidth / 2, 240, 16, Face::Gothic);
    p.Text(c.company + "　様", kLeft, 232, 10, Face::Mincho);
    const std::string options = "事業年度 " + std::to_string(c.fiscalYear) + "　平均完工高 " +
                                (c.options.KanAvrg ? "３年" : "２年") + "　自己資本 " +
                                (c.options.jikoshn ? "２期平均" : "審査基準日") + "　技術職員 " +
                                (c.options.shokuin ? "２期平均" : "審査基準日");
    p.Right(options, kColumnsLeft + kComparisonColumnsPerPage * kColumn, 230, 8);
    // The page number appears only when the columns run over more than one page, right-aligned
    // with the options line.
    if (pages > 1)
        p.Right(std::to_string(page + 1) + " / " + std::to_string(pages),
                kColumnsLeft + kComparisonColumnsPerPage * kColumn, 240, 8);
}

Page BuildPage(const ReviewComparison& c, const std::vector<ComparisonRow>& rows, std::size_t first, std::size_t page,
               std::size_t pages) {
    Page out;
    PageWriter p(out);
    Heading(p, c, page, pages);
    const std::size_t last = std::min(c.columns.size(), first + kComparisonColumnsPerPage);
    const double right = kColumnsLeft + kColumn * static_cast<double>(last - first);
    // Rows share the 180 mm body but are never taller than 5 mm, and the text scales with them up
    // to 8 pt. For example, 40 rows give 4.5 mm and 8 pt, and 50 rows give 3.6 mm and about 6.5
    // pt. With no rows the division gives infinity and the row stays 5 mm.
    const double row = std::min(kMaxRow, kBodyHeight / static_cast<double>(rows.size()));
    const double size = std::min(8.0, row * 1.8);
    const double bodyTop = kHeadTop - kHeadHeight;
    const double bottom = bodyTop - row * static_cast<double>(rows.size());
    for (std::size_t k = first; k < last; ++k) {
        const ComparisonColumn& column = c.columns[k];
        const double x = kColumnsLeft + kColumn * static_cast<double>(k - first);
        p.Fitted(column.selection.Title(), x + kColumn / 2, kHeadTop - 2.5, 8, kColumn - 2, Anchor::Centre);
        p.Fitted(column.label, x + kColumn / 2, kHeadTop - 7.0, 8, kColumn - 2, Anchor::Centre, Face::Gothic);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double top = bodyTop - row * static_cast<double>(r);
            if (IsBestCell(rows[r], c, k))
                p.Fill(x, top - row, kColumn, row, Colour{194, 190, 198});
            p.Right(Figure(rows[r], column.review), x + kColumn - 3, top - row / 2, size);
            Difference(out, rows[r], c, k, x + 2, top - row / 2, size);
        }
        // Each column draws its own left rule; the right edge comes from the outer box.
        p.Line(x, kHeadTop, x, bottom);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = bodyTop - row * static_cast<double>(r);
        p.Fitted(rows[r].caption, kLeft + 2, top - row / 2, size, kColumnsLeft - kLeft - 4, Anchor::Left,
                 rows[r].heading ? Face::Gothic : Face::Mincho);
        // Heading rows get a heavier rule that also crosses the captions; other rows are ruled
        // only across the figure columns.
        if (rows[r].heading)
            p.Line(kLeft, top, right, top, 0.3);
        else
            p.Line(kColumnsLeft, top, right, top, 0.1);
    }
    p.Box(kLeft, bottom, right - kLeft, kHeadTop - bottom, 0.4);
    p.Line(kLeft, bodyTop, right, bodyTop, 0.4);
    return out;
}

}  // namespace

Document BuildComparisonPages(const ReviewComparison& comparison,
                              const std::vector<std::string>& provisionalTables) {
    Document document;
    document.title = kTitle;
    const std::vector<ComparisonRow> rows = ComparisonRows(comparison);
    // Ceiling division: 7 columns give 2 pages, columns 0–5 and then 6; no columns give no pages.
    const std::size_t pages =
        (comparison.columns.size() + kComparisonColumnsPerPage - 1) / kComparisonColumnsPerPage;
    const std::string provisional = ProvisionalTablesLine(provisionalTables);
    for (std::size_t page = 0; page < pages; ++page) {
        document.pages.push_back(BuildPage(comparison, rows, page * kComparisonColumnsPerPage, page, pages));
        DrawFooterLine(document.pages.back(), provisional);
    }
    return document;
}

}  // namespace dorvo::reports
