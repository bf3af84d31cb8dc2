/*
 * Maps between the declared SQL types of the data files and ColumnType, and reads any stored Value
 * as text, double or integer, whichever alternative it holds.
 */
#include "storage/Value.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/LenientNumber.h"
#include "base/Rounding.h"

namespace dorvo {

std::string_view ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Text:
            return "TEXT";
        case ColumnType::Int16:
            return "SMALLINT";
        case ColumnType::Int32:
            return "INTEGER";
        case ColumnType::Double:
            return "DOUBLE";
    }
    // Reached only for a value outside the enumeration, which is then treated as text.
    return "TEXT";
}

ColumnType ColumnTypeFromDeclared(std::string_view declared) {
    std::string up(declared);
    for (char& c : up)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // SMALLINT is tested first because it also contains INT: "smallint" gives Int16, while
    // "BIGINT" or "INTEGER" gives Int32 and "VARCHAR" falls through to Text.
    if (up.find("SMALLINT") != std::string::npos)
        return ColumnType::Int16;
    if (up.find("INT") != std::string::npos)
        return ColumnType::Int32;
    if (up.find("DOUB") != std::string::npos || up.find("REAL") != std::string::npos ||
        up.find("FLOA") != std::string::npos)
        return ColumnType::Double;
    return ColumnType::Text;
}

std::string ValueAsText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[64];
        // Fifteen significant digits: 2.5 gives "2.5" and 1e20 gives "1e+20".
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    return {};
}

double ValueAsDouble(const Value& v) {
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return static_cast<double>(*i);
    if (const auto* s = std::get_if<std::string>(&v))
        return ParseLenient(*s);
    return 0;
}

std::int64_t ValueAsInteger(const Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    // A fractional value stored in an integer field converts half to even, as the engine's own
    // conversion did.
    return CInt(ValueAsDouble(v));
}

}  // namespace dorvo
