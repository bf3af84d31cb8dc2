#pragma once
// The working income statement of one dataset: the stored statement re-arranged into the
// analytic form of the business-condition view (outflow cost against internal cost, net
// non-operating items, cash flow), taking journal postings by account label, and keeping the
// completed works and staff per work type that the review navigation adjusts.
//
// Two appropriation sets are kept. The plain set (p配当金, p役員賞与, …) is the appropriation paid
// out during this period; the F set is what this period's own profit receives. For scoring both
// come from the dataset itself and the F set stays 0; for the analysis views the plain set is the
// previous period's appropriation, which is paid out in this one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "accounts/WorkTypeStore.h"
#include "storage/Records.h"

namespace dorvo {

class 損益計算書 {
  public:
    // Building. Every build starts from nothing: earlier postings are gone.
    // For scoring and the navigation: both appropriation sets from the statement itself.
    static 損益計算書 LoadIncomeStatement(const IncomeStatementRow& row);
    // For the analysis views: the paid-out appropriation from the previous period's statement,
    // this period's own appropriation into the F set.
    static 損益計算書 LoadIncomeStatement(const IncomeStatementRow& row, const IncomeStatementRow& previous);

    // First computation from the stored lines.
    void PLAcction();
    // Computation after postings: the analytic lines keep what the postings made of them.
    void PLAcctionEx();

    // Lookups by account label. Amounts are texts in the amount format; empty for a label that
    // is not an income-statement label.
    std::string nValueSearch(std::string_view label) const;
    // The part of the account that a posting may take away (notes inside a line are left out).
    std::string StripValueSearch(std::string_view label) const;
    // True for the labels that this statement posts to; every other label goes to the balance
    // sheet.
    static bool MainasCheck(std::string_view label);
    // Posts sign × amount to the account named by the label. Returns 0 and the balance to show, or
    // -1 (nothing changed, balance untouched) when the label is not one of this statement's.
    int PLKamokuAdd(std::string_view label, double amount, int sign, double& balance);

    // Completed works and staff per work type (index 0 = 土木一式 … 31 = その他).
    void Set工種別完工高Ini(int index, double amount, std::int16_t grade1, std::int16_t grade2,
                            std::int16_t grade3);
    double Get工種別完工高(int index) const;
    void Set工種別完工高仕訳(int index, double amount);
    void Set工種別技術員(int index, int grade, std::int16_t count);
    int Move工種別技術員Tbl(WorkTypeStore::Counts& grade1, WorkTypeStore::Counts& grade2,
                            WorkTypeStore::Counts& grade3, WorkTypeStore::Counts& presence) const;
    const WorkTypeStore& WorkTypes() const { return workTypes_; }

