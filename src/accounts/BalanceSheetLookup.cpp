// Looking up amounts of the working balance sheet by account label.
#include "accounts/AccountLabels.h"
#include "accounts/BalanceSheet.h"
#include "base/NumberMask.h"

namespace dorvo {

std::optional<double 貸借対照表::Values::*> 貸借対照表::FindLookupMember(std::string_view label) {
    if (const NamedMember* account = FindSameNameAccount(label))
        return account->member;
    using V = Values;
    namespace L = labels;
    static const NamedMember kMembers[] = {
        {L::現金預金, &V::現預金},
        {L::受取手形_内訳, &V::受取手形},
        {L::受取勘定, &V::受取勘定},
        {L::その他流動資産_集計, &V::kその他流動資産},
        {L::うち土地_注記, &V::土地},
        {L::貸倒引当金_固定資産, &V::固産引当金},
        {L::固定資産, &V::固定資産},
        {L::繰延資産合計, &V::繰延資産合計},
        {L::繰延資産, &V::繰延資産合計},
        {L::支払勘定, &V::支払勘定},
        {L::短期借入金, &V::短期借入金},
        {L::短期借入金_集計, &V::短期借入金},
        {L::長期借入金_集計, &V::長期借入金M},
        {L::引当金_流動負債, &V::引当金1},
        {L::未払法人税等, &V::未払法人税等},
        // The line as stored, without what journals posted to it.
        {L::その他流動負債, &V::その他流動負債},
        {L::その他流動負債_集計, &V::kpその他流動負債},
        {L::引当金_固定負債, &V::引当金2},
        // Posting to "固定負債" moves the other fixed liabilities; looking it up shows them all.
        {L::固定負債, &V::固定負債},
        {L::固定負債合計, &V::固定負債合計},
        {L::増減資, &V::増減資},
        {L::資本勘定, &V::資本合計},
        {L::当期未処分利益, &V::当期末処分利益},
        {L::未処分利益_利益処分, &V::当期末処分利益},
    };
    for (const auto& m : kMembers) {
        if (m.label == label)
            return m.member;
    }
    return std::nullopt;
}

double 貸借対照表::nValueSearch(std::string_view label) const {
    const auto member = FindLookupMember(label);
    return member ? ReadBack(v_.**member, "###,###,##0") : 0.0;
}

}  // namespace dorvo
