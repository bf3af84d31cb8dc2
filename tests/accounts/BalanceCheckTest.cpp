// The balance check of a stored balance sheet and the rounding-difference adjustment.
#include <gtest/gtest.h>

#include <cmath>

#include "StatementFixtures.h"
#include "accounts/BalanceCheck.h"
#include "accounts/StatementTotals.h"

namespace dorvo {
namespace {

using testing::SampleBalanceSheet;

// The sample sheet (150,700 on both sides) with cash off by `cashChange`, totals recomputed.
BalanceSheetRow OffBy(double cashChange) {
    // Moving only cash and recomputing the totals moves total assets by cashChange; e.g. OffBy(1)
    // gives 150,701 against 150,700.
    auto row = SampleBalanceSheet();
    row.現貯金 += cashChange;
    ApplyStatutoryTotals(row);
    return row;
}

TEST(BalanceCheck, OnlyExactlyEqualTotalsBalance) {
    struct Case {
        double cashChange;
        bool balanced;
        const char* status;
    };
    // BalanceDifference equals cashChange, so it is assets minus liabilities and capital. The
    // status text keeps the sign and groups thousands; the balanced case's status goes unchecked,
    // since no marks exist.
    const Case cases[] = {
        {0, true, ""},
        {1, false, "貸借差異　= 1"},
        {-1, false, "貸借差異　= -1"},
        {1234567, false, "貸借差異　= 1,234,567"},
    };
    for (const auto& c : cases) {
        const auto row = OffBy(c.cashChange);
        EXPECT_EQ(IsBalanced(row), c.balanced) << c.cashChange;
        EXPECT_EQ(BalanceDifference(row), c.cashChange);
        const auto marks = MarkUnbalanced(row, BalancePeriod::Base);
        ASSERT_EQ(marks.has_value(), !c.balanced) << c.cashChange;
        if (marks) {
            EXPECT_EQ(marks->statusText, c.status);
        }
    }
}

TEST(BalanceCheck, UnbalancedPeriodsAreMarkedWithTheirNames) {
    const auto row = OffBy(1);
    // The same unbalanced row is marked for both periods; only the button caption differs by
    // period.
    const auto base = MarkUnbalanced(row, BalancePeriod::Base);
    const auto previous = MarkUnbalanced(row, BalancePeriod::Previous);
    ASSERT_TRUE(base && previous);
    EXPECT_EQ(base->headerCaption, "(貸借不一致)");
    EXPECT_EQ(base->buttonCaption, "基準決算\n(貸借不一致)");
    EXPECT_EQ(previous->buttonCaption, "基準決算の\n前期\n(貸借不一致)");
}

// The tax linkage re-run: each try yields the next difference of the script.
class ScriptedRepair : public BaseBalanceRepair {
  public:
    explicit ScriptedRepair(std::vector<double> differences) : differences_(std::move(differences)) {}
    void RerunTaxLinkage() override { ++reruns; }
    void Wait(int milliseconds) override { waited += milliseconds; }
    // Returns the difference scripted for the current re-run; at() throws if asked before any
    // re-run or past the script's end.
    double Difference() override { return differences_.at(static_cast<std::size_t>(reruns - 1)); }
    int reruns = 0;
    int waited = 0;

