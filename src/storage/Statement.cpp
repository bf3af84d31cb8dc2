/*
 * Wraps one prepared sqlite3 statement that it alone owns: the constructor compiles the SQL, Bind
 * and BindAll attach values, Step or Run executes it, and Column turns each result cell into a
 * Value. Every engine failure becomes a DbError carrying SQLite's message and the statement text,
 * and Reset lets the compiled statement run again.
 */
#include "storage/Statement.h"

#include "storage/DbError.h"

namespace dorvo {

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        throw DbError(std::string(sqlite3_errmsg(db_)) + " [" + sql + "]");
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    // The source's handle is nulled so its destructor finalizes nothing; finalizing a null handle
    // is a no-op in SQLite.
    other.stmt_ = nullptr;
}

Statement& Statement::Bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away right after
        // Bind returns.
        rc = sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(stmt_, index);
    }
    if (rc != SQLITE_OK)
        throw DbError(std::string(sqlite3_errmsg(db_)) + " [" + sql_ + "]");
    return *this;
}

Statement& Statement::BindAll(const std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        Bind(static_cast<int>(i + 1), values[i]);
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(std::string(sqlite3_errmsg(db_)) + " [" + sql_ + "]");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // Clearing the bindings makes every parameter NULL until it is bound again.
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string Statement::ColumnName(int index) const {
    return sqlite3_column_name(stmt_, index);
}

Value Statement::Column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, index);
        case SQLITE_NULL:
            return std::monostate{};
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            // Text and blob cells both arrive here; the length from sqlite3_column_bytes keeps
            // embedded zero bytes, and a null pointer reads as empty.
            return std::string(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
        }
    }
}

}  // namespace dorvo
