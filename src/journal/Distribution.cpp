/*
 * Splits an amount into shares, either by percentages or by weights taken from balances. Each
 * share is floored with Floor, and the difference between the amount and the floored sum is added
 * to a single share, so the shares add up to the amount. AddRemainder picks that share through
 * RemainderTaker, which reads the same weights. The weights and shares must therefore have the
 * same length and order.
 */
#include "journal/Distribution.h"

#include <cmath>

#include "base/Rounding.h"

namespace dorvo {
namespace {

// The account that takes the rounding remainder: the largest weight, the first when none is
// positive.
std::size_t RemainderTaker(const std::vector<double>& weights) {
    // Strict > keeps the first of equal largest weights: for weights {2, 5, 5} the taker is index
    // 1.
    std::size_t best = 0;
    for (std::size_t i = 1; i < weights.size(); ++i) {
        if (weights[i] > weights[best]) best = i;
    }
    // When no weight is positive, the remainder goes to index 0, even if a later weight is the
    // largest of the non-positive ones.
    return weights.empty() || weights[best] > 0 ? best : 0;
}

void AddRemainder(double amount, const std::vector<double>& weights, std::vector<double>& shares) {
    if (shares.empty()) return;
    double sum = 0;
    for (const double s : shares) sum += s;
    // Example: an amount of 1000 with floored shares summing to 997 adds 3 to the taker; a
    // negative difference is subtracted by the same line.
    shares[RemainderTaker(weights)] += amount - sum;
}

}  // namespace

std::vector<double> SpreadByPercentages(double amount, const std::vector<double>& percentages) {
    std::vector<double> shares;
    for (const double p : percentages) shares.push_back(static_cast<double>(Floor(p * 0.01 * amount)));
    AddRemainder(amount, percentages, shares);
    return shares;
}

std::vector<double> SpreadByBalances(double amount, const std::vector<double>& balances) {
    std::vector<double> shares;
    double total = 0;
    for (const double b : balances) total += b;
    // A zero total also covers an empty list, which returns no shares. The equal parts here are
    // not floored, so no remainder step is needed.
    if (total == 0) {
        // Nothing to weigh by: an equal part each.
        for (std::size_t i = 0; i < balances.size(); ++i) shares.push_back(amount / static_cast<double>(balances.size()));
        return shares;
    }
    for (const double b : balances) shares.push_back(static_cast<double>(Floor(amount * b / total)));
    AddRemainder(amount, balances, shares);
    return shares;
}

}  // namespace dorvo

namespace dorvo {

std::vector<double> SpreadByPositiveBalances(double amount, const std::vector<double>& balances) {
    std::vector<double> weights;
    double total = 0;
    for (const double b : balances) {
        weights.push_back(b > 0 ? b : 0);
        total += weights.back();
    }
    std::vector<double> shares;
    if (balances.empty()) return shares;
    if (total == 0) {
        // Nothing to weigh by: equal whole shares, the remainder on the last account.
        const auto n = static_cast<double>(balances.size());
        for (std::size_t i = 0; i < balances.size(); ++i) shares.push_back(static_cast<double>(Floor(amount / n)));
        double sum = 0;
        for (const double s : shares) sum += s;
        // Here the last account takes the remainder, not index 0 as AddRemainder would choose.
        shares.back() += amount - sum;
        return shares;
    }
    for (const double w : weights) shares.push_back(static_cast<double>(Floor(amount * w / total)));
    AddRemainder(amount, weights, shares);
    return shares;
}

}  // namespace dorvo
