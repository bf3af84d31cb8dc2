// End-to-end tests of the file, simulation and period commands of dorvo-cli.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class OperationCommandsTest : public ::testing::Test {
protected:
    // Every test gets a new home with the sample imported as 山河建設, whose 48期 already holds two
    // simulations.
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args) { return test::RunCli(home_.Path(), args); }
    // fiscal year → simulation labels of 山河建設
    std::map<int, std::vector<std::string>> Periods() {
        std::map<int, std::vector<std::string>> out;
        // Parses the files listing and keeps only 山河建設, with labels in the listing's order.
        const Json listing = Json::parse(Cli({"files"}).out);
        for (const auto& f : listing["files"]) {
            if (f["name"] != "山河建設") continue;
            for (const auto& p : f["periods"]) {
                // operator[] creates the year's entry even when the period has no simulations, so
                // count() and rbegin() see every period.
                auto& labels = out[p["fiscalYear"].get<int>()];
                for (const auto& s : p["simulations"]) labels.push_back(s["label"]);
            }
        }
        return out;
    }
    test::TempFolder home_;
};

TEST_F(OperationCommandsTest, SimulationsAreAddedRenamedAndDeleted) {
    // The sample's two simulations make the new one number 3. Because --from 2 builds it from 増資案,
    // deleting simulation 2 is refused later.
    const auto added = Cli({"sim", "add", "山河建設", "--year", "48", "--title", "第三案", "--from", "2"});
    ASSERT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(Json::parse(added.out)["number"], 3);
    EXPECT_EQ(Cli({"sim", "rename", "山河建設", "--year", "48", "--sim", "3", "--title", "最終案"}).exitCode, 0);
    EXPECT_EQ(Periods()[48], (std::vector<std::string>{"借入金圧縮案", "増資案", "最終案"}));

    // A title already used in the same year is refused with exit code 2.
    const auto duplicate = Cli({"sim", "add", "山河建設", "--year", "48", "--title", "増資案"});
    EXPECT_EQ(duplicate.exitCode, 2);
    EXPECT_EQ(duplicate.err, "入力されたｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙは既に存在します。\n");
    // Without --yes the delete is refused, and all three simulations remain.
    const auto unconfirmed = Cli({"sim", "delete", "山河建設", "--year", "48", "--sim", "3"});
    EXPECT_EQ(unconfirmed.exitCode, 2);
    EXPECT_EQ(Periods()[48].size(), 3u);
    const auto parent = Cli({"sim", "delete", "山河建設", "--year", "48", "--sim", "2", "--yes"});
    EXPECT_EQ(parent.exitCode, 2);
    EXPECT_EQ(parent.err, "増資案から作られたｼﾐｭﾚｰｼｮﾝがあるため削除できません。\n");
    // Once simulation 3 is gone nothing is derived from 増資案 any more, and the list is back to the
    // sample's two.
    EXPECT_EQ(Cli({"sim", "delete", "山河建設", "--year", "48", "--sim", "3", "--yes"}).exitCode, 0);
    EXPECT_EQ(Periods()[48], (std::vector<std::string>{"借入金圧縮案", "増資案"}));
}

TEST_F(OperationCommandsTest, TheCarryForwardTakesThePeriodLengthFromTheDesktopsSettingsFile) {
    // [決算月数] 基準決算=6 as the desktop writes it, names escaped.
    std::ofstream(home_.Path() / "settings.ini") << "[%U6C7A%U7B97%U6708%U6570]\n%U57FA%U6E96%U6C7A%U7B97=6\n";
    // The carry-forward reads the period length of 6 from the settings file just written.
    ASSERT_EQ(Cli({"carry-forward", "山河建設"}).exitCode, 0);
    // 48期 ends 平成18年9月30日: six months from 平成18年10月1日 end 平成19年3月31日.
    const Json company = Json::parse(Cli({"show", "山河建設", "--year", "49"}).out)["company"];
    EXPECT_EQ(company["決算月数"], 6);
    EXPECT_EQ(company["期初年"], 18);
    EXPECT_EQ(company["期初月"], 10);
    EXPECT_EQ(company["期末年"], 19);
    EXPECT_EQ(company["期末月"], 3);
    EXPECT_EQ(company["更新日"], 31);
}

