// The record-set layer against SQLite used directly: bulk adds in one user action, opening a large set, a
// find over it, and the statements the windows run again and again with other values (a history row added
// per person, a person's rows opened per person). The record-set path should stay within twice the cost of
// raw SQLite for the bulk work and within three times for the repeated statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/db/database.h"
#include "schema/delivered_database.h"

namespace {

// Rows per bulk benchmark. The find benchmark searches for the last of them.
constexpr int kRows = 10'000;

// A new empty folder for one benchmark's files.
std::filesystem::path newFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern string itself becomes the new folder's
    // path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

// A fresh folder holding a new database with one person-like table.
class Sandbox {
  public:
    Sandbox() : folder_(newFolder()) {
        file_ = (folder_ / "BENCH.MDB").string();
        database_ = db::CreateDatabase(file_);
        db::TableDef people = database_.CreateTableDef("People");
        people.Fields().Append(db::FieldDef::autoNumber("ID"));
        people.Fields().Append(db::FieldDef("Troop", db::FieldType::Text, 50));
        people.Fields().Append(db::FieldDef("FirstName", db::FieldType::Text, 50));
        people.Fields().Append(db::FieldDef("LastName", db::FieldType::Text, 50));
        people.Fields().Append(db::FieldDef("Dues", db::FieldType::Money));
        people.Fields().Append(db::FieldDef("Inactive", db::FieldType::YesNo));
        database_.TableDefs().Append(people);
        // The table definition is committed in the constructor, outside every timed loop, so its
        // cost is never measured.
        db::commitPendingWrites();
    }
    ~Sandbox() {
        // The database is released and the shared connection closed before the folder is removed,
        // so no handle still holds the file while it is deleted.
        database_ = db::Database();
        db::closeSharedConnection(file_);
        std::filesystem::remove_all(folder_);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    db::Database& database() { return database_; }
    const std::string& file() const { return file_; }

    // All rows go through one record set with a single commit at the end: the bulk add in one user
    // action that the raw benchmark matches with one BEGIN and COMMIT.
    void addRowsThroughRecordset(int count) {
        db::Recordset people = database_.OpenRecordset("People");
        for (int i = 0; i < count; ++i) {
            people.AddNew();
            people.Fields("Troop").setValue("Troop 12");
            people.Fields("FirstName").setValue("Jane");
            people.Fields("LastName").setValue("Smith " + std::to_string(i));
            // 1250 cents, the 12.5 that the raw benchmark binds as a double.
            people.Fields("Dues").setValue(runtime::Currency::fromCents(1250));
            people.Fields("Inactive").setValue(false);
            people.Update();
        }
        db::commitPendingWrites();
    }

  private:
    std::filesystem::path folder_;
    std::string file_;
    db::Database database_;
};

// Both insert benchmarks empty the table between runs (untimed), so each run starts from the same warm state.
void BM_AddNewUpdateInOneUserAction(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        sandbox.addRowsThroughRecordset(kRows);
        state.PauseTiming();
        // The table is emptied through the layer's own Execute and committed while timing is
        // paused, so the next run adds into an empty table again.
        sandbox.database().Execute("DELETE * FROM People");
        db::commitPendingWrites();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AddNewUpdateInOneUserAction)->Unit(benchmark::kMillisecond);

void BM_RawPreparedInsertsInOneTransaction(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.database().Close();
    // The layer's database and its shared connection are closed first, so the raw connection is
    // the only one writing to the file.
    db::closeSharedConnection(sandbox.file());
    sqlite3* connection = nullptr;
    sqlite3_open(sandbox.file().c_str(), &connection);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        connection, "INSERT INTO People (Troop, FirstName, LastName, Dues, Inactive) VALUES (?, ?, ?, ?, ?)",
        -1, &insert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const std::string last = "Smith " + std::to_string(i);
            // The literals outlive each step, so SQLITE_STATIC is enough for them. The last name
            // is a temporary for each row, so SQLITE_TRANSIENT makes SQLite copy it.
            sqlite3_bind_text(insert, 1, "Troop 12", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, "Jane", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, last.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, 12.5);
            sqlite3_bind_int(insert, 5, 0);
            sqlite3_step(insert);
            // Resetting lets the same prepared statement run again, and the next row's binds
            // overwrite this row's values.
            sqlite3_reset(insert);
        }
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(connection, "DELETE FROM People", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    sqlite3_close(connection);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawPreparedInsertsInOneTransaction)->Unit(benchmark::kMillisecond);

void BM_OpenAndMoveLast(benchmark::State& state) {
    Sandbox sandbox;
    // The rows are added before the timed loop, so only opening the set and moving to its end are
    // measured.
    sandbox.addRowsThroughRecordset(kRows);
    for (auto _ : state) {
        db::Recordset people = sandbox.database().OpenRecordset("People");
        people.MoveLast();
        // DoNotOptimize keeps the ID that was read, so the move to the last row cannot be
        // optimised away.
        benchmark::DoNotOptimize(people.Fields("ID").Value());
    }
}
BENCHMARK(BM_OpenAndMoveLast)->Unit(benchmark::kMillisecond);

void BM_RawSelectEveryRow(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.addRowsThroughRecordset(kRows);
    sqlite3* connection = nullptr;
    sqlite3_open(sandbox.file().c_str(), &connection);
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        // The statement is prepared inside the loop, as the record set is opened afresh on each
        // run. Ordering by rowid makes the last value kept the highest rowid.
        sqlite3_prepare_v2(connection, "SELECT rowid, * FROM People ORDER BY rowid", -1, &select, nullptr);
        std::int64_t last = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            last = sqlite3_column_int64(select, 0);
            for (int c = 1; c < sqlite3_column_count(select); ++c) {
                benchmark::DoNotOptimize(sqlite3_column_text(select, c));
            }
        }
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(last);
    }
    sqlite3_close(connection);
}
BENCHMARK(BM_RawSelectEveryRow)->Unit(benchmark::kMillisecond);

