#include "reports/ComparisonReport.h"

#include <algorithm>
#include <map>

#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"
#include "scoring/ProvisionalTables.h"
#include "storage/WorkTypes.h"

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

std::string Score(double v) {
    return FormatMask(v, kScoreMask);
}

struct Row {
    std::string caption;
    bool strong = false;  // a work type's P
    int workType = -1;    // index of the work type for P, X1 and Z
    char figure = 'P';    // P, X (X1), Z, 2 (X2), Y, W
    std::string workTypeName;
};

// The work types scored in any column, その他 left out as on the mitigation list.
std::vector<Row> RowsOf(const ReviewComparison& c) {
    std::map<int, std::string> scored;
    for (const ComparisonColumn& column : c.columns) {
        for (const WorkTypeScore& s : column.review.workTypes) {
            if (s.applied != 0 && s.index != kWorkTypeCount - 1)
                scored.emplace(s.index, s.workType);
        }
    }
    std::vector<Row> rows;
    for (const auto& [index, name] : scored) {
        rows.push_back({name + "　Ｐ", true, index, 'P', name});
        rows.push_back({"　　Ｘ１", false, index, 'X', name});
        rows.push_back({"　　Ｚ", false, index, 'Z', name});
    }
    rows.push_back({"Ｘ２", true, -1, '2', ""});
    rows.push_back({"Ｙ", true, -1, 'Y', ""});
    rows.push_back({"Ｗ", true, -1, 'W', ""});
    return rows;
}

const WorkTypeScore* ScoreOf(const ReviewResult& r, int index) {
    for (const WorkTypeScore& s : r.workTypes) {
        if (s.index == index && s.applied != 0)
            return &s;
    }
    return nullptr;
}

// The figure of a row in a column; empty when the column does not score the work type.
std::string Cell(const Row& row, const ReviewResult& r) {
    if (row.workType < 0)
        return Score(row.figure == '2' ? r.x2.X2 : row.figure == 'Y' ? r.y.Y : r.w.W);
    const WorkTypeScore* s = ScoreOf(r, row.workType);
    if (!s)
        return "";
    return Score(row.figure == 'P' ? s->P : row.figure == 'X' ? s->X1 : s->Z);
}

bool IsBest(const ReviewComparison& c, const Row& row, int simulation) {
    if (row.figure != 'P' || row.workType < 0)
        return false;
    return std::any_of(c.best.begin(), c.best.end(), [&](const BestScore& b) {
        return b.simulation == simulation && b.workType == row.workTypeName;
    });
}

void Heading(PageWriter& p, const ReviewComparison& c, std::size_t page, std::size_t pages) {
    p.Centred(kTitle, kDesignWidth / 2, 240, 16, Face::Gothic);
    p.Text(c.company + "　様", kLeft, 232, 10, Face::Mincho);
    const std::string options = "事業年度 " + std::to_string(c.fiscalYear) + "　平均完工高 " +
                                (c.options.KanAvrg ? "３年" : "２年") + "　自己資本 " +
                                (c.options.jikoshn ? "２期平均" : "審査基準日") + "　技術職員 " +
                                (c.options.shokuin ? "２期平均" : "審査基準日");
    p.Right(options, kColumnsLeft + kComparisonColumnsPerPage * kColumn, 230, 8);
    if (pages > 1)
        p.Right(std::to_string(page + 1) + " / " + std::to_string(pages),
                kColumnsLeft + kComparisonColumnsPerPage * kColumn, 240, 8);
}

Page BuildPage(const ReviewComparison& c, const std::vector<Row>& rows, std::size_t first, std::size_t page,
               std::size_t pages) {
    Page out;
    PageWriter p(out);
    Heading(p, c, page, pages);
    const std::size_t last = std::min(c.columns.size(), first + kComparisonColumnsPerPage);
    const double right = kColumnsLeft + kColumn * static_cast<double>(last - first);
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
            if (IsBest(c, rows[r], column.simulation))
                p.Fill(x, top - row, kColumn, row, Colour{194, 190, 198});
            p.Right(Cell(rows[r], column.review), x + kColumn - 3, top - row / 2, size);
        }
        p.Line(x, kHeadTop, x, bottom);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = bodyTop - row * static_cast<double>(r);
        p.Fitted(rows[r].caption, kLeft + 2, top - row / 2, size, kColumnsLeft - kLeft - 4, Anchor::Left,
                 rows[r].strong ? Face::Gothic : Face::Mincho);
        if (rows[r].strong)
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
    const std::vector<Row> rows = RowsOf(comparison);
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
