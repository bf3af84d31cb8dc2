/*
 * Member records are built from review results, and the combined result of a joint venture is
 * built from the selected members. FillJvRecordFromResult copies a result into a fresh record,
 * narrowing scores to 16 bits through CInt and saturation, and FillTotals then sums its
 * completed-works columns. ComputeJvResult combines the selected entries and averages Y and W
 * through a whole-number mask. It then recomputes X2 from the summed equity, staff and completed
 * works and scores each applied work type before the last with its summed average and grade
 * counts. JvMemberSourcePresent matches a record to the catalogue by rebuilding names with
 * JvMemberName.
 */
#include "scoring/JointVenture.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/NumberMask.h"
#include "base/Rounding.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetTitle.h"
#include "scoring/JointVentureTexts.h"
#include "scoring/ScoringTexts.h"

namespace dorvo {
namespace {

constexpr double kBonus = 1.1;
// JvOverallScore clamps P between these two bounds.
constexpr double kLowestP = 324;
constexpr double kHighestP = 1822;
constexpr const char* kMeanMask = "###0";
// Work-type positions 3 to 33 of the joint-venture result: every work type but その他.
constexpr int kScoredWorkTypes = kWorkTypeCount - 1;

// A 16-bit field of a sum or a converted score: held at the limits instead of wrapping.
std::int16_t Saturated16(std::int64_t v) {
    // The 64-bit value is clamped before narrowing, so 40000 becomes 32767 rather than wrapping to
    // a negative number.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

std::int16_t CInt16(double v) {
    // CInt converts to an integer first; the result is then held at the 16-bit limits.
    return Saturated16(CInt(v));
}

// PermitCode below is the inverse: code 2 maps to the special mark and 1 to the general mark, any
// other code gives an empty mark, and an unknown mark gives 0.
std::string PermitMark(std::int16_t permit) {
    if (permit == 2)
        return kSpecialPermitMark;
    if (permit == 1)
        return kGeneralPermitMark;
    return {};
}

std::int16_t PermitCode(const std::string& mark) {
    if (mark == kSpecialPermitMark)
        return 2;
    if (mark == kGeneralPermitMark)
        return 1;
    return 0;
}

std::int16_t YearOf(const std::string& text) {
    // from_chars leaves year at 0 when the text does not begin with a digit, and it ignores any
    // trailing characters.
    int year = 0;
    std::from_chars(text.data(), text.data() + text.size(), year);
    return Saturated16(year);
}

// Block 32: the completed-works columns of blocks 0 to 31, the sub-types left out (their
// amounts are inside their parents').
void FillTotals(JvMemberRecord& m) {
    // The totals are added with += onto block 32, so they rely on the record being fresh; a second
    // call on the same record would double them.
    JvWorkTypeBlock& total = m.blocks[kJvTotalBlock];
    total.工事の種類 = kJvTotalLabel;
    for (int i = 0; i < kWorkTypeCount; ++i) {
        if (IsSubWorkType(i))
            continue;
        const JvWorkTypeBlock& b = m.blocks[static_cast<std::size_t>(i)];
        total.基準決算以前 += b.基準決算以前;
        total.基準決算 += b.基準決算;
        total.二年平均 += b.二年平均;
    }
}

// One work type of the combined members: amounts and counts added (counts in wide integers),
// applied and permit the highest of the members.
struct CombinedWorkType {
    double amount = 0;
    bool applied = false;
    std::int16_t permit = 0;
    std::int64_t grade1 = 0, grade2 = 0, other = 0;
};

struct Combined {
    std::array<CombinedWorkType, kWorkTypeCount> works{};
    double equity = 0, staff = 0, completedWorks = 0;
    double sumY = 0, sumW = 0;
    int count = 0;
    std::string names;
};

Combined Combine(const std::vector<JvListEntry>& members) {
    Combined c;
    for (const auto& e : members) {
        if (!e.selected)
            continue;
        const JvMemberRecord& m = e.member;
        for (int i = 0; i < kWorkTypeCount; ++i) {
            const JvWorkTypeBlock& b = m.blocks[static_cast<std::size_t>(i)];
            CombinedWorkType& w = c.works[static_cast<std::size_t>(i)];
            w.amount += b.二年平均;
            // A work type counts as applied if any selected member marks it, and its permit is the
            // highest code among the members, so special (2) wins over general (1).
            w.applied = w.applied || b.申請区分 == kAppliedMark;
            w.permit = std::max(w.permit, PermitCode(b.許可区分));
            // The counts are summed in 64 bits so that many members cannot overflow them before Z
            // is looked up; they are narrowed only when stored.
            w.grade1 += b.一級;
            w.grade2 += b.二級;
            w.other += b.その他;
        }
        c.equity += m.自己資本額;
        c.staff += m.建設業従事職員数;
        c.completedWorks += m.完工高;
        c.sumY += m.評点Y;
        c.sumW += m.評点W;
        // Each name is prefixed by a line break, so the result's company text becomes the JV name,
        // then one line per member.
        c.names += "\n" + m.企業名;
        ++c.count;
    }
    return c;
}

WorkTypeScore ScoreCombined(Class経審Tables_Serach& tables, int index, const CombinedWorkType& w,
                            std::int16_t x1TableVersion) {
    WorkTypeScore s;
    // -1 is nonzero, so the comparison rows treat this work type as scored.
    s.applied = -1;
    s.workType = kScoreWorkTypeNames[static_cast<std::size_t>(index)];
    s.index = index;
    s.permit = w.permit;
    // X1 is looked up from the summed two-year averages in the requested table version.
    s.X1 = tables.CalcX1V2ExSr(w.amount, x1TableVersion);
    // Z is looked up from the three summed grade counts only, with the other inputs set to 0.
    s.Z = tables.CalcZp(0, static_cast<double>(w.grade1), static_cast<double>(w.grade2),
                        static_cast<double>(w.other), 0, 0, 0, s.zValue);
    s.periodAmounts = {w.amount};
    s.year1 = w.amount;
    s.block.year1 = w.amount;
    s.staff1 = {Saturated16(w.grade1), Saturated16(w.grade2), Saturated16(w.other)};
    return s;
}

}  // namespace

ReviewOptions CompanyMitigationOptions(const CompanyInfoRow& company) {
    // Any nonzero flag becomes 1, and 0 stays 0.
    const auto on = [](std::int16_t flag) { return static_cast<std::int16_t>(flag != 0 ? 1 : 0); };
    return {on(company.激変緩和完工高), on(company.激変緩和自己資本額), on(company.激変緩和職員数)};
}

std::string JvMemberName(const std::string& dataFileName, const std::string& fiscalYear,
                         const std::string& simulationLabel) {
    // An empty label takes the real-data title, so the file name, year 12 and no simulation give
    // the file name, 第12期 and then the real-data title in brackets.
    return dataFileName + "第" + fiscalYear + "期(" +
           (simulationLabel.empty() ? std::string(kRealDataTitle) : simulationLabel) + ")";
}

bool JvMemberSourcePresent(const JvMemberRecord& member, const DataCatalogue& catalogue) {
    // Only a member from a data file needs a catalogue entry; every other source is present.
    if (member.DataSource != kJvFromDataFile)
        return true;
    for (const CatalogueFile& file : catalogue.files) {
        for (const CataloguePeriod& period : file.periods) {
            // The member matches the real data of a period or any of its simulations, with the
            // name rebuilt exactly as FillJvRecordFromResult built it.
            const std::string year = std::to_string(period.fiscalYear);
            if (JvMemberName(file.name, year, {}) == member.企業名)
                return true;
            for (const CatalogueSimulation& simulation : period.simulations) {
                if (JvMemberName(file.name, year, simulation.label) == member.企業名)
                    return true;
            }
        }
    }
    return false;
}

JvMemberRecord FillJvRecordFromResult(const ReviewResult& result, const std::string& dataFileName,
                                      const std::string& simulationLabel) {
    JvMemberRecord m;
    m.企業名 = JvMemberName(dataFileName, result.fiscalYear, simulationLabel);
    m.年度 = YearOf(result.fiscalYear);
    m.DataSource = kJvFromDataFile;
    for (int i = 0; i < kWorkTypeCount; ++i)
        m.blocks[static_cast<std::size_t>(i)].工事の種類 = kScoreWorkTypeNames[static_cast<std::size_t>(i)];
    // An entry whose index lies outside the work-type range is skipped; every other entry marks
    // its block applied.
    for (const WorkTypeScore& s : result.workTypes) {
        if (s.index < 0 || s.index >= kWorkTypeCount)
            continue;
        JvWorkTypeBlock& b = m.blocks[static_cast<std::size_t>(s.index)];
        b.申請区分 = kAppliedMark;
        b.許可区分 = PermitMark(s.permit);
        b.工事の種類 = s.workType;
        b.総合評点P = CInt16(s.P);
        b.基準決算以前 = s.year2;
        b.基準決算 = s.year1;
        // 二年平均 is whichever average of the result's years its options choose, not always a
        // two-year mean.
        b.二年平均 = YearsAverage(result.options.KanAvrg, s.year1, s.year2, s.year3);
        b.評点X1 = CInt16(s.X1);
        b.一級 = s.staff1[0];
        b.二級 = s.staff1[1];
        b.その他 = s.staff1[2];
        b.評点Z = CInt16(s.Z);
    }
    FillTotals(m);
    m.評点Y = CInt16(result.y.Y);
    m.自己資本額 = result.x2.equity;
    m.建設業従事職員数 = result.x2.staff;
    m.完工高 = result.completedWorksAverage;
    m.労働福祉の状況 = CInt16(result.w.W1);
    m.工事安全成績 = CInt16(result.w.W2);
    m.営業年数点数 = CInt16(result.w.W3);
    m.経理事務士点数 = CInt16(result.w.W4);
    m.評点W = CInt16(result.w.W);
    return m;
}

double JvOverallScore(double X1, double X2, double Y, double Z, double W) {
    // The weights add to 1.0, so when all five scores are 800 P is 800 × 1.1 = 880; when all are
    // 200 the result 220 is raised to 324.
    const double p = (0.35 * X1 + 0.1 * X2 + 0.2 * Y + 0.2 * Z + 0.15 * W) * kBonus;
    return std::clamp(p, kLowestP, kHighestP);
}

std::optional<ReviewResult> ComputeJvResult(Class経審Tables_Serach& tables,
                                            const std::vector<JvListEntry>& members,
                                            std::int16_t x1TableVersion) {
    const Combined c = Combine(members);
    // When no entry is selected there is no result.
    if (c.count == 0)
        return std::nullopt;
    ReviewResult r;
    r.label = kJvCompanyName;
    r.company = kJvCompanyName + c.names;
    r.x1TableVersion = x1TableVersion;
    r.periodMonths = {12};
    r.completedWorksAverage = c.completedWorks;
    // W and Y are plain means over the selected members, read back through "###0" as whole
    // numbers.
    r.w.W = ReadBack(c.sumW / c.count, kMeanMask);
    // A negative mean Y is raised to 0.
    r.y.Y = std::max(0.0, ReadBack(c.sumY / c.count, kMeanMask));
    // X2 is looked up again from the combined figures rather than averaged from the members' X2.
    r.x2 = ComputeX2(tables, c.equity, c.staff, c.completedWorks);
    // The loop stops before the last index, so その他 is never scored even when a member applied for
    // it.
    for (int i = 0; i < kScoredWorkTypes; ++i) {
        const CombinedWorkType& w = c.works[static_cast<std::size_t>(i)];
        if (!w.applied)
            continue;
        WorkTypeScore s = ScoreCombined(tables, i, w, x1TableVersion);
        // Every work type shares the same X2, Y and W; only X1 and Z differ between them.
        s.P = JvOverallScore(s.X1, r.x2.X2, r.y.Y, s.Z, r.w.W);
        r.workTypes.push_back(std::move(s));
    }
    return r;
}

}  // namespace dorvo
