#pragma once
// What a transfer file ("Import/Export File") carries: the scouts' and adults' person tables and every table
// that holds rows of one person, with the columns a person's history rows are copied by. The export and the
// import copy in opposite directions with these same descriptions.
#include <span>
#include <string_view>
#include <vector>

namespace quill {

enum class PersonKind { Scout, Adult };

// Columns of a history row that are written together. An optional run is written only when its first column
// holds a value (hours, an end date, a dated bridge slot); otherwise its columns stay empty in the copy.
struct CopiedColumns {
    std::vector<std::string_view> names;
    bool optional = false;
};

struct HistoryTable {
    std::string_view name;
    std::string_view ownerColumn;  // the owner's person ID: ID, or ScoutID for the requirements
    std::vector<CopiedColumns> columns;
    // Columns whose empty value (Null) is written as the empty text: lookups compare the requirements'
    // Category with "", so a Null there would hide the row.
    std::vector<std::string_view> emptyTextForNull;
};

std::string_view PersonTable(PersonKind kind);

// The history tables of a kind in the order they are copied: 21 for a scout, 7 for an adult.
std::span<const HistoryTable> HistoryTables(PersonKind kind);

// The 30 tables of a new transfer file, in the order they are made.
std::span<const std::string_view> TransferFileTables();

}  // namespace quill
