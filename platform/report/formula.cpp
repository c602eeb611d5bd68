/*
 * Turns a selection formula into a tree of nodes that picks rows from one table, then evaluates
 * that tree row by row. Lexer splits the text into tokens that end in one End token. Parser walks
 * those tokens by recursive descent: OR joins AND-groups, and AND joins primaries. As it builds,
 * it checks each field against the source table and the types of each comparison. When a
 * disjunction is built, equality tests of number fields are gathered into set lookups. selectRows
 * evaluates the tree against a single frame whose row it advances, and formulaQuoted writes text
 * that the Lexer reads back unchanged.
 */
#include "platform/report/formula.h"

#include <cctype>
#include <map>
#include <utility>

#include "platform/report/nodes.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

using runtime::Variant;

// Word covers runs of letters only, and Symbol covers only the operators the lexer accepts; End
// closes every token list as its last entry.
enum class TokenKind { Field, Number, Text, Word, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    // Where the token starts in the formula text, quoted in error messages.
    std::size_t offset = 0;
};

// Every lexing and parsing error goes through here, so all of them raise FormulaRejected with a
// detail.
[[noreturn]] void reject(const std::string& detail) {
    fail(err::FormulaRejected, detail);
}

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

class Lexer {
  public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // Blanks are skipped before each token, and one End token is appended once the input runs out,
    // so the parser can always peek one token ahead.
    std::vector<Token> tokens() {
        std::vector<Token> out;
        while (true) {
            while (pos_ < text_.size() && isBlankChar(text_[pos_])) {
                ++pos_;
            }
            if (pos_ >= text_.size()) {
                out.push_back({TokenKind::End, "", pos_});
                return out;
            }
            out.push_back(next());
        }
    }

  private:
    Token next() {
        const std::size_t start = pos_;
        const char c = text_[pos_];
        // A field runs to the first closing brace, with no nesting or escape: "{a.b}" at offset 0
        // gives Field "a.b" and moves on to 5.
        if (c == '{') {
            const std::size_t close = text_.find('}', pos_);
            if (close == std::string_view::npos) {
                reject("unterminated field at " + std::to_string(start));
            }
            pos_ = close + 1;
            return {TokenKind::Field, std::string(text_.substr(start + 1, close - start - 1)), start};
        }
        if (c == '\'') {
            return text(start);
        }
        // Numbers are runs of digits only, with no sign, point or exponent, so in "1.5" the point
        // becomes an unexpected character.
        if (isDigit(c)) {
            while (pos_ < text_.size() && isDigit(text_[pos_])) {
                ++pos_;
            }
            return {TokenKind::Number, std::string(text_.substr(start, pos_ - start)), start};
        }
        if (isLetter(c)) {
            while (pos_ < text_.size() && isLetter(text_[pos_])) {
                ++pos_;
            }
            return {TokenKind::Word, std::string(text_.substr(start, pos_ - start)), start};
        }
        // Checked before the one-character symbols so that "<>" is one token; a lone "<" falls
        // through to the rejection below.
        if (text_.substr(pos_, 2) == "<>") {
            pos_ += 2;
            return {TokenKind::Symbol, "<>", start};
        }
        if (c == '(' || c == ')' || c == ',' || c == '=' || c == '>') {
            ++pos_;
            return {TokenKind::Symbol, std::string(1, c), start};
        }
        reject("unexpected character at " + std::to_string(start));
    }

    // Reads from the opening quote, and a doubled quote stands for one quote: 'Girl''s' gives
    // Girl's.
    Token text(std::size_t start) {
        std::string value;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) {
                reject("unterminated text at " + std::to_string(start));
            }
            if (text_[pos_] == '\'') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    value += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return {TokenKind::Text, value, start};
            }
            value += text_[pos_++];
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The kind of value an operand stands for; the two sides of a comparison must agree.
struct Operand {
    NodePtr node;
    ValueType type;
    // Set only for operands made from a braced field; the in-range test and a Yes/No condition
    // standing alone both require it.
    bool isField = false;
};

// Caps the recursion of primary through parentheses, so deeply nested input raises an error
// instead of exhausting the stack.
constexpr int kMaxNesting = 200;

class Parser {
  public:
    Parser(std::vector<Token> tokens, const Table& source) : tokens_(std::move(tokens)), source_(source) {}

    // Anything left before End, such as an extra closing parenthesis, is an error.
    NodePtr formula() {
        NodePtr result = disjunction();
        if (peek().kind != TokenKind::End) {
            unexpected();
        }
        return result;
    }

