// The capital-investment navigation's slip: its lines per financing mode, the compaction of an
// instalment slip, the preview on working statements, and the issue and approval on the sample
// company's simulation with the credit entering the tax worksheet once.
#include <gtest/gtest.h>

#include "accounts/TaxSheet.h"
#include "journal/CapitalSlip.h"
#include "journal/SlipApproval.h"
#include "journal/TaxLinkageOnSheets.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// One expected slip line, debit first; a one-sided line has an empty account and 0 on its other
// side.
struct Line {
    const char* debit;
    double debitAmount;
    const char* credit;
    double creditAmount;
    const char* memo;
};

// The size is asserted first so the loop never indexes past the slip's lines. Every slip must
// balance at the end: in the own-funds case the debits 1,262 + 600 + 400 + 8 + 738 and the credits
// 2,000 + 600 + 400 + 8 both come to 3,008.
void ExpectLines(const Slip& slip, const std::vector<Line>& expected) {
    ASSERT_EQ(slip.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        EXPECT_EQ(l.debitAccount, expected[i].debit) << i;
        EXPECT_DOUBLE_EQ(l.debitAmount, expected[i].debitAmount) << i;
        EXPECT_EQ(l.creditAccount, expected[i].credit) << i;
        EXPECT_DOUBLE_EQ(l.creditAmount, expected[i].creditAmount) << i;
        EXPECT_EQ(l.memo, expected[i].memo) << i;
    }
    EXPECT_DOUBLE_EQ(TotalsOf(slip).Difference(), 0);
}

// Built always asks for the measures offered to capital class 1 and passes no tax basis; a period
// amount that is refused becomes 0 here.
Slip Built(const InvestmentInputs& in) {
    const InvestmentFigures f = FiguresOf(in, OfferedMeasures(in, 1), nullptr);
    return InvestmentSlip(in, f, PeriodAmount(in, f).value_or(0));
}

TEST(CapitalSlipTest, OwnFundsWithBorrowingAndInterest) {
    InvestmentInputs in;
    in.price = 2000;
    in.shares = {50, 30, 20};
    in.rates = {0, 2};
    // The first rate goes with the short-term borrowing and the second with the long-term one: 2 %
    // of the 400 long-term gives the interest of 8.
    const InvestmentFigures f = FiguresOf(in, OfferedMeasures(in, 1), nullptr);
    // 1,000 / 600 / 400 raised; the short-term borrowing at 0 % is asked about.
    const auto questions = ZeroRateQuestions(in, f);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "短期借入金の借入利率は、ゼロでよろしいですか？");
    EXPECT_EQ(questions[0].title, "Dorvo 設備ナビ資金調達");
    const Slip slip = Built(in);
    EXPECT_EQ(slip.title, "設備投資ｼﾐｭﾚｰｼｮﾝ。(自己資本による購入)");
    // Depreciation 2,000 × 0.369 = 738 booked against the asset: 2,000 − 738 = 1,262; interest
    // 2 % of 400 = 8.
    ExpectLines(slip, {{"有形固定資産", 1262, "現金預金", 2000, "購入"},
                       {"現金預金", 600, "短期借入金", 600, "購入資金調達"},
                       {"現金預金", 400, "長期借入金", 400, "購入資金調達"},
                       {"支払利息割引料", 8, "現金預金", 8, "購入資金払い出し。(調達利息等)"},
                       {"当期減価償却実施額", 738, "", 0, "通常減価償却"}});
}

TEST(CapitalSlipTest, InstalmentSlipIsCompactedWhenIssued) {
    InvestmentInputs in;
    in.financing = Financing::Instalment;
    in.instalmentPrice = 2400;
    in.instalments = 24;
    in.instalmentFee = 120;
    in.monthsOfUse = 6;
    in.measure = Measure::SpecialDepreciation;
    // Paid 600, due within a year 1,200, the rest 600; ordinary 2,400 × 0.369 × 6 / 12 = 442.8
    // shown 443, special 720: the asset 2,400 − 1,163 = 1,237.
    const Slip slip = Built(in);
    EXPECT_EQ(slip.title, "設備投資ｼﾐｭﾚｰｼｮﾝ。(割賦による購入)");
    ExpectLines(slip, {{"有形固定資産", 1237, "現金預金", 600, "購入資金払い出し"},
                       {"販売費及び一般管理費", 120, "現金預金", 120, "割賦手数料"},
                       {"", 0, "未払金", 1200, "未払金の計上"},
                       {"", 0, "その他固定負債", 600, "その他固定負債計上"},
                       {"当期減価償却実施額", 443, "", 0, "通常減価償却"},
                       {"当期減価償却実施額", 720, "", 0, "特別償却"}});
    // IssuedSlip merges the credit-only lines into the debit-only lines pair by pair, in order, so
    // six lines become four. The 443 depreciation takes the 1,200 未払金 credit and the 720 special
    // amount takes the 600, each keeping the credit line's memo.
    ExpectLines(IssuedSlip(in, slip), {{"有形固定資産", 1237, "現金預金", 600, "購入資金払い出し"},
                                       {"販売費及び一般管理費", 120, "現金預金", 120, "割賦手数料"},
                                       {"当期減価償却実施額", 443, "未払金", 1200, "未払金の計上"},
                                       {"当期減価償却実施額", 720, "その他固定負債", 600, "その他固定負債計上"}});
}

