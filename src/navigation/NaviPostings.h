#pragma once
// The review navigation's postings: every change of a statement line is an event on one of 25
// event accounts, posted by its rule (one for an increase, one for a decrease) on the working
// statements. The changes from one balanced balance sheet to the next form a group; a group that
// used at least two rules becomes a slip, which is later turned into journal slip lines over the
// statutory accounts behind each composite line.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "journal/AccountRules.h"
#include "journal/Slip.h"
#include "navigation/NavigationStatements.h"

namespace dorvo {

inline constexpr int kNaviEventCount = 25;

// The event numbers, in the order of the rule table.
enum NaviEvent : int {
    kEvent完成工事高 = 0,
    kEvent兼業売上高,
    kEvent流出原価,
    kEvent内部原価,
    kEvent受取利息,
    kEvent支払利息,
    kEventその他営業外収益,
    kEventその他営業外費用,
    kEvent特別利益,
    kEvent特別損失,
    kEvent配当賞与,
    kEvent減価償却,
    kEvent受取勘定,
    kEvent未成工事支出金,
    kEventその他流動資産,
    kEvent固定資産,
    kEvent長期借入金,
    kEvent繰延資産,
    kEvent支払勘定,
    kEvent未成工事受入金,
    kEvent短期借入金,
    kEventその他流動負債,
    kEvent固定負債,
    kEvent現金預金,
    kEvent増減資,
};

struct NaviCounterAccount {
    std::string account;
    bool enabled = false;
    double percentage = 0;
};

struct NaviPostingRule {
    std::string title;    // empty: the event has no rule in this direction
    std::string account;  // the event account
    Side side = Side::Debit;
    std::vector<NaviCounterAccount> counters;  // posted on the other side
    bool byBalances = true;                    // spread over the counters by balance, else by percentage
    // The group's accumulators.
    bool used = false;
    double accumulated = 0;  // the absolute amounts posted
    double before = 0;       // the line before the group's first change
    double after = 0;        // the line after its last change
};

struct NaviSlipLine {
    std::string account;
    double amount = 0;
    double before = 0;
    double after = 0;
};

struct NaviSlip {
    std::string title;
    std::vector<NaviSlipLine> debit;
    std::vector<NaviSlipLine> credit;
};

class NaviPostingBook {
  public:
    NaviPostingBook();

    // Posts one change of a statement line: a new group starts when the sheet was balanced before,
    // the event account takes |change| on its rule's side (with 配当賞与 the counter-accounts the
    // other side, recorded as a slip of its own), the statements are recomputed, and the group
    // closes when the sheet balances again. False, with nothing changed, when the rule is missing
    // or names no enabled counter-account ("おかしい仕訳け").
    bool PostNaviEvent(NavigationStatements& statements, bool balancedBefore, int event, double change,
                       double valueBefore);

    const std::vector<NaviSlip>& Slips() const { return slips_; }
    // The pending single-rule slips (配当賞与): increases, then the others.
    std::vector<NaviSlip> PendingSingleSlips() const;
    const NaviPostingRule& Rule(int event, bool increase) const;
    // The last refusal's message, or empty.
    const std::string& Refusal() const { return refusal_; }


  private:
    NaviPostingRule& RuleFor(int event, double change);
    // Clears every rule's accumulators and the group's title.
    void StartGroup();
    void CloseNaviGroup();
    void RecordSingleSlip(const NaviPostingRule& rule, double amount);

    std::array<std::array<NaviPostingRule, 2>, kNaviEventCount> rules_{};  // [event][0 increase, 1 decrease]
    std::string groupTitle_;
    std::vector<NaviSlip> slips_;
    std::array<std::optional<NaviSlip>, 2> single_;  // increases, others
    std::string refusal_;
};

// A navigation slip as journal slips: each debit and credit line spread over the accounts behind
// its composite line (by the statements' balances; only non-zero shares become lines), the i-th
// debit entry paired with the i-th credit entry; more than 20 lines continue in another slip.
std::vector<Slip> NaviSlipToJournal(const NaviSlip& slip, const NavigationStatements& statements);

}  // namespace dorvo
