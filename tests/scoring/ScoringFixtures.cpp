#include "ScoringFixtures.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace dorvo::test {

Class経審Tables_Serach ReferenceStore() {
    Class経審Tables_Serach store;
    store.DataBaseName(BuiltReferenceDb());
    EXPECT_EQ(store.ClsInitalize(), 0);
    return store;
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
