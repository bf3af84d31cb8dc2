#pragma once
// Builds the pages of a report from a dataset: the one place that decides, per report code,
// what is computed and which page builder draws it. Everything is computed here, before any
// page is painted.
#include <optional>
#include <string>
#include <vector>

#include "accounts/TaxSheet.h"
#include "base/Notice.h"
#include "base/ReviewOptions.h"
#include "dataset/PeriodRecord.h"
#include "reports/BreakEvenReport.h"
#include "reports/LicenceLine.h"
#include "reports/Page.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"
#include "scoring/current/CurrentTableLoad.h"

namespace dorvo::reports {

struct ReportSource {
    const PeriodRecord& record;
    Class経審Tables_Serach& tables;
    ReviewOptions options;  // the review options in force (the notice)
    const AuthorityNames& authorities;
    // The tax table needs the dataset and its tax plan in force, and for a simulation the real
    // data of the same period; without a selection it is refused.
    const DatasetSelection* selection = nullptr;
    TaxSheetVariant taxVariant = TaxSheetVariant::RealData;
    const PeriodRecord* realRecord = nullptr;
    // The cash-flow report's first column: the real data of the period before; without it the
    // column stays empty.
    const PeriodRecord* previousRealRecord = nullptr;
    bool printed = false;  // built for the printer (a few texts are a size larger)
    // The summary of the current review scheme's result needs its tables; without them it is
    // refused.
    const current::CurrentScheme* currentScheme = nullptr;
};

struct ReportOutcome {
    std::optional<Notice> refused;  // why nothing was built; the document is then empty
    Document document;
};

// One report. Refused: an unknown code, a report not built yet, the break-even page (printed from
// the financial-analysis window), the current scheme's summary without its tables, or a company
// whose fiscal period lacks a start or end date. A
// report that prints scores carries, on every page, the line that says when provisional score
// tables are in use.
ReportOutcome BuildReport(int code, const ReportSource& source);

// The joint-venture notice (codes 20 and 21): the combined result of the chosen members, whose
// company name holds the joint venture's name lines and whose label is the joint venture's, under
// the rest of the company information of the dataset shown (none when no dataset is open). It
// prints no fiscal period, so no period dates are asked for.
struct JointVentureSource {
    const ReviewResult& result;
    const CompanyInfoRow* company = nullptr;
    const AuthorityNames& authorities;
    std::vector<std::string> provisionalTables = {};  // of the score tables the result was computed with
};
ReportOutcome BuildJointVentureReport(int code, const JointVentureSource& source);

// The break-even page (code 19), built from what the financial-analysis window shows; refused for a
// company whose fiscal period lacks a start or end date.
ReportOutcome BuildBreakEvenReport(const BreakEvenPageInput& input);

// The review result the notice and the proposal print (and the charts draw), with the options in
// force.
ReviewResult ReportReview(const ReportSource& source);

// 全表印刷: the built reports of the print-all set in their order, one page each.
ReportOutcome BuildPrintAll(const ReportSource& source);

}  // namespace dorvo::reports
