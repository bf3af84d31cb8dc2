#pragma once
// A settings store held in memory: what the tests and the command line use where the user's
// own settings must stay untouched.
#include <map>
#include <string>
#include <utility>

#include "base/SettingsStore.h"

namespace dorvo {

class MemorySettings : public SettingsStore {
  public:
    // (section, key) -> stored text.
    using Entries = std::map<std::pair<std::string, std::string>, std::string>;

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    void Put(std::string_view section, std::string_view key, std::string_view text) override;

    const Entries& AllEntries() const { return entries_; }

  private:
    Entries entries_;
};

}  // namespace dorvo
