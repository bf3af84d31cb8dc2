#pragma once
// The graph window (経営戦略グラフ表示): one chart of the business-condition analysis of a review
// result (12指標, 4要素 or 12指標の寄与度), built when it is shown and drawn to the window's size.
// Its toolbar prints the chart (PRN), copies it to the clipboard as a picture (BMP) and closes the
// window (RTN); printing and the message before the copy are the caller's.
#include <QImage>
#include <QWidget>

#include "reports/YGraphs.h"
#include "scoring/ReviewResult.h"

class QAction;
class QToolBar;

namespace dorvo::ui {

class PageCanvas;

class GraphWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GraphWindow(QWidget* parent = nullptr);

    void ShowGraph(reports::YGraph graph, const ReviewResult& result);
    reports::YGraph Graph() const { return graph_; }
    // The chart as printed: the figures written on its bars.
    reports::Page PrintedPage() const;
    // The chart as shown, as a picture.
    QImage Picture() const;
    QAction* Action(const QString& key) const;
    PageCanvas* Canvas() const { return canvas_; }
    void CloseWindow();

  signals:
    void PrintRequested();
    void CopyRequested();

  private:
    QToolBar* toolbar_;
    PageCanvas* canvas_;
    reports::YGraph graph_ = reports::YGraph::Groups;
    ReviewResult result_;
    reports::Page page_;
};

}  // namespace dorvo::ui
