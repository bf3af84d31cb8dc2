// The score-table store: bracket, key and zone lookups with their bound and tolerance rules,
// and loading the tables from a reference database.
#include "scoring/ScoreTables.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Brackets from 15500 up, 100 to 15500, 10 to 100, 0 to 10. The 20.5 points show that Z takes
// CInt (half to even) of the row's points.
ScoreTableSet ZTables() {
    ScoreTableSet t;
    t.Z = {{300, 99999999, 15500}, {50, 15500, 100}, {20.5, 100, 10}, {5, 10, 0}};
    return t;
}

TEST(ZLookup, LowerBoundsInclusiveWithToleranceUpperBoundsExclusive) {
    const Class経審Tables_Serach store(ZTables());
    struct Case {
        double v;
        int points;
    };
    const Case cases[] = {
        {15500, 300},   {15499.9995, 300},  // less than 0.001 below the top counts as reaching it
        {15499.99, 50}, {100, 50},          // on a middle row's min: that row
        {99.9995, 50},                      // just under a middle row's min: still that row
        {99.99, 20},                        // 20.5 points, CInt half to even
        {10, 20},                           // on the last row's max: the row above
        {9.9995, 5},                        // below the last row's max: the last row, whatever the tolerance
        {0, 5},                             // nobody on the staff: the last row
        {-3, 5},
    };
    for (const auto& c : cases) {
        double zValue = -1;
        EXPECT_EQ(store.CalcZp(0, 0, 0, c.v, 9, 9, 9, zValue), c.points) << c.v;
        EXPECT_DOUBLE_EQ(zValue, c.v);
    }
}

TEST(ZLookup, WeighsTheGradesAndAveragesTheTwoPeriodsWithoutRounding) {
    const Class経審Tables_Serach store(ZTables());
    double zValue = 0;
    EXPECT_DOUBLE_EQ(Class経審Tables_Serach::CalZ引数(3, 4, 5), 28);  // 5 × 3 + 2 × 4 + 5
    store.CalcZp(0, 3, 4, 5, 5, 0, 0, zValue);
    EXPECT_DOUBLE_EQ(zValue, 28);
    store.CalcZp(1, 3, 4, 5, 5, 0, 0, zValue);
    EXPECT_DOUBLE_EQ(zValue, 26.5);  // (28 + 25) / 2
    EXPECT_EQ(Class経審Tables_Serach().CalcZp(0, 3, 4, 5, 0, 0, 0, zValue), 0) << "an empty table scores 0";
}

ScoreTableSet X2Tables() {
    ScoreTableSet t;
    t.X21 = {{30, 99999999, 324}, {20, 324, 100}, {10, 100, 15}, {1, 15, 0}};
    t.X22 = {{16, 99999999, 570}, {8, 570, 76}, {2, 76, 0}};
    t.X2 = {{100, 10}, {80, 8}, {60, 6}, {40, 4}};
    return t;
}

TEST(X2Lookups, ZoneTextsNameTheBracket) {
    const Class経審Tables_Serach store(X2Tables());
    struct Case {
        bool equity;
        double v;
        double points;
        const char* zone;
    };
    const Case cases[] = {
        {true, 324.5, 30, "324以上"},
        // Exactly the first row's min is not above it: the scan finds the first row by its bounds.
        {true, 324, 30, "324～99999999"},
        {true, 100, 20, "100～324"},
        {true, 15, 10, "15～100"},
        {true, 14.9995, 1, "15未満"},  // below the last row's max, tolerance or not
        {true, -40, 1, "15未満"},
        {false, 600, 16, "570以上"},
        {false, 76, 8, "76～570"},
        {false, 0, 2, "76未満"},
    };
    for (const auto& c : cases) {
        double points = -1;
        std::string zone;
        const auto status =
            c.equity ? store.Search_X21(c.v, points, zone) : store.Search_X22(c.v, points, zone);
        EXPECT_EQ(status, 0) << c.v;
        EXPECT_EQ(points, c.points) << c.v;
        EXPECT_EQ(zone, c.zone) << c.v;
        double alone = -1;
        EXPECT_EQ(c.equity ? store.X21Points(c.v, alone) : store.X22Points(c.v, alone), 0) << c.v;
        EXPECT_EQ(alone, c.points) << c.v;
    }
    double points = 0;
    std::string zone;
    EXPECT_EQ(Class経審Tables_Serach().Search_X21(50, points, zone), -1) << "an empty table reports -1";
    EXPECT_EQ(Class経審Tables_Serach().X22Points(50, points), -1) << "an empty table reports -1";
}

TEST(X2Lookups, KeyTableTakesExactKeysAndTheEndsBeyondThem) {
    const Class経審Tables_Serach store(X2Tables());
    EXPECT_EQ(store.Search_X20(11), 100);
    EXPECT_EQ(store.Search_X20(10), 100);
    EXPECT_EQ(store.Search_X20(8), 80);
    EXPECT_EQ(store.Search_X20(7), 0) << "a sum between two keys is no key";
    EXPECT_EQ(store.Search_X20(3), 40);
}

