#include "accounts/BalanceCheck.h"

#include <cmath>

#include "base/NumberMask.h"

namespace dorvo {
namespace {

constexpr std::string_view kAmountMask = "###,###,##0";
constexpr const char* kUnbalanced = "(貸借不一致)";
constexpr const char* kNoticeTitle = "Dorvo貸借対照表";
constexpr int kLinkageTries = 3;
constexpr int kLinkagePauseMs = 200;

std::string PeriodCaption(BalancePeriod period) {
    return period == BalancePeriod::Base ? "基準決算" : "基準決算の\n前期";
}

}  // namespace

double BalanceDifference(const BalanceSheetRow& row) {
    return row.資産合計 - row.負債資本合計;
}

bool IsBalanced(const BalanceSheetRow& row) {
    return row.資産合計 == row.負債資本合計;
}

std::optional<UnbalancedMarks> MarkUnbalanced(const BalanceSheetRow& row, BalancePeriod period) {
    if (IsBalanced(row))
        return std::nullopt;
    return UnbalancedMarks{kUnbalanced, PeriodCaption(period) + "\n" + kUnbalanced,
                           "貸借差異　= " + FormatMask(BalanceDifference(row), kAmountMask)};
}

std::vector<Notice> NoticesBeforeLeaving(const BalanceSheetRow& previous, const BalanceSheetRow& base,
                                         BaseBalanceRepair& repair) {
    std::vector<Notice> notices;
    if (!IsBalanced(previous)) {
        notices.push_back(
            {"前期の貸借が一致していません、無視します。", kNoticeTitle, NoticeIcon::Information});
    }
    if (IsBalanced(base))
        return notices;
    // The base period's tax payable follows the tax linkage, which may not have caught up with
    // the last change yet.
    double difference = BalanceDifference(base);
    for (int attempt = 0; attempt < kLinkageTries && difference != 0; ++attempt) {
        repair.RerunTaxLinkage();
        repair.Wait(kLinkagePauseMs);
        difference = repair.Difference();
    }
    if (difference != 0) {
        notices.push_back(
            {"基準決算期の貸借が一致していません、無視します。", kNoticeTitle, NoticeIcon::Information});
    }
    return notices;
}

std::string BalanceAmountText(double amount) {
    return FormatMask(amount, kAmountMask);
}

std::string BalancePeriodName(BalancePeriod period) {
    return period == BalancePeriod::Base ? "基準決算期" : "基準決算の前期";
}

std::string AdjustmentQuestion(double difference) {
    const std::string account = difference < 0 ? "その他流動資産" : "その他流動負債";
    return "千円単位での入力のため、貸借が一致しない場合があります。\n"
           "差額が大きすぎる場合は、入力データを見直して下さい。\n\n\n"
           "差額 " +
           FormatMask(std::fabs(difference), kAmountMask) + " 千円を科目｢" + account +
           "｣に加算しますがいいですか？";
}

std::optional<BalanceAdjustment> ApplyBalanceAdjustment(BalanceSheetRow& row, BalancePeriod period) {
    const double d = BalanceDifference(row);
    if (d == 0)
        return std::nullopt;
    if (d > 0) {
        row.その他流動負債 += d;
        row.流動負債合計 += d;
        row.負債合計 += d;
        row.負債資本合計 += d;
        return BalanceAdjustment{BalanceAdjustment::Target::その他流動負債, d, row.その他流動負債,
                                 period == BalancePeriod::Base};
    }
    const double amount = -d;
    row.その他流動資産 += amount;
    row.流動資産合計 += amount;
    row.資産合計 += amount;
    return BalanceAdjustment{BalanceAdjustment::Target::その他流動資産, amount, row.その他流動資産, false};
}

}  // namespace dorvo
