#pragma once
// The parser that rewrites the dialect into SQLite text as it reads it. Statements are in
// dialect_statement.cpp, SELECT queries in dialect_select.cpp, expressions in dialect_expression.cpp.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dialect.h"
#include "platform/db/dialect_tokens.h"

namespace db::dialect {

// One translated expression. A name or a literal is atomic: it needs no parentheses before a COLLATE.
struct Expression {
    std::string sql;
    bool atomic = false;
    bool column = false;  // a column name, qualified or not
};

// A SELECT as read, each part already in SQLite text.
struct SelectQuery {
    bool distinct = false;
    std::vector<std::string> columns;
    std::string intoTable;  // SELECT ... INTO: the target as written, else empty
    std::string intoFile;   // ... IN 'file': the file, else empty
    std::string from;
    std::string firstTable;      // the first table as the query names it (its alias when it has one)
    std::string firstTableName;  // the first table's own name as written
    std::string where;
    std::vector<std::string> orderBy;
    bool aggregate = false;  // reads Sum(), Count(), ...: one row, no row order to keep
};

class Parser {
  public:
    // Whether a whole number compared with a column is written into the SQLite text or bound.
    enum class Numbers { Written, Bound };
    explicit Parser(std::vector<Token> tokens, Numbers numbers = Numbers::Written)
        : tokens_(std::move(tokens)), bindNumbers_(numbers == Numbers::Bound) {}

    TranslatedStatement statement();
    std::string condition();

  private:
    // Reading tokens.
    const Token& peek(std::size_t ahead = 0) const;
    Token take();
    bool acceptWord(std::string_view keyword);
    bool acceptSymbol(std::string_view symbol);
    void expectWord(std::string_view keyword);
    void expectSymbol(std::string_view symbol);
    void expectEnd() const;
    [[noreturn]] void fail() const;

    // Statements.
    TranslatedStatement selectStatement();
    TranslatedStatement insertStatement();
    TranslatedStatement updateStatement();
    TranslatedStatement deleteStatement();
    TranslatedStatement dropStatement();
    void fillFromSelect(TranslatedStatement& statement, const SelectQuery& query) const;
    std::string tableName();
    std::string fileName();
    std::vector<std::string> columnList();

    // SELECT queries.
    SelectQuery selectQuery(bool intoAllowed);
    std::string selectColumn();
    void fromClause(SelectQuery& query);
    std::string tableReference(SelectQuery& query, bool first);
    std::string orderTerm();

    // Expressions, loosest binding first.
    Expression expression();
    Expression conjunction();
    Expression negation();
    Expression comparison();
    // After a comparison operator: the number that follows as a ?, when it is a whole number compared alone.
    bool bindsNextNumber() const;
    std::string boundNumber();
    Expression concatenation();
    Expression signedTerm();
    Expression primary();
    Expression parenthesised();
    Expression functionCall();
    std::string inList();
    Expression qualifiedName();
    bool atName(std::size_t ahead = 0) const;
    std::string namePart();

    // Counts how deeply expressions nest, so that a pathological text is a syntax error, not a stack
    // overflow.
    class Nesting {
      public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

      private:
        Parser& parser_;
    };

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool sawAggregate_ = false;        // the SELECT being read calls an aggregate function
    bool placeholdersAllowed_ = true;  // a statement takes ? for bound values, a find criterion does not
    bool bindNumbers_ = false;
    std::size_t placeholders_ = 0;  // the ?s written so far, the caller's and the bound numbers'
    std::vector<TranslatedStatement::BoundNumber> boundNumbers_;
};

// "a, b, c".
std::string commaList(const std::vector<std::string>& items);

// Bare brackets off a name: "[Scout - Personal]" -> "Scout - Personal".
std::string unbracketed(std::string_view name);

// Renders a SELECT; a top-level one without ORDER BY gets its rows in the first table's stored order.
std::string renderSelect(const SelectQuery& query, bool keepStoredOrder);

}  // namespace db::dialect
