// The report pages as built, item by item: positions in millimetres from the left and bottom
// edges of the design page, the figures against the review result computed on its own.
#include <gtest/gtest.h>

#include "base/NumberMask.h"
#include "dataset/DatasetLoader.h"
#include "reports/AnalyticStatementsReport.h"
#include "reports/BreakEvenReport.h"
#include "reports/CashFlowReport.h"
#include "reports/DiagnosisCharts.h"
#include "reports/JournalSlipsReport.h"
#include "journal/Slip.h"
#include "reports/LicenceLine.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportBuilder.h"
#include "scoring/MitigationList.h"
#include "scoring/ReviewResult.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo::reports {
namespace {

// Every text item, its anchor point and size.
struct Found {
    double x, y, size;
    Anchor anchor;
};

std::vector<Found> Texts(const Page& page, const std::string& text) {
    std::vector<Found> out;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text)
            out.push_back({t->x, t->y, t->size, t->anchor});
    }
    return out;
}

// A text expected at a place of a page.
struct Amount {
    double x, y;
    const char* text;
};

// The text standing at (x, y), or "" when none.
std::string TextAt(const Page& page, double x, double y) {
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item);
            t && std::abs(t->x - x) < 1e-9 && std::abs(t->y - y) < 1e-9)
            return t->text;
    }
    return "";
}

class ReportPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_.DataBaseName(test::BuiltReferenceDb());
        ASSERT_EQ(store_.ClsInitalize(), 0);
        loaded_ = LoadDataset(test::SampleSelection(file_, 3), LoadCause::Switch);
        auto db = Database::Open(file_, OpenMode::ReadOnly);
        authorities_ = ReadAuthorityNames(db);
    }
    ReportOutcome Build(int code, ReviewOptions options = {}) {
        return BuildReport(code, {loaded_.record, store_, options, authorities_});
    }
    ReviewResult Review(ReviewOptions options) {
        PeriodRecord copy = loaded_.record;
        return ComputeReviewResult(store_, options, ReviewInputsOf(copy));
    }

    test::TempFolder tmp_;
    std::filesystem::path file_ = test::MakeSampleCompany(tmp_.Path());
    Class経審Tables_Serach store_;
    LoadedDataset loaded_;
    AuthorityNames authorities_;
};

TEST_F(ReportPagesTest, TheNoticeHasItsFixedTextsWhereTheLayoutPutsThem) {
    const auto out = Build(13);
    ASSERT_FALSE(out.refused) << out.refused->text;
    ASSERT_EQ(out.document.pages.size(), 1u);
    const Page& page = out.document.pages[0];
    struct Case {
        const char* text;
        double x, y, size;
        Anchor anchor;
    };
    const Case cases[] = {
        {"経営事項審査結果通知書", 116.0, 251.0, 12, Anchor::Centre},
        {"総合評点　P=0.35X1+0.1X2+0.2Y+0.2Z+0.15W", 104.0, 194.0, 9, Anchor::Centre},
        {"〔金額単位：千円〕", 219.0, 194.0, 7, Anchor::Centre},
        {"経営に関する客観的事項の審査結果を通知します。", 281.0, 55.0, 8, Anchor::Centre},
        {"長野県知事    許可  第012345号", 115.0, 242.5, 7, Anchor::TopLeft},
        {"〒 380-0836", 43.0, 236.0, 8, Anchor::TopLeft},
        {"株式会社 山河建設", 43.0, 221.0, 8, Anchor::TopLeft},
        {"026-234-5678", 175.0, 226.5, 7, Anchor::Right},
        {"基準決算以前の決算", 91.0, 177.0, 5, Anchor::Centre},
        {"2 年平均", 141.5, 177.0, 7, Anchor::Centre},
        {"実データ", 343.0, 25.0, 10, Anchor::Right},
    };
    for (const auto& c : cases) {
        const auto found = Texts(page, c.text);
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_DOUBLE_EQ(found[0].x, c.x) << c.text;
        EXPECT_DOUBLE_EQ(found[0].y, c.y) << c.text;
        EXPECT_DOUBLE_EQ(found[0].size, c.size) << c.text;
        EXPECT_EQ(found[0].anchor, c.anchor) << c.text;
    }
    // The three footnotes from 27 mm down, 4 mm apart, at 18 mm.
    EXPECT_EQ(TextAt(page, 18.0, 27.0).rfind("●「基準決算」以前の欄に「＊１」", 0), 0u);
    EXPECT_EQ(TextAt(page, 18.0, 23.0).rfind("●「評点（Ｚ）」及び「建設業従事職員数」", 0), 0u);
    EXPECT_EQ(TextAt(page, 18.0, 19.0).rfind("●「自己資本」の欄に「＊３」", 0), 0u);
    // 完成工事高 1,004,000 of 売上高計 1,016,000 (the sample's 48期): 98.818… shows 98.8.
    EXPECT_EQ(TextAt(page, 170.0, 214.5), "98.8");
    // Without the two-period staff basis there is no *2 beside 評点(Ｚ).
    EXPECT_TRUE(Texts(page, "*2").empty());
}

