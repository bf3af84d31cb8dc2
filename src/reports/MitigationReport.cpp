/*
 * Draws one page comparing up to eight review results side by side. Each result has a group of
 * three columns (P, X1, Z) across the work-type rows, then rows for equity, staff and X2. Below, a
 * Y table shows the first result and a W table comes from the social row. Groups 0–3 use the
 * two-year average of completed works and 4–7 the three-year one. Within each half, the
 * technical-staff basis alternates by pairs and the equity basis by single groups between the base
 * date and the two-period average.
 */
#include "reports/MitigationReport.h"

#include <array>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"
#include "scoring/ScoringTexts.h"

namespace dorvo::reports {
namespace {

constexpr double kLeft = 22.5;
constexpr double kGroupsLeft = 52.5;
constexpr double kColumn = 12.0;
constexpr double kGroup = 3 * kColumn;
constexpr int kGroups = 8;
// 52.5 + 8 × 36 = 340.5.
constexpr double kRight = kGroupsLeft + kGroups * kGroup;  // 340.5
constexpr double kRow = 4.0;
constexpr double kFirstRow = 209.0;  // the middle of the first work-type row
constexpr int kListedWorkTypes = kWorkTypeCount - 1;  // その他 is not listed
constexpr double kSize = 8;
const Colour kPColumn{194, 190, 198};

std::string Score(double v) { return FormatMask(v, kScoreMask); }
double GroupLeft(int g) { return kGroupsLeft + kGroup * g; }
double RowMiddle(int row) { return kFirstRow - kRow * row; }

void Headings(PageWriter& p) {
    p.Centred("平均完工高", (kLeft + kGroupsLeft) / 2, 225, kSize);
    p.Centred("２年平均", GroupLeft(2), 225, kSize);
    p.Centred("３年平均", GroupLeft(6), 225, kSize);
    p.Centred("技術職員数", (kLeft + kGroupsLeft) / 2, 221, kSize);
    // Each staff heading is centred on the boundary of a pair of groups, so it spans groups 0–1,
    // 2–3, 4–5 and 6–7.
    for (int pair = 0; pair < 4; ++pair) p.Centred(pair % 2 == 0 ? "審査基準日" : "２期平均", GroupLeft(2 * pair + 1), 221, kSize);
    p.Centred("自己資本額", (kLeft + kGroupsLeft) / 2, 217, kSize);
    for (int g = 0; g < kGroups; ++g) p.Centred(g % 2 == 0 ? "審査基準日" : "２期平均", GroupLeft(g) + kGroup / 2, 217, kSize);
    p.Centred("評点", (kLeft + kGroupsLeft) / 2, 213, kSize);
    for (int g = 0; g < kGroups; ++g) {
        p.Centred("Ｐ", GroupLeft(g) + kColumn / 2, 213, 6);
        p.Centred("Ｘ１", GroupLeft(g) + kColumn * 1.5, 213, kSize);
        p.Centred("Ｚ", GroupLeft(g) + kColumn * 2.5, 213, kSize);
    }
}

// 39 horizontal and 26 vertical rules; the heading cells that span groups are left open.
void Rules(PageWriter& p) {
    // bottom is the lower edge of the X2 row, two rows past the work types. The 0.01 tolerance
    // keeps the rule at bottom despite rounding in the repeated 4 mm steps.
    const double top = 227, bottom = RowMiddle(kListedWorkTypes + 2) - kRow / 2;
    for (double y = top; y > bottom - 0.01; y -= kRow) p.Line(kLeft, y, kRight, y);
    for (const double x : {kLeft, kGroupsLeft, GroupLeft(4), kRight}) p.Line(x, top, x, bottom);
    // Group rules start lower (223, 219) so that the headings spanning several groups stay open
    // above them.
    for (const int g : {2, 6}) p.Line(GroupLeft(g), 223, GroupLeft(g), bottom);
    for (const int g : {1, 3, 5, 7}) p.Line(GroupLeft(g), 219, GroupLeft(g), bottom);
    // The P/X1/Z column rules stop at the last work-type row; the equity, staff and X2 rows use
    // the whole group width.
    const double listBottom = RowMiddle(kListedWorkTypes - 1) - kRow / 2;
    for (int g = 0; g < kGroups; ++g) {
        for (int c = 1; c <= 2; ++c) p.Line(GroupLeft(g) + kColumn * c, 215, GroupLeft(g) + kColumn * c, listBottom);
    }
}

// Returns the first score for the work type whose applied is −1; with none, that cell stays blank.
const WorkTypeScore* Find(const ReviewResult& r, int index) {
    for (const auto& s : r.workTypes) {
        if (s.index == index && s.applied == -1) return &s;
    }
    return nullptr;
}

void WorkTypeRows(PageWriter& p, const std::vector<ReviewResult>& results) {
    for (int k = 0; k < kListedWorkTypes; ++k) {
        const double y = RowMiddle(k);
        p.Left(kScoreWorkTypeNames[static_cast<std::size_t>(k)], kLeft + 1, y, kSize);
        // Results past the eighth are ignored; with fewer results the groups beyond them stay
        // blank.
        for (int g = 0; g < kGroups && g < static_cast<int>(results.size()); ++g) {
            const WorkTypeScore* s = Find(results[static_cast<std::size_t>(g)], k);
            if (!s) continue;
            // A mark of −1 prefixes ◎ to P.
            p.Centred((s->mark == -1 ? "◎" : "") + Score(s->P), GroupLeft(g) + kColumn / 2, y, kSize);
            p.Centred(Score(s->X1), GroupLeft(g) + kColumn * 1.5, y, kSize);
            p.Centred(Score(s->Z), GroupLeft(g) + kColumn * 2.5, y, kSize);
        }
    }
    const std::array<const char*, 3> labels = {"自己資本額", "建設業従事職員数", "評点Ｘ２"};
    for (int i = 0; i < 3; ++i) {
        const double y = RowMiddle(kListedWorkTypes + i);
        p.Left(labels[static_cast<std::size_t>(i)], kLeft + 1, y, kSize);
        for (int g = 0; g < kGroups && g < static_cast<int>(results.size()); ++g) {
            const X2Figures& x2 = results[static_cast<std::size_t>(g)].x2;
            // The equity is an amount in thousands of yen, grouped as every amount is printed.
            const std::string v = i == 0 ? FormatMask(x2.equity, kAmountMask) : Score(i == 1 ? x2.staff : x2.X2);
            p.Centred(v, GroupLeft(g) + kGroup / 2, y, kSize);
        }
    }
}

struct Line {
    std::string label, value, points;
};

// A table of label, value and points lines under a heading row, `height` apart from `top`.
void SideTable(PageWriter& p, const std::vector<Line>& lines, double left, double valueX, bool valueCentred,
               double pointsX, double top, double height) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line i sits in row i + 1, under the heading row. Its label is fitted to end 8 mm before
        // a centred value or 18 mm before a right-aligned one.
        const double y = top - height * static_cast<double>(i + 1) - height / 2;
        p.Fitted(lines[i].label, left, y, 7, (valueCentred ? valueX - 8 : valueX - 18) - left, Anchor::Left);
        if (valueCentred) {
            p.Centred(lines[i].value, valueX, y, kSize);
        } else {
            p.Right(lines[i].value, valueX, y, kSize);
        }
        p.Right(lines[i].points, pointsX, y, kSize);
    }
}

