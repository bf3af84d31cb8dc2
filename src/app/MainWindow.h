#pragma once
// The main frame: the data explorer on the left, the child windows in the document area, a
// status bar whose message clears after three seconds.
#include <QMainWindow>
#include <vector>

#include "data/ExplorerTree.h"

class QMdiArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace dorvo::app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTreeWidget* Explorer() const { return explorer_; }
    QMdiArea* Documents() const { return documents_; }
    // Shows a short notice ("完了", "ﾃﾞｰﾀ保存終了。") for three seconds.
    void ShowNotice(const QString& text);
    // Fills the data explorer; the current dataset's node is selected and expanded to.
    void ShowExplorer(const std::vector<ExplorerNode>& nodes);

signals:
    // A dataset node was double-clicked: file and period indexes, simulation number (0 = real data).
    void DatasetChosen(int file, int period, int simulation);

private:
    void OnDoubleClick(QTreeWidgetItem* item);
    QTreeWidget* explorer_;
    QMdiArea* documents_;
};

}  // namespace dorvo::app
