/*
 * Reads, places, registers and deletes account samples stored as runs of rows in one table. A row
 * with a non-empty category starts a sample, and rows with an empty category add debit/credit
 * account pairs to it. ReadSamples and DeleteSample both rely on that grouping, and AddSample
 * writes it by putting the category on the first row only. Registration checks the slip against
 * the stored samples before appending. Placement edits only account names and the title of an
 * in-memory slip.
 */
#include "journal/Samples.h"

#include <algorithm>

#include "journal/AccountRules.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

constexpr const char* kTable = "仕訳ｻﾝﾌﾟﾙ";
constexpr const char* kTitlePlace = "自動仕訳-科目の設定";
constexpr const char* kTitleRegister = "任意仕訳登録";

std::string Text(const RowValues& row, const char* column) {
    const Value* v = FindValue(row, column);
    // A missing column reads as empty text, so it counts as no category or no account.
    return v ? ValueAsText(*v) : "";
}

Notice Refuse(const std::string& text, const char* title) {
    return {text, title, NoticeIcon::Exclamation};
}

AccountSample BuiltIn() {
    return {"設備",
            "準備金方式による特別償却を利用する",
            "",
            {"未処分利益（利益処分）"},
            {"（特別償却準備金積立額（利益処分））"}};
}

void Insert(Database& db, const std::string& category, const std::string& title, const std::string& comment,
            const std::string& debit, const std::string& credit) {
    auto st = db.Prepare(
        "INSERT INTO \"仕訳ｻﾝﾌﾟﾙ\" (\"分類\", \"ﾀｲﾄﾙ\", \"ｺﾒﾝﾄ\", \"借方科目\", \"貸方科目\") VALUES (?1, "
        "?2, ?3, ?4, ?5)");
    st.Bind(1, category).Bind(2, title).Bind(3, comment).Bind(4, debit).Bind(5, credit).Run();
}

}  // namespace

std::vector<AccountSample> ReadSamples(Database& db) {
    std::vector<AccountSample> samples;
    for (const auto& row : ReadRows(db, kTable)) {
        const std::string category = Text(row, "分類");
        // A leading row with an empty category still opens a sample, so that samples.back() below
        // is valid.
        if (!category.empty() || samples.empty()) {
            samples.push_back({category, Text(row, "ﾀｲﾄﾙ"), Text(row, "ｺﾒﾝﾄ"), {}, {}});
        }
        AccountSample& s = samples.back();
        if (const std::string d = Text(row, "借方科目"); !d.empty())
            s.debits.push_back(d);
        if (const std::string c = Text(row, "貸方科目"); !c.empty())
            s.credits.push_back(c);
    }
    // The built-in sample comes after all stored ones.
    samples.push_back(BuiltIn());
    return samples;
}

std::optional<Notice> PlaceSample(Slip& slip, std::size_t from, const AccountSample& sample) {
    const std::size_t needed = std::max(sample.debits.size(), sample.credits.size());
    // Example: placing a sample with three debits and one credit at from = kSlipLines − 2 needs
    // three lines, so it is refused before anything changes.
    if (from + needed > static_cast<std::size_t>(kSlipLines)) {
        return Refuse("行が不足しています。\n科目の設定は" + std::to_string(kSlipLines) + "行です。",
                      kTitlePlace);
    }
    // Lines are only added, never removed. Accounts are overwritten at matching offsets, while
    // amounts and memos stay as they were.
    if (slip.lines.size() < from + needed)
        slip.lines.resize(from + needed);
    for (std::size_t i = 0; i < sample.debits.size(); ++i)
        slip.lines[from + i].debitAccount = sample.debits[i];
    for (std::size_t i = 0; i < sample.credits.size(); ++i)
        slip.lines[from + i].creditAccount = sample.credits[i];
    slip.title = sample.title;
    return std::nullopt;
}

std::optional<Notice> RegisterUserSample(Database& db, const Slip& slip, const std::string& title) {
    if (title.empty())
        return Refuse("タイトルを設定して下さい。", kTitleRegister);
    for (const auto& s : ReadSamples(db)) {
        // Only samples of the user category count as duplicates; a stored sample of another
        // category may share the title.
        if (s.category == kUserSampleCategory && s.title == title)
            return Refuse("設定されたタイトルは重複します。", kTitleRegister);
    }
    std::vector<std::string> debits, credits;
    // Debits and credits are gathered separately, so pairs are realigned: lines (A, –), (–, B),
    // (C, –) register as rows (A, B) and (C, –).
    for (const auto& l : slip.lines) {
        if (!l.debitAccount.empty())
            debits.push_back(l.debitAccount);
        if (!l.creditAccount.empty())
            credits.push_back(l.creditAccount);
    }
    for (const auto& d : debits) {
        if (!IsKnownAccount(d))
            return Refuse("借方科目が定義されていません。", kTitleRegister);
    }
    for (const auto& c : credits) {
        if (!IsKnownAccount(c))
            return Refuse("貸方科目が定義されていません。", kTitleRegister);
    }
    // Unknown accounts are reported before an empty slip is, following the order of these checks.
    if (debits.empty() && credits.empty())
        return Refuse("登録するデータがありません。", kTitleRegister);
    AddSample(db, {kUserSampleCategory, title, "", debits, credits});
    return std::nullopt;
}

void AddSample(Database& db, const AccountSample& sample) {
    Transaction tx(db);
    // At least one row is written, so a sample with no accounts still stores its header.
    const std::size_t rows = std::max<std::size_t>(1, std::max(sample.debits.size(), sample.credits.size()));
    for (std::size_t i = 0; i < rows; ++i) {
        const bool first = i == 0;
        // Only the first row carries category, title and comment. A sample with an empty category
        // would therefore read back merged into the sample before it.
        Insert(db, first ? sample.category : "", first ? sample.title : "", first ? sample.comment : "",
               i < sample.debits.size() ? sample.debits[i] : "", i < sample.credits.size() ? sample.credits[i] : "");
    }
    tx.Commit();
}

void DeleteSample(Database& db, const std::string& category, const std::string& title) {
    auto rows = db.Prepare("SELECT rowid, \"分類\", \"ﾀｲﾄﾙ\" FROM \"仕訳ｻﾝﾌﾟﾙ\" ORDER BY rowid");
    std::vector<std::int64_t> own;
    bool inside = false;
    // Rows are scanned in rowid order. Only the first sample matching both category and title is
    // collected, and when none matches nothing is deleted.
    while (rows.Step()) {
        const std::string c = ValueAsText(rows.Column(1));
        if (inside && !c.empty())
            break;  // the next sample begins
        if (!inside && c == category && ValueAsText(rows.Column(2)) == title)
            inside = true;
        if (inside)
            own.push_back(ValueAsInteger(rows.Column(0)));
    }
    // The deletes run only after the scan has finished, each by rowid, inside one transaction.
    Transaction tx(db);
    for (const std::int64_t id : own) {
        auto del = db.Prepare("DELETE FROM \"仕訳ｻﾝﾌﾟﾙ\" WHERE rowid = ?1");
        del.Bind(1, id).Run();
    }
    tx.Commit();
}

}  // namespace dorvo
