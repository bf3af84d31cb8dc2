// Building the working balance sheet, its recomputations and its lookups.
#include <gtest/gtest.h>

#include "StatementFixtures.h"
#include "accounts/BalanceSheet.h"

namespace dorvo {
namespace {

using testing::ExpectMoves;
using testing::LoadSheet;
using testing::Move;
using testing::SampleBalanceSheet;
using testing::Snapshot;

// Checks how LoadSheet builds the working balance sheet from a sample row, how the two
// recomputations treat postings, and how nValueSearch reads amounts by label. Loading derives
// every aggregate from the lines and ignores the totals stored in the row. BsAcction rebuilds
// aggregates from their lines, so a posting made to an aggregate is lost and journal members stay
// out of the totals. BsAcctionEx keeps aggregates as posted and carries journal amounts into them.
// Each recompute case starts from a copy of one loaded sheet and compares snapshots.
貸借対照表 LoadSample() { return LoadSheet(SampleBalanceSheet()); }

// Worked by hand from the sample sheet:
//   流動資産合計 50,000 + 8,000 + 30,000 + 4,000 + 1,500 + 6,000 + 1,000 + 500 + 2,500 − 300 = 103,200
//   固定資産 40,000 + 800 + 3,000 + 700 + 1,200 + 400 + 900 − 100 = 46,900 (land inside tangible)
//   資産合計 103,200 + 46,900 + 600 = 150,700
//   kその他流動資産 2,500 + 1,500 − 300 + 1,000 + 500 = 5,200
//   kpその他流動負債 900 + 1,600 + 1,800 + 200 = 4,500; 支払勘定 7,000 + 20,000 + 3,000 = 30,000
//   流動負債合計 30,000 + 2,000 + 10,000 + 5,000 + 4,500 = 51,500
//   長期借入金M 15,000 + 5,000 = 20,000; 固定負債M 1,200 + 1,000 + 300 = 2,500; 固定負債 22,500
//   資本合計 20,000 + 5,000 + 2,000 + 8,000 + 40,600 + 500 − 400 + 1,000 = 76,700
TEST(BalanceSheetBuild, LoadingComputesEveryAggregate) {
    const auto s = LoadSample();
    EXPECT_EQ(s.p受取勘定(), 42000);
    EXPECT_EQ(s.kその他流動資産(), 5200);
    EXPECT_EQ(s.p流動資産合計(), 103200);
    EXPECT_EQ(s.p固定資産(), 46900);
    EXPECT_EQ(s.p固定資産合計(), 46900);
    EXPECT_EQ(s.p資産合計(), 150700);
    EXPECT_EQ(s.kpその他流動負債(), 4500);
    EXPECT_EQ(s.p支払勘定(), 30000);
    EXPECT_EQ(s.p流動負債合計(), 51500);
    EXPECT_EQ(s.p長期借入金M(), 20000);
    EXPECT_EQ(s.p固定負債M(), 2500);
    EXPECT_EQ(s.p固定負債(), 22500);
    EXPECT_EQ(s.p固定負債合計(), 22500);
    EXPECT_EQ(s.p負債合計(), 74000);
    EXPECT_EQ(s.p資本合計(), 76700);
    EXPECT_EQ(s.p負債資本合計(), 150700);
    EXPECT_EQ(s.p評価差額金(), 500);
    EXPECT_EQ(s.p固産引当金(), -100);
    EXPECT_EQ(s.p土地(), 15000);
    EXPECT_EQ(s.pNaviその他流動資産(), 2500);
    EXPECT_EQ(s.pその他流動負債(), 1600);
    // Right after loading, the journal, capital-change and linkage members are expected to add up
    // to 0.
    EXPECT_EQ(s.p仕訳その他流動負債() + s.p仕訳未払法人税() + s.p増減資() + s.pLkその他流動資産(), 0);
    // Both computations agree on a freshly loaded sheet.
    auto after = s;
    // An empty move list means no snapshot member, aggregates included, changes when BsAcctionEx
    // runs on an untouched sheet.
    after.BsAcctionEx();
    ExpectMoves(Snapshot(s), Snapshot(after), {}, "BsAcctionEx after loading");
}

TEST(BalanceSheetBuild, StoredTotalsAreRecomputedNotCopied) {
    auto row = SampleBalanceSheet();
    // Each stored total gets an amount no sum of the sample lines reaches, so a copied total would
    // show up as 999,999.
    for (double* total : {&row.流動資産合計, &row.固定資産合計, &row.資産合計, &row.流動負債合計, &row.固定負債合計,
                          &row.負債合計, &row.資本合計, &row.負債資本合計}) {
        *total = 999999;
    }
    const auto s = LoadSheet(row);
    EXPECT_EQ(s.p流動資産合計(), 103200);
    EXPECT_EQ(s.p固定資産合計(), 46900);
    EXPECT_EQ(s.p資産合計(), 150700);
    EXPECT_EQ(s.p流動負債合計(), 51500);
    EXPECT_EQ(s.p負債合計(), 74000);
    EXPECT_EQ(s.p資本合計(), 76700);
    EXPECT_EQ(s.p負債資本合計(), 150700);
}

TEST(BalanceSheetBuild, OtherCurrentAssetsBeforeTheTaxLinkageComeFromTheLinkageBaseWhenThereIsOne) {
    auto row = SampleBalanceSheet();
    // The sample row yields the plain line, 2,500, as the base; setting the linkage base to 2,000
    // replaces it.
    EXPECT_EQ(OtherCurrentAssetsLinkBase(row), 2500);
    row.連動_流動資産 = 2000;
    EXPECT_EQ(OtherCurrentAssetsLinkBase(row), 2000);
    const auto s = LoadSheet(row);
    EXPECT_EQ(s.kその他流動資産(), 4700);  // 2,000 + 1,500 − 300 + 1,000 + 500
    EXPECT_EQ(s.p流動資産合計(), 103200);  // the statutory total keeps the line
}

TEST(BalanceSheetBuild, WritingTaxPayableOrOtherLiabilitiesRecomputesTheirAggregate) {
    auto s = LoadSample();
    // No recomputation is called: the setter alone brings kpその他流動負債 up to date.
    s.p未払法人税等(2000);
    EXPECT_EQ(s.kpその他流動負債(), 4700);  // 900 + 1,600 + 2,000 + 200
    s.pその他流動負債(1000);
    EXPECT_EQ(s.kpその他流動負債(), 4100);  // 900 + 1,000 + 2,000 + 200
    // A journal amount is added on read, so the line shows 1,000 + 50.
    s.p仕訳その他流動負債(50);
    EXPECT_EQ(s.pその他流動負債(), 1050);  // shown with the journal part
}

TEST(BalanceSheetBuild, OtherCurrentAssetsKeepTheirJournalChangeUntilTheFullComputation) {
    auto s = LoadSample();
    double balance = 0;
    // The posting goes to the aggregate, 5,200 + 100.
    s.BsKamokuAdd("その他流動資産.", 100, +1, balance);
    EXPECT_EQ(balance, 5300);
    // The partial recomputation keeps the posted journal change.
    s.BsAccTionUp流動資産();
    EXPECT_EQ(s.kその他流動資産(), 5300);
    s.pLkその他流動資産(300);  // a tax refund took up 300
    s.BsAccTionUp流動資産();
    EXPECT_EQ(s.kその他流動資産(), 5000);  // 5,200 − 300 + 100
    // BsAcction rebuilds the aggregate from its lines with the 300 linkage deduction still
    // applied, so only the posted 100 is dropped: 5,200 − 300 = 4,900.
    s.BsAcction();
    EXPECT_EQ(s.kその他流動資産(), 4900);  // the journal change is gone
    // Running the partial step again changes nothing, because no journal change is left to keep.
    s.BsAccTionUp流動資産();
    EXPECT_EQ(s.kその他流動資産(), 4900);
}

// A posting of 100 followed by one of the computations: which amounts move.
struct RecomputeCase {
    const char* label;
    bool afterPostings;  // BsAcctionEx, else BsAcction
    // Every member expected to move and by how much; an empty list means the sheet must match the
    // loaded one exactly.
    std::vector<Move> moves;
};

// Reading a row: "受取勘定" followed by BsAcction moves nothing, because the posting to the aggregate
// is overwritten when the aggregate is rebuilt from its lines. The same posting followed by
// BsAcctionEx carries 100 into the current-asset and total-asset figures.
const RecomputeCase kRecomputeCases[] = {
    // A line inside an aggregate reaches the totals only through the full computation.
    {"受取手形...", true, {{"p受取手形", 100}}},
    {"受取手形...",
     false,
     {{"p受取手形", 100}, {"p受取勘定", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"その他流動資産", true, {{"pその他流動資産", 100}}},
    {"その他流動資産", false, {{"pその他流動資産", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"有形固定資産", true, {{"p有形固定資産", 100}}},
    {"有形固定資産",
     false,
     {{"p有形固定資産", 100}, {"p固定資産", 100}, {"p固定資産合計", 100}, {"p資産合計", 100}}},
    // An aggregate is kept by the computation after postings and rebuilt from its lines by the other.
    {"受取勘定", true, {{"p受取勘定", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"受取勘定", false, {}},
    {"その他流動資産.", true, {{"kその他流動資産", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"その他流動資産.", false, {}},
    {"固定資産", true, {{"p固定資産", 100}, {"p資産合計", 100}}},
    {"固定資産", false, {}},
    {"支払勘定",
     true,
     {{"p支払勘定", 100}, {"p流動負債合計", 100}, {"p負債合計", 100}, {"p負債資本合計", 100}}},
    {"支払勘定", false, {}},
    {"固定負債", true, {{"p固定負債M", 100}, {"p負債合計", 100}, {"p負債資本合計", 100}}},
    {"固定負債", false, {}},
    // Long-term debt moves its two parts as well, so the full computation keeps the change.
    {"長期借入金.",
     true,
     {{"p長期借入金M", 100}, {"p長期借入金", 75}, {"p社債", 25}, {"p負債合計", 100}, {"p負債資本合計", 100}}},
    {"長期借入金.",
     false,
     {{"p長期借入金M", 100},
      {"p長期借入金", 75},
      {"p社債", 25},
      {"p固定負債", 100},
      {"p固定負債合計", 100},
      {"p負債合計", 100},
      {"p負債資本合計", 100}}},
    // Journal amounts count only after postings.
    {"その他流動負債",
     true,
     {{"p仕訳その他流動負債", 100},
      {"pその他流動負債", 100},
      {"kpその他流動負債", 100},
      {"p流動負債合計", 100},
      {"p負債合計", 100},
      {"p負債資本合計", 100}}},
    {"その他流動負債", false, {{"p仕訳その他流動負債", 100}, {"pその他流動負債", 100}}},
    {"増減資", true, {{"p増減資", 100}, {"p資本合計", 100}, {"p負債資本合計", 100}}},
    {"増減資", false, {{"p増減資", 100}}},
    // Tax payable from journals reaches the sheet through the tax linkage, not here.
    {"未払法人税等", true, {{"p仕訳未払法人税", 100}}},
    {"未払法人税等", false, {{"p仕訳未払法人税", 100}}},
    // Lines that both computations read directly.
    {"現金預金", true, {{"p現預金", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"現金預金", false, {{"p現預金", 100}, {"p流動資産合計", 100}, {"p資産合計", 100}}},
    {"短期借入金.",
     true,
     {{"p短期借入金", 100}, {"p流動負債合計", 100}, {"p負債合計", 100}, {"p負債資本合計", 100}}},
    {"短期借入金.",
     false,
     {{"p短期借入金", 100}, {"p流動負債合計", 100}, {"p負債合計", 100}, {"p負債資本合計", 100}}},
    {"引当金（流動負債）",
     true,
     {{"p引当金1", 100},
      {"kpその他流動負債", 100},
      {"p流動負債合計", 100},
      {"p負債合計", 100},
      {"p負債資本合計", 100}}},
    {"資本金", true, {{"p資本金", 100}, {"p資本合計", 100}, {"p負債資本合計", 100}}},
    {"資本金", false, {{"p資本金", 100}, {"p資本合計", 100}, {"p負債資本合計", 100}}},
    {"繰延資産", true, {{"p繰延資産合計", 100}, {"p資産合計", 100}}},
};

TEST(BalanceSheetRecompute, PostingThenRecomputingMovesTheRightAmounts) {
    const auto loaded = LoadSample();
    const auto before = Snapshot(loaded);
    for (const auto& c : kRecomputeCases) {
        auto s = loaded;
        double balance = 0;
        // ASSERT ends the test at the first label that fails to post, because the move checks
        // after it would mean nothing.
        ASSERT_EQ(s.BsKamokuAdd(c.label, 100, +1, balance), 0) << c.label;
        if (c.afterPostings) {
            s.BsAcctionEx();
        } else {
            s.BsAcction();
        }
        ExpectMoves(before, Snapshot(s), c.moves,
                    std::string(c.label) + (c.afterPostings ? " then BsAcctionEx" : " then BsAcction"));
    }
}

struct LookupCase {
    const char* label;
    double amount;
};

// Each amount is what the label names on the loaded sample. "資本勘定" gives 資本合計 76,700, and "固定負債"
// gives 固定負債 22,500 rather than 固定負債M. Labels the lookup does not know give 0.
const LookupCase kLookupCases[] = {
    {"現金預金", 50000},
    {"受取手形...", 8000},
    {"受取勘定", 42000},
    {"完成工事未収入金", 30000},
    {"未成工事支出金", 6000},
    {"その他流動資産", 2500},
    {"その他流動資産.", 5200},
    {"貸倒引当金", -300},
    {"（うち土地）", 15000},
    {"貸倒引当金(固定資産)", -100},
    {"固定資産", 46900},
    {"繰延資産合計", 600},
    {"繰延資産", 600},
    {"支払勘定", 30000},
    {"短期借入金", 10000},
    {"短期借入金.", 10000},
    {"長期借入金", 15000},
    {"長期借入金.", 20000},
    {"未成工事受入金", 5000},
    {"引当金（流動負債）", 900},
    {"未払法人税等", 1800},
    {"その他流動負債", 1600},
    {"その他流動負債.", 4500},
    {"引当金(固定負債)", 1200},
    {"固定負債", 22500},
    {"固定負債合計", 22500},
    {"増減資", 0},
    {"資本勘定", 76700},
    {"当期未処分利益", 40600},
    {"未処分利益（利益処分）", 40600},
    {"評価差額金", 500},
    {"自己株式", -400},
    {"その他資本剰余金", 1000},
    // Not balance-sheet labels, or look-alikes of them.
    {"受取手形", 0},
    {"引当金(流動負債)", 0},
    {"引当金（固定負債）", 0},
    {"貸倒引当金（固定資産）", 0},
    {"資産合計", 0},
    {"完成工事高", 0},
    {"----------", 0},
};

TEST(BalanceSheetLookup, EachLabelGivesTheAmountItNames) {
    const auto s = LoadSample();
    for (const auto& c : kLookupCases)
        EXPECT_EQ(s.nValueSearch(c.label), c.amount) << c.label;
}

TEST(BalanceSheetLookup, PostedJournalAmountsAndTheOtherFixedLiabilitiesAreNotInTheLineLookups) {
    auto s = LoadSample();
    double balance = 0;
    // All three postings land in members the line lookups do not read: the journal part, journal
    // tax payable and 固定負債M.
    s.BsKamokuAdd("その他流動負債", 70, +1, balance);
    s.BsKamokuAdd("未払法人税等", 30, +1, balance);
    s.BsKamokuAdd("固定負債", 40, +1, balance);
    EXPECT_EQ(s.nValueSearch("その他流動負債"), 1600);
    EXPECT_EQ(s.nValueSearch("未払法人税等"), 1800);
    EXPECT_EQ(s.nValueSearch("固定負債"), 22500);  // 固定負債M moved, 固定負債 did not
}

TEST(BalanceSheetLookup, AmountsAreRoundedAsTheAmountFormatShowsThem) {
    auto s = LoadSample();
    // Amounts round half away from zero: 1,234.5 gives 1,235, −2.5 gives −3, and 0.49 gives 0.
    s.p現預金(1234.5);
    s.p売掛金(-2.5);
    s.p買掛金(0.49);
    EXPECT_EQ(s.nValueSearch("現金預金"), 1235);
    EXPECT_EQ(s.nValueSearch("売掛金"), -3);
    EXPECT_EQ(s.nValueSearch("買掛金"), 0);
}

}  // namespace
}  // namespace dorvo
