#pragma once
// What the journal window shows and checks while a slip is typed: an account's balance in the
// working copy of the statements, whether a side increases it, and the balance checks of a typed
// amount and of an of-which part.
#include <optional>
#include <string>
#include <string_view>

#include "base/Notice.h"
#include "journal/AccountRules.h"
#include "journal/Slip.h"

namespace dorvo {

// The balance of the account in the working copy built from the stored statements (income
// statement first when its rule knows the label); 0 for a label neither statement knows.
double AccountBalance(const SlipStatements& statements, std::string_view label);

// "加算" when a posting on `side` increases the account, "減算" when it decreases it, empty for a
// label neither statement knows.
std::string IncreaseText(std::string_view label, Side side);

// The balance check of a typed amount: refused ("指定された科目の残高が不足します。" /
// "再入力して下さい。", titled 仕訳の残高チェック) when the account may not become negative and
// balance + sign × amount < 0.
std::optional<Notice> CheckTypedAmount(const SlipStatements& statements, std::string_view label, Side side,
                                       double amount);

// The same check for the of-which part of a parent account's amount, on the sub-item.
std::optional<Notice> CheckOfWhichAmount(const SlipStatements& statements, std::string_view parent, Side side,
                                         double ofWhich);

// Whether typing an amount for `parent` asks for its of-which part: always for 完成工事高...
// (the amounts per work type), otherwise when the sub-item already holds an amount or the
// journal setting うち数設定 is on.
bool AsksOfWhich(const SlipStatements& statements, std::string_view parent, bool ofWhichSetting);

}  // namespace dorvo
