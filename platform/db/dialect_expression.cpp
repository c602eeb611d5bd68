// Expressions of the dialect, loosest binding first: OR, AND, NOT, comparisons (= <> < > <= >=, LIKE, IS
// NULL, IN), & joining texts, signs, and the primaries (literals, names, function calls, parentheses,
// sub-selects).
#include <algorithm>
#include <array>

#include "platform/db/dialect_parser.h"
#include "platform/db/sql_quote.h"

namespace db::dialect {

namespace {

// Caps the recursion depth that Nesting counts, so deeply nested parentheses, NOT chains or sign
// chains fail as a syntax error instead of exhausting the stack.
constexpr int kMaxNesting = 200;

// Words of the dialect's grammar: never a bare name.
constexpr std::array kReservedWords = {
    "AND",   "AS",     "ASC",    "BETWEEN", "BY",    "DESC",   "DISTINCT", "DISTINCTROW", "FALSE",
    "FROM",  "GROUP",  "HAVING", "IN",      "INNER", "INTO",   "IS",       "JOIN",        "LEFT",
    "LIKE",  "NO",     "NOT",    "NULL",    "OFF",   "ON",     "OR",       "ORDER",       "OUTER",
    "RIGHT", "SELECT", "SET",    "TRUE",    "UNION", "VALUES", "WHERE",    "YES",
};
constexpr std::array kYesWords = {"TRUE", "YES", "ON"};
constexpr std::array kNoWords = {"FALSE", "NO", "OFF"};
constexpr std::array kAggregateFunctions = {"SUM", "COUNT", "AVG", "MIN", "MAX"};
constexpr std::array<std::string_view, 6> kComparisons = {"=", "<>", "<", ">", "<=", ">="};
// A bound number is a Long: nine digits always fit.
constexpr std::size_t kMaxBoundDigits = 9;

template <std::size_t N>
bool isOneOf(const Token& token, const std::array<const char*, N>& words) {
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return token.isWord(word); });
}

bool isReserved(const Token& token) {
    return isOneOf(token, kReservedWords);
}

// The dialect's & treats Null as the empty text; SQLite's || would give Null.
std::string nullAsEmpty(const std::string& sql) {
    return "IFNULL(" + sql + ",'')";
}

}  // namespace

// Counts one more level; when the limit is passed, the count is undone before fail() so the depth
// stays balanced.
Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
    if (++parser_.depth_ > kMaxNesting) {
        --parser_.depth_;
        parser_.fail();
    }
}

// The depth guard sits here and on the self-recursive NOT and sign rules; parentheses, IN lists
// and function arguments come back through expression and so are counted here.
Expression Parser::expression() {
    Nesting nesting(*this);
    Expression result = conjunction();
    while (acceptWord("OR")) {
        result = {result.sql + " OR " + conjunction().sql};
    }
    return result;
}

Expression Parser::conjunction() {
    Expression result = negation();
    while (acceptWord("AND")) {
        result = {result.sql + " AND " + negation().sql};
    }
    return result;
}

Expression Parser::negation() {
    if (!acceptWord("NOT")) {
        return comparison();
    }
    Nesting nesting(*this);
    return {"NOT " + negation().sql};
}

Expression Parser::comparison() {
    Expression left = concatenation();
    const Token& next = peek();
    if (next.kind == TokenKind::Symbol &&
        std::find(kComparisons.begin(), kComparisons.end(), next.text) != kComparisons.end()) {
        const std::string op = take().text;
        // A number is bound only on the right of a comparison whose left side is a name, so ID=5
        // becomes ID = ? with 5 recorded, while 5=ID keeps its literal.
        if (left.column && bindsNextNumber()) {
            return {left.sql + " " + op + " " + boundNumber()};
        }
        return {left.sql + " " + op + " " + concatenation().sql};
    }
    if (acceptWord("IS")) {
        const bool negated = acceptWord("NOT");
        expectWord("NULL");
        return {left.sql + (negated ? " IS NOT NULL" : " IS NULL")};
    }
    // NOT is taken here only when LIKE or IN follows it; a NOT before anything else is left where
    // it is.
    const bool negated = peek().isWord("NOT") && (peek(1).isWord("LIKE") || peek(1).isWord("IN"));
    if (negated) {
        take();
    }
    if (acceptWord("LIKE")) {
        // LIKE becomes a call to the registered wildlike function, so the dialect's * ? # and set
        // wildcards apply and % and _ stay plain.
        const std::string call = "wildlike(" + left.sql + ", " + concatenation().sql + ")";
        return {negated ? "NOT " + call : call};
    }
    if (acceptWord("IN")) {
        return {left.sql + (negated ? " NOT IN " : " IN ") + inList()};
    }
    return left;
}

