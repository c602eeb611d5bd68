/*
 * Implements table definitions over one shared TableDefState: a TableDef, the FieldDefs and
 * IndexDefs views it hands out, and the fields those views return all hold the same shared_ptr, so
 * a change made through one is seen by the others. While the state has no connection, appends and
 * setters edit only the in-memory layout. Once TableDefCollection::Append creates the table and
 * sets the connection, field and index appends and default or zero-length changes are also written
 * to the file through asOneUnit. Appends call reload first so their duplicate checks see the
 * file's current layout, and every lookup by name in TableDefCollection builds a fresh attached
 * state.
 */
#include "platform/db/tabledef.h"

#include <algorithm>

#include "platform/db/connection.h"
#include "platform/db/identifier.h"
#include "platform/db/metadata.h"
#include "platform/db/table_changes.h"
#include "platform/db/tabledef_state.h"
#include "platform/runtime/error.h"

namespace db {

using detail::TableDefState;

namespace {

// Returns a copy of the item; an index below 0 or at or past the end raises ItemNotFound, e.g.
// index 3 of three items.
template <class Item>
Item itemAt(const std::vector<Item>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    return items[static_cast<std::size_t>(index)];
}

// The layout lookups give a pointer that is null for an unknown name, and null raises
// ItemNotFound.
template <class Item>
const Item& itemNamed(const Item* item) {
    if (item == nullptr) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    return *item;
}

}  // namespace

// Replaces the whole layout with the connection's kept copy, found by the current name; a new
// definition has no connection, so its unsaved edits are left as they are.
void detail::TableDefState::reload() {
    if (connection != nullptr) {
        layout = *connection->keptDefinitions().layout(layout.name);
    }
}

// ---- FieldDef

FieldDef::FieldDef(std::string name, FieldType type, int size)
    : name_(std::move(name)), type_(type), size_(size) {}

// Only the type and the attribute are set; the default and the zero-length rule keep their
// new-field values.
FieldDef FieldDef::autoNumber(std::string name) {
    FieldDef field(std::move(name), FieldType::Long);
    field.attributes_ = AutoIncrField;
    return field;
}

// The stored size is kept for every type, e.g. a Long built with size 10 reports 0, and a Text
// field with size 0 reports DefaultTextSize.
int FieldDef::Size() const {
    if (type_ != FieldType::Text) {
        return 0;
    }
    return size_ > 0 ? size_ : DefaultTextSize;
}

// Type, size and attributes of a field in a file are fixed.
static void requireNotInFile(const std::shared_ptr<TableDefState>& table) {
    if (table != nullptr && table->isAttached()) {
        runtime::raise(runtime::err::InvalidOperation);
    }
}

// Raises only when the field is linked to an attached table; the change lands in this copy alone,
// not in the table's layout.
FieldDef& FieldDef::setType(FieldType type) {
    requireNotInFile(table_);
    type_ = type;
    return *this;
}

FieldDef& FieldDef::setSize(int size) {
    requireNotInFile(table_);
    size_ = size;
    return *this;
}

FieldDef& FieldDef::setAttributes(int attributes) {
    requireNotInFile(table_);
    attributes_ = attributes;
    return *this;
}

// Updates this copy, then the table's own copy (found by name) so fields handed out later carry
// the default, then on an attached table writes the change to the file as one unit.
FieldDef& FieldDef::setDefaultValue(std::string expression) {
    defaultValue_ = std::move(expression);
    if (table_ != nullptr) {
        FieldDef& stored = *table_->layout.field(name_);
        stored.defaultValue_ = defaultValue_;
        if (table_->isAttached()) {
            table_->connection->asOneUnit(
                [&] { detail::changeDefault(*table_->connection, table_->layout, stored); });
        }
    }
    return *this;
}

// Same order as setDefaultValue: this copy, the table's stored copy, then the file when attached.
FieldDef& FieldDef::setAllowZeroLength(bool allow) {
    allowZeroLength_ = allow;
    if (table_ != nullptr) {
        FieldDef& stored = *table_->layout.field(name_);
        stored.allowZeroLength_ = allow;
        if (table_->isAttached()) {
            table_->connection->asOneUnit(
                [&] { detail::changeZeroLengthRule(*table_->connection, table_->layout, stored); });
        }
    }
    return *this;
}

// ---- IndexDef

IndexDef::IndexDef(std::string name) : name_(std::move(name)) {}

IndexDef& IndexDef::setUnique(bool unique) {
    unique_ = unique;
    return *this;
}

// Setting primary forces unique, but clearing it leaves unique as it was: setPrimary(true) then
// setPrimary(false) still reports Unique true.
IndexDef& IndexDef::setPrimary(bool primary) {
    primary_ = primary;
    unique_ = unique_ || primary;
    return *this;
}

IndexDef& IndexDef::setFields(std::string fields) {
    fields_ = std::move(fields);
    return *this;
}

// Splits Fields on ';', strips leading spaces and +/- signs and trailing spaces, passes each piece
// through unbracketed and drops empty pieces, e.g. "A; -B;" gives "A" and "B".
std::vector<std::string> IndexDef::fieldNames() const {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The <= lets the piece after the last ';' be read even when it is empty; an empty Fields
    // gives one empty piece and no names.
    while (start <= fields_.size()) {
        // find gives npos when no ';' follows, and min clamps it to the end of the text.
        std::size_t end = std::min(fields_.find(';', start), fields_.size());
        std::string name = fields_.substr(start, end - start);
        // An all-blank piece makes find_first_not_of return npos, and erasing from 0 to npos
        // empties it.
        name.erase(0, name.find_first_not_of(" +-"));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) {
            names.push_back(std::string(detail::unbracketed(name)));
        }
        // After the last piece, end is the text size, so start passes it and the loop stops.
        start = end + 1;
    }
    return names;
}

