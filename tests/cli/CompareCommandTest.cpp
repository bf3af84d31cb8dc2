// dorvo-cli compare on the sample company with a third simulation: every column is the review of
// its dataset, the real data first, and the best P of each work type is that of the first column
// that reaches it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

// Each test gets its own home folder. SetUp imports the sample company and then adds a third
// simulation of 48期 with --from 1. The import has to come first because `sim add` works on the
// imported company. A fatal assertion here stops the test before its body runs.
class CompareCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0);
        // A copy of simulation 1: its P ties simulation 1's everywhere.
        const auto added = Cli({"sim", "add", "山河建設", "--year", "48", "--title", "第三案", "--from", "1"});
        ASSERT_EQ(added.exitCode, 0) << added.err;
    }
    // Every call runs against the fixture's home folder, so commands see the data left by earlier
    // calls. No standard input is passed.
    test::ProcessResult Cli(const std::vector<std::string>& args) { return test::RunCli(home_.Path(), args); }
    test::TempFolder home_;
};

// Two things are checked for each options string. Each column must equal a separate `review` run
// of its own dataset, and the best list must match one rebuilt here from those columns.
TEST_F(CompareCommandTest, EveryColumnIsTheReviewOfItsDatasetAndBestIsTheFirstHighestP) {
    const Json listing = Json::parse(Cli({"files"}).out);
    // Index 3 is taken to be 48期, and the next line checks that. The order of its simulations in
    // the listing is the order the compare columns are expected to follow.
    const Json& period48 = listing["files"][0]["periods"][3];
    ASSERT_EQ(period48["fiscalYear"], 48);
    ASSERT_EQ(period48["simulations"].size(), 3u);
    // Both options strings are run in turn, so a difference that depends on the options shows up
    // in the failure message for that options string.
    for (const std::string options : {"0,0,0", "1,1,1"}) {
        const auto r = Cli({"compare", "山河建設", "--year", "48", "--options", options});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Json c = Json::parse(r.out);
        EXPECT_EQ(c["company"], "株式会社 山河建設");
        EXPECT_EQ(c["fiscalYear"], 48);
        // The options come back as an array: "1,1,1" wrapped as "[1,1,1]" parses to the three
        // numbers 1, 1 and 1.
        EXPECT_EQ(c["options"], Json::parse("[" + options + "]"));
        ASSERT_EQ(c["columns"].size(), 4u) << options;
        EXPECT_EQ(c["columns"][0]["sim"], 0);
        EXPECT_EQ(c["columns"][0]["title"], "実データ");
        EXPECT_EQ(c["columns"][0]["label"], "");
        // Column k holds listing simulation k − 1, because column 0 is the real data. With three
        // simulations that gives columns 1 to 3.
        for (std::size_t k = 1; k < 4; ++k) {
            EXPECT_EQ(c["columns"][k]["sim"], period48["simulations"][k - 1]["number"]);
            EXPECT_EQ(c["columns"][k]["label"], period48["simulations"][k - 1]["label"]);
        }
        // The best P per work type, worked out here from the columns' own P values.
        std::map<int, std::pair<int, double>> best;  // index -> (sim, P)
        std::map<int, std::string> names;
        // Columns are walked in output order, real data first. Because the comparison below is a
        // strict >, a later column with an equal P never replaces an earlier one. For example, sim
        // 1 at P 800 followed by sim 3 at P 800 keeps sim 1.
        for (const auto& column : c["columns"]) {
            const int sim = column["sim"];
            std::vector<std::string> args = {"review", "山河建設", "--year", "48", "--options", options};
            // Sim 0 stands for the real data, which `review` selects when --sim is left out.
            if (sim != 0) args.insert(args.end(), {"--sim", std::to_string(sim)});
            const auto review = Cli(args);
            ASSERT_EQ(review.exitCode, 0) << review.err;
            EXPECT_EQ(column["review"], Json::parse(review.out)) << options << " sim " << sim;
            EXPECT_EQ(column["title"], column["review"]["title"]);
            for (const auto& w : column["review"]["workTypes"]) {
                // その他 is skipped, so it never gets an entry in `best`. The size check below
                // therefore expects c["best"] to leave it out as well.
                if (w["name"] == "その他") continue;
                const int index = w["index"];
                names[index] = w["name"];
                const double p = w["P"];
                if (!best.count(index) || p > best[index].second) best[index] = {sim, p};
            }
        }
        // std::map keeps the indices in ascending order. So c["best"] is expected in ascending
        // work-type index, and n steps through it in step with the map.
        ASSERT_EQ(c["best"].size(), best.size()) << options;
        std::size_t n = 0;
        for (const auto& [index, sp] : best) {
            const Json& b = c["best"][n++];
            EXPECT_EQ(b["workType"], names[index]) << options;
            EXPECT_EQ(b["sim"], sp.first) << options << " " << names[index];
            EXPECT_EQ(b["P"].get<double>(), sp.second) << options << " " << names[index];
            EXPECT_NE(b["sim"], 3) << "simulation 3 only ties simulation 1, which comes first";
        }
    }
}

