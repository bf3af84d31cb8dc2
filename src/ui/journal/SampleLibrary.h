#pragma once
// The account samples of the journal as the windows use them: read from, added to and deleted
// from the reference database, each operation on its own connection so that the file is not held
// open between them. A database failure is returned as the message to show.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "journal/Samples.h"

namespace dorvo::ui {

class SampleLibrary {
  public:
    explicit SampleLibrary(std::filesystem::path referenceDb) : path_(std::move(referenceDb)) {}

    // The catalogue (the stored samples, then the built-in one); empty with `problem` set when the
    // database cannot be read.
    std::vector<AccountSample> Read(std::optional<Notice>& problem) const;
    // Appends a sample: its first row with category, title and comment, one row per further pair.
    std::optional<Notice> Add(const AccountSample& sample) const;
    std::optional<Notice> Remove(const std::string& category, const std::string& title) const;
    // The slip's accounts as a user sample (refused with the system's messages).
    std::optional<Notice> RegisterUserSample(const Slip& slip, const std::string& title) const;

  private:
    std::filesystem::path path_;
};

}  // namespace dorvo::ui
