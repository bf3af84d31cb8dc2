#include "app/LockFileInstance.h"

#include <QDir>
#include <QFileInfo>

namespace dorvo::app {

LockFileInstance::LockFileInstance(const std::filesystem::path& home)
    : lock_(QString::fromStdString((home / "dorvo.lock").string())) {}

bool LockFileInstance::TryAcquire() {
    QDir().mkpath(QFileInfo(lock_.fileName()).absolutePath());
    return lock_.tryLock(0);
}

}  // namespace dorvo::app
