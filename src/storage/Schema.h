#pragma once
// The schema registry: every table of a data file and of the reference database, with its
// columns and storage types. Table and column names used in SQL come only from here (or from
// the file's own definitions when a table is copied).
#include <string>
#include <vector>

#include "storage/Value.h"

namespace dorvo {

enum class TableRole {
    DatasetSection,  // one row per dataset and period, keyed by (ﾀｲﾄﾙ, SeqNo)
    Journal,         // 仕訳_2: journal lines of a dataset
    Roster,          // technical-staff roster and qualifications
    LegacyJournal,   // 仕訳入力: read once for conversion
    Version,         // file format version
    Unused,          // present in every file, not read or written (samary, 税務, 税務Navi_*)
    ScoreTable,      // reference: review score tables
    CodeTable,       // reference: code tables, samples, checklist
    Status,          // reference: status of the delivered score tables
};

struct ColumnDef {
    std::string name;
    ColumnType type;
};

struct TableDef {
    std::string name;
    TableRole role;
    std::vector<ColumnDef> columns;
    // A UNIQUE (ﾀｲﾄﾙ, SeqNo) index keeps a second row of one identity out.
    bool uniqueKey = false;

    const ColumnDef* FindColumn(const std::string& column) const;
};

// Tables every data file has (the reference database has them too, empty).
const std::vector<TableDef>& DataFileTables();
// Tables only the reference database fills (data files carry copies of them).
const std::vector<TableDef>& ReferenceTables();

// A table of either list by exact name; nullptr when unknown.
const TableDef* FindTableDef(const std::string& name);

// The tables that hold a company's own data: exported and imported as a whole.
bool IsCompanyDataTable(const TableDef& table);

// The tax-navigation tables that validation restores when a file lacks them.
const std::vector<std::string>& TaxNavigationTables();

inline constexpr const char* kFormatVersion = "1.3";
// Name of the reference database's table recording which score tables are provisional.
inline constexpr const char* kReferenceStatusTable = "reference_status";

// Position (from 0) of item i (1 to 10) of a tax item table: label and amount columns.
int TaxItemLabelPosition(int item);
int TaxItemAmountPosition(int item);
// Position of checklist amount i (1 to 12) in 税務2_勘どころ.
int TaxChecklistPosition(int item);

}  // namespace dorvo
