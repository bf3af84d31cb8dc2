/*
 * Rebuilds simulation journals from the older 仕訳入力 table. Simulations pairs each real-data period
 * of 企業情報 with every simulation row sharing its SeqNo, Vouchers picks and groups the 仕訳入力 lines
 * for each pair, and WriteJournal stores them in 仕訳_2. HasJournal is checked first for each pair,
 * so a simulation with any stored line is left alone. All writes go through one Transaction that
 * is committed once at the end.
 */
#include "dataset/JournalMigration.h"

#include <algorithm>

#include "dataset/Catalogue.h"
#include "dataset/DatasetTitle.h"
#include "dataset/JournalRows.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

// A column missing from the row reads as an empty text.
std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsText(*v) : "";
}

// A missing column reads as 0.
int Integer(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? static_cast<int>(ValueAsInteger(*v)) : 0;
}

// numbers and vouchers are parallel: numbers[i] holds the 伝票番号 of vouchers[i], so vouchers stay in
// order of first appearance. Only the label, account, amount and flag columns are copied, because
// WriteJournal renumbers vouchers and lines itself.
std::vector<JournalVoucher> Vouchers(const std::vector<RowValues>& rows, const std::string& title,
                                     int fiscalYear) {
    std::vector<JournalVoucher> vouchers;
    std::vector<std::string> numbers;
    for (const auto& row : rows) {
        if (Text(row, "ﾀｲﾄﾙ") != title || Text(row, "事業年度") != std::to_string(fiscalYear))
            continue;
        const std::string number = Text(row, "伝票番号");
        auto at = std::find(numbers.begin(), numbers.end(), number);
        if (at == numbers.end()) {
            numbers.push_back(number);
            vouchers.emplace_back();
            // Taken from end() again because push_back may have invalidated the old iterator.
            at = numbers.end() - 1;
        }
        JournalVoucher& voucher = vouchers[static_cast<std::size_t>(at - numbers.begin())];
        JournalLineRow line;
        line.データラベル = Text(row, "データラベル");
        line.借方科目 = Text(row, "借方科目");
        line.借方金額 = Text(row, "借方金額");
        line.貸方科目 = Text(row, "貸方科目");
        line.貸方金額 = Text(row, "貸方金額");
        line.借処理フラグ = Text(row, "借処理フラグ");
        line.貸処理フラグ = Text(row, "貸処理フラグ");
        voucher.lines.push_back(std::move(line));
    }
    return vouchers;
}

bool HasJournal(Database& db, const std::string& title, int seqNo) {
    auto st = db.Prepare("SELECT 1 FROM \"仕訳_2\" WHERE \"SeqNo\" = ?1 AND \"ﾀｲﾄﾙ\" = ?2 LIMIT 1");
    st.Bind(1, std::int64_t{seqNo}).Bind(2, title);
    return st.Step();
}

struct Dataset {
    std::string title;
    int fiscalYear = 0;
    int seqNo = 0;
};

// The simulations of the real-data periods, each with the fiscal year of its period.
std::vector<Dataset> Simulations(const std::vector<RowValues>& company) {
    std::vector<Dataset> out;
    for (const auto& period : company) {
        if (Text(period, "ﾀｲﾄﾙ") != kRealDataTitle)
            continue;
        const int seqNo = Integer(period, "SeqNo");
        for (const auto& row : company) {
            const std::string title = Text(row, "ﾀｲﾄﾙ");
            // A real-data period whose SeqNo several simulations share yields one Dataset per
            // simulation, each with the real period's 事業年度.
            if (IsSimulationTitle(title) && Integer(row, "SeqNo") == seqNo) {
                out.push_back({title, Integer(period, "事業年度"), seqNo});
            }
        }
    }
    return out;
}

}  // namespace

void MigrateJournal(Database& db) {
    if (!db.HasTable("仕訳入力"))
        return;
    const auto rows = ReadRows(db, "仕訳入力");
    // Without the table or its rows, nothing is read from 企業情報 and no transaction is opened.
    if (rows.empty())
        return;
    Transaction tx(db);
    for (const auto& sim : Simulations(ReadRows(db, "企業情報"))) {
        if (HasJournal(db, sim.title, sim.seqNo))
            continue;
        const auto vouchers = Vouchers(rows, sim.title, sim.fiscalYear);
        if (!vouchers.empty())
            WriteJournal(db, sim.title, sim.fiscalYear, sim.seqNo, vouchers);
    }
    tx.Commit();
}

}  // namespace dorvo
