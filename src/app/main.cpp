// dorvo: the desktop program.
#include <QApplication>
#include <QDate>

#include "app/IniSettings.h"
#include "app/LockFileInstance.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompter.h"
#include "data/DatasetSession.h"
#include "data/Home.h"
#include "data/Startup.h"

namespace {

dorvo::CurrentDataset CurrentOf(const dorvo::DatasetSession& s) {
    return s.HasDataset() ? dorvo::CurrentDataset{s.File(), s.Period(), s.Simulation()} : dorvo::CurrentDataset{};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvo"));
    QApplication::setOrganizationName(QStringLiteral("Dorvo"));

    const auto home = dorvo::HomeFolder();
    dorvo::app::IniSettings settings(home);
    dorvo::app::MessageBoxPrompter prompter;
    dorvo::app::LockFileInstance lock(home);
    dorvo::StartupEnvironment env{home, settings, prompter, lock,
                                  QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                                  std::nullopt, {}, {}};
    dorvo::StartupResult start = dorvo::RunStartup(env);
    if (start.stop) {
        prompter.Show(*start.stop);
        return 1;
    }
    dorvo::DatasetSession session(std::move(start.catalogue), std::move(start.loaded), start.fileIndex,
                                  start.periodIndex);

    dorvo::app::MainWindow window;
    window.ShowExplorer(dorvo::BuildExplorerTree(session.Catalogue(), CurrentOf(session)));
    QObject::connect(&window, &dorvo::app::MainWindow::DatasetChosen, &window, [&](int file, int period, int sim) {
        dorvo::Notice problem;
        switch (session.Open(file, period, sim, problem)) {
            case dorvo::OpenOutcome::Opened:
                window.ShowExplorer(dorvo::BuildExplorerTree(session.Catalogue(), CurrentOf(session)));
                window.ShowNotice(QStringLiteral("データの表示終了"));
                break;
            case dorvo::OpenOutcome::SaveFailed:
            case dorvo::OpenOutcome::LoadFailed: prompter.Show(problem); break;
            default: break;
        }
    });
    window.show();
    return QApplication::exec();
}
