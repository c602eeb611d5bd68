/*
 * Walks a bound template over a run's rows and emits one flat flow of strips and page-break marks.
 * Control goes from the main block through its groups, split recursively by key level, down to
 * detail rows. Each Child item nests a further block for the rows linked to the current parent
 * row. Every block pushes a frame on the shared context while it runs. A heading or section opens
 * a keep and records how many lines it must hold, and emit closes it once those lines have gone
 * out.
 */
#include "platform/report/flow_builder.h"

#include <span>

#include "platform/report/row_layout.h"
#include "platform/report/row_order.h"
#include "platform/report/values.h"

namespace report {

namespace {

using RowSpan = std::span<const std::size_t>;

class FlowBuilder {
  public:
    FlowBuilder(const Template& t, const RunData& data, EvalContext& context, double bodyWidth)
        : template_(t), data_(data), context_(context), geometry_{bodyWidth, t.fontSize} {}

    Flow build() {
        block(template_.main, data_.blocks.at(&template_.main), data_.mainRows, nullptr);
        // Any keep still pending at the end is closed, so every KeepBegin gets its KeepEnd.
        closePendingKeeps(0);
        return std::move(flow_);
    }

  private:
    // ---- blocks, groups, details

    void block(const Block& b, const BlockData& d, std::vector<std::size_t> rows, const Node* where) {
        const std::size_t frame = context_.frames.size();
        context_.frames.push_back(Frame{d.table, kNoRow, {}, 0, 0});
        if (where != nullptr) {
            // The filter sets the frame's row to each candidate before evaluating, so the where
            // condition reads that row; rows where it is not true are dropped.
            std::erase_if(rows, [&](std::size_t r) {
                context_.frames[frame].row = r;
                return !isTrue(where->evaluate(context_));
            });
        }
        const OrderedRows ordered = orderRows(b, std::move(rows), context_, frame);
        const RowSpan all(ordered.rows);
        setScope(frame, all, 0);
        if (isChild(b)) {
            childRows(b, ordered, frame);
        } else {
            reportRows(b, ordered, frame);
        }
        context_.frames.pop_back();
    }

    bool isChild(const Block& b) const { return &b != &template_.main; }

    // The report header and footer print whether or not there are rows.
    void reportRows(const Block& b, const OrderedRows& ordered, std::size_t frame) {
        const RowSpan all(ordered.rows);
        band(b.header);
        if (all.empty()) {
            band(b.none);
        } else {
            groups(b, ordered, 0, 0, all.size(), frame);
        }
        // The footer sees the last row as current. With no rows the position is kNoRow, which
        // leaves no current row and position 0.
        setScope(frame, all, all.empty() ? kNoRow : all.size() - 1);
        band(b.footer);
    }

    // A child's header and footer print only around rows; without rows only its none band prints. The header
    // is a heading: it repeats on each page the rows run on to.
    void childRows(const Block& b, const OrderedRows& ordered, std::size_t frame) {
        const RowSpan all(ordered.rows);
        if (all.empty()) {
            band(b.none);
            return;
        }
        const std::size_t pendingBefore = pendingKeeps_.size();
        heading(b.header);
        groups(b, ordered, 0, 0, all.size(), frame);
        emit(GroupClose{});
        setScope(frame, all, all.size() - 1);
        band(b.footer);
        // Keeps the heading left open are closed here when the child had fewer lines than they
        // asked for.
        closePendingKeeps(pendingBefore);
    }

    void setScope(std::size_t frame, RowSpan scope, std::size_t position) {
        Frame& f = context_.frames[frame];
        f.scope = scope;
        // Each call takes a fresh scope id, so running sums restart for every group and for each
        // header or footer scope.
        f.scopeId = ++context_.scopeCount;
        f.position = position == kNoRow ? 0 : position;
        f.row = position == kNoRow || scope.empty() ? kNoRow : scope[position];
    }

