#pragma once
// Windows shown inside the main frame are the content of a sub-window: closing one closes that
// sub-window (or the widget itself when it stands alone), and Escape closes it.
class QWidget;

namespace dorvo::ui {

// False when the window refused to close (it asked, and was told to stay).
bool CloseWindowOf(QWidget* content);
// Escape anywhere in `content` closes its window.
void CloseOnEscape(QWidget* content);

}  // namespace dorvo::ui
