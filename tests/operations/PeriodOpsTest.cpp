// Deleting the last period and renumbering a fiscal year.
#include "operations/PeriodOps.h"

#include <gtest/gtest.h>

#include "operations/SimulationOps.h"
#include "storage/DbError.h"
#include "storage/TableRows.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets a fresh sample company file in its own temporary folder, so operations that
// rewrite the file cannot leak into the next test.
class PeriodOpsTest : public ::testing::Test {
  protected:
    // Reads the catalogue entry from the file again on every call, so a test sees the periods as
    // they stand after the last operation.
    CatalogueFile File() { return test::CatalogueEntry(file_); }
    // Sums the rows matching the SQL condition `where` over a fixed list of ten company tables.
    // The condition is pasted into each query as it stands, so it must be valid for every one of
    // those tables.
    std::size_t Count(const std::string& where) {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        std::size_t n = 0;
        for (const auto& table : {"企業情報", "完工高", "技術職員", "申請許可", "社会性等", "損益計算書",
                                  "貸借対照表", "税務2_MAIN", "税務2_勘どころ", "仕訳_2"}) {
            // Table names are double-quoted identifiers because they are not plain ASCII words.
            auto st = db.Prepare(std::string("SELECT count(*) FROM \"") + table + "\" WHERE " + where);
            st.Step();
            n += static_cast<std::size_t>(ValueAsInteger(st.Column(0)));
        }
        return n;
    }
    test::TempFolder tmp_;
    // Declared after tmp_ so that it is initialised after the folder exists, since members
    // initialise in declaration order.
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(PeriodOpsTest, TheLastPeriodGoesWithItsSimulationsEarlierRowsAndChecklist) {
    // Adds a checklist row for SeqNo 3 under a title the sample does not use, to show that
    // deletion removes it too.
    test::Execute(
        file_,
        "INSERT INTO \"税務2_勘どころ\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\") VALUES ('実データ手動', 48, 3)");
    ASSERT_GT(Count("\"SeqNo\" = 3"), 0u);
    ASSERT_GT(Count("\"ﾀｲﾄﾙ\" LIKE '%:実データ(3)'"), 0u);
    // Rows of the earlier periods, excluding those titled as period 3's earlier-period rows
    // ('…:実データ(3)'). Those go with the deleted period even though their SeqNo is lower.
    const std::size_t earlierPeriods = Count("\"SeqNo\" < 3 AND \"ﾀｲﾄﾙ\" NOT LIKE '%:実データ(3)'");
    // An empty result means the deletion went ahead; a refusal comes back as a value.
    EXPECT_FALSE(DeleteLastPeriod(File(), 3));
    EXPECT_EQ(Count("\"SeqNo\" = 3"), 0u);
    EXPECT_EQ(Count("\"ﾀｲﾄﾙ\" LIKE '%:実データ(3)'"), 0u);
    EXPECT_EQ(Count("\"SeqNo\" < 3"), earlierPeriods) << "the earlier periods keep every row";
    // The sample has four periods, so three remain.
    EXPECT_EQ(File().periods.size(), 3u);
}

TEST_F(PeriodOpsTest, OnlyTheLastOfTwoOrMorePeriodsCanBeDeleted) {
    // Index 2 is not the last of the four periods, so the call comes back refused.
    EXPECT_TRUE(DeleteLastPeriod(File(), 2));
    // Deletes indices 3, 2 and 1 in turn, each being the last at its turn.
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(DeleteLastPeriod(File(), 3 - i));
    // With one period left, deleting index 0 is refused, so a file always keeps at least one
    // period.
    EXPECT_TRUE(DeleteLastPeriod(File(), 0));
    EXPECT_EQ(File().periods.size(), 1u);
}

TEST_F(PeriodOpsTest, RenumberingMovesEveryRowOfTheYearAndRefusesATakenYear) {
    // 48期 cannot take 47 because that year is already in use; the refusal carries the message
    // shown to the user.
    const auto taken = RenumberFiscalYear(File(), 48, 47);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->text, "第47期は既に存在します。別の事業年度を入力して下さい。");
    EXPECT_TRUE(RenumberFiscalYear(File(), 48, 1001));
    // A year must keep the periods in their order: 46期 lies between 45期 and 47期.
    const auto past = RenumberFiscalYear(File(), 46, 50);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->text, "事業年度は第45期より大きく第47期より小さい数で入力して下さい。");
    EXPECT_EQ(RenumberFiscalYear(File(), 45, 46)->text,
              "第46期は既に存在します。別の事業年度を入力して下さい。");
    // 45期 is the first period, but its earlier-period rows hold 44 (and the works 43).
    EXPECT_EQ(RenumberFiscalYear(File(), 45, 49)->text,
              "事業年度は第44期より大きく第46期より小さい数で入力して下さい。");
    // No period is 44期 or 43期: the year is refused for its order, not as taken.
    EXPECT_EQ(RenumberFiscalYear(File(), 45, 44)->text,
              "事業年度は第44期より大きく第46期より小さい数で入力して下さい。");
    EXPECT_EQ(RenumberFiscalYear(File(), 45, 43)->text,
              "事業年度は第44期より大きく第46期より小さい数で入力して下さい。");
    EXPECT_EQ(RenumberFiscalYear(File(), 48, 40)->text, "事業年度は第47期より大きい数で入力して下さい。");
    EXPECT_FALSE(RenumberFiscalYear(File(), 48, 48));
    // Rows of year 48 across the ten tables, counted before the move so that the same number can
    // be looked for under 60 afterwards.
    const std::size_t rows48 = Count("\"事業年度\" = 48");
    EXPECT_FALSE(RenumberFiscalYear(File(), 48, 60));
    EXPECT_EQ(Count("\"事業年度\" = 48"), 0u);
    EXPECT_EQ(Count("\"事業年度\" = 60"), rows48);
    // The last period of the catalogue now carries year 60.
    EXPECT_EQ(File().periods.back().fiscalYear, 60);
}

