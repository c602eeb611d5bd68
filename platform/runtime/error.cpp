/*
 * Maps each error number to its message and builds the RuntimeError that carries both.
 * errorDescription looks the number up in a fixed table. The one-argument constructor and
 * raise(int) take their text from that table, while the two-argument forms keep the caller's text
 * and never consult it. Both raise overloads always throw, so code after a call to either never
 * runs.
 */
#include "platform/runtime/error.h"

#include <map>

namespace runtime {

std::string errorDescription(int number) {
    // A function-local static map, built on the first call and shared afterwards; C++ initialises
    // it once even when several threads make that first call together.
    static const std::map<int, std::string> descriptions = {
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::TypeMismatch, "Type mismatch"},
        {err::BadFileNameOrNumber, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::InputPastEndOfFile, "Input past end of file"},
        {err::PathFileAccessError, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectVariableNotSet, "Object variable not set"},
        {err::InvalidUseOfNull, "Invalid use of Null"},
        {err::InvalidPropertyValue, "Invalid property value"},
        {err::CancelPressed, "Cancel was selected."},
        {err::GeneralDatabaseError, "Database error."},
        {err::UpdateWithoutAddNew, "Update or CancelUpdate without AddNew or Edit."},
        {err::NoCurrentRecord, "No current record."},
        {err::DuplicateKey,
         "The changes you requested were not successful because they would create duplicate values."},
        {err::DbFileNotFound, "Couldn't find file."},
        {err::DiskFull, "Not enough space on disk."},
        {err::ReadOnlySet, "Can't update. Database or object is read-only."},
        {err::TableExists, "Table already exists."},
        {err::NoTransaction, "You tried to commit or rollback without first beginning a transaction."},
        {err::DiskError, "Disk or network error."},
        {err::NotAValidPath, "Not a valid path."},
        {err::FileLocked, "Couldn't open the file; it is locked or you need permission."},
        {err::TooFewParameters, "Too few parameters."},
        {err::CannotExecuteSelect, "Cannot execute a select query."},
        {err::SyntaxErrorInExpression, "Syntax error in query expression."},
        {err::SyntaxErrorInFind, "Syntax error in find expression."},
        {err::NoSuchTable, "Couldn't find the input table or query."},
        {err::CharactersAfterEnd, "Characters found after end of SQL statement."},
        {err::FieldTooSmall, "The field is too small to accept the amount of data you attempted to add."},
        {err::FieldNotUpdatable, "Field can't be updated."},
        {err::RecordDeleted, "Record is deleted."},
        {err::FieldDefinedTwice, "Can't define field more than once."},
        {err::InvalidOperation, "Invalid operation."},
        {err::OperationNotSupported, "Operation is not supported for this type of object."},
        {err::DatabaseExists, "Database already exists."},
        {err::ItemNotFound, "Item not found in this collection."},
        {err::IndexExists, "Index already exists."},
        {err::RequiredField, "The field cannot contain a Null value."},
        {err::ZeroLengthString, "Field can't be a zero-length string."},
        {err::UnrecognisedFormat, "Unrecognized database format."},
        {err::TableDoesNotExist, "Table does not exist."},
        {err::ObjectInvalid, "Object invalid or no longer set."},
        {err::ConversionError, "Data type conversion error."},
        {err::ReportTemplateNotFound, "Report template not found"},
        {err::ReportTemplateInvalid, "Report template invalid"},
        {err::ReportFormulaRejected, "Selection formula rejected"},
        {err::ReportSortFieldRejected, "Sort field rejected"},
        {err::ReportParameterRejected, "Parameter field rejected"},
        {err::ReportDataUnreadable, "Report data unreadable"},
        {err::ReportTextFileUnreadable, "Report text file unreadable"},
        {err::ReportOutputFailed, "Report output failed"},
    };
    auto it = descriptions.find(number);
    // Any number absent from the table, for example 0, falls back to the generic
    // application-defined text rather than raising.
    return it != descriptions.end() ? it->second : "Application-defined or object-defined error";
}

// Delegates so the looked-up text becomes what() and description(), while the number is kept
// separately for number().
RuntimeError::RuntimeError(int number) : RuntimeError(number, errorDescription(number)) {}

// The description is stored by std::runtime_error; number_ is what CarryOn records when it catches
// the error.
RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// Throws in both overloads, which is what lets them be declared [[noreturn]]; a caller can use
// raise where a function would otherwise need a return.
void raise(int number) {
    throw RuntimeError(number);
}

// The given text replaces the table's, so the same number can carry a more specific message.
void raise(int number, const std::string& description) {
    throw RuntimeError(number, description);
}

}  // namespace runtime