void BM_FindFirstOfTheLastRow(benchmark::State& state) {
    Sandbox sandbox;
    sandbox.addRowsThroughRecordset(kRows);
    db::Recordset people = sandbox.database().OpenRecordset("People");
    // The criterion names the last row added, 'Smith 9999' with kRows at 10,000.
    const std::string criterion = "LastName = 'Smith " + std::to_string(kRows - 1) + "'";
    for (auto _ : state) {
        // Every iteration repeats the same find on the one set opened before the loop.
        people.FindFirst(criterion);
        benchmark::DoNotOptimize(people.AbsolutePosition());
    }
}
BENCHMARK(BM_FindFirstOfTheLastRow)->Unit(benchmark::kMillisecond);

// ---- Statements run again with other values, on the delivered database with a troop of scouts

constexpr int kScouts = 5'000;

// The delivered database with kScouts scouts and two positions each; the positions are found by person key.
class TroopSandbox {
  public:
    TroopSandbox() : folder_(newFolder()) {
        file_ = (folder_ / "QUILRY.MDB").string();
        schema::copyDeliveredDatabase(file_);
        sqlite3_open(file_.c_str(), &raw_);
        // This BEGIN is closed by the COMMIT after the insert loop, so the two indexes and all
        // 15,000 inserts (5,000 scouts, two positions each) form one transaction. IF NOT EXISTS
        // lets the index creation succeed whether or not the file already has such indexes.
        sqlite3_exec(raw_,
                     "BEGIN;"
                     "CREATE INDEX IF NOT EXISTS bench_positions_id ON [Scout - Positions] (ID);"
                     "CREATE INDEX IF NOT EXISTS bench_events_id ON [Scout - Events] (ID);",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* scout = nullptr;
        sqlite3_prepare_v2(raw_,
                           "INSERT INTO [Scout - Personal] (Troop, FirstName, LastName, Patrol, Birthday)"
                           " VALUES ('Troop 12', 'Jane', ?, 'Brownie', '2015-03-05')",
                           -1, &scout, nullptr);
        sqlite3_stmt* position = nullptr;
        sqlite3_prepare_v2(raw_,
                           "INSERT INTO [Scout - Positions] (ID, Name, DateFrom) VALUES (?, ?, '2024-09-01')",
                           -1, &position, nullptr);
        for (int i = 0; i < kScouts; ++i) {
            const std::string last = "Smith " + std::to_string(i);
            sqlite3_bind_text(scout, 1, last.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(scout);
            sqlite3_reset(scout);
            // The rowid SQLite gave the new scout is used as the key of its two position rows. The
            // benchmarks loop over IDs 1 to kScouts as those keys.
            const sqlite3_int64 id = sqlite3_last_insert_rowid(raw_);
            for (const char* name : {"Patrol Leader", "Scribe"}) {
                sqlite3_bind_int64(position, 1, id);
                sqlite3_bind_text(position, 2, name, -1, SQLITE_STATIC);
                sqlite3_step(position);
                sqlite3_reset(position);
            }
        }
        sqlite3_finalize(scout);
        sqlite3_finalize(position);
        sqlite3_exec(raw_, "COMMIT", nullptr, nullptr, nullptr);
        // The layer opens the file only after the raw COMMIT, so it sees every scout and position.
        database_ = db::OpenDatabase(file_);
    }
    ~TroopSandbox() {
        // The layer's database and shared connection go before the raw connection and the folder,
        // for the same reason as in Sandbox.
        database_ = db::Database();
        db::closeSharedConnection(file_);
        sqlite3_close(raw_);
        std::filesystem::remove_all(folder_);
    }
    TroopSandbox(const TroopSandbox&) = delete;
    TroopSandbox& operator=(const TroopSandbox&) = delete;

    db::Database& database() { return database_; }
    // A connection of its own to the same file, for the raw baselines.
    sqlite3* raw() { return raw_; }

  private:
    std::filesystem::path folder_;
    std::string file_;
    sqlite3* raw_ = nullptr;
    db::Database database_;
};

// The global update's history row: one INSERT per scout, each as a unit of its own, in one user action.
void BM_ExecuteOneHistoryRowPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    for (auto _ : state) {
        for (int id = 1; id <= kScouts; ++id) {
            // Each Execute is a unit of its own under FailOnError. The one commitPendingWrites
            // after the loop ends the user action, as in the global update.
            sandbox.database().Execute(
                "INSERT INTO [Scout - Events] (ID, DateEvent, Name) VALUES (?, ?, ?)",
                {runtime::Variant(id), runtime::Variant(runtime::Date::fromYmd(2024, 3, 15)),
                 runtime::Variant("Cookie Rally")},
                db::FailOnError);
        }
        db::commitPendingWrites();
        state.PauseTiming();
        // Emptying the history table is left out of the timing, so every run inserts into the same
        // starting state.
        sandbox.database().Execute("DELETE * FROM [Scout - Events]");
        db::commitPendingWrites();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kScouts);
}
BENCHMARK(BM_ExecuteOneHistoryRowPerScout)->Unit(benchmark::kMillisecond);

void BM_RawOneHistoryRowPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    // Only the layer's database is closed. The sandbox's raw connection stays open and does all
    // the work here.
    sandbox.database().Close();
    sqlite3* raw = sandbox.raw();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO [Scout - Events] (ID, DateEvent, Name) VALUES (?, ?, ?)", -1,
                       &insert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (int id = 1; id <= kScouts; ++id) {
            sqlite3_bind_int(insert, 1, id);
            // The raw baseline binds the date as text, where the layer was given a Date value.
            sqlite3_bind_text(insert, 2, "2024-03-15", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, "Cookie Rally", -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_exec(raw, "DELETE FROM [Scout - Events]", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * kScouts);
}
BENCHMARK(BM_RawOneHistoryRowPerScout)->Unit(benchmark::kMillisecond);

// Reads every field of every row of a set, as a report fill does.
void readEveryField(db::Recordset& set) {
    // Reads until EOF, so an empty set reads nothing and moves nowhere.
    while (!set.isEOF()) {
        for (int c = 0; c < set.FieldCount(); ++c) {
            benchmark::DoNotOptimize(set.Fields(c).Value());
        }
        set.MoveNext();
    }
}

// Opens a set per scout and reads every field of it: the SELECT up to its ID, given the ID bound to a ? or
// written into the text as the windows build it.
enum class IdGiven { Bound, Written };
// Opening and reading both happen inside the timed loop, so each run pays for kScouts opens. With
// Bound the text stays the same and only the value changes; with Written the text differs for each
// scout.
void openPerScout(benchmark::State& state, const std::string& selectUpToId, IdGiven given) {
    TroopSandbox sandbox;
    for (auto _ : state) {
        for (int id = 1; id <= kScouts; ++id) {
            db::Recordset set =
                given == IdGiven::Bound
                    ? sandbox.database().OpenRecordset(selectUpToId + "?", {runtime::Variant(id)})
                    : sandbox.database().OpenRecordset(selectUpToId + std::to_string(id));
            readEveryField(set);
        }
    }
    state.SetItemsProcessed(state.iterations() * kScouts);
}

// A scout's positions, a row or two.
void BM_OpenPositionsPerScoutBound(benchmark::State& state) {
    openPerScout(state, "Select * FROM [Scout - Positions] WHERE ID=", IdGiven::Bound);
}
BENCHMARK(BM_OpenPositionsPerScoutBound)->Unit(benchmark::kMillisecond);

void BM_OpenPositionsPerScoutLiteral(benchmark::State& state) {
    openPerScout(state, "Select * FROM [Scout - Positions] WHERE ID=", IdGiven::Written);
}
BENCHMARK(BM_OpenPositionsPerScoutLiteral)->Unit(benchmark::kMillisecond);

// Steps a raw SELECT to its end, reading every column of every row.
void stepEveryColumn(sqlite3_stmt* select) {
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(select); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(select, c));
        }
    }
    // Resetting after the last row lets the caller bind a new value and step the same statement
    // again.
    sqlite3_reset(select);
}