TEST_F(ReportPagesTest, TheNoticeWorkTypeRowsCarryTheReviewFigures) {
    for (const std::int16_t average : {0, 1}) {
        const ReviewOptions options{average, 0, 1};
        const Page page = Build(13, options).document.pages.at(0);
        const ReviewResult r = Review(options);
        for (const auto& s : r.workTypes) {
            const double y = 172.0 - 4.0 * s.index - 2.0;  // the middle of the work type's row
            EXPECT_EQ(TextAt(page, 76.0, y), FormatMask(s.P, "###0")) << s.workType;
            EXPECT_EQ(TextAt(page, 166.0, y), FormatMask(s.X1, "###0")) << s.workType;
            EXPECT_EQ(TextAt(page, 229.0, y), FormatMask(s.Z, "###0")) << s.workType;
        }
        // 土木一式 (row 1, y 170): twelve-month years 468,000, 445,000 and, three years back,
        // 415,000 (the six-month 46期 of 205,000 with half of 45期's 420,000).
        const std::string earlier = average == 1 ? "430,000" : "445,000";  // (445,000 + 415,000) / 2
        const std::string mean = average == 1 ? "442,667" : "456,500";     // (430,000 × 2 + 468,000) / 3
        EXPECT_EQ(TextAt(page, 101.0, 170.0), earlier);
        EXPECT_EQ(TextAt(page, 126.0, 170.0), "468,000");
        EXPECT_EQ(TextAt(page, 151.0, 170.0), mean);
        EXPECT_EQ(TextAt(page, 91.0, 177.0), average == 1 ? "*1基準決算以前の決算" : "基準決算以前の決算");
        EXPECT_EQ(TextAt(page, 141.5, 177.0), average == 1 ? "3 年平均" : "2 年平均");
        EXPECT_EQ(TextAt(page, 223.0, 176.0), "*2");
    }
}

// The header block: one row per item 4 mm apart, each figure on its label's line; the review date
// as one text. The totals row adds the technical staff of the sample's 48期 per grade: 1級 8 + 6 +
// 0 + 2 + 2 + 1 = 19, 2級 5 + 4 + 3 + 2 + 3 + 2 = 19, その他 3 + 2 + 2 + 0 + 1 + 1 = 9.
TEST_F(ReportPagesTest, TheNoticeHeaderSetsEachFigureOnItsLabelsLineAndTheTotalsRowIsFull) {
    const Page page = Build(13).document.pages.at(0);
    EXPECT_EQ(TextAt(page, 135.0, 236.0), "平成18年 9月30日");
    struct Case {
        const char* label;
        double labelX, y;
        const char* figure;
        double figureX;
    };
    const Case cases[] = {
        {"電　　  話  　　番  　　号", 119.0, 226.5, "026-234-5678", 175.0},
        {"市　区　町　村　コ　ー　ド", 117.0, 222.5, "", 170.0},  // the code is not kept in the data file
        {"資本金", 117.0, 218.5, "50,000", 170.0},
        {"完成工事高／売上高（％）", 117.0, 214.5, "98.8", 170.0},
        {"行   政   庁   記   入   欄", 117.0, 210.5, "", 170.0},
    };
    for (const Case& c : cases) {
        const auto label = Texts(page, c.label);
        ASSERT_EQ(label.size(), 1u) << c.label;
        EXPECT_EQ(label[0].anchor, Anchor::Left) << c.label;
        EXPECT_DOUBLE_EQ(label[0].x, c.labelX) << c.label;
        EXPECT_DOUBLE_EQ(label[0].y, c.y) << c.label;
        EXPECT_EQ(TextAt(page, c.figureX, c.y), c.figure) << c.label;
    }
    const Amount totals[] = {{101.0, 40.0, "952,000"}, {126.0, 40.0, "1,004,000"}, {151.0, 40.0, "978,000"},
                             {181.0, 40.0, "19"},      {197.0, 40.0, "19"},        {213.0, 40.0, "9"}};
    for (const Amount& a : totals) EXPECT_EQ(TextAt(page, a.x, a.y), a.text) << a.x;
}

TEST(LicenceLines, TheAuthorityFollowsTheCodeAndHokkaidoHasItsBranch) {
    const AuthorityNames names = {{"00", "国土交通大臣"}, {"13", "東京都知事"}, {"01", "北海道知事"}};
    struct Case {
        const char* address;
        const char* code;
        const char* line;
    };
    const Case cases[] = {
        {"東京都千代田区", "00", "国土交通大臣    許可  第012345号"},
        {"長野県長野市", "13", "東京都知事    許可  第012345号"},
        {"北海道札幌市", "01  5", "北海道知事    許可    第012345号"},  // the third character is a blank
        {"北海道旭川市", "015", "北海道知事    許可   5第012345号"},
        {"長野県長野市", "", "    許可  第012345号"},
        {"長野県長野市", "99", "    許可  第012345号"},
    };
    for (const auto& c : cases) {
        CompanyInfoRow company;
        company.住所1 = c.address;
        company.大臣知事コードA = c.code;
        company.許可番号A = "012345";
        EXPECT_EQ(LicenceLine(company, names), c.line) << c.address << " " << c.code;
    }
}

TEST_F(ReportPagesTest, EachCombinationOfTheMitigationListIsTheReviewWithItsOptions) {
    PeriodRecord copy = loaded_.record;
    const auto results = MitigationList(store_, ReviewInputsOf(copy));
    ASSERT_EQ(results.size(), kMitigationCombinations.size());
    bool equityMatters = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        PeriodRecord alone = loaded_.record;
        const ReviewResult r = ComputeReviewResult(store_, kMitigationCombinations[i], ReviewInputsOf(alone));
        EXPECT_EQ(results[i].options, kMitigationCombinations[i]);
        EXPECT_DOUBLE_EQ(results[i].x2.X2, r.x2.X2) << i;
        EXPECT_DOUBLE_EQ(results[i].x2.equity, r.x2.equity) << i;
        EXPECT_DOUBLE_EQ(results[i].w.W, r.w.W) << i;
        ASSERT_EQ(results[i].workTypes.size(), r.workTypes.size());
        for (std::size_t k = 0; k < r.workTypes.size(); ++k) {
            EXPECT_DOUBLE_EQ(results[i].workTypes[k].P, r.workTypes[k].P) << i << " " << k;
        }
        if (i > 0 && results[i].options.jikoshn == 1)
            equityMatters |= results[i].x2.equity != results[i - 1].x2.equity;
    }
    EXPECT_TRUE(equityMatters);  // the sample's two periods differ in equity
}

