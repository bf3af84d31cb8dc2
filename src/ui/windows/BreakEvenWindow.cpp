/*
 * Builds the break-even window: two cost grids (fixed and variable) filled from a CostSplit that
 * the constructor derives from the base and previous income statements, a two-column result table,
 * a chart and four command buttons. An edit in a cost grid goes through OnCostChanged into split_,
 * and ShowLists writes split_ back into both grids. Recompute sums each list, asks
 * ComputeBreakEven for the figures, writes them into the result table and hands sales, fixed
 * costs, variable ratio and break-even point to the chart. The constructor fills the lists and
 * computes once, so the window opens with figures shown.
 */
#include "ui/windows/BreakEvenWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/windows/BreakEvenChart.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

namespace {

// The set value is the grid's own computation: locked, light green.
const QColor kValueBack{182, 228, 182};
// Every grid row gets this one height, caption row included, because Layout assigns it to all the
// rows it is given.
const int kRowHeight = TwipsToPixels(330);
// The figures the chart takes besides sales and fixed costs.
constexpr std::size_t kVariableRatioFigure = 10;  // 変動費率
constexpr std::size_t kBreakEvenFigure = 13;      // 損益分岐点

QFont GridFont() {
    return QFont(QStringLiteral("IPAPGothic"), 10);
}

// Keeps the column widths as given, gives every row the same height and freezes row 0, the caption
// row.
SheetLayout Layout(std::vector<int> widths, int rows) {
    SheetLayout l;
    l.columnWidths = std::move(widths);
    l.rowHeights.assign(static_cast<std::size_t>(rows), kRowHeight);
    l.frozenRows = 1;
    return l;
}

// Starts with an empty entry so that a row can be set back to no item. Picking that entry makes
// OnCostChanged pass an empty label to Choose.
QStringList CostChoices() {
    QStringList items{QString()};
    for (const char* label : CostItemLabels())
        items << QString::fromUtf8(label);
    return items;
}

// An amount cell without digit grouping, limited to 0 to 100, for the 乗数(%) column.
SheetCell MultiplierCell() {
    SheetCell c = AmountCell();
    c.grouping = false;
    c.min = 0;
    c.max = 100;
    return c;
}

// An empty QVariant leaves the cell blank instead of showing 0.
QVariant Blank(bool blank, double value) {
    return blank ? QVariant() : QVariant(value);
}

}  // namespace

// split_ is built here from both periods, so every new window starts from the split
// CostItemBalances gives and never from earlier edits.
BreakEvenWindow::BreakEvenWindow(const IncomeStatementRow& income, const IncomeStatementRow& previous,
                                 QWidget* parent)
    : QWidget(parent), income_(income), split_(CostItemBalances(income, previous)) {
    setObjectName(QStringLiteral("Form財務分析"));
    setWindowTitle(QStringLiteral("損益分岐点分析"));
    fixed_ = MakeCostGrid(CostList::Fixed);
    variable_ = MakeCostGrid(CostList::Variable);
    fixedView_ = MakeCostView("SpreadAnaCostKotei", fixed_);
    variableView_ = MakeCostView("SpreadAnaCostHendou", variable_);

    // One caption row plus one row per figure. Rows 1 to kBreakEvenFigures are left for Recompute
    // to fill.
    results_ = new SheetModel(kBreakEvenFigures + 1, ResultColumnCount, this);
    results_->SetCell(0, CaptionColumn, CaptionCell());
    results_->SetValue(0, CaptionColumn, QStringLiteral("摘　要"));
    results_->SetCell(0, ResultValueColumn, CaptionCell());
    results_->SetValue(0, ResultValueColumn, QStringLiteral("結　果"));
    resultView_ = new SheetView(this);
    resultView_->setObjectName(QStringLiteral("vaSpreadAna"));
    resultView_->setFont(GridFont());
    resultView_->SetSheet(results_,
                          Layout({TwipsToPixels(2200), TwipsToPixels(1500)}, kBreakEvenFigures + 1));
    resultView_->FixToDesign();
    chart_ = new BreakEvenChart(this);

    // Captions follow the Button enum order, because buttons_ and the Command1_N object names use
    // the same index.
    static const char* const kButtons[ButtonCount] = {"表示", "プレビュー", "印刷", "閉じる"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int b = 0; b < ButtonCount; ++b) {
        buttons_[b] = new QPushButton(QString::fromUtf8(kButtons[b]), this);
        buttons_[b]->setObjectName(QStringLiteral("Command1_%1").arg(b));
        buttons->addWidget(buttons_[b]);
    }
    connect(buttons_[Show], &QPushButton::clicked, this, &BreakEvenWindow::Recompute);
    connect(buttons_[Preview], &QPushButton::clicked, this, &BreakEvenWindow::PreviewRequested);
    connect(buttons_[Print], &QPushButton::clicked, this, &BreakEvenWindow::PrintRequested);
    connect(buttons_[Close], &QPushButton::clicked, this, [this] { CloseWindowOf(this); });

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("固定費"), this));
    lists->addWidget(fixedView_);
    lists->addSpacing(8);
    lists->addWidget(new QLabel(QStringLiteral("変動費"), this));
    lists->addWidget(variableView_);
    lists->addStretch();
    auto* table = new QVBoxLayout;
    auto* unit = new QLabel(QStringLiteral("(単位：千円)"), this);
    unit->setObjectName(QStringLiteral("Label2"));
    table->addWidget(unit, 0, Qt::AlignRight);
    table->addWidget(resultView_);
    table->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(lists);
    body->addLayout(table);
    body->addWidget(chart_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    CloseOnEscape(this);

    // Fills both lists from split_ and computes once, so the window opens with its grids, table
    // and chart already filled.
    ShowLists();
    Recompute();
}

