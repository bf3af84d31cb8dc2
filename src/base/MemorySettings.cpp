/*
 * Keeps every setting as text in a map keyed by (section, key). Put replaces any earlier text for
 * the pair, and Find copies the text out or gives nothing.
 */
#include "base/MemorySettings.h"

namespace dorvo {

std::optional<std::string> MemorySettings::Find(std::string_view section, std::string_view key) const {
    const auto it = entries_.find({std::string(section), std::string(key)});
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

void MemorySettings::Put(std::string_view section, std::string_view key, std::string_view text) {
    entries_[{std::string(section), std::string(key)}] = std::string(text);
}

}  // namespace dorvo
