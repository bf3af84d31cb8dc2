// The directives of the documents' sources: figures at a JSON pointer with their masks, lists,
// score tables, and pictures found by name, optional or required, with alternatives.
#include <gtest/gtest.h>

#include <fstream>

#include "SourceText.h"
#include "support/TempFolder.h"

namespace dorvo::docbuild {
namespace {

// Three empty picture files named with prefixes, review data, and a score-table stub that echoes
// its arguments, so expansions can be compared as plain strings.
struct Fixture {
    test::TempFolder folder;
    SourceInputs in;
    Fixture() {
        for (const char* name : {"3-企業情報.png", "comparison.png", "12-プレビュー-経審結果(JV)-100%.png"})
            std::ofstream(folder / name) << "png";
        in.pictures = folder.Path();
        in.data["review"] = nlohmann::json::parse(
            R"({"X2": {"X2": 844, "equity": 177339, "ratio": 181.3282}, "H": -0.125, "name": "土木一式",
                "tables": ["X2-1", "W"]})");
        // The echo makes the group count visible: {{table:X1}} gives "[X1 in 1]", the default of
        // one group.
        in.scoreTable = [](const std::string& table, int groups) {
            return "[" + table + " in " + std::to_string(groups) + "]";
        };
    }
    // "test.md" is the source name that error messages start with.
    std::string Expand(const std::string& text, std::vector<std::filesystem::path>& pictures) {
        return ExpandSource(text, in, "test.md", pictures);
    }
};

TEST(SourceText, FillsFiguresListsAndTables) {
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"X2 は {{review:/X2/X2}} 点", "X2 は 844 点\n"},
        {"{{review:/X2/equity}} 千円", "177,339 千円\n"},
        {"比率 {{review:/X2/ratio|#0.00}}", "比率 181.33\n"},
        {"H ＝ {{review:/H|#0.00}}", "H ＝ -0.13\n"},
        {"{{review:/name}}と{{review:/X2/X2|###0}}", "土木一式と844\n"},
        {"暫定：{{review:/tables}}", "暫定：X2-1、W\n"},
        {"{{table:X1}} {{table:W|4}}", "[X1 in 1] [W in 4]\n"},
    };
    Fixture f;
    for (const auto& c : cases) {
        std::vector<std::filesystem::path> pictures;
        EXPECT_EQ(f.Expand(c.source, pictures), c.expected) << c.source;
        // Figures and tables never add a picture.
        EXPECT_TRUE(pictures.empty());
    }
}

TEST(SourceText, PicturesAreFoundByNameNumberedAndCaptioned) {
    Fixture f;
    std::vector<std::filesystem::path> pictures;
    const std::string text = f.Expand(
        "![企業情報タブ](shot:企業情報)\n"
        "![比較](shot?:シミュレーション比較|comparison)\n"
        "![一覧](shot?:overview)\n"
        "![JV](shot:プレビュー-経審結果(JV)-100%)\n",
        pictures);
    // The optional "overview" finds no file and adds nothing; the alternative after "|" finds
    // comparison.png.
    ASSERT_EQ(pictures.size(), 3u);
    // The name matches although the stored file carries a "3-" prefix and the .png suffix.
    EXPECT_EQ(pictures[0], f.folder / "3-企業情報.png");
    EXPECT_EQ(pictures[1], f.folder / "comparison.png");
    EXPECT_EQ(pictures[2], f.folder / "12-プレビュー-経審結果(JV)-100%.png");
    // Numbers count only the pictures found, so the JV shot is 図3.
    EXPECT_EQ(text, "![図1](" + PictureName(0) + ")\n\n図1　企業情報タブ\n" + "![図2](" + PictureName(1) +
                        ")\n\n図2　比較\n" + "![図3](" + PictureName(2) + ")\n\n図3　JV\n");
}

TEST(SourceText, JoinsTheLinesOfAJapaneseParagraphOnly) {
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"暫定の\nテーブルです。\n", "暫定のテーブルです。\n"},
        {"- 列は、左から\n  実データです。\n- 次の項目\n", "- 列は、左から実データです。\n- 次の項目\n"},
        {"見出しの前\n## 計算例\n", "見出しの前\n## 計算例\n"},
        {"| 表 |\n|---|\n| 値 |\n", "| 表 |\n|---|\n| 値 |\n"},
        {"```\ndorvo-cli files\n山河建設\n```\n", "```\ndorvo-cli files\n山河建設\n```\n"},
        {"段落の終わり\n\n次の段落\n", "段落の終わり\n\n次の段落\n"},
        {"使います\n1. 手順\n", "使います\n1. 手順\n"},
        {"the review\nruns\n", "the review\nruns\n"},
    };
    // Only Japanese paragraph and list-item lines are joined; headings, tables, code fences, blank
    // lines, numbered items and English lines keep their breaks.
    for (const auto& c : cases)
        EXPECT_EQ(JoinSoftBreaks(c.source), c.expected) << c.source;
}

TEST(SourceText, RefusesWhatItCannotFillNamingTheLine) {
    const char* sources[] = {"\n![なし](shot:overview)", "\n{{review:/X9}}", "\n{{tax:/main}}",
                             "\n{{review}}"};
    Fixture f;
    for (const char* source : sources) {
        std::vector<std::filesystem::path> pictures;
        try {
            f.Expand(source, pictures);
            ADD_FAILURE() << "no error for " << source;
        } catch (const std::runtime_error& e) {
            // rfind at 0 tests that the message begins with the file and line.
            EXPECT_EQ(std::string(e.what()).rfind("test.md:2", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace dorvo::docbuild
