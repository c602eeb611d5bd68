#pragma once
// A database file that stays connected from one user action to the next while this object lives, not only
// for the action that opened it (ConnectionsKeptOpen): the program keeps its own database file connected
// while it runs, so a window that opens finds the file's table definitions read and the rows read a moment
// ago still in the connection's page cache. Other files (transfer files, backups) are let go of when the
// action that used them ends.
//
// The name is resolved as OpenDatabase resolves it, each time the file is connected anew:
// closeSharedConnection still closes the file at once (before it is replaced), and the connection opened next
// is kept in its place.
#include <string>

namespace db {

class FileKeptConnected {
  public:
    explicit FileKeptConnected(std::string name);
    ~FileKeptConnected();
    FileKeptConnected(const FileKeptConnected&) = delete;
    FileKeptConnected& operator=(const FileKeptConnected&) = delete;

  private:
    std::string name_;
};

}  // namespace db
