// The four sections exchanged as CSV files: export against checked golden files, the round trip,
// and the import rules with their messages.
#include <gtest/gtest.h>

#include <fstream>

#include "accounts/ShownDataset.h"
#include "base/Cp932.h"
#include "dataset/DatasetLoader.h"
#include "exchange/SectionCsv.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Encodes the text to CP932 before parsing, so the importers get cells decoded from the same bytes
// a file on disk would hold; the parse result is dereferenced unchecked, so only well-formed CSV
// text may be passed.
CsvMatrix Cells(const std::string& utf8) {
    return ParseCsv(EncodeCp932(utf8))->rows;
}

// Every test builds its own sample company in a fresh temporary folder, so imports that change a
// record or file never carry over between tests.
class SectionCsvTest : public ::testing::Test {
  protected:
    // Loads period seqNo of the sample with LoadCause::Switch and passes it through
    // PrepareAsShown; the result is the record every export and import below starts from.
    PeriodRecord Shown(int seqNo) {
        PeriodRecord r = LoadDataset(test::SampleSelection(file_, seqNo), LoadCause::Switch).record;
        PrepareAsShown(r, false);
        return r;
    }
    test::TempFolder tmp_;
    // Declared after tmp_ because members initialise in declaration order and this initialiser
    // needs tmp_.Path().
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
};

// For each period and section the export must equal the golden file byte for byte, re-importing
// those bytes must raise no message, and a second export must give the same bytes.
TEST_F(SectionCsvTest, ExportMatchesTheCheckedFilesAndAReimportChangesNothing) {
    const std::pair<CsvSection, const char*> sections[] = {{CsvSection::Works, "works"},
                                                           {CsvSection::Staff, "staff"},
                                                           {CsvSection::Income, "income"},
                                                           {CsvSection::Balance, "balance"}};
    // 48期 has four completed-works periods (one of six months), 45期 three.
    for (const auto& [seqNo, year] : {std::pair{3, "48"}, std::pair{0, "45"}}) {
        const PeriodRecord shown = Shown(seqNo);
        for (const auto& [section, name] : sections) {
            // For year 48 and the works section this reads csv/48_works.csv under
            // DORVO_TEST_GOLDEN.
            const std::string golden = test::FileBytes(std::filesystem::path(DORVO_TEST_GOLDEN) / "csv" /
                                                       (std::string(year) + "_" + name + ".csv"));
            const std::string bytes = WriteCsv(ExportSection(shown, section));
            // Compared as a bool, so a mismatch reports the year and section instead of printing
            // both files' bytes.
            EXPECT_TRUE(bytes == golden) << year << " " << name;
            PeriodRecord imported = shown;
            EXPECT_TRUE(ImportSection(imported, section, ParseCsv(bytes)->rows, false).empty()) << name;
            EXPECT_TRUE(WriteCsv(ExportSection(imported, section)) == bytes) << year << " " << name;
            // The staff counts are held in the works blocks, so comparing works, income and
            // balance covers all four sections.
            EXPECT_TRUE(imported.works == shown.works && imported.income == shown.income &&
                        imported.balance == shown.balance)
                << year << " " << name;
        }
    }
}

// Amount columns are placed from the right end of a line: the last goes to income[0], the one
// before to income[1]. The checks show the fields taken left to right, the first non-number ending
// the line, and every amount the file does not set ending at 0.
TEST_F(SectionCsvTest, IncomeStatementAmountsAreReadFromTheRightAndABadOneEndsItsLine) {
    PeriodRecord r = Shown(3);
    // Kept to show that 材料費 of income[0] was non-zero before the import, so its 0 afterwards comes
    // from the import.
    const double materials = r.income[0].材料費;
    ASSERT_TRUE(ImportSection(r, CsvSection::Income,
                              Cells("勘定科目,前期,基準決算\r\n"
                                    "完成工事高,1200,1300\r\n"
                                    "兼業売上高,abc,1300\r\n"
                                    "材料費,1200,abc\r\n"
                                    "\"経費\",5,5\r\n"
                                    "外注費,\"1,200\",7\r\n"
                                    "[特別償却準備金],3,4\r\n"),
                              false)
                    .empty());
    EXPECT_EQ(r.income[1].完成工事高, 1200);
    EXPECT_EQ(r.income[0].完成工事高, 1300);
    EXPECT_EQ(r.income[1].兼業売上高, 0);  // "abc,1300" sets neither
    EXPECT_EQ(r.income[0].兼業売上高, 0);
    EXPECT_EQ(r.income[1].材料費, 1200);  // "1200,abc" sets the previous period only
    EXPECT_EQ(r.income[0].材料費, 0);
    EXPECT_NE(materials, 0);
    EXPECT_EQ(r.income[0].経費, 0);       // a quoted label is no label
    EXPECT_EQ(r.income[1].外注費, 1200);  // a quoted amount with its grouping comma
    // Unlike the quoted 経費 label, a bracketed label is read as an account.
    EXPECT_EQ(r.income[0].特別償却準備金, 4);
    EXPECT_EQ(r.income[0].売上高計, 1300);  // the totals follow as the sheet computes them
}

