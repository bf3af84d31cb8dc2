#pragma once
// Converting the journal lines of the older table 仕訳入力 into 仕訳_2, as part of the upgrade of
// a file older than 1.2.
#include "storage/Database.h"

namespace dorvo {

// For every real-data period of the file and every simulation of it: the 仕訳入力 rows of that
// period (matched on 事業年度) titled as the simulation, grouped into vouchers by 伝票番号,
// written to 仕訳_2 under the period's SeqNo and 事業年度. A simulation that already has lines in
// 仕訳_2 keeps them: a journal is never converted over one that is already there. Runs inside
// the caller's transaction when there is one.
void MigrateJournal(Database& db);

}  // namespace dorvo
