// The jobs that keep a person waiting on a service unit's large data file (5,000 scouts with twenty awards
// each, about 600,000 requirement rows, 1,000 adults, 20,000 ledger rows, 5,000 calendar days), each driven
// the way the program runs it, under the headless backend, and each beside its baseline (bench/raw_jobs.h):
// the troop progress report by scout for 300 scouts and the scout information book for 100, both to PDF;
// the roster and the labels for every scout to PDF; export and then import of 1,000 scouts with their
// histories; a global update that adds an event for every scout. The roster and the progress report run
// again on a file of a quarter of the scouts, so that their growth shows. The goal: each job within three
// times its baseline (the transfer within five), and four times the scouts at most five times the time.
//
// QUILL_BENCH_SCOUTS sets another number of scouts for a quick run; every other size follows it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/qt_main.h"
#include "bench/raw_jobs.h"
#include "bench/scale_troop.h"
#include "platform/db/database.h"
#include "platform/db/file_kept_connected.h"
#include "platform/db/statement.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/qt/report_painter.h"
#include "platform/report/preview_sink.h"
#include "platform/runtime/files.h"
#include "query/frmGlobalUpdate.h"
#include "reports/frmReports.h"
#include "reports/page_choice_window.h"
#include "schema/delivered_database.h"
#include "tests/support/sandbox.h"
#include "transfer/frmExport.h"
#include "transfer/frmImport.h"
#include "window_kit/list_entry.h"
#include "window_kit/shared_state.h"

