// End-to-end tests of dorvo-cli report on the sample company.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"
#include "support/ZipEntry.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

class ReportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args) { return test::RunCli(home_.Path(), args); }
    // The text at (x, y) of page `page`, or "".
    static std::string TextAt(const Json& doc, std::size_t page, double x, double y) {
        for (const auto& item : doc["pages"][page]["items"]) {
            if (item["type"] == "text" && item["x"] == x && item["y"] == y) return item["text"];
        }
        return "";
    }
    test::TempFolder home_;
};

TEST_F(ReportCommandsTest, TheNoticePrintsTheFiguresOfTheReview) {
    for (const std::string options : {"0,0,0", "1,1,1"}) {
        const auto review = Cli({"review", "山河建設", "--options", options});
        ASSERT_EQ(review.exitCode, 0) << review.err;
        const auto report = Cli({"report", "山河建設", "--code", "13", "--options", options, "--page-json"});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        const Json r = Json::parse(review.out), page = Json::parse(report.out);
        ASSERT_EQ(page["pages"].size(), 1u);
        for (const auto& w : r["workTypes"]) {
            const double y = 172.0 - 4.0 * w["index"].get<int>() - 2.0;
            // The review prints P unrounded; the notice shows it whole, halves away from zero.
            const double P = w["P"].get<double>();
            EXPECT_EQ(TextAt(page, 0, 76.0, y), std::to_string(static_cast<long>(P + 0.5))) << w["name"];
            EXPECT_EQ(TextAt(page, 0, 166.0, y), std::to_string(w["X1"].get<long>())) << w["name"];
        }
        EXPECT_EQ(TextAt(page, 0, 141.5, 177.0), options[0] == '1' ? "3 年平均" : "2 年平均");
    }
}

