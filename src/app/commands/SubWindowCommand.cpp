/*
 * Base for the frame commands that each show one window in the frame's MDI document area. Place()
 * adds the sub-window, marks it delete-on-close and keeps it in a QPointer. Once Qt deletes a
 * closed window, window_ reads null, so Content(), Raise() and Close() all treat it as not open.
 */
#include "app/commands/SubWindowCommand.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/frame/FrameController.h"
#include "app/frame/MainWindow.h"

namespace dorvo::app {

SubWindowCommand::SubWindowCommand(AppServices& services, FrameController& controller, MainWindow& frame)
    : s_(services), controller_(controller), frame_(frame) {}

void SubWindowCommand::Place(QWidget* content, QStyle::StandardPixmap icon) {
    window_ = frame_.Documents()->addSubWindow(content);
    // Deleting the window on close is what lets the QPointer drop back to null.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowIcon(frame_.style()->standardIcon(icon));
    window_->resize(content->sizeHint());
    window_->show();
}

QWidget* SubWindowCommand::Content() const {
    return window_ ? window_->widget() : nullptr;
}

bool SubWindowCommand::Raise() {
    if (!window_)
        return false;
    frame_.Documents()->setActiveSubWindow(window_);
    return true;
}

// The answer is true only when the user picks 閉じる.
bool SubWindowCommand::ConfirmClosing(const char* text, const char* title) {
    Notice question{text, title, NoticeIcon::Information, NoticeButtons::OkCancel};
    question.captions = {"閉じる", "キャンセル"};
    return s_.prompter.Confirm(question);
}

void SubWindowCommand::Close() {
    if (window_)
        window_->close();
}

}  // namespace dorvo::app
