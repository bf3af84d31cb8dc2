/*
 * Shows, for each work type of the base period, the current completed works beside a hand-typed
 * change and an automatically distributed change, with their resulting balances and a total row.
 * The automatic column is filled once in the constructor from DistributeCompletedWorks; every cell
 * change then recomputes the result columns and the totals through ShowResults. On OK the change
 * column of the chosen method is checked against the journal amount and, if it passes, kept in
 * changes_ for the caller to read after exec returns.
 */
#include "ui/journal/CompletedWorksDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounts/SheetLines.h"
#include "base/NumberMask.h"
#include "ui/journal/JournalTexts.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

using D = CompletedWorksDialog;

// Turns a work-type index into the size_t index used by the per-type amount arrays.
std::size_t At(int workType) {
    return static_cast<std::size_t>(workType);
}

}  // namespace

CompletedWorksDialog::CompletedWorksDialog(const WorkTypeRow& base, double journalAmount, Prompter& prompter,
                                           QWidget* parent)
    : QDialog(parent),
      journal_(journalAmount),
      prompter_(prompter),
      grid_(new SheetModel(kTotalRow + 1, ColumnCount, this)),
      view_(new SheetView(this)) {
    setObjectName(QStringLiteral("completedWorksChange"));
    setWindowTitle(QString::fromUtf8(journal::kWorksTitle));
    Fill(base);
    view_->setObjectName(QStringLiteral("worksChange"));
    view_->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    SheetLayout layout;
    // Widths follow the Column order: the code, name and applied columns, then one equal width for
    // each of the five amount columns from Current on.
    layout.columnWidths = {TwipsToPixels(700), TwipsToPixels(3000), TwipsToPixels(600)};
    for (int c = Current; c < ColumnCount; ++c)
        layout.columnWidths.push_back(TwipsToPixels(1400));
    layout.rowHeights.assign(kTotalRow + 1, TwipsToPixels(270));
    // The caption row is twice as high, for the two-line captions.
    layout.rowHeights[0] = TwipsToPixels(540);
    // The caption row and the code and name columns stay in view while scrolling.
    layout.frozenRows = 1;
    layout.frozenColumns = 2;
    view_->SetSheet(grid_, layout);
    connect(grid_, &SheetModel::CellChanged, this, &CompletedWorksDialog::ShowResults);

    auto* options = new QGroupBox(QStringLiteral("完成工事高データへの反映方法"), this);
    manual_ = new QRadioButton(QStringLiteral("手入力データ"), options);
    automatic_ = new QRadioButton(QStringLiteral("自動計算"), options);
    automatic_->setChecked(true);
    auto* optionLayout = new QHBoxLayout(options);
    optionLayout->addWidget(manual_);
    optionLayout->addWidget(automatic_);
    ok_ = new QPushButton(QStringLiteral("(&O)OK"), this);
    cancel_ = new QPushButton(QStringLiteral("(&C)キャンセル"), this);
    // With neither button an auto-default, Enter typed in the grid does not close the dialog.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &CompletedWorksDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CompletedWorksDialog::reject);
    auto* journal = new QLabel(
        QStringLiteral("仕訳金額　") + QString::fromStdString(FormatMask(journal_, "###,###,##0")), this);
    journal->setObjectName(QStringLiteral("journalAmount"));
    auto* below = new QHBoxLayout;
    below->addWidget(options);
    below->addWidget(journal);
    below->addStretch(1);
    below->addWidget(ok_);
    below->addWidget(cancel_);
    auto* all = new QVBoxLayout(this);
    all->addWidget(view_, 1);
    all->addLayout(below);
    resize(view_->DesignedWidth() + 60, view_->FullHeight() + 110);

    // The current balances are the completed amounts of each type in the base row, the input of
    // the automatic distribution.
    WorkTypeAmounts current{};
    for (int w = 0; w < kWorkTypeCount; ++w)
        current[At(w)] = base.blocks[At(w)].completed;
    // No distribution comes back when it cannot be computed; the user is told, and the automatic
    // change cells stay without values, which ShowResults then skips.
    if (const auto automatic = DistributeCompletedWorks(current, journal_)) {
        for (int w = 0; w < kWorkTypeCount; ++w)
            grid_->SetValue(RowOf(w), AutoChange, (*automatic)[At(w)]);
    } else {
        prompter_.Show({journal::kWorksZero, journal::kTitleWorksZero, NoticeIcon::Exclamation});
    }
    // Fills the result and total columns once for the initial state, before any cell has changed.
    ShowResults();
}

