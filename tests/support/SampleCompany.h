#pragma once
// The sample company (samples/sample_company.json) as a fresh data file, for tests that need a
// whole company: four periods (the second six months long), real data and two simulations.
#include <filesystem>
#include <string>

#include "dataset/Catalogue.h"
#include "dataset/Selection.h"
#include "storage/Database.h"

namespace dorvo::test {

// Creates <folder>/<name>.qzd holding the sample company and returns its path.
std::filesystem::path MakeSampleCompany(const std::filesystem::path& folder,
                                        const std::string& name = "山河建設");

// The selection of the sample's period with `seqNo` (事業年度 45 + seqNo), real data or a simulation.
DatasetSelection SampleSelection(const std::filesystem::path& file, int seqNo, int simulation = 0);

// The catalogue entry of a data file as it is now (named after the file).
CatalogueFile CatalogueEntry(const std::filesystem::path& file);

// Runs one statement on the file (test set-up only).
void Execute(const std::filesystem::path& file, const std::string& sql);

}  // namespace dorvo::test
