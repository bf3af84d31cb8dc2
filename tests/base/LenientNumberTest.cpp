#include "base/LenientNumber.h"

#include <gtest/gtest.h>

namespace dorvo {
namespace {

struct Case {
    const char* text;
    double lenient;
    bool plain;  // the whole text is a number
};

constexpr Case kCases[] = {
    {"1234", 1234, true},
    {" 12.5 ", 12.5, true},
    {"-3", -3, true},
    {"+7", 7, true},
    {"1,234,567", 1234567, true},
    {"12漢", 12, false},         // the run stops at the first character that is no part of a number
    {"12,34", 12, false},        // misplaced grouping is no plain number
    {"1.5.2", 1.5, false},
    {"+-4x", -4, false},         // "+" skipped, "-" kept
    {"abc", 0, false},
    {"", 0, false},
    {"-", 0, false},
    {"nan", 0, false},
    {"inf", 0, false},
};

TEST(LenientNumber, PlainConversionElseLeadingRun) {
    for (const auto& c : kCases) {
        EXPECT_DOUBLE_EQ(ParseLenient(c.text), c.lenient) << '"' << c.text << '"';
        EXPECT_EQ(ParsePlainNumber(c.text).has_value(), c.plain) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace dorvo
