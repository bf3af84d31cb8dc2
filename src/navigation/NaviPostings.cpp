/*
 * Turns the review navigation's line changes into postings and slips. NaviPostingBook builds an
 * increase rule and a decrease rule for each event from kRuleTexts. PostNaviEvent posts each
 * change on the navigation statements and accumulates it in its rule while the balance sheet is
 * out of balance; the group closes into a slip once the sheet balances again. Rules with
 * counter-accounts (配当賞与) post both sides at once and keep a pending slip of their own.
 * NaviSlipToJournal expands each slip line over the accounts behind composite lines and lays the
 * entries out as journal slips.
 */
#include "navigation/NaviPostings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/Rounding.h"
#include "journal/Distribution.h"
#include "navigation/CompositeAccounts.h"

namespace dorvo {
namespace {

constexpr const char* kOddPosting = "おかしい仕訳け";
constexpr const char* kCounterOfAppropriation = "未処分利益（利益処分）";

// One row per event. The constructor takes row e for event e, so the rows must follow the
// NaviEvent order. An empty title leaves the event without a rule in that direction, which
// PostNaviEvent refuses.
struct RuleText {
    std::string_view account;
    std::string_view increaseTitle;
    Side increaseSide;
    std::string_view decreaseTitle;
    Side decreaseSide;
};

constexpr Side D = Side::Debit;
constexpr Side C = Side::Credit;

constexpr std::array<RuleText, kNaviEventCount> kRuleTexts = {{
    {"完成工事高", "完成工事高の増加", C, "完成工事高の減少", D},
    {"兼業売上高", "兼業売上高の増加", C, "兼業売上高の減少", D},
    {"流出原価", "流出原価の増加", D, "流出原価の減少", C},
    {"内部原価", "内部原価の増加", D, "内部原価の減少", C},
    {"受取利息", "受取利息の増加", C, "受取利息の減少", D},
    {"支払利息", "支払利息の増加", D, "支払利息の減少", C},
    {"その他営業外収益", "営業外費用の減少", C, "", D},
    {"その他営業外費用", "", D, "営業外費用の増加", D},
    {"特別利益", "特別利益の増加", C, "", D},
    {"特別損失", "", D, "特別損失の増加", D},
    {"配当賞与", "配当賞与の増加", C, "配当賞与の減少", D},
    {"当期減価償却実施額", "減価償却の増加", D, "減価償却の減少", C},
    {"受取勘定", "受取勘定の増加", D, "受取勘定の減少", C},
    {"未成工事支出金", "未成工事支出金の増加", D, "未成工事支出金の減少", C},
    {"その他流動資産.", "その他流動資産の増加", D, "その他流動資産の減少", C},
    {"固定資産", "固定資産の増加", D, "固定資産の減少", C},
    {"長期借入金.", "長期借入金の増加", C, "長期借入金の減少", D},
    {"繰延資産", "繰延資産の増加", D, "繰延資産の減少", C},
    {"支払勘定", "支払勘定の増加", C, "支払勘定の減少", D},
    {"未成工事受入金", "未成工事受入金の増加", C, "未成工事受入金の減少", D},
    {"短期借入金.", "短期借入金の増加", C, "短期借入金の減少", D},
    {"その他流動負債.", "その他流動負債の増加", C, "その他流動負債の減少", D},
    {"固定負債", "固定負債の増加", C, "固定負債の減少", D},
    {"現金預金", "現預金の増加", D, "現預金の減少", C},
    {"増減資", "資本の増加", C, "資本の減少", D},
}};

Side Other(Side s) {
    return s == Side::Debit ? Side::Credit : Side::Debit;
}

// One entry of a converted slip: an account and its share.
struct Entry {
    std::string account;
    double amount = 0;
};

// The entries of one navigation line: a composite line spread over its accounts by their
// balances (a counter item counts only on the debit side), a plain account whole.
void AddEntries(const NaviSlipLine& line, Side side, const NavigationStatements& st, std::vector<Entry>& out) {
    const auto parts = CompositeAccounts(line.account);
    if (!parts) {
        // A plain account is taken whole; a zero amount adds no entry.
        if (line.amount != 0) out.push_back({line.account, line.amount});
        return;
    }
    std::vector<double> balances;
    for (const auto& p : *parts) {
        balances.push_back(p.debitOnly && side == Side::Credit ? 0 : st.AccountBalance(p.account));
    }
    const auto shares = SpreadByPositiveBalances(line.amount, balances);
    for (std::size_t i = 0; i < parts->size(); ++i) {
        if (shares[i] != 0) out.push_back({(*parts)[i].account, shares[i]});
    }
}

}  // namespace

NaviPostingBook::NaviPostingBook() {
    for (int e = 0; e < kNaviEventCount; ++e) {
        const RuleText& t = kRuleTexts[static_cast<std::size_t>(e)];
        auto& pair = rules_[static_cast<std::size_t>(e)];
        // The fourth and fifth fields leave no counters and spread by balances. Only 配当賞与 gets a
        // counter: the appropriation counter, enabled at 100.
        pair[0] = {std::string(t.increaseTitle), std::string(t.account), t.increaseSide, {}, true};
        pair[1] = {std::string(t.decreaseTitle), std::string(t.account), t.decreaseSide, {}, true};
        if (e == kEvent配当賞与) {
            for (auto& r : pair) r.counters = {{kCounterOfAppropriation, true, 100}};
        }
    }
}

NaviPostingRule& NaviPostingBook::RuleFor(int event, double change) {
    // A positive change takes the increase rule; a zero change is refused before this is called.
    return rules_[static_cast<std::size_t>(event)][change > 0 ? 0 : 1];
}

const NaviPostingRule& NaviPostingBook::Rule(int event, bool increase) const {
    return rules_[static_cast<std::size_t>(event)][increase ? 0 : 1];
}

bool NaviPostingBook::PostNaviEvent(NavigationStatements& st, bool balancedBefore, int event, double change,
                                    double valueBefore) {
    // Cleared on each call, so Refusal reports only the last call.
    refusal_.clear();
    if (event < 0 || event >= kNaviEventCount || change == 0) return false;
    NaviPostingRule& rule = RuleFor(event, change);
    const bool single = !rule.counters.empty();
    bool counterEnabled = false;
    for (const auto& c : rule.counters) counterEnabled = counterEnabled || c.enabled;
    // A counter rule whose counters are all disabled counts as missing.
    if (rule.title.empty() || (single && !counterEnabled)) {
        refusal_ = kOddPosting;
        return false;
    }
    const double amount = std::fabs(change);
    if (!st.Post(rule.account, rule.side, amount)) {
        refusal_ = kOddPosting;
        return false;
    }
    // Only a change starting from a balanced sheet clears the accumulators. Changes made while the
    // sheet is out of balance keep adding to the same group.
    if (balancedBefore) {
        StartGroup();
    }
    if (single) {
        // The counter-accounts take the other side; the change is a slip of its own and stays out
        // of the group (it leaves the sheet as balanced as it found it).
        std::vector<double> weights;
        // When spreading by balances, every enabled counter weighs 1; otherwise it weighs its
        // percentage. A disabled counter weighs 0 and is not posted.
        for (const auto& c : rule.counters) weights.push_back(c.enabled ? (rule.byBalances ? 1 : c.percentage) : 0);
        const auto shares = rule.byBalances ? SpreadByPositiveBalances(amount, weights)
                                            : SpreadByPercentages(amount, weights);
        for (std::size_t i = 0; i < rule.counters.size(); ++i) {
            if (rule.counters[i].enabled && shares[i] != 0) st.Post(rule.counters[i].account, Other(rule.side), shares[i]);
        }
        RecordSingleSlip(rule, amount);
    } else {
        // The first change of each rule in the group records the line's starting value.
        // groupTitle_ takes the title of the rule most recently brought into the group.
        if (!rule.used) {
            rule.used = true;
            rule.before = valueBefore;
            groupTitle_ = rule.title;
        }
        rule.accumulated += amount;
        // accumulated sums the absolute amounts, while after is overwritten with the line's value
        // after the latest change.
        rule.after = valueBefore + change;
    }
    st.Recompute();
    // Recompute runs first so that Balanced reflects this change; a counter rule never closes a
    // group.
    if (!single && st.Balanced()) CloseNaviGroup();
    return true;
}

void NaviPostingBook::RecordSingleSlip(const NaviPostingRule& rule, double amount) {
    // 0 for a title containing 増加 and 1 otherwise, matching the order of single_.
    const std::size_t kind = rule.title.find("増加") != std::string::npos ? 0 : 1;
    // Both lines of a pending slip carry the same total, so the side it is read from does not
    // matter. Example: 300 pending plus 200 gives one slip of 500.
    auto& pending = single_[kind];
    // A later change of the same kind joins the pending slip, so that no amount is lost.
    const double total = (pending ? pending->debit.empty() ? pending->credit.front().amount
                                                            : pending->debit.front().amount
                                  : 0) +
                         amount;
    NaviSlip slip;
    slip.title = "経審ナビ" + rule.title;
    NaviSlipLine own{rule.account, total, 0, 0};
    // Only the first counter account appears on the slip, even when the amount was spread over
    // several.
    NaviSlipLine counter{rule.counters.front().account, total, 0, 0};
    if (rule.side == Side::Debit) {
        slip.debit = {own};
        slip.credit = {counter};
    } else {
        slip.debit = {counter};
        slip.credit = {own};
    }
    pending = slip;
}

void NaviPostingBook::CloseNaviGroup() {
    int used = 0;
    for (const auto& pair : rules_) {
        for (const auto& r : pair) used += r.used ? 1 : 0;
    }
    // A group that used fewer than two rules records no slip.
    if (used < 2) return;
    NaviSlip slip;
    slip.title = "経審ナビ仕訳 " + groupTitle_ + " ";
    for (const auto& pair : rules_) {
        for (const auto& r : pair) {
            if (!r.used) continue;
            NaviSlipLine line{r.account, r.accumulated, r.before, r.after};
            (r.side == Side::Debit ? slip.debit : slip.credit).push_back(line);
        }
    }
    slips_.push_back(std::move(slip));
    // Only the used flags are cleared here; the amounts stay until the next StartGroup.
    for (auto& pair : rules_) {
        for (auto& r : pair) r.used = false;
    }
}

std::vector<NaviSlip> NaviPostingBook::PendingSingleSlips() const {
    std::vector<NaviSlip> out;
    for (const auto& s : single_) {
        if (s) out.push_back(*s);
    }
    return out;
}

void NaviPostingBook::StartGroup() {
    for (auto& pair : rules_) {
        for (auto& r : pair) {
            r.used = false;
            r.accumulated = 0;
            r.before = 0;
            r.after = 0;
        }
    }
    groupTitle_.clear();
}

std::vector<Slip> NaviSlipToJournal(const NaviSlip& navi, const NavigationStatements& st) {
    std::vector<Entry> debit;
    std::vector<Entry> credit;
    for (const auto& l : navi.debit) AddEntries(l, Side::Debit, st, debit);
    for (const auto& l : navi.credit) AddEntries(l, Side::Credit, st, credit);
    std::vector<SlipLine> lines;
    const std::size_t count = std::max(debit.size(), credit.size());
    // Entries that fit are paired side by side; the shorter side leaves its half of the later
    // lines empty.
    if (count <= static_cast<std::size_t>(kSlipLines)) {
        // The i-th debit entry beside the i-th credit entry.
        for (std::size_t i = 0; i < count; ++i) {
            SlipLine line;
            if (i < debit.size()) {
                line.debitAccount = debit[i].account;
                line.debitAmount = debit[i].amount;
            }
            if (i < credit.size()) {
                line.creditAccount = credit[i].account;
                line.creditAmount = credit[i].amount;
            }
            lines.push_back(std::move(line));
        }
    } else {
        // Too long for one slip: every line balances by itself (debit and credit entries matched
        // amount by amount), so that each slip it continues in balances too.
        std::size_t d = 0, c = 0;
        // Example: a debit of A 500 against credits of B 300 and C 200 gives the lines A/B 300 and
        // A/C 200.
        double dLeft = debit.empty() ? 0 : debit[0].amount, cLeft = credit.empty() ? 0 : credit[0].amount;
        while (d < debit.size() && c < credit.size()) {
            const double a = std::min(dLeft, cLeft);
            lines.push_back(SlipLine(debit[d].account, a, credit[c].account, a));
            dLeft -= a;
            cLeft -= a;
            if (dLeft == 0 && ++d < debit.size()) dLeft = debit[d].amount;
            if (cLeft == 0 && ++c < credit.size()) cLeft = credit[c].amount;
        }
    }
    std::vector<Slip> slips;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A new slip with the same title starts every kSlipLines lines.
        if (i % kSlipLines == 0) slips.push_back(Slip{navi.title, {}, false});
        slips.back().lines.push_back(std::move(lines[i]));
    }
    return slips;
}

}  // namespace dorvo
