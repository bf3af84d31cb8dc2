// The batch review of 1000 data files beside a bare read of the same files (the SQLite C API
// stepping through every row and column of the tables the review reads), and start-up over 200
// files beside a bare read of what start-up reads. The ratios are what counts: the machine is
// noisy, so both sides run in the same program, one after the other.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "scoring/LastPeriodReview.h"
#include "storage/Database.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

const char* const kReviewTables[] = {"企業情報", "完工高",     "申請許可",  "技術職員",
                                     "社会性等", "損益計算書", "貸借対照表"};

// A folder of `count` copies of the sample company, made once per count.
const std::vector<std::filesystem::path>& Files(int count) {
    static test::TempFolder folder;
    static std::map<int, std::vector<std::filesystem::path>> made;
    auto& files = made[count];
    if (files.empty()) {
        const auto dir = folder.Path() / std::to_string(count);
        std::filesystem::create_directories(dir);
        const auto first = test::MakeSampleCompany(dir, "会社0000");
        files.push_back(first);
        for (int i = 1; i < count; ++i) {
            const auto path = dir / ("会社" + std::to_string(10000 + i).substr(1) + ".qzd");
            std::filesystem::copy_file(first, path);
            files.push_back(path);
        }
    }
    return files;
}

// Every row and column of the tables, read and touched.
std::int64_t BareRead(const std::filesystem::path& path, const std::vector<const char*>& tables) {
    sqlite3* db = nullptr;
    std::int64_t touched = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    for (const char* table : tables) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT * FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                    touched += sqlite3_column_bytes(st, c);
                } else {
                    touched += static_cast<std::int64_t>(sqlite3_column_double(st, c) != 0);
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return touched;
}

void BM_BareReadOf1000Files(benchmark::State& state) {
    const auto& files = Files(1000);
    const std::vector<const char*> tables(std::begin(kReviewTables), std::end(kReviewTables));
    for (auto _ : state) {
        for (const auto& f : files)
            benchmark::DoNotOptimize(BareRead(f, tables));
    }
}
BENCHMARK(BM_BareReadOf1000Files)->Unit(benchmark::kMillisecond);

void BM_BatchReviewOf1000Files(benchmark::State& state) {
    const auto& files = Files(1000);
    Class経審Tables_Serach store;
    store.DataBaseName(test::BuiltReferenceDb());
    if (store.ClsInitalize() != 0)
        state.SkipWithError("score tables");
    for (auto _ : state) {
        for (const auto& f : files) {
            DatasetSelection selection;
            benchmark::DoNotOptimize(ReviewLastPeriod(f, store, ReviewOptions{}, selection));
        }
    }
}
BENCHMARK(BM_BatchReviewOf1000Files)->Unit(benchmark::kMillisecond);

// The batch review's parts over the same files: reading each file's periods, and loading the
// last period's dataset.
void BM_BatchPartCatalogue(benchmark::State& state) {
    const auto& files = Files(1000);
    for (auto _ : state) {
        for (const auto& f : files) {
            CatalogueFile file;
            file.path = f;
            Notice problem;
            auto db = Database::Open(f, OpenMode::ReadOnly);
            benchmark::DoNotOptimize(ReadCatalogueFile(db, file, problem));
        }
    }
}
BENCHMARK(BM_BatchPartCatalogue)->Unit(benchmark::kMillisecond);

void BM_BatchPartLoad(benchmark::State& state) {
    const auto& files = Files(1000);
    std::vector<DatasetSelection> selections;
    for (const auto& f : files) {
        CatalogueFile file;
        file.path = f;
        file.name = f.stem().string();
        Notice problem;
        auto db = Database::Open(f, OpenMode::ReadOnly);
        ReadCatalogueFile(db, file, problem);
        selections.push_back(SelectionFor(file, static_cast<int>(file.periods.size()) - 1, 0));
    }
    for (auto _ : state) {
        for (const auto& s : selections)
            benchmark::DoNotOptimize(LoadDataset(s, LoadCause::Switch));
    }
}
BENCHMARK(BM_BatchPartLoad)->Unit(benchmark::kMillisecond);

// What start-up reads of 200 files: the catalogue (企業情報 of every file) and one dataset.
void BM_BareReadForStartupOver200Files(benchmark::State& state) {
    const auto& files = Files(200);
    const std::vector<const char*> catalogue{"企業情報"};
    const std::vector<const char*> dataset(std::begin(kReviewTables), std::end(kReviewTables));
    for (auto _ : state) {
        for (const auto& f : files)
            benchmark::DoNotOptimize(BareRead(f, catalogue));
        benchmark::DoNotOptimize(BareRead(files.front(), dataset));
    }
}
BENCHMARK(BM_BareReadForStartupOver200Files)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvo

BENCHMARK_MAIN();