TEST_F(ReportCommandsTest, TheTaxTableOfASimulationShowsItsDifferenceFromTheRealData) {
    // Simulation 2 (増資案) raised 資本金 from 50,000 to 80,000: above 50,000 its whole 交際費 of
    // 2,400 is not deductible (480 for the real data), so its taxable income is 54,500 and its
    // corporation tax 1,760 + 46,500 × 0.3 = 15,710 against the real data's 15,134.
    const auto r = Cli({"report", "山河建設", "--sim", "2", "--code", "7", "--page-json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json page = Json::parse(r.out);
    const auto middle = [](int row) { return 217 - 4.5 * (row - 1) - 2.25; };
    EXPECT_EQ(TextAt(page, 0, 145.0, middle(2)), "480");
    EXPECT_EQ(TextAt(page, 0, 199.0, middle(2)), "2,400");
    EXPECT_EQ(TextAt(page, 0, 172.0, middle(2)), "1,920");
    EXPECT_EQ(TextAt(page, 0, 199.0, middle(16)), "54,500");
    EXPECT_EQ(TextAt(page, 0, 199.0, middle(18)), "15,710");
    EXPECT_EQ(TextAt(page, 0, 172.0, middle(18)), "576");
    EXPECT_EQ(TextAt(page, 0, 172.0, middle(22)), "") << "no difference on a rate row";
}

// Every text of a page-json document, one a line.
std::string AllTexts(const Json& doc) {
    std::string texts;
    for (const auto& page : doc["pages"]) {
        for (const auto& item : page["items"]) {
            if (item["type"] == "text")
                texts += item["text"].get<std::string>() + "\n";
        }
    }
    return texts;
}

// The delivered score tables include provisional ones: the notice, the mitigation list (as
// page-json and PDF) and the proposal workbook say so; once official tables are imported, none
// of them does.
TEST_F(ReportCommandsTest, WhileAScoreTableIsProvisionalThePrintedScoresAndTheWorkbookSaySo) {
    for (const bool provisional : {true, false}) {
        if (!provisional) {
            ASSERT_EQ(Cli({"tables", "import", DORVO_SCORING_TABLES}).exitCode, 0);
        }
        const std::string tag = provisional ? "delivered tables" : "imported tables";
        for (const std::string code : {"13", "17"}) {
            const auto page = Cli({"report", "山河建設", "--code", code, "--page-json"});
            ASSERT_EQ(page.exitCode, 0) << page.err;
            const std::string texts = AllTexts(Json::parse(page.out));
            EXPECT_EQ(texts.find("暫定の評点テーブル（") != std::string::npos, provisional) << code << " " << tag;
#ifdef DORVO_HAS_RENDER
            const auto pdf = home_ / (code + tag + ".pdf");
            ASSERT_EQ(Cli({"report", "山河建設", "--code", code, "--pdf", pdf.string()}).exitCode, 0);
            // poppler-utils, which the build machine has for looking at pages.
            const auto text = test::RunProcess("/usr/bin/pdftotext", {pdf.string(), "-"});
            ASSERT_EQ(text.exitCode, 0) << text.err;
            EXPECT_EQ(text.out.find("暫定") != std::string::npos, provisional) << code << " " << tag;
#endif
        }
        const auto book = home_ / (tag + ".xlsx");
        ASSERT_EQ(Cli({"workbook", "山河建設", "--out", book.string()}).exitCode, 0);
        const auto strings = test::ZipEntry(book, "xl/sharedStrings.xml");
        ASSERT_TRUE(strings) << tag;
        EXPECT_EQ(strings->find("暫定") != std::string::npos, provisional) << tag;
        EXPECT_NE(strings->find("株式会社 山河建設"), std::string::npos) << tag;
    }
}

// The current scheme's summary is computed with the current tables the command reads: each work
// type's row ends in the P that review --scheme current gives, under the options given.
TEST_F(ReportCommandsTest, TheCurrentSchemeSummaryShowsTheCurrentReview) {
    for (const std::string options : {"0,0,0", "1,1,0"}) {
        const auto review = Cli({"review", "山河建設", "--scheme", "current", "--options", options});
        ASSERT_EQ(review.exitCode, 0) << review.err;
        const auto report = Cli({"report", "山河建設", "--code", "24", "--options", options, "--page-json"});
        ASSERT_EQ(report.exitCode, 0) << report.err;
        const Json r = Json::parse(review.out), doc = Json::parse(report.out);
        ASSERT_EQ(doc["pages"].size(), 1u);
        EXPECT_NE(AllTexts(doc).find("試算"), std::string::npos);
        ASSERT_FALSE(r["workTypes"].empty());
        for (const auto& w : r["workTypes"]) {
            // The rightmost text on the height of the work type's name.
            const Json* name = nullptr;
            for (const auto& item : doc["pages"][0]["items"]) {
                if (item["type"] == "text" && item["text"] == w["name"])
                    name = &item;
            }
            ASSERT_TRUE(name) << w["name"];
            const Json* last = name;
            for (const auto& item : doc["pages"][0]["items"]) {
                if (item["type"] == "text" && item["y"] == (*name)["y"] && item["x"] > (*last)["x"])
                    last = &item;
            }
            EXPECT_EQ((*last)["text"], std::to_string(w["P"].get<long>())) << w["name"] << " " << options;
        }
    }
}

TEST_F(ReportCommandsTest, RefusalsWriteNothing) {
    const std::string pdf = (home_ / "out.pdf").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"report", "山河建設", "--code", "99", "--pdf", pdf}, "帳票コードが不正です。\n"},
        {{"report", "山河建設", "--code", "19", "--pdf", pdf}, "財務分析: この帳票は損益分岐点分析の画面から印刷します。\n"},
        {{"report", "山河建設", "--code", "13", "--year", "47", "--pdf", pdf}, "事業年度の期首またわ期末データが異常です。\n"},
        {{"report", "山河建設", "--code", "13"}, "give either --pdf OUT or --page-json\n"},
        {{"report", "山河建設", "--pdf", pdf}, "give either --code C or --all\n"},
        {{"report", "山河建設", "--code", "13", "--paper", "letter", "--pdf", pdf}, "--paper takes b4, a4 or a3: letter\n"},
    };
    test::Execute(home_ / "DataBase" / "userDb" / "山河建設.qzd",
                  "UPDATE \"企業情報\" SET \"期末月\" = 0 WHERE \"事業年度\" = 47");
    for (const auto& c : cases) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[3];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

#ifdef DORVO_HAS_RENDER
TEST_F(ReportCommandsTest, EveryPaperGetsAPdfOfThePrintedPages) {
    for (const std::string paper : {"b4", "a4", "a3"}) {
        const std::string pdf = (home_ / ("notice-" + paper + ".pdf")).string();
        const auto r = Cli({"report", "山河建設", "--all", "--paper", paper, "--pdf", pdf});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::ifstream in(pdf, std::ios::binary);
        std::string head(5, '\0');
        in.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-") << paper;
    }
    const auto list = Cli({"report", "山河建設", "--code", "17", "--pdf", (home_ / "list.pdf").string()});
    EXPECT_EQ(list.exitCode, 0) << list.err;
}
#endif

}  // namespace
}  // namespace dorvo
