/*
 * Exports the four section sheets (completed works, staff, income statement, balance sheet) as CSV
 * matrices and reads them back into a period record. Each export puts one column per slot, the
 * highest slot first and slot 1 last, and each reader maps the file's columns onto slots in the
 * same order. ImportSection runs the reader on a copy, so the record changes only when nothing is
 * refused. A refusal that names no line makes the other readers try the file, to tell the user
 * which section it seems to belong to.
 */
#include "exchange/SectionCsv.h"

#include <cmath>
#include <utility>

#include "accounts/SheetLines.h"
#include "accounts/ShownDataset.h"
#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "base/Prompter.h"

namespace dorvo {
namespace {

using IS = IncomeStatementRow;
using BS = BalanceSheetRow;

// The largest absolute amount both readers accept, 999,999,999, as TooLarge's message says.
constexpr double kAmountLimit = 999999999;
constexpr const char* kTotalLabel = "合　　　計";

// A cell as the sheet shows it, without its digit-grouping commas.
std::string Amount(double v) { return FormatMask(v, "#0"); }

// Captions may hold line breaks; removing them keeps each caption in one CSV cell.
std::string WithoutBreak(std::string caption) {
    std::string out;
    for (char c : caption) {
        if (c != '\n') out += c;
    }
    return out;
}

Notice Failed() { return {kImportFailed, FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation}; }

// A file that lacks what the section's reader addresses.
std::vector<Notice> BadLayout() {
    return {Notice{"シート名が不正です。\r\n正しいシート名を設定して下さい。", FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation},
            Failed()};
}

// `line` counts from 1, as the file's lines are numbered in an editor.
std::vector<Notice> TypeMismatch(std::size_t line) {
    return {Notice{"エラーNO:13\r\n型が一致しません。\r\n（" + std::to_string(line) + "行目）", FailureTitle("ｲﾝﾎﾟｰﾄ"),
                   NoticeIcon::Exclamation},
            Failed()};
}

std::vector<Notice> TooLarge(std::size_t line) {
    return {Notice{std::to_string(line) + "行目の金額が入力できる範囲（999,999,999まで）を超えています。",
                   FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation},
            Failed()};
}

Notice Explanation(const std::string& text) {
    return {text, FailureTitle("ｲﾝﾎﾟｰﾄ"), NoticeIcon::Exclamation};
}

// A file with no rows, or only whitespace in every cell, counts as blank.
bool Blank(const CsvMatrix& cells) {
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            if (cell.find_first_not_of(" \t\r\n") != std::string::npos) return false;
        }
    }
    return true;
}

// An amount of the statements: the whole text is a number within the amounts' range.
std::optional<double> StrictAmount(const std::string& text) {
    const auto v = ParsePlainNumber(text);
    if (!v || std::fabs(*v) > kAmountLimit) return std::nullopt;
    return v;
}

// Returns -1 for a label that is no work type; the readers skip such lines.
int WorkTypeOfLabel(const std::string& label) {
    for (int w = 0; w < kWorkTypeCount; ++w) {
        if (label == kWorkTypeLines[static_cast<std::size_t>(w)].label) return w;
    }
    return -1;
}

// ---- Export ----

CsvMatrix ExportWorks(const PeriodRecord& r) {
    // N is the number of completed-works slots. `works.at(0)` below throws when there is none.
    const int N = static_cast<int>(r.works.size());
    CsvMatrix m;
    std::vector<std::string> head = {"業種コード", "建設工事の種類", "許可", "申請"};
    // With N = 3, columns 4, 5 and 6 hold slots 3, 2 and 1, so slot 1 is the last column.
    for (int k = N; k >= 1; --k) head.push_back(WithoutBreak(PeriodCaption(CaptionStyle::CompletedWorks, k)));
    m.push_back(head);
    for (int w = 0; w < kWorkTypeCount; ++w) {
        const WorkTypeBlock& base = r.works.at(0).blocks[static_cast<std::size_t>(w)];
        std::vector<std::string> row = {kWorkTypeLines[static_cast<std::size_t>(w)].code,
                                        kWorkTypeLines[static_cast<std::size_t>(w)].label,
                                        " " + std::to_string(base.permit), base.applied != 0 ? " 9" : " 0"};
        for (int k = N; k >= 1; --k) row.push_back(Amount(r.works[static_cast<std::size_t>(k - 1)].blocks[static_cast<std::size_t>(w)].completed));
        m.push_back(row);
    }
    // The total row has its label in column B and one CompletedWorksTotal per slot, in the same
    // column order.
    std::vector<std::string> total = {"", kTotalLabel, "", ""};
    for (int k = N; k >= 1; --k) total.push_back(Amount(CompletedWorksTotal(r.works[static_cast<std::size_t>(k - 1)])));
    m.push_back(total);
    return m;
}

