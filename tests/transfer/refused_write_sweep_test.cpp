// The transfers on a disk that refuses one of their writes, tried at every write in turn: once and from then
// on until there is room again, a full disk (SQLite undoes the statement) and a failing one (SQLite undoes
// everything the file had pending), with a commit at every person or one at the end. Whatever the window
// said, the file holds every history row under its own person, people whole where the window said so, and
// a later transfer on a sound disk adds to it soundly.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/strings.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"
#include "tests/transfer/transfer_fixture.h"

namespace transfertest {
namespace {

using testsupport::RefusingDisk;

// More events than one multi-row INSERT takes, and a few shots; the name of each row begins with its
// owner's first name.
constexpr int kEvents = 70;
constexpr int kShots = 3;
const char* const kFirstNames[] = {"Amy", "Bea", "Cat"};
// The people of the file before each run.
constexpr long kPeopleBefore = 3;

// How many runs broke what a file must never hold, and what it must hold once the window said the run was
// complete.
struct Breaks {
    int orphanRows = 0;        // a history row under no person
    int rowsUnderAnother = 0;  // a history row under another person than the one it was written for
    int numbersShared = 0;     // two people under one number
    int peopleNotWhole = 0;    // a person without all her rows, where every person is to be whole
    int wentOnAfterUndo = 0;   // a person copied after one whose writes a failing disk undid
    int unsound = 0;           // the file fails SQLite's integrity check
};

// What a file holds, read with one statement.
struct Holding {
    int orphanRows;
    int rowsUnderAnother;
    int numbersShared;
    int notWhole;           // of the people numbered after the one given
    std::string added;      // the first names of the people after those of the file before, in order
    std::string integrity;  // "ok" for a sound file
    long lastPerson;
};

std::string countOver(const std::string& select) {
    std::string sum = "(0";
    for (const char* table : {"Scout - Events", "Scout - Shots"}) {
        sum += " + (" + runtime::Replace(select, "<rows>", std::string("[") + table + "]") + ")";
    }
    return sum + ")";
}

Holding holding(const std::filesystem::path& file, long wholeFrom) {
    const std::string select =
        "SELECT " +
        countOver("SELECT count(*) FROM <rows> WHERE ID NOT IN (SELECT ID FROM [Scout - Personal])") + ", " +
        countOver(
            "SELECT count(*) FROM <rows> h JOIN [Scout - Personal] p ON p.ID = h.ID WHERE h.Name NOT "
            "LIKE p.FirstName || ' %'") +
        ", (SELECT count(*) - count(DISTINCT ID) FROM [Scout - Personal]), (SELECT count(*) FROM [Scout - "
        "Personal] p WHERE p.ID > " +
        std::to_string(wholeFrom) + " AND ((SELECT count(*) FROM [Scout - Events] e WHERE e.ID = p.ID) <> " +
        std::to_string(kEvents) + " OR (SELECT count(*) FROM [Scout - Shots] s WHERE s.ID = p.ID) <> " +
        std::to_string(kShots) +
        ")), (SELECT coalesce(group_concat(FirstName, ','), '') FROM (SELECT FirstName FROM [Scout - "
        "Personal] WHERE ID > " +
        std::to_string(kPeopleBefore) +
        " ORDER BY ID)), (SELECT group_concat(integrity_check) FROM pragma_integrity_check), (SELECT "
        "coalesce(max(ID), 0) FROM [Scout - Personal])";
    std::vector<std::string> values;
    std::istringstream row(testsupport::plainRows(file, select).front());
    for (std::string value; std::getline(row, value, '|');) {
        values.push_back(value);
    }
    return {std::stoi(values[0]),
            std::stoi(values[1]),
            std::stoi(values[2]),
            std::stoi(values[3]),
            values[4],
            values[5],
            std::stol(values[6])};
}

// The checks of a file after a run; the people numbered after `wholeFrom`, when given, are to be whole.
// After a failing disk undid what the run had pending, the run stopped there: the people it added are the
// first of those chosen, in their order, and none after a gap.
Holding checkFile(const std::filesystem::path& file, std::optional<long> wholeFrom, bool diskFailed,
                  Breaks& breaks) {
    const Holding held = holding(file, wholeFrom.value_or(0));
    breaks.orphanRows += held.orphanRows > 0 ? 1 : 0;
    breaks.rowsUnderAnother += held.rowsUnderAnother > 0 ? 1 : 0;
    breaks.numbersShared += held.numbersShared > 0 ? 1 : 0;
    breaks.peopleNotWhole += wholeFrom && held.notWhole > 0 ? 1 : 0;
    breaks.unsound += held.integrity != "ok" ? 1 : 0;
    const std::string inOrder = "Amy,Bea,Cat";
    breaks.wentOnAfterUndo += diskFailed && inOrder.rfind(held.added, 0) != 0 ? 1 : 0;
    return held;
}

void expectNothingBroken(const char* what, int runs, const Breaks& breaks) {
    std::printf(
        "%s: %d runs; broken: orphan rows %d, rows under another %d, numbers shared %d, people not whole %d, "
        "went on after an undo %d, unsound %d\n",
        what, runs, breaks.orphanRows, breaks.rowsUnderAnother, breaks.numbersShared, breaks.peopleNotWhole,
        breaks.wentOnAfterUndo, breaks.unsound);
    EXPECT_GT(runs, 10);
    EXPECT_EQ(breaks.orphanRows, 0);
    EXPECT_EQ(breaks.rowsUnderAnother, 0);
    EXPECT_EQ(breaks.numbersShared, 0);
    EXPECT_EQ(breaks.peopleNotWhole, 0);
    EXPECT_EQ(breaks.wentOnAfterUndo, 0);
    EXPECT_EQ(breaks.unsound, 0);
}

struct Way {
    const char* name;
    RefusingDisk::Refusal refusal;
    bool untilRoom;                          // every write from the one refused on, else that one alone
    std::chrono::milliseconds commitsEvery;  // 0: the run commits at every person; else once, at its end
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

constexpr auto kAtTheEnd = std::chrono::hours(1);
const Way kWays[] = {
    {"FullOnce", RefusingDisk::Full, false, {}},
    {"FullUntilRoom", RefusingDisk::Full, true, {}},
    {"FailingOnce", RefusingDisk::IoError, false, {}},
    {"FailingUntilRoom", RefusingDisk::IoError, true, {}},
    {"FullOnceOneCommit", RefusingDisk::Full, false, kAtTheEnd},
    {"FullUntilRoomOneCommit", RefusingDisk::Full, true, kAtTheEnd},
    {"FailingOnceOneCommit", RefusingDisk::IoError, false, kAtTheEnd},
    {"FailingUntilRoomOneCommit", RefusingDisk::IoError, true, kAtTheEnd},
};

class RefusedWriteSweep : public TransferTest, public ::testing::WithParamInterface<Way> {
  protected:
    RefusedWriteSweep() {
        for (const char* first : kFirstNames) {
            const runtime::Variant id(addScout(first, "Fox"));
            for (int n = 1; n <= kEvents; ++n) {
                addRow(firstDatabase(), "Scout - Events",
                       {{"ID", id}, {"Name", std::string(first) + " event " + std::to_string(n)}});
            }
            for (int n = 1; n <= kShots; ++n) {
                addRow(firstDatabase(), "Scout - Shots",
                       {{"ID", id}, {"Name", std::string(first) + " shot " + std::to_string(n)}});
            }
        }
    }

