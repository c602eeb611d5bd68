// Statements: SELECT (and the make-table SELECT ... INTO), INSERT ... VALUES / SELECT, UPDATE, DELETE [*]
// FROM, DROP TABLE; and the condition of a find.
#include "platform/db/dialect_parser.h"

namespace db::dialect {

namespace {

std::vector<std::string> unbracketedAll(const std::vector<std::string>& names) {
    std::vector<std::string> plain;
    plain.reserve(names.size());
    for (const std::string& name : names) {
        plain.push_back(unbracketed(name));
    }
    return plain;
}

}  // namespace

// Chooses the statement by its first word without consuming it, because each statement function
// expects that keyword again. The whole input must then be used up, and the numbers bound while
// reading are moved into the result.
TranslatedStatement Parser::statement() {
    TranslatedStatement translated;
    const Token& first = peek();
    if (first.isWord("SELECT")) {
        translated = selectStatement();
    } else if (first.isWord("INSERT")) {
        translated = insertStatement();
    } else if (first.isWord("UPDATE")) {
        translated = updateStatement();
    } else if (first.isWord("DELETE")) {
        translated = deleteStatement();
    } else if (first.isWord("DROP")) {
        translated = dropStatement();
    } else {
        // fail does not return, so no statement of unknown kind is ever returned.
        fail();
    }
    expectEnd();
    translated.boundNumbers = std::move(boundNumbers_);
    return translated;
}

std::string Parser::condition() {
    // A find criterion may not contain ?. The flag is never set back to true, so each Parser
    // serves a single call.
    placeholdersAllowed_ = false;
    std::string sql = expression().sql;
    expectEnd();
    return sql;
}

TranslatedStatement Parser::selectStatement() {
    const SelectQuery query = selectQuery(true);
    TranslatedStatement translated;
    // Without INTO the SELECT is rendered as is. With INTO it becomes a make-table whose source is
    // the first FROM table and whose rows come from selectSql.
    if (query.intoTable.empty()) {
        translated.kind = StatementKind::Select;
        translated.sqlite = renderSelect(query, true);
        return translated;
    }
    translated.kind = StatementKind::MakeTable;
    // targetTable holds the plain name, because execution looks tables up in the catalogue by that
    // name.
    translated.targetTable = unbracketed(query.intoTable);
    translated.externalFile = query.intoFile;
    fillFromSelect(translated, query);
    return translated;
}

TranslatedStatement Parser::insertStatement() {
    expectWord("INSERT");
    expectWord("INTO");
    TranslatedStatement translated;
    const std::string target = tableName();
    translated.targetTable = unbracketed(target);
    if (acceptWord("IN")) {
        translated.externalFile = fileName();
    }
    std::vector<std::string> columns;
    // The column list is kept twice: bracketed in the SQLite text, and plain in insertColumns,
    // which execution matches against the target's fields.
    if (peek().isSymbol("(")) {
        columns = columnList();
        translated.insertColumns = unbracketedAll(columns);
    }
    // selectQuery(false) refuses INTO here, since the INSERT already names its target.
    if (peek().isWord("SELECT")) {
        translated.kind = StatementKind::InsertSelect;
        fillFromSelect(translated, selectQuery(false));
        return translated;
    }
    // Rows with given values go only into this database: no window sends them to another file.
    if (!translated.externalFile.empty()) {
        fail();
    }
    expectWord("VALUES");
    expectSymbol("(");
    std::vector<std::string> values;
    do {
        values.push_back(expression().sql);
    } while (acceptSymbol(","));
    expectSymbol(")");
    translated.kind = StatementKind::Insert;
    translated.sqlite = "INSERT INTO " + target;
    if (!columns.empty()) {
        translated.sqlite += " (" + commaList(columns) + ")";
    }
    translated.sqlite += " VALUES (" + commaList(values) + ")";
    return translated;
}

TranslatedStatement Parser::updateStatement() {
    expectWord("UPDATE");
    TranslatedStatement translated;
    translated.kind = StatementKind::Update;
    const std::string target = tableName();
    translated.targetTable = unbracketed(target);
    expectWord("SET");
    std::vector<std::string> assignments;
    do {
        std::string column = namePart();
        expectSymbol("=");
        assignments.push_back(column + " = " + expression().sql);
    } while (acceptSymbol(","));
    // The target stays as written in the SQLite text, brackets included, while targetTable gets
    // the plain name.
    translated.sqlite = "UPDATE " + target + " SET " + commaList(assignments);
    if (acceptWord("WHERE")) {
        translated.sqlite += " WHERE " + expression().sql;
    }
    return translated;
}

TranslatedStatement Parser::deleteStatement() {
    expectWord("DELETE");
    // DELETE * FROM T and DELETE T.* FROM T both mean DELETE FROM T.
    if (!acceptSymbol("*") && atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
        pos_ += 3;
    }
    expectWord("FROM");
    TranslatedStatement translated;
    translated.kind = StatementKind::Delete;
    const std::string target = tableName();
    translated.targetTable = unbracketed(target);
    translated.sqlite = "DELETE FROM " + target;
    if (acceptWord("WHERE")) {
        translated.sqlite += " WHERE " + expression().sql;
    }
    return translated;
}

TranslatedStatement Parser::dropStatement() {
    expectWord("DROP");
    expectWord("TABLE");
    TranslatedStatement translated;
    translated.kind = StatementKind::DropTable;
    translated.targetTable = unbracketed(tableName());
    return translated;
}

void Parser::fillFromSelect(TranslatedStatement& statement, const SelectQuery& query) const {
    // Rendered with stored order, so rows copied by a make-table or INSERT ... SELECT arrive in
    // the source's rowid order unless the query has its own ORDER BY or an aggregate.
    statement.selectSql = renderSelect(query, true);
    statement.sourceTable = unbracketed(query.firstTableName);
    // Kept as SQLite text. Execution treats a lone * or T.* as every column and otherwise uses the
    // last name part of each column.
    statement.selectColumns = query.columns;
}

std::string Parser::tableName() {
    return namePart();
}

std::string Parser::fileName() {
    // A file after IN must be a quoted text, and the token's text has already had its quotes
    // removed.
    if (peek().kind != TokenKind::Text) {
        fail();
    }
    return take().text;
}

std::vector<std::string> Parser::columnList() {
    expectSymbol("(");
    std::vector<std::string> columns;
    do {
        columns.push_back(namePart());
    } while (acceptSymbol(","));
    expectSymbol(")");
    return columns;
}

}  // namespace db::dialect
