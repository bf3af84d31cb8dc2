#include "storage/Database.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <set>

#include "storage/ChangeStamp.h"
#include "storage/DbError.h"

namespace dorvo {
namespace {

// A relative path is refused before any file is touched.
void RequireAbsolute(const std::filesystem::path& path) {
    if (!path.is_absolute())
        throw DbError("not an absolute path: " + path.string());
}

// SQLITE_OPEN_NOMUTEX is added to every mode. A locked file is retried for up to 2000 ms before
// the engine reports busy. On failure the engine may still hand back a handle; its message is
// preferred and it is closed (closing null does nothing).
sqlite3* OpenHandle(const std::filesystem::path& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DbError(path.string() + ": " + msg);
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_extended_result_codes(db, 1);
    return db;
}

}  // namespace

// Equal when the names differ only in the case of their letters, e.g. "SeqNo" and "SEQNO".
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Every identifier goes through here, so names with spaces, quotes or Japanese characters work;
// e.g. a"b becomes "a""b".
std::string QuoteIdent(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

Database Database::Open(const std::filesystem::path& path, OpenMode mode) {
    RequireAbsolute(path);
    std::error_code ec;
    // The error_code overload keeps a failed stat from throwing; it counts as a missing file.
    if (!std::filesystem::is_regular_file(path, ec))
        throw DbError(path.string() + ": no such file");
    // SQLITE_OPEN_CREATE is never passed, so the engine cannot make a new file here.
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    Database db(OpenHandle(path, flags), path);
    // A file that is no database fails here rather than at the first real query.
    try {
        db.Exec("SELECT count(*) FROM sqlite_master");
    } catch (const DbError& e) {
        // The half-built db is destroyed on this throw, which closes its handle.
        throw DbError(path.string() + ": not a database file (" + e.what() + ")");
    }
    return db;
}

Database Database::CreateNew(const std::filesystem::path& path) {
    RequireAbsolute(path);
    // O_CREAT|O_EXCL fails when anything, a symlink included, already has the name. The umask can
    // only narrow 0600. The engine then treats the empty file as an empty database.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DbError(path.string() + ": cannot create the file (it may already exist)");
    ::close(fd);
    return Database(OpenHandle(path, SQLITE_OPEN_READWRITE), path);
}

// What the engine reports, row by row, while a write transaction runs: whether anything was
// written and the sections of the rows written, each by its key before and after the change (a
// deleted simulation's rows count for it, a renamed one's for both titles).
struct Database::ChangeLog {
    // Only while set does Note record anything: from BeginChangeLog to StampChanges.
    bool active = false;
    bool rowsChanged = false;
    bool headerChanged = false;
    // Compared at StampChanges to detect tables created, dropped or altered during the
    // transaction.
    std::int64_t schemaVersion = 0;
    // Only tables holding both columns appear here.
    std::map<std::string, std::pair<int, int>> keyColumns;  // table: positions of ﾀｲﾄﾙ and SeqNo
    // A key of kEveryDataset with 0 stands for the whole section of a table.
    std::set<SectionKey> changed;

    // Called for each row change on this connection. Rows of attached schemas and of the stamp
    // table are skipped, so writing the stamp never notes itself. A table without both key columns
    // marks its whole section.
    void Note(sqlite3* db, int op, const char* schema, const char* table) {
        if (!active || std::strcmp(schema, "main") != 0 || std::strcmp(table, kStampTable) == 0)
            return;
        rowsChanged = true;
        const auto found = keyColumns.find(table);
        if (found == keyColumns.end()) {
            changed.insert({SectionOfTable(table), kEveryDataset, 0});
            return;
        }
        using Getter = int (*)(sqlite3*, int, sqlite3_value**);
        // `get` is the old-row or new-row reader. If either key value cannot be read, the whole
        // section is marked; a null title is noted as "".
        const auto noteKey = [&](Getter get) {
            sqlite3_value* title = nullptr;
            sqlite3_value* seqNo = nullptr;
            if (get(db, found->second.first, &title) != SQLITE_OK ||
                get(db, found->second.second, &seqNo) != SQLITE_OK) {
                changed.insert({SectionOfTable(table), kEveryDataset, 0});
                return;
            }
            const auto* text = sqlite3_value_text(title);
            changed.insert({SectionOfTable(table), text ? reinterpret_cast<const char*>(text) : "",
                            sqlite3_value_int64(seqNo)});
        };
        // An update notes both the old and the new key, so a renamed title marks both. An insert
        // notes only the new key, a delete only the old.
        if (op != SQLITE_INSERT)
            noteKey(&sqlite3_preupdate_old);
        if (op != SQLITE_DELETE)
            noteKey(&sqlite3_preupdate_new);
    }
};

// The hook gets the heap address of the log. That address stays the same when the Database is
// moved, so the hook keeps finding it.
Database::Database(sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)), log_(std::make_unique<ChangeLog>()) {
    sqlite3_preupdate_hook(
        db_,
        [](void* log, sqlite3* handle, int op, const char* schema, const char* table, sqlite3_int64,
           sqlite3_int64) { static_cast<ChangeLog*>(log)->Note(handle, op, schema, table); },
        log_.get());
}

// A moved-from object holds null, and closing null does nothing.
Database::~Database() {
    sqlite3_close(db_);
}

// The handle and the log move together, so the installed hook still points at a live log.
Database::Database(Database&& other) noexcept
    : db_(other.db_), path_(std::move(other.path_)), log_(std::move(other.log_)),
      committedStamp_(other.committedStamp_) {
    other.db_ = nullptr;
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection this object held is closed before it takes the other's.
        sqlite3_close(db_);
        db_ = other.db_;
        path_ = std::move(other.path_);
        log_ = std::move(other.log_);
        committedStamp_ = other.committedStamp_;
        other.db_ = nullptr;
    }
    return *this;
}

