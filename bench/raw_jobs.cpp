/*
 * Runs the troop reports, mailing labels, transfer export and import, and a bulk event update
 * straight against a SQLite file, building the printed lines by hand for printRawPages and
 * printRawLabels. Each report job first fills temp.chosen through choose, and every later query
 * filters on kChosen, so choose must run before namesOfChosen, awardLines or rowsByPerson on that
 * connection. Awards of all five kinds are gathered into AwardLine values whose requirement
 * numbers come from requirementNumbers. Export and import attach the transfer file for the life of
 * a TransferAttached, copy people one at a time while recording old and new ids in temp.moved,
 * then copy each history table in one INSERT ... SELECT.
 */
#include "bench/raw_jobs.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "bench/raw_pages.h"
#include "platform/db/collation.h"
#include "platform/db/statement.h"
#include "platform/runtime/date.h"
#include "schema/person_key_indexes.h"
#include "transfer/transfer_tables.h"

namespace bench {
namespace {

using db::detail::execSql;
using db::detail::Statement;

// The condition that keeps the rows of the job's people.
constexpr const char* kChosen = " IN (SELECT id FROM temp.chosen)";

// Creates temp.chosen if needed and empties it, so a second job on the same connection sees only
// its own people. The ids must be distinct, as id is the table's PRIMARY KEY.
void choose(sqlite3* file, const PersonIds& people) {
    execSql(file, "CREATE TEMP TABLE IF NOT EXISTS chosen (id INTEGER PRIMARY KEY); DELETE FROM temp.chosen");
    Statement add(file, "INSERT INTO temp.chosen (id) VALUES (?)");
    for (long long id : people) {
        add.bindInteger(1, id);
        add.run();
        // Reset lets the one prepared statement be bound again for the next id.
        add.reset();
    }
}

// Text that parseIso does not accept, an empty string included, prints as "", so a missing date
// leaves its column blank.
std::string usDate(const std::string& iso) {
    const std::optional<runtime::Date> date = runtime::Date::parseIso(iso);
    return date ? date->toUs() : "";
}

// Double quotes make a SQLite identifier, so table names holding spaces and hyphens, such as
// "Scout - Personal", can be used.
std::string sqlName(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// "Last, First M", as the person lists name a person.
std::map<long long, std::string> namesOfChosen(sqlite3* file) {
    std::map<long long, std::string> names;
    Statement people(file, std::string("SELECT ID, LastName, FirstName, MiddleName FROM \"Scout - Personal\" "
                                       "WHERE ID") +
                               kChosen);
    // Keyed by person ID; only the first letter of the middle name is kept, so "Smith", "Jane",
    // "Ann" gives "Smith, Jane A" and an empty middle name gives "Smith, Jane".
    while (people.step()) {
        const std::string middle = people.text(3);
        names[people.integer(0)] =
            people.text(1) + ", " + people.text(2) + (middle.empty() ? "" : " " + middle.substr(0, 1));
    }
    return names;
}

// ---- the award rows of the progress report and the book ----

struct AwardLine {
    // The person's ID in "Scout - Personal", used to join awards to names and to history rows.
    long long scout = 0;
    int kind = 0;  // 1 bridge, 2 Try-It, 3 badge, 4 patch, 5 other award
    // Raw text as stored; usDate formats it only when printed, while sorting uses this raw form.
    std::string date;
    std::string award;
    std::string status;
    // Built by requirementNumbers with a leading space before each number, which trimmed removes
    // when printing.
    std::string requirements;
    std::string comments;
};

using RequirementKey = std::tuple<long long, long long, long long>;  // scout, kind, award

// The numbers of each award's dated requirements (a bridge's dated or not), patches by category.
std::map<RequirementKey, std::string> requirementNumbers(sqlite3* file) {
    // Patch requirements are grouped by category in this order; a requirement of any other kind,
    // or with an unlisted category, goes to a fifth slot printed last with a plain " " prefix.
    static const std::array<std::pair<const char*, const char*>, 4> categories = {
        {{"Skill Builders", " SB"},
         {"Technology", " T"},
         {"Service Projects", " SP"},
         {"Career Exploration", " CE"}}};
    std::map<RequirementKey, std::array<std::string, 5>> parts;
    Statement rows(file, std::string("SELECT ScoutID, BadgeType, BadgeID, ReqID, Category, DateEarned FROM "
                                     "\"Scout - Requirements\" WHERE ScoutID") +
                             kChosen + " ORDER BY ScoutID, BadgeType, BadgeID, ReqID");
    while (rows.step()) {
        const long long kind = rows.integer(1);
        // Undated requirements are skipped for every kind but bridges, where each recorded
        // requirement counts.
        if (kind != 1 && sqlite3_column_type(rows.handle(), 5) == SQLITE_NULL) {
            continue;
        }
        // operator[] makes an empty set of five slots the first time a scout, kind and award
        // appear.
        std::array<std::string, 5>& texts = parts[{rows.integer(0), kind, rows.integer(2)}];
        const std::string number = rows.text(3);
        std::size_t slot = categories.size();
        std::string prefix = " ";
        // The loop runs only for patches. Example: patch requirements 1 in "Technology", 2 in
        // "Skill Builders" and 3 uncategorised fill slot 1 with " T1", slot 0 with " SB2" and slot
        // 4 with " 3", joined below as " SB2 T1 3".
        for (std::size_t i = 0; kind == 4 && i < categories.size(); ++i) {
            if (rows.text(4) == categories[i].first) {
                slot = i;
                prefix = categories[i].second;
            }
        }
        texts[slot] += prefix + number;
    }
    // Slots are joined in array order, so the category order above is the printed order.
    std::map<RequirementKey, std::string> numbers;
    for (const auto& [key, texts] : parts) {
        std::string& joined = numbers[key];
        for (const std::string& text : texts) {
            joined += text;
        }
    }
    return numbers;
}

// Maps each catalogue name to its ID; if a name appears twice, emplace keeps the first row
// returned.
std::map<std::string, long long> catalogue(sqlite3* file, const char* table) {
    std::map<std::string, long long> ids;
    Statement names(file, "SELECT Name, ID FROM " + sqlName(table));
    while (names.step()) {
        ids.emplace(names.text(0), names.integer(1));
    }
    return ids;
}

// bookComments picks which comments appear: the book keeps non-empty comments of Try-Its, badges
// and patches, while the progress report keeps only the comments of other awards.
std::vector<AwardLine> awardLines(sqlite3* file, bool bookComments) {
    const std::map<RequirementKey, std::string> numbers = requirementNumbers(file);
    const auto numbersOf = [&](long long scout, long long kind, long long award) {
        const auto it = numbers.find({scout, kind, award});
        return it == numbers.end() ? std::string() : it->second;
    };
    static const std::array<const char*, 5> bridgeNames = {
        "Bridge to Brownie", "Bridge to Junior", "Bridge to Cadette", "Bridge to Senior", "Bridge to Adult"};
    std::vector<AwardLine> lines;
    Statement bridges(file, std::string("SELECT ID, DateEarned1, Status1, DateEarned2, Status2, DateEarned3, "
                                        "Status3, DateEarned4, Status4, DateEarned5, Status5 FROM "
                                        "\"Scout - Bridges\" WHERE ID") +
                                kChosen);
    // A bridge row holds five date and status pairs; slot i is bridge i + 1, with requirements
    // keyed by award number slot + 1, and only slots with a date make a line.
    while (bridges.step()) {
        for (int slot = 0; slot < 5; ++slot) {
            const std::string date = bridges.text(1 + 2 * slot);
            if (!date.empty()) {
                lines.push_back({bridges.integer(0), 1, date, bridgeNames[static_cast<std::size_t>(slot)],
                                 bridges.text(2 + 2 * slot), numbersOf(bridges.integer(0), 1, slot + 1), ""});
            }
        }
    }
    struct Kind {
        int code;
        const char* table;
        const char* catalogue;
        const char* suffix;
    };
    // Other awards have no catalogue, so their name lookup always misses and their requirements
    // stay empty.
    static const std::array<Kind, 4> kinds = {{{2, "Scout - TryIts", "Try-Its", " Try-It"},
                                               {3, "Scout - Badges", "Badges", " Badge"},
                                               {4, "Scout - Patches", "Patches", " Patch"},
                                               {5, "Scout - OtherAwards", nullptr, ""}}};
    for (const Kind& kind : kinds) {
        const std::map<std::string, long long> ids =
            kind.catalogue ? catalogue(file, kind.catalogue) : std::map<std::string, long long>{};
        Statement awards(file, "SELECT ID, Name, DateEarned, Status, Comments FROM " + sqlName(kind.table) +
                                   " WHERE ID" + kChosen);
        while (awards.step()) {
            const std::string name = awards.text(1);
            // An award whose name is not in its catalogue gets no requirement numbers, because the
            // numbers are keyed by catalogue ID.
            const auto id = ids.find(name);
            const std::string comments = awards.text(4);
            const bool withComments = bookComments ? kind.code != 5 && !comments.empty() : kind.code == 5;
            lines.push_back({awards.integer(0), kind.code, awards.text(2), name + kind.suffix, awards.text(3),
                             id == ids.end() ? "" : numbersOf(awards.integer(0), kind.code, id->second),
                             withComments ? comments : ""});
        }
    }
    return lines;
}

// ---- printing ----

RawLine textLine(std::vector<RawText> texts, double size = 10, bool bold = false) {
    // Defaults give ordinary 10 point, non-bold text.
    return {.texts = std::move(texts), .size = size, .bold = bold};
}

// The space a report leaves between two parts (at 6 points, about the template's 8pt space).
RawLine blankLine(double size = 6) {
    return {.size = size};
}

// A 16 point bold title, then a 4 point ruled line; with column headings, a bold heading row and a
// second ruled line follow.
std::vector<RawLine> titled(const std::string& title, std::vector<RawText> columns = {}) {
    std::vector<RawLine> heading{textLine({{200, title}}, 16, true), {.size = 4, .ruleAbove = true}};
    if (!columns.empty()) {
        heading.push_back(textLine(std::move(columns), 10, true));
        heading.push_back({.size = 4, .ruleAbove = true});
    }
    return heading;
}

// Only leading spaces are removed; text that is empty or all spaces becomes "".
std::string trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start);
}

// The indent moves only the date, status and requirement columns: 29 puts them at 241, 313 and
// 392, the progress report's heading positions, and 0 at 212, 284 and 363, the book's. Comments go
// on their own line below.
void awardRow(std::vector<RawLine>& lines, const AwardLine& award, double indent) {
    lines.push_back(textLine({{18, award.award},
                              {indent + 212, usDate(award.date)},
                              {indent + 284, award.status},
                              {indent + 363, trimmed(award.requirements)}}));
    if (!award.comments.empty()) {
        lines.push_back(textLine({{36, award.comments}}));
    }
}

// ---- the book's history sections ----

struct HistorySection {
    // Printed as the section heading.
    const char* title;
    const char* table;
    // Used both as the SQL column names and as the printed column headings.
    std::vector<const char*> columns;  // the first a date when dated
    // Placed raw after "ORDER BY ID, " in rowsByPerson.
    const char* order;
    // When true, tableRows prints the first column through usDate.
    bool dated;
};

// Built once; rawScoutBook keeps its loaded histories at the same indexes as this vector.
const std::vector<HistorySection>& historySections() {
    static const std::vector<HistorySection> sections = {
        {"Cadette Service Hour Information",
         "Scout - CadSvcHours",
         {"DateCSH", "Type", "Hours", "UsedTowards"},
         "DateCSH",
         true},
        {"Cadette Training Information",
         "Scout - CadTraining",
         {"DateCT", "Type", "Hours", "UsedTowards"},
         "DateCT",
         true},
        {"Cadette Leadership Activities",
         "Scout - CadLeadership",
         {"DateCL", "Type", "Hours", "UsedTowards"},
         "DateCL",
         true},
        {"Senior Service Hour Information",
         "Scout - SenSvcHours",
         {"DateSSH", "Type", "Hours", "UsedTowards"},
         "DateSSH",
         true},
        {"Senior Training Information",
         "Scout - SenTraining",
         {"DateST", "Type", "Hours", "UsedTowards"},
         "DateST",
         true},
        {"Senior Leadership Activities",
         "Scout - SenLeadership",
         {"DateSL", "Type", "Hours", "UsedTowards"},
         "DateSL",
         true},
        {"Events Attended", "Scout - Events", {"DateEvent", "Name"}, "DateEvent, Name", true},
        {"Camping Information",
         "Scout - Camping",
         {"DateCamping", "Name", "Days", "Comments"},
         "DateCamping, Name",
         true},
        {"Hiking Information",
         "Scout - Hiking",
         {"DateHiking", "Name", "Distance", "Comments"},
         "DateHiking, Name",
         true},
        {"Group Information", "Scout - Groups", {"Name", "Position"}, "Name", false},
        {"Non-Dues Money Information",
         "Scout - NonDuesMoney",
         {"DateNDM", "CheckNum", "Amount", "Comments"},
         "DateNDM",
         true},
        {"Attendance Information", "Scout - Attendance", {"DateAtt", "Uniform"}, "DateAtt", true},
        {"Dues Information", "Scout - Dues", {"DateDues", "CheckNum", "Amount"}, "DateDues", true},
    };
    return sections;
}

using Rows = std::vector<std::vector<std::string>>;

// The rows of the chosen people in a table, by person.
std::map<long long, Rows> rowsByPerson(sqlite3* file, const std::string& table,
                                       const std::vector<const char*>& columns, const std::string& order) {
    // Each column follows ID with a leading ", ". Example: {"DateShot", "Name"} ordered by
    // "DateShot" gives SELECT ID, DateShot, Name ... ORDER BY ID, DateShot. The column names are
    // not quoted, so they must be plain identifiers.
    std::string list;
    for (const char* column : columns) {
        list += std::string(", ") + column;
    }
    std::map<long long, Rows> rows;
    Statement select(file, "SELECT ID" + list + " FROM " + sqlName(table) + " WHERE ID" + kChosen +
                               " ORDER BY ID, " + order);
    while (select.step()) {
        std::vector<std::string> row;
        // Column 0 is ID, so the row's values start at column 1; each person's rows keep the
        // query's order.
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
            row.push_back(select.text(c));
        }
        rows[select.integer(0)].push_back(std::move(row));
    }
    return rows;
}

