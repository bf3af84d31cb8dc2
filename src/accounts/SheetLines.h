#pragma once
// The lines of the data-entry sheets of the statements and of the completed works and staff: the
// label each line shows, the record field it edits, whether it is typed or computed, and the
// period captions of the columns. Qt-free: the CSV exchange lays its files out the same way.
#include <array>
#include <string>
#include <vector>

#include "storage/Records.h"

namespace dorvo {

enum class LineKind {
    Input,    // typed by the user
    Total,    // computed from the lines above, locked
    Heading,  // a heading line without amounts
    Blank,    // an empty line that keeps the two halves of the balance sheet side by side
};

template <class Row>
struct StatementLine {
    const char* label;
    double Row::*field;  // nullptr for a heading or blank line
    LineKind kind;
};

// 損益計算書: the upper grid (売上高 to 税引前当期純利益) and the lower grid (taxes, appropriation,
// notes), each line below the caption row.
extern const std::vector<StatementLine<IncomeStatementRow>> kIncomeLines;
extern const std::vector<StatementLine<IncomeStatementRow>> kIncomeLinesLower;
// The lower grid's line 前期繰越利益: in every period but the oldest shown it is the previous
// period's 次期繰越利益.
inline constexpr int kBroughtForwardLine = 3;
// 当期未処分利益 of the lower grid, which the balance sheet takes over.
inline constexpr int kUnappropriatedLine = 5;
// 引当金増減額 of the lower grid.
inline constexpr int kProvisionChangeLine = 18;

// 貸借対照表: assets (left grid) and liabilities and equity (right grid).
extern const std::vector<StatementLine<BalanceSheetRow>> kAssetLines;
extern const std::vector<StatementLine<BalanceSheetRow>> kLiabilityLines;
// The line of the right grid that shows 当期未処分利益.
inline constexpr int kBalanceUnappropriatedLine = 23;

// Whose captions a period column carries.
enum class CaptionStyle { CompletedWorks, IncomeStatement, BalanceSheet, Staff };

// The caption of period slot `slot` (1 = 基準決算). Two-line captions hold a "\n".
std::string PeriodCaption(CaptionStyle style, int slot);

// Work types as the completed-works and staff sheets list them: code and label.
struct WorkTypeLine {
    const char* code;
    const char* label;
};
extern const std::array<WorkTypeLine, kWorkTypeCount> kWorkTypeLines;

// The three sub-types inside a parent work type (プレストレストコンクリート in 土木一式, 法面処理 in
// とび・土工・コンクリート, 鋼橋上部 in 鋼構造物): the sub-type of a parent, or -1.
int SubTypeOf(int workType);

// The total of the completed-works sheet: every work type but the sub-types, already counted in
// their parents.
double CompletedWorksTotal(const WorkTypeRow& row);

}  // namespace dorvo
