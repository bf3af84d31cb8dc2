/*
 * Presents the completed-works table: one row per work type with its code, name, permit mark and
 * applied mark, then one amount column per period and a total row. Show builds a fresh model over
 * the caller's vector of period rows, keeps it by pointer and edits it in place; the marks live
 * only in the first period's row. Edits come back through OnCellChanged, which writes the rows,
 * copies marks onto a work type's sub type, relocks amounts and refreshes the totals.
 */
#include "ui/sheets/CompletedWorksSheet.h"

#include "accounts/SheetLines.h"

namespace dorvo::ui {

namespace {

// The marks carry a leading blank to match the list items, and MarkText formats numbers the same
// way, so 2 becomes " 2".
const QString kApplied = QStringLiteral(" 9");
const QString kNotApplied = QStringLiteral(" 0");
const QStringList kPermitItems = {QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 2")};
const QStringList kAppliedItems = {kApplied, kNotApplied};

QString MarkText(int value) {
    return QStringLiteral(" %1").arg(value);
}

}  // namespace

CompletedWorksSheet::CompletedWorksSheet(QObject* parent) : QObject(parent) {}

SheetLayout CompletedWorksSheet::Layout(int periods) {
    SheetLayout l;
    l.columnWidths = {TwipsToPixels(750), TwipsToPixels(2300), TwipsToPixels(500), TwipsToPixels(500)};
    for (int k = 0; k < periods; ++k)
        l.columnWidths.push_back(TwipsToPixels(1500));
    // There is one row per work type, plus the caption and total rows; the caption row is taller
    // for its two-line captions.
    l.rowHeights.assign(kTotalRow + 1, TwipsToPixels(330));
    l.rowHeights[0] = TwipsToPixels(600);
    l.frozenRows = 1;
    // The code, name and two mark columns stay fixed while the periods scroll.
    l.frozenColumns = 4;
    return l;
}

void CompletedWorksSheet::Show(std::vector<WorkTypeRow>& works, bool simulation) {
    // The previous model is replaced; deleting the null pointer on the first Show does nothing.
    delete model_;
    // works must stay alive while the sheet is used, since edits are written straight into it.
    works_ = &works;
    slots_ = static_cast<int>(works.size());
    simulation_ = simulation;
    model_ = new SheetModel(kTotalRow + 1, kFirstAmountColumn + slots_, this);
    const QStringList captions = {QStringLiteral("業種\nコード"), QStringLiteral("建設工事の種類"),
                                  QStringLiteral("許可"), QStringLiteral("申請")};
    for (int c = 0; c < kFirstAmountColumn; ++c) {
        model_->SetCell(0, c, CaptionCell());
        model_->SetValue(0, c, captions[c]);
    }
    for (int k = 1; k <= slots_; ++k) {
        model_->SetCell(0, ColumnOfSlot(k), CaptionCell());
        model_->SetValue(0, ColumnOfSlot(k),
                         QString::fromStdString(PeriodCaption(CaptionStyle::CompletedWorks, k)));
    }
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const int row = RowOf(w);
        model_->SetCell(row, 0, CaptionCell());
        model_->SetValue(row, 0, QString::fromUtf8(kWorkTypeLines[static_cast<std::size_t>(w)].code));
        model_->SetCell(row, 1, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        model_->SetValue(row, 1, QString::fromUtf8(kWorkTypeLines[static_cast<std::size_t>(w)].label));
        // A typed mark that is none of the list's is refused, not taken as another.
        model_->SetCell(row, kPermitColumn, ListCell(kPermitItems));
        model_->SetCell(row, kAppliedColumn, ListCell(kAppliedItems));
        if (slots_ > 0) {
            // The marks come from the first period only.
            const WorkTypeBlock& base = works.front().blocks[static_cast<std::size_t>(w)];
            model_->SetValue(row, kPermitColumn, MarkText(base.permit));
            model_->SetValue(row, kAppliedColumn, base.applied != 0 ? kApplied : kNotApplied);
        }
        for (int k = 1; k <= slots_; ++k) {
            model_->SetCell(row, ColumnOfSlot(k), UnsignedAmountCell());
            model_->SetValue(
                row, ColumnOfSlot(k),
                works[static_cast<std::size_t>(k - 1)].blocks[static_cast<std::size_t>(w)].completed);
        }
        // Locking runs after the values are set, from the applied mark just shown.
        LockAmounts(w);
    }
    model_->SetCell(kTotalRow, 0, CaptionCell());
    model_->SetCell(kTotalRow, 1, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
    model_->SetValue(kTotalRow, 1, QStringLiteral("合　　　計"));
    model_->SetCell(kTotalRow, kPermitColumn, CaptionCell());
    model_->SetCell(kTotalRow, kAppliedColumn, CaptionCell());
    for (int k = 1; k <= slots_; ++k)
        model_->SetCell(kTotalRow, ColumnOfSlot(k), AmountCell(true));
    ShowTotals();
    // The signal is connected only after the model is filled, so building it triggers no edits.
    connect(model_, &SheetModel::CellChanged, this, &CompletedWorksSheet::OnCellChanged);
    connect(model_, &SheetModel::EntryRefused, this,
            [this](int, int, const QString& why) { emit EntryRefused(why); });
}

std::vector<double> CompletedWorksSheet::Totals() const {
    std::vector<double> totals;
    for (const WorkTypeRow& row : *works_)
        totals.push_back(CompletedWorksTotal(row));
    return totals;
}

void CompletedWorksSheet::ShowTotals() {
    const auto totals = Totals();
    for (int k = 1; k <= slots_; ++k)
        model_->SetValue(kTotalRow, ColumnOfSlot(k), totals[static_cast<std::size_t>(k - 1)]);
}

void CompletedWorksSheet::LockAmounts(int workType) {
    // On a simulation the amounts stay open whatever is applied for: it tries changes freely.
    if (simulation_ || slots_ == 0)
        return;
    // Outside a simulation, a work type's amounts are open only while its first-period applied
    // mark is set. A highlight left on a row that has just been locked is removed.
    const bool open = works_->front().blocks[static_cast<std::size_t>(workType)].applied != 0;
    for (int k = 1; k <= slots_; ++k)
        model_->SetLocked(RowOf(workType), ColumnOfSlot(k), !open);
    if (!open && model_->HighlightRow() == RowOf(workType))
        model_->SetHighlightRow(-1, 0);
}

// A cleared mark is 0: the cell shows what the row keeps.
void CompletedWorksSheet::SetPermit(int workType, const QString& text) {
    const auto permit = static_cast<std::int16_t>(text.trimmed().toInt());
    works_->front().blocks[static_cast<std::size_t>(workType)].permit = permit;
    model_->SetValue(RowOf(workType), kPermitColumn, MarkText(permit));
}

void CompletedWorksSheet::SetApplied(int workType, const QString& text) {
    // Only the applied mark counts as applied; any other text stores 0.
    const bool applied = text == kApplied;
    works_->front().blocks[static_cast<std::size_t>(workType)].applied = applied ? 1 : 0;
    model_->SetValue(RowOf(workType), kAppliedColumn, applied ? kApplied : kNotApplied);
    LockAmounts(workType);
}

void CompletedWorksSheet::OnCellChanged(int row, int column) {
    const int w = WorkTypeOf(row);
    // Rows that are no work type change nothing, and neither does any cell of a sheet without
    // periods.
    if (w < 0 || slots_ == 0)
        return;
    const QString text = model_->Value(row, column).toString();
    const int sub = SubTypeOf(w);
    if (column == kPermitColumn) {
        SetPermit(w, text);
        // A change to a work type's mark is copied to its sub type when it has one.
        if (sub >= 0)
            SetPermit(sub, text);
    } else if (column == kAppliedColumn) {
        SetApplied(w, text);
        if (sub >= 0)
            SetApplied(sub, text);
    } else {
        const int slot = kFirstAmountColumn + slots_ - column;
        (*works_)[static_cast<std::size_t>(slot - 1)].blocks[static_cast<std::size_t>(w)].completed =
            model_->Number(row, column);
        // Totals are redrawn after every amount, but only a change in the first period emits
        // TotalsChanged.
        ShowTotals();
        if (slot == 1)
            emit TotalsChanged();
    }
    emit Edited();
}

void CompletedWorksSheet::Highlight(int row) {
    const int w = WorkTypeOf(row);
    // Only work-type rows whose first-period amounts are open can be highlighted, from the permit
    // column on.
    if (w < 0 || model_->IsLocked(row, ColumnOfSlot(1)))
        return;
    model_->SetHighlightRow(row, kPermitColumn);
}

}  // namespace dorvo::ui
