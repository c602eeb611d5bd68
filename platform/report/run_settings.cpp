/*
 * Turns the run's sort and parameter settings into an expression and a list of values, stopping
 * the run through fail on any malformed setting.
 */
#include "platform/report/run_settings.h"

#include "platform/report/formula.h"
#include "platform/report/nodes.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

NodePtr parseSortField(const std::string& setting, const Table& source) {
    const std::string text = runtime::Trim(setting);
    // The trimmed setting must start with "+{" and end with "}", so "{T.C}" and "-{T.C}" are
    // rejected and only ascending sorts are accepted.
    if (text.size() < 3 || text.front() != '+' || text[1] != '{' || text.back() != '}') {
        fail(err::SortFieldRejected, setting);
    }
    // The two leading characters and the closing brace are dropped: "+{A.B}" has 6 characters and
    // yields the 3 characters "A.B".
    const auto field = splitBracedField(std::string_view(text).substr(2, text.size() - 3));
    if (!field || !runtime::equalsNoCase(field->table, source.name())) {
        fail(err::SortFieldRejected, setting + " is not a field of " + source.name());
    }
    const auto column = source.findColumn(field->column);
    if (!column) {
        fail(err::SortFieldRejected, source.name() + " has no column " + field->column);
    }
    return std::make_unique<FieldRef>(0, *column, source.columns()[*column].type);
}

std::vector<runtime::Variant> parameterValues(const std::vector<std::string>& settings,
                                              const std::vector<Parameter>& declared) {
    std::vector<runtime::Variant> values;
    // Every declared default goes in first, so an unmentioned parameter keeps it and the indices
    // follow declaration order.
    for (const Parameter& p : declared) {
        values.push_back(p.defaultValue);
    }
    for (const std::string& setting : settings) {
        const std::size_t first = setting.find(';');
        const std::size_t last = setting.rfind(';');
        // Two distinct semicolons are required; in "a;b" first equals last and the setting is
        // rejected. Text after the last semicolon is not read.
        if (first == std::string::npos || first == last) {
            fail(err::ParameterRejected, setting);
        }
        const std::string name = setting.substr(0, first);
        // For "Name;x;y;TRUE", first is 4 and last is 8, so the value is the 3 characters "x;y".
        const std::string value = setting.substr(first + 1, last - first - 1);
        std::size_t i = 0;
        // The name is matched in any letter case; a second setting for the same parameter
        // overwrites the first.
        while (i < declared.size() && !runtime::equalsNoCase(declared[i].name, name)) {
            ++i;
        }
        if (i == declared.size()) {
            fail(err::ParameterRejected, "the template declares no parameter " + name);
        }
        if (!declared[i].yesNo) {
            values[i] = value;
        } else if (runtime::equalsNoCase(value, "True") || runtime::equalsNoCase(value, "False")) {
            values[i] = runtime::equalsNoCase(value, "True");
        } else {
            fail(err::ParameterRejected, name + " takes True or False, not " + value);
        }
    }
    return values;
}

}  // namespace report
