// Typing one completed-works amount on the data sheets until the review result tab shows the new
// P, on the sample company's simulation (offscreen): from the works tab shown and settled, select
// the cell, F2, the digits, Enter, switch to the result tab, until its work-type grid has been
// painted. Prints the median and the slowest of 50 rounds; a frame at 60 Hz is 16 ms.
#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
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
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        h.Controller().ShowTab(W::Works);
        for (int settle = 0; settle < 3; ++settle)
            QApplication::processEvents();
        painted.count = 0;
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
    }
    std::sort(ms.begin(), ms.end());
    std::printf("typing a completed-works amount until P is shown: median %.2f ms, slowest %.2f ms (50 rounds)\n",
                ms[ms.size() / 2], ms.back());
    return 0;
}
