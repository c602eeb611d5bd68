#include <functional>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_names.h"
#include "platform/runtime/error.h"

namespace db {

namespace detail {
namespace {

UncommittedWritesHandling& uncommittedWritesHandling() {
    static UncommittedWritesHandling handling;
    return handling;
}

}  // namespace

bool tryUncommittedWritesAgain(const std::filesystem::path& file, const runtime::RuntimeError& failure) {
    const auto& tryAgain = uncommittedWritesHandling().tryAgain;
    if (!tryAgain) {
        return false;
    }
    try {
        return tryAgain(file.filename().string(), failure);
    } catch (...) {
        return false;  // a question that cannot be asked (the program is ending) gives the writes up
    }
}

void tellWritesLost(const std::filesystem::path& file, const runtime::RuntimeError& failure) {
    const auto& tellLost = uncommittedWritesHandling().tellLost;
    if (!tellLost) {
        return;
    }
    try {
        tellLost(file.filename().string(), failure);
    } catch (...) {
        // a box that cannot be shown (the program is ending) says nothing more
    }
}

}  // namespace detail

void setUncommittedWritesHandling(UncommittedWritesHandling handling) {
    detail::uncommittedWritesHandling() = std::move(handling);
}

namespace {

// Commits every open file's pending group, each as `commit` does; once every file was tried, writes SQLite
// undid are raised first, else the first failure. A file being let go of is left alone: the user's answer
// about its writes decides.
void commitEveryFile(void (detail::Connection::*commit)()) {
    std::optional<WritesUndone> undone;
    std::optional<runtime::RuntimeError> firstFailure;
    for (const auto& connection : detail::Connection::allOpen()) {
        if (connection->isBeingLetGo()) {
            continue;
        }
        try {
            ((*connection).*commit)();
        } catch (const WritesUndone& failure) {
            undone = undone.value_or(failure);
        } catch (const runtime::RuntimeError& failure) {
            firstFailure = firstFailure.value_or(failure);
        }
    }
    if (undone) {
        throw *undone;
    }
    if (firstFailure) {
        throw *firstFailure;
    }
}

}  // namespace

void commitPendingWrites() {
    commitEveryFile(&detail::Connection::commitPending);
}

void commitPendingWritesWithoutWaiting() {
    commitEveryFile(&detail::Connection::commitPendingWithoutWaiting);
}

void writeThrough(Database& file, const std::function<void()>& work) {
    file.commitNow();
    try {
        work();
    } catch (const runtime::RuntimeError&) {
        try {
            file.commitNowOrUndo();
        } catch (const runtime::RuntimeError&) {
            // The work's own failure is the one reported; what could not be written was undone.
        }
        throw;
    }
    file.commitNowOrUndo();
}

void closeSharedConnection(const std::string& name) {
    if (auto connection = detail::Connection::findOpen(detail::databasePath(name))) {
        connection->close();
    }
}

void closeSharedConnectionUndoingWrites(const std::string& name) {
    if (auto connection = detail::Connection::findOpen(detail::databasePath(name))) {
        connection->closeUndoingWrites();
    }
}

}  // namespace db
