#include "accounts/BalanceSheet.h"

namespace dorvo {

double OtherCurrentAssetsLinkBase(const BalanceSheetRow& row) {
    return row.連動_流動資産 != 0 ? row.連動_流動資産 : row.その他流動資産;
}

貸借対照表 貸借対照表::LoadBalanceSheet(const BalanceSheetRow& row, double naviOtherCurrentAssets) {
    貸借対照表 s;
    s.LoadStoredLines(row);
    // Last among the liabilities: each recomputes the analytic other current liabilities from
    // the lines already in place.
    s.pその他流動負債(row.その他流動負債);
    s.p未払法人税等(row.未払法人税等);
    s.v_.Naviその他流動資産 = naviOtherCurrentAssets;
    s.v_.仕訳その他流動負債 = 0;
    s.v_.仕訳未払法人税 = 0;
    s.BsAcction();
    return s;
}

void 貸借対照表::LoadStoredLines(const BalanceSheetRow& row) {
    Values& v = v_;
    v.現預金 = row.現貯金;
    v.受取手形 = row.受取手形;
    v.完成工事未収入金 = row.完成工事未収入金;
    v.売掛金 = row.売掛金;
    v.有価証券 = row.有価証券;
    v.未成工事支出金 = row.未完工事支出金;
    v.短期貸付金 = row.短期貸付金;
    v.繰延税金資産 = row.繰延税金資産;
    v.その他流動資産 = row.その他流動資産;
    v.貸倒引当金 = row.貸倒引当金;
    v.有形固定資産 = row.有形固定資産;
    v.土地 = row.土地;
    v.無形固定資産 = row.無形固定資産;
    v.投資有価証券 = row.投資有価証券;
    v.長期貸付金 = row.長期貸付金;
    v.保険積立金 = row.保険積立金;
    v.長期繰延税金資産 = row.長期繰延税金資産;
    v.固産引当金 = row.引当金固定資産;
    v.その他固定資産 = row.その他固定資産;
    v.繰延資産合計 = row.繰延資産合計;
    v.支払手形 = row.支払手形;
    v.工事未払金 = row.工事未払金;
    v.買掛金 = row.買掛金;
    v.未払金 = row.未払金;
    v.短期借入金 = row.短期借入金;
    v.未成工事受入金 = row.未完工事受入金;
    v.引当金1 = row.引当金1;
    v.繰延税金負債 = row.繰延税金負債;
    v.長期借入金 = row.長期借入金;
    v.社債 = row.社債;
    v.引当金2 = row.引当金2;
    v.長期繰延税金負債 = row.長期繰延税金負債;
    v.その他固定負債 = row.その他固定負債;
    v.資本金 = row.資本金;
    v.資本準備金 = row.資本準備金;
    v.その他資本剰余金 = row.その他資本剰余金;
    v.利益準備金 = row.利益準備金;
    v.任意積立金 = row.任意積立金;
    v.当期末処分利益 = row.当期末処分利益;
    v.評価差額金 = row.そのた差額;
    v.自己株式 = row.自己株式;
}

void 貸借対照表::pその他流動負債(double x) {
    v_.その他流動負債 = x;
    ComputeOtherCurrentLiabilities();
}

void 貸借対照表::p未払法人税等(double x) {
    v_.未払法人税等 = x;
    ComputeOtherCurrentLiabilities();
}

void 貸借対照表::ComputeOtherCurrentLiabilities() {
    v_.kpその他流動負債 = v_.引当金1 + v_.その他流動負債 + v_.未払法人税等 + v_.繰延税金負債;
}

double 貸借対照表::OtherCurrentLiabilitiesWithJournal() const {
    return v_.引当金1 + v_.その他流動負債 + v_.未払法人税等 + v_.仕訳その他流動負債 + v_.繰延税金負債;
}

void 貸借対照表::BsAcction() {
    Values& v = v_;
    // The analytic other current assets start from the amount before the tax linkage, less the
    // part a tax refund took up, so that the linkage can redo the refund on top of it.
    v.kその他流動資産 =
        v.Naviその他流動資産 + v.有価証券 + v.貸倒引当金 + v.短期貸付金 + v.繰延税金資産 - v.Lkその他流動資産;
    v.流動資産合計 = v.現預金 + v.受取手形 + v.完成工事未収入金 + v.短期貸付金 + v.繰延税金資産 + v.売掛金 +
                     v.有価証券 + v.未成工事支出金 + v.その他流動資産 + v.貸倒引当金;
    // Land is inside tangible fixed assets and is not added again.
    v.固定資産 = v.有形固定資産 + v.無形固定資産 + v.投資有価証券 + v.長期貸付金 + v.保険積立金 +
                 v.固産引当金 + v.長期繰延税金資産 + v.その他固定資産;
    v.固定資産合計 = v.固定資産;
    v.資産合計 = v.流動資産合計 + v.固定資産合計 + v.繰延資産合計;
    ComputeOtherCurrentLiabilities();
    v.支払勘定 = v.支払手形 + v.工事未払金 + v.買掛金;
    v.流動負債合計 = v.支払勘定 + v.未払金 + v.短期借入金 + v.未成工事受入金 + v.kpその他流動負債;
    v.固定負債M = v.引当金2 + v.その他固定負債 + v.長期繰延税金負債;
    v.長期借入金M = v.長期借入金 + v.社債;
    v.固定負債 = v.長期借入金M + v.固定負債M;
    v.固定負債合計 = v.固定負債;
    v.負債合計 = v.流動負債合計 + v.固定負債合計;
    v.資本合計 = v.資本金 + v.資本準備金 + v.利益準備金 + v.任意積立金 + v.当期末処分利益 + v.評価差額金 +
                 v.自己株式 + v.その他資本剰余金;
    v.負債資本合計 = v.負債合計 + v.資本合計;
    v.受取勘定 = v.受取手形 + v.完成工事未収入金 + v.売掛金;
    v.k流動資産仕訳 = 0;
}

void 貸借対照表::BsAccTionUp流動資産() {
    Values& v = v_;
    v.kその他流動資産 = v.Naviその他流動資産 + v.有価証券 + v.貸倒引当金 + v.短期貸付金 + v.繰延税金資産 -
                        v.Lkその他流動資産 + v.k流動資産仕訳;
}

void 貸借対照表::BsAcctionEx() {
    Values& v = v_;
    v.流動資産合計 = v.現預金 + v.未成工事支出金 + v.kその他流動資産 + v.受取勘定;
    v.資産合計 = v.流動資産合計 + v.固定資産 + v.繰延資産合計;
    v.kpその他流動負債 = OtherCurrentLiabilitiesWithJournal();
    v.流動負債合計 = v.支払勘定 + v.未払金 + v.短期借入金 + v.未成工事受入金 + v.kpその他流動負債;
    v.負債合計 = v.流動負債合計 + v.固定負債M + v.長期借入金M;
    v.資本合計 = v.資本金 + v.資本準備金 + v.利益準備金 + v.任意積立金 + v.当期末処分利益 + v.増減資 +
                 v.評価差額金 + v.自己株式 + v.その他資本剰余金;
    v.負債資本合計 = v.負債合計 + v.資本合計;
}

}  // namespace dorvo
