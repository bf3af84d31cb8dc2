#pragma once
// The break-even chart of the financial analysis, drawn to the widget's size: sales and costs
// against sales in 億円 on both axes, eight steps each; the sales diagonal, this period's sales, the
// fixed costs, the total costs rising by the variable-cost ratio, and the break-even point where
// they cross the diagonal. Without a scale (no sales) only the frame is drawn.
#include <QWidget>
#include <optional>

#include "accounts/BreakEven.h"

namespace dorvo::ui {

struct BreakEvenPlot {
    double sales = 0;                 // S, in thousands of yen
    double fixedCosts = 0;            // F
    double variableRatio = 0;         // V ÷ S × 100
    std::optional<double> breakEven;  // none when it cannot be computed
    std::optional<ChartScale> scale;  // in 億円
};

class BreakEvenChart : public QWidget {
    Q_OBJECT
  public:
    explicit BreakEvenChart(QWidget* parent = nullptr);

    void SetPlot(const BreakEvenPlot& plot);
    const BreakEvenPlot& Plot() const { return plot_; }
    QSize sizeHint() const override { return {440, 440}; }
    QSize minimumSizeHint() const override { return {300, 300}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    BreakEvenPlot plot_;
};

}  // namespace dorvo::ui
