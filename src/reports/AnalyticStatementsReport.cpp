/*
 * Lays out the analytic statements page on a fixed millimetre grid. Each block is a table of label
 * rows, one per Line entry, and each row's previous and base amounts are read from the period rows
 * through a pointer to member. BuildAnalyticStatementsPage draws the page heading and the thick
 * frames first. It then draws the heading rows, each block's rows through DrawRows, the block
 * titles and the unit notes. The era date helpers turn 平成 dates into calendar dates and back, so
 * the previous column's dates can be found by day arithmetic.
 */
#include "reports/AnalyticStatementsReport.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "accounts/BalanceCheck.h"
#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/SlotRow.h"

namespace dorvo::reports {
namespace {

using BS = BalanceSheetRow;
using IS = IncomeStatementRow;

// Every block is 87 mm wide: a 29 mm label column and two 29 mm amount columns, whose rules
// DrawRows draws at 0, 29, 58 and 87 mm from the block's left.
constexpr double kBlockWidth = 87;
constexpr double kHeadingHeight = 16;
// The height of each row; a block of n rows reaches kPitch × n below its first row's top, e.g. 32
// rows take 185.6 mm.
constexpr double kPitch = 5.8;
constexpr double kAmountBelowTop = 2.5;  // the amounts' line below a row's top
constexpr double kFramePen = 0.5;
constexpr const char* kAmountMask = "###,###,##0";
constexpr const char* kUnbalanced = "[貸借が一致していません。]";
constexpr const char* kUnitNote = "（金額単位：千円）";

// How a row places its label.
enum class Style { Heading, Item, Total, Capital, Blank };

// One row of a block: its label, how it is placed, whether a rule runs along the row's top, and
// the amount field shown in both period columns.
template <class Row>
struct Line {
    const char* label;
    Style style;
    bool ruleAbove;
    double Row::*field;  // nullptr: no amounts
};

constexpr Style H = Style::Heading, I = Style::Item, T = Style::Total, C = Style::Capital, B = Style::Blank;

// The assets and the liabilities lists both have 32 rows. The six blank rows pad the assets so
// that 資産合計 falls in the same row as 負債・資本合計. Both blocks then end on one bottom rule: 211 − 5.8 ×
// 32 = 25.4 mm, the frame's bottom.
const std::vector<Line<BS>> kAssets = {
    {"（資産の部）", H, false, nullptr},
    {"流動資産", H, false, nullptr},
    {"現金預金", I, false, &BS::現貯金},
    {"受取手形", I, false, &BS::受取手形},
    {"完成工事未収入金", I, false, &BS::完成工事未収入金},
    {"売掛金", I, false, &BS::売掛金},
    {"有価証券", I, false, &BS::有価証券},
    {"未成工事支出金", I, false, &BS::未完工事支出金},
    {"短期貸付金", I, false, &BS::短期貸付金},
    {"繰延税金資産", I, false, &BS::繰延税金資産},
    {"その他流動資産", I, false, &BS::その他流動資産},
    {"貸倒引当金", I, false, &BS::貸倒引当金},
    {"流動資産合計", T, true, &BS::流動資産合計},
    {"固定資産", H, true, nullptr},
    {"有形固定資産", I, false, &BS::有形固定資産},
    {"（うち土地）", I, false, &BS::土地},
    {"無形固定資産", I, false, &BS::無形固定資産},
    {"投資有価証券", I, false, &BS::投資有価証券},
    {"長期貸付金", I, false, &BS::長期貸付金},
    {"保険積立金", I, false, &BS::保険積立金},
    {"長期繰延税金資産", I, false, &BS::長期繰延税金資産},
    {"その他固定資産", T, false, &BS::その他固定資産},
    {"貸倒引当金(固定資産)", T, false, &BS::引当金固定資産},
    {"固定資産合計", T, true, &BS::固定資産合計},
    {"繰延資産合計", T, true, &BS::繰延資産合計},
    {"", B, true, nullptr},
    {"", B, false, nullptr},
    {"", B, false, nullptr},
    {"", B, false, nullptr},
    {"", B, false, nullptr},
    {"", B, false, nullptr},
    {"資産合計", T, true, &BS::資産合計},
};

const std::vector<Line<BS>> kLiabilities = {
    {"（負債の部）", H, false, nullptr},
    {"流動負債", H, false, nullptr},
    {"支払手形", I, false, &BS::支払手形},
    {"工事未払金", I, false, &BS::工事未払金},
    {"買掛金", I, false, &BS::買掛金},
    {"短期借入金", I, false, &BS::短期借入金},
    {"未払金", I, false, &BS::未払金},
    {"未払法人税等", I, false, &BS::未払法人税等},
    {"繰延税金負債", I, false, &BS::繰延税金負債},
    {"未成工事受入金", I, false, &BS::未完工事受入金},
    {"引当金", I, false, &BS::引当金1},
    {"その他流動負債", I, false, &BS::その他流動負債},
    {"流動負債合計", T, true, &BS::流動負債合計},
    {"固定負債", H, true, nullptr},
    {"長期借入金", I, false, &BS::長期借入金},
    {"社債", I, false, &BS::社債},
    {"長期繰延税金負債", I, false, &BS::長期繰延税金負債},
    {"引当金", I, false, &BS::引当金2},
    {"その他固定負債", I, false, &BS::その他固定負債},
    {"固定負債合計", T, true, &BS::固定負債合計},
    {"負債合計", T, true, &BS::負債合計},
    {"（資本の部）", C, true, nullptr},
    {"資本金", C, false, &BS::資本金},
    {"資本準備金", C, false, &BS::資本準備金},
    {"その他資本剰余金", C, false, &BS::その他資本剰余金},
    {"利益準備金", C, false, &BS::利益準備金},
    {"任意積立金", C, false, &BS::任意積立金},
    {"当期未処分利益", C, false, &BS::当期末処分利益},
    {"評価差額金", C, false, &BS::そのた差額},
    {"自己株式", C, false, &BS::自己株式},
    {"資本合計", T, true, &BS::資本合計},
    {"負債・資本合計", T, true, &BS::負債資本合計},
};

const std::vector<Line<IS>> kIncome = {
    {"売上高", H, false, nullptr},
    {"完成工事高", I, false, &IS::完成工事高},
    {"兼業売上高", I, false, &IS::兼業売上高},
    {"売上高計", I, true, &IS::売上高計},
    {"売上原価", H, true, nullptr},
    {"材料費", I, false, &IS::材料費},
    {"労務費", I, false, &IS::労務費},
    {"（うち労務外注費）", I, false, &IS::うち労務外注費},
    {"外注費", I, false, &IS::外注費},
    {"経費", I, false, &IS::経費},
    {"兼業売上原価", I, false, &IS::兼業売上原価},
    {"売上原価計", I, true, &IS::売上原価計},
    {"売上総利益", I, true, &IS::売上総利益合計},
    {"販売費及び一般管理費", H, true, &IS::販売費及び一般管理費},
    {"営業利益", I, true, &IS::営業利益},
    {"営業外損益", H, true, nullptr},
    {"受取利息配当金", I, false, &IS::受取利息配当金},
    {"その他営業外収益", I, false, &IS::その他の営業外収益},
    {"支払利息割引料", I, false, &IS::支払利息割引料},
    {"その他営業外費用", I, false, &IS::その他の営業外費用},
    {"経常利益", I, true, &IS::経常利益},
    {"特別利益", C, true, &IS::特別利益},
    {"特別損失", C, false, &IS::特別損失},
    {"税引前当期純利益", I, true, &IS::税引前当期利益},
    {"法人税､住民税及び事業税", I, true, &IS::法人税住民税及び事業税},
    {"法人税等調整額", I, false, &IS::法人税等調整額},
    {"当期純利益", I, false, &IS::当期利益},
    {"前期繰越利益", I, false, &IS::前期繰越利益},
    {"調整額", I, false, &IS::調整額},
    {"当期未処分利益", T, true, &IS::当期未処分利益},
};

// Seven rows below a 3 mm gap: 227 − 16 − 3 − 5.8 × 7 = 167.4 mm, which is where the appropriation
// frame and its vertical rules end.
const std::vector<Line<IS>> kAppropriation = {
    {"当期未処分利益", I, false, &IS::当期未処分利益},
    {"株主配当金", I, false, &IS::配当金},
    {"役員賞与", I, false, &IS::役員賞与},
    {"利益準備金積立額", I, false, &IS::利益準備金積立額},
    {"任意積立金積立額", I, false, &IS::任意積立金積立額},
    {"積立金取崩額", I, false, &IS::積立金取崩額},
    {"次期繰越利益", T, true, &IS::次期繰越利益},
};

// Every note uses Heading style, so its label sits 1 mm in from the block's edge, beside its two
// amounts.
const std::vector<Line<IS>> kNotes = {
    {"兼業商品仕入高", H, false, &IS::兼業商品仕入高},
    {"兼業材料費", H, false, &IS::兼業材料費},
    {"兼業外注加工費", H, false, &IS::兼業外注加工費},
    {"当期減価償却実施額", H, false, &IS::当期減価償却},
    {"引当金増減額", H, false, &IS::引当金増加額},
    {"受取手形割引高", H, false, &IS::受取手形割引高},
    {"役員報酬", H, false, &IS::役員報酬},
    {"役員退職金", H, false, &IS::役員退職金},
    {"交際費", H, false, &IS::交際費},
    {"社長借入金等", H, false, &IS::社長借入金等},
    {"特別償却準備金積立額", H, false, &IS::特別償却準備金積立額},
    {"特別償却準備金取崩額", H, false, &IS::特別償却準備金取崩額},
    {"特別償却準備金", H, false, &IS::特別償却準備金},
    {"助成給付金収入", H, false, &IS::助成給付金収入},
    {"保険金収入", H, false, &IS::保険金収入},
};

// The section headings in the gothic face; every other label is in mincho.
bool Gothic(const std::string& label) {
    // Only exact matches are set in gothic, so 「（資産の部）」 and the totals stay in mincho.
    for (const char* s : {"流動資産", "固定資産", "流動負債", "固定負債", "売上高", "売上原価", "営業外損益"}) {
        if (label == s)
            return true;
    }
    return false;
}

// Adds 1988 to the era year to get the calendar year (平成07 → 1995). A day past the end of a valid
// month is pulled back to that month's last day, e.g. 平成11年 2月30日 → 1999-02-28. A date whose month
// itself is invalid is returned unchanged and is still not ok().
std::chrono::year_month_day Gregorian(const EraDate& d) {
    using namespace std::chrono;
    const year_month_day ymd{year{1988 + d.year}, month{static_cast<unsigned>(d.month)},
                             day{static_cast<unsigned>(d.day)}};
    if (ymd.ok() || !year_month{ymd.year(), ymd.month()}.ok())
        return ymd;
    return year_month_day_last{ymd.year(), month_day_last{ymd.month()}};
}

// The inverse of Gregorian's year mapping: 1996 gives era year 8.
EraDate Era(const std::chrono::year_month_day& ymd) {
    return {static_cast<int>(ymd.year()) - 1988, static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

EraDate StartOf(const CompanyInfoRow& c) {
    return {c.期初年, c.期初月, c.更新月};
}

EraDate EndOf(const CompanyInfoRow& c) {
    return {c.期末年, c.期末月, c.更新日};
}

// Two lines, the start above the end, prefixed 自 and 至.
std::string RangeText(const PeriodRange& r) {
    return "自 " + EraDateText(r.start) + "\n至 " + EraDateText(r.end);
}

// Where a block stands and how far its rows and rules go; y grows upwards, so every step down the
// page is a subtraction.
struct Block {
    double left = 0;
    double top = 0;  // the top of the heading row, or of the first row without one
    bool heading = true;
    double firstRowGap = 0;  // how much lower than the heading row the rows start
    double ruleLength = 0;   // how far the vertical rules run below the heading row (or the top)
};

// The heading row: the diagonal cell with 科目 and 期別, the two period headings, its rules.
void DrawHeadingRow(PageWriter& p, const Block& b, const std::string& previous, const std::string& base) {
    const double x = b.left;
    // The diagonal runs from the top-left corner of the 29 × 16 mm label cell to its bottom-right
    // corner; 科目 sits below it on the left, 期別 above it on the right.
    p.Line(x, b.top, x + 29, b.top - kHeadingHeight);
    p.Text("科目", x + 2, b.top - 10, 10);
    p.Text("期別", x + 14.5, b.top - 2, 10);
    // The period headings are centred in the two amount columns (29–58 and 58–87 mm from the
    // block's left) and fitted to their 29 mm width.
    p.Fitted(previous, x + 43.5, b.top - kHeadingHeight / 2, 10, 29, Anchor::Centre);
    p.Fitted(base, x + 72.5, b.top - kHeadingHeight / 2, 10, 29, Anchor::Centre);
    p.Line(x, b.top, x + kBlockWidth, b.top);
    p.Line(x, b.top - kHeadingHeight, x + kBlockWidth, b.top - kHeadingHeight);
}

template <class Row>
void DrawRows(PageWriter& p, const Block& b, const std::vector<Line<Row>>& lines, const Row& previous,
              const Row& base) {
    const double x = b.left;
    // The first row's top lies below the heading row when the block has one, then lower again by
    // the gap. For the assets: 227 − 16 − 0 = 211. For the notes, which have no heading row: 153 −
    // 3 = 150.
    const double first = b.top - (b.heading ? kHeadingHeight : 0) - b.firstRowGap;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line<Row>& l = lines[i];
        const double top = first - kPitch * static_cast<double>(i);
        const Face face = Gothic(l.label) ? Face::Gothic : Face::Mincho;
        // Every label stands on its amounts' line and inside its cell: a heading 1 mm in from the
        // block's edge, an item or a capital item 2.5 mm in, each narrower than what is left of
        // the 29 mm label column.
        const double line = top - kAmountBelowTop;
        // Heading and Capital labels are left-aligned and Total labels are centred at 14.5 mm, the
        // middle of the label column. Item labels are spread across 26 mm and placed 1 mm below
        // the row's top rather than on the amounts' line. A Blank row draws no label but still
        // takes its pitch.
        switch (l.style) {
            case Style::Heading:
                p.Fitted(l.label, x + 1, line, 10, 27, Anchor::Left, face);
                break;
            case Style::Item:
                p.Fitted(l.label, x + 2.5, top - 1, 10, 26, Anchor::Spread, face);
                break;
            case Style::Total:
                p.Fitted(l.label, x + 14.5, line, 10, 29, Anchor::Centre, face);
                break;
            case Style::Capital:
                p.Fitted(l.label, x + 2.5, line, 10, 26, Anchor::Left, face);
                break;
            case Style::Blank:
                break;
        }
        // Both amounts are right-aligned 2 mm inside their column's right rule (56 and 85 against
        // 58 and 87). The base period fills the right column, and a row without a field shows
        // nothing in either.
        if (l.field) {
            p.Right(FormatMask(previous.*l.field, kAmountMask), x + 56, line, 12);
            p.Right(FormatMask(base.*l.field, kAmountMask), x + 85, line, 12);
        }
        if (l.ruleAbove)
            p.Line(x, top, x + kBlockWidth, top);
    }
    // The closing rule below the last row, e.g. 150 − 5.8 × 15 = 63 mm for the notes.
    const double bottom = first - kPitch * static_cast<double>(lines.size());
    p.Line(x, bottom, x + kBlockWidth, bottom);
    const double from = b.top;
    // The vertical rules start at the block's top, crossing the heading row, and end ruleLength
    // below it. For the appropriation and the notes, ruleLength is the gap plus the rows' height
    // (3 + 40.6 = 43.6), so their rules stop on the bottom rule.
    const double to = b.top - (b.heading ? kHeadingHeight : 0) - b.ruleLength;
    for (double at : {0.0, 29.0, 58.0, 87.0})
        p.Line(x + at, from, x + at, to);
}

}  // namespace

std::string EraDateText(const EraDate& d) {
    char text[64];
    // The year is zero-padded to two digits and the month and day padded with a blank: 8, 4, 1 →
    // 「平成08年 4月 1日」.
    std::snprintf(text, sizeof text, "平成%02d年%2d月%2d日", d.year, d.month, d.day);
    return text;
}

EraDate DayBefore(const EraDate& d) {
    using namespace std::chrono;
    // Goes through sys_days so the library carries the step across month and year ends: 平成08年 4月
    // 1日 → 1996-03-31 → 平成08年 3月31日.
    return Era(year_month_day{sys_days{Gregorian(d)} - days{1}});
}

PeriodRange PreviousPeriodRange(const CompanyInfoRow& base, const CompanyInfoRow& previous) {
    // The stored previous period is used only when its company row has the base row's title and a
    // nonzero end year and month.
    if (previous.key.ﾀｲﾄﾙ == base.key.ﾀｲﾄﾙ && previous.期末年 != 0 && previous.期末月 != 0)
        return {StartOf(previous), EndOf(previous)};
    using namespace std::chrono;
    // Otherwise the period ends the day before the base period starts.
    const EraDate end = DayBefore(StartOf(base));
    // Twelve months before the end, plus one day.
    EraDate yearBefore = end;
    yearBefore.year -= 1;
    // One year back from the end, then a day forward: 平成08年 3月31日 → 平成07年 3月31日 → 平成07年 4月 1日. A
    // leap-day end such as 平成12年 2月29日 goes to 平成11年 2月29日, which Gregorian clamps to 1999-02-28,
    // giving a start of 1999-03-01.
    const EraDate start = Era(year_month_day{sys_days{Gregorian(yearBefore)} + days{1}});
    return {start, end};
}

Page BuildAnalyticStatementsPage(const PeriodRecord& record) {
    Page page;
    PageWriter p(page);
    const CompanyInfoRow& company = record.company;
    DrawPageHeading(p, company, record.datasetLabel);

    // Slot 0 of each table is the base period and slot 1 the period before it.
    const BS baseBalance = SlotRow(record.balance, 0), previousBalance = SlotRow(record.balance, 1);
    const IS baseIncome = SlotRow(record.income, 0), previousIncome = SlotRow(record.income, 1);

    // Both captions are three lines, so the dates or ranges that follow them line up across the
    // two columns; the base caption's middle line is a blank.
    const std::string baseCaption = "基準決算\n \n";
    const std::string previousCaption = "基準決算\nの前期\n";
    const std::string baseDate = EraDateText(EndOf(company)) + "現在";
    // The previous balance sheet's date is the day before the base period starts, not the stored
    // previous period's end.
    const std::string previousDate = EraDateText(DayBefore(StartOf(company))) + "現在";
    const std::string baseRange = RangeText({StartOf(company), EndOf(company)});
    // The income and appropriation headings show ranges; the previous range may come from the
    // stored previous company row.
    const std::string previousRange = RangeText(PreviousPeriodRange(company, record.previousCompany));

    // Thick frames around the groups of blocks.
    p.Box(8, 25.4, 182 - 8, 227 - 25.4, kFramePen);
    p.Box(184, 37, kBlockWidth, 227 - 37, kFramePen);
    p.Box(273, 167.4, kBlockWidth, 227 - 167.4, kFramePen);
    p.Box(273, 63, kBlockWidth, 153 - 63, kFramePen);

    // The first four blocks share their top at 227 mm, the assets and liabilities side by side 87
    // mm apart. The appropriation rows start 3 mm below its heading row. The notes block at 153 mm
    // has no heading row and starts its rows 3 mm down.
    const Block assets{8, 227, true, 0, 185.6};
    const Block liabilities{95, 227, true, 0, 185.6};
    const Block income{184, 227, true, 0, 174.3};
    const Block appropriation{273, 227, true, 3, 43.6};
    const Block notes{273, 153, false, 3, 90};

    // The balance blocks get point-in-time dates (現在); the income and appropriation blocks get
    // period ranges.
    DrawHeadingRow(p, assets, previousCaption + previousDate, baseCaption + baseDate);
    DrawHeadingRow(p, liabilities, previousCaption + previousDate, baseCaption + baseDate);
    DrawHeadingRow(p, income, previousCaption + previousRange, baseCaption + baseRange);
    DrawHeadingRow(p, appropriation, previousCaption + previousRange, baseCaption + baseRange);
    DrawRows(p, assets, kAssets, previousBalance, baseBalance);
    DrawRows(p, liabilities, kLiabilities, previousBalance, baseBalance);
    DrawRows(p, income, kIncome, previousIncome, baseIncome);
    DrawRows(p, appropriation, kAppropriation, previousIncome, baseIncome);
    DrawRows(p, notes, kNotes, previousIncome, baseIncome);

    // Each title sits one row pitch above its block's top; the assets title is the only one over
    // the balance sheet pair.
    p.Text("貸借対照表", assets.left, assets.top + kPitch, 9);
    p.Text("損益計算書", income.left, income.top + kPitch, 9);
    p.Text("利益処分", appropriation.left, appropriation.top + kPitch, 9);
    p.Text("注記", notes.left, notes.top + kPitch, 9);
    // Each note is right-aligned at its block's right edge, 2 mm above the top; the assets block
    // gets none, and the liabilities note stands at the pair's right end.
    for (const Block* b : {&liabilities, &income, &appropriation, &notes})
        p.Right(kUnitNote, b->left + kBlockWidth, b->top + 2, 6);

    // Only the base period's balance sheet is checked, and the warning is printed at two places on
    // the page.
    if (!IsBalanced(baseBalance)) {
        p.Text(kUnbalanced, 8, 217, 9);
        p.Text(kUnbalanced, 200, 221, 9);
    }
    return page;
}

}  // namespace dorvo::reports
