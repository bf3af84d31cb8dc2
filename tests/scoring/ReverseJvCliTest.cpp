// End-to-end tests of dorvo-cli reverse, charts and jv on the sample company, with the numbers
// worked out by hand from its completed works and the tests' score tables.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;
using test::RunCli;

constexpr const char* kMember = "山河建設第48期(実データ)";

class ReverseJvCli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(RunCli(home.Path(), {"import-json", "山河建設", DORVO_SAMPLE_COMPANY}).exitCode, 0);
        ASSERT_EQ(RunCli(home.Path(), {"tables", "import", DORVO_SCORING_TABLES}).exitCode, 0);
    }
    Json Run(const std::vector<std::string>& args) {
        const auto r = RunCli(home.Path(), args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? Json::parse(r.out) : Json();
    }
    int ExitCode(const std::vector<std::string>& args) { return RunCli(home.Path(), args).exitCode; }
    test::TempFolder home;
};

// 48期, two-year average: 土木一式 468,000 in 48期 and 445,000 in 47期, both of twelve months.
TEST_F(ReverseJvCli, ReverseCalculations) {
    // 2 × 500,000 − 445,000 = 555,000; (555,000 + 445,000) ÷ 2 = 500,000; 5 億円 is a bound and
    // belongs to the bracket it opens, as in the review: 24 × 5 ÷ 1 + 765 = 885 (version 2,
    // 申請年 18; the bracket below would give 25 × 5 ÷ 1 + 760, the same).
    for (const char* label : {"土木一式", "土木一式工事"}) {
        const Json w = Run({"reverse", "山河建設", "works", "--work-type", label, "--target", "500000"});
        EXPECT_EQ(w, Json({{"base", 555000}, {"average", 500000}, {"X1", 885}})) << label;
    }
    // Completed works 978,000 (9.78 億円). Staff for 8: 9.78 × 76 ÷ 100 = 7.43, so 8 (7 would be
    // 71.6, looked up as 72, below 76); X2 = (8 + the equity's 20) × 10.
    EXPECT_EQ(Run({"reverse", "山河建設", "staff", "--points", "8"}),
              Json({{"found", true}, {"required", 8}, {"baseRequirement", 8}, {"X2", 280}}));
    // Equity for 30: 9.78 × 100,000 × 324 ÷ 1000 = 316,872; X2 = (30 + the staff's 16) × 10.
    EXPECT_EQ(Run({"reverse", "山河建設", "equity", "--points", "30"}),
              Json({{"found", true}, {"required", 316872}, {"baseRequirement", 316872}, {"X2", 460}}));
    // The lowest bracket's points: nothing found, X2 as the review has it, (20 + 16) × 10.
    EXPECT_EQ(Run({"reverse", "山河建設", "equity", "--points", "1"}),
              Json({{"found", false}, {"required", 0}, {"baseRequirement", 0}, {"X2", 360}}));

    EXPECT_EQ(ExitCode({"reverse", "山河建設", "works", "--work-type", "宇宙", "--target", "5"}), 2);
    EXPECT_EQ(ExitCode({"reverse", "山河建設", "works", "--work-type", "土木一式"}), 2);
    EXPECT_EQ(ExitCode({"reverse", "山河建設", "staff"}), 2);
    EXPECT_EQ(ExitCode({"reverse", "無い会社", "staff", "--points", "8"}), 2);
}