// Four amount columns a–d meet a record of three periods: the three rightmost are taken, the last
// into works[0], and the leading spaces in " 1" and " 9" are accepted. The 010 row fills blocks[0]
// and the 020 row blocks[2]; a permit mark of 7 and an applied mark of 3 both become 0.
TEST_F(SectionCsvTest, CompletedWorksTakeTheNewestPeriodsAndTheBaseMarks) {
    PeriodRecord r = Shown(0);  // three periods
    ASSERT_EQ(r.works.size(), 3u);
    const std::string head = "業種コード,建設工事の種類,許可,申請,a,b,c,d\r\n";
    ASSERT_TRUE(ImportSection(r, CsvSection::Works,
                              Cells(head + "010,土木一式工事, 1, 9,999,100,200,300\r\n"
                                           "020,建築一式工事, 7, 3,1,2,3,4\r\n"),
                              false)
                    .empty());
    const auto& civil = r.works;
    EXPECT_EQ(civil[2].blocks[0].completed, 100);  // the oldest of four columns is left out
    EXPECT_EQ(civil[1].blocks[0].completed, 200);
    EXPECT_EQ(civil[0].blocks[0].completed, 300);
    EXPECT_EQ(civil[0].blocks[0].permit, 1);
    EXPECT_EQ(civil[0].blocks[0].applied, 1);
    EXPECT_EQ(civil[0].blocks[2].permit, 0);     // outside 0–2
    EXPECT_EQ(civil[0].blocks[2].applied, 0);    // only 9 applies
    EXPECT_EQ(civil[0].blocks[3].completed, 0);  // a work type the file lacks

    // same starts as a copy of before; the refused import below must leave its works equal to
    // before's.
    PeriodRecord before = Shown(0), same = before;
    const auto refused = ImportSection(
        same, CsvSection::Works,
        Cells("業種コード,建設工事の種類,許可,申請,a,b\r\n010,土木一式工事, 1, 9,1,2\r\n"), false);
    // First the sheet-name message, then the general read-failure message that also ends each
    // refusal in the next test.
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].text, "シート名が不正です。\r\n正しいシート名を設定して下さい。");
    EXPECT_EQ(refused[1].text, "入力ﾃﾞｰﾀの読み込みが失敗しました。");
    EXPECT_TRUE(same.works == before.works);
}

