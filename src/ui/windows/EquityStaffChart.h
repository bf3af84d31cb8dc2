#pragma once
// The equity and staff chart: the equity-ratio brackets (X21) and the staff-ratio brackets (X22)
// side by side, each marking its current ratio, with the X2 points of their sum. A click on
// either chart picks the points of the bracket under the mouse as a target for that column.
#include <QLabel>
#include <QWidget>

#include "ui/windows/ScoreChart.h"

namespace dorvo::ui {

class EquityStaffChart : public QWidget {
    Q_OBJECT
  public:
    enum Column { Equity = 0, Staff = 1 };
    // Ratios above this are drawn at it.
    static constexpr double kRatioDrawnAtMost = 700;

    explicit EquityStaffChart(QWidget* parent = nullptr);

    void SetTables(const ChartTable& equity, const ChartTable& staff);
    void SetCurrent(double equityRatio, double staffRatio, double x2);

    ScoreChart* Chart(Column column) const { return column == Equity ? equity_ : staff_; }
    QString X2Text() const { return x2_->text(); }

  signals:
    void TargetPicked(int column, double points);

  private:
    ScoreChart* equity_;
    ScoreChart* staff_;
    QLabel* x2_;
};

}  // namespace dorvo::ui
