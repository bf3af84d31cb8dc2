// The summary of the current scheme's result (report 24) for a dataset holding the 57th-period
// figures of the published notice: each row of the page carries the published score. Expected
// numbers are the notice's or worked out by hand from its inputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/ReportBuilder.h"
#include "reports/ReportCatalogue.h"
#include "scoring/current/CurrentTableLoad.h"
#include "storage/Database.h"
#include "support/TempFolder.h"

namespace dorvo::reports {
namespace {

constexpr std::size_t k電気 = 9, k管 = 10, kその他 = 31;

// The 57th period: 電気 962,280 and 管 44,167 (and その他 3,000) in both years, 元請 498,977 and
// 44,000, staff values 58 (ten 一級, four 二級) and 22 (four 一級, one 二級); statements giving the
// notice's eight indicators, equity 282,007 and EBITDA (23,012 + 4,779 and 10,247 + 4,934); W1 from
// 建退共, 退職金 and 法定外労災, 57 years in business, 防災協定, three 二級 accountants, ISO 9001;
// review base date 2024-03-31 (平成36年).
PeriodRecord Notice57Record() {
    PeriodRecord r;
    CompanyInfoRow& c = r.company;
    c.会社名 = "公表例電設株式会社";
    c.期初年 = 35, c.期初月 = 4, c.更新月 = 1, c.期末年 = 36, c.期末月 = 3, c.更新日 = 31;
    c.審査基準年 = 36, c.審査基準月 = 3, c.審査基準日 = 31;
    c.営業年度 = 57;
    r.works.resize(3);
    for (std::size_t slot : {0, 1}) {
        r.works[slot].blocks[k電気].completed = 962280;
        r.works[slot].blocks[k管].completed = 44167;
        r.works[slot].blocks[kその他].completed = 3000;
    }
    r.works[0].blocks[k電気].applied = 1;
    r.works[0].blocks[k管].applied = 1;
    r.income.resize(2);
    IncomeStatementRow& i1 = r.income[0];
    i1.売上高計 = 1116300, i1.支払利息割引料 = 4000, i1.受取利息配当金 = 517, i1.売上総利益合計 = 245429;
    i1.営業利益 = 23012, i1.経常利益 = 20841, i1.当期減価償却 = 4779, i1.法人税住民税及び事業税 = 5000;
    IncomeStatementRow& i2 = r.income[1];
    i2.営業利益 = 10247, i2.経常利益 = 8000, i2.当期減価償却 = 4934, i2.法人税住民税及び事業税 = 2000;
    r.balance.resize(2);
    BalanceSheetRow& b1 = r.balance[0];
    b1.資産合計 = 827780, b1.流動負債合計 = 400000, b1.固定負債合計 = 145773, b1.資本合計 = 282007;
    b1.固定資産合計 = 207337, b1.利益準備金 = 10000, b1.任意積立金 = 200000, b1.当期末処分利益 = 33600;
    b1.未完工事受入金 = 60846;
    r.balance[1].資産合計 = 800000;
    CurrentSchemeRow& s = r.currentScheme;
    s.workTypes[k電気].元請完成工事高 = {498977, 498977, 0};
    s.workTypes[k電気].一級 = 10, s.workTypes[k電気].二級 = 4;
    s.workTypes[k管].元請完成工事高 = {44000, 44000, 0};
    s.workTypes[k管].一級 = 4, s.workTypes[k管].二級 = 1;
    s.建設業退職金共済 = 1, s.退職一時金企業年金 = 1, s.法定外労災 = 1, s.防災協定 = 1;
    s.二級登録経理試験合格者数 = 3, s.ISO9001 = 1;
    return r;
}

// The texts standing on the row of the text `label` (the same height), left to right, the label
// itself left out.
std::vector<std::string> RowOf(const Page& page, const std::string& label) {
    const TextItem* found = nullptr;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == label)
            found = t;
    }
    if (!found)
        return {"no text " + label};
    std::vector<const TextItem*> row;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item);
            t && t != found && std::abs(t->y - found->y) < 1e-9 && t->x > found->x)
            row.push_back(t);
    }
    std::sort(row.begin(), row.end(), [](const TextItem* a, const TextItem* b) { return a->x < b->x; });
    std::vector<std::string> texts;
    for (const TextItem* t : row)
        texts.push_back(t->text);
    return texts;
}

bool HasTextContaining(const Page& page, const std::string& part) {
    return std::any_of(page.items.begin(), page.items.end(), [&part](const PageItem& item) {
        const auto* t = std::get_if<TextItem>(&item);
        return t && t->text.find(part) != std::string::npos;
    });
}

class CurrentSchemeSummaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_.DataBaseName(test::BuiltReferenceDb());
        ASSERT_EQ(store_.ClsInitalize(), 0);
        auto db = Database::Open(test::BuiltReferenceDb(), OpenMode::ReadOnly);
        std::vector<TableProblem> problems;
        currentTables_ = current::ReadCurrentTables(db, problems);
        ASSERT_TRUE(problems.empty());
    }
    ReportSource Source(const current::CurrentScheme* current) {
        ReportSource source{record_, store_, ReviewOptions{}, authorities_};
        source.currentScheme = current;
        return source;
    }

    PeriodRecord record_ = Notice57Record();
    Class経審Tables_Serach store_;
    current::CurrentTableSet currentTables_;
    AuthorityNames authorities_;
};

TEST_F(CurrentSchemeSummaryTest, EveryRowCarriesThePublishedScores) {
    const current::CurrentScheme current{currentTables_, {}};
    const ReportOutcome out = BuildReport(kCurrentSummaryCode, Source(&current));
    ASSERT_FALSE(out.refused) << out.refused->text;
    ASSERT_EQ(out.document.pages.size(), 1u);
    const Page& page = out.document.pages[0];
    EXPECT_TRUE(HasTextContaining(page, "試算"));
    EXPECT_TRUE(HasTextContaining(page, "通知書ではありません"));
    EXPECT_TRUE(HasTextContaining(page, "P = 0.25×X1 + 0.15×X2 + 0.20×Y + 0.25×Z + 0.15×W"));
    EXPECT_TRUE(HasTextContaining(page, "公表例電設株式会社"));

    struct Row {
        const char* label;
        std::vector<std::string> texts;
    };
    // Work types: average, X1, prime-contract average, staff value (6 × 0 + 5 × 一級 + 2 × 二級),
    // Z1, Z2, Z, P. その他 is scored on its completed works alone.
    const Row rows[] = {
        {"電気", {"962,280", "998", "498,977", "58", "981", "1090", "1002", "941"}},
        {"管", {"44,167", "633", "44,000", "22", "772", "728", "763", "790"}},
        {"X21", {"自己資本額", "282,007", "795"}},
        {"X22", {"利払前税引前償却前利益", "21,486", "651"}},
        {"X2", {"（X21＋X22）÷２", "723"}},
        // Each indicator within its cap and floor: as computed and as held the same.
        {"純支払利息比率", {"%", "0.312", "0.312"}},
        {"負債回転期間", {"か月", "5.867", "5.867"}},
        {"総資本売上総利益率", {"%", "30.155", "30.155"}},
        {"売上高経常利益率", {"%", "1.867", "1.867"}},
        {"自己資本対固定資産比率", {"%", "136.014", "136.014"}},
        {"自己資本比率", {"%", "34.068", "34.068"}},
        {"営業キャッシュフロー（絶対額）", {"億円", "0.462", "0.462"}},
        {"利益剰余金（絶対額）", {"億円", "2.436", "2.436"}},
        {"A（経営状況点数）", {"1.13"}},
        {"評点（Y）", {"772"}},
        {"W1 担い手の育成及び確保の状況", {"45"}},
        {"W2 建設業の営業継続の状況", {"60"}},
        {"W3 防災活動への貢献の状況", {"20"}},
        {"W4 法令遵守の状況", {"0"}},
        {"W5 建設業の経理の状況", {"6"}},
        {"W6 研究開発の状況", {"0"}},
        {"W7 建設機械の保有の状況", {"0"}},
        {"W8 国際規格等の登録の状況", {"5"}},
        {"営業年数", {"60"}},
        {"合計（素点）", {"136"}},
        {"評点（W）", {"1190"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RowOf(page, r.label), r.texts) << r.label;
}

TEST_F(CurrentSchemeSummaryTest, WithoutTheCurrentTablesItIsRefusedAndTheFooterNamesOnlyCurrentTables) {
    ASSERT_NE(FindReport(kCurrentSummaryCode), nullptr);
    EXPECT_TRUE(FindReport(kCurrentSummaryCode)->printsScores);
    const ReportOutcome refused = BuildReport(kCurrentSummaryCode, Source(nullptr));
    ASSERT_TRUE(refused.refused);
    EXPECT_EQ(refused.refused->text,
              "現行基準 試算: 現行基準の評点テーブルが読み込まれていないため、試算を作成できません。");
    EXPECT_TRUE(refused.document.pages.empty());

    // A provisional current table the result did not use (the skill table, without skilled
    // workers) is not named; one it used is, and none of the older scheme is.
    const current::CurrentScheme current{currentTables_, {"現行W知識技能", "現行X1"}};
    const ReportOutcome out = BuildReport(kCurrentSummaryCode, Source(&current));
    ASSERT_FALSE(out.refused);
    const Page& page = out.document.pages[0];
    const auto lines = std::count_if(page.items.begin(), page.items.end(), [](const PageItem& item) {
        const auto* t = std::get_if<TextItem>(&item);
        return t && t->text.find("暫定の評点テーブル") != std::string::npos;
    });
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(HasTextContaining(page, "暫定の評点テーブル（現行X1）で計算しています。"));
}

}  // namespace
}  // namespace dorvo::reports
