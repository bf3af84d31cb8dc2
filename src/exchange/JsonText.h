#pragma once
// JSON as dorvo-cli prints it. Text read from a damaged data file may hold bytes that are not
// UTF-8: they are printed as replacement characters, so the output stays valid UTF-8 and one
// damaged value never makes a whole listing fail.
#include <string>

namespace dorvo {

template <class Json>
std::string JsonText(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dorvo
