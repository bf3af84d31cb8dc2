#pragma once
// Converting stored rows of the section tables to records and back, with the rules that hold
// for every reader and writer: permit A kept in one column, unreadable application dates as 0,
// the legacy journal-tax amount in 損益計算書.備考, Null as "" or 0.
#include "storage/RecordFields.h"
#include "storage/Records.h"

namespace dorvo {

DatasetKey KeyFromValues(const RowValues& row);
void AppendKeyValues(const DatasetKey& key, bool withBiko, RowValues& out);

CompanyInfoRow CompanyInfoFromValues(const RowValues& row);
// The values a save writes: 許可番号A as year "-" number; 取得年度A and 市区町村ｺｰﾄﾞ not written.
RowValues CompanyInfoToValues(const CompanyInfoRow& row);

IncomeStatementRow IncomeStatementFromValues(const RowValues& row);
// 備考 is written as an empty text: its legacy amount now lives in 仕訳税.
RowValues IncomeStatementToValues(const IncomeStatementRow& row);

BalanceSheetRow BalanceSheetFromValues(const RowValues& row);
RowValues BalanceSheetToValues(const BalanceSheetRow& row);

SocialRow SocialFromValues(const RowValues& row);
RowValues SocialToValues(const SocialRow& row);

// The journal-tax amount older files kept in 損益計算書.備考: Null counts as "0", "0" adds
// nothing, any other text is read leniently ("1234" -> 1234, "12" + kanji -> 12, "" -> 0).
double LegacyJournalTax(const Value& biko);

}  // namespace dorvo