bool Parser::bindsNextNumber() const {
    const Token& number = peek();
    // Only runs of at most nine plain digits bind, which keeps std::stoi within int; a number
    // followed by & stays a literal, because the right side is then a concatenation and not the
    // number alone.
    return bindNumbers_ && number.kind == TokenKind::Number && number.text.size() <= kMaxBoundDigits &&
           std::all_of(number.text.begin(), number.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           !peek(1).isSymbol("&");
}

std::string Parser::boundNumber() {
    // The position is the count of ?s emitted so far, so the caller's ?s and the bound numbers
    // share one numbering, which withBoundNumbers later follows.
    boundNumbers_.push_back({placeholders_++, std::stoi(take().text)});
    return "?";
}

Expression Parser::concatenation() {
    Expression first = signedTerm();
    if (!peek().isSymbol("&")) {
        return first;
    }
    // Operands are wrapped only once a & is seen, so a lone term keeps its Null.
    std::string sql = nullAsEmpty(first.sql);
    while (acceptSymbol("&")) {
        sql += " || " + nullAsEmpty(signedTerm().sql);
    }
    return {sql};
}

Expression Parser::signedTerm() {
    if (!peek().isSymbol("-") && !peek().isSymbol("+")) {
        return primary();
    }
    Nesting nesting(*this);
    const std::string sign = take().text;
    const std::string operand = signedTerm().sql;
    // "- -5", never "--5": SQLite would read the rest of the line as a comment.
    const bool signedOperand = operand.front() == '-' || operand.front() == '+';
    return {sign + (signedOperand ? " " : "") + operand};
}

Expression Parser::primary() {
    const Token& token = peek();
    switch (token.kind) {
        case TokenKind::Text:
            // Text is requoted through sqlQuoted, so its content is never read as SQL.
            return {sqlQuoted(take().text), true};
        case TokenKind::Number:
            return {take().text, true};
        case TokenKind::Date:
            return {"'" + take().text + "'", true};
        case TokenKind::Name:
            return qualifiedName();
        case TokenKind::Symbol:
            if (token.isSymbol("(")) {
                return parenthesised();
            }
            // A ? is accepted only where placeholders are allowed; anywhere else it falls through
            // to fail().
            if (token.isSymbol("?") && placeholdersAllowed_) {
                ++placeholders_;
                return {take().text, true};  // bound in order of appearance: the rewrite keeps that order
            }
            break;
        case TokenKind::Word:
            // True, Yes and On become -1, and False, No and Off become 0, the stored Yes/No
            // values.
            if (isOneOf(token, kYesWords) || isOneOf(token, kNoWords)) {
                const bool yes = isOneOf(take(), kYesWords);
                return {yes ? "-1" : "0", true};
            }
            if (acceptWord("NULL")) {
                return {"NULL", true};
            }
            // A non-reserved word followed by ( is a function call; any other word is read as a
            // name, and namePart fails on a reserved one.
            if (!isReserved(token) && peek(1).isSymbol("(")) {
                return functionCall();
            }
            return qualifiedName();
        case TokenKind::End:
            break;
    }
    fail();
}

Expression Parser::parenthesised() {
    expectSymbol("(");
    std::string inner;
    if (peek().isWord("SELECT")) {
        inner = renderSelect(selectQuery(false), false);
    } else {
        inner = expression().sql;
    }
    expectSymbol(")");
    return {"(" + inner + ")"};
}

std::string Parser::inList() {
    // peek(1) looks past the opening parenthesis: IN (SELECT ...) is rendered as a sub-select, and
    // anything else as a list of one or more expressions.
    if (peek(1).isWord("SELECT")) {
        return parenthesised().sql;
    }
    expectSymbol("(");
    std::vector<std::string> items;
    do {
        items.push_back(expression().sql);
    } while (acceptSymbol(","));
    expectSymbol(")");
    return "(" + commaList(items) + ")";
}

Expression Parser::functionCall() {
    const Token name = take();
    expectSymbol("(");
    std::vector<std::string> arguments;
    // A star is accepted only as the sole argument, and an empty list is allowed for calls without
    // arguments.
    if (acceptSymbol("*")) {
        arguments.emplace_back("*");
    } else if (!peek().isSymbol(")")) {
        do {
            arguments.push_back(expression().sql);
        } while (acceptSymbol(","));
    }
    expectSymbol(")");
    // IsNull(x) is rewritten as (x IS NULL) and needs exactly one argument that is not a star;
    // every other function name is passed through as written.
    if (name.isWord("IsNull")) {
        if (arguments.size() != 1 || arguments.front() == "*") {
            fail();
        }
        return {"(" + arguments.front() + " IS NULL)"};
    }
    if (isOneOf(name, kAggregateFunctions)) {
        sawAggregate_ = true;
    }
    return {name.text + "(" + commaList(arguments) + ")"};
}

Expression Parser::qualifiedName() {
    std::string sql = namePart();
    // A dot joins parts only when a name follows it, so Table.Field is read as one qualified name.
    while (peek().isSymbol(".") && atName(1)) {
        take();
        sql += "." + namePart();
    }
    return {sql, true, true};
}

bool Parser::atName(std::size_t ahead) const {
    const Token& token = peek(ahead);
    // A non-reserved word counts as a name, so unbracketed names that are not grammar words are
    // accepted.
    return token.kind == TokenKind::Name || (token.kind == TokenKind::Word && !isReserved(token));
}

std::string Parser::namePart() {
    if (!atName()) {
        fail();
    }
    return take().text;
}

}  // namespace db::dialect
