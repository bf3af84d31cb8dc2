#pragma once
// Adding, renaming and deleting the simulations of a period. Each runs in one transaction.
#include <filesystem>
#include <optional>
#include <string>

#include "base/Notice.h"
#include "dataset/Catalogue.h"
#include "storage/StepHook.h"

namespace dorvo {

// Why a simulation title cannot be used, or nothing: empty after trimming or longer than 30
// characters, "実データ", or the label of another simulation of the period (`except` excluded).
std::optional<Notice> CheckSimulationTitle(const CataloguePeriod& period, const std::string& title,
                                           const char* dialogTitle, int except = 0);

struct AddedSimulation {
    int number = 0;
    std::string title;  // the label
};

// Adds a simulation to period `periodIndex` of `file`, copied from its real data (source 0) or
// from simulation `source`: the slot-1 rows, the earlier-period rows, the tax plans and, from a
// simulation, its journal. The new number is the highest existing number + 1.
AddedSimulation AddSimulation(const CatalogueFile& file, int periodIndex, const std::string& title,
                              int source, const StepHook& hook = {});

// Gives simulation `number` the label `title` on every row of its own.
void RenameSimulation(const CatalogueFile& file, int periodIndex, int number, const std::string& title,
                      const StepHook& hook = {});

// Deletes simulation `number` and only its own rows, renumbers the later simulations of the
// period and keeps their parent numbers pointing at the same simulations. Refused (a Notice)
// while another simulation was made from it.
std::optional<Notice> DeleteSimulation(const CatalogueFile& file, int periodIndex, int number,
                                       const StepHook& hook = {});

// Trimmed title; its length in characters (not bytes).
std::string TrimTitle(const std::string& title);
std::size_t CharacterCount(const std::string& text);

}  // namespace dorvo
