#pragma once
// The account rules of the journal slips: for every account label, which statement it belongs
// to, which side of a slip increases it, and whether it may become negative; the account lists
// the slip grid offers; and the of-which sub-item a parent account asks for.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo {

// The side of a slip line.
enum class Side { Debit = 0, Credit = 1 };

class Class仕訳Func {
public:
    // +1 when a posting on `side` increases the income-statement account `label`, −1 when it
    // decreases it, 0 for a label that is no income-statement account.
    static int PL_加算減算Search(std::string_view label, Side side);
    // The same for the balance sheet.
    static int BS_加算減算Search(std::string_view label, Side side);
    // Whether the account must not become negative (the balance check applies).
    static bool PL_マイナス仕訳許可判定(std::string_view label);
    static bool BS_マイナス仕訳許可判定(std::string_view label);
};

// The account lists of the slip grid, in their order; "----------" separates groups.
const std::vector<std::string>& IncomeStatementAccounts();
const std::vector<std::string>& BalanceSheetAccounts();
const std::vector<std::string>& AppropriationAccounts();
// The appropriation list of the tax and capital-investment views: with a special-reserve text
// present or not, and mode 1 (特別損失) or 2 (任意積立金).
std::vector<std::string> AppropriationAccountsWithReserve(bool reserveText, int mode);

// Whether a label can be posted at all: an account of either statement (not a separator).
bool IsKnownAccount(std::string_view label);

// The sub-item whose part of a parent account's amount is asked for on a slip line; nothing for
// an account without one. "完成工事高..." asks for the amounts per work type.
std::optional<std::string> OfWhichItem(std::string_view parent);

}  // namespace dorvo
