// The operating guide and the reference material as the build wrote them, read back with
// poppler-utils: their length and pictures, the windows and terms they name, the provisional
// tables they mark, and the worked example's figures against the review computed now.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/NumberMask.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo::test {
namespace {

// Every document path in this file is resolved against this folder, which the build supplies, so
// the tests read the PDFs the build wrote and not copies elsewhere.
const std::filesystem::path kDocFolder = DORVO_DOC_DIR;

// A non-zero exit is only recorded as a failure through EXPECT, so the caller still gets the
// tool's standard output, possibly empty, and its own checks fail too.
std::string Poppler(const std::string& tool, const std::vector<std::string>& args) {
    const ProcessResult r = RunProcess("/usr/bin/" + tool, args);
    EXPECT_EQ(r.exitCode, 0) << tool << ": " << r.err;
    return r.out;
}

// Plain mode keeps reading order for term searches, while -layout keeps a label and its figure on
// one line, which PairsAfter needs; "-" sends the text to standard output.
std::string Text(const std::string& file, bool layout) {
    std::vector<std::string> args;
    if (layout)
        args.push_back("-layout");
    args.insert(args.end(), {(kDocFolder / file).string(), "-"});
    return Poppler("pdftotext", args);
}

// The text without any blank or line break, so that a term broken over two lines is found.
std::string Joined(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Only these ASCII blanks are dropped, so multibyte characters pass byte for byte; because
        // the needle is joined as well, "完工高 工種別" is searched as "完工高工種別" and still matches across
        // a page or line break.
        if (c != ' ' && c != '\n' && c != '\r' && c != '\f' && c != '\t')
            out += c;
    }
    return out;
}

// rfind at position 0 is a prefix test; substr(6) drops "Pages:" and stoi skips the blanks before
// the count.
int Pages(const std::string& file) {
    std::istringstream info(Poppler("pdfinfo", {(kDocFolder / file).string()}));
    for (std::string line; std::getline(info, line);) {
        if (line.rfind("Pages:", 0) == 0)
            return std::stoi(line.substr(6));
    }
    // With no Pages line the count is 0, so the minimum-page check fails instead of throwing.
    return 0;
}

int Pictures(const std::string& file) {
    std::istringstream list(Poppler("pdfimages", {"-list", (kDocFolder / file).string()}));
    int rows = 0;
    for (std::string line; std::getline(list, line);)
        ++rows;
    // For example, 17 lines of listing give 15 pictures; an empty listing after a failed run gives
    // 0, not -2.
    return std::max(0, rows - 2);  // two heading lines
}

// One row of the parameterised test: name becomes the test's name, file is looked up in the
// document folder, and each entry of named must appear in the joined text.
struct DocumentCase {
    const char* name;  // of the test case
    const char* file;
    int minPages;
    int minPictures;
    std::vector<std::string> named;
};

// Lets gtest print the file name for a failing parameter instead of the struct's raw bytes.
void PrintTo(const DocumentCase& c, std::ostream* out) {
    *out << c.file;
}

class DocumentTest : public testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentTest, IsLongEnoughHasItsPicturesAndNamesEveryWindowAndTerm) {
    const DocumentCase& c = GetParam();
    // ASSERT so a missing file stops here instead of producing a cascade of tool errors.
    ASSERT_TRUE(std::filesystem::exists(kDocFolder / c.file)) << c.file;
    EXPECT_GE(Pages(c.file), c.minPages);
    EXPECT_GE(Pictures(c.file), c.minPictures);
    const std::string text = Joined(Text(c.file, false));
    // Every document must carry a table of contents heading.
    EXPECT_NE(text.find("目次"), std::string::npos);
    for (const std::string& name : c.named)
        EXPECT_NE(text.find(Joined(name)), std::string::npos) << c.file << " does not name " << name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentTest,
    testing::Values(
        DocumentCase{"Guide", "取り説.pdf", 20, 15,
                     {"企業情報", "完工高", "技術職員", "社会性", "損益計算書", "貸借対照表", "分析決算書", "経審結果",
                      "キャッシュ・フロー", "税額表", "データエクスプローラ", "シミュレーションの追加", "年度繰越",
                      "仕訳", "承認", "逆仕訳", "仕訳サンプル", "うち数", "完工高 工種別", "利益処分", "税務ナビ",
                      "設備投資ナビ", "経審ナビ", "経常JV", "損益分岐点", "オプション設定", "パラメータの設定",
                      "シミュレーション比較", "全社一覧", "プレビュー", "印刷", "PDF", "CSV", "完工高.csv",
                      "ワークブック", "技術職員名簿", "dorvo-cli", "Enter", "Tab", "F2", "Escape",
                      "他のプログラムによる変更を読み込みました。"}},
        DocumentCase{"References", "関連資料.pdf", 8, 0,
                     {"X1", "X2", "Y", "Z", "W", "0.35", "自己資本額", "完成工事高", "技術職員", "暫定",
                      "dorvo-cli tables import", "激変緩和措置", "法人税", "キャッシュ・フロー", "損益分岐点"}}),
    [](const testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });
