/*
 * Turns the tokens of one expression into a node tree by recursive descent, with one method per
 * precedence level. From loosest to tightest the levels are OR, AND, NOT, one comparison, & joins,
 * + and -, unary minus, then values. Each level parses its tighter neighbour and loops while its
 * own operator follows. An expression therefore stops at the first token no level accepts, and
 * leaves that token on the cursor. Calls parse their arguments before the name is resolved, and
 * every syntax error goes through the cursor's fail.
 */
#include "platform/report/expression_parser.h"

#include <array>
#include <utility>

#include "platform/report/nodes.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

using runtime::Variant;

// Bounds nested expression() calls. These happen at the top level, inside parentheses and for each
// function argument.
constexpr int kMaxNesting = 100;

struct ComparisonSymbol {
    std::string_view symbol;
    CompareOp op;
};

constexpr std::array<ComparisonSymbol, 6> kComparisons = {{{"=", CompareOp::Equal},
                                                           {"<>", CompareOp::NotEqual},
                                                           {"<", CompareOp::Less},
                                                           {">", CompareOp::Greater},
                                                           {"<=", CompareOp::LessEqual},
                                                           {">=", CompareOp::GreaterEqual}}};

class ExpressionParser {
  public:
    explicit ExpressionParser(TokenCursor& cursor) : cursor_(cursor) {}

    NodePtr expression() {
        // The outermost call is depth 1, so 99 nested parentheses parse and the 100th fails.
        if (++depth_ > kMaxNesting) {
            cursor_.fail("expression nested too deeply");
        }
        NodePtr result = disjunction();
        --depth_;
        return result;
    }

  private:
    NodePtr disjunction() {
        std::vector<NodePtr> terms;
        terms.push_back(conjunction());
        while (cursor_.acceptWord("OR")) {
            terms.push_back(conjunction());
        }
        // A single term is returned as it is, so a plain value gets no Logical wrapper.
        return terms.size() == 1 ? std::move(terms.front())
                                 : std::make_unique<Logical>(Logical::Kind::Any, std::move(terms));
    }

    NodePtr conjunction() {
        std::vector<NodePtr> terms;
        terms.push_back(negation());
        while (cursor_.acceptWord("AND")) {
            terms.push_back(negation());
        }
        return terms.size() == 1 ? std::move(terms.front())
                                 : std::make_unique<Logical>(Logical::Kind::All, std::move(terms));
    }

    NodePtr negation() {
        // NOT binds looser than comparisons: NOT a = b negates the whole comparison, and NOT NOT x
        // nests two negations.
        if (cursor_.acceptWord("NOT")) {
            return std::make_unique<Negation>(negation());
        }
        return comparison();
    }

    NodePtr comparison() {
        NodePtr left = concatenation();
        // At most one comparison is taken, so in a = b = c the second = is left for the caller.
        for (const auto& c : kComparisons) {
            if (cursor_.acceptSymbol(c.symbol)) {
                return std::make_unique<Comparison>(c.op, std::move(left), concatenation());
            }
        }
        return left;
    }

    NodePtr concatenation() {
        std::vector<NodePtr> parts;
        parts.push_back(additive());
        while (cursor_.acceptSymbol("&")) {
            parts.push_back(additive());
        }
        return parts.size() == 1 ? std::move(parts.front())
                                 : std::make_unique<Concatenation>(std::move(parts));
    }

    NodePtr additive() {
        NodePtr left = unary();
        while (cursor_.atSymbol("+") || cursor_.atSymbol("-")) {
            // Left-associative: a - b + c builds (a - b) + c. The operator is the first character
            // of the symbol token just taken.
            const char op = cursor_.take().text[0];
            left = std::make_unique<Arithmetic>(op, std::move(left), unary());
        }
        return left;
    }

    NodePtr unary() {
        if (cursor_.acceptSymbol("-")) {
            // Unary minus is built as zero minus the operand, so -5 evaluates as 0 - 5. It binds
            // tighter than + and &, and --x nests twice.
            return std::make_unique<Arithmetic>('-', std::make_unique<Literal>(Variant(0)), unary());
        }
        return primary();
    }

    NodePtr primary() {
        const TemplateToken token = cursor_.peek();
        switch (token.type) {
            case TokenType::Number:
                cursor_.take();
                return std::make_unique<Literal>(numberValue(token));
            case TokenType::Text:
                cursor_.take();
                return std::make_unique<Literal>(Variant(token.text));
            case TokenType::Parameter:
                cursor_.take();
                return std::make_unique<ParameterRef>(token.text);
            case TokenType::Name:
                cursor_.take();
                // A Name token is always qualified: a dot and then a column word must follow it.
                cursor_.expectSymbol(".");
                return std::make_unique<FieldRef>(token.text, columnName());
            case TokenType::Word:
                cursor_.take();
                return word(token.text);
            case TokenType::Symbol:
                if (cursor_.acceptSymbol("(")) {
                    // Parentheses only group: the inner tree is returned with no node of its own.
                    NodePtr inner = expression();
                    cursor_.expectSymbol(")");
                    return inner;
                }
                break;
            default:
                break;
        }
        cursor_.fail("expected a value");
    }

