#pragma once
// The 貸借対照表 tab: one indicator button per period above the two grids (assets; liabilities
// and equity). A period that does not balance turns its button red with "(貸借不一致)" under the
// period's name; choosing a period column of either grid chooses its button.
#include <QWidget>
#include <optional>
#include <vector>

#include "accounts/BalanceCheck.h"

class QPushButton;

namespace dorvo::ui {

class BalanceSheetSheet;
class SheetView;

class BalanceSheetPage : public QWidget {
    Q_OBJECT
  public:
    explicit BalanceSheetPage(QWidget* parent = nullptr);

    // Shows the sheet's grids (after the sheet was laid out for a dataset).
    void ShowSheet(BalanceSheetSheet* sheet);
    // The marks of period slot `slot` (1 = 基準決算), or its normal look.
    void MarkPeriod(int slot, const std::optional<UnbalancedMarks>& marks);
    QPushButton* Indicator(int slot) const;
    SheetView* AssetsView() const { return assets_; }
    SheetView* LiabilitiesView() const { return liabilities_; }

  signals:
    // The indicator of period slot `slot` was clicked (to adjust its difference).
    void IndicatorClicked(int slot);

  private:
    void ChoosePeriodOfColumn(int column);

    SheetView* assets_;
    SheetView* liabilities_;
    std::vector<QPushButton*> indicators_;  // slot 1 first
    int slots_ = 0;
};

}  // namespace dorvo::ui