// Raw: one prepared SELECT, bound and stepped per scout, every column read.
void rawReadPerScout(benchmark::State& state, sqlite3* raw, const char* sql) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &select, nullptr);
    for (auto _ : state) {
        for (int id = 1; id <= kScouts; ++id) {
            // Binding replaces the previous value. stepEveryColumn has already reset the
            // statement.
            sqlite3_bind_int(select, 1, id);
            stepEveryColumn(select);
        }
    }
    sqlite3_finalize(select);
    state.SetItemsProcessed(state.iterations() * kScouts);
}

void BM_RawPositionsPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    // ORDER BY rowid returns each scout's positions in the order they were inserted.
    rawReadPerScout(state, sandbox.raw(), "SELECT * FROM [Scout - Positions] WHERE ID=? ORDER BY rowid");
}
BENCHMARK(BM_RawPositionsPerScout)->Unit(benchmark::kMillisecond);

// A scout's whole person row, wide: read by key.
void BM_OpenPersonPerScoutLiteral(benchmark::State& state) {
    openPerScout(state, "SELECT * FROM [Scout - Personal] WHERE ID=", IdGiven::Written);
}
BENCHMARK(BM_OpenPersonPerScoutLiteral)->Unit(benchmark::kMillisecond);

void BM_RawPersonPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    rawReadPerScout(state, sandbox.raw(), "SELECT * FROM [Scout - Personal] WHERE ID=?");
}
BENCHMARK(BM_RawPersonPerScout)->Unit(benchmark::kMillisecond);

