// The searches behind the table lookups: on tables whose rows descend, bisection finds the row
// the scan from the top finds, for every value around every bound (tolerance included); a table
// that does not descend is never bisected.
#include "scoring/BracketSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scoring/ScoreTables.h"

namespace dorvo {
namespace {

// Values on, just around and a tolerance around every bound of the rows.
template <class Row>
std::vector<double> ValuesAround(const std::vector<Row>& rows) {
    std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY, -1};
    for (const Row& row : rows) {
        for (double bound : {row.min, row.max}) {
            for (double offset : {-0.002, -0.001, -0.0009999, -0.0005, 0.0, 0.0005, 0.001, 0.002})
                values.push_back(bound + offset);
            values.push_back(std::nextafter(bound, -INFINITY));
            values.push_back(std::nextafter(bound, INFINITY));
            values.push_back(std::nextafter(bound - 0.001, -INFINITY));
            values.push_back(std::nextafter(bound - 0.001, INFINITY));
        }
    }
    return values;
}

struct DescendingCase {
    const char* name;
    std::vector<BracketRow> rows;  // points, max, min
    bool middleOnly = false;       // descends only between the first and the last row
};

// Contiguous brackets, brackets with gaps and overlaps, equal bounds, one and two rows, and the
// open top of the X1 table (max 0), which the middle scan never sees.
const DescendingCase kDescending[] = {
    {"contiguous", {{30, 99999999, 324}, {20, 324, 100}, {10, 100, 15}, {5, 15, 10.0005}, {1, 10.0005, 0}}},
    {"gaps and overlaps",
     {{9, 1e9, 500}, {8, 400, 300}, {7, 350, 200}, {6, 200, 200}, {5, 150, 0.5}, {4, 1, 0}}},
    {"equal bounds", {{3, 100, 50}, {2, 100, 50}, {1, 50, 50}, {0, 50, 0}}},
    {"open top", {{2565, 0, 2000}, {2444, 2000, 1500}, {2334, 1500, 1200}, {569, 0.1, 0}}, true},
    {"one row", {{7, 10, 5}}},
    {"two rows", {{7, 10, 5}, {3, 5, 0}}},
};

TEST(BracketSearch, BisectionFindsTheRowTheScanFinds) {
    for (const auto& c : kDescending) {
        SCOPED_TRACE(c.name);
        for (bool scanEnds : {false, true}) {
            if (scanEnds && c.middleOnly)
                continue;
            ASSERT_TRUE(Descending(c.rows, scanEnds));
            for (bool topInclusive : {false, true}) {
                const BracketRule scan{c.rows.front().min, topInclusive, scanEnds, false};
                BracketRule bisect = scan;
                bisect.descending = true;
                for (double v : ValuesAround(c.rows))
                    EXPECT_EQ(FindBracket(c.rows, v, bisect), FindBracket(c.rows, v, scan))
                        << v << " scanEnds " << scanEnds << " topInclusive " << topInclusive;
            }
        }
    }
}

TEST(BracketSearch, TablesThatDoNotDescendAreScanned) {
    const std::vector<BracketRow> risingMin = {
        {9, 1e9, 500}, {8, 500, 100}, {7, 100, 200}, {6, 200, 0}, {1, 1, 0}};
    const std::vector<BracketRow> risingMax = {
        {9, 1e9, 500}, {8, 300, 100}, {7, 400, 50}, {6, 50, 0}, {1, 1, 0}};
    const std::vector<BracketRow> noNumber = {{9, 1e9, 500}, {8, 500, NAN}, {7, 100, 50}, {1, 1, 0}};
    for (const auto* rows : {&risingMin, &risingMax, &noNumber}) {
        EXPECT_FALSE(Descending(*rows, false));
        EXPECT_FALSE(Descending(*rows, true));
    }
    // Rising only where the middle scan does not look: the ends.
    EXPECT_TRUE(
        Descending(std::vector<BracketRow>{{9, 0, 500}, {8, 500, 100}, {7, 100, 0}, {1, 200, 0}}, false));

    // The store scans such a table: 150 reaches the second row's min first.
    ScoreTableSet tables;
    tables.Z = {{300, 99999999, 15500}, {50, 15500, 100}, {20, 110, 200}, {10, 200, 5}, {5, 5, 0}};
    const Class経審Tables_Serach store(tables);
    double zValue = 0;
    EXPECT_EQ(store.CalcZp(0, 0, 0, 150, 0, 0, 0, zValue), 50);
    EXPECT_EQ(store.CalcZp(0, 0, 0, 50, 0, 0, 0, zValue), 10);
}

TEST(KeySearch, BisectionFindsTheFirstEqualKeyAsTheScanDoes) {
    const std::vector<KeyRow> keys = {{100, 10}, {90, 9}, {85, 9}, {80, 8}, {60, 6}, {40, 4.5}, {20, -2}};
    ASSERT_TRUE(Descending(keys));
    const double values[] = {11, 10, 9.5, 9, 8, 8.0001, 7, 6, 4.5, 4.4999999, 0, -2, -3, NAN, INFINITY, -0.0};
    for (double v : values)
        EXPECT_EQ(FindKey(keys, v, true), FindKey(keys, v, false)) << v;
    EXPECT_EQ(FindKey(keys, 9, true), std::optional<std::size_t>(1)) << "the first of two equal keys";
    EXPECT_FALSE(Descending(std::vector<KeyRow>{{100, 10}, {80, 8}, {90, 9}, {40, 4}}));
}

}  // namespace
}  // namespace dorvo
