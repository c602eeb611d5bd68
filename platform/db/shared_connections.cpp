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

void commitPendingWrites() {
    std::optional<runtime::RuntimeError> firstFailure;
    for (const auto& connection : detail::Connection::allOpen()) {
        try {
            connection->commitPending();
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
