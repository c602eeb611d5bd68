/*
 * Dates a completed award's missing requirements. LookupCatalogueId turns the award's name into
 * its catalogue ID, and FillPass then compares the highest ReqNum of the requirement texts with
 * the ReqIDs the scout already has. It adds a row with the given date for each number she lacks. A
 * patch runs one pass per category of kPatchCategories; the other kinds run one pass without a
 * category.
 */
#include "advancement/fill_requirement_dates.h"

#include <optional>
#include <set>
#include <vector>

#include "advancement/catalogue_id.h"
#include "advancement/requirement_rows.h"
#include "platform/db/database.h"

namespace quill {
namespace {

// The highest requirement number of the award (in the category when given); 0 when it has no texts.
long LastRequirementNumber(db::Database& database, AwardKind kind, long awardId,
                           std::optional<std::string_view> category) {
    db::Recordset texts = database.OpenRecordset(RequirementTextsSelect(kind, awardId, category));
    long last = 0;
    if (!texts.isEOF()) {
        texts.MoveLast();
        last = texts.Fields("ReqNum").Value().toLong();
    }
    texts.Close();
    return last;
}

// The requirement numbers the scout has a row for, whatever its date.
std::set<long> RowNumbers(db::Database& database, long scoutId, AwardKind kind, long awardId,
                          std::optional<std::string_view> category) {
    db::Recordset rows = database.OpenRecordset(AwardRequirementRowsSelect(scoutId, kind, awardId, category));
    std::set<long> numbers;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const runtime::Variant reqId = rows.Fields("ReqID").Value();
        // Null ReqIDs are passed over. Any row counts as present whatever its date, and such rows
        // are never changed.
        if (!reqId.isNull()) {
            numbers.insert(reqId.toLong());
        }
    }
    rows.Close();
    return numbers;
}

int FillPass(db::Database& database, AwardKind kind, long scoutId, long awardId, runtime::Date date,
             std::optional<std::string_view> category) {
    const long last = LastRequirementNumber(database, kind, awardId, category);
    const std::set<long> dated = RowNumbers(database, scoutId, kind, awardId, category);
    int added = 0;
    // Every number from 1 to last is tried, not only numbers that have texts. Texts numbered 1, 2
    // and 4 give last 4, so a scout holding only 1 gets rows 2, 3 and 4.
    for (long n = 1; n <= last; ++n) {
        if (dated.contains(n)) {
            continue;
        }
        AddRequirementRow(database,
                          {.scoutId = scoutId,
                           .kind = kind,
                           .badgeId = awardId,
                           .reqId = n,
                           .category = std::string(category.value_or(""))},
                          date);
        ++added;
    }
    return added;
}

}  // namespace

FillOutcome FillRequirementDates(db::Database& database, AwardKind kind, long scoutId,
                                 std::string_view awardName, runtime::Date date) {
    FillOutcome outcome;
    const std::optional<int> awardId = LookupCatalogueId(database, kind, awardName);
    if (!awardId) {
        // For an unknown name, awardFound stays false and rowsAdded 0, and nothing is written.
        return outcome;
    }
    outcome.awardFound = true;
    if (kind == AwardKind::Patch) {
        // rowsAdded is the sum of the four category passes.
        for (std::string_view category : kPatchCategories) {
            outcome.rowsAdded += FillPass(database, kind, scoutId, *awardId, date, category);
        }
    } else {
        outcome.rowsAdded = FillPass(database, kind, scoutId, *awardId, date, std::nullopt);
    }
    return outcome;
}

}  // namespace quill
