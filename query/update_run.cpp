/*
 * Checks the values of a global update and works them out once, then applies them to each selected
 * person. PrepareUpdate chooses a helper by the type's rule; the helper fills a PreparedUpdate or
 * throws a Refusal, which becomes the returned message. RunUpdate walks the people inside one
 * transaction. For each person, updatePerson first confirms the person still exists and then
 * writes by the same rule. RunUpdate reads only the prepared values, so PrepareUpdate must run
 * first.
 */
#include "query/update_run.h"

#include "advancement/fill_requirement_dates.h"
#include "members/history_column_value.h"
#include "platform/db/database.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace quill {
namespace {

// A value the user has to correct, with the message that says so.
struct Refusal {
    // The text shown to the user. A Refusal is thrown only by this file's helpers and is caught
    // only in PrepareUpdate.
    std::string message;
};

// The text is trimmed, then parsed by Date::parseUs. The caption names the field in the message,
// so an unreadable "Service Date" gives "Please enter a valid date for "Service Date".".
runtime::Date validDate(const std::string& text, std::string_view caption) {
    const auto date = runtime::Date::parseUs(runtime::Trim(text));
    if (!date) {
        throw Refusal{"Please enter a valid date for \"" + std::string(caption) + "\"."};
    }
    return *date;
}

// The text worked out for its column of the table, as a history window's Add works it out.
runtime::Variant columnValue(db::Database& database, std::string_view table, std::string_view column,
                             const std::string& text, std::string_view caption) {
    // The recordset is opened only to reach the column's field. ColumnValue converts the text
    // against that field and does not read any row.
    db::Recordset none = database.OpenRecordset("SELECT * FROM [" + std::string(table) + "] WHERE ID = -1");
    try {
        runtime::Variant value = ColumnValue(none.Fields(column), text);
        none.Close();
        return value;
    } catch (const runtime::RuntimeError& failure) {
        none.Close();
        if (failure.number() == runtime::err::FieldTooSmall) {
            throw Refusal{"The text for \"" + std::string(caption) + "\" is too long."};
        }
        throw Refusal{"Please enter a number for \"" + std::string(caption) + "\", or leave it empty."};
    }
}

void prepareHistoryRow(db::Database& database, const UpdateRequest& request, PreparedUpdate& update) {
    const UpdateFields& fields = request.type->fields;
    const HistoryColumns& row = request.type->row;
    // The date column is always first and always written. A bad date refuses before any other
    // column is looked at.
    update.rowColumns.emplace_back(row.date, validDate(request.values.valueDate, fields.valueCaption));
    const std::pair<std::string_view, const std::string*> sources[] = {
        {row.name, &request.values.name},
        {row.distance, &request.values.distance},
        {row.comments, &request.values.comments},
    };
    const std::string_view captions[] = {fields.nameCaption, fields.distanceCaption, fields.commentsCaption};
    // Columns left "" in the type's row are skipped, so Attendance writes only its date and
    // Uniform. captions[i] pairs with sources[i] for the messages.
    for (std::size_t i = 0; i < std::size(sources); ++i) {
        const auto [column, text] = sources[i];
        if (!column.empty()) {
            update.rowColumns.emplace_back(column,
                                           columnValue(database, row.table, column, *text, captions[i]));
        }
    }
}

// The name must match a row of Troops. The stored text is the one read back from the table, and a
// missing row or an empty name refuses.
std::string listedTroop(db::Database& database, const std::string& name) {
    db::Recordset troops =
        database.OpenRecordset("SELECT Name FROM Troops WHERE Name = ?", {runtime::Variant(name)});
    const std::string troop = troops.isEOF() ? std::string() : troops.Fields("Name").text();
    troops.Close();
    if (troop.empty()) {
        throw Refusal{"Please choose a troop from the list."};
    }
    return troop;
}

// Only Troop and Patrol carry text. The other person changes need nothing prepared and leave
// fieldText empty.
void preparePersonField(db::Database& database, const UpdateRequest& request, PreparedUpdate& update) {
    switch (request.type->change) {
        case PersonChange::Troop:
            update.fieldText = listedTroop(database, request.values.value);
            break;
        case PersonChange::Patrol:
            // The patrol text is checked against the Patrol column of the person table for the
            // kind, with "Value" as the caption in any refusal.
            update.fieldText =
                columnValue(database, PersonTable(request.kind), "Patrol", request.values.value, "Value")
                    .toText();
            break;
        default:
            break;
    }
}

// The status and comments are checked against the award tables' columns; every award table has the same.
AwardValues awardValues(db::Database& database, const UpdateRequest& request) {
    const UpdateValues& values = request.values;
    // Date Updated is validated while the award is built, so a bad date refuses before the column
    // checks below it run.
    AwardValues award{.name = values.value,
                      .date = validDate(values.dateUpdated, "Date Updated"),
                      .status = values.status,
                      .comments = values.comments,
                      .unawarded = values.unawarded};
    // These calls only check that each text fits its column. Their converted values are thrown
    // away, and the award keeps the raw text.
    columnValue(database, "Scout - Badges", "Name", award.name, "Value");
    columnValue(database, "Scout - Badges", "Status", award.status, "Status");
    columnValue(database, "Scout - Badges", "Comments", award.comments, "Comments");
    return award;
}

void prepareAdvancement(db::Database& database, const UpdateRequest& request, PreparedUpdate& update) {
    const UpdateType& type = *request.type;
    switch (type.rule) {
        case UpdateRule::Award:
            // An award needs a chosen entry, and the message names the type: for example, "Please
            // choose the Try-It to record.".
            if (request.values.value.empty()) {
                throw Refusal{"Please choose the " + std::string(type.name) + " to record."};
            }
            update.award = awardValues(database, request);
            break;
        case UpdateRule::Bridge: {
            // BridgeNumber turns the chosen entry into the bridge's number. An entry it gives no
            // number for refuses.
            const std::optional<int> bridge = BridgeNumber(request.values.value);
            if (!bridge) {
                throw Refusal{"Please choose one of the five bridges."};
            }
            update.bridge = *bridge;
            update.award = awardValues(database, request);
            break;
        }
        case UpdateRule::Requirement:
            if (!request.requirement) {
                throw Refusal{"Please choose a requirement from the list."};
            }
            // A requirement uses only the date in award. Its row key comes from the chosen list
            // entry, and updatePerson fills in the scout for each person.
            update.award.date = validDate(request.values.dateUpdated, "Date Updated");
            update.requirement = {.kind = request.requirement->kind,
                                  .badgeId = request.requirement->awardId,
                                  .reqId = request.requirement->number,
                                  .category = request.requirement->category};
            break;
        default:
            break;
    }
}

// Builds one parameterised INSERT: ID first, then each prepared column in order, with a ? for each
// value. Camp gives "INSERT INTO [Scout - Camping] (ID, DateCamping, Name, Days, Comments) VALUES
// (?, ?, ?, ?, ?)".
void addHistoryRow(db::Database& database, const PreparedUpdate& update, long personId) {
    std::string columns = "ID";
    std::string marks = "?";
    std::vector<runtime::Variant> values = {runtime::Variant(personId)};
    for (const auto& [column, value] : update.rowColumns) {
        columns += ", " + column;
        marks += ", ?";
        values.push_back(value);
    }
    database.Execute(
        "INSERT INTO [" + std::string(update.type->row.table) + "] (" + columns + ") VALUES (" + marks + ")",
        values, db::FailOnError);
}

// A grade that reads as a number goes one up ("5" to "6", "5.5" to "6.5"); any other grade stays.
void advanceGrade(db::Recordset& person) {
    const std::string grade = person.Fields("Grade").text();
    if (runtime::isNumericText(grade)) {
        person.Fields("Grade").setValue(
            runtime::Variant(runtime::numberText(runtime::textToNumber(grade) + 1)));
    }
}

void changePersonField(db::Database& database, const PreparedUpdate& update, long personId) {
    db::Recordset person = database.OpenRecordset(
        "SELECT * FROM [" + PersonTable(update.kind) + "] WHERE ID = ?", {runtime::Variant(personId)});
    // Edit comes before the switch and Update after it, so each person change is a single edit of
    // that person's row.
    person.Edit();
    switch (update.type->change) {
        case PersonChange::MakeActive:
            person.Fields("Inactive").setValue(runtime::Variant(false));
            break;
        case PersonChange::MakeInactive:
            person.Fields("Inactive").setValue(runtime::Variant(true));
            break;
        case PersonChange::Mark:
            person.Fields("Marked").setValue(runtime::Variant(true));
            break;
        case PersonChange::Unmark:
            person.Fields("Marked").setValue(runtime::Variant(false));
            break;
        case PersonChange::Patrol:
            person.Fields("Patrol").setValue(runtime::Variant(update.fieldText));
            break;
        case PersonChange::Troop:
            person.Fields("Troop").setValue(runtime::Variant(update.fieldText));
            break;
        case PersonChange::GradeAdvance:
            advanceGrade(person);
            break;
    }
    person.Update();
    person.Close();
}

// The list was read when the window opened; a person deleted since then (in her own window, with her troop,
// by a purge) stops the run, so that no row is written under an ID that nobody holds any more.
void requirePerson(db::Database& database, GlobalUpdateKind kind, long personId) {
    db::Recordset person = database.OpenRecordset("SELECT ID FROM [" + PersonTable(kind) + "] WHERE ID = ?",
                                                  {runtime::Variant(personId)});
    // EOF means no row holds the ID. Raising NoCurrentRecord makes RunUpdate's loop leave before
    // commit.
    const bool gone = person.isEOF();
    person.Close();
    if (gone) {
        runtime::raise(runtime::err::NoCurrentRecord);
    }
}

void updatePerson(db::Database& database, const PreparedUpdate& update, long personId,
                  bool fillRequirements) {
    // Every person is checked before anything is written for them, so a missing ID stops the run
    // instead of leaving an orphan row.
    requirePerson(database, update.kind, personId);
    switch (update.type->rule) {
        case UpdateRule::HistoryRow:
            addHistoryRow(database, update, personId);
            break;
        case UpdateRule::PersonField:
            changePersonField(database, update, personId);
            break;
        case UpdateRule::Award:
            // Requirement dates are filled before the award row is written, and only when the
            // caller asked for it and the type passes MayFillRequirements.
            if (fillRequirements && MayFillRequirements(update.type)) {
                FillRequirementDates(database, update.type->award, personId, update.award.name,
                                     update.award.date);
            }
            UpdateAwardRow(database, personId, update.type->award, update.award);
            break;
        case UpdateRule::Bridge:
            UpdateBridgeSlot(database, personId, update.bridge, update.award);
            break;
        case UpdateRule::Requirement: {
            RequirementRowKey requirement = update.requirement;
            // The prepared key has no scout. A copy gets this person's ID, so the shared
            // PreparedUpdate stays the same for the next person.
            requirement.scoutId = personId;
            UpdateRequirementRow(database, requirement, update.award.date);
            break;
        }
        case UpdateRule::None:
            break;
    }
}

}  // namespace

