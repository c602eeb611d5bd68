#pragma once
// The numbers of the database API: field type codes and attribute bits (as TableDefs report them and the
// updater sets), the Execute option, the kinds of record set and the edit state of a record set.
namespace db {

enum class FieldType : int {
    YesNo = 1,
    Long = 4,  // also the AutoNumber, with the AutoIncrField attribute
    Money = 5,
    Number = 7,
    DateTime = 8,
    Text = 10,
    Memo = 12,
};

// Attributes bit of an AutoNumber field: the database assigns it, IDs only grow.
inline constexpr int AutoIncrField = 16;

// Size of a Text field created without one.
inline constexpr int DefaultTextSize = 255;

// Execute option: run the statement as a whole and raise its error (a failing row undoes the statement).
inline constexpr int FailOnError = 128;

// The kinds of record set OpenRecordset can open. Default: a table for a bare table name, a dynaset for a
// SELECT.
enum class RecordsetType : int { Default = 0, Table = 1, Dynaset = 2 };

// What a record set has pending (the data control asks before it stores its bound fields).
enum class EditMode : int { None = 0, InProgress = 1, Add = 2 };

}  // namespace db