void YTable(PageWriter& p, const ReviewResult& r) {
    p.Text("経営状況分析：Ｙ点", kLeft, 72, 9);
    const auto indicator = [&r](int i) { return FormatMask(r.y.indicators[static_cast<std::size_t>(i)].value, "###0.000"); };
    const auto group = [&r](int g) { return FormatMask(r.y.groups[static_cast<std::size_t>(g)].value, "###0.000"); };
    const std::vector<Line> left = {{"売上高営業利益率", indicator(0), ""},     {"総資本経常利益率", indicator(1), ""},
                                    {"Ｃ／Ｆ対売上高比率", indicator(2), ""},   {"（収益性点数）", group(0), ""},
                                    {"必要運転資金月商倍率", indicator(3), ""}, {"立替工事高比率", indicator(4), ""},
                                    {"受取勘定月商倍率", indicator(5), ""},     {"（流動性点数）", group(1), ""}};
    const std::vector<Line> right = {{"自己資本比率", indicator(6), ""},         {"有利子負債月商倍率", indicator(7), ""},
                                     {"純支払利息比率", indicator(8), ""},       {"（安定性点数）", group(2), ""},
                                     {"自己資本対固定資産比率", indicator(9), ""}, {"長期固定適合比率", indicator(10), ""},
                                     {"付加価値対固定資産比率", indicator(11), ""}, {"（健全性点数）", group(3), ""},
                                     {"評点 (Y)", FormatMask(r.y.Y, kAmountMask), ""}};
    // The heading row and nine lines on the right make ten 4 mm rows, so the bottom is 67 − 40 =
    // 27.
    const double top = 67, bottom = top - kRow * 10;
    for (const double x : {kLeft, 82.5}) {
        p.Left("     項　目", x, top - kRow / 2, kSize);
        p.Right("数値等", x + 56, top - kRow / 2, kSize);
    }
    // Y lines carry no points, so pointsX repeats valueX with empty text.
    SideTable(p, left, kLeft + 1, 80.5, false, 80.5, top, kRow);
    SideTable(p, right, 83.5, 138.5, false, 138.5, top, kRow);
    for (int i = 0; i <= 10; ++i) p.Line(kLeft, top - kRow * i, 140.5, top - kRow * i);
    for (const double x : {kLeft, 82.5, 140.5}) p.Line(x, top, x, bottom);
}

std::string Points(double v) { return "  " + Score(v); }

