/*
 * The report control: setters only store values, and setting the action to 1 runs the report. A
 * run copies the settings and drops empty sort and parameter entries. It passes the rest to the
 * engine in ascending index order, together with today's date, and reads through a fresh reader
 * from the factory. The resulting document and the window geometry then go to the registered
 * preview backend, and the backend's failures are raised as the output-failed report error.
 */
#include "platform/report/report.h"

#include <utility>
#include <vector>

#include "platform/report/database_reader.h"
#include "platform/report/engine.h"
#include "platform/report/preview_sink.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"

namespace report {

namespace {

// An index never set reads as "", and the map is not changed, unlike with operator[].
std::string setting(const std::map<int, std::string>& settings, int index) {
    const auto found = settings.find(index);
    return found == settings.end() ? std::string() : found->second;
}

std::map<int, std::string> nonEmpty(const std::map<int, std::string>& settings) {
    std::map<int, std::string> out;
    for (const auto& [index, value] : settings) {
        if (!value.empty()) {
            out.emplace(index, value);
        }
    }
    return out;
}

// std::map walks its keys in ascending order, so gaps close up: entries at indexes 0 and 3 become
// positions 0 and 1.
std::vector<std::string> inIndexOrder(const std::map<int, std::string>& settings) {
    std::vector<std::string> out;
    for (const auto& entry : settings) {
        out.push_back(entry.second);
    }
    return out;
}

void show(const Preview& preview) {
    PreviewSink* sink = previewSink();
    if (sink == nullptr) {
        fail(err::OutputFailed, "no preview backend");
    }
    // A std::exception from the backend becomes the numbered report error carrying its message.
    try {
        sink->showPreview(preview);
    } catch (const std::exception& e) {
        fail(err::OutputFailed, e.what());
    }
}

}  // namespace

// By default each run gets a new DatabaseReader on the fixed file name.
Report::Report() : Report([] { return std::make_unique<DatabaseReader>("QUILRY.MDB"); }) {}

Report::Report(ReaderFactory readers) : readers_(std::move(readers)) {}

std::string Report::SortFields(int index) const {
    return setting(sortFields_, index);
}

void Report::SetSortFields(int index, std::string field) {
    sortFields_[index] = std::move(field);
}

std::string Report::ParameterFields(int index) const {
    return setting(parameterFields_, index);
}

void Report::SetParameterFields(int index, std::string field) {
    parameterFields_[index] = std::move(field);
}

void Report::SetAction(int action) {
    // Any action other than 1 raises before anything runs.
    if (action != 1) {
        runtime::raise(runtime::err::InvalidPropertyValue);
    }
    run();
}

void Report::run() {
    Preview preview;
    // The preview records the settings as they were when the run began, with empty sort and
    // parameter entries left out.
    preview.settings = RunSettings{
        fileName_, formula_, nonEmpty(sortFields_), nonEmpty(parameterFields_), title_, left_, top_,
        width_,    height_};
    const RunRequest request{fileName_,
                             formula_,
                             inIndexOrder(preview.settings.sortFields),
                             inIndexOrder(preview.settings.parameterFields),
                             title_,
                             runtime::Date::today()};
    // The reader lives only for this run; an error raised by runReport leaves before show, so
    // nothing is shown.
    const std::unique_ptr<DataReader> reader = readers_();
    const RunResult result = runReport(request, *reader);
    preview.document = result.document;
    // The window title comes from the run's result, not directly from title_.
    preview.title = result.title;
    preview.left = left_;
    preview.top = top_;
    preview.width = width_;
    preview.height = height_;
    preview.rowsSelected = result.rowsSelected;
    show(preview);
}

}  // namespace report
