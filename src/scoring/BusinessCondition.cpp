/*
 * Computes the business-condition score Y. IndicatorInputsOf sums items of T, P1 and B1, with B2
 * feeding only the averages of total capital and fixed assets. IndicatorValues turns them into
 * twelve ratios clamped to their bounds. Groups combines the indicators three by three, and
 * HOfGroups weighs the four groups into H. YOfH scales H by 215.3 and adds K: 420 for a sole
 * proprietor, else 720. ComputeBusinessCondition runs this chain and keeps each stage's worst,
 * best and actual values.
 */
#include "scoring/BusinessCondition.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/NumberMask.h"
#include "scoring/ScoringTexts.h"

namespace dorvo {

// Label, worst bound, best bound and a fourth figure copied into the block. Where worst is above
// best (X4, X5, X6, X8, X9), a lower value is better.
const std::array<IndicatorDefinition, 12> kIndicators = {{
    {"(X１)売上高営業利益率", -9.5, 7.4, 1000},
    {"(X２)総資本経常利益率", -13.1, 15.8, 1000},
    {"(X３)ｷｬｯｼｭ･ﾌﾛｰ対売上高比率", -7.5, 6.7, 1000},
    {"(X４)必要運転資金月商倍率", 3.4, -1.6, 1000},
    {"(X５)立替工事高比率", 37.9, 0, 100},
    {"(X６)受取勘定月商倍率", 4.3, 0, 1000},
    {"(X７)自己資本比率", -23.5, 68.4, 100},
    {"(X８)有利子負債月商倍率", 10.8, 0, 1000},
    {"(X９)純支払利息比率", 3.1, 0, 1000},
    {"(X10)自己資本対固定資産比率", -76.5, 529.3, 1},
    {"(X11)長期固定適合比率", 26.9, 754.5, 1},
    {"(X12)付加価値対固定資産比率", 61.5, 1430.6, 1},
}};

const std::array<const char*, 4> kGroupNames = {"収益性", "流動性", "安定性", "健全性"};

namespace {

constexpr const char* kIndicatorMask = "###0.000";
constexpr const char* kHMask = "###.00";
constexpr const char* kPointsMask = "###0";
constexpr double kYPerH = 215.3;
constexpr std::int16_t kCorporationK = 720;
constexpr std::int16_t kSoleProprietorK = 420;

struct GroupFormula {
    double a, b, c, constant;
};

constexpr std::array<GroupFormula, 4> kGroupFormulas = {{
    {0.10403, 0.03219, 0.06474, -0.52301},
    {0.13201, 0.06263, 0.16302, -1.21835},
    {0.00969, -0.16104, -0.36901, 0.43437},
    {0.00107, 0.00229, 0.00071, -0.94023},
}};

// y10 and y11 when there are no fixed assets: the best value for a positive numerator.
double PerFixedAssets(double numerator, double fixedAssets, double worst, double best) {
    // Without fixed assets, a numerator of 0 or less gives the worst bound and a positive one the
    // best.
    if (fixedAssets == 0)
        return numerator <= 0 ? worst : best;
    return numerator / fixedAssets * 100;
}

// The indicators before clamping; a zero denominator gives the worst value (y10 to y12 have
// rules of their own).
std::array<double, 12> RawIndicators(const IndicatorInputs& q) {
    const double S = q.sales;
    const double monthly = S / 12;
    const double capital = (q.totalCapital + q.previousTotalCapital) * 0.5;
    const double advanced = q.receivables + q.workInProgress - q.advancesReceived;
    const double working = advanced - q.payables;
    const double fixedMean = (q.fixedAssets + q.previousFixedAssets) * 0.5;
    const double advancedBase = S + q.workInProgress;
    // y12 stays at its worst bound unless value added is positive; then zero mean fixed assets
    // give its best bound.
    double y12 = 61.5;
    if (q.valueAdded > 0)
        y12 = fixedMean == 0 ? 1430.6 : q.valueAdded / fixedMean * 100;
    // Order matches kIndicators. Each zero-denominator fallback is that indicator's worst bound,
    // e.g. −9.5 for X1 when sales are 0.
    return {
        S == 0 ? -9.5 : q.operatingProfit / S * 100,
        capital == 0 ? -13.1 : q.ordinaryProfit / capital * 100,
        S == 0 ? -7.5 : q.cashFlow / S * 100,
        S == 0 ? 3.4 : working / monthly,
        advancedBase == 0 ? 37.9 : advanced / advancedBase * 100,
        S == 0 ? 4.3 : q.receivables / monthly,
        q.totalCapital == 0 ? -23.5 : q.equity / q.totalCapital * 100,
        S == 0 ? 10.8 : q.interestBearingDebt / monthly,
        S == 0 ? 3.1 : q.netInterest / S * 100,
        PerFixedAssets(q.equity, q.fixedAssets, -76.5, 529.3),
        PerFixedAssets(q.equity + q.fixedLiabilities, q.fixedAssets, 26.9, 754.5),
        y12,
    };
}

double ClampAndRound(double v, const IndicatorDefinition& d) {
    // min and max let the clamp accept reversed bounds: for X4, 5 clamps to 3.4 and −3 to −1.6.
    // The result is then read back through the three-decimal mask.
    const double low = std::min(d.worst, d.best);
    const double high = std::max(d.worst, d.best);
    return ReadBack(std::clamp(v, low, high), kIndicatorMask);
}

std::array<double, 4> Groups(const std::array<double, 12>& y) {
    std::array<double, 4> g{};
    // Group i takes indicators 3i to 3i+2, e.g. group 1 takes X4 to X6.
    for (int i = 0; i < 4; ++i)
        g[static_cast<std::size_t>(i)] = GroupValue(i, y[3 * i], y[3 * i + 1], y[3 * i + 2]);
    return g;
}

std::array<double, 12> Bounds(bool best) {
    std::array<double, 12> y{};
    // With all-worst values, group 1's positive weights meet bounds where worst exceeds best. Its
    // "worst" group value, 2.305, therefore lies above its "best" one.
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = best ? kIndicators[i].best : kIndicators[i].worst;
    return y;
}

std::string_view Trimmed(std::string_view s) {
    // Only space characters are removed.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

IndicatorInputs IndicatorInputsOf(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                  const BalanceSheetRow& B1, const BalanceSheetRow& B2) {
    IndicatorInputs q;
    q.sales = T.売上高計;
    q.operatingProfit = T.営業利益;
    q.ordinaryProfit = T.経常利益;
    // Cash flow and equity both deduct P1's 配当金 and 役員賞与.
    q.cashFlow = T.当期利益 + T.法人税等調整額 + T.当期減価償却 + P1.引当金増加額 - P1.配当金 - P1.役員賞与;
    q.receivables = B1.受取手形 + B1.完成工事未収入金 + B1.売掛金;
    q.payables = B1.支払手形 + B1.工事未払金 + B1.買掛金;
    q.workInProgress = B1.未完工事支出金;
    q.advancesReceived = B1.未完工事受入金;
    q.interestBearingDebt = B1.短期借入金 + B1.長期借入金 + B1.社債 + T.受取手形割引高;
    q.netInterest = T.支払利息割引料 - T.受取利息配当金;
    q.equity = B1.資本合計 - P1.配当金 - P1.役員賞与;
    q.totalCapital = B1.資本合計 + B1.負債合計;
    q.previousTotalCapital = B2.資本合計 + B2.負債合計;
    q.fixedAssets = B1.固定資産合計;
    q.previousFixedAssets = B2.固定資産合計;
    q.fixedLiabilities = B1.固定負債合計;
    // Value added is sales less the six cost items of T.
    q.valueAdded = q.sales - T.材料費 - T.外注費 - T.うち労務外注費 - T.兼業商品仕入高 - T.兼業外注加工費 - T.兼業材料費;
    return q;
}

std::array<double, 12> IndicatorValues(const IndicatorInputs& q) {
    auto y = RawIndicators(q);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = ClampAndRound(y[i], kIndicators[i]);
    return y;
}

std::array<double, 12> IndicatorValues(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                       const BalanceSheetRow& B1, const BalanceSheetRow& B2) {
    return IndicatorValues(IndicatorInputsOf(T, P1, B1, B2));
}

double GroupValue(int group, double a, double b, double c) {
    const auto& f = kGroupFormulas[static_cast<std::size_t>(group)];
    return f.a * a + f.b * b + f.c * c + f.constant;
}

double HOfGroups(const std::array<double, 4>& g) {
    return 0.708 * g[0] - 0.291 * g[1] + 0.721 * g[2] + 0.419 * g[3] + 0.255;
}

double YOfH(double H, std::int16_t K) {
    // The sign of 0 counts as positive.
    const double rounded = (H < 0 ? -1 : 1) * ReadBack(std::fabs(H), kHMask);
    // With K = 720, a rounded H of 1 gives 215.3 + 720 = 935.3 before the points mask; a negative
    // result becomes 0.
    const double y = ReadBack(kYPerH * rounded + K, kPointsMask);
    return y < 0 ? 0 : y;
}

std::int16_t KOf(const CompanyInfoRow& company) {
    // Any text other than kSoleProprietor, after trimming, gives the corporation K.
    return Trimmed(company.法人または個人の区分) == kSoleProprietor ? kSoleProprietorK : kCorporationK;
}

BusinessConditionBlock ComputeBusinessCondition(const IndicatorInputs& q, std::int16_t K) {
    BusinessConditionBlock block;
    block.cashFlow = q.cashFlow;
    block.valueAdded = q.valueAdded;
    const auto values = IndicatorValues(q);
    for (std::size_t i = 0; i < values.size(); ++i) {
        block.indicators[i] = {kIndicators[i].worst, kIndicators[i].best, values[i], kIndicators[i].scale};
    }
    // Group values at all-worst and all-best indicators give each group's bounds for the charts.
    const auto worst = Groups(Bounds(false));
    const auto best = Groups(Bounds(true));
    const auto actual = Groups(values);
    for (std::size_t g = 0; g < 4; ++g)
        block.groups[g] = {worst[g], best[g], actual[g], 1000};
    block.K = K;
    block.H = HOfGroups(actual);
    block.Y = YOfH(block.H, block.K);
    // yBest uses the best groups' H directly, without YOfH's sign-wise rounding or its floor at 0.
    block.yBest = ReadBack(kYPerH * HOfGroups(best) + block.K, kPointsMask);
    return block;
}

BusinessConditionBlock ComputeBusinessCondition(const IncomeStatementRow& T, const IncomeStatementRow& P1,
                                                const BalanceSheetRow& B1, const BalanceSheetRow& B2,
                                                const CompanyInfoRow& company) {
    return ComputeBusinessCondition(IndicatorInputsOf(T, P1, B1, B2), KOf(company));
}

}  // namespace dorvo
