#pragma once
// The main frame: the data explorer on the left, the child windows in the document area, a
// status bar whose message clears after three seconds.
#include <QMainWindow>

class QMdiArea;
class QTreeWidget;

namespace dorvo::app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTreeWidget* Explorer() const { return explorer_; }
    QMdiArea* Documents() const { return documents_; }
    // Shows a short notice ("完了", "ﾃﾞｰﾀ保存終了。") for three seconds.
    void ShowNotice(const QString& text);

private:
    QTreeWidget* explorer_;
    QMdiArea* documents_;
};

}  // namespace dorvo::app