// Each case must yield at least one message, the case's own first and the general read-failure
// message last, and must leave works, income and balance as they were.
TEST_F(SectionCsvTest, RefusalsLeaveTheRecordAsItWas) {
    const PeriodRecord before = Shown(3);
    const std::string staffHead =
        ",,,,前期,,,審査基準日,\r\n業種コード,建設工事の種類,申請,１級,２級,その他,１級,２級,その他\r\n";
    struct Case {
        const char* name;
        CsvSection section;
        std::string text;
        const char* first;  // the first message
    };
    // Staff counts must be whole numbers from 0 to 9999 with an empty field refused, line numbers
    // count the header rows, and a works amount may not pass 999,999,999; an income file laid out
    // as label, amount, amount twice is named as the balance sheet's file.
    const Case cases[] = {
        {"another section's file", CsvSection::Income,
         "勘定科目,前期,基準決算,勘定科目,前期,基準決算\r\n現金預金,1,2,支払手形,3,4\r\n",
         "このファイルは「貸借対照表」のファイルのようです。\r\n「損益計算書」のファイルを指定して下さい。"},
        {"an empty file", CsvSection::Balance, "", "ファイルが空です（読み込むデータがありません）。"},
        {"a file of blank lines", CsvSection::Works, ",,\r\n,,\r\n", "ファイルが空です（読み込むデータがありません）。"},
        {"an empty staff count", CsvSection::Staff, staffHead + "010,土木一式工事,申請,1,2,,4,5,6\r\n",
         "エラーNO:13\r\n型が一致しません。\r\n（3行目）"},
        {"a count below 0", CsvSection::Staff, staffHead + "010,土木一式工事,申請,1,2,-1,4,5,6\r\n",
         "エラーNO:13\r\n型が一致しません。\r\n（3行目）"},
        {"a count of 10000", CsvSection::Staff, staffHead + "010,土木一式工事,申請,1,2,10000,4,5,6\r\n",
         "エラーNO:13\r\n型が一致しません。\r\n（3行目）"},
        {"a count that is no number on line 4", CsvSection::Staff,
         staffHead + "010,土木一式工事,申請,1,2,3,4,5,6\r\n020,建築一式工事,申請,abc,2,3,4,5,6\r\n",
         "エラーNO:13\r\n型が一致しません。\r\n（4行目）"},
        {"a completed-works amount over the limit", CsvSection::Works,
         "業種コード,建設工事の種類,許可,申請,a,b,c,d,e,f,g,h\r\n010,土木一式工事,1,9,1,1,1,1,1,1,1,1000000000\r\n",
         "2行目の金額が入力できる範囲（999,999,999まで）を超えています。"},
        {"a balance sheet of three periods", CsvSection::Balance,
         "勘定科目,a,b,c,勘定科目,a,b,c\r\n現金預金,1,2,3,支払手形,1,2,3\r\n",
         "入力ﾃﾞｰﾀの読み込みが失敗しました。"},
        {"too few staff fields", CsvSection::Staff, "a,b,c,d,e\r\n",
         "シート名が不正です。\r\n正しいシート名を設定して下さい。"},
    };
    for (const auto& c : cases) {
        PeriodRecord r = before;
        const auto refused = ImportSection(r, c.section, Cells(c.text), false);
        ASSERT_FALSE(refused.empty()) << c.name;
        EXPECT_EQ(refused.front().text, c.first) << c.name;
        EXPECT_EQ(refused.back().text, "入力ﾃﾞｰﾀの読み込みが失敗しました。") << c.name;
        EXPECT_TRUE(r.works == before.works && r.income == before.income && r.balance == before.balance)
            << c.name;
    }
}

// The 前期 counts go to works[1] and the 審査基準日 counts to works[0], each in the order 1級, 2級, その他;
// the blank 申請 field of this line is accepted.
TEST_F(SectionCsvTest, StaffCountsGoToTheirSlotsNewestLast) {
    PeriodRecord r = Shown(3);
    ASSERT_TRUE(ImportSection(r, CsvSection::Staff,
                              Cells(",,,,前期,,,審査基準日,\r\n業種コード,建設工事の種類,申請,１級,２級,"
                                    "その他,１級,２級,その他\r\n"
                                    "010,土木一式工事,,1,2,3,4,5,6\r\n"),
                              false)
                    .empty());
    EXPECT_EQ(r.works[1].blocks[0].grade1, 1);
    EXPECT_EQ(r.works[1].blocks[0].other, 3);
    EXPECT_EQ(r.works[0].blocks[0].grade1, 4);
    EXPECT_EQ(r.works[0].blocks[0].other, 6);
    EXPECT_EQ(r.works[0].blocks[2].grade1, 0);  // not in the file
}

// A name fits when it holds its section's keyword, here 完工 anywhere in the name for works; 売上
// alone does not fit, and a works name does not fit the balance section.
TEST(SectionFileNames, TheKeywordOfTheSectionMustBeInTheName) {
    EXPECT_TRUE(FileNameFitsSection("完工高.csv", CsvSection::Works));
    EXPECT_TRUE(FileNameFitsSection("2026年完工データ.csv", CsvSection::Works));
    EXPECT_FALSE(FileNameFitsSection("売上.csv", CsvSection::Works));
    EXPECT_FALSE(FileNameFitsSection("完工高.csv", CsvSection::Balance));
    for (CsvSection s : {CsvSection::Works, CsvSection::Staff, CsvSection::Income, CsvSection::Balance}) {
        EXPECT_TRUE(FileNameFitsSection(std::string(SectionFileName(s)) + ".csv", s));
    }
}

}  // namespace
}  // namespace dorvo