// A section after the space the one before leaves, a little tighter than the template's 8pt: the baseline's
// book then runs to a few pages fewer than the program's (206 against 247 for 100 scouts), never more.
void sectionHeading(std::vector<RawLine>& lines, const std::string& title, const std::string& name) {
    lines.push_back(blankLine(4));
    lines.push_back(textLine({{0, title}, {331, name}}, 12, true));
}

// Columns sit 100 points apart from x 18 (18, 118, 218, 318). The heading row is always printed; a
// null rows pointer prints "(none recorded)" in place of rows.
void tableRows(std::vector<RawLine>& lines, const Rows* rows, const std::vector<const char*>& columns,
               bool dated) {
    std::vector<RawText> header;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        header.push_back({18 + 100 * static_cast<double>(c), columns[c]});
    }
    lines.push_back(textLine(std::move(header), 10, true));
    if (rows == nullptr) {
        lines.push_back(textLine({{18, "(none recorded)"}}));
        return;
    }
    for (const std::vector<std::string>& row : *rows) {
        std::vector<RawText> texts;
        for (std::size_t c = 0; c < row.size(); ++c) {
            texts.push_back({18 + 100 * static_cast<double>(c), c == 0 && dated ? usDate(row[c]) : row[c]});
        }
        lines.push_back(textLine(std::move(texts)));
    }
}

