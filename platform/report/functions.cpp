#include "platform/report/functions.h"

#include <array>
#include <string>

#include "platform/report/text_fit.h"
#include "platform/report/values.h"
#include "platform/runtime/format.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

using runtime::Variant;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// ifempty(value, instead): the value, or instead when it is Null or "".
Variant ifEmpty(const Arguments& a) {
    return isBlank(a[0]) ? a[1] : a[0];
}

// iif(condition, then, else)
Variant ifThenElse(const Arguments& a) {
    return isTrue(a[0]) ? a[1] : a[2];
}

// Adds a part after the ones before it, separated; an empty part is left out.
void addPart(std::string& out, const std::string& separator, std::string_view part) {
    if (part.empty()) {
        return;
    }
    if (!out.empty()) {
        out += separator;
    }
    out += part;
}

// join(separator, part, ...): the parts that are not empty, separated.
Variant join(const Arguments& a) {
    std::string out;
    for (std::size_t i = 1; i < a.size(); ++i) {
        addPart(out, a[0].toText(), a[i].toText());
    }
    return out;
}

// joinlines(separator, text): the text's lines that are not blank, trimmed and separated - a multi-line
// address on one line.
Variant joinLines(const Arguments& a) {
    const std::string text = a[1].toText();
    std::string out;
    for (std::string_view line : textLines(text)) {
        addPart(out, a[0].toText(), runtime::Trim(line));
    }
    return out;
}

// initial(text): its first character ("Anne" -> "A").
Variant initial(const Arguments& a) {
    return runtime::Left(runtime::Trim(a[0].toText()), 1);
}

Variant trim(const Arguments& a) {
    return runtime::Trim(a[0].toText());
}

// date(value): "3/5/2026"; Null prints empty.
Variant shortDate(const Arguments& a) {
    return runtime::Format(a[0], "m/d/yyyy");
}

// longdate(value): "Thursday, March 5, 2026".
Variant longDate(const Arguments& a) {
    return runtime::Format(a[0], "Long Date");
}

// monthyear(value): "March 2026".
Variant monthYear(const Arguments& a) {
    if (isBlank(a[0])) {
        return std::string();
    }
    const runtime::Date d = a[0].toDate();
    return std::string(kMonthNames[static_cast<std::size_t>(d.month() - 1)]) + " " + std::to_string(d.year());
}

// money(value): "$1,234.50", negatives "($25.00)"; Null prints empty.
Variant money(const Arguments& a) {
    return isBlank(a[0]) ? Variant(std::string()) : Variant(runtime::Format(a[0].toCurrency(), "Currency"));
}

// number(value): "1.5", "12" - no trailing zeros; Null prints empty.
Variant number(const Arguments& a) {
    return isBlank(a[0]) ? Variant(std::string()) : Variant(a[0].toCurrency().toPlainText());
}

// yesno(value): "Yes" or "No".
Variant yesNo(const Arguments& a) {
    return std::string(isTrue(a[0]) ? "Yes" : "No");
}

// caption(value, key1, caption1, key2, caption2, ..., [otherwise]): the caption of the key the value equals.
Variant caption(const Arguments& a) {
    std::size_t i = 1;
    for (; i + 1 < a.size(); i += 2) {
        if (compareValues(a[0], CompareOp::Equal, a[i])) {
            return a[i + 1];
        }
    }
    return i < a.size() ? a[i] : Variant(std::string());
}

// rank(value, first, second, ...): 1 for the first value listed, 2 for the second, and after the last for any
// value not listed; orders by a fixed list.
Variant rank(const Arguments& a) {
    std::size_t i = 1;
    for (; i < a.size(); ++i) {
        if (compareValues(a[0], CompareOp::Equal, a[i])) {
            break;
        }
    }
    return static_cast<int>(i);
}

constexpr std::array<FunctionDef, 14> kFunctions = {{
    {"ifempty", 2, 2, ifEmpty},
    {"iif", 3, 3, ifThenElse},
    {"join", 2, -1, join},
    {"joinlines", 2, 2, joinLines},
    {"initial", 1, 1, initial},
    {"trim", 1, 1, trim},
    {"date", 1, 1, shortDate},
    {"longdate", 1, 1, longDate},
    {"monthyear", 1, 1, monthYear},
    {"money", 1, 1, money},
    {"number", 1, 1, number},
    {"yesno", 1, 1, yesNo},
    {"caption", 3, -1, caption},
    {"rank", 2, -1, rank},
}};

}  // namespace

const FunctionDef* findFunction(std::string_view name) {
    for (const FunctionDef& f : kFunctions) {
        if (runtime::equalsNoCase(f.name, name)) {
            return &f;
        }
    }
    return nullptr;
}

}  // namespace report
