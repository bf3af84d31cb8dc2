// The desktop's overview of 1000 data files beside `dorvo-cli review-all` over the same home, each
// as a whole run: the batch review off the GUI thread with the grid filled, and the command-line
// process reviewing every file and writing its JSON. The ratio is what counts; both run in the
// same program, one after the other (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <filesystem>
#include <string>

#include "app/commands/ReviewBatchRun.h"
#include "dataset/Catalogue.h"
#include "dataset/Home.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"
#include "ui/windows/OverviewWindow.h"

namespace dorvo {
namespace {

constexpr int kFiles = 1000;

// A home whose data folder holds 1000 copies of the sample company, made once.
const std::filesystem::path& Home() {
    static test::TempFolder home;
    static bool made = false;
    if (!made) {
        const auto dir = UserDbFolder(home.Path());
        std::filesystem::create_directories(dir);
        const auto first = test::MakeSampleCompany(dir, "会社0000");
        for (int i = 1; i < kFiles; ++i)
            std::filesystem::copy_file(first, dir / ("会社" + std::to_string(10000 + i).substr(1) + ".qzd"));
        made = true;
    }
    return home.Path();
}

void BM_ReviewAllProcessOver1000Files(benchmark::State& state) {
    const auto home = Home();
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/dorvo-cli");
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(cli, {QStringLiteral("--home"), QString::fromStdString(home.string()), QStringLiteral("review-all")});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            state.SkipWithError("dorvo-cli review-all failed");
    }
}
BENCHMARK(BM_ReviewAllProcessOver1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OverviewOver1000Files(benchmark::State& state) {
    const auto home = Home();
    Class経審Tables_Serach store;
    store.DataBaseName(test::BuiltReferenceDb());
    if (store.ClsInitalize() != 0)
        state.SkipWithError("score tables");
    ui::OverviewWindow window;
    for (auto _ : state) {
        app::ReviewBatchRun run(FilesIn(UserDbFolder(home), kDataFileExtension), store, ReviewOptions{});
        QEventLoop loop;
        QObject::connect(&run, &app::ReviewBatchRun::Progress, &window, &ui::OverviewWindow::ShowProgress);
        QObject::connect(&run, &app::ReviewBatchRun::Finished, &loop, [&](bool cancelled) {
            window.ShowRows(run.TakeRows(), cancelled, run.Total());
            loop.quit();
        });
        run.Start();
        loop.exec();
        if (window.Rows().size() != static_cast<std::size_t>(kFiles))
            state.SkipWithError("not every file reviewed");
    }
}
BENCHMARK(BM_OverviewOver1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dorvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
