/*
 * Shows one chart built by reports::BuildYGraph on a PageCanvas below a text-only toolbar.
 * ShowGraph keeps the graph kind and the review result so that PrintedPage can rebuild the same
 * chart with its last argument true. The shown page lives in page_, and the canvas receives it by
 * pointer.
 */
#include "ui/windows/GraphWindow.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/windows/PageCanvas.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("graph"));
    setWindowTitle(QStringLiteral("経営戦略グラフ表示"));
    toolbar_ = new QToolBar(this);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action's object name is its key, which Action looks up among the toolbar's direct
    // children.
    const auto add = [this](const char* key, const QString& caption) {
        QAction* a = toolbar_->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        return a;
    };
    connect(add("PRN", QStringLiteral("印刷")), &QAction::triggered, this, &GraphWindow::PrintRequested);
    connect(add("BMP", QStringLiteral("ビットマップ")), &QAction::triggered, this,
            &GraphWindow::CopyRequested);
    connect(add("RTN", QStringLiteral("戻る")), &QAction::triggered, this, &GraphWindow::CloseWindow);
    canvas_ = new PageCanvas(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(canvas_, 1);
    CloseOnEscape(this);
}

void GraphWindow::ShowGraph(reports::YGraph graph, const ReviewResult& result) {
    graph_ = graph;
    result_ = result;
    // page_ is replaced first, then its address is handed to the canvas again.
    page_ = reports::BuildYGraph(graph, result, false);
    canvas_->SetPage(&page_);
}

reports::Page GraphWindow::PrintedPage() const {
    return reports::BuildYGraph(graph_, result_, true);
}

QImage GraphWindow::Picture() const {
    // Grabs only the page's rectangle, not the whole canvas.
    return canvas_->grab(canvas_->PageRect().toAlignedRect()).toImage();
}

QAction* GraphWindow::Action(const QString& key) const {
    return toolbar_->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

void GraphWindow::CloseWindow() {
    CloseWindowOf(this);
}

}  // namespace dorvo::ui
