/*
 * Unit tests of helpers that need no database file: the number of work and income-statement slots
 * a run of period lengths yields, the split and join of the A permit, dataset title forms and
 * simulation numbers, the review-period end text, the static table definitions, and the conversion
 * between stored row values and typed rows. Most tests walk a case table, so each input sits
 * beside its expected result and a failure prints that input.
 */
#include <gtest/gtest.h>

#include <set>

#include "dataset/CompanyText.h"
#include "dataset/DatasetTitle.h"
#include "dataset/PeriodSlots.h"
#include "dataset/SectionRows.h"
#include "storage/RecordFields.h"
#include "storage/Schema.h"
#include "storage/WorkTypes.h"

namespace dorvo {
namespace {

// Months are summed newest first, with 0 counted as 12. The answer is the first position where the
// total passes 35; failing that, the first where it passes 23; with neither, 0. The result is
// capped at 6. For example, 12, 12, 12 reaches 36 at the third position, giving 3.
TEST(PeriodSlots, WorkSlotsCoverMoreThan35MonthsElse23) {
    struct Case {
        std::vector<int> months;  // newest first
        int n;
    };
    const Case cases[] = {
        {{12, 12, 12, 12}, 3},
        {{12, 6, 12, 12}, 4},  // 12+6+12 = 30, the fourth period passes 35
        {{12, 12}, 2},         // 24 passes 23 only
        {{12}, 0},
        {{0, 0, 0}, 3},           // 0 months counts as twelve
        {{6, 6, 6, 6, 6, 6}, 6},  // 36 at the sixth
        {{6, 6, 6, 6, 6, 5}, 4},  // never passes 35: the first position past 23 (24 at the fourth)
        {{1, 1, 1, 1, 1, 1, 12, 12, 12}, 6},  // more than six positions are clamped to six
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkSlotCountFromLengths(c.months), c.n) << ::testing::PrintToString(c.months);
    }
}

// Each pair is read as SeqNo and months. Only periods whose SeqNo is at or below the selected one
// are summed, starting from the selected period.
TEST(PeriodSlots, OnlyPeriodsUpToTheSelectedOneCountNewestFirst) {
    const std::vector<PeriodLength> periods = {{0, 12}, {1, 6}, {2, 12}, {3, 12}, {4, 1}};
    EXPECT_EQ(WorkSlotCount(periods, 3), 4);  // 12 (3) + 12 (2) + 6 (1) + 12 (0) = 42 at the fourth
    EXPECT_EQ(WorkSlotCount(periods, 1), 0);  // 6 + 12 = 18
    EXPECT_EQ(WorkSlotCount(periods, 4), 5);  // 1 + 12 + 12 + 6 = 31, + 12 = 43 at the fifth
}

// Short periods do not always add a slot: 6, 6, 12 still gives 2, while four 3-month periods give
// 4.
TEST(PeriodSlots, IncomeStatementSlotsOfANewFile) {
    EXPECT_EQ(IncomeStatementSlotCountFromLengths({12, 12}), 2);
    EXPECT_EQ(IncomeStatementSlotCountFromLengths({6, 6, 12}), 2);
    EXPECT_EQ(IncomeStatementSlotCountFromLengths({3, 3, 3, 3}), 4);
}

// The year is the text before the first dash, and the number is all the rest. With no dash the
// year comes from the separate column; with a leading dash the year is empty.
TEST(Permit, ASplitsAtTheFirstDashAndKeepsTheWholeRest) {
    struct Case {
        const char* stored;
        const char* yearColumn;
        const char* year;
        const char* number;
    };
    const Case cases[] = {
        {"12-3456", "", "12", "3456"},
        {"12-34-56", "", "12", "34-56"},  // a save never loses the part after a second dash
        {"3456", "9", "9", "3456"},       // no dash: the year comes from its own column
        {"-3456", "9", "", "3456"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const PermitA p = SplitPermitA(c.stored, c.yearColumn);
        EXPECT_EQ(p.year, c.year) << c.stored;
        EXPECT_EQ(p.number, c.number) << c.stored;
        if (std::string(c.stored).find('-') != std::string::npos) {
            EXPECT_EQ(JoinPermitA(p), c.stored) << "a split and a join give back what was stored";
        }
    }
}

// Only the joined 許可番号A is written. Neither 取得年度A nor 市区町村ｺｰﾄﾞ is emitted, although the schema
// test shows both columns exist. Reading back splits the year out again.
TEST(Permit, CompanyRowWritesYearDashNumberAndReadsItBack) {
    CompanyInfoRow row;
    row.取得年度A = "15";
    row.許可番号A = "001234";
    const RowValues stored = CompanyInfoToValues(row);
    EXPECT_EQ(ValueAsText(*FindValue(stored, "許可番号A")), "15-001234");
    EXPECT_EQ(FindValue(stored, "取得年度A"), nullptr);
    EXPECT_EQ(FindValue(stored, "市区町村ｺｰﾄﾞ"), nullptr);
    const CompanyInfoRow back = CompanyInfoFromValues(stored);
    EXPECT_EQ(back.取得年度A, "15");
    EXPECT_EQ(back.許可番号A, "001234");
}

// Numbers are padded to three digits, and 123 keeps its width. SimulationNumber reads the number
// after the dash and stops at ":"; a title with no number there yields 0.
TEST(DatasetTitles, FormsAndSimulationNumbers) {
    EXPECT_EQ(SimulationTitle(7), "ｼﾐｭﾚｰｼｮﾝ-007");
    EXPECT_EQ(SimulationTitle(123), "ｼﾐｭﾚｰｼｮﾝ-123");
    EXPECT_EQ(EarlierPeriodTitle("ｼﾐｭﾚｰｼｮﾝ-002", 4), "ｼﾐｭﾚｰｼｮﾝ-002:実データ(4)");
    EXPECT_EQ(TaxVariantTitle("ｼﾐｭﾚｰｼｮﾝ-002", TaxVariant::LinkedAuto), "ｼﾐｭﾚｰｼｮﾝ-002:連動ON/自動");
    EXPECT_EQ(TaxVariantTitle("ｼﾐｭﾚｰｼｮﾝ-002", TaxVariant::LinkedManual), "ｼﾐｭﾚｰｼｮﾝ-002:連動ON/手動");
    EXPECT_EQ(TaxVariantTitle("ｼﾐｭﾚｰｼｮﾝ-002", TaxVariant::UnlinkedManual), "ｼﾐｭﾚｰｼｮﾝ-002:連動OFF/手動");
    EXPECT_EQ(RealDataManualTaxTitle(), "実データ手動");

    struct Case {
        const char* title;
        int number;
    };
    const Case cases[] = {
        {"ｼﾐｭﾚｰｼｮﾝ-007", 7},
        {"ｼﾐｭﾚｰｼｮﾝ-002:実データ(4)", 2},  // the ":" suffix does not disturb the number
        {"ｼﾐｭﾚｰｼｮﾝ-012:連動OFF/手動", 12},
        {"実データ", 0},
        {"ｼﾐｭﾚｰｼｮﾝ-", 0},
        {"x-2.5", 2},  // rounded half to even
        {"x-3.5", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimulationNumber(c.title), c.number) << c.title;
}

// The year is zero-padded to two digits, while the month and day are padded with a space. An empty
// company name gives empty text.
TEST(CompanyText, ReviewPeriodEndDate) {
    CompanyInfoRow row;
    row.会社名 = "テスト建設";
    row.期末年 = 5;
    row.期末月 = 3;
    row.更新日 = 31;
    EXPECT_EQ(ReviewPeriodEndText(row), "平成05年 3月31日");
    row.期末年 = 19;
    row.期末月 = 12;
    row.更新日 = 1;
    EXPECT_EQ(ReviewPeriodEndText(row), "平成19年12月 1日");
    row.会社名.clear();
    EXPECT_EQ(ReviewPeriodEndText(row), "");
}

TEST(Schema, WorkTypeTablesHaveTheirColumnsWithTheHistoricalSpellings) {
    const TableDef* works = FindTableDef("完工高");
    const TableDef* permits = FindTableDef("申請許可");
    const TableDef* staff = FindTableDef("技術職員");
    ASSERT_TRUE(works && permits && staff);
    // Every table is the 6 key columns plus its own columns, so the counts are 32, 64 and 96 above
    // that base.
    const std::size_t key = 6;  // no 備考 in these three
    EXPECT_EQ(works->columns.size(), key + 32);
    EXPECT_EQ(permits->columns.size(), key + 64);
    EXPECT_EQ(staff->columns.size(), key + 96);
    std::set<std::string> names;
    for (const auto& c : staff->columns)
        names.insert(c.name);
    // The set check proves the staff names stay distinct even though some names differ only in the
    // middle dot used (･ or ・).
    EXPECT_EQ(names.size(), staff->columns.size()) << "every staff column is distinct";
    for (const char* c :
         {"PC工事1級", "PC工事その他", "とび・土工・コンクリート1級", "とび･土工･コンクリート2級",
          "とび・土工・コンクリートその他", "その他1級", "その他3級", "土木一式工事2級"}) {
        EXPECT_TRUE(staff->FindColumn(c)) << c;
    }
    EXPECT_TRUE(permits->FindColumn("その他許可"));
    EXPECT_EQ(works->columns.back().name, "その他");
}

TEST(Schema, SectionTablesAndPositionalItems) {
    const TableDef* is = FindTableDef("損益計算書");
    ASSERT_TRUE(is);
    EXPECT_EQ(is->columns.size(), 7u + 53u);
    EXPECT_TRUE(is->FindColumn("法人税､住民税及び事業税"));
    EXPECT_TRUE(is->FindColumn("(うち労務外注費)"));
    const TableDef* bs = FindTableDef("貸借対照表");
    ASSERT_TRUE(bs);
    // TaxItemLabelPosition and TaxItemAmountPosition map an item number to a column index. Here
    // item 1's label is 項目1, index 9 is text and index 10 is a double, within 29 columns. In the
    // 21-column checklist, positions 1 and 12 map to 金額1 and 金額12.
    EXPECT_EQ(bs->columns.size(), 6u + 58u + 1u + 1u);  // key, amounts, Version, 評価差額金
    EXPECT_EQ(bs->FindColumn("Version")->type, ColumnType::Int16);
    for (const char* c : {"当期末処分利益", "そのた差額", "引当金(固定資産)", "負債・資本合計"}) {
        EXPECT_TRUE(bs->FindColumn(c)) << c;
    }
    const TableDef* company = FindTableDef("企業情報");
    ASSERT_TRUE(company);
    EXPECT_EQ(company->FindColumn("基準決算の自己資本額")->type, ColumnType::Int32);
    EXPECT_EQ(company->FindColumn("（フリガナ）")->type, ColumnType::Text);
    EXPECT_TRUE(company->FindColumn("取得年度A") && company->FindColumn("市区町村ｺｰﾄﾞ"));

    const TableDef* items = FindTableDef("税務2_加算項目");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->columns[static_cast<std::size_t>(TaxItemLabelPosition(1))].name, "項目1");
    EXPECT_EQ(items->columns[9].type, ColumnType::Text);
    EXPECT_EQ(items->columns[10].type, ColumnType::Double);
    EXPECT_EQ(items->columns[static_cast<std::size_t>(TaxItemAmountPosition(10))].name, "金額10");
    EXPECT_EQ(items->columns.size(), 29u);
    const TableDef* checklist = FindTableDef("税務2_勘どころ");
    ASSERT_TRUE(checklist);
    EXPECT_EQ(checklist->columns[static_cast<std::size_t>(TaxChecklistPosition(1))].name, "金額1");
    EXPECT_EQ(checklist->columns[static_cast<std::size_t>(TaxChecklistPosition(12))].name, "金額12");
    EXPECT_EQ(checklist->columns.size(), 21u);
}

// A number leading the 備考 text is added to 仕訳税, so 100 with "1234" gives 1334. "12漢" adds 12,
// "-50" subtracts 50, and an empty or null note adds 0.
TEST(SectionRows, LegacyJournalTaxInTheNoteColumnMovesIntoTheJournalTax) {
    struct Case {
        Value biko;
        double added;
    };
    const Case cases[] = {
        {std::string("1234"), 1234}, {std::string("12漢"), 12}, {std::string("0"), 0},
        {std::string(""), 0},        {std::monostate{}, 0},     {std::string("-50"), -50},
    };
    for (const auto& c : cases) {
        RowValues row = {{"ﾀｲﾄﾙ", std::string("実データ")}, {"仕訳税", 100.0}, {"備考", c.biko}};
        const IncomeStatementRow r = IncomeStatementFromValues(row);
        EXPECT_DOUBLE_EQ(r.仕訳税, 100 + c.added) << ValueAsText(c.biko);
        EXPECT_EQ(ValueAsText(*FindValue(IncomeStatementToValues(r), "備考")), "")
            << "a save clears the note";
    }
}

// Non-numeric text reads as 0, numeric text and doubles convert to integers, and nulls become ""
// for text and 0 for numbers.
TEST(SectionRows, UnreadableApplicationDatesReadAsZeroAndNullsAsEmpty) {
    RowValues row = {{"申請年", std::string("令和")},
                     {"申請月", std::string("4")},
                     {"申請日", 12.0},
                     {"会社名", std::monostate{}},
                     {"決算月数", std::monostate{}}};
    const CompanyInfoRow r = CompanyInfoFromValues(row);
    EXPECT_EQ(r.申請年, 0);
    EXPECT_EQ(r.申請月, 4);
    EXPECT_EQ(r.申請日, 12);
    EXPECT_EQ(r.会社名, "");
    EXPECT_EQ(r.決算月数, 0);
}

}  // namespace
}  // namespace dorvo
