// Writes the delivered QUILRY.MDB: quill_build_db <output file> [<data folder>]
#include <exception>
#include <iostream>

#include "schema/delivered_database.h"

int main(int argc, char** argv) {
    // The exit status is 2 for a wrong argument count, 1 for a failed build and 0 on success.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: quill_build_db <output file> [<data folder>]\n";
        return 2;
    }
    try {
        if (argc == 3) {
            schema::buildDeliveredDatabase(argv[1], argv[2]);
        } else {
            // Without a second argument the build uses the default folder from
            // deliveredDataFolder().
            schema::buildDeliveredDatabase(argv[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << "quill_build_db: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
