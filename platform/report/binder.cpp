/*
 * Resolves names while a template is checked. It holds the lookup tables, the declared parameters
 * and a stack of sources that callers push with enter and pop with leave, along with the band and
 * line set before each expression. Every failure raises through fail and names the current line.
 */
#include "platform/report/binder.h"

#include <utility>

#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

Binder::Binder(std::vector<NamedTable> lookups, std::vector<std::string> parameterNames)
    : lookups_(std::move(lookups)), parameterNames_(std::move(parameterNames)) {}

FieldBinding Binder::resolveField(const std::string& qualifier, const std::string& column) const {
    // Lookup aliases are tried first and bare names never reach them. An alias that shares a
    // source's table name hides that source, and a matched alias that lacks the column fails at
    // once instead of trying the sources.
    for (std::size_t i = 0; i < lookups_.size() && !qualifier.empty(); ++i) {
        if (runtime::equalsNoCase(lookups_[i].name, qualifier)) {
            const auto found = lookups_[i].table->findColumn(column);
            if (!found) {
                fail(err::DatabaseUnreadable, "line " + std::to_string(line_) + ": " +
                                                  lookups_[i].table->name() + " has no column " + column);
            }
            return {true, i, *found, lookups_[i].table->columns()[*found].type};
        }
    }
    bool qualifierKnown = qualifier.empty();
    // Frames are searched from the innermost outwards. With a qualifier, only frames whose table
    // has that name are searched, so a known table that lacks the column reaches the column error
    // below rather than the unknown-source one.
    for (std::size_t i = frames_.size(); i-- > 0;) {
        if (!qualifier.empty() && !runtime::equalsNoCase(frames_[i]->name(), qualifier)) {
            continue;
        }
        qualifierKnown = true;
        if (const auto found = frames_[i]->findColumn(column)) {
            return {false, i, *found, frames_[i]->columns()[*found].type};
        }
    }
    if (!qualifierKnown) {
        reject("unknown source " + qualifier);
    }
    const std::string where = frames_.empty() ? std::string("the report") : frames_.back()->name();
    fail(err::DatabaseUnreadable,
         "line " + std::to_string(line_) + ": " + where + " has no column " + column);
}

std::size_t Binder::resolveParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameterNames_.size(); ++i) {
        if (runtime::equalsNoCase(parameterNames_[i], name)) {
            return i;
        }
    }
    reject("parameter @" + name + " is not declared");
}

void Binder::requireRows() const {
    // A page band, or a place with no source entered, has no current row to count or sum.
    if (band_ == BandKind::PageBand || frames_.empty()) {
        reject("count() and sums need rows around them, not a page band");
    }
}

void Binder::requireBand(BandKind band) const {
    if (band_ != band) {
        reject(band == BandKind::PageBand ? "page numbers belong in a page header or footer"
                                          : "continued() belongs in a group's or child's header");
    }
}

void Binder::reject(const std::string& message) const {
    fail(err::TemplateInvalid, "line " + std::to_string(line_) + ": " + message);
}

}  // namespace report
