#pragma once
// Approving a slip of a simulation as one unit: the checks, the posting into the stored
// statements, the tax sheet of the plan in force, the tax linkage of a linked simulation, the
// processed flags and the save of the data file. The dataset (record and file) changes only when
// every step succeeded; otherwise the slip stays a draft.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/AppSettings.h"
#include "base/Notice.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "journal/WorksDistribution.h"

namespace dorvo {

struct ApprovalResult {
    std::optional<Notice> refused;
    std::vector<std::string> shortages;  // income-statement shortages that did not stop it
};

// `index` is the slip's position in the dataset's journal; `real` the real data of the period
// (its booked tax gives the linkage its differences); `linkage` the settings 税務計算連動.
// `works` holds, by line (from 0), the completed-works distribution chosen in the window for a
// line on 完成工事高...; a line without one takes the split stored with the slip (a reversal's is
// the original's negated), else is spread automatically. An appropriation slip gets
// its dialog's rule (totals agree; every line described as 利益処分（翌期仕訳の備忘録）) instead of
// the totals comparison.
using WorksChoices = std::map<std::size_t, WorkTypeAmounts>;
ApprovalResult ApproveSlip(LoadedDataset& simulation, std::size_t index, const PeriodRecord& real,
                           const TaxLinkage& linkage, const SaveOptions& options = {},
                           const WorksChoices& works = {});

}  // namespace dorvo