// Null when the person has no rows, which tableRows prints as "(none recorded)"; the pointer is
// valid only while the map lives.
const Rows* rowsOf(const std::map<long long, Rows>& rows, long long id) {
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

// ---- the transfer ----

// The transfer file attached to the connection as "transfer" while it lives.
class TransferAttached {
  public:
    // The path is bound as a parameter, so no quoting of the file name is needed.
    TransferAttached(sqlite3* file, const std::filesystem::path& transferFile) : file_(file) {
        Statement attach(file_, "ATTACH DATABASE ? AS transfer");
        attach.bindText(1, transferFile.string());
        attach.run();
    }
    // The DETACH result is not checked. Copying is deleted so each attachment is detached exactly
    // once; in rawExport and rawImport the object outlives COMMIT, so the detach comes after the
    // transaction ends.
    ~TransferAttached() { sqlite3_exec(file_, "DETACH DATABASE transfer", nullptr, nullptr, nullptr); }
    TransferAttached(const TransferAttached&) = delete;
    TransferAttached& operator=(const TransferAttached&) = delete;

  private:
    sqlite3* file_;
};

// A history column as the program's copy writes it: the listed text columns "" for Null, and the columns of
// an optional run left out when its first column holds no value, so that they stay Null (a Yes/No column No,
// as its NOT NULL ON CONFLICT REPLACE makes of any Null).
std::string copiedValue(const quill::HistoryTable& table, const quill::CopiedColumns& run,
                        std::string_view column) {
    // Example: a column C listed in emptyTextForNull, in an optional run whose first column is A,
    // becomes CASE WHEN t."A" IS NULL THEN NULL ELSE coalesce(t."C", '') END.
    const bool emptied = std::ranges::find(table.emptyTextForNull, column) != table.emptyTextForNull.end();
    const std::string value = emptied ? "coalesce(t." + sqlName(column) + ", '')" : "t." + sqlName(column);
    if (!run.optional) {
        return value;
    }
    return "CASE WHEN t." + sqlName(run.names.front()) + " IS NULL THEN NULL ELSE " + value + " END";
}

// Copies the rows of a history table of the people in temp.moved under their new numbers, in one statement:
// person by person in the order they were moved, each person's rows in the order the table keeps them.
// Returns the rows copied.
long copyHistory(sqlite3* file, const std::string& from, const std::string& to,
                 const quill::HistoryTable& table) {
    // The owner column is filled with m.new_id, so every copied row belongs to the person's new
    // number; the other columns follow run by run. from and to are schema names such as main or
    // transfer, placed unquoted.
    std::string names = sqlName(table.ownerColumn);
    std::string values = "m.new_id";
    for (const quill::CopiedColumns& run : table.columns) {
        for (std::string_view column : run.names) {
            names += ", " + sqlName(column);
            values += ", " + copiedValue(table, run, column);
        }
    }
    execSql(file, "INSERT INTO " + to + "." + sqlName(table.name) + " (" + names + ") SELECT " + values +
                      " FROM temp.moved m JOIN " + from + "." + sqlName(table.name) + " t ON t." +
                      sqlName(table.ownerColumn) + " = m.old_id ORDER BY m.new_id, t.rowid");
    // Counts the rows inserted by this one INSERT.
    return sqlite3_changes(file);
}

// The person columns of the table but its ID.
std::vector<std::string> personColumns(sqlite3* file, std::string_view table) {
    std::vector<std::string> columns;
    Statement info(file, "SELECT name FROM pragma_table_info(?)");
    info.bindText(1, table);
    while (info.step()) {
        if (info.text(0) != "ID") {
            columns.push_back(info.text(0));
        }
    }
    return columns;
}

// Copies the people of `from`, in the order given, into `to`, keeping each new number beside the old one in
// temp.moved; a troop given is the copies' troop, as the import files every scout under the current troop.
// Then their history rows, one statement a table; returns the history rows copied.
long copyPeople(sqlite3* file, const std::string& from, const std::string& to, const PersonIds& people,
                const std::optional<std::string>& troop) {
    // Emptied on every call, so the old-to-new pairs are only those of this copy.
    execSql(file,
            "CREATE TEMP TABLE IF NOT EXISTS moved (new_id INTEGER PRIMARY KEY, old_id INTEGER); "
            "DELETE FROM temp.moved");
    std::string names;
    std::string values;
    for (const std::string& column : personColumns(file, "Scout - Personal")) {
        names += (names.empty() ? "" : ", ") + sqlName(column);
        // ?2 appears only when a troop is given, and only then is it bound below; otherwise Troop
        // is copied as it stands.
        values += (values.empty() ? "" : ", ") + (troop && column == "Troop" ? "?2" : sqlName(column));
    }
    Statement copy(file, "INSERT INTO " + to + ".\"Scout - Personal\" (" + names + ") SELECT " + values +
                             " FROM " + from + ".\"Scout - Personal\" WHERE ID = ?1");
    Statement moved(file, "INSERT INTO temp.moved (new_id, old_id) VALUES (?, ?)");
    for (long long id : people) {
        copy.bindInteger(1, id);
        if (troop) {
            copy.bindText(2, *troop);
        }
        copy.run();
        copy.reset();
        // ID is not inserted, so the new row's rowid is the person's new number, paired here with
        // the old ID.
        moved.bindInteger(1, sqlite3_last_insert_rowid(file));
        moved.bindInteger(2, id);
        moved.run();
        moved.reset();
    }
    long copied = 0;
    // History is copied only after every person is in temp.moved, since each copyHistory joins on
    // that table.
    for (const quill::HistoryTable& table : quill::HistoryTables(quill::PersonKind::Scout)) {
        copied += copyHistory(file, from, to, table);
    }
    return copied;
}

// Every person of the transfer file, in the order the export numbered them: the import list's order too.
PersonIds transferredPeople(sqlite3* file) {
    PersonIds people;
    // Ordering by ID gives the export's order, because the export numbered people as it copied
    // them.
    Statement ids(file, "SELECT ID FROM transfer.\"Scout - Personal\" ORDER BY ID");
    while (ids.step()) {
        people.push_back(ids.integer(0));
    }
    return people;
}

// "CREATE TABLE name ..." or "CREATE TRIGGER name ...", made in the transfer file.
std::string inTransfer(std::string sql) {
    // The search starts after "CREATE ", so it finds the space after TABLE or TRIGGER. Example:
    // "CREATE TABLE \"Scout - Dues\" ..." has that space at index 12, and "transfer." is inserted
    // at 13, giving CREATE TABLE transfer."Scout - Dues" ...
    sql.insert(sql.find(' ', std::string_view("CREATE ").size()) + 1, "transfer.");
    return sql;
}

// The transfer file's tables as the program makes them: the database's definitions with their rules, and the
// indexes a person's rows are found by.
void makeTransferTables(sqlite3* file) {
    // Definitions come from main's schema, so the transfer file matches the open database; ORDER
    // BY type = 'trigger' sorts false first, creating each table before its triggers.
    for (std::string_view table : quill::TransferFileTables()) {
        Statement definitions(file,
                              "SELECT sql FROM main.sqlite_schema WHERE type IN ('table', 'trigger') AND "
                              "tbl_name = ? ORDER BY type = 'trigger'");
        definitions.bindText(1, table);
        while (definitions.step()) {
            execSql(file, inTransfer(definitions.text(0)));
        }
    }
    // The index is named in the transfer schema and its table is left unqualified, so it is built
    // on that schema's copy of the table.
    for (const schema::PersonKeyIndex& index : schema::personKeyIndexes()) {
        std::string columns;
        for (std::string_view column : index.columns) {
            columns += (columns.empty() ? "" : ", ") + sqlName(column);
        }
        execSql(file, "CREATE INDEX transfer." + sqlName(schema::personKeyIndexName(index)) + " ON " +
                          sqlName(index.table) + " (" + columns + ")");
    }
}

}  // namespace

