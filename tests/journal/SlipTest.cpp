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
        // An amount without its account is named by its line and side.
        {Slip{"", {SlipLine{"現金預金", 100, "", 0}, SlipLine{"", 0, "", 100}}}, "2行目 貸方 科目が設定されていません。"},
        {Slip{"", {SlipLine{"現金預金", 100, "短期借入金", 100}, SlipLine{}, SlipLine{"", 5, "", 5}}},
         "3行目 借方 科目が設定されていません。"},
        {Slip{"", {SlipLine{"現金預金", 0, "", 0}}}, "勘定科目の貸借設定が不正です。"},
        {One("取引先", "現金預金", 10), "借方 取引先  科目が不正です。"},
        {One("現金預金", "----------", 10), "貸方 ----------  科目が不正です。"},
        // A sample taken without amounts: accounts on both sides, every amount 0.
        {Slip{"", {SlipLine{"現金預金", 0, "短期借入金", 0}, SlipLine{"有形固定資産", 0, "長期借入金", 0}}},
         "金額が入力されていません。"},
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
    EXPECT_EQ(reverse.lines[0].memo, "返済");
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

// The change per work type travels with the line in the of-which column of its completed-works
// side, and the reverse entry takes it negated.
TEST(Slips, TheSplitOfCompletedWorksIsStoredAndReversedNegated) {
    WorkTypeAmounts split{};
    split[0] = 600;  // 土木一式
    split[2] = 400;  // 建築一式
    Slip slip{"完工",
              {SlipLine{"完成工事未収入金", 1000, "完成工事高...", 1000},
               SlipLine{"現金預金", 5, "短期借入金", 5}}};
    slip.lines[0].worksChanges = split;
    slip.approved = true;
    const JournalVoucher v = VoucherOf(slip);
    EXPECT_EQ(v.lines[0].貸方うち数, "土木一式=600;建築一式=400");
    EXPECT_EQ(v.lines[0].借方うち数, "");
    const Slip back = SlipOf(v);
    ASSERT_TRUE(back.lines[0].worksChanges);
    EXPECT_EQ(*back.lines[0].worksChanges, split);
    EXPECT_DOUBLE_EQ(back.lines[0].creditOfWhich, 0) << "the split is no amount of a sub-item";
    EXPECT_FALSE(back.lines[1].worksChanges);

    const Slip reverse = ReverseSlip(back);
    EXPECT_EQ(reverse.lines[0].debitAccount, "完成工事高...");
    ASSERT_TRUE(reverse.lines[0].worksChanges);
    EXPECT_DOUBLE_EQ((*reverse.lines[0].worksChanges)[0], -600);
    EXPECT_DOUBLE_EQ((*reverse.lines[0].worksChanges)[2], -400);
    EXPECT_EQ(VoucherOf(reverse).lines[0].借方うち数, "土木一式=-600;建築一式=-400");
    EXPECT_EQ(SlipOf(VoucherOf(reverse)).lines[0].worksChanges, reverse.lines[0].worksChanges);
}

Slip Approved(Slip slip) {
    slip.approved = true;
    return slip;
}

// A reversal carries the number of the slip it reverses in every line's 備考 and in its title; a
// slip is reversed once, and only an approved slip is.
TEST(Slips, AReversalIsMarkedAndASlipIsReversedOnce) {
    Slip loan{
        "借入",
        {SlipLine{"現金預金", 100, "短期借入金", 100, "借入"}, SlipLine{"有形固定資産", 50, "未払金", 50}}};
    loan.lines[1].remark = "備考あり";
    std::vector<Slip> slips = {Approved(One("外注費", "現金預金", 10)), Approved(loan),
                               One("現金預金", "資本金", 7)};
    EXPECT_FALSE(CheckReversal(slips, 1));
    const Slip reversal = ReversalOf(slips, 1);
    EXPECT_EQ(reversal.title, "借入（逆仕訳：伝票番号 2）");
    EXPECT_EQ(reversal.lines[0].remark, "逆仕訳：伝票番号 2");
    EXPECT_EQ(reversal.lines[1].remark, "逆仕訳：伝票番号 2 備考あり");
    EXPECT_EQ(reversal.lines[0].memo, "借入");
    EXPECT_EQ(reversal.lines[0].debitAccount, "短期借入金");
    EXPECT_FALSE(reversal.approved);
    EXPECT_EQ(ReversedSlipNumber(reversal), 2u);
    EXPECT_FALSE(ReversedSlipNumber(loan));

    // The mark is read back from the stored lines; a draft reversal counts as well.
    slips.push_back(SlipOf(VoucherOf(reversal)));
    struct Case {
        std::size_t index;
        bool reversed;
        const char* refusal;  // nullptr: may be reversed
    } const cases[] = {
        {0, false, nullptr},
        {1, true, "この伝票は逆仕訳済みです。"},
        {2, false, "逆仕訳は承認済みの伝票にのみできます。"},
        {3, false, "逆仕訳は承認済みの伝票にのみできます。"},
        {9, false, "逆仕訳は承認済みの伝票にのみできます。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReversed(slips, c.index), c.reversed) << c.index;
        const auto refused = CheckReversal(slips, c.index);
        EXPECT_EQ(refused.has_value(), c.refusal != nullptr) << c.index;
        if (refused && c.refusal) {
            EXPECT_EQ(refused->text, c.refusal);
            EXPECT_EQ(refused->title, "逆仕訳");
        }
    }

    // A reversal, once approved, may be reversed in turn: the new one names only it.
    slips[3].approved = true;
    const Slip again = ReversalOf(slips, 3);
    EXPECT_EQ(again.title, "借入（逆仕訳：伝票番号 4）");
    EXPECT_EQ(again.lines[1].remark, "逆仕訳：伝票番号 4 備考あり");
    EXPECT_EQ(again.lines[0].debitAccount, "現金預金");
    slips.push_back(again);
    EXPECT_TRUE(IsReversed(slips, 3));
    EXPECT_TRUE(IsReversed(slips, 1)) << "still reversed by slip 4";
}

// The number in the mark is the one the file gives the slip: a slip naming no account is not
// written, so the slips after it move up when the journal is read back.
TEST(Slips, AReversalNamesTheSlipByItsNumberInTheFile) {
    const Slip unnamed{"", {SlipLine{"", 10, "", 10}}};
    std::vector<Slip> slips = {unnamed, Approved(One("現金預金", "短期借入金", 100))};
    const Slip reversal = ReversalOf(slips, 1);
    EXPECT_EQ(ReversedSlipNumber(reversal), 1u);
    slips.push_back(reversal);
    EXPECT_TRUE(IsReversed(slips, 1));
    const std::vector<Slip> read = {slips[1], slips[2]};  // as the file gives them back
    EXPECT_TRUE(IsReversed(read, 0));
    const auto refused = CheckReversal(read, 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "この伝票は逆仕訳済みです。");
}

}  // namespace
}  // namespace dorvo
