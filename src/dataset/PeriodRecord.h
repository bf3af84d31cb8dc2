#pragma once
// The company-period record: the in-memory image of one dataset with its earlier-period slots,
// and the images of the dataset tables it is filled from.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storage/CurrentSchemeRow.h"
#include "storage/Records.h"

namespace dorvo {

// Amounts of the journal and tax linkage held between a load and the next save.
struct LinkAmounts {
    double journalTax = 0;                      // 仕訳税
    double journalOtherCurrentLiabilities = 0;  // 仕訳_その他流動負債
    double journalUnpaidTax = 0;                // 仕訳_未払法人税
    double linkedUnpaidTax = 0;                 // 未払法人税等 as linked
    double debtForgiveness = 0;                 // 債務免除益
    double currentAssetBase = 0;                // 連動_流動資産, else その他流動資産
    // Taken from the slot-1 rows when a simulation was opened by a dataset switch. Only then
    // does a save write them back, and only then does the shown その他流動負債 include the
    // journal amount.
    bool taken = false;
};

struct JournalVoucher {
    std::vector<JournalLineRow> lines;  // as stored: a typed slip has at most 20, a stored one keeps all
    bool operator==(const JournalVoucher&) const = default;
};

struct PeriodRecord {
    DatasetKey header;
    CompanyInfoRow company;
    CompanyInfoRow previousCompany;          // ("実データ", SeqNo − 1); empty when SeqNo ≤ 0
    std::vector<WorkTypeRow> works;          // slot 1 (base period) first
    std::vector<IncomeStatementRow> income;  // slot 1, slot 2
    std::vector<BalanceSheetRow> balance;    // slot 1, slot 2
    SocialRow social;
    CurrentSchemeRow currentScheme;  // the current review scheme's own inputs (table 現行基準)
    TaxPlan taxPlan;
    TaxPlan earlierTaxPlan;                                // a simulation's plan of the earlier period
    std::map<std::string, TaxPlan> taxVariants;            // by stored title
    std::map<std::string, TaxChecklistRow> taxChecklists;  // of the manual variants, by title
    std::vector<JournalVoucher> journal;
    std::string datasetLabel;
    LinkAmounts link;
};

// The rows of the dataset tables that concern the selected period, in file order.
struct TableImages {
    std::vector<CompanyInfoRow> company;
    std::vector<IncomeStatementRow> income;
    std::vector<BalanceSheetRow> balance;
    std::vector<WorkTypeRow> works;
    std::vector<SocialRow> social;
    std::vector<CurrentSchemeRow> currentScheme;  // the period's rows of 現行基準 (none in older files)
    std::vector<std::string> authorityNames;  // "" then the names of the 2nd and later authorities
    // The tax plans and checklists of the dataset as stored, by title: a save writes those that
    // changed (a plan that was never stored and never changed stays unwritten).
    std::map<std::string, TaxPlan> taxPlans;
    std::map<std::string, TaxChecklistRow> taxChecklists;
    // The file's change stamp when the images were read (and after each save of them); nothing
    // for images that were not read from a file.
    std::optional<std::int64_t> stamp;
};

}  // namespace dorvo
