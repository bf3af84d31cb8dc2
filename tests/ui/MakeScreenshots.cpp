// Writes a picture of the main frame (1280×800) with each tab of the data-entry window, for a
// look at the program as the user sees it: make screenshots.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <cstdio>

#include "DesktopHarness.h"
#include "ui/DataEntryWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    dorvo::test::DesktopHarness harness;
    if (!harness.Start()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // The newest period's first simulation: the caption and the panels show a simulation.
    harness.Node(QStringLiteral("48期 実データ"))->setExpanded(true);
    harness.DoubleClick(harness.Node(QStringLiteral("借入金圧縮案")));
    QApplication::processEvents();
    using W = dorvo::ui::DataEntryWindow;
    int n = 0;
    for (int tab : {W::Company, W::Works, W::Staff, W::Social, W::Income, W::Balance, W::Review}) {
        harness.Controller().ShowTab(tab);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(folder).arg(++n).arg(W::TabCaption(tab));
        if (!harness.Frame().grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    for (const auto& notice : harness.prompter.shown)
        std::fprintf(stderr, "message: %s\n", notice.text.c_str());
    return 0;
}