    void groups(const Block& b, const OrderedRows& ordered, std::size_t level, std::size_t from,
                std::size_t to, std::size_t frame) {
        if (level == b.groups.size()) {
            details(b, RowSpan(ordered.rows).subspan(from, to - from), frame);
            return;
        }
        const Group& g = b.groups[level];
        const std::size_t keyAt = ordered.groupKeyAt[level];
        for (std::size_t start = from; start < to;) {
            std::size_t end = start + 1;
            // Rows arrive ordered so that equal keys sit together. Keys A, A, B give the groups
            // [0,2) and [2,3).
            while (end < to && orderValues(ordered.keys[end][keyAt], ordered.keys[start][keyAt]) == 0) {
                ++end;
            }
            group(b, g, ordered, level, start, end, frame);
            start = end;
        }
    }

    void group(const Block& b, const Group& g, const OrderedRows& ordered, std::size_t level,
               std::size_t from, std::size_t to, std::size_t frame) {
        const RowSpan run = RowSpan(ordered.rows).subspan(from, to - from);
        // The group's header is evaluated with its first row current, and its footer with its
        // last.
        setScope(frame, run, 0);
        if (g.keepTogether) {
            emit(KeepBegin{});
        }
        const std::size_t pendingBefore = pendingKeeps_.size();
        heading(g.header);
        groups(b, ordered, level + 1, from, to, frame);
        // GroupClose goes out before the footer, so the footer lies outside the span whose header
        // repeats.
        emit(GroupClose{});
        setScope(frame, run, run.size() - 1);
        band(g.footer);
        closePendingKeeps(pendingBefore);
        if (g.keepTogether) {
            emit(KeepEnd{});
        }
        if (g.breakAfter) {
            emit(BreakHere{});
        }
    }

    void details(const Block& b, RowSpan rows, std::size_t frame) {
        const DetailOptions& options = b.detailOptions;
        const BandGeometry outer = geometry_;
        if (options.columns > 1) {
            const double gaps = options.columnGap * (options.columns - 1);
            // The gaps come out before the split. 540 points in 3 columns with 18-point gaps
            // leaves 504, so each column is 168 and the pitch is 186.
            geometry_.width = (outer.width - gaps) / options.columns;
            emit(ColumnsBegin{options.columns, geometry_.width + options.columnGap});
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Frame& f = context_.frames[frame];
            f.row = rows[i];
            f.position = i;
            // A hidden detail row emits nothing, not even its break or keep marks, though its
            // position still counts.
            if (!shown(b.detail)) {
                continue;
            }
            if (options.breakBefore) {
                emit(BreakHere{});
            }
            if (options.keepTogether) {
                emit(KeepBegin{});
            }
            items(b.detail.items);
            if (options.keepTogether) {
                emit(KeepEnd{});
            }
        }
        if (options.columns > 1) {
            emit(ColumnsEnd{});
            // The full body width is restored for the bands after the details.
            geometry_ = outer;
        }
    }

    // A group's or child's header: it stays with the first line after it and, while the rows under it run
    // on, prints again at the top of each new page with continued() true.
    void heading(const Band& header) {
        GroupOpen open;
        if (shown(header)) {
            emit(KeepBegin{});
            items(header.items);
            // The keep closes after one more line at this depth, tying the header to the first
            // line below it.
            keepWithNext(1);
            const bool wasContinued = context_.continued;
            // The header is laid out again with continued() true and set aside as the copy that
            // repeats on later pages.
            context_.continued = true;
            open.repeatedHeader = capture(header.items);
            context_.continued = wasContinued;
        }
        // GroupOpen goes out even for a hidden header, with nothing to repeat, so it always pairs
        // with the GroupClose that follows.
        emit(std::move(open));
    }

    // ---- bands and items

    bool shown(const Band& b) { return b.present && (!b.when || isTrue(b.when->evaluate(context_))); }

    void band(const Band& b) {
        if (shown(b)) {
            items(b.items);
        }
    }

    void items(const std::vector<Item>& list) {
        for (const Item& item : list) {
            std::visit([this](const auto& content) { this->item(content); }, item.content);
        }
    }

