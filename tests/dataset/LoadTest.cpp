// Loading a dataset into the record: slots, fallbacks, link amounts and the row requirements.
#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets a fresh sample company in its own temporary folder. Load takes the period's SeqNo
// and a simulation number, with 0 meaning real data, and defaults to LoadCause::Switch.
class LoadTest : public ::testing::Test {
  protected:
    LoadedDataset Load(int seqNo, int sim, LoadCause cause = LoadCause::Switch) {
        return LoadDataset(test::SampleSelection(file_, seqNo, sim), cause);
    }
    test::TempFolder tmp_;
    // The initializer uses tmp_, which is constructed first because it is declared above.
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(LoadTest, RealDataFillsEverySlotFromTheRealRows) {
    const auto d = Load(3, 0);
    // Lengths newest first 12, 12, 6, 12 pass 35 months at the fourth period.
    EXPECT_EQ(d.selection.worksSlots, 4);
    ASSERT_EQ(d.record.works.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.record.works[static_cast<std::size_t>(k)].key.ﾀｲﾄﾙ, "実データ") << k;
        // Slots run newest first, so slot k holds the real row with SeqNo 3 - k.
        EXPECT_EQ(d.record.works[static_cast<std::size_t>(k)].key.SeqNo, 3 - k) << k;
    }
    EXPECT_EQ(d.record.works[2].months, 6);
    EXPECT_DOUBLE_EQ(d.record.works[0].blocks[0].completed, 468000);  // 土木一式 of 48期
    EXPECT_EQ(d.record.works[0].blocks[0].permit, 2);
    EXPECT_EQ(d.record.works[0].blocks[0].grade1, 8);
    EXPECT_EQ(d.record.works[0].blocks[5].grade2, 3);  // とび･土工･コンクリート2級
    EXPECT_EQ(d.record.income[1].key.SeqNo, 2);
    EXPECT_EQ(d.record.income[1].key.ﾀｲﾄﾙ, "実データ");
    EXPECT_EQ(d.record.balance[1].key.ﾀｲﾄﾙ, "実データ");
    EXPECT_EQ(d.record.previousCompany.key.SeqNo, 2);
    EXPECT_EQ(d.record.company.取得年度A, "14");
    EXPECT_EQ(d.record.company.許可番号A, "012345");
    // Real data never takes link amounts, even on a switch.
    EXPECT_FALSE(d.record.link.taken);
    EXPECT_DOUBLE_EQ(d.record.balance[0].その他流動負債, 8600);
    // The name list starts with an empty entry, so 北海道知事 sits at index 1.
    EXPECT_EQ(d.images.authorityNames.front(), "");
    EXPECT_EQ(d.images.authorityNames[1], "北海道知事");
}

// Simulation 2 of period 3 keys slot 0 by its own title. The older slots and income[1] use the
// earlier-period title, which is built from the simulation title and the selected SeqNo 3.
TEST_F(LoadTest, ASimulationTakesItsOwnEarlierRows) {
    const auto d = Load(3, 2);
    const std::string earlier = "ｼﾐｭﾚｰｼｮﾝ-002:実データ(3)";
    EXPECT_EQ(d.record.works[0].key.ﾀｲﾄﾙ, "ｼﾐｭﾚｰｼｮﾝ-002");
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(d.record.works[static_cast<std::size_t>(k)].key.ﾀｲﾄﾙ, earlier) << k;
    EXPECT_EQ(d.record.income[1].key.ﾀｲﾄﾙ, earlier);
    EXPECT_EQ(d.record.datasetLabel, "増資案");
    ASSERT_EQ(d.record.journal.size(), 2u);
    EXPECT_EQ(d.record.journal[1].lines.at(0).貸方科目, "資本金");
}

// The deletes remove the earlier works row for SeqNo 1, every earlier income row, and every 完工高
// row with SeqNo 0. Slot 3 then takes the real 46期 amounts but keeps the simulation's earlier key.
// Slot 4 finds no row at all and stays empty, yet it is still keyed. income[1] takes the real
// amounts under simulation 1's label.
TEST_F(LoadTest, AMissingEarlierRowFallsBackToTheRealRowUnderTheSimulationsKey) {
    const std::string earlier = "ｼﾐｭﾚｰｼｮﾝ-001:実データ(3)";
    test::Execute(file_, "DELETE FROM \"完工高\" WHERE \"ﾀｲﾄﾙ\" = '" + earlier + "' AND \"SeqNo\" = 1");
    test::Execute(file_, "DELETE FROM \"損益計算書\" WHERE \"ﾀｲﾄﾙ\" = '" + earlier + "'");
    test::Execute(file_, "DELETE FROM \"完工高\" WHERE \"SeqNo\" = 0");  // neither row of 45期 exists now
    const auto d = Load(3, 1);
    const WorkTypeRow& slot3 = d.record.works[2];
    EXPECT_EQ(slot3.key.ﾀｲﾄﾙ, earlier);
    EXPECT_EQ(slot3.key.SeqNo, 1);
    EXPECT_EQ(slot3.key.事業年度, 46);
    EXPECT_DOUBLE_EQ(slot3.blocks[0].completed, 205000);  // the real amount of 46期
    const WorkTypeRow& slot4 = d.record.works[3];
    EXPECT_EQ(slot4.key.ﾀｲﾄﾙ, earlier);
    EXPECT_EQ(slot4.key.SeqNo, 0);
    EXPECT_DOUBLE_EQ(slot4.blocks[0].completed, 0);  // empty, but with the expected key
    const IncomeStatementRow& is2 = d.record.income[1];
    EXPECT_EQ(is2.key.ﾀｲﾄﾙ, earlier);
    EXPECT_EQ(is2.key.データラベル, "借入金圧縮案");
    EXPECT_GT(is2.完成工事高, 0);
}

