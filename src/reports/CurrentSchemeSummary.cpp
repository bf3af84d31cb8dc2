/*
 * Lays out the current-scheme summary as three ruled tables side by side under a common heading:
 * the work types with X1, Z and P, X2 with the Y indicators below it, and W by group. Each table
 * is a Grid of column edges and row heights. DrawGrid rules the table and writes its headings. Row
 * places one body row's cells through Put, which pads each text inside its cell and fits it to the
 * cell's width. The tables do not depend on each other and are drawn after the heading.
 */
#include "reports/CurrentSchemeSummary.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"

namespace dorvo::reports {
namespace {

constexpr double kTop = 220.0;    // the top rule of the three tables
constexpr double kBottom = 26.0;  // the lowest a table reaches, above the label and the footer band
constexpr double kValueSize = 8;
constexpr double kHeaderSize = 7;
constexpr double kPad = 1.5;     // between a text and the rules of its cell
constexpr double kIndent = 3.0;  // a W item under its group
constexpr const char* kThousandthsMask = "#,##0.000";
constexpr const char* kHundredthsMask = "#0.00";
constexpr const char* kFormula = "総合評点　P = 0.25×X1 + 0.15×X2 + 0.20×Y + 0.25×Z + 0.15×W";
constexpr const char* kTrialMark = "試　算";
constexpr const char* kTrialNote = "この表は試算であり、\n経営規模等評価結果通知書ではありません。";

// The groups of W, W1 to W8.
constexpr std::array<const char*, 8> kWGroups = {
    "担い手の育成及び確保の状況", "建設業の営業継続の状況",
    "防災活動への貢献の状況",     "法令遵守の状況",
    "建設業の経理の状況",         "研究開発の状況",
    "建設機械の保有の状況",       "国際規格等の登録の状況",
};

std::string Amount(std::int64_t v) {
    return FormatMask(static_cast<double>(v), kAmountMask);
}
std::string Score(std::int64_t v) {
    return FormatMask(static_cast<double>(v), kScoreMask);
}
std::string Thousandths(std::int64_t v) {
    // Values held in thousandths are shown with three decimals: 12345 → 12.345.
    return FormatMask(static_cast<double>(v) / 1000, kThousandthsMask);
}

// A ruled table: its column edges from the left, a heading row and body rows of one height below
// its top rule.
struct Grid {
    std::vector<double> edges;
    double top = kTop, head = 5, row = 5;
    std::size_t rows = 0;

    // Heights run down from top: the heading row first, then rows of equal height, so row r's top
    // is top − head − r × row.
    double Bottom() const { return top - head - row * static_cast<double>(rows); }
    double RowTop(std::size_t r) const { return top - head - row * static_cast<double>(r); }
    double Middle(std::size_t r) const { return RowTop(r) - row / 2; }
};

// Every text of a cell is fitted to its cell, so that no figure reaches a rule.
struct Cell {
    std::string text;
    Anchor anchor = Anchor::Right;
    bool bold = false;
    double indent = 0;
};

void Put(Page& page, const Grid& g, std::size_t column, double y, const Cell& cell, double size) {
    // Both ends are padded 1.5 mm from the rules, and the indent moves only the left end.
    // Right-anchored text stands at the right end, centred text midway, and any other text at the
    // left end.
    const double left = g.edges[column] + kPad + cell.indent, right = g.edges[column + 1] - kPad;
    TextItem t{cell.text,  cell.anchor == Anchor::Right ? right : left, y,
               size,       cell.bold ? Face::Gothic : Face::Mincho,     cell.bold,
               cell.anchor};
    if (cell.anchor == Anchor::Centre)
        t.x = (left + right) / 2;
    t.fitWidth = right - left;
    page.items.push_back(std::move(t));
}

void Row(Page& page, const Grid& g, std::size_t r, const std::vector<Cell>& cells, double size = kValueSize) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Cells with empty text are skipped, so an empty Cell only holds its column's place.
        if (!cells[c].text.empty())
            Put(page, g, c, g.Middle(r), cells[c], size);
    }
}