// Grade 0 is grade1, 1 is grade2, and anything else is other. The reference lets the reader assign
// through it.
std::int16_t& Count(WorkTypeBlock& b, int grade) { return grade == 0 ? b.grade1 : grade == 1 ? b.grade2 : b.other; }

CsvMatrix ExportStaff(const PeriodRecord& r) {
    // Staff columns cover at most kStaffSlots slots, and never more than the works slots.
    const int S = std::min(kStaffSlots, static_cast<int>(r.works.size()));
    CsvMatrix m;
    std::vector<std::string> captions = {"", "", ""}, grades = {"業種コード", "建設工事の種類", "申請"};
    // Each slot adds three columns. Its caption goes in the middle one, at size-2 after the three
    // blanks are pushed.
    for (int k = S; k >= 1; --k) {
        for (const char* c : {"", "", ""}) captions.push_back(c);
        captions[captions.size() - 2] = PeriodCaption(CaptionStyle::Staff, k);
        for (const char* g : {"１級", "２級", "その他"}) grades.push_back(g);
    }
    m.push_back(captions);
    m.push_back(grades);
    for (int w = 0; w < kWorkTypeCount - 1; ++w) {  // no その他 on the staff sheet
        std::vector<std::string> row = {kWorkTypeLines[static_cast<std::size_t>(w)].code,
                                        kWorkTypeLines[static_cast<std::size_t>(w)].label,
                                        r.works.at(0).blocks[static_cast<std::size_t>(w)].applied != 0 ? "申請" : ""};
        for (int k = S; k >= 1; --k) {
            WorkTypeBlock b = r.works[static_cast<std::size_t>(k - 1)].blocks[static_cast<std::size_t>(w)];
            for (int g = 0; g < 3; ++g) row.push_back(std::to_string(Count(b, g)));
        }
        m.push_back(row);
    }
    return m;
}

// A line without a field (a heading line) gets its label and empty cells. Other lines get one
// amount per slot, from slot `slots` down to 1.
template <class Row>
void AppendLines(CsvMatrix& m, const std::vector<StatementLine<Row>>& lines, const std::vector<Row>& rows, int slots) {
    for (const auto& l : lines) {
        std::vector<std::string> row = {l.label};
        for (int k = slots; k >= 1; --k) row.push_back(l.field ? Amount(rows[static_cast<std::size_t>(k - 1)].*(l.field)) : "");
        m.push_back(row);
    }
}

std::vector<std::string> StatementCaptions(CaptionStyle style, int slots) {
    std::vector<std::string> row = {"勘定科目"};
    for (int k = slots; k >= 1; --k) row.push_back(WithoutBreak(PeriodCaption(style, k)));
    return row;
}

// The income sheet is two blocks, each with its own caption row.
CsvMatrix ExportIncome(const PeriodRecord& r) {
    const int P = static_cast<int>(r.income.size());
    CsvMatrix m;
    m.push_back(StatementCaptions(CaptionStyle::IncomeStatement, P));
    AppendLines(m, kIncomeLines, r.income, P);
    m.push_back(StatementCaptions(CaptionStyle::IncomeStatement, P));
    AppendLines(m, kIncomeLinesLower, r.income, P);
    return m;
}

// Assets on the left and liabilities on the right share each CSV row, so every row is 2 + 2B cells
// wide, which ImportBalance requires. `right` needs at least as many rows as `left`, or `at`
// throws.
CsvMatrix ExportBalance(const PeriodRecord& r) {
    const int B = static_cast<int>(r.balance.size());
    CsvMatrix left, right;
    left.push_back(StatementCaptions(CaptionStyle::BalanceSheet, B));
    AppendLines(left, kAssetLines, r.balance, B);
    right.push_back(StatementCaptions(CaptionStyle::BalanceSheet, B));
    AppendLines(right, kLiabilityLines, r.balance, B);
    for (std::size_t i = 0; i < left.size(); ++i) left[i].insert(left[i].end(), right.at(i).begin(), right.at(i).end());
    return left;
}

