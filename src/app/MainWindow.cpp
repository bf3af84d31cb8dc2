#include "app/MainWindow.h"

#include <QMdiArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <map>

namespace dorvo::app {

namespace {
constexpr int kNoticeMilliseconds = 3000;
constexpr int kFileRole = Qt::UserRole;
constexpr int kPeriodRole = Qt::UserRole + 1;
constexpr int kSimulationRole = Qt::UserRole + 2;

QIcon IconFor(const QStyle* style, int image) {
    switch (image) {
        case kImageRoot: return style->standardIcon(QStyle::SP_DriveHDIcon);
        case kImageFile: return style->standardIcon(QStyle::SP_DirIcon);
        case kImagePeriod: return style->standardIcon(QStyle::SP_FileIcon);
        case kImageCurrent: return style->standardIcon(QStyle::SP_DialogApplyButton);
        default: return style->standardIcon(QStyle::SP_FileDialogContentsView);
    }
}
}  // namespace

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
    split->setSizes({260, 940});
    setCentralWidget(split);
    statusBar()->setObjectName(QStringLiteral("status"));
    resize(1200, 800);
    connect(explorer_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnDoubleClick(item); });
    connect(explorer_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OnDoubleClick(item); });
}

void MainWindow::ShowNotice(const QString& text) { statusBar()->showMessage(text, kNoticeMilliseconds); }

void MainWindow::ShowExplorer(const std::vector<ExplorerNode>& nodes) {
    explorer_->clear();
    std::map<std::string, QTreeWidgetItem*> byKey;
    QTreeWidgetItem* current = nullptr;
    for (const auto& n : nodes) {
        const auto parent = byKey.find(n.parentKey);
        auto* item = parent == byKey.end() ? new QTreeWidgetItem(explorer_) : new QTreeWidgetItem(parent->second);
        item->setText(0, QString::fromStdString(n.text));
        item->setIcon(0, IconFor(style(), n.image));
        item->setData(0, kFileRole, n.file);
        item->setData(0, kPeriodRole, n.period);
        item->setData(0, kSimulationRole, n.simulation);
        byKey[n.key] = item;
        if (n.current) current = item;
    }
    if (!nodes.empty()) explorer_->topLevelItem(0)->setExpanded(true);
    if (current) {
        for (auto* p = current->parent(); p; p = p->parent()) p->setExpanded(true);
        explorer_->setCurrentItem(current);
        explorer_->scrollToItem(current);
    }
}

void MainWindow::OnDoubleClick(QTreeWidgetItem* item) {
    if (!item || item->data(0, kPeriodRole).toInt() < 0) return;
    emit DatasetChosen(item->data(0, kFileRole).toInt(), item->data(0, kPeriodRole).toInt(),
                       item->data(0, kSimulationRole).toInt());
}

}  // namespace dorvo::app
