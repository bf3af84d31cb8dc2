// Posting to the working balance sheet by account label.
#include <gtest/gtest.h>

#include <cmath>

#include "StatementFixtures.h"
#include "accounts/BalanceSheet.h"

namespace dorvo {
namespace {

using testing::ExpectMoves;
using testing::LoadSheet;
using testing::Move;
using testing::SampleBalanceSheet;
using testing::Snapshot;

// Checks BsKamokuAdd, which posts an amount times a sign to the sheet member a label names. It
// returns 0 and writes that label's shown balance, or returns -1 and leaves both the sheet and the
// balance alone. Every case copies one loaded sample sheet, posts to it, and compares a Snapshot
// with the one taken before through ExpectMoves, so only the listed members may move. Long-term
// debt postings are shared between loans and bonds by what each holds. The
// other-current-liabilities aggregate takes in journal postings only once BsAcctionEx has run.
貸借対照表 LoadSample() { return LoadSheet(SampleBalanceSheet()); }

// One posting rule: each named member moves by sign × 7 × perUnit; the balance shown is
// `balance` + sign × 7 × `balancePerUnit`. Worked out on the sample sheet.
struct Effect {
    // Member name as Snapshot and ExpectMoves spell it.
    const char* name;
    // Share of the signed 7 that this member takes; 0.75 with sign +1 moves it by 5.25.
    double perUnit;
};
struct PostingCase {
    const char* label;
    std::vector<Effect> effects;
    // Balance the label shows on the loaded sample, before the posting.
    double balance;
    // Set to 0 where the balance written back is a line the posting does not move, so it stays at
    // the loaded 1,800.
    double balancePerUnit;
};

// A trailing full stop makes a different label: "その他流動資産." moves kその他流動資産 and shows 5,200, while
// "その他流動資産" moves the plain line and shows 2,500.
const PostingCase kPostingCases[] = {
    {"現金預金", {{"p現預金", 1}}, 50000, 1},
    {"受取手形...", {{"p受取手形", 1}}, 8000, 1},
    {"受取勘定", {{"p受取勘定", 1}}, 42000, 1},
    {"完成工事未収入金", {{"p完成工事未収入金", 1}}, 30000, 1},
    {"売掛金", {{"p売掛金", 1}}, 4000, 1},
    {"有価証券", {{"p有価証券", 1}}, 1500, 1},
    {"未成工事支出金", {{"p未成工事支出金", 1}}, 6000, 1},
    {"短期貸付金", {{"p短期貸付金", 1}}, 1000, 1},
    {"その他流動資産", {{"pその他流動資産", 1}}, 2500, 1},
    {"貸倒引当金", {{"p貸倒引当金", 1}}, -300, 1},
    {"有形固定資産", {{"p有形固定資産", 1}}, 40000, 1},
    {"無形固定資産", {{"p無形固定資産", 1}}, 800, 1},
    {"投資有価証券", {{"p投資有価証券", 1}}, 3000, 1},
    {"長期貸付金", {{"p長期貸付金", 1}}, 700, 1},
    {"保険積立金", {{"p保険積立金", 1}}, 1200, 1},
    {"その他固定資産", {{"pその他固定資産", 1}}, 900, 1},
    {"支払手形", {{"p支払手形", 1}}, 7000, 1},
    {"工事未払金", {{"p工事未払金", 1}}, 20000, 1},
    {"買掛金", {{"p買掛金", 1}}, 3000, 1},
    {"未払金", {{"p未払金", 1}}, 2000, 1},
    {"未成工事受入金", {{"p未成工事受入金", 1}}, 5000, 1},
    {"長期借入金", {{"p長期借入金", 1}}, 15000, 1},
    {"社債", {{"p社債", 1}}, 5000, 1},
    {"その他固定負債", {{"pその他固定負債", 1}}, 1000, 1},
    {"資本金", {{"p資本金", 1}}, 20000, 1},
    {"資本準備金", {{"p資本準備金", 1}}, 5000, 1},
    {"利益準備金", {{"p利益準備金", 1}}, 2000, 1},
    {"任意積立金", {{"p任意積立金", 1}}, 8000, 1},
    {"評価差額金", {{"p評価差額金", 1}}, 500, 1},
    {"自己株式", {{"p自己株式", 1}}, -400, 1},
    {"繰延税金資産", {{"p繰延税金資産", 1}}, 500, 1},
    {"長期繰延税金資産", {{"p長期繰延税金資産", 1}}, 400, 1},
    {"繰延税金負債", {{"p繰延税金負債", 1}}, 200, 1},
    {"長期繰延税金負債", {{"p長期繰延税金負債", 1}}, 300, 1},
    {"その他資本剰余金", {{"pその他資本剰余金", 1}}, 1000, 1},
    {"その他流動資産.", {{"kその他流動資産", 1}}, 5200, 1},
    {"（うち土地）", {{"p土地", 1}}, 15000, 1},
    {"貸倒引当金(固定資産)", {{"p固産引当金", 1}}, -100, 1},
    {"固定資産", {{"p固定資産", 1}}, 46900, 1},
    {"繰延資産合計", {{"p繰延資産合計", 1}}, 600, 1},
    {"繰延資産", {{"p繰延資産合計", 1}}, 600, 1},
    {"支払勘定", {{"p支払勘定", 1}}, 30000, 1},
    {"短期借入金", {{"p短期借入金", 1}}, 10000, 1},
    {"短期借入金.", {{"p短期借入金", 1}}, 10000, 1},
    // 15,000 : 5,000 → three quarters and one quarter.
    {"長期借入金.", {{"p長期借入金M", 1}, {"p長期借入金", 0.75}, {"p社債", 0.25}}, 20000, 1},
    {"引当金（流動負債）", {{"p引当金1", 1}}, 900, 1},
    // Kept apart as journal tax payable; the line is shown as it was.
    {"未払法人税等", {{"p仕訳未払法人税", 1}}, 1800, 0},
    {"その他流動負債", {{"p仕訳その他流動負債", 1}, {"pその他流動負債", 1}}, 1600, 1},
    {"その他流動負債.", {{"p仕訳その他流動負債", 1}, {"pその他流動負債", 1}}, 4500, 1},
    {"引当金(固定負債)", {{"p引当金2", 1}}, 1200, 1},
    {"固定負債", {{"p固定負債M", 1}}, 2500, 1},
    {"増減資", {{"p増減資", 1}}, 0, 1},
};

// Both signs are tried, so a rule that ignores the sign fails; with −1, cash shows 50,000 − 7 =
// 49,993.
TEST(BalanceSheetPosting, EachLabelMovesItsMembersAndShowsItsBalance) {
    const auto loaded = LoadSample();
    const auto before = Snapshot(loaded);
    for (const auto& c : kPostingCases) {
        for (int sign : {+1, -1}) {
            // A fresh copy for each posting keeps the cases independent; otherwise the postings
            // would pile up on one sheet.
            auto s = loaded;
            // A value no case expects, so a call that never writes the balance is caught.
            double balance = -999;
            const std::string context = std::string(c.label) + (sign > 0 ? " +7" : " -7");
            EXPECT_EQ(s.BsKamokuAdd(c.label, 7, sign, balance), 0) << context;
            EXPECT_DOUBLE_EQ(balance, c.balance + sign * 7 * c.balancePerUnit) << context;
            std::vector<Move> moves;
            for (const auto& e : c.effects)
                moves.push_back({e.name, sign * 7 * e.perUnit});
            ExpectMoves(before, Snapshot(s), moves, context);
        }
    }
}

TEST(BalanceSheetPosting, LabelsItDoesNotPostChangeNothing) {
    // Near misses of posted labels (dot count, bracket width, missing brackets), aggregates the
    // lookup knows, income-statement labels and the empty string.
    const char* const labels[] = {
        "----------",
        "受取手形",                // the line is posted as "受取手形..."
        "引当金(流動負債)",        // ASCII brackets
        "引当金（固定負債）",      // full-width brackets
        "貸倒引当金（固定資産）",  // full-width brackets
        "うち土地",
        "資本勘定",  // an aggregate the lookup knows, not a posting target
        "固定負債合計",
        "当期未処分利益",
        "未処分利益（利益処分）",
        "長期借入金..",
        "（社長借入金等）",
        "（特別償却準備金）",
        "完成工事高",
        "",
    };
    const auto loaded = LoadSample();
    const auto before = Snapshot(loaded);
    for (const char* label : labels) {
        auto s = loaded;
        // Sentinel that shows a rejected label leaves the out-parameter as it was.
        double balance = 12345;
        EXPECT_EQ(s.BsKamokuAdd(label, 7, +1, balance), -1) << label;
        EXPECT_EQ(balance, 12345) << label;
        ExpectMoves(before, Snapshot(s), {}, label);
    }
}

struct SpreadCase {
    // Loans and bonds written into the row before loading, then the change posted to the aggregate
    // label.
    double loans, bonds, change;
    // Expected parts and aggregate afterwards; in every row the aggregate is loaded loans plus
    // bonds plus the change.
    double loansAfter, bondsAfter, aggregateAfter;
};

// Worked: loans 300 and bonds 100 hold 400, so a change of 400 gives loans 400 × 300/400 = 300 and
// bonds 100, ending at 600 and 200. When the parts sum to 0, or only to a rounding residue as in
// the last row, each part takes half.
const SpreadCase kSpreadCases[] = {
    {0, 0, 1000, 500, 500, 1000},                                   // nothing to share by: half each
    {300, 100, 400, 600, 200, 800},                                 // three quarters and one quarter
    {300, 100, -200, 150, 50, 200},    {0, 500, 100, 0, 600, 600},  // all to the part that holds everything
    {300, -300, 1000, 800, 200, 1000},  // parts that cancel: half each, no division by 0
    {-250, 250, -60, -280, 220, -60},
    {0.1 + 0.2, -0.3, 100, 50.3, 49.7, 100},  // cancel only up to a rounding error: still half each
};

TEST(BalanceSheetPosting, LongTermDebtChangesAreSharedByWhatEachPartHolds) {
    for (const auto& c : kSpreadCases) {
        auto row = SampleBalanceSheet();
        row.長期借入金 = c.loans;
        row.社債 = c.bonds;
        // LoadSheet derives 長期借入金M from the edited parts, so the aggregate starts at loans plus
        // bonds.
        auto s = LoadSheet(row);
        double balance = 0;
        EXPECT_EQ(s.BsKamokuAdd("長期借入金.", c.change, +1, balance), 0);
        const std::string context =
            std::to_string(c.loans) + "/" + std::to_string(c.bonds) + " by " + std::to_string(c.change);
        EXPECT_DOUBLE_EQ(s.p長期借入金(), c.loansAfter) << context;
        EXPECT_DOUBLE_EQ(s.p社債(), c.bondsAfter) << context;
        EXPECT_DOUBLE_EQ(s.p長期借入金M(), c.aggregateAfter) << context;
        EXPECT_DOUBLE_EQ(balance, c.aggregateAfter) << context;
        // Guards the rows whose parts sum to 0 against a share computed by dividing by that total.
        EXPECT_TRUE(std::isfinite(s.p長期借入金()) && std::isfinite(s.p社債())) << context;
    }
}

TEST(BalanceSheetPosting, LongTermDebtSharesAddUpToTheChangeAfterAPartWasPostedAlone) {
    auto row = SampleBalanceSheet();
    row.長期借入金 = 300;
    row.社債 = 100;
    auto s = LoadSheet(row);
    double balance = 0;
    // Posting the loan line alone moves loans from 300 to 400, while the aggregate keeps the
    // loaded 400.
    s.BsKamokuAdd("長期借入金", 100, +1, balance);  // the aggregate is not recomputed: still 400
    // The 500 is shared 4 : 1 by the parts as they stand, so loans gain 400 and bonds 100. The
    // aggregate becomes 400 + 500 = 900, while the parts now sum to 1,000.
    s.BsKamokuAdd("長期借入金.", 500, +1, balance);
    // Shared by what the parts hold now, 400 : 100.
    EXPECT_EQ(s.p長期借入金(), 800);
    EXPECT_EQ(s.p社債(), 200);
    EXPECT_EQ(s.p長期借入金M(), 900);
}

TEST(BalanceSheetPosting, OtherCurrentLiabilitiesBalanceCountsJournalPostingsOnce) {
    auto s = LoadSample();
    double balance = 0;
    // Before any full computation, the shown balance is the loaded aggregate 4,500 plus the
    // journal 100.
    s.BsKamokuAdd("その他流動負債.", 100, +1, balance);
    EXPECT_EQ(balance, 4600);
    s.BsAcctionEx();  // the aggregate now holds the journal part
    EXPECT_EQ(s.kpその他流動負債(), 4600);
    // 4,700 = 4,600 + 100: the first 100, now held inside the aggregate, is not added a second
    // time.
    s.BsKamokuAdd("その他流動負債.", 100, +1, balance);
    EXPECT_EQ(balance, 4700);
    // The plain label also moves the journal part, which falls to 150, so the line shows 1,600 +
    // 150.
    s.BsKamokuAdd("その他流動負債", 50, -1, balance);
    EXPECT_EQ(balance, 1750);  // 1,600 + 200 − 50
}

}  // namespace
}  // namespace dorvo
