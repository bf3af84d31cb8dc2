/*
 * Lists, for each record type, how its stored columns map to members: a Field pairs a column name
 * with a member pointer, in stored column order. Each list is a function-local static, built on
 * the first call and returned by reference. FindValue and FindValueFrom look up a column by exact
 * name in a RowValues.
 */
#include "storage/RecordFields.h"

namespace dorvo {

// F: the column is named like the member; FC: the column name is not an identifier.
#define F(R, m)   \
    Field<R> {    \
#m, &R::m \
    }
// Used for stored names with brackets, punctuation or a leading digit.
#define FC(R, m, column) \
    Field<R> {           \
        column, &R::m    \
    }

// Holds ﾀｲﾄﾙ and SeqNo, the two columns the change log in Database looks up by name.
const std::vector<Field<DatasetKey>>& KeyFields() {
    static const std::vector<Field<DatasetKey>> fields = {
        F(DatasetKey, ﾀｲﾄﾙ),     F(DatasetKey, 事業年度),       F(DatasetKey, SeqNo),
        F(DatasetKey, LockFlag), F(DatasetKey, データコメント), F(DatasetKey, データラベル),
        F(DatasetKey, 備考),
    };
    return fields;
}

const std::vector<Field<CompanyInfoRow>>& CompanyInfoFields() {
    using R = CompanyInfoRow;
    // The order here is the stored column order.
    static const std::vector<Field<R>> fields = {
        F(R, 期初年),
        F(R, 期初月),
        F(R, 更新月),
        F(R, 期末年),
        F(R, 期末月),
        F(R, 更新日),
        F(R, 申請年),
        F(R, 申請月),
        F(R, 申請日),
        F(R, 会社名),
        FC(R, フリガナ, "（フリガナ）"),
        F(R, 郵便番号),
        F(R, 住所1),
        F(R, 住所2),
        F(R, 住所3),
        F(R, 申請者名),
        F(R, 審査基準年),
        F(R, 審査基準月),
        F(R, 審査基準日),
        F(R, 決算月数),
        F(R, 法人または個人の区分),
        F(R, 電話番号),
        F(R, 大臣知事コードA),
        F(R, 大臣区分A),
        F(R, 知事区分A),
        F(R, 特殊区分A),
        F(R, 一般区分A),
        F(R, 許可番号A),
        F(R, 大臣知事コードB),
        F(R, 大臣区分B),
        F(R, 知事区分B),
        F(R, 特殊区分B),
        F(R, 一般区分B),
        F(R, 取得年度B),
        F(R, 許可番号B),
        F(R, 予備3),
        F(R, 基準決算の自己資本額),
        F(R, 前期決算の自己資本額),
        F(R, 技術職員数),
        F(R, 建設業に従事する職員の数A),
        F(R, 建設業に従事する職員の数B),
        F(R, 営業年度),
        F(R, 激変緩和完工高),
        F(R, 激変緩和自己資本額),
        F(R, 激変緩和職員数),
        F(R, 完工高損益計算書連動),
        F(R, 税損益計算書連動),
        F(R, 予備2),
        F(R, 予備4),
        F(R, 予備5),
    };
    return fields;
}

const std::vector<Field<IncomeStatementRow>>& IncomeStatementFields() {
    using R = IncomeStatementRow;
    // The stored tax name contains punctuation that the member name leaves out, hence FC.
    static const std::vector<Field<R>> fields = {
        F(R, 完成工事高),
        F(R, 兼業売上高),
        F(R, 売上高計),
        F(R, 材料費),
        F(R, 労務費),
        FC(R, うち労務外注費, "(うち労務外注費)"),
        F(R, 外注費),
        F(R, 経費),
        F(R, 兼業売上原価),
        F(R, 売上原価計),
        F(R, 完成工事総利益),
        F(R, 売上総利益合計),
        F(R, 販売費及び一般管理費),
        F(R, 営業利益),
        F(R, 受取利息配当金),
        F(R, その他の営業外収益),
        F(R, 支払利息割引料),
        F(R, その他の営業外費用),
        F(R, 経常利益),
        F(R, 特別利益),
        F(R, 特別損失),
        F(R, 税引前当期利益),
        FC(R, 法人税住民税及び事業税, "法人税､住民税及び事業税"),
        F(R, 法人税等調整額),
        F(R, 当期利益),
        F(R, 前期繰越利益),
        F(R, 調整額),
        F(R, 中間配当額),
        F(R, 中間配当に伴う利益準備金),
        F(R, 当期未処分利益),
        F(R, 配当金),
        F(R, 役員賞与),
        F(R, 利益準備金積立額),
        F(R, 任意積立金積立額),
        F(R, 積立金取崩額),
        F(R, 次期繰越利益),
        F(R, 兼業商品仕入高),
        F(R, 兼業外注加工費),
        F(R, 兼業材料費),
        F(R, 当期減価償却),
        F(R, 受取手形割引高),
        F(R, 引当金増加額),
        F(R, 役員報酬),
        F(R, 役員退職金),
        F(R, 交際費),
        F(R, 社長借入金等),
        F(R, 特別償却準備金積立額),
        F(R, 特別償却準備金取崩額),
        F(R, 特別償却準備金),
        F(R, 仕訳税),
        F(R, 債務免除益),
        F(R, 助成給付金収入),
        F(R, 保険金収入),
    };
    return fields;
}

const std::vector<Field<BalanceSheetRow>>& BalanceSheetFields() {
    using R = BalanceSheetRow;
    // 引当金固定資産 is stored with brackets and 負債資本合計 with a middle dot.
    static const std::vector<Field<R>> fields = {
        F(R, 現貯金),
        F(R, 受取手形),
        F(R, 完成工事未収入金),
        F(R, 売掛金),
        F(R, 有価証券),
        F(R, 未完工事支出金),
        F(R, 短期貸付金),
        F(R, 繰延税金資産),
        F(R, その他流動資産),
        F(R, 貸倒引当金),
        F(R, 流動資産合計),
        F(R, 有形固定資産),
        F(R, 土地),
        F(R, 有形固定資産計),
        F(R, 無形固定資産),
        F(R, 投資有価証券),
        F(R, 長期貸付金),
        F(R, 保険積立金),
        F(R, 長期繰延税金資産),
        FC(R, 引当金固定資産, "引当金(固定資産)"),
        F(R, その他固定資産),
        F(R, 固定資産合計),
        F(R, 繰延資産合計),
        F(R, 資産合計),
        F(R, 支払手形),
        F(R, 工事未払金),
        F(R, 買掛金),
        F(R, 未払金),
        F(R, 未払法人税等),
        F(R, 短期借入金),
        F(R, 未完工事受入金),
        F(R, 引当金1),
        F(R, 繰延税金負債),
        F(R, その他流動負債),
        F(R, 流動負債合計),
        F(R, 長期借入金),
        F(R, 社債),
        F(R, 引当金2),
        F(R, 長期繰延税金負債),
        F(R, その他固定負債),
        F(R, 固定負債合計),
        F(R, 負債合計),
        F(R, 資本金),
        F(R, 法定準備金),
        F(R, その他資本剰余金),
        F(R, 利益準備金),
        F(R, 資本準備金),
        F(R, 資本剰余金),
        F(R, 任意積立金),
        F(R, 当期末処分利益),
        F(R, そのた差額),
        F(R, 自己株式),
        F(R, 資本合計),
        FC(R, 負債資本合計, "負債・資本合計"),
        F(R, 仕訳_その他流動負債),
        F(R, 仕訳_未払法人税),
        F(R, 連動_未払法人税),
        F(R, 連動_流動資産),
        F(R, Version),
    };
    return fields;
}

const std::vector<Field<SocialRow>>& SocialFields() {
    using R = SocialRow;
    // The accounting-clerk columns begin with a digit and are stored under longer names.
    static const std::vector<Field<R>> fields = {
        F(R, 雇用保険加入の有無),
        F(R, 健康保険及び厚生年金加入の有無),
        F(R, 賃金不払の件数),
        F(R, 建設業退職金共済制度加入の有無),
        F(R, 退職一時金制度導入の有無),
        F(R, 企業年金制度導入の有無),
        F(R, 法定労働災害補償制度加入の有無),
        F(R, 前年業務災害による死亡者の数),
        F(R, 前年業務災害による負傷者の数),
        F(R, 前々年業務災害による死亡者の数),
        F(R, 前々年業務災害による負傷者の数),
        FC(R, 建設業経理事務士1級, "1級建設業経理事務士の数"),
        FC(R, 建設業経理事務士2級, "2級建設業経理事務士の数"),
        FC(R, 建設業経理事務士3級, "3級建設業経理事務士の数"),
    };
    return fields;
}

const std::vector<Field<TaxMainRow>>& TaxMainFields() {
    using R = TaxMainRow;
    static const std::vector<Field<R>> fields = {
        F(R, 種別),
        F(R, 選択),
        F(R, 税引前当期利益),
        F(R, 加算金額計),
        F(R, 減算金額計),
        F(R, 欠損金),
        F(R, 法人税額),
        F(R, 留保金額),
        F(R, 留保金税額),
        F(R, 使途不明金税額),
        F(R, 重加算法人税),
        F(R, 法人税明細計),
        F(R, 道府県法人税割),
        F(R, 道府県事業税),
        F(R, 道府県均等割),
        F(R, 利子割税額),
        F(R, 道府県使途不明),
        F(R, 道府県税重加算),
        F(R, 市町村法人税割),
        F(R, 市町村均等割),
        F(R, 市町村使途不明),
        F(R, 市町村重加算税),
        F(R, 法人住民税明細計),
        F(R, 法人税控除計),
        F(R, 住民税控除計),
        F(R, 最終法人税額),
        F(R, 最終法人事業税額),
        F(R, 最終法人住民税額),
        F(R, 最終合計税額),
        F(R, 最終税額実行税率),
    };
    return fields;
}

const std::vector<Field<JournalLineRow>>& JournalLineFields() {
    using R = JournalLineRow;
    // These rows hold their own key columns, so the key fields are listed here with the rest.
    static const std::vector<Field<R>> fields = {
        F(R, ﾀｲﾄﾙ),         F(R, 事業年度),     F(R, SeqNo),      F(R, データラベル),
        F(R, 伝票番号),     F(R, 行番号),       F(R, 借方科目),   F(R, 借方金額),
        F(R, 貸方科目),     F(R, 貸方金額),     F(R, 摘要),       F(R, 備考),
        F(R, 借処理フラグ), F(R, 貸処理フラグ), F(R, 借方うち数), F(R, 貸方うち数),
    };
    return fields;
}

#undef F
#undef FC

// Linear and case-sensitive; returns the first match, or nullptr when absent.
const Value* FindValue(const RowValues& row, const std::string& column) {
    for (const auto& nv : row) {
        if (nv.column == column)
            return &nv.value;
    }
    return nullptr;
}

// The search starts at `from` and wraps around, so lookups made in stored order each hit at once.
// E.g. with 5 values, from 3 and a match at 4, `from` becomes 5, and the next search starts at 5 %
// 5 = 0. On a miss `from` stays as it was; an empty row never reaches the modulo.
const Value* FindValueFrom(const RowValues& row, const std::string& column, std::size_t& from) {
    const std::size_t n = row.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (from + k) % n;
        if (row[i].column == column) {
            from = i + 1;
            return &row[i].value;
        }
    }
    return nullptr;
}

}  // namespace dorvo
