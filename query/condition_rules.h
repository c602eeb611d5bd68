#pragma once
// The items a query can test, per record kind, in the order they are recognised: the first rule whose item
// matches the chosen text builds the condition.
#include <optional>
#include <string_view>

namespace query {

// How a rule turns a quantifier and a value into SQL. Sub-select forms test whether the person is among the
// owners of matching rows of a per-person table; column forms test a column of the queried row itself.
enum class ConditionForm {
    CompletedAward,        // the person holds the award named by the value with Status 'Complete'
    Bridge,                // the bridge named by the value is complete in the person's bridge row
    NamedRowTight,         // a history row whose column equals 'value'
    NamedRowSpaced,        // the same, written "= 'value'"
    NamedRowDoubleQuoted,  // the same, written ="value"
    DatedRow,              // a history row on the date
    ColumnDoubleQuoted,    // (column="value")
    ColumnSingleTight,     // (column='value')
    ColumnSingleSpaced,    // (column = 'value')
    ColumnYesNo,           // (column=Yes)
    ComparedDate,          // (column<#date#)
    ComparedDateInParens,  // ((column)<#date#)
    ComparedNumber,        // (column<5)
    Vehicle,               // either vehicle has a type and a capacity that compares true
    Amount,                // the deposit or the withdrawal amount equals the number
};

struct ConditionRule {
    std::string_view item;  // "" stands for the scouts' spare field, whose caption is a setting
    ConditionForm form;
    std::string_view table;   // the table the form names; "" for a column without a table name
    std::string_view column;  // the tested column; unused by the award, bridge, vehicle and amount forms
    bool hasContains = false;
};

// The rule of an item for a record kind; nothing when the kind has no such item. The spare-field rule
// answers to the text of spareField.
std::optional<ConditionRule> findConditionRule(int queryMode, std::string_view item,
                                               std::string_view spareField);

// The table whose ID a sub-select of the kind tests: "Scout - Personal" or "Adult - Personal".
std::string_view personTableOf(int queryMode);

}  // namespace query
