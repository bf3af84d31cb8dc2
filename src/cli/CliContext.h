#pragma once
// What every dorvo-cli command gets: its arguments and the home folder.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace dorvo::cli {

// Exit codes: 0 success, 2 bad input, 1 any other failure, 3 the data file was changed by another
// program while the command ran (nothing was written; running it again takes the change in).
inline constexpr int kOk = 0;
inline constexpr int kFailure = 1;
inline constexpr int kBadInput = 2;
inline constexpr int kFileChanged = 3;

struct CliContext {
    std::filesystem::path home;
    std::vector<std::string> args;  // after the command name
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

}  // namespace dorvo::cli
