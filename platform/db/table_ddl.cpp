/*
 * Generates the CREATE TABLE, CREATE INDEX and trigger text for a TableLayout. Each field's SQLite
 * type follows its field type, with its default appended. Indexes get table-prefixed names.
 * writeRules replaces a pair of BEFORE INSERT and BEFORE UPDATE triggers whose body aborts with a
 * prefixed error number when a text is longer than its Size or is empty where that is refused.
 */
#include "platform/db/table_ddl.h"

#include "platform/db/connection.h"
#include "platform/db/default_value.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"
#include "platform/db/sqlite_error.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

std::string columnType(const FieldDef& field) {
    if (field.isAutoNumber()) {
        // AUTOINCREMENT keeps the ids of deleted rows from being handed out again, and SQLite
        // allows it only in the INTEGER PRIMARY KEY form.
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    }
    switch (field.Type()) {
        case FieldType::YesNo:
            // A Null written by SQL becomes No: Yes/No is never Null.
            return "INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 0";
        case FieldType::Long:
            return "INTEGER";
        case FieldType::Number:
        case FieldType::Money:
            return "REAL";
        case FieldType::DateTime:
            return "TEXT";
        case FieldType::Text:
        case FieldType::Memo:
            // The collation makes comparisons and indexes on text columns use kNoCaseCollation.
            return "TEXT COLLATE " + std::string(kNoCaseCollation);
    }
    return "TEXT";
}

std::string target(std::string_view schema, std::string_view name) {
    return schema.empty() ? quoteIdentifier(name) : qualifiedName(schema, name);
}

bool hasSizeRule(const FieldDef& field) {
    // A Size of 0 or less adds no length check, and only Text fields get one, not Memo.
    return field.Type() == FieldType::Text && field.Size() > 0;
}
bool refusesEmptyText(const FieldDef& field) {
    return (field.Type() == FieldType::Text || field.Type() == FieldType::Memo) && !field.AllowZeroLength();
}

// "SELECT RAISE(...) WHERE <test on field 1> OR <test on field 2> ...;" for the fields the test applies to.
template <class Applies, class Test>
std::string raiseWhen(const TableLayout& layout, int errorNumber, Applies applies, Test test) {
    std::string condition;
    for (const FieldDef& field : layout.fields) {
        // The tests are joined with OR, so one SELECT raises when any field breaks the rule; an
        // empty result tells the caller there is nothing to enforce.
        if (applies(field)) {
            condition +=
                (condition.empty() ? "" : " OR ") + test(field, "NEW." + quoteIdentifier(field.Name()));
        }
    }
    if (condition.empty()) {
        return {};
    }
    // With error number n, the trigger aborts with the message quill:n, which the error mapping
    // parses back into n.
    return "SELECT RAISE(ABORT, '" + std::string(kRuleErrorPrefix) + std::to_string(errorNumber) +
           "') WHERE " + condition + ";\n";
}

std::string ruleBody(const TableLayout& layout) {
    // If a row breaks a size rule on one field and an empty-text rule on another, the size error
    // is raised, because its SELECT runs first.
    return raiseWhen(layout, runtime::err::FieldTooSmall, hasSizeRule,
                     [](const FieldDef& f, const std::string& value) {
                         return "length(" + value + ") > " + std::to_string(f.Size());
                     }) +
           raiseWhen(layout, runtime::err::ZeroLengthString, refusesEmptyText,
                     [](const FieldDef&, const std::string& value) { return "length(" + value + ") = 0"; });
}

std::string ruleColumns(const TableLayout& layout) {
    std::string columns;
    for (const FieldDef& field : layout.fields) {
        // The same two tests as ruleBody keep this list non-empty whenever there is a body; the
        // update trigger fires only when one of these columns is updated.
        if (hasSizeRule(field) || refusesEmptyText(field)) {
            columns += (columns.empty() ? "" : ", ") + quoteIdentifier(field.Name());
        }
    }
    return columns;
}

}  // namespace

std::string columnDefinition(const FieldDef& field) {
    std::string definition = quoteIdentifier(field.Name()) + " " + columnType(field);
    if (auto literal = defaultLiteral(field)) {
        definition += " DEFAULT " + *literal;
    }
    return definition;
}

std::string createTableSql(std::string_view schema, const TableLayout& layout) {
    std::string sql = "CREATE TABLE " + target(schema, layout.name) + " (";
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        sql += (i == 0 ? "" : ", ") + columnDefinition(layout.fields[i]);
    }
    return sql + ")";
}

std::string createIndexSql(std::string_view schema, const std::string& table, const IndexDef& index) {
    std::string columns;
    for (const std::string& name : index.fieldNames()) {
        columns += (columns.empty() ? "" : ", ") + quoteIdentifier(name);
    }
    return std::string("CREATE ") + (index.Unique() ? "UNIQUE " : "") + "INDEX " +
           target(schema, table + "__" + index.Name()) + " ON " + quoteIdentifier(table) + " (" + columns +
           ")";
}

void writeRules(Connection& connection, std::string_view schema, const TableLayout& layout) {
    const std::string insertTrigger = target(schema, layout.name + "__rules_insert");
    const std::string updateTrigger = target(schema, layout.name + "__rules_update");
    // Both old triggers are dropped first, so a layout that no longer needs rules is left with
    // none.
    connection.exec("DROP TRIGGER IF EXISTS " + insertTrigger + "; DROP TRIGGER IF EXISTS " + updateTrigger);
    const std::string body = ruleBody(layout);
    if (body.empty()) {
        return;
    }
    const std::string table = quoteIdentifier(layout.name);
    connection.exec("CREATE TRIGGER " + insertTrigger + " BEFORE INSERT ON " + table + " BEGIN\n" + body +
                    "END");
    connection.exec("CREATE TRIGGER " + updateTrigger + " BEFORE UPDATE OF " + ruleColumns(layout) + " ON " +
                    table + " BEGIN\n" + body + "END");
}

}  // namespace db::detail