TEST_F(ReverseJvCli, Charts) {
    EXPECT_EQ(Run({"charts", "--table", "X22"})["rows"],
              Json::parse(R"([{"lower": 570, "upper": 99999999, "points": 16},
                              {"lower": 76, "upper": 570, "points": 8},
                              {"lower": 0, "upper": 76, "points": 2}])"));
    const Json x1 = Run({"charts", "--table", "X1", "--version", "2"})["rows"];
    ASSERT_EQ(x1.size(), 46u);
    EXPECT_EQ(x1[0], Json({{"lower", 2000}, {"upper", 2500}, {"points", 2565}}));
    EXPECT_EQ(x1[1]["points"], 2565);  // 121 × 2000 ÷ 500 + 2081
    EXPECT_EQ(x1[44], Json({{"lower", 0.05}, {"upper", 0.1}, {"points", 580}}));
    EXPECT_EQ(x1[45], Json({{"lower", 0}, {"upper", 0}, {"points", 569}}));
    EXPECT_EQ(ExitCode({"charts", "--table", "Q"}), 2);
    EXPECT_EQ(ExitCode({"charts", "--table", "Z", "--version", "1"}), 2);
}

TEST_F(ReverseJvCli, JointVentureList) {
    EXPECT_EQ(Run({"jv", "register", "山河建設"}), Json({{"name", kMember}, {"replaced", false}}));
    EXPECT_EQ(Run({"jv", "register", "山河建設"}), Json({{"name", kMember}, {"replaced", true}}));
    const Json list = Run({"jv", "list"})["members"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["Y"], 791);
    EXPECT_EQ(list[0]["equity"], 177339);
    struct stat st {};
    ASSERT_EQ(::stat((home.Path() / "JvGrp.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const Json jv = Run({"jv", "compute", kMember});
    EXPECT_EQ(jv["company"], std::string("経常ＪＶ\n") + kMember);
    EXPECT_EQ(jv["label"], "経常ＪＶ");
    const Json review = Run({"review", "山河建設"});
    // One member: the same figures as its own review, and P raised by 1.1. 土木一式: the average
    // (468,000 + 445,000) ÷ 2 = 456,500, 4.565 億円: floor(25 × 4.565 + 760) = 874.
    ASSERT_EQ(jv["workTypes"][0]["name"], "土木一式");
    EXPECT_EQ(jv["workTypes"][0]["X1"], 874);
    EXPECT_EQ(jv["workTypes"][0]["permit"], 2);
    EXPECT_NEAR(jv["workTypes"][0]["P"].get<double>(), review["workTypes"][0]["P"].get<double>() * 1.1, 1e-9);
    for (const auto& w : jv["workTypes"])
        EXPECT_NE(w["name"], "その他");

    EXPECT_EQ(ExitCode({"jv", "compute"}), 2);
    EXPECT_EQ(ExitCode({"jv", "compute", "無い会社"}), 2);
    EXPECT_EQ(ExitCode({"jv", "remove", kMember}), 2);
    EXPECT_EQ(ExitCode({"jv", "remove", "無い会社", "--yes"}), 2);
    EXPECT_EQ(Run({"jv", "remove", kMember, "--yes"}), Json({{"removed", kMember}}));
    EXPECT_EQ(Run({"jv", "list"})["members"], Json::array());
}

TEST_F(ReverseJvCli, AMemberWhosePeriodIsGoneIsListedAsMissingAndKeepsItsFigures) {
    ASSERT_EQ(Run({"jv", "register", "山河建設", "--year", "47"})["name"], "山河建設第47期(実データ)");
    ASSERT_EQ(Run({"jv", "register", "山河建設"})["name"], kMember);
    const Json before = Run({"jv", "compute", kMember});
    ASSERT_EQ(before["workTypes"][0]["X1"], 874);
    ASSERT_EQ(ExitCode({"period", "delete", "山河建設", "--year", "48", "--yes"}), 0);

    const Json list = Run({"jv", "list"})["members"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["name"], "山河建設第47期(実データ)");
    EXPECT_EQ(list[0]["source"], "present");
    EXPECT_EQ(list[1]["name"], kMember);
    EXPECT_EQ(list[1]["source"], "missing");
    EXPECT_EQ(list[1]["Y"], 791);  // the stored copy
    EXPECT_EQ(Run({"jv", "compute", kMember}), before);
}

}  // namespace
}  // namespace dorvo
