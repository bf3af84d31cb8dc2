#pragma once
// The four sections of a dataset exchanged as comma-separated files laid out as their data-entry
// sheets: completed works, technical staff, income statement and balance sheet.
#include <optional>
#include <string>
#include <vector>

#include "base/Notice.h"
#include "dataset/PeriodRecord.h"
#include "exchange/CsvFile.h"

namespace dorvo {

enum class CsvSection { Works, Staff, Income, Balance };

// The word a file name of the section should hold: 完工, 技術, 損益, 貸借.
const char* SectionKeyword(CsvSection section);
// The name export proposes: 完工高, 技術職員, 損益計算書, 貸借対照表.
const char* SectionFileName(CsvSection section);
// Whether a file name holds the section's keyword; otherwise the question
// "ﾌｧｲﾙ名の間違いがありませんか??" is asked before it is read.
bool FileNameFitsSection(const std::string& fileName, CsvSection section);
inline constexpr const char* kFileNameQuestion = "ﾌｧｲﾙ名の間違いがありませんか??";

// The technical-staff sheet shows two periods.
inline constexpr int kStaffSlots = 2;

// The cells of the section's sheet, caption rows included, periods oldest first. `shown` is the
// dataset as the sheets show it (PrepareAsShown).
CsvMatrix ExportSection(const PeriodRecord& shown, CsvSection section);

// The values of a file read into the section of the record: matched by their labels, every value
// of the section the file does not carry becomes 0; keys, months and lock flags stay. The
// statements are then recomputed as the sheets do. A refusal leaves the record as it was and
// gives its messages in the order they are shown, "入力ﾃﾞｰﾀの読み込みが失敗しました。" last;
// nothing on success.
std::vector<Notice> ImportSection(PeriodRecord& record, CsvSection section, const CsvMatrix& cells,
                                  bool completedWorksLinked);

inline constexpr const char* kImportFailed = "入力ﾃﾞｰﾀの読み込みが失敗しました。";

}  // namespace dorvo
