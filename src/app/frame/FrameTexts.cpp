/*
 * Builds the frame's caption from the shown dataset, reusing the period panel text and the dataset
 * title, and builds a progress row of blocks.
 */
#include "app/frame/FrameTexts.h"

#include <algorithm>

#include "base/Rounding.h"

namespace dorvo::app {

std::string DatasetTitle(const ShownDataset& shown) {
    return shown.simulation ? "シミュレーション(" + shown.label + ")" : "実データ";
}

std::string FrameCaption(const ShownDataset& shown) {
    return " " + shown.file + PeriodPanelText(shown.fiscalYear) + "  " + DatasetTitle(shown);
}

std::string PeriodPanelText(int fiscalYear) {
    return " [第" + std::to_string(fiscalYear) + "期]";
}

std::string ProgressBlocks(int k, int n) {
    constexpr int kBlocks = 20;
    if (n <= 0)
        return {};
    // k=1, n=3 gives 6.67, so 7 blocks; a k above n clamps to 20, and a negative k gives none.
    const auto m = std::clamp<std::int64_t>(CInt(static_cast<double>(k) / n * kBlocks), 0, kBlocks);
    std::string row;
    for (std::int64_t i = 0; i < m; ++i)
        row += "■";
    return row;
}

}  // namespace dorvo::app
