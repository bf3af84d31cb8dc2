// The review proposal's cells and the workbook they are saved in, read back from the file.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "exchange/ProposalWorkbook.h"
#include "support/TempFolder.h"
#include "support/ZipEntry.h"

namespace dorvo {
namespace {

// 土木一式 with X1 874 and Z 1011 beside X2 844, Y 791 and W 843: P = 305.9 + 84.4 + 158.2 +
// 202.2 + 126.45 = 877.15, which the review's own sum holds as 877.1500000000001 (and 0.15 × 843
// as 126.44999999999999).
ReviewResult CivilWorks() {
    ReviewResult r;
    WorkTypeScore civil;
    civil.workType = "土木一式";
    civil.X1 = 874;
    civil.Z = 1011;
    civil.P = 0.35 * 874 + 0.1 * 844 + 0.2 * 791 + 0.2 * 1011 + 0.15 * 843;
    WorkTypeScore other;
    other.workType = "その他";
    other.index = 31;
    other.P = 400;
    r.workTypes = {civil, other};
    r.x2.X2 = 844;
    r.y.Y = 791;
    r.w.W = 843;
    return r;
}

TEST(ProposalCells, TheSharesKeepTheirDecimalsAndAddUpToThePBeneathThem) {
    const ProposalGrid g = ProposalCells(CivilWorks());
    struct Row {
        std::size_t row;
        double score, weight, share;
    };
    const Row rows[] = {{2, 874, 0.35, 305.9},
                        {3, 844, 0.1, 84.4},
                        {4, 791, 0.2, 158.2},
                        {5, 1011, 0.2, 202.2},
                        {6, 843, 0.15, 126.45}};
    double sum = 0;
    for (const Row& r : rows) {
        const auto& cells = g[r.row];
        ASSERT_TRUE(cells[1].number && cells[2].number && cells[3].number) << r.row;
        EXPECT_EQ(*cells[1].number, r.score) << r.row;
        EXPECT_EQ(cells[1].decimals, 0) << r.row;
        EXPECT_EQ(*cells[2].number, r.weight) << r.row << ": the weight is a number";
        EXPECT_EQ(cells[2].decimals, 2) << r.row;
        EXPECT_EQ(*cells[3].number, r.share) << r.row;
        EXPECT_EQ(cells[3].decimals, 2) << r.row;
        sum += *cells[3].number;
    }
    const auto& p = g[7];
    EXPECT_EQ(p[0].text, "総合評点P");
    EXPECT_EQ(*p[1].number, 877) << "P whole, as the notice prints it";
    EXPECT_EQ(*p[3].number, 877.15) << "P as shown, not the sum's 877.1500000000001";
    EXPECT_EQ(p[3].decimals, 2);
    EXPECT_NEAR(sum, *p[3].number, 1e-9);
}

// The workbook's members: the sheet's cells by reference and the shared strings they point to.
class Workbook {
  public:
    explicit Workbook(const std::filesystem::path& file)
        : sheet_(test::ZipEntry(file, "xl/worksheets/sheet1.xml").value_or("")),
          strings_(test::ZipEntry(file, "xl/sharedStrings.xml").value_or("")) {}
    bool Read() const { return !sheet_.empty() && !strings_.empty(); }
    // The value of a number cell (as a spreadsheet reads its text), NaN for any other.
    double Number(const std::string& ref) const {
        const std::string cell = Cell(ref);
        return cell.empty() || cell[0] == '\'' ? std::nan("") : std::stod(cell);
    }
    // The number's text for a number cell, "'text" for a text cell, "" for no cell.
    std::string Cell(const std::string& ref) const {
        std::smatch m;
        const std::regex cell("<c r=\"" + ref + "\"([^>]*)><v>([^<]*)</v></c>");
        if (!std::regex_search(sheet_, m, cell))
            return "";
        if (m[1].str().find("t=\"s\"") == std::string::npos)
            return m[2];
        return "'" + SharedString(std::stoi(m[2]));
    }
    const std::string& Strings() const { return strings_; }

  private:
    std::string SharedString(int index) const {
        static const std::regex item("<si><t[^>]*>([^<]*)</t></si>");
        auto it = std::sregex_iterator(strings_.begin(), strings_.end(), item);
        std::advance(it, index);
        return it == std::sregex_iterator() ? "" : (*it)[1].str();
    }
    std::string sheet_, strings_;
};

TEST(ProposalWorkbook, HoldsTheHeadingTheProvisionalLineAndTheCellsAsNumbers) {
    test::TempFolder dir;
    CompanyInfoRow company;
    company.会社名 = "株式会社 山河建設";
    company.期初年 = 17, company.期初月 = 10, company.期末年 = 18, company.期末月 = 9;
    const auto book = dir / "経審楓式分析.xlsx";
    ASSERT_FALSE(WriteProposalWorkbook(book, ProposalSheetOf(CivilWorks(), company, {"Z", "W"})));
    const Workbook provisional(book);
    ASSERT_TRUE(provisional.Read());
    // Five heading lines, an empty row, the caption row at 7 and P at 14.
    struct Text {
        const char* ref;
        const char* shown;
    };
    const Text texts[] = {
        {"A1", "'経審のご提案"},
        {"A2", "'株式会社 山河建設"},
        {"A3", "'事業年度  平成17 年 10 月  ～ 平成18 年 9 月 "},
        {"A4", "'実データ"},
        {"A5", "'暫定の評点テーブル（Z、W）で計算しています。この結果は正式な評点ではありません。"},
        {"A6", ""},
        {"D7", "'総合評点への寄与"},
        {"B8", "'土木一式"},
        {"A14", "'総合評点P"},
        {"C14", ""},
    };
    for (const Text& t : texts)
        EXPECT_EQ(provisional.Cell(t.ref), t.shown) << t.ref;
    // Numbers as the page shows them: read back, each is the number written with its decimals.
    struct Number {
        const char* ref;
        double value;
    };
    const Number numbers[] = {{"B9", 874},   {"C9", 0.35},    {"D9", 305.9}, {"C10", 0.1},   {"D10", 84.4},
                              {"B12", 1011}, {"D13", 126.45}, {"B14", 877},  {"D14", 877.15}};
    for (const Number& n : numbers)
        EXPECT_EQ(provisional.Number(n.ref), n.value) << n.ref << " " << provisional.Cell(n.ref);

    // Official tables: no such line, the cells one row higher.
    ASSERT_FALSE(WriteProposalWorkbook(book, ProposalSheetOf(CivilWorks(), company, {})));
    const Workbook official(book);
    ASSERT_TRUE(official.Read());
    EXPECT_EQ(official.Strings().find("暫定"), std::string::npos);
    EXPECT_EQ(official.Cell("A5"), "");
    EXPECT_EQ(official.Number("D13"), 877.15);
}

TEST(ProposalWorkbook, TheMessageNamesTheFileItMade) {
    EXPECT_EQ(WorkbookSavedText("/home/a/経審楓式分析.xlsx"), "/home/a/経審楓式分析.xlsxを作成しました。");
}

}  // namespace
}  // namespace dorvo