TEST_F(ReportPagesTest, TheMitigationListMarksEveryTiedBestP) {
    const auto out = Build(17);
    ASSERT_FALSE(out.refused);
    const Page& page = out.document.pages.at(0);
    EXPECT_EQ(Texts(page, "激変緩和措置による総合評点一覧表").at(0).y, 250.0);
    const auto results = [&] {
        PeriodRecord copy = loaded_.record;
        return MitigationList(store_, ReviewInputsOf(copy));
    }();
    // Per listed work type and combination: the P texts of its column, ◎ exactly where the
    // combination's P is the highest of the eight (ties all marked).
    int marked = 0;
    for (std::size_t k = 0; k < results[0].workTypes.size(); ++k) {
        const WorkTypeScore& first = results[0].workTypes[k];
        if (first.index == 31)
            continue;  // その他 is not listed
        float best = 0;
        for (const auto& r : results)
            best = std::max(best, static_cast<float>(r.workTypes[k].P));
        for (std::size_t g = 0; g < results.size(); ++g) {
            const double P = results[g].workTypes[k].P;
            const bool top = static_cast<float>(P) == best;
            marked += top ? 1 : 0;
            EXPECT_EQ(TextAt(page, 52.5 + 36.0 * g + 6.0, 209.0 - 4.0 * first.index),
                      (top ? "◎" : "") + FormatMask(P, "##0"))
                << first.workType << " combination " << g + 1;
        }
    }
    EXPECT_GT(marked, 6) << "the sample has ties for the best P";
    EXPECT_TRUE(Texts(page, "その他").empty());
}

// The equity row under the work types (31 rows of 4 mm from 209 mm: its middle at 85 mm), each
// combination centred on its group of 36 mm from 52.5 mm: 177,339 on the base date (182,339 −
// 3,000 − 2,000), 174,796 for the two-period average ((177,339 + 172,252) ÷ 2 = 174,795.5, half
// away from zero); amounts grouped as everywhere else.
TEST_F(ReportPagesTest, TheMitigationListPrintsTheEquityGrouped) {
    const Page page = Build(17).document.pages.at(0);
    EXPECT_EQ(TextAt(page, 22.5 + 1, 85), "自己資本額");
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(TextAt(page, 70.5 + 36.0 * g, 85), g % 2 == 0 ? "177,339" : "174,796") << "combination " << g + 1;
}

// The lowest point of a text, its lines taken 1.2 times their size high (1 pt = 0.3528 mm).
double TextBottom(const TextItem& t) {
    const auto lines = static_cast<double>(std::count(t.text.begin(), t.text.end(), '\n') + 1);
    const double height = t.size * 0.3528 * 1.2 * lines;
    if (t.anchor == Anchor::Vertical)
        return t.y - t.size * 0.3528 * 1.2 * static_cast<double>(t.text.size()) / 3;  // 3 bytes a character
    return t.anchor == Anchor::TopLeft || t.anchor == Anchor::Spread ? t.y - height : t.y - height / 2;
}

// A copy of the reference database in which every score table is official but `provisional`
// (none when empty), loaded into `store`.
void LoadTables(const std::filesystem::path& folder, const std::string& provisional, Class経審Tables_Serach& store) {
    const auto reference = folder / (provisional + "reference.qzd");
    test::CopyReference(reference);
    test::Execute(reference, "UPDATE reference_status SET status = 'exact'");
    if (!provisional.empty())
        test::Execute(reference, "UPDATE reference_status SET status = 'placeholder' WHERE table_name = '" + provisional + "'");
    store.DataBaseName(reference);
    ASSERT_EQ(store.ClsInitalize(), 0);
}