// ---- Import ----

// Labels the income-statement file may carry besides the sheet's own.
const std::vector<std::pair<const char*, double IS::*>>& IncomeAliases() {
    // Two labels map to 当期減価償却, so either wording in a file fills the same field.
    static const std::vector<std::pair<const char*, double IS::*>> aliases = {
        {"（債務免除益）", &IS::債務免除益},
        {"中間配当額", &IS::中間配当額},
        {"中間配当に伴う利益準備金", &IS::中間配当に伴う利益準備金},
        {"（兼業商品仕入高）", &IS::兼業商品仕入高},
        {"（兼業材料費）", &IS::兼業材料費},
        {"（兼業外注加工費）", &IS::兼業外注加工費},
        {"当期減価償却費", &IS::当期減価償却},
        {"（当期減価償却実施額）", &IS::当期減価償却},
        {"（役員報酬）", &IS::役員報酬},
        {"（交際費）", &IS::交際費},
        {"（社長借入金等）", &IS::社長借入金等},
        {"[特別償却準備金]", &IS::特別償却準備金},
        {"助成給付金収入", &IS::助成給付金収入},
    };
    return aliases;
}

template <class Row>
double Row::*FieldOf(const std::vector<StatementLine<Row>>& lines, const std::string& label) {
    for (const auto& l : lines) {
        if (l.field && label == l.label) return l.field;
    }
    return nullptr;
}

// Upper sheet lines are searched first, then lower lines, then aliases. The first label that
// matches wins.
double IS::*IncomeField(const std::string& label) {
    if (auto f = FieldOf(kIncomeLines, label)) return f;
    if (auto f = FieldOf(kIncomeLinesLower, label)) return f;
    for (const auto& [l, f] : IncomeAliases()) {
        if (label == l) return f;
    }
    return nullptr;
}

double BS::*BalanceField(const std::string& label) {
    if (auto f = FieldOf(kAssetLines, label)) return f;
    return FieldOf(kLiabilityLines, label);
}

// The sheet's value lines start at 0 for every slot.
template <class Row>
void Zero(std::vector<Row>& rows, const std::vector<StatementLine<Row>>& lines) {
    for (auto& r : rows) {
        for (const auto& l : lines) {
            if (l.field) r.*(l.field) = 0;
        }
    }
}

// Amounts of one line or half-line, the first to `firstSlot` and each next one slot newer; a value
// that is not an amount abandons the rest.
template <class Row>
void ReadAmounts(std::vector<Row>& rows, double Row::*field, const std::vector<std::string>& line, std::size_t from,
                 std::size_t count, int firstSlot) {
    // The cell at `from` goes to `firstSlot`, the next to `firstSlot - 1`, and so on. A slot
    // outside 1..rows.size() is skipped. The first cell that is not an amount stops the line, and
    // the slots after it keep the 0 from Zero.
    for (std::size_t i = 0; i < count; ++i) {
        const int slot = firstSlot - static_cast<int>(i);
        const auto v = StrictAmount(line.at(from + i));
        if (!v) return;
        if (slot >= 1 && slot <= static_cast<int>(rows.size())) rows[static_cast<std::size_t>(slot - 1)].*field = *v;
    }
}

