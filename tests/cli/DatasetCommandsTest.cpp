// End-to-end tests of dorvo-cli files, show and open-save on the sample company.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

// Every test starts from the sample company, imported into its own home folder.
class DatasetCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto r = test::RunCli(home_.Path(), {"import-json", "山河建設", DORVO_TEST_SAMPLE});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    test::ProcessResult Cli(const std::vector<std::string>& args) { return test::RunCli(home_.Path(), args); }
    test::TempFolder home_;
};

TEST_F(DatasetCommandsTest, FilesListsPeriodsAndSimulations) {
    const auto r = Cli({"files"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json j = Json::parse(r.out);
    ASSERT_EQ(j["files"].size(), 1u);
    const Json& periods = j["files"][0]["periods"];
    // There are four periods. Index 1 is 46期 with 6 months, and index 3 holds the simulations.
    ASSERT_EQ(periods.size(), 4u);
    EXPECT_EQ(periods[1]["fiscalYear"], 46);
    EXPECT_EQ(periods[1]["months"], 6);
    EXPECT_EQ(periods[3]["simulations"][1]["label"], "増資案");
    // The second simulation, 増資案, gives simulation 1 as its parent.
    EXPECT_EQ(periods[3]["simulations"][1]["parent"], 1);
}

TEST_F(DatasetCommandsTest, ShowGivesTheSlotsOfTheChosenDataset) {
    const auto r = Cli({"show", "山河建設", "--year", "48", "--sim", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["selection"]["title"], "ｼﾐｭﾚｰｼｮﾝ-001");
    EXPECT_EQ(j["selection"]["worksSlots"], 4);
    EXPECT_EQ(j["works"][1]["ﾀｲﾄﾙ"], "ｼﾐｭﾚｰｼｮﾝ-001:実データ(3)");
    EXPECT_EQ(j["works"][0]["workTypes"]["土木一式"]["completed"], 468000.0);
    EXPECT_EQ(j["link"]["taken"], true);
    // When show is given neither --year nor --sim, the selection it reports is NenDo 48 with Mode
    // 0.
    const auto last = Json::parse(Cli({"show", "山河建設"}).out);
    EXPECT_EQ(last["selection"]["NenDo"], 48);
    EXPECT_EQ(last["selection"]["Mode"], 0);
}

TEST_F(DatasetCommandsTest, OpenSaveFindsNothingChangedOnTheSample) {
    // Each run reopens and saves the chosen dataset the given number of times. An output of "[]"
    // means nothing changed.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"open-save", "山河建設", "--times", "3"},
          std::vector<std::string>{"open-save", "山河建設", "--sim", "2", "--times", "2"},
          std::vector<std::string>{"open-save", "山河建設", "--year", "46"}}) {
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // args[2] is the first option, which tells the three runs apart in a failure message.
        EXPECT_EQ(r.out, "[]\n") << args[2];
    }
}

TEST_F(DatasetCommandsTest, OpenSaveOfLockedRowsSaysWhichSectionsWereNotSaved) {
    // One row is locked by writing straight to the data file with SQL, with no CLI call involved.
    test::Execute(home_ / "DataBase" / "userDb" / "山河建設.qzd",
                  "UPDATE \"損益計算書\" SET \"LockFlag\" = 1 WHERE \"ﾀｲﾄﾙ\" = '実データ' AND \"SeqNo\" = 3");
    const auto r = Cli({"open-save", "山河建設"});
    // Exit code 1, rather than the 2 used for bad input, marks a run that finished but left locked
    // sections unsaved.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "[]\n");
    EXPECT_EQ(r.err, "次の項目はロックされているため保存されませんでした。\n　損益計算書\n");
}

TEST_F(DatasetCommandsTest, UnknownDatasetsAndBadArgumentsAreBadInput) {
    // The cases are an unknown company, a missing year, a missing simulation, --sim without its
    // value, zero for --times, and an extra argument to files. Each must exit 2 with a message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", "無い会社"}, std::vector<std::string>{"show", "山河建設", "--year", "30"},
          std::vector<std::string>{"show", "山河建設", "--sim", "9"}, std::vector<std::string>{"show", "山河建設", "--sim"},
          std::vector<std::string>{"open-save", "山河建設", "--times", "0"}, std::vector<std::string>{"files", "x"}}) {
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace dorvo