// The notice, the mitigation list, the proposal and the joint-venture notice say on every page,
// boxed in the footer band below everything else, that a score table is provisional while one
// is; the pages without scores never do.
TEST_F(ReportPagesTest, PagesWithScoresSayWhenAScoreTableIsProvisional) {
    const std::string line = "暫定の評点テーブル（Z）で計算しています。この結果は正式な評点ではありません。";
    struct Case {
        int code;
        bool scores;
    };
    const Case cases[] = {{13, true}, {17, true}, {kProposalCode, true}, {9, false}, {kDiagnosisBalanceCode, false}};
    for (const std::string provisional : {"Z", ""}) {
        Class経審Tables_Serach store;
        LoadTables(tmp_.Path(), provisional, store);
        ASSERT_EQ(store.ProvisionalTables(), provisional.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Z"});
        std::vector<std::pair<int, Page>> pages;
        for (const Case& c : cases) {
            const auto out = BuildReport(c.code, {loaded_.record, store, {}, authorities_});
            ASSERT_FALSE(out.refused) << c.code;
            ASSERT_EQ(out.document.pages.size(), 1u) << c.code;
            pages.emplace_back(c.scores ? c.code : 0, out.document.pages[0]);
        }
        const ReviewResult jv = Review({});
        const auto notice = BuildJointVentureReport(21, {jv, nullptr, authorities_, store.ProvisionalTables()});
        pages.emplace_back(21, notice.document.pages.at(0));
        for (const auto& [code, page] : pages) {
            const bool said = code != 0 && !provisional.empty();
            int mentions = 0;
            for (const auto& item : page.items) {
                if (const auto* t = std::get_if<TextItem>(&item); t && t->text.find("暫定") != std::string::npos)
                    ++mentions;
            }
            EXPECT_EQ(mentions, said ? 1 : 0) << code << " " << provisional;
            if (!said)
                continue;
            const TextItem* stamp = nullptr;
            for (const auto& item : page.items) {
                if (const auto* t = std::get_if<TextItem>(&item); t && t->text == line)
                    stamp = t;
            }
            ASSERT_TRUE(stamp) << code;
            // Centred on 93 mm at 7 mm, fitted within 150 mm (18 to 168 mm), boxed.
            EXPECT_EQ(stamp->x, 93.0);
            EXPECT_EQ(stamp->y, 7.0);
            EXPECT_EQ(stamp->anchor, Anchor::Centre);
            EXPECT_EQ(stamp->fitWidth, 150.0);
            EXPECT_NE(stamp->box, 0);
            // Nothing else reaches into the band below 12 mm.
            for (const auto& item : page.items) {
                double low = 1e9;
                if (const auto* t = std::get_if<TextItem>(&item); t && t != stamp)
                    low = TextBottom(*t);
                if (const auto* l = std::get_if<LineItem>(&item))
                    low = std::min(l->y1, l->y2);
                if (const auto* r = std::get_if<RectItem>(&item))
                    low = r->y;
                EXPECT_GE(low, 12.0) << code;
            }
        }
    }
}

TEST_F(ReportPagesTest, TheTaxTableShowsTheRealDatasComputationsWorkedByHand) {
    ReportSource source{loaded_.record, store_, {}, authorities_};
    EXPECT_EQ(BuildReport(7, source).refused->text, "帳票のデータがありません。") << "no dataset named";
    source.selection = &loaded_.selection;
    const auto out = BuildReport(7, source);
    ASSERT_FALSE(out.refused) << out.refused->text;
    const Page& page = out.document.pages.at(0);
    const auto middle = [](int row) { return 217 - 4.5 * (row - 1) - 2.25; };
    // 48期: profit 52,100, 交際費 2,400 of which 480 not deductible, taxable 52,580; corporation
    // 15,134, enterprise 5,010, inhabitant 3,132, total 23,276 = 44.68 % of the profit.
    struct Case {
        double x;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {118, 1, "52,100"},  {118, 2, "480"},     {118, 16, "52,580"}, {118, 18, "15,134"},
        {118, 19, "5,010"},  {118, 20, "3,132"},  {118, 21, "23,276"}, {118, 22, "44.68 %"},
        {145, 21, "23,276"}, {118, 33, "23,276"}, {118, 10, ""},       {145, 10, "0"},
        {172, 21, ""},       {199, 21, ""},  // the simulation columns stay empty for real data
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAt(page, c.x, middle(c.row)), c.text) << c.x << " row " << c.row;
    EXPECT_EQ(Texts(page, "[法人課税の概算実効税額表]").at(0).x, 112.5);
    EXPECT_EQ(TextAt(page, 20, middle(2)), "交際費の不算入額");
}

// 法人住民税 of 48期: 15,134 × 20.7 % = 3,132.738, printed 3,132 (row 20); the note says the
// taxes are cut to whole thousands, as they are.
TEST_F(ReportPagesTest, TheTaxNoteSaysTheTaxesAreCutToWholeThousands) {
    ReportSource source{loaded_.record, store_, {}, authorities_};
    source.selection = &loaded_.selection;
    const Page page = BuildReport(7, source).document.pages.at(0);
    EXPECT_EQ(TextAt(page, 118, 217 - 4.5 * 19 - 2.25), "3,132");
    EXPECT_EQ(Texts(page, "①年間税額（千円未満切捨て）です").size(), 1u);
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            EXPECT_EQ(t->text.find("四捨五入"), std::string::npos) << t->text;
        }
    }
}

TEST(AnalyticStatementsDates, DaysBeforeAndThePreviousPeriodsRange) {
    struct Case {
        EraDate date, before;
    };
    for (const Case& c : std::vector<Case>{{{17, 10, 1}, {17, 9, 30}},
                                           {{17, 1, 1}, {16, 12, 31}},
                                           {{16, 3, 1}, {16, 2, 29}},  // 2004 is a leap year
                                           {{17, 3, 1}, {17, 2, 28}}}) {
        const EraDate d = DayBefore(c.date);
        EXPECT_EQ(EraDateText(d), EraDateText(c.before)) << EraDateText(c.date);
    }
    EXPECT_EQ(EraDateText({7, 4, 1}), "平成07年 4月 1日");
    EXPECT_EQ(EraDateText({18, 12, 31}), "平成18年12月31日");

    CompanyInfoRow base, previous;
    base.key.ﾀｲﾄﾙ = previous.key.ﾀｲﾄﾙ = "実データ";
    base.期初年 = 17, base.期初月 = 4, base.更新月 = 1, base.期末年 = 18, base.期末月 = 3, base.更新日 = 31;
    // A stored six-month previous period of the same title is taken as it is.
    previous.期初年 = 16, previous.期初月 = 10, previous.更新月 = 1;
    previous.期末年 = 17, previous.期末月 = 3, previous.更新日 = 31;
    PeriodRange r = PreviousPeriodRange(base, previous);
    EXPECT_EQ(EraDateText(r.start), "平成16年10月 1日");
    EXPECT_EQ(EraDateText(r.end), "平成17年 3月31日");
    // Another title (a simulation's) or no end date: the twelve months before the base period.
    previous.key.ﾀｲﾄﾙ = "ｼﾐｭﾚｰｼｮﾝ-001";
    r = PreviousPeriodRange(base, previous);
    EXPECT_EQ(EraDateText(r.start), "平成16年 4月 1日");
    EXPECT_EQ(EraDateText(r.end), "平成17年 3月31日");
    // Base from 1 March 2004: the previous period ends on 29 February, its start a year earlier
    // plus a day (28 February 2003 + 1 day).
    base.期初年 = 16, base.期初月 = 3;
    r = PreviousPeriodRange(base, CompanyInfoRow{});
    EXPECT_EQ(EraDateText(r.start), "平成15年 3月 1日");
    EXPECT_EQ(EraDateText(r.end), "平成16年 2月29日");
}

