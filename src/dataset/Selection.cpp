/*
 * Derives titles and the real-data counterpart from a DatasetSelection's mode and numbers.
 */
#include "dataset/Selection.h"

#include "dataset/DatasetTitle.h"

namespace dorvo {

std::string DatasetSelection::Title() const {
    return IsSimulation() ? SimulationTitle(SymNo) : kRealDataTitle;
}

std::string DatasetSelection::EarlierTitle() const {
    return IsSimulation() ? EarlierPeriodTitle(Title(), SeqNo) : std::string(kRealDataTitle);
}

DatasetSelection DatasetSelection::RealData() const {
    // Only the mode, simulation number and shown title change; file, period and slot counts are
    // kept.
    DatasetSelection real = *this;
    real.Mode = 0;
    real.SymNo = 0;
    real.displayTitle = kRealDataTitle;
    return real;
}

}  // namespace dorvo
