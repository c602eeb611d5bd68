#pragma once
// The kinds of expression node. The formula parser and the template expression parser build them; the formula
// parser also looks inside them to turn long chains of ID tests into one set lookup.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/report/binder.h"
#include "platform/report/expression.h"
#include "platform/report/functions.h"
#include "platform/report/values.h"

namespace report {

class Literal : public Node {
  public:
    explicit Literal(runtime::Variant value) : value_(std::move(value)) {}
    runtime::Variant evaluate(EvalContext&) const override { return value_; }
    const runtime::Variant& value() const { return value_; }

  private:
    runtime::Variant value_;
};

// A column of the current row of a source, or of the one row of a lookup.
class FieldRef : public Node {
  public:
    // A name still to be resolved: an optional qualifier (lookup alias or table name) and the column.
    FieldRef(std::string qualifier, std::string column);
    // A name already resolved against a source.
    FieldRef(std::size_t frame, std::size_t column, ValueType type);

    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

    const FieldBinding& binding() const { return binding_; }

  private:
    std::string qualifier_;
    std::string column_;
    FieldBinding binding_;
};

// @name: the value of a parameter field of the run (or the template's default).
class ParameterRef : public Node {
  public:
    explicit ParameterRef(std::string name) : name_(std::move(name)) {}
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    std::string name_;
    std::size_t index_ = 0;
};

class Comparison : public Node {
  public:
    Comparison(CompareOp op, NodePtr left, NodePtr right);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

    CompareOp op() const { return op_; }
    const Node& left() const { return *left_; }
    const Node& right() const { return *right_; }

  private:
    CompareOp op_;
    NodePtr left_;
    NodePtr right_;
};

// value in from to to: both ends included; Null never in range.
class InRange : public Node {
  public:
    InRange(NodePtr value, NodePtr from, NodePtr to);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    NodePtr value_;
    NodePtr from_;
    NodePtr to_;
};

// A whole-number column tested against a set of values: a chain of "field = n" joined by OR.
class InSet : public Node {
  public:
    InSet(std::size_t frame, std::size_t column, std::unordered_set<std::int64_t> values);
    runtime::Variant evaluate(EvalContext& context) const override;

  private:
    std::size_t frame_;
    std::size_t column_;
    std::unordered_set<std::int64_t> values_;
};

// AND (all) or OR (any) of several terms, stopping at the first term that decides.
class Logical : public Node {
  public:
    enum class Kind { All, Any };
    Logical(Kind kind, std::vector<NodePtr> terms);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    Kind kind_;
    std::vector<NodePtr> terms_;
};

class Negation : public Node {
  public:
    explicit Negation(NodePtr term) : term_(std::move(term)) {}
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    NodePtr term_;
};

// a & b & ...: the texts joined; Null joins as "".
class Concatenation : public Node {
  public:
    explicit Concatenation(std::vector<NodePtr> parts) : parts_(std::move(parts)) {}
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    std::vector<NodePtr> parts_;
};

// a + b, a - b: whole numbers stay whole, anything else is exact money arithmetic; Null gives Null.
class Arithmetic : public Node {
  public:
    Arithmetic(char op, NodePtr left, NodePtr right);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    char op_;
    NodePtr left_;
    NodePtr right_;
};

class FunctionCall : public Node {
  public:
    FunctionCall(const FunctionDef& function, std::vector<NodePtr> arguments);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    const FunctionDef& function_;
    std::vector<NodePtr> arguments_;
};

// page(), pages(), title(), printdate(), continued(): values of the run and of the page being drawn.
class ContextValue : public Node {
  public:
    enum class Kind { Page, PageCount, Title, PrintDate, Continued };
    explicit ContextValue(Kind kind) : kind_(kind) {}
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    Kind kind_;
};

// count(), sum(x), runningsum(x) over the rows of the innermost group (or source). Sums are exact money
// arithmetic; Null adds nothing.
class Aggregate : public Node {
  public:
    enum class Kind { Count, Sum, RunningSum };
    Aggregate(Kind kind, NodePtr argument);
    runtime::Variant evaluate(EvalContext& context) const override;
    void bind(Binder& binder) override;

  private:
    runtime::Currency sumRows(EvalContext& context, std::size_t from, std::size_t to) const;

    Kind kind_;
    NodePtr argument_;
};

}  // namespace report
