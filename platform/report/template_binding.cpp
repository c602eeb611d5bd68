/*
 * Walks a parsed template and binds every expression through one Binder, whose current table, band
 * kind and line change as the walk descends. bindTemplate holds the main table, then the binding
 * covers the page bands, label lines and main block with the main table entered. Each child item
 * enters its own table, fills its block's link index and binds its block before leaving, so enter
 * and leave calls nest like the template. Lookup and child tables are read once per lowercase name
 * and kept in the returned BoundSources.
 */
#include "platform/report/template_binding.h"

#include <map>

#include "platform/report/binder.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

class TemplateBinding {
  public:
    // binder_ is declared last, so it is built after template_, sources_ and byName_, which
    // lookups() and read() use; moving the member up would make it read them before they exist.
    TemplateBinding(Template& t, DataReader& reader, RunData& data, BoundSources& sources)
        : template_(t),
          reader_(reader),
          data_(data),
          sources_(sources),
          binder_(lookups(), parameterNames()) {}

    void bind(const Table& main) {
        // Only the table is set for the main block; its rowsByKey stays empty because only child
        // blocks are linked.
        data_.blocks[&template_.main].table = &main;
        binder_.enter(&main);
        pageBand(template_.pageHeader);
        pageBand(template_.pageFooter);
        if (template_.labels) {
            for (LabelLine& line : template_.labels->lines) {
                binder_.setLine(line.line);
                line.value->bind(binder_);
            }
        }
        blockContents(template_.main, BandKind::Body);
        binder_.leave();
    }

  private:
    std::vector<NamedTable> lookups() {
        std::vector<NamedTable> named;
        for (const Lookup& lookup : template_.lookups) {
            // This runs while binder_ is being constructed, so every lookup table is read before
            // any expression is bound.
            const Table* table = read(lookup.table);
            named.push_back({lookup.alias, table});
            sources_.lookups.push_back(table);
        }
        return named;
    }

    std::vector<std::string> parameterNames() const {
        std::vector<std::string> names;
        for (const Parameter& p : template_.parameters) {
            names.push_back(p.name);
        }
        return names;
    }

    const Table* read(const std::string& name) {
        // Two names differing only in letter case share one read and one Table.
        const std::string key = runtime::LCase(name);
        auto found = byName_.find(key);
        if (found == byName_.end()) {
            sources_.held.push_back(reader_.readTable(name));
            found = byName_.emplace(key, sources_.held.back().get()).first;
        }
        return found->second;
    }

    void expression(NodePtr& node, int line) {
        if (node) {
            binder_.setLine(line);
            node->bind(binder_);
        }
    }

    // The contents of a block whose table the binder has entered. A child's header is a heading that
    // repeats; the report header is not.
    void blockContents(Block& b, BandKind headerKind) {
        binder_.setBand(BandKind::Body);
        for (NodePtr& order : b.order) {
            // Block order expressions report errors at the detail band's line.
            expression(order, b.detail.line);
        }
        for (Group& g : b.groups) {
            // band() below leaves the binder on the footer's kind, so each group resets to Body
            // before its key.
            binder_.setBand(BandKind::Body);
            expression(g.key, g.line);
            for (NodePtr& order : g.order) {
                expression(order, g.line);
            }
            band(g.header, BandKind::Heading);
            band(g.footer, BandKind::Body);
        }
        band(b.header, headerKind);
        band(b.footer, BandKind::Body);
        band(b.none, BandKind::Body);
        band(b.detail, BandKind::Body);
    }

    void band(Band& b, BandKind kind) {
        binder_.setBand(kind);
        expression(b.when, b.line);
        items(b.items, kind);
    }

    void pageBand(Band& b) {
        for (const Item& item : b.items) {
            const auto* row = std::get_if<Row>(&item.content);
            const bool simple = row != nullptr || std::holds_alternative<Space>(item.content) ||
                                std::holds_alternative<Rule>(item.content);
            // Only rows are checked for wrapped cells; for other items row is null and the loop
            // does not run.
            for (std::size_t i = 0; row != nullptr && i < row->cells.size() && simple; ++i) {
                if (row->cells[i].wrap) {
                    binder_.setLine(item.line);
                    binder_.reject("cells of a page header or footer do not wrap");
                }
            }
            if (!simple) {
                binder_.setLine(item.line);
                binder_.reject("a page header or footer holds rows, spaces and lines only");
            }
        }
        band(b, BandKind::PageBand);
    }

    void items(std::vector<Item>& list, BandKind kind) {
        for (Item& item : list) {
            if (auto* row = std::get_if<Row>(&item.content)) {
                expression(row->when, item.line);
                for (Cell& cell : row->cells) {
                    expression(cell.value, item.line);
                    expression(cell.when, item.line);
                }
            } else if (auto* section = std::get_if<Section>(&item.content)) {
                expression(section->when, item.line);
                expression(section->breakAfter, item.line);
                items(section->items, kind);
            } else if (auto* child = std::get_if<Child>(&item.content)) {
                childBlock(*child);
                // The child binding changes the band kind, so it is restored for the remaining
                // items of this list.
                binder_.setBand(kind);
            }
        }
    }

    void childBlock(Child& child) {
        binder_.setLine(child.line);
        // The parent column is resolved before the child's table is entered, so it names a field
        // of the enclosing source; a lookup field is rejected.
        const FieldBinding parent = binder_.resolveField("", child.parentColumn);
        if (parent.lookup) {
            binder_.reject("a child links to a column of its parent source");
        }
        const Table* table = read(child.block.source.name);
        const auto childColumn = table->findColumn(child.childColumn);
        if (!childColumn) {
            // A missing child column fails with the database error and the template line, not
            // through the binder.
            fail(err::DatabaseUnreadable, "line " + std::to_string(child.line) + ": " + table->name() +
                                              " has no column " + child.childColumn);
        }
        BlockData& d = data_.blocks[&child.block];
        d.table = table;
        d.parentFrame = parent.index;
        d.parentColumn = parent.column;
        // Each child row is listed under the text of its link value; rows with the same text share
        // a list, kept in natural order.
        for (std::size_t row = 0; row < table->rowCount(); ++row) {
            d.rowsByKey[linkKey(table->value(row, *childColumn))].push_back(row);
        }
        binder_.enter(table);
        binder_.setBand(BandKind::Body);
        // where is bound with the child table entered, so it can name the child's fields.
        expression(child.where, child.line);
        blockContents(child.block, BandKind::Heading);
        binder_.leave();
    }

    Template& template_;
    DataReader& reader_;
    RunData& data_;
    BoundSources& sources_;
    // Lowercase table name to the table read for it.
    std::map<std::string, const Table*> byName_;
    Binder binder_;
};

}  // namespace

BoundSources bindTemplate(Template& t, std::shared_ptr<const Table> main, DataReader& reader, RunData& data) {
    BoundSources sources;
    // The main table goes first into held so it stays alive with the tables read during binding.
    sources.held.push_back(main);
    TemplateBinding(t, reader, data, sources).bind(*main);
    return sources;
}

}  // namespace report
