/*
 * Shows per work type the prime-contract amounts of three periods and six technical-staff counts
 * as a grid, and writes each edited cell back into the CurrentSchemeRow. Show builds a new
 * SheetModel every time: two caption rows, then one row per work type except the last. The columns
 * are the code, the label, the application mark, the three period amounts and the six staff
 * classes. RefreshApplications marks and locks rows from the first WorkTypeRow's application
 * flags. OnCellChanged maps a cell back to its field. The row and the work types are held by
 * pointer between calls.
 */
#include "ui/sheets/CurrentWorksSheet.h"

#include "accounts/SheetLines.h"

namespace dorvo::ui {

namespace {

// The staff count of class `c` (0 一級監理受講者 … 5 その他).
std::int16_t& StaffOf(CurrentWorkTypeInputs& in, int c) {
    // The order of these classes is the order of the staff columns from left to right; c must lie
    // in 0 to 5.
    std::int16_t* classes[] = {&in.一級監理受講者, &in.一級, &in.補佐, &in.基幹, &in.二級, &in.その他};
    return *classes[c];
}

}  // namespace

CurrentWorksSheet::CurrentWorksSheet(QObject* parent) : QObject(parent) {}

SheetLayout CurrentWorksSheet::Layout() {
    SheetLayout l;
    // These are three caption columns, then three amount columns and six staff columns, which
    // gives the twelve of kColumns.
    l.columnWidths = {TwipsToPixels(1100), TwipsToPixels(2200), TwipsToPixels(500)};
    for (int i = 0; i < 3; ++i)
        l.columnWidths.push_back(TwipsToPixels(1300));
    for (int i = 0; i < 6; ++i)
        l.columnWidths.push_back(TwipsToPixels(900));
    l.rowHeights.assign(kCaptionRows + kWorkTypes, TwipsToPixels(330));
    // The second caption row is taller because the staff class headings break onto a second line.
    l.rowHeights[1] = TwipsToPixels(600);
    l.frozenRows = kCaptionRows;
    l.frozenColumns = kFirstPrimeColumn;
    return l;
}

void CurrentWorksSheet::Show(CurrentSchemeRow& row, const std::vector<WorkTypeRow>& works) {
    // The old model is deleted before the new one is made, so a view that still shows it must be
    // given Model() again; the page does this in Fill.
    delete model_;
    row_ = &row;
    works_ = &works;
    model_ = new SheetModel(kCaptionRows + kWorkTypes, kColumns, this);
    for (int r = 0; r < kCaptionRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            model_->SetCell(r, c, CaptionCell());
    }
    const QStringList heads = {QStringLiteral("業種コード"), QStringLiteral("建設工事の種類"),
                               QStringLiteral("申請")};
    for (int c = 0; c < kFirstPrimeColumn; ++c)
        model_->SetValue(1, c, heads[c]);
    // The amounts heading spans the three period columns on the first caption row.
    model_->AddSpan({0, kFirstPrimeColumn, 1, 3});
    model_->SetValue(0, kFirstPrimeColumn, QStringLiteral("元請完成工事高（千円）"));
    const QStringList years = {QStringLiteral("当期"), QStringLiteral("前期"), QStringLiteral("前々期")};
    for (int y = 0; y < 3; ++y)
        model_->SetValue(1, kFirstPrimeColumn + y, years[y]);
    model_->AddSpan({0, kFirstStaffColumn, 1, 6});
    model_->SetValue(0, kFirstStaffColumn, QStringLiteral("技術職員（人）"));
    const QStringList classes = {QStringLiteral("1級監理\n受講者"), QStringLiteral("1級"),
                                 QStringLiteral("補佐"),            QStringLiteral("基幹\nレベル4"),
                                 QStringLiteral("2級\nレベル3"),    QStringLiteral("その他")};
    for (int c = 0; c < 6; ++c)
        model_->SetValue(1, kFirstStaffColumn + c, classes[c]);
    for (int w = 0; w < kWorkTypes; ++w) {
        const int r = RowOf(w);
        // Work type w takes line w of kWorkTypeLines; the last line is never shown because
        // kWorkTypes is one less than the work-type count.
        const auto& line = kWorkTypeLines[static_cast<std::size_t>(w)];
        model_->SetCell(r, 0, CaptionCell());
        model_->SetValue(r, 0, QString::fromUtf8(line.code));
        model_->SetCell(r, 1, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        model_->SetValue(r, 1, QString::fromUtf8(line.label));
        model_->SetCell(r, kAppliedColumn, CaptionCell());
        CurrentWorkTypeInputs& in = row.workTypes[static_cast<std::size_t>(w)];
        for (int y = 0; y < 3; ++y) {
            model_->SetCell(r, kFirstPrimeColumn + y, UnsignedAmountCell());
            model_->SetValue(r, kFirstPrimeColumn + y, in.元請完成工事高[static_cast<std::size_t>(y)]);
        }
        for (int c = 0; c < 6; ++c) {
            model_->SetCell(r, kFirstStaffColumn + c, CountCell());
            model_->SetValue(r, kFirstStaffColumn + c, static_cast<double>(StaffOf(in, c)));
        }
    }
    // CellChanged is connected only after every value has been set, so filling the grid never
    // reaches OnCellChanged.
    RefreshApplications();
    connect(model_, &SheetModel::CellChanged, this, &CurrentWorksSheet::OnCellChanged);
    connect(model_, &SheetModel::EntryRefused, this,
            [this](int, int, const QString& why) { emit EntryRefused(why); });
}

void CurrentWorksSheet::RefreshApplications() {
    if (!model_ || !works_)
        return;
    for (int w = 0; w < kWorkTypes; ++w) {
        // Only the first WorkTypeRow, the base period, decides. With no rows at all, every work
        // type counts as not applied for and is locked.
        const bool applied =
            !works_->empty() && works_->front().blocks[static_cast<std::size_t>(w)].applied != 0;
        const int r = RowOf(w);
        model_->SetValue(r, kAppliedColumn, applied ? QStringLiteral("申請") : QString());
        // A row that is not applied for has both its amounts and its staff counts locked.
        for (int c = kFirstPrimeColumn; c < kColumns; ++c)
            model_->SetLocked(r, c, !applied);
    }
}

void CurrentWorksSheet::OnCellChanged(int row, int column) {
    // The work type is the row less the caption rows; for example, row 2 is work type 0.
    const int w = row - kCaptionRows;
    // Caption rows, rows beyond the work types and the code, label and application columns are
    // never written back.
    if (!row_ || w < 0 || w >= kWorkTypes || column < kFirstPrimeColumn)
        return;
    CurrentWorkTypeInputs& in = row_->workTypes[static_cast<std::size_t>(w)];
    const double value = model_->Number(row, column);
    if (column < kFirstStaffColumn) {
        // Column 3 goes to index 0 (当期), column 4 to 前期 and column 5 to 前々期.
        in.元請完成工事高[static_cast<std::size_t>(column - kFirstPrimeColumn)] = value;
    } else {
        // The count is cast to a 16-bit integer, so any fraction is dropped.
        StaffOf(in, column - kFirstStaffColumn) = static_cast<std::int16_t>(value);
    }
    emit Edited();
}

}  // namespace dorvo::ui
