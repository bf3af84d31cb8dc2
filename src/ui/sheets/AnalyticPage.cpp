/*
 * Builds two caption-headed grids, one for the income-statement lines and one for the
 * balance-sheet lines, and fills them from the analytic statements of two record slots. MakeGrid,
 * GridLayout and NewView set up each grid's captions, spans and sizes once. Show then builds a
 * statement per slot, and ShowPeriod splits its lines between the grids, writing amount and share
 * into one column pair. Each Show replaces every line's amount and share cells, so shading or red
 * from an earlier showing does not linger.
 */
#include "ui/sheets/AnalyticPage.h"

#include <QHBoxLayout>

#include "accounts/AnalyticStatement.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

// The totals stand out as computed lines.
bool IsTotal(const std::string& key) {
    // Keys are compared exactly, and any key not listed here is drawn as an ordinary line.
    return key == "totalRevenue" || key == "totalCost" || key == "totalAssets" || key == "totalLiabilities" ||
           key == "totalCapital" || key == "liabilitiesAndCapital";
}

SheetModel* MakeGrid(int lines, QObject* parent) {
    using P = AnalyticPage;
    auto* m = new SheetModel(P::kHeadRows + lines, P::ColumnCount, parent);
    for (int r = 0; r < P::kHeadRows; ++r) {
        for (int c = 0; c < P::ColumnCount; ++c)
            m->SetCell(r, c, CaptionCell());
    }
    m->SetValue(0, P::CaptionColumn, QStringLiteral("科　目"));
    m->SetValue(0, P::PreviousAmount, QStringLiteral("基準決算の前期"));
    m->SetValue(0, P::BaseAmount, QStringLiteral("基準決算"));
    for (int c : {P::PreviousAmount, P::BaseAmount}) {
        m->SetValue(1, c, QStringLiteral("金　額"));
        m->SetValue(1, c + 1, QStringLiteral("構成比"));
        m->AddSpan({0, c, 1, 2});
    }
    m->AddSpan({0, P::CaptionColumn, 2, 1});
    for (int r = P::kHeadRows; r < m->rowCount(); ++r)
        m->SetCell(r, P::CaptionColumn, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
    return m;
}

SheetLayout GridLayout(int lines) {
    SheetLayout l;
    l.columnWidths = {TwipsToPixels(2200), TwipsToPixels(1400), TwipsToPixels(1200), TwipsToPixels(1400),
                      TwipsToPixels(1200)};
    l.rowHeights.assign(static_cast<std::size_t>(AnalyticPage::kHeadRows + lines), TwipsToPixels(330));
    l.frozenRows = AnalyticPage::kHeadRows;
    return l;
}

SheetView* NewView(const char* name, SheetModel* model, int lines, QWidget* parent) {
    auto* v = new SheetView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    v->SetSheet(model, GridLayout(lines));
    v->FixToDesign();
    return v;
}

// One period's statement into its two columns, the income-statement lines into `income`.
void ShowPeriod(const AnalyticStatement& statement, int amountColumn, SheetModel* income,
                SheetModel* balance) {
    for (int i = 0; i < kAnalyticRows; ++i) {
        const AnalyticRow& line = statement[static_cast<std::size_t>(i)];
        const bool incomeLine = i < kAnalyticIncomeRows;
        SheetModel* m = incomeLine ? income : balance;
        // Statement lines before kAnalyticIncomeRows go to the income grid at row 2 + i. The rest
        // restart under the balance grid's head rows, so line kAnalyticIncomeRows lands on row 2
        // there.
        const int row = AnalyticPage::kHeadRows + (incomeLine ? i : i - kAnalyticIncomeRows);
        m->SetValue(row, AnalyticPage::CaptionColumn, QString::fromUtf8(line.caption));
        SheetCell amount = FigureCell();
        SheetCell percent = FigureTextCell();
        if (IsTotal(line.key)) {
            amount.back = kLockedBack;
            percent.back = kLockedBack;
        }
        m->SetCell(row, amountColumn, amount);
        m->SetValue(row, amountColumn, line.amount);
        // A line without a percent gets an empty share cell rather than a zero.
        const QString share = line.percent ? QString::fromStdString(PercentText(*line.percent)) : QString();
        // A negative share is red, as a negative amount is.
        if (share.startsWith(QLatin1Char('-')))
            percent.fore = QColor(Qt::red);
        m->SetCell(row, amountColumn + 1, percent);
        m->SetValue(row, amountColumn + 1, share);
    }
}

}  // namespace

AnalyticPage::AnalyticPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("analytic"));
    income_ = MakeGrid(kIncomeLines, this);
    balance_ = MakeGrid(kBalanceLines, this);
    incomeView_ = NewView("Spreadks1", income_, kIncomeLines, this);
    balanceView_ = NewView("SpreadKs2", balance_, kBalanceLines, this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(incomeView_, 0, Qt::AlignTop);
    layout->addWidget(balanceView_, 0, Qt::AlignTop);
    layout->addStretch();
}

void AnalyticPage::Show(const PeriodRecord& record) {
    const auto statementOf = [&record](std::size_t slot) {
        const IncomeStatementRow income =
            slot < record.income.size() ? record.income[slot] : IncomeStatementRow{};
        const BalanceSheetRow balance =
            slot < record.balance.size() ? record.balance[slot] : BalanceSheetRow{};
        return BuildAnalyticStatement(income, balance);
    };
    // Record index 1 is the previous period and index 0 the base period. A slot the record lacks
    // is built from default rows, so its columns are still filled.
    ShowPeriod(statementOf(1), PreviousAmount, income_, balance_);
    ShowPeriod(statementOf(0), BaseAmount, income_, balance_);
}

}  // namespace dorvo::ui