namespace {

using quill::frmReports;
using quill::ReportMode;

constexpr int kFullScouts = 5000;

int scoutsOfFullFile() {
    const char* asked = std::getenv("QUILL_BENCH_SCOUTS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : kFullScouts;
}

// A count of the full file's job at the size asked for.
int sized(int atFullSize) {
    return std::max(1,
                    static_cast<int>(static_cast<long long>(atFullSize) * scoutsOfFullFile() / kFullScouts));
}

enum class FileSize { Full, Quarter };

// Keeps only the last report run; a run's pages are written to PDF as soon as it ends.
class LastPreview : public report::PreviewSink {
  public:
    void showPreview(const report::Preview& preview) override { last = preview; }
    std::optional<report::Preview> last;
};

// The two data files, each in a working folder of its own with the delivered files, and the program's
// state over them; made once.
class World {
  public:
    World() {
        for (FileSize size : {FileSize::Full, FileSize::Quarter}) {
            const int scouts = size == FileSize::Full ? scoutsOfFullFile() : scoutsOfFullFile() / 4;
            makeFolder(folder(size), scouts);
        }
        report::setPreviewSink(&previews_);
        sandbox_.ui().setRunEventsInterval(
            forms::kRunEventsInterval);  // runs let events through as in the program
        quill::shared().CurrentTroop = bench::kScaleTroop;
        quill::shared().InactivePrint = "Yes";
        use(FileSize::Full);
        forms::runUserAction([] { forms::Forms::Show("frmMainMenu"); });
        keptConnected_.emplace("QUILRY.MDB");  // as the program keeps its data file while it runs
    }

    std::filesystem::path folder(FileSize size) const {
        return sandbox_.folder() / (size == FileSize::Full ? "full" : "quarter");
    }

    void use(FileSize size) {
        runtime::setCurrentFolder(folder(size));
        quill::shared().ProgramPath = folder(size).string();
    }

    // The data file as it was made, in place of one a job has added to.
    void restore(FileSize size) {
        db::commitPendingWrites();
        db::closeSharedConnection((folder(size) / "QUILRY.MDB").string());
        std::filesystem::copy_file(folder(size) / "made.mdb", folder(size) / "QUILRY.MDB",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    testsupport::HeadlessBackend& ui() { return sandbox_.ui(); }
    LastPreview& previews() { return previews_; }

  private:
    void makeFolder(const std::filesystem::path& to, int scouts) const {
        std::filesystem::create_directory(to);
        for (const auto& entry : std::filesystem::directory_iterator(sandbox_.folder())) {
            if (entry.is_regular_file() && entry.path().filename() != "QUILRY.MDB") {
                std::filesystem::copy_file(entry.path(), to / entry.path().filename());
            }
        }
        schema::copyDeliveredDatabase(to / "QUILRY.MDB");
        bench::fillScaleTroop(to / "QUILRY.MDB", bench::scaledTo(scouts));
        std::filesystem::copy_file(to / "QUILRY.MDB", to / "made.mdb");
    }

    testsupport::Sandbox sandbox_;
    LastPreview previews_;
    std::optional<db::FileKeptConnected> keptConnected_;
};

std::unique_ptr<World> theWorld;

World& world() {
    return *theWorld;
}

void closeEveryWindow() {
    forms::runUserAction([] {
        for (forms::Form* form : forms::Forms::Loaded()) {
            if (form->ClassName() != "frmMainMenu") {
                form->Unload();
            }
        }
    });
}

// Fails the benchmark when a job showed an error box.
bool noErrorShown(benchmark::State& state, std::size_t boxesBefore) {
    const auto& boxes = world().ui().boxes();
    for (std::size_t i = boxesBefore; i < boxes.size(); ++i) {
        if (boxes[i].title.find("Error") != std::string::npos) {
            state.SkipWithError(("box shown: " + boxes[i].prompt).c_str());
            return false;
        }
    }
    return true;
}

// The report window over the scouts, the first `count` entries of its list selected (all when 0).
frmReports& openReportWindow(int count) {
    quill::shared().ReportMode = ReportMode::Scouts;
    forms::runUserAction([] { forms::Forms::Show("frmReports"); });
    frmReports& window = forms::Forms::Get<frmReports>();
    forms::runUserAction([&] {
        if (count == 0) {
            window.cmdSelectAll_Click();
            return;
        }
        for (int i = 0; i < count && i < window.lstNames.ListCount(); ++i) {
            window.lstNames.SetSelected(i, true);
        }
    });
    return window;
}

bench::PersonIds selectedIds(const forms::ListBox& list) {
    bench::PersonIds ids;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) {
            ids.push_back(quill::IdNumberFromEntry(list.List(i)));
        }
    }
    return ids;
}

QString pdfIn(FileSize size, const std::string& name) {
    return QString::fromStdString((world().folder(size) / (name + ".pdf")).string());
}

using RawReport = int (*)(bench::RawFile&, const bench::PersonIds&, const QString&);

// A report job: the window opened and the scouts selected, then (timed) the menu item with its questions
// answered, and the run's pages written to PDF. Its baseline prints the same scouts.
struct ReportJob {
    std::string name;
    int selected;  // 0: every scout
    std::vector<int> answers;
    std::function<void(frmReports&)> run;
    RawReport baseline;
};

void BM_Report(benchmark::State& state, FileSize size, const ReportJob& (*of)(FileSize)) {
    const ReportJob& job = of(size);
    world().use(size);
    std::size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmReports& window = openReportWindow(job.selected);
        for (int answer : job.answers) {
            world().ui().answerBox(answer);
        }
        world().previews().last.reset();
        const std::size_t boxes = world().ui().boxes().size();
        state.ResumeTiming();
        forms::runUserAction([&] { job.run(window); });
        if (!world().previews().last) {
            state.SkipWithError("no report ran");
            break;
        }
        report::writePdf(*world().previews().last->document, pdfIn(size, job.name),
                         QString::fromStdString(job.name));
        state.PauseTiming();
        pages = world().previews().last->document->pages.size();
        const bool clean = noErrorShown(state, boxes);
        closeEveryWindow();
        state.ResumeTiming();
        if (!clean) {
            break;
        }
    }
    state.counters["pages"] = static_cast<double>(pages);
}

// The same scouts as the job's, for its baseline.
bench::PersonIds scoutsOfJob(int selected) {
    frmReports& window = openReportWindow(selected);
    bench::PersonIds ids = selectedIds(window.lstNames);
    closeEveryWindow();
    return ids;
}

void BM_ReportBaseline(benchmark::State& state, FileSize size, const ReportJob& (*of)(FileSize)) {
    const ReportJob& job = of(size);
    world().use(size);
    const bench::PersonIds scouts = scoutsOfJob(job.selected);
    db::commitPendingWrites();
    bench::RawFile file(world().folder(size) / "QUILRY.MDB");
    int pages = 0;
    for (auto _ : state) {
        pages = job.baseline(file, scouts, pdfIn(size, "raw-" + job.name));
    }
    state.counters["pages"] = pages;
}

// ---- the reports ----

// The troop progress by scout: 300 scouts of the full file, 75 of the quarter one.
const ReportJob& troopProgress(FileSize size) {
    static const ReportJob full{"progs",
                                sized(300),
                                {forms::vbYes},
                                [](frmReports& w) { w.PrgTroopRpt_Click(1); },
                                bench::rawTroopProgress};
    static const ReportJob quarter{
        "progs", std::max(1, sized(300) / 4), {forms::vbYes}, full.run, bench::rawTroopProgress};
    return size == FileSize::Full ? full : quarter;
}

const ReportJob& roster(FileSize) {
    static const ReportJob job{
        "roster1", 0, {}, [](frmReports& w) { w.RosterAlpha_Click(); }, bench::rawRoster};
    return job;
}

const ReportJob& labels(FileSize) {
    static const ReportJob job{
        "labels1", 0, {forms::vbYes}, [](frmReports& w) { w.Avery5160_Click(); }, bench::rawLabels};
    return job;
}

// The book of every section, no page left blank after one: the page-choice window driven as a person does.
const ReportJob& scoutBook(FileSize) {
    static const ReportJob job{"scoutper",
                               sized(100),
                               {},
                               [](frmReports& w) {
                                   world().ui().onModal<quill::PageChoiceWindow>(
                                       "frmSelectPages", [](quill::PageChoiceWindow& book) {
                                           for (int n = 1; n <= book.SectionCount(); ++n) {
                                               book.chkPage(n).SetValue(forms::vbChecked);
                                               book.cmbPage(n).userPick("No");
                                           }
                                           book.cmdPrint.userClick();
                                           book.cmdClose.userClick();
                                       });
                                   w.ScoutInfo_Click();
                               },
                               bench::rawScoutBook};
    return job;
}

// ---- the transfer ----

std::filesystem::path transferFile() {
    return world().folder(FileSize::Full) / "TROOP12.MDB";
}

void exportScouts(int count) {
    forms::runUserAction([] { forms::Forms::Show("frmExport"); });
    quill::frmExport& window = forms::Forms::Get<quill::frmExport>();
    world().ui().answerFileDialog(transferFile().string());
    window.cmdSelect.userClick();
    forms::runUserAction([&] {
        for (int i = 0; i < count && i < window.lstScoutNames.ListCount(); ++i) {
            window.lstScoutNames.SetSelected(i, true);
        }
    });
    window.cmdExport.userClick();
}

void importEveryone() {
    forms::runUserAction([] { forms::Forms::Show("frmImport"); });
    quill::frmImport& window = forms::Forms::Get<quill::frmImport>();
    world().ui().answerFileDialog(transferFile().string());
    window.cmdSelect.userClick();
    window.cmdSelectAll.userClick();
    world().ui().answerBox(forms::vbYes);  // continue with the import
    world().ui().answerBox(forms::vbNo);   // overwrite nobody
    window.cmdImport.userClick();
}

// A count SQLite gives over the full file.
long long countInFullFile(const std::string& select) {
    db::commitPendingWrites();
    bench::RawFile file(world().folder(FileSize::Full) / "QUILRY.MDB");
    db::detail::Statement count(file.handle(), select);
    count.step();
    return count.integer(0);
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExportThenImport(benchmark::State& state) {
    world().use(FileSize::Full);
    const std::string scouts = "SELECT count(*) FROM \"Scout - Personal\"";
    const long long before = countInFullFile(scouts);
    double exportSeconds = 0;
    double importSeconds = 0;
    long long imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(transferFile());
        const std::size_t boxes = world().ui().boxes().size();
        state.ResumeTiming();
        exportSeconds = secondsOf([] { exportScouts(sized(1000)); });
        importSeconds = secondsOf(importEveryone);
        state.PauseTiming();
        imported = countInFullFile(scouts) - before;
        const bool clean = noErrorShown(state, boxes);
        closeEveryWindow();
        world().restore(FileSize::Full);
        state.ResumeTiming();
        if (!clean) {
            break;
        }
    }
    state.counters["export_s"] = exportSeconds;
    state.counters["import_s"] = importSeconds;
    state.counters["imported"] = static_cast<double>(imported);
}

void BM_ExportThenImportBaseline(benchmark::State& state) {
    world().use(FileSize::Full);
    bench::PersonIds scouts = scoutsOfJob(sized(1000));
    double exportSeconds = 0;
    double importSeconds = 0;
    long rows = 0;
    for (auto _ : state) {
        {
            db::commitPendingWrites();
            bench::RawFile file(world().folder(FileSize::Full) / "QUILRY.MDB");
            exportSeconds = secondsOf([&] { rows = bench::rawExport(file, scouts, transferFile()); });
            importSeconds =
                secondsOf([&] { rows += bench::rawImport(file, transferFile(), bench::kScaleTroop); });
        }
        state.PauseTiming();
        world().restore(FileSize::Full);
        state.ResumeTiming();
    }
    state.counters["export_s"] = exportSeconds;
    state.counters["import_s"] = importSeconds;
    state.counters["rows"] = static_cast<double>(rows);
}

// ---- the global update ----

quill::frmGlobalUpdate& openGlobalUpdate() {
    quill::shared().GlobalUpdateKind = quill::GlobalUpdateKind::Scouts;
    forms::runUserAction([] { forms::Forms::Show("frmGlobalUpdate"); });
    quill::frmGlobalUpdate& window = forms::Forms::Get<quill::frmGlobalUpdate>();
    window.cmbType.userPick("Event");
    window.dteValue.userTypeOver("3/1/2026");
    window.EvName.userTypeOver("Thinking Day");
    window.cmdSelectAll.userClick();
    return window;
}

void BM_GlobalUpdateEvent(benchmark::State& state) {
    world().use(FileSize::Full);
    for (auto _ : state) {
        state.PauseTiming();
        quill::frmGlobalUpdate& window = openGlobalUpdate();
        world().ui().answerBox(forms::vbYes);
        const std::size_t boxes = world().ui().boxes().size();
        state.ResumeTiming();
        window.cmdStart.userClick();
        state.PauseTiming();
        state.counters["rows"] = static_cast<double>(
            countInFullFile("SELECT count(*) FROM \"Scout - Events\" WHERE Name = 'Thinking Day'"));
        const bool clean = noErrorShown(state, boxes);
        closeEveryWindow();
        world().restore(FileSize::Full);
        state.ResumeTiming();
        if (!clean) {
            break;
        }
    }
}

void BM_GlobalUpdateEventBaseline(benchmark::State& state) {
    world().use(FileSize::Full);
    quill::frmGlobalUpdate& window = openGlobalUpdate();
    const bench::PersonIds scouts = selectedIds(window.lstNames);
    closeEveryWindow();
    for (auto _ : state) {
        {
            db::commitPendingWrites();
            bench::RawFile file(world().folder(FileSize::Full) / "QUILRY.MDB");
            bench::rawGlobalUpdate(file, scouts);
        }
        state.PauseTiming();
        world().restore(FileSize::Full);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_Report, TroopProgressByScout, FileSize::Full, troopProgress)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, TroopProgressByScout, FileSize::Full, troopProgress)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, TroopProgressByScout_Quarter, FileSize::Quarter, troopProgress)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, TroopProgressByScout_Quarter, FileSize::Quarter, troopProgress)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, ScoutInformationBook, FileSize::Full, scoutBook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, ScoutInformationBook, FileSize::Full, scoutBook)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, Roster, FileSize::Full, roster)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, Roster, FileSize::Full, roster)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, Roster_Quarter, FileSize::Quarter, roster)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, Roster_Quarter, FileSize::Quarter, roster)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report, Labels, FileSize::Full, labels)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportBaseline, Labels, FileSize::Full, labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportThenImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportThenImportBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlobalUpdateEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlobalUpdateEventBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithQt<QGuiApplication>(
        argc, argv, [] { theWorld = std::make_unique<World>(); }, [] { theWorld.reset(); });
}
