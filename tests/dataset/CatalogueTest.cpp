// The catalogue of files, periods and simulations, and the explorer tree built from it.
#include "dataset/Catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dataset/ExplorerTree.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Each test gets an empty userDb folder and a reference file beside it in a fresh temporary
// folder. A test creates its company files in userDb before calling Build, because Build scans
// that folder against the reference.
class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(userDb_);
        test::CopyReference(reference_);
    }
    DataCatalogue Build() { return BuildCatalogue(userDb_, reference_); }

    test::TempFolder tmp_;
    // Both paths are built from tmp_ in their initializers, which works only because tmp_ is
    // declared above them and is therefore constructed first.
    std::filesystem::path userDb_ = tmp_ / "userDb";
    std::filesystem::path reference_ = tmp_ / "Dorvo.qzd";
};

// Flattens each node into "key text @parentKey #image", so a whole tree can be compared in order
// against one expected list; a root has an empty parent and prints as "@ ".
std::vector<std::string> Texts(const std::vector<ExplorerNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes)
        out.push_back(n.key + " " + n.text + " @" + n.parentKey + " #" + std::to_string(n.image));
    return out;
}

// The sample's real rows have SeqNo 0 to 3. The update gives them years 12, 10, 11 and 13, so the
// catalogue must order periods by year rather than by SeqNo: SeqNo 1 comes first, then SeqNo 2,
// then SeqNo 0, and SeqNo 3 is last with the simulations.
TEST_F(CatalogueTest, PeriodsSortByFiscalYearAndSimulationsByNumber) {
    const auto file = test::MakeSampleCompany(userDb_);
    // Stored out of order: years 12, 10, 11; simulations 3 before 1.
    test::Execute(file,
                  "UPDATE \"企業情報\" SET \"事業年度\" = CASE \"SeqNo\" WHEN 0 THEN 12 WHEN 1 THEN 10 "
                  "WHEN 2 THEN 11 ELSE 13 END WHERE \"ﾀｲﾄﾙ\" = '実データ'");
    // Renaming simulation 2 to 3 leaves the numbers 1 and 3. The period lists them in number
    // order, and a lookup of 2 then returns null.
    test::Execute(file, "UPDATE \"企業情報\" SET \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-003' WHERE \"ﾀｲﾄﾙ\" = 'ｼﾐｭﾚｰｼｮﾝ-002'");
    const auto cat = Build();
    ASSERT_EQ(cat.files.size(), 1u);
    const auto& f = cat.files[0];
    EXPECT_EQ(f.name, "山河建設");
    ASSERT_EQ(f.periods.size(), 4u);
    EXPECT_EQ(f.periods[0].fiscalYear, 10);
    EXPECT_EQ(f.periods[0].seqNo, 1);
    EXPECT_EQ(f.periods[0].months, 6);
    EXPECT_EQ(f.periods[1].fiscalYear, 11);
    EXPECT_EQ(f.periods[2].fiscalYear, 12);
    const auto& sims = f.periods[3].simulations;
    ASSERT_EQ(sims.size(), 2u);
    EXPECT_EQ(sims[0].number, 1);
    EXPECT_EQ(sims[1].number, 3);  // kept by its number: the gap at 2 loses nothing
    EXPECT_EQ(f.periods[3].FindSimulation(3)->label, "増資案");
    EXPECT_EQ(f.periods[3].FindSimulation(2), nullptr);
    EXPECT_EQ(f.periods[3].info.companyName, "株式会社 山河建設");
    EXPECT_EQ(f.periods[3].info.end, "18年9月");
}

// A simulation title must be the prefix followed by exactly three digits and nothing else; two
// digits, a letter among the digits, or a ":" suffix all fail.
TEST_F(CatalogueTest, OnlyExactTitlesMakePeriodsAndSimulations) {
    EXPECT_TRUE(IsSimulationTitle("ｼﾐｭﾚｰｼｮﾝ-001"));
    EXPECT_FALSE(IsSimulationTitle("ｼﾐｭﾚｰｼｮﾝ-002:実データ(3)"));
    EXPECT_FALSE(IsSimulationTitle("ｼﾐｭﾚｰｼｮﾝ-01"));
    EXPECT_FALSE(IsSimulationTitle("ｼﾐｭﾚｰｼｮﾝ-0a1"));
    const auto file = test::MakeSampleCompany(userDb_);
    // A manual-tax real row in an existing period (year 48, SeqNo 3) must not create a fifth
    // period.
    test::Execute(
        file, "INSERT INTO \"企業情報\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\") VALUES ('実データ手動', 48, 3)");
    // An earlier-period row of simulation 1 stored under year 47 must not list simulation 1 as a
    // simulation of that period.
    test::Execute(file,
                  "INSERT INTO \"企業情報\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\") VALUES "
                  "('ｼﾐｭﾚｰｼｮﾝ-001:実データ(3)', 47, 2)");
    const auto cat = Build();
    ASSERT_EQ(cat.files.size(), 1u);
    EXPECT_EQ(cat.files[0].periods.size(), 4u);
    EXPECT_TRUE(cat.files[0].periods[2].simulations.empty());
}