// The global update's change of a person field: the person opened by bound ID, edited and stored.
void BM_EditPersonPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    bool marked = false;
    for (auto _ : state) {
        // The value flips on each run, so every Update stores a value different from the one
        // already there.
        marked = !marked;
        for (int id = 1; id <= kScouts; ++id) {
            db::Recordset person = sandbox.database().OpenRecordset(
                "SELECT * FROM [Scout - Personal] WHERE ID = ?", {runtime::Variant(id)});
            person.Edit();
            person.Fields("Marked").setValue(runtime::Variant(marked));
            person.Update();
        }
        // One commit per run, after all kScouts edits, as a single user action.
        db::commitPendingWrites();
    }
    state.SetItemsProcessed(state.iterations() * kScouts);
}
BENCHMARK(BM_EditPersonPerScout)->Unit(benchmark::kMillisecond);

void BM_RawEditPersonPerScout(benchmark::State& state) {
    TroopSandbox sandbox;
    sandbox.database().Close();
    sqlite3* raw = sandbox.raw();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw, "SELECT * FROM [Scout - Personal] WHERE ID=?", -1, &select, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(raw, "UPDATE [Scout - Personal] SET Marked = ? WHERE rowid = ?", -1, &update, nullptr);
    int marked = 0;
    for (auto _ : state) {
        // The value alternates between 0 and -1 on each run, so every UPDATE changes what is
        // stored.
        marked = marked == 0 ? -1 : 0;
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (int id = 1; id <= kScouts; ++id) {
            sqlite3_bind_int(select, 1, id);
            stepEveryColumn(select);
            sqlite3_bind_int(update, 1, marked);
            // The scout's ID is bound as the rowid, matching the key the sandbox took from each
            // scout's rowid.
            sqlite3_bind_int(update, 2, id);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    state.SetItemsProcessed(state.iterations() * kScouts);
}
BENCHMARK(BM_RawEditPersonPerScout)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
