/*
 * Builds the capital-investment journal slip and previews its effect on the statements. FiguresOf
 * gathers every derived amount, and OwnFundsRefusal and ZeroRateQuestions check the own-funds
 * inputs. PeriodAmount yields the period's payment P, or nothing when the funding is unusable, and
 * InvestmentSlip turns those figures and P into balanced lines per financing mode. IssuedSlip
 * packs instalment slips. PreviewSlip posts each line to income-statement and balance-sheet
 * objects it loads, and reports the first row that would go negative.
 */
#include "journal/CapitalSlip.h"

#include <algorithm>
#include <tuple>

#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "journal/AccountRules.h"

namespace dorvo {
namespace {

constexpr const char* kCash = "現金預金";
constexpr const char* kAsset = "有形固定資産";
constexpr const char* kDepreciation = "当期減価償却実施額";
constexpr const char* kBorrowingAccounts[kBorrowings] = {"短期借入金", "長期借入金"};
// Indexed by the Financing value, so the order must follow the enum, OwnFunds through Rental.
constexpr const char* kTitles[] = {"設備投資ｼﾐｭﾚｰｼｮﾝ。(自己資本による購入)", "設備投資ｼﾐｭﾚｰｼｮﾝ。(割賦による購入)",
                                   "設備投資ｼﾐｭﾚｰｼｮﾝ。(ﾌｧｲﾅﾝｽﾘｰｽによる購入)", "設備投資ｼﾐｭﾚｰｼｮﾝ。(レンタルによる購入)"};
constexpr const char* kTitlePreparation = "設備投資ｼﾐｭﾚｰｼｮﾝ(仕訳伝票の作成準備)";
constexpr const char* kTitleFunding = "Dorvo 設備ナビ資金調達";
constexpr const char* kTitleShortage = "警告　仕訳伝票の起票の際に、残高不足が発生しました。";

double Sum(const std::array<double, kFundingSources>& amounts) {
    double sum = 0;
    for (double a : amounts) sum += a;
    return sum;
}

// The depreciation booked this year: the ordinary one and, when chosen, the special one, as their
// fields show them.
double BookedDepreciation(const InvestmentInputs& in, const Depreciation& d) {
    const double special = in.measure == Measure::SpecialDepreciation ? ShownAmount(d.special) : 0;
    return ShownAmount(d.ordinary) + special;
}

// Debit-only lines with no credit account. Their matching credit is carried by the asset line,
// which is debited P − D, so both use the same rounded amounts and the totals match exactly.
void AddDepreciationLines(Slip& slip, const InvestmentInputs& in, const Depreciation& d) {
    if (ShownAmount(d.ordinary) != 0) slip.lines.emplace_back(kDepreciation, ShownAmount(d.ordinary), "", 0, "通常減価償却");
    if (in.measure == Measure::SpecialDepreciation && ShownAmount(d.special) != 0)
        slip.lines.emplace_back(kDepreciation, ShownAmount(d.special), "", 0, "特別償却");
}

// rates[b] belongs to borrowing b, while raised[b + 1] skips raised[0], the cash share. For
// example, 2 % on a short-term borrowing of 500 gives 10.
double Interest(const InvestmentInputs& in, const InvestmentFigures& f, int b) {
    return ShownAmount(in.rates[static_cast<std::size_t>(b)] * 0.01 * f.raised[static_cast<std::size_t>(b + 1)]);
}

}  // namespace

// Every figure is computed whatever the financing mode; the credit is computed only when a tax
// basis is given and the offer has a non-zero credit base, from the unrounded ordinary
// depreciation.
InvestmentFigures FiguresOf(const InvestmentInputs& in, const MeasureOffer& offer, const CreditTaxBasis* basis) {
    InvestmentFigures f;
    f.raised = RaisedAmounts(in.price, in.shares);
    f.instalmentsPaid = InstalmentsPaid(in.instalmentPrice, in.instalments, in.monthsOfUse);
    f.dueWithinYear = InstalmentDueWithinYear(in.instalmentPrice, in.instalments, in.monthsOfUse);
    f.leasePeriodAmount = LeasePeriodAmount(in.monthlyLease, in.leaseMonths);
    f.leaseTotal = LeaseTotal(in.monthlyLease, in.leaseYears);
    f.depreciation = DepreciationOf(in);
    if (basis && offer.creditBase != 0) {
        f.credit = InvestmentCreditOf(offer.creditBase, in.creditShare,
                                      TrialCorporationTax(*basis, f.depreciation.ordinary));
    }
    return f;
}

// A P of zero in any mode yields nothing, as does a finance lease with no monthly fee.
std::optional<double> PeriodAmount(const InvestmentInputs& in, const InvestmentFigures& f) {
    double P = 0;
    switch (in.financing) {
    case Financing::OwnFunds:
        // Exact comparison of the rounded raised amounts with the price; a rounding gap such as
        // 1,002 against 1,001 rejects the funding.
        if (Sum(f.raised) != in.price) return std::nullopt;
        P = in.price;
        break;
    case Financing::Instalment:
        P = f.instalmentsPaid;
        break;
    case Financing::FinanceLease:
        P = in.monthlyLease == 0 ? 0 : f.leasePeriodAmount;
        break;
    case Financing::Rental:
        P = in.annualRental;
        break;
    }
    if (P == 0) return std::nullopt;
    return P;
}

Notice FinancingRefusal() { return {"資金調達方法の設定に誤りがあります。", kTitlePreparation, NoticeIcon::Exclamation}; }

// The first failing check is returned. The shares must total exactly 100, stricter than SharesFit,
// and each borrowing rate must lie in 0–100 inclusive.
std::optional<Notice> OwnFundsRefusal(const InvestmentInputs& in) {
    if (in.financing != Financing::OwnFunds) return std::nullopt;
    if (Sum(in.shares) != 100) return Notice{"比率の合計を100%にして下さい。", kTitlePreparation, NoticeIcon::Exclamation};
    for (double rate : in.rates) {
        if (rate < 0 || rate > 100)
            return Notice{"借入利息は0～100(%)で入力して下さい。", kTitlePreparation, NoticeIcon::Exclamation};
    }
    return std::nullopt;
}

// One question per borrowing that raises money at a zero rate, short-term before long-term; none
// outside own funds.
std::vector<Notice> ZeroRateQuestions(const InvestmentInputs& in, const InvestmentFigures& f) {
    std::vector<Notice> questions;
    if (in.financing != Financing::OwnFunds) return questions;
    for (int b = 0; b < kBorrowings; ++b) {
        if (f.raised[static_cast<std::size_t>(b + 1)] != 0 && in.rates[static_cast<std::size_t>(b)] == 0) {
            questions.push_back({std::string(kBorrowingAccounts[b]) + "の借入利率は、ゼロでよろしいですか？", kTitleFunding,
                                 NoticeIcon::Information, NoticeButtons::OkCancel});
        }
    }
    return questions;
}

// Example instalment slip: price 1,000, 36 instalments, 12 months, no fee, D = 0. The lines are
// asset 1,000 / cash 324, then 未払金 324, then その他固定負債 352. Debits equal credits in every mode.
Slip InvestmentSlip(const InvestmentInputs& in, const InvestmentFigures& f, double P) {
    Slip slip;
    slip.title = kTitles[static_cast<int>(in.financing)];
    const double D = BookedDepreciation(in, f.depreciation);
    switch (in.financing) {
    case Financing::OwnFunds:
        slip.lines.emplace_back(kAsset, P - D, kCash, P, "購入");
        for (int b = 0; b < kBorrowings; ++b) {
            const double amount = f.raised[static_cast<std::size_t>(b + 1)];
            if (amount != 0) slip.lines.emplace_back(kCash, amount, kBorrowingAccounts[b], amount, "購入資金調達");
        }
        for (int b = 0; b < kBorrowings; ++b) {
            const double interest = Interest(in, f, b);
            if (interest != 0)
                slip.lines.emplace_back("支払利息割引料", interest, kCash, interest, "購入資金払い出し。(調達利息等)");
        }
        AddDepreciationLines(slip, in, f.depreciation);
        break;
    case Financing::Instalment: {
        const double price = in.instalmentPrice;
        slip.lines.emplace_back(kAsset, price - D, kCash, P, "購入資金払い出し");
        if (in.instalmentFee != 0)
            slip.lines.emplace_back("販売費及び一般管理費", in.instalmentFee, kCash, in.instalmentFee, "割賦手数料");
        // The debit side is left empty; for an instalment slip IssuedSlip packs these lines before
        // the slip is issued.
        slip.lines.emplace_back("", 0, "未払金", f.dueWithinYear, "未払金の計上");
        // This line is kept even when its amount is 0, for example with 24 instalments, where
        // 1,000 − 492 − 508 = 0.
        slip.lines.emplace_back("", 0, "その他固定負債", price - P - f.dueWithinYear, "その他固定負債計上");
        AddDepreciationLines(slip, in, f.depreciation);
        break;
    }
    case Financing::FinanceLease:
    case Financing::Rental:
        slip.lines.emplace_back("経費", P, kCash, P, "購入資金払い出し");
        break;
    }
    return slip;
}

// Debit and credit entries are gathered separately in order, skipping empty account cells, and
// re-paired top-aligned, so line i gets the i-th debit and the i-th credit. Memos stay with the
// position, not the entry, so the depreciation lines' memos are dropped when they move up beside
// 未払金.
void CompactSides(Slip& slip) {
    std::vector<std::pair<std::string, double>> debits, credits;
    for (const SlipLine& l : slip.lines) {
        if (!l.debitAccount.empty()) debits.emplace_back(l.debitAccount, l.debitAmount);
        if (!l.creditAccount.empty()) credits.emplace_back(l.creditAccount, l.creditAmount);
    }
    const std::size_t used = std::max(debits.size(), credits.size());
    std::vector<SlipLine> lines(used);
    for (std::size_t i = 0; i < used; ++i) {
        lines[i].memo = i < slip.lines.size() ? slip.lines[i].memo : std::string();
        if (i < debits.size()) std::tie(lines[i].debitAccount, lines[i].debitAmount) = debits[i];
        if (i < credits.size()) std::tie(lines[i].creditAccount, lines[i].creditAmount) = credits[i];
    }
    slip.lines = std::move(lines);
}

// Only instalment slips are packed; the other modes keep the layout InvestmentSlip built.
Slip IssuedSlip(const InvestmentInputs& in, Slip slip) {
    if (in.financing == Financing::Instalment) CompactSides(slip);
    return slip;
}

// Postings change the loaded statements as they go, so a later line on the same account starts
// from the earlier line's result. A label found in an income rule is posted to the income
// statement; otherwise its balance-sheet sign is used. A label with neither is skipped.
SlipPreview PreviewSlip(const Slip& slip, const SlipStatements& s) {
    損益計算書 income = 損益計算書::LoadIncomeStatement(s.current, s.previous);
    income.PLAcction();
    貸借対照表 balance = 貸借対照表::LoadBalanceSheet(s.balance, s.otherCurrentAssetsBase);
    balance.BsAcction();
    SlipPreview preview;
    const auto post = [&](const std::string& label, Side side, double amount) {
        if (label.empty()) return;
        const int pl = Class仕訳Func::PL_加算減算Search(label, side);
        const int sign = pl != 0 ? pl : Class仕訳Func::BS_加算減算Search(label, side);
        if (sign == 0) return;
        PreviewRow row{label};
        double shown = 0;
        const auto add = [&](double a, int direction) {
            return pl != 0 ? income.PLKamokuAdd(label, a, direction, shown) : balance.BsKamokuAdd(label, a, direction, shown);
        };
        // The zero-amount probe leaves the account's current value in `shown`; a non-zero return
        // means the statement did not take the label, and the row is dropped.
        if (add(0, 1) != 0) return;
        row.before = shown;
        add(amount, sign);
        row.change = amount * sign;
        row.after = shown;
        preview.rows.push_back(row);
    };
    for (const SlipLine& l : slip.lines) {
        post(l.debitAccount, Side::Debit, l.debitAmount);
        post(l.creditAccount, Side::Credit, l.creditAmount);
    }
    // Cash is read after every line has been posted.
    preview.finalCash = balance.p現預金();
    for (std::size_t i = 0; i < preview.rows.size() && !preview.blocking; ++i) {
        const PreviewRow& row = preview.rows[i];
        // A negative cash row blocks only if cash is still negative at the end; any other negative
        // row blocks at once, and the loop stops at the first blocking row.
        if (row.Negative() && (row.account != kCash || preview.finalCash < 0)) preview.blocking = i;
    }
    return preview;
}

// The account named is the blocking row's account.
Notice ShortageRefusal(const PreviewRow& row) {
    return {row.account + "の残高が不足です。", kTitleShortage, NoticeIcon::Exclamation};
}

}  // namespace dorvo
