// W of the current scheme from its items: the published notices' item points and W, and each
// item's rule at its threshold.
#include <gtest/gtest.h>

#include "CurrentFixtures.h"
#include "scoring/current/CurrentW.h"

namespace dorvo::current {
namespace {

// The 57th-period notice: W1 45 (建退共, 退職一時金, 法定外労災), W2 60 (57 years), W3 20 (防災協定),
// W4 0, W5 6 (no audit; three 2級 holders = 1.2 in the 10億–40億 band), W6 0, W7 0, W8 5 (ISO 9001).
CurrentSchemeRow Notice57() {
    // Only the items the notice counts are set; every other field keeps its default.
    CurrentSchemeRow in;
    in.建設業退職金共済 = 1;
    in.退職一時金企業年金 = 1;
    in.法定外労災 = 1;
    in.防災協定 = 1;
    in.二級登録経理試験合格者数 = 3;
    in.ISO9001 = 1;
    return in;
}

// 57 years in business; 1,009,447 as the band value, which falls in the 10億–40億 band; false for
// the revised rule.
const WContext kNotice57{57, 1009447, false};

TEST(CurrentW, ThePublishedNoticesItemsGiveTheirW) {
    const CurrentTableSet& t = test::BuiltTables();
    const WFigures w = ComputeW(t, Notice57(), kNotice57);
    EXPECT_EQ(w.W1, 45);
    EXPECT_EQ(w.W2, 60);
    EXPECT_EQ(w.W3, 20);
    EXPECT_EQ(w.W4, 0);
    EXPECT_EQ(w.W5, 6);
    EXPECT_EQ(w.W6, 0);
    EXPECT_EQ(w.W7, 0);
    EXPECT_EQ(w.W8, 5);
    EXPECT_EQ(w.sum, 136);
    // floor(136 × 1750 / 200) = 1190.
    EXPECT_EQ(w.W, 1190);
    // The 58th period's raw 138 (two points more, e.g. ISO 14001 counted as エコアクション21 … 3 − 1):
    // here as two young-staff items on top.
    CurrentSchemeRow more = Notice57();
    // Of 20 technicians, 3 young is 15 % and 1 new young is 5 %. The item cases show 3 of 20 young
    // gives one point, and the new-young item adds the second, so the sum goes from 136 to 138.
    more.技術職員数 = 20;
    more.若年技術職員数 = 3;      // 15 %
    more.新規若年技術職員数 = 1;  // 5 %
    const WFigures w58 = ComputeW(t, more, kNotice57);
    EXPECT_EQ(w58.sum, 138);
    // 138 × 1750 / 200 = 1207.5, floored to 1207.
    EXPECT_EQ(w58.W, 1207);
}

TEST(CurrentW, EachItemAtItsRule) {
    const CurrentTableSet& t = test::BuiltTables();
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer, so each case can carry its
        // own setter.
        void (*set)(CurrentSchemeRow&);
        WContext context;
        std::int64_t sum;
    };
    // Each case starts from a default row and sets one item, so its sum isolates that item. Pairs
    // such as 2 of 14 against 3 of 20, or 5 years against 6, show the point where an item starts
    // to count.
    const Case cases[] = {
        {"nothing", [](CurrentSchemeRow&) {}, {}, 0},
        {"three insurances missing", [](CurrentSchemeRow& r) { r.雇用保険未加入 = r.健康保険未加入 = r.厚生年金保険未加入 = 1; }, {}, -120},
        {"young staff 2 of 14 (14.3 %)", [](CurrentSchemeRow& r) { r.技術職員数 = 14; r.若年技術職員数 = 2; }, {}, 0},
        {"young staff 3 of 20 (15 %)", [](CurrentSchemeRow& r) { r.技術職員数 = 20; r.若年技術職員数 = 3; }, {}, 1},
        {"new young staff 1 of 101 (0.99 %)", [](CurrentSchemeRow& r) { r.技術職員数 = 101; r.新規若年技術職員数 = 1; }, {}, 0},
        {"WLB プラチナくるみん", [](CurrentSchemeRow& r) { r.WLB認定 = "プラチナくるみん"; }, {}, 5},
        {"WLB えるぼし第1段階", [](CurrentSchemeRow& r) { r.WLB認定 = "えるぼし第1段階"; }, {}, 2},
        {"CCUS every work", [](CurrentSchemeRow& r) { r.CCUS = 2; }, {}, 15},
        {"CCUS every public work", [](CurrentSchemeRow& r) { r.CCUS = 1; }, {}, 10},
        {"CCUS before 2023-08-14", [](CurrentSchemeRow& r) { r.CCUS = 2; }, {0, 0, true}, 0},
        {"5 years in business", [](CurrentSchemeRow&) {}, {5, 0, false}, 0},
        {"6 years", [](CurrentSchemeRow&) {}, {6, 0, false}, 2},
        {"35 years", [](CurrentSchemeRow&) {}, {35, 0, false}, 60},
        {"36 years with 民事再生", [](CurrentSchemeRow& r) { r.民事再生会社更生 = 1; }, {36, 0, false}, 0},
        {"指示処分", [](CurrentSchemeRow& r) { r.法令遵守 = 1; }, {}, -15},
        {"営業停止処分", [](CurrentSchemeRow& r) { r.法令遵守 = 2; }, {}, -30},
        {"会計監査人", [](CurrentSchemeRow& r) { r.監査 = 3; }, {}, 20},
        {"会計参与", [](CurrentSchemeRow& r) { r.監査 = 2; }, {}, 10},
        {"自主監査", [](CurrentSchemeRow& r) { r.監査 = 1; }, {}, 2},
        {"R&D 1億 average without an auditor", [](CurrentSchemeRow& r) { r.研究開発費 = r.前期研究開発費 = 100000; }, {}, 0},
        {"R&D (150,000 + 50,000) / 2 with an auditor", [](CurrentSchemeRow& r) { r.監査 = 3; r.研究開発費 = 150000; r.前期研究開発費 = 50000; }, {}, 22},
        {"ISO 14001 and エコアクション21 count once", [](CurrentSchemeRow& r) { r.ISO14001 = r.エコアクション21 = 1; }, {}, 5},
        {"エコアクション21 alone", [](CurrentSchemeRow& r) { r.エコアクション21 = 1; }, {}, 3},
        {"both ISO", [](CurrentSchemeRow& r) { r.ISO9001 = r.ISO14001 = 1; }, {}, 10},
    };
    // A fresh row for every case, so settings from one case never carry over to the next.
    for (const Case& c : cases) {
        CurrentSchemeRow in;
        c.set(in);
        EXPECT_EQ(ComputeW(t, in, c.context).sum, c.sum) << c.what;
    }
}

TEST(CurrentW, TheKnowledgeItemBlendsTechniciansAndSkilledWorkersByHeadCount) {
    const CurrentTableSet& t = test::BuiltTables();
    struct Case {
        const char* what;
        std::int32_t technicians;
        double cpdUnits;
        std::int32_t skilled, raised, excluded;
        std::int64_t cpd, skill, knowledge;
    };
    const Case cases[] = {
        // 300 units over 10 technicians = 30 per head -> 10; no skilled workers: S = 10.
        {"CPD 30 per head", 10, 300, 0, 0, 0, 10, 0, 10},
        // 149 / 10 = 14.9 -> 4 (12 to 15).
        {"CPD 14.9 per head", 10, 149, 0, 0, 0, 4, 0, 4},
        // A 5 (15 per head) and B 0 over 10 + 10 heads: S = 2.5 -> 2.
        {"half and half", 10, 150, 10, 0, 0, 5, 0, 2},
        // 3 raised of 20 − 0 = 15 % -> 10 (the table's one row read); A 10: S = 10.
        {"level-up 15 %", 10, 300, 20, 3, 0, 10, 10, 10},
        // 3 raised of 25 − 5 counted = 15 % -> 10; without the deduction 12 % -> 8 (chosen row).
        {"level-up with deduction", 0, 0, 25, 3, 5, 0, 10, 10},
        {"level-up 12 %", 0, 0, 25, 3, 0, 0, 8, 8},
    };
    for (const Case& c : cases) {
        CurrentSchemeRow in;
        in.技術職員数 = c.technicians;
        in.CPD単位合計 = c.cpdUnits;
        in.技能者数 = c.skilled;
        in.技能レベル向上者数 = c.raised;
        in.控除対象者数 = c.excluded;
        // The default context, so only the head counts and units of the case decide the points.
        const WFigures w = ComputeW(t, in, {});
        EXPECT_EQ(w.cpdPoints, c.cpd) << c.what;
        EXPECT_EQ(w.skillPoints, c.skill) << c.what;
        EXPECT_EQ(w.knowledge, c.knowledge) << c.what;
        // The skill table is reported as used exactly when the case has skilled workers.
        EXPECT_EQ(w.usedSkillTable, c.skilled > 0) << c.what;
    }
}

TEST(CurrentW, TheReviseDateIsAugust14th2023InTheFilesEraYears) {
    EXPECT_FALSE(BeforeWRevision(0, 0, 0)) << "an unset date counts as today";
    // The day before the revision date counts as before it, and the revision date itself does not.
    EXPECT_TRUE(BeforeWRevision(35, 8, 13));
    EXPECT_FALSE(BeforeWRevision(35, 8, 14));
    EXPECT_TRUE(BeforeWRevision(34, 12, 31));
    EXPECT_FALSE(BeforeWRevision(36, 3, 31));
}

}  // namespace
}  // namespace dorvo::current
