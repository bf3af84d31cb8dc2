#pragma once
// The database engine layer over SQLite: opening files, table definitions, statements and
// transactions. Table and column names are always double-quoted; values are always bound.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/Statement.h"
#include "storage/Value.h"

namespace dorvo {

struct ColumnInfo {
    std::string name;
    std::string declaredType;
    ColumnType type = ColumnType::Text;
};

struct IndexInfo {
    std::string name;
    std::vector<std::string> columns;
    bool unique = false;
    bool primary = false;
};

enum class OpenMode { ReadOnly, ReadWrite };

// Every data file and the reference database carry this id in their header.
inline constexpr int kApplicationId = 0x44525651;  // "DRVQ"

class Database {
  public:
    // Opens an existing file; a missing file is an error, never created. The path must be absolute.
    static Database Open(const std::filesystem::path& path, OpenMode mode);
    // Creates a new, empty database file readable and writable by its owner only (0600). Fails
    // when the file exists.
    static Database CreateNew(const std::filesystem::path& path);

    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    void Exec(const std::string& sql);
    Statement Prepare(const std::string& sql);

    // Table definitions. Names compare without regard to case, as the engine itself does.
    std::vector<std::string> TableNames(const std::string& schema = "main");
    std::vector<std::string> ViewNames(const std::string& schema = "main");  // the stored queries
    bool HasTable(const std::string& name, const std::string& schema = "main");
    std::vector<ColumnInfo> Columns(const std::string& table, const std::string& schema = "main");
    std::vector<IndexInfo> Indexes(const std::string& table, const std::string& schema = "main");
    // Drops the table or view of that name, if there is one.
    void DropTableOrView(const std::string& name);
    void CreateTable(const std::string& name, const std::vector<ColumnInfo>& columns);
    // Adds one column, keeping the rows (existing rows hold Null in it).
    void AddColumn(const std::string& table, const std::string& column, ColumnType type);

    int ApplicationId();
    void SetApplicationId(int id);

    bool InTransaction() const;

    // The change stamp the file holds after the last commit of a write transaction on this
    // connection (unchanged when that transaction wrote nothing); 0 before any.
    std::int64_t CommittedStamp() const { return committedStamp_; }

  private:
    friend class Transaction;
    struct ChangeLog;  // the rows a write transaction changed, by section

    Database(sqlite3* db, std::filesystem::path path);
    // Called by the outermost transaction: start noting the changed rows; before its commit,
    // advance the change stamp when anything was written.
    void BeginChangeLog();
    void StampChanges();
    void EndChangeLog();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::unique_ptr<ChangeLog> log_;
    std::int64_t pendingStamp_ = 0;
    std::int64_t committedStamp_ = 0;
};

// "name" with inner quotes doubled.
std::string QuoteIdent(const std::string& name);

// Table and column names compare as the engine compares them: ASCII letters without regard to case.
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// A transaction that rolls back unless committed. The outermost one is a real transaction (a
// rollback leaves the file byte for byte as it was); nested ones are savepoints. The outermost
// one takes the write lock at once (BEGIN IMMEDIATE) and, when it changed anything, advances the
// file's change stamp and the stamps of the changed sections just before it commits: every
// writer of a data file goes through here, so none has to remember it.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

  private:
    Database& db_;
    bool outermost_;
    std::string name_;  // the savepoint of a nested transaction
    bool done_ = false;
};

// A read transaction: every read of it sees one state of the file. Ends at destruction.
class ReadTransaction {
  public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    Database& db_;
    bool outermost_;
};

// Another database file attached under an alias for as long as this object lives. Attaching
// is not possible inside a transaction: attach first, then begin.
class Attachment {
  public:
    Attachment(Database& db, const std::filesystem::path& path, std::string alias);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    const std::string& Alias() const { return alias_; }

  private:
    Database& db_;
    std::string alias_;
};

}  // namespace dorvo
