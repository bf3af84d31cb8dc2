#pragma once
// X2, the equity and staff score: equity per completed works and construction staff per
// completed works each placed in a bracket table, the sum of the two bracket points converted
// by the X2 key table. One figure for the company.
#include <cstdint>

#include "scoring/ScoreTables.h"
#include "storage/Records.h"

namespace dorvo {

struct X2Figures {
    double equity = 0;        // 自己資本額, thousands of yen
    double equityRatio = 0;   // equity per completed works, per mille, before rounding
    double equityPoints = 0;  // X2-1 bracket points
    double staff = 0;         // 建設業従事職員数
    double staffRatio = 0;    // staff per 億円 of completed works × 100, before rounding
    double staffPoints = 0;   // X2-2 bracket points
    double pointsSum = 0;
    double X2 = 0;  // 評点（Ｘ２）
};

// 資本合計 less the appropriation paid out (配当金, 役員賞与) of one period.
double OwnEquity(const BalanceSheetRow& balance, const IncomeStatementRow& income);
// 資本合計 less the appropriation paid out (配当金, 役員賞与) of the base period, or with basis 1
// (2期平均) the mean of the base and the previous period, each with its own income statement.
double EquityForReview(const BalanceSheetRow& balance2, const BalanceSheetRow& balance1,
                       const IncomeStatementRow& income2, const IncomeStatementRow& income1,
                       std::int16_t equityBasis);

// 建設業に従事する職員の数 of the review date, or with basis 1 the mean of the two periods.
double StaffForReview(const CompanyInfoRow& company, std::int16_t staffBasis);

// The completed-works average (thousands of yen) in 億円 as X2 measures against it: above 1200
// 億円 it counts as 1200.
double CompletedWorksOku(double completedWorksAverage);

// One of the two halves of X2: an amount (the equity or the staff count), its ratio to the
// completed works before rounding, and the bracket points of that ratio.
struct X2Bracket {
    double amount = 0;
    double ratio = 0;
    double points = 0;
};
// The X2-1 bracket of an equity and the X2-2 bracket of a staff count against the
// completed-works average (thousands of yen).
X2Bracket EquityBracket(const Class経審Tables_Serach& tables, double equity, double completedWorksAverage);
X2Bracket StaffBracket(const Class経審Tables_Serach& tables, double staff, double completedWorksAverage);
// The X2 figures of the two brackets: their points added and converted by the key table.
X2Figures CombineX2(const Class経審Tables_Serach& tables, const X2Bracket& equity, const X2Bracket& staff);

// The X2 figures of an equity and a staff count against the completed-works average
// (thousands of yen).
X2Figures ComputeX2(const Class経審Tables_Serach& tables, double equity, double staff,
                    double completedWorksAverage);

}  // namespace dorvo
