#pragma once
// The items a query can test, per record kind, in the order they are recognised: the first rule whose item
// matches the chosen text builds the condition.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "query/query_kinds.h"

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
std::optional<ConditionRule> findConditionRule(QueryMode queryMode, std::string_view item,
                                               std::string_view spareField);

// The items of a record kind, the spare field's item under its caption; none for a kind outside 1 to 8.
std::vector<std::string> itemsOf(QueryMode queryMode, std::string_view spareField);

// The quantifiers an item offers, in this order: "=", "<>", then "Contains" where the item has a contains
// form, or "<" and ">" where the quantifier compares a date or a number.
std::vector<std::string> quantifiersOf(const ConditionRule& rule);

// Whether the item's value is a date, taken from the date field.
bool takesDate(const ConditionRule& rule);

// The five bridges in the order of their slots in the bridge row.
std::span<const std::string_view> bridgeNames();

// The table whose ID a sub-select of the kind tests: "Scout - Personal" or "Adult - Personal".
std::string_view personTableOf(QueryMode queryMode);

}  // namespace query
