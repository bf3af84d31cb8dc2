#pragma once
// What every dorvo-cli command gets: its arguments and the home folder.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace dorvo::cli {

// Exit codes: 0 success, 2 bad input, 1 any other failure.
inline constexpr int kOk = 0;
inline constexpr int kFailure = 1;
inline constexpr int kBadInput = 2;

struct CliContext {
    std::filesystem::path home;
    std::vector<std::string> args;  // after the command name
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

}  // namespace dorvo::cli
