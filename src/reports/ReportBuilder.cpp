/*
 * Turns a report code and its source data into a document of pages, or into a refusal notice.
 * BuildReport checks the catalogue, whether the report is built and the period dates. It then
 * sends the current scheme's summary to its own builder and every other code to BuildPages, which
 * picks one builder per code. When nothing was refused, MarkProvisional puts the
 * provisional-tables line on every page of a report that prints scores. The joint-venture,
 * break-even and print-all entries are separate paths with their own inputs.
 */
#include "reports/ReportBuilder.h"

#include "reports/AnalyticStatementsReport.h"
#include "reports/CashFlowReport.h"
#include "reports/CurrentSchemeSummary.h"
#include "reports/DiagnosisCharts.h"
#include "reports/JournalSlipsReport.h"
#include "reports/MitigationReport.h"
#include "reports/PageHeading.h"
#include "reports/PeriodCheck.h"
#include "reports/ProposalReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportTexts.h"
#include "reports/ReviewNotice.h"
#include "reports/TaxTable.h"
#include "scoring/MitigationList.h"
#include "scoring/ProposalGrid.h"
#include "scoring/ProvisionalTables.h"
#include "scoring/ReviewResult.h"
#include "scoring/current/CurrentReview.h"

namespace dorvo::reports {

// The source comes in by const reference, so the review can only change the local copy.
ReviewResult ReportReview(const ReportSource& source) {
    // The review normalises the period lengths of its copy of the work-type rows.
    PeriodRecord record = source.record;
    return ComputeReviewResult(source.tables, source.options, ReviewInputsOf(record));
}

namespace {

constexpr const char* kUnknownCode = "帳票コードが不正です。";
constexpr const char* kFromBreakEvenWindow = "この帳票は損益分岐点分析の画面から印刷します。";
constexpr const char* kFromComparisonWindow = "この帳票はシミュレーション比較の画面から印刷します。";
constexpr const char* kNoCurrentTables =
    "現行基準の評点テーブルが読み込まれていないため、試算を作成できません。";

// at(0) takes the first income and balance rows and throws std::out_of_range when either list is
// empty.
Page Notice13(const ReportSource& s, PeriodRecord& record) {
    const ReviewResult result = ReportReview({record, s.tables, s.options, s.authorities});
    const NoticeInput in{result, record.company, record.social, record.income.at(0), record.balance.at(0),
                         s.authorities};
    return BuildReviewNotice(in);
}

// The results stay alive until BuildMitigationList returns, which matters because MitigationInput
// holds them only by reference.
Page Mitigation17(const ReportSource& s, PeriodRecord& record) {
    const auto results = MitigationList(s.tables, ReviewInputsOf(record));
    return BuildMitigationList({results, record.company, record.social, s.tables});
}

// Needs no copy of its own: ReportReview copies the source's record itself.
Page Proposal22(const ReportSource& s) {
    const ProposalGrid grid = ProposalCells(ReportReview(s));
    return BuildProposalPage({grid, s.record.company, s.record.datasetLabel});
}

// A report that prints scores says on every page, while provisional score tables are in use,
// that they are (one line in the footer band the pages keep free).
void MarkProvisional(const ReportInfo& info, const std::vector<std::string>& provisionalTables, Document& document) {
    // If ProvisionalTablesLine gives an empty line, DrawFooterLine adds nothing to any page.
    if (!info.printsScores)
        return;
    const std::string line = ProvisionalTablesLine(provisionalTables);
    for (Page& page : document.pages)
        DrawFooterLine(page, line);
}

constexpr int kTaxTableCode = 7;
constexpr const char* kNoDataset = "帳票のデータがありません。";

// Both the catalogue code and the print code count as the joint-venture notice.
bool IsJointVentureCode(int code) {
    return code == kJointVenturePrintCode || code == kJointVentureCode;
}

// The tax sheet rebuilt on copies: the real data's automatic and manual columns and, for a
// simulation, its plan in force.
std::optional<Page> TaxTable7(const ReportSource& s) {
    // A missing selection, or a simulation without its real record, gives no page, and BuildPages
    // turns that into the no-data refusal.
    if (!s.selection) return std::nullopt;
    const bool simulation = s.selection->IsSimulation();
    if (simulation && !s.realRecord) return std::nullopt;
    PeriodRecord real = simulation ? *s.realRecord : s.record;
    const TaxSheetView realView = RebuildTaxSheet(real, s.selection->RealData(), TaxSheetVariant::RealData);
    std::optional<TaxSheetView> simulationView;
    if (simulation) {
        PeriodRecord own = s.record;
        simulationView = RebuildTaxSheet(own, *s.selection, s.taxVariant);
    }
    // The pointer into simulationView stays valid because BuildTaxTable runs while simulationView
    // is still in scope; for real data it is null.
    return BuildTaxTable({s.record.company, s.record.datasetLabel, realView.automatic, realView.inForce,
                          simulationView ? &simulationView->inForce : nullptr, s.printed});
}

// The current scheme's summary, whose footer line names the provisional current tables its result
// used (the older scheme's tables play no part in it).
ReportOutcome CurrentSummary24(const ReportInfo& info, const ReportSource& source) {
    // The current scheme's tables come with the source. Without them the report is refused and the
    // document title stays empty.
    ReportOutcome out;
    if (!source.currentScheme) {
        out.refused = Notice{std::string(info.name) + ": " + kNoCurrentTables, kTitlePrintError,
                             NoticeIcon::Information};
        return out;
    }
    const current::CurrentReviewResult result = current::ComputeCurrentReview(
        source.currentScheme->tables, source.options, source.record, source.currentScheme->provisional);
    out.document.title = kCurrentSummaryTitle;
    out.document.pages.push_back(
        BuildCurrentSchemeSummary({result, source.record.company, source.record.datasetLabel}));
    // Marks the pages with the current scheme's provisional tables, not those of source.tables.
    MarkProvisional(info, result.provisionalTables, out.document);
    return out;
}

// The pages of a known, built report whose period dates are sound.
ReportOutcome BuildPages(int code, const ReportInfo* info, const ReportSource& source) {
    // The title is set first; the joint-venture, break-even and comparison refusals clear it
    // again, while the other refusals keep it.
    ReportOutcome out;
    out.document.title = info->name;
    // The joint-venture notice is built from the joint-venture window's result, never from a dataset.
    if (IsJointVentureCode(code)) {
        out.refused = Notice{kNoDataset, kTitlePrintError, NoticeIcon::Information};
        out.document.title.clear();
        return out;
    }
    if (code == kTaxTableCode) {
        auto page = TaxTable7(source);
        if (!page) {
            out.refused = Notice{kNoDataset, kTitlePrintError, NoticeIcon::Information};
            return out;
        }
        out.document.pages.push_back(std::move(*page));
        return out;
    }
    if (code == kDiagnosisBalanceCode || code == kDiagnosisIncomeCode) {
        out.document.pages.push_back(code == kDiagnosisBalanceCode ? BuildBalanceDiagnosisPage(source.record)
                                                                   : BuildIncomeDiagnosisPage(source.record));
        return out;
    }
    if (code == kBreakEvenCode || code == kComparisonCode) {
        out.refused = Notice{std::string(info->name) + ": " +
                                 (code == kBreakEvenCode ? kFromBreakEvenWindow : kFromComparisonWindow),
                             kTitlePrintError, NoticeIcon::Information};
        out.document.title.clear();
        return out;
    }
    if (code == kJournalSlipsCode) {
        // An empty list of slips gives a refusal whose document has no pages.
        out.document.pages = BuildJournalSlipPages(source.record);
        if (out.document.pages.empty())
            out.refused = Notice{kNoDataset, kTitlePrintError, NoticeIcon::Information};
        return out;
    }
    if (code == kCashFlowCode) {
        // Without a selection the cash flow counts as real data, and the source's own record
        // serves as the real record too.
        const bool simulation = source.selection && source.selection->IsSimulation();
        if (simulation && !source.realRecord) {
            out.refused = Notice{kNoDataset, kTitlePrintError, NoticeIcon::Information};
            return out;
        }
        const PeriodRecord& real = simulation ? *source.realRecord : source.record;
        out.document.pages.push_back(
            BuildCashFlowPage({source.record, real, source.previousRealRecord, simulation}));
        return out;
    }
    if (code == kAnalyticStatementsCode) {
        out.document.pages.push_back(BuildAnalyticStatementsPage(source.record));
        return out;
    }
    if (code == kProposalCode) {
        out.document.pages.push_back(Proposal22(source));
        return out;
    }
    // The review normalises the period lengths of its copy of the work-type rows.
    PeriodRecord record = source.record;
    // Every code not matched above falls through to this line: kNoticeCode gives the review notice
    // and any other code gives the mitigation list.
    out.document.pages.push_back(code == kNoticeCode ? Notice13(source, record) : Mitigation17(source, record));
    return out;
}

}  // namespace

// The order of checks is catalogue, built flag, period dates, then the builder. The current
// summary returns early because it marks its own pages with its own tables.
ReportOutcome BuildReport(int code, const ReportSource& source) {
    ReportOutcome out;
    const ReportInfo* info = FindReport(code);
    if (!info) {
        out.refused = Notice{kUnknownCode, kTitlePrintError, NoticeIcon::Information};
        return out;
    }
    if (!info->built) {
        out.refused = Notice{std::string(info->name) + ": " + kNotBuiltYet, kTitlePrintError, NoticeIcon::Information};
        return out;
    }
    if (auto bad = CheckPeriodDates(source.record.company)) {
        out.refused = bad;
        return out;
    }
    if (code == kCurrentSummaryCode)
        return CurrentSummary24(*info, source);
    out = BuildPages(code, info, source);
    // Refused outcomes get no footer, even if some pages were built before the refusal.
    if (!out.refused)
        MarkProvisional(*info, source.tables.ProvisionalTables(), out.document);
    return out;
}

// Checks no period dates. A missing company becomes a default row whose name and label are then
// taken from the joint-venture result, and the social, income and balance rows stay empty.
ReportOutcome BuildJointVentureReport(int code, const JointVentureSource& source) {
    ReportOutcome out;
    const ReportInfo* info = FindReport(code);
    if (!IsJointVentureCode(code) || !info) {
        out.refused = Notice{kUnknownCode, kTitlePrintError, NoticeIcon::Information};
        return out;
    }
    CompanyInfoRow company = source.company ? *source.company : CompanyInfoRow{};
    company.会社名 = source.result.company;
    company.key.データラベル = source.result.label;
    const SocialRow social;
    const IncomeStatementRow income;
    const BalanceSheetRow balance;
    out.document.title = info->name;
    out.document.pages.push_back(
        BuildReviewNotice({source.result, company, social, income, balance, source.authorities, true}));
    MarkProvisional(*info, source.provisionalTables, out.document);
    return out;
}

// Checks only the dates: the catalogue entry is read for its name alone, and no provisional-tables
// line is added.
ReportOutcome BuildBreakEvenReport(const BreakEvenPageInput& input) {
    ReportOutcome out;
    if (auto bad = CheckPeriodDates(input.company)) {
        out.refused = bad;
        return out;
    }
    out.document.title = FindReport(kBreakEvenCode)->name;
    out.document.pages.push_back(BuildBreakEvenPage(input));
    return out;
}

// The dates are checked once here and again inside each BuildReport. Refusals of single reports
// are dropped, and only their pages, if any, are appended, so out.refused is only set by the first
// check.
ReportOutcome BuildPrintAll(const ReportSource& source) {
    ReportOutcome out;
    if (auto bad = CheckPeriodDates(source.record.company)) {
        out.refused = bad;
        return out;
    }
    out.document.title = "全表印刷";
    for (const int code : kPrintAllCodes) {
        if (!FindReport(code)->built) continue;
        ReportOutcome one = BuildReport(code, source);
        for (auto& page : one.document.pages) out.document.pages.push_back(std::move(page));
    }
    return out;
}

}  // namespace dorvo::reports
