#include "accounts/AnalyticStatement.h"

#include "base/NumberMask.h"

namespace dorvo {

double PercentOf(double a, double b) { return a == 0 || b == 0 ? 0 : a / b * 100; }

std::string PercentText(double percent) { return FormatMask(percent, "#0.0") + " %"; }

AnalyticStatement BuildAnalyticStatement(const IncomeStatementRow& is, const BalanceSheetRow& bs) {
    const double R = is.売上高計 + is.受取利息配当金 + is.その他の営業外収益 + is.特別利益;
    const double nonOperatingExpenses = is.支払利息割引料 + is.その他の営業外費用;
    const double C = is.売上原価計 + is.販売費及び一般管理費 + nonOperatingExpenses + is.特別損失 + is.法人税住民税及び事業税;
    const double S = is.売上高計;
    const double assets = bs.資産合計;
    // A liability row is 0 % when there are no liabilities, whatever its own amount.
    const double liabilitiesBase = bs.負債合計 == 0 ? 0 : bs.資産合計;
    const double total = bs.負債資本合計;
    const double retained = bs.利益準備金 + bs.任意積立金 + bs.当期末処分利益;
    const double capital = bs.資本金 + bs.資本準備金 + bs.その他資本剰余金 + retained + bs.そのた差額 + bs.自己株式;
    const auto row = [](const char* key, const char* caption, double amount, double base) {
        return AnalyticRow{key, caption, amount, PercentOf(amount, base)};
    };
    return {{
        row("sales", "売上高", S, R),
        row("nonOperatingIncome", "営業外収益", is.受取利息配当金 + is.その他の営業外収益, R),
        row("extraordinaryGains", "特別利益", is.特別利益, R),
        row("totalRevenue", "収益合計", R, R),
        row("costOfSales", "売上原価", is.売上原価計, C),
        row("grossProfit", "売上総利益", is.売上総利益合計, S),
        row("sellingAdmin", "販売費及び一般管理費", is.販売費及び一般管理費, C),
        row("operatingProfit", "営業利益", is.営業利益, S),
        row("nonOperatingExpenses", "営業外費用", nonOperatingExpenses, C),
        row("extraordinaryLosses", "特別損失", is.特別損失, C),
        row("profitBeforeTax", "税引前当期利益", is.税引前当期利益, S),
        row("corporateTaxes", "法人税等", is.法人税住民税及び事業税, C),
        row("totalCost", "費用合計", C, C),
        row("netProfit", "当期利益", is.当期利益, R),
        row("currentAssets", "流動資産", bs.流動資産合計, assets),
        row("fixedAssets", "固定資産", bs.固定資産合計, assets),
        row("deferredAssets", "繰延資産", bs.繰延資産合計, assets),
        row("totalAssets", "資産合計", bs.資産合計, assets),
        row("currentLiabilities", "流動負債", bs.流動負債合計, liabilitiesBase),
        row("fixedLiabilities", "固定負債", bs.固定負債合計, liabilitiesBase),
        row("totalLiabilities", "負債合計", bs.負債合計, liabilitiesBase),
        AnalyticRow{"interestBearingDebt", "有利子負債", bs.短期借入金 + bs.長期借入金 + bs.社債 + is.受取手形割引高, std::nullopt},
        row("capitalStock", "資本金", bs.資本金, total),
        row("capitalReserve", "資本準備金", bs.資本準備金, total),
        row("otherCapitalSurplus", "その他資本剰余金", bs.その他資本剰余金, total),
        row("retainedEarnings", "利益剰余金", retained, total),
        row("valuationDifference", "評価差額金", bs.そのた差額, total),
        row("treasuryStock", "自己株式", bs.自己株式, total),
        row("totalCapital", "資本合計", capital, total),
        row("liabilitiesAndCapital", "負債・資本合計", bs.負債資本合計, total),
    }};
}

}  // namespace dorvo