TEST_F(OperationCommandsTest, PeriodsAreCarriedForwardRenumberedAndDeleted) {
    // Carrying forward from simulation 1 makes the period after the last one, 48 + 1 = 49.
    const auto carried = Cli({"carry-forward", "山河建設", "--from-sim", "1"});
    ASSERT_EQ(carried.exitCode, 0) << carried.err;
    EXPECT_EQ(Json::parse(carried.out)["fiscalYear"], 49);
    // Renumbering onto an existing year is refused, while 50 is free and succeeds.
    const auto taken = Cli({"period", "renumber", "山河建設", "--year", "49", "--to", "48"});
    EXPECT_EQ(taken.exitCode, 2);
    EXPECT_EQ(taken.err, "第48期は既に存在します。別の事業年度を入力して下さい。\n");
    EXPECT_EQ(Cli({"period", "renumber", "山河建設", "--year", "49", "--to", "50"}).exitCode, 0);
    EXPECT_EQ(Periods().count(50), 1u);
    EXPECT_EQ(Cli({"period", "delete", "山河建設", "--year", "48", "--yes"}).exitCode, 2);  // not the last
    EXPECT_EQ(Cli({"period", "delete", "山河建設", "--year", "50", "--yes"}).exitCode, 0);
    // The map is ordered by year, so rbegin() is the last period; after 50 is deleted it is 48
    // again.
    EXPECT_EQ(Periods().rbegin()->first, 48);
    EXPECT_EQ(Cli({"open-save", "山河建設"}).out, "[]\n");
}

TEST_F(OperationCommandsTest, RenumberingBelowThePreviousPeriodToAYearNoPeriodHasIsToldTheOrder) {
    // Periods 45, 46, 47 and 50; 45期's earlier-period rows hold 44.
    ASSERT_EQ(Cli({"period", "renumber", "山河建設", "--year", "48", "--to", "50"}).exitCode, 0);
    // With 48 moved to 50 the previous period is 47, so 44 is refused even though no period has
    // it, and period 50 keeps its number.
    const auto below = Cli({"period", "renumber", "山河建設", "--year", "50", "--to", "44"});
    EXPECT_EQ(below.exitCode, 2);
    EXPECT_EQ(below.err, "事業年度は第47期より大きい数で入力して下さい。\n");
    EXPECT_EQ(Periods().rbegin()->first, 50);
}

TEST_F(OperationCommandsTest, FilesAreCreatedCopiedImportedAndDeleted) {
    const auto created = Cli({"new", "新星", "--company", "新星工業株式会社", "--year", "1"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // A file name already in use is refused even with a different company name.
    EXPECT_EQ(Cli({"new", "新星", "--company", "別会社", "--year", "1"}).exitCode, 2);
    EXPECT_EQ(Cli({"new", "無年度", "--company", "X", "--year", "x"}).exitCode, 2);
    // Years far above (40000), just above (1001) and below (-1) the range 0 to 1000 all get the
    // same message, while 1000 itself is accepted on the next line.
    for (const char* year : {"40000", "1001", "-1"}) {
        const auto refused = Cli({"new", "範囲外", "--company", "X", "--year", year});
        EXPECT_EQ(refused.exitCode, 2) << year;
        EXPECT_EQ(refused.err, "事業年度は0から1000までの数で入力して下さい。\n") << year;
    }
    EXPECT_EQ(Cli({"new", "千年", "--company", "X", "--year", "1000"}).exitCode, 0);
    // The file is deleted again so the final listing holds only 山河建設 and 新星.
    EXPECT_EQ(Cli({"delete", "千年", "--yes"}).exitCode, 0);
    const std::string copy = (home_ / "控え.qzd").string();
    // The backup copy is re-imported under its file's name, 控え; a second import is refused until
    // --overwrite is given.
    ASSERT_EQ(Cli({"backup", "山河建設", copy}).exitCode, 0);
    const auto again = Cli({"import", copy});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto exists = Cli({"import", copy});
    EXPECT_EQ(exists.exitCode, 2);
    EXPECT_EQ(exists.err, "控えは、既に存在しています上書きしますか？\n");
    EXPECT_EQ(Cli({"import", copy, "--overwrite"}).exitCode, 0);
    // Deleting without --yes is refused here as well.
    EXPECT_EQ(Cli({"delete", "控え"}).exitCode, 2);
    EXPECT_EQ(Cli({"delete", "控え", "--yes"}).exitCode, 0);
    std::vector<std::string> names;
    const Json listing = Json::parse(Cli({"files"}).out);
    for (const auto& f : listing["files"]) names.push_back(f["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"山河建設", "新星"}));
    // The sample's roster: three members in 48期, none in 47期.
    const auto roster = Cli({"roster", "山河建設", "--year", "48"});
    EXPECT_EQ(roster.exitCode, 0);
    // Members come in the roster's order: the first has seven qualifications and the third has
    // none.
    const Json members = Json::parse(roster.out)["members"];
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]["氏名"], "山河 一郎");
    EXPECT_EQ(members[0]["生年月日"], "昭和45年3月9日");
    EXPECT_EQ(members[0]["qualifications"].size(), 7u);
    EXPECT_EQ(members[2]["qualifications"].size(), 0u);
    EXPECT_TRUE(Json::parse(Cli({"roster", "山河建設", "--year", "47"}).out)["members"].empty());
}

}  // namespace
}  // namespace dorvo
