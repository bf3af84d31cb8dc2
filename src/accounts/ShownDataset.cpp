/*
 * Brings a loaded record to what the entry sheets show: it links 完成工事高 to the completed works if
 * asked, then recomputes every statement total.
 */
#include "accounts/ShownDataset.h"

#include <algorithm>

#include "accounts/SheetLines.h"
#include "accounts/StatementTotals.h"

namespace dorvo {

void PrepareAsShown(PeriodRecord& record, bool completedWorksLinked) {
    if (completedWorksLinked) {
        const std::size_t n = std::min(record.income.size(), record.works.size());
        for (std::size_t k = 0; k < n; ++k) record.income[k].完成工事高 = CompletedWorksTotal(record.works[k]);
    }
    // Runs after the link so that 売上高計 and everything below it use the new 完成工事高.
    ApplySheetTotals(record.income, record.balance);
}

}  // namespace dorvo
