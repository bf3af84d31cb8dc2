#pragma once
// The fixed texts of the review scoring: work-type names as the result lists show them, the
// zone texts of the X2 tables, the item texts of the labour-welfare table and the list marks.
#include <array>

#include "storage/WorkTypes.h"

namespace dorvo {

// Work-type names of the review result, in work-type order (土木一式 first, その他 last).
inline constexpr std::array<const char*, kWorkTypeCount> kScoreWorkTypeNames = {
    "土木一式",     "ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ",
    "建築一式",     "大工",
    "左官",         "とび･土工･ｺﾝｸﾘｰﾄ",
    "法面処理",     "石",
    "屋根",         "電気",
    "管",           "ﾀｲﾙ･れんが･ﾌﾞﾛｯｸ",
    "鋼構造物",     "鋼橋上部",
    "鉄筋",         "ほ装",
    "しゅんせつ",   "板金",
    "ガラス",       "塗装",
    "防水",         "内装仕上",
    "機械器具設置", "熱絶縁",
    "電気通信",     "造園",
    "さく井",       "建具",
    "水道施設",     "消防施設",
    "清掃施設",     "その他"};

// Zone texts of the first and last rows of the equity (X2-1) and staff (X2-2) tables.
inline constexpr const char* kEquityTopZone = "324以上";
inline constexpr const char* kEquityBottomZone = "15未満";
inline constexpr const char* kStaffTopZone = "570以上";
inline constexpr const char* kStaffBottomZone = "76未満";
// The bounds those texts name.
inline constexpr double kEquityTopMin = 324;
inline constexpr double kEquityBottomMax = 15;
inline constexpr double kStaffTopMin = 570;
inline constexpr double kStaffBottomMax = 76;

// The seven labour-welfare items of the W1 table, matched by their exact text (the seventh is
// spelt 法廷外 in every reference table).
inline constexpr std::array<const char*, 7> kW1ItemTexts = {"①雇用保険加入の有無",
                                                            "②健康保険及び厚生年金保険加入の有無",
                                                            "③賃金不払件数",
                                                            "④建設業退職金共済制度加入の有無",
                                                            "⑤退職一時金制度導入の有無",
                                                            "⑥企業年金制度導入の有無",
                                                            "⑦法廷外労働災害補償制度導入の有無"};

// Answers of the social-items sheet.
inline constexpr const char* kAnswerYes = "有";
inline constexpr const char* kAnswerNo = "無";

// Company kind that takes the smaller Y constant.
inline constexpr const char* kSoleProprietor = "個人";

// Marks of the result lists: 申請区分 and 許可区分.
inline constexpr const char* kAppliedMark = "*";
inline constexpr const char* kGeneralPermitMark = "般";
inline constexpr const char* kSpecialPermitMark = "特";

}  // namespace dorvo