// The list is captured in the CellChanged handler, so one OnCostChanged serves both grids. Row 0
// holds the four heads, and rows 1 to kCostListRows each get a label dropdown, a balance, a
// multiplier from 0 to 100 and a green value cell.
SheetModel* BreakEvenWindow::MakeCostGrid(CostList list) {
    auto* m = new SheetModel(kCostListRows + 1, CostColumnCount, this);
    static const char* const kHeads[CostColumnCount] = {"科　目", "当期残高", "乗数(%)", "設定値"};
    for (int c = 0; c < CostColumnCount; ++c) {
        m->SetCell(0, c, CaptionCell());
        m->SetValue(0, c, QString::fromUtf8(kHeads[c]));
    }
    SheetCell label = ListCell(CostChoices());
    label.alignment = Qt::AlignVCenter | Qt::AlignLeft;
    SheetCell value = FigureCell();
    value.back = kValueBack;
    for (int r = 1; r <= kCostListRows; ++r) {
        m->SetCell(r, LabelColumn, label);
        m->SetCell(r, BalanceColumn, FigureCell());
        m->SetCell(r, MultiplierColumn, MultiplierCell());
        m->SetCell(r, ValueColumn, value);
    }
    connect(m, &SheetModel::CellChanged, this, [this, list](int r, int c) { OnCostChanged(list, r, c); });
    return m;
}

SheetView* BreakEvenWindow::MakeCostView(const char* name, SheetModel* model) {
    auto* v = new SheetView(this);
    v->setObjectName(QString::fromLatin1(name));
    v->setFont(GridFont());
    v->SetSheet(model,
                Layout({TwipsToPixels(2600), TwipsToPixels(1200), TwipsToPixels(800), TwipsToPixels(1200)},
                       kCostListRows + 1));
    v->FixToDesign();
    return v;
}

// Rewrites every row of both grids from split_ and expects each list to hold at least
// kCostListRows entries. A row with no label blanks its balance and value, and also its multiplier
// unless that is non-zero, so a multiplier set on an empty row stays visible.
void BreakEvenWindow::ShowLists() {
    for (CostList list : {CostList::Fixed, CostList::Variable}) {
        SheetModel* m = CostGrid(list);
        const auto& entries = split_.List(list);
        for (int i = 0; i < kCostListRows; ++i) {
            const CostEntry& e = entries[static_cast<std::size_t>(i)];
            const int row = i + 1;
            const bool empty = e.label.empty();
            m->SetValue(row, LabelColumn, QString::fromStdString(e.label));
            m->SetValue(row, BalanceColumn, Blank(empty, e.balance));
            m->SetValue(row, MultiplierColumn, Blank(empty && e.multiplier == 0, e.multiplier));
            m->SetValue(row, ValueColumn, Blank(empty, e.Value()));
        }
    }
}

// Rows outside 1 to kCostListRows are ignored, and grid row r maps to split index r-1 (row 3 is
// entry 2). A new label updates split_ and the lists but leaves the figures for 表示. A multiplier
// change recomputes at once. Edits to the balance and value columns do nothing.
void BreakEvenWindow::OnCostChanged(CostList list, int row, int column) {
    if (row < 1 || row > kCostListRows)
        return;
    SheetModel* m = CostGrid(list);
    if (column == LabelColumn) {
        split_.Choose(list, row - 1, m->Value(row, column).toString().trimmed().toStdString());
        ShowLists();
    } else if (column == MultiplierColumn) {
        split_.SetMultiplier(list, row - 1, m->Number(row, column));
        ShowLists();
        Recompute();
    }
}

// F and V are the sums of the two lists. Each result row gets its cell type set again on every
// call, because a figure can switch between a number and text: a Multiple gets FigureCell(1) and
// any other numeric kind FigureCell(0).
void BreakEvenWindow::Recompute() {
    const double F = split_.Sum(CostList::Fixed);
    const double V = split_.Sum(CostList::Variable);
    const auto figures = ComputeBreakEven(income_, F, V);
    for (int i = 0; i < kBreakEvenFigures; ++i) {
        const BreakEvenFigure& f = figures[static_cast<std::size_t>(i)];
        const int row = i + 1;
        results_->SetCell(row, CaptionColumn, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        results_->SetValue(row, CaptionColumn, QString::fromUtf8(f.caption));
        if (f.value && f.kind != FigureKind::Percent) {
            results_->SetCell(row, ResultValueColumn, FigureCell(f.kind == FigureKind::Multiple ? 1 : 0));
            results_->SetValue(row, ResultValueColumn, *f.value);
        } else {
            // A percentage is shown as printed; a figure that cannot be computed as "―".
            results_->SetCell(row, ResultValueColumn, FigureTextCell());
            results_->SetValue(row, ResultValueColumn, QString::fromStdString(PrintedText(f)));
        }
    }
    BreakEvenPlot plot;
    plot.sales = income_.売上高計;
    plot.fixedCosts = F;
    // A missing variable ratio is drawn as 0. A missing break-even point is passed to the chart as
    // absent.
    plot.variableRatio = figures[kVariableRatioFigure].value.value_or(0);
    plot.breakEven = figures[kBreakEvenFigure].value;
    plot.scale = BreakEvenChartScale(income_.売上高計);
    chart_->SetPlot(plot);
}

// figure counts from 0, and the +1 skips the caption row, so figure 13 is read from row 14.
QString BreakEvenWindow::ResultText(int figure) const {
    return results_->DisplayText(figure + 1, ResultValueColumn);
}

QString BreakEvenWindow::ResultCaption(int figure) const {
    return results_->DisplayText(figure + 1, CaptionColumn);
}

// Emits Closed on every close, whatever started it, and then lets QWidget finish the close.
void BreakEvenWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

}  // namespace dorvo::ui