  private:
    // pos_ never passes the End token, because only tokens of other kinds are taken or skipped, so
    // this index stays in range.
    const Token& peek() const { return tokens_[pos_]; }
    Token take() { return tokens_[pos_++]; }
    bool atWord(std::string_view word) const {
        return peek().kind == TokenKind::Word && runtime::equalsNoCase(peek().text, word);
    }
    bool atSymbol(std::string_view symbol) const {
        return peek().kind == TokenKind::Symbol && peek().text == symbol;
    }
    void expectSymbol(std::string_view symbol) {
        if (!atSymbol(symbol)) {
            unexpected();
        }
        ++pos_;
    }
    [[noreturn]] void unexpected() const {
        const Token& t = peek();
        reject(t.kind == TokenKind::End ? std::string("unexpected end")
                                        : "unexpected '" + t.text + "' at " + std::to_string(t.offset));
    }

    // Terms joined by OR are collected in one loop, so a chain of any length needs no recursion.
    NodePtr disjunction() {
        std::vector<NodePtr> terms;
        terms.push_back(conjunction());
        while (atWord("OR")) {
            ++pos_;
            terms.push_back(conjunction());
        }
        return terms.size() == 1 ? std::move(terms.front()) : anyOf(std::move(terms));
    }

    // AND binds tighter than OR, since each OR term is one conjunction: "a OR b AND c" groups as a
    // OR (b AND c).
    NodePtr conjunction() {
        std::vector<NodePtr> terms;
        terms.push_back(primary());
        while (atWord("AND")) {
            ++pos_;
            terms.push_back(primary());
        }
        if (terms.size() == 1) {
            return std::move(terms.front());
        }
        return std::make_unique<Logical>(Logical::Kind::All, std::move(terms));
    }

    NodePtr primary() {
        if (atSymbol("(")) {
            // The depth counts open parentheses on the current path and drops back after the
            // matching close.
            if (++depth_ > kMaxNesting) {
                reject("parentheses nested too deeply");
            }
            ++pos_;
            NodePtr inner = disjunction();
            expectSymbol(")");
            --depth_;
            return inner;
        }
        Operand left = operand();
        // "in" is recognised only after a braced field; after a literal it falls through to the
        // rejection below.
        if (left.isField && atWord("in")) {
            return range(std::move(left));
        }
        if (atSymbol("=") || atSymbol("<>") || atSymbol(">")) {
            const std::string op = take().text;
            Operand right = operand();
            return comparison(op, std::move(left), std::move(right));
        }
        // With no operator, the operand must be a Yes/No field standing alone as a condition, such
        // as {t.Active}.
        if (!left.isField || left.type != ValueType::Boolean) {
            reject("a condition needs a comparison or a Yes/No field");
        }
        return std::move(left.node);
    }

    NodePtr range(Operand field) {
        ++pos_;
        if (field.type != ValueType::Date) {
            reject("\"in\" needs a date field");
        }
        Operand from = dateLiteral();
        if (!atWord("to")) {
            unexpected();
        }
        ++pos_;
        Operand to = dateLiteral();
        return std::make_unique<InRange>(std::move(field.node), std::move(from.node), std::move(to.node));
    }

    NodePtr comparison(const std::string& op, Operand left, Operand right) {
        // Both sides must have one value type, and Yes/No values never compare, so {t.id} = 'x' is
        // rejected.
        if (left.type != right.type || left.type == ValueType::Boolean) {
            reject("the two sides of '" + op + "' do not compare");
        }
        const CompareOp compareOp = op == "="    ? CompareOp::Equal
                                    : op == "<>" ? CompareOp::NotEqual
                                                 : CompareOp::Greater;
        return std::make_unique<Comparison>(compareOp, std::move(left.node), std::move(right.node));
    }

    // The word Date starts a date literal; any other word, symbol or End here is an error.
    Operand operand() {
        const Token& t = peek();
        switch (t.kind) {
            case TokenKind::Field:
                return field(take());
            case TokenKind::Number:
                return number(take());
            case TokenKind::Text:
                return {std::make_unique<Literal>(Variant(take().text)), ValueType::Text};
            case TokenKind::Word:
                if (runtime::equalsNoCase(t.text, "Date")) {
                    return dateLiteral();
                }
                break;
            default:
                break;
        }
        unexpected();
    }

    Operand field(const Token& t) {
        // The braced name must name the source table in any letter case and then one of its
        // columns. The FieldRef points at frame 0, the one frame selectRows sets up, and carries
        // that column's type.
        const auto parts = splitBracedField(t.text);
        if (!parts || !runtime::equalsNoCase(parts->table, source_.name())) {
            reject("{" + t.text + "} is not a field of " + source_.name());
        }
        const auto column = source_.findColumn(parts->column);
        if (!column) {
            reject(source_.name() + " has no column " + parts->column);
        }
        const ValueType type = source_.columns()[*column].type;
        return {std::make_unique<FieldRef>(0, *column, type), type, true};
    }

    Operand number(const Token& t) {
        // Eighteen digits stay below the largest 64-bit value, so stoll stays in range before the
        // value is held as a double.
        if (t.text.size() > 18) {
            reject("number too large: " + t.text);
        }
        return {std::make_unique<Literal>(Variant(static_cast<double>(std::stoll(t.text)))),
                ValueType::Number};
    }

