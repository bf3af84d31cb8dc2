/*
 * Splits a period's cost items into a fixed and a variable list, derives the break-even figures
 * from the two sums, and scales the break-even chart. CostItemBalances reads each cost label's
 * amount from the analytic income statement. CostSplit takes those balances, fills the default
 * split, and keeps the two lists consistent as rows are chosen and multipliers change, so that the
 * multipliers of an item in both lists add up to 100. The sums of the lists are F and V for
 * ComputeBreakEven, and PrintedText formats its figures; the chart scale depends on sales alone.
 */
#include "accounts/BreakEven.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "accounts/AnalyticStatement.h"
#include "accounts/IncomeStatement.h"
#include "base/LenientNumber.h"
#include "base/NumberMask.h"

namespace dorvo {
namespace {

constexpr const char* kNotComputable = "―";

// Returns empty instead of dividing, but only for an exact 0 divisor; a tiny divisor still
// divides.
std::optional<double> Ratio(double a, double b) {
    if (b == 0) return std::nullopt;
    return a / b;
}

// A value that decimal arithmetic would give exactly, freed of binary noise.
double Decimal(double v) { return std::round(v * 1e9) / 1e9; }

}  // namespace

const std::array<const char*, kCostItems>& CostItemLabels() {
    static const std::array<const char*, kCostItems> labels = {
        "材料費", "労務費...", "（うち労務外注費）", "外注費", "兼業売上原価", "経費", "販売費及び一般管理費",
        "当期減価償却実施額", "金融費用", "交際費"};
    return labels;
}

std::array<double, kCostItems> CostItemBalances(const IncomeStatementRow& income, const IncomeStatementRow& previous) {
    // The two-statement build puts the previous period's appropriation in the plain set. Each
    // label is looked up in its stripped form and parsed leniently.
    const 損益計算書 analysis = 損益計算書::LoadIncomeStatement(income, previous);
    std::array<double, kCostItems> balances{};
    for (std::size_t i = 0; i < balances.size(); ++i) balances[i] = ParseLenient(analysis.StripValueSearch(CostItemLabels()[i]));
    return balances;
}

CostSplit::CostSplit(const std::array<double, kCostItems>& balances) : balances_(balances) {
    const auto fill = [this](std::array<CostEntry, kCostListRows>& rows,
                             std::initializer_list<std::pair<const char*, double>> entries) {
        std::size_t i = 0;
        // Entries fill the rows from 0 in the order given. The rows after them keep their
        // defaults: empty label, balance 0 and multiplier 0.
        for (const auto& [label, multiplier] : entries) rows[i++] = {label, BalanceOf(label), multiplier};
    };
    // 経費 is in both lists, 80 fixed and 20 variable, as partners. A 経費 balance of 1,000 adds 800
    // to F and 200 to V; every other item lies wholly in one list.
    fill(fixed_, {{"労務費...", 100}, {"経費", 80}, {"販売費及び一般管理費", 100}, {"当期減価償却実施額", 100},
                  {"交際費", 100}, {"金融費用", 100}});
    fill(variable_, {{"材料費", 100}, {"（うち労務外注費）", 100}, {"外注費", 100}, {"経費", 20}, {"兼業売上原価", 100}});
}

const std::array<CostEntry, kCostListRows>& CostSplit::List(CostList list) const {
    return list == CostList::Fixed ? fixed_ : variable_;
}

std::array<CostEntry, kCostListRows>& CostSplit::Rows(CostList list) { return list == CostList::Fixed ? fixed_ : variable_; }

double CostSplit::Sum(CostList list) const {
    double sum = 0;
    for (const auto& e : List(list)) sum += e.Value();
    return sum;
}

// A linear search over the ten labels. A label that is not among them gets balance 0.
double CostSplit::BalanceOf(const std::string& label) const {
    for (std::size_t i = 0; i < balances_.size(); ++i) {
        if (label == CostItemLabels()[i]) return balances_[i];
    }
    return 0;
}

bool CostSplit::Choose(CostList list, int row, const std::string& label) {
    auto& rows = Rows(list);
    // at() throws std::out_of_range for a row outside 0 to 9; after the cast, a negative row also
    // lands there.
    CostEntry& entry = rows.at(static_cast<std::size_t>(row));
    if (label.empty()) {
        entry = {};
        // After clearing the row, both lists are scanned. An entry with a multiplier other than
        // 100 and no row of the same label in the other list takes its whole balance again.
        // Example: clearing variable 経費 (20) leaves fixed 経費 at 80 with no partner, so it goes
        // back to 100.
        for (CostList l : {CostList::Fixed, CostList::Variable}) {
            const auto& other = List(l == CostList::Fixed ? CostList::Variable : CostList::Fixed);
            for (auto& e : Rows(l)) {
                const bool partnered = std::any_of(other.begin(), other.end(), [&](const CostEntry& o) { return o.label == e.label; });
                if (!e.label.empty() && e.multiplier != 100 && !partnered) e.multiplier = 100;
            }
        }
        return true;
    }
    // Only the same list is checked, so the same label may sit in the other list as a partner.
    for (int i = 0; i < kCostListRows; ++i) {
        if (i != row && rows[static_cast<std::size_t>(i)].label == label) {
            entry = {};
            return false;
        }
    }
    // The row keeps its multiplier. A row that was empty still has 0, so the item adds nothing to
    // the sum until SetMultiplier gives it a value.
    entry.label = label;
    entry.balance = BalanceOf(label);
    return true;
}

void CostSplit::SetMultiplier(CostList list, int row, double p) {
    CostEntry& entry = Rows(list).at(static_cast<std::size_t>(row));
    entry.multiplier = p;
    if (entry.label.empty()) return;
    // The partner is the first row with the same label in the other list, and it gets the
    // complement. Example: p = 70 on fixed 経費 gives variable 経費 30.
    auto& other = Rows(list == CostList::Fixed ? CostList::Variable : CostList::Fixed);
    for (auto& e : other) {
        if (e.label == entry.label) {
            e.multiplier = 100 - p;
            return;
        }
    }
    // With no partner yet, the complement goes into the first empty row. If the other list has no
    // empty row, nothing is added there.
    for (auto& e : other) {
        if (e.label.empty()) {
            e = {entry.label, entry.balance, 100 - p};
            return;
        }
    }
}

std::array<BreakEvenFigure, kBreakEvenFigures> ComputeBreakEven(const IncomeStatementRow& is, double F, double V) {
    const double S = is.売上高計;
    // Other non-operating income lowers the financing cost: sales − total costs = ordinary profit,
    // and operating profit + interest received − financing cost = ordinary profit.
    const double financing = is.支払利息割引料 + is.その他の営業外費用 - is.その他の営業外収益;
    // Received interest and dividends are netted off here, so financing income lowers the total
    // cost.
    const double totalCost = is.売上原価計 + is.販売費及び一般管理費 + financing - is.受取利息配当金;
    std::optional<double> breakEven, breakEvenRatio, safety;
    // Example: S = 1,000, V = 600, F = 300 gives a break-even point of 300 × 1,000 ÷ 400 = 750, a
    // ratio of 75 % and a margin of safety of 25 %. With V ≥ S all three stay empty and print as
    // the dash.
    if (V < S) {
        // F ÷ (1 − V ÷ S) = F × S ÷ (S − V); defined for V < S.
        breakEven = F * S / (S - V);
        breakEvenRatio = PercentOf(*breakEven, S);
        safety = 100 - *breakEvenRatio;
    }
    using K = FigureKind;
    // The entries are listed in figure order. DOL倍 is marginal profit over operating profit and
    // stays empty when operating profit is 0.
    return {{
        {"売上高", K::Money, S},
        {"営業利益", K::Money, is.営業利益},
        {"受取利息配当金", K::Money, is.受取利息配当金},
        {"金融費用..", K::Money, financing},
        {"経常利益", K::Money, is.経常利益},
        {"経常利益率", K::Percent, PercentOf(is.経常利益, S)},
        {"総費用", K::Money, totalCost},
        {"固定費", K::Money, F},
        {"売上高固定費比率", K::Percent, PercentOf(F, S)},
        {"変動費", K::Money, V},
        {"変動費率", K::Percent, PercentOf(V, S)},
        {"限界利益", K::Money, S - V},
        {"限界利益率", K::Percent, PercentOf(S - V, S)},
        {"損益分岐点", K::Money, breakEven},
        {"損益分岐点比率", K::Percent, breakEvenRatio},
        {"MS比率", K::Percent, safety},
        {"DOL倍", K::Multiple, Ratio(S - V, is.営業利益)},
    }};
}

std::string PrintedText(const BreakEvenFigure& f) {
    if (!f.value) return kNotComputable;
    switch (f.kind) {
        case FigureKind::Money:
            return FormatMask(*f.value, "###,###,##0");
        case FigureKind::Percent:
            return FormatMask(*f.value, "#0.00") + " %";
        // Multiples fall through to the plain two-decimal mask below, with no suffix.
        case FigureKind::Multiple:
            break;
    }
    return FormatMask(*f.value, "#0.00");
}

// Every intermediate value passes through Decimal, so binary error cannot move a digit across a
// boundary. Example: sales 8,000,000 gives x = 15, d = 1, unit 10, digit floor((15 + 5) ÷ 10) = 2,
// step 20 and an axis to 160. Sales 5,000,000 gives x = 9.375, unit 1, step 9 and an axis to 72.
std::optional<ChartScale> BreakEvenChartScale(double sales) {
    // Written as a negated comparison, so NaN sales are refused as well as zero and negatives.
    if (!(sales > 0)) return std::nullopt;
    const double x = Decimal(1.5 * sales / 100000 / 8);
    int d = static_cast<int>(std::floor(std::log10(x)));
    if (Decimal(x / std::pow(10.0, d + 1)) >= 1) ++d;  // log10 just below a power of ten
    // Corrects the opposite case, where the exponent came out one too high.
    if (Decimal(x / std::pow(10.0, d)) < 1) --d;
    const double unit = std::pow(10.0, d);
    // Adding half a unit before the floor rounds half up, so 9.6 becomes 10.
    const double digit = std::floor(Decimal((x + 0.5 * unit) / unit));
    const double step = Decimal(digit * unit);
    return ChartScale{step, Decimal(8 * step)};
}

}  // namespace dorvo
