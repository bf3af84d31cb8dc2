#pragma once
// A stored value as a JSON value: integers and doubles as numbers, texts as strings, Null as null.
#include <nlohmann/json.hpp>

#include "storage/Value.h"

namespace dorvo {

using OrderedJson = nlohmann::ordered_json;

inline OrderedJson ValueToJson(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    return nullptr;
}

}  // namespace dorvo
