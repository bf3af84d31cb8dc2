/*
 * Classifies journal-slip account labels by a fixed table of rules and supplies the account lists
 * of the slip grid. Each rule gives its labels one statement (income, balance or both), the slip
 * side that increases them and two balance-check flags. Find scans the rules in order and returns
 * the first one that applies to the requested statement and lists the label. The sign lookups, the
 * check lookups and IsKnownAccount are all answered from that one result. The grid lists and the
 * of-which table are separate fixed data.
 */
#include "journal/AccountRules.h"

#include <algorithm>
#include <array>

namespace dorvo {
namespace {

// Both marks a rule that answers income-statement and balance-sheet lookups alike.
enum class Statement { Income, Balance, Both };

// One row of the table; a label is meant to appear in at most one rule per statement, because Find
// stops at the first match.
struct Rule {
    std::vector<std::string_view> labels;
    Statement statement;
    Side increasedBy;
    bool incomeChecked;   // the balance check of the income-statement rule
    bool balanceChecked;  // the balance check of the balance-sheet rule
};

constexpr Side D = Side::Debit;
constexpr Side C = Side::Credit;

// Built once on first use and kept for the program's life, so Find can return pointers into it;
// the order of rules decides which one wins for a label listed twice.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {{"完成工事高...", "完成工事高", "兼業売上高"}, Statement::Income, C, true, false},
        {{"材料費", "流出原価", "労務費...", "内部原価", "労経費", "（うち労務外注費）", "外注費", "経費", "兼業売上原価"},
         Statement::Income, D, true, false},
        {{"販売費及び一般管理費", "（役員報酬）", "（役員退職金）", "交際費", "（交際費）", "当期減価償却実施額",
          "（当期減価償却実施額）", "引当金増減額", "受取手形割引高"},
         Statement::Income, D, true, false},
        {{"兼業商品仕入高", "兼業材料費", "兼業外注加工費", "（兼業商品仕入高）", "（兼業材料費）", "（兼業外注加工費）"},
         Statement::Income, D, true, false},
        {{"受取利息配当金", "受取利息", "その他営業外収益", "営業外損益", "（助成・給付金収入）", "（保険金収入）"},
         Statement::Income, C, true, false},
        {{"支払利息割引料", "支払利息", "その他営業外費用"}, Statement::Income, D, true, false},
        {{"特別利益", "（債務免除益）", "特別損益"}, Statement::Income, C, true, false},
        {{"特別損失"}, Statement::Income, D, true, false},
        {{"法人税､住民税及び事業税", "調整額", "中間配当額", "中間配当に伴う利益準備金"}, Statement::Income, D, true, false},
        {{"法人税等調整額"}, Statement::Income, D, false, false},
        {{"株主配当金", "役員賞与", "配当賞与", "利益準備金積立額", "任意積立金積立額", "積立金取崩額",
          "株主配当金（利益処分）", "役員賞与（利益処分）", "配当賞与（利益処分）", "利益準備金積立額（利益処分）",
          "任意積立金積立額（利益処分）", "積立金取崩額（利益処分）"},
         Statement::Income, C, true, false},
        {{"（特別償却準備金積立額（利益処分））", "（特別償却準備金取崩額（利益処分））", "（社長借入金等）"},
         Statement::Income, C, true, false},
        {{"（特別償却準備金）"}, Statement::Both, C, true, false},
        // The appropriation list offers "[特別償却準備金]": it takes the rule of 特別償却準備金.
        {{"特別償却準備金積立額", "特別償却準備金取崩額", "特別償却準備金", "[特別償却準備金]"}, Statement::Income, C, false, false},
        {{"未処分利益（利益処分）"}, Statement::Both, C, false, false},
        {{"現金預金", "受取手形...", "受取勘定", "完成工事未収入金", "売掛金", "有価証券", "未成工事支出金", "短期貸付金",
          "繰延税金資産", "その他流動資産", "その他流動資産.", "有形固定資産", "（うち土地）", "無形固定資産", "投資有価証券",
          "長期貸付金", "保険積立金", "長期繰延税金資産", "その他固定資産", "固定資産", "繰延資産合計", "繰延資産"},
         Statement::Balance, D, false, true},
        {{"貸倒引当金", "貸倒引当金(固定資産)"}, Statement::Balance, D, false, false},
        {{"支払手形", "支払勘定", "工事未払金", "買掛金", "未払金", "短期借入金", "短期借入金.", "未成工事受入金",
          "未払法人税等", "その他流動負債", "その他流動負債.", "長期借入金", "長期借入金.", "社債", "その他固定負債",
          "固定負債", "固定負債合計"},
         Statement::Balance, C, false, true},
        {{"引当金（流動負債）", "繰延税金負債", "引当金(固定負債)", "長期繰延税金負債"}, Statement::Balance, C, false, false},
        {{"資本準備金", "その他資本剰余金", "法定準備金", "任意積立金", "利益準備金"}, Statement::Balance, C, false, true},
        {{"資本金", "資本勘定", "増減資", "評価差額金", "自己株式"}, Statement::Balance, C, false, false},
    };
    return rules;
}

