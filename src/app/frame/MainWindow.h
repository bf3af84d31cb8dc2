#pragma once
// The main frame: menus and toolbar, the data explorer on the left in a splitter, the child
// windows in the document area, and the status bar with its panels. Its size and place and the
// explorer's width are kept in twips, as the settings store them.
#include <QMainWindow>
#include <functional>

#include "app/frame/FrameRules.h"
#include "base/AppSettings.h"

class QMdiArea;
class QSplitter;

namespace dorvo::app {

class ExplorerPane;
class FrameMenus;
class StatusPanels;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The explorer pane is never narrower than 2000 twips, the frame never narrower than 10400.
    static constexpr int kMinExplorerTwips = 2000;
    static constexpr int kMinFrameTwips = 10400;

    explicit MainWindow(QWidget* parent = nullptr);

    FrameMenus* Menus() const { return menus_; }
    ExplorerPane* Explorer() const { return explorer_; }
    QMdiArea* Documents() const { return documents_; }
    QSplitter* Splitter() const { return splitter_; }
    StatusPanels* Status() const { return status_; }

    // Enables, shows and checks every menu item and button as the state and the commands built so
    // far allow.
    void ApplyState(const FrameState& state);
    void SetExplorerShown(bool shown);
    bool ExplorerShown() const;

    void RestorePlacement(const MainFramePlacement& placement);
    MainFramePlacement Placement() const;
    // Twips per pixel of the screen the frame is on.
    double TwipsPerPixel() const;

    // Asked before the frame closes; false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrameMenus* menus_;
    ExplorerPane* explorer_;
    QMdiArea* documents_;
    QSplitter* splitter_;
    StatusPanels* status_;
    std::function<bool()> closeGuard_;
};

}  // namespace dorvo::app
