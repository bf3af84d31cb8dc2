/*
 * Shows the explorer tree and turns user actions on it into signals. Each item stores its node's
 * index in nodes_ under kNodeRole. NodeOf() maps an item back to its node, and ItemOf() finds an
 * item by node key. ShowNodes() rebuilds the tree with filling_ set, so current-item changes made
 * while filling are not reported as choices. Renaming runs through editing_: EditLabel() makes one
 * item editable and records its key, itemChanged queues LabelEdited, and closeEditor clears the
 * key and the editable flag again.
 */
#include "app/frame/ExplorerPane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractItemDelegate>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <map>

namespace dorvo::app {

namespace {

// The role under which each item keeps its index into nodes_.
constexpr int kNodeRole = Qt::UserRole;

// An image value not listed below gets the contents-view icon.
QIcon IconFor(const QStyle* style, int image) {
    switch (image) {
        case kImageRoot:
            return style->standardIcon(QStyle::SP_DriveHDIcon);
        case kImageFile:
            return style->standardIcon(QStyle::SP_DirIcon);
        case kImagePeriod:
            return style->standardIcon(QStyle::SP_FileIcon);
        case kImageCurrent:
            return style->standardIcon(QStyle::SP_DialogApplyButton);
        default:
            return style->standardIcon(QStyle::SP_FileDialogContentsView);
    }
}

}  // namespace

ExplorerPane::ExplorerPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("explorerPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("データエクスプローラ"), this));
    head->addStretch();
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("explorerClose"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("データエクスプローラを閉じる"));
    connect(close, &QToolButton::clicked, this, &ExplorerPane::CloseRequested);
    head->addWidget(close);
    layout->addLayout(head);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("explorer"));
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->installEventFilter(this);
    layout->addWidget(tree_);
    // Keyboard moves choose a node, except while ShowNodes() is filling the tree.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (const ExplorerNode* n = NodeOf(item); n && !filling_)
            emit NodeChosen(*n);
    });
    // A click on the item that is already current emits only here. A click on another item emits
    // here and also through currentItemChanged.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (const ExplorerNode* n = NodeOf(item))
            emit NodeChosen(*n);
    });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (const ExplorerNode* n = NodeOf(item))
            emit NodeOpened(*n);
    });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        const ExplorerNode* n = NodeOf(item);
        // Only the node being renamed is reported, and only when its text really changed: renaming
        // "A" to "A" reports nothing. setText and setIcon during filling also raise itemChanged
        // and are ignored here.
        if (filling_ || !n || n->key != editing_ || item->text(0).toStdString() == n->text)
            return;
        // The answer may rebuild the tree: it must not run inside the editor's commit.
        QMetaObject::invokeMethod(
            this, [this, node = *n, label = item->text(0)] { emit LabelEdited(node, label); }, Qt::QueuedConnection);
    });
    // Runs whether the edit was committed or cancelled. Clearing editing_ lets Enter open nodes
    // again.
    connect(tree_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        QTreeWidgetItem* item = ItemOf(editing_);
        editing_.clear();
        if (item)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    });
    // A right click first makes its node current and chosen, so the menu acts on that node. A
    // click on empty space asks for no menu.
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* item = tree_->itemAt(pos);
        const ExplorerNode* n = NodeOf(item);
        if (!n)
            return;
        tree_->setCurrentItem(item);
        emit NodeChosen(*n);
        emit MenuRequested(tree_->viewport()->mapToGlobal(pos));
    });
}

// An unknown key leaves the tree unchanged.
void ExplorerPane::EditLabel(const std::string& key) {
    QTreeWidgetItem* item = ItemOf(key);
    if (!item)
        return;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editing_ = key;
    tree_->setCurrentItem(item);
    tree_->editItem(item, 0);
}

const ExplorerNode* ExplorerPane::NodeOf(const QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    // An index outside nodes_ yields no node rather than a read past the vector.
    const int i = item->data(0, kNodeRole).toInt();
    return i >= 0 && i < static_cast<int>(nodes_.size()) ? &nodes_[static_cast<std::size_t>(i)] : nullptr;
}

QTreeWidgetItem* ExplorerPane::ItemOf(const std::string& key) const {
    // A linear walk over every item in the tree.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if (const ExplorerNode* n = NodeOf(*it); n && n->key == key)
            return *it;
    }
    return nullptr;
}

void ExplorerPane::ShowNodes(const std::vector<ExplorerNode>& nodes) {
    filling_ = true;
    tree_->clear();
    nodes_ = nodes;
    std::map<std::string, QTreeWidgetItem*> byKey;
    QTreeWidgetItem* current = nullptr;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const ExplorerNode& n = nodes_[i];
        // A parent must come earlier in the vector; a node whose parentKey is not yet known
        // becomes a top-level item.
        const auto parent = byKey.find(n.parentKey);
        auto* item = parent == byKey.end() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parent->second);
        item->setText(0, QString::fromStdString(n.text));
        item->setIcon(0, IconFor(style(), n.image));
        item->setData(0, kNodeRole, static_cast<int>(i));
        // If a key repeats, the later item takes the map entry and later children attach to it.
        byKey[n.key] = item;
        // If several nodes are flagged current, the last one wins the selection.
        if (n.current)
            current = item;
    }
    if (tree_->topLevelItemCount() > 0)
        tree_->topLevelItem(0)->setExpanded(true);
    if (current) {
        for (auto* p = current->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree_->setCurrentItem(current);
        tree_->scrollToItem(current);
    }
    filling_ = false;
}

// Only icons change. Every node flagged current gets the image, and the flags in nodes_ stay as
// they are.
void ExplorerPane::SetCurrentImage(int image) {
    for (const ExplorerNode& n : nodes_) {
        if (!n.current)
            continue;
        if (QTreeWidgetItem* item = ItemOf(n.key))
            item->setIcon(0, IconFor(style(), image));
    }
}

bool ExplorerPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        // Enter in a label editor ends the edit; it does not open the node.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && editing_.empty()) {
            if (const ExplorerNode* n = NodeOf(tree_->currentItem()))
                emit NodeOpened(*n);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dorvo::app
