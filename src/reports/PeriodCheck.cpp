#include "reports/PeriodCheck.h"

#include "reports/ReportTexts.h"

namespace dorvo::reports {

std::optional<Notice> CheckPeriodDates(const CompanyInfoRow& c) {
    // The start day is kept in 更新月 and the end day in 更新日.
    for (const int v : {int{c.期初年}, int{c.期初月}, int{c.更新月}, int{c.期末年}, int{c.期末月}, int{c.更新日}}) {
        if (v == 0) return Notice{kPeriodDatesInvalid, kTitlePrintError, NoticeIcon::Information};
    }
    return std::nullopt;
}

}  // namespace dorvo::reports