void CompletedWorksDialog::Fill(const WorkTypeRow& base) {
    // One caption per Column, in enum order; a newline splits a caption over the two lines of the
    // tall caption row.
    const QStringList captions = {QStringLiteral("業種\nコード"),
                                  QStringLiteral("建設工事の種類"),
                                  QStringLiteral("申請"),
                                  QStringLiteral("現状残高"),
                                  QStringLiteral("増減金額\n（手入力）"),
                                  QStringLiteral("結果残高\n（手入力）"),
                                  QStringLiteral("増減金額\n（自動計算）"),
                                  QStringLiteral("結果残高\n（自動計算）")};
    for (int c = 0; c < ColumnCount; ++c) {
        grid_->SetCell(0, c, CaptionCell());
        grid_->SetValue(0, c, captions[c]);
    }
    // Work type w sits on row w + 1: type 0 on row 1, type 31 on row 32.
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const int row = RowOf(w);
        const WorkTypeBlock& b = base.blocks[At(w)];
        grid_->SetCell(row, Code, CaptionCell());
        grid_->SetValue(row, Code, QString::fromUtf8(kWorkTypeLines[At(w)].code));
        grid_->SetCell(row, Name, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        grid_->SetValue(row, Name, QString::fromUtf8(kWorkTypeLines[At(w)].label));
        grid_->SetCell(row, Applied, LabelCell());
        // The applied column only marks a type whose applied flag is non-zero; it holds no number.
        grid_->SetValue(row, Applied, b.applied != 0 ? QStringLiteral("申請") : QString());
        grid_->SetCell(row, Current, AmountCell(true));
        grid_->SetValue(row, Current, b.completed);
        // Only a type applied for takes a change by hand.
        grid_->SetCell(row, ManualChange, AmountCell(b.applied == 0));
        for (int c : {ManualResult, AutoChange, AutoResult})
            grid_->SetCell(row, c, AmountCell(true));
    }
    // The total row has no code and no applied mark; only its name cell and its amount cells carry
    // values.
    grid_->SetCell(kTotalRow, Code, CaptionCell());
    grid_->SetCell(kTotalRow, Name, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
    grid_->SetValue(kTotalRow, Name, QStringLiteral("合　　　計"));
    grid_->SetCell(kTotalRow, Applied, LabelCell());
    for (int c = Current; c < ColumnCount; ++c)
        grid_->SetCell(kTotalRow, c, AmountCell(true));
}

// Collects one column's numbers in work-type order, in the form the distribution functions take.
WorkTypeAmounts CompletedWorksDialog::ColumnAmounts(int column) const {
    WorkTypeAmounts a{};
    for (int w = 0; w < kWorkTypeCount; ++w)
        a[At(w)] = grid_->Number(RowOf(w), column);
    return a;
}

void CompletedWorksDialog::ShowResults() {
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const int row = RowOf(w);
        // Each manual result is the current amount plus the typed change: 5,000 current and -1,200
        // typed give 3,800.
        grid_->SetValue(row, ManualResult, grid_->Number(row, Current) + grid_->Number(row, ManualChange));
        // Without an automatic distribution (no completed works) its columns stay empty.
        if (grid_->Value(row, AutoChange).isValid())
            grid_->SetValue(row, AutoResult, grid_->Number(row, Current) + grid_->Number(row, AutoChange));
    }
    // The of-which types are parts of their parents': the totals count them once.
    for (int c = Current; c < ColumnCount; ++c)
        grid_->SetValue(kTotalRow, c, DistributionTotal(ColumnAmounts(c)));
}

void CompletedWorksDialog::accept() {
    const bool byHand = manual_->isChecked();
    // The manual method with a zero total of manual results is refused before any other check, and
    // the dialog stays open.
    if (byHand && DistributionTotal(ColumnAmounts(ManualResult)) == 0) {
        prompter_.Show({journal::kWorksNoManual, journal::kTitleWorksManual, NoticeIcon::Exclamation});
        return;
    }
    // The changes, not the results, are what is checked against the journal amount and what OK
    // hands on.
    const WorkTypeAmounts changes = ColumnAmounts(byHand ? ManualChange : AutoChange);
    if (!CanApplyDistribution(changes, journal_)) {
        // A distribution that does not add up to the slip's amount is never applied: the user
        // corrects it or stops.
        const auto ask = [this](const char* text) {
            return prompter_.Confirm(
                {text, journal::kTitleWorksMismatch, NoticeIcon::Critical, NoticeButtons::OkCancel});
        };
        // Only OK to both questions cancels the whole dialog; cancelling either question returns
        // to the grid with nothing applied.
        if (ask(journal::kWorksMismatch) && ask(journal::kWorksMismatchStop))
            reject();
        return;
    }
    // changes_ is set only here, so it stays empty after a cancel or any refusal.
    changes_ = changes;
    QDialog::accept();
}

}  // namespace dorvo::ui
