/*
 * Turns a template's tokenized lines into a Template by recursive descent. parse walks the lines
 * in order and topLevel dispatches each statement on its lowercased first word. Block openers
 * (bands, groups, children, rows, sections, label blocks) pull further lines through the shared
 * position pos_ until their own "end" line, so a nested block has used up its lines before the
 * caller's loop resumes. Faults go through cursor.fail or fail rather than a return value. After
 * the last line, check rejects templates that lack a title, source or detail, or that mix labels
 * with groups or detail.
 */
#include "platform/report/template_parser.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/report/expression_parser.h"
#include "platform/report/nodes.h"
#include "platform/report/report_errors.h"
#include "platform/report/template_lexer.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

// Holds every tokenized line and one read position; methods either take tokens from a cursor over
// the current line or advance pos_ to later lines, so one instance parses one template once.
class TemplateParser {
  public:
    explicit TemplateParser(std::vector<TemplateLine> lines) : lines_(std::move(lines)) {}

    Template parse() {
        Template t;
        // Nested readers advance pos_ through nextLine, so each pass starts at the first line no
        // block has consumed.
        while (pos_ < lines_.size()) {
            TokenCursor cursor(lines_[pos_++]);
            topLevel(t, cursor);
        }
        // These checks need the whole template (a "label" block, for example, depends on an
        // earlier "labels"), so they run only after every line is read.
        check(t);
        return t;
    }

  private:
    // ---- whole-template statements

    void topLevel(Template& t, TokenCursor& cursor) {
        // keyword lowercases the word, so "REPORT" and "report" are the same statement.
        const std::string word = keyword(cursor);
        if (word == "report") {
            t.title = text(cursor);
        } else if (word == "page") {
            pageSetup(t, cursor);
        } else if (word == "font") {
            t.fontSize = measure(cursor);
        } else if (word == "param") {
            t.parameters.push_back(parameter(cursor));
        } else if (word == "lookup") {
            Lookup lookup;
            lookup.alias = name(cursor);
            lookup.table = tableName(cursor);
            t.lookups.push_back(std::move(lookup));
        } else if (word == "source") {
            t.main.source = source(cursor);
        } else if (word == "labels") {
            labels(t, cursor);
        } else if (word == "label") {
            labelLines(t, cursor);
            // Block statements read their own lines through "end" and have already checked the
            // opener line's end, so they return before the trailing expectEnd.
            return;
        } else if (word == "page-header") {
            t.pageHeader = band(cursor);
            return;
        } else if (word == "page-footer") {
            t.pageFooter = band(cursor);
            return;
        } else if (word == "report-header") {
            t.main.header = band(cursor);
            return;
        } else if (word == "report-footer") {
            t.main.footer = band(cursor);
            return;
        } else if (!blockStatement(t.main, word, cursor)) {
            cursor.fail("unknown statement '" + word + "'");
        }
        // A one-line statement must use every token on its line; an extra word fails here.
        cursor.expectEnd();
    }

    void pageSetup(Template& t, TokenCursor& cursor) {
        // Letter is the only paper accepted.
        if (!cursor.acceptWord("letter")) {
            cursor.fail("the paper is letter");
        }
        if (cursor.acceptWord("landscape")) {
            // The swap is relative to the current values, so a second "page letter landscape"
            // statement swaps width and height back.
            std::swap(t.pageWidth, t.pageHeight);
        } else {
            cursor.acceptWord("portrait");
        }
        if (cursor.acceptWord("margin")) {
            t.margin = measure(cursor);
        }
    }

    Parameter parameter(TokenCursor& cursor) {
        Parameter p;
        p.name = name(cursor);
        if (cursor.acceptWord("yesno")) {
            p.yesNo = true;
            // Each type seeds its default (false or empty text), so a parameter with no "default"
            // clause still has a value.
            p.defaultValue = false;
        } else if (cursor.acceptWord("text")) {
            p.defaultValue = std::string();
        } else {
            cursor.fail("a parameter is yesno or text");
        }
        if (cursor.acceptWord("default")) {
            if (p.yesNo) {
                // Any word other than "true", in any case, gives false; "default yes" is false.
                p.defaultValue = keyword(cursor) == "true";
            } else {
                p.defaultValue = text(cursor);
            }
        }
        return p;
    }

    Source source(TokenCursor& cursor) {
        Source s;
        // The file form takes a quoted name and a kind; the other form takes a bracketed table
        // name and leaves kind at its default.
        if (cursor.acceptWord("file")) {
            s.name = text(cursor);
            const std::string kind = keyword(cursor);
            if (kind == "lines") {
                s.kind = Source::Kind::TextLines;
            } else if (kind == "lending") {
                s.kind = Source::Kind::Lending;
            } else {
                cursor.fail("a file source reads lines or lending");
            }
            return s;
        }
        s.name = tableName(cursor);
        return s;
    }

