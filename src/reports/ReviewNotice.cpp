/*
 * Draws the review-result notice onto one page through a PageWriter, placing every text and rule
 * at fixed millimetre positions with y rising up the page. BuildReviewNotice calls six block
 * builders in a fixed sequence: the work-type table, the business-condition indicators, equity and
 * staff, the social items, the header with the addressee, and the closing with its footnotes. The
 * blocks share only the writer and the input, except that the work-type rows add into a local
 * Totals that the table's totals row then prints. The joint-venture flag runs through the blocks
 * and leaves a single company's figures blank.
 */
#include "reports/ReviewNotice.h"

#include <algorithm>
#include <array>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "reports/AnalyticStatementsReport.h"
#include "reports/PageHeading.h"
#include "reports/ReportTexts.h"
#include "scoring/ResultMarks.h"
#include "scoring/ScoringTexts.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo::reports {
namespace {

// Font sizes are in points, and positions and heights in millimetres. Rows are 4 mm high and
// counted down from 172 mm, so RowMiddle puts row 0 at 170 mm and row 1 at 166 mm.
constexpr double kTableValueSize = 8;
constexpr double kHeaderSize = 7;
constexpr double kRowHeight = 4.0;
constexpr double kFirstRowTop = 172.0;
constexpr double kTableLeft = 20.0;
constexpr double kTableRight = 232.0;
constexpr const char* kIndicatorMask = "###0.000";

std::string Amount(double v) { return FormatMask(v, kAmountMask); }
std::string N(int v) { return std::to_string(v); }

// Row k's centre line (k from 0).
double RowMiddle(int k) { return kFirstRowTop - kRowHeight * k - kRowHeight / 2; }

// The headings follow the review options: the year count before 年平均 and the marks beside the
// earlier-period and Z headings come from them.
void WorkTypeHeadings(PageWriter& p, const ReviewOptions& options) {
    // The vertical headings start inside the table's top rule.
    p.Vertical("申請区分", 22.5, 187.5, 6);
    p.Vertical("許可区分", 27.5, 187.5, 6);
    p.Centred("建設工事の種類", 45.0, 183.0, kHeaderSize);
    p.Centred("総合評点", 69.0, 185.0, kHeaderSize);
    p.Centred("（P）", 69.0, 181.0, kHeaderSize);
    p.Centred("完成工事高", 124.5, 185.0, kHeaderSize);
    p.Centred(EarlierPeriodsMark(options) + "基準決算以前の決算", 91.0, 177.0, 5);
    p.Centred("基準決算", 116.0, 177.0, kHeaderSize);
    p.Centred(AverageYearsText(options) + "年平均", 141.5, 177.0, kHeaderSize);
    p.Centred("評点(Ｘ1)", 160.5, 177.0, kHeaderSize);
    p.Centred("技術職員数", 201.0, 185.0, kHeaderSize);
    p.Centred("１級", 176.0, 178.0, kHeaderSize);
    p.Centred("２級", 192.0, 178.0, kHeaderSize);
    p.Centred("その他", 208.0, 178.0, kHeaderSize);
    p.Centred("評点(Ｚ)", 225.0, 178.0, kHeaderSize);
    p.Text(StaffAverageMark(options), 223.0, 176.0, 6);
}

// A column rule of the work-type table: where it starts and where it ends.
struct ColumnRule {
    double x, top, bottom;
};

void WorkTypeRules(PageWriter& p) {
    const double bottom = kFirstRowTop - kRowHeight * kWorkTypeCount;  // 44.0
    // The columns under 完成工事高 and 技術職員数 start below those headings (181 mm), which span
    // them; the totals row holds the label 完成工事高合計 from 30 to 78 mm, then one cell per column
    // to 216 mm.
    constexpr double kGroupRule = 181.0, kTotalsBottom = 32.0;
    // The rules at 30 and 78 mm and every amount and staff column reach down to the totals row at
    // 32 mm; the others stop at the table's bottom. Rules inside the two grouped headings start at
    // 181 mm, so those headings span them.
    const ColumnRule rules[] = {
        {20.0, 188.0, bottom},          {25.0, 188.0, bottom},          {30.0, 188.0, kTotalsBottom},
        {61.0, 188.0, bottom},          {78.0, 188.0, kTotalsBottom},   {103.0, kGroupRule, kTotalsBottom},
        {128.0, kGroupRule, kTotalsBottom}, {153.0, kGroupRule, kTotalsBottom}, {168.0, 188.0, kTotalsBottom},
        {184.0, kGroupRule, kTotalsBottom}, {200.0, kGroupRule, kTotalsBottom}, {216.0, kGroupRule, kTotalsBottom},
        {231.9, 188.0, bottom},
    };
    for (const ColumnRule& r : rules) p.Line(r.x, r.top, r.x, r.bottom);
    p.Line(kTableLeft, 188.0, kTableRight, 188.0);
    p.Line(78.0, 181.0, kTableRight, 181.0);
    p.Line(kTableLeft, bottom, kTableRight, bottom);
    p.Line(30.0, 32.0, 216.0, 32.0);
    // A sub-type's row rule starts at 33 mm instead of the left edge, so it does not cross the
    // application and permit cells or the start of the name column, and its name is indented to 34
    // mm.
    for (int k = 0; k < kWorkTypeCount; ++k) {
        const double top = kFirstRowTop - kRowHeight * k;
        p.Line(IsSubWorkType(k) ? 33.0 : kTableLeft, top, kTableRight, top);
    }
}

struct Totals {
    double earlier = 0, base = 0, average = 0;
    std::array<int, 3> staff{};  // grade 1, grade 2, other
};

// Prints one work type's figures in the row given by its index, and adds its figures to the
// running totals.
void WorkTypeRow(PageWriter& p, const WorkTypeScore& s, const ReviewOptions& options, bool jointVenture,
                 Totals& totals) {
    const int k = s.index;
    const double y = RowMiddle(k);
    const bool sub = IsSubWorkType(k);
    p.Centred(ApplicationMark(s), 22.5, y, kTableValueSize);
    p.Centred(PermitMark(s), 27.5, y, kTableValueSize);
    p.Right(WholeText(s.P), 76.0, y, kTableValueSize);
    // Both the earlier-years amount and the three-year average depend on options.KanAvrg.
    const double earlier = EarlierYearsAmount(options.KanAvrg, s.year2, s.year3);
    // A joint venture's amount is the members' averages added up, the amount its X1 was looked
    // up with: it is the average, and no single year's amount exists.
    const double average = jointVenture ? s.year1 : YearsAverage(options.KanAvrg, s.year1, s.year2, s.year3);
    if (!jointVenture) {
        p.Right(Amount(earlier), 101.0, y, kTableValueSize);
        p.Right(Amount(s.year1), 126.0, y, kTableValueSize);
    }
    p.Right(Amount(average), 151.0, y, kTableValueSize);
    p.Right(WholeText(s.X1), 166.0, y, kTableValueSize);
    // A sub-type's row shows no staff counts and adds nothing to the totals; its P, amounts, X1
    // and Z still print.
    if (!sub) {
        p.Right(N(s.staff1[0]), 181.0, y, kTableValueSize);
        p.Right(N(s.staff1[1]), 197.0, y, kTableValueSize);
        p.Right(N(s.staff1[2]), 213.0, y, kTableValueSize);
        // A sub-type's amounts are part of its parent's: they are not counted twice.
        totals.earlier += earlier;
        totals.base += s.year1;
        totals.average += average;
        for (std::size_t g = 0; g < totals.staff.size(); ++g) totals.staff[g] += s.staff1[g];
    }
    p.Right(WholeText(s.Z), 229.0, y, kTableValueSize);
}

// Every work type gets its name, but figures print only for scores whose applied field is -1; any
// other type keeps an empty row.
void WorkTypeTable(PageWriter& p, const ReviewResult& r, bool jointVenture) {
    WorkTypeHeadings(p, r.options);
    WorkTypeRules(p);
    for (int k = 0; k < kWorkTypeCount; ++k) {
        p.Left(kScoreWorkTypeNames[static_cast<std::size_t>(k)], IsSubWorkType(k) ? 34.0 : 31.0, RowMiddle(k),
               kTableValueSize);
    }
    Totals totals;
    for (const auto& s : r.workTypes) {
        if (s.applied == -1) WorkTypeRow(p, s, r.options, jointVenture, totals);
    }
    // The totals row stays empty for a joint venture.
    if (!jointVenture) {
        // With the table's bottom at 44 mm, row 31 is centred at 46 mm, so the totals print at 40
        // mm, inside the totals row that runs from 44 to 32 mm.
        const double y = RowMiddle(kWorkTypeCount - 1) - 6.0;
        p.Right(Amount(totals.earlier), 101.0, y, kTableValueSize);
        p.Right(Amount(totals.base), 126.0, y, kTableValueSize);
        p.Right(Amount(totals.average), 151.0, y, kTableValueSize);
        p.Right(N(totals.staff[0]), 181.0, y, kTableValueSize);
        p.Right(N(totals.staff[1]), 197.0, y, kTableValueSize);
        p.Right(N(totals.staff[2]), 213.0, y, kTableValueSize);
    }
    // These are the totals row's fixed labels: 完成工事高合計 across the name columns, and 技術職員数合計
    // stacked in three lines in the X1 column between 153 and 168 mm.
    p.Centred("完成工事高合計", 55.0, 40.5, 8);
    p.Centred("技術", 160.5, 40.5, kHeaderSize);
    p.Centred("職員数", 160.5, 37.5, kHeaderSize);
    p.Centred("合計", 160.5, 34.5, kHeaderSize);
}

// Draws the twelve business-condition indicators, their four group points and Y, in two columns of
// nine rows from 244 mm down.
void BusinessConditionBlock(PageWriter& p, const ReviewResult& r, bool jointVenture) {
    for (const double x : {200.0, 284.0}) p.Centred("経営状況", x, 247.0, kHeaderSize);
    for (const double x : {233.0, 317.0}) p.Centred("単独決算", x, 247.0, kHeaderSize);
    p.Centred("(連結決算)", 253.0, 247.0, kHeaderSize);
    p.Centred("(連結決算)", 337.5, 247.0, kHeaderSize);
    static const std::array<const char*, 9> left = {"売上高営業利益率", "総資本経常利益率", "Ｃ／Ｆ対売上高比率",
                                                     "（収益性点数）",   "必要運転資金月商倍率", "立替工事高比率",
                                                     "受取勘定月商倍率", "（流動性点数）", ""};
    static const std::array<const char*, 9> right = {"自己資本比率", "有利子負債月商倍率", "純支払利息比率",
                                                      "（安定性点数）", "自己資本対固定資産比率", "長期固定適合比率",
                                                      "付加価値対固定資産比率", "（健全性点数）", "評点 (Y)"};
    // Indicators 1-3, group 1, indicators 4-6, group 2 on the left; 7-9, group 3, 10-12, group 4
    // and Y on the right.
    auto figure = [&r, jointVenture](int column, int row) -> std::string {
        // Y is checked before the joint-venture test, so a joint venture still gets it, printed
        // with the amount mask.
        if (column == 1 && row == 8) return Amount(r.y.Y);
        // A joint venture has no statements of its own: only Y, the members' mean, is printed.
        if (row == 8 || jointVenture) return {};
        // For example, column 1, row 5 gives group 3 and indicator 3 × 3 + 1 = 10, the 長期固定適合比率
        // line. Rows 3 and 7 print the group's value instead, and row 8 holds only Y, in the right
        // column.
        const int group = column * 2 + (row >= 4 ? 1 : 0);
        if (row == 3 || row == 7) return FormatMask(r.y.groups[static_cast<std::size_t>(group)].value, kIndicatorMask);
        const int indicator = group * 3 + (row % 4);
        return FormatMask(r.y.indicators[static_cast<std::size_t>(indicator)].value, kIndicatorMask);
    };
    p.Line(178.0, 244.0, 347.0, 244.0);
    for (int row = 0; row < 9; ++row) {
        const double y = 244.0 - kRowHeight * row - kRowHeight / 2;
        p.Left(left[static_cast<std::size_t>(row)], 180.0, y, kHeaderSize);
        p.Right(figure(0, row), 243.0, y, kTableValueSize);
        p.Left(right[static_cast<std::size_t>(row)], 264.0, y, kHeaderSize);
        p.Right(figure(1, row), 327.0, y, kTableValueSize);
        p.Line(178.0, y - kRowHeight / 2, 347.0, y - kRowHeight / 2);
    }
    // The three vertical rules close the nine rows, from 244 down to 208 mm.
    for (const double x : {178.0, 262.0, 347.0}) p.Line(x, 244.0, x, 244.0 - kRowHeight * 9);
}

// Prints X2 with its two figures and their points. The *3 and *2 marks appear when the matching
// review option is 1, and they refer to the footnotes of the same numbers.
void EquityStaffBlock(PageWriter& p, const ReviewResult& r) {
    p.Text("自己資本額及び建設業従事職員数", 236.0, 164.0, kHeaderSize);
    p.Centred("数値", 310.0, 157.5 - kRowHeight / 2 + 0.5, kHeaderSize);
    p.Centred("点数", 334.0, 157.5 - kRowHeight / 2 + 0.5, kHeaderSize);
    const std::string equityMark = r.options.jikoshn == 1 ? "*3" : "";
    const std::string staffMark = r.options.shokuin == 1 ? "*2" : "";
    const std::array<std::array<std::string, 3>, 3> rows = {{
        {"自己資本額" + equityMark, Amount(r.x2.equity), WholeText(r.x2.equityPoints)},
        {"建設業従事職員数" + staffMark, Amount(r.x2.staff), WholeText(r.x2.staffPoints)},
        {"評点(X2)", "", WholeText(r.x2.X2)},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = 154.0 - kRowHeight * static_cast<double>(i) - kRowHeight / 2;
        p.Left(rows[i][0], 236.0, y, kHeaderSize);
        p.Right(rows[i][1], 324.0, y, kTableValueSize);
        p.Right(rows[i][2], 345.0, y, kTableValueSize);
    }
    // Five rules at 4 mm steps bound the column header and the three item rows.
    for (int i = 0; i <= 4; ++i) p.Line(234.0, 158.0 - kRowHeight * i, 347.0, 158.0 - kRowHeight * i);
    for (const double x : {234.0, 300.0, 326.0, 347.0}) p.Line(x, 158.0, x, 142.0);
}

struct SocialLine {
    std::string label;
    std::string value;
};

// A joint venture's notice shows only W: the items and their points are the members' own.
void SocialBlock(PageWriter& p, const ReviewResult& r, const SocialRow& s, const CompanyInfoRow& c,
                 bool jointVenture) {
    // A count is stored as text, so it is read leniently before the mask is applied.
    const auto count = [](const std::string& text) { return FormatMask(ParseLenient(text), kCountMask); };
    const auto twoPlaces = [](double v) { return FormatMask(v, kTwoDecimalMask); };
    struct Group {
        const char* name;
        std::vector<SocialLine> lines;
        double points;
    };
    // Each group lists its items with their values, and its points stand beside the whole group. A
    // group with an empty name has no group cell, so its single line starts at the block's left
    // edge.
    const std::vector<Group> groups = {
        {"労働福祉の状況",
         {{"雇用保険加入の有無", s.雇用保険加入の有無},
          {"健康保険及び厚生年金保険加入の有無", s.健康保険及び厚生年金加入の有無},
          {"賃金不払件数", count(s.賃金不払の件数)},
          {"建設業退職金共済制度加入の有無", s.建設業退職金共済制度加入の有無},
          {"退職一時金制度導入の有無", s.退職一時金制度導入の有無},
          {"企業年金制度導入の有無", s.企業年金制度導入の有無},
          {"法定外労働災害補償制度加入の有無", s.法定労働災害補償制度加入の有無}},
         r.w.W1},
        {"工事安全成績",
         {{"業務災害死亡者の数", twoPlaces(r.w.averageDeaths)},
          {"業務災害負傷者の数", twoPlaces(r.w.averageInjuriesTenth * 10)}},
         r.w.W2},
        {"", {{"営業年数", N(c.営業年度) + "年"}}, r.w.W3},
        {"建設業経理事務士等数",
         {{"一級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士1級, kCountMask)},
          {"二級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士2級, kCountMask)},
          {"三級建設業経理事務士等の人数", FormatMask(s.建設業経理事務士3級, kCountMask)}},
         r.w.W4},
        {"", {{"評点(W)", ""}}, r.w.W},
    };
    constexpr double left = 234.0, groupRight = 250.0, labelRight = 300.0, valueRight = 326.0, right = 347.0;
    // Below the equity and staff block (its last rule at 142 mm), with room for the heading.
    double top = 134.0;
    p.Text("その他の審査項目(社会性等)", 236.0, top + 5.0, kHeaderSize);
    p.Centred("数値等", (labelRight + valueRight) / 2, top - kRowHeight / 2, kHeaderSize);
    p.Centred("点数", (valueRight + right) / 2, top - kRowHeight / 2, kHeaderSize);
    p.Line(left, top, right, top);
    top -= kRowHeight;
    // blockTop is the rule above the column header, so the vertical rules drawn at the end also
    // run through the header.
    const double blockTop = top + kRowHeight;
    // Each group takes 4 mm per item. The first group, with seven items, runs from 130 down to 102
    // mm, with its name and points centred at 116 mm.
    for (const auto& g : groups) {
        const double height = kRowHeight * static_cast<double>(g.lines.size());
        const bool named = g.name[0] != '\0';
        if (named) p.Fitted(g.name, (left + groupRight) / 2, top - height / 2, 6, groupRight - left - 1, Anchor::Centre);
        for (std::size_t i = 0; i < g.lines.size(); ++i) {
            const double y = top - kRowHeight * static_cast<double>(i) - kRowHeight / 2;
            p.Fitted(g.lines[i].label, named ? groupRight + 1 : left + 2, y, 6,
                     labelRight - (named ? groupRight : left) - 2, Anchor::Left);
            if (!jointVenture) p.Centred(g.lines[i].value, (labelRight + valueRight) / 2, y, kTableValueSize);
            // Item rules inside a group stop at the value column, so the group's points cell is
            // not divided.
            if (i > 0) p.Line(named ? groupRight : left, y + kRowHeight / 2, valueRight, y + kRowHeight / 2);
        }
        // For a joint venture only the last group, W itself, gets its points.
        if (!jointVenture || &g == &groups.back()) p.Right(WholeText(g.points), right - 2, top - height / 2, kTableValueSize);
        top -= height;
        p.Line(left, top, right, top);
        if (named) p.Line(groupRight, top + height, groupRight, top);
    }
    for (const double x : {left, labelRight, valueRight, right}) p.Line(x, blockTop, x, top);
}

// Writes the postal code, the address, the company and the applicant 5 mm apart, with 様 after the
// applicant.
void Addressee(PageWriter& p, const CompanyInfoRow& c) {
    p.Text("〒 " + c.郵便番号, 43.0, 236.0, 8);
    p.Text(c.住所1, 43.0, 231.0, 8);
    p.Text(c.住所2 + c.住所3, 43.0, 226.0, 8);
    p.Text(c.会社名, 43.0, 221.0, 8);
    p.Text(c.申請者名, 43.0, 216.0, 8);
    p.Text("様", 81.0, 216.0, 8);
}

// The joint venture's name and its members' names, one per line of the company name.
void JointVentureNames(PageWriter& p, const std::string& names) {
    double y = 231.0;
    std::size_t start = 0;
    // The loop runs while start is at most the length, so an empty text, or a text ending in a
    // newline, still prints one empty last line. For A, a newline and B, it writes A at 231 mm and
    // B at 226 mm, then stops when start reaches 4.
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find('\n', start), names.size());
        p.Text(names.substr(start, end - start), 43.0, y, 8);
        y -= 5.0;
        start = end + 1;
    }
}

// Prints the title, the licence line, the review date and the item rows, then either the addressee
// or the joint venture's names, and then the formula line.
void HeaderBlock(PageWriter& p, const NoticeInput& in) {
    const CompanyInfoRow& c = in.company;
    p.Centred(kNoticeTitle, 116.0, 251.0, 12);
    p.Text(LicenceLine(c, in.authorities), 115.0, 242.5, kHeaderSize);
    // The review date as one text, so that its parts keep together: 平成18年 9月30日.
    p.Text("    審査基準日", 117.0, 236.0, kHeaderSize);
    p.Text(EraDateText({c.審査基準年, c.審査基準月, c.審査基準日}), 135.0, 236.0, kHeaderSize);
    // Version 1 or 2 of the X1 table gets the 新基準 mark; only version 2 also gets the second line
    // under it.
    if (in.result.x1TableVersion == 1 || in.result.x1TableVersion == 2) p.Right("新基準", 100.0, 236.0, 16);
    if (in.result.x1TableVersion == 2) p.Right("【2003/10】", 100.0, 231.0, 10);
    // One row per item, 4 mm apart from the telephone's; each figure on its label's line.
    std::string ratio;
    // The ratio stays empty when sales are zero, so no division takes place; 800 of 1,000 gives
    // 80.0.
    if (in.income.売上高計 != 0) ratio = FormatMask(in.income.完成工事高 / in.income.売上高計 * 100, "#0.0");
    const struct {
        const char* label;
        double x;
        std::string figure;
        double figureRight;
    } rows[] = {
        {"電　　  話  　　番  　　号", 119.0, c.電話番号, 175.0},
        {"市　区　町　村　コ　ー　ド", 117.0, c.市区町村ｺｰﾄﾞ, 170.0},
        {"資本金", 117.0, in.jointVenture ? std::string() : Amount(in.balance.資本金), 170.0},
        {"完成工事高／売上高（％）", 117.0, ratio, 170.0},
        {"行   政   庁   記   入   欄", 117.0, "", 170.0},
    };
    // The rows fall 4 mm apart from 226.5 mm, so the capital sits at 218.5 mm and the
    // administrative field at 210.5 mm.
    double y = 226.5;
    for (const auto& row : rows) {
        p.Left(row.label, row.x, y, kHeaderSize);
        p.Right(row.figure, row.figureRight, y, kHeaderSize);
        y -= kRowHeight;
    }
    if (in.jointVenture) {
        JointVentureNames(p, c.会社名);
    } else {
        Addressee(p, c);
    }
    p.Centred(in.jointVenture ? kJointVentureFormulaLine : kFormulaLine, 104.0, 194.0, 9);
    p.Centred(kAmountUnit, 219.0, 194.0, kHeaderSize);
}

// Prints the closing sentence, the blank notice date, the three footnotes at 27, 23 and 19 mm, and
// the dataset label at bottom right.
void Closing(PageWriter& p, const std::string& label) {
    p.Centred(kNoticeClosing, 281.0, 55.0, 8);
    // The notice date is the authority's to fill in.
    p.Centred("平成　　年", 313.0, 51.0, kHeaderSize);
    p.Centred("　　月", 325.0, 51.0, kHeaderSize);
    p.Centred("　　日", 335.0, 51.0, kHeaderSize);
    double y = 27.0;
    for (const char* note : {kFootnote1, kFootnote2, kFootnote3}) {
        p.Text(note, 18.0, y, kHeaderSize);
        y -= 4.0;
    }
    p.Right(DatasetLabel(label), 343.0, 25.0, 10);
}

}  // namespace

Page BuildReviewNotice(const NoticeInput& in) {
    Page page;
    PageWriter p(page);
    WorkTypeTable(p, in.result, in.jointVenture);
    BusinessConditionBlock(p, in.result, in.jointVenture);
    EquityStaffBlock(p, in.result);
    SocialBlock(p, in.result, in.social, in.company, in.jointVenture);
    HeaderBlock(p, in);
    Closing(p, in.result.label);
    return page;
}

}  // namespace dorvo::reports
