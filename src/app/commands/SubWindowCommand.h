#pragma once
// A frame command whose window stands in the document area beside the data sheets: at most one at
// a time, deleted when closed.
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <string>

class QMdiSubWindow;
class QWidget;

namespace dorvo::app {

struct AppServices;
class FrameController;
class MainWindow;

class SubWindowCommand : public QObject {
    Q_OBJECT
  public:
    SubWindowCommand(AppServices& services, FrameController& controller, MainWindow& frame);

    void Close();

  protected:
    // Shows `content` in a new window of the document area, sized to it.
    void Place(QWidget* content, QStyle::StandardPixmap icon);
    // The window's content, while it is open.
    QWidget* Content() const;
    // Brings the open window to the front; false when there is none.
    bool Raise();
    // Asks whether the window may close though what was entered in it goes (閉じる / キャンセル).
    bool ConfirmClosing(const char* text, const char* title);

    AppServices& s_;
    FrameController& controller_;
    MainWindow& frame_;
    QPointer<QMdiSubWindow> window_;
};

}  // namespace dorvo::app
