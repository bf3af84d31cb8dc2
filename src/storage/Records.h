#pragma once
// The plain records of one dataset of one fiscal period, in the field order of the data files.
// Amounts are doubles in thousands of yen; counts and flags 16- or 32-bit integers; texts UTF-8.
#include <array>
#include <cstdint>
#include <string>

#include "storage/WorkTypes.h"

namespace dorvo {

// The key every section row starts with. A row is identified by (ﾀｲﾄﾙ, SeqNo).
struct DatasetKey {
    std::string ﾀｲﾄﾙ;
    std::int16_t 事業年度 = 0;
    std::int32_t SeqNo = 0;
    // 1 = locked against overwriting; in 完工高 the period length in months instead.
    std::int16_t LockFlag = 0;
    std::string データラベル;
    std::string データコメント;
    std::string 備考;
    bool operator==(const DatasetKey&) const = default;
};

struct CompanyInfoRow {
    DatasetKey key;
    std::int16_t 期初年 = 0, 期初月 = 0, 更新月 = 0;  // start: era year, month, day (in 更新月)
    std::int16_t 期末年 = 0, 期末月 = 0, 更新日 = 0;  // end: era year, month, day (in 更新日)
    std::int16_t 申請年 = 0, 申請月 = 0, 申請日 = 0;
    std::string 会社名;
    std::string フリガナ;  // column （フリガナ）
    std::string 郵便番号, 住所1, 住所2, 住所3;
    std::string 申請者名;
    std::int16_t 審査基準年 = 0, 審査基準月 = 0, 審査基準日 = 0;
    std::int16_t 決算月数 = 0;
    std::string 法人または個人の区分;
    std::string 電話番号;
    std::string 大臣知事コードA;
    std::int16_t 大臣区分A = 0, 知事区分A = 0, 特殊区分A = 0, 一般区分A = 0;
    std::string 取得年度A;
    std::string 許可番号A;
    std::string 大臣知事コードB;
    std::int16_t 大臣区分B = 0, 知事区分B = 0, 特殊区分B = 0, 一般区分B = 0;
    std::string 取得年度B;
    std::string 許可番号B;
    std::int16_t 予備3 = 0;
    std::int32_t 基準決算の自己資本額 = 0;
    std::int32_t 前期決算の自己資本額 = 0;
    std::int32_t 技術職員数 = 0;
    std::int32_t 建設業に従事する職員の数A = 0, 建設業に従事する職員の数B = 0;
    std::int16_t 営業年度 = 0;
    std::int16_t 激変緩和完工高 = 0, 激変緩和自己資本額 = 0, 激変緩和職員数 = 0;
    std::int16_t 完工高損益計算書連動 = 0;
    std::int16_t 税損益計算書連動 = 0;
    std::string 市区町村ｺｰﾄﾞ;  // neither loaded nor saved: stays empty
    std::int16_t 予備2 = 0, 予備4 = 0, 予備5 = 0;
};

// One work type's block of the merged 完工高 / 申請許可 / 技術職員 row.
struct WorkTypeBlock {
    double completed = 0;      // 完工高.<work type>
    std::int16_t applied = 0;  // 1 = the review is applied for
    std::int16_t permit = 0;   // 0 none, 1 general (一般), 2 special (特定)
    std::int16_t grade1 = 0;
    std::int16_t grade2 = 0;
    std::int16_t other = 0;
    bool operator==(const WorkTypeBlock&) const = default;
};

struct WorkTypeRow {
    DatasetKey key;
    std::int16_t months = 12;      // from 完工高.LockFlag; 0 reads as 12
    std::int16_t appliedLock = 0;  // LockFlag of the 申請許可 row
    std::int16_t staffLock = 0;    // LockFlag of the 技術職員 row
    std::array<WorkTypeBlock, kWorkTypeCount> blocks{};
    bool operator==(const WorkTypeRow&) const = default;
};

struct IncomeStatementRow {
    DatasetKey key;
    double 完成工事高 = 0, 兼業売上高 = 0, 売上高計 = 0, 材料費 = 0, 労務費 = 0;
    double うち労務外注費 = 0;  // column (うち労務外注費)
    double 外注費 = 0, 経費 = 0, 兼業売上原価 = 0, 売上原価計 = 0, 完成工事総利益 = 0, 売上総利益合計 = 0;
    double 販売費及び一般管理費 = 0, 営業利益 = 0, 受取利息配当金 = 0, その他の営業外収益 = 0;
    double 支払利息割引料 = 0, その他の営業外費用 = 0, 経常利益 = 0, 特別利益 = 0, 特別損失 = 0;
    double 税引前当期利益 = 0;
    double 法人税住民税及び事業税 = 0;  // column 法人税､住民税及び事業税 (U+FF64)
    double 法人税等調整額 = 0, 当期利益 = 0, 前期繰越利益 = 0, 調整額 = 0, 中間配当額 = 0;
    double 中間配当に伴う利益準備金 = 0, 当期未処分利益 = 0, 配当金 = 0, 役員賞与 = 0;
    double 利益準備金積立額 = 0, 任意積立金積立額 = 0, 積立金取崩額 = 0, 次期繰越利益 = 0;
    double 兼業商品仕入高 = 0, 兼業外注加工費 = 0, 兼業材料費 = 0, 当期減価償却 = 0, 受取手形割引高 = 0;
    double 引当金増加額 = 0, 役員報酬 = 0, 役員退職金 = 0, 交際費 = 0, 社長借入金等 = 0;
    double 特別償却準備金積立額 = 0, 特別償却準備金取崩額 = 0, 特別償却準備金 = 0;
    double 仕訳税 = 0;  // tax posted by journal entries
    double 債務免除益 = 0, 助成給付金収入 = 0, 保険金収入 = 0;
    bool operator==(const IncomeStatementRow&) const = default;
};

struct BalanceSheetRow {
    DatasetKey key;
    double 現貯金 = 0, 受取手形 = 0, 完成工事未収入金 = 0, 売掛金 = 0, 有価証券 = 0, 未完工事支出金 = 0;
    double 短期貸付金 = 0, 繰延税金資産 = 0, その他流動資産 = 0, 貸倒引当金 = 0, 流動資産合計 = 0;
    double 有形固定資産 = 0, 土地 = 0, 有形固定資産計 = 0, 無形固定資産 = 0, 投資有価証券 = 0;
    double 長期貸付金 = 0, 保険積立金 = 0, 長期繰延税金資産 = 0;
    double 引当金固定資産 = 0;  // column 引当金(固定資産)
    double その他固定資産 = 0, 固定資産合計 = 0, 繰延資産合計 = 0, 資産合計 = 0;
    double 支払手形 = 0, 工事未払金 = 0, 買掛金 = 0, 未払金 = 0, 未払法人税等 = 0, 短期借入金 = 0;
    double 未完工事受入金 = 0, 引当金1 = 0, 繰延税金負債 = 0, その他流動負債 = 0, 流動負債合計 = 0;
    double 長期借入金 = 0, 社債 = 0, 引当金2 = 0, 長期繰延税金負債 = 0, その他固定負債 = 0;
    double 固定負債合計 = 0, 負債合計 = 0;
    double 資本金 = 0, 法定準備金 = 0, その他資本剰余金 = 0, 利益準備金 = 0, 資本準備金 = 0;
    double 資本剰余金 = 0, 任意積立金 = 0;
    double 当期末処分利益 = 0;  // the column is spelt 当期末処分利益
    double そのた差額 = 0;      // valuation difference shown as 評価差額金
    double 自己株式 = 0, 資本合計 = 0;
    double 負債資本合計 = 0;  // column 負債・資本合計
    double 仕訳_その他流動負債 = 0, 仕訳_未払法人税 = 0, 連動_未払法人税 = 0, 連動_流動資産 = 0;
    std::int16_t Version = 2;  // row format version, always 2 when written
    bool operator==(const BalanceSheetRow&) const = default;
};

struct SocialRow {
    DatasetKey key;
    std::string 雇用保険加入の有無, 健康保険及び厚生年金加入の有無, 賃金不払の件数;
    std::string 建設業退職金共済制度加入の有無, 退職一時金制度導入の有無, 企業年金制度導入の有無;
    std::string 法定労働災害補償制度加入の有無;
    std::string 前年業務災害による死亡者の数, 前年業務災害による負傷者の数;
    std::string 前々年業務災害による死亡者の数, 前々年業務災害による負傷者の数;
    double 建設業経理事務士1級 = 0;  // column 1級建設業経理事務士の数
    double 建設業経理事務士2級 = 0;  // column 2級建設業経理事務士の数
    double 建設業経理事務士3級 = 0;  // column 3級建設業経理事務士の数
};

// The main row of a tax plan (税務2_MAIN).
struct TaxMainRow {
    DatasetKey key;
    std::string 種別;
    std::int32_t 選択 = 0;
    double 税引前当期利益 = 0, 加算金額計 = 0, 減算金額計 = 0, 欠損金 = 0, 法人税額 = 0, 留保金額 = 0;
    double 留保金税額 = 0, 使途不明金税額 = 0, 重加算法人税 = 0, 法人税明細計 = 0, 道府県法人税割 = 0;
    double 道府県事業税 = 0, 道府県均等割 = 0, 利子割税額 = 0, 道府県使途不明 = 0, 道府県税重加算 = 0;
    double 市町村法人税割 = 0, 市町村均等割 = 0, 市町村使途不明 = 0, 市町村重加算税 = 0;
    double 法人住民税明細計 = 0, 法人税控除計 = 0, 住民税控除計 = 0, 最終法人税額 = 0;
    double 最終法人事業税額 = 0, 最終法人住民税額 = 0, 最終合計税額 = 0, 最終税額実行税率 = 0;
    bool operator==(const TaxMainRow&) const = default;
};

inline constexpr int kTaxItemCount = 10;
inline constexpr int kTaxChecklistCount = 12;

struct TaxItem {
    std::string label;
    double amount = 0;
    bool operator==(const TaxItem&) const = default;
};

// One of the four item lists of a tax plan, items addressed by position.
struct TaxItemListRow {
    DatasetKey key;
    std::array<TaxItem, kTaxItemCount> items{};
    bool operator==(const TaxItemListRow&) const = default;
};

// The tax checklist amounts of a manual tax variant (税務2_勘どころ).
struct TaxChecklistRow {
    DatasetKey key;
    std::array<double, kTaxChecklistCount> amounts{};
    bool operator==(const TaxChecklistRow&) const = default;
};

struct TaxPlan {
    TaxMainRow main;
    TaxItemListRow additions;         // 税務2_加算項目
    TaxItemListRow deductions;        // 税務2_減算項目
    TaxItemListRow corporateCredits;  // 税務2_特控除法人税
    TaxItemListRow residentCredits;   // 税務2_特控除住民税
    bool operator==(const TaxPlan&) const = default;
};

// One line of one journal voucher (仕訳_2). Amounts and flags are stored as text.
struct JournalLineRow {
    std::string ﾀｲﾄﾙ;
    std::int16_t 事業年度 = 0;
    std::int32_t SeqNo = 0;
    std::string データラベル;
    std::int32_t 伝票番号 = 0;
    std::int32_t 行番号 = 0;
    std::string 借方科目, 借方金額, 貸方科目, 貸方金額, 摘要, 備考, 借処理フラグ, 貸処理フラグ;
    // The part of each side's amount that belongs to the account's sub-item (of-which), kept
    // with a draft until it is approved; empty when there is none. On a 完成工事高... side, the
    // split over the work types instead ("土木一式=4664;建築一式=3406"), kept after approval too
    // so that the slip's reversal takes it back exactly.
    std::string 借方うち数, 貸方うち数;
    bool operator==(const JournalLineRow&) const = default;
};

}  // namespace dorvo
