#pragma once
// The rules of the options dialog that do not depend on the toolkit: which linkage controls may
// be changed for the dataset shown, and the value a carry-forward rule gives.
#include <string>

#include "base/AppSettings.h"

namespace dorvo {

// The tax column that feeds a simulation's income statement (sType): 0 自動計算, 1 手入力.
inline constexpr int kAutomaticTaxColumn = 0;
inline constexpr int kManualTaxColumn = 1;

struct OptionControls {
    bool realWorksLink = false;      // 完工高の損益計算書への連動: real data only
    bool simulationTaxLink = false;  // 税額表と損益計算書の連動 of simulations: only with 手入力
    bool taxColumnFrame = false;     // 税連動カラムの選択: simulations only
    bool automaticColumn = false;    // 自動計算 is offered only with the link on
    int shownColumn = kManualTaxColumn;  // real data always shows 手入力
};

OptionControls OptionControlsFor(bool simulation, const TaxLinkage& linkage);

// The value a carry-forward rule gives for a balance: ＋, － and × apply the constant, CP and
// CPO keep the balance, DEL gives nothing. A balance listing several values in parentheses is
// taken value by value and shown "(001,002)"; a single number "###,###,##0"; anything else is
// left as it is. An operator or constant not chosen ("", "---") leaves the balance unchanged.
std::string CarryRuleValue(const std::string& balance, const std::string& op, const std::string& constant);

}  // namespace dorvo
