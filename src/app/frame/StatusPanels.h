#pragma once
// The main frame's status bar: panel 1 for messages (cleared after three seconds) and progress
// (a row of "■"), panel 2 the file name, panel 3 the fiscal year, panel 4 the dataset title.
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QTimer;

namespace dorvo::app {

class StatusPanels : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMessageMilliseconds = 3000;

    explicit StatusPanels(QStatusBar* bar);

    // A short notice in panel 1, cleared after three seconds.
    void ShowMessage(const QString& text);
    // k of n steps as a row of up to twenty "■" in panel 1.
    void ShowProgress(int k, int n);
    void SetDataset(const QString& file, const QString& period, const QString& title);
    // Panel 1 to 4.
    QString Text(int panel) const;

  private:
    QLabel* panels_[4];
    QTimer* clear_;
};

}  // namespace dorvo::app
