/*
 * Checks the file helpers against a temporary folder held by each test's fixture. The cases cover
 * line reading and writing with CR LF endings, the error numbers for missing files and folders,
 * copy, rename and delete onto existing targets, a write failing part-way and case-blind name
 * lookup. The fixture's write helper puts exact bytes in place, so each case starts from known
 * content. FileSizeLimit lowers the process's file size limit to make writes fail as on a full
 * disk.
 */
#include "platform/runtime/files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "platform/runtime/error.h"
#include "tests/support/error_number.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::errorOf;

class FilesTest : public ::testing::Test {
  private:
    // This member is declared before folder_, so it is built first. folder_ reads its path during
    // construction, and reordering the two would read an unbuilt object.
    testsupport::TemporaryFolder temporary_{"quill-runtime"};

  protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        // Opening an ofstream truncates the file, and the temporary stream closes at the end of
        // this statement, so the bytes are on disk before the path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    const fs::path folder_ = temporary_.path();
};

TEST_F(FilesTest, ReadsCrLfAndLfLinesAlike) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // Lines end at CR LF or at a bare LF. A final line without an ending still counts, an empty
    // file has no lines, and a lone CR LF is one empty line. Bytes beyond ASCII pass through
    // unchanged.
    const Case cases[] = {
        {"[Configuration]\r\nTroop=12\r\n", {"[Configuration]", "Troop=12"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"", {}},
        {"\r\n", {""}},
        {"Zo\xC3\xAB\r\n", {"Zo\xC3\xAB"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtime::readLines(write("lines.txt", c.bytes)), c.lines) << c.bytes;
    }
}

TEST_F(FilesTest, WritesCrLfAfterEveryLine) {
    const fs::path file = folder_ / "out.ini";
    // Every line, the last included, gets CR LF, so the empty last line adds a second ending.
    runtime::writeLines(file, {"[Screen Sizes]", "MAINMENUH=5700", ""});
    EXPECT_EQ(runtime::readWholeFile(file), "[Screen Sizes]\r\nMAINMENUH=5700\r\n\r\n");
    runtime::writeLines(file, {"x"});  // replaces, never appends
    EXPECT_EQ(runtime::readLines(file), std::vector<std::string>{"x"});
}

TEST_F(FilesTest, MissingFilesAndFoldersRaiseTheirNumbers) {
    using namespace runtime::err;
    EXPECT_EQ(errorOf([&] { runtime::readLines(folder_ / "none.txt"); }), FileNotFound);
    EXPECT_EQ(errorOf([&] { runtime::readLines(folder_ / "nofolder" / "a.txt"); }), PathNotFound);
    EXPECT_EQ(errorOf([&] { runtime::readLines(folder_); }), FileNotFound);  // a folder is no file
    EXPECT_EQ(errorOf([&] { runtime::writeLines(folder_ / "nofolder" / "a.txt", {"x"}); }), PathNotFound);
    // Writing onto an existing folder is refused with PathFileAccessError, not with a missing-path
    // number.
    EXPECT_EQ(errorOf([&] { runtime::writeLines(folder_, {"x"}); }), PathFileAccessError);
    EXPECT_EQ(errorOf([&] { runtime::copyFile(folder_ / "none", folder_ / "b"); }), FileNotFound);
    EXPECT_EQ(errorOf([&] { runtime::deleteFile(folder_ / "none"); }), FileNotFound);
    EXPECT_EQ(errorOf([&] { runtime::renameFile(folder_ / "none", folder_ / "b"); }), FileNotFound);
    EXPECT_EQ(errorOf([&] { runtime::setCurrentFolder(folder_ / "nofolder"); }), PathNotFound);
}

TEST_F(FilesTest, CopyDeleteAndRenameReplaceTargets) {
    const fs::path source = write("a.mdb", "new");
    const fs::path target = write("b.mdb", "old contents");
    runtime::copyFile(source, target);
    EXPECT_EQ(runtime::readWholeFile(target), "new");
    EXPECT_TRUE(runtime::fileExists(source));

    write("c.tmp", "complete copy");
    runtime::renameFile(folder_ / "c.tmp", target);
    EXPECT_FALSE(runtime::fileExists(folder_ / "c.tmp"));
    EXPECT_EQ(runtime::readWholeFile(target), "complete copy");

    runtime::deleteFile(source);
    EXPECT_FALSE(runtime::fileExists(source));
    // fileExists answers false for a folder, even one that exists.
    EXPECT_FALSE(runtime::fileExists(folder_));
}

// While it lives, the process may not write files beyond `bytes`: a write past it fails part-way, as on a
// full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process. The handler is changed before the limit, so no write falls between the two.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit stays as it was, since an unprivileged
        // process could not raise a lowered hard limit back.
        const rlimit limited{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

TEST_F(FilesTest, AWriteOrCopyFailingPartWayLeavesTheOldFileWholeAndNothingBeside) {
    const std::string old = "[Screen Sizes]\r\nMAINMENUH=5700\r\nMAINMENUW=9030\r\n";
    const fs::path target = write("scrsizes.ini", old);
    const fs::path bigger = write("scrsizes.tmp", std::string(256 * 1024, 'x'));
    {
        // The 128 KiB line and the 256 KiB source both exceed 64 KiB, so each fails part-way. The
        // limit ends with this block, before the checks below read the file.
        const FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(errorOf([&] { runtime::writeLines(target, {std::string(128 * 1024, 'y')}); }),
                  runtime::err::PathFileAccessError);
        EXPECT_EQ(errorOf([&] { runtime::copyFile(bigger, target); }), runtime::err::PathFileAccessError);
    }
    EXPECT_EQ(runtime::readWholeFile(target), old);
    // Listing the folder shows that neither failure left a partly written file beside the two
    // originals.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"scrsizes.ini", "scrsizes.tmp"}));
}

TEST_F(FilesTest, BareNamesResolveWithoutRegardToCase) {
    write("Quilry.Mdb", "db");
    // An existing file whose name differs only in case is found under the name stored on disk.
    EXPECT_EQ(runtime::resolveNoCase(folder_, "QUILRY.MDB"), folder_ / "Quilry.Mdb");
    EXPECT_EQ(runtime::resolveNoCase(folder_, "quilry.mdb"), folder_ / "Quilry.Mdb");
    EXPECT_EQ(runtime::resolveNoCase(folder_, "quilry.ini"),
              folder_ / "quilry.ini");  // a new file keeps its name
    fs::create_directory(folder_ / "PAGES.INI");
    EXPECT_EQ(runtime::resolveNoCase(folder_, "pages.ini"), folder_ / "pages.ini");  // folders do not count
    write("QUILRY.MDB", "exact");
    EXPECT_EQ(runtime::resolveNoCase(folder_, "QUILRY.MDB"), folder_ / "QUILRY.MDB");  // an exact match wins
    // In a folder that does not exist, the name is simply appended.
    EXPECT_EQ(runtime::resolveNoCase(folder_ / "nofolder", "X"), folder_ / "nofolder" / "X");
}

TEST_F(FilesTest, CurrentFolderLookup) {
    const fs::path before = runtime::currentFolder();
    write("NOTES.TXT", "n");
    runtime::setCurrentFolder(folder_);
    EXPECT_EQ(runtime::resolveInCurrentFolder("notes.txt"), runtime::currentFolder() / "NOTES.TXT");
    // Only bare names are looked up in the current folder. A name with a folder part, relative or
    // absolute, comes back as given.
    EXPECT_EQ(runtime::resolveInCurrentFolder("sub/notes.txt"), fs::path("sub/notes.txt"));
    EXPECT_EQ(runtime::resolveInCurrentFolder("/tmp/notes.txt"), fs::path("/tmp/notes.txt"));
    // The current folder belongs to the whole process, so it is put back for later tests. EXPECT
    // checks do not stop the test, so this line still runs when one of them fails.
    runtime::setCurrentFolder(before);
}

}  // namespace
