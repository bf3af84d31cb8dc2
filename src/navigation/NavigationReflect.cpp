// Reflecting the review navigation into its dataset's record.
#include <cmath>

#include "base/NumberMask.h"
#include "navigation/ReviewNavigation.h"
#include "storage/WorkTypes.h"

namespace dorvo {

NavigationReflection ReviewNavigation::Reflect(PeriodRecord& record) const {
    NavigationReflection out;
    if (record.works.empty() || works_.empty())
        return out;
    auto& base = record.works[0].blocks;
    const auto& navigated = works_[0].blocks;
    if (staffChanged_) {
        for (std::size_t i = 0; i < base.size(); ++i) {
            base[i].grade1 = navigated[i].grade1;
            base[i].grade2 = navigated[i].grade2;
            base[i].other = navigated[i].other;
        }
        out.messages.emplace_back("技術員データを反映しました。");
    }
    if (socialChanged_) {
        record.social = social_;
        record.company.営業年度 = company_.営業年度;
        out.messages.emplace_back("社会性データを反映しました。");
    }
    // Completed works reach the dataset with the slips they belong to; the rest is named.
    std::string unslipped;
    for (std::size_t i = 0; i < base.size(); ++i) {
        base[i].completed += slippedWorks_[i];
        const double lost = unslippedWorks_[i] + openWorks_[i];
        if (lost != 0) {
            unslipped += "\n  " + std::string(kWorkTypeNames[i]) + " " + (lost > 0 ? "+" : "") +
                         FormatMask(lost, "###,###,##0");
        }
    }
    if (!unslipped.empty()) {
        out.messages.push_back("仕訳にならなかった完成工事高の変更は反映されません。" + unslipped);
    }
    // The equity of X2 is what the statements give; a change of it alone has no slip to carry it.
    if (unslippedEquity_ != 0) {
        out.messages.push_back("仕訳にならなかった自己資本額の変更は反映されません。\n  自己資本額 " +
                               std::string(unslippedEquity_ > 0 ? "+" : "") +
                               FormatMask(unslippedEquity_, "###,###,##0"));
    }
    std::vector<NaviSlip> slips = book_.Slips();
    for (auto& single : book_.PendingSingleSlips())
        slips.push_back(single);
    out.firstSlip = record.journal.size();
    for (const auto& navi : slips) {
        for (const auto& slip : NaviSlipToJournal(navi, statements_))
            record.journal.push_back(VoucherOf(slip));
    }
    out.slipCount = record.journal.size() - out.firstSlip;
    return out;
}

}  // namespace dorvo
