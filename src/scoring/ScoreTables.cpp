#include "scoring/ScoreTables.h"

#include "base/Rounding.h"
#include "scoring/BracketSearch.h"
#include "scoring/DecimalText.h"
#include "scoring/ScoringTexts.h"
#include "storage/Database.h"

namespace dorvo {
namespace {

// The Z table's first bracket starts at this weighted staff count whatever its row says.
constexpr double kZTop = 15500;

// The row of an X2-1 or X2-2 lookup: the first row above the first row's min, the last row
// below the last row's max, else the first row of the whole table that holds the value.
std::optional<std::size_t> ZoneRow(const std::vector<BracketRow>& rows, double v, bool descending) {
    if (rows.empty())
        return std::nullopt;
    return FindBracket(rows, v, {rows.front().min, false, true, descending});
}

std::int16_t ZonePoints(const std::vector<BracketRow>& rows, bool descending, double v, double& points) {
    const auto i = ZoneRow(rows, v, descending);
    if (!i)
        return -1;
    points = rows[*i].points;
    return 0;
}

// The same lookup with the text that names the zone: the top and bottom zones by their own
// names, any other by its bracket's bounds.
std::int16_t ZoneSearch(const std::vector<BracketRow>& rows, bool descending, double v, const char* topZone,
                        const char* bottomZone, double& points, std::string& zone) {
    const auto i = ZoneRow(rows, v, descending);
    if (!i)
        return -1;
    points = rows[*i].points;
    if (v > rows.front().min)
        zone = topZone;
    else if (v < rows.back().max)
        zone = bottomZone;
    else
        zone = ShortestDecimal(rows[*i].min) + "～" + ShortestDecimal(rows[*i].max);
    return 0;
}

template <class Row>
ChartTable Chart(const std::vector<Row>& rows) {
    ChartTable c;
    for (const auto& r : rows) {
        c.upper.push_back(r.max);
        c.lower.push_back(r.min);
        c.points.push_back(r.points);
    }
    return c;
}

// The points of a Z bracket lookup, 0 when no row holds the value.
std::int16_t ZPoints(const std::vector<BracketRow>& rows, bool descending, double v) {
    const auto i = FindBracket(rows, v, {kZTop, true, false, descending});
    return i ? static_cast<std::int16_t>(CInt(rows[*i].points)) : 0;
}

// A chart of an X2-1 or X2-2 table scoring values by the review's zone lookup (0 where it fails).
ChartTable ZoneChart(const std::vector<BracketRow>& rows) {
    ChartTable c = Chart(rows);
    c.score = [rows, descending = Descending(rows, true)](double v) {
        double points = 0;
        return ZonePoints(rows, descending, v, points) == 0 ? points : 0.0;
    };
    return c;
}

// Rows 1 to n − 1: the last row's bound is never asked for.
double BracketBound(const std::vector<BracketRow>& rows, double points, std::int16_t upper,
                    std::int16_t& error) {
    const double wanted = static_cast<double>(CInt(points));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].points == wanted) {
            error = 0;
            return upper != 0 ? rows[i].max : rows[i].min;
        }
    }
    error = -1;
    return 0;
}

}  // namespace

std::int16_t Class経審Tables_Serach::ClsInitalize() {
    problems_.clear();
    provisional_.clear();
    x1Installed_ = -1;
    try {
        auto db = Database::Open(path_, OpenMode::ReadOnly);
        t_ = ReadScoreTables(db, problems_);
        provisional_ = ReadProvisionalTables(db);
    } catch (const std::exception& e) {
        t_ = {};
        for (const char* name : kScoreTableNames)
            problems_.push_back({name, e.what()});
    }
    NoteDescents();
    return problems_.empty() ? 0 : -1;
}

void Class経審Tables_Serach::NoteDescents() {
    descending_ = {Descending(t_.X1, false), Descending(t_.Z, false), Descending(t_.X21, true),
                   Descending(t_.X22, true), Descending(t_.X2)};
}

std::int16_t Class経審Tables_Serach::Search_X21(double value, double& points, std::string& zone) const {
    return ZoneSearch(t_.X21, descending_.X21, value, kEquityTopZone, kEquityBottomZone, points, zone);
}

std::int16_t Class経審Tables_Serach::Search_X22(double value, double& points, std::string& zone) const {
    return ZoneSearch(t_.X22, descending_.X22, value, kStaffTopZone, kStaffBottomZone, points, zone);
}

std::int16_t Class経審Tables_Serach::X21Points(double value, double& points) const {
    return ZonePoints(t_.X21, descending_.X21, value, points);
}

std::int16_t Class経審Tables_Serach::X22Points(double value, double& points) const {
    return ZonePoints(t_.X22, descending_.X22, value, points);
}

double Class経審Tables_Serach::Search_X20(double sum) const {
    const auto i = FindKey(t_.X2, sum, descending_.X2);
    return i ? t_.X2[*i].points : 0;
}

double Class経審Tables_Serach::SearchX21Mins(double points, std::int16_t upper, std::int16_t& error) const {
    return BracketBound(t_.X21, points, upper, error);
}

double Class経審Tables_Serach::SearchX22Mins(double points, std::int16_t upper, std::int16_t& error) const {
    return BracketBound(t_.X22, points, upper, error);
}

double Class経審Tables_Serach::CalZ引数(double grade1, double grade2, double other) {
    return 5 * grade1 + 2 * grade2 + other;
}

std::int16_t Class経審Tables_Serach::CalcZp(std::int16_t averageFlag, double grade1, double grade2,
                                            double other, double grade1Previous, double grade2Previous,
                                            double otherPrevious, double& zValue) const {
    double v = CalZ引数(grade1, grade2, other);
    if (averageFlag == 1)
        v = (v + CalZ引数(grade1Previous, grade2Previous, otherPrevious)) / 2;
    zValue = v;
    return ZPoints(t_.Z, descending_.Z, v);
}

ChartTable Class経審Tables_Serach::X21TableTran() const {
    return ZoneChart(t_.X21);
}
ChartTable Class経審Tables_Serach::X22TableTran() const {
    return ZoneChart(t_.X22);
}
ChartTable Class経審Tables_Serach::ZTableTran() const {
    ChartTable c = Chart(t_.Z);
    c.score = [rows = t_.Z, descending = descending_.Z](double v) {
        return static_cast<double>(ZPoints(rows, descending, v));
    };
    return c;
}

ChartTable Class経審Tables_Serach::X2TableTran() const {
    ChartTable c;
    for (const auto& r : t_.X2) {
        c.upper.push_back(r.key);
        c.lower.push_back(r.key);
        c.points.push_back(r.points);
    }
    return c;
}

}  // namespace dorvo
