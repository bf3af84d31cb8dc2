// End-to-end tests of dorvo-cli csv and workbook on the sample company.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Cp932.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

// Each test starts from a freshly imported sample company. Cli can also feed standard input to a
// command.
class CsvCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        return test::RunCli(home_.Path(), args, input);
    }
    // This is the file import-json writes for the company. The refusal test compares its bytes
    // before and after to show nothing was saved.
    std::filesystem::path DataFile() const { return home_ / "DataBase" / "userDb" / "山河建設.qzd"; }
    // The file is written in binary mode, so the CP932 bytes and \r\n line ends reach the file
    // exactly as given.
    void Write(const std::filesystem::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    test::TempFolder home_;
};

TEST_F(CsvCommandsTest, ExportWritesTheSheetAndItsReimportChangesNothing) {
    const auto out = home_ / "損益計算書.csv";
    // The sheet is exported once to a file and once to "-" (standard output), and the two must
    // match byte for byte.
    ASSERT_EQ(Cli({"csv", "export", "山河建設", "--section", "income", "--out", out.string()}).exitCode, 0);
    const std::string bytes = test::FileBytes(out);
    EXPECT_EQ(bytes, Cli({"csv", "export", "山河建設", "--section", "income", "--out", "-"}).out);
    // Only the start of the output is compared: the header row, encoded as CP932 and ended by
    // \r\n.
    EXPECT_EQ(bytes.substr(0, EncodeCp932("勘定科目,基準決算の前期,基準決算\r\n").size()), EncodeCp932("勘定科目,基準決算の前期,基準決算\r\n"));
    const auto again = Cli({"csv", "import", "山河建設", "--section", "income", out.string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Importing the exported file back must report an empty change list.
    EXPECT_EQ(Json::parse(again.out), Json::array());
}

TEST_F(CsvCommandsTest, ImportSavesAndListsWhatChangedByTableColumnAndSlot) {
    const auto file = home_ / "損益.csv";
    // The header says 前期 rather than 基準決算の前期 and the import still succeeds. Its 基準決算 value of
    // 1,005,000 replaces the stored 1,004,000 in slot 1.
    Write(file, EncodeCp932("勘定科目,前期,基準決算\r\n完成工事高,952000,1005000\r\n"));
    const auto r = Cli({"csv", "import", "山河建設", "--section", "income", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json changes = Json::parse(r.out);
    bool found = false;
    for (const auto& c : changes) {
        if (c["table"] == "損益計算書" && c["column"] == "完成工事高" && c["slot"] == 1) {
            EXPECT_EQ(c["before"], 1004000);
            EXPECT_EQ(c["after"], 1005000);
            found = true;
        }
    }
    EXPECT_TRUE(found) << r.out;
    const Json shown = Json::parse(Cli({"show", "山河建設"}).out);
    EXPECT_EQ(shown["income"][0]["完成工事高"], 1005000);
    EXPECT_EQ(shown["income"][0]["材料費"], 0);  // items the file lacks become 0
}

TEST_F(CsvCommandsTest, RefusalsExitWithTheMessageAndWriteNothing) {
    // This snapshot is compared at the end to show that neither refusal wrote to the data file.
    const std::string before = test::FileBytes(DataFile());
    const auto wrongName = home_ / "data.csv";
    Write(wrongName, EncodeCp932("勘定科目,前期,基準決算\r\n完成工事高,1,2\r\n"));
    // The file name data.csv is refused with a question, exit 2. The same file goes through with
    // --yes at the end of the test.
    const auto asked = Cli({"csv", "import", "山河建設", "--section", "income", wrongName.string()});
    EXPECT_EQ(asked.exitCode, 2);
    EXPECT_EQ(asked.err, "ﾌｧｲﾙ名の間違いがありませんか??\n");
    const auto other = home_ / "損益_貸借.csv";
    // The two groups of three columns make the importer describe the file as a 貸借対照表 sheet, so it
    // refuses the file for --section income.
    Write(other, EncodeCp932("勘定科目,前期,基準決算,勘定科目,前期,基準決算\r\n現金預金,1,2,支払手形,3,4\r\n"));
    const auto refused = Cli({"csv", "import", "山河建設", "--section", "income", other.string()});
    EXPECT_EQ(refused.exitCode, 2);
    // What the file looks like comes first, the failure last.
    EXPECT_EQ(refused.err.find("このファイルは「貸借対照表」のファイルのようです。"), 0u) << refused.err;
    const std::string failure = "入力ﾃﾞｰﾀの読み込みが失敗しました。\n";
    EXPECT_EQ(refused.err.substr(refused.err.size() - failure.size()), failure);
    EXPECT_TRUE(test::FileBytes(DataFile()) == before);
    // This import runs after the byte comparison on purpose, so accepting it with --yes does not
    // affect that check.
    EXPECT_EQ(Cli({"csv", "import", "山河建設", "--section", "income", wrongName.string(), "--yes"}).exitCode, 0);
}

TEST_F(CsvCommandsTest, TheProposalIsSavedAsAWorkbook) {
    const auto out = home_ / "経審楓式分析.xlsx";
    const auto r = Cli({"workbook", "山河建設", "--out", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::FileBytes(out).substr(0, 2), "PK");  // a zip container
}

}  // namespace
}  // namespace dorvo
