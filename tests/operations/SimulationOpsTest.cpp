// Adding, renaming and deleting simulations.
#include "operations/SimulationOps.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "exchange/RecordJson.h"
#include "operations/Refusal.h"
#include "storage/TableRows.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class SimulationOpsTest : public ::testing::Test {
  protected:
    CatalogueFile File() { return test::CatalogueEntry(file_); }
    // A JSON snapshot of the company tables. DiffCompanyTables of two snapshots gives "[]\n" when
    // no row differs.
    std::string Tables() {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        return CompanyTablesJson(db);
    }
    // "number:label:parent" of the simulations of period `index`.
    std::vector<std::string> Simulations(int index) {
        std::vector<std::string> out;
        const CatalogueFile file = File();
        for (const auto& s : file.periods[static_cast<std::size_t>(index)].simulations) {
            // Number, label and parent (the source simulation, 0 for real data) are joined into
            // one string, so whole lists can be compared in one assertion.
            out.push_back(std::to_string(s.number) + ":" + s.label + ":" + std::to_string(s.parent));
        }
        return out;
    }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(SimulationOpsTest, AddedFromRealDataItLoadsWithItsOwnRowsAndSavesUnchanged) {
    // Full-width and ASCII spaces around the title are trimmed, and source 0 means real data.
    // Period 2 has no simulations yet, so the new one is number 1.
    const auto added = AddSimulation(File(), 2, "\u3000 受注拡大案\u3000 ", 0);
    EXPECT_EQ(added.number, 1);
    EXPECT_EQ(added.title, "受注拡大案");
    EXPECT_EQ(Simulations(2), std::vector<std::string>{"1:受注拡大案:0"});
    auto loaded = LoadDataset(SelectionFor(File(), 2, 1), LoadCause::Switch);
    // Earlier-period rows of a simulation are titled with its prefix and the real-data label of
    // the period index, here ｼﾐｭﾚｰｼｮﾝ-001 and 実データ(2).
    const std::string earlier = "ｼﾐｭﾚｰｼｮﾝ-001:実データ(2)";
    // Slot 0 is the period itself; slots 1 to 3 are the copied earlier-period rows, all under
    // `earlier`.
    ASSERT_EQ(loaded.record.works.size(), 4u);
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_EQ(loaded.record.works[k].key.ﾀｲﾄﾙ, earlier) << k;
    EXPECT_EQ(loaded.record.works[1].blocks[0].grade1, 8);  // the staff of the earlier slot came along
    EXPECT_EQ(loaded.record.income[1].key.ﾀｲﾄﾙ, earlier);
    EXPECT_DOUBLE_EQ(loaded.record.works[0].blocks[0].completed, 445000);
    // データコメント holds the source simulation number as text: "0" for real data, "2" in the next test.
    EXPECT_EQ(loaded.record.company.key.データコメント, "0");
    // Nothing is missing: an open and save adds no row.
    const std::string before = Tables();
    SaveDataset(loaded.selection, loaded.record, loaded.images);
    EXPECT_EQ(DiffCompanyTables(before, Tables()), "[]\n");
}

TEST_F(SimulationOpsTest, AddedFromASimulationItTakesItsJournalAndTaxVariants) {
    // Seeds tax rows for simulation 2 of SeqNo 3, so the copy can be checked to carry them over.
    test::Execute(file_,
                  "INSERT INTO \"税務2_MAIN\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", \"法人税額\") "
                  "VALUES ('ｼﾐｭﾚｰｼｮﾝ-002:連動ON/手動', 48, 3, 1234)");
    test::Execute(file_,
                  "INSERT INTO \"税務2_勘どころ\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", \"金額3\") "
                  "VALUES ('ｼﾐｭﾚｰｼｮﾝ-002:連動ON/手動', 48, 3, 55)");
    // Copies simulation 2. The new number 3 follows the existing 1 and 2.
    const auto added = AddSimulation(File(), 3, "増資拡大案", 2);
    EXPECT_EQ(added.number, 3);
    const auto sim = LoadDataset(SelectionFor(File(), 3, 3), LoadCause::Switch);
    EXPECT_EQ(sim.record.journal.size(), 2u);
    EXPECT_EQ(sim.record.company.key.データコメント, "2");
    EXPECT_DOUBLE_EQ(sim.record.balance[0].資本金, 80000);  // the source simulation's capital increase
    // Tax-variant keys are re-prefixed from ｼﾐｭﾚｰｼｮﾝ-002 to the new ｼﾐｭﾚｰｼｮﾝ-003, with the suffix
    // kept.
    EXPECT_DOUBLE_EQ(sim.record.taxVariants.at("ｼﾐｭﾚｰｼｮﾝ-003:連動ON/手動").main.法人税額, 1234);
    // amounts is zero-based, so the seeded 金額3 column lands at index 2.
    EXPECT_DOUBLE_EQ(sim.record.taxChecklists.at("ｼﾐｭﾚｰｼｮﾝ-003:連動ON/手動").amounts[2], 55);
    EXPECT_EQ(Simulations(3).back(), "3:増資拡大案:2");
}

