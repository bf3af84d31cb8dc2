// Building the working income statement, its two computations and its lookups.
#include <gtest/gtest.h>

#include "StatementFixtures.h"
#include "accounts/IncomeStatement.h"

namespace dorvo {
namespace {

using testing::ExpectMoves;
using testing::Move;
using testing::SampleIncomeStatement;
using testing::SamplePreviousIncomeStatement;
using testing::Snapshot;

// Worked by hand from the sample statement:
//   売上高計 100,000 + 20,000 = 120,000
//   bought-in side-business cost 5,000 + 1,500 + 2,000 = 8,500; 兼業売上内部原価 12,000 − 8,500 = 3,500
//   内部原価労務費 15,000 − 4,000 = 11,000
//   流出原価 30,000 + 25,000 + 4,000 + 8,500 = 67,500
//   労経費 11,000 + 9,000 + 18,000 + 3,500 = 41,500; 売上原価計 109,000; 営業利益 11,000
//   経常利益 11,000 + 300 + 700 − 1,200 − 500 = 10,300; 特別損益 2,000 − 800 = 1,200; 税引前 11,500
//   当期利益 11,500 − 3,000 + 200 = 8,700; 当期未処分利益 8,700 + 5,000 − 100 − 400 − 40 = 13,160
TEST(IncomeStatementBuild, ScoringBuildTakesBothAppropriationSetsFromTheStatementItself) {
    const auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement());
    EXPECT_EQ(s.p売上高計(), 120000);
    EXPECT_EQ(s.p兼業売上内部原価(), 3500);
    EXPECT_EQ(s.nValueSearch("内部原価労務費"), "11,000");
    EXPECT_EQ(s.p流出原価(), 67500);
    EXPECT_EQ(s.p労経費(), 41500);
    EXPECT_EQ(s.p売上原価計(), 109000);
    EXPECT_EQ(s.p売上総利益合計(), 11000);
    EXPECT_EQ(s.p営業利益(), 11000);
    EXPECT_EQ(s.p経常利益(), 10300);
    EXPECT_EQ(s.p特別損益(), 1200);
    EXPECT_EQ(s.p税引前当期利益(), 11500);
    EXPECT_EQ(s.p当期利益(), 8700);
    EXPECT_EQ(s.p当期未処分利益(), 13160);
    EXPECT_EQ(s.p受取利息(), 300);
    EXPECT_EQ(s.p支払利息(), 1200);
    EXPECT_EQ(s.p営業外費用(), 200);  // 700 − 500
    EXPECT_EQ(s.m税(), 2800);         // 3,000 + (−200)
    EXPECT_EQ(s.p仕訳税調整(), 50);
    EXPECT_EQ(s.p債務免除益(), 600);
    // 配当賞与 1,000 + 600 = 1,600; 次期繰越利益 13,160 − 1,600 − 100 − 2,000 + 300 = 9,760
    EXPECT_EQ(s.p配当賞与(), 1600);
    EXPECT_EQ(s.pZ配当賞与(), 1600);
    EXPECT_EQ(s.p次期繰越利益(), 9760);
    // CashuFlow 8,700 − 200 + 1,100 + 150 − 1,000 − 600 = 8,150
    EXPECT_EQ(s.pCashuFlow(), 8150);
    EXPECT_EQ(
        s.p配当金F() + s.p役員賞与F() + s.p利益準備金積立額F() + s.p任意積立金積立額F() + s.p積立金取崩額F(),
        0);
}

TEST(IncomeStatementBuild, AnalysisBuildPaysOutThePreviousPeriodsAppropriation) {
    const auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    EXPECT_EQ(s.p完成工事高(), 100000);  // the previous statement lends its appropriation only
    EXPECT_EQ(s.p配当金(), 800);
    EXPECT_EQ(s.p役員賞与(), 500);
    EXPECT_EQ(s.p利益準備金積立額(), 80);
    EXPECT_EQ(s.p任意積立金積立額(), 1500);
    EXPECT_EQ(s.p積立金取崩額(), 200);
    EXPECT_EQ(s.p配当金F(), 1000);
    EXPECT_EQ(s.p役員賞与F(), 600);
    EXPECT_EQ(s.p利益準備金積立額F(), 100);
    EXPECT_EQ(s.p任意積立金積立額F(), 2000);
    EXPECT_EQ(s.p積立金取崩額F(), 300);
    EXPECT_EQ(s.p債務免除益(), 600);
    EXPECT_EQ(s.p当期未処分利益(), 13160);
    // 配当賞与 800 + 500 = 1,300; 次期繰越利益 13,160 − 1,300 − 80 − 1,500 + 200 = 10,480;
    // CashuFlow 8,700 − 200 + 1,100 + 150 − 800 − 500 = 8,450
    EXPECT_EQ(s.p配当賞与(), 1300);
    EXPECT_EQ(s.p次期繰越利益(), 10480);
    EXPECT_EQ(s.pCashuFlow(), 8450);
}

TEST(IncomeStatementBuild, SideBusinessNotesAboveTheirCostAreNotClamped) {
    auto row = SampleIncomeStatement();
    row.兼業売上原価 = 8000;  // notes add up to 8,500
    const auto s = 損益計算書::LoadIncomeStatement(row);
    EXPECT_EQ(s.p兼業売上内部原価(), -500);
    EXPECT_EQ(s.p労経費(), 37500);  // 11,000 + 9,000 + 18,000 − 500
    EXPECT_EQ(s.p流出原価(), 67500);
}

// A posting followed by one of the two computations: which amounts move. Postings of 100 (1,000 for
// materials) on the scoring build of the sample statement; deltas worked out from the rules.
struct RecomputeCase {
    const char* label;
    double amount;
    bool afterPostings;  // PLAcctionEx, else PLAcction
    std::vector<Move> moves;
};

const RecomputeCase kRecomputeCases[] = {
    // A statutory line feeds the analytic lines only in the first computation.
    {"材料費",
     1000,
     false,
     {{"p材料費", 1000},
      {"p流出原価", 1000},
      {"p売上原価計", 1000},
      {"p売上総利益合計", -1000},
      {"p営業利益", -1000},
      {"p経常利益", -1000},
      {"p税引前当期利益", -1000},
      {"p当期利益", -1000},
      {"p当期未処分利益", -1000},
      {"p次期繰越利益", -1000},
      {"pCashuFlow", -1000}}},
    {"材料費", 1000, true, {{"p材料費", 1000}}},
    // An analytic line is kept by the computation after postings and rebuilt by the first one.
    {"流出原価",
     1000,
     true,
     {{"p流出原価", 1000},
      {"p売上原価計", 1000},
      {"p営業利益", -1000},
      {"p経常利益", -1000},
      {"p税引前当期利益", -1000},
      {"p当期利益", -1000},
      {"p当期未処分利益", -1000},
      {"p次期繰越利益", -1000},
      {"pCashuFlow", -1000}}},
    {"流出原価", 1000, false, {}},
    {"労経費",
     100,
     true,
     {{"p労経費", 100},
      {"p売上原価計", 100},
      {"p営業利益", -100},
      {"p経常利益", -100},
      {"p税引前当期利益", -100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    // A side-business note moves its cost line; the analytic costs follow only when rebuilt, and
    // then the internal part stays (cost and bought-in part moved together).
    {"兼業材料費", 100, true, {{"p兼業材料費", 100}, {"p兼業売上原価", 100}}},
    {"兼業材料費",
     100,
     false,
     {{"p兼業材料費", 100},
      {"p兼業売上原価", 100},
      {"p流出原価", 100},
      {"p売上原価計", 100},
      {"p売上総利益合計", -100},
      {"p営業利益", -100},
      {"p経常利益", -100},
      {"p税引前当期利益", -100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    {"完成工事高...",
     100,
     true,
     {{"p完成工事高", 100},
      {"p売上高計", 100},
      {"p営業利益", 100},
      {"p経常利益", 100},
      {"p税引前当期利益", 100},
      {"p当期利益", 100},
      {"p当期未処分利益", 100},
      {"p次期繰越利益", 100},
      {"pCashuFlow", 100}}},
    {"受取利息",
     100,
     true,
     {{"p受取利息", 100},
      {"p経常利益", 100},
      {"p税引前当期利益", 100},
      {"p当期利益", 100},
      {"p当期未処分利益", 100},
      {"p次期繰越利益", 100},
      {"pCashuFlow", 100}}},
    {"受取利息", 100, false, {}},
    {"受取利息配当金", 100, true, {{"p受取利息配当金", 100}}},
    {"受取利息配当金",
     100,
     false,
     {{"p受取利息配当金", 100},
      {"p受取利息", 100},
      {"p経常利益", 100},
      {"p税引前当期利益", 100},
      {"p当期利益", 100},
      {"p当期未処分利益", 100},
      {"p次期繰越利益", 100},
      {"pCashuFlow", 100}}},
    {"支払利息",
     100,
     true,
     {{"p支払利息", 100},
      {"p経常利益", -100},
      {"p税引前当期利益", -100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    // The net other non-operating amount and the extraordinary balance are rebuilt from their
    // lines by both computations: a posting to them alone does not last.
    {"営業外損益", 100, true, {}},
    {"特別損益", 100, true, {}},
    {"その他営業外収益",
     100,
     true,
     {{"pその他の営業外収益", 100},
      {"p営業外費用", 100},
      {"p経常利益", 100},
      {"p税引前当期利益", 100},
      {"p当期利益", 100},
      {"p当期未処分利益", 100},
      {"p次期繰越利益", 100},
      {"pCashuFlow", 100}}},
    {"特別損失",
     100,
     true,
     {{"p特別損失", 100},
      {"p特別損益", -100},
      {"p税引前当期利益", -100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    {"法人税､住民税及び事業税",
     100,
     true,
     {{"p法人税住民税及び事業税", 100},
      {"m税", 100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    // Deferred tax is not cash: profit falls, cash flow does not.
    {"法人税等調整額",
     100,
     true,
     {{"p法人税等調整額", 100},
      {"m税", 100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100}}},
    // Dividends and bonuses as one figure: kept after postings, rebuilt from the two parts first.
    {"配当賞与", 100, true, {{"p配当賞与", 100}, {"p次期繰越利益", -100}, {"pCashuFlow", -100}}},
    {"配当賞与", 100, false, {}},
    {"株主配当金", 100, true, {{"p配当金", 100}, {"pZ配当賞与", 100}}},
    {"株主配当金",
     100,
     false,
     {{"p配当金", 100},
      {"pZ配当賞与", 100},
      {"p配当賞与", 100},
      {"p次期繰越利益", -100},
      {"pCashuFlow", -100}}},
    // Depreciation is inside expenses: after postings only the add-back of cash flow sees it; rebuilt,
    // expenses rise by as much and cash flow is where it was.
    {"当期減価償却実施額", 100, true, {{"p当期減価償却費", 100}, {"p経費", 100}, {"pCashuFlow", 100}}},
    {"当期減価償却実施額",
     100,
     false,
     {{"p当期減価償却費", 100},
      {"p経費", 100},
      {"p労経費", 100},
      {"p売上原価計", 100},
      {"p売上総利益合計", -100},
      {"p営業利益", -100},
      {"p経常利益", -100},
      {"p税引前当期利益", -100},
      {"p当期利益", -100},
      {"p当期未処分利益", -100},
      {"p次期繰越利益", -100}}},
    {"任意積立金積立額", 100, true, {{"p任意積立金積立額", 100}, {"p次期繰越利益", -100}}},
    {"中間配当額", 100, true, {{"p中間配当額", 100}, {"p当期未処分利益", -100}, {"p次期繰越利益", -100}}},
};

TEST(IncomeStatementRecompute, PostingThenRecomputingMovesTheRightAmounts) {
    const auto loaded = 損益計算書::LoadIncomeStatement(SampleIncomeStatement());
    const auto before = Snapshot(loaded);
    for (const auto& c : kRecomputeCases) {
        auto s = loaded;
        double balance = 0;
        ASSERT_EQ(s.PLKamokuAdd(c.label, c.amount, +1, balance), 0) << c.label;
        if (c.afterPostings) {
            s.PLAcctionEx();
        } else {
            s.PLAcction();
        }
        ExpectMoves(before, Snapshot(s), c.moves,
                    std::string(c.label) + (c.afterPostings ? " then PLAcctionEx" : " then PLAcction"));
    }
}

// Lookups on the analysis build of the sample statement (paid-out set 800/500/80/1,500/200, own set
// 1,000/600/100/2,000/300). Empty text: the lookup does not know the label.
struct LookupCase {
    const char* label;
    const char* value;
    const char* reducible;
};

const LookupCase kLookupCases[] = {
    {"完成工事高...", "100,000", "100,000"},
    {"完成工事高", "100,000", "100,000"},
    {"兼業売上高", "20,000", "20,000"},
    {"兼業売上内部原価", "3,500", "3,500"},
    {"材料費", "30,000", "30,000"},
    {"流出原価", "67,500", "67,500"},
    {"労務費...", "15,000", "11,000"},  // labour subcontracting is reduced through its own note
    {"内部原価労務費", "11,000", "11,000"},
    {"内部原価", "41,500", "41,500"},
    {"労経費", "41,500", "41,500"},
    {"（うち労務外注費）", "4,000", "4,000"},
    {"外注費", "25,000", "25,000"},
    {"経費", "9,000", "7,900"},  // less depreciation 1,100
    {"兼業売上原価", "12,000", "12,000"},
    {"販売費及び一般管理費", "18,000", "17,300"},  // less entertainment 700
    {"金融費用", "700", "700"},                    // 1,200 + 500 − 700 − 300: other income lowers it
    {"金融費用..", "1,000", "1,000"},              // 1,200 + 500 − 700
    {"受取利息配当金", "300", "300"},
    {"受取利息", "300", "300"},
    {"その他営業外収益", "700", "700"},
    {"営業外損益", "200", "200"},
    {"支払利息割引料", "1,200", "1,200"},
    {"支払利息", "1,200", "1,200"},
    {"その他営業外費用", "500", "500"},
    {"特別利益", "2,000", "2,000"},
    {"（債務免除益）", "600", "600"},
    {"特別損失", "800", "800"},
    {"法人税､住民税及び事業税", "3,000", "3,000"},
    {"法人税等調整額", "-200", "-200"},
    {"中間配当額", "400", "400"},
    {"株主配当金", "800", "800"},
    {"役員賞与", "500", "500"},
    {"配当賞与", "1,300", "1,300"},
    {"利益準備金積立額", "80", "80"},
    {"任意積立金積立額", "1,500", "1,500"},
    {"積立金取崩額", "200", "200"},
    {"株主配当金（利益処分）", "1,000", "1,000"},
    {"役員賞与（利益処分）", "600", "600"},
    {"利益準備金積立額（利益処分）", "100", "100"},
    {"任意積立金積立額（利益処分）", "2,000", "2,000"},
    {"積立金取崩額（利益処分）", "300", "300"},
    {"中間配当に伴う利益準備金", "40", "40"},
    {"兼業商品仕入高", "5,000", "5,000"},
    {"（兼業商品仕入高）", "5,000", "5,000"},
    {"兼業材料費", "1,500", "1,500"},
    {"（兼業材料費）", "1,500", "1,500"},
    {"兼業外注加工費", "2,000", "2,000"},
    {"（兼業外注加工費）", "2,000", "2,000"},
    {"当期減価償却実施額", "1,100", "1,100"},
    {"（当期減価償却実施額）", "1,100", "1,100"},
    {"引当金増減額", "150", "150"},
    {"受取手形割引高", "900", "900"},
    {"交際費", "700", "700"},
    {"（交際費）", "700", "700"},
    // Notes only the value lookup shows.
    {"（役員報酬）", "6,000", ""},
    {"（役員退職金）", "1,300", ""},
    {"（助成・給付金収入）", "250", ""},
    {"（保険金収入）", "350", ""},
    {"（社長借入金等）", "2,500", ""},
    {"（特別償却準備金）", "400", ""},
    {"（特別償却準備金取崩額（利益処分））", "30", ""},
    {"（特別償却準備金積立額（利益処分））", "80", ""},
    // Not income-statement labels, or look-alikes of them.
    {"労務費", "", ""},
    {"法人税、住民税及び事業税", "", ""},  // U+3001, not U+FF64
    {"(うち労務外注費)", "", ""},
    {"役員報酬", "", ""},
    {"売上高計", "", ""},
    {"現金預金", "", ""},
    {"----------", "", ""},
    {"", "", ""},
};

TEST(IncomeStatementLookup, EachLabelGivesItsAmountAndWhatMayBeTakenAway) {
    const auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    for (const auto& c : kLookupCases) {
        EXPECT_EQ(s.nValueSearch(c.label), c.value) << c.label;
        EXPECT_EQ(s.StripValueSearch(c.label), c.reducible) << c.label;
    }
}

TEST(IncomeStatementLookup, AmountsAreShownRoundedHalfAwayFromZero) {
    auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement());
    s.p完成工事高(1234567.5);
    s.p材料費(-2.5);
    s.p経費(0.4);
    EXPECT_EQ(s.nValueSearch("完成工事高"), "1,234,568");
    EXPECT_EQ(s.StripValueSearch("材料費"), "-3");
    EXPECT_EQ(s.nValueSearch("経費"), "0");
}

}  // namespace
}  // namespace dorvo
