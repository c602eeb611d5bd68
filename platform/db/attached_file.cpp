/*
 * Attaches another database file to a connection under a fixed schema name while an AttachedFile
 * lives, and detaches it when the object is destroyed. The constructor refuses to run inside an
 * explicit transaction, commits what is pending, attaches the file by its bound path, and detaches
 * it again when the file lacks the layer's metadata. run() commits at once, whether the work
 * succeeds or raises.
 */
#include "platform/db/attached_file.h"

#include "platform/db/connection.h"
#include "platform/db/file_names.h"
#include "platform/db/metadata.h"
#include "platform/runtime/error.h"

namespace db::detail {
namespace {

void requireNoExplicitTransaction(const Connection& connection) {
    if (connection.hasExplicitTransaction()) {
        runtime::raise(runtime::err::FileLocked,
                       "A statement on another database file cannot run inside a transaction.");
    }
}

}  // namespace

AttachedFile::AttachedFile(Connection& connection, const std::string& fileName) : connection_(connection) {
    const std::filesystem::path path = existingDatabasePath(fileName);
    requireNoExplicitTransaction(connection);
    // Another connection of this process to the same file commits first, so that its rows are
    // visible here.
    if (auto other = Connection::findOpen(path); other != nullptr && other.get() != &connection) {
        requireNoExplicitTransaction(*other);
        other->commitPending();
    }
    connection.commitPending();
    Statement attach(connection.handle(), "ATTACH DATABASE ? AS " + std::string(kAttachedSchema));
    attach.bindText(1, path.string());
    attach.run();
    try {
        // A constructor that throws never reaches the destructor, so this check detaches the file
        // itself before passing the failure on.
        if (!hasMetadata(connection, kAttachedSchema)) {
            runtime::raise(runtime::err::UnrecognisedFormat);
        }
    } catch (...) {
        connection.exec("DETACH DATABASE " + std::string(kAttachedSchema));
        throw;
    }
}

AttachedFile::~AttachedFile() {
    try {
        connection_.exec("DETACH DATABASE " + std::string(kAttachedSchema));
    } catch (const runtime::RuntimeError&) {
        // The connection was closed meanwhile; nothing stays attached to a closed connection.
    }
}

void AttachedFile::run(const std::function<void()>& work) {
    try {
        asOneUnit(connection_, work);
    } catch (...) {
        connection_.commitPending();
        throw;
    }
    connection_.commitPending();
}

}  // namespace db::detail
