// What the journal window checks while a slip is typed, on the sample company's simulation.
#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "journal/WorkingBalances.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// tmp_ is declared first, so the folder exists before sim_ copies the sample company into it.
class WorkingBalancesTest : public ::testing::Test {
  protected:
    test::TempFolder tmp_;
    LoadedDataset sim_ =
        LoadDataset(test::SampleSelection(test::MakeSampleCompany(tmp_.Path()), 3, 1), LoadCause::Switch);
    // A copy of the current income row. statements_ is built from it, so a test can change it and
    // the checks see the change while sim_ stays as loaded.
    IncomeStatementRow current_ = sim_.record.income.at(0);
    SlipStatements statements_{current_, sim_.record.income.at(1), sim_.record.balance.at(0),
                               sim_.record.link.currentAssetBase};
};

// The debit lowers a liability: exactly its balance leaves 0 and passes, one more is refused. The
// credit raises it and is never short. Crediting an expense past its balance is refused. 法人税等調整額,
// 資本金 and an unknown label draw no notice at any amount.
TEST_F(WorkingBalancesTest, TypedAmountsAreCheckedAgainstTheBalanceBySide) {
    const double borrowings = sim_.record.balance[0].短期借入金;
    ASSERT_GT(borrowings, 0);
    EXPECT_EQ(AccountBalance(statements_, "短期借入金"), borrowings);
    EXPECT_EQ(AccountBalance(statements_, "材料費"), current_.材料費);
    struct Case {
        const char* label;
        Side side;
        double amount;
        bool refused;
    };
    const Case cases[] = {
        {"短期借入金", Side::Debit, borrowings, false},       // down to exactly 0
        {"短期借入金", Side::Debit, borrowings + 1, true},    // below 0
        {"短期借入金", Side::Credit, 1.0e9, false},           // the credit side raises it
        {"材料費", Side::Credit, current_.材料費 + 1, true},  // an expense lowered below 0
        {"法人税等調整額", Side::Credit, 1.0e9, false},       // may become negative
        {"資本金", Side::Debit, 1.0e9, false},                // no balance check
        {"存在しない科目", Side::Debit, 1.0e9, false},
    };
    for (const auto& c : cases) {
        const auto notice = CheckTypedAmount(statements_, c.label, c.side, c.amount);
        EXPECT_EQ(notice.has_value(), c.refused) << c.label << " " << c.amount;
        if (notice) {
            EXPECT_EQ(notice->text, "指定された科目の残高が不足します。\n再入力して下さい。");
            EXPECT_EQ(notice->title, "仕訳の残高チェック");
        }
    }
    // A debit raises cash and a credit lowers it. 売上高 gets no text.
    EXPECT_EQ(IncreaseText("現金預金", Side::Debit), "加算");
    EXPECT_EQ(IncreaseText("現金預金", Side::Credit), "減算");
    EXPECT_EQ(IncreaseText("売上高", Side::Credit), "");
}

// With うち労務外注費 at 0, 労務費... asks for its of-which part only when the last argument is true. With
// 300 it asks either way. 完成工事高... asks regardless, and 現金預金 never asks.
TEST_F(WorkingBalancesTest, OfWhichPartsAreAskedForAndCheckedOnTheSubItem) {
    current_.うち労務外注費 = 0;
    EXPECT_TRUE(AsksOfWhich(statements_, "完成工事高...", false));
    EXPECT_FALSE(AsksOfWhich(statements_, "労務費...", false));
    EXPECT_TRUE(AsksOfWhich(statements_, "労務費...", true));
    EXPECT_FALSE(AsksOfWhich(statements_, "現金預金", true));
    current_.うち労務外注費 = 300;
    EXPECT_TRUE(AsksOfWhich(statements_, "労務費...", false));
    // Lowering labour cost by 100 may take at most the 300 of subcontracted labour with it.
    EXPECT_FALSE(CheckOfWhichAmount(statements_, "労務費...", Side::Credit, 300));
    // 301 is more than the 300 on the sub-item, so a notice comes back.
    EXPECT_TRUE(CheckOfWhichAmount(statements_, "労務費...", Side::Credit, 301));
    // A debit raises labour cost and its sub-item, so no amount is short.
    EXPECT_FALSE(CheckOfWhichAmount(statements_, "労務費...", Side::Debit, 5000));
}

}  // namespace
}  // namespace dorvo
