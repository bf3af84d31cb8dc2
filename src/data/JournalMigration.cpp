/*
 * Copies journal lines from the older 仕訳入力 table through WriteJournal, one title and fiscal year
 * at a time. Vouchers filters the old rows for one simulation title and 事業年度 and groups them by
 * 伝票番号. MigrateJournal runs it for each simulation of each period inside one transaction.
 */
#include "data/JournalMigration.h"

#include <algorithm>

#include "data/DatasetTitle.h"
#include "data/JournalRows.h"
#include "data/TableRows.h"

namespace dorvo {
namespace {

std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    return v ? ValueAsText(*v) : "";
}

std::vector<JournalVoucher> Vouchers(const std::vector<RowValues>& rows, const std::string& title, int fiscalYear) {
    std::vector<JournalVoucher> vouchers;
    std::vector<std::string> numbers;
    for (const auto& row : rows) {
        // The fiscal year is matched as text against std::to_string, e.g. 17 against "17".
        if (Text(row, "ﾀｲﾄﾙ") != title || Text(row, "事業年度") != std::to_string(fiscalYear)) continue;
        const std::string number = Text(row, "伝票番号");
        // numbers runs parallel to vouchers: voucher i holds the lines of the i-th distinct 伝票番号,
        // in row order.
        auto at = std::find(numbers.begin(), numbers.end(), number);
        if (at == numbers.end()) {
            numbers.push_back(number);
            vouchers.emplace_back();
            at = numbers.end() - 1;
        }
        JournalVoucher& voucher = vouchers[static_cast<std::size_t>(at - numbers.begin())];
        // Lines past kMaxVoucherLines in one voucher are dropped.
        if (voucher.lines.size() >= kMaxVoucherLines) continue;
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

}  // namespace

void MigrateJournal(Database& db, const CatalogueFile& file) {
    if (!db.HasTable("仕訳入力")) return;
    const auto rows = ReadRows(db, "仕訳入力");
    // With no table or no rows nothing is written and no transaction is begun.
    if (rows.empty()) return;
    Transaction tx(db);
    for (const auto& period : file.periods) {
        for (const auto& sim : period.simulations) {
            const std::string title = SimulationTitle(sim.number);
            const auto vouchers = Vouchers(rows, title, period.fiscalYear);
            if (!vouchers.empty()) WriteJournal(db, title, period.fiscalYear, period.seqNo, vouchers);
        }
    }
    tx.Commit();
}

}  // namespace dorvo
