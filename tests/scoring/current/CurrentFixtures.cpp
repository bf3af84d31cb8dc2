/*
 * Reads the current scheme's tables from the built reference database once, into a function-local
 * static. Each problem found while reading is reported as a non-fatal test failure.
 */
#include "CurrentFixtures.h"

#include <gtest/gtest.h>

#include "scoring/current/CurrentTableLoad.h"
#include "support/TempFolder.h"

namespace dorvo::current::test {

const CurrentTableSet& BuiltTables() {
    static const CurrentTableSet tables = [] {
        auto db = Database::Open(dorvo::test::BuiltReferenceDb(), OpenMode::ReadOnly);
        std::vector<TableProblem> problems;
        CurrentTableSet t = ReadCurrentTables(db, problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.table << ": " << p.rule;
        return t;
    }();
    return tables;
}

}  // namespace dorvo::current::test