    std::filesystem::path file() const { return sandbox.file("troop12.MDB"); }
    bool diskFails() const { return GetParam().refusal == RefusingDisk::IoError; }

    // The run with the disk refusing at each of its writes in turn, the file put back as it was before each
    // time; `afterwards` runs once the disk works again. The run is tried until it made fewer writes than
    // the one refused. Gives the number of runs.
    int sweep(const std::filesystem::path& target, const std::function<void()>& run,
              const std::function<void()>& afterwards) {
        const Way& way = GetParam();
        const std::filesystem::path before = target.string() + ".before";
        db::closeSharedConnection(target.string());
        std::filesystem::copy_file(target, before);
        ui().setRunEventsInterval(way.commitsEvery);
        RefusingDisk disk;
        int runs = 0;
        for (int write = 1;; ++write) {
            SCOPED_TRACE("write " + std::to_string(write));
            db::closeSharedConnection(target.string());
            std::filesystem::copy_file(before, target, std::filesystem::copy_options::overwrite_existing);
            const int refusals = disk.refusals();
            if (way.untilRoom) {
                disk.refuseEveryWriteFrom(write, way.refusal);
            } else {
                disk.refuseWrite(write, way.refusal);
            }
            run();
            disk.work();
            if (disk.refusals() == refusals) {
                return runs;
            }
            ++runs;
            afterwards();
        }
    }

