#pragma once
// Joint-venture scoring: a member record registered from a dataset's review result, and the
// combined review result of the selected members of a continuous joint venture (経常ＪＶ):
// completed works, equity, staff and technical staff added up, Y and W averaged, X1, X2 and Z
// looked up again, and P raised by the factor 1.1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scoring/JointVentureRecord.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"

namespace dorvo {

struct DataCatalogue;

// A member of the window's copy of the list with its check box (not stored in the list file).
struct JvListEntry {
    JvMemberRecord member;
    bool selected = false;
};

// The review options a dataset other than the open one is reviewed with for registration: the
// company's chosen mitigation combination (激変緩和完工高, 激変緩和自己資本額, 激変緩和職員数;
// nonzero = 1).
ReviewOptions CompanyMitigationOptions(const CompanyInfoRow& company);

// The name a registered dataset has in the list: the data file name, "第", the fiscal year,
// "期", then "(" + the simulation's label + ")" or, for the real data (empty label), "(実データ)".
std::string JvMemberName(const std::string& dataFileName, const std::string& fiscalYear,
                         const std::string& simulationLabel);

// Whether the dataset a member was registered from is still in `catalogue`: a data file, period
// and real data or simulation that JvMemberName gives the member's name. A file, period or
// simulation deleted, renamed or renumbered since leaves the member without its source (its
// stored figures stay as they are). A member entered by hand has no dataset and is present.
bool JvMemberSourcePresent(const JvMemberRecord& member, const DataCatalogue& catalogue);

// The member record of a dataset's review result, named by JvMemberName. Every scored work
// type's block gets "*", its permit mark, P, X1, Z, the base-period staff, and as completed
// works 基準決算以前 = year 2, 基準決算 = year 1 and 2年平均 = the two- or three-year average the
// member's own X1 used; block 32 holds the totals of the completed-works columns (the three
// sub-types left out).
JvMemberRecord FillJvRecordFromResult(const ReviewResult& result, const std::string& dataFileName,
                                      const std::string& simulationLabel);

// The combined review result of the selected members, with X1 looked up in `x1TableVersion`;
// nothing when no member is selected (the caller shows kJvNothingSelected). 会社名 is "経常ＪＶ",
// a line break and the members' names separated by line breaks; データラベル "経常ＪＶ".
// "その他" is never scored. Grade counts are summed in wide integers (Z is looked up with the
// sums) and saturate at the 16-bit limits in the result.
std::optional<ReviewResult> ComputeJvResult(Class経審Tables_Serach& tables,
                                            const std::vector<JvListEntry>& members,
                                            std::int16_t x1TableVersion);

// P of a joint venture: the overall score × 1.1, raised to 324 and capped at 1822.
double JvOverallScore(double X1, double X2, double Y, double Z, double W);

}  // namespace dorvo
