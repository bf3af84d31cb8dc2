#pragma once
// The simple cash-flow statement page (キャッシュ・フロー): the period before the base period, the
// base period and a simulation's result side by side, with the written diagnosis of the column
// the dataset shows.
#include "dataset/PeriodRecord.h"
#include "reports/Page.h"

namespace dorvo::reports {

inline constexpr int kCashFlowCode = 12;

struct CashFlowPageInput {
    const PeriodRecord& shown;       // the dataset: its heading, and a simulation's own column
    const PeriodRecord& realData;    // the base period's real data (the shown dataset itself for real data)
    const PeriodRecord* previous;    // the real data of the period before; none for the first period
    bool simulation = false;
};

Page BuildCashFlowPage(const CashFlowPageInput& input);

}  // namespace dorvo::reports
