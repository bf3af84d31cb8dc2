/*
 * Reads one period's staff rows, the qualification rows of that period, the whole class table and,
 * when present, the work-type table into a StaffRoster, then lays the roster out as text rows for
 * the roster window's grid. ReadStaffRoster fills the roster that RosterGrid later only reads,
 * keeping members in the order read. BirthDateText and CarriesWorkTypes serve RosterGrid. A
 * missing column reads as an empty text or zero, so an incomplete row still yields an entry.
 */
#include "operations/StaffRoster.h"

#include "base/NumberMask.h"
#include "dataset/SectionRows.h"
#include "storage/TableRows.h"
#include "storage/WorkTypes.h"

namespace dorvo {
namespace {

std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsText(*v) : "";
}

double Number(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsDouble(*v) : 0;
}

// A row without SeqNo belongs to no period and is skipped.
bool OfPeriod(const RowValues& row, int seqNo) {
    const Value* v = FindValue(row, "SeqNo");
    return v && ValueAsInteger(*v) == seqNo;
}

// Grid columns (from 3) of the roster window.
enum Column {
    // Indices into RosterGridRow::cells, where index 0 is grid column 3; indices 3 to 7 take up to
    // five qualification codes of one row, and 8 and 9 the work types of a code that carries them.
    kCode = 0,
    kName = 1,
    kBirth = 2,
    kFirstQualification = 3,
    kWorkType1 = 8,
    kWorkType2 = 9,
    kCertificate = 10,
    kYears = 11,
    kLabourCost = 12,
    kOtherCost = 13
};
constexpr std::size_t kCodesPerRow = 5;

}  // namespace

StaffRoster ReadStaffRoster(Database& db, int seqNo) {
    StaffRoster roster;
    roster.seqNo = seqNo;
    for (const auto& row : ReadRows(db, "技術職員名簿")) {
        if (!OfPeriod(row, seqNo))
            continue;
        StaffMember m;
        m.key = KeyFromValues(row);
        m.氏名 = Text(row, "氏名");
        m.生年月日 = Text(row, "生年月日");
        m.記号 = Text(row, "記号");
        m.資格者証交付番号 = Text(row, "資格者証交付番号");
        m.社員コード = Text(row, "社員コード");
        // The stored double is truncated toward zero: 12.9 becomes 12.
        m.経験年数 = static_cast<std::int16_t>(Number(row, "経験年数"));
        m.労経費 = Number(row, "労経費");
        m.その他経費 = Number(row, "その他経費");
        roster.members.push_back(std::move(m));
    }
    for (const auto& row : ReadRows(db, "技術資格データ")) {
        if (!OfPeriod(row, seqNo))
            continue;
        roster.qualifications.push_back({KeyFromValues(row), Text(row, "氏名"), Text(row, "社員コード"),
                                         Text(row, "資格コード"), Text(row, "工種コード1"),
                                         Text(row, "工種コード2")});
    }
    // Class rows are not filtered by SeqNo; every row of the table is read.
    for (const auto& row : ReadRows(db, "業種別技術職員コード表")) {
        QualificationClass c;
        c.no = static_cast<int>(Number(row, "no"));
        c.コード = Text(row, "コード");
        c.技術職員区分 = Text(row, "技術職員区分");
        c.フィールド3 = Text(row, "フィールド3");
        c.資格区分 = Text(row, "資格区分");
        c.必要実務経験年数 = static_cast<std::int32_t>(Number(row, "必要実務経験年数"));
        for (const char* column : kQualificationWorkTypeColumns)
            c.workTypes.push_back(static_cast<std::int32_t>(Number(row, column)));
        roster.classes.push_back(std::move(c));
    }
    // Without this table workTypes stays empty.
    if (db.HasTable("工種コード")) {
        for (const auto& row : ReadRows(db, "工種コード"))
            roster.workTypes.push_back({Text(row, "コード"), Text(row, "工種")});
    }
    return roster;
}

std::vector<std::string> BirthDateParts(const std::string& stored) {
    // Starts with one empty part so the text before the first slash has a place, and each slash
    // opens a new part: "a/b/c/d" gives four parts, while "a/b" gives two and so an empty result.
    std::vector<std::string> parts(1);
    for (char c : stored) {
        if (c == '/') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts.size() == 4 ? parts : std::vector<std::string>{};
}

std::string BirthDateText(const std::string& stored) {
    const auto parts = BirthDateParts(stored);
    if (parts.empty())
        return stored;
    return parts[0] + parts[1] + "年" + parts[2] + "月" + parts[3] + "日";
}

bool CarriesWorkTypes(const std::string& code) {
    return code == "001" || code == "002" || code == "003" || code == "004" || code == "099";
}

std::vector<RosterGridRow> RosterGrid(const StaffRoster& roster) {
    std::vector<RosterGridRow> rows;
    for (const auto& m : roster.members) {
        // Qualifications are matched by 社員コード alone, so members sharing a code each list all of
        // its qualifications.
        std::vector<const StaffQualification*> own;
        for (const auto& q : roster.qualifications) {
            if (q.社員コード == m.社員コード)
                own.push_back(&q);
        }
        // Rows needed, rounding up: seven codes need (7 + 4) / 5 = 2 rows, and a member with none
        // still gets one row for their own fields.
        const std::size_t lines = std::max<std::size_t>(1, (own.size() + kCodesPerRow - 1) / kCodesPerRow);
        const std::size_t first = rows.size();
        rows.resize(first + lines);
        RosterGridRow& head = rows[first];
        head.cells[kCode] = m.社員コード;
        head.cells[kName] = m.氏名;
        head.cells[kBirth] = BirthDateText(m.生年月日);
        head.cells[kCertificate] = m.資格者証交付番号;
        head.cells[kYears] = std::to_string(m.経験年数);
        head.cells[kLabourCost] = FormatMask(m.労経費, "###,###,##0");
        head.cells[kOtherCost] = FormatMask(m.その他経費, "###,###,##0");
        for (std::size_t i = 0; i < own.size(); ++i) {
            // Code i goes to row i / 5, cell 3 + i % 5: the seventh code (i = 6) lands on the
            // member's second row, cell 4.
            RosterGridRow& row = rows[first + i / kCodesPerRow];
            row.cells[kFirstQualification + i % kCodesPerRow] = own[i]->資格コード;
            // A row's five codes share one pair of work-type cells, so when two carrying codes sit
            // on one row the later code's values remain.
            if (CarriesWorkTypes(own[i]->資格コード)) {
                row.cells[kWorkType1] = own[i]->工種コード1;
                row.cells[kWorkType2] = own[i]->工種コード2;
            }
        }
    }
    return rows;
}

}  // namespace dorvo