// Opens read-write, creating the file if absent. The handle is closed even when opening fails,
// since SQLite may allocate one then. The collation is registered before any statement runs on the
// connection.
RawFile::RawFile(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(handle_);
        throw std::runtime_error("cannot open " + file.string());
    }
    db::registerNoCaseCollation(handle_);
}

RawFile::~RawFile() {
    sqlite3_close(handle_);
}

// Sorts by printed name, then scout ID so two people with the same name stay apart, then kind, raw
// date and award name. Scouts with no awards do not appear.
int rawTroopProgress(RawFile& file, const PersonIds& scouts, const QString& pdf) {
    choose(file.handle(), scouts);
    const std::map<long long, std::string> names = namesOfChosen(file.handle());
    std::vector<AwardLine> awards = awardLines(file.handle(), false);
    std::ranges::sort(awards, [&](const AwardLine& a, const AwardLine& b) {
        return std::tie(names.at(a.scout), a.scout, a.kind, a.date, a.award) <
               std::tie(names.at(b.scout), b.scout, b.kind, b.date, b.award);
    });
    // Indexed by kind - 1.
    static const std::array<const char*, 5> kindTitles = {"Bridges", "Try-Its", "Proficiency Badges",
                                                          "Interest Project Patches", "Other Awards"};
    std::vector<RawLine> lines;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const AwardLine& award = awards[i];
        // A name heading starts each scout, and a kind heading starts each scout or a change of
        // kind within one.
        const bool firstOfScout = i == 0 || awards[i - 1].scout != award.scout;
        if (firstOfScout) {
            lines.push_back(textLine({{0, names.at(award.scout)}}, 12, true));
        }
        if (firstOfScout || awards[i - 1].kind != award.kind) {
            lines.push_back(textLine({{7, kindTitles[static_cast<std::size_t>(award.kind - 1)]}}, 10, true));
        }
        awardRow(lines, award, 29);
        // After a scout's last line, the count is taken over the whole vector; lines of one scout
        // are adjacent after the sort.
        if (i + 1 == awards.size() || awards[i + 1].scout != award.scout) {
            const long count = std::count_if(awards.begin(), awards.end(),
                                             [&](const AwardLine& a) { return a.scout == award.scout; });
            lines.push_back(textLine({{18, "Awards listed: " + std::to_string(count)}}));
            lines.push_back(blankLine());
        }
    }
    // The heading positions 18, 241, 313 and 392 line up with awardRow's columns at indent 29.
    return printRawPages(pdf,
                         titled("Troop Progress Report (By Scout)",
                                {{18, "Award"}, {241, "Date"}, {313, "Status"}, {392, "Requirements"}}),
                         lines);
}

