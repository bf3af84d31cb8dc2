#pragma once
// The check every report makes before anything is drawn: the fiscal period of the company
// information must have its start and end year, month and day.
#include <optional>

#include "base/Notice.h"
#include "storage/Records.h"

namespace dorvo::reports {

// Nothing when the dates are there; else the message that stops the job before any page.
std::optional<Notice> CheckPeriodDates(const CompanyInfoRow& company);

}  // namespace dorvo::reports