// `income` true searches Income and Both rules, false searches Balance and Both rules. For
// example, "（特別償却準備金）" is found either way, through the Both rule, crediting increases it;
// "（社長借入金等）" sits only in an Income rule, so a balance lookup returns nullptr.
const Rule* Find(std::string_view label, bool income) {
    for (const auto& r : Rules()) {
        // For a Balance rule with income false, (false == false) holds, so balance rules apply
        // exactly when income is false.
        const bool applies = r.statement == Statement::Both || (r.statement == Statement::Income) == income;
        if (applies && std::find(r.labels.begin(), r.labels.end(), label) != r.labels.end()) return &r;
    }
    return nullptr;
}

// A label with no rule gives 0, so callers can tell "not this statement" from a decrease. For
// example, "現金預金" is increased by Debit: a debit posting gives +1, a credit posting −1.
int Sign(const Rule* r, Side side) {
    if (!r) return 0;
    return side == r->increasedBy ? 1 : -1;
}

}  // namespace

// A label found only through a Both rule gets the same sign from either lookup.
int Class仕訳Func::PL_加算減算Search(std::string_view label, Side side) { return Sign(Find(label, true), side); }
int Class仕訳Func::BS_加算減算Search(std::string_view label, Side side) { return Sign(Find(label, false), side); }

// False both for unknown labels and for income rules whose first flag is unset, such as 法人税等調整額.
bool Class仕訳Func::PL_マイナス仕訳許可判定(std::string_view label) {
    const Rule* r = Find(label, true);
    return r && r->incomeChecked;
}

// Only the balance rules for assets, the liabilities from 支払手形 on and the reserve accounts set
// this flag; 貸倒引当金, 資本金 and the Both rules give false.
bool Class仕訳Func::BS_マイナス仕訳許可判定(std::string_view label) {
    const Rule* r = Find(label, false);
    return r && r->balanceChecked;
}

// The reference points to a list built once, so callers may keep it; separators are plain entries
// that IsKnownAccount rejects.
const std::vector<std::string>& IncomeStatementAccounts() {
    static const std::vector<std::string> list = {
        "完成工事高...", "兼業売上高", "----------", "材料費", "労務費...", "外注費", "経費", "兼業売上原価",
        "（兼業商品仕入高）", "（兼業材料費）", "（兼業外注加工費）", "----------", "販売費及び一般管理費", "（交際費）",
        "（当期減価償却実施額）", "（役員報酬）", "（役員退職金）", "----------", "受取利息配当金", "その他営業外収益",
        "（助成・給付金収入）", "（保険金収入）", "支払利息割引料", "その他営業外費用", "----------", "特別利益",
        "（債務免除益）", "特別損失", "----------", "法人税､住民税及び事業税", "法人税等調整額", "調整額"};
    return list;
}

