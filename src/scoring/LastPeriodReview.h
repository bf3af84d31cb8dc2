#pragma once
// The review of a data file as the batch review takes it: the last period's real data, read
// only.
#include <filesystem>

#include "base/ReviewOptions.h"
#include "dataset/Selection.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"

namespace dorvo {

// Reads the file's periods, loads the last period's real data and computes its review result;
// `selection` names the dataset reviewed. Throws DbError when the file cannot be read or holds no
// period.
ReviewResult ReviewLastPeriod(const std::filesystem::path& path, Class経審Tables_Serach& store,
                              const ReviewOptions& options, DatasetSelection& selection);

}  // namespace dorvo