    // The run's window said it completed and showed no box.
    bool completedWithoutABox(const forms::Label& outcome, const std::string& completed, std::size_t boxes) {
        return outcome.Caption() == completed && ui().boxes().size() == boxes;
    }
};

TEST_P(RefusedWriteSweep, AnExportAppendingToAFileThatHoldsItsPeopleFilesEveryRowUnderItsOwnPerson) {
    exportEveryone(file());
    quill::frmExport& window = exportWindow();
    bool completed = false;
    const auto appendEveryone = [&] {
        const std::size_t boxes = ui().boxes().size() + 1;  // the question whether to append
        exportEveryone(file(), forms::vbNo);
        completed = completedWithoutABox(window.Label4, "Export Completed", boxes);
    };
    Breaks breaks;
    Breaks later;
    const int runs = sweep(file(), appendEveryone, [&] {
        const Holding held =
            checkFile(file(), completed ? std::optional<long>(0) : std::nullopt, diskFails(), breaks);
        if (diskFails()) {
            EXPECT_EQ(window.Label4.Caption(), "Export Error");  // the run stopped and says so
        }
        appendEveryone();
        EXPECT_TRUE(completed);
        checkFile(file(), held.lastPerson, false, later);
    });
    expectNothingBroken("export, the run on the refusing disk", runs, breaks);
    expectNothingBroken("export, the next run on a sound disk", runs, later);
}

TEST_P(RefusedWriteSweep, AnImportIntoADataFileThatHoldsItsPeopleLeavesEveryPersonWholeOrOut) {
    exportEveryone(file());
    forms::Forms::Get<quill::frmExport>().Unload();
    workInSecondFolder();
    importEveryone(file());
    bool completed = false;
    const auto importAgain = [&] {
        const std::size_t boxes = ui().boxes().size() + 2;  // whether to go on, whether to overwrite
        completed = completedWithoutABox(importEveryone(file()).Label4, "Import Completed", boxes);
    };
    Breaks breaks;
    Breaks later;
    const int runs = sweep(secondDatabase(), importAgain, [&] {
        // A person is imported whole or not at all.
        const Holding held = checkFile(secondDatabase(), 0, diskFails(), breaks);
        if (completed) {
            EXPECT_EQ(held.added, "Amy,Bea,Cat");
        }
        if (diskFails()) {
            EXPECT_EQ(importWindow().Label4.Caption(), "Import Error");
        }
        importAgain();
        EXPECT_TRUE(completed);
        EXPECT_EQ(checkFile(secondDatabase(), 0, false, later).lastPerson, held.lastPerson + 3);
    });
    expectNothingBroken("import, the run on the refusing disk", runs, breaks);
    expectNothingBroken("import, the next run on a sound disk", runs, later);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, RefusedWriteSweep, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& way) {
                             return std::string(way.param.name);
                         });

}  // namespace
}  // namespace transfertest
