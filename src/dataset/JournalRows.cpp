#include "dataset/JournalRows.h"

#include <algorithm>

#include "storage/RecordFields.h"
#include "storage/RowWriter.h"
#include "storage/Schema.h"

namespace dorvo {
namespace {

// A file that was never validated by this version (opened directly by a command) may lack the
// of-which columns: they are added, in the caller's transaction, before lines are written.
void EnsureOfWhichColumns(Database& db) {
    const auto columns = db.Columns("仕訳_2");
    for (const char* name : kJournalOfWhichColumns) {
        const bool present =
            std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& c) { return c.name == name; });
        if (!present)
            db.AddColumn("仕訳_2", name, ColumnType::Text);
    }
}

}  // namespace

std::vector<JournalVoucher> ReadJournal(Database& db, const std::string& title, int fiscalYear) {
    auto st = db.Prepare(
        "SELECT * FROM \"仕訳_2\" WHERE CAST(\"事業年度\" AS TEXT) = ?1 AND \"ﾀｲﾄﾙ\" = ?2 ORDER BY rowid");
    st.Bind(1, std::to_string(fiscalYear)).Bind(2, title);
    std::vector<JournalVoucher> vouchers;
    std::vector<std::int32_t> numbers;
    while (st.Step()) {
        RowValues row;
        for (int c = 0; c < st.ColumnCount(); ++c)
            row.push_back({st.ColumnName(c), st.Column(c)});
        JournalLineRow line;
        ReadValues(row, JournalLineFields(), line);
        const auto at = std::find(numbers.begin(), numbers.end(), line.伝票番号);
        JournalVoucher* voucher = nullptr;
        if (at == numbers.end()) {
            numbers.push_back(line.伝票番号);
            vouchers.emplace_back();
            voucher = &vouchers.back();
        } else {
            voucher = &vouchers[static_cast<std::size_t>(at - numbers.begin())];
        }
        // The 20-line limit is for typing a slip; a stored slip keeps every line.
        voucher->lines.push_back(std::move(line));
    }
    return vouchers;
}

namespace {

// The lines of (title, seqNo) as stored, in file order.
std::vector<JournalLineRow> StoredLines(Database& db, const std::string& title, int seqNo) {
    auto st = db.Prepare("SELECT * FROM \"仕訳_2\" WHERE \"SeqNo\" = ?1 AND \"ﾀｲﾄﾙ\" = ?2 ORDER BY rowid");
    st.Bind(1, std::int64_t{seqNo}).Bind(2, title);
    std::vector<JournalLineRow> lines;
    while (st.Step()) {
        RowValues row;
        for (int c = 0; c < st.ColumnCount(); ++c)
            row.push_back({st.ColumnName(c), st.Column(c)});
        ReadValues(row, JournalLineFields(), lines.emplace_back());
    }
    return lines;
}

}  // namespace

void WriteJournal(Database& db, const std::string& title, int fiscalYear, int seqNo,
                  const std::vector<JournalVoucher>& vouchers) {
    std::vector<JournalLineRow> lines;
    std::int32_t voucherNo = 0;
    for (const auto& voucher : vouchers) {
        std::int32_t lineNo = 0;
        for (const auto& line : voucher.lines) {
            if (line.借方科目.empty() && line.貸方科目.empty())
                continue;
            if (lineNo == 0)
                ++voucherNo;
            JournalLineRow& stored = lines.emplace_back(line);
            stored.ﾀｲﾄﾙ = title;
            stored.事業年度 = static_cast<std::int16_t>(fiscalYear);
            stored.SeqNo = seqNo;
            stored.伝票番号 = voucherNo;
            stored.行番号 = ++lineNo;
        }
    }
    // The journal is rewritten as a whole, so only when it differs from the stored one: a save of
    // an unchanged journal writes nothing.
    if (lines == StoredLines(db, title, seqNo))
        return;
    auto del = db.Prepare("DELETE FROM \"仕訳_2\" WHERE \"SeqNo\" = ?1 AND \"ﾀｲﾄﾙ\" = ?2");
    del.Bind(1, std::int64_t{seqNo}).Bind(2, title).Run();
    const TableDef& table = *FindTableDef("仕訳_2");
    EnsureOfWhichColumns(db);
    for (const auto& stored : lines) {
        RowValues values;
        AppendValues(stored, JournalLineFields(), values);
        WriteRow(db, table, WriteMode::Add, values);
    }
}

}  // namespace dorvo
