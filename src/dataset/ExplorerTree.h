#pragma once
// The data explorer's tree as plain nodes (key, text, image, parent); the desktop program shows
// it in a tree widget.
#include <string>
#include <vector>

#include "dataset/Catalogue.h"

namespace dorvo {

// Image numbers of the explorer's image list.
inline constexpr int kImageSimulation = 1;
inline constexpr int kImagePeriod = 2;
inline constexpr int kImageRoot = 9;
inline constexpr int kImageFile = 10;
inline constexpr int kImageCurrent = 13;

inline constexpr const char* kRootText = "Dorvoデータベース";
inline constexpr const char* kNoFilesText = "・・登録されていません";

struct ExplorerNode {
    std::string key;
    std::string text;
    int image = 0;
    std::string parentKey;  // empty for the root
    // What the node stands for: the file and period indexes (from 0; -1 when none) and the
    // simulation number (0 for a period's real data).
    int file = -1;
    int period = -1;
    int simulation = 0;
    bool current = false;
};

// Which dataset is open, to mark its node.
struct CurrentDataset {
    int file = -1;
    int period = -1;
    int simulation = 0;
};

// Nodes in display order, parents before children. Hidden simulations and their children are
// left out; a chain of parents that loops is cut.
std::vector<ExplorerNode> BuildExplorerTree(const DataCatalogue& catalogue, const CurrentDataset& current);

}  // namespace dorvo
