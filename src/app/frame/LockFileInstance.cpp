/*
 * Locks a file in the home folder; TryAcquire makes the folder first, since the lock file needs
 * it, then tries once without waiting.
 */
#include "app/frame/LockFileInstance.h"

#include <QDir>
#include <QFileInfo>

#include "dataset/Home.h"

namespace dorvo::app {

LockFileInstance::LockFileInstance(const std::filesystem::path& home)
    : lock_(QString::fromStdString((home / kLockFileName).string())) {}

bool LockFileInstance::TryAcquire() {
    QDir().mkpath(QFileInfo(lock_.fileName()).absolutePath());
    return lock_.tryLock(0);
}

}  // namespace dorvo::app