  private:
    std::vector<double> differences_;
};

TEST(BalanceCheck, BeforeLeavingTheBasePeriodGetsThreeLinkageRunsBeforeItIsReported) {
    const std::string previousText = "前期の貸借が一致していません、無視します。";
    const std::string baseText = "基準決算期の貸借が一致していません、無視します。";
    struct Case {
        double previousOff, baseOff;
        std::vector<double> afterReruns;
        int reruns;
        std::vector<std::string> texts;
    };
    // Only an unbalanced base period triggers re-runs, stopping once one reaches 0 or after three.
    // A previous-period difference is reported without any re-run, and its notice comes before the
    // base one.
    const Case cases[] = {
        {0, 0, {}, 0, {}},
        {1, 0, {}, 0, {previousText}},
        {0, 5, {3, 0}, 2, {}},  // the second re-run catches up
        {0, 5, {5, 5, 5}, 3, {baseText}},
        {-1, 2, {2, 2, 2}, 3, {previousText, baseText}},
    };
    for (const auto& c : cases) {
        ScriptedRepair repair(c.afterReruns);
        const auto notices = NoticesBeforeLeaving(OffBy(c.previousOff), OffBy(c.baseOff), repair);
        EXPECT_EQ(repair.reruns, c.reruns);
        // Each re-run is followed by a 200 ms wait.
        EXPECT_EQ(repair.waited, 200 * c.reruns);
        ASSERT_EQ(notices.size(), c.texts.size());
        for (std::size_t i = 0; i < notices.size(); ++i) {
            EXPECT_EQ(notices[i].text, c.texts[i]);
            EXPECT_EQ(notices[i].title, "Dorvo貸借対照表");
            EXPECT_EQ(notices[i].icon, NoticeIcon::Information);
        }
    }
}

TEST(BalanceCheck, TheQuestionNamesTheAccountThatTakesTheDifference) {
    const std::string intro =
        "千円単位での入力のため、貸借が一致しない場合があります。\n"
        "差額が大きすぎる場合は、入力データを見直して下さい。\n\n\n";
    // The sign chooses the account: a negative difference (assets short) goes to その他流動資産, a
    // positive one to その他流動負債. The amount is shown without its sign, with thousands grouped.
    EXPECT_EQ(AdjustmentQuestion(-1), intro + "差額 1 千円を科目｢その他流動資産｣に加算しますがいいですか？");
    EXPECT_EQ(AdjustmentQuestion(1234),
              intro + "差額 1,234 千円を科目｢その他流動負債｣に加算しますがいいですか？");
}

TEST(BalanceCheck, AdjustmentBooksTheDifferenceAndTheSheetBalances) {
    struct Case {
        double cashChange;
        BalancePeriod period;
        BalanceAdjustment::Target target;
        double newAmount;
        bool recordAsJournal;
    };
    // The sample holds その他流動資産 2,500 and その他流動負債 1,600. In these cases only the base period with a
    // liability target is recorded as a journal.
    const Case cases[] = {
        // Assets 1 over: other current liabilities 1,600 + 1; recorded as journal for the base period.
        {1, BalancePeriod::Base, BalanceAdjustment::Target::その他流動負債, 1601, true},
        {1, BalancePeriod::Previous, BalanceAdjustment::Target::その他流動負債, 1601, false},
        // Assets 1 short: other current assets 2,500 + 1.
        {-1, BalancePeriod::Base, BalanceAdjustment::Target::その他流動資産, 2501, false},
        {-37, BalancePeriod::Previous, BalanceAdjustment::Target::その他流動資産, 2537, false},
    };
    for (const auto& c : cases) {
        auto row = OffBy(c.cashChange);
        const auto adjustment = ApplyBalanceAdjustment(row, c.period);
        ASSERT_TRUE(adjustment) << c.cashChange;
        EXPECT_EQ(adjustment->target, c.target);
        EXPECT_EQ(adjustment->amount, std::abs(c.cashChange));
        EXPECT_EQ(adjustment->newAmount, c.newAmount);
        EXPECT_EQ(adjustment->recordAsJournalLiabilities, c.recordAsJournal);
        EXPECT_TRUE(IsBalanced(row)) << c.cashChange;
        // The totals moved with the line exactly as recomputing them would.
        auto recomputed = row;
        // Recomputing a copy checks that the adjustment moved each affected total by exactly the
        // booked amount.
        ApplyStatutoryTotals(recomputed);
        EXPECT_EQ(recomputed.流動資産合計, row.流動資産合計);
        EXPECT_EQ(recomputed.流動負債合計, row.流動負債合計);
        EXPECT_EQ(recomputed.資産合計, row.資産合計);
        EXPECT_EQ(recomputed.負債資本合計, row.負債資本合計);
    }
    auto balanced = SampleBalanceSheet();
    // A balanced sheet yields no adjustment and leaves both target lines untouched.
    EXPECT_FALSE(ApplyBalanceAdjustment(balanced, BalancePeriod::Base));
    EXPECT_EQ(balanced.その他流動資産, 2500);
    EXPECT_EQ(balanced.その他流動負債, 1600);
}

}  // namespace
}  // namespace dorvo
