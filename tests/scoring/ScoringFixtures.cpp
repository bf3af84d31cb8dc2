/*
 * Builds the scoring tests' shared inputs: a store loaded from the built reference database, X2
 * tables that can be checked by hand, and work-type rows filled block by block with every other
 * block left at its default.
 */
#include "ScoringFixtures.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace dorvo::test {

Class経審Tables_Serach ReferenceStore() {
    Class経審Tables_Serach store;
    store.DataBaseName(BuiltReferenceDb());
    // EXPECT rather than ASSERT, so a failed load is reported and the store is still returned.
    EXPECT_EQ(store.ClsInitalize(), 0);
    return store;
}

void SetX2Tables(ScoreTableSet& t) {
    t.X21 = {{30, 99999999, 324}, {20, 324, 16}, {10, 16, 15}, {1, 15, 0}};
    t.X22 = {{16, 99999999, 570}, {8, 570, 76}, {2, 76, 0}};
    t.X2.clear();
    for (int sum = 46; sum >= 2; --sum)
        t.X2.push_back({10.0 * sum, static_cast<double>(sum)});
}

WorkTypeRow WorksSlot(std::int16_t months, std::initializer_list<BlockOf> blocks) {
    WorkTypeRow row;
    row.months = months;
    for (const auto& b : blocks) {
        row.blocks[static_cast<std::size_t>(b.index)] = {b.completed, b.applied, b.permit,
                                                         b.grade1,    b.grade2,  b.other};
    }
    return row;
}

}  // namespace dorvo::test