TEST_F(SimulationOpsTest, TheNewNumberFollowsTheHighestSoAGapNeverMakesTwins) {
    // Leaves simulations 1 and 5. The next number is 6 (highest + 1), not the free 2, which could
    // clash with rows still titled 002.
    test::Execute(file_, "UPDATE \"企業情報\" SET \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-005' WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002'");
    EXPECT_EQ(AddSimulation(File(), 3, "第三案", 0).number, 6);
}

TEST_F(SimulationOpsTest, TitleRulesForAddingAndRenaming) {
    // Thirty kana are accepted and thirty-one are refused, which puts the length limit exactly at
    // thirty of these characters.
    std::string kana30, kana31;
    for (int i = 0; i < 30; ++i)
        kana30 += "あ";
    kana31 = kana30 + "い";
    struct Case {
        std::string title;
        const char* text;  // nullptr: accepted
    };
    // Empty, blank, control-character and overlong titles share one message. A title equal to an
    // existing label after trimming, and the reserved 実データ, each get their own.
    const Case cases[] = {
        {"", "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"   ", "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"\u3000\u3000", "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"増資\n案", "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"増資\t案", "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"\u3000増資案 \u3000", "入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。"},
        {kana31, "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙを入力して下さい。"},
        {"増資案", "入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。"},
        {"実データ", "「実データ」はｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙにできません。"},
        {kana30, nullptr},
    };
    // Period 3 already holds simulation 1 and simulation 2, labelled 増資案.
    const CataloguePeriod period = File().periods[3];
    for (const auto& c : cases) {
        // The third argument becomes the notice's title, so adding and renaming share these checks
        // under different headings.
        const auto add = CheckSimulationTitle(period, c.title, "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙの設定");
        EXPECT_EQ(add.has_value(), c.text != nullptr) << c.title;
        if (add) {
            EXPECT_EQ(add->text, c.text);
            EXPECT_EQ(add->title, "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙの設定");
        }
    }
    // Snapshot for showing that the refused rename, rename and add below write nothing.
    const std::string before = Tables();
    try {
        // Giving simulation 1 the label of simulation 2 is a duplicate, refused under the rename
        // heading.
        RenameSimulation(File(), 3, 1, "増資案");
        ADD_FAILURE() << "a duplicate label must be refused";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.notice.title, "ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙの変更");
    }
    EXPECT_THROW(RenameSimulation(File(), 3, 1, "実データ"), Refusal);
    EXPECT_THROW(AddSimulation(File(), 3, kana31, 0), Refusal);
    EXPECT_EQ(DiffCompanyTables(before, Tables()), "[]\n");
    // Simulation 2 keeping its own label is not a duplicate; the test only needs no Refusal to be
    // thrown.
    RenameSimulation(File(), 3, 2, "増資案");  // its own label again is fine
}

TEST_F(SimulationOpsTest, RenamingRelabelsEveryRowOfTheSimulationOnly) {
    RenameSimulation(File(), 3, 1, "返済優先案");
    EXPECT_EQ(Simulations(3), (std::vector<std::string>{"1:返済優先案:0", "2:増資案:1"}));
    const auto d = LoadDataset(SelectionFor(File(), 3, 1), LoadCause::Switch);
    EXPECT_EQ(d.record.income[1].key.データラベル, "返済優先案");  // its earlier-period row too
    EXPECT_EQ(d.record.journal.at(0).lines.at(0).データラベル, "返済優先案");
    const auto other = LoadDataset(SelectionFor(File(), 3, 2), LoadCause::Switch);
    EXPECT_EQ(other.record.income[1].key.データラベル, "増資案");
}

