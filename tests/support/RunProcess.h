#pragma once
// Runs a program with arguments and standard input; collects its exit code and output.
#include <string>
#include <vector>

namespace dorvo::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

// dorvo-cli of this build with --home `home` and `args`.
ProcessResult RunCli(const std::string& home, const std::vector<std::string>& args, const std::string& input = {});

}  // namespace dorvo::test
