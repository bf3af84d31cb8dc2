// Joint-venture scoring: a member registered from a review result, the work-type names of the
// list, and the combined result of the selected members.
#include <gtest/gtest.h>

#include "ScoringFixtures.h"
#include "scoring/JointVenture.h"

namespace dorvo {
namespace {

// Block indices into a member's blocks array; the names test shows Search工種num mapping 土木一式 to 0,
// ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ to 1 and その他 to 31, the same slots.
constexpr int k土木一式 = 0;
constexpr int kPC = 1;
constexpr int kその他 = 31;

// The reference X1 brackets with the tests' own X2 tables (SetX2Tables) and Z: 15500 up 3000, 20
// to 15500 700, below 20 500.
Class経審Tables_Serach Store() {
    // X1 comes from the reference tables, while X2 and Z are replaced, so the expected 360 for X2
    // and 700 for Z follow from the tests' tables and not from the delivered ones.
    ScoreTableSet t = test::ReferenceStore().Tables();
    test::SetX2Tables(t);
    // Each row reads points, upper bound, lower bound, highest bracket first: 28 falls in the
    // second row and scores 700, and 300,000 falls in the first and scores 3000.
    t.Z = {{3000, 99999999, 15500}, {700, 15500, 20}, {500, 20, 0}};
    return Class経審Tables_Serach(t);
}

// Only the 土木一式 and その他 blocks are filled. Two selected members therefore sum to 600,000 of 二年平均,
// 60,000 of equity and 50 staff, which are the figures TwoMembersCombined checks.
JvListEntry Member(const std::string& name, const std::string& permit, std::int16_t grade1,
                   std::int16_t grade2, std::int16_t other, std::int16_t Y, std::int16_t W,
                   bool selected = true) {
    JvListEntry e;
    e.selected = selected;
    JvMemberRecord& m = e.member;
    m.企業名 = name;
    auto& civil = m.blocks[k土木一式];
    civil.申請区分 = "*";
    civil.許可区分 = permit;
    civil.二年平均 = 300000;
    civil.一級 = grade1;
    civil.二級 = grade2;
    civil.その他 = other;
    // その他 is given an applied block and an average, so its absence from workTypes shows that it is
    // left out by rule and not for lack of data.
    auto& others = m.blocks[kその他];
    others.申請区分 = "*";
    others.二年平均 = 50000;
    m.評点Y = Y;
    m.評点W = W;
    m.自己資本額 = 30000;
    m.建設業従事職員数 = 25;
    m.完工高 = 300000;
    return e;
}

TEST(JointVenture, TwoMembersCombined) {
    auto store = Store();
    const std::vector<JvListEntry> members = {
        Member("A建設", "般", 2, 3, 4, 700, 800),
        Member("B工業", "特", 1, 1, 1, 705, 801),
        Member("C組", "特", 100, 100, 100, 1400, 1400, false),
    };
    const auto r = ComputeJvResult(store, members, 1);
    // C組 is not selected. Its counts of 100 and its Y and W of 1400 would swamp every figure below
    // if it were counted.
    ASSERT_TRUE(r);
    // The label is followed by the name of each selected member in list order, each on its own
    // line.
    EXPECT_EQ(r->company, "経常ＪＶ\nA建設\nB工業");
    EXPECT_EQ(r->label, "経常ＪＶ");
    EXPECT_EQ(r->y.Y, 703);  // 702.5 shown "###0"
    // Here 800.5 goes up, while FillJvRecordFromResult turns a Y of 702.5 into 702; the two
    // roundings differ.
    EXPECT_EQ(r->w.W, 801);  // 800.5
    // Equity 60,000 on 6 億円: 100 per mille, 20 points; 50 staff: 833, 16 points; X2 = 360.
    EXPECT_EQ(r->completedWorksAverage, 600000);
    EXPECT_EQ(r->x2.equity, 60000);
    EXPECT_EQ(r->x2.staff, 50);
    EXPECT_EQ(r->x2.X2, 360);
    // その他 is never scored: only 土木一式.
    ASSERT_EQ(r->workTypes.size(), 1u);
    const WorkTypeScore& civil = r->workTypes[0];
    EXPECT_EQ(civil.index, k土木一式);
    EXPECT_EQ(civil.permit, 2);  // 般 and 特
    EXPECT_EQ(civil.X1, 909);    // 6 億円: row 26 of version 1
    // 5 × 3 + 2 × 4 + 5 = 28: the 20 to 15500 bracket.
    EXPECT_EQ(civil.zValue, 28);
    EXPECT_EQ(civil.Z, 700);
    // The summed counts for 一級, 二級 and その他, which give the zValue above.
    EXPECT_EQ(civil.staff1, (std::array<std::int16_t, 3>{3, 4, 5}));
    // (0.35 × 909 + 0.1 × 360 + 0.2 × 703 + 0.2 × 700 + 0.15 × 801) × 1.1 = 754.9 × 1.1.
    EXPECT_NEAR(civil.P, 830.39, 1e-9);
}

// Two counts of 30,000 add up to 60,000, which exceeds int16.
TEST(JointVenture, GradeCountsHoldAtTheSixteenBitLimit) {
    auto store = Store();
    const std::vector<JvListEntry> members = {Member("A", "", 30000, 0, 0, 700, 800),
                                              Member("B", "", 30000, 0, 0, 700, 800)};
    const auto r = ComputeJvResult(store, members, 1);
    ASSERT_TRUE(r);
    // The stored count saturates at the int16 maximum and does not wrap to a negative value.
    EXPECT_EQ(r->workTypes[0].staff1[0], 32767);
    // Z is looked up with the whole sum, 5 × 60,000, not with a wrapped count.
    EXPECT_EQ(r->workTypes[0].zValue, 300000);
    EXPECT_EQ(r->workTypes[0].Z, 3000);
}

TEST(JointVenture, NothingWithoutASelectedMember) {
    auto store = Store();
    EXPECT_FALSE(ComputeJvResult(store, {}, 1));
    // A list whose only member is unselected counts as empty.
    EXPECT_FALSE(ComputeJvResult(store, {Member("A", "", 1, 1, 1, 700, 800, false)}, 1));
}

TEST(JointVenture, OverallScoreWithTheBonusWithinItsLimits) {
    // The arguments take the weights of the P formula in TwoMembersCombined, so the third one
    // gives 0.2 × 1500 = 300.
    EXPECT_NEAR(JvOverallScore(0, 0, 1500, 0, 0), 330, 1e-9);  // 300 × 1.1: above 324 only with the bonus
    // All zeros give 324 and not 0.
    EXPECT_EQ(JvOverallScore(0, 0, 0, 0, 0), 324);
    // 2182.125 ends at 1822, so the result is held between 324 and 1822.
    EXPECT_EQ(JvOverallScore(2565, 1000, 1430, 2000, 2000), 1822);  // 1983.75 × 1.1
}

TEST(JointVenture, RegistrationFromAReviewResult) {
    ReviewResult r;
    // The fiscal year becomes 年度 48 and the 第48期 part of 企業名.
    r.fiscalYear = "48";
    r.options.KanAvrg = 1;
    r.y.Y = 702.5;
    r.x2.equity = 177339;
    r.x2.staff = 68;
    r.completedWorksAverage = 978000;
    r.w = {};
    r.w.W1 = 23;
    r.w.W2 = 15;
    r.w.W3 = 30;
    r.w.W4 = 6;
    r.w.W = 912;
    WorkTypeScore civil;
    civil.applied = -1;
    civil.index = k土木一式;
    civil.workType = "土木一式";
    civil.permit = 2;
    civil.P = 812.6;
    civil.X1 = 909;
    civil.Z = 700;
    civil.year1 = 120000;
    civil.year2 = 100000;
    civil.year3 = 80000;
    civil.staff1 = {2, 3, 4};
    WorkTypeScore pc = civil;
    pc.index = kPC;
    pc.workType = "ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ";
    pc.permit = 0;
    pc.year1 = 50000;
    WorkTypeScore other = civil;
    other.index = kその他;
    other.workType = "その他";
    other.permit = 0;
    other.year1 = 1000;
    other.year2 = 0;
    other.year3 = 0;
    r.workTypes = {civil, pc, other};

    // An empty title gives (実データ), and any other title appears in the parentheses instead.
    const JvMemberRecord m = FillJvRecordFromResult(r, "山河建設", "");
    EXPECT_EQ(m.企業名, "山河建設第48期(実データ)");
    EXPECT_EQ(FillJvRecordFromResult(r, "山河建設", "増資案").企業名, "山河建設第48期(増資案)");
    EXPECT_EQ(m.年度, 48);
    EXPECT_EQ(m.DataSource, 0);
    EXPECT_EQ(m.評点Y, 702);  // CInt: half to even
    EXPECT_EQ(m.自己資本額, 177339);
    EXPECT_EQ(m.建設業従事職員数, 68);
    EXPECT_EQ(m.完工高, 978000);
    EXPECT_EQ(m.労働福祉の状況, 23);
    EXPECT_EQ(m.評点W, 912);

    const JvWorkTypeBlock& b = m.blocks[k土木一式];
    EXPECT_EQ(b.申請区分, "*");
    // permit 2 is stored as 特.
    EXPECT_EQ(b.許可区分, "特");
    EXPECT_EQ(b.工事の種類, "土木一式");
    // 812.6 is rounded to 813.
    EXPECT_EQ(b.総合評点P, 813);
    EXPECT_EQ(b.基準決算以前, 100000);  // year 2
    EXPECT_EQ(b.基準決算, 120000);      // year 1
    // The three-year average its X1 used: ((80,000 + 100,000) ÷ 2 × 2 + 120,000) ÷ 3.
    EXPECT_EQ(b.二年平均, 100000);
    EXPECT_EQ(b.評点X1, 909);
    EXPECT_EQ(b.一級, 2);
    EXPECT_EQ(b.その他, 4);
    EXPECT_EQ(b.評点Z, 700);
    // Only the blocks of the result's work types are filled (0, 1 and 31 here), so the other
    // blocks stay empty.
    EXPECT_EQ(m.blocks[2].申請区分, "");  // 建築一式 not scored
    // Totals without the sub-type: 120,000 + 1,000 in the base year.
    EXPECT_EQ(m.blocks[32].工事の種類, "合計");
    // The PC block's 50,000 is the sub-type that the total leaves out.
    EXPECT_EQ(m.blocks[32].基準決算, 121000);
    EXPECT_EQ(m.blocks[32].基準決算以前, 100000);
}

// Search工種num accepts the bare name, the name with 工事, the half-width and full-width spellings and
// the bracketed short form, and gives −1 for anything unknown or empty.
TEST(JointVenture, WorkTypeNamesAndLabels) {
    struct Case {
        const char* name;
        int block;
    };
    const Case cases[] = {{"土木一式", 0},
                          {"土木一式工事", 0},
                          {"ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ", 1},
                          {"（ＰＣ）", 1},
                          {"プレストレストコンクリート", 1},
                          {"とび･土工･ｺﾝｸﾘｰﾄ", 5},
                          {"とび・土工・コンクリート工事", 5},
                          {"（鋼橋上）", 13},
                          {"その他", 31},
                          {"合計", 32},
                          {"宇宙", -1},
                          {"工事", -1},
                          {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Search工種num(c.name), c.block) << c.name;
    // ChangeNumTo工種 counts from 1, so number n names block n − 1. Outside 1 to 33 it gives an
    // empty string.
    EXPECT_EQ(ChangeNumTo工種(1), "土木一式");
    EXPECT_EQ(ChangeNumTo工種(2), "（ＰＣ）");
    EXPECT_EQ(ChangeNumTo工種(14), "（鋼橋上）");
    EXPECT_EQ(ChangeNumTo工種(32), "その他");
    EXPECT_EQ(ChangeNumTo工種(33), "合計");
    EXPECT_EQ(ChangeNumTo工種(0), "");
    EXPECT_EQ(ChangeNumTo工種(34), "");
    // Each number from 1 to 33 must survive the round trip back to its block index.
    for (int n = 1; n <= 33; ++n)
        EXPECT_EQ(Search工種num(ChangeNumTo工種(n)), n - 1) << n;
}

}  // namespace
}  // namespace dorvo
