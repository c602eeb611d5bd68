/*
 * Entry points to the dialect translator: each builds a Parser over the tokenized text and asks it
 * for a statement or a condition, and the binding variant switches the parser into bound-number
 * mode. withBoundNumbers then merges the numbers the parser lifted out with the caller's own
 * values, and registerDialect installs the collation and the LIKE function that the translated SQL
 * relies on.
 */
#include "platform/db/dialect.h"

#include "platform/db/collation.h"
#include "platform/db/dialect_parser.h"
#include "platform/db/wildlike.h"
#include "platform/runtime/error.h"

namespace db {

void registerDialect(sqlite3* connection) {
    registerNoCaseCollation(connection);
    registerWildlike(connection);
}

TranslatedStatement translateStatement(std::string_view dialectSql) {
    return dialect::Parser(dialect::tokenize(dialectSql)).statement();
}

TranslatedStatement translateBindingNumbers(std::string_view dialectSql) {
    return dialect::Parser(dialect::tokenize(dialectSql), dialect::Parser::Numbers::Bound).statement();
}

std::vector<runtime::Variant> withBoundNumbers(const TranslatedStatement& statement,
                                               const std::vector<runtime::Variant>& parameters) {
    if (statement.boundNumbers.empty()) {
        return parameters;
    }
    std::vector<runtime::Variant> values;
    auto parameter = parameters.begin();
    auto number = statement.boundNumbers.begin();
    // Fills each ? slot in order: a bound number whose recorded position equals the next slot wins
    // it, otherwise the caller's next value does. For example, boundNumbers {position 1, value 5}
    // with parameters {a, b} gives {a, 5, b}.
    while (parameter != parameters.end() || number != statement.boundNumbers.end()) {
        if (number != statement.boundNumbers.end() && number->position == values.size()) {
            values.emplace_back(number->value);
            ++number;
        } else if (parameter != parameters.end()) {
            values.push_back(*parameter++);
        } else {
            values.push_back(runtime::Variant::null());  // a ? the caller left without a value stays Null
        }
    }
    return values;
}

std::string translateCondition(std::string_view criterion) {
    try {
        return dialect::Parser(dialect::tokenize(criterion)).condition();
    } catch (const runtime::RuntimeError&) {
        // Every parser failure in a criterion, whatever its own error number, is reported as the
        // find syntax error.
        runtime::raise(runtime::err::SyntaxErrorInFind);
    }
}

}  // namespace db
