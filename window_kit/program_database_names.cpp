/*
 * Tests a file name for any of the three program database names by a plain substring search that
 * keeps letter case.
 */
#include "window_kit/program_database_names.h"

#include "platform/runtime/strings.h"

namespace quill {

bool HoldsProgramDatabaseName(const std::string& name) {
    for (const char* refused : {"QUILRY.MDB", "QUILRY.CDB", "QUILRY.RDB"}) {
        if (runtime::InStr(name, refused) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace quill