// F is the heading's width. The file needs at least N amount columns after the four label columns.
std::vector<Notice> ImportWorks(PeriodRecord& r, const CsvMatrix& cells) {
    const std::size_t F = cells.front().size();
    const int N = static_cast<int>(r.works.size());
    if (F < 5 || static_cast<int>(F - 4) < N) return BadLayout();
    // With F = 7 and N = 2, firstAmount is 5: column 5 goes to slot 2 and column 6 to slot 1, and
    // the older column 4 is ignored.
    const std::size_t firstAmount = 4 + (F - 4 - static_cast<std::size_t>(N));  // the newest N periods
    for (auto& row : r.works) {
        for (auto& b : row.blocks) b.completed = 0;
    }
    // Every completed amount and the slot-1 flags are reset first, so a work type missing from the
    // file ends up zero.
    for (auto& b : r.works.at(0).blocks) b.permit = b.applied = 0;
    bool matched = false;
    // Index 0 is the heading row.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const auto& line = cells[i];
        const int w = WorkTypeOfLabel(line[1]);
        if (w < 0) continue;
        matched = true;
        WorkTypeBlock& base = r.works[0].blocks[static_cast<std::size_t>(w)];
        const std::int16_t permit = ParseLenientWhole(line[2]);
        // A permit value outside 0..2 is stored as 0.
        base.permit = permit >= 0 && permit <= 2 ? permit : 0;
        base.applied = ParseLenientWhole(line[3]) == 9 ? 1 : 0;
        for (int k = N; k >= 1; --k) {
            const double v = ParseLenient(line[firstAmount + static_cast<std::size_t>(N - k)]);
            // `i` counts from 0, and the message counts file lines from 1.
            if (std::fabs(v) > kAmountLimit) return TooLarge(i + 1);
            r.works[static_cast<std::size_t>(k - 1)].blocks[static_cast<std::size_t>(w)].completed = v;
        }
    }
    // When no line matched any work type, only the plain failure is returned. It names no line, so
    // ImportSection tries the other readers.
    if (!matched) return {Failed()};
    return {};
}

std::vector<Notice> ImportStaff(PeriodRecord& r, const CsvMatrix& cells) {
    const std::size_t F = cells.front().size();
    // The file needs three label columns and at least one slot of three counts.
    if (F < 6) return BadLayout();
    // With F = 12 there are 3 file slots. Group j = 0 is slot 3 and the last group is slot 1,
    // matching the export.
    const int fileSlots = static_cast<int>((F - 3) / 3);
    const int S = std::min(kStaffSlots, static_cast<int>(r.works.size()));
    for (int k = 1; k <= S; ++k) {
        for (auto& b : r.works[static_cast<std::size_t>(k - 1)].blocks) b.grade1 = b.grade2 = b.other = 0;
    }
    bool matched = false;
    // Rows 0 and 1 are the caption and grade rows.
    for (std::size_t i = 2; i < cells.size(); ++i) {
        const auto& line = cells[i];
        const int w = WorkTypeOfLabel(line[1]);
        if (w < 0) continue;
        matched = true;
        for (int j = 0; j < fileSlots; ++j) {
            const int slot = fileSlots - j;
            for (int g = 0; g < 3; ++g) {
                const std::string& text = line[3 + static_cast<std::size_t>(3 * j + g)];
                const auto v = ParsePlainNumber(text);
                // Every count, even one for a slot the record does not keep, must be a whole
                // number from 0 to 9999, or the whole import is refused at that line.
                if (!v || *v != std::floor(*v) || *v < 0 || *v > 9999) return TypeMismatch(i + 1);
                if (slot <= S) Count(r.works[static_cast<std::size_t>(slot - 1)].blocks[static_cast<std::size_t>(w)], g) = static_cast<std::int16_t>(*v);
            }
        }
    }
    if (!matched) return {Failed()};
    return {};
}

// Both income blocks are zeroed first. Each line whose label is known then gives its last two
// cells to slots 2 and 1.
std::vector<Notice> ImportIncome(PeriodRecord& r, const CsvMatrix& cells) {
    const std::size_t F = cells.front().size();
    if (F < 3) return BadLayout();
    Zero(r.income, kIncomeLines);
    Zero(r.income, kIncomeLinesLower);
    bool matched = false;
    for (const auto& line : cells) {
        const auto field = IncomeField(line[0]);
        if (!field) continue;
        matched = true;
        // The last field is the base period, the one before it the previous period.
        ReadAmounts(r.income, field, line, F - 2, 2, 2);
    }
    if (!matched) return {Failed()};
    return {};
}

