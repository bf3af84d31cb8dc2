#pragma once
// The data explorer: the tree of data files, periods and simulations with a close button above
// it. A click (or moving to a node with the keyboard) chooses a node; a double click or Enter
// opens it; the right button asks for the data-operations menu.
#include <QWidget>
#include <optional>
#include <vector>

#include "dataset/ExplorerTree.h"

class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace dorvo::app {

class ExplorerPane : public QWidget {
    Q_OBJECT
  public:
    explicit ExplorerPane(QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return tree_; }
    // Shows the nodes; the current dataset's node is selected, and the tree opened down to it.
    void ShowNodes(const std::vector<ExplorerNode>& nodes);
    const std::vector<ExplorerNode>& Nodes() const { return nodes_; }
    // The item of a node, by its key (nothing when there is none).
    QTreeWidgetItem* ItemOf(const std::string& key) const;
    // The current dataset's node shows image `image`.
    void SetCurrentImage(int image);
    // Puts the label of node `key` into editing (the rename command); no other node can be edited.
    void EditLabel(const std::string& key);

  signals:
    void NodeChosen(const ExplorerNode& node);
    void NodeOpened(const ExplorerNode& node);
    void MenuRequested(const QPoint& globalPosition);
    void CloseRequested();
    // The label edit of a node ended with `label` (delivered after the edit has closed).
    void LabelEdited(const ExplorerNode& node, const QString& label);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const ExplorerNode* NodeOf(const QTreeWidgetItem* item) const;

    QTreeWidget* tree_;
    std::vector<ExplorerNode> nodes_;
    bool filling_ = false;
    std::string editing_;  // the key of the node whose label is being edited
};

}  // namespace dorvo::app
