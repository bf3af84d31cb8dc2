/*
 * Renders one score table of the reference database as a Markdown pipe table, then adds a line on
 * its status. ScoreTableMarkdown reads the rows and splits them into column groups placed side by
 * side. Cell fills each cell, and StatusLine ends the text. StatusLine checks the provisional list
 * first and reads the status table only for tables on that list.
 */
#include "ScoreTableText.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "scoring/ScoreTableLoad.h"
#include "storage/RecordFields.h"
#include "storage/Schema.h"
#include "storage/TableRows.h"

namespace dorvo::docbuild {
namespace {

// A table absent from the provisional list counts as published. If several status rows name the
// table, the last one read wins. A provisional table with no status row, or with any status other
// than "reconstructed", gets the second warning.
std::string StatusLine(Database& db, const std::string& table) {
    const auto provisional = ReadProvisionalTables(db);
    if (std::find(provisional.begin(), provisional.end(), table) == provisional.end())
        return "公表されている値です。";
    std::string status;
    for (const auto& row : ReadRows(db, kReferenceStatusTable)) {
        const Value* name = FindValue(row, "table_name");
        const Value* state = FindValue(row, "status");
        if (name && state && ValueAsText(*name) == table)
            status = ValueAsText(*state);
    }
    if (status == "reconstructed")
        return "**暫定**：公開資料から復元した値です。個々の値が公表値と異なることがあります。";
    return "**暫定**：公表値が見つからず、プログラムの規則を満たすように作った値です。実際の審査に使う前に"
           "公表値に差し替えてください。";
}

// An empty cell would be joined to the one before it, so a Null (or a cell past the last row of
// the last column group) shows a dash.
std::string Cell(const Value* value) {
    const std::string text = value ? ValueAsText(*value) : "";
    return text.empty() ? "－" : text;
}

}  // namespace

std::string ScoreTableMarkdown(Database& referenceDb, const std::string& table, int groups) {
    const auto rows = ReadRows(referenceDb, table);
    if (rows.empty())
        throw std::runtime_error("score table " + table + " is empty or missing");
    // A group count of zero or below is treated as one, so the division below never divides by
    // zero.
    groups = std::max(1, groups);
    const std::size_t columns = rows.front().size();
    // Ceiling division: 10 rows in 4 groups gives 3 rows per group. The last group then holds only
    // row 9, and its two lower lines show dashes.
    const std::size_t perGroup = (rows.size() + groups - 1) / groups;
    std::ostringstream out;
    out << "|";
    for (int g = 0; g < groups; ++g) {
        // The header repeats the first row's column names once per group, and every column is
        // right-aligned.
        for (const auto& cell : rows.front())
            out << " " << cell.column << " |";
    }
    out << "\n|";
    for (std::size_t c = 0; c < columns * groups; ++c)
        out << "---:|";
    out << "\n";
    for (std::size_t r = 0; r < perGroup; ++r) {
        out << "|";
        for (int g = 0; g < groups; ++g) {
            // Rows run down one group before moving on to the next, so group g starts at row
            // g*perGroup.
            const std::size_t index = g * perGroup + r;
            for (std::size_t c = 0; c < columns; ++c)
                out << " " << Cell(index < rows.size() ? &rows[index][c].value : nullptr) << " |";
        }
        out << "\n";
    }
    out << "\n" << table << " の状態：" << StatusLine(referenceDb, table) << "\n";
    return out.str();
}

}  // namespace dorvo::docbuild
