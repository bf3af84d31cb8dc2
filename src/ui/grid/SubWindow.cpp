/*
 * Closes a widget through the MDI sub-window that holds it, if there is one, and binds Escape to
 * that close.
 */
#include "ui/grid/SubWindow.h"

#include <QMdiSubWindow>
#include <QShortcut>

namespace dorvo::ui {

bool CloseWindowOf(QWidget* content) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget()))
        return sub->close();
    return content->close();
}

void CloseOnEscape(QWidget* content) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), content);
    // Escape counts while focus is anywhere inside content.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, content, [content] { CloseWindowOf(content); });
}

}  // namespace dorvo::ui
