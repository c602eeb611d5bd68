/*
 * Gives the data-bound list and combo one way to read their entries: readEntries asks the row
 * source's rowsOf for the single ListField column and turns each row's value into text. Both
 * controls refill when their own row source reports opening, and both design-time rowSource calls
 * set the list field and BoundColumn together.
 */
#include "platform/forms/db_list.h"

#include "platform/forms/data_control.h"

namespace forms {

std::optional<std::vector<std::string>> RowSourced::readEntries() const {
    // With no row source or an empty ListField, there are no entries to read, so ReFill leaves the
    // current items.
    if (rowSource_ == nullptr || listField_.empty()) {
        return std::nullopt;
    }
    const auto rows = rowSource_->rowsOf({listField_});
    if (!rows) {
        return std::nullopt;
    }
    std::vector<std::string> entries;
    entries.reserve(rows->size());
    for (const auto& row : *rows) {
        // Only one field was requested, so each row holds exactly one value.
        entries.push_back(row.front().toText());
    }
    return entries;
}

DBList::DBList(Form* form, std::string name, int index)
    : ListBox(form, ControlKind::DBList, std::move(name), index) {}

void DBList::SetText(const std::string& text) {
    int found = -1;
    // An empty text skips the search, leaving found at -1 and clearing the selection; otherwise
    // the first exact match is selected.
    for (int i = 0; i < ListCount() && !text.empty(); ++i) {
        if (List(i) == text) {
            found = i;
            break;
        }
    }
    SetListIndex(found);
}

void DBList::ReFill() {
    if (auto entries = readEntries()) {
        replaceItems(*entries);
    }
}

void DBList::dataControlOpened(DataControl& source) {
    if (&source == rowSource_) {
        ReFill();
    }
}

DBList& DBList::rowSource(DataControl& source, std::string listField) {
    rowSource_ = &source;
    // BoundColumn starts as the list field; SetBoundColumn can change it afterwards.
    boundColumn_ = listField;
    listField_ = std::move(listField);
    return *this;
}

DBCombo::DBCombo(Form* form, std::string name, int index)
    : ComboBox(form, ControlKind::DBCombo, std::move(name), index) {}

void DBCombo::ReFill() {
    if (auto entries = readEntries()) {
        replaceItems(*entries);
    }
}

void DBCombo::dataControlOpened(DataControl& source) {
    if (&source == rowSource_) {
        ReFill();
    }
}

DBCombo& DBCombo::rowSource(DataControl& source, std::string listField) {
    rowSource_ = &source;
    boundColumn_ = listField;
    listField_ = std::move(listField);
    return *this;
}

}  // namespace forms
