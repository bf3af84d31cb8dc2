// Posting to the working income statement by account label.
#include <gtest/gtest.h>

#include "StatementFixtures.h"
#include "accounts/IncomeStatement.h"

namespace dorvo {
namespace {

using testing::ExpectMoves;
using testing::Move;
using testing::SampleIncomeStatement;
using testing::SamplePreviousIncomeStatement;
using testing::Snapshot;

// One posting rule. A member moves by `fixed` + sign × 7 × `perUnit`; the balance shown is
// `balance` + sign × 7 × `balancePerUnit`. Worked out on the analysis build of the sample
// statement (paid-out appropriation 800/500/80/1,500/200, own appropriation 1,000/600/100/2,000/300).
struct Effect {
    // Member name as Snapshot reports it.
    const char* name;
    // A move that happens whatever the amount, such as the 200 gap between the own and the
    // paid-out dividend.
    double fixed;
    // Share of the signed 7 that the member takes.
    double perUnit;
};
struct PostingCase {
    const char* label;
    std::vector<Effect> effects;
    double balance;
    // Set to 0 where the shown amount is the own appropriation, which the posting leaves alone.
    double balancePerUnit;
};

// Trailing dots and brackets make distinct labels: "完成工事高..." and "完成工事高" both reach p完成工事高, while
// "完成工事高.." is rejected. Tax lines also move m税, and dividends and bonuses also move pZ配当賞与.
const PostingCase kPostingCases[] = {
    {"完成工事高...", {{"p完成工事高", 0, 1}}, 100000, 1},
    {"完成工事高", {{"p完成工事高", 0, 1}}, 100000, 1},
    {"兼業売上高", {{"p兼業売上高", 0, 1}}, 20000, 1},
    {"材料費", {{"p材料費", 0, 1}}, 30000, 1},
    {"流出原価", {{"p流出原価", 0, 1}}, 67500, 1},
    {"労務費...", {{"p労務費", 0, 1}}, 15000, 1},
    {"内部原価", {{"p労経費", 0, 1}}, 41500, 1},
    {"労経費", {{"p労経費", 0, 1}}, 41500, 1},
    {"（うち労務外注費）", {{"pうち労務外注費", 0, 1}}, 4000, 1},
    {"外注費", {{"外注費", 0, 1}}, 25000, 1},
    {"経費", {{"p経費", 0, 1}}, 9000, 1},
    {"兼業売上原価", {{"p兼業売上原価", 0, 1}}, 12000, 1},
    {"販売費及び一般管理費", {{"p販売費及び一般管理費", 0, 1}}, 18000, 1},
    {"受取利息配当金", {{"p受取利息配当金", 0, 1}}, 300, 1},
    {"受取利息", {{"p受取利息", 0, 1}}, 300, 1},
    {"その他営業外収益", {{"pその他の営業外収益", 0, 1}}, 700, 1},
    {"営業外損益", {{"p営業外費用", 0, 1}}, 200, 1},
    {"支払利息割引料", {{"p支払利息割引料", 0, 1}}, 1200, 1},
    {"支払利息", {{"p支払利息", 0, 1}}, 1200, 1},
    {"その他営業外費用", {{"pその他の営業外費用", 0, 1}}, 500, 1},
    {"特別利益", {{"p特別利益", 0, 1}}, 2000, 1},
    {"特別損失", {{"p特別損失", 0, 1}}, 800, 1},
    {"特別損益", {{"p特別損益", 0, 1}}, 1200, 1},
    {"法人税､住民税及び事業税", {{"p法人税住民税及び事業税", 0, 1}, {"m税", 0, 1}}, 3000, 1},
    {"法人税等調整額", {{"p法人税等調整額", 0, 1}, {"m税", 0, 1}}, -200, 1},
    {"中間配当額", {{"p中間配当額", 0, 1}}, 400, 1},
    {"株主配当金", {{"p配当金", 0, 1}, {"pZ配当賞与", 0, 1}}, 800, 1},
    {"役員賞与", {{"p役員賞与", 0, 1}, {"pZ配当賞与", 0, 1}}, 500, 1},
    {"配当賞与", {{"p配当賞与", 0, 1}}, 1300, 1},
    {"利益準備金積立額", {{"p利益準備金積立額", 0, 1}}, 80, 1},
    {"任意積立金積立額", {{"p任意積立金積立額", 0, 1}}, 1500, 1},
    {"積立金取崩額", {{"p積立金取崩額", 0, 1}}, 200, 1},
    // The paid-out amount becomes the own amount plus the posting: 800 → 1,000 ± 7; the own
    // amount is shown and does not move.
    {"株主配当金（利益処分）", {{"p配当金", 200, 1}, {"pZ配当賞与", 200, 1}}, 1000, 0},
    {"役員賞与（利益処分）", {{"p役員賞与", 100, 1}, {"pZ配当賞与", 100, 1}}, 600, 0},
    {"（役員退職金）", {{"p役員退職金", 0, 1}}, 1300, 1},
    {"（助成・給付金収入）", {{"p助成給付金収入", 0, 1}}, 250, 1},
    {"（保険金収入）", {{"p保険金収入", 0, 1}}, 350, 1},
    {"利益準備金積立額（利益処分）", {{"p利益準備金積立額F", 0, 1}}, 100, 1},
    {"任意積立金積立額（利益処分）", {{"p任意積立金積立額F", 0, 1}}, 2000, 1},
    {"積立金取崩額（利益処分）", {{"p積立金取崩額F", 0, 1}}, 300, 1},
    {"中間配当に伴う利益準備金", {{"p中間配当に伴う利益準備金", 0, 1}}, 40, 1},
    // Notes inside a line move the line with them; the note is shown.
    {"兼業商品仕入高", {{"p兼業商品仕入高", 0, 1}, {"p兼業売上原価", 0, 1}}, 5000, 1},
    {"（兼業商品仕入高）", {{"p兼業商品仕入高", 0, 1}, {"p兼業売上原価", 0, 1}}, 5000, 1},
    {"兼業材料費", {{"p兼業材料費", 0, 1}, {"p兼業売上原価", 0, 1}}, 1500, 1},
    {"（兼業材料費）", {{"p兼業材料費", 0, 1}, {"p兼業売上原価", 0, 1}}, 1500, 1},
    {"兼業外注加工費", {{"p兼業外注加工費", 0, 1}, {"p兼業売上原価", 0, 1}}, 2000, 1},
    {"（兼業外注加工費）", {{"p兼業外注加工費", 0, 1}, {"p兼業売上原価", 0, 1}}, 2000, 1},
    {"当期減価償却実施額", {{"p当期減価償却費", 0, 1}, {"p経費", 0, 1}}, 1100, 1},
    {"（当期減価償却実施額）", {{"p当期減価償却費", 0, 1}, {"p経費", 0, 1}}, 1100, 1},
    {"引当金増減額", {{"p引当金増減額", 0, 1}}, 150, 1},
    {"受取手形割引高", {{"p受取手形割引高", 0, 1}}, 900, 1},
    {"交際費", {{"p交際費", 0, 1}, {"p販売費及び一般管理費", 0, 1}}, 700, 1},
    {"（交際費）", {{"p交際費", 0, 1}, {"p販売費及び一般管理費", 0, 1}}, 700, 1},
};

TEST(IncomeStatementPosting, EachLabelMovesItsMembersAndShowsItsBalance) {
    // Loaded once together with the previous statement; every case then works on a copy.
    const auto loaded =
        損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    const auto before = Snapshot(loaded);
    for (const auto& c : kPostingCases) {
        for (int sign : {+1, -1}) {
            // A copy for each sign, so every posting starts from the loaded amounts.
            auto s = loaded;
            // A value no case expects, so a missing write of the balance is caught.
            double balance = -999;
            const std::string context = std::string(c.label) + (sign > 0 ? " +7" : " -7");
            EXPECT_EQ(s.PLKamokuAdd(c.label, 7, sign, balance), 0) << context;
            EXPECT_DOUBLE_EQ(balance, c.balance + sign * 7 * c.balancePerUnit) << context;
            std::vector<Move> moves;
            // Fixed and proportional parts add up: with fixed 200 and sign −1, the dividend moves
            // by 200 − 7 = 193, from 800 to 993.
            for (const auto& e : c.effects)
                moves.push_back({e.name, e.fixed + sign * 7 * e.perUnit});
            ExpectMoves(before, Snapshot(s), moves, context);
        }
    }
}

TEST(IncomeStatementPosting, LabelsItDoesNotPostChangeNothing) {
    const char* const labels[] = {
        "----------",                // a separator is never an account
        "兼業売上内部原価",          // answered by MainasCheck for the reducible amount only
        "労務費",                    // the line is posted as "労務費..."
        "法人税、住民税及び事業税",  // U+3001 instead of U+FF64
        "法人税,住民税及び事業税",
        "うち労務外注費",
        "(うち労務外注費)",  // ASCII brackets
        "株主配当金(利益処分)",
        "完成工事高..",
        "（債務免除益）",
        "（役員報酬）",
        "（社長借入金等）",
        "（特別償却準備金）",
        "調整額",
        "金融費用",
        "売上高計",
        "現金預金",
        "",
    };
    const auto loaded =
        損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    const auto before = Snapshot(loaded);
    // Each rejected label must return -1, keep the balance sentinel and move no member.
    for (const char* label : labels) {
        auto s = loaded;
        double balance = 12345;
        EXPECT_EQ(s.PLKamokuAdd(label, 7, +1, balance), -1) << label;
        EXPECT_EQ(balance, 12345) << label;
        ExpectMoves(before, Snapshot(s), {}, label);
    }
}

TEST(IncomeStatementPosting, DividendsAndBonusesAreSetFromTheirPartsNotAccumulated) {
    auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    double balance = 0;
    // 配当賞与 is rebuilt from its parts on every posting: 800 + 500 plus this posting's 100.
    s.PLKamokuAdd("配当賞与", 100, +1, balance);
    ASSERT_EQ(balance, 1400);  // 800 + 500 + 100
    // The second posting starts again from 800 + 500, giving 1,300 − 30, not 1,400 − 30.
    s.PLKamokuAdd("配当賞与", 30, -1, balance);
    EXPECT_EQ(balance, 1270);  // 800 + 500 − 30: the earlier posting is replaced
    // The combined label does not move the parts themselves.
    EXPECT_EQ(s.p配当金(), 800);
    EXPECT_EQ(s.p役員賞与(), 500);
}

TEST(IncomeStatementPosting, OwnAppropriationPostingsReplaceThePaidOutAmount) {
    auto s = 損益計算書::LoadIncomeStatement(SampleIncomeStatement(), SamplePreviousIncomeStatement());
    double balance = 0;
    // Each own-appropriation posting sets the paid-out dividend to the own 1,000 plus that posting
    // alone.
    s.PLKamokuAdd("株主配当金（利益処分）", 50, +1, balance);
    s.PLKamokuAdd("株主配当金（利益処分）", 20, +1, balance);
    EXPECT_EQ(s.p配当金(), 1020);  // 1,000 + 20: each posting starts again from the own amount
    EXPECT_EQ(s.p配当金F(), 1000);
    // The balance shows the own amount, which neither posting changes.
    EXPECT_EQ(balance, 1000);
}

// MainasCheck picks out the labels this statement posts. The list equals the posting table's
// labels, with 法人税等調整額 left out and 兼業売上内部原価 added.
TEST(IncomeStatementPosting, MainasCheckSendsExactlyTheIncomeStatementLabelsHere) {
    const char* const ours[] = {"完成工事高...",
                                "完成工事高",
                                "兼業売上高",
                                "材料費",
                                "流出原価",
                                "労務費...",
                                "内部原価",
                                "労経費",
                                "（うち労務外注費）",
                                "外注費",
                                "経費",
                                "兼業売上原価",
                                "兼業売上内部原価",
                                "販売費及び一般管理費",
                                "受取利息配当金",
                                "受取利息",
                                "その他営業外収益",
                                "営業外損益",
                                "支払利息割引料",
                                "支払利息",
                                "その他営業外費用",
                                "特別利益",
                                "特別損失",
                                "特別損益",
                                "法人税､住民税及び事業税",
                                "中間配当額",
                                "株主配当金",
                                "株主配当金（利益処分）",
                                "役員賞与",
                                "配当賞与",
                                "役員賞与（利益処分）",
                                "（役員退職金）",
                                "（助成・給付金収入）",
                                "（保険金収入）",
                                "利益準備金積立額",
                                "利益準備金積立額（利益処分）",
                                "任意積立金積立額",
                                "任意積立金積立額（利益処分）",
                                "積立金取崩額",
                                "積立金取崩額（利益処分）",
                                "中間配当に伴う利益準備金",
                                "兼業商品仕入高",
                                "（兼業商品仕入高）",
                                "兼業材料費",
                                "（兼業材料費）",
                                "兼業外注加工費",
                                "（兼業外注加工費）",
                                "当期減価償却実施額",
                                "（当期減価償却実施額）",
                                "引当金増減額",
                                "受取手形割引高",
                                "交際費",
                                "（交際費）"};
    for (const char* label : ours)
        EXPECT_TRUE(損益計算書::MainasCheck(label)) << label;
    const char* const theirs[] = {
        "法人税等調整額",  // posted here when named, but routed to the balance sheet by the check
        "----------",
        "調整額",
        "（債務免除益）",
        "（役員報酬）",
        "金融費用",
        "労務費",
        "法人税、住民税及び事業税",
        "現金預金",
        "その他流動負債.",
        "未処分利益（利益処分）",
        ""};
    for (const char* label : theirs)
        EXPECT_FALSE(損益計算書::MainasCheck(label)) << label;
}

}  // namespace
}  // namespace dorvo
