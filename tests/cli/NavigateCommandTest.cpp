// dorvo-cli navigate: a scripted session on the sample's simulation, reflected and approved, after
// which the review gives exactly the figures the navigation showed last.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class NavigateCommandTest : public ::testing::Test {
  protected:
    // Each test starts from a fresh temporary home holding the sample imported as 甲建設, and a
    // failed import stops the test before its body runs.
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "甲建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& in = {}) {
        return test::RunCli(home_.Path(), args, in);
    }
    // This is where import-json stores the company's data file; the refusal test compares its
    // bytes before and after the refused commands.
    std::filesystem::path DataFile() const { return home_ / "DataBase" / "userDb" / "甲建設.qzd"; }
    test::TempFolder home_;
};

TEST_F(NavigateCommandTest, AReflectedAndApprovedSessionGivesTheReviewItShowed) {
    const std::string steps = R"([
        {"action": "works", "workType": "土木一式", "change": 1000},
        {"action": "statement", "line": "受取勘定", "change": 1000},
        {"action": "staff", "workType": "建築一式", "grade": 1, "count": 12},
        {"action": "social", "set": {"前年業務災害による負傷者の数": "0"}, "years": 40},
        {"action": "equity", "change": 500},
        {"action": "option", "averageMode": 1}
    ])";
    // The "-" after --steps makes the command read the step array from standard input, which Cli
    // feeds from the steps string; --reflect writes the session into simulation 1.
    const auto r = Cli({"navigate", "甲建設", "--sim", "1", "--steps", "-", "--reflect"}, steps);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json out = Json::parse(r.out);
    ASSERT_EQ(out["steps"].size(), 6u);
    const Json& first = out["steps"][0];
    // After the works change alone the session is not balanced; the statement step that follows
    // balances it and yields exactly one journal slip.
    EXPECT_FALSE(first["balanced"]);
    EXPECT_EQ(first["workTypes"][0]["base"], 469000);
    EXPECT_TRUE(out["steps"][1]["balanced"]);
    ASSERT_EQ(out["steps"][1]["slips"].size(), 1u);
    EXPECT_EQ(out["steps"][1]["slips"][0]["title"], "経審ナビ仕訳 受取勘定の増加 ");
    const Json& last = out["steps"][5];
    EXPECT_EQ(out["reflected"]["messages"][0], "技術員データを反映しました。");
    // The first slip the reflection wrote is the one approved next, and the review is taken only
    // after that approval.
    const int slip = out["reflected"]["firstSlip"];

    ASSERT_EQ(Cli({"journal", "approve", "甲建設", "--sim", "1", "--slip", std::to_string(slip)}).exitCode, 0);
    // The equity step is the navigation's own what-if (equity reaches the dataset only through
    // statements), so X2 and P differ; everything else agrees.
    const auto review = Json::parse(Cli({"review", "甲建設", "--sim", "1", "--options", "1,0,0"}).out);
    EXPECT_EQ(review["W"]["W"], last["W"]);
    EXPECT_EQ(review["Y"]["Y"], last["Y"]);
    // Work types are compared by position, so this relies on review and navigate listing them in
    // the same order.
    for (std::size_t i = 0; i < last["workTypes"].size(); ++i) {
        EXPECT_EQ(review["workTypes"][i]["X1"], last["workTypes"][i]["X1"]) << i;
        EXPECT_EQ(review["workTypes"][i]["Z"], last["workTypes"][i]["Z"]) << i;
    }
}

TEST_F(NavigateCommandTest, BadStepsAndRealDataReflectionWriteNothing) {
    // The snapshot is taken once, before all five refused commands, so the single comparison at
    // the end covers every one of them.
    const std::string before = test::FileBytes(DataFile());
    // The four documents are an unknown action, an object instead of an array, an unknown work
    // type, and a statement step without a change; each must fail with exit code 2.
    for (const std::string& steps : {std::string(R"([{"action": "fly"}])"), std::string(R"({"action": "works"})"),
                                     std::string(R"([{"action": "works", "workType": "宇宙", "change": 1}])"),
                                     std::string(R"([{"action": "statement", "line": "受取勘定"}])")}) {
        const auto r = Cli({"navigate", "甲建設", "--sim", "1", "--steps", "-", "--reflect"}, steps);
        EXPECT_EQ(r.exitCode, 2) << steps;
    }
    // Without --sim the command works on the real data, which refuses reflection with a message
    // naming シミュレーション, even for an empty step list.
    const auto real = Cli({"navigate", "甲建設", "--steps", "-", "--reflect"}, "[]");
    EXPECT_EQ(real.exitCode, 2);
    EXPECT_NE(real.err.find("シミュレーション"), std::string::npos);
    EXPECT_TRUE(test::FileBytes(DataFile()) == before);
}

}  // namespace
}  // namespace dorvo
