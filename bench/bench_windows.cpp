// The person windows on a large database (5,000 scouts and 1,000 adults in one troop, each with a few
// history rows), under the Qt backend on the offscreen platform and under the headless backend: opening the
// scout and adult windows, a Save of a scout with 22 changed fields, and filling a 5,000-entry list box. Each
// stands beside its baseline: the same rows read with a raw prepared statement into a plain QComboBox with
// addItems. The goal is every window open and Save under 100 ms, and within three times its baseline.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "bench/qt_main.h"
#include "bench/scale_troop.h"
#include "members/frmAdultInfo.h"
#include "members/frmScoutInfo.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/db/file_kept_connected.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/list_box.h"
#include "platform/forms/program.h"
#include "platform/qt/qt_backend.h"
#include "window_kit/shared_state.h"
#include "tests/support/sandbox.h"

namespace {

constexpr int kScouts = 5000;
constexpr int kAdults = 1000;
constexpr int kListEntries = 5000;
const char* const kTroop = "Troop 12";

using bench::lastNameOf;

void addPeople(db::Database& database, const std::string& table, const std::string& history, int count) {
    for (int i = 0; i < count; ++i) {
        database.Execute(
            "INSERT INTO [" + table +
                "] (Troop, FirstName, MiddleName, LastName, Address, City, State, Zip, HomePhone) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {kTroop, "First" + std::to_string(i), "M", lastNameOf(i), std::to_string(i) + " Maple Street",
             "Springfield", "IL", "62701", "(217) 555-0100"});
        const long id = static_cast<long>(database.lastInsertedId());
        for (int h = 0; h < 3; ++h) {
            database.Execute("INSERT INTO [" + history + "] (ID, Name, DateFrom) VALUES (?, ?, #9/1/2024#)",
                             {id, "Position " + std::to_string(h)});
        }
    }
}

// The database and the program's state every benchmark works on; made once.
class World {
  public:
    World() {
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        database.Execute("INSERT INTO Troops (Name) VALUES (?)", {kTroop});
        addPeople(database, "Scout - Personal", "Scout - Positions", kScouts);
        addPeople(database, "Adult - Personal", "Adult - Positions", kAdults);
        database.Close();
        db::commitPendingWrites();
        quill::shared().CurrentTroop = kTroop;
        qt_.install();
        keptConnected_.emplace("QUILRY.MDB");  // as the program keeps its data file while it runs
    }

    void useQt() { qt_.install(); }
    void useHeadless() { forms::setBackend(&sandbox_.ui()); }

  private:
    testsupport::Sandbox sandbox_;
    qtui::QtBackend qt_;
    std::optional<db::FileKeptConnected> keptConnected_;
};

// Made in main, after the application and before the first benchmark; gone before the application.
std::unique_ptr<World> theWorld;

World& world() {
    return *theWorld;
}

void closeEveryWindow() {
    forms::runUserAction([] {
        for (forms::Form* form : forms::Forms::Loaded()) {
            form->Unload();
        }
    });
    QCoreApplication::processEvents();
}

void useBackend(const benchmark::State& state) {
    if (state.range(0) == 1) {
        world().useQt();
    } else {
        world().useHeadless();
    }
}

const char* backendName(const benchmark::State& state) {
    return state.range(0) == 1 ? "qt" : "headless";
}

template <class Window>
void openWindow(benchmark::State& state) {
    useBackend(state);
    state.SetLabel(backendName(state));
    for (auto _ : state) {
        forms::runUserAction([] { forms::Forms::Get<Window>().Show(); });
        state.PauseTiming();
        closeEveryWindow();
        state.ResumeTiming();
    }
}

void BM_OpenScoutWindow(benchmark::State& state) {
    openWindow<quill::frmScoutInfo>(state);
}
void BM_OpenAdultWindow(benchmark::State& state) {
    openWindow<quill::frmAdultInfo>(state);
}

