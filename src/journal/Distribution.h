#pragma once
// Spreading one amount over several accounts, as the navigations post it: by fixed percentages,
// or in proportion to what each account can give.
#include <vector>

namespace dorvo {

// Each share floor(percentage × 0.01 × amount); the remainder (amount − the shares) goes to the
// account with the largest percentage (the first of equal ones).
std::vector<double> SpreadByPercentages(double amount, const std::vector<double>& percentages);

// In proportion to the accounts' reducible amounts, each share floored to whole thousands; the
// remainder goes to the account with the largest reducible amount (the first when none is
// positive, or of equal largest ones). When the reducible amounts add up to 0, each account gets
// amount / count.
std::vector<double> SpreadByBalances(double amount, const std::vector<double>& balances);

// The navigation slips' spreading over a composite line's accounts: in proportion to the positive
// balances (an account at or below 0 takes no share), each share floored to whole thousands and
// the remainder to the largest balance; when no balance is positive, equal floored shares with the
// remainder on the last account.
std::vector<double> SpreadByPositiveBalances(double amount, const std::vector<double>& balances);

}  // namespace dorvo
