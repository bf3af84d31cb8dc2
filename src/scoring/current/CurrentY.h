#pragma once
// Y of the current review scheme: the eight indicators from the statements, each held within its
// cap and floor, A and Y.
#include <array>
#include <cstdint>

#include "scoring/current/CurrentTableRows.h"

namespace dorvo::current {

inline constexpr int kIndicatorCount = 8;

// The eight indicators as the scheme names them, with the unit they are shown in.
struct IndicatorName {
    const char* name;
    const char* unit;
};
inline constexpr std::array<IndicatorName, kIndicatorCount> kIndicatorNames = {{
    {"純支払利息比率", "%"},
    {"負債回転期間", "か月"},
    {"総資本売上総利益率", "%"},
    {"売上高経常利益率", "%"},
    {"自己資本対固定資産比率", "%"},
    {"自己資本比率", "%"},
    {"営業キャッシュフロー（絶対額）", "億円"},
    {"利益剰余金（絶対額）", "億円"},
}};

// What the indicators are computed from, in thousands of yen. 総資本 is the two-period average
// before the floor of 3,000万円 is applied; the cash flows are those of the base and the
// previous period.
struct YAmounts {
    double 売上高 = 0;
    double 支払利息 = 0;
    double 受取利息配当金 = 0;
    double 流動負債 = 0;
    double 固定負債 = 0;
    double 売上総利益 = 0;
    double 総資本平均 = 0;
    double 経常利益 = 0;
    double 自己資本 = 0;
    double 総資本 = 0;
    double 固定資産 = 0;
    double 営業キャッシュフロー = 0;
    double 前期営業キャッシュフロー = 0;
    double 利益剰余金 = 0;
};

// The balance-sheet and income items of one period's operating cash flow.
struct CashFlowItems {
    double 経常利益 = 0, 減価償却実施額 = 0, 法人税住民税及び事業税 = 0;
    double 貸倒引当金 = 0, 売掛債権 = 0, 仕入債務 = 0, 棚卸資産 = 0, 未成工事受入金 = 0;  // balances
};
// 経常利益 + 減価償却実施額 − 法人税等 + 引当金増減 − 売掛債権増減 + 仕入債務増減 − 棚卸資産増減 +
// 受入金増減, each 増減 the period's balance less the previous period's.
double OperatingCashFlow(const CashFlowItems& period, const CashFlowItems& previous);

struct YFigures {
    std::array<std::int64_t, kIndicatorCount> computed{};  // thousandths (% / months / 億円)
    std::array<std::int64_t, kIndicatorCount> clamped{};
    std::int64_t aHundredths = 0;
    std::int64_t Y = 0;
};

// The indicators as computed (thousandths); an indicator whose denominator is 0 stays 0.
std::array<std::int64_t, kIndicatorCount> ComputeIndicators(const YAmounts& in);

// The indicators held within the table's caps and floors, A and Y.
YFigures YOfIndicators(const CurrentTableSet& t, const std::array<std::int64_t, kIndicatorCount>& computed);

}  // namespace dorvo::current
