/*
 * Draws the approximate effective-tax table: a 35-row grid with four amount columns for the
 * automatic plan, the manual plan, the simulation's change and the simulation's result, then
 * explanations below it and rate notes to its right. RowValues maps each row number to a function
 * that reads a computed plan, and Columns applies those functions column by column, so one row
 * list drives every column. The addition and deduction labels come from the simulation when there
 * is one, and otherwise from the manual plan. Rules, captions and values are drawn separately at
 * fixed millimetre positions.
 */
#include "reports/TaxTable.h"

#include <array>
#include <functional>
#include <vector>

#include "base/NumberMask.h"
#include "reports/PageHeading.h"
#include "reports/StripCaption.h"

namespace dorvo::reports {
namespace {

// Rows are numbered from 1 and are 4.5 mm high, counted from 217 mm down. kAmountX holds the right
// edge of each amount column.
constexpr double kRowHeight = 4.5;
constexpr double kFirstRowTop = 217;
constexpr int kRows = 35;
constexpr double kSize = 8;
constexpr std::array<double, 4> kAmountX = {118, 145, 172, 199};

// Row 1 is centred at 214.75 mm and row 35 at 61.75 mm; the grid ends at 59.5 mm.
double RowMiddle(int row) { return kFirstRowTop - kRowHeight * (row - 1) - kRowHeight / 2; }

std::string RateText(double rate) { return FormatMask(rate, "#0.00") + " %"; }

// What each row shows of a computed plan; nothing where the row is blank.
using RowValue = std::function<std::optional<double>(const TaxSheetResult&)>;

// Taxable income is pre-tax profit plus the additions, less the deductions and 欠損金: 1,000 + 200 −
// 50 − 100 gives 1,050.
double Taxable(const TaxSheetResult& r) {
    const TaxMainRow& m = r.plan.main;
    return m.税引前当期利益 + m.加算金額計 - m.減算金額計 - m.欠損金;
}
// Row 20 shows 法人住民税明細計 less the business tax, and row 21 shows that total plus the corporate tax,
// so rows 18 to 20 add up to row 21.
double InhabitantBefore(const TaxSheetResult& r) { return r.plan.main.法人住民税明細計 - r.plan.main.道府県事業税; }
double TotalBefore(const TaxSheetResult& r) { return r.plan.main.法人税額 + r.plan.main.法人住民税明細計; }

// The vector has kRows + 1 entries so that an index is a row number. An empty function leaves its
// row blank: index 0 and rows 17, 22, 23, 28, 29, 34 and 35 stay empty, and the rate rows are
// drawn separately.
std::vector<RowValue> RowValues() {
    std::vector<RowValue> v(kRows + 1);
    v[1] = [](const TaxSheetResult& r) { return r.plan.main.税引前当期利益; };
    // The eight additions fill rows 2 to 9, and the six deductions fill rows 10 to 15.
    for (int i = 0; i < 8; ++i) v[2 + i] = [i](const TaxSheetResult& r) { return r.plan.additions.items[static_cast<std::size_t>(i)].amount; };
    for (int i = 0; i < 6; ++i) v[10 + i] = [i](const TaxSheetResult& r) { return r.plan.deductions.items[static_cast<std::size_t>(i)].amount; };
    v[16] = [](const TaxSheetResult& r) { return Taxable(r); };
    v[18] = [](const TaxSheetResult& r) { return r.plan.main.法人税額; };
    v[19] = [](const TaxSheetResult& r) { return r.plan.main.道府県事業税; };
    v[20] = [](const TaxSheetResult& r) { return InhabitantBefore(r); };
    v[21] = [](const TaxSheetResult& r) { return TotalBefore(r); };
    // Only the first credit item of each kind is shown: the corporate one on row 24 and the
    // resident one on row 25.
    v[24] = [](const TaxSheetResult& r) { return r.plan.corporateCredits.items[0].amount; };
    v[25] = [](const TaxSheetResult& r) { return r.plan.residentCredits.items[0].amount; };
    v[26] = [](const TaxSheetResult&) { return 0.0; };
    v[27] = [](const TaxSheetResult&) { return 0.0; };
    v[30] = [](const TaxSheetResult& r) { return r.plan.main.最終法人税額; };
    v[31] = [](const TaxSheetResult& r) { return r.plan.main.最終法人事業税額; };
    v[32] = [](const TaxSheetResult& r) { return r.plan.main.最終法人住民税額; };
    v[33] = [](const TaxSheetResult& r) { return r.plan.main.最終合計税額; };
    return v;
}

double RateBefore(const TaxSheetResult& r) { return r.shown.控除前税率; }
double RateFinal(const TaxSheetResult& r) { return r.plan.main.最終税額実行税率; }

// The automatic column shows only pre-tax profit, the first addition, taxable income, and the tax
// and rate rows.
bool AutomaticShows(int row) {
    return row == 1 || row == 2 || row == 16 || (row >= 18 && row <= 22) || (row >= 30 && row <= 34);
}

// A wide row's top rule starts at 13 mm and crosses the caption strip. The other rows start at 20
// mm, so a section's caption stands in an unbroken strip, as rows 3 to 9 leave one for 加算項目.
bool Wide(int row) {
    // The rate rows (22 and 34) span the caption strip: they are closed off from the section above.
    for (const int r : {1, 2, 10, 16, 17, 18, 22, 23, 24, 29, 30, 34, 35}) {
        if (r == row) return true;
    }
    return false;
}

// A section's caption in the strip left of its rows, from the top of the first to the bottom of the last.
void SectionCaption(PageWriter& p, const char* caption, int firstRow, int lastRow) {
    // For rows 2 to 9 the strip runs from 212.5 down to 176.5 mm, and the caption is centred on
    // 16.5 mm, between the rules at 13 and 20 mm.
    StripCaption(p, caption, 16.5, kFirstRowTop - kRowHeight * (firstRow - 1), kFirstRowTop - kRowHeight * lastRow,
                 kSize);
}

void Captions(PageWriter& p, const TaxTableInput& in, const TaxSheetResult& labels) {
    p.Left("税引前当期利益", 15, RowMiddle(1), kSize);
    for (int i = 0; i < 8; ++i) p.Left(labels.plan.additions.items[static_cast<std::size_t>(i)].label, 20, RowMiddle(2 + i), kSize);
    for (int i = 0; i < 6; ++i) p.Left(labels.plan.deductions.items[static_cast<std::size_t>(i)].label, 20, RowMiddle(10 + i), kSize);
    p.Left("課税所得", 15, RowMiddle(16), kSize);
    const std::array<const char*, 4> taxes = {"法人税", "法人事業税", "法人住民税", "合計"};
    for (int i = 0; i < 4; ++i) {
        p.Left(taxes[static_cast<std::size_t>(i)], 22, RowMiddle(18 + i), kSize);
        p.Left(taxes[static_cast<std::size_t>(i)], 22, RowMiddle(30 + i), kSize);
    }
    const char* rate = "税引前当期利益に対する法人課税の実効税率";
    // The printed page sets the long rate label one size larger than the preview does.
    p.Left(rate, 15, RowMiddle(22), in.printed ? 8 : 7);
    p.Left(rate, 15, RowMiddle(34), in.printed ? 8 : 7);
    p.Left("１．機械等の優遇税制（税額控除）", 22, RowMiddle(24), kSize);
    p.Left("２．その他の税額控除", 22, RowMiddle(26), kSize);
    for (const int row : {24, 26}) {
        p.Left("法人税", 79, RowMiddle(row), kSize);
        p.Left("住民税", 79, RowMiddle(row + 1), kSize);
    }
    SectionCaption(p, "加算項目", 2, 9);
    SectionCaption(p, "減算項目", 10, 15);
    SectionCaption(p, "税負担額", 18, 21);
    SectionCaption(p, "税額控除", 24, 28);
    SectionCaption(p, "最終税負担額", 30, 33);
}

void Columns(PageWriter& p, const TaxTableInput& in) {
    const auto values = RowValues();
    // The third slot is the difference column, which has no plan of its own; the fourth slot is
    // empty when there is no simulation.
    const TaxSheetResult* columns[4] = {&in.automatic, &in.manual, nullptr, in.simulation};
    for (int row = 1; row <= kRows; ++row) {
        const bool rateRow = row == 22 || row == 34;
        for (int c = 0; c < 4; ++c) {
            const TaxSheetResult* r = columns[c];
            const double x = kAmountX[static_cast<std::size_t>(c)];
            if (c == 0 && !AutomaticShows(row)) continue;
            if (c == 2) {
                // The difference: the simulation less the manual plan, only for a simulation.
                if (!in.simulation || rateRow || !values[static_cast<std::size_t>(row)]) continue;
                // For example, a simulated 法人税 of 500 against a manual 420 prints 80.
                const double d = *values[static_cast<std::size_t>(row)](*in.simulation) - *values[static_cast<std::size_t>(row)](in.manual);
                p.Right(TaxAmountText(d), x, RowMiddle(row), kSize);
                continue;
            }
            if (!r) continue;
            if (rateRow) {
                // Row 22 shows the rate before credits, and row 34 the final rate.
                p.Right(RateText(row == 22 ? RateBefore(*r) : RateFinal(*r)), x, RowMiddle(row), kSize);
            } else if (values[static_cast<std::size_t>(row)]) {
                p.Right(TaxAmountText(*values[static_cast<std::size_t>(row)](*r)), x, RowMiddle(row), kSize);
            }
        }
    }
}

void Rules(PageWriter& p) {
    for (int row = 1; row <= kRows; ++row) {
        const double top = kFirstRowTop - kRowHeight * (row - 1);
        p.Line(Wide(row) ? 13 : 20, top, 203, top);
    }
    // The bottom rule of row 35 always runs the full width.
    const double bottom = kFirstRowTop - kRowHeight * kRows;
    p.Line(13, bottom, 203, bottom);
    // The rule between 自動計算 and 手入力 starts under 実データ, which spans both.
    for (const double x : {13.0, 93.0, 147.0, 174.0, 203.0}) p.Line(x, 226, x, bottom);
    // The 120 mm rule starts at 222 mm, under the 実データ heading, and the rule under that heading
    // runs from 93 to 147 mm.
    p.Line(120, 222, 120, bottom);
    p.Line(13, 226, 203, 226);
    p.Line(93, 222, 147, 222);
}

void Explanations(PageWriter& p) {
    const std::array<const char*, 10> lines = {
        "（注）「実データ」の欄では「自動計算」または「手入力」のどちらかを選択適用できます。",
        "（１）「自動計算」",
        "①「課税所得＝税引前当期利益＋交際費等の損金不算入額」という前提で税額を自動計算します",
        "②自動計算の場合、御社の実際の税額とは必ずしも一致しません",
        "（２）「手入力」",
        "①御社の税務申告書を見て「手入力」で税額計算を行うことができます。",
        "②この場合でも、次の項目は自動計算されます。",
        "●交際費等の損金不算入額",
        "③また、別表四と異なり「税引前当期利益」からスタートしています。",
        "④もちろん、税負担額は自動計算されます。"};
    // The table ends at 59.5 mm: the first line stands just below it.
    double y = 57.5;
    // The ten lines, 5 mm apart, run down to 12.5 mm.
    for (const char* line : lines) {
        p.Text(line, 22, y, kSize);
        y -= 5;
    }
}

// A small rate table of the notes: rows of items with one rate per column.
struct RateTable {
    const char* caption;
    std::vector<const char*> columns;
    std::vector<std::pair<const char*, std::vector<const char*>>> rows;
};

// The rate tables stand between rules at 212, 271, 294 and (with a second rate column) 353 mm.
double NoteTable(PageWriter& p, const RateTable& t, double y) {
    // The right edge depends on the column count: one rate column ends at 294 mm, and two end at
    // 353 mm.
    constexpr std::array<double, 3> kEdges = {271, 294, 353};
    p.Text(t.caption, 212, y, kSize);
    y -= 5;
    const double right = kEdges[t.columns.size()];
    const double top = y;
    // Each row is 6 mm high, with its text 3 mm below the row's top, and closes with a rule across
    // the table. Each cell is fitted into its column's width less 1 mm.
    const auto row = [&](const char* item, const std::vector<const char*>& cells, double size) {
        p.Fitted(item, 213, y - 3, 6, kEdges[0] - 214, Anchor::Left);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            p.Fitted(cells[c], (kEdges[c] + kEdges[c + 1]) / 2, y - 3, size, kEdges[c + 1] - kEdges[c] - 1, Anchor::Centre);
        }
        y -= 6;
        p.Line(212, y, right, y);
    };
    p.Line(212, y, right, y);
    // The header row uses size 6 for the column titles; item rows use the normal size.
    row("項目", t.columns, 6);
    for (const auto& [item, rates] : t.rows) row(item, rates, kSize);
    // Vertical rules stand at 212 mm and at each edge before the right one, which is drawn on the
    // next line.
    for (std::size_t c = 0; c <= t.columns.size(); ++c) p.Line(c == 0 ? 212 : kEdges[c - 1], top, c == 0 ? 212 : kEdges[c - 1], y);
    p.Line(right, top, right, y);
    // Returns a position 4 mm below the table, where the next text or table starts.
    return y - 4;
}

void Notes(PageWriter& p) {
    // Note lines fall 5 mm apart from 226 mm, and each table continues from the y that the
    // previous part left.
    double y = 226;
    for (const char* line : {"[法人課税の概算実効税額表の留意事項]", "（１）対象企業", "①中小企業～資本金１億円以下の普通法人",
                             "（２）税額", "①年間税額（千円未満切捨て）です", "②法人税、事業税、住民税(均等割りは含みません）",
                             "（３）税率"}) {
        p.Text(line, 212, y, kSize);
        y -= 5;
    }
    y = NoteTable(p, {"＜法人税＞",
                      {"資本金1億円以下の法人", "資本金1億円超の法人"},
                      {{"イ．所得のうち、年800万円以下の金額", {"22%", "---"}},
                       {"ロ．所得のうち、年800万円超の金額", {"30%", "---"}},
                       {"ハ．全額", {"---", "30%"}}}},
                  y);
    for (const char* line : {"法人事業税・法人住民税の税率は、都道府県・市町村により異なるため、標準的なケースとして",
                             "次の税率を用いています。"}) {
        // These two remarks use size 6 and 4 mm spacing.
        p.Text(line, 212, y, 6);
        y -= 4;
    }
    y = NoteTable(p, {"＜法人事業税＞",
                      {"原則", " 資本金と資本積立金の合計額１億円超\n  または所得2,500万円超の法人"},
                      {{"イ．所得のうち、年400万円以下の金額", {"5.00%", "5.25%"}},
                       {"ロ．所得のうち、年400万円超年800万円以下の金額", {"7.30%", "7.665%"}},
                       {"ハ．所得のうち、年800万円超の金額", {"9.60%", "10.08%"}}}},
                  y);
    y = NoteTable(p, {"＜法人住民税＞",
                      {"法人税の"},
                      {{"イ．資本金と資本積立金の合計額1億円以下で\n　　法人税額1,000万円以下の法人", {"17.30%"}},
                       {"ロ．イ以外の法人", {"20.70%"}}}},
                  y);
    for (const char* line : {"（４）次の項目はないものとして計算しています。", "①法人税額の特別控除", "②同族会社の留保金課税",
                             "③使途秘匿金重課", "④控除税額（所得税・外国税）"}) {
        p.Text(line, 212, y, kSize);
        y -= 5;
    }
}

}  // namespace

// Formats with two decimals, then cuts the last three characters, the point and the decimals:
// 1,234.56 becomes 1,234.
std::string TaxAmountText(double amount) {
    const std::string text = FormatMask(amount, "###,###,##0.00");
    return text.substr(0, text.size() - 3);
}

Page BuildTaxTable(const TaxTableInput& in) {
    Page page;
    PageWriter p(page);
    DrawPageHeading(p, in.company, in.label);
    p.Centred("[法人課税の概算実効税額表]", 112.5, 230, 12, Face::Mincho);
    p.Centred("項    目", 55, 221, kSize);
    p.Centred("実データ", 119, 224, kSize);
    p.Centred("自動計算", 105, 220, kSize);
    p.Centred("手入力", 134, 220, kSize);
    p.Centred("シミュレーションによる", 162, 224, 6);
    p.Centred("増減額", 162, 219, 6);
    p.Centred("ｼﾐｭﾚｰｼｮﾝ結果", 189, 222, 6);
    Rules(p);
    Captions(p, in, in.simulation ? *in.simulation : in.manual);
    Columns(p, in);
    Explanations(p);
    Notes(p);
    return page;
}

}  // namespace dorvo::reports
