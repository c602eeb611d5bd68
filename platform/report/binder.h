#pragma once
// Resolves the names of a template's expressions against the sources of a run, once the columns are known:
// a column of the current source or of a source around it, a column of a one-row lookup, a parameter.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/report/table.h"

namespace report {

// Where an expression stands decides which context functions it may use.
enum class BandKind { Body, Heading, PageBand };  // Heading: a group's or a child's header

struct FieldBinding {
    bool lookup = false;
    std::size_t index = 0;  // the frame (outermost 0) or the lookup
    std::size_t column = 0;
    ValueType type = ValueType::Text;
};

struct NamedTable {
    std::string name;  // a lookup's alias
    const Table* table = nullptr;
};

class Binder {
  public:
    Binder(std::vector<NamedTable> lookups, std::vector<std::string> parameterNames);

    // The sources in scope, outermost first, and where the next expressions stand.
    void enter(const Table* table) { frames_.push_back(table); }
    void leave() { frames_.pop_back(); }
    void setBand(BandKind band) { band_ = band; }
    void setLine(int line) { line_ = line; }

    // A bare name is looked up from the innermost source outwards; a qualified one names a lookup alias or
    // the table of a source. An unknown column raises 29006, an unknown qualifier 29002.
    FieldBinding resolveField(const std::string& qualifier, const std::string& column) const;
    std::size_t resolveParameter(const std::string& name) const;
    // count(), sum() and running sums need rows around them; page numbers need a page band; continued() a
    // group's or child's header.
    void requireRows() const;
    void requireBand(BandKind band) const;

    [[noreturn]] void reject(const std::string& message) const;

  private:
    std::vector<NamedTable> lookups_;
    std::vector<std::string> parameterNames_;
    std::vector<const Table*> frames_;
    BandKind band_ = BandKind::Body;
    int line_ = 0;
};

}  // namespace report
