// The current scheme's own inputs (table 現行基準) through the file's life: a file of the previous
// version opens with the table added and no inputs, a save and a reload keep them, an open and save
// of a dataset without them writes nothing, the JSON export and import carry them, a new simulation
// copies them and a carry-forward moves them on a year.
#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/FileUpgrade.h"
#include "exchange/JsonDump.h"
#include "operations/CarryForward.h"
#include "operations/SimulationOps.h"
#include "storage/TableRows.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

constexpr std::size_t kDenki = 9, kKan = 10;  // 電気, 管 in work-type order

class CurrentInputs : public ::testing::Test {
  protected:
    CatalogueFile File() const { return test::CatalogueEntry(file_); }
    LoadedDataset Load(int period, int simulation = 0) const {
        return LoadDataset(SelectionFor(File(), period, simulation), LoadCause::Switch);
    }
    std::size_t StoredRows() const {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        return ReadRows(db, kCurrentSchemeTable).size();
    }
    // Inputs in every kind of column: amounts of three years, staff classes, flags, counts, text.
    static void Enter(CurrentSchemeRow& r) {
        r.workTypes[kDenki].元請完成工事高 = {498977, 498000, 301000};
        r.workTypes[kDenki].一級 = 10;
        r.workTypes[kDenki].二級 = 4;
        r.workTypes[kKan].一級監理受講者 = 1;
        r.workTypes[kKan].その他 = 7;
        r.建設業退職金共済 = 1;
        r.技術職員数 = 20;
        r.CPD単位合計 = 412.5;
        r.WLB認定 = "くるみん";
        r.監査 = 3;
        r.研究開発費 = 150000;
        r.前期研究開発費 = 90000;
        r.前々期未成工事受入金 = 1234;
    }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

TEST_F(CurrentInputs, AFileOfThePreviousVersionGainsTheTableAndOpensWithNoInputs) {
    test::Execute(file_, "DROP TABLE \"現行基準\"");
    const auto reference = tmp_ / "ref.qzd";
    test::CopyReference(reference);
    const auto r = ValidateDataFile(file_, reference);
    ASSERT_TRUE(r.valid) << r.message;
    EXPECT_EQ(StoredRows(), 0u);
    const auto loaded = Load(3);
    EXPECT_FALSE(HasCurrentSchemeInputs(loaded.record.currentScheme));
    EXPECT_EQ(loaded.record.currentScheme.key.SeqNo, 3);
}

TEST_F(CurrentInputs, ASaveKeepsThemAndAnOpenAndSaveWithoutThemWritesNothing) {
    {
        auto loaded = Load(3);
        SaveDataset(loaded.selection, loaded.record, loaded.images);
    }
    EXPECT_EQ(StoredRows(), 0u) << "no inputs, no row";
    auto loaded = Load(3);
    Enter(loaded.record.currentScheme);
    SaveDataset(loaded.selection, loaded.record, loaded.images);
    EXPECT_EQ(StoredRows(), 1u);
    const auto again = Load(3);
    CurrentSchemeRow expected = loaded.record.currentScheme;
    expected.key = again.record.currentScheme.key;
    EXPECT_EQ(again.record.currentScheme, expected);
    EXPECT_EQ(again.record.currentScheme.key.ﾀｲﾄﾙ, "実データ");
    // Cleared again: the stored row is overwritten with the empty inputs, not left behind.
    auto cleared = again;
    CurrentSchemeRow empty;
    empty.key = cleared.record.currentScheme.key;
    cleared.record.currentScheme = empty;
    SaveDataset(cleared.selection, cleared.record, cleared.images);
    EXPECT_FALSE(HasCurrentSchemeInputs(Load(3).record.currentScheme));
}

TEST_F(CurrentInputs, TheJsonExportAndImportCarryThem) {
    auto loaded = Load(3);
    Enter(loaded.record.currentScheme);
    SaveDataset(loaded.selection, loaded.record, loaded.images);
    std::string json;
    {
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        json = ExportCompanyData(db);
    }
    EXPECT_NE(json.find("\"電気元請1\": 498977"), std::string::npos);
    const auto copy = tmp_ / "copy.qzd";
    test::CopyReference(copy);
    {
        auto db = Database::Open(copy, OpenMode::ReadWrite);
        ImportCompanyData(db, json);
    }
    const auto imported =
        LoadDataset(SelectionFor(test::CatalogueEntry(copy), 3, 0), LoadCause::Switch).record.currentScheme;
    EXPECT_EQ(imported, Load(3).record.currentScheme);
}

TEST_F(CurrentInputs, ANewSimulationCopiesThemAndACarryForwardMovesThemOnAYear) {
    auto loaded = Load(3);
    Enter(loaded.record.currentScheme);
    loaded.record.balance[1].受取手形 = 700;
    loaded.record.balance[1].完成工事未収入金 = 300;
    SaveDataset(loaded.selection, loaded.record, loaded.images);
    const CurrentSchemeRow real = Load(3).record.currentScheme;

    const auto added = AddSimulation(File(), 3, "案", 0);
    CurrentSchemeRow sim = Load(3, added.number).record.currentScheme;
    EXPECT_EQ(sim.key.ﾀｲﾄﾙ, SelectionFor(File(), 3, added.number).Title());
    sim.key = real.key;
    EXPECT_EQ(sim, real);

    CarryForward(File(), 0, CarryForwardModes{}, 12);
    const CurrentSchemeRow next = Load(4).record.currentScheme;
    EXPECT_EQ(next.key.SeqNo, 4);
    // The base year kept as a start, then the years move back one.
    EXPECT_EQ(next.workTypes[kDenki].元請完成工事高, (std::array<double, 3>{498977, 498977, 498000}));
    EXPECT_EQ(next.workTypes[kDenki].一級, 10);
    EXPECT_EQ(next.建設業退職金共済, 1);
    EXPECT_EQ(next.WLB認定, "くるみん");
    EXPECT_EQ(next.研究開発費, 0);
    EXPECT_EQ(next.前期研究開発費, 150000);
    // The closed year's previous period becomes the one before the previous.
    EXPECT_EQ(next.前々期売掛債権, 1000);
    EXPECT_EQ(next.前々期未成工事受入金, loaded.record.balance[1].未完工事受入金);
}

}  // namespace
}  // namespace dorvo
