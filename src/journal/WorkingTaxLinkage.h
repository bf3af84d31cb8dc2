#pragma once
// The tax linkage on working statements (the analytic objects) rather than on the stored ones:
// the journal window's working copy after it took a slip. (The review navigation moves its booked
// tax by the change of the computed tax in its own working statements.)
#include "accounts/BalanceSheet.h"
#include "accounts/IncomeStatement.h"
#include "accounts/TaxDrivers.h"
#include "dataset/PeriodRecord.h"

namespace dorvo {

// What the working copy's linkage keeps from the dataset and its real data.
struct WorkingCopyTax {
    TaxInputs base;                          // the base period's tax inputs, from the stored statements
    TaxPlan plan;                            // the plan in force: its additions, deductions and credits
    double realTax = 0;                      // 法人税､住民税及び事業税 of the real data
    double realOtherCurrentLiabilities = 0;  // その他流動負債 of the real data
    LinkAmounts link;                        // the dataset's journal tax and other current liabilities
};

// B0 is the tax total of the base period, B the same computation with the working copy's pre-tax
// profit, capital, capital reserve (with own shares) and entertainment expense. The tax line
// becomes B + real tax + journal tax − B0; the sheet takes the unappropriated profit; other
// current liabilities become B + (real other current liabilities − B0) + the journal amount, to
// which the working copy's own postings are added once when it is read.
void LinkTaxOnWorkingCopy(損益計算書& income, 貸借対照表& balance, const WorkingCopyTax& tax);

}  // namespace dorvo
