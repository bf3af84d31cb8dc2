/*
 * Splits a command's arguments into positional words, options that take the next argument and
 * stand-alone switches, checked against the sets the command passes in. NumberOption then reads
 * one parsed option as a whole number.
 */
#include "cli/OptionArgs.h"

#include <ostream>

#include "cli/DatasetArgs.h"

namespace dorvo::cli {

// An absent option gives nullopt, and a present one gives its stored text.
std::optional<std::string> OptionArgs::Value(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

bool ParseOptions(CliContext& ctx, const std::vector<std::string>& args, const std::set<std::string>& valued,
                  const std::set<std::string>& switches, std::size_t positionalCount, OptionArgs& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Valued names are tested before switches. A repeated valued option keeps its last value,
        // and the next argument is taken as its value even when it starts with "--".
        if (valued.count(a)) {
            if (i + 1 >= args.size()) {
                ctx.err << a << " needs a value\n";
                return false;
            }
            out.values[a] = args[++i];
        } else if (switches.count(a)) {
            out.flags.insert(a);
        } else if (a.rfind("--", 0) == 0) {
            ctx.err << "unknown option: " << a << "\n";
            return false;
        } else {
            out.positional.push_back(a);
        }
    }
    if (out.positional.size() != positionalCount) {
        ctx.err << "expected " << positionalCount << " argument(s), got " << out.positional.size() << "\n";
        return false;
    }
    return true;
}

bool NumberOption(CliContext& ctx, const OptionArgs& args, const std::string& name, int& out) {
    const auto text = args.Value(name);
    const auto number = text ? WholeNumber(*text) : std::nullopt;
    if (!number) {
        ctx.err << name << " needs a whole number\n";
        return false;
    }
    out = *number;
    return true;
}

}  // namespace dorvo::cli