// Awards are sorted by scout ID, since each person's awards are picked out by filtering, while
// people print in LastName, FirstName order, each from a new page.
int rawScoutBook(RawFile& file, const PersonIds& scouts, const QString& pdf) {
    sqlite3* handle = file.handle();
    choose(handle, scouts);
    std::vector<AwardLine> awards = awardLines(handle, true);
    std::ranges::sort(awards, [](const AwardLine& a, const AwardLine& b) {
        return std::tie(a.scout, a.kind, a.date, a.award) < std::tie(b.scout, b.kind, b.date, b.award);
    });
    // histories[s] holds the rows of historySections()[s] for every chosen person.
    std::vector<std::map<long long, Rows>> histories;
    for (const HistorySection& section : historySections()) {
        histories.push_back(rowsByPerson(handle, section.table, section.columns, section.order));
    }
    const std::map<long long, Rows> shots =
        rowsByPerson(handle, "Scout - Shots", {"DateShot", "Name"}, "DateShot");
    const std::map<long long, Rows> positions =
        rowsByPerson(handle, "Scout - Positions", {"Name", "DateFrom", "DateTo"}, "DateFrom, Name");
    Statement people(handle, std::string("SELECT * FROM \"Scout - Personal\" WHERE ID") + kChosen +
                                 " ORDER BY LastName, FirstName");
    std::vector<RawLine> lines;
    while (people.step()) {
        const long long id = people.integer(0);
        std::map<std::string, std::string> person;
        // SELECT * gives every column by name; a name the table lacks reads as "" through
        // operator[].
        for (int c = 0; c < people.columnCount(); ++c) {
            person[sqlite3_column_name(people.handle(), c)] = people.text(c);
        }
        const std::string name =
            person["LastName"] + ", " + person["FirstName"] + " " + person["MiddleName"].substr(0, 1);
        lines.push_back({.texts = {{0, name}}, .size = 14, .bold = true, .newPage = true});
        sectionHeading(lines, "Personal/Registration Information", name);
        // Each row prints a label and its column's value, then a second label and value at x 284
        // and 392; an empty second label prints the value alone.
        const std::array<std::array<const char*, 4>, 8> pairs = {
            {{"Address:", "Address", "Home phone:", "HomePhone"},
             {"E-mail:", "EmailAddress", "Work phone:", "WorkPhone"},
             {"Birthday:", "Birthday", "Date joined:", "DateJoined"},
             {"Troop:", "Troop", "Patrol:", "Patrol"},
             {"School:", "School", "Grade:", "Grade"},
             {"GSUSA Identification #:", "IDNumber", "Inactive:", "Inactive"},
             {"Race:", "Race", "", "Race"},
             {"Registered:", "RegBrownie", "", "RegJunior"}}};
        for (const auto& [label, column, otherLabel, otherColumn] : pairs) {
            lines.push_back(textLine(
                {{18, label}, {126, person[column]}, {284, otherLabel}, {392, person[otherColumn]}}));
        }
        lines.push_back(textLine({{18, "Comments:"}, {126, person["Comments"]}}));
        sectionHeading(lines, "Medical Information", name);
        lines.push_back(textLine({{18, "Physician:"},
                                  {126, person["PhyName"]},
                                  {284, "Physician phone:"},
                                  {392, person["PhyPhone"]}}));
        lines.push_back(textLine({{18, "Alternate contact:"},
                                  {126, person["AltContact"]},
                                  {284, "Alternate phone:"},
                                  {392, person["AltPhone"]}}));
        lines.push_back(textLine({{18, "Allergies:"}, {126, person["Allergies"]}}));
        lines.push_back(textLine({{18, "Other information:"}, {126, person["OtherInfo"]}}));
        tableRows(lines, rowsOf(shots, id), {"Shot date", "Shot"}, true);
        sectionHeading(lines, "Parent/Guardian/Vehicle  Information", name);
        lines.push_back(textLine({{18, "Parent/Guardian 1:"}, {126, person["PGName1"]}}));
        lines.push_back(textLine({{36, person["PGAddress1"]}, {284, "Home: " + person["PGHomePhone1"]}}));
        sectionHeading(lines, "Positions Held/Bridge Information", name);
        tableRows(lines, rowsOf(positions, id), {"Position", "From", "To"}, false);
        static const std::array<const char*, 4> kindTitles = {"Bridge", "Try-It Information",
                                                              "Proficiency Badge Information",
                                                              "Interest Project Patch Information"};
        // Kind 1 goes under the "Positions Held/Bridge Information" heading above, so only kinds 2
        // to 5 get their own heading; kindTitles has four entries and kind 5 is titled here.
        for (int kind = 1; kind <= 5; ++kind) {
            if (kind > 1) {
                sectionHeading(
                    lines,
                    kind == 5 ? "Other Award Information" : kindTitles[static_cast<std::size_t>(kind - 1)],
                    name);
            }
            lines.push_back(
                textLine({{18, "Award"}, {212, "Date"}, {284, "Status"}, {363, "Requirements"}}, 10, true));
            bool any = false;
            // Each kind scans every award, keeping this person's awards of this kind in their
            // sorted order.
            for (const AwardLine& award : awards) {
                if (award.scout == id && award.kind == kind) {
                    awardRow(lines, award, 0);
                    any = true;
                }
            }
            if (!any) {
                lines.push_back(textLine({{18, "(none recorded)"}}));
            }
        }
        // Every history section is printed, with "(none recorded)" when the person has no rows in
        // it.
        for (std::size_t s = 0; s < historySections().size(); ++s) {
            const HistorySection& section = historySections()[s];
            sectionHeading(lines, section.title, name);
            tableRows(lines, rowsOf(histories[s], id), section.columns, section.dated);
        }
        sectionHeading(lines, "Notepad", name);
        lines.push_back(textLine({{18, person["Notes"]}}));
    }
    return printRawPages(pdf, titled("Scout Information"), lines);
}

