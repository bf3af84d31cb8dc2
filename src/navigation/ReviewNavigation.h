#pragma once
// The review navigation: a what-if workbench on one dataset. It starts from the dataset's review
// result and changes, on working copies, the completed works and staff of a work type, the equity
// and staff behind X2, the social items behind W and the statement lines behind Y; after every
// change the scores are computed again by the review's own rules, so that before any change it
// shows exactly the review result it came from. Nothing is stored until the changes are reflected
// into a dataset record.
#include <cstdint>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "dataset/PeriodRecord.h"
#include "navigation/NaviPostings.h"
#include "navigation/NavigationStatements.h"
#include "scoring/ReverseCalculation.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"

namespace dorvo {

// The statement lines the Y tab changes.
enum class NaviLine {
    完成工事高,
    兼業売上高,
    流出原価,
    労経費,
    受取利息,
    支払利息,
    営業外損益,
    特別損益,
    配当賞与,
    当期減価償却費,
    現預金,
    受取勘定,
    未成工事支出金,
    その他流動資産,
    固定資産,
    繰延資産,
    支払勘定,
    短期借入金,
    未成工事受入金,
    その他流動負債,
    長期借入金,
    固定負債,
    資本合計,
};

struct NavigationOpening {
    Class経審Tables_Serach& tables;
    const PeriodRecord& record;  // the dataset as the sheets show it
    ReviewOptions options;       // the navigation keeps its own copy
    TaxPlan taxPlan;             // the plan in force, for the computed tax
};

// What reflecting wrote, for the message lines and the journal.
struct NavigationReflection {
    std::vector<std::string> messages;  // "技術員データを反映しました。", …
    std::size_t firstSlip = 0;          // index of the first appended slip in the record's journal
    std::size_t slipCount = 0;
    bool changed() const { return !messages.empty() || slipCount != 0; }
};

class ReviewNavigation {
  public:
    explicit ReviewNavigation(const NavigationOpening& opening);

    // The current figures in the review's shape: every scored work type with X1, Z and P, and X2,
    // Y and W.
    const ReviewResult& Result() const { return result_; }
    const ReviewOptions& Options() const { return options_; }

    // ---- Work type (index 0 to 31) ----
    void Select(int workType);
    int Selected() const { return selected_; }
    const WorkTypeScore* SelectedScore() const;
    double WorksBase(int workType) const;  // the base period's completed works

    // ---- X1 ----
    // A completed-works step on the selected work type: kept within [0, 999,999,999], posted to
    // the statements as a change of 完成工事高. Returns the change made.
    double StepWorks(double change);
    // A base amount chosen by target (no statement posting), clamped to [0, 999,999,999].
    void SetWorksBase(double amount);
    void SetAverageMode(std::int16_t mode);
    // A target average (thousands of yen) for the selected work type: the base amount the reverse
    // calculation gives, set as by SetWorksBase. Returns the base amount.
    double TargetAverage(double average);

    // ---- Z ----
    void SetStaff(int grade, std::int16_t count);  // grade 1, 2 or 3 (その他) of the base period
    void SetStaffBasis(std::int16_t basis);

    // ---- X2 ----
    // The base-period equity moves by `change`: refused above 999,999,999, raised to 0 below 0.
    bool StepEquity(double change);
    void SetEquity(double equity);
    // The construction staff of the review date moves by `change`: refused outside 0 to 9999.
    bool StepStaffCount(int change);
    void SetStaffCount(double staff);
    void SetEquityBasis(std::int16_t basis);
    // Target X21 or X22 points: the requirement of the reverse calculation becomes the base
    // period's equity or staff when one is found.
    TargetRequirement TargetEquityPoints(double points);
    TargetRequirement TargetStaffPoints(double points);
    double EquityBase() const { return equity1_; }
    double EquityPrevious() const { return equity2_; }
    // The working company information: the staff counts of X2 and the years in business of W.
    const CompanyInfoRow& Company() const { return company_; }

    // ---- W ----
    SocialRow& Social() { return social_; }  // change, then call SocialChanged
    void SocialChanged();
    void SetYearsInBusiness(std::int16_t years);

    // ---- Y ----
    double LineValue(NaviLine line) const;
    // A change of a statement line, posted by the navigation's rules; refused (false, with a
    // reason) above 999,999,999, and raised to 0 below 0 except for the net lines and capital.
    bool StepStatement(NaviLine line, double change);
    const std::string& Refusal() const { return refusal_; }
    bool Balanced() const { return statements_.Balanced(); }
    const NavigationStatements& Statements() const { return statements_; }
    const NaviPostingBook& Postings() const { return book_; }

    // Writes what changed into the record (the dataset the navigation came from): the staff counts
    // of the base period, the social items and years in business, the completed works that became
    // part of a slip, and the slips as drafts after the existing ones. Completed-works and equity
    // changes that never became a slip are named in a message line and not written.
    NavigationReflection Reflect(PeriodRecord& record) const;

    // The record the navigation opened on, as it was then.
    const PeriodRecord& Original() const { return original_; }
    bool StaffChanged() const { return staffChanged_; }
    bool SocialItemsChanged() const { return socialChanged_; }
    bool StatementsChanged() const { return statementsChanged_; }

  private:
    void Rescore();
    double EquityUsed() const;
    // Posts one statement event and follows it: the completed works of `workType` (or -1) moved
    // with it, the slips made, the equity column. False, with the refusal kept, when not posted.
    bool PostEvent(bool balancedBefore, int event, double change, double before, int workType);

    Class経審Tables_Serach& tables_;
    PeriodRecord original_;
    ReviewOptions options_;
    ReviewResult optionFree_;
    ReviewResult result_;
    std::vector<WorkTypeRow> works_;
    SocialRow social_;
    CompanyInfoRow company_;
    double equity1_ = 0, equity2_ = 0;
    NavigationStatements statements_;
    NaviPostingBook book_;
    int selected_ = 0;
    bool staffChanged_ = false, socialChanged_ = false, statementsChanged_ = false;
    // Completed works per work type moved inside the group still open, and those whose group
    // became a slip.
    std::array<double, kWorkTypeCount> openWorks_{};
    std::array<double, kWorkTypeCount> slippedWorks_{};
    std::array<double, kWorkTypeCount> unslippedWorks_{};  // set by target, or in a group without a slip
    double unslippedEquity_ = 0;  // base-period equity changed directly on the X2 page, never a slip
    std::string refusal_;
};

}  // namespace dorvo
