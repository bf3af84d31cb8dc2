/*
 * Each setter only stores its item, and no setter recomputes anything. The getters for 売上原価, 受取勘定,
 * 支払勘定, 利子負債, 支払利息, 立替工事, 自己資本 and 総資本 return what the last CalAction call stored. They read 0
 * until CalAction runs and go stale if a setter is called after it, so set every item, then call
 * CalAction, then read.
 */
#pragma once
// The business-condition input of the review navigation: the statement items behind Y, set
// one by one, and the aggregates the navigation shows, derived by CalAction. All amounts in
// thousands of yen.
namespace dorvo {

// Items such as 受取手形, 材料費, 資本合計, 負債合計, 配当金 and 役員賞与 have setters but no getters, so they can be
// read only through the aggregates CalAction forms from them.
class Class経営状況 {
  public:
    // ---- Set ----
    void p売上高(double x) { 売上高_ = x; }
    void p営業利益(double x) { 営業利益_ = x; }
    void p経常利益(double x) { 経常利益_ = x; }
    void p当期利益(double x) { 当期利益_ = x; }
    void p償却費(double x) { 償却費_ = x; }
    void p未成工事支出金(double x) { 未成工事支出金_ = x; }
    void p固定資産(double x) { 固定資産_ = x; }
    void p資本合計(double x) { 資本合計_ = x; }
    void p兼業商品仕入高(double x) { 兼業商品仕入高_ = x; }
    void p兼業外注加工費(double x) { 兼業外注加工費_ = x; }
    void p兼業材料費(double x) { 兼業材料費_ = x; }
    void p材料費(double x) { 材料費_ = x; }
    void p労務費(double x) { 労務費_ = x; }
    void p外注費(double x) { 外注費_ = x; }
    void p受取手形(double x) { 受取手形_ = x; }
    void p完成工事未収入金(double x) { 完成工事未収入金_ = x; }
    void p売掛金(double x) { 売掛金_ = x; }
    void p支払手形(double x) { 支払手形_ = x; }
    void p工事未払金(double x) { 工事未払金_ = x; }
    void p買掛金(double x) { 買掛金_ = x; }
    void p未成工事受入金(double x) { 未成工事受入金_ = x; }
    void p短期借入金(double x) { 短期借入金_ = x; }
    void p長期借入金(double x) { 長期借入金_ = x; }
    void p社債(double x) { 社債_ = x; }
    void p受取手形割引高(double x) { 受取手形割引高_ = x; }
    void p支払利息割引料(double x) { 支払利息割引料_ = x; }
    void p受取利息配当金(double x) { 受取利息配当金_ = x; }
    void p負債合計(double x) { 負債合計_ = x; }
    void p配当金(double x) { 配当金_ = x; }
    void p役員賞与(double x) { 役員賞与_ = x; }

    // Derives the aggregates from the values set.
    void CalAction();

    // ---- Get ----
    double p売上高() const { return 売上高_; }
    double p売上原価() const { return 売上原価_; }
    double p営業利益() const { return 営業利益_; }
    double p経常利益() const { return 経常利益_; }
    double p当期利益() const { return 当期利益_; }
    double p償却費() const { return 償却費_; }
    double p受取勘定() const { return 受取勘定_; }
    double p支払勘定() const { return 支払勘定_; }
    // 立替工事 is 未成工事支出金 less 未成工事受入金, so it goes negative when advances exceed the cost carried: 100
    // carried and 150 received give -50.
    double p立替工事() const { return 立替工事_; }
    double p未成工事支出金() const { return 未成工事支出金_; }
    double p利子負債() const { return 利子負債_; }
    // 支払利息 is net of receipts: 支払利息割引料 30 and 受取利息配当金 5 give 25, and it is negative when receipts
    // are larger.
    double p支払利息() const { return 支払利息_; }
    double p自己資本() const { return 自己資本_; }
    // 総資本 is 資本合計 plus 負債合計, not built from the 固定資産 set here.
    double p総資本() const { return 総資本_; }
    double p固定資産() const { return 固定資産_; }

  private:
    double 売上高_ = 0, 営業利益_ = 0, 経常利益_ = 0, 当期利益_ = 0, 償却費_ = 0, 未成工事支出金_ = 0;
    double 固定資産_ = 0, 資本合計_ = 0, 兼業商品仕入高_ = 0, 兼業外注加工費_ = 0, 兼業材料費_ = 0;
    double 材料費_ = 0, 労務費_ = 0, 外注費_ = 0, 受取手形_ = 0, 完成工事未収入金_ = 0, 売掛金_ = 0;
    double 支払手形_ = 0, 工事未払金_ = 0, 買掛金_ = 0, 未成工事受入金_ = 0, 短期借入金_ = 0;
    double 長期借入金_ = 0, 社債_ = 0, 受取手形割引高_ = 0, 支払利息割引料_ = 0, 受取利息配当金_ = 0;
    double 負債合計_ = 0, 配当金_ = 0, 役員賞与_ = 0;
    // Derived by CalAction.
    double 売上原価_ = 0, 受取勘定_ = 0, 支払勘定_ = 0, 利子負債_ = 0, 支払利息_ = 0, 立替工事_ = 0;
    double 自己資本_ = 0, 総資本_ = 0;
};

}  // namespace dorvo
