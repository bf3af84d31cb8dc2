#pragma once
// The financial-analysis window (損益分岐点分析): the base period's cost items sorted into a fixed-cost
// and a variable-cost list with a multiplier each, the seventeen figures of the break-even analysis
// and the break-even chart. Choosing an item fills its balance; changing a multiplier gives the
// item's partner in the other list the rest of 100 and recomputes at once; 表示 recomputes. The
// split starts from the defaults every time the window opens.
#include <QWidget>
#include <array>

#include "accounts/BreakEven.h"

class QPushButton;

namespace dorvo::ui {

class BreakEvenChart;
class SheetModel;
class SheetView;

class BreakEvenWindow : public QWidget {
    Q_OBJECT
  public:
    // Columns of a cost list and of the result table; row 0 of each grid is its caption row.
    enum CostColumn { LabelColumn, BalanceColumn, MultiplierColumn, ValueColumn, CostColumnCount };
    enum ResultColumn { CaptionColumn, ResultValueColumn, ResultColumnCount };
    enum Button { Show, Preview, Print, Close, ButtonCount };

    // `income` is the base period's statement as the sheets hold it, `previous` the period before.
    BreakEvenWindow(const IncomeStatementRow& income, const IncomeStatementRow& previous,
                    QWidget* parent = nullptr);

    // 表示: the figures from the lists as they stand, and the chart drawn again.
    void Recompute();

    const CostSplit& Split() const { return split_; }
    SheetModel* CostGrid(CostList list) const { return list == CostList::Fixed ? fixed_ : variable_; }
    SheetView* CostView(CostList list) const { return list == CostList::Fixed ? fixedView_ : variableView_; }
    SheetModel* Results() const { return results_; }
    BreakEvenChart* Chart() const { return chart_; }
    QPushButton* CommandButton(Button button) const { return buttons_[button]; }
    // The shown text of figure `figure` (0 to 16).
    QString ResultText(int figure) const;

    // The shown caption of figure `figure` (0 to 16).
    QString ResultCaption(int figure) const;

  signals:
    // The window is closing.
    void Closed();
    // プレビュー and 印刷: the analysis as it stands, on the break-even page.
    void PreviewRequested();
    void PrintRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    SheetModel* MakeCostGrid(CostList list);
    SheetView* MakeCostView(const char* name, SheetModel* model);
    void ShowLists();
    void OnCostChanged(CostList list, int row, int column);

    IncomeStatementRow income_;
    CostSplit split_;
    SheetModel* fixed_;
    SheetModel* variable_;
    SheetModel* results_;
    SheetView* fixedView_;
    SheetView* variableView_;
    SheetView* resultView_;
    BreakEvenChart* chart_;
    std::array<QPushButton*, ButtonCount> buttons_{};
};

}  // namespace dorvo::ui
