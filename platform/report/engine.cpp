/*
 * Runs one report from start to finish. It parses the template, fixes the parameters and title,
 * reads the main source, resolves the formula and sort fields against it, binds the other sources,
 * selects rows and lays out the pages. Each failure raises a numbered error and stops the run.
 */
#include "platform/report/engine.h"

#include "platform/report/formula.h"
#include "platform/report/layout.h"
#include "platform/report/report_errors.h"
#include "platform/report/run_settings.h"
#include "platform/report/template_binding.h"
#include "platform/report/template_parser.h"
#include "platform/report/text_sources.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

namespace report {

namespace {

std::string templateText(const std::string& fileName) {
    // Only a bare name is accepted, so the template always comes from the current folder. An empty
    // name, or one holding / or \, fails before any file is touched.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos) {
        fail(err::TemplateNotFound, "not a bare file name: " + fileName);
    }
    const auto path = runtime::resolveNoCase(runtime::currentFolder(), fileName);
    if (!runtime::fileExists(path)) {
        fail(err::TemplateNotFound, fileName);
    }
    try {
        return runtime::readWholeFile(path);
    } catch (const runtime::RuntimeError& e) {
        fail(err::TemplateInvalid, "cannot read " + fileName + ": " + e.description());
    }
}

std::shared_ptr<const Table> mainSource(const Source& source, DataReader& reader) {
    switch (source.kind) {
        // Text-line and lending sources are read from the named file by their own readers; only
        // table sources go through the data reader.
        case Source::Kind::TextLines:
            return std::make_shared<const Table>(readLineSource(source.name));
        case Source::Kind::Lending:
            return std::make_shared<const Table>(readLendingSource(source.name));
        case Source::Kind::Table:
            break;
    }
    return reader.readTable(source.name);
}

NodePtr selectionFormula(const std::string& formula, const Source& source, const Table& table) {
    // Only table sources take a formula; for the other kinds any formula other than an empty one
    // is rejected.
    if (source.kind != Source::Kind::Table && !formula.empty()) {
        fail(err::FormulaRejected, "a text file source takes no selection formula");
    }
    return parseSelectionFormula(formula, table);
}

// Faults in evaluating a template's expressions (a text where a date was expected) are the template's.
Document laidOut(const Template& t, const RunData& data, const RunValues& run) {
    try {
        return layoutDocument(t, data, run);
    } catch (const runtime::RuntimeError& e) {
        // Errors numbered in the engine's own range pass through unchanged. Any other runtime
        // error becomes TemplateInvalid, with its number and description in the message.
        if (e.number() >= err::TemplateNotFound && e.number() <= err::OutputFailed) {
            throw;
        }
        fail(err::TemplateInvalid, "while laying out: " + std::to_string(e.number()) + " " + e.description());
    }
}

}  // namespace

RunResult runReport(const RunRequest& request, DataReader& reader) {
    Template t = parseTemplate(templateText(request.fileName));
    RunValues run;
    run.parameters = parameterValues(request.parameterFields, t.parameters);
    run.title = request.windowTitle.empty() ? t.title : request.windowTitle;
    run.printDate = request.printDate;

    // The main table is read first because both the formula and the sort fields resolve column
    // names against it.
    const std::shared_ptr<const Table> main = mainSource(t.main.source, reader);
    const NodePtr formula = selectionFormula(request.formula, t.main.source, *main);
    // Sort fields in the request replace the template's order entirely rather than adding to it.
    if (!request.sortFields.empty()) {
        t.main.order.clear();
        for (const std::string& field : request.sortFields) {
            t.main.order.push_back(parseSortField(field, *main));
        }
    }
    RunData data;
    const BoundSources sources = bindTemplate(t, main, reader, data);
    run.lookups = sources.lookups;
    data.mainRows = selectRows(formula.get(), *main);

    RunResult result;
    result.document = std::make_shared<const Document>(laidOut(t, data, run));
    result.title = run.title;
    result.rowsSelected = data.mainRows.size();
    return result;
}

}  // namespace report
