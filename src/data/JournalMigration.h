#pragma once
// Converting the journal lines of the older table 仕訳入力 into 仕訳_2, once, for files upgraded
// in this run.
#include "data/Catalogue.h"
#include "data/Database.h"

namespace dorvo {

// For every real-data period of the file and every simulation of it: the 仕訳入力 rows of that
// period (matched on 事業年度) titled as the simulation, grouped into vouchers by 伝票番号,
// written to 仕訳_2 under the period's SeqNo and 事業年度. One transaction.
void MigrateJournal(Database& db, const CatalogueFile& file);

}  // namespace dorvo
