#pragma once
// The main frame's menus and toolbar: every item with its caption and shortcut, addressed by
// FrameItem; the toolbar's buttons carry their keys ("NWF", "FDS", …) as object names.
#include <QKeySequence>
#include <QObject>
#include <array>

#include "app/frame/FrameRules.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace dorvo::app {

class FrameMenus : public QObject {
    Q_OBJECT
  public:
    explicit FrameMenus(QMainWindow* frame);

    // The action of an item (a menu's own action for a submenu).
    QAction* Action(FrameItem item) const { return actions_[static_cast<std::size_t>(item)]; }
    QMenu* Menu(FrameItem item) const { return menus_[static_cast<std::size_t>(item)]; }
    QToolBar* ToolBar() const { return toolbar_; }
    // Enabled, visible and checked as the frame's state gives them.
    void Apply(const FrameEnabling& states);

  private:
    QMenu* AddMenu(QMenu* parent, FrameItem item, const QString& caption);
    QAction* Add(QMenu* menu, FrameItem item, const QString& caption, const QKeySequence& key = {});
    void BuildFileMenu(QMenu* file);
    void BuildDataMenu(QMenu* data);
    void BuildWindowMenu(QMenu* window);
    void BuildToolsMenu(QMenu* tools);
    void BuildToolBar(QMainWindow* frame);

    QMainWindow* frame_;
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, static_cast<std::size_t>(FrameItem::Count)> actions_{};
    std::array<QMenu*, static_cast<std::size_t>(FrameItem::Count)> menus_{};
};

}  // namespace dorvo::app
