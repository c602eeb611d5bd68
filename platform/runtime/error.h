#pragma once
// Numbered errors: every failure in the program travels as a RuntimeError carrying the number a window shows
// ("Error Encountered - 3021").
#include <stdexcept>
#include <string>

namespace runtime {

// The one table of numbers the program raises or relies on.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectVariableNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int CancelPressed = 32755;  // a file dialog asked to report Cancel as an error

// Database engine
inline constexpr int GeneralDatabaseError = 3000;  // SQLite failed in a way no other number names
inline constexpr int UpdateWithoutAddNew = 3020;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int DbFileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnlySet = 3027;
inline constexpr int TableExists = 3010;
inline constexpr int NoTransaction = 3034;
inline constexpr int DiskError = 3043;
inline constexpr int NotAValidPath = 3044;
inline constexpr int FileLocked = 3051;
inline constexpr int TooFewParameters = 3061;
inline constexpr int CannotExecuteSelect = 3065;
inline constexpr int SyntaxErrorInExpression = 3075;
inline constexpr int SyntaxErrorInFind = 3077;
inline constexpr int NoSuchTable = 3078;
inline constexpr int CharactersAfterEnd = 3142;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int FieldNotUpdatable = 3164;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int InvalidOperation = 3219;
inline constexpr int OperationNotSupported = 3251;
inline constexpr int DatabaseExists = 3204;
inline constexpr int ItemNotFound = 3265;
inline constexpr int IndexExists = 3284;
inline constexpr int RequiredField = 3314;
inline constexpr int ZeroLengthString = 3315;
inline constexpr int UnrecognisedFormat = 3343;
inline constexpr int TableDoesNotExist = 3376;
inline constexpr int ObjectInvalid = 3420;
inline constexpr int ConversionError = 3421;

// Report engine (the windows show only the number: "Report Error - 29001")
inline constexpr int ReportTemplateNotFound = 29001;    // not in the current folder, or a name with a path
inline constexpr int ReportTemplateInvalid = 29002;     // syntax or unknown item in a template
inline constexpr int ReportFormulaRejected = 29003;     // selection formula: syntax, names or types
inline constexpr int ReportSortFieldRejected = 29004;   // sort field: form or unknown column
inline constexpr int ReportParameterRejected = 29005;   // malformed, or not declared by the template
inline constexpr int ReportDataUnreadable = 29006;      // no database, or a table or column missing
inline constexpr int ReportTextFileUnreadable = 29007;  // a text data file exists but cannot be read
inline constexpr int ReportOutputFailed = 29008;        // the preview or output backend failed
}  // namespace err

// The standard description of a number ("No current record."); "Application-defined error" when unknown.
std::string errorDescription(int number);

class RuntimeError : public std::runtime_error {
  public:
    explicit RuntimeError(int number);
    RuntimeError(int number, const std::string& description);
    int number() const noexcept { return number_; }
    std::string description() const { return what(); }

  private:
    int number_;
};

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const std::string& description);

}  // namespace runtime