TEST(CapitalSlipTest, LeaseAndRentalAreExpensesAndUnsoundFinancingIsRefused) {
    InvestmentInputs lease;
    lease.financing = Financing::FinanceLease;
    lease.monthlyLease = 40;
    lease.leaseMonths = 9;
    // A finance lease books 40 × 9 = 360 as 経費 against cash on a single line, with no asset and no
    // depreciation.
    ExpectLines(Built(lease), {{"経費", 360, "現金預金", 360, "購入資金払い出し"}});
    InvestmentInputs rental;
    rental.financing = Financing::Rental;
    rental.annualRental = 1200;
    EXPECT_EQ(Built(rental).title, "設備投資ｼﾐｭﾚｰｼｮﾝ。(レンタルによる購入)");
    ExpectLines(Built(rental), {{"経費", 1200, "現金預金", 1200, "購入資金払い出し"}});

    InvestmentInputs ownFunds;
    ownFunds.price = 1001;
    ownFunds.shares = {50, 50, 0};
    InvestmentInputs noInstalment;
    noInstalment.financing = Financing::Instalment;
    InvestmentInputs noFee = lease;
    noFee.monthlyLease = 0;
    InvestmentInputs noRental = rental;
    noRental.annualRental = 0;
    // Each of these inputs is refused a period amount: own funds of 1,001 at 50/50 would raise
    // 1,002, the defaults are refused, an instalment has no price, a lease has no fee, and a
    // rental has no amount.
    for (const InvestmentInputs& in : {ownFunds, InvestmentInputs{}, noInstalment, noFee, noRental})
        EXPECT_FALSE(PeriodAmount(in, FiguresOf(in, {}, nullptr))) << static_cast<int>(in.financing);
    ownFunds.price = 1000;
    // At a price of 1,000 the shares raise 500 + 500, exactly the price, and the period amount is
    // the price.
    EXPECT_EQ(PeriodAmount(ownFunds, FiguresOf(ownFunds, {}, nullptr)), 1000);
    EXPECT_EQ(FinancingRefusal().text, "資金調達方法の設定に誤りがあります。");
    EXPECT_EQ(FinancingRefusal().title, "設備投資ｼﾐｭﾚｰｼｮﾝ(仕訳伝票の作成準備)");
}

// Own funds of 1,000, half borrowed short-term at 0 %: asset 1,000 − 369 = 631, cash −1,000,
// cash +500, borrowing +500, depreciation +369.
class CapitalPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        in_.price = 1000;
        in_.shares = {50, 50, 0};
        // The starting statements hold depreciation of 100 and 有形固定資産 of 1,000, which become the
        // before values of the matching preview rows.
        income_.当期減価償却 = 100;
        income_.経費 = 300;
        balance_.有形固定資産 = 1000;
    }
    SlipPreview Preview() {
        // The fourth member here is the balance's own その他流動資産, whereas the issue test passes the
        // link's currentAssetBase.
        return PreviewSlip(Built(in_), {income_, previous_, balance_, balance_.その他流動資産});
    }
    InvestmentInputs in_;
    IncomeStatementRow income_, previous_;
    BalanceSheetRow balance_;
};

