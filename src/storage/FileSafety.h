#pragma once
// Creating and replacing files so that a crash or an error never leaves a half-written file
// in place of a good one, and every file we create is readable by its owner only.
#include <filesystem>
#include <string_view>

namespace dorvo {

// A company name that can become a file name: not empty, no "/", "\", NUL or control
// characters, not "." or "..", not "NoName", not ending in ".", at most 200 bytes.
bool IsPlainFileName(std::string_view name);

// Copies `from` to `to` (replacing it) through a temporary file beside `to`; the copy is 0600.
void CopyFileOwnerOnly(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies `from` into a new temporary file in `folder` (0600) and returns its path.
std::filesystem::path CopyToTemporary(const std::filesystem::path& from, const std::filesystem::path& folder);

// Renames `from` to `to` unless `to` exists; false (and `from` left in place) when it does.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace dorvo