    void item(const Row& row) {
        for (Strip& strip : layoutRow(row, context_, geometry_)) {
            emit(std::move(strip));
        }
    }
    void item(const Space& space) { emit(layoutSpace(space)); }
    void item(const Rule& rule) { emit(layoutRule(rule, geometry_)); }
    void item(const PageBreak&) { emit(BreakHere{}); }
    // A section's first line is its heading: it stays with the line after it.
    void item(const Section& section) {
        if (section.when && !isTrue(section.when->evaluate(context_))) {
            return;
        }
        const std::size_t pendingBefore = pendingKeeps_.size();
        emit(KeepBegin{});
        // Two lines: the section's first line and the one after it.
        keepWithNext(2);
        items(section.items);
        closePendingKeeps(pendingBefore);
        if (section.breakAfter && isTrue(section.breakAfter->evaluate(context_))) {
            emit(BreakHere{});
        }
    }
    void item(const Child& child) {
        const BlockData& d = data_.blocks.at(&child.block);
        // Rows are found by the parent's current value in the link column. With no current parent
        // row, or no match, the child gets no rows and prints only its none band.
        const Frame& parent = context_.frames[d.parentFrame];
        std::vector<std::size_t> rows;
        if (parent.row != kNoRow) {
            const auto found = d.rowsByKey.find(linkKey(parent.table->value(parent.row, d.parentColumn)));
            if (found != d.rowsByKey.end()) {
                rows = found->second;
            }
        }
        block(child.block, d, std::move(rows), child.where.get());
    }

    // The strips of items, laid out aside rather than into the flow.
    std::vector<Strip> capture(const std::vector<Item>& list) {
        // The flow, keep depth and pending keeps are set aside, so the copy leaves the main flow's
        // bookkeeping untouched. Only the strips are kept; keep and break marks are dropped.
        Flow saved = std::move(flow_);
        flow_.clear();
        const int depth = keepDepth_;
        auto pending = std::move(pendingKeeps_);
        pendingKeeps_.clear();
        items(list);
        std::vector<Strip> strips;
        for (FlowItem& item : flow_) {
            if (auto* strip = std::get_if<Strip>(&item)) {
                strips.push_back(std::move(*strip));
            }
        }
        flow_ = std::move(saved);
        keepDepth_ = depth;
        pendingKeeps_ = std::move(pending);
        return strips;
    }

    // ---- the flow, with headings kept with the lines after them

    // The keep just opened ends after this many lines; a kept block inside it counts as one line.
    void keepWithNext(int lines) { pendingKeeps_.push_back(PendingKeep{keepDepth_, lines}); }

    void emit(FlowItem item) {
        const bool isLine = std::holds_alternative<Strip>(item) || std::holds_alternative<KeepEnd>(item);
        if (auto* strip = std::get_if<Strip>(&item)) {
            // Every strip records the main source's current row, taken from the outermost frame.
            strip->masterRow = context_.frames.front().row;
        } else if (std::holds_alternative<KeepBegin>(item)) {
            ++keepDepth_;
        } else if (std::holds_alternative<KeepEnd>(item)) {
            --keepDepth_;
        }
        flow_.push_back(std::move(item));
        // Only strips and KeepEnd marks count as lines, and only at the depth where the keep was
        // opened. A nested kept block therefore counts once, when its KeepEnd brings the depth
        // back. The KeepEnd emitted here can in turn finish an outer pending keep.
        if (isLine && !pendingKeeps_.empty() && pendingKeeps_.back().depth == keepDepth_ &&
            --pendingKeeps_.back().linesLeft == 0) {
            pendingKeeps_.pop_back();
            emit(KeepEnd{});
        }
    }

    // Ends the keeps opened since the pending list had this size, when their lines ran out before.
    void closePendingKeeps(std::size_t size) {
        // Leftover pending keeps each get a KeepEnd, so a band shorter than a keep asked for still
        // leaves no keep open.
        while (pendingKeeps_.size() > size) {
            pendingKeeps_.pop_back();
            emit(KeepEnd{});
        }
    }

    const Template& template_;
    const RunData& data_;
    EvalContext& context_;
    BandGeometry geometry_;
    Flow flow_;
    struct PendingKeep {
        int depth = 0;
        int linesLeft = 0;
    };
    int keepDepth_ = 0;
    std::vector<PendingKeep> pendingKeeps_;
};

}  // namespace

Flow buildFlow(const Template& t, const RunData& data, EvalContext& context, double bodyWidth) {
    return FlowBuilder(t, data, context, bodyWidth).build();
}

}  // namespace report