    void labels(Template& t, TokenCursor& cursor) {
        const std::string stock = name(cursor);
        Labels l;
        l.stock = findLabelStock(stock);
        if (l.stock == nullptr) {
            cursor.fail("unknown label stock " + stock);
        }
        t.labels = std::move(l);
    }

    void labelLines(Template& t, TokenCursor& opener) {
        // The "label" opener takes nothing after it.
        opener.expectEnd();
        // Only a "labels" statement earlier in the text counts, because t holds just what has been
        // parsed so far.
        if (!t.labels) {
            opener.fail("'label' needs a 'labels' stock first");
        }
        linesToEnd(opener, [&t](const std::string& word, TokenCursor& cursor) {
            if (word != "line" && word != "lines") {
                cursor.fail("a label holds 'line' and 'lines'");
            }
            // Each entry keeps the opener's line number, the expression, and whether the word was
            // the plural "lines".
            t.labels->lines.push_back({cursor.line(), parseExpression(cursor), word == "lines"});
            cursor.expectEnd();
        });
    }

    void check(const Template& t) const {
        const int last = lines_.empty() ? 0 : lines_.back().number;
        const auto reject = [last](const std::string& message) {
            fail(err::TemplateInvalid, "line " + std::to_string(last) + ": " + message);
        };
        if (t.title.empty()) {
            reject("the template has no 'report' title");
        }
        if (t.main.source.name.empty()) {
            reject("the template has no 'source'");
        }
        // A label template needs at least one label line and may have neither detail nor groups.
        if (t.labels && (t.labels->lines.empty() || t.main.detail.present || !t.main.groups.empty())) {
            reject("a label template has 'label' lines and no groups or detail");
        }
        if (!t.labels && !t.main.detail.present) {
            reject("the template has no 'detail'");
        }
    }

    // ---- statements of a block of rows: the report, or a child source

    bool blockStatement(Block& block, const std::string& word, TokenCursor& cursor) {
        // Returning false lets each caller try its own words or fail with its own message.
        if (word == "order") {
            block.order = expressionList(cursor);
        } else if (word == "group") {
            block.groups.push_back(group(cursor));
        } else if (word == "detail") {
            detail(block, cursor);
        } else if (word == "none") {
            block.none = band(cursor);
        } else {
            return false;
        }
        return true;
    }

    Group group(TokenCursor& cursor) {
        Group g;
        // The line is recorded before the key is parsed, so it names the group's opener.
        g.line = cursor.line();
        g.key = parseExpression(cursor);
        // Options follow the key on the same line in any order; a repeated "order" replaces the
        // earlier list.
        while (!cursor.atEnd()) {
            const std::string option = keyword(cursor);
            if (option == "order") {
                g.order = expressionList(cursor);
            } else if (option == "keep-together") {
                g.keepTogether = true;
            } else if (option == "page-break-after") {
                g.breakAfter = true;
            } else {
                cursor.fail("unknown group option '" + option + "'");
            }
        }
        // The body may hold only header and footer bands; a second header replaces the first.
        linesToEnd(cursor, [this, &g](const std::string& word, TokenCursor& inner) {
            if (word == "header") {
                g.header = band(inner);
            } else if (word == "footer") {
                g.footer = band(inner);
            } else {
                inner.fail("a group holds 'header' and 'footer'");
            }
        });
        return g;
    }

    void detail(Block& block, TokenCursor& cursor) {
        // Options are written straight into the block and never reset, so flags set by an earlier
        // "detail" statement stay on.
        DetailOptions& options = block.detailOptions;
        NodePtr when;
        while (!cursor.atEnd()) {
            const std::string option = keyword(cursor);
            if (option == "keep-together") {
                options.keepTogether = true;
            } else if (option == "page-break-before") {
                options.breakBefore = true;
            } else if (option == "columns") {
                // Accepts 1 to 10 columns; "gap" is optional and only read right after the count.
                options.columns = wholeNumber(cursor);
                if (cursor.acceptWord("gap")) {
                    options.columnGap = measure(cursor);
                }
            } else if (option == "when") {
                when = parseExpression(cursor);
            } else {
                cursor.fail("unknown detail option '" + option + "'");
            }
        }
        // A braced list is evaluated left to right: the opener's line is taken first, then items
        // checks the opener's end and reads the following lines through "end".
        block.detail = Band{true, cursor.line(), std::move(when), items(cursor)};
    }