// The sample's 48期 (平成17年10月1日 to 平成18年9月30日) beside 47期, amounts as stored.
TEST_F(ReportPagesTest, TheAnalyticStatementsPageSetsEachBlockBesideThePeriodBefore) {
    const auto out = Build(kAnalyticStatementsCode);
    ASSERT_FALSE(out.refused);
    ASSERT_EQ(out.document.pages.size(), 1u);
    const Page& page = out.document.pages[0];
    // Headings: the balance sheet at the period's end and the day before its start, the income
    // statement and the appropriation over the stored ranges.
    EXPECT_EQ(TextAt(page, 80.5, 219), "基準決算\n \n平成18年 9月30日現在");
    EXPECT_EQ(TextAt(page, 51.5, 219), "基準決算\nの前期\n平成17年 9月30日現在");
    EXPECT_EQ(TextAt(page, 256.5, 219), "基準決算\n \n自 平成17年10月 1日\n至 平成18年 9月30日");
    EXPECT_EQ(TextAt(page, 227.5, 219), "基準決算\nの前期\n自 平成16年10月 1日\n至 平成17年 9月30日");
    EXPECT_EQ(TextAt(page, 316.5, 219), "基準決算\nの前期\n自 平成16年10月 1日\n至 平成17年 9月30日");
    EXPECT_EQ(TextAt(page, 10, 217), "科目");
    EXPECT_EQ(TextAt(page, 22.5, 225), "期別");
    // Rows 5.8 mm apart below the 16 mm heading row, amounts 2.5 mm below a row's top: the
    // previous period at 56 mm, the base period at 85 mm from the block's left edge.
    for (const Amount& a : std::vector<Amount>{
             {64, 196.9, "216,802"},     // 現金預金, row 3: 227 − 16 − 2 × 5.8 = 199.4
             {93, 196.9, "220,318"},
             {64, 28.7, "682,440"},      // 資産合計, row 32: 211 − 31 × 5.8 = 31.2
             {93, 28.7, "698,915"},
             {180, 28.7, "698,915"},     // 負債・資本合計 of the liabilities block at 95 mm
             {240, 202.7, "952,000"},    // 完成工事高, row 2 of the income statement at 184 mm
             {269, 202.7, "1,004,000"},
         }) {
        EXPECT_EQ(TextAt(page, a.x, a.y), a.text) << a.x << " " << a.y;
    }
    EXPECT_EQ(TextAt(page, 10.5, 198.4), "現金預金");                 // spread from 2.5 mm, 1 mm lower
    EXPECT_EQ(TextAt(page, 22.5, 28.7), "資産合計");                  // centred on 14.5 mm
    EXPECT_EQ(TextAt(page, 9, 202.7), "流動資産");                    // a heading 1 mm in, on the amounts' line
    EXPECT_EQ(TextAt(page, 275.5, 207), "当期未処分利益");            // appropriation: 3 mm lower
    EXPECT_EQ(TextAt(page, 274, 147.5), "兼業商品仕入高");            // notes: 3 mm below 153 mm
    EXPECT_NEAR(Texts(page, "貸借対照表").at(0).y, 232.8, 1e-9);
    EXPECT_EQ(Texts(page, "（金額単位：千円）").size(), 4u);
    EXPECT_TRUE(Texts(page, "[貸借が一致していません。]").empty());

    // An unbalanced base period says so twice.
    loaded_.record.balance[0].資産合計 += 1;
    const Page unbalanced = Build(kAnalyticStatementsCode).document.pages.at(0);
    const auto marks = Texts(unbalanced, "[貸借が一致していません。]");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].x, 8.0);
    EXPECT_EQ(marks[0].y, 217.0);
    EXPECT_EQ(marks[1].x, 200.0);
    EXPECT_EQ(marks[1].y, 221.0);
}

