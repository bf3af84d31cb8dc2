#pragma once
// Small building blocks of the scoring tests: a store over the built reference database and
// work-type slots written as a few blocks.
#include <initializer_list>

#include "scoring/ScoreTables.h"
#include "storage/Records.h"

namespace dorvo::test {

// The store loaded from the reference database of this build (its X1 table is the exact one).
Class経審Tables_Serach ReferenceStore();

// X2 tables of the tests' own, easy to work with by hand. X2-1: 324 up 30, 16 to 324 20, 15 to 16
// 10, below 15 1. X2-2: 570 up 16, 76 to 570 8, below 76 2. X2: 10 points per point of the sum.
void SetX2Tables(ScoreTableSet& tables);

struct BlockOf {
    int index;
    double completed = 0;
    std::int16_t applied = 0;
    std::int16_t permit = 0;
    std::int16_t grade1 = 0, grade2 = 0, other = 0;
};

// One work-type slot of `months` months with the given blocks; every other block empty.
WorkTypeRow WorksSlot(std::int16_t months, std::initializer_list<BlockOf> blocks);

}  // namespace dorvo::test