    Child child(TokenCursor& cursor) {
        Child c;
        c.line = cursor.line();
        c.block.source.name = tableName(cursor);
        while (!cursor.atEnd()) {
            const std::string option = keyword(cursor);
            if (option == "link") {
                c.childColumn = name(cursor);
                // "link a" joins child column a to parent column a; "link a = b" joins child
                // column a to parent column b.
                c.parentColumn = cursor.acceptSymbol("=") ? name(cursor) : c.childColumn;
            } else if (option == "where") {
                c.where = parseExpression(cursor);
            } else if (option == "order") {
                c.block.order = expressionList(cursor);
            } else {
                cursor.fail("unknown child option '" + option + "'");
            }
        }
        // This is checked after every option is read, so "link" may come anywhere on the opener.
        if (c.childColumn.empty()) {
            cursor.fail("a child needs 'link'");
        }
        // Besides header and footer, a child body takes the block statements, so it can have its
        // own order, groups, detail and none, and through detail items further children.
        linesToEnd(cursor, [this, &c](const std::string& word, TokenCursor& inner) {
            if (word == "header") {
                c.block.header = band(inner);
            } else if (word == "footer") {
                c.block.footer = band(inner);
            } else if (!blockStatement(c.block, word, inner)) {
                inner.fail("unknown statement in a child '" + word + "'");
            }
        });
        // Checked only after the child's "end", since detail may appear anywhere in the body.
        if (!c.block.detail.present) {
            cursor.fail("a child needs a 'detail'");
        }
        return c;
    }

    // ---- bands and their items

    // An opener with an optional "when" condition, then items up to "end".
    Band band(TokenCursor& opener) {
        // items calls expectEnd on the opener, so anything after the optional when expression
        // fails.
        Band b;
        b.present = true;
        b.line = opener.line();
        if (opener.acceptWord("when")) {
            b.when = parseExpression(opener);
        }
        b.items = items(opener);
        return b;
    }

    std::vector<Item> items(TokenCursor& opener) {
        opener.expectEnd();
        std::vector<Item> out;
        while (true) {
            TokenCursor cursor(nextLine(opener));
            // Only a line consisting of "end" alone closes the block; "end" followed by anything
            // else goes to item and fails as an unknown item.
            if (cursor.atWord("end") && cursor.peek(1).type == TokenType::End) {
                return out;
            }
            out.push_back(item(cursor));
        }
    }

    Item item(TokenCursor& cursor) {
        Item it;
        it.line = cursor.line();
        const std::string word = keyword(cursor);
        if (word == "text" || word == "check" || word == "box") {
            Row row;
            row.cells.push_back(cell(word, cursor));
            // The cell's own "when" moves up to the row, so a lone text, check or box item is
            // hidden as a whole row.
            row.when = std::move(row.cells.back().when);
            it.content = std::move(row);
        } else if (word == "row") {
            it.content = rowBlock(cursor);
            // rowBlock already checked the opener's end and consumed lines through "end", so this
            // skips the expectEnd below.
            return it;
        } else if (word == "line") {
            Rule rule;
            // A bare "line" leaves the rule's x and width at their defaults.
            if (!cursor.atEnd()) {
                rule.x = measure(cursor);
                rule.width = width(cursor);
            }
            it.content = rule;
        } else if (word == "space") {
            it.content = Space{measure(cursor)};
        } else if (word == "page-break") {
            it.content = PageBreak{};
        } else if (word == "section") {
            it.content = section(cursor);
            return it;
        } else if (word == "child") {
            it.content = child(cursor);
            return it;
        } else {
            cursor.fail("unknown item '" + word + "'");
        }
        cursor.expectEnd();
        return it;
    }

    Row rowBlock(TokenCursor& opener) {
        Row row;
        if (opener.acceptWord("when")) {
            row.when = parseExpression(opener);
        }
        opener.expectEnd();
        linesToEnd(opener, [this, &row](const std::string& word, TokenCursor& cursor) {
            // Inside a row, a rule cell is written "rule"; a standalone rule item is written
            // "line".
            if (word != "text" && word != "check" && word != "box" && word != "rule") {
                cursor.fail("a row holds text, check, box and rule cells");
            }
            row.cells.push_back(cell(word, cursor));
            cursor.expectEnd();
        });
        // The fault is reported at the row's opener, not at its "end".
        if (row.cells.empty()) {
            opener.fail("an empty row");
        }
        return row;
    }

    Cell cell(const std::string& kind, TokenCursor& cursor) {
        Cell c;
        c.x = measure(cursor);
        if (kind == "text") {
            c.width = width(cursor);
            c.value = parseExpression(cursor);
        } else if (kind == "check") {
            c.kind = CellKind::Check;
            c.value = parseExpression(cursor);
        } else if (kind == "box") {
            c.kind = CellKind::Box;
        } else {
            c.kind = CellKind::Rule;
            c.width = width(cursor);
        }
        // Options follow on the same line as the cell, so they fail on any token left after the
        // value expression.
        cellOptions(c, cursor);
        return c;
    }

