// Start-up over a folder of 200 data files, and loading and saving one dataset.
#include <benchmark/benchmark.h>

#include "base/MemorySettings.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"
#include "dataset/Startup.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Stands in for the user: Show drops every notice and Confirm answers yes, so start-up never waits
// on a question.
class NullPrompter : public Prompter {
  public:
    void Show(const Notice&) override {}
    bool Confirm(const Notice&) override { return true; }
};

// TryAcquire always succeeds, so every start-up in the timed loop gets the instance lock even
// though earlier rounds ran in the same process.
class FreeLock : public InstanceLock {
  public:
    bool TryAcquire() override { return true; }
};

void BM_StartupOver200Files(benchmark::State& state) {
    test::TempFolder home;
    PrepareHome(home.Path(), test::BuiltReferenceDb());
    const auto userDb = UserDbFolder(home.Path());
    const auto first = test::MakeSampleCompany(userDb, "会社000");
    // One sample file is built, then copied 199 times as 会社001 to 会社199, giving 200 files that
    // share one content.
    for (int i = 1; i < 200; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "会社%03d", i);
        std::filesystem::copy_file(first, userDb / (std::string(name) + ".qzd"));
    }
    MemorySettings settings;
    NullPrompter prompter;
    FreeLock lock;
    for (auto _ : state) {
        // A fresh environment is built each round over the same home, settings, prompter and lock,
        // so each round is a whole start-up.
        StartupEnvironment env{home.Path(), settings, prompter, lock, "2026/12/13", test::BuiltReferenceDb(),
                               {},          {}};
        const auto result = RunStartup(env);
        // A round counts only if a dataset loaded and the catalogue holds all 200 files; otherwise
        // the run is marked as an error.
        if (!result.loaded || result.catalogue.files.size() != 200)
            state.SkipWithError("start-up failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StartupOver200Files)->Unit(benchmark::kMillisecond);

void BM_LoadDataset(benchmark::State& state) {
    test::TempFolder tmp;
    const auto file = test::MakeSampleCompany(tmp.Path());
    const auto selection = test::SampleSelection(file, 3, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadDataset(selection, LoadCause::Switch));
}
BENCHMARK(BM_LoadDataset)->Unit(benchmark::kMillisecond);

void BM_SaveDataset(benchmark::State& state) {
    test::TempFolder tmp;
    const auto file = test::MakeSampleCompany(tmp.Path());
    // The dataset is loaded once, outside the timed loop, so each round times only the save of the
    // same selection, record and images.
    auto loaded = LoadDataset(test::SampleSelection(file, 3, 1), LoadCause::Switch);
    for (auto _ : state)
        SaveDataset(loaded.selection, loaded.record, loaded.images);
}
BENCHMARK(BM_SaveDataset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvo

BENCHMARK_MAIN();
