#pragma once
// Reading and writing a stored tax plan: the main row and its four item lists (items addressed
// by column position), and the checklist amounts of a manual tax variant.
#include <optional>
#include <string>

#include "storage/Database.h"
#include "storage/Records.h"

namespace dorvo {

// The plan stored under (title, seqNo); nothing when its main row is missing.
std::optional<TaxPlan> ReadTaxPlan(Database& db, const std::string& title, int seqNo);
// The checklist amounts under (title, seqNo). Any database error leaves them unread.
std::optional<TaxChecklistRow> ReadTaxChecklist(Database& db, const std::string& title, int seqNo);

// Gives the main row and the four item lists the key (title, fiscalYear, seqNo).
void KeyTaxPlan(TaxPlan& plan, const std::string& title, int fiscalYear, int seqNo);

// Writes the main row in update mode; when it is locked nothing more is written. Then the four
// item lists. Rows without a key (事業年度 0, empty ﾀｲﾄﾙ) are not written.
void WriteTaxPlan(Database& db, const TaxPlan& plan);
// Writes the checklist amounts; database errors are ignored, as for the reading.
void WriteTaxChecklist(Database& db, const TaxChecklistRow& row);

}  // namespace dorvo
