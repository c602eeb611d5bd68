#pragma once
// Another database file attached to a connection for one statement (IN 'file'): its path is bound as a
// parameter, never pasted into SQL. Statements across two files run outside the write grouping: what is
// pending on either file is committed first, and the statement commits at once, so that the other file's own
// connection sees its rows and no lock is held between the two.
#include <functional>
#include <string>
#include <string_view>

namespace db::detail {

class Connection;

inline constexpr std::string_view kAttachedSchema = "quill_xf";

class AttachedFile {
  public:
    // 3024 missing file, 3044 missing folder, 3343 not a database of ours, 3051 inside an explicit
    // transaction.
    AttachedFile(Connection& connection, const std::string& fileName);
    ~AttachedFile();
    AttachedFile(const AttachedFile&) = delete;
    AttachedFile& operator=(const AttachedFile&) = delete;

    // Runs the work as one unit and commits it at once.
    void run(const std::function<void()>& work);

  private:
    Connection& connection_;
};

}  // namespace db::detail
