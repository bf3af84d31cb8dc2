#pragma once
// The texts of the tax windows, the 税額表 tab and the 税務ナビ window, as the user sees them.
namespace dorvo::ui::tax {

// The 税額表 tab of a simulation whose plan in force is computed and takes no entries.
inline constexpr const char* kAutomaticPlanNote =
    "この税額表は損益計算書から自動計算されます（連動ON/自動）。入力するには、ツール → オプション設定の"
    "「連動・仕訳」で、税連動カラムの選択を「手入力」にして下さい。";

// Under both tables of losses of the tax navigation: the part of the two deducted this period,
// and the rest.
inline constexpr const char* kLossesUsed = "欠損金・災害等損金の当期控除額";
inline constexpr const char* kLossesCarriedOver = "翌期繰越欠損金";

}  // namespace dorvo::ui::tax
