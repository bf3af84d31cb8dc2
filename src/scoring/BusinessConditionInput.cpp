#include "scoring/BusinessConditionInput.h"

namespace dorvo {

void Class経営状況::CalAction() {
    売上原価_ = 兼業商品仕入高_ + 兼業外注加工費_ + 兼業材料費_ + 材料費_ + 労務費_ + 外注費_;
    受取勘定_ = 受取手形_ + 完成工事未収入金_ + 売掛金_;
    支払勘定_ = 支払手形_ + 工事未払金_ + 買掛金_;
    利子負債_ = 短期借入金_ + 長期借入金_ + 社債_ + 受取手形割引高_;
    // Interest paid net of interest and dividends received.
    支払利息_ = 支払利息割引料_ - 受取利息配当金_;
    // Construction cost carried, net of advances received on it.
    立替工事_ = 未成工事支出金_ - 未成工事受入金_;
    自己資本_ = 資本合計_ - 配当金_ - 役員賞与_;
    総資本_ = 資本合計_ + 負債合計_;
}

}  // namespace dorvo
