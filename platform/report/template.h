#pragma once
// A report template as read from its .rpt file (the format is described in docs/report-templates.md): where
// the rows come from, how they are ordered and grouped, and the bands that print them.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/expression.h"
#include "platform/report/label_stock.h"

namespace report {

inline constexpr double kToRightEdge = -1;  // a cell width of "*"

struct Style {
    double size = 0;  // 0: the template's font size
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
};

enum class CellKind { Text, Check, Box, Rule };

struct Cell {
    CellKind kind = CellKind::Text;
    double x = 0;
    double width = 0;
    NodePtr value;  // text, or the condition of a ticked box
    NodePtr when;   // the cell prints only when true
    Style style;
    bool wrap = false;  // wraps to its width and grows; otherwise cut with "…"
};

struct Row {
    std::vector<Cell> cells;
    NodePtr when;  // a row whose condition is false takes no space
};

struct Space {
    double height = 0;
};

struct Rule {
    double x = 0;
    double width = kToRightEdge;
};

struct PageBreak {};

struct Item;

struct Band {
    bool present = false;
    int line = 0;
    NodePtr when;
    std::vector<Item> items;
};

struct Group {
    int line = 0;
    NodePtr key;
    std::vector<NodePtr> order;  // sorts the groups; the key itself breaks ties
    bool keepTogether = false;
    bool breakAfter = false;
    Band header;
    Band footer;
};

struct Source {
    enum class Kind { Table, TextLines, Lending };
    Kind kind = Kind::Table;
    std::string name;  // the table, or the bare file name
};

struct DetailOptions {
    bool keepTogether = false;
    bool breakBefore = false;
    int columns = 1;
    double columnGap = 18;
};

// The rows of one source printed through groups and a detail band: the whole report, or a child source.
struct Block {
    Source source;
    std::vector<NodePtr> order;
    std::vector<Group> groups;
    Band header;
    Band footer;
    Band none;  // printed instead of the groups and details when there are no rows
    Band detail;
    DetailOptions detailOptions;
};

// Rows of another table that belong to the current row: child.column = parent.column.
struct Child {
    int line = 0;
    std::string childColumn;
    std::string parentColumn;
    NodePtr where;
    Block block;
};

// Items shown only when a condition holds, with a page break after them when another holds.
struct Section {
    int line = 0;
    NodePtr when;
    NodePtr breakAfter;
    std::vector<Item> items;
};

struct Item {
    int line = 0;
    std::variant<Row, Space, Rule, PageBreak, Section, Child> content;
};

struct Parameter {
    std::string name;
    bool yesNo = false;
    runtime::Variant defaultValue;
};

struct Lookup {
    std::string alias;
    std::string table;
};

struct LabelLine {
    int line = 0;
    NodePtr value;
    bool several =
        false;  // a multi-line value: its empty lines are dropped, and it gives way when space is short
};

struct Labels {
    const LabelStock* stock = nullptr;
    std::vector<LabelLine> lines;
};

struct Template {
    std::string title;
    double pageWidth = 612;
    double pageHeight = 792;
    double margin = 36;
    double fontSize = 10;
    std::vector<Parameter> parameters;
    std::vector<Lookup> lookups;
    Band pageHeader;
    Band pageFooter;
    Block main;
    std::optional<Labels> labels;
};

}  // namespace report
