/*
 * Registers compareNoCase on a SQLite handle under both collation names, for UTF-8 texts. It
 * throws with SQLite's message when either name fails to register.
 */
#include "platform/db/collation.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/db/dialect.h"
#include "platform/runtime/strings.h"

namespace db {

namespace {

// SQLite passes each text with its length in bytes and no terminator, so each view is built from
// that size.
int compareNoCase(void* /*unused*/, int sizeA, const void* a, int sizeB, const void* b) {
    return runtime::compareNoCase(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(sizeA)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(sizeB)));
}

}  // namespace

void registerNoCaseCollation(sqlite3* connection) {
    for (std::string_view collation : {kNoCaseCollation, kEarlierNoCaseCollation}) {
        const std::string name(collation);
        if (sqlite3_create_collation_v2(connection, name.c_str(), SQLITE_UTF8, nullptr, compareNoCase,
                                        nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot register the collation " + name + ": " +
                                     sqlite3_errmsg(connection));
        }
    }
}

}  // namespace db