// A label beside amounts stands on the amounts' line (2.5 mm below its row's top) and within its
// 29 mm cell: row r of a block with a heading row starts 227 − 16 − 5.8 × (r − 1) mm down, the notes'
// row r 150 − 5.8 × (r − 1).
TEST_F(ReportPagesTest, TheAnalyticStatementsLabelsStandOnTheirAmountsLineInsideTheirCells) {
    const Page page = Build(kAnalyticStatementsCode).document.pages.at(0);
    struct Case {
        const char* label;
        double blockLeft, x, line;
        const char* base;  // the base period's amount at 85 mm from the block's left edge
    };
    const Case cases[] = {
        {"販売費及び一般管理費", 184, 185, 133.1, "86,360"},  // row 14 of the income statement
        {"特別利益", 184, 186.5, 86.7, "300"},                  // row 22
        {"特別損失", 184, 186.5, 80.9, "1,200"},                // row 23
        {"（資本の部）", 95, 97.5, 86.7, ""},                   // row 22 of the liabilities
        {"その他資本剰余金", 95, 97.5, 69.3, "0"},              // row 25
        {"兼業商品仕入高", 273, 274, 147.5, "5,040"},           // the notes' first row
        {"保険金収入", 273, 274, 66.3, "0"},                    // and their fifteenth
    };
    for (const Case& c : cases) {
        const TextItem* label = nullptr;
        for (const auto& item : page.items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (t && t->text == c.label && std::abs(t->x - c.x) < 1e-9) label = t;
        }
        ASSERT_TRUE(label) << c.label;
        EXPECT_EQ(label->anchor, Anchor::Left) << c.label;
        EXPECT_NEAR(label->y, c.line, 1e-9) << c.label;
        EXPECT_LE(label->x + label->fitWidth, c.blockLeft + 29 - 0.5) << c.label << " reaches its cell's rule";
        EXPECT_EQ(TextAt(page, c.blockLeft + 85, label->y), c.base) << c.label;
    }
}

// The cash flow of 48期: the first column explains 47期 from 46期 (read from 47期's real data),
// the second 48期 from 47期, the third a simulation's own 48期; amounts as stored.
TEST_F(ReportPagesTest, TheCashFlowPageSetsThePeriodBeforeTheBaseAndASimulationSideBySide) {
    const auto previous = LoadPreviousRealData(test::SampleSelection(file_, 3));
    ASSERT_TRUE(previous);
    const DatasetSelection real = test::SampleSelection(file_, 3);
    ReportSource source{loaded_.record, store_, {}, authorities_};
    source.selection = &real;
    source.previousRealRecord = &previous->record;
    auto out = BuildReport(kCashFlowCode, source);
    ASSERT_FALSE(out.refused);
    const Page& page = out.document.pages.at(0);
    EXPECT_EQ(TextAt(page, 67, 230), "[簡易キャッシュ・フロー計算書]");
    EXPECT_EQ(TextAt(page, 105, 221), "基準決算の前期\n平成17年 9月30日");
    EXPECT_EQ(TextAt(page, 135, 221), "基準決算\n平成18年 9月30日");
    // Row i stands 4.5 mm × (i − 1) below 221 mm, amounts 2.5 mm below its top.
    const std::vector<Amount> realColumns = {
        {117, 214, "29,052"},   // (1)当期純利益, row 2: 47期's 当期利益
        {146, 214, "30,739"},   // 48期's
        {117, 70, "213,210"},   // キャッシュ期首残高, row 34: 46期's 現貯金
        {146, 70, "216,802"},   // 47期's
        {117, 61, "216,802"},   // 検算, row 36: 47期's 現貯金
        {146, 61, "220,318"},   // 48期's
    };
    for (const Amount& a : realColumns)
        EXPECT_EQ(TextAt(page, a.x, a.y), a.text) << a.x << " " << a.y;
    EXPECT_EQ(TextAt(page, 27, 216), "(1)当期純利益(+)");
    EXPECT_EQ(TextAt(page, 175, 61), "");  // real data: no simulation column
    EXPECT_EQ(Texts(page, "Ⅰ営業活動C/F").at(0).anchor, Anchor::Vertical);

    // A simulation: its own column beside the real data's; the diagnosis is the simulation's.
    const LoadedDataset simulation = LoadDataset(test::SampleSelection(file_, 3, 1), LoadCause::Switch);
    ReportSource simulated{simulation.record, store_, {}, authorities_};
    simulated.selection = &simulation.selection;
    simulated.realRecord = &loaded_.record;
    simulated.previousRealRecord = &previous->record;
    out = BuildReport(kCashFlowCode, simulated);
    ASSERT_FALSE(out.refused);
    const Page& withSimulation = out.document.pages.at(0);
    for (const Amount& a : realColumns)
        EXPECT_EQ(TextAt(withSimulation, a.x, a.y), a.text) << a.x << " " << a.y;
    EXPECT_EQ(TextAt(withSimulation, 175, 61), "170,318");  // the simulation's 現貯金
    EXPECT_EQ(TextAt(withSimulation, 175, 70), "216,802");  // its own 47期 row
    // Without the real data a simulation's page is refused.
    simulated.realRecord = nullptr;
    EXPECT_EQ(BuildReport(kCashFlowCode, simulated).refused->text, "帳票のデータがありません。");

    // A previous period without a company name leaves the first column and its heading empty.
    loaded_.record.previousCompany.会社名.clear();
    const Page noPrevious = BuildReport(kCashFlowCode, source).document.pages.at(0);
    EXPECT_EQ(TextAt(noPrevious, 105, 221), "");
    EXPECT_EQ(TextAt(noPrevious, 117, 214), "");
    EXPECT_EQ(TextAt(noPrevious, 146, 214), "30,739");
}

TEST(JournalSlipPages, TitlesAreCountedAndWrappedInShiftJisBytes) {
    EXPECT_EQ(ShiftJisLength("ABC"), 3);
    EXPECT_EQ(ShiftJisLength("借入金"), 6);
    EXPECT_EQ(ShiftJisLength("ｼﾐｭﾚｰｼｮﾝ"), 8);  // half-width katakana: one byte each
    // 14 full-width characters are 28 bytes: 13 (26 bytes) and 1; a half-width one fills a gap.
    const std::string fourteen = "設備投資設備投資設備投資設備";
    EXPECT_EQ(WrapShiftJis(fourteen, 26), (std::vector<std::string>{"設備投資設備投資設備投資設", "備"}));
    EXPECT_EQ(WrapShiftJis("A" + fourteen, 26),
              (std::vector<std::string>{"A設備投資設備投資設備投資", "設備"}));
    EXPECT_TRUE(WrapShiftJis("", 26).empty());
}

