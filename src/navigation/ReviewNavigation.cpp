/*
 * Runs the what-if workbench over working copies of one dataset record. The constructor computes
 * the option-independent review parts once, loads the statements, and scores once. Every setter
 * changes a copy and calls Rescore, which rebuilds the full result from those stored parts plus a
 * Y computed from the current statements. Statement changes go through PostEvent into the posting
 * book. PostEvent also sorts completed-works moves into slipped and unslipped totals, which
 * Reflect later uses. Equity typed on the X2 page is counted separately because no slip carries
 * it.
 */
#include "navigation/ReviewNavigation.h"

#include <algorithm>
#include <cmath>

#include "accounts/BalanceSheet.h"
#include "accounts/TaxDrivers.h"
#include "scoring/BusinessCondition.h"
#include "scoring/EquityStaffScore.h"
#include "scoring/TwelveMonthYears.h"

namespace dorvo {
namespace {

// This limit applies to amounts in thousands of yen, for works, equity and statement lines alike.
constexpr double kAmountLimit = 999999999;
constexpr int kStaffLimit = 9999;
constexpr const char* kAboveLimit = "金額の上限（999,999,999千円）を超えるため変更できません。";

// A record without the requested period gets a default row here, so a dataset with a single period
// still loads and scores.
const IncomeStatementRow& SlotOf(const std::vector<IncomeStatementRow>& rows, std::size_t i) {
    static const IncomeStatementRow kEmpty{};
    return i < rows.size() ? rows[i] : kEmpty;
}

const BalanceSheetRow& SlotOf(const std::vector<BalanceSheetRow>& rows, std::size_t i) {
    static const BalanceSheetRow kEmpty{};
    return i < rows.size() ? rows[i] : kEmpty;
}

// Slot 0 is the base period and slot 1 the previous one. The difference statement comes from the
// option-free result, not from the record.
NavigationStatementSources SourcesOf(const PeriodRecord& r, const ReviewResult& optionFree, const TaxPlan& plan) {
    const BalanceSheetRow& balance = SlotOf(r.balance, 0);
    return {SlotOf(r.income, 0),
            optionFree.differenceIncome,
            balance,
            SlotOf(r.balance, 1),
            OtherCurrentAssetsLinkBase(balance),
            TaxInputsOf(r.company, SlotOf(r.income, 0), balance),
            plan};
}

ReviewInputs InputsOf(PeriodRecord& r) {
    return ReviewInputsOf(r);
}

// The event of a line that moves by one rule whatever the direction.
int EventOf(NaviLine line) {
    // Returns −1 for 完成工事高, 営業外損益 and 特別損益. StepStatement handles those itself: the first goes to
    // StepWorks and the other two pick their event by direction.
    switch (line) {
        case NaviLine::兼業売上高: return kEvent兼業売上高;
        case NaviLine::流出原価: return kEvent流出原価;
        case NaviLine::労経費: return kEvent内部原価;
        case NaviLine::受取利息: return kEvent受取利息;
        case NaviLine::支払利息: return kEvent支払利息;
        case NaviLine::配当賞与: return kEvent配当賞与;
        case NaviLine::当期減価償却費: return kEvent減価償却;
        case NaviLine::現預金: return kEvent現金預金;
        case NaviLine::受取勘定: return kEvent受取勘定;
        case NaviLine::未成工事支出金: return kEvent未成工事支出金;
        case NaviLine::その他流動資産: return kEventその他流動資産;
        case NaviLine::固定資産: return kEvent固定資産;
        case NaviLine::繰延資産: return kEvent繰延資産;
        case NaviLine::支払勘定: return kEvent支払勘定;
        case NaviLine::短期借入金: return kEvent短期借入金;
        case NaviLine::未成工事受入金: return kEvent未成工事受入金;
        case NaviLine::その他流動負債: return kEventその他流動負債;
        case NaviLine::長期借入金: return kEvent長期借入金;
        case NaviLine::固定負債: return kEvent固定負債;
        case NaviLine::資本合計: return kEvent増減資;
        default: return -1;
    }
}

bool MayBeNegative(NaviLine line) {
    return line == NaviLine::営業外損益 || line == NaviLine::特別損益 || line == NaviLine::資本合計;
}

}  // namespace

// optionFree_ and statements_ read original_. This works only because these members are declared
// after original_, and statements_ after optionFree_.
ReviewNavigation::ReviewNavigation(const NavigationOpening& o)
    : tables_(o.tables),
      original_(o.record),
      options_(o.options),
      optionFree_(ComputeOptionFreeParts(InputsOf(original_))),
      works_(original_.works),
      social_(original_.social),
      company_(original_.company),
      statements_(SourcesOf(original_, optionFree_, o.taxPlan)) {
    equity1_ = OwnEquity(SlotOf(original_.balance, 0), SlotOf(original_.income, 0));
    equity2_ = OwnEquity(SlotOf(original_.balance, 1), SlotOf(original_.income, 1));
    Rescore();
    // Rescore runs first because the initial selection is the first scored work type; it falls
    // back to 0 when none is scored.
    selected_ = result_.workTypes.empty() ? 0 : result_.workTypes.front().index;
}

double ReviewNavigation::EquityUsed() const {
    // With jikoshn 1, the two periods are averaged: equity 1,000 and 600 give 800. Otherwise only
    // the base period counts.
    return options_.jikoshn == 1 ? (equity1_ + equity2_) / 2 : equity1_;
}

void ReviewNavigation::Rescore() {
    const double equity = EquityUsed();
    // Only the base period's works row, social items and company info are working copies. The
    // income rows and balance rows come from the original record, since their changes live in
    // statements_.
    ReviewInputs in{works_,
                    social_,
                    company_,
                    original_.income,
                    SlotOf(original_.balance, 1),
                    SlotOf(original_.balance, 0),
                    &equity};
    // The option-free parts are copied on every call, so each rescore starts from the opening
    // parts and replaces only y.
    ReviewResult parts = optionFree_;
    parts.y = ComputeBusinessCondition(statements_.Indicators(), KOf(company_));
    result_ = CompleteReviewResult(tables_, options_, in, std::move(parts));
}

void ReviewNavigation::Select(int workType) {
    if (workType >= 0 && workType < kWorkTypeCount) selected_ = workType;
}

const WorkTypeScore* ReviewNavigation::SelectedScore() const {
    for (const auto& w : result_.workTypes) {
        if (w.index == selected_) return &w;
    }
    return nullptr;
}

double ReviewNavigation::WorksBase(int workType) const {
    if (works_.empty() || workType < 0 || workType >= kWorkTypeCount) return 0;
    return works_[0].blocks[static_cast<std::size_t>(workType)].completed;
}

double ReviewNavigation::StepWorks(double change) {
    if (works_.empty()) return 0;
    const double base = WorksBase(selected_);
    // Example: a base of 999,999,000 and a change of 5,000 shrink the change to 999. A base of 300
    // and a change of −500 become −300.
    if (base + change > kAmountLimit) change = kAmountLimit - base;
    if (base + change < 0) change = -base;
    if (change == 0) return 0;
    // The statements are posted before the works move. If posting is refused, the works stay as
    // they were and 0 is returned.
    if (!PostEvent(statements_.Balanced(), kEvent完成工事高, change, statements_.Income().p完成工事高(), selected_)) {
        return 0;
    }
    works_[0].blocks[static_cast<std::size_t>(selected_)].completed += change;
    Rescore();
    return change;
}

bool ReviewNavigation::PostEvent(bool balancedBefore, int event, double change, double before, int workType) {
    const double equityBefore = statements_.Equity();
    const std::size_t slipsBefore = book_.Slips().size();
    if (!book_.PostNaviEvent(statements_, balancedBefore, event, change, before)) {
        refusal_ = book_.Refusal();
        return false;
    }
    // A posting made while the statements balanced opens a new group. Works moved in the previous
    // group are now final without a slip, so they count as unslipped.
    if (balancedBefore) {
        // A new group: what the last one moved without making a slip never will.
        for (std::size_t w = 0; w < openWorks_.size(); ++w) unslippedWorks_[w] += openWorks_[w];
        openWorks_ = {};
    }
    if (workType >= 0) openWorks_[static_cast<std::size_t>(workType)] += change;
    // If the book produced a slip, every completed-works move in the open group goes into that
    // slip.
    if (book_.Slips().size() > slipsBefore) {
        for (std::size_t w = 0; w < openWorks_.size(); ++w) slippedWorks_[w] += openWorks_[w];
        openWorks_ = {};
    }
    // The statements' equity moves the X2 equity column with it.
    equity1_ += statements_.Equity() - equityBefore;
    statementsChanged_ = true;
    return true;
}

void ReviewNavigation::SetWorksBase(double amount) {
    if (works_.empty()) return;
    amount = std::clamp(amount, 0.0, kAmountLimit);
    auto& completed = works_[0].blocks[static_cast<std::size_t>(selected_)].completed;
    // Example: with 500 completed, setting 800 adds 300 to the unslipped total, which Reflect
    // names but does not write.
    unslippedWorks_[static_cast<std::size_t>(selected_)] += amount - completed;
    completed = amount;
    Rescore();
}

void ReviewNavigation::SetAverageMode(std::int16_t mode) {
    options_.KanAvrg = mode;
    Rescore();
}

double ReviewNavigation::TargetAverage(double average) {
    if (works_.empty()) return 0;
    const WorkTypePeriods periods = PeriodsOfWorkType(works_, selected_);
    const double base = BaseAmountForAverage(options_.KanAvrg, average, periods.amounts, periods.months);
    SetWorksBase(base);
    // The reverse calculation's base is clamped by SetWorksBase, so the returned amount can differ
    // from it.
    return WorksBase(selected_);
}

TargetRequirement ReviewNavigation::TargetEquityPoints(double points) {
    // The search holds the previous equity and the current staff points fixed, and changes the
    // base equity only when a requirement is found.
    const auto r = EquityForTargetPoints(tables_, points, result_.completedWorksAverage, options_.jikoshn, equity2_,
                                         result_.x2.staffPoints);
    if (r.found) SetEquity(r.baseRequirement);
    return r;
}

TargetRequirement ReviewNavigation::TargetStaffPoints(double points) {
    const auto r = StaffForTargetPoints(tables_, points, result_.completedWorksAverage, options_.shokuin,
                                        company_.建設業に従事する職員の数B, result_.x2.equityPoints);
    if (r.found) SetStaffCount(r.baseRequirement);
    return r;
}

void ReviewNavigation::SetStaff(int grade, std::int16_t count) {
    if (works_.empty() || grade < 1 || grade > 3) return;
    auto& b = works_[0].blocks[static_cast<std::size_t>(selected_)];
    // Any grade other than 1 or 2 at this point is 3, which maps to other. A negative count
    // becomes 0.
    std::int16_t& slot = grade == 1 ? b.grade1 : grade == 2 ? b.grade2 : b.other;
    slot = std::max<std::int16_t>(0, count);
    // The flag tells Reflect to copy all three counts of every work type.
    staffChanged_ = true;
    Rescore();
}

void ReviewNavigation::SetStaffBasis(std::int16_t basis) {
    options_.shokuin = basis;
    Rescore();
}

bool ReviewNavigation::StepEquity(double change) {
    const double next = equity1_ + change;
    // Only the upper bound is refused here; a result below 0 is raised to 0 by SetEquity.
    if (next > kAmountLimit) return false;
    SetEquity(next);
    return true;
}

void ReviewNavigation::SetEquity(double equity) {
    const double before = equity1_;
    equity1_ = std::clamp(equity, 0.0, kAmountLimit);
    // Typed or stepped, not posted: no slip carries it into the statements.
    unslippedEquity_ += equity1_ - before;
    Rescore();
}

bool ReviewNavigation::StepStaffCount(int change) {
    // The sum is widened to 64 bits so a large change cannot overflow before the range check.
    const std::int64_t next = static_cast<std::int64_t>(company_.建設業に従事する職員の数A) + change;
    if (next < 0 || next > kStaffLimit) return false;
    company_.建設業に従事する職員の数A = static_cast<std::int32_t>(next);
    Rescore();
    return true;
}

void ReviewNavigation::SetStaffCount(double staff) {
    // Targets round up: 12.2 staff become 13. The result stays within 0 to 9999.
    company_.建設業に従事する職員の数A = static_cast<std::int32_t>(std::clamp(std::ceil(staff), 0.0, 9999.0));
    Rescore();
}

void ReviewNavigation::SetEquityBasis(std::int16_t basis) {
    options_.jikoshn = basis;
    Rescore();
}

void ReviewNavigation::SocialChanged() {
    socialChanged_ = true;
    Rescore();
}

void ReviewNavigation::SetYearsInBusiness(std::int16_t years) {
    company_.営業年度 = std::clamp<std::int16_t>(years, 0, 100);
    socialChanged_ = true;
    Rescore();
}

double ReviewNavigation::LineValue(NaviLine line) const {
    const 損益計算書& i = statements_.Income();
    const 貸借対照表& b = statements_.Balance();
    switch (line) {
        case NaviLine::完成工事高: return i.p完成工事高();
        case NaviLine::兼業売上高: return i.p兼業売上高();
        case NaviLine::流出原価: return i.p流出原価();
        case NaviLine::労経費: return i.p労経費();
        case NaviLine::受取利息: return i.p受取利息();
        case NaviLine::支払利息: return i.p支払利息();
        // The net line shows the non-operating expenses figure, while steps on it post to the
        // other income or expense lines.
        case NaviLine::営業外損益: return i.p営業外費用();
        case NaviLine::特別損益: return i.p特別損益();
        case NaviLine::配当賞与: return i.p配当賞与();
        case NaviLine::当期減価償却費: return i.p当期減価償却費();
        case NaviLine::現預金: return b.p現預金();
        case NaviLine::受取勘定: return b.p受取勘定();
        case NaviLine::未成工事支出金: return b.p未成工事支出金();
        case NaviLine::その他流動資産: return b.kその他流動資産();
        case NaviLine::固定資産: return b.p固定資産();
        case NaviLine::繰延資産: return b.p繰延資産合計();
        case NaviLine::支払勘定: return b.p支払勘定();
        // Discounted notes are counted with short-term borrowings, matching the interest-bearing
        // debt in Indicators.
        case NaviLine::短期借入金: return b.p短期借入金() + i.p受取手形割引高();
        case NaviLine::未成工事受入金: return b.p未成工事受入金();
        case NaviLine::その他流動負債: return b.kpその他流動負債();
        case NaviLine::長期借入金: return b.p長期借入金M();
        case NaviLine::固定負債: return b.p固定負債M();
        case NaviLine::資本合計: return b.p資本合計();
    }
    return 0;
}

bool ReviewNavigation::StepStatement(NaviLine line, double change) {
    refusal_.clear();
    const double value = LineValue(line);
    // The upper limit is checked before any clamping. A refused step leaves the reason in
    // refusal_, while a step reduced to 0 returns false with no reason.
    if (value + change > kAmountLimit) {
        refusal_ = kAboveLimit;
        return false;
    }
    // Example: 現預金 at 200 with a change of −500 is posted as −200. Net lines and capital keep
    // negative results.
    if (value + change < 0 && !MayBeNegative(line)) change = -value;
    if (change == 0) return false;
    if (line == NaviLine::完成工事高) return StepWorks(change) != 0;

    int event = EventOf(line);
    double before = value;
    const 損益計算書& i = statements_.Income();
    if (line == NaviLine::営業外損益) {
        event = change > 0 ? kEventその他営業外収益 : kEventその他営業外費用;
        // The net lines post to the gross line matching the direction, and "before" is that gross
        // line's value, not the shown net.
        before = change > 0 ? i.pその他の営業外収益() : i.pその他の営業外費用();
    } else if (line == NaviLine::特別損益) {
        event = change > 0 ? kEvent特別利益 : kEvent特別損失;
        before = change > 0 ? i.p特別利益() : i.p特別損失();
    }
    const bool balancedBefore = statements_.Balanced();
    // The depreciation posting below happens before PostEvent, so a refused event must restore the
    // statements from this copy.
    const NavigationStatements undo = statements_;
    if (line == NaviLine::当期減価償却費) {
        // Depreciation is part of the internal cost, which the analytic statement keeps as posted.
        statements_.PostIncome("内部原価", std::fabs(change), change > 0 ? 1 : -1);
    }
    if (!PostEvent(balancedBefore, event, change, before, -1)) {
        statements_ = undo;
        return false;
    }
    Rescore();
    return true;
}

}  // namespace dorvo
