// The record-set layer against SQLite used directly: bulk adds in one user action, opening a large set, and
// a find over it. The record-set path should stay within twice the cost of raw SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/db/database.h"

namespace {

constexpr int kRows = 10'000;

// A fresh folder holding a new database with one person-like table.
class Sandbox {
  public:
    Sandbox() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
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
        db::commitPendingWrites();
    }
    ~Sandbox() {
        database_ = db::Database();
        db::closeSharedConnection(file_);
        std::filesystem::remove_all(folder_);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    db::Database& database() { return database_; }
    const std::string& file() const { return file_; }

    void addRowsThroughRecordset(int count) {
        db::Recordset people = database_.OpenRecordset("People");
        for (int i = 0; i < count; ++i) {
            people.AddNew();
            people.Fields("Troop").setValue("Troop 12");
            people.Fields("FirstName").setValue("Jane");
            people.Fields("LastName").setValue("Smith " + std::to_string(i));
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
            sqlite3_bind_text(insert, 1, "Troop 12", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, "Jane", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, last.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, 12.5);
            sqlite3_bind_int(insert, 5, 0);
            sqlite3_step(insert);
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
    sandbox.addRowsThroughRecordset(kRows);
    for (auto _ : state) {
        db::Recordset people = sandbox.database().OpenRecordset("People");
        people.MoveLast();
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
    const std::string criterion = "LastName = 'Smith " + std::to_string(kRows - 1) + "'";
    for (auto _ : state) {
        people.FindFirst(criterion);
        benchmark::DoNotOptimize(people.AbsolutePosition());
    }
}
BENCHMARK(BM_FindFirstOfTheLastRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
