// dorvo-cli review-all over a home of several files, one of them damaged, and the listing of a
// home whose file holds text that is not UTF-8.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class ReviewAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The home gets two identical copies of the sample; the damaged third file is added by the
        // test itself.
        for (const char* name : {"甲建設", "乙建設"}) ASSERT_EQ(Cli({"import-json", name, DORVO_TEST_SAMPLE}).exitCode, 0);
    }
    test::ProcessResult Cli(const std::vector<std::string>& args) { return test::RunCli(home_.Path(), args, {}); }
    std::filesystem::path DataFile(const std::string& name) const { return home_ / "DataBase" / "userDb" / (name + ".qzd"); }
    test::TempFolder home_;
};

TEST_F(ReviewAllTest, EveryFileGetsWhatReviewGivesAndADamagedOneItsError) {
    // This file has the data-file extension but no database content, and review-all must list it
    // with an error instead of failing the whole run.
    std::ofstream(DataFile("丙建設"), std::ios::binary) << "not a database";
    const std::string before = test::FileBytes(DataFile("甲建設"));
    const auto csv = home_ / "summary.csv";
    const auto r = Cli({"review-all", "--options", "1,0,1", "--csv", csv.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json all = Json::parse(r.out);
    // There are three entries: the two imported files and the damaged one.
    ASSERT_EQ(all.size(), 3u);
    // Catalogue order: by file name.
    std::vector<std::string> names;
    for (const auto& e : all) names.push_back(e["name"]);
    // std::is_sorted compares the UTF-8 bytes of the names.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const auto& e : all) {
        if (e["name"] == "丙建設") {
            EXPECT_TRUE(e.contains("error"));
            continue;
        }
        // Each healthy entry must equal what a separate review of that file prints under the same
        // options.
        EXPECT_EQ(e["review"], Json::parse(Cli({"review", e["name"], "--options", "1,0,1"}).out)) << e["name"];
    }
    // The progress count on standard error includes the damaged file.
    EXPECT_NE(r.err.find("3/3 "), std::string::npos);
    // Review-all only reads, so the data file's bytes stay as they were.
    EXPECT_TRUE(test::FileBytes(DataFile("甲建設")) == before);  // read-only
    EXPECT_FALSE(test::FileBytes(csv).empty());
}

TEST_F(ReviewAllTest, TextThatIsNotUtf8IsPrintedWithReplacementCharacters) {
    // The statement has no WHERE clause, so every row of 企業情報 gets the same bytes as its company
    // name.
    test::Execute(DataFile("乙建設"), "UPDATE \"企業情報\" SET \"会社名\" = CAST(X'8A95FF41' AS TEXT)");
    const auto files = Cli({"files"});
    ASSERT_EQ(files.exitCode, 0) << files.err;
    const Json listing = Json::parse(files.out);  // valid UTF-8, or the parse throws
    EXPECT_EQ(listing["files"].size(), 2u);
    const auto review = Cli({"review", "乙建設"});
    ASSERT_EQ(review.exitCode, 0) << review.err;
    // The review's company name must contain the UTF-8 encoding of U+FFFD, the replacement
    // character.
    EXPECT_NE(Json::parse(review.out)["company"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
}

}  // namespace
}  // namespace dorvo
