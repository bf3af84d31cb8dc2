#include "dataset/FileUpgrade.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/LenientNumber.h"
#include "dataset/JournalMigration.h"
#include "dataset/JournalRows.h"
#include "storage/CurrentSchemeRow.h"
#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/FileSafety.h"
#include "storage/ReferenceBuild.h"
#include "storage/Schema.h"
#include "storage/TableCopy.h"

namespace dorvo {
namespace {

constexpr double kCurrentVersion = 1.3;
constexpr double kMinimumVersion = 1.2;

// Tables replaced by fresh reference copies when a file is older than 1.2 or has no version.
const std::vector<std::string>& ReplacedTables() {
    static const std::vector<std::string> names = {"技術職員名簿",       "業種別技術職員コード表",
                                                   "工種コード",         "samary",
                                                   "税務2_MAIN",         "税務2_加算項目",
                                                   "税務2_減算項目",     "税務2_特控除住民税",
                                                   "税務2_特控除法人税", "仕訳_2",
                                                   "税務2_勘どころ"};
    return names;
}

struct ColumnUpgrade {
    const char* table;
    const char* column;
    ColumnType type;
};

// Columns older files may lack; each is added by itself when missing, rows kept.
const std::vector<ColumnUpgrade>& ColumnUpgrades() {
    static const std::vector<ColumnUpgrade> list = [] {
        std::vector<ColumnUpgrade> v;
        for (const char* c : {"申請年", "申請月", "申請日"})
            v.push_back({"企業情報", c, ColumnType::Double});
        for (const char* c :
             {"調整額", "仕訳税", "役員報酬", "社長借入金等", "特別償却準備金積立額", "特別償却準備金取崩額",
              "特別償却準備金", "債務免除益", "役員退職金", "助成給付金収入", "保険金収入"}) {
            v.push_back({"損益計算書", c, ColumnType::Double});
        }
        v.push_back({"貸借対照表", "Version", ColumnType::Int16});
        for (const char* c : {"保険積立金",
                              "土地",
                              "有形固定資産計",
                              "引当金(固定資産)",
                              "そのた差額",
                              "評価差額金",
                              "自己株式",
                              "資本準備金",
                              "資本剰余金",
                              "短期貸付金",
                              "仕訳_その他流動負債",
                              "仕訳_未払法人税",
                              "連動_未払法人税",
                              "連動_流動資産",
                              "利益準備金",
                              "繰延税金資産",
                              "長期繰延税金資産",
                              "繰延税金負債",
                              "長期繰延税金負債",
                              "その他資本剰余金"}) {
            v.push_back({"貸借対照表", c, ColumnType::Double});
        }
        for (const char* c : kJournalOfWhichColumns)
            v.push_back({"仕訳_2", c, ColumnType::Text});
        return v;
    }();
    return list;
}

// Whether the engine has the table, or the table's column (null: the table alone), as it
// compares names: ASCII letters without regard to case, every other byte as it is. Read from the
// schema it holds parsed, without a statement.
bool EngineHas(Database& db, const char* table, const char* column) {
    return sqlite3_table_column_metadata(db.Handle(), "main", table, column, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
}

bool HasAsciiLetter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The upgrade columns the file lacks, table by table, each once; a missing table is an error. A
// column counts as present under its exact name: for a name without ASCII letters that is the
// engine's own comparison, for another the table's column names are read.
std::vector<ColumnUpgrade> MissingColumns(Database& db) {
    std::vector<ColumnUpgrade> missing;
    std::string table;
    std::optional<std::vector<ColumnInfo>> columns;
    for (const auto& up : ColumnUpgrades()) {
        if (table != up.table) {
            table = up.table;
            columns.reset();
            if (!EngineHas(db, up.table, nullptr))
                throw DbError(db.Path().string() + ": table " + table + " is missing");
        }
        const bool listed = std::any_of(missing.begin(), missing.end(), [&](const ColumnUpgrade& m) {
            return table == m.table && std::string_view(m.column) == up.column;
        });
        if (listed)
            continue;
        bool present = false;
        if (!HasAsciiLetter(up.column)) {
            present = EngineHas(db, up.table, up.column);
        } else {
            if (!columns)
                columns = db.Columns(table);
            for (const auto& c : *columns)
                present = present || c.name == up.column;
        }
        if (!present)
            missing.push_back(up);
    }
    return missing;
}

void AddColumns(Database& db, const std::vector<ColumnUpgrade>& columns) {
    for (const auto& up : columns)
        db.AddColumn(up.table, up.column, up.type);
}

// Adds the missing upgrade columns.
void UpgradeColumns(Database& db) {
    AddColumns(db, MissingColumns(db));
}

std::optional<std::string> VersionText(Database& db) {
    if (!db.HasTable("version"))
        return std::nullopt;
    auto st = db.Prepare("SELECT \"Version\" FROM \"version\" ORDER BY rowid LIMIT 1");
    if (!st.Step())
        return std::string();
    return ValueAsText(st.Column(0));
}

double VersionOf(Database& db) {
    const auto text = VersionText(db);
    return text ? ParseLenient(*text) : 0;
}

void SetVersion(Database& db, const std::string& version) {
    auto up = db.Prepare("UPDATE \"version\" SET \"Version\" = ?1");
    up.Bind(1, version).Run();
    if (sqlite3_changes(db.Handle()) == 0) {
        auto ins = db.Prepare("INSERT INTO \"version\" (\"Version\") VALUES (?1)");
        ins.Bind(1, version).Run();
    }
}

}  // namespace

// The reference database gets the same column upgrade and version, when it needs them.
void UpgradeReferenceDatabase(const std::filesystem::path& referenceDb) {
    auto ref = Database::Open(referenceDb, OpenMode::ReadWrite);
    Transaction tx(ref);
    UpgradeColumns(ref);
    if (VersionText(ref).value_or("") != kFormatVersion)
        SetVersion(ref, kFormatVersion);
    tx.Commit();
}

namespace {

std::string VersionLabel(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

double ReadFormatVersion(const std::filesystem::path& file) {
    auto db = Database::Open(file, OpenMode::ReadOnly);
    return VersionOf(db);
}

ValidationResult ValidateDataFile(const std::filesystem::path& dataFile,
                                  const std::filesystem::path& referenceDb, ReferenceUpgrade reference,
                                  const StepHook& hook) {
    try {
        auto db = Database::Open(dataFile, OpenMode::ReadWrite);
        return ValidateDataFile(db, referenceDb, reference, hook);
    } catch (const DbError& e) {
        ValidationResult result;
        result.message = e.what();
        return result;
    }
}

ValidationResult ValidateDataFile(Database& db, const std::filesystem::path& referenceDb,
                                  ReferenceUpgrade reference, const StepHook& hook) {
    ValidationResult result;
    const std::filesystem::path dataFile = db.Path();
    try {
        // What the file holds is read in one read transaction: a write transaction follows only
        // when there is anything to bring up to date.
        std::optional<ReadTransaction> snapshot;
        snapshot.emplace(db);
        // The table names once: looking each one up costs a scan of the schema.
        const std::vector<std::string> tables = db.TableNames();
        const auto has = [&](const std::string& name) {
            return std::any_of(tables.begin(), tables.end(),
                               [&](const std::string& t) { return SameNameIgnoringCase(t, name); });
        };
        const int appId = db.ApplicationId();
        if (appId != 0 && appId != kApplicationId) {
            result.message = dataFile.string() + " はこのシステムのデータファイルではありません。";
            return result;
        }
        if (!has("企業情報")) {
            result.message = dataFile.string() + " に企業情報がありません。";
            return result;
        }
        result.version = VersionOf(db);
        if (result.version > kCurrentVersion + 1e-9) {
            result.message = dataFile.string() + " は新しい形式（バージョン " + VersionLabel(result.version) +
                             "）のデータファイルです。このバージョンでは開けません。";
            return result;
        }
        const bool olderThanMinimum = result.version < kMinimumVersion;
        if (olderThanMinimum) {
            RunHook(hook, "backup");
            result.backup = dataFile.string() + ".bak";
            CopyFileOwnerOnly(dataFile, result.backup);
        }

        if (reference == ReferenceUpgrade::Upgrade)
            UpgradeReferenceDatabase(referenceDb);
        std::vector<std::string> missingNavigation;
        for (const auto& name : TaxNavigationTables()) {
            if (!has(name))
                missingNavigation.push_back(name);
        }
        // A file with nothing to bring up to date is valid as it is, without a write transaction
        // (the columns are looked at last: only an upgrade above creates tables they belong to).
        if (missingNavigation.empty() && has(kCurrentSchemeTable) && !olderThanMinimum &&
            appId == kApplicationId && VersionText(db).value_or("") == kFormatVersion &&
            MissingColumns(db).empty()) {
            result.valid = true;
            return result;
        }
        snapshot.reset();
        // The reference is attached only when tables are copied from it (attaching comes before
        // the transaction).
        std::optional<Attachment> ref;
        if (!missingNavigation.empty() || olderThanMinimum)
            ref.emplace(db, referenceDb, "reference");
        Transaction tx(db);
        for (const auto& name : missingNavigation) {
            RunHook(hook, name);
            CopyTableFromAttached(db, ref->Alias(), name);
        }
        // The current review scheme's inputs: files of earlier versions start with none.
        if (!has(kCurrentSchemeTable)) {
            RunHook(hook, kCurrentSchemeTable);
            CreateTables(db, {*FindTableDef(kCurrentSchemeTable)});
        }
        // Only a file older than 1.2 (or without a version) counts as updated in this run: its
        // journal table is replaced, and its older journal lines are converted in the same
        // transaction, so no later run converts them again over the current journal.
        if (olderThanMinimum) {
            RunHook(hook, "version");
            if (db.HasTable("version"))
                SetVersion(db, "1.2");
            if (result.version == 0)
                CopyTableFromAttached(db, ref->Alias(), "version");
            for (const auto& name : ReplacedTables()) {
                RunHook(hook, name);
                CopyTableFromAttached(db, ref->Alias(), name);
            }
            RunHook(hook, "journal");
            MigrateJournal(db);
            result.updated = true;
        }
        RunHook(hook, "columns");
        UpgradeColumns(db);
        RunHook(hook, "format version");
        if (VersionText(db).value_or("") != kFormatVersion)
            SetVersion(db, kFormatVersion);
        RunHook(hook, "application id");
        if (appId != kApplicationId)
            db.SetApplicationId(kApplicationId);
        RunHook(hook, "commit");
        tx.Commit();
        result.valid = true;
    } catch (const DbError& e) {
        result.valid = false;
        result.message = e.what();
    }
    return result;
}

}  // namespace dorvo
