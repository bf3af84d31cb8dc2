// Approved slip lines posted into a simulation's stored statements.
#include <gtest/gtest.h>

#include <functional>

#include "journal/StatementPosting.h"

namespace dorvo {
namespace {

// Each case builds its own Fixture. Every posting is read back through the named rows, so s must
// reach those members, and it is declared after them so that they exist when it is built.
struct Fixture {
    IncomeStatementRow current, previous;
    BalanceSheetRow balance;
    LinkAmounts link;
    StoredStatements s{current, previous, balance, link};

    // Posts the credit before the debit, the same order as a slip, then recomputes the totals.
    // Without the recompute, 資産合計, 負債資本合計 and the profit carried to the sheet would keep their old
    // values.
    void Line(const char* debit, const char* credit, double amount, double debitOfWhich = 0) {
        PostSlipLine(s, credit, Side::Credit, amount);
        PostSlipLine(s, debit, Side::Debit, amount, debitOfWhich);
        RecomputeStoredStatements(s);
    }
};

TEST(StatementPosting, CashAgainstBorrowingsRaisesBothAndTheSheetBalances) {
    Fixture f;
    f.Line("現金預金", "短期借入金", 100);
    EXPECT_DOUBLE_EQ(f.balance.現貯金, 100);
    EXPECT_DOUBLE_EQ(f.balance.短期借入金, 100);
    EXPECT_DOUBLE_EQ(f.balance.資産合計, 100);
    EXPECT_DOUBLE_EQ(f.balance.負債資本合計, 100);
}

// Trace: capital 1,000 brings cash to 1,000. Materials 50 paid in cash leave 950 and a profit of
// −50, which the sheet carries as 当期末処分利益 −50. So 950 = 1,000 − 50 on both sides.
TEST(StatementPosting, ACostPaidInCashLowersTheProfitCarriedToTheBalanceSheet) {
    Fixture f;
    f.Line("現金預金", "資本金", 1000);
    f.Line("材料費", "現金預金", 50);
    EXPECT_DOUBLE_EQ(f.current.材料費, 50);
    EXPECT_DOUBLE_EQ(f.current.当期未処分利益, -50);
    EXPECT_DOUBLE_EQ(f.balance.当期末処分利益, -50);
    EXPECT_DOUBLE_EQ(f.balance.現貯金, 950);
    EXPECT_DOUBLE_EQ(f.balance.資産合計, f.balance.負債資本合計);
}

// Each case posts one line to fresh books without a recompute, so moved reads the posted field
// itself, not a total. An of-which amount lands on its sub-item: 有形固定資産 500 with 200 puts 200 on
// 土地. A parenthesised sub-item label moves both the sub-item and its parent: 70 twice is 140. Tax
// postings go to the link amounts, not the statement lines, and a credit counts negative.
TEST(StatementPosting, WhereEachKindOfAccountLands) {
    struct Case {
        const char* label;
        Side side;
        double amount, ofWhich;
        std::function<double(const Fixture&)> moved;
        double expected;
    };
    const Case cases[] = {
        // The appropriation paid out in this period is the previous period's; with （利益処分）
        // it is this period's own.
        {"株主配当金", Side::Credit, 100, 0, [](const Fixture& f) { return f.previous.配当金; }, 100},
        {"株主配当金", Side::Credit, 100, 0, [](const Fixture& f) { return f.current.配当金; }, 0},
        {"株主配当金（利益処分）", Side::Credit, 100, 0, [](const Fixture& f) { return f.current.配当金; }, 100},
        // The tax line follows the linkage; the journal tax keeps the posting.
        {"法人税､住民税及び事業税", Side::Debit, 100, 0, [](const Fixture& f) { return f.link.journalTax; }, 100},
        {"法人税､住民税及び事業税", Side::Credit, 100, 0, [](const Fixture& f) { return f.link.journalTax; }, -100},
        {"法人税､住民税及び事業税", Side::Debit, 100, 0, [](const Fixture& f) { return f.current.法人税住民税及び事業税; }, 0},
        {"未払法人税等", Side::Credit, 80, 0, [](const Fixture& f) { return f.link.journalUnpaidTax; }, 80},
        {"未払法人税等", Side::Credit, 80, 0, [](const Fixture& f) { return f.balance.未払法人税等; }, 0},
        {"有形固定資産", Side::Debit, 500, 200, [](const Fixture& f) { return f.balance.有形固定資産; }, 500},
        {"有形固定資産", Side::Debit, 500, 200, [](const Fixture& f) { return f.balance.土地; }, 200},
        {"（うち土地）", Side::Debit, 70, 0, [](const Fixture& f) { return f.balance.有形固定資産 + f.balance.土地; }, 140},
        {"特別利益", Side::Credit, 300, 100, [](const Fixture& f) { return f.current.債務免除益; }, 100},
        {"特別利益", Side::Credit, 300, 100, [](const Fixture& f) { return f.link.debtForgiveness; }, 100},
        {"（債務免除益）", Side::Credit, 40, 0, [](const Fixture& f) { return f.current.特別利益 + f.current.債務免除益; }, 80},
        {"受取手形...", Side::Debit, 100, 30, [](const Fixture& f) { return f.current.受取手形割引高; }, 30},
        {"長期借入金", Side::Credit, 100, 60, [](const Fixture& f) { return f.current.社長借入金等; }, 60},
        {"（社長借入金等）", Side::Credit, 60, 0, [](const Fixture& f) { return f.balance.長期借入金; }, 60},
        {"（交際費）", Side::Debit, 25, 0, [](const Fixture& f) { return f.current.交際費 + f.current.販売費及び一般管理費; }, 50},
        {"その他流動資産", Side::Debit, 90, 0, [](const Fixture& f) { return f.link.currentAssetBase; }, 90},
        {"（特別償却準備金積立額（利益処分））", Side::Credit, 10, 0,
         [](const Fixture& f) { return f.current.特別償却準備金積立額 + f.current.任意積立金積立額; }, 20},
    };
    // A new Fixture per case keeps the postings of earlier cases out of each check.
    for (const auto& c : cases) {
        Fixture f;
        PostSlipLine(f.s, c.label, c.side, c.amount, c.ofWhich);
        EXPECT_DOUBLE_EQ(c.moved(f), c.expected) << c.label;
    }
}

}  // namespace
}  // namespace dorvo
