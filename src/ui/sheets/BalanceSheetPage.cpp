/*
 * Lays out a column of checkable period buttons beside the assets and liabilities views. The
 * buttons sit in one QButtonGroup, so checking one unchecks the other. ShowSheet hands the views a
 * sheet's models and shows one button per period, and moving the current cell in either view
 * checks the button of that cell's period. MarkPeriod recolours and recaptions a button when its
 * period does not balance, and a click on a button is passed on as IndicatorClicked with its slot.
 */
#include "ui/sheets/BalanceSheetPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/sheets/BalanceSheetSheet.h"
#include "ui/grid/SheetView.h"
#include "ui/grid/StatementGrid.h"

namespace dorvo::ui {

namespace {
const QString kIndicatorStyle = QStringLiteral("QPushButton { font-size: %1pt; %2 }");
constexpr int kIndicatorPoints = 10;
}  // namespace

BalanceSheetPage::BalanceSheetPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("balanceSheet"));
    // The indicators stand beside the grids, so that the grids keep the height their lines need.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    // Slot 2 (前期) first, as the period columns run oldest first.
    for (int slot : {2, 1}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("balanceIndicator%1").arg(slot));
        b->setCheckable(true);
        b->setFixedSize(120, 64);
        group->addButton(b);
        connect(b, &QPushButton::clicked, this, [this, slot] { emit IndicatorClicked(slot); });
        buttons->addWidget(b);
        // Inserting at the front reverses the loop order. Slot 2 goes in first, then slot 1 ahead
        // of it, which leaves indicators_ as slot 1, slot 2, while the layout shows slot 2 on top.
        indicators_.insert(indicators_.begin(), b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    assets_ = new SheetView(this);
    assets_->setObjectName(QStringLiteral("assets"));
    liabilities_ = new SheetView(this);
    liabilities_->setObjectName(QStringLiteral("liabilities"));
    layout->addWidget(assets_, 1);
    layout->addWidget(liabilities_, 1);
    // Both buttons get their normal captions and style before any sheet is shown.
    for (int slot = 1; slot <= 2; ++slot)
        MarkPeriod(slot, std::nullopt);
}

void BalanceSheetPage::ShowSheet(BalanceSheetSheet* sheet) {
    slots_ = sheet->Slots();
    const SheetLayout layout = StatementLayout(static_cast<int>(kAssetLines.size()), slots_);
    assets_->SetSheet(sheet->Assets(), layout);
    liabilities_->SetSheet(sheet->Liabilities(), layout);
    for (SheetView* v : {assets_, liabilities_}) {
        connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { ChoosePeriodOfColumn(current.column()); });
    }
    // A sheet with one period hides the slot 2 button, and with two periods both buttons show.
    for (std::size_t i = 0; i < indicators_.size(); ++i)
        indicators_[i]->setVisible(static_cast<int>(i) < slots_);
}

QPushButton* BalanceSheetPage::Indicator(int slot) const {
    // Out-of-range slots give nullptr. These include whatever SlotOfColumn returns for a column
    // that belongs to no period, so callers skip such columns.
    return slot >= 1 && slot <= static_cast<int>(indicators_.size())
               ? indicators_[static_cast<std::size_t>(slot - 1)]
               : nullptr;
}

void BalanceSheetPage::MarkPeriod(int slot, const std::optional<UnbalancedMarks>& marks) {
    QPushButton* b = Indicator(slot);
    if (!b)
        return;
    const QString normal = slot == 1 ? QStringLiteral("基準決算") : QStringLiteral("基準決算の\n前期");
    const QString text = marks ? QString::fromStdString(marks->buttonCaption) : normal;
    // The previous period's three lines need a smaller font than the base period's two.
    const int points = marks && slot == 2 ? kIndicatorPoints - 2 : kIndicatorPoints;
    const QString style = kIndicatorStyle.arg(points).arg(
        marks ? QStringLiteral("color: white; font-weight: bold; background-color: rgb(210, 0, 0); border: "
                               "1px solid rgb(120, 0, 0); border-radius: 3px;")
              : QString());
    // Text and style are set only when they differ, so marking a period again with the same state
    // does not reapply the style sheet.
    if (b->text() != text)
        b->setText(text);
    if (b->styleSheet() != style)
        b->setStyleSheet(style);
}

void BalanceSheetPage::ChoosePeriodOfColumn(int column) {
    const int slot = SlotOfColumn(slots_, column);
    if (QPushButton* b = Indicator(slot))
        b->setChecked(true);
}

}  // namespace dorvo::ui