namespace {

std::int64_t SchemaVersion(Database& db) {
    auto st = db.Prepare("PRAGMA schema_version");
    return st.Step() ? ValueAsInteger(st.Column(0)) : 0;
}

}  // namespace

void Database::BeginChangeLog() {
    ChangeLog& log = *log_;
    // Whatever an earlier transaction left is cleared.
    log = ChangeLog{};
    // The key columns' positions are taken before anything is written: the engine reports a
    // changed row by position only.
    auto st = Prepare(
        "SELECT m.name, p.cid, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND p.name IN ('ﾀｲﾄﾙ', 'SeqNo')");
    std::map<std::string, std::pair<int, int>> positions;
    while (st.Step()) {
        // Each table starts at (-1, -1). E.g. ﾀｲﾄﾙ at cid 0 and SeqNo at cid 2 give (0, 2). A
        // table with only one of the two keeps a -1 and is dropped below.
        auto& at = positions.try_emplace(ValueAsText(st.Column(0)), -1, -1).first->second;
        (ValueAsText(st.Column(2)) == "SeqNo" ? at.second : at.first) = static_cast<int>(ValueAsInteger(st.Column(1)));
    }
    for (const auto& [table, at] : positions) {
        if (at.first >= 0 && at.second >= 0)
            log.keyColumns.emplace(table, at);
    }
    log.schemaVersion = SchemaVersion(*this);
    log.active = true;
}

// Runs before COMMIT, so the stamp rows commit with the data. When nothing changed, the file's
// current stamp is read, so CommittedStamp still reflects the file.
void Database::StampChanges() {
    ChangeLog& log = *log_;
    if (!log.active)
        return;
    // Tables redefined (an upgrade, a copied table): every section counts as changed.
    const bool redefined = SchemaVersion(*this) != log.schemaVersion;
    // Turned off before AdvanceStamp writes, so its own writes are never noted.
    log.active = false;
    if (log.rowsChanged || redefined || log.headerChanged)
        pendingStamp_ = AdvanceStamp(*this, log.changed, redefined);
    else
        pendingStamp_ = ReadFileStamp(*this);
}

void Database::EndChangeLog() {
    *log_ = ChangeLog{};
}

void Database::Exec(const std::string& sql) {
    char* err = nullptr;
    // Every statement in `sql` runs. The error text, freed with sqlite3_free, is reported with the
    // path and the SQL.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw DbError(path_.string() + ": " + msg + " [" + sql + "]");
    }
}

