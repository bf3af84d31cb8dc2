/*
 * Presents staff counts as a sheet: one row per work type, fixed caption columns, then three grade
 * columns (１級, ２級, その他) for each period slot. Show rebuilds the model from a WorkTypeRow vector
 * that it keeps by pointer, so that vector must outlive the model. Edits flow back through
 * OnCellChanged into the vector's blocks and are announced by Edited. Only work types marked
 * applied in the first row get editable counts, which RefreshApplications enforces and Highlight
 * respects.
 */
#include "ui/sheets/StaffSheet.h"

#include "accounts/SheetLines.h"

namespace dorvo::ui {

StaffSheet::StaffSheet(QObject* parent) : QObject(parent) {}

SheetLayout StaffSheet::Layout(int periods) {
    SheetLayout l;
    // The code, work-type and 申請 columns come first, then three count columns per period.
    l.columnWidths = {TwipsToPixels(1100), TwipsToPixels(2200), TwipsToPixels(500)};
    for (int i = 0; i < 3 * periods; ++i)
        l.columnWidths.push_back(TwipsToPixels(700));
    l.rowHeights.assign(kCaptionRows + kWorkTypes, TwipsToPixels(330));
    // The top caption row is taller to hold the period captions.
    l.rowHeights[0] = TwipsToPixels(600);
    l.frozenRows = kCaptionRows;
    l.frozenColumns = kFirstCountColumn;
    return l;
}

// slot is 1-based into works. Grade 0 is 1級, 1 is 2級, and any other value is the その他 count.
std::int16_t& StaffSheet::Count(int slot, int workType, int grade) {
    WorkTypeBlock& b =
        (*works_)[static_cast<std::size_t>(slot - 1)].blocks[static_cast<std::size_t>(workType)];
    return grade == 0 ? b.grade1 : grade == 1 ? b.grade2 : b.other;
}

void StaffSheet::Show(std::vector<WorkTypeRow>& works, int periods) {
    // Deleting the old model also drops its connections, so repeated Show calls do not stack
    // handlers.
    delete model_;
    works_ = &works;
    // Slots are capped at the number of rows so Count never reads past the vector: 3 periods with
    // 2 rows give 2 slots.
    slots_ = std::min(periods, static_cast<int>(works.size()));
    model_ = new SheetModel(kCaptionRows + kWorkTypes, kFirstCountColumn + 3 * slots_, this);
    const QStringList heads = {QStringLiteral("業種コード"), QStringLiteral("建設工事の種類"),
                               QStringLiteral("申請")};
    for (int c = 0; c < kFirstCountColumn; ++c) {
        model_->SetCell(0, c, CaptionCell());
        model_->SetCell(1, c, CaptionCell());
        model_->SetValue(1, c, heads[c]);
    }
    const QStringList grades = {QStringLiteral("１級"), QStringLiteral("２級"), QStringLiteral("その他")};
    for (int k = 1; k <= slots_; ++k) {
        // Each period caption spans its three grade columns in row 0.
        model_->AddSpan({0, ColumnOf(k, 0), 1, 3});
        for (int g = 0; g < 3; ++g) {
            model_->SetCell(0, ColumnOf(k, g), CaptionCell());
            model_->SetCell(1, ColumnOf(k, g), CaptionCell());
            model_->SetValue(1, ColumnOf(k, g), grades[g]);
        }
        model_->SetValue(0, ColumnOf(k, 0), QString::fromStdString(PeriodCaption(CaptionStyle::Staff, k)));
    }
    for (int w = 0; w < kWorkTypes; ++w) {
        const int row = RowOf(w);
        model_->SetCell(row, 0, CaptionCell());
        model_->SetValue(row, 0, QString::fromUtf8(kWorkTypeLines[static_cast<std::size_t>(w)].code));
        model_->SetCell(row, 1, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        model_->SetValue(row, 1, QString::fromUtf8(kWorkTypeLines[static_cast<std::size_t>(w)].label));
        model_->SetCell(row, kAppliedColumn, CaptionCell());
        for (int k = 1; k <= slots_; ++k) {
            for (int g = 0; g < 3; ++g) {
                model_->SetCell(row, ColumnOf(k, g), CountCell());
                model_->SetValue(row, ColumnOf(k, g), static_cast<double>(Count(k, w, g)));
            }
        }
    }
    // Runs before CellChanged is connected, so the values and locks written during the build never
    // reach OnCellChanged.
    RefreshApplications();
    connect(model_, &SheetModel::CellChanged, this, &StaffSheet::OnCellChanged);
    connect(model_, &SheetModel::EntryRefused, this,
            [this](int, int, const QString& why) { emit EntryRefused(why); });
}

void StaffSheet::RefreshApplications() {
    // With no rows there is no applied flag to read.
    if (works_->empty())
        return;
    for (int w = 0; w < kWorkTypes; ++w) {
        // Only the first row's flag decides, and it locks or unlocks the counts of every slot.
        const bool applied = works_->front().blocks[static_cast<std::size_t>(w)].applied != 0;
        const int row = RowOf(w);
        model_->SetValue(row, kAppliedColumn, applied ? QStringLiteral("申請") : QString());
        for (int k = 1; k <= slots_; ++k) {
            for (int g = 0; g < 3; ++g)
                model_->SetLocked(row, ColumnOf(k, g), !applied);
        }
        // A highlight on a row that has just become unapplied is removed.
        if (!applied && model_->HighlightRow() == row)
            model_->SetHighlightRow(-1, 0);
    }
}

void StaffSheet::OnCellChanged(int row, int column) {
    const int w = WorkTypeOf(row);
    const int offset = column - kFirstCountColumn;
    if (w < 0 || offset < 0)
        return;
    // Slots run from the highest at the first count column downward: with 2 slots, offsets 0 to 2
    // go to slot 2 and offsets 3 to 5 to slot 1.
    const int slot = slots_ - offset / 3;
    const int grade = offset % 3;
    // The number is narrowed to 16 bits to fit the stored count.
    const auto count = static_cast<std::int16_t>(model_->Number(row, column));
    Count(slot, w, grade) = count;
    // When the work type has a sub type, the count is copied to that sub type and to its row in
    // the sheet.
    if (const int sub = SubTypeOf(w); sub >= 0) {
        Count(slot, sub, grade) = count;
        model_->SetValue(RowOf(sub), column, static_cast<double>(count));
    }
    emit Edited();
}

void StaffSheet::Highlight(int row) {
    // Nothing is highlighted outside work-type rows, when there are no slots, or on a row whose
    // counts are locked; the lock is checked on slot 1's first grade cell.
    if (WorkTypeOf(row) < 0 || slots_ == 0 || model_->IsLocked(row, ColumnOf(1, 0)))
        return;
    model_->SetHighlightRow(row, kAppliedColumn);
}

}  // namespace dorvo::ui