TEST(X2Lookups, BracketBoundsByPointsLeaveOutTheLastRow) {
    const Class経審Tables_Serach store(X2Tables());
    std::int16_t error = 5;
    EXPECT_EQ(store.SearchX21Mins(20, 1, error), 324);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(store.SearchX21Mins(19.6, 0, error), 100) << "the points are taken with CInt";
    EXPECT_EQ(store.SearchX21Mins(1, 0, error), 0);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(store.SearchX22Mins(8, 0, error), 76);
}

TEST(WLookups, KeyTableReportsASumThatIsNoKey) {
    ScoreTableSet t;
    t.W = {{30, 3}, {20, 2}, {10, 1}, {0, 0}};
    const Class経審Tables_Serach store(t);
    struct Case {
        double sum;
        std::int16_t status;
        double points;
    };
    const Case cases[] = {{5, 0, 30}, {2, 0, 20}, {1.5, -1, 77}, {-1, 0, 0}};
    for (const auto& c : cases) {
        double points = 77;
        EXPECT_EQ(store.Calc_W0(c.sum, points), c.status) << c.sum;
        EXPECT_EQ(points, c.points) << c.sum << ": points are left alone when the sum is no key";
    }
}

TEST(WLookups, YearsInBusinessBelowFiveScoreNothing) {
    ScoreTableSet t;
    t.W3 = {{9, 4, 4}, {1, 5, 5}, {2, 6, 6}, {3, 7, 7}};
    const Class経審Tables_Serach store(t);
    EXPECT_EQ(store.Calc_W3(4), 0) << "even with a row for 4 years";
    EXPECT_EQ(store.Calc_W3(6), 2);
    EXPECT_EQ(store.Calc_W3(7), 3);
    EXPECT_EQ(store.Calc_W3(30), 3) << "beyond the last row";
    EXPECT_EQ(store.Calc_W3(6.5), 0) << "no row for the value";
}

TEST(StoreLoading, ReadsTheReferenceDatabaseAndItsProvisionalMarks) {
    test::TempFolder dir;
    const auto db = dir / "Dorvo.qzd";
    test::CopyReference(db);
    {
        auto ref = Database::Open(db, OpenMode::ReadWrite);
        ref.Exec("UPDATE reference_status SET status = 'exact'");
        ref.Exec("UPDATE reference_status SET status = 'placeholder' WHERE table_name IN ('Z', '仕訳ｻﾝﾌﾟﾙ')");
        // W1 rows are placed by their text: order does not matter, an unknown text is ignored.
        ref.Exec("DELETE FROM W1");
        ref.Exec(
            "INSERT INTO W1 VALUES ('⑦法廷外労働災害補償制度導入の有無', 7, 0), ('雇用保険', 99, 99), "
            "('①雇用保険加入の有無', 0, -15)");
        ref.Exec("UPDATE W4 SET \"8(min)\" = NULL WHERE rowid = 1");
    }
    Class経審Tables_Serach store;
    store.DataBaseName(db);
    ASSERT_EQ(store.ClsInitalize(), 0) << (store.LoadProblems().empty() ? "" : store.LoadProblems()[0].rule);
    EXPECT_EQ(store.ProvisionalTables(), std::vector<std::string>{"Z"});
    EXPECT_EQ(store.Tables().X1.size(), 45u);
    EXPECT_EQ(store.雇用保険無(), -15);
    EXPECT_EQ(store.労災補償有(), 7);
    EXPECT_EQ(store.健保厚生無(), 0) << "a slot no row fills stays 0";
    EXPECT_EQ(store.Tables().W4[0].cells[1].min, 0) << "an empty W4 cell reads as 0";
}

TEST(StoreLoading, AFailingTableIsNamedAndTheOthersStillLoad) {
    test::TempFolder dir;
    const auto db = dir / "Dorvo.qzd";
    test::CopyReference(db);
    {
        auto ref = Database::Open(db, OpenMode::ReadWrite);
        ref.Exec("UPDATE W2 SET \"25(max)\" = NULL WHERE rowid = 2");  // only W4 may have empty cells
        ref.Exec("DELETE FROM \"X2\"");
    }
    Class経審Tables_Serach store;
    store.DataBaseName(db);
    EXPECT_EQ(store.ClsInitalize(), -1);
    ASSERT_EQ(store.LoadProblems().size(), 2u);
    EXPECT_EQ(store.LoadProblems()[0].table, "W2");
    EXPECT_NE(store.LoadProblems()[0].rule.find("row 2 column 25(max) is empty"), std::string::npos);
    EXPECT_EQ(store.LoadProblems()[1].table, "X2");
    EXPECT_FALSE(store.Tables().Z.empty());
    EXPECT_FALSE(store.Tables().W4.empty());

    Class経審Tables_Serach missing;
    missing.DataBaseName(dir / "none.qzd");
    EXPECT_EQ(missing.ClsInitalize(), -1);
    EXPECT_EQ(missing.LoadProblems().size(), 10u);
}

}  // namespace
}  // namespace dorvo
