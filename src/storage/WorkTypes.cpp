/*
 * Holds the fixed list of work-type names and the per-type column spellings of the data files, and
 * builds column names from a work-type index between 0 and 31. The 申請許可 column names are plain
 * concatenations, while the 技術職員 staff columns single out three types whose stored names differ
 * from the pattern.
 */
#include "storage/WorkTypes.h"

#include <string_view>

namespace dorvo {

const std::array<const char*, kWorkTypeCount> kWorkTypeNames = {"土木一式",     "プレストレストコンクリート",
                                                                "建築一式",     "大工",
                                                                "左官",         "とび・土工・コンクリート",
                                                                "法面処理",     "石",
                                                                "屋根",         "電気",
                                                                "管",           "タイル・れんが・ブロック",
                                                                "鋼構造物",     "鋼橋上部",
                                                                "鉄筋",         "ほ装",
                                                                "しゅんせつ",   "板金",
                                                                "ガラス",       "塗装",
                                                                "防水",         "内装仕上",
                                                                "機械器具設置", "熱絶縁",
                                                                "電気通信",     "造園",
                                                                "さく井",       "建具",
                                                                "水道施設",     "消防施設",
                                                                "清掃施設",     "その他"};

// Same order as kWorkTypeNames without its last entry, so entry i names the qualification column
// of work type i.
const std::array<const char*, kWorkTypeCount - 1> kQualificationWorkTypeColumns = {
    "土", "PC", "建", "大", "左", "と", "法", "石", "屋", "電", "管", "タ", "鋼", "橋", "筋", "ほ",
    "し", "板", "ガ", "塗", "防", "内", "機", "絶", "通", "園", "井", "具", "水", "消", "清"};

namespace {
// Indices into kWorkTypeNames: 1 is プレストレストコンクリート, 5 is とび・土工・コンクリート and 31 is その他.
constexpr int kPrestressed = 1;
constexpr int kTobi = 5;
constexpr int kOther = 31;
}  // namespace

std::string AppliedColumn(int workType) {
    // at() throws std::out_of_range for an index outside 0 to 31; AppliedColumn(0) gives "土木一式申請".
    return std::string(kWorkTypeNames.at(workType)) + "申請";
}
std::string PermitColumn(int workType) {
    return std::string(kWorkTypeNames.at(workType)) + "許可";
}

std::string StaffGrade1Column(int workType) {
    if (workType == kPrestressed)
        return "PC工事1級";
    if (workType == kTobi)
        return "とび・土工・コンクリート1級";
    if (workType == kOther)
        return "その他1級";
    // For example, work type 2 gives "建築一式工事1級".
    return std::string(kWorkTypeNames.at(workType)) + "工事1級";
}

std::string StaffGrade2Column(int workType) {
    if (workType == kPrestressed)
        return "PC工事2級";
    // This one column is spelt with half-width middle dots in every data file.
    if (workType == kTobi)
        return "とび･土工･コンクリート2級";
    if (workType == kOther)
        return "その他2級";
    return std::string(kWorkTypeNames.at(workType)) + "工事2級";
}

std::string StaffOtherColumn(int workType) {
    if (workType == kPrestressed)
        return "PC工事その他";
    if (workType == kTobi)
        return "とび・土工・コンクリートその他";
    // The その他 type's other-staff column is その他3級, not その他工事その他.
    if (workType == kOther)
        return "その他3級";
    return std::string(kWorkTypeNames.at(workType)) + "工事その他";
}

}  // namespace dorvo
