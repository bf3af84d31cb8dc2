// Looking up amounts of the working income statement by account label.
#include <optional>

#include "accounts/AccountLabels.h"
#include "accounts/IncomeStatement.h"
#include "base/NumberMask.h"

namespace dorvo {
namespace {
// Both search methods format a found amount through this one mask, so changing it changes both
// outputs.
constexpr std::string_view kAmountMask = "###,###,##0";
}  // namespace

// One row of the lookup table: an account label and the Values member read for it, with an
// optional note member and a scope.
struct 損益計算書::LookupRule {
    enum class Scope { Both, ValueOnly };
    std::string_view label;
    // Pointer to the member whose amount the label reports.
    double Values::*member;
    // A note inside the line: a posting to the line may not take it away, the note has its own
    // label for that.
    double Values::*noteInside = nullptr;
    // With ValueOnly, a stripped lookup skips the row, so StripValueSearch returns an empty string
    // for that label while nValueSearch still finds it.
    Scope scope = Scope::Both;
};

// Scans a table that is built once, on the first call, and returns the first row whose label
// matches, or nullptr when none does. With strip set, ValueOnly rows never match.
const 損益計算書::LookupRule* 損益計算書::FindLookupRule(std::string_view label, bool strip) {
    using V = Values;
    using S = LookupRule::Scope;
    namespace L = labels;
    static const LookupRule kRules[] = {
        {L::完成工事高_内訳, &V::完成工事高},
        {L::完成工事高, &V::完成工事高},
        {L::兼業売上高, &V::兼業売上高},
        {L::兼業売上内部原価, &V::兼業売上内部原価},
        {L::材料費, &V::材料費},
        {L::流出原価, &V::流出原価},
        {L::労務費_内訳, &V::労務費, &V::うち労務外注費},
        {L::内部原価労務費, &V::内部原価労務費},
        {L::内部原価, &V::労経費},
        {L::労経費, &V::労経費},
        {L::うち労務外注費_注記, &V::うち労務外注費},
        {L::外注費, &V::外注費},
        {L::経費, &V::経費, &V::当期減価償却費},
        {L::兼業売上原価, &V::兼業売上原価},
        {L::販売費及び一般管理費, &V::販売費及び一般管理費, &V::交際費},
        {L::受取利息配当金, &V::受取利息配当金},
        {L::受取利息, &V::受取利息配当金},
        {L::その他営業外収益, &V::その他の営業外収益},
        {L::営業外損益, &V::営業外費用},
        {L::支払利息割引料, &V::支払利息割引料},
        {L::支払利息, &V::支払利息割引料},
        {L::その他営業外費用, &V::その他の営業外費用},
        {L::特別利益, &V::特別利益},
        {L::債務免除益_注記, &V::債務免除益},
        {L::特別損失, &V::特別損失},
        {L::法人税住民税及び事業税, &V::法人税住民税及び事業税},
        {L::法人税等調整額, &V::法人税等調整額},
        {L::中間配当額, &V::中間配当額},
        {L::株主配当金, &V::配当金},
        {L::役員賞与, &V::役員賞与},
        {L::配当賞与, &V::配当賞与},
        {L::利益準備金積立額, &V::利益準備金積立額},
        {L::任意積立金積立額, &V::任意積立金積立額},
        {L::積立金取崩額, &V::積立金取崩額},
        {L::株主配当金_利益処分, &V::配当金F},
        {L::役員賞与_利益処分, &V::役員賞与F},
        {L::利益準備金積立額_利益処分, &V::利益準備金積立額F},
        {L::任意積立金積立額_利益処分, &V::任意積立金積立額F},
        {L::積立金取崩額_利益処分, &V::積立金取崩額F},
        {L::中間配当に伴う利益準備金, &V::中間配当に伴う利益準備金},
        {L::兼業商品仕入高, &V::兼業商品仕入高},
        {L::兼業商品仕入高_注記, &V::兼業商品仕入高},
        {L::兼業材料費, &V::兼業材料費},
        {L::兼業材料費_注記, &V::兼業材料費},
        {L::兼業外注加工費, &V::兼業外注加工費},
        {L::兼業外注加工費_注記, &V::兼業外注加工費},
        {L::当期減価償却実施額, &V::当期減価償却費},
        {L::当期減価償却実施額_注記, &V::当期減価償却費},
        {L::引当金増減額, &V::引当金増減額},
        {L::受取手形割引高, &V::受取手形割引高},
        {L::交際費, &V::交際費},
        {L::交際費_注記, &V::交際費},
        {L::役員報酬_注記, &V::役員報酬, nullptr, S::ValueOnly},
        {L::役員退職金_注記, &V::役員退職金, nullptr, S::ValueOnly},
        {L::助成給付金収入_注記, &V::助成給付金収入, nullptr, S::ValueOnly},
        {L::保険金収入_注記, &V::保険金収入, nullptr, S::ValueOnly},
        {L::社長借入金等_注記, &V::社長借入金等, nullptr, S::ValueOnly},
        {L::特別償却準備金_注記, &V::特別償却準備金, nullptr, S::ValueOnly},
        {L::特別償却準備金取崩額_利益処分_注記, &V::特別償却準備金取崩額, nullptr, S::ValueOnly},
        {L::特別償却準備金積立額_利益処分_注記, &V::特別償却準備金積立額, nullptr, S::ValueOnly},
    };
    // The scan is linear and goes in table order, so an earlier row shadows any later row with the
    // same label.
    for (const auto& rule : kRules) {
        if (rule.label == label && (!strip || rule.scope == S::Both))
            return &rule;
    }
    return nullptr;
}

// The two financing-cost labels are derived here before the table is consulted. Every other label
// reads its member, and with strip set the contained note is subtracted. The result is empty only
// when the label is unknown.
std::optional<double> 損益計算書::LookUp(std::string_view label, bool strip) const {
    // Financing cost as the break-even analysis counts it: interest paid and other non-operating
    // expenses, less other non-operating income (income lowers the cost, so that sales less the
    // total costs is the ordinary profit); the net figure also takes interest received off.
    const double financingGross = v_.支払利息割引料 + v_.その他の営業外費用 - v_.その他の営業外収益;
    // Example: 支払利息割引料 100, その他の営業外費用 30 and その他の営業外収益 20 give a gross of 110. With 受取利息配当金 15,
    // 金融費用 is 95.
    if (label == labels::金融費用)
        return financingGross - v_.受取利息配当金;
    if (label == labels::金融費用_総額)
        return financingGross;
    const LookupRule* rule = FindLookupRule(label, strip);
    if (rule == nullptr)
        return std::nullopt;
    double amount = v_.*rule->member;
    // Example: 経費 500 containing 当期減価償却費 120 reads 500 unstripped and 380 stripped.
    if (strip && rule->noteInside != nullptr)
        amount -= v_.*rule->noteInside;
    return amount;
}

std::string 損益計算書::nValueSearch(std::string_view label) const {
    const auto amount = LookUp(label, false);
    // Unknown labels give an empty string, while a found zero is still formatted. A caller can use
    // this to tell the two cases apart.
    return amount ? FormatMask(*amount, kAmountMask) : std::string();
}

std::string 損益計算書::StripValueSearch(std::string_view label) const {
    // Same as nValueSearch, but with notes taken out of their lines and ValueOnly labels left
    // unanswered.
    const auto amount = LookUp(label, true);
    return amount ? FormatMask(*amount, kAmountMask) : std::string();
}

}  // namespace dorvo