// On a switch, 仕訳_その他流動負債 1200 is added to the stored 8600, giving 9800. The other journal amounts
// are recorded in link, and with 連動_流動資産 at 0 the base falls back to その他流動資産, 4200.
// LoadCause::Other takes nothing.
TEST_F(LoadTest, OpeningASimulationAddsItsJournalLiabilitiesOnlyOnASwitch) {
    test::Execute(file_,
                  "UPDATE \"貸借対照表\" SET \"仕訳_その他流動負債\" = 1200, \"仕訳_未払法人税\" = 300, "
                  "\"連動_流動資産\" = 0 WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-001'");
    test::Execute(
        file_,
        "UPDATE \"損益計算書\" SET \"仕訳税\" = 77, \"債務免除益\" = 5 WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-001'");
    const auto switched = Load(3, 1, LoadCause::Switch);
    EXPECT_TRUE(switched.record.link.taken);
    EXPECT_DOUBLE_EQ(switched.record.balance[0].その他流動負債, 8600 + 1200);
    EXPECT_DOUBLE_EQ(switched.record.link.journalOtherCurrentLiabilities, 1200);
    EXPECT_DOUBLE_EQ(switched.record.link.journalUnpaidTax, 300);
    EXPECT_DOUBLE_EQ(switched.record.link.journalTax, 77);
    EXPECT_DOUBLE_EQ(switched.record.link.debtForgiveness, 5);
    EXPECT_DOUBLE_EQ(switched.record.link.currentAssetBase, 4200);  // 連動_流動資産 is 0: その他流動資産
    const auto other = Load(3, 1, LoadCause::Other);
    EXPECT_FALSE(other.record.link.taken);
    EXPECT_DOUBLE_EQ(other.record.balance[0].その他流動負債, 8600);
}

// Each case deletes rows a period-3 real-data load needs. The load must throw LoadError, and its
// message must contain the table's name.
TEST_F(LoadTest, AFileWithoutTheRequiredRowsIsRefusedNamingTheTable) {
    struct Case {
        const char* sql;
        const char* table;
    };
    const Case cases[] = {
        {"DELETE FROM \"貸借対照表\" WHERE \"SeqNo\" <> 3 OR \"ﾀｲﾄﾙ\" <> '実データ'", "貸借対照表"},
        {"DELETE FROM \"社会性等\" WHERE \"SeqNo\" = 3", "社会性等"},
        {"DELETE FROM \"申請許可\"", "申請許可"},
        {"DELETE FROM \"完工高\" WHERE \"SeqNo\" < 3", "完工高"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder and sample file, so the deletions of earlier cases do not
        // pile up.
        test::TempFolder tmp;
        const auto file = test::MakeSampleCompany(tmp.Path());
        test::Execute(file, c.sql);
        try {
            LoadDataset(test::SampleSelection(file, 3, 0), LoadCause::Switch);
            ADD_FAILURE() << c.table << ": the load should fail";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoadTest, JournalLinesGroupIntoVouchersKeepingEveryStoredLine) {
    for (int line = 1; line <= 22; ++line) {
        test::Execute(file_,
                      "INSERT INTO \"仕訳_2\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", \"伝票番号\", \"行番号\", "
                      "\"借方科目\") "
                      "VALUES ('ｼﾐｭﾚｰｼｮﾝ-001', 48, 3, 9, " +
                          std::to_string(line) + ", '経費')");
    }
    auto d = Load(3, 1);
    ASSERT_EQ(d.record.journal.size(), 2u);  // voucher 1 of the sample, then voucher 9
    // The 20-line limit is for typing: a stored slip keeps all its lines, through a save too.
    EXPECT_EQ(d.record.journal[1].lines.size(), 22u);
    SaveDataset(d.selection, d.record, d.images);
    EXPECT_EQ(Load(3, 1).record.journal[1].lines.size(), 22u);
}

}  // namespace
}  // namespace dorvo
