/*
 * Builds a sheet with one caption row and one row per slip line, and keeps three labels under it
 * with the debit total, the credit total and their difference. Account cells offer the slip's
 * accounts, and amount cells refuse negatives. Every cell change recomputes the totals from
 * Lines() and then reports the edit as a line index, while Show fills the grid from program data.
 * Line numbers start at 0 and sit one sheet row lower, through RowOf and LineOf.
 */
#include "ui/journal/SlipGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/NumberMask.h"
#include "ui/journal/AccountListCell.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

const int kRowHeight = TwipsToPixels(300);

SheetCell SlipAmountCell() {
    SheetCell c = AmountCell();
    c.min = 0;  // amounts are typed as positive numbers
    return c;
}

}  // namespace

SlipGrid::SlipGrid(int lines, QWidget* parent)
    : QWidget(parent),
      lines_(lines),
      model_(new SheetModel(lines + 1, ColumnCount, this)),
      view_(new SheetView(this)) {
    const QStringList captions = {QStringLiteral("借方科目"), QStringLiteral("金　　額"),
                                  QStringLiteral("貸方科目"), QStringLiteral("金　　額"),
                                  QStringLiteral("摘　　　　　　要")};
    for (int c = 0; c < ColumnCount; ++c) {
        model_->SetCell(0, c, CaptionCell());
        model_->SetValue(0, c, captions[c]);
    }
    const QStringList accounts = SlipAccountItems();
    for (int l = 0; l < lines_; ++l) {
        model_->SetCell(RowOf(l), DebitAccount, AccountCell(accounts));
        model_->SetCell(RowOf(l), CreditAccount, AccountCell(accounts));
        model_->SetCell(RowOf(l), DebitAmount, SlipAmountCell());
        model_->SetCell(RowOf(l), CreditAmount, SlipAmountCell());
    }
    view_->setObjectName(QStringLiteral("slipLines"));
    view_->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    view_->setItemDelegate(new AccountDelegate(view_));
    // A slip has so many lines: typing never runs on into its first line again.
    view_->SetStopAtEnd(true);
    SheetLayout layout;
    layout.columnWidths = {TwipsToPixels(3300), TwipsToPixels(1500), TwipsToPixels(3300), TwipsToPixels(1500),
                           TwipsToPixels(3600)};
    // There is one height per sheet row, the caption row included, so FullHeight covers every
    // line.
    layout.rowHeights.assign(static_cast<std::size_t>(lines_ + 1), kRowHeight);
    layout.frozenRows = 1;
    view_->SetSheet(model_, layout);
    // Every line in view, the totals right below it.
    view_->setMinimumHeight(view_->FullHeight() + 2);
    view_->setMaximumHeight(view_->FullHeight() + 2);
    // Totals are refreshed before LineEdited goes out, so a handler already sees the new totals. A
    // change in the caption row would be reported as line -1.
    connect(model_, &SheetModel::CellChanged, this, [this](int row, int column) {
        ShowTotals();
        emit LineEdited(LineOf(row), column);
    });

    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    const char* captionsOfTotals[TotalLineCount] = {"借方合計", "貸方合計", "貸借差額"};
    for (int t = 0; t < TotalLineCount; ++t) {
        totals->addWidget(new QLabel(QString::fromUtf8(captionsOfTotals[t]), this));
        totals_[t] = new QLabel(this);
        totals_[t]->setObjectName(QStringLiteral("slipTotal%1").arg(t));
        totals_[t]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        totals_[t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals_[t]->setMinimumWidth(TwipsToPixels(1500));
        totals->addWidget(totals_[t]);
    }
    auto* layoutAll = new QVBoxLayout(this);
    layoutAll->setContentsMargins(0, 0, 0, 0);
    layoutAll->addWidget(view_);
    layoutAll->addLayout(totals);
    ShowTotals();
}

void SlipGrid::Show(const std::vector<SlipLine>& lines) {
    for (int l = 0; l < lines_; ++l) {
        const int row = RowOf(l);
        const bool has = l < static_cast<int>(lines.size());
        const SlipLine line = has ? lines[static_cast<std::size_t>(l)] : SlipLine{};
        const auto text = [](const std::string& s) {
            return s.empty() ? QVariant() : QVariant(QString::fromStdString(s));
        };
        const auto amount = [](const std::string& account, double v) {
            // An amount cell is left blank only when its account is empty and its amount is zero.
            // A zero under an account shows as 0, and a nonzero amount shows even without an
            // account.
            return account.empty() && v == 0 ? QVariant() : QVariant(v);
        };
        model_->SetValue(row, DebitAccount, text(line.debitAccount));
        model_->SetValue(row, DebitAmount, amount(line.debitAccount, line.debitAmount));
        model_->SetValue(row, CreditAccount, text(line.creditAccount));
        model_->SetValue(row, CreditAmount, amount(line.creditAccount, line.creditAmount));
        model_->SetValue(row, Memo, text(line.memo));
    }
    ShowTotals();
}

SlipLine SlipGrid::Line(int line) const {
    const int row = RowOf(line);
    SlipLine l;
    l.debitAccount = model_->Value(row, DebitAccount).toString().toStdString();
    l.debitAmount = model_->Number(row, DebitAmount);
    l.creditAccount = model_->Value(row, CreditAccount).toString().toStdString();
    l.creditAmount = model_->Number(row, CreditAmount);
    l.memo = model_->Value(row, Memo).toString().toStdString();
    return l;
}

std::vector<SlipLine> SlipGrid::Lines() const {
    std::vector<SlipLine> out;
    std::size_t used = 0;
    for (int l = 0; l < lines_; ++l) {
        out.push_back(Line(l));
        const SlipLine& x = out.back();
        if (!x.debitAccount.empty() || !x.creditAccount.empty() || x.debitAmount != 0 ||
            x.creditAmount != 0 || !x.memo.empty())
            used = out.size();
    }
    out.resize(used);
    return out;
}

void SlipGrid::SetLocked(bool locked) {
    locked_ = locked;
    // Only the line rows are locked. The caption row is left as it is.
    for (int l = 0; l < lines_; ++l) {
        for (int c = 0; c < ColumnCount; ++c)
            model_->SetLocked(RowOf(l), c, locked);
    }
}

QString SlipGrid::TotalText(TotalLine line) const {
    return totals_[line]->text();
}

// Each value that is below zero, including a difference of either sign that SlipTotals yields, is
// drawn in red. The red is cleared again on the next refresh once the value is not negative.
void SlipGrid::ShowTotals() {
    Slip shown;
    shown.lines = Lines();
    const SlipTotals t = TotalsOf(shown);
    const double values[TotalLineCount] = {t.debit, t.credit, t.Difference()};
    for (int t = 0; t < TotalLineCount; ++t) {
        totals_[t]->setText(QString::fromStdString(FormatMask(values[t], "###,###,##0")));
        totals_[t]->setStyleSheet(values[t] < 0 ? QStringLiteral("color: red;") : QString());
    }
}

}  // namespace dorvo::ui