// Lists each chosen person with patrol, troop, open position and home phone, sorted by the printed
// name, with a ruled count line at the end.
int rawRoster(RawFile& file, const PersonIds& scouts, const QString& pdf) {
    sqlite3* handle = file.handle();
    choose(handle, scouts);
    std::map<long long, std::string> positions;
    // Only positions with no end date are read; ordered by DateFrom, each later row overwrites the
    // map entry, so the latest-started open position is kept.
    Statement open(handle,
                   std::string("SELECT ID, Name FROM \"Scout - Positions\" WHERE DateTo IS NULL AND ID") +
                       kChosen + " ORDER BY ID, DateFrom");
    while (open.step()) {
        positions[open.integer(0)] = open.text(1);  // the latest start wins
    }
    struct Entry {
        std::string name, patrol, troop, position, phone;
    };
    std::vector<Entry> entries;
    Statement people(handle,
                     std::string("SELECT ID, LastName, FirstName, MiddleName, Patrol, Troop, HomePhone "
                                 "FROM \"Scout - Personal\" WHERE ID") +
                         kChosen);
    while (people.step()) {
        const std::string middle = people.text(3);
        const auto position = positions.find(people.integer(0));
        entries.push_back(
            {people.text(1) + ", " + people.text(2) + (middle.empty() ? "" : " " + middle.substr(0, 1)),
             people.text(4), people.text(5), position == positions.end() ? "" : position->second,
             people.text(6)});
    }
    // Sorting on the whole "Last, First M" string orders by last name, then first name.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) { return a.name < b.name; });
    std::vector<RawLine> lines;
    for (const Entry& entry : entries) {
        lines.push_back(textLine({{0, entry.name},
                                  {180, entry.patrol},
                                  {274, entry.troop},
                                  {353, entry.position},
                                  {461, entry.phone}}));
    }
    // The count line's size stays at RawLine's default.
    lines.push_back({.texts = {{0, "Scouts listed: " + std::to_string(entries.size())}},
                     .bold = true,
                     .ruleAbove = true});
    return printRawPages(
        pdf,
        titled("Troop Roster",
               {{0, "Name"}, {180, "Patrol"}, {274, "Troop"}, {353, "Position"}, {461, "Home Phone"}}),
        lines);
}

