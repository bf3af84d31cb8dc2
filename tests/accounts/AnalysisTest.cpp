// The analytic statement, the simple cash-flow statement and its diagnosis.
#include <gtest/gtest.h>

#include "accounts/AnalyticStatement.h"
#include "accounts/CashFlowStatement.h"
#include "accounts/StatementTotals.h"

namespace dorvo {
namespace {

const AnalyticRow& Row(const AnalyticStatement& s, std::string_view key) {
    for (const auto& r : s) {
        if (r.key == key) return r;
    }
    throw std::out_of_range(std::string(key));
}

TEST(AnalyticStatement, SharesOfRevenueCostAndTotalsWithTheirZeroRules) {
    IncomeStatementRow is;
    is.完成工事高 = 1000;
    is.受取利息配当金 = 20;
    is.その他の営業外収益 = 30;
    is.特別利益 = 50;
    is.材料費 = 600;
    is.販売費及び一般管理費 = 200;
    is.支払利息割引料 = 100;
    is.受取手形割引高 = 7;
    ApplyStatutoryTotals(is);
    BalanceSheetRow bs;
    bs.現貯金 = 400;
    bs.未払金 = 0;
    bs.短期借入金 = 0;
    bs.資本金 = 100;
    bs.資本準備金 = 20;
    bs.その他資本剰余金 = 5;
    bs.利益準備金 = 10;
    bs.任意積立金 = 15;
    bs.当期末処分利益 = 50;
    bs.そのた差額 = -3;
    bs.自己株式 = -7;
    bs.社債 = 300;
    ApplyStatutoryTotals(bs);
    const auto s = BuildAnalyticStatement(is, bs);
    // R = 1,000 + 20 + 30 + 50 = 1,100; C = 600 + 200 + 100 = 900.
    EXPECT_DOUBLE_EQ(Row(s, "totalRevenue").amount, 1100);
    EXPECT_DOUBLE_EQ(*Row(s, "sales").percent, 1000.0 / 1100 * 100);
    EXPECT_DOUBLE_EQ(*Row(s, "costOfSales").percent, 600.0 / 900 * 100);
    EXPECT_DOUBLE_EQ(*Row(s, "grossProfit").percent, 40);  // 400 of sales 1,000
    EXPECT_EQ(PercentText(*Row(s, "grossProfit").percent), "40.0 %");
    // 100 + 20 + 5 + (10 + 15 + 50) − 3 − 7 = 190, which is 資本合計 as the sheet adds it.
    EXPECT_DOUBLE_EQ(Row(s, "retainedEarnings").amount, 75);
    EXPECT_DOUBLE_EQ(Row(s, "totalCapital").amount, 190);
    EXPECT_DOUBLE_EQ(Row(s, "totalCapital").amount, bs.資本合計);
    // Each part has its row, so the capital rows add up to the total: 100 + 20 + 5 + 75 − 3 − 7.
    EXPECT_DOUBLE_EQ(Row(s, "otherCapitalSurplus").amount, 5);
    EXPECT_DOUBLE_EQ(Row(s, "valuationDifference").amount, -3);
    double parts = 0;
    for (const char* key : {"capitalStock", "capitalReserve", "otherCapitalSurplus", "retainedEarnings",
                            "valuationDifference", "treasuryStock"})
        parts += Row(s, key).amount;
    EXPECT_DOUBLE_EQ(parts, 190);
    EXPECT_DOUBLE_EQ(Row(s, "interestBearingDebt").amount, 307);
    EXPECT_FALSE(Row(s, "interestBearingDebt").percent);
    EXPECT_DOUBLE_EQ(*Row(s, "fixedLiabilities").percent, 300.0 / 400 * 100);

    // No sales: the shares of sales are 0; no liabilities: every liability row is 0 %.
    IncomeStatementRow none;
    none.特別損失 = 10;
    ApplyStatutoryTotals(none);
    BalanceSheetRow noDebt = bs;
    noDebt.負債合計 = 0;
    const auto z = BuildAnalyticStatement(none, noDebt);
    for (const char* key : {"grossProfit", "operatingProfit", "profitBeforeTax"}) {
        EXPECT_EQ(*Row(z, key).percent, 0) << key;
        EXPECT_EQ(PercentText(*Row(z, key).percent), "0.0 %") << key;
    }
    EXPECT_EQ(*Row(z, "fixedLiabilities").percent, 0);
    EXPECT_EQ(z.size(), 30u);
}

// Statements of two periods that agree with each other.
struct TwoPeriods {
    IncomeStatementRow ci, pi;
    BalanceSheetRow cb, pb;
    TwoPeriods() {
        pb.現貯金 = 1000;
        pb.未払金 = 300;
        pb.資本金 = 700;
        cb = pb;
    }
    CashFlowStatement Flow() const { return BuildCashFlow(ci, cb, pi, pb); }
};

double Line(const CashFlowStatement& s, std::string_view caption) {
    for (const auto& l : s.lines) {
        if (l.caption == caption) return l.amount.value();
    }
    throw std::out_of_range(std::string(caption));
}

TEST(CashFlowStatement, IdenticalSheetsAndNoProfitGiveNoChange) {
    const auto s = TwoPeriods().Flow();
    for (const auto& l : s.lines) {
        if (l.amount && std::string_view(l.caption).find("キャッシュ") == std::string_view::npos &&
            std::string_view(l.caption) != "検算（B／Sの現金預金と照合）") {
            EXPECT_EQ(*l.amount, 0) << l.caption;
        }
    }
    EXPECT_EQ(s.closing, 1000);
    EXPECT_EQ(s.Difference(), 0);
    EXPECT_EQ(CashFlowDifferenceText(s), "C/F 差異　= 0");
    EXPECT_EQ(s.lines.size(), 35u);
    EXPECT_FALSE(s.lines[1].amount);  // (2)非資金の項目
}

TEST(CashFlowStatement, ConsistentStatementsReconcileWithCashAcrossADebtForgiveness) {
    // This year: 100 of debt forgiven (a gain without cash), a profit of 250 of which 150 came in
    // as cash, and 80 borrowed short-term.
    TwoPeriods p;
    p.ci.債務免除益 = 100;
    p.ci.当期利益 = 250;
    p.cb.未払金 = 200;
    p.cb.現貯金 = 1000 + 150 + 80;
    p.cb.短期借入金 = 80;
    p.cb.当期末処分利益 = 250;
    const auto s = p.Flow();
    EXPECT_EQ(Line(s, "1.債務免除益の増加(-)･減少(+)"), -100);
    EXPECT_EQ(Line(s, "6.その他の負債の増加(+)･減少(-)"), -100 + 100);  // Δ未払金 plus the forgiveness
    EXPECT_EQ(s.operating, 150);
    EXPECT_EQ(s.financing, 80);
    EXPECT_EQ(s.Difference(), 0);

    // The year after: the forgiveness of the year before moves no cash and must not show.
    TwoPeriods next;
    next.pi = p.ci;
    next.pb = p.cb;
    next.cb = p.cb;
    const auto after = next.Flow();
    EXPECT_EQ(Line(after, "1.債務免除益の増加(-)･減少(+)"), 0);
    EXPECT_EQ(after.Difference(), 0);
}

TEST(CashFlowStatement, TheDiagnosisFollowsTheSignsOfItsFourTotals) {
    TwoPeriods p;
    p.ci.当期利益 = 100;     // Ⅰ = +100
    p.cb.土地 = p.cb.有形固定資産 = 300;  // land bought: Ⅱ = −300, Ⅰ + Ⅱ = −200
    p.cb.短期借入金 = 500;  // Ⅲ = +500
    const std::string text = CashFlowDiagnosis(p.Flow());
    EXPECT_EQ(text,
              "営業活動によるキャッシュ・フロー\n"
              "　営業キャッシュ・フローは多ければ多いほど良好です。\n"
              "\n"
              "投資活動によるキャッシュ・フロー\n"
              "　どのような固定資産を購入してマイナス（△）になったのかをチェックして下さい。\n"
              "　 ①不要・不急な固定資産の購入ならば問題です。\n"
              "　 ②重要な固定資産の購入ならば､通常の投資活動です｡ \n"
              "\n"
              "フリーキャッシュ・フロー\n"
              "  営業キャッシュ・フローを超えた投資が行われているので要注意です。\n"
              "\n"
              "財務活動によるキャッシュ・フロー\n"
              "  財務キャッシュ・フローのプラス（＋）が数期も続いて、借入金が増加し続けることが\n"
              "  ないように注意して下さい｡ \n");
    TwoPeriods q;
    q.ci.当期利益 = -100;    // Ⅰ < 0
    q.pb.土地 = q.pb.有形固定資産 = 300;  // land sold: Ⅱ = +300, Ⅰ + Ⅱ = +200
    q.pb.短期借入金 = 500;  // repaid: Ⅲ < 0
    const std::string other = CashFlowDiagnosis(q.Flow());
    for (const char* piece : {"  △の原因をチェックして下さい。\n", "　  ②会社の重要な固定資産の売却ならば問題です｡\n",
                              "  営業キャッシュ・フローの範囲内の投資ですから良好です。\n",
                              "  いくのであれば良好ですが、手許資金が不足しないように注意して下さい。\n"}) {
        EXPECT_NE(other.find(piece), std::string::npos) << piece;
    }
}

}  // namespace
}  // namespace dorvo
