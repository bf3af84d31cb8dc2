// The W lookups of the score-table store: labour welfare (W1), safety record (W2), years in
// business (W3), accounting clerks (W4) and the W score of their sum.
#include <array>
#include <string_view>

#include "base/LenientNumber.h"
#include "base/Rounding.h"
#include "base/Tolerance.h"
#include "scoring/BracketSearch.h"
#include "scoring/ScoreTables.h"
#include "scoring/ScoringTexts.h"

namespace dorvo {
namespace {

// Band bounds are in 億円, the amounts given to the store in thousands of yen.
constexpr double kThousandsPerOku = 100000;
// Fewer years in business than this earn no W3 points, whatever the table holds.
constexpr double kMinimumYears = 5;
// W4 bands 5 and 6 (the two smallest) have rules of their own.
constexpr std::size_t kW4Band5 = 4;
constexpr std::size_t kW4Band6 = 5;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// ① and ② score their 無 value only when answered 無: a blank counts as insured.
double UnlessNo(const W1Slot& slot, const std::string& answer) {
    return Trimmed(answer) == kAnswerNo ? slot.no : slot.yes;
}

// ④ to ⑦ score their 有 value only when answered 有: a blank counts as no scheme.
double OnlyIfYes(const W1Slot& slot, const std::string& answer) {
    return Trimmed(answer) == kAnswerYes ? slot.yes : slot.no;
}

// Points of the W2 columns 2 to 7: 25, 20, 15, 10, 5, 0. Column 1 (30) needs a metric of 0.
double SafetyColumnPoints(const BandRow& band, double m) {
    if (AtLeast(m, band.cells[kW2Columns - 1].min))
        return 0;
    for (int col = 2; col <= kW2Columns; ++col) {
        const BandCell& cell = band.cells[static_cast<std::size_t>(col - 1)];
        if (m > cell.min && AtMost(m, cell.max))
            return 35 - 5 * col;
    }
    return 0;
}

// Points of the W4 columns 1 to 6: 10, 8, 6, 4, 2, 0.
double ClerkColumnPoints(const BandRow& band, double c) {
    for (int col = 1; col <= kW4Columns; ++col) {
        const BandCell& cell = band.cells[static_cast<std::size_t>(col - 1)];
        if (AtLeast(c, cell.min) && c < cell.max)
            return 12 - 2 * col;
    }
    return 0;
}

}  // namespace

std::int16_t Class経審Tables_Serach::Calc_W0(double sum, double& points) const {
    const auto i = FindKey(t_.W, sum);
    if (!i)
        return -1;
    points = t_.W[*i].points;
    return 0;
}

std::array<double, 7> Class経審Tables_Serach::W1ItemPoints(
    const std::string& employment, const std::string& healthPension, const std::string& unpaidWages,
    const std::string& retirementMutualAid, const std::string& retirementLumpSum, const std::string& corporatePension,
    const std::string& accidentCompensation) const {
    const auto& s = t_.W1;
    return {UnlessNo(s[0], employment),         UnlessNo(s[1], healthPension),
            s[2].yes * ParseLenient(Trimmed(unpaidWages)), OnlyIfYes(s[3], retirementMutualAid),
            OnlyIfYes(s[4], retirementLumpSum), OnlyIfYes(s[5], corporatePension),
            OnlyIfYes(s[6], accidentCompensation)};
}

double Class経審Tables_Serach::Calc_W1(const std::string& employment, const std::string& healthPension,
                                       const std::string& unpaidWages, const std::string& retirementMutualAid,
                                       const std::string& retirementLumpSum,
                                       const std::string& corporatePension,
                                       const std::string& accidentCompensation) const {
    double sum = 0;
    for (const double points : W1ItemPoints(employment, healthPension, unpaidWages, retirementMutualAid,
                                            retirementLumpSum, corporatePension, accidentCompensation))
        sum += points;
    if (sum < 0)
        return 0;
    return static_cast<double>(RoundHalfUp(sum));
}

std::int16_t Class経審Tables_Serach::Calc_W2(const std::string& deathsLastYear,
                                             const std::string& deathsYearBefore,
                                             const std::string& injuriesLastYear,
                                             const std::string& injuriesYearBefore, double& averageDeaths,
                                             double& averageInjuriesTenth, double& points,
                                             double& metric) const {
    points = 0;
    averageDeaths = (ParseLenient(deathsLastYear) + ParseLenient(deathsYearBefore)) / 2;
    averageInjuriesTenth = (ParseLenient(injuriesLastYear) + ParseLenient(injuriesYearBefore)) / 20;
    metric = averageDeaths + averageInjuriesTenth;
    const auto band = ChooseBand(t_.W2, completedWorks_ / kThousandsPerOku);
    if (!band || t_.W2[*band].cells.size() < kW2Columns)
        return -1;
    // A clean record earns the top column in every band.
    points = metric == 0 ? 30 : SafetyColumnPoints(t_.W2[*band], metric);
    return 0;
}

double Class経審Tables_Serach::Calc_W3(double years) const {
    if (years < kMinimumYears || t_.W3.empty())
        return 0;
    if (years > t_.W3.back().max)
        return t_.W3.back().points;
    for (const auto& row : t_.W3) {
        if (row.max == years)
            return row.points;
    }
    return 0;
}

double Class経審Tables_Serach::Calc_W4(double completedWorks, double grade1, double grade2, double grade3,
                                       double& clerkCount) const {
    const double c = grade1 + 0.4 * grade2 + 0.2 * grade3;
    clerkCount = c;
    if (t_.W4.empty())
        return 0;
    // An amount no band holds is scored in the smallest band.
    const std::size_t band = ChooseBand(t_.W4, completedWorks / kThousandsPerOku).value_or(t_.W4.size() - 1);
    const BandRow& row = t_.W4[band];
    if (row.cells.size() < kW4Columns)
        return 0;
    if (band == kW4Band6) {
        if (AtLeast(c, 0.4))
            return 10;
        return c == 0.2 ? 6 : 0;
    }
    if (band == kW4Band5) {
        if (c == 0.2)
            return 2;
        if (c == 0)
            return 0;
    }
    return ClerkColumnPoints(row, c);
}

}  // namespace dorvo