    void cellOptions(Cell& c, TokenCursor& cursor) {
        while (!cursor.atEnd()) {
            const std::string option = keyword(cursor);
            if (option == "bold") {
                c.style.bold = true;
            } else if (option == "italic") {
                c.style.italic = true;
            } else if (option == "left") {
                c.style.align = Align::Left;
            } else if (option == "center") {
                c.style.align = Align::Center;
            } else if (option == "right") {
                c.style.align = Align::Right;
            } else if (option == "wrap") {
                c.wrap = true;
            } else if (option == "size") {
                c.style.size = measure(cursor);
            } else if (option == "when") {
                c.when = parseExpression(cursor);
            } else {
                cursor.fail("unknown cell option '" + option + "'");
            }
        }
    }

    Section section(TokenCursor& cursor) {
        Section s;
        s.line = cursor.line();
        while (!cursor.atEnd()) {
            const std::string option = keyword(cursor);
            if (option == "when") {
                s.when = parseExpression(cursor);
            } else if (option == "break-after") {
                s.breakAfter = parseExpression(cursor);
            } else {
                cursor.fail("unknown section option '" + option + "'");
            }
        }
        s.items = items(cursor);
        return s;
    }

    // ---- small pieces

    const TemplateLine& nextLine(const TokenCursor& opener) {
        // Running out of lines inside a block is reported at the block's opener.
        if (pos_ >= lines_.size()) {
            opener.fail("no 'end' for this block");
        }
        return lines_[pos_++];
    }

    // Reads the lines of a block up to its "end" line, handing each line's first word and the rest of the
    // line to `statement`.
    template <class Statement>
    void linesToEnd(const TokenCursor& opener, Statement statement) {
        while (true) {
            TokenCursor cursor(nextLine(opener));
            const std::string word = keyword(cursor);
            // keyword lowercases, so "END" also closes a block; any token after it fails.
            if (word == "end") {
                cursor.expectEnd();
                return;
            }
            statement(word, cursor);
        }
    }

    // The text of the next token, which must be of one of the types; otherwise the line fails "expected ...".
    static std::string tokenText(TokenCursor& cursor, std::initializer_list<TokenType> types,
                                 std::string_view expected) {
        const TemplateToken& token = cursor.take();
        if (std::find(types.begin(), types.end(), token.type) == types.end()) {
            cursor.fail("expected " + std::string(expected));
        }
        return token.text;
    }

    static std::string keyword(TokenCursor& cursor) {
        return runtime::LCase(tokenText(cursor, {TokenType::Word}, "a word"));
    }

    static std::string name(TokenCursor& cursor) {
        return tokenText(cursor, {TokenType::Word, TokenType::Name}, "a name");
    }

    static std::string tableName(TokenCursor& cursor) {
        return tokenText(cursor, {TokenType::Name}, "a [table name]");
    }

    static std::string text(TokenCursor& cursor) {
        return tokenText(cursor, {TokenType::Text}, "a \"text\"");
    }

    static double measure(TokenCursor& cursor) {
        const TemplateToken& token = cursor.take();
        // A bare 0 is accepted with no unit; "0" reads as 0 but "5" fails.
        if (token.type != TokenType::Measure && !(token.type == TokenType::Number && token.number == 0)) {
            cursor.fail("expected a measurement such as 0.5in or 10pt");
        }
        return token.number;
    }

    static double width(TokenCursor& cursor) {
        // "*" gives kToRightEdge in place of a measured width.
        if (cursor.acceptSymbol("*")) {
            return kToRightEdge;
        }
        const double w = measure(cursor);
        // Zero and negative widths are rejected, so a text or rule cell always has width.
        if (w <= 0) {
            cursor.fail("a width must be more than 0");
        }
        return w;
    }

    static int wholeNumber(TokenCursor& cursor) {
        const TemplateToken& token = cursor.take();
        if (token.type != TokenType::Number || token.number < 1 || token.number > 10 ||
            token.text.find('.') != std::string::npos) {
            cursor.fail("expected a whole number from 1 to 10");
        }
        return static_cast<int>(token.number);
    }

    static std::vector<NodePtr> expressionList(TokenCursor& cursor) {
        std::vector<NodePtr> list;
        // At least one expression is read, and then one more after each comma.
        do {
            list.push_back(parseExpression(cursor));
        } while (cursor.acceptSymbol(","));
        return list;
    }

    std::vector<TemplateLine> lines_;
    // Index of the next unread line, shared by every reader.
    std::size_t pos_ = 0;
};

}  // namespace

// Tokenizing the whole text first means parse sees every line before any is checked as a whole.
Template parseTemplate(std::string_view text) {
    return TemplateParser(tokenizeTemplate(text)).parse();
}

}  // namespace report