// clang-format on

nlohmann::json SampleReview() {
    // A fresh home folder keeps the import and the review away from any other data; json::parse
    // throws if the review printed no JSON.
    TempFolder home;
    const ProcessResult imported =
        RunCli(home.Path().string(), {"import-json", "山河建設", DORVO_TEST_SAMPLE});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    const ProcessResult review = RunCli(home.Path().string(), {"review", "山河建設"});
    EXPECT_EQ(review.exitCode, 0) << review.err;
    return nlohmann::json::parse(review.out);
}

// Splits on any whitespace, so the column padding of the laid-out text collapses.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The rows of two words that follow `heading` in the laid-out text, up to the next heading.
std::map<std::string, std::string> PairsAfter(const std::string& text, const std::string& heading) {
    std::map<std::string, std::string> pairs;
    std::istringstream lines(text);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        const auto words = Words(line);
        if (!inside) {
            // Lines before the heading are skipped; the heading must stand alone on its line.
            inside = words.size() == 1 && words[0] == heading;
            continue;
        }
        // A line "X1 874" gives pairs["X1"] = "874"; emplace keeps the first value of a repeated
        // label, lines of three or more words are skipped, and a single word ends the block only
        // once a pair was found.
        if (words.size() == 2)
            pairs.emplace(words[0], words[1]);
        else if (words.size() == 1 && !pairs.empty())
            break;
    }
    return pairs;
}

TEST(ReferenceMaterial, WorkedExampleFiguresAreThoseOfTheReviewNow) {
    const nlohmann::json review = SampleReview();
    // X1, Z, P and the staff figure come from the first work type; the other figures belong to the
    // whole review.
    const nlohmann::json& first = review["workTypes"][0];
    // Each expected figure is formatted with the mask so it compares as a string with the
    // document's text, grouping included; P uses a mask without grouping.
    const auto whole = [](const nlohmann::json& v) { return FormatMask(v.get<double>(), "###,###,##0"); };
    const std::map<std::string, std::string> expected = {
        {"完成工事高", whole(review["completedWorksAverage"])},
        {"自己資本額", whole(review["X2"]["equity"])},
        {"技術職員", whole(first["zValue"])},
        {"X1", whole(first["X1"])},
        {"X2", whole(review["X2"]["X2"])},
        {"Y", whole(review["Y"]["Y"])},
        {"Z", whole(first["Z"])},
        {"W", whole(review["W"]["W"])},
        {"P", FormatMask(first["P"].get<double>(), "###0")},
    };
    const auto shown = PairsAfter(Text("関連資料.pdf", true), "計算例のまとめ");
    for (const auto& [label, value] : expected) {
        // ASSERT stops at the first missing label, since at() on the next line would throw.
        ASSERT_TRUE(shown.count(label)) << label << " is not in the summary of the worked example";
        EXPECT_EQ(shown.at(label), value) << label;
    }
}

TEST(ReferenceMaterial, MarksExactlyTheTablesTheReviewCallsProvisional) {
    const nlohmann::json review = SampleReview();
    const std::string text = Joined(Text("関連資料.pdf", false));
    // Every table gets a status line, provisional or published; "X2の状態：" cannot match inside
    // "X2-1の状態：", so X2 and X2-1 are checked apart.
    const std::vector<std::string> all = {"X1", "X2-1", "X2-2", "X2", "Z", "W", "W1", "W2", "W3", "W4"};
    const auto& provisional = review["provisionalTables"];
    // An empty list would let every table pass as published, so at least one provisional table is
    // required.
    ASSERT_FALSE(provisional.empty());
    for (const std::string& table : all) {
        const bool isProvisional =
            std::find(provisional.begin(), provisional.end(), table) != provisional.end();
        const std::string mark = table + "の状態：" + (isProvisional ? "暫定" : "公表されている値です。");
        EXPECT_NE(text.find(mark), std::string::npos) << mark;
    }
}

}  // namespace
}  // namespace dorvo::test
