// The X1 lookups of the score-table store and the built-in X1 tables. Versions 0 and 1 give
// fixed points per bracket; version 2 a formula A × v ÷ B + C inside each bracket, floored.
// Amounts in 億円; row 1 is the highest bracket.
#include <cstdint>

#include "base/Rounding.h"
#include "base/Tolerance.h"
#include "scoring/BracketSearch.h"
#include "scoring/ScoreTables.h"
#include "scoring/TwelveMonthYears.h"
#include "scoring/X1BuiltIn.h"

namespace dorvo {
namespace {

// The X1 table starts at 2000 億円 whatever its first row says.
constexpr double kX1Top = 2000;
// Thousands of yen to 億円.
constexpr double kToOku = 0.00001;

// The average of the twelve-month years in 億円; nothing is rounded.
double AverageOfYears(std::int16_t averageMode, double year1, double year2, double year3) {
    return YearsAverage(averageMode, year1, year2, year3) * kToOku;
}

// An X1 is a 16-bit number: a result outside that range is a failed step, which leaves 0.
std::int16_t X1Points(std::int64_t points) {
    if (points < INT16_MIN || points > INT16_MAX) return 0;
    return static_cast<std::int16_t>(points);
}

double Formula(const X1Row& row, double v) {
    return v * row.A / row.B + row.C;
}

std::int16_t RowScore(const X1Row& row, double v, std::int16_t version) {
    if (version == 2)
        return X1Points(Floor(Formula(row, v)));
    return X1Points(CInt(row.points));
}

// X1 of a value in 億円 in rows set up for `version`: the top row from 2000 億円 on, else the
// row whose bracket holds the value, by its formula (version 2) or its points.
std::int16_t X1Score(const std::vector<X1Row>& rows, bool descending, double v, std::int16_t version) {
    if (rows.empty())
        return 0;
    if (AtLeast(v, kX1Top)) {
        const X1Row& top = rows.front();
        return X1Points(CInt(version == 2 ? top.C : top.points));
    }
    const auto i = FindBracket(rows, v, {kX1Top, true, false, descending});
    return i ? RowScore(rows[*i], v, version) : 0;
}

}  // namespace

namespace {

// The X1 rows of a table version: versions 0 and 1 write their points into the 45 brackets
// (another row count keeps the points as they are), version 2 is the built-in formula table.
// False for an unknown version.
bool InstallX1Version(std::vector<X1Row>& rows, std::int16_t version) {
    if (version == 2) {
        rows.assign(kX1Rows, X1Row{});
        for (std::size_t i = 0; i < kBuiltInX1.size(); ++i) {
            const auto& b = kBuiltInX1[i];
            rows[i] = {0, b.max, b.min, b.A, b.B, b.C, 1};
        }
        return true;
    }
    if (rows.size() != kX1Rows || (version != 0 && version != 1))
        return false;
    for (std::size_t i = 0; i < kBuiltInX1.size(); ++i)
        rows[i].points = version == 1 ? kBuiltInX1[i].version1Points : kBuiltInX1[i].version0Points;
    return true;
}

// The chart's top: the first bracket has no upper bound, the chart ends at 2500 億円.
constexpr double kChartTop = 2500;
// The lowest bracket starts at 0; the chart shows it from 0.05 億円.
constexpr double kChartBottom = 0.05;

// The points a chart shows for a bracket: version 2 the formula at the bracket's upper bound
// (just C where there is no formula), else the bracket's points.
double ChartPoints(const X1Row& row, std::int16_t version) {
    if (version != 2)
        return row.points;
    return row.B == 0 ? row.C : Formula(row, row.max);
}

}  // namespace

void Class経審Tables_Serach::SetX1Value(std::int16_t version) {
    if (version == x1Installed_)
        return;
    if (InstallX1Version(t_.X1, version)) {
        x1Installed_ = version;
        descending_.X1 = Descending(t_.X1, false);
    }
}

void Class経審Tables_Serach::SetX1ValueV3() {
    SetX1Value(2);
}

ChartTable Class経審Tables_Serach::X1TableTran(std::int16_t version) const {
    std::vector<X1Row> rows = t_.X1;
    InstallX1Version(rows, version);
    ChartTable c;
    if (rows.empty())
        return c;
    for (const X1Row& row : rows) {
        c.upper.push_back(row.max);
        c.lower.push_back(row.min);
        c.points.push_back(ChartPoints(row, version));
    }
    c.upper.front() = kChartTop;
    c.lower.back() = kChartBottom;
    c.upper.push_back(0);
    c.lower.push_back(0);
    c.points.push_back(version == 2 ? rows.back().C : rows.back().points);
    c.score = [rows, version, descending = Descending(rows, false)](double v) {
        return static_cast<double>(X1Score(rows, descending, v, version));
    };
    return c;
}

ChartTable Class経審Tables_Serach::X1TableTran() const {
    return X1TableTran(x1Version_);
}

std::int16_t Class経審Tables_Serach::X1OfValue(double v, std::int16_t version) {
    return X1Score(t_.X1, descending_.X1, v, version);
}

std::int16_t Class経審Tables_Serach::CalcX1V2Ex(std::int16_t averageMode, double year1, double year2,
                                                double year3, std::int16_t version) {
    const double v = AverageOfYears(averageMode, year1, year2, year3);
    x1Version_ = version;
    SetX1Value(version);
    return X1OfValue(v, version);
}

std::int16_t Class経審Tables_Serach::CalcX1V2ExSr(double amount, std::int16_t version) {
    x1Version_ = version;
    SetX1Value(version);
    return X1OfValue(amount * kToOku, version);
}

std::int16_t Class経審Tables_Serach::CalcX1V2(std::int16_t averageMode, double year1, double year2,
                                              double year3, std::int16_t version) {
    const double v = AverageOfYears(averageMode, year1, year2, year3);
    x1Version_ = version;
    SetX1Value(version);
    if (t_.X1.empty())
        return 0;
    if (AtLeast(v, kX1Top)) {
        const X1Row& top = t_.X1.front();
        return X1Points(CInt(version == 2 ? top.C : top.points));
    }
    const X1Row& last = t_.X1.back();
    if (v < last.min)
        return RowScore(last, v, version);
    // A value on a bracket bound belongs to the lower bracket here.
    for (std::size_t i = 1; i < t_.X1.size(); ++i) {
        if (v > t_.X1[i].min && AtMost(v, t_.X1[i].max))
            return RowScore(t_.X1[i], v, version);
    }
    return 0;
}

}  // namespace dorvo
