#include "base/NumberMask.h"

#include <gtest/gtest.h>

namespace dorvo {
namespace {

struct Case {
    double value;
    const char* mask;
    const char* shown;
    double readBack;
};

constexpr Case kCases[] = {
    {1234.5, "###,###,##0", "1,235", 1235},
    {-1234.5, "###,###,##0", "-1,235", -1235},  // half away from zero, also below zero
    {999999.4, "###,###,##0", "999,999", 999999},
    {1234567890, "###,###,##0", "1,234,567,890", 1234567890},
    {2.345, "#0.00", "2.35", 2.35},             // 2.345 is stored as 2.34499..., the mask still shows 2.35
    {-0.125, "#0.00", "-0.13", -0.13},
    {0.004, "#0.00", "0.00", 0},
    {-0.004, "#0.00", "0.00", 0},               // never "-0.00"
    {12.5, "#0", "13", 13},
    {1234.4999999996, "###0", "1234", 1234},  // just below a tie stays below it
    {0.1249999999996, "#0.00", "0.12", 0.12},
    {4.9504999999997, "#0.000", "4.950", 4.95},
    {123456789012.5, "###,###,##0", "123,456,789,013", 123456789013},
};

TEST(NumberMask, FormatsAndReadsBackHalfAwayFromZero) {
    for (const auto& c : kCases) {
        EXPECT_EQ(FormatMask(c.value, c.mask), c.shown) << c.value << " " << c.mask;
        EXPECT_DOUBLE_EQ(ReadBack(c.value, c.mask), c.readBack) << c.value << " " << c.mask;
    }
}

}  // namespace
}  // namespace dorvo
