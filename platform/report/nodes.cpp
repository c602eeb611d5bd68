/*
 * Evaluates and binds each kind of expression node. Binding asks the Binder to turn field and
 * parameter names into indexes and to record which band or rows an expression needs. Evaluation
 * then reads those indexes from the EvalContext's frames, lookups and run values. Composite nodes
 * pass binding on to each child in order. Aggregates step the innermost frame's current row
 * through its scope and then restore it, and running sums keep per-node state in the context
 * between calls.
 */
#include "platform/report/nodes.h"

#include <cmath>
#include <utility>

namespace report {

using runtime::Variant;

void Node::bind(Binder&) {}

FieldRef::FieldRef(std::string qualifier, std::string column)
    : qualifier_(std::move(qualifier)), column_(std::move(column)) {}

FieldRef::FieldRef(std::size_t frame, std::size_t column, ValueType type)
    : binding_{false, frame, column, type} {}

Variant FieldRef::evaluate(EvalContext& context) const {
    // A lookup binding always reads row 0 of its table; a lookup with no rows gives Null.
    if (binding_.lookup) {
        const Table* table = context.run->lookups[binding_.index];
        return table->rowCount() > 0 ? table->value(0, binding_.column) : Variant::null();
    }
    // A frame index past the frames present in this context gives Null instead of reading out of
    // range.
    if (binding_.index >= context.frames.size()) {
        return Variant::null();
    }
    const Frame& frame = context.frames[binding_.index];
    // kNoRow marks a frame with no current row, which reads as Null.
    return frame.row == kNoRow ? Variant::null() : frame.table->value(frame.row, binding_.column);
}

void FieldRef::bind(Binder& binder) {
    // The already-resolved constructor leaves column_ empty, so its binding is kept; only
    // name-based references are resolved here.
    if (!column_.empty()) {
        binding_ = binder.resolveField(qualifier_, column_);
    }
}

Variant ParameterRef::evaluate(EvalContext& context) const {
    // index_ comes from bind, so evaluating before bind reads parameter 0.
    return context.run->parameters[index_];
}

void ParameterRef::bind(Binder& binder) {
    index_ = binder.resolveParameter(name_);
}

Comparison::Comparison(CompareOp op, NodePtr left, NodePtr right)
    : op_(op), left_(std::move(left)), right_(std::move(right)) {}

Variant Comparison::evaluate(EvalContext& context) const {
    return compareValues(left_->evaluate(context), op_, right_->evaluate(context));
}

void Comparison::bind(Binder& binder) {
    left_->bind(binder);
    right_->bind(binder);
}

InRange::InRange(NodePtr value, NodePtr from, NodePtr to)
    : value_(std::move(value)), from_(std::move(from)), to_(std::move(to)) {}

Variant InRange::evaluate(EvalContext& context) const {
    // The value is evaluated once and tested against both ends; if the lower test fails, && skips
    // evaluating the upper end.
    const Variant v = value_->evaluate(context);
    return compareValues(v, CompareOp::GreaterEqual, from_->evaluate(context)) &&
           compareValues(v, CompareOp::LessEqual, to_->evaluate(context));
}

void InRange::bind(Binder& binder) {
    value_->bind(binder);
    from_->bind(binder);
    to_->bind(binder);
}

InSet::InSet(std::size_t frame, std::size_t column, std::unordered_set<std::int64_t> values)
    : frame_(frame), column_(column), values_(std::move(values)) {}

Variant InSet::evaluate(EvalContext& context) const {
    // InSet has no bind of its own: frame and column arrive already resolved from the constructor.
    const Frame& frame = context.frames[frame_];
    const Variant& v = frame.table->value(frame.row, column_);
    if (v.isNull() || v.isEmpty()) {
        return false;
    }
    // Only whole numbers can match: 3.5 gives false, and magnitudes over 9.0e18 are rejected so
    // the cast stays within int64 range.
    const double number = v.toDouble();
    if (std::trunc(number) != number || std::abs(number) > 9.0e18) {
        return false;
    }
    return values_.contains(static_cast<std::int64_t>(number));
}

Logical::Logical(Kind kind, std::vector<NodePtr> terms) : kind_(kind), terms_(std::move(terms)) {}

Variant Logical::evaluate(EvalContext& context) const {
    // Any returns true at the first true term and All returns false at the first false one; when
    // no term decides, Any of no terms gives false and All of none gives true.
    const bool decisive = kind_ == Kind::Any;
    for (const NodePtr& term : terms_) {
        if (isTrue(term->evaluate(context)) == decisive) {
            return decisive;
        }
    }
    return !decisive;
}

void Logical::bind(Binder& binder) {
    for (NodePtr& term : terms_) {
        term->bind(binder);
    }
}

Variant Negation::evaluate(EvalContext& context) const {
    return !isTrue(term_->evaluate(context));
}

void Negation::bind(Binder& binder) {
    term_->bind(binder);
}

Variant Concatenation::evaluate(EvalContext& context) const {
    std::string out;
    for (const NodePtr& part : parts_) {
        // Parts are joined with no separator.
        out += part->evaluate(context).toText();
    }
    return out;
}

void Concatenation::bind(Binder& binder) {
    for (NodePtr& part : parts_) {
        part->bind(binder);
    }
}

Arithmetic::Arithmetic(char op, NodePtr left, NodePtr right)
    : op_(op), left_(std::move(left)), right_(std::move(right)) {}

namespace {

bool isWhole(const Variant& v) {
    return v.kind() == runtime::VarKind::Integer || v.kind() == runtime::VarKind::Long;
}

}  // namespace

Variant Arithmetic::evaluate(EvalContext& context) const {
    const Variant a = left_->evaluate(context);
    const Variant b = right_->evaluate(context);
    // A blank on either side makes the whole result Null, before any type is looked at.
    if (isBlank(a) || isBlank(b)) {
        return Variant::null();
    }
    // Two Integer or Long operands stay whole (2 + 3 gives 5 as int64); any other pair is done in
    // Currency, so 1.5 + 2 gives 3.5. Any op_ other than '+' subtracts.
    if (isWhole(a) && isWhole(b)) {
        const std::int64_t x = a.toLong();
        const std::int64_t y = b.toLong();
        return Variant(op_ == '+' ? x + y : x - y);
    }
    return op_ == '+' ? a.toCurrency() + b.toCurrency() : a.toCurrency() - b.toCurrency();
}

void Arithmetic::bind(Binder& binder) {
    left_->bind(binder);
    right_->bind(binder);
}

FunctionCall::FunctionCall(const FunctionDef& function, std::vector<NodePtr> arguments)
    : function_(function), arguments_(std::move(arguments)) {}

Variant FunctionCall::evaluate(EvalContext& context) const {
    Arguments values;
    values.reserve(arguments_.size());
    for (const NodePtr& argument : arguments_) {
        values.push_back(argument->evaluate(context));
    }
    return function_.call(values);
}

void FunctionCall::bind(Binder& binder) {
    for (NodePtr& argument : arguments_) {
        argument->bind(binder);
    }
}

Variant ContextValue::evaluate(EvalContext& context) const {
    switch (kind_) {
        case Kind::Page:
            return context.page;
        case Kind::PageCount:
            return context.pageCount;
        case Kind::Title:
            return context.run->title;
        case Kind::PrintDate:
            return context.run->printDate;
        case Kind::Continued:
            // Continued falls out of the switch to the final return, so every kind returns a
            // value.
            break;
    }
    return context.continued;
}

void ContextValue::bind(Binder& binder) {
    // page() and pages() make the expression need a page band, and continued() needs a heading
    // band; title() and printdate() need neither.
    if (kind_ == Kind::Page || kind_ == Kind::PageCount) {
        binder.requireBand(BandKind::PageBand);
    } else if (kind_ == Kind::Continued) {
        binder.requireBand(BandKind::Heading);
    }
}

Aggregate::Aggregate(Kind kind, NodePtr argument) : kind_(kind), argument_(std::move(argument)) {}

runtime::Currency Aggregate::sumRows(EvalContext& context, std::size_t from, std::size_t to) const {
    // Works on the innermost frame: scope holds its row indexes, and frame.row is pointed at each
    // in turn and restored afterwards, so the caller's current row is unchanged.
    Frame& frame = context.frames.back();
    const std::size_t current = frame.row;
    runtime::Currency total;
    for (std::size_t i = from; i < to; ++i) {
        frame.row = frame.scope[i];
        const Variant v = argument_->evaluate(context);
        if (!isBlank(v)) {
            total += v.toCurrency();
        }
    }
    frame.row = current;
    return total;
}

Variant Aggregate::evaluate(EvalContext& context) const {
    const Frame& frame = context.frames.back();
    switch (kind_) {
        case Kind::Count:
            // count() is the size of the scope; its argument, if any, is never evaluated.
            return static_cast<std::int64_t>(frame.scope.size());
        case Kind::Sum:
            return sumRows(context, 0, frame.scope.size());
        case Kind::RunningSum:
            break;
    }
    // Keyed by this node's address, so each aggregate node keeps its own running total.
    RunningSum& running = context.running[this];
    // end covers the rows up to and including the current position, capped at the scope size: at
    // position 4 of 10 rows, end is 5.
    const std::size_t end = std::min(frame.position + 1, frame.scope.size());
    // A new scope, or a position that moved back behind what was already summed, restarts the
    // total from row 0.
    if (running.scopeId != frame.scopeId || running.next > end) {
        running = RunningSum{frame.scopeId, 0, runtime::Currency()};
    }
    // Only the rows not yet summed are added: after position 4 next is 5, so at position 6 rows 5
    // and 6 are added.
    running.total += sumRows(context, running.next, end);
    running.next = end;
    return running.total;
}

void Aggregate::bind(Binder& binder) {
    // Every aggregate kind needs rows; argument_ is null for count().
    binder.requireRows();
    if (argument_) {
        argument_->bind(binder);
    }
}

}  // namespace report