Statement Database::Prepare(const std::string& sql) {
    try {
        return Statement(db_, sql);
    } catch (const DbError& e) {
        // The statement's error gets this file's path as context.
        throw DbError(path_.string() + ": " + e.what());
    }
}

namespace {

std::vector<std::string> SchemaObjects(Database& db, const std::string& schema, const char* type) {
    // Names starting with sqlite_ (internal objects) are excluded. The underscore is escaped
    // because LIKE treats it as a wildcard. The schema is quoted since it may be an attachment
    // alias.
    auto st = db.Prepare(
        "SELECT name FROM " + QuoteIdent(schema) +
        ".sqlite_master WHERE type = ?1 AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    st.Bind(1, std::string(type));
    std::vector<std::string> names;
    while (st.Step())
        names.push_back(ValueAsText(st.Column(0)));
    return names;
}

}  // namespace

std::vector<std::string> Database::TableNames(const std::string& schema) {
    return SchemaObjects(*this, schema, "table");
}

std::vector<std::string> Database::ViewNames(const std::string& schema) {
    return SchemaObjects(*this, schema, "view");
}

bool Database::HasTable(const std::string& name, const std::string& schema) {
    // NOCASE matches the engine's own case-insensitive handling of names.
    auto st = Prepare("SELECT 1 FROM " + QuoteIdent(schema) +
                      ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    st.Bind(1, name);
    return st.Step();
}

std::vector<ColumnInfo> Database::Columns(const std::string& table, const std::string& schema) {
    auto st = Prepare("SELECT name, type FROM pragma_table_info(?1, ?2) ORDER BY cid");
    st.Bind(1, table).Bind(2, schema);
    std::vector<ColumnInfo> cols;
    while (st.Step()) {
        ColumnInfo c;
        c.name = ValueAsText(st.Column(0));
        c.declaredType = ValueAsText(st.Column(1));
        // The kind is derived from the declared type text.
        c.type = ColumnTypeFromDeclared(c.declaredType);
        cols.push_back(std::move(c));
    }
    return cols;
}

std::vector<IndexInfo> Database::Indexes(const std::string& table, const std::string& schema) {
    // origin "pk" marks the index made for a primary key. For each index a second statement lists
    // its columns while this one stays open.
    auto list = Prepare("SELECT name, \"unique\", origin FROM pragma_index_list(?1, ?2) ORDER BY seq DESC");
    list.Bind(1, table).Bind(2, schema);
    std::vector<IndexInfo> out;
    while (list.Step()) {
        IndexInfo idx;
        idx.name = ValueAsText(list.Column(0));
        idx.unique = ValueAsInteger(list.Column(1)) != 0;
        idx.primary = ValueAsText(list.Column(2)) == "pk";
        auto cols = Prepare("SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno");
        cols.Bind(1, idx.name).Bind(2, schema);
        while (cols.Step())
            idx.columns.push_back(ValueAsText(cols.Column(0)));
        out.push_back(std::move(idx));
    }
    return out;
}

void Database::DropTableOrView(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> found;
    {  // finished before the drop: a running statement locks the schema
        auto st = Prepare(
            "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') "
            "AND name = ?1 COLLATE NOCASE");
        st.Bind(1, name);
        while (st.Step())
            found.emplace_back(ValueAsText(st.Column(0)), ValueAsText(st.Column(1)));
    }
    // The stored spelling is dropped, so the argument's letter case need not match.
    for (const auto& [type, stored] : found) {
        Exec((type == "view" ? "DROP VIEW " : "DROP TABLE ") + QuoteIdent(stored));
    }
}

void Database::CreateTable(const std::string& name, const std::vector<ColumnInfo>& columns) {
    std::string sql = "CREATE TABLE " + QuoteIdent(name) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i)
            sql += ", ";
        // Each column gets its kind's type name, not its declared text, and no constraints.
        sql += QuoteIdent(columns[i].name) + " " + std::string(ColumnTypeName(columns[i].type));
    }
    Exec(sql + ")");
}

