/*
 * Approves one draft slip of a simulation as a single unit. ApproveSlip refuses early outside a
 * simulation, for an index past the journal, or for a slip already approved. It then checks the
 * slip against the shown statements and a tax working copy. Everything after that runs on a copy
 * of the record: the spread of completed works, the reserve rows of the plan in force, the
 * posting, the tax relink, the processed flags and the save. The loaded dataset takes the copy
 * only after the save succeeded, so any refusal leaves the slip a draft and the record and images
 * as they were.
 */
#include "journal/SlipApproval.h"

#include "accounts/TaxSheet.h"
#include "base/Prompter.h"
#include "journal/Appropriation.h"
#include "journal/Slip.h"
#include "journal/TaxLinkageOnSheets.h"
#include "storage/DbError.h"

namespace dorvo {
namespace {

constexpr const char* kTitleApproval = "仕訳の承認";

Notice Refused(const std::string& text) {
    // Every refusal of the approval's own checks carries this title and the exclamation icon; the
    // works spread and the save use titles of their own.
    return {text, kTitleApproval, NoticeIcon::Exclamation};
}

// Copies each work type's completed works from the row's blocks, by position, as the base the
// automatic distribution is computed from.
WorkTypeAmounts CompletedWorksOf(const WorkTypeRow& row) {
    WorkTypeAmounts amounts{};
    for (std::size_t w = 0; w < amounts.size(); ++w)
        amounts[w] = row.blocks[w].completed;
    return amounts;
}

// Every line on 完成工事高... spreads its change in completed works (credit raises them, debit
// lowers them) over the base period's work types: the distribution chosen for it, else the
// automatic one. A distribution whose total is not the change is never applied. The line keeps
// the distribution applied, which is stored with the approved slip for its reversal.
std::optional<Notice> SpreadCompletedWorks(Slip& slip, WorkTypeRow& base) {
    for (auto& l : slip.lines) {
        // J is the line's change in completed works. For example, crediting 完成工事高... 500 gives J =
        // 500, and debiting it 200 gives -200. If both sides name it, credit 500 and debit 200
        // give 300.
        const double J = (l.creditAccount == kCompletedWorksAccount ? l.creditAmount : 0) -
                         (l.debitAccount == kCompletedWorksAccount ? l.debitAmount : 0);
        // A line whose change is 0 keeps no distribution, even one chosen in the window or stored
        // with the slip, so none is written with the approved slip.
        if (J == 0) {
            l.worksChanges.reset();
            continue;
        }
        // Without a chosen or stored split, the change is spread automatically over the base's
        // current amounts. Those amounts already include the lines spread before it.
        if (!l.worksChanges)
            l.worksChanges = DistributeCompletedWorks(CompletedWorksOf(base), J);
        if (!l.worksChanges)
            return Notice{"完工高がゼロのため自動計算出来ません。", "自動仕訳", NoticeIcon::Exclamation};
        if (!CanApplyDistribution(*l.worksChanges, J)) {
            return Notice{"合計金額が仕訳金額と一致していません！？", "工種別完工高の設定",
                          NoticeIcon::Critical};
        }
        // This writes into the record's copy, so when a later line is refused, the lines already
        // added are dropped with that copy.
        for (std::size_t w = 0; w < l.worksChanges->size(); ++w)
            base.blocks[w].completed += (*l.worksChanges)[w];
    }
    return std::nullopt;
}

}  // namespace

ApprovalResult ApproveSlip(LoadedDataset& sim, std::size_t index, const PeriodRecord& real,
                           const TaxLinkage& linkage, const SaveOptions& options, const WorksChoices& works) {
    ApprovalResult result;
    if (!sim.selection.IsSimulation()) {
        result.refused = Refused("仕訳伝票はシミュレーションでのみ承認できます。");
        return result;
    }
    if (index >= sim.record.journal.size()) {
        result.refused = Refused("データがありません。");
        return result;
    }
    // A working copy of the slip; the journal entry is replaced only once the slip has been posted
    // and marked approved.
    Slip slip = SlipOf(sim.record.journal[index]);
    if (slip.approved) {
        result.refused = Refused("この伝票は承認済みです。");
        return result;
    }
    // A choice from the window overrides the split stored with the slip. A choice for a line
    // number the slip does not have is ignored.
    for (const auto& [line, changes] : works) {
        if (line < slip.lines.size())
            slip.lines[line].worksChanges = changes;
    }
    const bool appropriation = IsAppropriationSlip(slip);
    if (appropriation) {
        // An appropriation slip is held to its dialog's rule here, so CheckApproval below skips
        // the totals comparison for it.
        if (auto refused = AcceptAppropriationLines(slip, slip.lines)) {
            result.refused = refused;
            return result;
        }
    }
    const PeriodRecord& shown = sim.record;
    const TaxSheetVariant variant = VariantInForce(true, linkage);
    PeriodRecord taxed = shown;
    WorkingCopyTax tax{TaxInputsOf(shown.company, shown.income.at(0), shown.balance.at(0)),
                       PlanInForce(taxed, sim.selection.Title(), variant),
                       real.income.at(0).法人税住民税及び事業税, real.balance.at(0).その他流動負債,
                       shown.link};
    // The tax working copy is passed only when the simulation is linked; otherwise the check runs
    // on the statements alone.
    const auto check =
        CheckApproval(slip,
                      {shown.income.at(0), shown.income.at(1), shown.balance.at(0),
                       shown.link.currentAssetBase, linkage.simulationLinked != 0 ? &tax : nullptr},
                      !appropriation);
    // The shortages are copied before the stop test, so they are returned even when the check
    // refuses.
    result.shortages = check.shortages;
    if (check.stop()) {
        result.refused = check.refused;
        return result;
    }

    PeriodRecord record = shown;
    if (auto refused = SpreadCompletedWorks(slip, record.works.at(0))) {
        result.refused = refused;
        return result;
    }
    // The plan is taken from the record that already holds the spread completed works.
    if (auto refused = PostReserveRows(slip, PlanInForce(record, sim.selection.Title(), variant))) {
        result.refused = refused;
        return result;
    }
    // Slot 0 of the income statements is this period and slot 1 the period before, matching the
    // current and previous members.
    StoredStatements statements{record.income.at(0), record.income.at(1), record.balance.at(0), record.link};
    PostApprovedSlip(slip, statements);
    // The tax relink runs after the posting so that the linked taxes follow the posted statements.
    RelinkSimulationTax(record, sim.selection, real, linkage);
    // PostApprovedSlip has set the processed flags by now, so the stored voucher reads back as
    // approved.
    record.journal[index] = VoucherOf(slip);

    // SaveDataset gets a copy of the images; the loaded images change only if the save does not
    // throw.
    TableImages images = sim.images;
    try {
        SaveDataset(sim.selection, record, images, options);
    } catch (const DbError& e) {
        result.refused = Notice{e.what(), FailureTitle("データの保存"), NoticeIcon::Exclamation};
        return result;
    }
    // Reached only after a successful save, so the loaded dataset and the file stay in step.
    sim.record = std::move(record);
    sim.images = std::move(images);
    return result;
}

}  // namespace dorvo
