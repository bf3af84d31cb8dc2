#pragma once
// The catalogue of what the user can open: the data files of the user data folder, the fiscal
// periods of each file and the simulations of each period. It is built from the files
// themselves, never stored.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "dataset/PeriodSlots.h"
#include "dataset/Selection.h"
#include "storage/Database.h"
#include "storage/RecordFields.h"

namespace dorvo {

struct CatalogueInfo {
    std::string companyName;  // 会社名
    std::string kind;         // 法人または個人の区分
    std::string start;        // 期初年 "年" 期初月 "月"
    std::string end;          // 期末年 "年" 期末月 "月"
    std::string permitA;      // 許可番号A as stored
    double comment = 0;       // numeric value of データコメント
    double note = 0;          // numeric value of 備考
};

struct CatalogueSimulation {
    int number = 0;       // n of "ｼﾐｭﾚｰｼｮﾝ-nnn"
    std::string label;    // データラベル: the title the user gave it
    int parent = 0;       // データコメント: the simulation it was made from, 0 = the real data
    bool hidden = false;  // 備考 non-zero
    CatalogueInfo info;
};

struct CataloguePeriod {
    int fiscalYear = 0;  // 事業年度
    int seqNo = 0;
    int months = 12;
    CatalogueInfo info;
    std::vector<CatalogueSimulation> simulations;  // ascending by number

    const CatalogueSimulation* FindSimulation(int number) const;
};

struct CatalogueFile {
    std::string name;  // file name without extension
    std::filesystem::path path;
    bool updated = false;                     // upgraded in this run
    std::vector<CataloguePeriod> periods;     // ascending by fiscal year
    std::vector<PeriodLength> periodLengths;  // ascending by SeqNo
};

struct DataCatalogue {
    std::vector<CatalogueFile> files;
    std::vector<Notice> problems;  // files left out, each with its message
};

// The regular files of `folder` with `extension` (".qzd", ".mdb"), in name order; none when the
// folder cannot be read.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, const std::string& extension);

// Every "*.qzd" of the folder in name order, validated and upgraded; files that fail
// validation or have no real-data company row are left out and named in `problems`.
DataCatalogue BuildCatalogue(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb);

// The catalogue entry of one file; a Notice instead when it has no real-data company row.
bool ReadCatalogueFile(Database& db, CatalogueFile& file, Notice& problem);
// The same from 企業情報 rows already read (all columns or the catalogue's), the period lengths
// asked for only once the file has real data.
bool CatalogueFromRows(const std::vector<RowValues>& company,
                       const std::function<std::vector<PeriodLength>()>& periodLengths, CatalogueFile& file,
                       Notice& problem);

// The selection of period `periodIndex` of `file`: its real data (simulation 0) or simulation
// number `simulation`; the slot counts are computed when the dataset is loaded.
DatasetSelection SelectionFor(const CatalogueFile& file, int periodIndex, int simulation);

struct CataloguePlace {
    int file = -1;  // -1: not in the catalogue
    int period = -1;
};

// Where the dataset of data file `fileName`, period `seqNo` and simulation `simulation` (0 for the
// real data) is listed.
CataloguePlace FindInCatalogue(const DataCatalogue& catalogue, const std::string& fileName, int seqNo,
                               int simulation);

// A title of the form "ｼﾐｭﾚｰｼｮﾝ-" followed by exactly three digits.
bool IsSimulationTitle(const std::string& title);

}  // namespace dorvo
