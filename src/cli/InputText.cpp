#include "cli/InputText.h"

#include <fstream>
#include <sstream>

namespace dorvo::cli {

std::optional<std::string> ReadInputText(std::istream& standardInput, const std::string& file) {
    std::ostringstream text;
    if (file == "-") {
        text << standardInput.rdbuf();
        return text.str();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    return text.str();
}

}  // namespace dorvo::cli
