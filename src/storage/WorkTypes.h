#pragma once
// The 32 work types of the review in their fixed order (土木一式 first, その他 last), and the
// column names derived from them in the data files.
#include <array>
#include <string>

namespace dorvo {

inline constexpr int kWorkTypeCount = 32;

extern const std::array<const char*, kWorkTypeCount> kWorkTypeNames;

// Columns of 申請許可: name + "申請" and name + "許可".
std::string AppliedColumn(int workType);
std::string PermitColumn(int workType);
// Columns of 技術職員: grade 1, grade 2 and other staff (with the historical exceptions).
std::string StaffGrade1Column(int workType);
std::string StaffGrade2Column(int workType);
std::string StaffOtherColumn(int workType);

// The one-character column names of the qualification code table, one per work type without
// その他 (31 columns).
extern const std::array<const char*, kWorkTypeCount - 1> kQualificationWorkTypeColumns;

}  // namespace dorvo
