#pragma once
// A stored value as the database engine hands it over, and the four storage types of the data
// files.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace dorvo {

// Text; Integer (16-bit signed); Long (32-bit signed); Double.
enum class ColumnType { Text, Int16, Int32, Double };

std::string_view ColumnTypeName(ColumnType type);  // the declared SQL type
ColumnType ColumnTypeFromDeclared(std::string_view declared);

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool IsNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

// A Null reads as an empty text or as 0; a number reads as its text; a text reads leniently.
std::string ValueAsText(const Value& v);
double ValueAsDouble(const Value& v);
std::int64_t ValueAsInteger(const Value& v);

}  // namespace dorvo
