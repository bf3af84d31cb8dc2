#pragma once
// The window shown while the program starts. While data files of an older format are brought up
// to date it says so and shows how far it has got.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace dorvo::app {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow();
    // 0 to 100; the first call shows the notice and the progress bar.
    void SetProgress(int percent);

  private:
    QLabel* notice_;
    QProgressBar* progress_;
};

}  // namespace dorvo::app