// True only for a non-null type with the Award rule whose award kind has catalogue requirements.
// Bridge and Requirement types, which have their own rules, give false.
bool MayFillRequirements(const UpdateType* type) {
    return type != nullptr && type->rule == UpdateRule::Award && HasCatalogueRequirements(type->award);
}

std::variant<PreparedUpdate, std::string> PrepareUpdate(db::Database& database,
                                                        const UpdateRequest& request) {
    PreparedUpdate update{.kind = request.kind, .type = request.type};
    // A null type returns a default update without any checks, and RunUpdate then writes nothing
    // for it.
    if (request.type == nullptr) {
        return update;
    }
    try {
        switch (request.type->rule) {
            case UpdateRule::HistoryRow:
                prepareHistoryRow(database, request, update);
                break;
            case UpdateRule::PersonField:
                preparePersonField(database, request, update);
                break;
            default:
                prepareAdvancement(database, request, update);
                break;
        }
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
    return update;
}

void RunUpdate(db::Database& database, const PreparedUpdate& update, const std::vector<long>& people,
               bool fillRequirements) {
    // A null type opens no transaction and touches no one.
    if (update.type == nullptr) {
        return;
    }
    // One transaction covers every person. commit is reached only when every person's update has
    // returned, and a raised failure passes on to the caller.
    db::Transaction together(database);
    for (long personId : people) {
        updatePerson(database, update, personId, fillRequirements);
    }
    together.commit();
}

}  // namespace quill
