/*
 * Places two ScoreChart panels side by side, one for the equity ratio (X21) and one for the staff
 * ratio (X22), between a title and a line giving the X2 points. A pick on either chart is passed
 * on as TargetPicked with that chart's Column and the picked points. The picked value itself is
 * dropped.
 */
#include "ui/windows/EquityStaffChart.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "base/NumberMask.h"

namespace dorvo::ui {

EquityStaffChart::EquityStaffChart(QWidget* parent)
    : QWidget(parent), equity_(new ScoreChart(this)), staff_(new ScoreChart(this)), x2_(new QLabel(this)) {
    auto* title = new QLabel(QStringLiteral("自己資本額及び職員数　Ｘ２"), this);
    title->setAlignment(Qt::AlignCenter);
    x2_->setAlignment(Qt::AlignCenter);
    equity_->SetTexts({QStringLiteral("自己資本額 X21"), QStringLiteral("数値"), QStringLiteral("点"),
                       QStringLiteral("基準値")});
    staff_->SetTexts({QStringLiteral("職員数 X22"), QStringLiteral("数値"), QStringLiteral("点"),
                      QStringLiteral("基準値")});
    auto* charts = new QHBoxLayout;
    charts->addWidget(equity_);
    charts->addWidget(staff_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(charts, 1);
    layout->addWidget(x2_);
    connect(equity_, &ScoreChart::ValuePicked, this,
            [this](double, double points) { emit TargetPicked(Equity, points); });
    connect(staff_, &ScoreChart::ValuePicked, this,
            [this](double, double points) { emit TargetPicked(Staff, points); });
    // Starts with both markers and X2 at zero until real figures arrive.
    SetCurrent(0, 0, 0);
}

void EquityStaffChart::SetTables(const ChartTable& equity, const ChartTable& staff) {
    equity_->SetTable(equity);
    staff_->SetTable(staff);
}

void EquityStaffChart::SetCurrent(double equityRatio, double staffRatio, double x2) {
    // Clamped for drawing only, e.g. a ratio of 950 is marked at 700.
    equity_->SetCurrentValue(std::min(equityRatio, kRatioDrawnAtMost));
    staff_->SetCurrentValue(std::min(staffRatio, kRatioDrawnAtMost));
    x2_->setText(QStringLiteral("X2評点  ") + QString::fromStdString(FormatMask(x2, "###,###,##0")));
}

}  // namespace dorvo::ui
