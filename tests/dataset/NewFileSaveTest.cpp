// The first save of a new company: the rows first, then the file takes the company's name.
#include "dataset/NewFileSave.h"

#include <gtest/gtest.h>

#include "dataset/DatasetLoader.h"
#include "storage/TableRows.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// SetUp copies the reference in as the unnamed file and gives the record 3 work slots, 2 income
// and 2 balance rows, with amounts in some of them. Save sets the company name and then saves into
// the temporary folder.
class NewFileSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::CopyReference(tmp_ / kNoNameFile);
        record_.works.resize(3);
        record_.income.resize(2);
        record_.balance.resize(2);
        record_.company.決算月数 = 12;
        record_.income[0].完成工事高 = 1000;
        record_.income[1].完成工事高 = 900;
        record_.works[2].blocks[0].completed = 800;
    }
    NewFileOutcome Save(const std::string& name, const std::string& year) {
        record_.company.会社名 = name;
        return SaveNewFile(tmp_.Path(), record_, year, options_);
    }
    test::TempFolder tmp_;
    PeriodRecord record_;
    SaveOptions options_;
};

// The refusals cover an empty name, a year of spaces only, a name with a path part, the name
// NoName, and a trailing dot. The first two are checked by exact text and status text, the rest by
// a common phrase. Each must leave the unnamed file byte-identical.
TEST_F(NewFileSaveTest, RefusalsSayWhyAndWriteNothing) {
    struct Case {
        std::string name, year, text, status;
    };
    const Case cases[] = {
        {"", "10", "企業名を入力して下さい。", "企業名の入力がありません。"},
        {"新会社", "  ", "事業年度を入力して下さい。", "事業年度の入力がありません。"},
        {"../上の会社", "10", "", ""},
        {"NoName", "10", "", ""},
        {"末尾.", "10", "", ""},
    };
    const std::string before = test::FileBytes(tmp_ / kNoNameFile);
    for (const auto& c : cases) {
        const auto out = Save(c.name, c.year);
        EXPECT_FALSE(out.saved) << c.name;
        EXPECT_EQ(out.problem.title, "新規データの保存") << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(out.problem.text, c.text);
            EXPECT_EQ(out.statusText, c.status);
        } else {
            EXPECT_NE(out.problem.text.find("ファイル名にできません"), std::string::npos) << out.problem.text;
        }
        EXPECT_TRUE(test::FileBytes(tmp_ / kNoNameFile) == before) << c.name;
    }
    // "../上の会社" would resolve into the parent folder, so the test checks that no file appeared
    // there.
    EXPECT_FALSE(std::filesystem::exists(tmp_.Path().parent_path() / "上の会社.qzd"));
}

// The existing file is refused with its full path in the message, and the unnamed file is not
// renamed.
TEST_F(NewFileSaveTest, AnExistingNameIsRefusedNamingThePath) {
    test::CopyReference(tmp_ / "既存建設.qzd");
    const auto out = Save("既存建設", "10");
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.problem.text, (tmp_ / "既存建設").string() + ".qzdは既に登録済みです。");
    EXPECT_TRUE(std::filesystem::exists(tmp_ / kNoNameFile));
}

TEST_F(NewFileSaveTest, TheRowsAreKeyedWrittenAndOnlyThenTheFileIsRenamed) {
    // The year is given with spaces around it and must read as 10.
    const auto out = Save("新会社", " 10 ");
    ASSERT_TRUE(out.saved) << out.problem.text;
    EXPECT_FALSE(std::filesystem::exists(tmp_ / kNoNameFile));
    const auto file = tmp_ / "新会社.qzd";
    ASSERT_TRUE(std::filesystem::exists(file));
    auto db = Database::Open(file, OpenMode::ReadOnly);
    std::vector<std::string> keys;
    for (const auto& row : ReadRows(db, "損益計算書")) {
        keys.push_back(ValueAsText(*FindValue(row, "ﾀｲﾄﾙ")) + "/" + ValueAsText(*FindValue(row, "事業年度")) +
                       "/" + ValueAsText(*FindValue(row, "SeqNo")));
    }
    // Each older slot is keyed one year and one SeqNo lower: income slot 1 gets 9/-1, and works
    // slot 2 below gets SeqNo -2 with its 800.
    EXPECT_EQ(keys, (std::vector<std::string>{"実データ/10/0", "実データ/9/-1"}));
    const auto works = ReadRows(db, "完工高");
    ASSERT_EQ(works.size(), 3u);
    EXPECT_EQ(ValueAsInteger(*FindValue(works[2], "SeqNo")), -2);
    EXPECT_DOUBLE_EQ(ValueAsDouble(*FindValue(works[2], "土木一式")), 800);
    EXPECT_EQ(out.selection.DB, "新会社");
    EXPECT_EQ(out.selection.NenDo, 10);
    EXPECT_EQ(ReadRows(db, "企業情報").size(), 1u);
}

TEST_F(NewFileSaveTest, AFailedWriteLeavesNoNamedFileAndTheUnnamedOneAsItWas) {
    // The hook throws just before the 完工高 section is written. The DbError must reach the caller,
    // no named file may exist, and the unnamed file must keep its bytes.
    options_.beforeSection = [](std::string_view table) {
        if (table == "完工高")
            throw DbError("disk full");
    };
    const std::string before = test::FileBytes(tmp_ / kNoNameFile);
    EXPECT_THROW(Save("新会社", "10"), DbError);
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "新会社.qzd"));
    EXPECT_TRUE(test::FileBytes(tmp_ / kNoNameFile) == before);
}

}  // namespace
}  // namespace dorvo
