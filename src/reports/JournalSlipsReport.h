#pragma once
// The list of a simulation's journal slips (仕訳伝票一覧): one block of rows per slip with its
// number, its title wrapped at 26 bytes, its lines and their totals with its state (承認済 or
// 未承認), as many pages as it takes; a slip is never split across pages.
#include <string>
#include <vector>

#include "dataset/PeriodRecord.h"
#include "reports/Page.h"

namespace dorvo::reports {

inline constexpr int kJournalSlipsCode = 8;

// The length of a text in Shift_JIS bytes: one for ASCII and half-width katakana, two otherwise.
int ShiftJisLength(const std::string& utf8);
// The text cut into pieces of at most `bytes` Shift_JIS bytes, never inside a character.
std::vector<std::string> WrapShiftJis(const std::string& utf8, int bytes);

// The rows a slip counts for paging: its lines with an account on either side, two more, and one
// for every 26 bytes of its title.
int SlipRowCount(const JournalVoucher& voucher);

// The pages; none when the dataset has no slips.
std::vector<Page> BuildJournalSlipPages(const PeriodRecord& record);

}  // namespace dorvo::reports
