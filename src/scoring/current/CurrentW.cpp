/*
 * Computes every W item of the current scheme from one dataset's inputs, the loaded score tables
 * and a WContext, then their group sums, the raw sum and W. ComputeW runs ComputeW1 and then
 * ComputeW2ToW8, and both fill one WFigures in place. Fixed-point items are looked up by name in
 * the table's item map, so a name missing from the table scores 0 rather than failing.
 * Bracket-valued items (knowledge, research, accountants, machinery, WLB) each read their own
 * table. WItems only reads the finished figures.
 */
#include "scoring/current/CurrentW.h"

#include <algorithm>

#include "base/Tolerance.h"
#include "scoring/current/CurrentRounding.h"
#include "scoring/current/CurrentScores.h"

namespace dorvo::current {
namespace {

constexpr std::int32_t kYearsWithoutPoints = 5;
constexpr std::int64_t kPointsPerYear = 2;
constexpr std::int64_t kMostYearPoints = 60;
// Young technical staff: at least 15 % of all technical staff under 35, newly listed at least 1 %.
constexpr std::int64_t kYoungPercent = 15;
constexpr std::int64_t kNewYoungPercent = 1;
// The weight of a 2級登録経理試験合格者 in the accountant value, in tenths.
constexpr std::int64_t kGrade2TenthsWeight = 4;

// The table value is cut toward zero by the cast, and an item name missing from the table yields
// 0.
std::int64_t Item(const CurrentTableSet& t, const char* name) {
    const auto it = t.items.find(name);
    return it == t.items.end() ? 0 : static_cast<std::int64_t>(it->second);
}

// Looks the item up only when it applies, so an item that does not apply scores 0 whatever the
// table holds.
std::int64_t ItemIf(const CurrentTableSet& t, bool applies, const char* name) {
    return applies ? Item(t, name) : 0;
}

// Whole percent shares compared without division: part ÷ whole ≥ percent %.
bool ShareAtLeast(std::int64_t part, std::int64_t whole, std::int64_t percent) {
    // Cross-multiplying keeps an exact boundary: with 3 of 20 staff, 300 ≥ 15 × 20 holds, so
    // exactly 15 % qualifies. When whole is 0 the result is false, so a company with no
    // technicians gets neither young-staff item.
    return whole > 0 && part * 100 >= percent * whole;
}

// The first row whose band holds the completed-works total and whose bracket holds the value wins,
// so row order decides overlaps. A band or bracket bound of 0 is open above, and no match scores
// 0.
std::int64_t AccountantPoints(const CurrentTableSet& t, double value, double completedWorksTotal) {
    for (const AccountantRow& r : t.accountants) {
        const bool inBand = completedWorksTotal >= r.bandLower && (r.bandUpper == 0 || completedWorksTotal < r.bandUpper);
        if (inBand && AtLeast(value, r.min) && (r.max == 0 || value < r.max))
            return static_cast<std::int64_t>(r.points);
    }
    return 0;
}

// Every row is scanned and the points of the last row whose key the count reaches are kept. With
// the rows ascending, that is the highest bracket reached, and a count below the first key scores
// 0.
std::int64_t MachineryPoints(const CurrentTableSet& t, std::int32_t machines) {
    double points = 0;
    for (const KeyRow& r : t.machinery) {
        if (machines >= r.key)
            points = r.points;
    }
    return static_cast<std::int64_t>(points);
}

// The certificate must equal a table name exactly and the first equal row wins, so an unknown or
// empty certificate scores 0.
std::int64_t WlbPoints(const CurrentTableSet& t, const std::string& certificate) {
    for (const auto& [name, points] : t.wlb) {
        if (name == certificate)
            return static_cast<std::int64_t>(points);
    }
    return 0;
}

// KnowledgePoints must run before the sum, because W1 adds w.knowledge. Before the revision, ccus
// is never set and stays 0.
void ComputeW1(const CurrentTableSet& t, const CurrentSchemeRow& in, const WContext& c, WFigures& w) {
    namespace I = item;
    w.employmentInsurance = ItemIf(t, in.雇用保険未加入 != 0, I::kEmploymentInsurance);
    w.healthInsurance = ItemIf(t, in.健康保険未加入 != 0, I::kHealthInsurance);
    w.pensionInsurance = ItemIf(t, in.厚生年金保険未加入 != 0, I::kPensionInsurance);
    w.retirementMutualAid = ItemIf(t, in.建設業退職金共済 != 0, I::kRetirementMutualAid);
    w.retirementScheme = ItemIf(t, in.退職一時金企業年金 != 0, I::kRetirementScheme);
    w.accidentCompensation = ItemIf(t, in.法定外労災 != 0, I::kAccidentCompensation);
    // With 40 technicians, 6 young ones meet 15 % (600 ≥ 600), and 1 newly listed one meets 1 %
    // (100 ≥ 40).
    w.youngStaff = ItemIf(t, ShareAtLeast(in.若年技術職員数, in.技術職員数, kYoungPercent), I::kYoungStaff);
    w.newYoungStaff = ItemIf(t, ShareAtLeast(in.新規若年技術職員数, in.技術職員数, kNewYoungPercent), I::kNewYoungStaff);
    KnowledgePoints(t, in, w);
    w.wlb = WlbPoints(t, in.WLB認定);
    if (!c.beforeRevision)
        w.ccus = in.CCUS == 2 ? Item(t, I::kCcusAll) : in.CCUS == 1 ? Item(t, I::kCcusPublic) : 0;
    w.W1 = w.employmentInsurance + w.healthInsurance + w.pensionInsurance + w.retirementMutualAid +
           w.retirementScheme + w.accidentCompensation + w.youngStaff + w.newYoungStaff + w.knowledge + w.wlb +
           w.ccus;
}

void ComputeW2ToW8(const CurrentTableSet& t, const CurrentSchemeRow& in, const WContext& c, WFigures& w) {
    namespace I = item;
    w.businessYears = BusinessYearPoints(c.businessYears);
    w.rehabilitation = ItemIf(t, in.民事再生会社更生 != 0, I::kRehabilitation);
    w.W2 = w.businessYears + w.rehabilitation;
    w.W3 = ItemIf(t, in.防災協定 != 0, I::kDisasterAgreement);
    // A 法令遵守 of 2 takes the suspension points and 1 the instruction points, and any other value
    // scores 0.
    w.W4 = in.法令遵守 == 2 ? Item(t, I::kSuspension) : in.法令遵守 == 1 ? Item(t, I::kInstruction) : 0;
    w.audit = in.監査 == 3   ? Item(t, I::kAuditor)
              : in.監査 == 2 ? Item(t, I::kAccountingAdvisor)
              : in.監査 == 1 ? Item(t, I::kSelfAudit)
                             : 0;
    // Each 公認会計士等 counts 1 and each grade-2 pass 0.4, summed in whole tenths before the single
    // division. For example, 2 and 3 give (20 + 12) / 10 = 3.2. The int64 widening comes before
    // the multiplications.
    const double accountantValue =
        static_cast<double>(10 * std::int64_t{in.公認会計士等数} + kGrade2TenthsWeight * in.二級登録経理試験合格者数) / 10;
    w.accountants = AccountantPoints(t, accountantValue, c.completedWorksTotal);
    w.W5 = w.audit + w.accountants;
    // Research and development counts only for a company with an accounting auditor.
    if (in.監査 == 3)
        w.W6 = static_cast<std::int64_t>(BracketPoints(t.research, (in.研究開発費 + in.前期研究開発費) / 2));
    w.W7 = MachineryPoints(t, in.建設機械台数);
    w.iso9001 = ItemIf(t, in.ISO9001 != 0, I::kIso9001);
    // ISO 14001 and エコアクション21 held together count once, the higher.
    w.iso14001 = std::max(ItemIf(t, in.ISO14001 != 0, I::kIso14001), ItemIf(t, in.エコアクション21 != 0, I::kEcoAction21));
    // Each W group is complete once its parts are set.
    w.W8 = w.iso9001 + w.iso14001;
}

}  // namespace

// For example, 20 years give (20 − 5) × 2 = 30, and 40 years give 70, which is held to 60.
std::int64_t BusinessYearPoints(std::int32_t years) {
    if (years <= kYearsWithoutPoints)
        return 0;
    return std::min<std::int64_t>((years - kYearsWithoutPoints) * kPointsPerYear, kMostYearPoints);
}

// Each part is set only when its denominator is positive, so otherwise it keeps its prior value (0
// in a fresh WFigures). For example, 10 technicians at 5 CPD points and 30 skilled workers at 3
// skill points blend to (50 + 90) / 40 = 3.5, which the knowledge table turns into the item's
// points.
void KnowledgePoints(const CurrentTableSet& t, const CurrentSchemeRow& in, WFigures& w) {
    const std::int64_t technicians = in.技術職員数, skilled = in.技能者数;
    if (technicians > 0)
        w.cpdPoints = static_cast<std::int64_t>(BracketPoints(t.cpd, in.CPD単位合計 / technicians));
    const std::int64_t counted = skilled - in.控除対象者数;
    if (skilled > 0 && counted > 0) {
        w.skillPoints = static_cast<std::int64_t>(BracketPoints(t.skill, 100.0 * in.技能レベル向上者数 / counted));
    }
    // This is true whenever there are skilled workers, even when the deductions leave none counted
    // and skillPoints stays 0.
    w.usedSkillTable = skilled > 0;
    // With no technicians and no skilled workers, the knowledge item stays 0.
    if (technicians + skilled <= 0)
        return;
    const double blended =
        static_cast<double>(technicians * w.cpdPoints + skilled * w.skillPoints) / static_cast<double>(technicians + skilled);
    w.knowledge = static_cast<std::int64_t>(BracketPoints(t.knowledge, blended));
}

// Compares year, then month, then day, so only a date strictly earlier than the revision day
// counts as before it. A year of 0 or less counts as not before.
bool BeforeWRevision(int heiseiYear, int month, int day) {
    if (heiseiYear <= 0)
        return false;
    // 平成35 is 2023 in the file's era years.
    constexpr int kRevisionHeiseiYear = 35, kRevisionMonth = 8, kRevisionDay = 14;
    if (heiseiYear != kRevisionHeiseiYear)
        return heiseiYear < kRevisionHeiseiYear;
    if (month != kRevisionMonth)
        return month < kRevisionMonth;
    return day < kRevisionDay;
}

// Sums the eight groups and turns the sum into W; the revision flag selects how WOf scales it.
WFigures ComputeW(const CurrentTableSet& t, const CurrentSchemeRow& in, const WContext& context) {
    WFigures w;
    ComputeW1(t, in, context, w);
    ComputeW2ToW8(t, in, context, w);
    w.sum = w.W1 + w.W2 + w.W3 + w.W4 + w.W5 + w.W6 + w.W7 + w.W8;
    w.W = WOf(w.sum, context.beforeRevision);
    return w;
}

// The pairs follow the notice order, each group's items followed by its sum.
std::vector<std::pair<std::string, std::int64_t>> WItems(const WFigures& w) {
    return {{"雇用保険", w.employmentInsurance},
            {"健康保険", w.healthInsurance},
            {"厚生年金保険", w.pensionInsurance},
            {"建設業退職金共済", w.retirementMutualAid},
            {"退職一時金制度又は企業年金制度", w.retirementScheme},
            {"法定外労働災害補償制度", w.accidentCompensation},
            {"若年技術職員", w.youngStaff},
            {"新規若年技術職員", w.newYoungStaff},
            {"知識及び技術又は技能の向上", w.knowledge},
            {"ワーク・ライフ・バランス", w.wlb},
            {"CCUS", w.ccus},
            {"W1", w.W1},
            {"営業年数", w.businessYears},
            {"民事再生法又は会社更生法", w.rehabilitation},
            {"W2", w.W2},
            {"W3", w.W3},
            {"W4", w.W4},
            {"監査の受審状況", w.audit},
            {"公認会計士等数", w.accountants},
            {"W5", w.W5},
            {"W6", w.W6},
            {"W7", w.W7},
            {"ISO9001", w.iso9001},
            {"ISO14001又はエコアクション21", w.iso14001},
            {"W8", w.W8}};
}

}  // namespace dorvo::current
