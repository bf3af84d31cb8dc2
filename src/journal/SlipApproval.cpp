#include "journal/SlipApproval.h"

#include "accounts/TaxSheet.h"
#include "base/Prompter.h"
#include "data/DbError.h"
#include "journal/Slip.h"
#include "journal/TaxLinkageOnSheets.h"

namespace dorvo {
namespace {

constexpr const char* kTitleApproval = "仕訳の承認";

Notice Refused(const std::string& text) { return {text, kTitleApproval, NoticeIcon::Exclamation}; }

// The final tax total of the real data, computed by the sheet driver from its statements and its
// stored entries (a real data without a stored plan still has a tax).
double RealFinalTax(const PeriodRecord& real, const DatasetSelection& simulation) {
    PeriodRecord copy = real;
    return RebuildTaxSheet(copy, simulation.RealData(), TaxSheetVariant::RealData).inForce.plan.main.最終合計税額;
}

}  // namespace

ApprovalResult ApproveSlip(LoadedDataset& sim, std::size_t index, const PeriodRecord& real, const TaxLinkage& linkage,
                           const SaveOptions& options) {
    ApprovalResult result;
    if (!sim.selection.IsSimulation()) {
        result.refused = Refused("仕訳伝票はシミュレーションでのみ承認できます。");
        return result;
    }
    if (index >= sim.record.journal.size()) {
        result.refused = Refused("データがありません。");
        return result;
    }
    Slip slip = SlipOf(sim.record.journal[index]);
    if (slip.approved) {
        result.refused = Refused("この伝票は承認済みです。");
        return result;
    }
    PeriodRecord& shown = sim.record;
    const auto check =
        CheckApproval(slip, {shown.income.at(0), shown.income.at(1), shown.balance.at(0), shown.link.currentAssetBase});
    result.shortages = check.shortages;
    if (check.stop()) {
        result.refused = check.refused;
        return result;
    }

    PeriodRecord record = shown;
    StoredStatements statements{record.income[0], record.income[1], record.balance[0], record.link};
    PostApprovedSlip(slip, statements);
    const TaxSheetVariant variant = VariantInForce(true, linkage);
    const TaxSheetView tax = RebuildTaxSheet(record, sim.selection, variant);
    if (linkage.simulationLinked != 0) {
        const auto differences = RealTaxDifferencesOf(real.income.at(0), real.balance.at(0), RealFinalTax(real, sim.selection));
        const SheetLinkage linked = LinkTaxOnSheets(differences, tax.inForce.plan.main.最終合計税額, record.link,
                                                    record.balance[0].その他流動資産);
        ApplySheetLinkage(linked, record.income[0], record.balance[0]);
        RecomputeStoredStatements(statements);
    }
    record.journal[index] = VoucherOf(slip);

    TableImages images = sim.images;
    try {
        SaveDataset(sim.selection, record, images, options);
    } catch (const DbError& e) {
        result.refused = Notice{e.what(), FailureTitle("データの保存"), NoticeIcon::Exclamation};
        return result;
    }
    sim.record = std::move(record);
    sim.images = std::move(images);
    return result;
}

}  // namespace dorvo
