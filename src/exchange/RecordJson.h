#pragma once
// The catalogue and a loaded dataset as JSON, for dorvo-cli and for looking at what was loaded.
#include <string>

#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"

namespace dorvo {

// {"files": [{"name", "updated", "periods": [{"fiscalYear", "seqNo", "company", "months",
// "simulations": [{"number", "label", "parent", "hidden"}]}]}], "problems": [...]}
std::string CatalogueJson(const DataCatalogue& catalogue);

// The selection and every section of the record, slot by slot, with the key of each slot row.
std::string DatasetJson(const LoadedDataset& loaded);

// Every row of every company table, to compare a file before and after an operation.
std::string CompanyTablesJson(Database& db);
// The stored values that differ between two documents of CompanyTablesJson, as a JSON list of
// {"table", "row", "column", "before", "after"} (a whole row added or removed names no column).
std::string DiffCompanyTables(const std::string& before, const std::string& after);

}  // namespace dorvo
