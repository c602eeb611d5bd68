// What the program tells of writes it cannot commit when several files, or a file being let go of, are
// involved: every failure is told, and nothing else commits writes the user is being asked about.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/forms/uncommitted_writes.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "tests/support/sandbox.h"

namespace {

class UncommittedWrites : public ::testing::Test {
  protected:
    std::filesystem::path dataFile() const { return sandbox.file("QUILRY.MDB"); }
    int patrolsThere(const std::string& file = "QUILRY.MDB") const {
        return testsupport::committedRowCount(sandbox.file(file), "Patrols");
    }
    static void addPatrol(db::Database& file) {
        file.Execute("INSERT INTO Patrols (Name) VALUES ('Daisies')");
    }

    testsupport::Sandbox sandbox;
};

// One action writes to two files: the disk refuses the commit of one, another program keeps the other's
// out. The user is told both: the first writes are lost, the second are kept and written once the other
// program lets go.
TEST_F(UncommittedWrites, WritesLostInOneFileAndKeptOutOfAnotherAreBothTold) {
    db::CompactDatabase("QUILRY.MDB", "COPY.MDB");  // committed before the data file's in every wait
    db::Database copy = db::OpenDatabase("COPY.MDB");
    db::Database data = db::OpenDatabase("QUILRY.MDB");
    testsupport::RefusingDisk disk;
    std::optional<testsupport::AnotherProgramReading> reader(dataFile());
    forms::runUserAction([&] {
        addPatrol(copy);
        addPatrol(data);
        disk.refuseTheCommitsJournalWrite(testsupport::RefusingDisk::Full);
    });
    const std::vector<std::string> told = sandbox.ui().boxTexts();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_NE(told[0].find("(Error 3026): the disk is full."), std::string::npos);
    EXPECT_NE(told[1].find("(Error 3051): another program may be using the file."), std::string::npos);
    EXPECT_TRUE(sandbox.ui().retryingPendingWrites());
    reader->letGo();
    sandbox.ui().advanceTime(forms::kPendingWritesRetryMs);
    EXPECT_EQ(patrolsThere(), 1);
    EXPECT_EQ(patrolsThere("COPY.MDB"), 0);
}

// Letting go of the data file while another program keeps its writes out asks the user. While the question
// is up the other program lets go and the program's clock tries pending writes again: it leaves this file's
// alone, so that Cancel gives them up, as the question said.
TEST_F(UncommittedWrites, WhileTheUserIsAskedAboutAFileBeingLetGoNothingElseCommitsItsWrites) {
    db::Database data = db::OpenDatabase("QUILRY.MDB");
    std::optional<testsupport::AnotherProgramReading> reader(dataFile());
    forms::runUserAction([&] { addPatrol(data); });  // told the changes are not saved yet
    ASSERT_TRUE(sandbox.ui().retryingPendingWrites());
    sandbox.ui().answerBoxWith([&](const forms::MessageBoxRequest& box) {
        EXPECT_EQ(box.buttons, forms::vbRetryCancel);
        reader->letGo();
        sandbox.ui().advanceTime(forms::kPendingWritesRetryMs);
        return forms::vbCancel;
    });
    db::closeSharedConnection("QUILRY.MDB");
    EXPECT_EQ(patrolsThere(), 0);
}

}  // namespace
