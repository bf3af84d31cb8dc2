#pragma once
// The account labels by which statement lines are posted and looked up. Labels are compared
// character for character, so every one is spelt here once and used from here.
//
// Suffixes carry meaning: "..." marks an account with an of-which breakdown, a single trailing
// "." an analytic aggregate of the business-condition view, "（利益処分）" the appropriation that
// this period's own profit receives, and a label in full-width brackets a note (of-which item).
// Look-alikes to beware of: "法人税､住民税及び事業税" is written with U+FF64 (halfwidth
// ideographic comma); "引当金（流動負債）" has full-width brackets while "引当金(固定負債)" and
// "貸倒引当金(固定資産)" have ASCII ones.
#include <string_view>

namespace dorvo::labels {

// A separator line of the account lists; it is never an account.
inline constexpr std::string_view 区切り = "----------";

// ---- Income statement: statutory lines ----
inline constexpr std::string_view 完成工事高 = "完成工事高";
inline constexpr std::string_view 完成工事高_内訳 = "完成工事高...";
inline constexpr std::string_view 兼業売上高 = "兼業売上高";
inline constexpr std::string_view 材料費 = "材料費";
inline constexpr std::string_view 労務費_内訳 = "労務費...";
inline constexpr std::string_view うち労務外注費_注記 = "（うち労務外注費）";
inline constexpr std::string_view 外注費 = "外注費";
inline constexpr std::string_view 経費 = "経費";
inline constexpr std::string_view 兼業売上原価 = "兼業売上原価";
inline constexpr std::string_view 販売費及び一般管理費 = "販売費及び一般管理費";
inline constexpr std::string_view 受取利息配当金 = "受取利息配当金";
inline constexpr std::string_view その他営業外収益 = "その他営業外収益";
inline constexpr std::string_view 支払利息割引料 = "支払利息割引料";
inline constexpr std::string_view その他営業外費用 = "その他営業外費用";
inline constexpr std::string_view 特別利益 = "特別利益";
inline constexpr std::string_view 特別損失 = "特別損失";
inline constexpr std::string_view 法人税住民税及び事業税 = "法人税､住民税及び事業税";
inline constexpr std::string_view 法人税等調整額 = "法人税等調整額";
inline constexpr std::string_view 調整額 = "調整額";
inline constexpr std::string_view 中間配当額 = "中間配当額";
inline constexpr std::string_view 中間配当に伴う利益準備金 = "中間配当に伴う利益準備金";

// ---- Income statement: analytic lines of the business-condition view ----
inline constexpr std::string_view 流出原価 = "流出原価";
inline constexpr std::string_view 内部原価 = "内部原価";
inline constexpr std::string_view 労経費 = "労経費";
inline constexpr std::string_view 内部原価労務費 = "内部原価労務費";
inline constexpr std::string_view 兼業売上内部原価 = "兼業売上内部原価";
inline constexpr std::string_view 受取利息 = "受取利息";
inline constexpr std::string_view 支払利息 = "支払利息";
inline constexpr std::string_view 営業外損益 = "営業外損益";
inline constexpr std::string_view 特別損益 = "特別損益";
inline constexpr std::string_view 配当賞与 = "配当賞与";
// Financing cost with interest received netted off, and the gross figure without that netting.
inline constexpr std::string_view 金融費用 = "金融費用";
inline constexpr std::string_view 金融費用_総額 = "金融費用..";

// ---- Income statement: appropriation paid out in this period ----
inline constexpr std::string_view 株主配当金 = "株主配当金";
inline constexpr std::string_view 役員賞与 = "役員賞与";
inline constexpr std::string_view 利益準備金積立額 = "利益準備金積立額";
inline constexpr std::string_view 任意積立金積立額 = "任意積立金積立額";
inline constexpr std::string_view 積立金取崩額 = "積立金取崩額";

// ---- Income statement: appropriation of this period's own profit ----
inline constexpr std::string_view 株主配当金_利益処分 = "株主配当金（利益処分）";
inline constexpr std::string_view 役員賞与_利益処分 = "役員賞与（利益処分）";
inline constexpr std::string_view 利益準備金積立額_利益処分 = "利益準備金積立額（利益処分）";
inline constexpr std::string_view 任意積立金積立額_利益処分 = "任意積立金積立額（利益処分）";
inline constexpr std::string_view 積立金取崩額_利益処分 = "積立金取崩額（利益処分）";
inline constexpr std::string_view 未処分利益_利益処分 = "未処分利益（利益処分）";
inline constexpr std::string_view 特別償却準備金積立額_利益処分_注記 = "（特別償却準備金積立額（利益処分））";
inline constexpr std::string_view 特別償却準備金取崩額_利益処分_注記 = "（特別償却準備金取崩額（利益処分））";

// ---- Income statement: notes, plain and bracketed ----
inline constexpr std::string_view 兼業商品仕入高 = "兼業商品仕入高";
inline constexpr std::string_view 兼業商品仕入高_注記 = "（兼業商品仕入高）";
inline constexpr std::string_view 兼業材料費 = "兼業材料費";
inline constexpr std::string_view 兼業材料費_注記 = "（兼業材料費）";
inline constexpr std::string_view 兼業外注加工費 = "兼業外注加工費";
inline constexpr std::string_view 兼業外注加工費_注記 = "（兼業外注加工費）";
inline constexpr std::string_view 当期減価償却実施額 = "当期減価償却実施額";
inline constexpr std::string_view 当期減価償却実施額_注記 = "（当期減価償却実施額）";
inline constexpr std::string_view 交際費 = "交際費";
inline constexpr std::string_view 交際費_注記 = "（交際費）";
inline constexpr std::string_view 引当金増減額 = "引当金増減額";
inline constexpr std::string_view 受取手形割引高 = "受取手形割引高";
inline constexpr std::string_view 債務免除益_注記 = "（債務免除益）";
inline constexpr std::string_view 役員報酬_注記 = "（役員報酬）";
inline constexpr std::string_view 役員退職金_注記 = "（役員退職金）";
inline constexpr std::string_view 助成給付金収入_注記 = "（助成・給付金収入）";
inline constexpr std::string_view 保険金収入_注記 = "（保険金収入）";
inline constexpr std::string_view 社長借入金等_注記 = "（社長借入金等）";
inline constexpr std::string_view 特別償却準備金_注記 = "（特別償却準備金）";

// ---- Balance sheet: statutory lines ----
inline constexpr std::string_view 現金預金 = "現金預金";
inline constexpr std::string_view 受取手形_内訳 = "受取手形...";
inline constexpr std::string_view 完成工事未収入金 = "完成工事未収入金";
inline constexpr std::string_view 売掛金 = "売掛金";
inline constexpr std::string_view 有価証券 = "有価証券";
inline constexpr std::string_view 未成工事支出金 = "未成工事支出金";
inline constexpr std::string_view 短期貸付金 = "短期貸付金";
inline constexpr std::string_view 繰延税金資産 = "繰延税金資産";
inline constexpr std::string_view その他流動資産 = "その他流動資産";
inline constexpr std::string_view 貸倒引当金 = "貸倒引当金";
inline constexpr std::string_view 有形固定資産 = "有形固定資産";
inline constexpr std::string_view うち土地_注記 = "（うち土地）";
inline constexpr std::string_view 無形固定資産 = "無形固定資産";
inline constexpr std::string_view 投資有価証券 = "投資有価証券";
inline constexpr std::string_view 長期貸付金 = "長期貸付金";
inline constexpr std::string_view 保険積立金 = "保険積立金";
inline constexpr std::string_view 長期繰延税金資産 = "長期繰延税金資産";
inline constexpr std::string_view その他固定資産 = "その他固定資産";
inline constexpr std::string_view 貸倒引当金_固定資産 = "貸倒引当金(固定資産)";
inline constexpr std::string_view 繰延資産合計 = "繰延資産合計";
inline constexpr std::string_view 支払手形 = "支払手形";
inline constexpr std::string_view 工事未払金 = "工事未払金";
inline constexpr std::string_view 買掛金 = "買掛金";
inline constexpr std::string_view 短期借入金 = "短期借入金";
inline constexpr std::string_view 未払金 = "未払金";
inline constexpr std::string_view 未払法人税等 = "未払法人税等";
inline constexpr std::string_view 繰延税金負債 = "繰延税金負債";
inline constexpr std::string_view 未成工事受入金 = "未成工事受入金";
inline constexpr std::string_view 引当金_流動負債 = "引当金（流動負債）";
inline constexpr std::string_view その他流動負債 = "その他流動負債";
inline constexpr std::string_view 長期借入金 = "長期借入金";
inline constexpr std::string_view 社債 = "社債";
inline constexpr std::string_view 長期繰延税金負債 = "長期繰延税金負債";
inline constexpr std::string_view 引当金_固定負債 = "引当金(固定負債)";
inline constexpr std::string_view その他固定負債 = "その他固定負債";
inline constexpr std::string_view 固定負債合計 = "固定負債合計";
inline constexpr std::string_view 資本金 = "資本金";
inline constexpr std::string_view 資本準備金 = "資本準備金";
inline constexpr std::string_view その他資本剰余金 = "その他資本剰余金";
inline constexpr std::string_view 利益準備金 = "利益準備金";
inline constexpr std::string_view 任意積立金 = "任意積立金";
inline constexpr std::string_view 当期未処分利益 = "当期未処分利益";
inline constexpr std::string_view 評価差額金 = "評価差額金";
inline constexpr std::string_view 自己株式 = "自己株式";

// ---- Balance sheet: aggregates of the business-condition view ----
inline constexpr std::string_view 受取勘定 = "受取勘定";
inline constexpr std::string_view 支払勘定 = "支払勘定";
inline constexpr std::string_view その他流動資産_集計 = "その他流動資産.";
inline constexpr std::string_view 短期借入金_集計 = "短期借入金.";
inline constexpr std::string_view 長期借入金_集計 = "長期借入金.";
inline constexpr std::string_view その他流動負債_集計 = "その他流動負債.";
inline constexpr std::string_view 固定資産 = "固定資産";
inline constexpr std::string_view 繰延資産 = "繰延資産";
inline constexpr std::string_view 固定負債 = "固定負債";
inline constexpr std::string_view 資本勘定 = "資本勘定";
inline constexpr std::string_view 増減資 = "増減資";

}  // namespace dorvo::labels
