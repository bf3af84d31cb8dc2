/*
 * Turns statement amounts into the eight Y indicators as integer thousandths. YOfIndicators then
 * holds each indicator within its table row's floor and cap and sums A in fixed point before
 * deriving Y. YOfIndicators takes a computed array rather than the amounts.
 */
#include "scoring/current/CurrentY.h"

#include <algorithm>

#include "base/Rounding.h"
#include "scoring/current/CurrentRounding.h"

namespace dorvo::current {
namespace {

// 3,000万円: the least 総資本 the gross-profit ratio is divided by.
constexpr double kLeastTotalCapital = 30000;
// 1億円 in thousands of yen: the unit of the cash-flow and retained-earnings indicators.
constexpr double kOneOku = 100000;

// A zero denominator gives 0 instead of a division.
std::int64_t Ratio(double numerator, double denominator) {
    return denominator == 0 ? 0 : RatioThousandths(numerator, denominator);
}

}  // namespace

double OperatingCashFlow(const CashFlowItems& p, const CashFlowItems& q) {
    return p.経常利益 + p.減価償却実施額 - p.法人税住民税及び事業税 + (p.貸倒引当金 - q.貸倒引当金) -
           (p.売掛債権 - q.売掛債権) + (p.仕入債務 - q.仕入債務) - (p.棚卸資産 - q.棚卸資産) +
           (p.未成工事受入金 - q.未成工事受入金);
}

std::array<std::int64_t, kIndicatorCount> ComputeIndicators(const YAmounts& in) {
    std::array<std::int64_t, kIndicatorCount> x{};
    x[0] = Ratio(in.支払利息 - in.受取利息配当金, in.売上高);
    // Liabilities over monthly sales: 600,000 of liabilities against 1,200,000 of sales is 6
    // months, stored as 6000.
    x[1] = in.売上高 == 0 ? 0 : ValueThousandths((in.流動負債 + in.固定負債) / (in.売上高 / 12));
    x[2] = Ratio(in.売上総利益, std::max(in.総資本平均, kLeastTotalCapital));
    x[3] = Ratio(in.経常利益, in.売上高);
    x[4] = Ratio(in.自己資本, in.固定資産);
    x[5] = Ratio(in.自己資本, in.総資本);
    x[6] = ValueThousandths((in.営業キャッシュフロー + in.前期営業キャッシュフロー) / 2 / kOneOku);
    x[7] = ValueThousandths(in.利益剰余金 / kOneOku);
    return x;
}

YFigures YOfIndicators(const CurrentTableSet& t, const std::array<std::int64_t, kIndicatorCount>& computed) {
    YFigures f;
    f.computed = computed;
    // Σ coefficient (10⁻⁴) × indicator (10⁻³) + constant, in 10⁻⁷.
    std::int64_t sum = CInt(t.yConstant * 1e7);
    // The loop stops at the shorter of the table and eight indicators, so an indicator without a
    // row keeps its clamped 0 and adds nothing.
    for (std::size_t i = 0; i < kIndicatorCount && i < t.indicators.size(); ++i) {
        const IndicatorRow& r = t.indicators[i];
        // Each row's floor must not exceed its cap, as std::clamp requires.
        f.clamped[i] = std::clamp(computed[i], CInt(r.lower * 1000), CInt(r.upper * 1000));
        sum += CInt(r.coefficient * 10000) * f.clamped[i];
    }
    f.aHundredths = AHundredths(sum);
    f.Y = YOfA(f.aHundredths);
    return f;
}

}  // namespace dorvo::current
