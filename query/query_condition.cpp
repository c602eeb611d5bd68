/*
 * Turns one picked item, quantifier and value into a SQL condition and the line shown for it.
 * buildCondition finds the item's ConditionRule and reduces the quantifier to a positive, negative
 * or Contains test. It then dispatches on the rule's form: dates go to dateCondition, the numeric
 * forms to numberCondition and the text forms to textCondition. Conditions on per-person tables
 * become IN or NOT IN subselects on the person table of the query's kind. A choice the rule cannot
 * express, such as an unparsed date or number, gives no condition at all.
 */
#include "query/query_condition.h"

#include <span>
#include <string_view>

#include "platform/db/sql_quote.h"
#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"
#include "query/condition_rules.h"
#include "query/query_kinds.h"

namespace query {

namespace {

using enum ConditionForm;

enum class Test { Positive, Negative, Contains };

// "=" tests for the value, "Contains" for the value anywhere where the item has that form, anything else for
// the opposite of "=".
Test testOf(const ConditionRule& rule, const std::string& quantifier) {
    // Example: "<" on a text item is Negative, so it becomes NOT(... = ...); "Contains" on a rule
    // without hasContains is Negative too.
    if (quantifier == "=") {
        return Test::Positive;
    }
    if (quantifier == "Contains" && rule.hasContains) {
        return Test::Contains;
    }
    return Test::Negative;
}

std::string bracketed(std::string_view table) {
    return "[" + std::string(table) + "]";
}

std::string columnOf(const ConditionRule& rule) {
    if (rule.table.empty()) {
        return std::string(rule.column);
    }
    return bracketed(rule.table) + "." + std::string(rule.column);
}

// The condition of a column form: the value compared with "=" (or matched by LIKE), NOT before it for the
// negative test.
std::string columnCondition(const ConditionRule& rule, Test test, std::string_view equals,
                            const std::string& value, char quote) {
    if (test == Test::Contains) {
        return "(" + columnOf(rule) + " LIKE " + db::sqlLikeContains(value, quote) + ")";
    }
    const std::string positive =
        "(" + columnOf(rule) + std::string(equals) + db::sqlQuoted(value, quote) + ")";
    // NOT is joined straight onto the bracketed condition, as NOT(...); a Contains test is never
    // negated here.
    return test == Test::Negative ? "NOT" + positive : positive;
}

// Whether the person's ID is (or, for the negative test, is not) among the owners of the rows of a
// per-person table that meet the inner condition.
std::string subSelect(QueryMode queryMode, std::string_view table, Test test, const std::string& inner) {
    // Only the negative test becomes NOT IN; Positive and Contains both test membership. Example
    // with person table P and table T: ([P].ID IN (SELECT [T].ID FROM [T] WHERE inner)), so T's ID
    // column is matched against the person's ID.
    const std::string membership = test == Test::Negative ? ".ID NOT IN (SELECT " : ".ID IN (SELECT ";
    return "(" + bracketed(personTableOf(queryMode)) + membership + bracketed(table) + ".ID FROM " +
           bracketed(table) + " WHERE " + inner + "))";
}

std::string namedRowCondition(QueryMode queryMode, const ConditionRule& rule, Test test,
                              std::string_view equals, const std::string& value, char quote) {
    const std::string column = "(" + columnOf(rule) + ")";
    // The inner test stays positive even for the negative quantifier; NOT IN around the whole
    // subselect carries the negation, so it means no matching row rather than a row that differs.
    const std::string inner = test == Test::Contains
                                  ? column + " LIKE " + db::sqlLikeContains(value, quote)
                                  : column + std::string(equals) + db::sqlQuoted(value, quote);
    return subSelect(queryMode, rule.table, test, inner);
}

std::string completedAwardCondition(QueryMode queryMode, const ConditionRule& rule, Test test,
                                    const std::string& value) {
    const std::string table = bracketed(rule.table);
    // The award name is always double-quoted and only rows with Status 'Complete' count; Contains
    // here matches the exact name, since subSelect treats it as membership.
    const std::string inner =
        "(" + table + ".Name)=" + db::sqlQuoted(value, '"') + " AND (" + table + ".Status)='Complete'";
    return subSelect(queryMode, rule.table, test, inner);
}

// The slot of a bridge in the bridge row, 1 to 5; 0 for a text that names none of the five.
int bridgeSlot(std::string_view bridge) {
    const std::span<const std::string_view> bridges = bridgeNames();
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        if (bridges[i] == bridge) {
            // Example: the third name in bridgeNames gives slot 3, so the condition tests Status3.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::optional<std::string> bridgeCondition(QueryMode queryMode, const ConditionRule& rule, Test test,
                                           const std::string& value) {
    const int slot = bridgeSlot(value);
    // A text naming no bridge gives no condition, so Add adds nothing.
    if (slot == 0) {
        return std::nullopt;
    }
    const std::string inner =
        "((" + bracketed(rule.table) + ".Status" + std::to_string(slot) + ")='Complete')";
    const std::string positive = subSelect(queryMode, rule.table, Test::Positive, inner);
    // Unlike the named rows, the negative test wraps NOT around the IN subselect instead of using
    // NOT IN.
    return test == Test::Negative ? "NOT" + positive : positive;
}

bool isComparison(std::string_view quantifier) {
    return quantifier == "=" || quantifier == "<>" || quantifier == "<" || quantifier == ">";
}

// The number as it stands bare in the statement; nothing for a text that is not one.
std::optional<std::string> bareNumber(const std::string& value) {
    if (!runtime::isNumericText(value)) {
        return std::nullopt;
    }
    return runtime::Trim(value);
}

std::optional<std::string> bareYesNo(const std::string& value) {
    const std::string word = runtime::Trim(value);
    if (!runtime::equalsNoCase(word, "Yes") && !runtime::equalsNoCase(word, "No")) {
        return std::nullopt;
    }
    // The word keeps the case it was typed in; only its spelling is checked without regard to
    // case.
    return word;
}

std::string vehicleCondition(const ConditionRule& rule, const std::string& quantifier,
                             const std::string& number) {
    const std::string table = bracketed(rule.table);
    const auto vehicle = [&](char slot) {
        // Example: quantifier > and number 4 give, for slot 1, ([T].VType1<>'' AND
        // [T].VCapacity1>4); either of the two vehicles meeting it is enough.
        return "(" + table + ".VType" + slot + "<>'' AND " + table + ".VCapacity" + slot + quantifier +
               number + ")";
    };
    return "(" + vehicle('1') + " OR " + vehicle('2') + ")";
}

std::string amountCondition(const ConditionRule& rule, Test test, const std::string& number) {
    const std::string table = bracketed(rule.table);
    // Only equality is tested: any quantifier testOf maps to Negative, such as < or >, gives the
    // NOT form, meaning neither amount equals the number.
    const std::string positive =
        "((" + table + ".finAmountD=" + number + ") OR (" + table + ".finAmountW=" + number + "))";
    return test == Test::Negative ? "NOT" + positive : positive;
}

std::optional<std::string> dateCondition(QueryMode queryMode, const ConditionRule& rule, Test test,
                                         const std::string& quantifier, runtime::Date date) {
    const std::string literal = db::sqlDate(date);
    if (rule.form == DatedRow) {
        // The quantifier only chooses between having a row on the date and having none.
        const Test rowTest = test == Test::Positive ? Test::Positive : Test::Negative;
        return subSelect(queryMode, rule.table, rowTest, "(" + columnOf(rule) + ")=" + literal);
    }
    // Outside DatedRow, a date accepts only the four comparison quantifiers; Contains or anything
    // else gives no condition.
    if (!isComparison(quantifier)) {
        return std::nullopt;
    }
    const std::string column =
        rule.form == ComparedDateInParens ? "(" + columnOf(rule) + ")" : columnOf(rule);
    return "(" + column + quantifier + literal + ")";
}

std::optional<std::string> numberCondition(const ConditionRule& rule, Test test,
                                           const std::string& quantifier, const std::string& value) {
    const std::optional<std::string> number = bareNumber(value);
    if (!number) {
        return std::nullopt;
    }
    // Amount is handled before the quantifier check, so it accepts any quantifier, while Vehicle
    // and plain numbers need one of the four comparisons.
    if (rule.form == Amount) {
        return amountCondition(rule, test, *number);
    }
    if (!isComparison(quantifier)) {
        return std::nullopt;
    }
    if (rule.form == Vehicle) {
        return vehicleCondition(rule, quantifier, *number);
    }
    return "(" + columnOf(rule) + quantifier + *number + ")";
}

std::optional<std::string> textCondition(QueryMode queryMode, const ConditionRule& rule, Test test,
                                         const std::string& value) {
    switch (rule.form) {
        case CompletedAward:
            return completedAwardCondition(queryMode, rule, test, value);
        case Bridge:
            return bridgeCondition(queryMode, rule, test, value);
        case NamedRowTight:
            return namedRowCondition(queryMode, rule, test, "=", value, '\'');
        case NamedRowSpaced:
            return namedRowCondition(queryMode, rule, test, " = ", value, '\'');
        case NamedRowDoubleQuoted:
            return namedRowCondition(queryMode, rule, test, "=", value, '"');
        case ColumnDoubleQuoted:
            return columnCondition(rule, test, "=", value, '"');
        case ColumnSingleTight:
            return columnCondition(rule, test, "=", value, '\'');
        case ColumnSingleSpaced:
            return columnCondition(rule, test, " = ", value, '\'');
        case ColumnYesNo: {
            const std::optional<std::string> word = bareYesNo(value);
            if (!word) {
                return std::nullopt;
            }
            const std::string positive = "(" + columnOf(rule) + "=" + *word + ")";
            return test == Test::Negative ? "NOT" + positive : positive;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<QueryCondition> buildCondition(QueryMode queryMode, const ConditionChoice& choice,
                                             const std::string& spareField) {
    if (choice.item.empty() || choice.quantifier.empty()) {
        return std::nullopt;
    }
    const std::optional<ConditionRule> rule = findConditionRule(queryMode, choice.item, spareField);
    if (!rule) {
        return std::nullopt;
    }
    const Test test = testOf(*rule, choice.quantifier);
    if (takesDate(*rule)) {
        // For date items, the date box text is trimmed and parsed in US form, and the value box
        // text is ignored.
        const std::optional<runtime::Date> date = runtime::Date::parseUs(runtime::Trim(choice.date));
        if (!date) {
            return std::nullopt;
        }
        std::optional<std::string> sql = dateCondition(queryMode, *rule, test, choice.quantifier, *date);
        if (!sql) {
            return std::nullopt;
        }
        // A date line has no spaces and shows the parsed date written back in US form; other lines
        // separate item, quantifier and value with single spaces, as in Age = 12.
        return QueryCondition{std::move(*sql), choice.item + choice.quantifier + date->toUs()};
    }
    std::optional<std::string> sql =
        rule->form == ComparedNumber || rule->form == Vehicle || rule->form == Amount
            ? numberCondition(*rule, test, choice.quantifier, choice.value)
            : textCondition(queryMode, *rule, test, choice.value);
    if (!sql) {
        return std::nullopt;
    }
    return QueryCondition{std::move(*sql), choice.item + " " + choice.quantifier + " " + choice.value};
}

}  // namespace query
