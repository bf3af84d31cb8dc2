#pragma once
// The score tables of the current review scheme as the scoring holds them in memory, each in the
// row order of the reference database (the top bracket first).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scoring/ScoreTableRows.h"

namespace dorvo::current {

// The formula of one bracket, floor(a × value ÷ b + c), or the top bracket's constant.
struct Formula {
    std::int64_t a = 0, b = 0, c = 0;
    std::int64_t constant = 0;
    bool isConstant = false;
};

// A bracket table with a formula per bracket: `bounds` are the brackets (min inclusive, max
// exclusive, the top row open above) and `formulas` the formula of each, row for row.
struct FormulaTable {
    std::vector<BracketRow> bounds;
    std::vector<Formula> formulas;
};

// One Y indicator: its cap, its floor and its coefficient in A.
struct IndicatorRow {
    std::string symbol;
    std::string name;
    double upper = 0;
    double lower = 0;
    double coefficient = 0;
};

// A row of the accountant table: the band of the completed-works total (thousands of yen) and the
// bracket of the accountant value within it.
struct AccountantRow {
    double bandLower = 0;
    double bandUpper = 0;  // 0 in the top band: open above
    double min = 0;
    double max = 0;  // 0 in the top bracket of a band: open above
    double points = 0;
};

struct CurrentTableSet {
    FormulaTable X1, X21, X22, Z1, Z2;
    std::vector<IndicatorRow> indicators;  // X1 to X8
    double yConstant = 0;                  // the constant term of A
    std::map<std::string, double> items;   // the fixed points of the W items, by item name
    std::vector<BracketRow> cpd;           // CPD units per technician -> points
    std::vector<BracketRow> skill;         // skill level-up ratio in % -> points
    std::vector<BracketRow> knowledge;     // the blended value -> the item's points
    std::vector<BracketRow> research;      // R&D expense average (thousands of yen) -> points
    std::vector<std::pair<std::string, double>> wlb;  // certificate -> points
    std::vector<AccountantRow> accountants;
    std::vector<KeyRow> machinery;  // machine count -> points, ascending
};

inline constexpr std::array<const char*, 14> kCurrentTableNames = {
    "現行X1",        "現行X21",       "現行X22",       "現行Z1",       "現行Z2",
    "現行Y指標",     "現行W項目",     "現行W知識CPD",  "現行W知識技能", "現行W知識総合",
    "現行WWLB",      "現行W会計士",   "現行W研究開発", "現行W建設機械"};

// The item names of 現行W項目 the scoring reads.
namespace item {
inline constexpr const char* kEmploymentInsurance = "雇用保険未加入";
inline constexpr const char* kHealthInsurance = "健康保険未加入";
inline constexpr const char* kPensionInsurance = "厚生年金保険未加入";
inline constexpr const char* kRetirementMutualAid = "建設業退職金共済";
inline constexpr const char* kRetirementScheme = "退職一時金制度又は企業年金制度";
inline constexpr const char* kAccidentCompensation = "法定外労働災害補償制度";
inline constexpr const char* kYoungStaff = "若年技術職員";
inline constexpr const char* kNewYoungStaff = "新規若年技術職員";
inline constexpr const char* kCcusAll = "CCUS全工事";
inline constexpr const char* kCcusPublic = "CCUS公共工事";
inline constexpr const char* kRehabilitation = "民事再生法又は会社更生法";
inline constexpr const char* kDisasterAgreement = "防災協定";
inline constexpr const char* kInstruction = "指示処分";
inline constexpr const char* kSuspension = "営業停止処分";
inline constexpr const char* kAuditor = "会計監査人設置";
inline constexpr const char* kAccountingAdvisor = "会計参与設置";
inline constexpr const char* kSelfAudit = "経理処理の適正確認";
inline constexpr const char* kIso9001 = "ISO9001";
inline constexpr const char* kIso14001 = "ISO14001";
inline constexpr const char* kEcoAction21 = "エコアクション21";
inline constexpr std::array<const char*, 20> kAll = {
    kEmploymentInsurance, kHealthInsurance, kPensionInsurance, kRetirementMutualAid, kRetirementScheme,
    kAccidentCompensation, kYoungStaff, kNewYoungStaff, kCcusAll, kCcusPublic,
    kRehabilitation, kDisasterAgreement, kInstruction, kSuspension, kAuditor,
    kAccountingAdvisor, kSelfAudit, kIso9001, kIso14001, kEcoAction21};
}  // namespace item

}  // namespace dorvo::current
