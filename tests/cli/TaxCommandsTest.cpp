// End-to-end tests of dorvo-cli tax on the sample company's 48期 (profit 52,100, 資本金 50,000,
// 交際費 2,400, twelve months).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class TaxCommandsTest : public ::testing::Test {
protected:
    // Each test starts from the sample imported as 山河建設 in a fresh home.
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        return test::RunCli(home_.Path(), args, input);
    }
    std::filesystem::path File() { return home_ / "DataBase" / "userDb" / "山河建設.qzd"; }
    test::TempFolder home_;
};

TEST_F(TaxCommandsTest, ThePlanInForceWorkedByHand) {
    const auto r = Cli({"tax", "山河建設"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json j = Json::parse(r.out);
    // 交際費 2,400 within the 3,000 limit of 資本金 50,000: 2,400 × 0.2 = 480 not deductible.
    EXPECT_EQ(j["additions"][0], (Json{{"label", "交際費の不算入額"}, {"amount", 480}}));
    // 52,580 is the profit of 52,100 plus the 480 addition.
    EXPECT_EQ(j["shown"]["課税所得"], 52580);
    // 8,000 × 0.22 + 44,580 × 0.3 = 15,134; inhabitant 15,134 × 0.207 = 3,132.7 → 3,132;
    // enterprise (200 + 292 + 44,580 × 0.096) × 1.05 = 5,010.26 → 5,010.
    EXPECT_EQ(j["main"]["法人税額"], 15134);
    EXPECT_EQ(j["main"]["道府県法人税割"], 3132);
    EXPECT_EQ(j["main"]["道府県事業税"], 5010);
    // The total is 15,134 + 3,132 + 5,010 = 23,276.
    EXPECT_EQ(j["main"]["最終合計税額"], 23276);
    EXPECT_EQ(j["main"]["種別"], "手動");
    // The plan holds six deduction rows and two inhabitant credits, as the sample has them.
    EXPECT_EQ(j["deductions"].size(), 6u);
    EXPECT_EQ(j["creditsInhabitant"].size(), 2u);
}

TEST_F(TaxCommandsTest, EntriesAreSavedAndBadOnesWriteNothing) {
    const std::string good =
        R"({"deductions": [{"label": "受取配当等の益金不算入額", "amount": 2580}], "creditsCorporation": [0, 360]})";
    // The "-" makes the command read the plan from standard input, which Cli takes from its second
    // argument.
    const auto set = Cli({"tax", "set", "山河建設", "-"}, good);
    ASSERT_EQ(set.exitCode, 0) << set.err;
    // Taxable 50,000: 1,760 + 42,000 × 0.3 = 14,360, less the credit of 360.
    EXPECT_EQ(Json::parse(set.out)["main"]["最終法人税額"], 14000);
    // Reading the plan again shows the entries were saved, not just computed for the output.
    const Json shown = Json::parse(Cli({"tax", "山河建設"}).out);
    EXPECT_EQ(shown["deductions"][0]["label"], "受取配当等の益金不算入額");
    EXPECT_EQ(shown["main"]["最終法人税額"], 14000);

    // The printed plan read back as it is changes nothing: its first addition is computed.
    Json printed = Json::parse(Cli({"tax", "山河建設"}).out);
    // Only additions and deductions are sent. The expected 14,000 shows the 480 addition is not
    // counted twice and the saved 360 credit still applies, since 14,360 − 360 = 14,000.
    const Json roundTrip = {{"additions", printed["additions"]}, {"deductions", printed["deductions"]}};
    const auto same = Cli({"tax", "set", "山河建設", "-"}, roundTrip.dump());
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(Json::parse(same.out)["main"]["最終法人税額"], 14000);

    // The snapshot comes before the six bad documents, so a single comparison at the end covers
    // all of them.
    const std::string before = test::FileBytes(File());
    struct Case {
        const char* document;
        const char* field;
    };
    // Each case pairs a bad document with the field name its error message must contain.
    const Case cases[] = {
        {R"({"deductions": [{"label": 5, "amount": 1}]})", "deductions[0]"},
        {R"({"additions": "x"})", "additions"},
        {R"({"creditsInhabitant": [1, 2, 3]})", "creditsInhabitant"},
        {R"({"deductions": [{"label": "x", "amount": "12"}]})", "deductions[0].amount"},
        {R"({"checklist": [100]})", "checklist"},
        {R"([1])", "JSON object"},
    };
    for (const auto& c : cases) {
        const auto r = Cli({"tax", "set", "山河建設", "-"}, c.document);
        EXPECT_EQ(r.exitCode, 2) << c.document;
        EXPECT_NE(r.err.find(c.field), std::string::npos) << r.err;
    }
    EXPECT_TRUE(test::FileBytes(File()) == before);
}

TEST_F(TaxCommandsTest, TheNavigationComparesWithThePlanInForce) {
    // Losses of 52,580 equal the taxable income exactly, so the navigated taxable amount is 0 and
    // the difference is −52,580.
    const auto r = Cli({"tax", "navigate", "山河建設", "-"}, R"({"lossesCarried": [52580], "undisclosed": 1000})");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json rows = Json::parse(r.out)["rows"];
    EXPECT_EQ(rows[0], (Json{{"item", "課税対象額"}, {"current", 52580}, {"navigated", 0}, {"difference", -52580}}));
    // No income left: the corporation tax is 0, but the undisclosed-expenditure levy of 400
    // still bears inhabitant tax: 400 × 0.173 = 69.2 → 69.
    EXPECT_EQ(rows[3]["item"], "法人住民税");
    EXPECT_EQ(rows[3]["navigated"], 69);
    // This document is refused with exit code 2.
    EXPECT_EQ(Cli({"tax", "navigate", "山河建設", "-"}, R"({"tokyo": 1})").exitCode, 2);
    // Losses of 60,000 against an income of 52,580: 52,580 deducted, 7,420 carried to next year.
    const auto more = Cli({"tax", "navigate", "山河建設", "-"}, R"({"lossesCarried": [60000]})");
    ASSERT_EQ(more.exitCode, 0) << more.err;
    const Json navigated = Json::parse(more.out);
    // The losses used are capped at the 52,580 of income.
    EXPECT_EQ(navigated["lossesUsed"], 52580);
    EXPECT_EQ(navigated["lossesCarriedOver"], 7420);
    EXPECT_EQ(navigated["rows"][0]["navigated"], 0);
}

}  // namespace
}  // namespace dorvo
