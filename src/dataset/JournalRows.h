#pragma once
// The journal vouchers of a dataset in 仕訳_2: one row per line.
#include <string>
#include <vector>

#include "dataset/PeriodRecord.h"
#include "storage/Database.h"

namespace dorvo {

// The of-which columns of 仕訳_2, which files written before them lack.
inline constexpr const char* kJournalOfWhichColumns[] = {"借方うち数", "貸方うち数"};

// Rows whose 事業年度 (compared as text) and ﾀｲﾄﾙ match, in table order, grouped into vouchers
// by 伝票番号 in order of first appearance; a voucher keeps every line (the 20-line limit is for
// typing).
std::vector<JournalVoucher> ReadJournal(Database& db, const std::string& title, int fiscalYear);

// Deletes the rows of (seqNo, title), then adds one row per line that names an account,
// vouchers and lines numbered from 1 in list order; the of-which columns are added first when the
// file lacks them. Runs inside the caller's transaction.
void WriteJournal(Database& db, const std::string& title, int fiscalYear, int seqNo,
                  const std::vector<JournalVoucher>& vouchers);

}  // namespace dorvo