    int dateArgument() {
        // At most six digits keeps stoi within int before dateLiteral checks the ranges.
        if (peek().kind != TokenKind::Number || peek().text.size() > 6) {
            reject("a date needs three whole numbers");
        }
        return std::stoi(take().text);
    }

    Operand dateLiteral() {
        if (!atWord("Date")) {
            unexpected();
        }
        ++pos_;
        expectSymbol("(");
        const int year = dateArgument();
        expectSymbol(",");
        const int month = dateArgument();
        expectSymbol(",");
        const int day = dateArgument();
        expectSymbol(")");
        // The day is checked against the month's length, so Date(2026, 4, 31) is rejected; years
        // below 100 are refused too.
        if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
            day > runtime::daysInMonth(year, month)) {
            reject("impossible date");
        }
        return {std::make_unique<Literal>(Variant(runtime::Date::fromYmd(year, month, day))),
                ValueType::Date};
    }

    static NodePtr anyOf(std::vector<NodePtr> terms);

    std::vector<Token> tokens_;
    const Table& source_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// "field = whole number" as (frame, column, value), when a term is one.
std::optional<std::pair<std::pair<std::size_t, std::size_t>, std::int64_t>> idTest(const Node& term) {
    // Accepts only an Equal comparison between a number field and a literal, on either side, so 5
    // = {t.id} counts the same as {t.id} = 5.
    const auto* comparison = dynamic_cast<const Comparison*>(&term);
    if (comparison == nullptr || comparison->op() != CompareOp::Equal) {
        return std::nullopt;
    }
    const auto* field = dynamic_cast<const FieldRef*>(&comparison->left());
    const auto* literal = dynamic_cast<const Literal*>(&comparison->right());
    if (field == nullptr || literal == nullptr) {
        field = dynamic_cast<const FieldRef*>(&comparison->right());
        literal = dynamic_cast<const Literal*>(&comparison->left());
    }
    if (field == nullptr || literal == nullptr || field->binding().type != ValueType::Number) {
        return std::nullopt;
    }
    const auto key = std::make_pair(field->binding().index, field->binding().column);
    // The literal's double is truncated toward zero to make the 64-bit key.
    return std::make_pair(key, static_cast<std::int64_t>(literal->value().toDouble()));
}

// OR of several terms; the "field = n" tests of each field are gathered into one set lookup.
NodePtr Parser::anyOf(std::vector<NodePtr> terms) {
    // Keyed by frame and column, so "{t.id}=1 OR {t.id}=2 OR {t.x}=3" yields two InSet nodes, and
    // repeated values collapse. The sets go after the other terms in key order, so the terms no
    // longer follow the text's order.
    std::map<std::pair<std::size_t, std::size_t>, std::unordered_set<std::int64_t>> sets;
    std::vector<NodePtr> others;
    for (NodePtr& term : terms) {
        if (const auto test = idTest(*term)) {
            sets[test->first].insert(test->second);
        } else {
            others.push_back(std::move(term));
        }
    }
    for (auto& [key, values] : sets) {
        others.push_back(std::make_unique<InSet>(key.first, key.second, std::move(values)));
    }
    // When every term was an id test of one field, that single InSet stands in for the Logical.
    if (others.size() == 1) {
        return std::move(others.front());
    }
    return std::make_unique<Logical>(Logical::Kind::Any, std::move(others));
}

}  // namespace

std::optional<BracedField> splitBracedField(std::string_view inside) {
    // Splitting at the last dot keeps earlier dots in the table name: "a.b.c" gives table "a.b"
    // and column "c".
    const std::size_t dot = inside.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    BracedField field{runtime::Trim(inside.substr(0, dot)), runtime::Trim(inside.substr(dot + 1))};
    if (field.table.empty() || field.column.empty()) {
        return std::nullopt;
    }
    return field;
}

NodePtr parseSelectionFormula(std::string_view formula, const Table& source) {
    // A blank formula gives no tree, and selectRows then selects every row.
    if (runtime::Trim(formula).empty()) {
        return nullptr;
    }
    return Parser(Lexer(formula).tokens(), source).formula();
}

std::vector<std::size_t> selectRows(const Node* formula, const Table& source) {
    std::vector<std::size_t> rows;
    rows.reserve(source.rowCount());
    RunValues run;
    EvalContext context;
    context.run = &run;
    // One frame sits at index 0, the index every FieldRef from field() uses; only its row changes
    // from one iteration to the next.
    context.frames.push_back(Frame{&source, 0, {}, 0, 0});
    for (std::size_t row = 0; row < source.rowCount(); ++row) {
        context.frames.front().row = row;
        if (formula == nullptr || isTrue(formula->evaluate(context))) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Each quote is doubled, so Girl's becomes 'Girl''s', which the lexer reads back as Girl's.
std::string formulaQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c;
        if (c == '\'') {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace report