// Slips of two lines and a short title count 2 + 2 rows: six fill a page of 24 rows exactly, the
// seventh starts the next page; a 60-byte title adds two rows to its count.
TEST(JournalSlipPages, ASlipNeverSplitsAndEveryPageShowsTheTotal) {
    PeriodRecord record;
    record.company.会社名 = "テスト建設";
    Slip two;
    two.title = "借入金返済";
    two.lines = {SlipLine("短期借入金", 100, "現金預金", 100), SlipLine("支払利息割引料", 5, "現金預金", 5),
                 SlipLine()};
    for (int i = 0; i < 7; ++i)
        record.journal.push_back(VoucherOf(two));
    EXPECT_EQ(SlipRowCount(record.journal[0]), 4);
    std::vector<Page> pages = BuildJournalSlipPages(record);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextAt(pages[0], 343, 247), "頁 1/2");
    EXPECT_EQ(TextAt(pages[1], 343, 247), "頁 2/2");
    // Table 314 mm wide centred on 363 mm: from 24.5 mm; the first slip row's middle 257 − 25 −
    // 8 − 4 = 220 mm; the 7th slip opens page 2 there.
    EXPECT_EQ(TextAt(pages[1], 28.5, 220), "7");
    EXPECT_EQ(TextAt(pages[0], 28.5, 220), "1");
    // The slip's totals in the row after its lines: 105 on both sides. Column edges 24.5, 32.5,
    // 97.5, 147.5, 182.5, 183.5, 233.5, 268.5 and 338.5 mm.
    EXPECT_EQ(TextAt(pages[0], 33.5, 204), "合      計");
    EXPECT_EQ(TextAt(pages[0], 181.5, 204), "105");
    EXPECT_EQ(TextAt(pages[0], 267.5, 204), "105");  // 1 mm inside the credit amount column's right edge

    Slip longTitle = two;
    longTitle.title = std::string("設備投資設備投資設備投資設備投資設備投資設備投資設備投資設");  // 29 × 2 bytes
    longTitle.title += "備";  // 60 bytes
    record.journal = {VoucherOf(longTitle)};
    EXPECT_EQ(SlipRowCount(record.journal[0]), 2 + 2 + 2);
    pages = BuildJournalSlipPages(record);
    ASSERT_EQ(pages.size(), 1u);
    // Three title rows beside two lines: the total row is the fourth, its middle at 220 − 3 × 8.
    EXPECT_EQ(TextAt(pages[0], 33.5, 196), "合      計");
    EXPECT_EQ(TextAt(pages[0], 33.5, 204), "投資設備");  // characters 27 to 30 of the title
    EXPECT_TRUE(BuildJournalSlipPages(PeriodRecord{}).empty());
}

// Two slips of two lines: the first's total row has its middle at 204 mm, the second opens 1 mm
// below the first's bottom (224 − 3 × 8 − 1 = 199 mm), its total row at 199 − 2 × 8 − 4 = 179 mm;
// the state stands at the right of the title column (97.5 − 1 mm).
TEST(JournalSlipPages, EverySlipSaysWhetherItIsApproved) {
    PeriodRecord record;
    record.company.会社名 = "テスト建設";
    Slip slip;
    slip.title = "借入金返済";
    slip.lines = {SlipLine("短期借入金", 100, "現金預金", 100), SlipLine("支払利息割引料", 5, "現金預金", 5)};
    slip.approved = true;
    record.journal.push_back(VoucherOf(slip));
    slip.approved = false;
    record.journal.push_back(VoucherOf(slip));
    const std::vector<Page> pages = BuildJournalSlipPages(record);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(TextAt(pages[0], 33.5, 204), "合      計");
    EXPECT_EQ(TextAt(pages[0], 96.5, 204), "【承認済】");
    EXPECT_EQ(TextAt(pages[0], 33.5, 179), "合      計");
    EXPECT_EQ(TextAt(pages[0], 96.5, 179), "【未承認】");
}