    static Variant numberValue(const TemplateToken& token) {
        // Whole numbers under ten characters become int values. So 123 stays an int, while 12.5 or
        // 1234567890 take the token's own number value.
        if (token.text.find('.') == std::string::npos && token.text.size() < 10) {
            return Variant(std::stoi(token.text));
        }
        return Variant(token.number);
    }

    std::string columnName() {
        const TemplateToken& token = cursor_.take();
        if (token.type != TokenType::Word) {
            cursor_.fail("expected a column name after '.'");
        }
        return token.text;
    }

    NodePtr word(const std::string& text) {
        // true and false match in any case and are tested before the call and dot checks, so they
        // never name a function or column.
        if (runtime::equalsNoCase(text, "true") || runtime::equalsNoCase(text, "false")) {
            return std::make_unique<Literal>(Variant(runtime::equalsNoCase(text, "true")));
        }
        if (cursor_.acceptSymbol("(")) {
            return call(text);
        }
        if (cursor_.acceptSymbol(".")) {
            return std::make_unique<FieldRef>(text, columnName());
        }
        // A bare word is a column with no table name, left for binding to resolve.
        return std::make_unique<FieldRef>("", text);
    }

    std::vector<NodePtr> arguments() {
        std::vector<NodePtr> args;
        // An immediate ) gives an empty list for f(). Otherwise the arguments are full expressions
        // separated by commas.
        if (cursor_.acceptSymbol(")")) {
            return args;
        }
        do {
            args.push_back(expression());
        } while (cursor_.acceptSymbol(","));
        cursor_.expectSymbol(")");
        return args;
    }

    NodePtr call(const std::string& name) {
        std::vector<NodePtr> args = arguments();
        // The special names are tried before the function table, so they win over a table function
        // of the same name.
        if (NodePtr special = specialCall(name, args)) {
            return special;
        }
        const FunctionDef* function = findFunction(name);
        if (function == nullptr) {
            cursor_.fail("unknown function " + name + "()");
        }
        const int count = static_cast<int>(args.size());
        // A negative maxArguments means no upper limit.
        if (count < function->minArguments ||
            (function->maxArguments >= 0 && count > function->maxArguments)) {
            cursor_.fail("wrong number of arguments to " + name + "()");
        }
        return std::make_unique<FunctionCall>(*function, std::move(args));
    }

    // The functions that read the run, the page or the rows around them rather than their arguments.
    NodePtr specialCall(const std::string& name, std::vector<NodePtr>& args) {
        struct Context {
            std::string_view name;
            ContextValue::Kind kind;
        };
        static constexpr std::array<Context, 5> kContext = {{{"page", ContextValue::Kind::Page},
                                                             {"pages", ContextValue::Kind::PageCount},
                                                             {"title", ContextValue::Kind::Title},
                                                             {"printdate", ContextValue::Kind::PrintDate},
                                                             {"continued", ContextValue::Kind::Continued}}};
        // Names compare without regard to case, so PAGE() and page() give the same node; none of
        // these takes an argument.
        for (const auto& c : kContext) {
            if (runtime::equalsNoCase(name, c.name)) {
                expectArguments(name, args, 0);
                return std::make_unique<ContextValue>(c.kind);
            }
        }
        if (runtime::equalsNoCase(name, "count")) {
            expectArguments(name, args, 0);
            // count() has no operand; it counts the rows of the current scope.
            return std::make_unique<Aggregate>(Aggregate::Kind::Count, nullptr);
        }
        for (const auto& [word, kind] :
             {std::pair{"sum", Aggregate::Kind::Sum}, std::pair{"runningsum", Aggregate::Kind::RunningSum}}) {
            if (runtime::equalsNoCase(name, word)) {
                expectArguments(name, args, 1);
                return std::make_unique<Aggregate>(kind, std::move(args.front()));
            }
        }
        // No special name matched, so the caller looks the name up in the function table.
        return nullptr;
    }

    void expectArguments(const std::string& name, const std::vector<NodePtr>& args, std::size_t count) const {
        if (args.size() != count) {
            cursor_.fail("wrong number of arguments to " + name + "()");
        }
    }

    TokenCursor& cursor_;
    int depth_ = 0;
};

}  // namespace

NodePtr parseExpression(TokenCursor& cursor) {
    return ExpressionParser(cursor).expression();
}

}  // namespace report