// Each case must exit 2, name its cause on standard error, print nothing to standard output and
// leave no PDF behind. This holds even for the cases that ask for a PDF.
TEST_F(CompareCommandTest, ARefusalExitsTwoAndWritesNothing) {
    // No case is meant to create this file, so the exists check after each run shows that a
    // refused run wrote nothing.
    const auto pdf = home_ / "compare.pdf";
    struct Case {
        std::vector<std::string> args;
        std::string named;  // what the message names
    };
    const std::vector<Case> cases = {
        {{"--year", "99"}, "事業年度 99"},
        {{"--year", "99", "--pdf", pdf.string()}, "事業年度 99"},
        {{"--year", "48", "--options", "2,0,0", "--pdf", pdf.string()}, "2,0,0"},
        {{"--year", "48", "--pdf", pdf.string(), "--paper", "b5"}, "b5"},
        {{"--year", "48", "--sim", "1", "--pdf", pdf.string()}, "--sim"},
    };
    // Each case's arguments are appended after "compare" and the company name.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"compare", "山河建設"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << c.named;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.named;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.named;
    }
}

#ifdef DORVO_HAS_RENDER
TEST_F(CompareCommandTest, ThePdfIsTheComparisonPageNamingEverySimulation) {
    const auto pdf = home_ / "compare.pdf";
    const auto r = Cli({"compare", "山河建設", "--year", "48", "--pdf", pdf.string(), "--paper", "a4"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");  // the page instead of the JSON
    std::ifstream in(pdf, std::ios::binary);
    // Only the first five bytes are read and compared with the PDF header.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // poppler-utils, which the build machine has for looking at pages.
    const auto text = test::RunProcess("/usr/bin/pdftotext", {pdf.string(), "-"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const Json listing = Json::parse(Cli({"files"}).out);
    // Every simulation label in the listing has to appear somewhere in the text pdftotext pulls
    // from the page.
    for (const auto& sim : listing["files"][0]["periods"][3]["simulations"]) {
        EXPECT_NE(text.out.find(sim["label"].get<std::string>()), std::string::npos) << sim["label"];
    }
    for (const char* name : {"実データ", "ｼﾐｭﾚｰｼｮﾝ-001", "ｼﾐｭﾚｰｼｮﾝ-002", "ｼﾐｭﾚｰｼｮﾝ-003", "暫定の評点テーブル"}) {
        EXPECT_NE(text.out.find(name), std::string::npos) << name;
    }
}

// 第四案 to 第八案 join the sample's two simulations and 第三案. Together with the real data that makes
// nine columns.
TEST_F(CompareCommandTest, ColumnsBeyondAPageContinueOnTheNext) {
    // Real data and eight simulations: nine columns, six on the first page.
    for (const std::string title : {"第四案", "第五案", "第六案", "第七案", "第八案"}) {
        ASSERT_EQ(Cli({"sim", "add", "山河建設", "--year", "48", "--title", title}).exitCode, 0);
    }
    const auto pdf = home_ / "many.pdf";
    const auto r = Cli({"compare", "山河建設", "--year", "48", "--pdf", pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto info = test::RunProcess("/usr/bin/pdfinfo", {pdf.string()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // The page count is read from pdfinfo's "Pages:" line. std::stoi skips the spaces after those
    // six characters.
    const auto pages = info.out.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info.out;
    EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), 2) << info.out;
    // Passing -f and -l with the same n makes pdftotext print just page n.
    const auto page = [&](const std::string& n) {
        return test::RunProcess("/usr/bin/pdftotext", {"-f", n, "-l", n, pdf.string(), "-"}).out;
    };
    const std::string first = page("1"), second = page("2");
    // Page one holds the real data, the two sample simulations, 第三案, 第四案 and 第五案, which is six
    // columns. 第六案 is therefore the first column on page two.
    EXPECT_NE(first.find("第五案"), std::string::npos);
    EXPECT_EQ(first.find("第六案"), std::string::npos);
    EXPECT_NE(second.find("第六案"), std::string::npos);
    EXPECT_NE(second.find("第八案"), std::string::npos);
    EXPECT_EQ(second.find("第五案"), std::string::npos);
}
#endif

}  // namespace
}  // namespace dorvo
