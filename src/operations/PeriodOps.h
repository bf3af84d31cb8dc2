#pragma once
// Deleting the last fiscal period of a file and renumbering a period's fiscal year, each in one
// transaction.
#include <optional>

#include "base/Notice.h"
#include "dataset/Catalogue.h"
#include "storage/StepHook.h"

namespace dorvo {

// Only the last period of a file with at least two may go: every row of its SeqNo (journal,
// sections, tax plans and checklist) and the earlier-period rows of its simulations.
std::optional<Notice> DeleteLastPeriod(const CatalogueFile& file, int periodIndex, const StepHook& hook = {});

// Why the period of `oldYear` cannot take `newYear`, or nothing: a year above 1000, the year of
// another period, or one that would put the period out of order among the years before and after
// it (the earlier-period rows of the first period included).
std::optional<Notice> CheckFiscalYearRenumber(const CatalogueFile& file, int oldYear, int newYear);

// Sets 事業年度 from `oldYear` to `newYear` on every row of the period's year. A year above 1000
// or one another period of the file already has is refused; the same year changes nothing.
std::optional<Notice> RenumberFiscalYear(const CatalogueFile& file, int oldYear, int newYear,
                                         const StepHook& hook = {});

}  // namespace dorvo
