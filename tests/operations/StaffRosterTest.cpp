// The technical-staff roster and its window rows.
#include "operations/StaffRoster.h"

#include <gtest/gtest.h>

#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

TEST(StaffRoster, BirthDatesShowAsEraYearMonthDay) {
    // Birth dates are stored as era/year/month/day, separated by slashes.
    EXPECT_EQ(BirthDateText("昭和/45/3/9"), "昭和45年3月9日");
    EXPECT_EQ(BirthDateText("平成/2/12/31"), "平成2年12月31日");
    // Text that does not have that form is shown unchanged.
    EXPECT_EQ(BirthDateText("不明"), "不明");
}

TEST(StaffRoster, SevenQualificationsFillTwoGridRowsWithWorkTypesOnTheirCodesRow) {
    test::TempFolder tmp;
    // 47期 of the sample has no roster of its own.
    const auto file = test::MakeSampleCompany(tmp.Path());
    // Two members for SeqNo 2 and one for SeqNo 1 (46期). The last must not appear in SeqNo 2's
    // roster.
    test::Execute(file,
                  "INSERT INTO \"技術職員名簿\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", \"氏名\", \"生年月日\", "
                  "\"社員コード\", "
                  "\"経験年数\", \"労経費\") VALUES ('実データ', 47, 2, '山田太郎', '昭和/45/3/9', '0001', "
                  "25, 5400000), "
                  "('実データ', 47, 2, '鈴木花子', '平成/2/1/20', '0002', 3, 0), ('実データ', 46, 1, '前期', "
                  "'', '9', 0, 0)");
    // Seven qualification codes for one member; only "001" carries real work types, the others
    // '0'.
    const char* codes[] = {"111", "212", "113", "214", "215", "001", "127"};
    for (const char* code : codes) {
        const std::string kinds = std::string(code) == "001" ? "'01', '02'" : "'0', '0'";
        test::Execute(file, std::string("INSERT INTO \"技術資格データ\" (\"ﾀｲﾄﾙ\", \"事業年度\", \"SeqNo\", "
                                        "\"氏名\", \"社員コード\", "
                                        "\"資格コード\", \"工種コード1\", \"工種コード2\") VALUES "
                                        "('実データ', 47, 2, '山田太郎', '0001', '") +
                                code + "', " + kinds + ")");
    }
    auto db = Database::Open(file, OpenMode::ReadOnly);
    // Reads the roster by period index; 2 selects 47期's rows.
    const StaffRoster roster = ReadStaffRoster(db, 2);
    ASSERT_EQ(roster.members.size(), 2u);
    EXPECT_EQ(roster.qualifications.size(), 7u);
    EXPECT_FALSE(roster.classes.empty());
    EXPECT_EQ(roster.classes[0].workTypes.size(), 31u);
    const auto rows = RosterGrid(roster);
    ASSERT_EQ(rows.size(), 3u);  // two rows for 山田 (5 + 2 codes), one for 鈴木
    // Row layout: cell 0 the employee code, 1 the name, 2 the birth date, 3 to 7 up to five
    // qualification codes, then work types from 8 and the labour cost at 12, formatted with
    // thousands separators.
    EXPECT_EQ(rows[0].cells[0], "0001");
    EXPECT_EQ(rows[0].cells[2], "昭和45年3月9日");
    EXPECT_EQ(rows[0].cells[3], "111");
    EXPECT_EQ(rows[0].cells[7], "215");
    EXPECT_EQ(rows[1].cells[3], "001");
    EXPECT_EQ(rows[1].cells[4], "127");
    EXPECT_EQ(rows[1].cells[8], "01");  // the work types of 001 stand on its row
    EXPECT_EQ(rows[1].cells[9], "02");
    // The first row's codes carry only '0' work types, and its cell 8 stays empty.
    EXPECT_EQ(rows[0].cells[8], "");
    EXPECT_EQ(rows[0].cells[12], "5,400,000");
    EXPECT_EQ(rows[2].cells[1], "鈴木花子");
}

TEST(StaffRoster, APeriodWithoutStaffHasAnEmptyRoster) {
    test::TempFolder tmp;
    const auto file = test::MakeSampleCompany(tmp.Path());
    auto db = Database::Open(file, OpenMode::ReadOnly);
    const StaffRoster roster = ReadStaffRoster(db, 2);  // 47期: the sample's roster is 48期's
    EXPECT_TRUE(roster.members.empty());
    EXPECT_TRUE(RosterGrid(roster).empty());
}

}  // namespace
}  // namespace dorvo
