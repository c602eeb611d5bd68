// Fills the QUILRY.MDB of the folder given with the sample troop and writes its notepad and lending histories
// (tools/sample.sh makes the folder).
#include <cstdio>
#include <filesystem>

#include "platform/db/database.h"
#include "platform/runtime/error.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_troop.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quill_make_sample <working folder>\n");
        return 2;
    }
    try {
        std::filesystem::current_path(argv[1]);
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        sample::fillSampleTroop(database);
        database.Close();
        db::commitPendingWrites();
        sample::writeSampleFiles();
    } catch (const runtime::RuntimeError& error) {
        std::fprintf(stderr, "cannot fill the sample troop: error %d %s\n", error.number(),
                     error.description().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot fill the sample troop: %s\n", error.what());
        return 1;
    }
    return 0;
}