TEST_F(PeriodOpsTest, ALastPeriodMovedBelowItsPredecessorIsToldTheOrderUnlessThePeriodExists) {
    // Periods 45, 46, 47 and 50; the earlier-period rows of 45期 hold 44 and 43.
    ASSERT_FALSE(RenumberFiscalYear(File(), 48, 50));
    const std::string above47 = "事業年度は第47期より大きい数で入力して下さい。";
    const struct {
        int to;
        std::string text;
    } cases[] = {
        {44, above47},
        {43, above47},
        {41, above47},
        {30, above47},
        {47, "第47期は既に存在します。別の事業年度を入力して下さい。"},
        {45, "第45期は既に存在します。別の事業年度を入力して下さい。"},
    };
    for (const auto& c : cases) {
        const auto refused = RenumberFiscalYear(File(), 50, c.to);
        ASSERT_TRUE(refused) << c.to;
        EXPECT_EQ(refused->text, c.text) << c.to;
    }
    EXPECT_EQ(File().periods.back().fiscalYear, 50);
}

TEST_F(PeriodOpsTest, AFailureHalfWayLeavesTheFileAsItWas) {
    const std::string bytes = test::FileBytes(file_);
    // Step hook handed to each operation: it throws once the operation reaches its "完工高" step, so
    // the failure strikes after some work is already done.
    const auto fail = [](std::string_view step) {
        if (step == "完工高")
            throw DbError("disk full");
    };
    EXPECT_THROW(DeleteLastPeriod(File(), 3, fail), DbError);
    EXPECT_THROW(RenumberFiscalYear(File(), 48, 60, fail), DbError);
    // Byte-for-byte equality means both operations undid their partial writes before the exception
    // left them.
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

}  // namespace
}  // namespace dorvo