// The first cash row falls to −500, but the next line brings cash back to 0. Negative flags that
// row, yet the slip stays issuable because the final cash and every other account end at or above
// zero.
TEST_F(CapitalPreviewTest, CashNegativeOnlyOnTheWayMayBeIssued) {
    balance_.現貯金 = 500;
    const SlipPreview p = Preview();
    const struct {
        const char* account;
        double before, change, after;
    } rows[] = {{"有形固定資産", 1000, 631, 1631},
                {"現金預金", 500, -1000, -500},
                {"現金預金", -500, 500, 0},
                {"短期借入金", 0, 500, 500},
                {"当期減価償却実施額", 100, 369, 469}};
    // The before value of each row is the running balance left by the rows above it for that
    // account: the second cash row starts at −500, where the first one ended.
    ASSERT_EQ(p.rows.size(), std::size(rows));
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
        EXPECT_EQ(p.rows[i].account, rows[i].account) << i;
        EXPECT_DOUBLE_EQ(p.rows[i].before, rows[i].before) << i;
        EXPECT_DOUBLE_EQ(p.rows[i].change, rows[i].change) << i;
        EXPECT_DOUBLE_EQ(p.rows[i].after, rows[i].after) << i;
    }
    EXPECT_TRUE(p.rows[1].Negative());
    EXPECT_DOUBLE_EQ(p.finalCash, 0);
    EXPECT_TRUE(p.Issuable());
}

TEST_F(CapitalPreviewTest, NegativeFinalCashOrAnotherNegativeAccountRefusesTheIssue) {
    // Cash 400: −600 on the way and −100 at the end; the first negative cash row is reported.
    balance_.現貯金 = 400;
    SlipPreview p = Preview();
    EXPECT_DOUBLE_EQ(p.finalCash, -100);
    ASSERT_EQ(p.blocking, 1u);
    // ShortageRefusal builds its notice from the account of the blocking row it is given.
    const Notice n = ShortageRefusal(p.rows[*p.blocking]);
    EXPECT_EQ(n.text, "現金預金の残高が不足です。");
    EXPECT_EQ(n.title, "警告　仕訳伝票の起票の際に、残高不足が発生しました。");
    // Enough cash, but the short-term borrowings stand at −800 and end at −300.
    balance_.現貯金 = 5000;
    balance_.短期借入金 = -800;
    p = Preview();
    // With cash enough, blocking moves to row 3: an account other than cash that ends negative
    // blocks the issue on its own.
    ASSERT_EQ(p.blocking, 3u);
    EXPECT_DOUBLE_EQ(p.rows[3].after, -300);
    EXPECT_EQ(ShortageRefusal(p.rows[3]).text, "短期借入金の残高が不足です。");
}

class CapitalIssueTest : public ::testing::Test {
protected:
    // Each test gets a fresh sample company file. The simulation is loaded from the selection
    // ending in 1 with LoadCause::Switch, and the real record from the one ending in 0.
    void SetUp() override {
        sim_ = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
        real_ = LoadDataset(test::SampleSelection(file_, 3, 0), LoadCause::Other);
    }
    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    LoadedDataset sim_, real_;
};

TEST_F(CapitalIssueTest, AnIssuedInstalmentSlipApprovedThroughTheJournalChangesItsLines) {
    InvestmentInputs in;
    in.financing = Financing::Instalment;
    in.instalmentPrice = 1200;
    in.instalments = 10;
    in.monthsOfUse = 6;
    // Paid 720, 未払金 480, nothing long-term; depreciation 1,200 × 0.369 / 2 = 221.4, shown 221.
    const Slip slip = Built(in);
    const PeriodRecord& r = sim_.record;
    // The issue proceeds only if the preview on the record's current statements and link base is
    // issuable.
    const SlipPreview p = PreviewSlip(slip, {r.income[0], r.income[1], r.balance[0], r.link.currentAssetBase});
    ASSERT_TRUE(p.Issuable());
    // Copies are kept here because the approval changes sim_.record, and the differences below are
    // measured against these copies.
    const BalanceSheetRow b = r.balance[0];
    const IncomeStatementRow i = r.income[0];
    sim_.record.journal.push_back(VoucherOf(IssuedSlip(in, slip)));
    // With the link off, approval does not relink the tax, so the differences are the slip's own.
    TaxLinkage unlinked;
    unlinked.simulationLinked = 0;
    const auto result = ApproveSlip(sim_, sim_.record.journal.size() - 1, real_.record, unlinked);
    ASSERT_FALSE(result.refused) << result.refused->text;
    // Reading the file again shows that the approval was saved along with the approved flag.
    const auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    const BalanceSheetRow& b2 = back.record.balance[0];
    const IncomeStatementRow& i2 = back.record.income[0];
    // The asset rises by the price less the depreciation: 1,200 − 221 = 979.
    EXPECT_DOUBLE_EQ(b2.有形固定資産 - b.有形固定資産, 1200 - 221);
    EXPECT_DOUBLE_EQ(b2.現貯金 - b.現貯金, -720);
    EXPECT_DOUBLE_EQ(b2.未払金 - b.未払金, 480);
    EXPECT_DOUBLE_EQ(b2.その他固定負債 - b.その他固定負債, 0);
    EXPECT_DOUBLE_EQ(i2.当期減価償却 - i.当期減価償却, 221);
    // The 221 of depreciation also lands in 販売費及び一般管理費 and lowers the pre-tax profit by the same
    // amount.
    EXPECT_DOUBLE_EQ(i2.販売費及び一般管理費 - i.販売費及び一般管理費, 221);
    EXPECT_DOUBLE_EQ(i2.税引前当期利益 - i.税引前当期利益, -221);
    EXPECT_TRUE(SlipOf(back.record.journal.back()).approved);
}