// Modify, 22 boxes typed over, Save: the row is stored and the name list read again.
void BM_SaveScout(benchmark::State& state) {
    useBackend(state);
    state.SetLabel(backendName(state));
    forms::runUserAction([] { forms::Forms::Get<quill::frmScoutInfo>().Show(); });
    quill::frmScoutInfo& window = forms::Forms::Get<quill::frmScoutInfo>();
    const std::array<forms::TextBox*, 22> boxes = {
        &window.Address,        &window.City,      &window.State,      &window.Zip,        &window.School,
        &window.Grade,          &window.HomePhone, &window.WorkPhone,  &window.AltContact, &window.Comments,
        &window.AltPhoneNumber, &window.PGName1,   &window.PGAddress1, &window.PGCity1,    &window.PGState1,
        &window.PGZip1,         &window.PGHome1,   &window.PGWork1,    &window.PGName2,    &window.PGAddress2,
        &window.PGCity2,        &window.PGState2};
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.cmdModify.userClick();
        const std::string typed = "Typed " + std::to_string(++round);
        forms::runUserAction([&] {
            for (forms::TextBox* box : boxes) {
                box->SetText(typed);
            }
        });
        state.ResumeTiming();
        window.cmdSave.userClick();
    }
    closeEveryWindow();
}

// A window with one list box, filled with 5,000 entries by one handler; each round's texts differ from the
// last round's, so every entry reaches the widget anew.
class frmLongList : public forms::Form {
  public:
    frmLongList() : Form("frmLongList") { SetCaption("Long list"); }
    forms::ListBox lstNames{this, "lstNames"};
};

void BM_FillListBox(benchmark::State& state) {
    useBackend(state);
    state.SetLabel(backendName(state));
    forms::runUserAction([] { forms::Forms::Get<frmLongList>().Show(); });
    frmLongList& window = forms::Forms::Get<frmLongList>();
    int round = 0;
    for (auto _ : state) {
        const std::string first = ", First" + std::to_string(++round % 2) + " ";
        forms::runUserAction([&window, &first] {
            window.lstNames.Clear();
            for (int i = 0; i < kListEntries; ++i) {
                window.lstNames.AddItem(lastNameOf(i) + first + std::to_string(i));
            }
        });
    }
    closeEveryWindow();
}

// The baseline: the names of a person table read with a raw prepared statement into a plain QComboBox.
void readNamesIntoCombo(sqlite3* handle, const char* table, QComboBox& combo) {
    const std::string sql = std::string("SELECT ID, LastName, FirstName, MiddleName FROM \"") + table +
                            "\" WHERE Troop = ? ORDER BY LastName, FirstName";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(handle));
    }
    sqlite3_bind_text(statement, 1, kTroop, -1, SQLITE_STATIC);
    QStringList names;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [statement](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        names << text(1) + QStringLiteral(", ") + text(2) + QLatin1Char(' ') + text(3) +
                     QStringLiteral(" (") + QString::number(sqlite3_column_int(statement, 0)) +
                     QLatin1Char(')');
    }
    sqlite3_finalize(statement);
    combo.clear();
    combo.addItems(names);
}

void BM_BaselineNamesIntoComboBox(benchmark::State& state) {
    const char* table = state.range(0) == kScouts ? "Scout - Personal" : "Adult - Personal";
    state.SetLabel(table);
    sqlite3* handle = nullptr;
    sqlite3_open_v2("QUILRY.MDB", &handle, SQLITE_OPEN_READONLY, nullptr);
    db::registerNoCaseCollation(handle);
    QComboBox combo;
    for (auto _ : state) {
        readNamesIntoCombo(handle, table, combo);
    }
    sqlite3_close(handle);
}

// The baseline of the list box: the same 5,000 texts into a QListWidget with addItems.
void BM_BaselineListWidgetAddItems(benchmark::State& state) {
    QListWidget list;
    int round = 0;
    for (auto _ : state) {
        const std::string first = ", First" + std::to_string(++round % 2) + " ";
        QStringList entries;
        for (int i = 0; i < kListEntries; ++i) {
            entries << QString::fromStdString(lastNameOf(i) + first + std::to_string(i));
        }
        list.clear();
        list.addItems(entries);
    }
}

// Argument 1: the Qt backend; 0: headless.
BENCHMARK(BM_OpenScoutWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAdultWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveScout)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillListBox)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineNamesIntoComboBox)->Arg(kScouts)->Arg(kAdults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineListWidgetAddItems)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithQt<QApplication>(
        argc, argv, [] { theWorld = std::make_unique<World>(); }, [] { theWorld.reset(); });
}
