#pragma once
// Writing an exported file so that a failure never leaves a half-written one: the bytes go to a
// temporary file beside the target, which then replaces it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dorvo {

// Nothing on success; otherwise the message to show, and the old file (if any) is as it was.
std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

}  // namespace dorvo
