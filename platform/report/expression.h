#pragma once
// Expressions of templates and selection formulas: a small tree evaluated against the rows of a run. Names
// are resolved once (bind) before any row is evaluated.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/table.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"

namespace report {

class Node;
class Binder;

// One level of nested sources during layout: the main source, then each child source inside it.
struct Frame {
    const Table* table = nullptr;
    std::size_t row = kNoRow;
    // The rows that count() and sum() cover: the innermost group, or every row of the source.
    std::span<const std::size_t> scope;
    // Which scope this is (running sums start again in a new one) and the current row's index in it.
    std::size_t scopeId = 0;
    std::size_t position = 0;
};

// Values fixed for a whole run.
struct RunValues {
    std::vector<runtime::Variant> parameters;  // in the template's declaration order
    std::vector<const Table*> lookups;         // one-row sources in declaration order
    std::string title;
    runtime::Date printDate;
};

struct RunningSum {
    std::size_t scopeId = 0;
    std::size_t next = 0;
    runtime::Currency total;
};

struct EvalContext {
    const RunValues* run = nullptr;
    std::vector<Frame> frames;
    int page = 0;
    int pageCount = 0;
    bool continued = false;
    std::size_t scopeCount = 0;  // hands out scope ids
    // Running sums go on from one detail row to the next instead of adding the group up again.
    std::unordered_map<const Node*, RunningSum> running;
};

class Node {
  public:
    virtual ~Node() = default;
    virtual runtime::Variant evaluate(EvalContext& context) const = 0;
    virtual void bind(Binder& binder);
};

using NodePtr = std::unique_ptr<Node>;

}  // namespace report