    // ---- Accessors, in the order of the interface ----
    double p完成工事高() const { return v_.完成工事高; }
    void p完成工事高(double x) { v_.完成工事高 = x; }
    double m税() const { return v_.法人税住民税及び事業税 + v_.法人税等調整額; }
    double p兼業売上高() const { return v_.兼業売上高; }
    void p兼業売上高(double x) { v_.兼業売上高 = x; }
    double p売上高計() const { return v_.売上高計; }
    double p材料費() const { return v_.材料費; }
    void p材料費(double x) { v_.材料費 = x; }
    double p労務費() const { return v_.労務費; }
    void p労務費(double x) { v_.労務費 = x; }
    double pうち労務外注費() const { return v_.うち労務外注費; }
    void pうち労務外注費(double x) { v_.うち労務外注費 = x; }
    double p流出原価() const { return v_.流出原価; }
    double p受取利息() const { return v_.受取利息; }
    double p支払利息() const { return v_.支払利息; }
    double pCashuFlow() const { return v_.CashuFlow; }
    // Write only; the amount is read through the lookups.
    void p外注費(double x) { v_.外注費 = x; }
    double p労経費() const { return v_.労経費; }
    double p経費() const { return v_.経費; }
    void p経費(double x) { v_.経費 = x; }
    double p配当賞与() const { return v_.配当賞与; }
    double pZ配当賞与() const { return v_.配当金 + v_.役員賞与; }
    double p兼業売上原価() const { return v_.兼業売上原価; }
    void p兼業売上原価(double x) { v_.兼業売上原価 = x; }
    double p兼業売上内部原価() const { return v_.兼業売上内部原価; }
    double p売上原価計() const { return v_.売上原価計; }
    double p売上総利益合計() const { return v_.売上総利益合計; }
    double p販売費及び一般管理費() const { return v_.販売費及び一般管理費; }
    void p販売費及び一般管理費(double x) { v_.販売費及び一般管理費 = x; }
    double p営業利益() const { return v_.営業利益; }
    double p受取利息配当金() const { return v_.受取利息配当金; }
    void p受取利息配当金(double x) { v_.受取利息配当金 = x; }
    double pその他の営業外収益() const { return v_.その他の営業外収益; }
    void pその他の営業外収益(double x) { v_.その他の営業外収益 = x; }
    double p営業外費用() const { return v_.営業外費用; }
    double p支払利息割引料() const { return v_.支払利息割引料; }
    void p支払利息割引料(double x) { v_.支払利息割引料 = x; }
    double pその他の営業外費用() const { return v_.その他の営業外費用; }
    void pその他の営業外費用(double x) { v_.その他の営業外費用 = x; }
    double p経常利益() const { return v_.経常利益; }
    double p特別利益() const { return v_.特別利益; }
    void p特別利益(double x) { v_.特別利益 = x; }
    double p特別損失() const { return v_.特別損失; }
    void p特別損失(double x) { v_.特別損失 = x; }
    double p債務免除益() const { return v_.債務免除益; }
    void p債務免除益(double x) { v_.債務免除益 = x; }
    double p特別損益() const { return v_.特別損益; }
    double p税引前当期利益() const { return v_.税引前当期利益; }
    // The label is 法人税､住民税及び事業税; the halfwidth comma cannot be part of a C++ name.
    double p法人税住民税及び事業税() const { return v_.法人税住民税及び事業税; }
    void p法人税住民税及び事業税(double x) { v_.法人税住民税及び事業税 = x; }
    double p法人税等調整額() const { return v_.法人税等調整額; }
    void p法人税等調整額(double x) { v_.法人税等調整額 = x; }
    double p当期利益() const { return v_.当期利益; }
    double p前期繰越利益() const { return v_.前期繰越利益; }
    void p前期繰越利益(double x) { v_.前期繰越利益 = x; }
    double p調整額() const { return v_.調整額; }
    void p調整額(double x) { v_.調整額 = x; }
    double p中間配当額() const { return v_.中間配当額; }
    void p中間配当額(double x) { v_.中間配当額 = x; }
    double p中間配当に伴う利益準備金() const { return v_.中間配当に伴う利益準備金; }
    void p中間配当に伴う利益準備金(double x) { v_.中間配当に伴う利益準備金 = x; }
    double p当期未処分利益() const { return v_.当期未処分利益; }
    double p配当金() const { return v_.配当金; }
    void p配当金(double x) { v_.配当金 = x; }
    double p仕訳_法人税() const { return v_.仕訳_法人税; }
    double p役員賞与() const { return v_.役員賞与; }
    void p役員賞与(double x) { v_.役員賞与 = x; }
    double p利益準備金積立額() const { return v_.利益準備金積立額; }
    void p利益準備金積立額(double x) { v_.利益準備金積立額 = x; }
    double p任意積立金積立額() const { return v_.任意積立金積立額; }
    void p任意積立金積立額(double x) { v_.任意積立金積立額 = x; }
    double p積立金取崩額() const { return v_.積立金取崩額; }
    void p積立金取崩額(double x) { v_.積立金取崩額 = x; }
    double p次期繰越利益() const { return v_.次期繰越利益; }
    double p兼業商品仕入高() const { return v_.兼業商品仕入高; }
    void p兼業商品仕入高(double x) { v_.兼業商品仕入高 = x; }
    double p兼業外注加工費() const { return v_.兼業外注加工費; }
    void p兼業外注加工費(double x) { v_.兼業外注加工費 = x; }
    double p兼業材料費() const { return v_.兼業材料費; }
    void p兼業材料費(double x) { v_.兼業材料費 = x; }
    double p当期減価償却費() const { return v_.当期減価償却費; }
    void p当期減価償却費(double x) { v_.当期減価償却費 = x; }
    double p受取手形割引高() const { return v_.受取手形割引高; }
    void p受取手形割引高(double x) { v_.受取手形割引高 = x; }
    double p引当金増減額() const { return v_.引当金増減額; }
    void p引当金増減額(double x) { v_.引当金増減額 = x; }
    double p役員報酬() const { return v_.役員報酬; }
    void p役員報酬(double x) { v_.役員報酬 = x; }
    double p交際費() const { return v_.交際費; }
    void p交際費(double x) { v_.交際費 = x; }
    double p社長借入金等() const { return v_.社長借入金等; }
    void p社長借入金等(double x) { v_.社長借入金等 = x; }
    double p特別償却準備金積立額() const { return v_.特別償却準備金積立額; }
    void p特別償却準備金積立額(double x) { v_.特別償却準備金積立額 = x; }
    double p特別償却準備金取崩額() const { return v_.特別償却準備金取崩額; }
    void p特別償却準備金取崩額(double x) { v_.特別償却準備金取崩額 = x; }
    double p特別償却準備金() const { return v_.特別償却準備金; }
    void p特別償却準備金(double x) { v_.特別償却準備金 = x; }
    double p仕訳税調整() const { return v_.仕訳税調整; }
    void p仕訳税調整(double x) { v_.仕訳税調整 = x; }
    double p配当金F() const { return v_.配当金F; }
    void p配当金F(double x) { v_.配当金F = x; }
    double p役員賞与F() const { return v_.役員賞与F; }
    void p役員賞与F(double x) { v_.役員賞与F = x; }
    double p利益準備金積立額F() const { return v_.利益準備金積立額F; }
    void p利益準備金積立額F(double x) { v_.利益準備金積立額F = x; }
    double p任意積立金積立額F() const { return v_.任意積立金積立額F; }
    void p任意積立金積立額F(double x) { v_.任意積立金積立額F = x; }
    double p積立金取崩額F() const { return v_.積立金取崩額F; }
    void p積立金取崩額F(double x) { v_.積立金取崩額F = x; }
    double p役員退職金() const { return v_.役員退職金; }
    void p役員退職金(double x) { v_.役員退職金 = x; }
    double p助成給付金収入() const { return v_.助成給付金収入; }
    void p助成給付金収入(double x) { v_.助成給付金収入 = x; }
    double p保険金収入() const { return v_.保険金収入; }
    void p保険金収入(double x) { v_.保険金収入 = x; }

