/*
 * Keeps the 損益計算書 tab's two grids and the record's income-statement rows in step. Show builds both
 * models over the caller's vector and keeps a pointer to it, so that vector must stay alive until
 * Show is called again. A typed cell is written into its row, ApplyIncomeCascade reworks the
 * derived amounts over all rows, and only the total lines and the brought-forward line are written
 * back to the grids. Slot k (1 = base) is vector row k-1, and line i of a line table is grid row
 * i+1.
 */
#include "ui/sheets/IncomeStatementSheet.h"

#include "accounts/StatementTotals.h"
#include "ui/grid/StatementGrid.h"

namespace dorvo::ui {

IncomeStatementSheet::IncomeStatementSheet(QObject* parent) : QObject(parent) {}

void IncomeStatementSheet::Show(std::vector<IncomeStatementRow>& rows) {
    // Both models are replaced on every call. On the first call the pointers are null and deleting
    // them does nothing; deleting an old model also drops its connections.
    delete upper_;
    delete lower_;
    rows_ = &rows;
    slots_ = static_cast<int>(rows.size());
    upper_ = MakeStatementModel(kIncomeLines, slots_, CaptionStyle::IncomeStatement, this);
    lower_ = MakeStatementModel(kIncomeLinesLower, slots_, CaptionStyle::IncomeStatement, this);
    // Every period but the oldest shown takes its profit brought forward from the period before.
    for (int k = 1; k < slots_; ++k)
        lower_->SetLocked(kBroughtForwardLine + 1, ColumnOfSlot(slots_, k), true);
    // The base period's change in provisions is taken from the balance sheet (SetProvisionChange);
    // a typed amount would be overwritten unseen.
    if (slots_ >= 1)
        lower_->SetLocked(kProvisionChangeLine + 1, ColumnOfSlot(slots_, 1), true);
    // The derived amounts are worked out before the grids are filled, so they open with totals
    // that agree with the typed amounts.
    Recompute();
    ShowStatement(*upper_, kIncomeLines, rows, slots_);
    ShowStatement(*lower_, kIncomeLinesLower, rows, slots_);
    for (SheetModel* m : {upper_, lower_}) {
        // The lambda captures the model, so OnCellChanged can tell which line table the row index
        // refers to.
        connect(m, &SheetModel::CellChanged, this, [this, m](int r, int c) { OnCellChanged(m, r, c); });
        connect(m, &SheetModel::EntryRefused, this,
                [this](int, int, const QString& why) { emit EntryRefused(why); });
    }
}

void IncomeStatementSheet::Recompute() {
    ApplyIncomeCascade(*rows_);
}

void IncomeStatementSheet::ShowTotals() {
    for (int k = 1; k <= slots_; ++k) {
        const IncomeStatementRow& row = (*rows_)[static_cast<std::size_t>(k - 1)];
        const int column = ColumnOfSlot(slots_, k);
        for (std::size_t i = 0; i < kIncomeLines.size(); ++i) {
            if (kIncomeLines[i].kind == LineKind::Total)
                upper_->SetValue(static_cast<int>(i) + 1, column, row.*(kIncomeLines[i].field));
        }
        for (std::size_t i = 0; i < kIncomeLinesLower.size(); ++i) {
            // The brought-forward line is written back although it is not a total, because the
            // cascade fills it from the neighbouring period.
            if (kIncomeLinesLower[i].kind == LineKind::Total || static_cast<int>(i) == kBroughtForwardLine)
                lower_->SetValue(static_cast<int>(i) + 1, column, row.*(kIncomeLinesLower[i].field));
        }
    }
}

void IncomeStatementSheet::OnCellChanged(SheetModel* model, int row, int column) {
    const auto& lines = model == upper_ ? kIncomeLines : kIncomeLinesLower;
    const int slot = SlotOfColumn(slots_, column);
    // Edits to the header row, to a column outside the periods, or to a line with no record field
    // (a null member pointer) are ignored.
    if (row < 1 || slot < 1 || slot > slots_ || !lines[static_cast<std::size_t>(row - 1)].field)
        return;
    // The amounts before the edit are kept so that only the slots that actually moved are reported
    // afterwards. One edit can move several slots, since the cascade carries amounts between
    // periods.
    std::vector<double> unappropriated;
    for (const auto& r : *rows_)
        unappropriated.push_back(r.当期未処分利益);
    (*rows_)[static_cast<std::size_t>(slot - 1)].*(lines[static_cast<std::size_t>(row - 1)].field) =
        model->Number(row, column);
    Recompute();
    ShowTotals();
    emit Edited();
    for (int k = 1; k <= slots_; ++k) {
        const double now = (*rows_)[static_cast<std::size_t>(k - 1)].当期未処分利益;
        if (now != unappropriated[static_cast<std::size_t>(k - 1)])
            emit UnappropriatedProfitChanged(k, now);
    }
}

void IncomeStatementSheet::LinkCompletedWorks(bool linked, const std::vector<double>& totals) {
    const int row = 1;  // 完成工事高
    for (int k = 1; k <= slots_; ++k) {
        const int column = ColumnOfSlot(slots_, k);
        // Every period column is locked or unlocked, even one for which no total was given.
        upper_->SetLocked(row, column, linked);
        if (!linked || k > static_cast<int>(totals.size()))
            continue;
        IncomeStatementRow& r = (*rows_)[static_cast<std::size_t>(k - 1)];
        // When the amount is unchanged, recomputing and Edited are skipped, so relinking a dataset
        // that already agrees marks nothing as changed.
        if (r.完成工事高 == totals[static_cast<std::size_t>(k - 1)])
            continue;
        r.完成工事高 = totals[static_cast<std::size_t>(k - 1)];
        upper_->SetValue(row, column, r.完成工事高);
        Recompute();
        ShowTotals();
        emit Edited();
    }
}

void IncomeStatementSheet::SetProvisionChange(double amount) {
    if (slots_ < 1)
        return;
    IncomeStatementRow& base = (*rows_)[0];
    // An equal amount returns without emitting Edited, so repeated updates from the balance sheet
    // do not mark the dataset as changed.
    if (base.引当金増加額 == amount)
        return;
    base.引当金増加額 = amount;
    lower_->SetValue(kProvisionChangeLine + 1, ColumnOfSlot(slots_, 1), amount);
    emit Edited();
}

}  // namespace dorvo::ui
