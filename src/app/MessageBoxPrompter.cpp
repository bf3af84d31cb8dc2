#include "app/MessageBoxPrompter.h"

#include <QMessageBox>

namespace dorvo::app {
namespace {

QMessageBox::Icon IconOf(NoticeIcon icon) {
    switch (icon) {
        case NoticeIcon::Information:
            return QMessageBox::Information;
        case NoticeIcon::Critical:
            return QMessageBox::Critical;
        case NoticeIcon::Exclamation:
            return QMessageBox::Warning;
    }
    return QMessageBox::Warning;
}

}  // namespace

void MessageBoxPrompter::Show(const Notice& notice) {
    QMessageBox box(IconOf(notice.icon), QString::fromStdString(notice.title),
                    QString::fromStdString(notice.text), QMessageBox::Ok, parent_);
    box.exec();
}

bool MessageBoxPrompter::Confirm(const Notice& notice) {
    QMessageBox box(IconOf(notice.icon), QString::fromStdString(notice.title),
                    QString::fromStdString(notice.text), QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace dorvo::app
