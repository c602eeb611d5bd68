#pragma once
// SQLite result codes as the numbered errors of the database layer.
#include <string_view>

struct sqlite3;

namespace db::detail {

// The message a rule trigger raises: the prefix followed by the error number ("quill:3163").
inline constexpr std::string_view kRuleErrorPrefix = "quill:";

// The number of the error for a failed SQLite call on a connection (its extended code and message).
int errorNumberFor(sqlite3* connection, int resultCode);

// Raises runtime::RuntimeError with that number; WritesUndone for a failure of the disk once SQLite undid the
// connection's pending writes.
[[noreturn]] void raiseSqliteError(sqlite3* connection, int resultCode);

// The number of the last failure of the disk raised (3026 not enough space, 3043 disk or network error);
// 3043 before any.
int lastDiskFailure();

// Raises when resultCode is not SQLITE_OK.
void checkSqlite(sqlite3* connection, int resultCode);

}  // namespace db::detail
