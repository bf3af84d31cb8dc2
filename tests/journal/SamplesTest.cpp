// Account samples: reading the runs of rows, placing under the 20-line limit, registering and
// deleting a user sample.
#include <gtest/gtest.h>

#include "journal/Samples.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

class SamplesTest : public ::testing::Test {
protected:
    // Every test starts from its own copy of the reference database, so samples registered in one
    // test never reach another.
    void SetUp() override { test::CopyReference(file_); }
    Database Open() { return Database::Open(file_, OpenMode::ReadWrite); }
    test::TempFolder tmp_;
    std::filesystem::path file_ = tmp_ / "Dorvo.qzd";
};

TEST_F(SamplesTest, TheStoredSamplesAndTheBuiltInOne) {
    auto db = Open();
    const auto samples = ReadSamples(db);
    ASSERT_EQ(samples.size(), 7u);  // six delivered, then the built-in one
    EXPECT_EQ(samples[3].title, "受取手形を現金化する");
    EXPECT_EQ(samples[3].credits, std::vector<std::string>{"受取手形..."}) << "the catalogue's label, so it can be approved";
    EXPECT_EQ(samples.back().category, "設備");
    EXPECT_EQ(samples.back().debits, std::vector<std::string>{"未処分利益（利益処分）"});
}

TEST_F(SamplesTest, PlacingStopsAtTwentyLines) {
    const AccountSample sample{"経審", "借換", "", {"短期借入金"}, {"長期借入金"}};
    Slip slip;
    EXPECT_FALSE(PlaceSample(slip, 2, sample));
    EXPECT_EQ(slip.title, "借換");
    ASSERT_EQ(slip.lines.size(), 3u);
    EXPECT_EQ(slip.lines[2].debitAccount, "短期借入金");
    EXPECT_EQ(slip.lines[2].creditAccount, "長期借入金");
    Slip full;
    full.lines.resize(20);
    const auto refused = PlaceSample(full, 20, sample);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "行が不足しています。\n科目の設定は20行です。");
    EXPECT_EQ(refused->title, "自動仕訳-科目の設定");
    EXPECT_EQ(full.lines.size(), 20u);
}

TEST_F(SamplesTest, RegisteringChecksItsSlipAndDeletingTakesOnlyItsOwnRows) {
    auto db = Open();
    const Slip twoPairs{"", {SlipLine{"現金預金", 0, "短期借入金", 0}, SlipLine{"材料費", 0, "現金預金", 0}}};
    struct Case {
        Slip slip;
        std::string title;
        const char* text;
    };
    // Each case is refused with its own text. The title is checked first, then a debit or credit
    // account the catalogue does not define, then a slip with no accounts at all.
    const Case cases[] = {
        {twoPairs, "", "タイトルを設定して下さい。"},
        {Slip{"", {SlipLine{"取引先", 0, "現金預金", 0}}}, "X", "借方科目が定義されていません。"},
        {Slip{"", {SlipLine{"現金預金", 0, "取引先", 0}}}, "X", "貸方科目が定義されていません。"},
        {Slip{"", {SlipLine{}}}, "X", "登録するデータがありません。"},
    };
    for (const auto& c : cases) {
        const auto r = RegisterUserSample(db, c.slip, c.title);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->title, "任意仕訳登録");
    }
    ASSERT_FALSE(RegisterUserSample(db, twoPairs, "A"));
    ASSERT_FALSE(RegisterUserSample(db, Slip{"", {SlipLine{"経費", 0, "未払金", 0}}}, "B"));
    // Registering the same title a second time is refused.
    EXPECT_EQ(RegisterUserSample(db, twoPairs, "A")->text, "設定されたタイトルは重複します。");
    auto samples = ReadSamples(db);
    // The nine samples are the seven from before plus A and B, with the user samples placed right
    // after the six delivered ones.
    ASSERT_EQ(samples.size(), 9u);
    EXPECT_EQ(samples[6].category, "ﾕｰｻﾞ");
    EXPECT_EQ(samples[6].debits, (std::vector<std::string>{"現金預金", "材料費"}));
    // Deleting by category and title removes only A: eight samples remain and B moves up to index
    // 6.
    DeleteSample(db, "ﾕｰｻﾞ", "A");
    samples = ReadSamples(db);
    ASSERT_EQ(samples.size(), 8u);
    EXPECT_EQ(samples[6].title, "B");
    EXPECT_EQ(samples[6].debits, std::vector<std::string>{"経費"});
}

}  // namespace
}  // namespace dorvo
