#pragma once
// A temporary folder removed at the end of a test, and paths to what the build produced.
#include <filesystem>
#include <string>

namespace dorvo::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The reference database built by this build.
std::filesystem::path BuiltReferenceDb();
std::filesystem::path FixturesFolder();

// A fresh, writable copy of the built reference database at `target`: an empty data file.
void CopyReference(const std::filesystem::path& target);

// SHA-like fingerprint of a file's bytes, to show a file was not rewritten.
std::string FileBytes(const std::filesystem::path& file);

}  // namespace dorvo::test
