// End-to-end tests of dorvo-cli review, mitigation and tables on the sample company, with every
// expected number worked out by hand from the statements, the completed works and the tables.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "storage/Database.h"
#include "storage/TableRows.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;
using test::RunCli;

// Both paths are supplied by the build as compile definitions.
constexpr const char* kSample = DORVO_SAMPLE_COMPANY;
constexpr const char* kTables = DORVO_SCORING_TABLES;

// Each test gets a fresh home folder with the sample already imported as 山河建設. A test that expects
// the test tables' numbers must call ImportTestTables before its first review.
class SampleHome : public ::testing::Test {
  protected:
    SampleHome() {
        // EXPECT is used rather than ASSERT because gtest's ASSERT cannot be used in a
        // constructor. A failed import is reported, and the later runs fail on their own.
        const auto made = RunCli(home.Path(), {"import-json", "山河建設", kSample});
        EXPECT_EQ(made.exitCode, 0) << made.err;
    }
    // On a non-zero exit this returns an empty Json and does not parse stdout, so the test's later
    // checks fail instead of the parse throwing. When err is given, it always receives stderr.
    Json Run(const std::vector<std::string>& args, std::string* err = nullptr) {
        const auto r = RunCli(home.Path(), args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (err)
            *err = r.err;
        return r.exitCode == 0 ? Json::parse(r.out) : Json();
    }
    // The tables of tests/scoring/tables replace the delivered ones.
    void ImportTestTables() {
        const auto r = RunCli(home.Path(), {"tables", "import", kTables});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    // This returns the first entry with that name. When none exists it records a failure and
    // returns a static null Json, so the reference stays valid and the caller can keep indexing.
    static const Json& WorkType(const Json& result, const std::string& name) {
        for (const auto& w : result["workTypes"]) {
            if (w["name"] == name)
                return w;
        }
        static const Json none;
        ADD_FAILURE() << "no work type " << name;
        return none;
    }
    test::TempFolder home;
};

// Base period 48 of twelve months, options 0,0,0. Completed works without the sub-types:
// 1,004,000 and 952,000 → average 978,000. Equity 182,339 − 3,000 − 2,000 = 177,339.
TEST_F(SampleHome, ReviewWithTheDeliveredTables) {
    std::string err;
    const Json r = Run({"review", "山河建設"}, &err);
    EXPECT_EQ(r["company"], "株式会社 山河建設");
    EXPECT_EQ(r["fiscalYear"], "48");
    EXPECT_EQ(r["title"], "実データ");
    EXPECT_EQ(r["seqNo"], 3);
    EXPECT_EQ(r["options"], Json({0, 0, 0}));
    EXPECT_EQ(r["x1TableVersion"], 2);
    EXPECT_EQ(r["periodMonths"], Json({12, 12, 6, 12}));
    EXPECT_EQ(r["completedWorksAverage"], 978000);
    EXPECT_EQ(r["X2"]["equity"], 177339);
    // 177,339 ÷ 978,000 × 1000: the equity per mille of completed works.
    EXPECT_NEAR(r["X2"]["equityRatio"].get<double>(), 181.328221, 1e-6);
    EXPECT_NEAR(r["X2"]["staffRatio"].get<double>(), 695.296524, 1e-6);  // 68 ÷ 9.78 × 100
    // Cash flow 30,739 + 0 + 9,500 + 41 (the change in provisions: 16,503 − 16,462) − 3,000 − 2,000
    // = 35,280; y3 = 35,280 ÷ 1,016,000 × 100 = 3.47244.
    EXPECT_EQ(r["Y"]["indicators"], Json({5.689, 7.674, 3.472, 0.474, 19.304, 2.372, 25.373, 3.236, 0.531,
                                          81.014, 156.345, 166.761}));
    EXPECT_EQ(r["Y"]["cashFlow"], 35280);
    EXPECT_EQ(r["Y"]["Y"], 791);
    EXPECT_EQ(r["Y"]["K"], 720);
    EXPECT_EQ(r["W"]["W1"], 23);
    EXPECT_EQ(r["W"]["safetyMetric"], 0.05);
    EXPECT_EQ(r["W"]["clerkCount"], 2);

    std::vector<std::string> names;
    for (const auto& w : r["workTypes"])
        names.push_back(w["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"土木一式", "建築一式", "とび･土工･ｺﾝｸﾘｰﾄ", "管", "ほ装",
                                               "水道施設", "その他"}));
    const Json& civil = WorkType(r, "土木一式");
    EXPECT_EQ(civil["X1"], 874) << "4.565 億円: floor(25 × 4.565 + 760)";
    EXPECT_EQ(civil["years"], Json({468000, 445000, 415000})) << "year 3: 205,000 and half of 420,000";
    // 5 × 8 + 2 × 5 + 3 = 53 from the staff counts below.
    EXPECT_EQ(civil["zValue"], 53);
    EXPECT_EQ(civil["staff"], Json({{8, 5, 3}, {8, 5, 3}}));
    EXPECT_EQ(civil["permit"], 2);

    // The provisional tables are those the reference database marks, and stderr says so.
    std::vector<std::string> placeholders;
    // The reference database under the home folder says which score tables are official.
    auto db = Database::Open(home.Path() / "DataBase" / "SourceDb" / "Dorvo.qzd", OpenMode::ReadOnly);
    for (const auto& row : ReadRows(db, "reference_status")) {
        const std::string table = ValueAsText(*FindValue(row, "table_name"));
        // A score table is one whose name has at most four characters and starts with X, W or Z.
        const bool scoreTable = table.size() <= 4 && (table[0] == 'X' || table[0] == 'W' || table[0] == 'Z');
        const std::string status = ValueAsText(*FindValue(row, "status"));
        // Only tables copied from the published ones are official; reconstructed ones are not.
        if (scoreTable && status != "exact" && status != "imported")
            placeholders.push_back(table);
    }
    std::vector<std::string> provisional = r["provisionalTables"];
    // Both lists are sorted so that the comparison ignores their order.
    std::sort(provisional.begin(), provisional.end());
    std::sort(placeholders.begin(), placeholders.end());
    EXPECT_EQ(provisional, placeholders);
    // The stderr warning must appear exactly when some table is provisional.
    EXPECT_EQ(err.find("provisional score tables") != std::string::npos, !placeholders.empty()) << err;
}

// With the test tables: X2 20 + 16 = 36 → 360; W 23 + 20 (0.05 below 10 億円) + 60 (41 years)
// + 10 = 113 → 565; 土木一式 Z 1000.
TEST_F(SampleHome, EveryNumberOfTheResultWithImportedTables) {
    ImportTestTables();
    std::string err;
    const Json r = Run({"review", "山河建設"}, &err);
    // Once every table is imported, nothing is provisional and stderr stays empty.
    EXPECT_EQ(r["provisionalTables"], Json::array());
    EXPECT_EQ(err, "");
    Json x2 = r["X2"];
    EXPECT_NEAR(x2["equityRatio"].get<double>(), 181.328221, 1e-6);
    EXPECT_NEAR(x2["staffRatio"].get<double>(), 695.296524, 1e-6);
    // The ratios are checked with a tolerance and then removed, so the integer fields can be
    // compared exactly as one object.
    x2.erase("equityRatio");
    x2.erase("staffRatio");
    EXPECT_EQ(x2, Json::parse(R"({"equity": 177339, "equityPoints": 20, "staff": 68, "staffPoints": 16,
        "pointsSum": 36, "X2": 360})"));
    EXPECT_EQ(r["W"], Json::parse(R"({"W1": 23, "averageDeaths": 0, "averageInjuriesTenth": 0.05, "W2": 20,
        "safetyMetric": 0.05, "W3": 60, "clerkCount": 2, "W4": 10, "sum": 113, "W": 565})"));
    const Json& civil = WorkType(r, "土木一式");
    EXPECT_EQ(civil["Z"], 1000);
    // The weights 0.35, 0.1, 0.2, 0.2 and 0.15 are applied to X1 874, X2 360, Y 791, Z 1000 and W
    // 565.
    EXPECT_DOUBLE_EQ(civil["P"].get<double>(), 784.85);  // 305.9 + 36 + 158.2 + 200 + 84.75
    EXPECT_EQ(WorkType(r, "建築一式")["X1"], 843);
    // The Z term of 100 means 建築一式 scores 500 on Z, half of 土木一式.
    EXPECT_DOUBLE_EQ(WorkType(r, "建築一式")["P"].get<double>(), 674);  // 295.05 + 36 + 158.2 + 100 + 84.75
    EXPECT_DOUBLE_EQ(WorkType(r, "その他")["P"].get<double>(), 498.1);
    EXPECT_EQ(r["proposal"],
              Json::parse(R"({"workType": "土木一式", "X1": 874, "X2": 360, "Y": 791, "Z": 1000,
        "W": 565, "P": 784.85})"));

    // Three-year average, two-period equity and staff.
    const Json all = Run({"review", "山河建設", "--options", "1,1,1"});
    EXPECT_EQ(all["options"], Json({1, 1, 1}));
    EXPECT_EQ(all["completedWorksAverage"], 954667) << "(978,000 × 2 + 908,000) ÷ 3";
    // The averaged equity keeps its half and is not rounded.
    EXPECT_EQ(all["X2"]["equity"], 174795.5) << "(177,339 + 172,252) ÷ 2";
    EXPECT_EQ(all["X2"]["staff"], 67);
    EXPECT_EQ(WorkType(all, "土木一式")["X1"], 870) << "4.42667 億円";
    // 0.35 × 870 = 304.5, and the other terms are unchanged: 304.5 + 36 + 158.2 + 200 + 84.75.
    EXPECT_DOUBLE_EQ(WorkType(all, "土木一式")["P"].get<double>(), 783.45);
}

TEST_F(SampleHome, MitigationMarksTheBestCombinationsOfEachWorkType) {
    ImportTestTables();
    const Json list = Run({"mitigation", "山河建設"});
    ASSERT_EQ(list["results"].size(), 8u);
    // The second option varies fastest, then the third, then the first, so indices 0 to 3 are the
    // two-year averages.
    const int combos[8][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1},
                              {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    for (std::size_t i = 0; i < 8; ++i) {
        const Json& r = list["results"][i];
        EXPECT_EQ(r["options"], Json({combos[i][0], combos[i][1], combos[i][2]}));
        // 土木一式: 784.85 with the two-year average, 783.45 with three years; その他 498.1 in all.
        EXPECT_DOUBLE_EQ(WorkType(r, "土木一式")["P"].get<double>(), i < 4 ? 784.85 : 783.45);
        // −1 marks the best P of the work type across all combinations. The four two-year results
        // tie at 784.85, and all four are marked.
        EXPECT_EQ(WorkType(r, "土木一式")["mark"], i < 4 ? -1 : 0) << "combination " << i + 1;
        EXPECT_EQ(WorkType(r, "その他")["mark"], -1) << "equal everywhere: all marked";
    }
}

TEST_F(SampleHome, ASimulationAndASixMonthBasePeriod) {
    // Simulation 2 raised capital by 30,000 and repaid 50,000 of short-term debt: H 0.45, Y 817.
    const Json sim = Run({"review", "山河建設", "--sim", "2"});
    EXPECT_EQ(sim["title"], "ｼﾐｭﾚｰｼｮﾝ-002");
    // 177,339 plus the 30,000 raised.
    EXPECT_EQ(sim["X2"]["equity"], 207339);
    EXPECT_EQ(sim["Y"]["Y"], 817);

    // Period 46 lasted six months: its income statement plus half of period 45's gives the
    // twelve months (sales 920,000, ordinary profit 47,720). Its provisions fell by 354
    // (16,066 − 16,420), so the cash flow is 454 below what a change of +100 gave: 34,270, and
    // y3 = 34,270 ÷ 920,000 × 100 = 3.725. H 0.52382 (0.708 × 0.06474 × 0.049 less than with
    // y3 3.774), Y 215.3 × 0.52 + 720 = 831.956 → 832.
    const Json half = Run({"review", "山河建設", "--year", "46"});
    // Period 46 is the six-month period that stood third in the period-48 review's months.
    EXPECT_EQ(half["periodMonths"], Json({6, 12, 12, 12}));
    EXPECT_EQ(half["completedWorksAverage"], 896500);
    EXPECT_EQ(half["Y"]["indicators"], Json({5.709, 7.834, 3.725, 0.239, 9.958, 1.195, 28.114, 3.574, 0.587,
                                             71.376, 146.707, 150.973}));
    EXPECT_EQ(half["Y"]["cashFlow"], 34270);
    EXPECT_EQ(half["Y"]["Y"], 832);
    // The first year equals year 3 of the period-48 review: 205,000 plus half of 420,000.
    EXPECT_EQ(WorkType(half, "土木一式")["years"], Json({415000, 412500, 400000}));
}

TEST_F(SampleHome, TheUsersReviewOptionsAreTheDefault) {
    // The Kishin keys give the three options in order, so 1, 0, 1 becomes the default, and
    // --options still overrides it.
    std::ofstream(home.Path() / "settings.ini") << "[Kishin]\nKanAvrg=1\njikoshn=0\nshokuin=1\n";
    EXPECT_EQ(Run({"review", "山河建設"})["options"], Json({1, 0, 1}));
    EXPECT_EQ(Run({"review", "山河建設", "--options", "0,1,0"})["options"], Json({0, 1, 0}));
}

TEST_F(SampleHome, BadArgumentsAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"review", "山河建設", "--options", "2,0,0"}, 2, "--options"},
        {{"review", "山河建設", "--options", "0,0"}, 2, "--options"},
        {{"review", "山河建設", "--options"}, 2, "--options"},
        {{"mitigation", "山河建設", "--options", "0,0,0"}, 2, "unexpected argument"},
        {{"review", "無い会社"}, 2, "no such data file"},
        {{"review", "山河建設", "--year", "50"}, 2, "no period with 事業年度 50"},
        {{"review", "山河建設", "--sim", "7"}, 2, "has no simulation 7"},
        {{"tables", "import"}, 2, "usage"},
        {{"tables", "import", "/no/such/folder"}, 2, "no such folder"},
    };
    // Each case must fail with its exit code and name its cause on stderr.
    for (const auto& c : cases) {
        const auto r = RunCli(home.Path(), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(SampleHome, TablesExportAndARefusedImportChangesNothing) {
    const test::TempFolder out;
    const auto exported = RunCli(home.Path(), {"tables", "export", (out / "t").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // One CSV for each of the ten score tables listed below.
    EXPECT_EQ(Json::parse(exported.out)["exported"].size(), 10u);
    for (const char* t : {"W", "W1", "W2", "W3", "W4", "X1", "X2", "X2-1", "X2-2", "Z"}) {
        EXPECT_TRUE(std::filesystem::exists(out / "t" / (std::string(t) + ".csv"))) << t;
    }
    const std::string before = Run({"review", "山河建設"}).dump();
    // The valid test tables are copied first, so that the only defect is Z.csv, whose single
    // bracket starts at 15000.
    std::filesystem::copy(kTables, out / "bad");
    std::ofstream(out / "bad" / "Z.csv", std::ios::trunc)
        << "点数,min（以上）,max（未満）\r\n100,15000,99999999\r\n";
    const auto refused = RunCli(home.Path(), {"tables", "import", (out / "bad").string()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("Z: the first bracket must start at 15500"), std::string::npos) << refused.err;
    // The review must be byte-for-byte the same as before the refused import.
    EXPECT_EQ(Run({"review", "山河建設"}).dump(), before);
}

}  // namespace
}  // namespace dorvo