TEST_F(CapitalIssueTest, TheCreditLowersTheLinkedTaxOnceThroughTheWorksheet) {
    TaxLinkage manual;
    manual.postingType = 1;  // 連動ON/手動: the worksheet's credits count
    // Relinking first makes the before copy reflect the manual linkage, so the changes below come
    // from the credit alone.
    RelinkSimulationTax(sim_.record, sim_.selection, real_.record, manual);
    const PeriodRecord before = sim_.record;
    const std::string title = sim_.selection.Title();
    const TaxPlan plan0 = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedManual);
    ASSERT_GE(plan0.main.最終法人税額, 100);  // corporation tax enough to take the credit
    // An empty result means success. The four values follow InvestmentTaxCredit's order:
    // corporation, local, then the two next-year amounts.
    ASSERT_FALSE(CompleteInvestmentCredit(sim_, real_.record, manual, {100, 17, 0, 0}));
    const TaxPlan& plan = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedManual);
    EXPECT_DOUBLE_EQ(plan.corporateCredits.items[0].amount, plan0.corporateCredits.items[0].amount + 100);
    EXPECT_DOUBLE_EQ(plan.residentCredits.items[0].amount, plan0.residentCredits.items[0].amount + 17);
    // The final tax falls by 100 + 17, and the linked tax line with it, once: the journal tax,
    // which the slip's tax lines would have lowered as well, stays as it was.
    EXPECT_DOUBLE_EQ(plan.main.最終合計税額, plan0.main.最終合計税額 - 117);
    EXPECT_DOUBLE_EQ(sim_.record.income[0].法人税住民税及び事業税, before.income[0].法人税住民税及び事業税 - 117);
    EXPECT_DOUBLE_EQ(sim_.record.link.journalTax, before.link.journalTax);
    // After a reload the tax line still shows the lowered amount, so the change was saved.
    const auto back = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    EXPECT_DOUBLE_EQ(back.record.income[0].法人税住民税及び事業税, sim_.record.income[0].法人税住民税及び事業税);
}

TEST_F(CapitalIssueTest, UnderTheAutomaticColumnTheCreditGoesToTheManualWorksheetBesideIt) {
    TaxLinkage automatic;  // 連動ON/自動: the automatic computation reads no credits
    RelinkSimulationTax(sim_.record, sim_.selection, real_.record, automatic);
    const std::string title = sim_.selection.Title();
    const TaxPlan manual0 = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedManual);
    const TaxPlan auto0 = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedAuto);
    // Under automatic linkage the credit still goes into the manual worksheet, while the automatic
    // plan in force keeps its credits and its final tax unchanged.
    ASSERT_FALSE(CompleteInvestmentCredit(sim_, real_.record, automatic, {100, 17, 0, 0}));
    const TaxPlan& manual = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedManual);
    EXPECT_DOUBLE_EQ(manual.corporateCredits.items[0].amount, manual0.corporateCredits.items[0].amount + 100);
    EXPECT_DOUBLE_EQ(manual.residentCredits.items[0].amount, manual0.residentCredits.items[0].amount + 17);
    const TaxPlan& inForce = PlanInForce(sim_.record, title, TaxSheetVariant::LinkedAuto);
    EXPECT_DOUBLE_EQ(inForce.corporateCredits.items[0].amount, auto0.corporateCredits.items[0].amount);
    EXPECT_DOUBLE_EQ(inForce.main.最終合計税額, auto0.main.最終合計税額);
}

}  // namespace
}  // namespace dorvo
