// Typing one completed-works amount on the data sheets until the review result tab shows the new
// P, on the sample company's simulation (offscreen): from the works tab shown and settled, select
// the cell, F2, the digits, Enter, switch to the result tab, until its work-type grid has been
// painted. Prints the median and the slowest of 50 rounds; a frame at 60 Hz is 16 ms. With
// --paint-log it also prints, for each of the five slowest rounds, the widgets painted in it and
// the time their paint events took.
#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/frame/FrameController.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/DesktopHarness.h"

namespace {

// Counts the paintings of a widget.
class PaintCounter : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The paint log: every widget painted, with the time its paint event took.
class PaintLog : public QObject {
  public:
    std::map<std::string, std::pair<int, double>> painted;  // by class/object name: count, ms
    bool inside = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (inside || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QElapsedTimer t;
        t.start();
        inside = true;
        QCoreApplication::sendEvent(watched, event);
        inside = false;
        QObject* named = watched;
        while (named && named->objectName().isEmpty())
            named = named->parent();
        const std::string key = std::string(watched->metaObject()->className()) + " in " +
                                (named ? named->objectName().toStdString() : std::string("?"));
        auto& [count, ms] = painted[key];
        ++count;
        ms += static_cast<double>(t.nsecsElapsed()) / 1e6;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using W = dorvo::ui::DataEntryWindow;
    dorvo::test::DesktopHarness h;
    if (!h.Start()) return 1;
    h.Open("借入金圧縮案");
    W* sheets = h.Sheets();
    auto* works = sheets->WorksView();
    const int base = works->model()->columnCount() - 1;
    const int row = dorvo::ui::CompletedWorksSheet::RowOf(0);  // 土木一式
    PaintCounter painted;
    for (auto* view : sheets->ReviewPage()->findChildren<dorvo::ui::SheetView*>()) {
        if (view->model() == sheets->ReviewPage()->WorkTypeGrid())
            view->viewport()->installEventFilter(&painted);  // the grid that shows P
    }
    const bool logPaints = argc > 1 && std::strcmp(argv[1], "--paint-log") == 0;
    PaintLog log;
    if (logPaints)
        app.installEventFilter(&log);
    std::vector<std::pair<double, std::map<std::string, std::pair<int, double>>>> rounds;
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        h.Controller().ShowTab(W::Works);
        for (int settle = 0; settle < 3; ++settle)
            QApplication::processEvents();
        painted.count = 0;
        log.painted.clear();
        const QString amount = QString::number(900000 + i);
        QElapsedTimer timer;
        timer.start();
        if (!dorvo::test::TypeIntoGrid(works, row, base, amount)) return 1;
        h.Controller().ShowTab(W::Review);
        while (painted.count == 0 && timer.elapsed() < 5000)
            QApplication::processEvents();
        if (painted.count == 0)
            return 1;
        (void)sheets->ReviewPage()->WorkTypeGrid()->Value(1, 1).toDouble();  // the P shown
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (logPaints)
            rounds.emplace_back(ms.back(), log.painted);
    }
    std::sort(rounds.begin(), rounds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t r = 0; r < rounds.size() && r < 5; ++r) {
        std::printf("round of %.2f ms painted:\n", rounds[r].first);
        for (const auto& [widget, figures] : rounds[r].second)
            std::printf("  %3d × %-60s %6.2f ms\n", figures.first, widget.c_str(), figures.second);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("typing a completed-works amount until P is shown: median %.2f ms, slowest %.2f ms (50 rounds)\n",
                ms[ms.size() / 2], ms.back());
    return 0;
}
