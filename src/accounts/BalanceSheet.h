#pragma once
// The working balance sheet of one dataset: the stored sheet re-arranged into the aggregates of
// the business-condition view (receivables, payables, interest-bearing debt, other current
// items), taking journal postings by account label.
//
// Other current liabilities are kept as a base amount (as stored) plus the part that journals
// posted; other current assets keep, beside the line, the amount before the tax linkage and the
// part a tax refund took up, from which the analytic aggregate is formed.
#include <optional>
#include <string_view>

#include "storage/Records.h"

namespace dorvo {

// The other current assets before any tax refund was added: the linkage base when the dataset
// has one, else the line itself.
double OtherCurrentAssetsLinkBase(const BalanceSheetRow& row);

class 貸借対照表 {
  public:
    // Builds an object from a stored sheet; journal amounts start at 0. `naviOtherCurrentAssets`
    // is the dataset's other current assets before the tax linkage (see OtherCurrentAssetsLinkBase).
    static 貸借対照表 LoadBalanceSheet(const BalanceSheetRow& row, double naviOtherCurrentAssets);

    // Full computation after loading.
    void BsAcction();
    // The analytic other current assets only, journal postings to it included.
    void BsAccTionUp流動資産();
    // Computation after postings, on the analytic aggregates as the postings left them.
    void BsAcctionEx();

    // The amount the label names, as the amount format shows it (whole thousands); 0 for a label
    // that is not a balance-sheet label.
    double nValueSearch(std::string_view label) const;
    // Posts sign × amount to the account named by the label. Returns 0 and the balance to show, or
    // -1 (nothing changed, balance untouched) when the label is not one of this sheet's.
    int BsKamokuAdd(std::string_view label, double amount, int sign, double& balance);

