/*
 * Works out the months of a fiscal period by civil-calendar arithmetic on era dates. It also reads
 * the licensing authorities from the reference database into a flat list, from which the
 * prefecture names, list entries and chosen codes are derived.
 */
#include "ui/sheets/CompanyRules.h"

#include "storage/RecordFields.h"
#include "storage/TableRows.h"

namespace dorvo::ui {

namespace {

// Added to an era year to give the civil year used for leap years and month arithmetic.
constexpr int kEraOffset = 1988;
constexpr const char* kHokkaidoCode = "01";

struct CivilDate {
    int year, month, day;
};

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// `n` months after the date, the day kept where the month has it, else its last day.
CivilDate AddMonths(CivilDate d, int n) {
    // Counts months from year 0, adds n, then splits the count back into year and month. For
    // example, 31 January plus one month gives 28 February, or 29 in a leap year.
    const int months = d.year * 12 + (d.month - 1) + n;
    const int y = months / 12;
    const int m = months % 12 + 1;
    return {y, m, std::min(d.day, DaysIn(y, m))};
}

CivilDate DayBefore(CivilDate d) {
    if (d.day > 1)
        return {d.year, d.month, d.day - 1};
    if (d.month > 1)
        return {d.year, d.month - 1, DaysIn(d.year, d.month - 1)};
    return {d.year - 1, 12, 31};
}

// A date counts only when its day exists in its month, so 29 February counts only in a leap year.
bool Complete(const EraDate& d) {
    return d.year > 0 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysIn(d.year + kEraOffset, d.month);
}

std::string TextOf(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsText(*v) : std::string();
}

}  // namespace

int FiscalMonths(const EraDate& start, const EraDate& end) {
    if (!Complete(start) || !Complete(end))
        return 0;
    const CivilDate from{start.year + kEraOffset, start.month, start.day};
    // For 平成20/4/1 to 平成21/3/31, n = 12 ends on 31 March 2009, which is the end's month and day,
    // so the result is 12.
    for (int n = 1; n <= 13; ++n) {
        const CivilDate last = DayBefore(AddMonths(from, n));
        if (last.year != end.year + kEraOffset || last.month != end.month)
            continue;
        // With start 4/15 and end 3/10, n = 11 ends on 3/14, which is later than the end day, so
        // the result is 10.
        const int months = end.day == last.day ? n : end.day < last.day ? n - 1 : n + 1;
        return months >= 1 && months <= 12 ? months : 0;
    }
    return 0;
}

std::vector<Authority> LoadAuthorities(const std::filesystem::path& referenceDb) {
    std::vector<Authority> list;
    try {
        auto db = Database::Open(referenceDb, OpenMode::ReadOnly);
        const auto offices = ReadRows(db, "北海道知事コード");
        bool first = true;
        for (const auto& row : ReadRows(db, "大臣・知事コード")) {
            // The first row is named 国土交通大臣 whatever its stored name.
            Authority a{TextOf(row, "コードNO"), first ? "国土交通大臣" : TextOf(row, "大臣知事名"), ""};
            first = false;
            list.push_back(a);
            if (a.code != kHokkaidoCode)
                continue;
            // Each branch office follows the 北海道 row, listed under its prefecture code with its
            // office code.
            for (const auto& office : offices)
                list.push_back(
                    {TextOf(office, "県コード"), TextOf(office, "支庁名"), TextOf(office, "支庁コード")});
        }
    } catch (const std::exception&) {
        // Any failure discards the rows already read, so the result is all or nothing.
        list.clear();
    }
    return list;
}

std::vector<std::string> PrefectureNames(const std::vector<Authority>& authorities) {
    static const std::string kGovernor = "知事";
    std::vector<std::string> names;
    for (const Authority& a : authorities) {
        // Offices, and names that do not end in 知事 or are nothing more, are skipped; the
        // comparison is on bytes.
        if (!a.office.empty() || a.name.size() <= kGovernor.size() ||
            a.name.compare(a.name.size() - kGovernor.size(), kGovernor.size(), kGovernor) != 0)
            continue;
        names.push_back(a.name.substr(0, a.name.size() - kGovernor.size()));
    }
    return names;
}

std::string AuthorityEntry(const Authority& a) {
    return a.code + "  " + a.name;
}

std::string ChosenAuthorityCode(const Authority& a) {
    if (a.code == kHokkaidoCode && a.office.empty())
        return {};
    return a.code + "  " + a.office;
}

bool IsMinisterCode(std::string_view code) {
    return code.substr(0, 2) == "00";
}

}  // namespace dorvo::ui