// Sales 300,000 thousand yen (3 億円): 3 × 1.5 ÷ 8 = 0.5625, rounded half up to a multiple of 0.1:
// step 0.6, axis 4.8 億円, 187 ÷ 4.8 = 38.958… mm per 億円. Fixed costs 60,000 (0.6 億円), 60 %
// variable: break-even 60,000 ÷ 0.4 = 150,000 (1.5 億円).
TEST(BreakEvenPage, TheChartIsDrawnToTheAxisScale) {
    EXPECT_EQ(AxisLabel(0.6), "0.6");
    EXPECT_EQ(AxisLabel(10), "10");
    EXPECT_EQ(AxisLabel(2.5), "2.5");
    BreakEvenPageInput in;
    in.company.key.事業年度 = 48;
    in.sales = 300000;
    in.fixedCosts = 60000;
    in.variableRatio = 60;
    in.breakEven = 150000;
    in.figures = {{"売上高", "300,000"}, {"固定費", "60,000"}};
    const Page page = BuildBreakEvenPage(in);
    const double mm = 187.0 / 4.8;
    const auto lineFrom = [&](double x1, double y1) -> const LineItem* {
        for (const auto& item : page.items) {
            const auto* l = std::get_if<LineItem>(&item);
            if (l && std::abs(l->x1 - x1) < 1e-9 && std::abs(l->y1 - y1) < 1e-9)
                return l;
        }
        return nullptr;
    };
    // Axis labels: the first on the vertical axis at 40 + 0.6 × mm, on the horizontal one at 30 + 0.6 × mm.
    EXPECT_EQ(Texts(page, "0.6").size(), 2u);
    EXPECT_EQ(TextAt(page, 22, 40 + 0.6 * mm), "0.6");
    EXPECT_EQ(TextAt(page, 30 + 4.8 * mm, 32), "4.8");  // 217 mm: the end of the axis
    // This period's sales: a vertical line at 30 + 3 × mm.
    const LineItem* sales = lineFrom(30 + 3 * mm, 40);
    ASSERT_TRUE(sales);
    EXPECT_NEAR(sales->x2, 146.875, 1e-9);
    EXPECT_NEAR(sales->y2, 215.65, 1e-9);
    // Total costs from the fixed costs at 0.6 億円 rising 60 % of 187 mm.
    const double fixedY = 40 + 0.6 * mm;
    const LineItem* costs = nullptr;
    for (const auto& item : page.items) {
        const auto* l = std::get_if<LineItem>(&item);
        if (l && std::abs(l->y1 - fixedY) < 1e-9 && l->x1 == 30 && std::abs(l->y2 - fixedY) > 1)
            costs = l;
    }
    ASSERT_TRUE(costs);
    EXPECT_NEAR(costs->y2, fixedY + 187 * 0.6, 1e-9);
    // Break-even at 1.5 億円: x = 30 + 58.4375, its line up to 1.2 times its height.
    const LineItem* point = lineFrom(88.4375, 40);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->y2, 40 + 1.2 * 58.4375, 1e-9);
    EXPECT_EQ(TextAt(page, 322, 234), "第48期");
    EXPECT_EQ(TextAt(page, 336, 228), "300,000");
    EXPECT_EQ(TextAt(page, 269, 222), "固定費");
    // Without sales only the axes and the table are drawn; without a break-even point no mark.
    in.breakEven.reset();
    EXPECT_TRUE(Texts(BuildBreakEvenPage(in), "損益\n分岐点").empty());
    EXPECT_EQ(Texts(page, "損益\n分岐点").size(), 1u);
}

TEST(DiagnosisCharts, MillionYenIsRoundedToTwoDecimalsBeforeTheyAreDropped) {
    struct Case {
        double thousands;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{1234567, "1,234"},
                                           {1994, "1"},      // 1.994
                                           {1995, "2"},      // 1.995 rounds to 2.00
                                           {999999, "1,000"},
                                           {0, "0"},
                                           {-2500, "-2"}})
        EXPECT_EQ(MillionYen(c.thousands), c.shown) << c.thousands;
    EXPECT_EQ(RatioText(136.495, "%"), "136.5%");
    EXPECT_EQ(RatioText(0, "ヶ月"), "0.0ヶ月");
}

// The sample's 48期: current assets 480,015 (463,540 before), current liabilities 351,676, equity
// 182,339, total assets 698,915, sales 1,016,000, net profit 30,739, interest-bearing debt 120,000
// + 150,000 + 4,000 discounted bills = 274,000.
TEST_F(ReportPagesTest, TheDiagnosisChartsShowTheAnalyticBoxesAndTheRatios) {
    const auto bs = Build(kDiagnosisBalanceCode);
    ASSERT_FALSE(bs.refused);
    const Page& b = bs.document.pages.at(0);
    EXPECT_EQ(TextAt(b, 60, 249), "楓式診断表(B/S)");
    // CA: 60 % of 177 mm from 237 mm; its amounts in the middle of the box below its label.
    EXPECT_EQ(TextAt(b, 105, (237 - 20 + (237 - 106.2)) / 2), "480\n(463)");
    for (const Amount& a : std::vector<Amount>{
             {354, 204, "136.5%"},   // 流動比率 480,015 ÷ 351,676
             {354, 164, "26.1%"},    // 自己資本比率 182,339 ÷ 698,915
             {354, 144, "3.2ヶ月"},  // 274,000 ÷ (1,016,000 ÷ 12)
         })
        EXPECT_EQ(TextAt(b, a.x, a.y), a.text) << a.y;
    const auto pl = Build(kDiagnosisIncomeCode);
    ASSERT_FALSE(pl.refused);
    const Page& i = pl.document.pages.at(0);
    EXPECT_EQ(TextAt(i, 354, 204), "1.5回");  // 1,016,000 ÷ 698,915
    EXPECT_EQ(TextAt(i, 354, 184), "3.0%");   // 30,739 ÷ 1,016,000
    EXPECT_EQ(Texts(i, "異常増減").size(), 1u);
}

TEST_F(ReportPagesTest, ReportsAreRefusedBeforeAnythingIsBuilt) {
    EXPECT_EQ(Build(99).refused->text, "帳票コードが不正です。");
    EXPECT_EQ(Build(19).refused->text, "財務分析: この帳票は損益分岐点分析の画面から印刷します。");
    
    for (auto* field : {&loaded_.record.company.期末月, &loaded_.record.company.更新月}) {
        const std::int16_t kept = *field;
        *field = 0;
        for (const int code : {13, 17}) {
            const auto out = Build(code);
            ASSERT_TRUE(out.refused) << code;
            EXPECT_EQ(out.refused->text, "事業年度の期首またわ期末データが異常です。");
            EXPECT_EQ(out.refused->title, "DORVO 印刷エラー");
            EXPECT_TRUE(out.document.pages.empty());
        }
        EXPECT_TRUE(BuildPrintAll({loaded_.record, store_, {}, authorities_}).refused);
        *field = kept;
    }
}

}  // namespace
}  // namespace dorvo::reports
