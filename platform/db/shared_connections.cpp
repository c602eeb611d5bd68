#include <functional>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/file_names.h"
#include "platform/runtime/error.h"

namespace db {

namespace detail {
namespace {

UncommittedWritesQuestion& uncommittedWritesQuestion() {
    static UncommittedWritesQuestion question;
    return question;
}

}  // namespace

bool tryUncommittedWritesAgain(const std::filesystem::path& file, const runtime::RuntimeError& failure) {
    const UncommittedWritesQuestion& question = uncommittedWritesQuestion();
    if (!question) {
        return false;
    }
    try {
        return question(file.filename().string(), failure);
    } catch (...) {
        return false;  // a question that cannot be asked (the program is ending) gives the writes up
    }
}

}  // namespace detail

void setUncommittedWritesQuestion(UncommittedWritesQuestion question) {
    detail::uncommittedWritesQuestion() = std::move(question);
}

namespace {

// Commits every open file's pending group, each as `commit` does; the first failure is raised once every
// file was tried.
void commitEveryFile(void (detail::Connection::*commit)()) {
    std::optional<runtime::RuntimeError> firstFailure;
    for (const auto& connection : detail::Connection::allOpen()) {
        try {
            ((*connection).*commit)();
        } catch (const runtime::RuntimeError& failure) {
            if (!firstFailure) {
                firstFailure = failure;
            }
        }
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
    commitPendingWrites();
    work();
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
