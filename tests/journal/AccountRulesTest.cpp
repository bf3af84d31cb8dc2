// The account rules of the slips and the spreading of an amount over accounts.
#include <gtest/gtest.h>

#include "journal/AccountRules.h"
#include "journal/Distribution.h"

namespace dorvo {
namespace {

TEST(AccountRules, TheSideThatIncreasesEachStatementsAccounts) {
    struct Case {
        const char* label;
        int incomeDebit, balanceDebit;  // the sign of a debit posting; a credit posting is its opposite
        bool incomeChecked, balanceChecked;
    };
    const Case cases[] = {
        {"完成工事高...", -1, 0, true, false},
        {"材料費", 1, 0, true, false},
        {"（当期減価償却実施額）", 1, 0, true, false},
        {"受取利息配当金", -1, 0, true, false},
        {"法人税等調整額", 1, 0, false, false},  // may go negative
        {"株主配当金（利益処分）", -1, 0, true, false},
        {"（特別償却準備金）", -1, -1, true, false},  // known to both statements
        {"未処分利益（利益処分）", -1, -1, false, false},
        {"[特別償却準備金]", -1, 0, false, false},
        {"現金預金", 0, 1, false, true},
        {"貸倒引当金", 0, 1, false, false},
        {"短期借入金", 0, -1, false, true},
        {"引当金（流動負債）", 0, -1, false, false},
        {"利益準備金", 0, -1, false, true},
        {"資本金", 0, -1, false, false},
        {"----------", 0, 0, false, false},
        {"取引先", 0, 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Class仕訳Func::PL_加算減算Search(c.label, Side::Debit), c.incomeDebit) << c.label;
        EXPECT_EQ(Class仕訳Func::PL_加算減算Search(c.label, Side::Credit), -c.incomeDebit) << c.label;
        EXPECT_EQ(Class仕訳Func::BS_加算減算Search(c.label, Side::Debit), c.balanceDebit) << c.label;
        EXPECT_EQ(Class仕訳Func::BS_加算減算Search(c.label, Side::Credit), -c.balanceDebit) << c.label;
        EXPECT_EQ(Class仕訳Func::PL_マイナス仕訳許可判定(c.label), c.incomeChecked) << c.label;
        EXPECT_EQ(Class仕訳Func::BS_マイナス仕訳許可判定(c.label), c.balanceChecked) << c.label;
    }
}

TEST(AccountRules, EveryListedAccountHasARuleAndTheListsHaveTheirLengths) {
    EXPECT_EQ(IncomeStatementAccounts().size(), 32u);
    EXPECT_EQ(BalanceSheetAccounts().size(), 49u);
    EXPECT_EQ(AppropriationAccounts().size(), 9u);
    for (const auto* list : {&IncomeStatementAccounts(), &BalanceSheetAccounts(), &AppropriationAccounts()}) {
        for (const auto& label : *list) EXPECT_EQ(IsKnownAccount(label), label != "----------") << label;
    }
    const auto withReserve = AppropriationAccountsWithReserve(true, 1);
    EXPECT_EQ(withReserve.size(), 5u + 4u + 1u + 4u);
    EXPECT_EQ(withReserve[9], "特別損失（特別償却準備金繰入）");
    EXPECT_EQ(AppropriationAccountsWithReserve(false, 2)[7], "任意積立金（特別償却準備金）");
}

TEST(AccountRules, OfWhichItemsOfTheParentAccounts) {
    EXPECT_EQ(OfWhichItem("労務費..."), "（うち労務外注費）");
    EXPECT_EQ(OfWhichItem("長期借入金"), "（社長借入金等）");
    EXPECT_EQ(OfWhichItem("積立金取崩額"), "（特別償却準備金取崩額（利益処分））");
    EXPECT_FALSE(OfWhichItem("現金預金"));
}

TEST(Distribution, ByPercentagesAndByBalances) {
    EXPECT_EQ(SpreadByPercentages(100, {33, 33, 34}), (std::vector<double>{33, 33, 34}));
    // floor(33.3) each, the remainder 1 to the largest percentage (the first of equals).
    EXPECT_EQ(SpreadByPercentages(100, {33.3, 33.3, 33.3}), (std::vector<double>{34, 33, 33}));
    EXPECT_EQ(SpreadByBalances(100, {1, 1, 1}), (std::vector<double>{34, 33, 33}));
    // 100 × 200/400 = 50, × 150/400 = 37.5 → 37, × 50/400 = 12.5 → 12; the 1 left to the largest.
    EXPECT_EQ(SpreadByBalances(100, {150, 200, 50}), (std::vector<double>{37, 51, 12}));
    // Reducible amounts summing to 0: an equal part each, unfloored.
    const auto equal = SpreadByBalances(100, {5, -5, 0});
    ASSERT_EQ(equal.size(), 3u);
    for (const double share : equal) EXPECT_DOUBLE_EQ(share, 100.0 / 3);
    // No positive reducible amount: the remainder goes to the first account.
    EXPECT_EQ(SpreadByBalances(10, {-1, -3}), (std::vector<double>{10 - 7, 7}));
}

}  // namespace
}  // namespace dorvo
