// The fiscal-year carry-forward.
#include "operations/CarryForward.h"

#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets its own sample company. File() reads the catalogue entry again on every call, so
// a call after a carry-forward sees the added period.
class CarryForwardTest : public ::testing::Test {
  protected:
    CatalogueFile File() { return test::CatalogueEntry(file_); }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

// Dates are {era year, month, day}. PeriodEnd counts the given months from the start: 12 months
// from 15/4/1 end on 16/3/31, and 6 months from 16/10/1 end on 17/3/31.
TEST(EraDates, ThePeriodAfterOneEndingOnMarch31) {
    EXPECT_EQ(DayAfter({15, 3, 31}), (EraDate{15, 4, 1}));
    EXPECT_EQ(PeriodEnd({15, 4, 1}, 12), (EraDate{16, 3, 31}));
    EXPECT_EQ(DayAfter({15, 12, 31}), (EraDate{16, 1, 1}));
    EXPECT_EQ(PeriodEnd({16, 10, 1}, 6), (EraDate{17, 3, 31}));
    EXPECT_EQ(DayAfter({16, 2, 28}), (EraDate{16, 2, 29}));  // 2004 was a leap year
}

TEST_F(CarryForwardTest, TheNewPeriodMovesTheDatesAndTheClosedYearsFigures) {
    // The closed year's end is set to 15/3/31, with 基準 equity 120,000 and 前期 equity 99, so the
    // moves below can be told apart.
    test::Execute(file_,
                  "UPDATE \"企業情報\" SET \"期末年\" = 15, \"期末月\" = 3, \"更新日\" = 31, "
                  "\"基準決算の自己資本額\" = 120000, \"前期決算の自己資本額\" = 99 WHERE \"SeqNo\" = 3");
    // Carrying forward real data (simulation 0) over 12 months gives fiscal year 49 at SeqNo 4.
    // The catalogue grows from four periods to five.
    const auto out = CarryForward(File(), 0, CarryForwardModes{}, 12);
    EXPECT_EQ(out.fiscalYear, 49);
    EXPECT_EQ(out.seqNo, 4);
    const auto file = File();
    ASSERT_EQ(file.periods.size(), 5u);
    const auto d = LoadDataset(SelectionFor(file, 4, 0), LoadCause::Other);
    const CompanyInfoRow& c = d.record.company;
    // The new period starts the day after the old end, 15/4/1, and ends 12 months later on
    // 16/3/31.
    EXPECT_EQ(c.期初年, 15);
    EXPECT_EQ(c.期初月, 4);
    EXPECT_EQ(c.更新月, 1);
    EXPECT_EQ(c.期末年, 16);
    EXPECT_EQ(c.期末月, 3);
    EXPECT_EQ(c.更新日, 31);
    EXPECT_EQ(c.申請年, 16);
    EXPECT_EQ(c.審査基準日, 31);
    // The closed year's 基準 equity, 120,000, replaces the old 前期 value of 99, and 基準 is cleared to
    // 0. The 68 of 職員数A likewise moves to B, and A is cleared.
    EXPECT_EQ(c.前期決算の自己資本額, 120000);
    EXPECT_EQ(c.基準決算の自己資本額, 0);
    EXPECT_EQ(c.建設業に従事する職員の数B, 68);
    EXPECT_EQ(c.建設業に従事する職員の数A, 0);
    EXPECT_EQ(c.営業年度, 42);
    EXPECT_EQ(c.key.データコメント, "0");
    EXPECT_EQ(c.key.データラベル, "実データ");
    // The income statement starts empty; the balance sheet is the closing one of 48期.
    EXPECT_DOUBLE_EQ(d.record.income[0].完成工事高, 0);
    const auto source = LoadDataset(SelectionFor(file, 3, 0), LoadCause::Other);
    EXPECT_DOUBLE_EQ(d.record.balance[0].資産合計, source.record.balance[0].資産合計);
    // Completed works and permit stay with the new period's own slot. Slot 1 keys the source
    // period, SeqNo 3.
    EXPECT_DOUBLE_EQ(d.record.works[0].blocks[0].completed, 468000);
    EXPECT_EQ(d.record.works[0].blocks[0].permit, 2);
    EXPECT_EQ(d.record.works[1].key.SeqNo, 3);
}

TEST_F(CarryForwardTest, FromASimulationWithTheSettingsMonthsAndModes) {
    CarryForwardModes modes;
    modes.technicalStaff = 0;
    const auto out = CarryForward(File(), 2, modes, 6);
    const auto d = LoadDataset(SelectionFor(File(), 4, 0), LoadCause::Other);
    // The new row's データコメント holds the source simulation number passed in, 2 here, where real data
    // gave "0".
    EXPECT_EQ(d.record.company.key.データコメント, "2");
    EXPECT_EQ(d.record.company.決算月数, 6);
    EXPECT_EQ(d.record.works[0].months, 6);
    // Six months from 18/10 end on 19/3.
    EXPECT_EQ(d.record.company.期初年, 18);
    EXPECT_EQ(d.record.company.期初月, 10);
    EXPECT_EQ(d.record.company.期末年, 19);
    EXPECT_EQ(d.record.company.期末月, 3);
    EXPECT_DOUBLE_EQ(d.record.balance[0].資本金, 80000);  // simulation 2's capital increase
    EXPECT_EQ(d.record.works[0].blocks[0].grade1, 0);     // staff cleared by their mode
    EXPECT_EQ(out.seqNo, 4);
}

// The preview of the options dialog is built from CarriedForward: it must be the row written.
// 48期 has 技術職員数 45, 職員数A 68 and 営業年度 41: the new period has 0, 0 (B 68) and 42.
TEST_F(CarryForwardTest, TheCarriedRecordIsWhatTheCarryForwardWrites) {
    const auto source = LoadDataset(SelectionFor(File(), 3, 0), LoadCause::Other);
    ASSERT_EQ(source.record.company.技術職員数, 45);
    ASSERT_EQ(source.record.company.建設業に従事する職員の数A, 68);
    ASSERT_EQ(source.record.company.営業年度, 41);
    CarryForwardModes modes;
    modes.social = 0;
    modes.technicalStaff = 0;
    // CarriedForward builds the new record in memory only. The written row is then compared field
    // by field against it.
    const PeriodRecord preview = CarriedForward(source.record, modes, 6);
    EXPECT_EQ(preview.company.技術職員数, 0);
    EXPECT_EQ(preview.company.建設業に従事する職員の数A, 0);
    EXPECT_EQ(preview.company.建設業に従事する職員の数B, 68);
    EXPECT_EQ(preview.company.営業年度, 42);

    CarryForward(File(), 0, modes, 6);
    const auto written = LoadDataset(SelectionFor(File(), 4, 0), LoadCause::Other);
    const CompanyInfoRow& c = written.record.company;
    const CompanyInfoRow& p = preview.company;
    // Counts of different integer types are cast to double so they fit one table.
    const auto d = [](auto v) { return static_cast<double>(v); };
    const struct {
        const char* field;
        double written, previewed;
    } fields[] = {
        {"技術職員数", d(c.技術職員数), d(p.技術職員数)},
        {"職員数A", d(c.建設業に従事する職員の数A), d(p.建設業に従事する職員の数A)},
        {"職員数B", d(c.建設業に従事する職員の数B), d(p.建設業に従事する職員の数B)},
        {"営業年度", d(c.営業年度), d(p.営業年度)},
        {"基準決算の自己資本額", d(c.基準決算の自己資本額), d(p.基準決算の自己資本額)},
        {"前期決算の自己資本額", d(c.前期決算の自己資本額), d(p.前期決算の自己資本額)},
        {"期末年", d(c.期末年), d(p.期末年)},
        {"期末月", d(c.期末月), d(p.期末月)},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.written, f.previewed) << f.field;
    EXPECT_EQ(written.record.social.賃金不払の件数, preview.social.賃金不払の件数);
    for (std::size_t b = 0; b < preview.works[0].blocks.size(); ++b)
        EXPECT_EQ(written.record.works[0].blocks[b], preview.works[0].blocks[b]) << b;
}

TEST_F(CarryForwardTest, AKeyClashAddsNothing) {
    test::Execute(
        file_, "INSERT INTO \"損益計算書\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\") VALUES ('実データ', 49, 4)");
    const std::string bytes = test::FileBytes(file_);
    // The clash throws DbError. The file stays byte-identical and still lists four periods, so
    // nothing of the carry-forward is kept.
    EXPECT_THROW(CarryForward(File(), 0, CarryForwardModes{}, 12), DbError);
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
    EXPECT_EQ(File().periods.size(), 4u);
}

}  // namespace
}  // namespace dorvo
