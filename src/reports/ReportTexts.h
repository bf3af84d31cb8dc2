/*
 * Keeps the report texts and figure masks as compile-time constants, so every page builder prints
 * the same wording.
 */
#pragma once
// The fixed texts of the reports, as printed.
namespace dorvo::reports {

inline constexpr const char* kPeriodDatesInvalid = "事業年度の期首またわ期末データが異常です。";
inline constexpr const char* kTitlePrintError = "DORVO 印刷エラー";
inline constexpr const char* kNotBuiltYet = "この帳票はまだ作成できません。";
inline constexpr const char* kNoticeTitle = "経営事項審査結果通知書";
inline constexpr const char* kMitigationTitle = "激変緩和措置による総合評点一覧表";
inline constexpr const char* kFormulaLine = "総合評点　P=0.35X1+0.1X2+0.2Y+0.2Z+0.15W";
// The joint-venture notice prints this line instead of kFormulaLine, with P multiplied by 1.1.
inline constexpr const char* kJointVentureFormulaLine = "P = ( 0.35X1+0.1X2+0.2Y+0.2Z+0.15W ) X 1.1";
inline constexpr const char* kAmountUnit = "〔金額単位：千円〕";
inline constexpr const char* kNoticeClosing = "経営に関する客観的事項の審査結果を通知します。";
// The notice prints these three footnotes in this order, 4 mm apart. They explain the numbered
// marks it puts beside its headings.
inline constexpr const char* kFootnote1 =
    "●「基準決算」以前の欄に「＊１」がある場合には、3年平均を採用した場合の各営業年度における完成工事高（基準決算に係るものを"
    "除く。）の和を２で除した数値";
inline constexpr const char* kFootnote2 =
    "●「評点（Ｚ）」及び「建設業従事職員数」の欄に「＊２」がある場合には、技術力の評点及び職員数値の算出において2期平均を採用"
    "した場合の評点又は数値";
inline constexpr const char* kFootnote3 =
    "●「自己資本」の欄に「＊３」がある場合には、自己資本額数値の算出において2期平均を採用した場合の評点又は数値";
inline constexpr const char* kMinister = "国土交通大臣";
inline constexpr const char* kHokkaido = "北海道";
inline constexpr const char* kHokkaidoGovernor = "北海道知事";
// The state of a journal slip in the list of slips.
inline constexpr const char* kSlipApproved = "【承認済】";
inline constexpr const char* kSlipDraft = "【未承認】";

// Masks of the report figures.
inline constexpr const char* kAmountMask = "###,###,##0";
// Scores, counts and two-decimal figures each have their own mask; the notice's social items use
// the count and two-decimal ones.
inline constexpr const char* kScoreMask = "##0";
inline constexpr const char* kCountMask = "#0";
inline constexpr const char* kTwoDecimalMask = "##0.00";

}  // namespace dorvo::reports