TEST_F(SimulationOpsTest, DeletingTouchesOnlyThatSimulationsRowsAndRenumbersTheLaterOnes) {
    // Periods 1 and 2 get three simulations each; period 3 gets a third beside its two.
    for (int period : {1, 2}) {
        for (const char* t : {"一案", "二案", "三案"})
            AddSimulation(File(), period, t, 0);
    }
    AddSimulation(File(), 3, "三案", 0);  // 48期 has 1, 2 (from 1) and 3
    const std::string before = Tables();
    // Deleting simulation 1 of period 2 moves 2 and 3 down to 1 and 2, and leaves the other
    // periods' simulations alone.
    ASSERT_FALSE(DeleteSimulation(File(), 2, 1));
    EXPECT_EQ(Simulations(2), (std::vector<std::string>{"1:二案:0", "2:三案:0"}));
    EXPECT_EQ(Simulations(1).size(), 3u);
    EXPECT_EQ(Simulations(3).size(), 3u);
    // Every changed row belongs to 47期 (SeqNo 2): its simulations or their earlier-period rows.
    const auto diff = nlohmann::json::parse(DiffCompanyTables(before, Tables()));
    ASSERT_FALSE(diff.empty());
    for (const auto& d : diff) {
        const std::string row = d["row"];
        // 47期's own simulation rows (and their tax variants), or its simulations' earlier-period rows.
        static const std::regex ownRow(
            R"re(^"ｼﾐｭﾚｰｼｮﾝ-\d{3}(:連動[^"]*)?"/2(/.*)?$|^"ｼﾐｭﾚｰｼｮﾝ-\d{3}:実データ\(2\)"/)re");
        const bool own = std::regex_search(row, ownRow);
        EXPECT_TRUE(own) << d.dump();
        // A row titled with plain 実データ would be real data, which deleting a simulation must not
        // change.
        EXPECT_EQ(row.find("実データ\"/"), std::string::npos) << "a real-data row changed: " << d.dump();
    }
    // The renumbered simulation loads with its own rows under its new number.
    const auto moved = LoadDataset(SelectionFor(File(), 2, 2), LoadCause::Switch);
    EXPECT_EQ(moved.record.datasetLabel, "三案");
    // After renumbering, the earlier-period row title carries the new number, 002.
    EXPECT_EQ(moved.record.works[1].key.ﾀｲﾄﾙ, "ｼﾐｭﾚｰｼｮﾝ-002:実データ(2)");
}

TEST_F(SimulationOpsTest, ParentsFollowTheirRenumberedSimulationsAndParentsCannotBeDeleted) {
    AddSimulation(File(), 3, "三案", 0);                  // 3, parent 0
    AddSimulation(File(), 3, "四案", 3);                  // 4, made from 3
    const auto refused = DeleteSimulation(File(), 3, 1);  // 2 was made from 1
    ASSERT_TRUE(refused);
    // The refusal names the label of the simulation other simulations were made from.
    EXPECT_EQ(refused->text, "借入金圧縮案から作られたｼﾐｭﾚｰｼｮﾝがあるため削除できません。");
    // Nothing is made from 2, so it goes. 3 and 4 become 2 and 3, and 4's parent 3 follows to 2.
    ASSERT_FALSE(DeleteSimulation(File(), 3, 2));
    EXPECT_EQ(Simulations(3), (std::vector<std::string>{"1:借入金圧縮案:0", "2:三案:0", "3:四案:2"}));
}

TEST_F(SimulationOpsTest, AFailureHalfWayLeavesTheFileAsItWas) {
    const std::string bytes = test::FileBytes(file_);
    // Builds a hook that throws at the named step. Steps are table names or copy steps such as
    // "slot 1".
    const auto failAt = [](std::string_view step) {
        return [step](std::string_view s) {
            if (s == step)
                throw DbError("disk full");
        };
    };
    EXPECT_THROW(AddSimulation(File(), 3, "失敗案", 2, failAt("slot 1")), DbError);
    EXPECT_THROW(RenameSimulation(File(), 3, 1, "失敗案", failAt("完工高")), DbError);
    EXPECT_THROW(DeleteSimulation(File(), 3, 2, failAt("税務2_MAIN")), DbError);
    // Each failure came at a different point of a different operation, yet the file is
    // byte-for-byte unchanged.
    EXPECT_TRUE(test::FileBytes(file_) == bytes);
}

}  // namespace
}  // namespace dorvo
