// Posting journal amounts to the working income statement by account label.
#include <array>

#include "accounts/AccountLabels.h"
#include "accounts/IncomeStatement.h"

namespace dorvo {

struct 損益計算書::PostingRule {
    enum class Kind {
        Add,                  // the member moves by the posting
        AddWithParent,        // a note moves together with the line it is part of
        DividendsAndBonuses,  // the two parts plus the posting
        OwnAppropriation,     // the paid-out member becomes this period's own amount plus the posting
    };
    std::string_view label;
    Kind kind;
    double Values::*member;
    double Values::*other = nullptr;
};

const 損益計算書::PostingRule* 損益計算書::FindPostingRule(std::string_view label) {
    using K = PostingRule::Kind;
    using V = Values;
    namespace L = labels;
    static const PostingRule kRules[] = {
        {L::完成工事高_内訳, K::Add, &V::完成工事高},
        {L::完成工事高, K::Add, &V::完成工事高},
        {L::兼業売上高, K::Add, &V::兼業売上高},
        {L::材料費, K::Add, &V::材料費},
        {L::流出原価, K::Add, &V::流出原価},
        {L::労務費_内訳, K::Add, &V::労務費},
        {L::内部原価, K::Add, &V::労経費},
        {L::労経費, K::Add, &V::労経費},
        {L::うち労務外注費_注記, K::Add, &V::うち労務外注費},
        {L::外注費, K::Add, &V::外注費},
        {L::経費, K::Add, &V::経費},
        {L::兼業売上原価, K::Add, &V::兼業売上原価},
        {L::販売費及び一般管理費, K::Add, &V::販売費及び一般管理費},
        {L::受取利息配当金, K::Add, &V::受取利息配当金},
        {L::受取利息, K::Add, &V::受取利息},
        {L::その他営業外収益, K::Add, &V::その他の営業外収益},
        {L::営業外損益, K::Add, &V::営業外費用},
        {L::支払利息割引料, K::Add, &V::支払利息割引料},
        {L::支払利息, K::Add, &V::支払利息},
        {L::その他営業外費用, K::Add, &V::その他の営業外費用},
        {L::特別利益, K::Add, &V::特別利益},
        {L::特別損失, K::Add, &V::特別損失},
        {L::特別損益, K::Add, &V::特別損益},
        {L::法人税住民税及び事業税, K::Add, &V::法人税住民税及び事業税},
        {L::法人税等調整額, K::Add, &V::法人税等調整額},
        {L::中間配当額, K::Add, &V::中間配当額},
        {L::株主配当金, K::Add, &V::配当金},
        {L::役員賞与, K::Add, &V::役員賞与},
        {L::配当賞与, K::DividendsAndBonuses, &V::配当賞与},
        {L::利益準備金積立額, K::Add, &V::利益準備金積立額},
        {L::任意積立金積立額, K::Add, &V::任意積立金積立額},
        {L::積立金取崩額, K::Add, &V::積立金取崩額},
        {L::株主配当金_利益処分, K::OwnAppropriation, &V::配当金, &V::配当金F},
        {L::役員賞与_利益処分, K::OwnAppropriation, &V::役員賞与, &V::役員賞与F},
        {L::役員退職金_注記, K::Add, &V::役員退職金},
        {L::助成給付金収入_注記, K::Add, &V::助成給付金収入},
        {L::保険金収入_注記, K::Add, &V::保険金収入},
        {L::利益準備金積立額_利益処分, K::Add, &V::利益準備金積立額F},
        {L::任意積立金積立額_利益処分, K::Add, &V::任意積立金積立額F},
        {L::積立金取崩額_利益処分, K::Add, &V::積立金取崩額F},
        {L::中間配当に伴う利益準備金, K::Add, &V::中間配当に伴う利益準備金},
        // Notes that are part of a line: the line moves with them.
        {L::兼業商品仕入高, K::AddWithParent, &V::兼業商品仕入高, &V::兼業売上原価},
        {L::兼業商品仕入高_注記, K::AddWithParent, &V::兼業商品仕入高, &V::兼業売上原価},
        {L::兼業材料費, K::AddWithParent, &V::兼業材料費, &V::兼業売上原価},
        {L::兼業材料費_注記, K::AddWithParent, &V::兼業材料費, &V::兼業売上原価},
        {L::兼業外注加工費, K::AddWithParent, &V::兼業外注加工費, &V::兼業売上原価},
        {L::兼業外注加工費_注記, K::AddWithParent, &V::兼業外注加工費, &V::兼業売上原価},
        {L::当期減価償却実施額, K::AddWithParent, &V::当期減価償却費, &V::経費},
        {L::当期減価償却実施額_注記, K::AddWithParent, &V::当期減価償却費, &V::経費},
        {L::引当金増減額, K::Add, &V::引当金増減額},
        {L::受取手形割引高, K::Add, &V::受取手形割引高},
        {L::交際費, K::AddWithParent, &V::交際費, &V::販売費及び一般管理費},
        {L::交際費_注記, K::AddWithParent, &V::交際費, &V::販売費及び一般管理費},
    };
    for (const auto& rule : kRules) {
        if (rule.label == label)
            return &rule;
    }
    return nullptr;
}

int 損益計算書::PLKamokuAdd(std::string_view label, double amount, int sign, double& balance) {
    const PostingRule* rule = FindPostingRule(label);
    if (rule == nullptr)
        return -1;
    const double change = sign * amount;
    using K = PostingRule::Kind;
    switch (rule->kind) {
        case K::Add:
            v_.*rule->member += change;
            balance = v_.*rule->member;
            break;
        case K::AddWithParent:
            v_.*rule->member += change;
            v_.*rule->other += change;
            balance = v_.*rule->member;
            break;
        case K::DividendsAndBonuses:
            // The navigation posts its whole change against the two parts, which stay as they are.
            v_.配当賞与 = v_.配当金 + v_.役員賞与 + change;
            balance = v_.配当賞与;
            break;
        case K::OwnAppropriation:
            // The appropriation paid out is set to this period's own amount plus the posting; the
            // own amount is shown and does not move.
            v_.*rule->member = v_.*rule->other + change;
            balance = v_.*rule->other;
            break;
    }
    return 0;
}

bool 損益計算書::MainasCheck(std::string_view label) {
    // 法人税等調整額 is posted here when named, yet is not in this set.
    namespace L = labels;
    static constexpr std::array kIncomeStatementLabels = {
        L::完成工事高_内訳, L::完成工事高, L::兼業売上高, L::材料費, L::流出原価, L::労務費_内訳, L::内部原価,
        L::労経費, L::うち労務外注費_注記, L::外注費, L::経費, L::兼業売上原価,
        // Side-business cost is checked against its internal part, so that label answers here too.
        L::兼業売上内部原価, L::販売費及び一般管理費, L::受取利息配当金, L::受取利息, L::その他営業外収益,
        L::営業外損益, L::支払利息割引料, L::支払利息, L::その他営業外費用, L::特別利益, L::特別損失,
        L::特別損益, L::法人税住民税及び事業税, L::中間配当額, L::株主配当金, L::株主配当金_利益処分,
        L::役員賞与, L::配当賞与, L::役員賞与_利益処分, L::役員退職金_注記, L::助成給付金収入_注記,
        L::保険金収入_注記, L::利益準備金積立額, L::利益準備金積立額_利益処分, L::任意積立金積立額,
        L::任意積立金積立額_利益処分, L::積立金取崩額, L::積立金取崩額_利益処分, L::中間配当に伴う利益準備金,
        L::兼業商品仕入高, L::兼業商品仕入高_注記, L::兼業材料費, L::兼業材料費_注記, L::兼業外注加工費,
        L::兼業外注加工費_注記, L::当期減価償却実施額, L::当期減価償却実施額_注記, L::引当金増減額,
        L::受取手形割引高, L::交際費, L::交際費_注記};
    for (const auto& l : kIncomeStatementLabels) {
        if (l == label)
            return true;
    }
    return false;
}

}  // namespace dorvo
