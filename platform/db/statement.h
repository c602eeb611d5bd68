#pragma once
// One prepared SQLite statement: binding, stepping and reading columns, with failures raised as numbered
// errors.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

class Statement {
  public:
    Statement(sqlite3* connection, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view text);

    // True when a row is ready, false when the statement is done.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again; bindings are cleared.
    void reset();

    int columnCount() const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

    sqlite3_stmt* handle() const { return statement_; }

  private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// A statement a connection keeps, taken for one use: it is reset and its bindings cleared when the use ends,
// so a kept statement never holds a read open and never carries one use's values into the next.
class StatementLease {
  public:
    explicit StatementLease(std::shared_ptr<Statement> statement) : statement_(std::move(statement)) {}
    ~StatementLease() {
        if (statement_ != nullptr) {
            statement_->reset();
        }
    }
    StatementLease(StatementLease&&) noexcept = default;
    StatementLease& operator=(StatementLease&&) = delete;
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;

    Statement& operator*() const { return *statement_; }
    Statement* operator->() const { return statement_.get(); }

  private:
    std::shared_ptr<Statement> statement_;
};

// Runs SQL text without results (several statements allowed).
void execSql(sqlite3* connection, const std::string& sql);

}  // namespace db::detail
