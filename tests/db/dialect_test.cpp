// The rewrite of the windows' dialect into SQLite text, statement by statement, and the syntax errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/dialect.h"
#include "platform/runtime/error.h"
#include "tests/support/error_number.h"

namespace {

using db::StatementKind;
using db::translateCondition;
using db::translateStatement;

// One table row of a rewrite check: the text as the windows' dialect writes it, and the exact
// SQLite text the translation must return. Both are plain string literals, so the case tables
// below can be written inline.
struct Rewrite {
    const char* dialect;
    const char* sqlite;
};

// The whole translated string is compared, so spacing is part of what is checked. Keywords come
// back upper case and each comparison gets one space on either side, e.g. "ID=12" becomes "ID =
// 12". A SELECT without ORDER BY gains "ORDER BY <table or alias>.rowid", but aggregates, DELETE,
// UPDATE and INSERT gain none. Each ORDER BY column gains COLLATE NOCASE, including its DESC.
TEST(DialectTest, RewritesStatementsIntoSqlite) {
    // A new dialect form belongs here only with the full expected output, since a single stray
    // space fails the case.
    const std::vector<Rewrite> cases = {
        // Names in brackets or bare, keywords in any case; ORDER BY ignores letter case.
        {"Select * FROM [Finance-Accounts] ORDER BY Name",
         "SELECT * FROM [Finance-Accounts] ORDER BY Name COLLATE NOCASE"},
        {"Select * from Patchreqs where ID = 12 ORDER BY Category, ReqNum DESC",
         "SELECT * FROM Patchreqs WHERE ID = 12 ORDER BY Category COLLATE NOCASE, ReqNum COLLATE NOCASE "
         "DESC"},
        {"Select * from [Scout - Shots] WHERE ID = 5 ORDER BY [Scout - Shots].DateShot",
         "SELECT * FROM [Scout - Shots] WHERE ID = 5 ORDER BY [Scout - Shots].DateShot COLLATE NOCASE"},
        // Without ORDER BY the rows come as stored.
        {"SELECT * From [Scout - Personal] Where Troop='Troop 12'",
         "SELECT * FROM [Scout - Personal] WHERE Troop = 'Troop 12' ORDER BY [Scout - Personal].rowid"},
        {"SELECT ID FROM Troops T", "SELECT ID FROM Troops AS T ORDER BY T.rowid"},
        {"SELECT * FROM Troops;", "SELECT * FROM Troops ORDER BY Troops.rowid"},
        // ... but an aggregate has no row order to keep.
        {"Select Sum(finamountd) As BalanceD From [Finance-Records] WHERE finAccount = 'Leader''s Fund'",
         "SELECT Sum(finamountd) AS BalanceD FROM [Finance-Records] WHERE finAccount = 'Leader''s Fund'"},
        // Double-quoted text becomes single-quoted; doubled quotes of either kind are one quote.
        {"Select * From [Scout - Requirements] WHERE (ScoutID=5 AND Category=\"\")",
         "SELECT * FROM [Scout - Requirements] WHERE (ScoutID = 5 AND Category = '') "
         "ORDER BY [Scout - Requirements].rowid"},
        {"SELECT ID FROM [Scout - Personal] WHERE Patrol=\"Daisy's \"\"Bees\"\"\"",
         "SELECT ID FROM [Scout - Personal] WHERE Patrol = 'Daisy''s \"Bees\"' ORDER BY [Scout - "
         "Personal].rowid"},
        // Quoted text is never read as SQL.
        {"SELECT ID FROM T WHERE a='Yes' AND b=\"*\" AND c='#5' AND d='x; DROP TABLE T' AND e='[Name]'",
         "SELECT ID FROM T WHERE a = 'Yes' AND b = '*' AND c = '#5' AND d = 'x; DROP TABLE T' AND e = "
         "'[Name]' "
         "ORDER BY T.rowid"},
        // DISTINCTROW, & joining texts, sub-selects, NOT(.
        {"Select DISTINCTROW [Scout - Personal].ID, [Scout - Personal].LastName & ', ' & "
         "[Scout - Personal].FirstName AS Name FROM [Scout - Personal] WHERE NOT([Scout - Personal].ID IN "
         "(SELECT [Scout - Bridges].ID FROM [Scout - Bridges] WHERE (([Scout - "
         "Bridges].Status5)='Complete'))) "
         "AND [Scout - Personal].Inactive=No AND Troop='Troop 12'",
         "SELECT [Scout - Personal].ID, IFNULL([Scout - Personal].LastName,'') || IFNULL(', ','') || "
         "IFNULL([Scout - Personal].FirstName,'') AS Name FROM [Scout - Personal] WHERE NOT ([Scout - "
         "Personal].ID "
         "IN (SELECT [Scout - Bridges].ID FROM [Scout - Bridges] WHERE (([Scout - Bridges].Status5) = "
         "'Complete'))) "
         "AND [Scout - Personal].Inactive = 0 AND Troop = 'Troop 12' ORDER BY [Scout - Personal].rowid"},
        {"SELECT DISTINCT Name FROM Troops", "SELECT DISTINCT Name FROM Troops ORDER BY Troops.rowid"},
        // LIKE with the dialect's wildcards.
        {"Select * FROM [Fundraiser-ReceiveScout] WHERE ([Fundraiser-ReceiveScout].Comment LIKE "
         "\"*\"\"cash\"\"*\")",
         "SELECT * FROM [Fundraiser-ReceiveScout] WHERE (wildlike([Fundraiser-ReceiveScout].Comment, "
         "'*\"cash\"*')) ORDER BY [Fundraiser-ReceiveScout].rowid"},
        {"SELECT * FROM Calendar WHERE entry NOT LIKE '*Birthday: *'",
         "SELECT * FROM Calendar WHERE NOT wildlike(entry, '*Birthday: *') ORDER BY Calendar.rowid"},
        // IsNull(), IS NULL, IN lists, joins.
        {"Select * From [Scout - Positions] WHERE ID=5  AND IsNull(DateTo) ORDER BY DateFrom",
         "SELECT * FROM [Scout - Positions] WHERE ID = 5 AND (DateTo IS NULL) ORDER BY DateFrom COLLATE "
         "NOCASE"},
        {"SELECT * FROM T WHERE a Is Not Null AND b IN (1, 2) AND c NOT IN ('x')",
         "SELECT * FROM T WHERE a IS NOT NULL AND b IN (1, 2) AND c NOT IN ('x') ORDER BY T.rowid"},
        {"SELECT A.ID FROM A LEFT OUTER JOIN B ON A.ID=B.ID, C",
         "SELECT A.ID FROM A LEFT JOIN B ON A.ID = B.ID, C ORDER BY A.rowid"},
        // DELETE * FROM, the purge's NOT IN with INNER JOIN.
        {"Delete * from [rptAwards]", "DELETE FROM [rptAwards]"},
        {"DELETE [Troops].* FROM [Troops] WHERE Name = 'Troop 7'",
         "DELETE FROM [Troops] WHERE Name = 'Troop 7'"},
        {"DELETE * FROM [Scout - Dues] WHERE ([Scout - Dues].ID NOT IN (SELECT [Scout - Dues].ID FROM "
         "[Scout - Dues] INNER JOIN [Scout - Personal] on [Scout - Dues].ID=[Scout - Personal].ID))",
         "DELETE FROM [Scout - Dues] WHERE ([Scout - Dues].ID NOT IN (SELECT [Scout - Dues].ID FROM "
         "[Scout - Dues] INNER JOIN [Scout - Personal] ON [Scout - Dues].ID = [Scout - Personal].ID))"},
        // Dates are month/day/year; Yes/No words are -1/0.
        {"INSERT INTO [Scout - Bridges] (ID, DateEarned2, Status2, Unawarded2, Unawarded5) "
         "VALUES (42, #5/1/2019#, \"Complete\", False, True)",
         "INSERT INTO [Scout - Bridges] (ID, DateEarned2, Status2, Unawarded2, Unawarded5) "
         "VALUES (42, '2019-05-01', 'Complete', 0, -1)"},
        {"UPDATE [Troop Information] SET Financial = Yes, Marked=off WHERE MeetingDate < #02/28/2025#",
         "UPDATE [Troop Information] SET Financial = -1, Marked = 0 WHERE MeetingDate < '2025-02-28'"},
        // Values bound by the caller stay in their order.
        {"SELECT * FROM [Scout - Personal] WHERE FirstName = ? AND LastName LIKE ?",
         "SELECT * FROM [Scout - Personal] WHERE FirstName = ? AND wildlike(LastName, ?) "
         "ORDER BY [Scout - Personal].rowid"},
        {"INSERT INTO [Scout - Events] (ID, DateEvent, Name) VALUES (?, ?, ?)",
         "INSERT INTO [Scout - Events] (ID, DateEvent, Name) VALUES (?, ?, ?)"},
        // "--" would start a comment in SQLite.
        {"DELETE * FROM T WHERE ID=--5", "DELETE FROM T WHERE ID = - -5"},
    };
    // SCOPED_TRACE prints the dialect input with any failure, so the failing case is found among
    // dozens that share one EXPECT.
    for (const Rewrite& c : cases) {
        SCOPED_TRACE(c.dialect);
        // Only the sqlite text is checked here; the statement's other parts are covered by the
        // tests that follow.
        EXPECT_EQ(translateStatement(c.dialect).sqlite, c.sqlite);
    }
}

// translateCondition takes a bare find criterion, so no rowid order is appended. Two-digit years
// split between 29 and 30, as traced in the case below: 19 gives 2019, 29 gives 2029, 30 gives
// 1930 and 90 gives 1990. Bracketed names such as [Yes] stay names and are not turned into -1.
TEST(DialectTest, RewritesFindCriteria) {
    const std::vector<Rewrite> cases = {
        {"ID=5", "ID = 5"},
        {"Name = \"Girls' \"\"Can Do\"\"\"", "Name = 'Girls'' \"Can Do\"'"},
        {"caldate = #3/5/2026#", "caldate = '2026-03-05'"},
        {"caldate=#02/28/2025#", "caldate = '2025-02-28'"},
        {"d=#5/1/19# OR d=#12/31/29# OR d=#1/1/30# OR d=#1/1/90#",
         "d = '2019-05-01' OR d = '2029-12-31' OR d = '1930-01-01' OR d = '1990-01-01'"},
        {"finCleared=yes AND Marked = TRUE AND Inactive=No AND Alarm=On AND x=OFF AND y=False",
         "finCleared = -1 AND Marked = -1 AND Inactive = 0 AND Alarm = -1 AND x = 0 AND y = 0"},
        {"[Yes]=-1 AND T.[No] <> 0", "[Yes] = -1 AND T.[No] <> 0"},
        {"finAmountD=12.50 OR finAmountW=.5E1", "finAmountD = 12.50 OR finAmountW = .5E1"},
        {"Name LIKE '*O''Brien, Mary K*'", "wildlike(Name, '*O''Brien, Mary K*')"},
        {"finMemo LIKE \"*Tickets [#]5 \"\"front row\"\"*\"",
         "wildlike(finMemo, '*Tickets [#]5 \"front row\"*')"},
        {"Name = \"Thin Mints\" And Account='Cookie Sale'",
         "Name = 'Thin Mints' AND Account = 'Cookie Sale'"},
        {"NOT (a >= 1 OR b <= 2) AND c > 3", "NOT (a >= 1 OR b <= 2) AND c > 3"},
    };
    // Same loop shape as the statement table: the trace names the criterion, and the result is the
    // condition text itself, with no wrapper field.
    for (const Rewrite& c : cases) {
        SCOPED_TRACE(c.dialect);
        EXPECT_EQ(translateCondition(c.dialect), c.sqlite);
    }
}

// For an INSERT ... SELECT the translation returns no single SQLite statement (sqlite stays "").
// Instead it hands back its parts: target table, external file, insert columns, the rowid-ordered
// select, source table and select columns.
TEST(DialectTest, InsertSelectNamesItsPartsForTheCore) {
    const auto copy = translateStatement("INSERT INTO PermTemp SELECT [Permission].* FROM [Permission]");
    EXPECT_EQ(copy.kind, StatementKind::InsertSelect);
    EXPECT_EQ(copy.targetTable, "PermTemp");
    EXPECT_EQ(copy.externalFile, "");
    EXPECT_TRUE(copy.insertColumns.empty());
    // The select part is translated like any SELECT, so it carries the rowid order that keeps the
    // copied rows in stored order.
    EXPECT_EQ(copy.selectSql, "SELECT [Permission].* FROM [Permission] ORDER BY [Permission].rowid");
    EXPECT_EQ(copy.sourceTable, "Permission");
    EXPECT_EQ(copy.selectColumns, std::vector<std::string>{"[Permission].*"});
    // An empty sqlite text marks that this statement is carried out from its parts, not run as one
    // SQLite string.
    EXPECT_EQ(copy.sqlite, "");

    // Lower-case keywords, DISTINCTROW and an IN 'file' clause: the file name moves into
    // externalFile and stays out of selectSql, and DISTINCTROW is dropped.
    const auto person = translateStatement(
        "insert into [Scout - Personal] IN 'QUILRY.MDB' select distinctrow [Scout - Personal].[Troop], "
        "[Scout - Personal].[Marked] from [Scout - Personal] WHERE ID=3");
    EXPECT_EQ(person.kind, StatementKind::InsertSelect);
    EXPECT_EQ(person.targetTable, "Scout - Personal");
    EXPECT_EQ(person.externalFile, "QUILRY.MDB");
    EXPECT_EQ(
        person.selectSql,
        "SELECT [Scout - Personal].[Troop], [Scout - Personal].[Marked] FROM [Scout - Personal] WHERE ID = 3 "
        "ORDER BY [Scout - Personal].rowid");
    EXPECT_EQ(person.sourceTable, "Scout - Personal");
    EXPECT_EQ(person.selectColumns,
              (std::vector<std::string>{"[Scout - Personal].[Troop]", "[Scout - Personal].[Marked]"}));

    // A listed insert column loses its brackets, so "[b c]" is stored as "b c". With no column
    // list, insertColumns is empty, as the first case showed.
    const auto listed = translateStatement("INSERT INTO T (a, [b c]) SELECT x, y FROM S");
    EXPECT_EQ(listed.insertColumns, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(listed.sourceTable, "S");
}

// SELECT ... INTO is read as a make-table statement: the INTO target becomes targetTable, and the
// remaining select is rebuilt without the INTO clause.
TEST(DialectTest, MakeTableKeepsTheFileOutOfTheSql) {
    const auto local = translateStatement("SELECT * INTO [Permission] FROM [PermTemp]");
    EXPECT_EQ(local.kind, StatementKind::MakeTable);
    EXPECT_EQ(local.targetTable, "Permission");
    EXPECT_EQ(local.sourceTable, "PermTemp");
    EXPECT_EQ(local.selectColumns, std::vector<std::string>{"*"});
    EXPECT_EQ(local.selectSql, "SELECT * FROM [PermTemp] ORDER BY [PermTemp].rowid");

    // The doubled quote inside the file literal is undone, so 'Mary''s troop.MDB' yields the name
    // Mary's troop.MDB.
    const auto external = translateStatement(
        "SELECT [Scout - Dues].* INTO [Scout - Dues] IN 'Mary''s troop.MDB' FROM [Scout - Dues] WHERE ID=-1");
    EXPECT_EQ(external.kind, StatementKind::MakeTable);
    EXPECT_EQ(external.targetTable, "Scout - Dues");
    EXPECT_EQ(external.externalFile, "Mary's troop.MDB");
    EXPECT_EQ(external.selectSql,
              "SELECT [Scout - Dues].* FROM [Scout - Dues] WHERE ID = -1 ORDER BY [Scout - Dues].rowid");
    EXPECT_EQ(external.sqlite, "");
}

// Only the kind and the named table are checked here. For a plain INSERT the column list is kept
// too, with brackets removed.
TEST(DialectTest, OtherStatementKindsNameTheirTable) {
    const auto drop = translateStatement("DROP TABLE rptPermission");
    EXPECT_EQ(drop.kind, StatementKind::DropTable);
    EXPECT_EQ(drop.targetTable, "rptPermission");

    const auto insert =
        translateStatement("INSERT INTO [Scout - Shots] (ID, [DateShot]) VALUES (42, #3/15/2024#)");
    EXPECT_EQ(insert.kind, StatementKind::Insert);
    EXPECT_EQ(insert.targetTable, "Scout - Shots");
    EXPECT_EQ(insert.insertColumns, (std::vector<std::string>{"ID", "DateShot"}));

    EXPECT_EQ(translateStatement("Delete * from [rptAwards]").kind, StatementKind::Delete);
    EXPECT_EQ(translateStatement("UPDATE T SET a = 1").kind, StatementKind::Update);
    EXPECT_EQ(translateStatement("SELECT * FROM T").kind, StatementKind::Select);
}

int errorNumberOf(void (*run)(const char*), const char* text) {
    return testsupport::errorOf([&] { run(text); });
}

// The translated result is discarded because these checks need only the error number. The same
// holds for runCondition.
void runStatement(const char* text) {
    translateStatement(text);
}
void runCondition(const char* text) {
    translateCondition(text);
}

// Every text here must fail with SyntaxErrorInExpression. The list covers unclosed quotes and
// brackets, impossible or partial dates (2/30, month 13, no year, year-first form), named
// parameters, the | operator, block comments, chained comparisons, a missing WHERE body or column
// list, CREATE TABLE, INSERT ... IN with VALUES, IsNull with two arguments and empty text.
TEST(DialectTest, RejectsBrokenStatementsAsSyntaxErrors) {
    // A condition nested 5000 parentheses deep is expected to be refused with the same syntax
    // error rather than translated.
    const std::string deeplyNested =
        "SELECT * FROM T WHERE " + std::string(5000, '(') + "1" + std::string(5000, ')');
    const std::vector<std::string> broken = {
        "SELECT * FROM T WHERE Name = 'O'Brien'",  // the quote ends the text, Brien' opens another
        "SELECT * FROM T WHERE Name = \"Troop 12",
        "SELECT * FROM [Scout - Personal WHERE ID=5",
        "SELECT * FROM T WHERE d = #3/15/2024",
        "SELECT * FROM T WHERE d = #2/30/2024#",
        "SELECT * FROM T WHERE d = #13/1/2024#",
        "SELECT * FROM T WHERE d = #3/15#",
        "SELECT * FROM T WHERE d = #2024-03-15#",
        "SELECT * FROM T WHERE ID = :id",
        "SELECT * FROM T WHERE ID = 5 | 1",
        "SELECT * FROM T WHERE ID = 5 /* x */",
        "SELECT * FROM T WHERE",
        "SELECT * FROM T WHERE a = b = c",
        "SELECT * FROM",
        "SELECT FROM T",
        "CREATE TABLE T (a TEXT)",
        "INSERT INTO T IN 'other.mdb' VALUES (1)",
        "SELECT * FROM T WHERE IsNull(a, b)",
        "",
        deeplyNested,
    };
    // Only the first 80 characters go into the trace, so the 10001-character nested case does not
    // flood the failure output.
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_EQ(errorNumberOf(runStatement, text.c_str()), runtime::err::SyntaxErrorInExpression);
    }
}

// Text after a terminating semicolon gives CharactersAfterEnd, an error distinct from a plain
// syntax error. A second semicolon counts as such text. One semicolon followed only by spaces, CR
// and LF is accepted and gives 0.
TEST(DialectTest, RejectsASecondStatement) {
    EXPECT_EQ(errorNumberOf(runStatement, "DELETE * FROM Troops WHERE ID=5; DROP TABLE Troops"),
              runtime::err::CharactersAfterEnd);
    EXPECT_EQ(errorNumberOf(runStatement, "SELECT * FROM T;;"), runtime::err::CharactersAfterEnd);
    EXPECT_EQ(errorNumberOf(runStatement, "SELECT * FROM T ; \r\n "), 0);
}

// Broken find criteria give SyntaxErrorInFind instead of the statement error. A ? placeholder,
// accepted in statements, is refused in a criterion. So are an empty criterion, a day of 35, two
// values with no operator between them, and a semicolon followed by a second statement.
TEST(DialectTest, ABrokenFindCriterionIs3077) {
    for (const char* criterion : {"Name = 'Troop 12", "Name =", "Name = 'a'; DROP TABLE T",
                                  "caldate = #3/35/2026#", "ID = 5 5", "ID = ?", ""}) {
        SCOPED_TRACE(criterion);
        EXPECT_EQ(errorNumberOf(runCondition, criterion), runtime::err::SyntaxErrorInFind);
    }
}

}  // namespace