std::vector<Notice> ImportBalance(PeriodRecord& r, const CsvMatrix& cells) {
    const std::size_t F = cells.front().size();
    const std::size_t B = r.balance.size();
    // The width must be exactly 2 + 2B. For B = 2 that is 6 columns: a label at 0 with amounts at
    // 1 and 2, and a label at 3 with amounts at 4 and 5. A wrong width gives the plain failure,
    // not BadLayout.
    if (F < 2 || (F - 2) / 2 != B || F != 2 + 2 * B) return {Failed()};
    Zero(r.balance, kAssetLines);
    Zero(r.balance, kLiabilityLines);
    bool matched = false;
    for (const auto& line : cells) {
        // Column 0 holds the asset label and column B + 1 the liability label. Each label that
        // matches reads the B amounts after it.
        for (const std::size_t labelAt : {std::size_t{0}, B + 1}) {
            const auto field = BalanceField(line[labelAt]);
            if (!field) continue;
            matched = true;
            // The first amount goes to slot B and the last to slot 1, the reverse of the column
            // order in ExportBalance.
            ReadAmounts(r.balance, field, line, labelAt + 1, B, static_cast<int>(B));
        }
    }
    if (!matched) return {Failed()};
    return {};
}

}  // namespace

// Balance, and any value the switch does not list, gives "貸借".
const char* SectionKeyword(CsvSection section) {
    switch (section) {
        case CsvSection::Works:
            return "完工";
        case CsvSection::Staff:
            return "技術";
        case CsvSection::Income:
            return "損益";
        case CsvSection::Balance:
            break;
    }
    return "貸借";
}

const char* SectionFileName(CsvSection section) {
    switch (section) {
        case CsvSection::Works:
            return "完工高";
        case CsvSection::Staff:
            return "技術職員";
        case CsvSection::Income:
            return "損益計算書";
        case CsvSection::Balance:
            break;
    }
    return "貸借対照表";
}

// The section fits when its keyword appears anywhere in the file name.
bool FileNameFitsSection(const std::string& fileName, CsvSection section) {
    return fileName.find(SectionKeyword(section)) != std::string::npos;
}

CsvMatrix ExportSection(const PeriodRecord& shown, CsvSection section) {
    switch (section) {
        case CsvSection::Works:
            return ExportWorks(shown);
        case CsvSection::Staff:
            return ExportStaff(shown);
        case CsvSection::Income:
            return ExportIncome(shown);
        case CsvSection::Balance:
            break;
    }
    return ExportBalance(shown);
}

namespace {

// The section's reader on a copy of the record; the copy holds what was read when nothing is
// refused.
std::vector<Notice> ReadSection(PeriodRecord& changed, CsvSection section, const CsvMatrix& cells) {
    // The readers use `cells.front()` for the width, so an empty matrix or an empty first row is
    // refused here first.
    if (cells.empty() || cells.front().empty()) return BadLayout();
    switch (section) {
        case CsvSection::Works:
            return ImportWorks(changed, cells);
        case CsvSection::Staff:
            return ImportStaff(changed, cells);
        case CsvSection::Income:
            return ImportIncome(changed, cells);
        case CsvSection::Balance:
            break;
    }
    return ImportBalance(changed, cells);
}

}  // namespace

std::vector<Notice> ImportSection(PeriodRecord& record, CsvSection section, const CsvMatrix& cells,
                                  bool completedWorksLinked) {
    // A blank file is refused with its own explanation before any reader runs.
    if (Blank(cells)) return {Explanation("ファイルが空です（読み込むデータがありません）。"), Failed()};
    // Reading into a copy leaves `record` as it was whenever a notice is returned.
    PeriodRecord changed = record;
    std::vector<Notice> refused = ReadSection(changed, section, cells);
    // A refusal that names a line is about a file of this section; any other may be about a file
    // of another section, which another section's reader takes: the user is told which.
    if (!refused.empty() && refused.front().text.find("行目") == std::string::npos) {
        // Each other section is tried on its own fresh copy, in the listed order. The first one
        // that reads the file without refusal is named. If none does, the refusal stays as it was.
        for (const CsvSection other : {CsvSection::Works, CsvSection::Staff, CsvSection::Income, CsvSection::Balance}) {
            PeriodRecord probe = record;
            if (other == section || !ReadSection(probe, other, cells).empty()) continue;
            refused.insert(refused.begin(),
                           Explanation(std::string("このファイルは「") + SectionFileName(other) +
                                       "」のファイルのようです。\r\n「" + SectionFileName(section) +
                                       "」のファイルを指定して下さい。"));
            break;
        }
    }
    if (!refused.empty()) return refused;
    // The record is prepared for display only after a full read, then replaces the caller's
    // record.
    PrepareAsShown(changed, completedWorksLinked);
    record = std::move(changed);
    return {};
}

}  // namespace dorvo