void Database::AddColumn(const std::string& table, const std::string& column, ColumnType type) {
    Exec("ALTER TABLE " + QuoteIdent(table) + " ADD COLUMN " + QuoteIdent(column) + " " +
         std::string(ColumnTypeName(type)));
}

int Database::ApplicationId() {
    auto st = Prepare("PRAGMA application_id");
    // The header field reads 0 when it was never set.
    return st.Step() ? static_cast<int>(ValueAsInteger(st.Column(0))) : 0;
}

void Database::SetApplicationId(int id) {
    Exec("PRAGMA application_id = " + std::to_string(id));
    // The header write is not a row change, so this flag makes the commit advance the stamp.
    log_->headerChanged = true;
}

bool Database::InTransaction() const {
    // Autocommit off means some transaction is open on this connection, whoever began it.
    return sqlite3_get_autocommit(db_) == 0;
}

// Whether this is the outermost transaction depends only on the connection's state at
// construction.
Transaction::Transaction(Database& db) : db_(db), outermost_(!db.InTransaction()) {
    if (outermost_) {
        // IMMEDIATE takes the write lock now, so a competing writer is met here and not at the
        // first write.
        db_.Exec("BEGIN IMMEDIATE");
        try {
            db_.BeginChangeLog();
        } catch (...) {
            // If the log cannot start, no transaction is left open.
            db_.Exec("ROLLBACK");
            throw;
        }
        return;
    }
    // Shared by every Transaction, so nested savepoint names never repeat; atomic because threads
    // may share it.
    static std::atomic<unsigned> counter{0};
    name_ = "dorvo_tx_" + std::to_string(++counter);
    db_.Exec("SAVEPOINT " + name_);
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        if (outermost_) {
            // The noted changes are dropped along with the rows.
            db_.EndChangeLog();
            db_.Exec("ROLLBACK");
        } else {
            // ROLLBACK TO undoes the savepoint's work but keeps it open; RELEASE then removes it.
            db_.Exec("ROLLBACK TO " + name_);
            db_.Exec("RELEASE " + name_);
        }
    } catch (...) {
        // A failed rollback leaves the engine's own journal to restore the file on next open.
    }
}

void Transaction::Commit() {
    if (!outermost_) {
        // Releasing merges the work into the enclosing transaction, which may still roll it back.
        db_.Exec("RELEASE " + name_);
        done_ = true;
        return;
    }
    // The stamp is written inside the transaction, then COMMIT runs. If COMMIT throws, done_ stays
    // false, so the destructor rolls back and committedStamp_ keeps its old value.
    db_.StampChanges();
    db_.Exec("COMMIT");
    db_.EndChangeLog();
    db_.committedStamp_ = db_.pendingStamp_;
    done_ = true;
}

ReadTransaction::ReadTransaction(Database& db) : db_(db), outermost_(!db.InTransaction()) {
    // DEFERRED takes no lock until the first read. Nested inside another transaction, reads see
    // that transaction's state.
    if (outermost_)
        db_.Exec("BEGIN DEFERRED");
}

ReadTransaction::~ReadTransaction() {
    if (!outermost_)
        return;
    try {
        db_.Exec("COMMIT");
    } catch (...) {
        // Ending a read transaction cannot lose anything; the connection's close ends it too.
    }
}

Attachment::Attachment(Database& db, const std::filesystem::path& path, std::string alias)
    : db_(db), alias_(std::move(alias)) {
    if (!path.is_absolute())
        throw DbError("not an absolute path: " + path.string());
    std::error_code ec;
    // ATTACH would create a missing file, so existence is checked first.
    if (!std::filesystem::is_regular_file(path, ec))
        throw DbError(path.string() + ": no such file");
    // The path is bound, but an alias cannot be, so it is quoted.
    auto st = db_.Prepare("ATTACH DATABASE ?1 AS " + QuoteIdent(alias_));
    st.Bind(1, path.string());
    st.Run();
}

Attachment::~Attachment() {
    try {
        db_.Exec("DETACH DATABASE " + QuoteIdent(alias_));
    } catch (...) {
        // Detaching fails only inside an open transaction; the connection's close detaches.
    }
}

}  // namespace dorvo
