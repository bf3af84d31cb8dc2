#include "base/NumberMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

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

// The rule written out on the text of the amount: the scaled amount read to 15 significant
// digits, its whole part plus one when the first dropped digit is 5 or more; 15 whole digits
// or more are kept as they are.
double ByDecimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(value) * scale;
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", scaled);
    const std::string s(text);
    const std::string digits = s.substr(0, 1) + s.substr(2, 14);
    const int whole = std::stoi(s.substr(s.find('e') + 1)) + 1;
    double rounded = 0;
    if (whole >= 15)
        rounded = scaled;
    else if (whole >= 0)
        rounded = (whole == 0 ? 0 : std::stod(digits.substr(0, static_cast<std::size_t>(whole)))) +
                  (digits[static_cast<std::size_t>(whole)] >= '5' ? 1 : 0);
    rounded /= scale;
    return value < 0 ? -rounded : rounded;
}

// Amounts on and a few units of the last place around every kind of tie, and amounts at random
// over the whole range the masks see, each rounded as its decimal text says.
TEST(NumberMask, RoundsEveryAmountAsItsDecimalTextSays) {
    std::vector<double> amounts;
    const double ties[] = {0.5,    2.5,     12.345,      2.345,          0.125,      1234.4999999996,
                           4.9505, 99999.5, 123456789.5, 999999999999.5, 1e12 + 0.5, 123456789012345.5};
    for (double tie : ties) {
        double below = tie, above = tie;
        for (int step = 0; step < 64; ++step) {
            amounts.push_back(below), amounts.push_back(above);
            below = std::nextafter(below, 0.0), above = std::nextafter(above, 1e300);
        }
    }
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> exponent(-6, 16);
    for (int i = 0; i < 20000; ++i)
        amounts.push_back(std::pow(10.0, exponent(random)));
    for (double a : amounts) {
        for (int decimals = 0; decimals <= 5; ++decimals) {
            for (double v : {a, -a, a / 1000})
                ASSERT_EQ(RoundHalfAwayFromZero(v, decimals), ByDecimalText(v, decimals))
                    << v << " " << decimals;
        }
    }
}

TEST(NumberMask, RefusesToRoundWhatIsNoNumber) {
    EXPECT_THROW(RoundHalfAwayFromZero(NAN, 2), std::invalid_argument);
    EXPECT_THROW(RoundHalfAwayFromZero(INFINITY, 0), std::invalid_argument);
}

}  // namespace
}  // namespace dorvo
