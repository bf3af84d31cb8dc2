#pragma once
// The technical-staff roster of a period with the members' qualifications, and the rows of the
// roster window. Read from the data file; edits stay in memory.
#include <string>
#include <vector>

#include "storage/Database.h"
#include "storage/Records.h"

namespace dorvo {

struct StaffMember {
    DatasetKey key;
    std::string 氏名, 生年月日, 記号, 資格者証交付番号, 社員コード;
    std::int16_t 経験年数 = 0;
    double 労経費 = 0, その他経費 = 0;  // yen
};

struct StaffQualification {
    DatasetKey key;
    std::string 氏名, 社員コード, 資格コード, 工種コード1, 工種コード2;
};

struct QualificationClass {
    int no = 0;
    std::string コード, 技術職員区分, フィールド3, 資格区分;
    std::int32_t 必要実務経験年数 = 0;
    std::vector<std::int32_t> workTypes;  // 31 values in work-type order
};

// A work type a practical-experience qualification can name (table 工種コード).
struct WorkTypeCode {
    std::string コード, 工種;
};

struct StaffRoster {
    int seqNo = 0;  // the period read
    std::vector<StaffMember> members;
    std::vector<StaffQualification> qualifications;
    std::vector<QualificationClass> classes;
    std::vector<WorkTypeCode> workTypes;
};

// The members and qualifications of the period with `seqNo`, in table order, and the classes.
StaffRoster ReadStaffRoster(Database& db, int seqNo);

// "昭和/45/3/9" -> "昭和45年3月9日"; a text without the four parts is shown as it is.
std::string BirthDateText(const std::string& stored);
// "昭和/45/3/9" -> {"昭和", "45", "3", "9"}; nothing unless the text has the four parts.
std::vector<std::string> BirthDateParts(const std::string& stored);

// The practical-experience codes that carry up to two work-type codes.
bool CarriesWorkTypes(const std::string& qualificationCode);

// One grid row of the roster window: columns 3 to 16 as texts (index 0 is column 3).
struct RosterGridRow {
    std::vector<std::string> cells = std::vector<std::string>(14);
};

// One block of rows per member in roster order: the member's own fields on the first row, the
// qualification codes five per row, and the work types of a practical-experience code on that
// code's row.
std::vector<RosterGridRow> RosterGrid(const StaffRoster& roster);

}  // namespace dorvo
