#pragma once
// Writing a file so that a failure never leaves a half-written one: the bytes go to a
// temporary file beside the target, which then replaces it.
#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dorvo {

// Nothing on success; otherwise the message to show, and the old file (if any) is as it was.
// The new file gets the permissions `mode` (exported files 0644, the program's own 0600).
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes,
                                              mode_t mode = 0644);

}  // namespace dorvo
