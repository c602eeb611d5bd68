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

std::string translateCondition(std::string_view criterion) {
    try {
        return dialect::Parser(dialect::tokenize(criterion)).condition();
    } catch (const runtime::RuntimeError&) {
        runtime::raise(runtime::err::SyntaxErrorInFind);
    }
}

}  // namespace db
