// Completed works and staff per work type on the working income statement.
#include <gtest/gtest.h>

#include "accounts/IncomeStatement.h"

namespace dorvo {
namespace {

// A statement whose work types hold: 0 土木一式 1,000 (of which PC 1: 400), 2 建築一式 700,
// 5 とび 0 (法面処理 6: 300, a sub-type without its parent's amount), 12 鋼構造物 800 (鋼橋上部 13: 200).
損益計算書 WithWorkTypes() {
    損益計算書 s;
    s.Set工種別完工高Ini(0, 1000, 3, 2, 1);
    s.Set工種別完工高Ini(1, 400, 3, 2, 1);
    s.Set工種別完工高Ini(2, 700, 5, 0, 4);
    s.Set工種別完工高Ini(5, 0, 0, 0, 0);
    s.Set工種別完工高Ini(6, 300, 0, 0, 0);
    s.Set工種別完工高Ini(12, 800, 1, 1, 1);
    s.Set工種別完工高Ini(13, 200, 1, 1, 1);
    return s;
}

struct PostCase {
    int index;
    double change;
    std::vector<std::pair<int, double>> after;  // work type → amount
};

const PostCase kPostCases[] = {
    // A parent carries its sub-type in proportion: PC keeps 400 / 1,000 of the change.
    {0, 500, {{0, 1500}, {1, 600}, {2, 700}}},
    {0, -250, {{0, 750}, {1, 300}}},
    {12, 400, {{12, 1200}, {13, 300}}},  // 200 / 800 of 400
    // A sub-type moves its parent by the same change.
    {1, 100, {{0, 1100}, {1, 500}}},
    {13, -50, {{12, 750}, {13, 150}}},
    // A parent without completed works has no share to carry: its sub-type stays.
    {5, 200, {{5, 200}, {6, 300}}},
    // Outside the pairs only the work type itself moves.
    {2, 300, {{0, 1000}, {1, 400}, {2, 1000}}},
    {31, 90, {{31, 90}, {30, 0}}},
    // Outside the list nothing moves.
    {32, 100, {{0, 1000}, {2, 700}, {31, 0}}},
    {-1, 100, {{0, 1000}, {2, 700}}},
};

TEST(WorkTypeStore, PostingCompletedWorksKeepsParentsAndSubTypesTogether) {
    for (const auto& c : kPostCases) {
        auto s = WithWorkTypes();
        s.Set工種別完工高仕訳(c.index, c.change);
        for (const auto& [index, amount] : c.after) {
            EXPECT_DOUBLE_EQ(s.Get工種別完工高(index), amount)
                << "post " << c.change << " to " << c.index << ", work type " << index;
        }
    }
    EXPECT_EQ(WithWorkTypes().Get工種別完工高(40), 0);
}

TEST(WorkTypeStore, StaffCountsAreSharedWithinAPairAndOtherGradesIgnored) {
    auto s = WithWorkTypes();
    s.Set工種別技術員(5, 1, 9);   // parent → sub-type too
    s.Set工種別技術員(13, 2, 7);  // sub-type → parent too
    s.Set工種別技術員(3, 3, 4);   // no pair
    s.Set工種別技術員(2, 4, 99);  // grade 4 is no grade
    s.Set工種別技術員(2, 0, 99);
    s.Set工種別技術員(32, 1, 99);  // no such work type
    const auto& w = s.WorkTypes();
    EXPECT_EQ(w.Staff(5, 1), 9);
    EXPECT_EQ(w.Staff(6, 1), 9);
    EXPECT_EQ(w.Staff(12, 2), 7);
    EXPECT_EQ(w.Staff(13, 2), 7);
    EXPECT_EQ(w.Staff(12, 1), 1);  // other grades of the pair untouched
    EXPECT_EQ(w.Staff(3, 3), 4);
    EXPECT_EQ(w.Staff(2, 4), 0);
    EXPECT_EQ(w.Staff(2, 1), 5);
    EXPECT_EQ(w.Staff(2, 2), 0);
    EXPECT_EQ(w.Staff(2, 3), 4);
}

TEST(WorkTypeStore, StaffTablesAreCopiedFromIndexOneWithoutTheLastWorkType) {
    auto s = WithWorkTypes();
    s.Set工種別完工高Ini(30, 10, 8, 6, 4);
    s.Set工種別完工高Ini(31, 10, 1, 1, 1);  // その他 is not copied
    WorkTypeStore::Counts g1{}, g2{}, g3{}, flags{};
    g1[0] = 77;
    EXPECT_EQ(s.Move工種別技術員Tbl(g1, g2, g3, flags), 31);
    EXPECT_EQ(g1[0], 77);  // entry 0 is the caller's
    EXPECT_EQ(g1[1], 3);   // 土木一式
    EXPECT_EQ(g2[1], 2);
    EXPECT_EQ(g3[1], 1);
    EXPECT_EQ(flags[1], -1);
    EXPECT_EQ(g1[3], 5);  // 建築一式
    EXPECT_EQ(g3[3], 4);
    EXPECT_EQ(flags[4], 0);  // 大工 was never initialised
    EXPECT_EQ(g1[31], 8);    // 清掃施設, work type 30
    EXPECT_EQ(g2[31], 6);
    EXPECT_EQ(flags[31], -1);
}

}  // namespace
}  // namespace dorvo
