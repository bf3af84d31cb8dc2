/*
 * Creates a uniquely named folder under the system temporary directory and removes it, with
 * everything in it, on destruction. It also gives the build's output paths, copies the reference
 * database and reads a file's bytes.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dorvo::test {

TempFolder::TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dorvo-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in the buffer itself and creates the folder, so the string must be
    // writable.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path BuiltReferenceDb() { return DORVO_TEST_REFERENCE_DB; }
std::filesystem::path FixturesFolder() { return DORVO_TEST_FIXTURES; }

void CopyReference(const std::filesystem::path& target) {
    std::filesystem::copy_file(BuiltReferenceDb(), target, std::filesystem::copy_options::overwrite_existing);
    // Owner read and write replace whatever permissions the built file had, so the copy can be
    // opened for writing.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

std::string FileBytes(const std::filesystem::path& file) {
    // Binary mode returns the bytes untranslated.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace dorvo::test