// ---- FieldDefs

int FieldDefs::Count() const {
    return static_cast<int>(table_->layout.fields.size());
}

// The fields handed out know their table, so that their DefaultValue and AllowZeroLength setters reach it;
// the table's own copies do not, which keeps the state free of reference cycles.
FieldDef FieldDefs::linked(FieldDef field) const {
    field.table_ = table_;
    return field;
}

FieldDef FieldDefs::operator()(int index) const {
    return linked(itemAt(table_->layout.fields, index));
}

FieldDef FieldDefs::operator()(std::string_view name) const {
    return linked(itemNamed(table_->layout.field(name)));
}

// Reloads first so that a field another definition object added already counts as a duplicate; the
// file is changed before the layout, so a failing file change leaves the layout without the field.
void FieldDefs::Append(const FieldDef& field) {
    table_->reload();
    if (table_->layout.field(field.Name()) != nullptr) {
        runtime::raise(runtime::err::FieldDefinedTwice);
    }
    FieldDef stored = field;
    // The table's own copy carries no link back to the state.
    stored.table_ = nullptr;
    if (table_->isAttached()) {
        table_->connection->asOneUnit([&] { detail::addField(*table_->connection, table_->layout, stored); });
    }
    table_->layout.fields.push_back(stored);
}

std::vector<FieldDef> FieldDefs::all() const {
    std::vector<FieldDef> fields;
    for (const FieldDef& field : table_->layout.fields) {
        fields.push_back(linked(field));
    }
    return fields;
}

// ---- IndexDefs

int IndexDefs::Count() const {
    return static_cast<int>(table_->layout.indexes.size());
}

// Index copies carry no link to the table, so their setters change nothing stored.
IndexDef IndexDefs::operator()(int index) const {
    return itemAt(table_->layout.indexes, index);
}

IndexDef IndexDefs::operator()(std::string_view name) const {
    return itemNamed(table_->layout.index(name));
}

// Same order as field Append: reload, duplicate check, file change when attached, then the layout.
void IndexDefs::Append(const IndexDef& index) {
    table_->reload();
    if (table_->layout.index(index.Name()) != nullptr) {
        runtime::raise(runtime::err::IndexExists);
    }
    if (table_->isAttached()) {
        table_->connection->asOneUnit([&] { detail::addIndex(*table_->connection, table_->layout, index); });
    }
    table_->layout.indexes.push_back(index);
}

std::vector<IndexDef> IndexDefs::all() const {
    return table_->layout.indexes;
}

// ---- TableDef

TableDef::TableDef(std::string name) : state_(std::make_shared<TableDefState>()) {
    state_->layout.name = std::move(name);
}

const std::string& TableDef::Name() const {
    return state_->layout.name;
}

// The field belongs to no table until it is passed to Fields().Append.
FieldDef TableDef::CreateField(std::string name, FieldType type, int size) const {
    return FieldDef(std::move(name), type, size);
}

IndexDef TableDef::CreateIndex(std::string name) const {
    return IndexDef(std::move(name));
}

bool TableDef::isAttached() const {
    return state_->isAttached();
}

// ---- TableDefCollection

TableDefCollection::TableDefCollection(std::shared_ptr<detail::Connection> connection,
                                       std::vector<std::string> names)
    : connection_(std::move(connection)), names_(std::move(names)) {}

int TableDefCollection::Count() const {
    return static_cast<int>(names_.size());
}

// Goes through the name, so each positional lookup also reads the file.
TableDef TableDefCollection::operator()(int index) const {
    return (*this)(itemAt(names_, index));
}

// Each call builds a new state, so two lookups of one table give independent definitions that
// share only the connection; reload is what lets one see the other's appends.
TableDef TableDefCollection::operator()(std::string_view name) const {
    detail::ReadTogether read(*connection_);
    auto stored = detail::findTable(*connection_, detail::unbracketed(name));
    if (!stored) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    auto state = std::make_shared<TableDefState>();
    state->connection = connection_;
    state->layout = *connection_->keptDefinitions().layout(*stored);
    return TableDef(state);
}

bool TableDefCollection::contains(std::string_view name) const {
    return detail::findTable(*connection_, detail::unbracketed(name)).has_value();
}

// A definition already attached, whether appended before or taken from a file, counts as existing;
// the connection is set only after createTable succeeds, and since the state is shared, fields and
// views taken from this definition become attached with it.
void TableDefCollection::Append(const TableDef& table) {
    if (table.isAttached() || detail::findTable(*connection_, table.Name())) {
        runtime::raise(runtime::err::TableExists);
    }
    connection_->asOneUnit([&] { detail::createTable(*connection_, table.state_->layout); });
    table.state_->connection = connection_;
    names_.push_back(table.Name());
}

// One name lookup, and so one read of the file, per table.
std::vector<TableDef> TableDefCollection::all() const {
    std::vector<TableDef> tables;
    for (const std::string& name : names_) {
        tables.push_back((*this)(name));
    }
    return tables;
}

}  // namespace db
