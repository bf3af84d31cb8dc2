#pragma once
// W of the current review scheme (2023 revision): the points of every item of W1 to W8 from the
// dataset's inputs, their raw sum and W.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scoring/current/CurrentTableRows.h"
#include "storage/CurrentSchemeRow.h"

namespace dorvo::current {

// What W reads besides the inputs of its own table.
struct WContext {
    std::int32_t businessYears = 0;      // 営業年数
    double completedWorksTotal = 0;      // the company's annual average completed works, all work types
    bool beforeRevision = false;         // the review base date lies before 2023-08-14
};

struct WFigures {
    // W1
    std::int64_t employmentInsurance = 0, healthInsurance = 0, pensionInsurance = 0;
    std::int64_t retirementMutualAid = 0, retirementScheme = 0, accidentCompensation = 0;
    std::int64_t youngStaff = 0, newYoungStaff = 0;
    std::int64_t cpdPoints = 0, skillPoints = 0, knowledge = 0;  // the two parts and the item
    std::int64_t wlb = 0, ccus = 0;
    std::int64_t W1 = 0;
    // W2 to W8
    std::int64_t businessYears = 0, rehabilitation = 0, W2 = 0;
    std::int64_t W3 = 0, W4 = 0;
    std::int64_t audit = 0, accountants = 0, W5 = 0;
    std::int64_t W6 = 0, W7 = 0;
    std::int64_t iso9001 = 0, iso14001 = 0, W8 = 0;
    std::int64_t sum = 0;  // W1 + … + W8
    std::int64_t W = 0;
    bool usedSkillTable = false;  // the skill level-up table entered the knowledge item
};

// The items by name, in the order of the notice, with the group sums W1 … W8.
std::vector<std::pair<std::string, std::int64_t>> WItems(const WFigures& w);

// W2's years in business: (years − 5) × 2, none up to 5 years, at most 60.
std::int64_t BusinessYearPoints(std::int32_t years);

// The knowledge item: the technicians' CPD points A and the skilled workers' level-up points B
// blended by head count, S = T/(T+K)·A + K/(T+K)·B, looked up in the final table.
void KnowledgePoints(const CurrentTableSet& t, const CurrentSchemeRow& in, WFigures& w);

// The review base date (Heisei era year, month, day as the file keeps it) lies before
// 2023-08-14, from which W is raised by 1750 / 200 and CCUS counts; false for an unset date.
bool BeforeWRevision(int heiseiYear, int month, int day);

WFigures ComputeW(const CurrentTableSet& t, const CurrentSchemeRow& in, const WContext& context);

}  // namespace dorvo::current