void WTable(PageWriter& p, const MitigationInput& in) {
    // Two-year figures come from the first result, three-year figures from the fifth (the first
    // three-year group). With fewer than five results, the first is used for both;
    // BuildMitigationList never calls this with no results.
    const ReviewResult& two = in.results.front();
    const ReviewResult& three = in.results.size() > 4 ? in.results[4] : two;
    const SocialRow& s = in.social;
    // The seven returned points pair, in order, with the first seven left lines.
    const auto items = in.tables.W1ItemPoints(s.雇用保険加入の有無, s.健康保険及び厚生年金加入の有無, s.賃金不払の件数,
                                              s.建設業退職金共済制度加入の有無, s.退職一時金制度導入の有無,
                                              s.企業年金制度導入の有無, s.法定労働災害補償制度加入の有無);
    const std::vector<Line> left = {{"雇用保険加入の有無", s.雇用保険加入の有無, Points(items[0])},
                                    {"健康保険及び厚生年金保険加入の有無", s.健康保険及び厚生年金加入の有無, Points(items[1])},
                                    {"賃金不払件数", FormatMask(ParseLenient(s.賃金不払の件数), kCountMask), Points(items[2])},
                                    {"建設業退職金共済制度加入の有無", s.建設業退職金共済制度加入の有無, Points(items[3])},
                                    {"退職一時金制度導入の有無", s.退職一時金制度導入の有無, Points(items[4])},
                                    {"企業年金制度導入の有無", s.企業年金制度導入の有無, Points(items[5])},
                                    {"法定外労働災害補償制度加入の有無", s.法定労働災害補償制度加入の有無, Points(items[6])},
                                    {"労働福祉の状況", "", Points(two.w.W1)}};
    const std::vector<Line> right = {
        {"業務災害死亡者の数", FormatMask(two.w.averageDeaths, kTwoDecimalMask), ""},
        {"業務災害負傷者の数", FormatMask(two.w.averageInjuriesTenth * 10, kTwoDecimalMask), ""},
        {"工事安全成績", FormatMask(two.w.safetyMetric, kTwoDecimalMask), Points(two.w.W2)},
        {"営業年数", std::to_string(in.company.営業年度) + "年", Points(two.w.W3)},
        {"一級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士1級, kCountMask), ""},
        {"二級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士2級, kCountMask), ""},
        {"三級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士3級, kCountMask), ""},
        {"建設業経理事務士等数(平均完工高２年平均)", FormatMask(two.w.clerkCount, kTwoDecimalMask), Points(two.w.W4)},
        {"建設業経理事務士等数(平均完工高３年平均)", FormatMask(three.w.clerkCount, kTwoDecimalMask), Points(three.w.W4)},
        {"平均完工高２年平均", FormatMask(two.completedWorksAverage, kAmountMask), ""},
        {"平均完工高３年平均", FormatMask(three.completedWorksAverage, kAmountMask), ""},
        {"評点 W ", "", Points(two.w.W)}};
    // The left table runs from 172.5 to 255 and has nine rows (heading and eight lines); the right
    // table runs to 342.5 and has thirteen.
    constexpr double left0 = 172.5, middle = 255.0, right0 = 342.5;
    // Thirteen rows: a little under 4 mm each, so that the dataset label below stays clear.
    constexpr double top = 67, height = 3.7;
    p.Text("その他の審査項目(社会性)：Ｗ点", left0, 72, 9);
    for (const auto& [x, valueX, pointsX] : {std::tuple{left0, 238.5, 253.0}, std::tuple{middle, 328.5, 340.5}}) {
        p.Left("　　項　目", x, top - height / 2, kSize);
        // The right table's values are right-aligned at 328.5, so its 数値等 heading is moved 6 mm
        // left.
        p.Centred("数値等", valueX - (x == left0 ? 0 : 6), top - height / 2, kSize);
        p.Right("点数", pointsX, top - height / 2, kSize);
    }
    SideTable(p, left, left0 + 1, 238.5, true, 253.0, top, height);
    SideTable(p, right, middle + 1, 328.5, false, 340.5, top, height);
    const double bottom = top - height * 13;
    for (int i = 0; i <= 13; ++i) {
        const double y = top - height * i;
        // The first ten rules span both tables; the rest span only the right one.
        p.Line(i <= 9 ? left0 : middle, y, right0, y);
    }
    p.Line(left0, top, left0, top - height * 9);
    p.Line(middle, top, middle, bottom);
    p.Line(right0, top, right0, bottom);
}

}  // namespace

Page BuildMitigationList(const MitigationInput& in) {
    Page page;
    PageWriter p(page);
    // The label is the first result's; with no results only the heading is drawn.
    DrawListHeading(p, kMitigationTitle, in.company, in.results.empty() ? std::string() : in.results.front().label);
    if (in.results.empty()) return page;
    // Each P column is shaded from y 87 up to 215 before the text and rules, so those are drawn
    // over the fill.
    for (int g = 0; g < kGroups; ++g) p.Fill(GroupLeft(g), 87, kColumn, 215 - 87, kPColumn);
    Headings(p);
    Rules(p);
    WorkTypeRows(p, in.results);
    YTable(p, in.results.front());
    WTable(p, in);
    return page;
}

}  // namespace dorvo::reports
