/*
 * A simulation builds both titles from SymNo; the real data uses kRealDataTitle as its own title
 * and as its earlier-period title.
 */
#include "data/Selection.h"

#include "data/DatasetTitle.h"

namespace dorvo {

std::string DatasetSelection::Title() const { return IsSimulation() ? SimulationTitle(SymNo) : kRealDataTitle; }

std::string DatasetSelection::EarlierTitle() const {
    return IsSimulation() ? EarlierPeriodTitle(Title(), SeqNo) : std::string(kRealDataTitle);
}

}  // namespace dorvo