// Each label has three lines: the full name, the street address, and "City, State  Zip", in
// LastName, FirstName order.
int rawLabels(RawFile& file, const PersonIds& scouts, const QString& pdf) {
    choose(file.handle(), scouts);
    std::vector<std::vector<std::string>> labels;
    Statement people(file.handle(), std::string("SELECT FirstName, LastName, Address, City, State, Zip FROM "
                                                "\"Scout - Personal\" WHERE ID") +
                                        kChosen + " ORDER BY LastName, FirstName");
    while (people.step()) {
        labels.push_back({people.text(0) + " " + people.text(1), people.text(2),
                          people.text(3) + ", " + people.text(4) + "  " + people.text(5)});
    }
    return printRawLabels(pdf, labels);
}

// Removing any earlier file lets ATTACH make an empty one, so the CREATE statements meet no tables
// already there. Troop values are kept. Returns the history rows copied, not the number of people.
long rawExport(RawFile& file, const PersonIds& scouts, const std::filesystem::path& transferFile) {
    sqlite3* handle = file.handle();
    std::filesystem::remove(transferFile);
    const TransferAttached transfer(handle, transferFile);
    execSql(handle, "BEGIN");
    makeTransferTables(handle);
    const long exported = copyPeople(handle, "main", "transfer", scouts, std::nullopt);
    execSql(handle, "COMMIT");
    return exported;
}

// People are taken in the transfer file's ID order, get new numbers in main, and are filed under
// currentTroop; returns the history rows copied.
long rawImport(RawFile& file, const std::filesystem::path& transferFile, const std::string& currentTroop) {
    sqlite3* handle = file.handle();
    const TransferAttached transfer(handle, transferFile);
    execSql(handle, "BEGIN");
    const long imported = copyPeople(handle, "transfer", "main", transferredPeople(handle), currentTroop);
    execSql(handle, "COMMIT");
    return imported;
}

// Adds the same event row for each given person in one transaction; it does not use temp.chosen,
// so it needs no choose call.
void rawGlobalUpdate(RawFile& file, const PersonIds& scouts) {
    sqlite3* handle = file.handle();
    execSql(handle, "BEGIN");
    Statement add(handle, "INSERT INTO \"Scout - Events\" (ID, DateEvent, Name) VALUES (?, ?, ?)");
    for (long long id : scouts) {
        add.bindInteger(1, id);
        add.bindText(2, "2026-03-01");
        add.bindText(3, "Thinking Day");
        add.run();
        add.reset();
    }
    execSql(handle, "COMMIT");
}

}  // namespace bench
