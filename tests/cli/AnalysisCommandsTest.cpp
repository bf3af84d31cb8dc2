// End-to-end tests of dorvo-cli analysis and breakeven on the sample company.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class AnalysisCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        return test::RunCli(home_.Path(), args, input);
    }
    test::TempFolder home_;
};

TEST_F(AnalysisCommandsTest, TheCashFlowOfTheShownDatasetAddsUpAndNamesItsColumn) {
    for (const std::vector<std::string>& which : {std::vector<std::string>{}, std::vector<std::string>{"--sim", "1"}}) {
        std::vector<std::string> args = {"analysis", "山河建設"};
        args.insert(args.end(), which.begin(), which.end());
        const auto r = Cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Json d = Json::parse(r.out);
        const Json& cf = d["cashFlow"];
        EXPECT_EQ(cf["column"], which.empty() ? 2 : 3);
        ASSERT_EQ(cf["lines"].size(), 35u);
        EXPECT_TRUE(cf["lines"][1]["amount"].is_null());
        EXPECT_EQ(cf["lines"][1]["caption"], "(2)非資金の項目");
        const double I = cf["operating"], II = cf["investing"], III = cf["financing"];
        EXPECT_DOUBLE_EQ(cf["free"].get<double>(), I + II);
        EXPECT_DOUBLE_EQ(cf["closing"].get<double>(), I + II + III + cf["opening"].get<double>());
        EXPECT_EQ(d["analytic"].size(), 2u);
        EXPECT_EQ(d["analytic"]["base"].size(), 30u);
        EXPECT_TRUE(d["analytic"]["base"]["interestBearingDebt"]["percent"].is_null());
        EXPECT_EQ(cf["diagnosis"].get<std::string>().back(), '\n');
    }
}

// The sample's capital, 47期 and 48期 alike in real data and simulation 1: 資本金 50,000, 資本準備金
// 12,500, 利益剰余金 7,000 + 30,000 + 77,052 = 114,052 (47期) and 7,400 + 30,000 + 81,739 = 119,139
// (48期), 評価差額金 1,500, 自己株式 −800: 資本合計 177,252 and 182,339.
TEST_F(AnalysisCommandsTest, TheCapitalRowsAddUpToTotalCapitalInBothColumns) {
    for (const std::vector<std::string>& which : {std::vector<std::string>{}, std::vector<std::string>{"--sim", "1"}}) {
        std::vector<std::string> args = {"analysis", "山河建設"};
        args.insert(args.end(), which.begin(), which.end());
        const auto r = Cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Json d = Json::parse(r.out);
        const struct {
            const char* column;
            double retained, total;
        } columns[] = {{"previous", 114052, 177252}, {"base", 119139, 182339}};
        for (const auto& c : columns) {
            const Json& a = d["analytic"][c.column];
            EXPECT_EQ(a["valuationDifference"]["amount"], 1500) << c.column;
            EXPECT_EQ(a["otherCapitalSurplus"]["amount"], 0) << c.column;
            EXPECT_EQ(a["retainedEarnings"]["amount"], c.retained) << c.column;
            EXPECT_EQ(a["totalCapital"]["amount"], c.total) << c.column;
            double parts = 0;
            for (const char* key : {"capitalStock", "capitalReserve", "otherCapitalSurplus", "retainedEarnings",
                                    "valuationDifference", "treasuryStock"})
                parts += a[key]["amount"].get<double>();
            EXPECT_EQ(parts, c.total) << c.column;
        }
    }
}

TEST_F(AnalysisCommandsTest, TheBreakEvenOfTheSampleAndASampleWithoutSales) {
    const auto r = Cli({"breakeven", "山河建設"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json d = Json::parse(r.out);
    ASSERT_EQ(d["items"].size(), 10u);
    ASSERT_EQ(d["rows"].size(), 17u);
    // The fixed costs are the default split of the items: labour, 80 % of expenses, selling,
    // depreciation, entertainment and financing cost, each at its own balance.
    std::map<std::string, double> balance;
    for (const auto& item : d["items"]) balance[item["label"]] = item["balance"];
    const double F = balance["労務費..."] + balance["経費"] * 0.8 + balance["販売費及び一般管理費"] +
                     balance["当期減価償却実施額"] + balance["交際費"] + balance["金融費用"];
    EXPECT_DOUBLE_EQ(d["rows"][7]["value"].get<double>(), F);
    EXPECT_EQ(d["rows"][7]["caption"], "固定費");
    EXPECT_EQ(d["fixed"].size(), 6u);
    EXPECT_EQ(d["variable"].size(), 5u);
    // Sales − total costs = ordinary profit, and operating profit + interest received − financing
    // cost = ordinary profit: 48期 pays 6,200 of interest and 900 of other expenses and earns 1,500 of
    // other income, a financing cost of 5,600; total costs 963,000 against 1,016,000 of sales.
    const auto value = [&](int row) { return d["rows"][row]["value"].get<double>(); };
    EXPECT_EQ(d["rows"][3]["value"], 5600);
    EXPECT_EQ(d["rows"][6]["value"], 963000);
    EXPECT_DOUBLE_EQ(value(0) - value(6), value(4));
    EXPECT_DOUBLE_EQ(value(1) + value(2) - value(3), value(4));
    // Sales of 1,016,000: M = 15.24, x = 1.905, a step of 2 and an axis to 16.
    EXPECT_EQ(d["rows"][0]["value"], 1016000);
    EXPECT_EQ(d["chart"]["step"], 2);
    EXPECT_EQ(d["chart"]["axisMax"], 16);

    Json doc = Json::parse(std::ifstream(DORVO_TEST_SAMPLE));
    for (auto& row : doc["tables"]["損益計算書"]) row["完成工事高"] = row["兼業売上高"] = 0;
    ASSERT_EQ(Cli({"import-json", "売上なし", "-"}, doc.dump()).exitCode, 0);
    const auto none = Cli({"breakeven", "売上なし"});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.err, "売上高がありません。\n");
}

}  // namespace
}  // namespace dorvo
