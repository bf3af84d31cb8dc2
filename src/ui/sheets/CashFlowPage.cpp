/*
 * Shows a cash-flow statement as a caption-and-amount grid under a frozen caption row, with its
 * diagnosis in a read-only box beside it. Show rebuilds the statement from the record and refills
 * every line. A click on a line keeps its definition for the next kDefinitionTicks calls of
 * NextStatus; after that the status shows the cash difference again.
 */
#include "ui/sheets/CashFlowPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

// The lines that sum up others: Ⅰ, Ⅱ, Ⅰ＋Ⅱ, Ⅲ, the change in cash and the closing cash.
constexpr int kTotalLines[] = {14, 21, 22, 30, 31, 33};

bool IsTotal(int line) {
    return std::find(std::begin(kTotalLines), std::end(kTotalLines), line) != std::end(kTotalLines);
}

SheetLayout GridLayout() {
    SheetLayout l;
    l.columnWidths = {TwipsToPixels(4800), TwipsToPixels(1700)};
    // Rows a little lower than the statements' so that the whole statement fits a usual window.
    l.rowHeights.assign(kCashFlowLines + 1, TwipsToPixels(270));
    l.frozenRows = 1;
    return l;
}

}  // namespace

CashFlowPage::CashFlowPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cashFlow"));
    // The grid has one row more than the statement has lines, because row 0 holds the captions and
    // line n sits in row n + 1.
    grid_ = new SheetModel(kCashFlowLines + 1, ColumnCount, this);
    grid_->SetCell(0, CaptionColumn, CaptionCell());
    grid_->SetValue(0, CaptionColumn, QStringLiteral("科　目"));
    grid_->SetCell(0, AmountColumn, CaptionCell());
    view_ = new SheetView(this);
    view_->setObjectName(QStringLiteral("SpreadCfs"));
    view_->setFont(QFont(QStringLiteral("IPAPGothic"), 11));
    view_->SetSheet(grid_, GridLayout());
    // The lines scroll below their caption when the tab is shorter than they are.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view is fixed at its preferred width so that the comment column, added with stretch 1,
    // takes the remaining width.
    view_->setFixedWidth(view_->sizeHint().width());
    heading_ = new QLabel(QString::fromUtf8(kCashFlowTitle), this);
    heading_->setFont(QFont(QStringLiteral("IPAPGothic"), 13, QFont::Bold));
    comment_ = new QPlainTextEdit(this);
    comment_->setObjectName(QStringLiteral("cashFlowComment"));
    comment_->setReadOnly(true);
    comment_->setFont(QFont(QStringLiteral("IPAPGothic"), 11));
    comment_->setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto* row = new QHBoxLayout;
    row->addWidget(view_);
    auto* commentColumn = new QVBoxLayout;
    commentColumn->addWidget(new QLabel(QStringLiteral("コメント"), this));
    commentColumn->addWidget(comment_, 1);
    row->addLayout(commentColumn, 1);
    layout->addLayout(row, 1);
    connect(view_, &SheetView::clicked, this, [this](const QModelIndex& i) { OnClicked(i.row()); });
}

void CashFlowPage::Show(const PeriodRecord& record, bool simulation) {
    // A slot the record lacks gives a default value, so a record without a previous period still
    // builds a statement.
    const auto at = [](const auto& rows, std::size_t slot) {
        return slot < rows.size() ? rows[slot] : typename std::decay_t<decltype(rows)>::value_type{};
    };
    column_ = simulation ? CashFlowColumn::Simulation : CashFlowColumn::Base;
    statement_ = BuildCashFlow(at(record.income, 0), at(record.balance, 0), at(record.income, 1),
                               at(record.balance, 1));
    grid_->SetValue(0, AmountColumn, QString::fromUtf8(CashFlowColumnLabel(column_)));
    for (int line = 0; line < kCashFlowLines; ++line) {
        const CashFlowLine& l = statement_.lines[static_cast<std::size_t>(line)];
        const int row = RowOfLine(line);
        grid_->SetCell(row, CaptionColumn, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        grid_->SetValue(row, CaptionColumn, QString::fromUtf8(l.caption));
        // A line without an amount is a heading: its amount cell is styled as a caption and
        // emptied, so no number from an earlier Show stays.
        if (!l.amount) {
            grid_->SetCell(row, AmountColumn, CaptionCell());
            grid_->SetValue(row, AmountColumn, QVariant());
            continue;
        }
        SheetCell amount = FigureCell();
        // Totals get the locked background, which sets them apart.
        if (IsTotal(line))
            amount.back = kLockedBack;
        grid_->SetCell(row, AmountColumn, amount);
        grid_->SetValue(row, AmountColumn, *l.amount);
    }
    comment_->setPlainText(QString::fromStdString(CashFlowDiagnosis(statement_)));
}

void CashFlowPage::OnClicked(int row) {
    // Row 0, the caption row, gives line -1 and is ignored, as are rows past the last line.
    const int line = row - 1;
    if (line < 0 || line >= kCashFlowLines)
        return;
    definition_ = QString::fromUtf8(statement_.lines[static_cast<std::size_t>(line)].definition);
    definitionTicks_ = kDefinitionTicks;
}

QString CashFlowPage::NextStatus() {
    // Each call uses one tick: after a click the next 10 calls return the definition, and the 11th
    // returns the difference.
    if (definitionTicks_ > 0) {
        --definitionTicks_;
        return definition_;
    }
    return QString::fromStdString(CashFlowDifferenceText(statement_));
}

}  // namespace dorvo::ui
