// Slips: the checks of an approval, the posting of an approved slip, the reverse entry.
#include <gtest/gtest.h>

#include "journal/Slip.h"
#include "storage/RecordFields.h"

namespace dorvo {
namespace {

struct Books {
    IncomeStatementRow current, previous;
    BalanceSheetRow balance;
    LinkAmounts link;
    Books() {
        balance.現貯金 = 1000;
        balance.短期借入金 = 300;
        balance.資本金 = 700;
        current.材料費 = 20;
    }
    SlipStatements View() const { return {current, previous, balance, 0}; }
};

Slip One(const char* debit, const char* credit, double amount) {
    return Slip{"", {SlipLine{debit, amount, credit, amount}}};
}

TEST(Slips, EachRefusalOfAnApprovalHasItsMessage) {
    const Books b;
    struct Case {
        Slip slip;
        const char* text;
    };
    const Case cases[] = {
        {Slip{"", {SlipLine{"現金預金", 100, "短期借入金", 90}}}, "貸借が一致していません。"},
        {Slip{"", {SlipLine{}}}, "科目が設定されていません。"},
        {Slip{"", {SlipLine{"現金預金", 100, "", 0}, SlipLine{"", 0, "", 100}}},
         "勘定科目の貸借設定が不正です。"},
        {Slip{"", {SlipLine{"現金預金", 0, "", 0}}}, "勘定科目の貸借設定が不正です。"},
        {One("取引先", "現金預金", 10), "借方 取引先  科目が不正です。"},
        {One("現金預金", "----------", 10), "貸方 ----------  科目が不正です。"},
    };
    for (const auto& c : cases) {
        const auto check = CheckApproval(c.slip, b.View());
        ASSERT_TRUE(check.stop()) << c.text;
        EXPECT_EQ(check.refused->text, c.text);
        EXPECT_EQ(check.refused->title, "仕訳の承認");
    }
}

TEST(Slips, CashAgainstBorrowingsApprovesAndPosts) {
    Books b;
    Slip slip = One("現金預金", "短期借入金", 100);
    EXPECT_FALSE(CheckApproval(slip, b.View()).stop());
    StoredStatements s{b.current, b.previous, b.balance, b.link};
    PostApprovedSlip(slip, s);
    EXPECT_TRUE(slip.approved);
    EXPECT_DOUBLE_EQ(b.balance.現貯金, 1100);
    EXPECT_DOUBLE_EQ(b.balance.短期借入金, 400);
}

TEST(Slips, ABalanceSheetShortageStopsAndAnIncomeShortageOnlyWarns) {
    const Books b;
    const auto borrow = CheckApproval(One("短期借入金", "現金預金", 500), b.View());
    ASSERT_TRUE(borrow.stop());
    EXPECT_EQ(borrow.refused->title, "警告　仕訳伝票の起票の際に、残高不足が発生しました。");
    EXPECT_EQ(borrow.refused->text, "短期借入金の残高が不足のため承認できません。");
    // 材料費 20 credited by 50: listed, but no balance-sheet account is short.
    const auto materials = CheckApproval(One("現金預金", "材料費", 50), b.View());
    EXPECT_FALSE(materials.stop());
    EXPECT_EQ(materials.shortages, std::vector<std::string>{"材料費の残高が不足です。"});
    // Cash paid out beyond what there is.
    const auto cash = CheckApproval(One("外注費", "現金預金", 1500), b.View());
    ASSERT_TRUE(cash.stop());
    EXPECT_EQ(cash.refused->text, "現金預金の残高が不足のため承認できません。");
    // Cash counts once the whole slip is posted: 1,500 paid out of 1,000 with 1,000 borrowed on
    // the same slip leaves 500, although the credits, posted first, take it to −500 on the way.
    const Slip financed{
        "設備",
        {SlipLine{"有形固定資産", 1500, "現金預金", 1500}, SlipLine{"現金預金", 1000, "長期借入金", 1000}}};
    const auto bought = CheckApproval(financed, b.View());
    EXPECT_FALSE(bought.stop()) << (bought.refused ? bought.refused->text : "");
}

TEST(Slips, AReverseEntryRestoresTheStoredStatements) {
    Books b;
    const Books before;
    Slip slip{
        "返済",
        {SlipLine{"短期借入金", 100, "現金預金", 100, "返済"}, SlipLine{"材料費", 15, "完成工事高", 15}}};
    StoredStatements s{b.current, b.previous, b.balance, b.link};
    PostApprovedSlip(slip, s);
    Slip reverse = ReverseSlip(slip);
    EXPECT_FALSE(reverse.approved);
    EXPECT_EQ(reverse.title, "返済");
    EXPECT_EQ(reverse.lines[1].debitAccount, "完成工事高...");
    EXPECT_EQ(reverse.lines[0].creditAccount, "短期借入金");
    PostApprovedSlip(reverse, s);
    Books expected;
    StoredStatements e{expected.current, expected.previous, expected.balance, expected.link};
    RecomputeStoredStatements(e);  // the totals of the untouched books
    RowValues now, then;
    AppendValues(b.balance, BalanceSheetFields(), now);
    AppendValues(expected.balance, BalanceSheetFields(), then);
    EXPECT_EQ(now.size(), then.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(now[i].value, then[i].value) << now[i].column;
    RowValues incomeNow, incomeThen;
    AppendValues(b.current, IncomeStatementFields(), incomeNow);
    AppendValues(expected.current, IncomeStatementFields(), incomeThen);
    for (std::size_t i = 0; i < incomeNow.size(); ++i)
        EXPECT_EQ(incomeNow[i].value, incomeThen[i].value) << incomeNow[i].column;
}

TEST(Slips, StoredLinesCarryTheProcessedFlagsOfAnApprovedSlip) {
    Slip slip = One("現金預金", "短期借入金", 100);
    slip.title = "借入金圧縮案";
    slip.lines.push_back(SlipLine{"", 0, "資本金", 0});
    slip.approved = true;
    const JournalVoucher v = VoucherOf(slip);
    ASSERT_EQ(v.lines.size(), 2u);
    EXPECT_EQ(v.lines[0].借方金額, "100");
    EXPECT_EQ(v.lines[0].借処理フラグ, "1");
    EXPECT_EQ(v.lines[1].借処理フラグ, "");
    EXPECT_EQ(v.lines[1].貸処理フラグ, "1");
    EXPECT_EQ(v.lines[0].データラベル, "借入金圧縮案");
    const Slip back = SlipOf(v);
    EXPECT_TRUE(back.approved);
    EXPECT_EQ(back.title, "借入金圧縮案");
    EXPECT_DOUBLE_EQ(back.lines[0].creditAmount, 100);
    slip.approved = false;
    EXPECT_FALSE(SlipOf(VoucherOf(slip)).approved);
}

}  // namespace
}  // namespace dorvo
