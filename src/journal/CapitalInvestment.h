#pragma once
// The capital-investment navigation's inputs and what it derives from them: how the equipment is
// financed (own funds with borrowing, instalment purchase, finance lease, rental), the company's
// capital class and the preferential measures it and the amounts qualify for, the raised amounts,
// the instalments paid in the period and the instalment debt due within a year, the lease amounts,
// and the ordinary and special depreciation of the year of acquisition. All amounts in thousands
// of yen.
#include <array>
#include <optional>

namespace dorvo {

enum class Financing { OwnFunds = 0, Instalment = 1, FinanceLease = 2, Rental = 3 };
enum class Measure { None = 0, SpecialDepreciation = 1, TaxCredit = 2 };

// The sources of own-funds financing: 現金預金, 短期借入金, 長期借入金.
inline constexpr int kFundingSources = 3;
inline constexpr int kBorrowings = 2;  // the short-term and the long-term borrowing

struct InvestmentInputs {
    Financing financing = Financing::OwnFunds;
    double price = 0;  // own funds: 購入金額
    std::array<double, kFundingSources> shares{100, 0, 0};  // 比率(%)
    std::array<double, kBorrowings> rates{0, 0};            // 借入利息, percent a year
    double instalmentPrice = 0;
    int instalments = 12;  // 割賦回数
    double instalmentFee = 0;
    double monthlyLease = 0;
    int leaseYears = 5;
    int leaseMonths = 12;  // 当期リース月数
    double annualRental = 0;
    Measure measure = Measure::None;
    int monthsOfUse = 12;     // 導入年度の使用月数
    double specialRate = 30;  // 償却率 of the special depreciation, percent
    double creditShare = 100; // 控除税率: the share of the 7 % credit rate, percent
};

// The ranges of the spin controls; a typed months-of-use or credit share above its maximum
// becomes the maximum.
inline constexpr int kMaxMonthsOfUse = 12;
inline constexpr double kMaxCreditShare = 100;
inline constexpr int kMinInstalments = 1, kMaxInstalments = 999;
inline constexpr int kMinLeaseYears = 3, kMaxLeaseYears = 6;
inline constexpr double kMaxSpecialRate = 30;

// 1 below a capital of 30,000, 2 below 100,000, 3 from 100,000.
int CapitalClassOf(double capital);

// The measures a mode and its amounts qualify for, and the amount the credit is computed on.
struct MeasureOffer {
    bool specialDepreciation = false;
    bool taxCredit = false;
    double creditBase = 0;
};
MeasureOffer OfferedMeasures(const InvestmentInputs& in, int capitalClass);

// A measure no longer offered falls back to 利用しない.
Measure MeasureAllowed(Measure chosen, const MeasureOffer& offer);

// Whether the three shares may stand together (at most 100 in all).
bool SharesFit(const std::array<double, kFundingSources>& shares);

// Amount raised from each source: price × share × 0.01, as its field shows it (whole thousands).
std::array<double, kFundingSources> RaisedAmounts(double price, const std::array<double, kFundingSources>& shares);

// One monthly instalment: whole thousands, the remainder left to the last one. A count below one
// counts as one.
double InstalmentAmount(double price, int instalments);
// Instalments paid in the period: those of the months of use, never more than the price.
double InstalmentsPaid(double price, int instalments, int monthsOfUse);
// U, the instalment debt due within a year: all that is left when the last instalment falls within
// the months of use plus twelve, else twelve instalments.
double InstalmentDueWithinYear(double price, int instalments, int monthsOfUse);

double LeasePeriodAmount(double monthlyFee, int months);
double LeaseTotal(double monthlyFee, int years);

// The depreciation of the year of acquisition, declining balance at 0.369: this year's ordinary
// depreciation and next year's limit (the special depreciation counts only while it is the
// chosen measure); the special depreciation at its rate and, below 30 %, the unused rest as next
// year's limit. Raw amounts; the fields show them with "###,###,##0".
inline constexpr double kDecliningRate = 0.369;
struct Depreciation {
    double ordinary = 0;
    double ordinaryNext = 0;
    double special = 0;
    std::optional<double> specialNext;
};
// The base of the depreciation: the own-funds or instalment price; lease and rental have none.
double DepreciationBase(const InvestmentInputs& in);
Depreciation DepreciationOf(const InvestmentInputs& in);

// An amount as its field shows it ("###,###,##0": whole thousands, halves away from zero); the
// slip takes the amounts so.
double ShownAmount(double raw);

}  // namespace dorvo