    // ---- Accessors, in the order of the interface ----
    double p受取勘定() const { return v_.受取勘定; }
    void p受取勘定(double x) { v_.受取勘定 = x; }
    double p支払勘定() const { return v_.支払勘定; }
    void p支払勘定(double x) { v_.支払勘定 = x; }
    double p現預金() const { return v_.現預金; }
    void p現預金(double x) { v_.現預金 = x; }
    double p受取手形() const { return v_.受取手形; }
    void p受取手形(double x) { v_.受取手形 = x; }
    double p完成工事未収入金() const { return v_.完成工事未収入金; }
    void p完成工事未収入金(double x) { v_.完成工事未収入金 = x; }
    double p売掛金() const { return v_.売掛金; }
    void p売掛金(double x) { v_.売掛金 = x; }
    double p有価証券() const { return v_.有価証券; }
    void p有価証券(double x) { v_.有価証券 = x; }
    double p未成工事支出金() const { return v_.未成工事支出金; }
    void p未成工事支出金(double x) { v_.未成工事支出金 = x; }
    double pその他流動資産() const { return v_.その他流動資産; }
    void pその他流動資産(double x) { v_.その他流動資産 = x; }
    double kその他流動資産() const { return v_.kその他流動資産; }
    double p貸倒引当金() const { return v_.貸倒引当金; }
    void p貸倒引当金(double x) { v_.貸倒引当金 = x; }
    double p流動資産合計() const { return v_.流動資産合計; }
    double p有形固定資産() const { return v_.有形固定資産; }
    void p有形固定資産(double x) { v_.有形固定資産 = x; }
    double p土地() const { return v_.土地; }
    void p土地(double x) { v_.土地 = x; }
    double p無形固定資産() const { return v_.無形固定資産; }
    void p無形固定資産(double x) { v_.無形固定資産 = x; }
    double p投資有価証券() const { return v_.投資有価証券; }
    void p投資有価証券(double x) { v_.投資有価証券 = x; }
    double p長期貸付金() const { return v_.長期貸付金; }
    void p長期貸付金(double x) { v_.長期貸付金 = x; }
    double p保険積立金() const { return v_.保険積立金; }
    void p保険積立金(double x) { v_.保険積立金 = x; }
    double p固産引当金() const { return v_.固産引当金; }
    void p固産引当金(double x) { v_.固産引当金 = x; }
    double pその他固定資産() const { return v_.その他固定資産; }
    void pその他固定資産(double x) { v_.その他固定資産 = x; }
    double p固定資産合計() const { return v_.固定資産合計; }
    void p固定資産合計(double x) { v_.固定資産合計 = x; }
    double p固定資産() const { return v_.固定資産; }
    double p繰延資産合計() const { return v_.繰延資産合計; }
    void p繰延資産合計(double x) { v_.繰延資産合計 = x; }
    double p資産合計() const { return v_.資産合計; }
    double p支払手形() const { return v_.支払手形; }
    void p支払手形(double x) { v_.支払手形 = x; }
    double p工事未払金() const { return v_.工事未払金; }
    void p工事未払金(double x) { v_.工事未払金 = x; }
    double p買掛金() const { return v_.買掛金; }
    void p買掛金(double x) { v_.買掛金 = x; }
    double p未払金() const { return v_.未払金; }
    void p未払金(double x) { v_.未払金 = x; }
    double p短期借入金() const { return v_.短期借入金; }
    void p短期借入金(double x) { v_.短期借入金 = x; }
    double p長期借入金M() const { return v_.長期借入金M; }
    double p未成工事受入金() const { return v_.未成工事受入金; }
    void p未成工事受入金(double x) { v_.未成工事受入金 = x; }
    double p引当金1() const { return v_.引当金1; }
    void p引当金1(double x) { v_.引当金1 = x; }
    double p仕訳その他流動負債() const { return v_.仕訳その他流動負債; }
    void p仕訳その他流動負債(double x) { v_.仕訳その他流動負債 = x; }
    double p仕訳未払法人税() const { return v_.仕訳未払法人税; }
    void p仕訳未払法人税(double x) { v_.仕訳未払法人税 = x; }
    // Shown amount: the base plus what journals posted. Writing sets the base.
    double pその他流動負債() const { return v_.その他流動負債 + v_.仕訳その他流動負債; }
    void pその他流動負債(double x);
    double kpその他流動負債() const { return v_.kpその他流動負債; }
    void kpその他流動負債(double x) { v_.kpその他流動負債 = x; }
    double p未払法人税等() const { return v_.未払法人税等; }
    void p未払法人税等(double x);
    double p流動負債合計() const { return v_.流動負債合計; }
    double p長期借入金() const { return v_.長期借入金; }
    void p長期借入金(double x) { v_.長期借入金 = x; }
    double p社債() const { return v_.社債; }
    void p社債(double x) { v_.社債 = x; }
    double p引当金2() const { return v_.引当金2; }
    void p引当金2(double x) { v_.引当金2 = x; }
    double pその他固定負債() const { return v_.その他固定負債; }
    void pその他固定負債(double x) { v_.その他固定負債 = x; }
    double p固定負債合計() const { return v_.固定負債合計; }
    void p固定負債合計(double x) { v_.固定負債合計 = x; }
    double p短期貸付金() const { return v_.短期貸付金; }
    void p短期貸付金(double x) { v_.短期貸付金 = x; }
    double p繰延税金資産() const { return v_.繰延税金資産; }
    void p繰延税金資産(double x) { v_.繰延税金資産 = x; }
    double p長期繰延税金資産() const { return v_.長期繰延税金資産; }
    void p長期繰延税金資産(double x) { v_.長期繰延税金資産 = x; }
    double p繰延税金負債() const { return v_.繰延税金負債; }
    void p繰延税金負債(double x) { v_.繰延税金負債 = x; }
    double p長期繰延税金負債() const { return v_.長期繰延税金負債; }
    void p長期繰延税金負債(double x) { v_.長期繰延税金負債 = x; }
    double p利益準備金() const { return v_.利益準備金; }
    void p利益準備金(double x) { v_.利益準備金 = x; }
    double p固定負債() const { return v_.固定負債; }
    double p固定負債M() const { return v_.固定負債M; }
    double p負債合計() const { return v_.負債合計; }
    double p資本金() const { return v_.資本金; }
    void p資本金(double x) { v_.資本金 = x; }
    double p自己資本額() const { return v_.自己資本額; }
    void p自己資本額(double x) { v_.自己資本額 = x; }
    double p増減資() const { return v_.増減資; }
    void p増減資(double x) { v_.増減資 = x; }
    double p資本準備金() const { return v_.資本準備金; }
    void p資本準備金(double x) { v_.資本準備金 = x; }
    double p任意積立金() const { return v_.任意積立金; }
    void p任意積立金(double x) { v_.任意積立金 = x; }
    double p当期末処分利益() const { return v_.当期末処分利益; }
    void p当期末処分利益(double x) { v_.当期末処分利益 = x; }
    double p自己株式() const { return v_.自己株式; }
    void p自己株式(double x) { v_.自己株式 = x; }
    double pその他資本剰余金() const { return v_.その他資本剰余金; }
    void pその他資本剰余金(double x) { v_.その他資本剰余金 = x; }
    double p評価差額金() const { return v_.評価差額金; }
    void p評価差額金(double x) { v_.評価差額金 = x; }
    double p資本合計() const { return v_.資本合計; }
    void p資本合計(double x) { v_.資本合計 = x; }
    double p負債資本合計() const { return v_.負債資本合計; }
    double pNaviその他流動資産() const { return v_.Naviその他流動資産; }
    void pNaviその他流動資産(double x) { v_.Naviその他流動資産 = x; }
    double pLkその他流動資産() const { return v_.Lkその他流動資産; }
    void pLkその他流動資産(double x) { v_.Lkその他流動資産 = x; }

