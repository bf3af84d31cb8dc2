#pragma once
// One prepared SQL statement. Values are always bound, never spliced into the text.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "storage/Value.h"

namespace dorvo {

class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;

    // Binds a value to the 1-based parameter index.
    Statement& Bind(int index, const Value& value);
    Statement& BindAll(const std::vector<Value>& values);

    // Steps once: true while a row is available.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int index) const;
    Value Column(int index) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace dorvo
