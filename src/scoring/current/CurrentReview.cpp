/*
 * Computes one dataset's review under the current scheme. The equity and EBITDA averages give X21
 * and X22, and so X2. The record's statement amounts feed the eight Y indicators, and the scheme
 * inputs with the averaged total completed works feed W. Each applied work type then gets X1, Z1,
 * Z2 and Z, and P combines them with the X2, Y and W shared by all work types. Balance and income
 * slot 0 is the base period and slot 1 the previous one. A slot the record lacks reads as a
 * default-constructed row.
 */
#include "scoring/current/CurrentReview.h"

#include <algorithm>

#include "scoring/TwelveMonthYears.h"
#include "scoring/WorkTypeScore.h"
#include "scoring/current/CurrentRounding.h"
#include "scoring/current/CurrentScores.h"

namespace dorvo::current {
namespace {

// Only this provisional table depends on whether W consulted it; every other provisional name is
// kept regardless.
constexpr const char* kSkillTable = "現行W知識技能";

// Returns a shared default-constructed row when the record has fewer slots, so a record without a
// previous period scores that period from default values instead of reading past the vector.
const BalanceSheetRow& Balance(const PeriodRecord& r, std::size_t slot) {
    static const BalanceSheetRow empty{};
    return r.balance.size() > slot ? r.balance[slot] : empty;
}

const IncomeStatementRow& Income(const PeriodRecord& r, std::size_t slot) {
    static const IncomeStatementRow empty{};
    return r.income.size() > slot ? r.income[slot] : empty;
}

// Only KanAvrg equal to 1 selects three years; any other value, 0 included, gives two.
int YearsOf(const ReviewOptions& options) {
    return options.KanAvrg == 1 ? 3 : 2;
}

// The average of the first two or three of a work type's yearly amounts.
std::int64_t Average(const ReviewOptions& options, double year1, double year2, double year3) {
    // With two years year3 is left out of the sum: 100, 200 and 999 give (100 + 200) ÷ 2 = 150.
    const int years = YearsOf(options);
    return AverageWholeThousand(year1 + year2 + (years == 3 ? year3 : 0), years);
}

// Receivables and payables each combine two balance-sheet lines; these balances form the change
// terms of OperatingCashFlow.
CashFlowItems Balances(const BalanceSheetRow& b) {
    CashFlowItems c;
    c.貸倒引当金 = b.貸倒引当金;
    c.売掛債権 = b.受取手形 + b.完成工事未収入金;
    c.仕入債務 = b.支払手形 + b.工事未払金;
    c.棚卸資産 = b.未完工事支出金;
    c.未成工事受入金 = b.未完工事受入金;
    return c;
}

// Adds the period's flow amounts to its balances, giving the later side of one OperatingCashFlow
// call.
CashFlowItems PeriodItems(const IncomeStatementRow& i, const BalanceSheetRow& b) {
    CashFlowItems c = Balances(b);
    c.経常利益 = i.経常利益;
    c.減価償却実施額 = i.当期減価償却;
    c.法人税住民税及び事業税 = i.法人税住民税及び事業税;
    return c;
}

// The balances of the period before the previous one come from the scheme's inputs, because this
// file reads the record's balance rows only at slots 0 and 1.
CashFlowItems EarlierBalances(const CurrentSchemeRow& in) {
    CashFlowItems c;
    c.貸倒引当金 = in.前々期貸倒引当金;
    c.売掛債権 = in.前々期売掛債権;
    c.仕入債務 = in.前々期仕入債務;
    c.棚卸資産 = in.前々期棚卸資産;
    c.未成工事受入金 = in.前々期未成工事受入金;
    return c;
}

// P is left to the caller because it also needs X2, Y and W, which are the same for every work
// type.
CurrentWorkTypeScore WorkType(const CurrentTableSet& t, const ReviewOptions& options, const WorkTypeScore& figures,
                              const CurrentWorkTypeInputs& in) {
    CurrentWorkTypeScore s;
    s.name = figures.workType;
    s.index = figures.index;
    s.average = Average(options, figures.year1, figures.year2, figures.year3);
    s.X1 = X1Score(t, s.average);
    const auto& prime = in.元請完成工事高;
    s.primeAverage = Average(options, prime[0], prime[1], prime[2]);
    // The braces fill StaffSplit in field order, highest value class first; reordering these
    // inputs would move the weights 6 to 1 onto other counts.
    s.staffValue = StaffValue({in.一級監理受講者, in.一級, in.補佐, in.基幹, in.二級, in.その他});
    s.Z1 = Z1Score(t, s.staffValue);
    s.Z2 = Z2Score(t, s.primeAverage);
    s.Z = ZOf(s.Z1, s.Z2);
    return s;
}

}  // namespace

YAmounts YAmountsOf(const PeriodRecord& r) {
    const IncomeStatementRow& i1 = Income(r, 0);
    const IncomeStatementRow& i2 = Income(r, 1);
    const BalanceSheetRow& b1 = Balance(r, 0);
    const BalanceSheetRow& b2 = Balance(r, 1);
    YAmounts y;
    y.売上高 = i1.売上高計;
    y.支払利息 = i1.支払利息割引料;
    y.受取利息配当金 = i1.受取利息配当金;
    y.流動負債 = b1.流動負債合計;
    y.固定負債 = b1.固定負債合計;
    y.売上総利益 = i1.売上総利益合計;
    // Total capital is averaged over the base and previous periods' asset totals.
    y.総資本平均 = (b1.資産合計 + b2.資産合計) / 2;
    y.経常利益 = i1.経常利益;
    y.自己資本 = b1.資本合計;
    y.総資本 = b1.資産合計;
    y.固定資産 = b1.固定資産合計;
    // The base cash flow pairs base-period items with the previous balances; the previous cash
    // flow below pairs its items with the balances from the scheme inputs.
    y.営業キャッシュフロー = OperatingCashFlow(PeriodItems(i1, b1), Balances(b2));
    y.前期営業キャッシュフロー = OperatingCashFlow(PeriodItems(i2, b2), EarlierBalances(r.currentScheme));
    y.利益剰余金 = b1.利益準備金 + b1.任意積立金 + b1.当期末処分利益;
    return y;
}

CurrentReviewResult ComputeCurrentReview(const CurrentTableSet& t, const ReviewOptions& options,
                                         const PeriodRecord& record, const std::vector<std::string>& provisional) {
    CurrentReviewResult r;
    r.company = record.company.会社名;
    r.fiscalYear = std::to_string(record.company.key.事業年度);
    r.options = options;
    const BalanceSheetRow& b1 = Balance(record, 0);
    const BalanceSheetRow& b2 = Balance(record, 1);
    // jikoshn equal to 1 averages base and previous equity; otherwise base equity alone, still
    // passed through AverageWholeThousand with one year so it rounds the same way.
    r.equity = options.jikoshn == 1 ? AverageWholeThousand(b1.資本合計 + b2.資本合計, 2)
                                    : AverageWholeThousand(b1.資本合計, 1);
    const IncomeStatementRow& i1 = Income(record, 0);
    const IncomeStatementRow& i2 = Income(record, 1);
    // EBITDA is operating profit plus depreciation, averaged over two periods: (300 + 50) + (250 +
    // 40) = 640 gives 320.
    r.ebitda = AverageWholeThousand(i1.営業利益 + i1.当期減価償却 + i2.営業利益 + i2.当期減価償却, 2);
    r.X21 = X21Score(t, r.equity);
    r.X22 = X22Score(t, r.ebitda);
    r.X2 = X2Of(r.X21, r.X22);
    r.y = YOfIndicators(t, ComputeIndicators(YAmountsOf(record)));

    const CompletedWorksYears years = CompletedWorksYearsOf(record.works);
    WContext context;
    context.businessYears = record.company.営業年度;
    // Total completed works over all work types use the same two- or three-year choice as each
    // work type's X1 average.
    context.completedWorksTotal = static_cast<double>(Average(options, years.whole1, years.whole2, years.whole3));
    // Decided from the review base date's year, month and day.
    context.beforeRevision =
        BeforeWRevision(record.company.審査基準年, record.company.審査基準月, record.company.審査基準日);
    r.w = ComputeW(t, record.currentScheme, context);

    for (int index = 0; index < kWorkTypeCount; ++index) {
        const WorkTypeScore figures = WorkTypeFigures(index, record.works);
        // Work types not applied get no score and no entry, so workTypes stays in work-type order
        // without gaps.
        if (figures.applied == 0)
            continue;
        CurrentWorkTypeScore s =
            WorkType(t, options, figures, record.currentScheme.workTypes[static_cast<std::size_t>(index)]);
        s.P = POf(s.X1, r.X2, r.y.Y, s.Z, r.w.W);
        r.workTypes.push_back(std::move(s));
    }
    for (const std::string& name : provisional) {
        // Keeps every name except the skill table, which is kept only when W actually used it.
        if (name != kSkillTable || r.w.usedSkillTable)
            r.provisionalTables.push_back(name);
    }
    return r;
}

}  // namespace dorvo::current
