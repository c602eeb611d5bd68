#pragma once
// The windows' SQL dialect and its rewrite to SQLite.
//
// The windows build their statements in the classic desktop-engine dialect: names in brackets, text in single
// or double quotes, #m/d/yyyy# dates, True/False/Yes/No words, LIKE with * and ? wildcards, DISTINCTROW,
// DELETE *, IsNull(), & joining texts, SELECT ... INTO and IN 'file'. Every statement and find criterion
// passes through here once. The translator is also the last guard of what reaches SQLite: one statement only,
// quoted text is never read as SQL, and anything it does not understand is a syntax error rather than a
// guess.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/variant.h"

struct sqlite3;

namespace db {

// The collation every Text/Memo column and every ORDER BY term uses. The name is SQLite's built-in NOCASE, so
// any SQLite tool can sort and compare the columns (folding ASCII letters); our own connections replace it
// with one that folds Latin-1 letters too. On ASCII text the two agree exactly.
inline constexpr std::string_view kNoCaseCollation = "NOCASE";
// The name earlier builds gave the same collation: their files declare their columns with it.
inline constexpr std::string_view kEarlierNoCaseCollation = "QNOCASE";

// Registers the case-blind collation under both names and the SQL function wildlike(value, pattern) (the
// dialect's LIKE: * any run, ? one character, # one digit, [abc] / [!abc] / [a-z] sets, [*] a literal *;
// case-blind; % and _ are plain). The core calls it on every connection it opens.
void registerDialect(sqlite3* connection);

enum class StatementKind {
    Select,        // sqlite: the SELECT
    Insert,        // sqlite: INSERT ... VALUES
    Update,        // sqlite: the UPDATE
    Delete,        // sqlite: DELETE FROM ...
    InsertSelect,  // INSERT INTO [T] [IN 'file'] [(cols)] SELECT ...: the core builds the statement
    MakeTable,     // SELECT ... INTO [T] [IN 'file'] FROM ...: the core builds the table and the copy
    DropTable,     // DROP TABLE T: the core drops the table and its metadata
    // Kept for the core's dispatch: the translator gives every statement it accepts one of the kinds above.
    Other,
};

struct TranslatedStatement {
    StatementKind kind = StatementKind::Other;
    // The SQLite text for Select, Insert, Update and Delete; empty for the kinds the core builds itself.
    std::string sqlite;
    // The table the statement writes, brackets removed ("Scout - Personal"): the INSERT INTO, UPDATE, DELETE
    // FROM, SELECT ... INTO or DROP TABLE target; empty for a Select.
    std::string targetTable;
    // The file after IN '...' (quotes removed, doubled quotes undone); empty when none. Never part of any SQL
    // text.
    std::string externalFile;
    // The explicit column list of an INSERT (either form), brackets removed; empty when none.
    std::vector<std::string> insertColumns;
    // The translated SELECT of an INSERT ... SELECT or a make-table, without INTO and IN.
    std::string selectSql;
    // The first table of that SELECT, brackets removed.
    std::string sourceTable;
    // The SELECT list as written, translated: {"[Scout - Personal].[Troop]", ...}, {"*"} or
    // {"[Permission].*"}.
    std::vector<std::string> selectColumns;
    // The numbers translateBindingNumbers took out of the text, each with the place of its ? among all the
    // ?s of the SQLite text (counted from 0, in order).
    struct BoundNumber {
        std::size_t position = 0;
        int value = 0;
    };
    std::vector<BoundNumber> boundNumbers;
};

// Translates one statement. A ? stands for a value the caller binds; the rewrite keeps the ?s in their order.
// Raises runtime::RuntimeError 3075 for an unterminated literal or bracket, a bad #date# or anything that
// does not parse, and 3142 for text after a ';'.
TranslatedStatement translateStatement(std::string_view dialectSql);

// The same, with each whole number compared with a column ("ID=5", "[Scout - Personal].ID = 12", "Type<>3")
// written as a ? and kept in boundNumbers: the texts the windows build for one row after another ("... WHERE
// ID=5", "... WHERE ID=6") then translate to one SQLite text, prepared once. A bound number compares exactly
// as the literal would (neither has an affinity or a collation of its own).
TranslatedStatement translateBindingNumbers(std::string_view dialectSql);

// The values of the statement's ?s in order: the caller's for its own ?s, the bound numbers in their places.
std::vector<runtime::Variant> withBoundNumbers(const TranslatedStatement& statement,
                                               const std::vector<runtime::Variant>& parameters);

// Translates a find criterion ("Name = 'Troop 12'", "caldate = #3/5/2026#") into the SQLite text of a WHERE
// condition. A criterion takes no ? (nothing binds it). Raises runtime::RuntimeError 3077 for a criterion
// that does not parse.
std::string translateCondition(std::string_view criterion);

}  // namespace db
