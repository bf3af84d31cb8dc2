/*
 * Owns the two statement models of the balance sheet and binds them to a vector of rows that the
 * caller keeps alive. Column slot k maps to rows[k - 1], and model row r maps to statement line r
 * - 1 below the caption row. An edit writes the typed amount into the row's field, reruns the
 * statutory totals over every row and writes the total lines back into both grids. Show must run
 * before the other calls, since they use the models and rows it sets.
 */
#include "ui/sheets/BalanceSheetSheet.h"

#include "accounts/StatementTotals.h"
#include "base/Prompter.h"
#include "ui/grid/StatementGrid.h"

namespace dorvo::ui {

namespace {

// 貸倒引当金, 貸倒引当金(固定資産) and 自己株式 reduce the sheet: they are entered as zero or below.
bool EnteredAsNegative(const char* label) {
    const std::string l = label;
    return l == "貸倒引当金" || l == "貸倒引当金(固定資産)" || l == "自己株式";
}

}  // namespace

BalanceSheetSheet::BalanceSheetSheet(QObject* parent) : QObject(parent) {}

void BalanceSheetSheet::Show(std::vector<BalanceSheetRow>& rows) {
    // Each Show replaces both models. On the first call both pointers are null, and deleting them
    // does nothing.
    delete assets_;
    delete liabilities_;
    // Only a pointer is kept, so the vector must outlive the sheet's use of it, and edits change
    // it in place.
    rows_ = &rows;
    slots_ = static_cast<int>(rows.size());
    assets_ = MakeStatementModel(kAssetLines, slots_, CaptionStyle::BalanceSheet, this);
    liabilities_ = MakeStatementModel(kLiabilityLines, slots_, CaptionStyle::BalanceSheet, this);
    // 当期未処分利益 is the income statement's: never typed here, whatever was edited before.
    for (int k = 1; k <= slots_; ++k)
        liabilities_->SetLocked(kBalanceUnappropriatedLine + 1, ColumnOfSlot(slots_, k), true);
    Recompute();
    ShowStatement(*assets_, kAssetLines, rows, slots_);
    ShowStatement(*liabilities_, kLiabilityLines, rows, slots_);
    for (SheetModel* m : {assets_, liabilities_}) {
        connect(m, &SheetModel::CellChanged, this, [this, m](int r, int c) { OnCellChanged(m, r, c); });
        connect(m, &SheetModel::EntryRefused, this,
                [this](int, int, const QString& why) { emit EntryRefused(why); });
    }
}

void BalanceSheetSheet::Recompute() {
    // Totals are recomputed for every row first, and then only Total-kind lines are written back,
    // so typed lines keep the value entered.
    for (auto& row : *rows_)
        ApplyStatutoryTotals(row);
    for (int k = 1; k <= slots_; ++k) {
        const BalanceSheetRow& row = (*rows_)[static_cast<std::size_t>(k - 1)];
        const int column = ColumnOfSlot(slots_, k);
        for (const auto& [model, lines] :
             {std::pair{assets_, &kAssetLines}, std::pair{liabilities_, &kLiabilityLines}}) {
            for (std::size_t i = 0; i < lines->size(); ++i) {
                if ((*lines)[i].kind == LineKind::Total)
                    model->SetValue(static_cast<int>(i) + 1, column, row.*((*lines)[i].field));
            }
        }
    }
}

void BalanceSheetSheet::OnCellChanged(SheetModel* model, int row, int column) {
    const auto& lines = model == assets_ ? kAssetLines : kLiabilityLines;
    const int slot = SlotOfColumn(slots_, column);
    // Row 0 holds the captions, and a column outside any period gives an out-of-range slot; both
    // are ignored.
    if (row < 1 || slot < 1 || slot > slots_)
        return;
    const StatementLine<BalanceSheetRow>& line = lines[static_cast<std::size_t>(row - 1)];
    // A line with no bound field has nothing to store.
    if (!line.field)
        return;
    const double amount = model->Number(row, column);
    (*rows_)[static_cast<std::size_t>(slot - 1)].*(line.field) = amount;
    Recompute();
    emit Edited();
    // The positive amount is already stored and totalled. The warning only asks for zero or below.
    if (amount > 0 && EnteredAsNegative(line.label))
        emit Warning(
            {"ゼロ以下を設定して下さい。", FailureTitle("貸借対照表の入力"), NoticeIcon::Exclamation});
}

void BalanceSheetSheet::TakeUnappropriatedProfit(int slot, double amount) {
    if (slot < 1 || slot > slots_)
        return;
    const int row = kBalanceUnappropriatedLine + 1;
    const int column = ColumnOfSlot(slots_, slot);
    (*rows_)[static_cast<std::size_t>(slot - 1)].当期末処分利益 = amount;
    // The value is written straight into the locked cell, and the totals follow from it.
    liabilities_->SetValue(row, column, amount);
    Recompute();
}

void BalanceSheetSheet::ShowAmounts() {
    Recompute();
    ShowStatement(*assets_, kAssetLines, *rows_, slots_);
    ShowStatement(*liabilities_, kLiabilityLines, *rows_, slots_);
}

void BalanceSheetSheet::MarkPeriod(int slot, const QString& unbalancedCaption) {
    if (slot < 1 || slot > slots_)
        return;
    const int column = ColumnOfSlot(slots_, slot);
    const QString normal = QString::fromStdString(PeriodCaption(CaptionStyle::BalanceSheet, slot));
    const QString text = unbalancedCaption.isEmpty() ? normal : unbalancedCaption;
    const std::optional<QColor> fore =
        unbalancedCaption.isEmpty() ? std::nullopt : std::optional(QColor(Qt::red));
    for (SheetModel* m : {assets_, liabilities_}) {
        // Each caption is rewritten only when its text or colour differs, so marking an unchanged
        // period leaves the cells untouched.
        if (m->DisplayText(0, column) != text)
            m->SetValue(0, column, text);
        if (m->Cell(0, column).fore != fore)
            m->SetFore(0, column, fore);
    }
}

}  // namespace dorvo::ui
