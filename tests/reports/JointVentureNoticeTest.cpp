// The joint-venture notice: the review-result notice of a combined result with its differences —
// the name lines where the addressee stands, the formula with the factor 1.1, no capital, no
// indicator values and no completed-works totals.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/ReportBuilder.h"
#include "reports/ReviewNotice.h"

namespace dorvo::reports {
namespace {

std::string TextAt(const Page& page, double x, double y) {
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item);
            t && std::abs(t->x - x) < 1e-9 && std::abs(t->y - y) < 1e-9)
            return t->text;
    }
    return "";
}

bool Has(const Page& page, const std::string& text) {
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text)
            return true;
    }
    return false;
}

// Two members' combined result as the joint-venture calculation gives it: 土木一式 with the
// members' averages added up (600,000) as the only amount, Y 703.
ReviewResult Combined() {
    ReviewResult r;
    r.company = "経常ＪＶ\n甲建設\n乙工業";
    r.label = "経常ＪＶ";
    WorkTypeScore civil;
    civil.applied = -1;
    civil.index = 0;
    civil.P = 990;
    civil.X1 = 909;
    civil.year1 = 600000;
    r.workTypes.push_back(civil);
    r.y.Y = 703;
    r.y.indicators[0].value = 1.5;
    r.x2.equity = 250000;
    return r;
}

CompanyInfoRow OpenCompany() {
    CompanyInfoRow c;
    c.会社名 = "株式会社 山河建設";
    c.住所1 = "長野県長野市";
    c.郵便番号 = "380-0836";
    c.申請者名 = "代表取締役 山河太郎";
    c.営業年度 = 40;
    return c;
}

TEST(JointVentureNoticeTest, ThePageDiffersFromTheCompanyNoticeWhereTheLayoutSays) {
    const ReviewResult r = Combined();
    const CompanyInfoRow company = OpenCompany();
    const AuthorityNames authorities;
    BalanceSheetRow balance;
    balance.資本金 = 30000;
    const SocialRow social;
    const IncomeStatementRow income;
    const Page single = BuildReviewNotice({r, company, social, income, balance, authorities});
    const ReportOutcome out = BuildJointVentureReport(21, {r, &company, authorities});
    ASSERT_FALSE(out.refused);
    ASSERT_EQ(out.document.pages.size(), 1u);
    const Page& jv = out.document.pages[0];
    // The last work-type row's middle is 172 − 31 × 4 − 2 = 46; the totals stand 6 mm lower, at 40.
    // The right column's ninth row (Y) has its middle at 244 − 8 × 4 − 2 = 210.
    struct Case {
        const char* what;
        double x, y;
        std::string single, jointVenture;
    };
    const Case cases[] = {
        {"name line 1 / address", 43.0, 231.0, "長野県長野市", "経常ＪＶ"},
        {"name line 2", 43.0, 226.0, "", "甲建設"},
        {"name line 3 / company name", 43.0, 221.0, "株式会社 山河建設", "乙工業"},
        {"applicant", 43.0, 216.0, "代表取締役 山河太郎", ""},
        {"postal code", 43.0, 236.0, "〒 380-0836", ""},
        {"formula", 104.0, 194.0, "総合評点　P=0.35X1+0.1X2+0.2Y+0.2Z+0.15W",
         "P = ( 0.35X1+0.1X2+0.2Y+0.2Z+0.15W ) X 1.1"},
        {"capital", 170.0, 218.5, "30,000", ""},
        {"first indicator", 243.0, 242.0, "1.500", ""},
        {"Y", 327.0, 210.0, "703", "703"},
        {"base-year total", 126.0, 40.0, "600,000", ""},
        {"earlier total", 101.0, 40.0, "0", ""},
        // The combined amount is the members' averages added up: the joint venture prints it as
        // the average alone; the company notice averages it with an earlier year of 0.
        {"base year of 土木一式", 126.0, 170.0, "600,000", ""},
        {"earlier years of 土木一式", 101.0, 170.0, "0", ""},
        {"average of 土木一式", 151.0, 170.0, "300,000", "600,000"},
        {"P of 土木一式", 76.0, 170.0, "990", "990"},
        {"equity", 324.0, 152.0, "250,000", "250,000"},
        // The social items are the members' own: the joint venture shows W alone. The 営業年数 row
        // stands below 7 + 2 rows of 4 mm from 130: its middle at 92.
        {"years in business", 313.0, 92.0, "40年", ""},
        {"W3", 345.0, 92.0, "0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextAt(single, c.x, c.y), c.single) << c.what;
        EXPECT_EQ(TextAt(jv, c.x, c.y), c.jointVenture) << c.what;
    }
    EXPECT_TRUE(Has(single, "様"));
    EXPECT_FALSE(Has(jv, "様"));
    EXPECT_EQ(out.document.title, "経審結果(JV)");
}

TEST(JointVentureNoticeTest, NeedsNoOpenDatasetAndTakesOnlyItsOwnCodes) {
    const ReviewResult r = Combined();
    const AuthorityNames authorities;
    const ReportOutcome out = BuildJointVentureReport(20, {r, nullptr, authorities});
    ASSERT_FALSE(out.refused);
    EXPECT_EQ(TextAt(out.document.pages.at(0), 43.0, 231.0), "経常ＪＶ");
    // Other codes are not joint-venture notices.
    const ReportOutcome wrong = BuildJointVentureReport(13, {r, nullptr, authorities});
    ASSERT_TRUE(wrong.refused);
    EXPECT_TRUE(wrong.document.pages.empty());
}

}  // namespace
}  // namespace dorvo::reports