  private:
    struct Values {
        // Stored lines.
        double 現預金 = 0, 受取手形 = 0, 完成工事未収入金 = 0, 売掛金 = 0, 有価証券 = 0, 未成工事支出金 = 0;
        double 短期貸付金 = 0, 繰延税金資産 = 0, その他流動資産 = 0, 貸倒引当金 = 0;
        double 有形固定資産 = 0, 土地 = 0, 無形固定資産 = 0, 投資有価証券 = 0, 長期貸付金 = 0;
        double 保険積立金 = 0, 長期繰延税金資産 = 0, 固産引当金 = 0, その他固定資産 = 0, 繰延資産合計 = 0;
        double 支払手形 = 0, 工事未払金 = 0, 買掛金 = 0, 未払金 = 0, 短期借入金 = 0, 未成工事受入金 = 0;
        double 引当金1 = 0, 繰延税金負債 = 0, 未払法人税等 = 0;
        double その他流動負債 = 0;  // the base, without journal postings
        double 長期借入金 = 0, 社債 = 0, 引当金2 = 0, 長期繰延税金負債 = 0, その他固定負債 = 0;
        double 資本金 = 0, 資本準備金 = 0, その他資本剰余金 = 0, 利益準備金 = 0, 任意積立金 = 0;
        double 当期末処分利益 = 0, 評価差額金 = 0, 自己株式 = 0;
        // Journal and linkage amounts.
        double 仕訳その他流動負債 = 0, 仕訳未払法人税 = 0, 増減資 = 0, 自己資本額 = 0;
        double Naviその他流動資産 = 0, Lkその他流動資産 = 0;
        double k流動資産仕訳 = 0;  // journal change of the analytic other current assets
        // Derived, and moved directly by postings to the aggregate labels.
        double 受取勘定 = 0, 支払勘定 = 0, kその他流動資産 = 0, 流動資産合計 = 0, 固定資産合計 = 0;
        double 固定資産 = 0, 資産合計 = 0, 長期借入金M = 0, kpその他流動負債 = 0, 流動負債合計 = 0;
        double 固定負債合計 = 0, 固定負債 = 0, 固定負債M = 0, 負債合計 = 0, 資本合計 = 0, 負債資本合計 = 0;
    };
    struct PostingRule;
    struct NamedMember {
        std::string_view label;
        double Values::*member;
    };
    static const PostingRule* FindPostingRule(std::string_view label);
    static std::optional<double Values::*> FindLookupMember(std::string_view label);
    static const NamedMember* FindSameNameAccount(std::string_view label);

    void LoadStoredLines(const BalanceSheetRow& row);
    void ComputeOtherCurrentLiabilities();
    double OtherCurrentLiabilitiesWithJournal() const;
    void SpreadLongTermDebt(double change);

    Values v_;
};

}  // namespace dorvo