  private:
    struct Values {
        // Stored lines and notes.
        double 完成工事高 = 0, 兼業売上高 = 0, 材料費 = 0, 労務費 = 0, うち労務外注費 = 0, 外注費 = 0;
        double 経費 = 0, 兼業売上原価 = 0, 販売費及び一般管理費 = 0, 受取利息配当金 = 0;
        double その他の営業外収益 = 0, 支払利息割引料 = 0, その他の営業外費用 = 0, 特別利益 = 0;
        double 特別損失 = 0, 債務免除益 = 0, 法人税住民税及び事業税 = 0, 法人税等調整額 = 0;
        double 前期繰越利益 = 0, 調整額 = 0, 中間配当額 = 0, 中間配当に伴う利益準備金 = 0;
        double 配当金 = 0, 役員賞与 = 0, 利益準備金積立額 = 0, 任意積立金積立額 = 0, 積立金取崩額 = 0;
        double 配当金F = 0, 役員賞与F = 0, 利益準備金積立額F = 0, 任意積立金積立額F = 0, 積立金取崩額F = 0;
        double 兼業商品仕入高 = 0, 兼業外注加工費 = 0, 兼業材料費 = 0, 当期減価償却費 = 0;
        double 受取手形割引高 = 0, 引当金増減額 = 0, 役員報酬 = 0, 交際費 = 0, 社長借入金等 = 0;
        double 特別償却準備金積立額 = 0, 特別償却準備金取崩額 = 0, 特別償却準備金 = 0;
        double 役員退職金 = 0, 助成給付金収入 = 0, 保険金収入 = 0, 仕訳税調整 = 0, 仕訳_法人税 = 0;
        // Derived by the two computations (and moved directly by postings to the analytic labels).
        double 売上高計 = 0, 内部原価労務費 = 0, 兼業売上内部原価 = 0, 流出原価 = 0, 労経費 = 0;
        double 売上原価計 = 0, 売上総利益合計 = 0, 営業利益 = 0, 経常利益 = 0, 特別損益 = 0;
        double 税引前当期利益 = 0, 当期利益 = 0, 当期未処分利益 = 0, 配当賞与 = 0, 次期繰越利益 = 0;
        double 受取利息 = 0, 支払利息 = 0, 営業外費用 = 0, CashuFlow = 0;
    };
    struct PostingRule;
    struct LookupRule;
    static const PostingRule* FindPostingRule(std::string_view label);
    static const LookupRule* FindLookupRule(std::string_view label, bool strip);
    std::optional<double> LookUp(std::string_view label, bool strip) const;

    void LoadStoredLines(const IncomeStatementRow& row);
    void ComputeBelowOrdinaryProfit();

    Values v_;
    WorkTypeStore workTypes_;
};

}  // namespace dorvo