const std::vector<std::string>& BalanceSheetAccounts() {
    static const std::vector<std::string> list = {
        "現金預金", "受取手形...", "完成工事未収入金", "売掛金", "有価証券", "未成工事支出金", "短期貸付金",
        "繰延税金資産", "その他流動資産", "貸倒引当金", "----------", "有形固定資産", "（うち土地）", "無形固定資産",
        "投資有価証券", "長期貸付金", "保険積立金", "長期繰延税金資産", "その他固定資産", "貸倒引当金(固定資産)",
        "----------", "繰延資産合計", "----------", "支払手形", "工事未払金", "買掛金", "短期借入金", "未払金",
        "未払法人税等", "繰延税金負債", "未成工事受入金", "引当金（流動負債）", "その他流動負債", "----------",
        "長期借入金", "（社長借入金等）", "社債", "長期繰延税金負債", "引当金(固定負債)", "その他固定負債", "----------",
        "資本金", "資本準備金", "その他資本剰余金", "利益準備金", "任意積立金", "（特別償却準備金）", "評価差額金",
        "自己株式"};
    return list;
}

// Entry 0 is a separator; AppropriationAccountsWithReserve copies entries 1 to 5 from here.
const std::vector<std::string>& AppropriationAccounts() {
    static const std::vector<std::string> list = {
        "----------", "未処分利益（利益処分）", "株主配当金（利益処分）", "役員賞与（利益処分）",
        "利益準備金積立額（利益処分）", "任意積立金積立額（利益処分）", "（特別償却準備金積立額（利益処分））",
        "積立金取崩額（利益処分）", "（特別償却準備金取崩額（利益処分））"};
    return list;
}

// With reserveText false and mode 1, the list has 5 copied + 2 + 1 + 4 = 12 entries; any mode
// other than 1 or 2 adds no extra entry.
std::vector<std::string> AppropriationAccountsWithReserve(bool reserveText, int mode) {
    const auto& a = AppropriationAccounts();
    // The range [begin+1, begin+6) copies indices 1 to 5, 未処分利益 through 任意積立金積立額; it needs at
    // least six entries in the base list, which has nine.
    std::vector<std::string> list(a.begin() + 1, a.begin() + 6);  // entries 1 to 5
    if (reserveText) {
        list.insert(list.end(), {"（特別償却準備金積立額（利益処分））", "[特別償却準備金]", "積立金取崩額（利益処分）",
                                 "（特別償却準備金取崩額（利益処分））"});
    } else {
        list.insert(list.end(), {"[特別償却準備金]", "積立金取崩額（利益処分）"});
    }
    if (mode == 1) list.push_back("特別損失（特別償却準備金繰入）");
    if (mode == 2) list.push_back("任意積立金（特別償却準備金）");
    list.insert(list.end(), {"----------", "現金預金（利益処分）", "未払金（利益処分）", "当期未処分利益"});
    return list;
}

// True when either statement's rules list the label; "----------" is in no rule, so separators are
// never postable.
bool IsKnownAccount(std::string_view label) { return Find(label, true) || Find(label, false); }

// Scans the ten pairs in order and returns a copy of the first matching sub-item; parents are
// distinct, so at most one can match.
std::optional<std::string> OfWhichItem(std::string_view parent) {
    static const std::array<std::pair<std::string_view, std::string_view>, 10> table = {{
        {"完成工事高...", "完成工事高（工事種類別）"},
        {"労務費...", "（うち労務外注費）"},
        {"受取手形...", "受取手形割引高"},
        {"有形固定資産", "（うち土地）"},
        {"特別利益", "（債務免除益）"},
        {"販売費及び一般管理費", "（役員報酬）"},
        {"長期借入金", "（社長借入金等）"},
        {"任意積立金", "（特別償却準備金）"},
        {"任意積立金積立額", "（特別償却準備金積立額（利益処分））"},
        {"積立金取崩額", "（特別償却準備金取崩額（利益処分））"},
    }};
    for (const auto& [p, item] : table) {
        if (p == parent) return std::string(item);
    }
    return std::nullopt;
}

}  // namespace dorvo
