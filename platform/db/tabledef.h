#pragma once
// Table definitions: what TableDefs report of a table (fields in definition order with type, size,
// attributes, default and empty-text rule; named indexes) and how new tables, fields and indexes are created.
//
// A definition either describes a table of a database file ("attached", from Database::TableDefs) or is being
// built ("new", from Database::CreateTableDef, TableDef::CreateField, TableDef::CreateIndex). Appending a new
// field or index to an attached table changes the file at once; appending a new table definition to
// Database::TableDefs() creates the table with its fields and indexes. On an attached field, setting
// DefaultValue or AllowZeroLength changes the file at once; Type, Size and Attributes are fixed once
// appended.
//
// Names are matched without regard to letter case everywhere.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_type.h"

namespace db {

namespace detail {
class Connection;
struct TableDefState;
}  // namespace detail

class FieldDef {
  public:
    FieldDef() = default;
    explicit FieldDef(std::string name, FieldType type = FieldType::Text, int size = 0);
    // A Long field with the AutoIncrField attribute.
    static FieldDef autoNumber(std::string name);

    const std::string& Name() const { return name_; }
    FieldType Type() const { return type_; }
    // Characters of a Text field (255 when none was given); 0 for the other types.
    int Size() const;
    int Attributes() const { return attributes_; }
    bool isAutoNumber() const { return (attributes_ & AutoIncrField) != 0; }
    // The default as an expression text: "" none, "\"\"" the empty text, "0", "No", "\"abc\"".
    const std::string& DefaultValue() const { return defaultValue_; }
    // Whether the field accepts the empty text (Text and Memo); a new field accepts it.
    bool AllowZeroLength() const { return allowZeroLength_; }
    bool Required() const { return false; }

    // Setters return the field so that a definition reads as one expression. Type, Size and Attributes raise
    // 3219 on an attached field; DefaultValue and AllowZeroLength on an attached field change the file.
    FieldDef& setType(FieldType type);
    FieldDef& setSize(int size);
    FieldDef& setAttributes(int attributes);
    FieldDef& setDefaultValue(std::string expression);
    FieldDef& setAllowZeroLength(bool allow);

  private:
    friend class FieldDefs;
    std::string name_;
    FieldType type_ = FieldType::Text;
    int size_ = 0;
    int attributes_ = 0;
    std::string defaultValue_;
    bool allowZeroLength_ = true;
    std::shared_ptr<detail::TableDefState> table_;  // set when the field belongs to a table in a file
};

class IndexDef {
  public:
    IndexDef() = default;
    explicit IndexDef(std::string name);

    const std::string& Name() const { return name_; }
    bool Unique() const { return unique_; }
    bool Primary() const { return primary_; }
    // The indexed fields as the definition names them: "ScoutID", several separated by ';'.
    const std::string& Fields() const { return fields_; }

    IndexDef& setUnique(bool unique);
    IndexDef& setPrimary(bool primary);  // a primary index is also unique
    IndexDef& setFields(std::string fields);

    std::vector<std::string> fieldNames() const;

  private:
    std::string name_;
    bool unique_ = false;
    bool primary_ = false;
    std::string fields_;
};

// A table's fields in definition order.
class FieldDefs {
  public:
    int Count() const;
    FieldDef operator()(int index) const;              // 3265 out of range
    FieldDef operator()(std::string_view name) const;  // 3265 unknown
    // Adds a new field: on an attached table the column is added to the file (3191 when the name exists).
    void Append(const FieldDef& field);
    std::vector<FieldDef> all() const;

  private:
    friend class TableDef;
    explicit FieldDefs(std::shared_ptr<detail::TableDefState> table) : table_(std::move(table)) {}
    FieldDef linked(FieldDef field) const;
    std::shared_ptr<detail::TableDefState> table_;
};

// A table's named indexes.
class IndexDefs {
  public:
    int Count() const;
    IndexDef operator()(int index) const;              // 3265
    IndexDef operator()(std::string_view name) const;  // 3265
    // Adds a new index: on an attached table the index is created in the file (3284 when the name exists).
    void Append(const IndexDef& index);
    std::vector<IndexDef> all() const;

  private:
    friend class TableDef;
    explicit IndexDefs(std::shared_ptr<detail::TableDefState> table) : table_(std::move(table)) {}
    std::shared_ptr<detail::TableDefState> table_;
};

class TableDef {
  public:
    // A new, empty definition that belongs to no file yet (Database::CreateTableDef gives the same).
    explicit TableDef(std::string name);

    const std::string& Name() const;
    FieldDefs Fields() const { return FieldDefs(state_); }
    FieldDef Fields(int index) const { return Fields()(index); }
    FieldDef Fields(std::string_view name) const { return Fields()(name); }
    IndexDefs Indexes() const { return IndexDefs(state_); }

    FieldDef CreateField(std::string name, FieldType type = FieldType::Text, int size = 0) const;
    IndexDef CreateIndex(std::string name) const;

    bool isAttached() const;

  private:
    friend class TableDefCollection;
    explicit TableDef(std::shared_ptr<detail::TableDefState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TableDefState> state_;
};

// The tables of a database file (the layer's own metadata table is not listed).
class TableDefCollection {
  public:
    int Count() const;
    TableDef operator()(int index) const;              // 3265
    TableDef operator()(std::string_view name) const;  // 3265
    // Whether the file has a table of that name (any letter case).
    bool contains(std::string_view name) const;
    // Creates the table of a new definition with its fields and indexes (3010 when a table of that name
    // exists).
    void Append(const TableDef& table);
    std::vector<TableDef> all() const;

  private:
    friend class Database;
    TableDefCollection(std::shared_ptr<detail::Connection> connection, std::vector<std::string> names);
    std::shared_ptr<detail::Connection> connection_;
    std::vector<std::string> names_;
};

}  // namespace db
