#pragma once
// The fiscal-year carry-forward (年度繰越): the next period's real data made from the last
// period's real data or one of its simulations, in one transaction.
#include "base/AppSettings.h"
#include "dataset/Catalogue.h"
#include "dataset/PeriodRecord.h"
#include "storage/StepHook.h"

namespace dorvo {

struct EraDate {
    int year = 0;  // era year (calendar year − 1988)
    int month = 0;
    int day = 0;
    bool operator==(const EraDate&) const = default;
};

// The day after `end`, and the last day of a period of `months` starting then.
EraDate DayAfter(const EraDate& end);
EraDate PeriodEnd(const EraDate& start, int months);

// The new period as the carry-forward makes it from the last period's `from`, before its keys
// are set: the company row moved on (dates, 営業年度, the closed year's equity and staff into the
// previous-period fields, the new year's left 0), the other sections copied or started empty by
// their modes; one slot each of works, income statement and balance sheet. What the
// carry-forward writes and what its preview shows.
PeriodRecord CarriedForward(const PeriodRecord& from, const CarryForwardModes& modes, int months);

struct CarryForwardOutcome {
    int fiscalYear = 0;
    int seqNo = 0;
};

// From the last period of `file`, real data (source 0) or simulation `source`. The new period
// lasts `months` months (the settings' base-period length). Each section is copied or starts
// empty by its mode; the income statement's default mode starts it empty. A row of the new key
// that exists already makes the whole carry-forward fail (DbError) and nothing is added; a last
// period whose 事業年度, 営業年度 or SeqNo is at the 16-bit limit is refused (Refusal).
CarryForwardOutcome CarryForward(const CatalogueFile& file, int source, const CarryForwardModes& modes,
                                 int months, const StepHook& hook = {});

}  // namespace dorvo
