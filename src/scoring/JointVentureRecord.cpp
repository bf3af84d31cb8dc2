/*
 * Maps work-type names to block indices and back, and finds a member's highest P. A name matches
 * if it equals an entry of either name table or a window label; a name ending in 工事 is tried again
 * without it.
 */
#include "scoring/JointVentureRecord.h"

#include <algorithm>

#include "scoring/JointVentureTexts.h"
#include "scoring/ScoringTexts.h"

namespace dorvo {
namespace {

constexpr std::string_view kWorkSuffix = "工事";

// The window's labels of the work-type blocks: the sub-types in parentheses.
std::string_view WindowLabel(int index) {
    switch (index) {
        case 1:
            return "（ＰＣ）";
        case 6:
            return "（法面）";
        case 13:
            return "（鋼橋上）";
        default:
            return kWorkTypeNames[static_cast<std::size_t>(index)];
    }
}

int WorkTypeOfName(std::string_view name) {
    for (int i = 0; i < kWorkTypeCount; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (name == kScoreWorkTypeNames[u] || name == kWorkTypeNames[u] || name == WindowLabel(i))
            return i;
    }
    return -1;
}

}  // namespace

int Search工種num(std::string_view name) {
    if (name == kJvTotalLabel)
        return kJvTotalBlock;
    if (const int i = WorkTypeOfName(name); i >= 0)
        return i;
    // The size test keeps "工事" alone from being looked up as an empty name; "土木一式工事" is tried as
    // "土木一式".
    if (name.size() > kWorkSuffix.size() && name.ends_with(kWorkSuffix))
        return WorkTypeOfName(name.substr(0, name.size() - kWorkSuffix.size()));
    return -1;
}

std::string ChangeNumTo工種(int n) {
    // 1-based: 33 gives 合計, and 1 to 32 give the label of block n − 1.
    if (n == kJvTotalBlock + 1)
        return kJvTotalLabel;
    if (n < 1 || n > kWorkTypeCount)
        return {};
    return std::string(WindowLabel(n - 1));
}

std::int16_t HighestP(const JvMemberRecord& member) {
    std::int16_t best = 0;
    // Only work-type blocks are compared, so the totals block never counts, and starting at 0
    // keeps a negative P from being returned.
    for (int i = 0; i < kWorkTypeCount; ++i)
        best = std::max(best, member.blocks[static_cast<std::size_t>(i)].総合評点P);
    return best;
}

}  // namespace dorvo
