#pragma once
// Composite lines of the analytic statements: an aggregate line (受取勘定, 固定資産, 増減資, …)
// and the statutory accounts behind it, over which a navigation slip spreads an amount posted to
// the aggregate.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo {

struct CompositePart {
    std::string account;
    bool debitOnly = false;  // a counter item (その他営業外費用 in 営業外損益): its balance counts on the debit side only
};

// The accounts behind a composite line, in their order; nothing for a plain account.
std::optional<std::vector<CompositePart>> CompositeAccounts(std::string_view label);

}  // namespace dorvo