// The name holds a dot, so the catalogue must keep everything before the extension rather than
// cutting at the first dot; the selection's DB carries the same whole name.
TEST_F(CatalogueTest, AFileIsNamedByItsWholeNameBeforeTheExtension) {
    test::MakeSampleCompany(userDb_, "A.B建設");
    const auto cat = Build();
    ASSERT_EQ(cat.files.size(), 1u);
    EXPECT_EQ(cat.files[0].name, "A.B建設");
    EXPECT_EQ(SelectionFor(cat.files[0], 0, 0).DB, "A.B建設");
}

// Three files are set up: a good one, one whose 実データ rows are deleted, and a text file with the
// database extension. Only A社 is listed, and both others become problems; the test expects B社's
// problem first, with that exact title and message.
TEST_F(CatalogueTest, AFileWithoutRealDataIsNamedAndLeftOutWhileTheOthersStay) {
    test::MakeSampleCompany(userDb_, "A社");
    const auto broken = test::MakeSampleCompany(userDb_, "B社");
    test::Execute(broken, "DELETE FROM \"企業情報\" WHERE \"ﾀｲﾄﾙ\" = '実データ'");
    { std::ofstream(userDb_ / "C社.qzd") << "not a database at all, only some text"; }
    const auto cat = Build();
    ASSERT_EQ(cat.files.size(), 1u);
    EXPECT_EQ(cat.files[0].name, "A社");
    ASSERT_EQ(cat.problems.size(), 2u);
    EXPECT_EQ(cat.problems[0].text, broken.string() + "はDorvoのデータベースではありません。");
    EXPECT_EQ(cat.problems[0].title, "Dorvo データベースを開く");
}

// Per the insert's column order, データコメント holds the parent simulation's number and 備考 the hidden
// flag.
TEST_F(CatalogueTest, TheTreeNestsSimulationsUnderTheirParentsAndHidesHiddenOnes) {
    const auto file = test::MakeSampleCompany(userDb_);
    // Simulation 3 made from 2, simulation 4 hidden with child 5; 6 and 7 name each other.
    const char* rows[] = {
        "('ｼﾐｭﾚｰｼｮﾝ-003', 48, 3, '3案', '2', '0')", "('ｼﾐｭﾚｰｼｮﾝ-004', 48, 3, '4案', '0', '1')",
        "('ｼﾐｭﾚｰｼｮﾝ-005', 48, 3, '5案', '4', '0')", "('ｼﾐｭﾚｰｼｮﾝ-006', 48, 3, '6案', '7', '0')",
        "('ｼﾐｭﾚｰｼｮﾝ-007', 48, 3, '7案', '6', '0')"};
    for (const char* r : rows) {
        test::Execute(
            file,
            std::string("INSERT INTO \"企業情報\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", \"データラベル\", "
                        "\"データコメント\", \"備考\") VALUES ") +
                r);
    }
    const auto cat = Build();
    const auto nodes = BuildExplorerTree(cat, {0, 3, 2});
    // Each level prefixes its parent's key with a two-digit position and "_", so 3案, first child
    // of 増資案, gets 01_01_01_04_b001. Hidden simulation 4, its child 5, and 6 and 7, which name
    // each other as parents, get no node at all.
    const std::vector<std::string> expected = {
        "n00 Dorvoデータベース @ #9",
        "b001 山河建設 @n00 #10",
        "01_b001 45期 実データ @b001 #2",
        "02_b001 46期 実データ @b001 #2",
        "03_b001 47期 実データ @b001 #2",
        "04_b001 48期 実データ @b001 #2",
        "01_04_b001 借入金圧縮案 @04_b001 #1",
        "01_01_04_b001 増資案 @01_04_b001 #13",  // the current dataset
        "01_01_01_04_b001 3案 @01_01_04_b001 #1",
    };
    EXPECT_EQ(Texts(nodes), expected);
}

// With no files, the tree is still the root plus a single placeholder keyed b000, drawn with the
// same image as a file.
TEST_F(CatalogueTest, NoFilesShowTheRootAndThePlaceholder) {
    const auto nodes = BuildExplorerTree(Build(), {});
    EXPECT_EQ(Texts(nodes), (std::vector<std::string>{"n00 Dorvoデータベース @ #9",
                                                      "b000 ・・登録されていません @n00 #10"}));
}

// Simulation number 0 selects the period's real data with Mode 0. A nonzero number gives Mode 1
// with SymNo set, Title() rebuilds the stored title from that number, and displayTitle shows the
// label.
TEST_F(CatalogueTest, SelectionOfAPeriodOrASimulation) {
    test::MakeSampleCompany(userDb_);
    const auto cat = Build();
    const DatasetSelection real = SelectionFor(cat.files[0], 3, 0);
    EXPECT_EQ(real.DB, "山河建設");
    EXPECT_EQ(real.DBpath, userDb_);
    EXPECT_EQ(real.NenDo, 48);
    EXPECT_EQ(real.SeqNo, 3);
    EXPECT_EQ(real.Mode, 0);
    EXPECT_EQ(real.displayTitle, "実データ");
    const DatasetSelection sim = SelectionFor(cat.files[0], 3, 2);
    EXPECT_EQ(sim.Mode, 1);
    EXPECT_EQ(sim.SymNo, 2);
    EXPECT_EQ(sim.Title(), "ｼﾐｭﾚｰｼｮﾝ-002");
    EXPECT_EQ(sim.displayTitle, "増資案");
}

}  // namespace
}  // namespace dorvo
