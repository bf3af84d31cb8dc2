#pragma once
// Loading one dataset: reading the dataset tables of the file into table images (with the row
// requirements), then filling the record's sections and period slots from them.
#include <filesystem>
#include <optional>
#include <vector>

#include "dataset/PeriodRecord.h"
#include "dataset/PeriodSlots.h"
#include "dataset/Selection.h"
#include "storage/Database.h"
#include "storage/DbError.h"

namespace dorvo {

// A file that does not meet the row requirements of a load.
class LoadError : public DbError {
  public:
    using DbError::DbError;
};

// Why the dataset is loaded: a switch of datasets (and a review, which sees what the switch shows)
// takes a simulation's link amounts. A review reads no more than it needs: not the journal, nor
// the tax plans of real data (a simulation's are read: its link amounts come from them), nor what
// only a save or a report asks for (the file's change stamp, the authority names).
enum class LoadCause { Switch, Other, Review };

// The real-data period lengths of the file (完工高 rows titled 実データ), ascending by SeqNo; also of
// 完工高 rows already read.
std::vector<PeriodLength> ReadPeriodLengths(Database& db);
std::vector<PeriodLength> PeriodLengthsOf(const std::vector<RowValues>& works);

// Every row of 企業情報 and 完工高, when the caller read them before the load (for the periods of
// the file): the load takes them instead of reading them again.
struct RowsAhead {
    std::vector<RowValues> company;
    std::vector<RowValues> works;
};

// Sets the works slot count of `selection` from the file's period lengths.
void ComputeSlotCounts(Database& db, DatasetSelection& selection);
void ComputeSlotCounts(const std::vector<PeriodLength>& lengths, DatasetSelection& selection);

// Reads the images; throws LoadError naming the table when a requirement fails. A review's
// images lack the authority names.
TableImages ReadImages(Database& db, const DatasetSelection& selection, LoadCause cause = LoadCause::Other,
                       const RowsAhead* ahead = nullptr);

// Fills the record for the selected dataset from the images (and the file, for the tax plans and
// the journal); the tax plans as stored are added to the images.
PeriodRecord FillRecord(Database& db, TableImages& images, const DatasetSelection& selection,
                        LoadCause cause);

struct LoadedDataset {
    DatasetSelection selection;
    TableImages images;
    PeriodRecord record;
};

// Opens the file read-only, computes the slot counts, reads the images and fills the record.
LoadedDataset LoadDataset(DatasetSelection selection, LoadCause cause);
// The same on a file the caller has open (read-only or not), for a caller that read other rows of
// it first; with the period lengths when the caller has read them (the catalogue does).
LoadedDataset LoadDataset(Database& db, DatasetSelection selection, LoadCause cause);
LoadedDataset LoadDataset(Database& db, DatasetSelection selection, LoadCause cause,
                          const std::vector<PeriodLength>& lengths, const RowsAhead* ahead = nullptr);
// The real data of the period before the selection's (the cash-flow report's first column reads
// that period's statements and those of the period before it); none for the first period.
std::optional<LoadedDataset> LoadPreviousRealData(const DatasetSelection& selection);

}  // namespace dorvo
