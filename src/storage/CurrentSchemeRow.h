#pragma once
// The inputs of the current review scheme that the older data-file tables do not hold, one row
// per dataset in the table 現行基準 (an older program ignores the table): per work type the
// prime-contract completed works of three years and the technical staff split into the six value
// classes, and the items of W. Amounts in thousands of yen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/RecordFields.h"
#include "storage/Records.h"
#include "storage/WorkTypes.h"

namespace dorvo {

inline constexpr const char* kCurrentSchemeTable = "現行基準";

struct CurrentWorkTypeInputs {
    std::array<double, 3> 元請完成工事高{};  // base period, previous, the one before
    std::int16_t 一級監理受講者 = 0, 一級 = 0, 補佐 = 0, 基幹 = 0, 二級 = 0, その他 = 0;
    bool operator==(const CurrentWorkTypeInputs&) const = default;
};

struct CurrentSchemeRow {
    DatasetKey key;
    std::array<CurrentWorkTypeInputs, kWorkTypeCount> workTypes{};
    // W1: 1 = not enrolled although required (insurances), 1 = enrolled / introduced (schemes).
    std::int16_t 雇用保険未加入 = 0, 健康保険未加入 = 0, 厚生年金保険未加入 = 0;
    std::int16_t 建設業退職金共済 = 0, 退職一時金企業年金 = 0, 法定外労災 = 0;
    std::int32_t 技術職員数 = 0, 若年技術職員数 = 0, 新規若年技術職員数 = 0;
    double CPD単位合計 = 0;  // the technicians' CPD units, each already capped at 30
    std::int32_t 技能者数 = 0, 技能レベル向上者数 = 0, 控除対象者数 = 0;
    std::string WLB認定;  // the highest certificate held, as 現行WWLB names it; "" none
    std::int16_t CCUS = 0;  // 0 none, 1 every public target work, 2 every target work
    // W2 to W8.
    std::int16_t 民事再生会社更生 = 0, 防災協定 = 0;
    std::int16_t 法令遵守 = 0;  // 0 none, 1 指示処分, 2 営業停止処分
    std::int16_t 監査 = 0;      // 0 none, 1 経理処理の適正確認, 2 会計参与, 3 会計監査人
    std::int32_t 公認会計士等数 = 0, 二級登録経理試験合格者数 = 0;
    double 研究開発費 = 0, 前期研究開発費 = 0;
    std::int32_t 建設機械台数 = 0;
    std::int16_t ISO9001 = 0, ISO14001 = 0, エコアクション21 = 0;
    // The balances of the period before the previous one, for the previous period's cash flow.
    double 前々期貸倒引当金 = 0, 前々期売掛債権 = 0, 前々期仕入債務 = 0, 前々期棚卸資産 = 0, 前々期未成工事受入金 = 0;
    bool operator==(const CurrentSchemeRow&) const = default;
};

// The fields after the key, in stored order (the per-work-type columns come first; see
// CurrentSchemeColumns).
const std::vector<Field<CurrentSchemeRow>>& CurrentSchemeFields();

// The stored columns after the key: per work type its name + 元請1..3, 一級監理受講者, 一級, 補佐,
// 基幹, 二級, その他, then the fields.
std::vector<std::pair<std::string, ColumnType>> CurrentSchemeColumns();

// Anything entered besides the key: a row without inputs is not written where none is stored.
bool HasCurrentSchemeInputs(const CurrentSchemeRow& row);

// The row a carried-forward period starts with: the prime-contract years move back one (the base
// year kept as a start when completed works are carried), the staff split when staff are carried,
// the W items when the social items are, this year's R&D expense as the previous one, and the
// balances of the period that becomes the one before the previous (`previousBalance`).
CurrentSchemeRow CarriedCurrentScheme(const CurrentSchemeRow& from, const BalanceSheetRow& previousBalance,
                                      bool completedWorks, bool staff, bool items);

CurrentSchemeRow CurrentSchemeFromValues(const RowValues& row);
RowValues CurrentSchemeToValues(const CurrentSchemeRow& row);

}  // namespace dorvo
