/*
 * Holds a fixed table from composite line labels to the statutory accounts behind them, and turns
 * a table entry into parts, with a leading '-' becoming the counter flag. Lookup is a linear scan
 * by exact label.
 */
#include "navigation/CompositeAccounts.h"

#include <array>
#include <initializer_list>

namespace dorvo {
namespace {

struct Composite {
    std::string_view label;
    std::initializer_list<std::string_view> accounts;  // a leading "-" marks a counter item
};

// A trailing '.' on a label such as その他流動資産. keeps the composite apart from the plain account of
// the same name that it contains. 内部原価 and 労経費 list the same accounts.
const std::array<Composite, 18>& Composites() {
    static const std::array<Composite, 18> kComposites = {{
        {"流出原価", {"材料費", "外注費", "（うち労務外注費）", "兼業商品仕入高", "兼業材料費", "兼業外注加工費"}},
        {"内部原価", {"労務費...", "経費", "販売費及び一般管理費", "兼業売上原価"}},
        {"労経費", {"労務費...", "経費", "販売費及び一般管理費", "兼業売上原価"}},
        {"受取利息", {"受取利息配当金"}},
        {"支払利息", {"支払利息割引料"}},
        {"営業外損益", {"その他営業外収益", "-その他営業外費用"}},
        {"特別損益", {"特別利益", "-特別損失"}},
        {"配当賞与", {"株主配当金（利益処分）", "役員賞与（利益処分）"}},
        {"受取勘定", {"受取手形...", "完成工事未収入金", "売掛金"}},
        {"その他流動資産.", {"その他流動資産", "有価証券", "貸倒引当金", "短期貸付金", "繰延税金資産"}},
        {"固定資産",
         {"有形固定資産", "無形固定資産", "投資有価証券", "長期貸付金", "保険積立金", "貸倒引当金(固定資産)",
          "長期繰延税金資産", "その他固定資産"}},
        {"繰延資産", {"繰延資産合計"}},
        {"支払勘定", {"支払手形", "工事未払金", "買掛金"}},
        {"短期借入金.", {"短期借入金"}},
        {"長期借入金.", {"長期借入金", "社債"}},
        {"その他流動負債.", {"引当金（流動負債）", "未払法人税等", "繰延税金負債", "その他流動負債"}},
        {"固定負債", {"長期借入金", "社債", "引当金(固定負債)", "長期繰延税金負債", "その他固定負債"}},
        {"増減資", {"資本金", "資本準備金", "その他資本剰余金", "利益準備金", "任意積立金", "自己株式"}},
    }};
    return kComposites;
}

const Composite* Find(std::string_view label) {
    for (const auto& c : Composites()) {
        // The first matching label wins.
        if (c.label == label) return &c;
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<CompositePart>> CompositeAccounts(std::string_view label) {
    const Composite* c = Find(label);
    // A label not in the table is a plain account, signalled by nullopt.
    if (c == nullptr) return std::nullopt;
    std::vector<CompositePart> parts;
    for (std::string_view a : c->accounts) {
        const bool counter = a.starts_with('-');
        // Example: "-特別損失" gives the part 特別損失 with the counter flag set.
        parts.push_back({std::string(counter ? a.substr(1) : a), counter});
    }
    return parts;
}

}  // namespace dorvo
