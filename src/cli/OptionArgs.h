#pragma once
// Plain positional arguments and --options of a command, checked against what it accepts.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CliContext.h"

namespace dorvo::cli {

struct OptionArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;  // --name VALUE
    std::set<std::string> flags;                // --name

    bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
};

// Parses `args`; `valued` options take the next argument, `switches` stand alone. False (with a
// message on the error stream) for an unknown option, a missing value or the wrong number of
// positional arguments.
bool ParseOptions(CliContext& ctx, const std::vector<std::string>& args, const std::set<std::string>& valued,
                  const std::set<std::string>& switches, std::size_t positionalCount, OptionArgs& out);

// A required whole-number option; false (with a message) when it is missing or not a number.
bool NumberOption(CliContext& ctx, const OptionArgs& args, const std::string& name, int& out);

}  // namespace dorvo::cli
