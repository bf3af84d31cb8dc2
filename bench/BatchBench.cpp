// The batch review of 1000 data files beside a bare read of the same files (the SQLite C API
// stepping through every row and column of the tables the review reads), the same two as whole
// processes (`dorvo-cli review-all` over a home of those files beside this program started again
// to read them bare), and start-up over 200 files beside a bare read of what start-up reads. The
// ratios are what counts: the machine is noisy, so both sides run in the same program, one after
// the other.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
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

constexpr const char* kBareReadArgument = "--bare-read";

// The bare read as a program of its own: every data file of `folder`, in name order.
int BareReadProgram(const std::filesystem::path& folder) {
    const std::vector<const char*> tables(std::begin(kReviewTables), std::end(kReviewTables));
    std::int64_t touched = 0;
    for (const auto& path : FilesIn(folder, kDataFileExtension)) {
        const std::int64_t n = BareRead(path, tables);
        if (n < 0)
            return 1;
        touched += n;
    }
    return touched > 0 ? 0 : 1;
}

// A home whose data folder holds the 1000 files (linked, not copied).
const std::filesystem::path& HomeOf1000Files() {
    static test::TempFolder home;
    static bool made = false;
    if (!made) {
        PrepareHome(home.Path(), test::BuiltReferenceDb());
        for (const auto& f : Files(1000))
            std::filesystem::create_hard_link(f, UserDbFolder(home.Path()) / f.filename());
        made = true;
    }
    return home.Path();
}

// Runs a program with its output discarded; its exit status, or -1. `seconds` is the processor
// time it took (user and system): on a busy machine the time on the clock says little.
int Run(const std::vector<std::string>& args, double& seconds) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return -1;
    const auto time = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    seconds = time(usage.ru_utime) + time(usage.ru_stime);
    return WEXITSTATUS(status);
}

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// Each run of the program is timed by its processor time; a first run, not timed, finds the
// files as the timed ones do (read before, in the page cache).
void TimeProgram(benchmark::State& state, const std::vector<std::string>& args) {
    double seconds = 0;
    if (Run(args, seconds) != 0)
        state.SkipWithError(("failed: " + args.front()).c_str());
    for (auto _ : state) {
        if (Run(args, seconds) != 0)
            state.SkipWithError(("failed: " + args.front()).c_str());
        state.SetIterationTime(seconds);
    }
}

void BM_BareReadProcessOver1000Files(benchmark::State& state) {
    const auto home = HomeOf1000Files();
    TimeProgram(state, {ThisProgram().string(), kBareReadArgument, UserDbFolder(home).string()});
}
BENCHMARK(BM_BareReadProcessOver1000Files)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReviewAllProcessOver1000Files(benchmark::State& state) {
    const auto home = HomeOf1000Files();
    TimeProgram(
        state, {(ThisProgram().parent_path() / "dorvo-cli").string(), "--home", home.string(), "review-all"});
}
BENCHMARK(BM_ReviewAllProcessOver1000Files)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace dorvo

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], dorvo::kBareReadArgument) == 0)
        return dorvo::BareReadProgram(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
