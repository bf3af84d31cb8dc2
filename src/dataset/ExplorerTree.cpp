/*
 * Flattens the catalogue into explorer nodes: a root, one node per file, one node per period's
 * real data, then that period's simulations, nested depth-first under their parent simulation.
 * Each key is a two-digit position joined to its parent's key, so a key spells out its path up to
 * the root. The node whose file, period and simulation match the open dataset gets the current
 * image.
 */
#include "dataset/ExplorerTree.h"

#include <cstdio>
#include <set>

namespace dorvo {
namespace {

std::string TwoDigits(int n) {
    char buf[16];
    // "%02d" gives at least two digits: position 3 gives "03", but a hundredth sibling would give
    // "100".
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

struct Context {
    const CataloguePeriod& period;
    int file;
    int periodIndex;
    const CurrentDataset& current;
    std::vector<ExplorerNode>& out;
    // One set per period, because simulation numbers only need to differ within a period.
    std::set<int> placed;  // simulations already in the tree: a loop in the parents stops here
};

void AddChildren(Context& ctx, int parentNumber, const std::string& parentKey) {
    int count = 0;
    for (const auto& sim : ctx.period.simulations) {
        // A hidden simulation is skipped together with its children, since a child is only reached
        // through the recursive call from its parent.
        if (sim.parent != parentNumber || sim.hidden || ctx.placed.count(sim.number))
            continue;
        // Marked before recursing, so a simulation that names itself or a descendant as its parent
        // is not visited a second time.
        ctx.placed.insert(sim.number);
        ExplorerNode node;
        // The count restarts for each parent: the second child under "01_b001" gets the key
        // "02_01_b001".
        node.key = TwoDigits(++count) + "_" + parentKey;
        node.text = sim.label;
        node.parentKey = parentKey;
        node.file = ctx.file;
        node.period = ctx.periodIndex;
        node.simulation = sim.number;
        node.current = ctx.current.file == ctx.file && ctx.current.period == ctx.periodIndex &&
                       ctx.current.simulation == sim.number;
        node.image = node.current ? kImageCurrent : kImageSimulation;
        ctx.out.push_back(node);
        AddChildren(ctx, sim.number, node.key);
    }
}

}  // namespace

std::vector<ExplorerNode> BuildExplorerTree(const DataCatalogue& catalogue, const CurrentDataset& current) {
    std::vector<ExplorerNode> out;
    out.push_back({"n00", kRootText, kImageRoot, "", -1, -1, 0, false});
    if (catalogue.files.empty()) {
        // A placeholder under the root, standing for no file (-1), when the catalogue lists none.
        out.push_back({"b000", kNoFilesText, kImageFile, "n00", -1, -1, 0, false});
        return out;
    }
    for (std::size_t i = 0; i < catalogue.files.size(); ++i) {
        const CatalogueFile& file = catalogue.files[i];
        const int f = static_cast<int>(i);
        // The first file's key is "b001" and the tenth file's is "b010".
        const std::string fileKey = "b0" + TwoDigits(f + 1);
        out.push_back({fileKey, file.name, kImageFile, "n00", f, -1, 0, false});
        for (std::size_t j = 0; j < file.periods.size(); ++j) {
            const CataloguePeriod& period = file.periods[j];
            const int p = static_cast<int>(j);
            ExplorerNode node{TwoDigits(p + 1) + "_" + fileKey,
                              std::to_string(period.fiscalYear) + "期 実データ",
                              kImagePeriod,
                              fileKey,
                              f,
                              p,
                              0,
                              false};
            node.current = current.file == f && current.period == p && current.simulation == 0;
            if (node.current)
                node.image = kImageCurrent;
            out.push_back(node);
            Context ctx{period, f, p, current, out, {}};
            // Parent number 0 picks the top-level simulations, which hang under the period's
            // real-data node.
            AddChildren(ctx, 0, node.key);
        }
    }
    return out;
}

}  // namespace dorvo
