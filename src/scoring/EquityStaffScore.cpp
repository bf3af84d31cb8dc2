/*
 * X2 is computed in two independent halves that meet only in CombineX2. Each half caps the
 * completed-works average in 億円, forms a ratio and reads it back through the "######0" mask before
 * looking up the bracket points. The bracket keeps the unmasked ratio, while only the masked value
 * reaches the table. ComputeX2 simply chains the three steps.
 */
#include "scoring/EquityStaffScore.h"

#include "base/NumberMask.h"

namespace dorvo {
namespace {

// Completed works above 1200 億円 count as 1200.
constexpr double kCompletedWorksCap = 1200;
// Thousands of yen to 億円: 1 億円 is 100,000 thousand, so 5,000,000 thousand gives 50.
constexpr double kToOku = 0.00001;
constexpr const char* kRatioMask = "######0";

}  // namespace

double OwnEquity(const BalanceSheetRow& balance, const IncomeStatementRow& income) {
    return balance.資本合計 - income.配当金 - income.役員賞与;
}

double EquityForReview(const BalanceSheetRow& balance2, const BalanceSheetRow& balance1,
                       const IncomeStatementRow& income2, const IncomeStatementRow& income1,
                       std::int16_t equityBasis) {
    const double e1 = OwnEquity(balance1, income1);
    if (equityBasis != 1)
        return e1;
    // With basis 1 the base period (balance1, income1) and the previous one (balance2, income2)
    // are averaged; any other basis takes the base period alone.
    return (e1 + OwnEquity(balance2, income2)) / 2;
}

double StaffForReview(const CompanyInfoRow& company, std::int16_t staffBasis) {
    if (staffBasis != 1)
        return company.建設業に従事する職員の数A;
    // The cast makes the sum a double, so a half survives: 5 and 6 staff give 5.5.
    return (static_cast<double>(company.建設業に従事する職員の数A) + company.建設業に従事する職員の数B) / 2;
}

double CompletedWorksOku(double completedWorksAverage) {
    const double t = completedWorksAverage * kToOku;
    return t > kCompletedWorksCap ? kCompletedWorksCap : t;
}

// A zero completed-works average leaves both ratios 0: the last rows of both tables.
X2Bracket EquityBracket(const Class経審Tables_Serach& tables, double equity, double completedWorksAverage) {
    X2Bracket b;
    b.amount = equity;
    const double t = CompletedWorksOku(completedWorksAverage);
    if (t != 0)
        b.ratio = equity / (t * 100000) * 1000;
    tables.X21Points(ReadBack(b.ratio, kRatioMask), b.points);
    return b;
}

X2Bracket StaffBracket(const Class経審Tables_Serach& tables, double staff, double completedWorksAverage) {
    X2Bracket b;
    b.amount = staff;
    const double t = CompletedWorksOku(completedWorksAverage);
    // A zero staff count also leaves the ratio 0.
    if (t != 0 && staff != 0)
        b.ratio = staff / t * 100;
    tables.X22Points(ReadBack(b.ratio, kRatioMask), b.points);
    return b;
}

X2Figures CombineX2(const Class経審Tables_Serach& tables, const X2Bracket& equity, const X2Bracket& staff) {
    X2Figures f;
    f.equity = equity.amount;
    f.equityRatio = equity.ratio;
    f.equityPoints = equity.points;
    f.staff = staff.amount;
    f.staffRatio = staff.ratio;
    f.staffPoints = staff.points;
    f.pointsSum = f.equityPoints + f.staffPoints;
    f.X2 = tables.Search_X20(f.pointsSum);
    return f;
}

X2Figures ComputeX2(const Class経審Tables_Serach& tables, double equity, double staff,
                    double completedWorksAverage) {
    return CombineX2(tables, EquityBracket(tables, equity, completedWorksAverage),
                     StaffBracket(tables, staff, completedWorksAverage));
}

}  // namespace dorvo
