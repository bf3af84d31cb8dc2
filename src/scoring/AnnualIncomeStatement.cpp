/*
 * Annualises every amount of the income statement. The slots are walked base period first, adding
 * whole slots until their months reach twelve plus a share of the slot that crosses twelve. Amount
 * fields are found once as member pointers and computed one at a time.
 */
#include "scoring/AnnualIncomeStatement.h"

#include <algorithm>
#include <variant>

#include "accounts/StatementTotals.h"
#include "storage/RecordFields.h"

namespace dorvo {
namespace {

using Amount = double IncomeStatementRow::*;

const std::vector<Amount>& AmountItems() {
    static const std::vector<Amount> items = [] {
        std::vector<Amount> out;
        for (const auto& f : IncomeStatementFields()) {
            if (const auto* m = std::get_if<Amount>(&f.member))
                out.push_back(*m);
        }
        return out;
    }();
    return items;
}

// Whole slots until the twelve months are reached, then the share of the slot that reaches them.
double TwelveMonthAmount(const std::vector<IncomeStatementRow>& slots,
                         const std::vector<std::int16_t>& months, Amount item) {
    const std::size_t n = std::min(slots.size(), months.size());
    int covered = 0;
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const int m = months[j] == 0 ? 12 : months[j];
        const double amount = slots[j].*item;
        if (covered + m == 12)
            return sum + amount;
        // Example: months {6, 9}. Slot 0 adds its whole amount; slot 1 would reach 15, so it adds
        // 6 ÷ 9 of its amount.
        if (covered + m > 12)
            return sum + amount * (12 - covered) / m;
        sum += amount;
        covered += m;
    }
    return 0;
}

}  // namespace

void AnnualiseIncomeStatement(const std::vector<IncomeStatementRow>& slots,
                              const std::vector<std::int16_t>& months, IncomeStatementRow& twelveMonth,
                              IncomeStatementRow& difference) {
    // Copying the base slot first keeps its fields that are not amounts; the loop then overwrites
    // each amount.
    twelveMonth = slots.empty() ? IncomeStatementRow{} : slots.front();
    difference = twelveMonth;
    for (Amount item : AmountItems()) {
        twelveMonth.*item = TwelveMonthAmount(slots, months, item);
        difference.*item = twelveMonth.*item - (slots.empty() ? 0 : slots.front().*item);
    }
    // Totals come last, so they are built from the annualised items.
    ApplyStatutoryTotals(twelveMonth);
}

}  // namespace dorvo
