#pragma once
// The slip of the capital-investment navigation: the derived amounts of one set of inputs, the
// check of the financing and the period amount, the slip lines of each financing mode, the
// compaction of an instalment slip before it is issued, and the preview of its postings on
// working copies of the base period's statements with the rows whose balance would be negative.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "journal/CapitalInvestment.h"
#include "journal/InvestmentCredit.h"
#include "journal/Slip.h"

namespace dorvo {

struct InvestmentFigures {
    std::array<double, kFundingSources> raised{};
    double instalmentsPaid = 0;
    double dueWithinYear = 0;  // U
    double leasePeriodAmount = 0;
    double leaseTotal = 0;
    Depreciation depreciation;
    InvestmentTaxCredit credit;  // 0 without a credit base or a worksheet to try
};
// `basis` is the worksheet the credit's trial run starts from; without it there is no credit.
InvestmentFigures FiguresOf(const InvestmentInputs& in, const MeasureOffer& offer, const CreditTaxBasis* basis);

// The period amount P (the price, the instalments paid this period, this period's lease amount or
// the annual rental), or nothing when the financing is not set soundly: own funds need a price and
// raised amounts that add up to it exactly; the other modes a non-zero amount.
std::optional<double> PeriodAmount(const InvestmentInputs& in, const InvestmentFigures& figures);
// "資金調達方法の設定に誤りがあります。", titled 設備投資ｼﾐｭﾚｰｼｮﾝ(仕訳伝票の作成準備).
Notice FinancingRefusal();
// Own funds: the rule a typed share or rate breaks, said before the generic refusal (same title):
// the shares must add up to 100 % ("比率の合計を100%にして下さい。"), an interest rate is a
// percentage from 0 to 100. Nothing for the other modes or sound inputs.
std::optional<Notice> OwnFundsRefusal(const InvestmentInputs& in);
// Own funds: a question for each borrowing raised at a rate of 0 (OK goes on, Cancel ends the
// preview), titled Dorvo 設備ナビ資金調達.
std::vector<Notice> ZeroRateQuestions(const InvestmentInputs& in, const InvestmentFigures& figures);

// The navigation's slip for the period amount P, with the depreciation of this year booked
// against the asset. The tax credit is not on the slip: it enters the tax worksheet on approval.
Slip InvestmentSlip(const InvestmentInputs& in, const InvestmentFigures& figures, double P);

// Debit entries and credit entries each moved up, in order, into the lines whose side is empty;
// the lines keep their descriptions by position and empty lines at the end go.
void CompactSides(Slip& slip);

// The slip as it is issued: an instalment slip compacted.
Slip IssuedSlip(const InvestmentInputs& in, Slip slip);

struct PreviewRow {
    std::string account;
    double before = 0;  // 現状残高
    double change = 0;  // 増減金額: amount × direction
    double after = 0;   // 結果残高
    bool Negative() const { return after < 0; }
};
struct SlipPreview {
    std::vector<PreviewRow> rows;  // one per posted side, in posting order
    double finalCash = 0;          // the balance sheet's cash after every posting
    // The first row that forbids the issue: a negative account other than cash, or a negative cash
    // row when cash ends negative. A cash row that is negative only on the way, with cash not
    // negative at the end, does not.
    std::optional<std::size_t> blocking;
    bool Issuable() const { return !blocking.has_value(); }
};
// Posts the lines in order, debit side then credit side, to working copies of the statements:
// an account the income statement knows goes there, else to the balance sheet.
SlipPreview PreviewSlip(const Slip& slip, const SlipStatements& statements);

// The error of a preview that forbids the issue: the account followed by "の残高が不足です。",
// titled "警告　仕訳伝票の起票の際に、残高不足が発生しました。".
Notice ShortageRefusal(const PreviewRow& row);

}  // namespace dorvo
