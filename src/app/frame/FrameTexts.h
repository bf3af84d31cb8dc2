#pragma once
// The texts the main frame composes: its caption, the status panels of a dataset and the row of
// "■" that shows progress. Qt-free.
#include <string>

namespace dorvo::app {

inline constexpr const char* kApplicationTitle = "Dorvo";
// The caption once the data-sheet window has been closed.
inline constexpr const char* kClosedSheetsCaption = "DORVO";

// The dataset shown: its file, fiscal year, and the simulation's label (empty for real data).
struct ShownDataset {
    std::string file;
    int fiscalYear = 0;
    bool simulation = false;
    std::string label;
};

// "実データ" or "シミュレーション(" + label + ")".
std::string DatasetTitle(const ShownDataset& shown);
// " " + file + " [第" + year + "期]  " + the dataset title.
std::string FrameCaption(const ShownDataset& shown);
// Status panel 3: " [第" + year + "期]".
std::string PeriodPanelText(int fiscalYear);

// k of n steps as the first m of twenty "■", m the nearest integer to k ÷ n × 20 (halves to
// even), at most 20; nothing for n ≤ 0.
std::string ProgressBlocks(int k, int n);

}  // namespace dorvo::app
