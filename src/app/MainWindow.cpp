#include "app/MainWindow.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

namespace dorvo::app {

namespace {
constexpr int kNoticeMilliseconds = 3000;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Dorvo"));
    explorer_ = new QTreeWidget(this);
    explorer_->setObjectName(QStringLiteral("explorer"));
    explorer_->setHeaderHidden(true);
    documents_ = new QMdiArea(this);
    documents_->setObjectName(QStringLiteral("documents"));
    auto* split = new QSplitter(this);
    split->addWidget(explorer_);
    split->addWidget(documents_);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 960});
    setCentralWidget(split);
    statusBar()->setObjectName(QStringLiteral("status"));
    resize(1200, 800);
}

void MainWindow::ShowNotice(const QString& text) { statusBar()->showMessage(text, kNoticeMilliseconds); }

}  // namespace dorvo::app
