/*
 * Turns a failed SQLite call into a numbered runtime error. The primary result code picks a family
 * of errors, and the extended code narrows constraint failures. A rule trigger's message has its
 * number parsed back out, and a plain SQLITE_ERROR is matched against fragments of the message.
 * raiseSqliteError raises that number, or a general database error carrying SQLite's text when the
 * number is 0. It also records disk failures in one static value that lastDiskFailure reads.
 */
#include "platform/db/sqlite_error.h"

#include <sqlite3.h>

#include <charconv>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

// Errors SQLite reports only in its message text.
int numberFromMessage(std::string_view message) {
    struct Pattern {
        std::string_view text;
        int number;
    };
    static constexpr Pattern patterns[] = {
        {"no such table", runtime::err::NoSuchTable},
        {"no such column", runtime::err::TooFewParameters},
        {"already exists", runtime::err::TableExists},
        {"syntax error", runtime::err::SyntaxErrorInExpression},
        {"incomplete input", runtime::err::SyntaxErrorInExpression},
        {"unrecognized token", runtime::err::SyntaxErrorInExpression},
    };
    // The patterns are tried in order, and the first fragment found anywhere in the message wins;
    // when none matches the result is 0, so the caller falls back to the general error.
    for (const Pattern& p : patterns) {
        if (message.find(p.text) != std::string_view::npos) {
            return p.number;
        }
    }
    return 0;
}

int ruleNumber(std::string_view message) {
    if (message.substr(0, kRuleErrorPrefix.size()) != kRuleErrorPrefix) {
        return 0;
    }
    std::string_view digits = message.substr(kRuleErrorPrefix.size());
    int number = 0;
    // A message of "quill:3163" yields 3163; from_chars leaves number at 0 when no digits follow,
    // so an unparsable message also falls back to the general error.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

int numberForConstraint(int extendedCode, std::string_view message) {
    switch (extendedCode) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            return runtime::err::DuplicateKey;
        case SQLITE_CONSTRAINT_NOTNULL:
            return runtime::err::RequiredField;
        case SQLITE_CONSTRAINT_TRIGGER:
            return ruleNumber(message);
        default:
            return 0;
    }
}

int& lastDiskFailureNumber() {
    // It starts as DiskError so that lastDiskFailure has a value before any failure; the
    // function-local static is shared by all callers.
    static int number = runtime::err::DiskError;
    return number;
}

}  // namespace

int lastDiskFailure() {
    return lastDiskFailureNumber();
}

// Used when nothing more specific applies; the description then carries SQLite's own text.

int errorNumberFor(sqlite3* connection, int resultCode) {
    const int extended = connection != nullptr ? sqlite3_extended_errcode(connection) : resultCode;
    const std::string_view message = connection != nullptr ? sqlite3_errmsg(connection) : "";
    // Masking with 0xff reduces an extended code to its primary code, so SQLITE_IOERR_READ lands
    // in the SQLITE_IOERR case and each family needs only one case.
    switch (resultCode & 0xff) {
        case SQLITE_CONSTRAINT:
            return numberForConstraint(extended, message);
        case SQLITE_MISMATCH:
            return runtime::err::ConversionError;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return runtime::err::FileLocked;
        case SQLITE_FULL:
            return runtime::err::DiskFull;
        case SQLITE_IOERR:
            return runtime::err::DiskError;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return runtime::err::UnrecognisedFormat;
        case SQLITE_ERROR:
            return numberFromMessage(message);
        default:
            return 0;
    }
}

void raiseSqliteError(sqlite3* connection, int resultCode) {
    const int number = errorNumberFor(connection, resultCode);
    // The number is recorded before anything is thrown, so lastDiskFailure reflects it even when
    // WritesUndone is raised instead of the numbered error.
    if (number == runtime::err::DiskFull || number == runtime::err::DiskError) {
        lastDiskFailureNumber() = number;
        // The failure undid every write the connection had pending, not only this statement's.
        if (Connection::hasUntoldUndo(connection)) {
            throw WritesUndone(number);
        }
    }
    if (number != 0) {
        runtime::raise(number);
    }
    std::string message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode);
    runtime::raise(runtime::err::GeneralDatabaseError, message);
}

void checkSqlite(sqlite3* connection, int resultCode) {
    if (resultCode != SQLITE_OK) {
        raiseSqliteError(connection, resultCode);
    }
}

}  // namespace db::detail
