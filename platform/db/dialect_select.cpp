// SELECT queries: the column list, INTO [T] IN 'file', FROM with joins, WHERE and ORDER BY.
#include "platform/db/dialect_parser.h"

namespace db::dialect {

SelectQuery Parser::selectQuery(bool intoAllowed) {
    expectWord("SELECT");
    // Saves and clears the aggregate flag, then restores it once this query is read. A SELECT read
    // while this one is in progress therefore reports only its own aggregates.
    const bool outerSawAggregate = sawAggregate_;
    sawAggregate_ = false;
    SelectQuery query;
    // DISTINCTROW removes rows that repeat in every column of the tables read; each such statement reads one
    // table, whose rows are already distinct.
    if (!acceptWord("DISTINCTROW")) {
        // Only one of the two words is read. DISTINCTROW leaves distinct false, so it adds nothing
        // to the SQLite text.
        query.distinct = acceptWord("DISTINCT");
    }
    do {
        query.columns.push_back(selectColumn());
    } while (acceptSymbol(","));
    // INTO is read only when the caller allows it. Inside INSERT ... SELECT the INTO is left
    // unread, so the FROM that must follow fails on it.
    if (intoAllowed && acceptWord("INTO")) {
        query.intoTable = tableName();
        if (acceptWord("IN")) {
            query.intoFile = fileName();
        }
    }
    expectWord("FROM");
    fromClause(query);
    if (acceptWord("WHERE")) {
        query.where = expression().sql;
    }
    if (acceptWord("ORDER")) {
        expectWord("BY");
        do {
            query.orderBy.push_back(orderTerm());
        } while (acceptSymbol(","));
    }
    query.aggregate = sawAggregate_;
    sawAggregate_ = outerSawAggregate;
    return query;
}

std::string Parser::selectColumn() {
    if (acceptSymbol("*")) {
        return "*";
    }
    // T.* is taken as three tokens and rebuilt without spaces, with the table text as written, so
    // [My T].* stays bracketed.
    if (atName() && peek(1).isSymbol(".") && peek(2).isSymbol("*")) {
        const std::string table = take().text;
        take();
        take();
        return table + ".*";
    }
    const std::string column = expression().sql;
    if (acceptWord("AS")) {
        return column + " AS " + namePart();
    }
    return column;
}

// Comma-separated tables and joins may follow one another in any mix, and each ON condition is a
// full expression. Any other token ends the loop and is left for WHERE, ORDER or the end check.
void Parser::fromClause(SelectQuery& query) {
    query.from = tableReference(query, true);
    while (true) {
        if (acceptSymbol(",")) {
            query.from += ", " + tableReference(query, false);
            continue;
        }
        std::string join;
        if (acceptWord("INNER")) {
            join = "INNER JOIN";
        } else if (acceptWord("LEFT")) {
            acceptWord("OUTER");
            join = "LEFT JOIN";
        } else if (acceptWord("RIGHT")) {
            acceptWord("OUTER");
            join = "RIGHT JOIN";
        } else {
            return;
        }
        expectWord("JOIN");
        query.from += " " + join + " " + tableReference(query, false);
        expectWord("ON");
        query.from += " ON " + expression().sql;
    }
}

std::string Parser::tableReference(SelectQuery& query, bool first) {
    const std::string name = tableName();
    std::string alias;
    // A bare name right after the table is taken as its alias, so "FROM T x" gives "T AS x". This
    // relies on atName() not matching the words that can follow a table, such as WHERE or INNER.
    if (acceptWord("AS") || atName()) {
        alias = namePart();
    }
    // Only the first table is recorded. renderSelect orders by its alias or name, and
    // fillFromSelect takes its own name as the source table.
    if (first) {
        query.firstTableName = name;
        query.firstTable = alias.empty() ? name : alias;
    }
    return alias.empty() ? name : name + " AS " + alias;
}

// Names sort without regard to letter case, as the windows list them.
std::string Parser::orderTerm() {
    const Expression term = expression();
    // A non-atomic term is parenthesised so that COLLATE applies to the whole of it: a & b becomes
    // (a & b) COLLATE followed by kNoCaseCollation.
    std::string sql =
        (term.atomic ? term.sql : "(" + term.sql + ")") + " COLLATE " + std::string(kNoCaseCollation);
    if (acceptWord("DESC")) {
        sql += " DESC";
    } else if (acceptWord("ASC")) {
        sql += " ASC";
    }
    return sql;
}

std::string renderSelect(const SelectQuery& query, bool keepStoredOrder) {
    std::string sql = "SELECT ";
    if (query.distinct) {
        sql += "DISTINCT ";
    }
    sql += commaList(query.columns) + " FROM " + query.from;
    if (!query.where.empty()) {
        sql += " WHERE " + query.where;
    }
    if (!query.orderBy.empty()) {
        sql += " ORDER BY " + commaList(query.orderBy);
    } else if (keepStoredOrder && !query.aggregate) {
        // Without an order the windows expect the rows as stored: AutoNumber order, else insertion order.
        sql += " ORDER BY " + query.firstTable + ".rowid";
    }
    return sql;
}

}  // namespace db::dialect
