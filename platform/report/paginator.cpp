/*
 * Walks the flow once, item by item, with a cursor y_ down the body of the current page. Strips
 * stack and start a new page when they would overflow a page that already has content. A new page
 * first redraws the repeated headers of every open group, and only what lies below them counts as
 * content. BreakHere only marks a pending break, which is taken before the next strip, kept block
 * or column run, and only when the page has content. Kept blocks and column runs look ahead in the
 * flow from the current position.
 */
#include "platform/report/paginator.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

class Paginator {
  public:
    // Opening the first page here keeps pages_.back() valid for the first put.
    Paginator(const Flow& flow, double bodyHeight) : flow_(flow), height_(bodyHeight) { newPage(); }

    std::vector<BodyPage> run() {
        // pos_ is a member so visitors can look ahead or advance it; ColumnsBegin leaves it on its
        // ColumnsEnd, which the loop's increment then steps past.
        for (pos_ = 0; pos_ < flow_.size(); ++pos_) {
            std::visit([this](const auto& item) { visit(item); }, flow_[pos_]);
        }
        return std::move(pages_);
    }

  private:
    void visit(const Strip& strip) { place(strip); }
    void visit(const KeepBegin&) {
        takePendingBreak();
        const double needed = keptHeight();
        // A new page is started only when the block misses the rest of this page but fits a fresh
        // page under the repeated headers. With height 700, y 600, needed 150 and headers 40, 40 +
        // 150 <= 700, so the block moves. A block too tall even for a fresh page stays here and
        // splits strip by strip.
        if (hasContent() && y_ + needed > height_ && repeatedHeight() + needed <= height_) {
            newPage();
        }
    }
    // KeepEnd does nothing while placing; it only bounds keptHeight.
    void visit(const KeepEnd&) {}
    void visit(const BreakHere&) { pendingBreak_ = true; }
    void visit(const GroupOpen& open) { openGroups_.push_back(&open.repeatedHeader); }
    void visit(const GroupClose&) { openGroups_.pop_back(); }
    void visit(const ColumnsBegin& begin) {
        std::vector<const Strip*> strips;
        for (++pos_; pos_ < flow_.size() && !std::holds_alternative<ColumnsEnd>(flow_[pos_]); ++pos_) {
            if (const auto* strip = std::get_if<Strip>(&flow_[pos_])) {
                strips.push_back(strip);
            }
        }
        placeColumns(strips, begin);
    }
    void visit(const ColumnsEnd&) {}

    // Measured from below the repeated headers, so a page holding only headers counts as empty,
    // and breaks and overflow don't start yet another page.
    bool hasContent() const { return y_ > contentStart_; }

    void takePendingBreak() {
        if (pendingBreak_ && hasContent()) {
            newPage();
        }
        pendingBreak_ = false;
    }

    // The height of the strips between this KeepBegin and its KeepEnd.
    double keptHeight() const {
        double total = 0;
        int depth = 0;
        // depth lets nested KeepBegin/KeepEnd pairs pass, so only the matching KeepEnd stops the
        // sum; strips of inner blocks are counted too.
        for (std::size_t i = pos_ + 1; i < flow_.size(); ++i) {
            if (std::holds_alternative<KeepBegin>(flow_[i])) {
                ++depth;
            } else if (std::holds_alternative<KeepEnd>(flow_[i]) && depth-- == 0) {
                break;
            } else if (const auto* strip = std::get_if<Strip>(&flow_[i])) {
                total += strip->height;
            }
        }
        return total;
    }

    double repeatedHeight() const {
        double total = 0;
        for (const auto* header : openGroups_) {
            for (const Strip& s : *header) {
                total += s.height;
            }
        }
        return total;
    }

    void newPage() {
        pages_.emplace_back();
        y_ = 0;
        // Headers are redrawn outermost group first, in the order the groups were opened.
        for (const auto* header : openGroups_) {
            for (const Strip& s : *header) {
                put(s, 0, y_);
                y_ += s.height;
            }
        }
        contentStart_ = y_;
    }

    void place(const Strip& strip) {
        takePendingBreak();
        // A strip taller than the body still goes onto a page with no content, overflowing it,
        // rather than starting pages without end.
        if (hasContent() && y_ + strip.height > height_) {
            newPage();
        }
        put(strip, 0, y_);
        y_ += strip.height;
    }

    void put(const Strip& strip, double x, double y) {
        BodyPage& page = pages_.back();
        // The first strip put on a page sets masterRow, repeated header strips included; if that
        // strip has kNoRow, a later strip fills it in.
        if (page.masterRow == kNoRow) {
            page.masterRow = strip.masterRow;
        }
        // Copied so that translating moves only this page's items and leaves the flow as it was.
        std::vector<Primitive> items = strip.items;
        translate(items, x, y);
        page.items.insert(page.items.end(), items.begin(), items.end());
    }

    // Down the first column, then the next; on the last page the columns share the rows evenly.
    void placeColumns(const std::vector<const Strip*>& strips, const ColumnsBegin& layout) {
        takePendingBreak();
        // Every row of the column run takes the tallest strip's height.
        double rowHeight = 0;
        for (const Strip* s : strips) {
            rowHeight = std::max(rowHeight, s->height);
        }
        std::size_t next = 0;
        while (next < strips.size()) {
            // Rows that fit below y_; the small tolerance keeps an exact fit from being lost to
            // rounding: (700 - 100) / 20 gives 30.
            std::size_t fit = static_cast<std::size_t>(std::floor((height_ - y_) / rowHeight + 1e-9));
            if (fit == 0 && hasContent()) {
                newPage();
                continue;
            }
            // A page with no content always takes at least one row, even one too tall for it.
            fit = std::max<std::size_t>(fit, 1);
            const std::size_t columns = static_cast<std::size_t>(layout.columns);
            const std::size_t remaining = strips.size() - next;
            // With fewer strips than a page holds, they spread evenly: 7 strips in 3 columns with
            // fit 30 give 3 per column (3, 3, 1). 100 strips with fit 30 give 30 per column, and
            // the 10 left over go to the next page.
            const std::size_t perColumn = std::min(fit, (remaining + columns - 1) / columns);
            for (std::size_t c = 0; c < columns; ++c) {
                for (std::size_t r = 0; r < perColumn && next < strips.size(); ++r) {
                    put(*strips[next++], static_cast<double>(c) * layout.pitch,
                        y_ + static_cast<double>(r) * rowHeight);
                }
            }
            // y_ moves down by the rows of the fullest column, which is always the first.
            y_ += static_cast<double>(perColumn) * rowHeight;
            if (next < strips.size()) {
                newPage();
            }
        }
    }

    const Flow& flow_;
    double height_;
    std::size_t pos_ = 0;
    std::vector<BodyPage> pages_;
    double y_ = 0;
    double contentStart_ = 0;
    bool pendingBreak_ = false;
    std::vector<const std::vector<Strip>*> openGroups_;
};

}  // namespace

std::vector<BodyPage> paginate(const Flow& flow, double bodyHeight) {
    return Paginator(flow, bodyHeight).run();
}

}  // namespace report