void DrawGrid(Page& page, const Grid& g, const std::vector<const char*>& headings) {
    PageWriter p(page);
    // A heading is written for each string given, so the list must not hold more strings than
    // there are columns, edges.size() − 1.
    const double left = g.edges.front(), right = g.edges.back(), bottom = g.Bottom();
    for (std::size_t c = 0; c < headings.size(); ++c)
        Put(page, g, c, g.top - g.head / 2, {headings[c], Anchor::Centre}, kHeaderSize);
    // Thin rules go between body rows, a heavier one under the heading row and the vertical rules
    // between columns from top to bottom; the outer box is heaviest.
    for (std::size_t r = 1; r < g.rows; ++r)
        p.Line(left, g.RowTop(r), right, g.RowTop(r), 0.1);
    p.Line(left, g.top - g.head, right, g.top - g.head, 0.3);
    for (std::size_t c = 1; c + 1 < g.edges.size(); ++c)
        p.Line(g.edges[c], g.top, g.edges[c], bottom);
    p.Box(left, bottom, right - left, g.top - bottom, 0.4);
}

void Heading(Page& page, const CurrentSummaryInput& in) {
    PageWriter p(page);
    DrawPageHeading(p, in.company, in.label);
    p.Centred(kCurrentSummaryTitle, 181.5, 250.0, 16, Face::Gothic);
    // The mark at the top right, framed, so that the page is never taken for a notice.
    p.Box(290.0, 226.0, 55.0, 26.0, 0.6);
    TextItem mark{kTrialMark, 317.5, 244.0, 22, Face::Gothic, true, Anchor::Centre};
    page.items.push_back(std::move(mark));
    p.Centred(kTrialNote, 317.5, 232.0, 6.5, Face::Gothic);
    const ReviewOptions& o = in.result.options;
    p.Left(std::string("完成工事高・元請完成工事高 ") + (o.KanAvrg == 1 ? "３年平均" : "２年平均") +
               "　自己資本額 " + (o.jikoshn == 1 ? "２期平均" : "基準決算") +
               "　利払前税引前償却前利益 ２期平均",
           18.0, 232.0, 8);
    p.Left(kFormula, 18.0, 225.5, 8);
    p.Right(kAmountUnit, 200.0, 225.5, 7);
}

void WorkTypeTable(Page& page, const current::CurrentReviewResult& r) {
    // At least one row, so an empty list still gets a ruled row for （なし）.
    const std::size_t rows = std::max<std::size_t>(r.workTypes.size(), 1);
    Grid g{{18, 48, 78, 92, 122, 142, 156, 170, 184, 200}, kTop, 10, 6.5, rows};
    // Rows shrink so the table ends no lower than kBottom. Up to 28 work types keep 6.5 mm rows;
    // 29 get 184 / 29 ≈ 6.34 mm.
    g.row = std::min(g.row, (kTop - g.head - kBottom) / static_cast<double>(rows));
    DrawGrid(page, g,
             {"業種", "完成工事高\n（年間平均）", "X1", "元請完成工事高\n（年間平均）", "技術職員\n数値",
              "Z1", "Z2", "Z", "P"});
    if (r.workTypes.empty())
        Row(page, g, 0, {{"（なし）", Anchor::Left}});
    for (std::size_t k = 0; k < r.workTypes.size(); ++k) {
        const current::CurrentWorkTypeScore& w = r.workTypes[k];
        Row(page, g, k,
            {{w.name, Anchor::Left},
             {Amount(w.average)},
             {Score(w.X1)},
             {Amount(w.primeAverage)},
             {Score(w.staffValue)},
             {Score(w.Z1)},
             {Score(w.Z2)},
             {Score(w.Z)},
             {Score(w.P), Anchor::Right, true}});
    }
}

