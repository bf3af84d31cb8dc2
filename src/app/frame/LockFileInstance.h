#pragma once
// One running copy per home folder: a lock file in the home.
#include <QLockFile>
#include <filesystem>

#include "dataset/Startup.h"

namespace dorvo::app {

class LockFileInstance : public InstanceLock {
  public:
    explicit LockFileInstance(const std::filesystem::path& home);
    bool TryAcquire() override;

  private:
    QLockFile lock_;
};

}  // namespace dorvo::app