// X2 from X21 and X22 and, below it, Y from its indicators.
void X2AndYTables(Page& page, const current::CurrentReviewResult& r) {
    // Three rows under a 6 mm heading end at 220 − 6 − 19.5 = 194.5 mm, and the Y table starts 8
    // mm lower, at 186.5 mm.
    const Grid x2{{208, 220, 252, 270, 282}, kTop, 6, 6.5, 3};
    DrawGrid(page, x2, {"", "経営規模", "数値", "評点"});
    const std::string equity = r.options.jikoshn == 1 ? "自己資本額（２期平均）" : "自己資本額";
    Row(page, x2, 0, {{"X21", Anchor::Left}, {equity, Anchor::Left}, {Amount(r.equity)}, {Score(r.X21)}});
    Row(page, x2, 1,
        {{"X22", Anchor::Left},
         {"利払前税引前償却前利益", Anchor::Left},
         {Amount(r.ebitda)},
         {Score(r.X22)}});
    Row(page, x2, 2,
        {{"X2", Anchor::Left}, {"（X21＋X22）÷２", Anchor::Left}, {""}, {Score(r.X2), Anchor::Right, true}});

    // Two rows more than the indicators, for A and for Y, written after the indicator rows.
    const Grid y{{208, 244, 252, 267, 282}, x2.Bottom() - 8, 6, 6.5, current::kIndicatorCount + 2};
    DrawGrid(page, y, {"経営状況", "単位", "算出値", "採用値"});
    const auto& names = current::kIndicatorNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Row(page, y, i,
            {{names[i].name, Anchor::Left},
             {names[i].unit, Anchor::Centre},
             {Thousandths(r.y.computed[i])},
             {Thousandths(r.y.clamped[i])}});
    }
    // A is held in hundredths and shown with two decimals.
    Row(page, y, names.size(),
        {{"A（経営状況点数）", Anchor::Left},
         {""},
         {""},
         {FormatMask(static_cast<double>(r.y.aHundredths) / 100, kHundredthsMask)}});
    Row(page, y, names.size() + 1,
        {{"評点（Y）", Anchor::Left}, {""}, {""}, {Score(r.y.Y), Anchor::Right, true}});
}

// The W items by group: each group's row with its points, its items below it, then the raw sum and W.
void WTable(Page& page, const current::WFigures& w) {
    struct Line {
        std::string name;
        std::int64_t points;
        bool group;
        bool item = false;  // an item under its group, indented
    };
    std::vector<Line> lines;
    std::vector<Line> pending;
    for (const auto& [name, points] : current::WItems(w)) {
        // A group is a name of exactly two characters, W followed by 1 to 8; any other name is an
        // item.
        const bool group = name.size() == 2 && name[0] == 'W' && name[1] >= '1' && name[1] <= '8';
        if (!group) {
            // Items wait in pending until the next group name arrives, then go below that group's
            // row, so each item appears under the first group named after it.
            pending.push_back({name, points, false, true});
            continue;
        }
        // The group's digit picks its caption from kWGroups: W3 → index 2.
        lines.push_back({name + " " + kWGroups[static_cast<std::size_t>(name[1] - '1')], points, true});
        lines.insert(lines.end(), pending.begin(), pending.end());
        pending.clear();
    }
    lines.push_back({"合計（素点）", w.sum, false});
    // W is marked as a group, so it is bold and gets the heavier rule above it.
    lines.push_back({"評点（W）", w.W, true});
    Grid g{{290, 333, 345}, kTop, 6, 6.2, lines.size()};
    DrawGrid(page, g, {"社会性等", "点数"});
    PageWriter p(page);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& l = lines[k];
        if (l.group)
            p.Line(g.edges.front(), g.RowTop(k), g.edges.back(), g.RowTop(k), 0.3);
        // Items are indented 3 mm and set at 7 pt, the other rows at 7.5 pt; group rows are bold.
        Row(page, g, k,
            {{l.name, Anchor::Left, l.group, l.item ? kIndent : 0},
             {Score(l.points), Anchor::Right, l.group}},
            l.item ? 7 : 7.5);
    }
    // The sum row is always second to last, so this heavier rule sits on its top; lines always
    // holds at least those two rows.
    p.Line(g.edges.front(), g.RowTop(lines.size() - 2), g.edges.back(), g.RowTop(lines.size() - 2), 0.3);
}

}  // namespace

// The page heading comes first; each table then draws itself onto the same page.
Page BuildCurrentSchemeSummary(const CurrentSummaryInput& in) {
    Page page;
    Heading(page, in);
    WorkTypeTable(page, in.result);
    X2AndYTables(page, in.result);
    WTable(page, in.result.w);
    return page;
}

}  // namespace dorvo::reports
