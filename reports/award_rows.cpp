/*
 * Fills the rptAwards work table for the award reports. The constructor empties the table and
 * opens it. addScouts splits the scouts into batches; for each batch, addBatch reads the award or
 * bridge rows and the requirement rows of all its scouts at once. Each scout then goes to
 * addAwards or addBridges, which add one row per award or dated bridge slot through write. A row's
 * requirement numbers come from the scout's requirement rows for that award, matched by catalogue
 * ID, which catalogueId caches for the object's life.
 */
#include "reports/award_rows.h"

#include <vector>

#include "advancement/catalogue_id.h"
#include "reports/requirement_numbers.h"

namespace quill {
namespace {

// What the all-kinds fills add to an award's name so the kinds read apart.
std::string kindSuffix(AwardKind kind) {
    // Bridges and other awards get no word after their names.
    switch (kind) {
        case AwardKind::TryIt:
            return " Try-It";
        case AwardKind::Badge:
            return " Badge";
        case AwardKind::Patch:
            return " Patch";
        default:
            return "";
    }
}

// Positions of the columns in awardsQuery's and requirementsQuery's column lists. They must keep
// the same order as those lists.
enum AwardColumn { kName, kDateEarned, kStatus, kComments };
enum RequirementColumn { kBadgeId, kReqId, kReqDate, kCategory };

// A scout's awards of a kind: Name, DateEarned, Status, Comments.
PersonRowsQuery awardsQuery(AwardKind kind, bool completedOnly) {
    // With completedOnly, only rows whose Status is Complete are read.
    return {.table = std::string(awardKind(kind).scoutTable),
            .columns = {"Name", "DateEarned", "Status", "Comments"},
            .condition = completedOnly ? "Status='Complete'" : ""};
}

// A scout's bridge row: the date and the status of each slot.
PersonRowsQuery bridgesQuery() {
    PersonRowsQuery query{.table = std::string(awardKind(AwardKind::Bridge).scoutTable)};
    // Each slot adds its date column, then its status column, so slot s sits at 2*(s-1) and
    // 2*(s-1)+1. Slot 3, for example, reads columns 4 and 5, which is what addBridges indexes.
    for (int slot = 1; slot <= kBridgeCount; ++slot) {
        query.columns.push_back("DateEarned" + std::to_string(slot));
        query.columns.push_back("Status" + std::to_string(slot));
    }
    return query;
}

// A scout's requirement rows of a kind, award by award, each award's in ReqID order.
PersonRowsQuery requirementsQuery(AwardKind kind) {
    // Keyed by ScoutID and limited to the kind's BadgeType. The ordering makes each award's
    // requirements arrive in ReqID order.
    return {.table = "Scout - Requirements",
            .columns = {"BadgeID", "ReqID", "DateEarned", "Category"},
            .key = "ScoutID",
            .condition = "BadgeType=" + std::to_string(BadgeType(kind)),
            .order = "BadgeID, ReqID"};
}

// The requirement-number text of one award (a catalogue ID, a bridge's number) from the scout's rows.
std::string requirementNumbers(AwardKind kind, const std::vector<PersonRow>& rows, long awardId) {
    // Only rows whose BadgeID equals awardId count, and a null BadgeID is skipped. Each mark
    // carries the requirement ID, its category and whether it has a date.
    std::vector<RequirementMark> marks;
    for (const PersonRow& row : rows) {
        if (!row[kBadgeId].isNull() && row[kBadgeId].toLong() == awardId) {
            marks.push_back({row[kReqId].toText(), row[kCategory].toText(), !row[kReqDate].isNull()});
        }
    }
    return RequirementNumbersText(kind, marks);
}

}  // namespace

// Other awards and any kind not listed fall to 5OtherAward.
std::string AwardKindCode(AwardKind kind) {
    switch (kind) {
        case AwardKind::Bridge:
            return "1Bridge";
        case AwardKind::TryIt:
            return "2Try-It";
        case AwardKind::Badge:
            return "3Badge";
        case AwardKind::Patch:
            return "4Patch";
        default:
            return "5OtherAward";
    }
}

// The table is emptied before it is opened, so each AwardRows starts with no rows and rows of an
// earlier fill never mix in.
AwardRows::AwardRows(AwardRowsStyle style) : style_(style), database_(db::OpenDatabase("QUILRY.MDB")) {
    database_.Execute("Delete * from [rptAwards]");
    rows_ = database_.OpenRecordset("rptAwards");
}

void AwardRows::addScouts(AwardKind kind, std::span<const ListedPerson> scouts) {
    for (const std::span<const ListedPerson> batch : InBatches(scouts)) {
        addBatch(kind, batch);
    }
}

void AwardRows::addBatch(AwardKind kind, std::span<const ListedPerson> batch) {
    const std::vector<long> ids = IdsOf(batch);
    // Bridges read the slot columns of the bridge row. Every other kind reads its award table,
    // filtered by the style's completedOnly.
    const RowsByPerson awards(
        database_, kind == AwardKind::Bridge ? bridgesQuery() : awardsQuery(kind, style_.completedOnly), ids);
    // Other awards have no requirement numbers: no requirement rows are read for them.
    const bool numbered = kind == AwardKind::Bridge || HasCatalogueRequirements(kind);
    const RowsByPerson requirements(database_, requirementsQuery(kind),
                                    numbered ? std::span<const long>(ids) : std::span<const long>());
    // Scouts are handled in batch order, so the rows follow the order addScouts was given.
    for (const ListedPerson& scout : batch) {
        if (kind == AwardKind::Bridge) {
            addBridges(scout, awards, requirements);
        } else {
            addAwards(kind, scout, awards, requirements);
        }
    }
}

void AwardRows::addAwards(AwardKind kind, const ListedPerson& scout, const RowsByPerson& awards,
                          const RowsByPerson& requirements) {
    for (const PersonRow& row : awards.of(scout.id)) {
        const std::string award = row[kName].toText();
        // reqs stays empty for kinds without catalogue requirements and for names the catalogue
        // does not hold.
        std::string reqs;
        if (HasCatalogueRequirements(kind)) {
            if (const std::optional<int> id = catalogueId(kind, award)) {
                reqs = requirementNumbers(kind, requirements.of(scout.id), *id);
            }
        }
        rows_.AddNew();
        // With allKinds the kind's word follows the name, so Camping becomes Camping Badge.
        write(kind, scout, reqs, award + (style_.allKinds ? kindSuffix(kind) : ""), row[kDateEarned],
              row[kStatus]);
        // Comments are set after write and before Update, so they land in the same new row.
        if (commentsWritten(kind, row[kComments].toText())) {
            rows_.Fields("Comments").setValue(row[kComments]);
        }
        rows_.Update();
    }
}

void AwardRows::addBridges(const ListedPerson& scout, const RowsByPerson& bridges,
                           const RowsByPerson& requirements) {
    for (const PersonRow& row : bridges.of(scout.id)) {
        for (int slot = 1; slot <= kBridgeCount; ++slot) {
            const runtime::Variant& date = row[static_cast<std::size_t>(2 * (slot - 1))];
            const runtime::Variant& status = row[static_cast<std::size_t>(2 * (slot - 1) + 1)];
            // A slot counts only when its date is neither null nor empty. With completedOnly, its
            // status must also read Complete.
            const bool dated = !date.isNull() && !date.isEmpty();
            if (!dated || (style_.completedOnly && status.toText() != "Complete")) {
                continue;
            }
            // For bridges, the slot number is the ID matched against BadgeID.
            const std::string reqs = requirementNumbers(AwardKind::Bridge, requirements.of(scout.id), slot);
            rows_.AddNew();
            write(AwardKind::Bridge, scout, reqs, std::string(BridgeName(slot)), date, status);
            rows_.Update();
        }
    }
}

// Awards are named from the catalogue, so a fill meets each name many times: it is looked up once.
std::optional<int> AwardRows::catalogueId(AwardKind kind, const std::string& award) {
    // Misses are cached too: a name the catalogue lacks is stored as no value and is not looked up
    // again.
    const auto key = std::make_pair(kind, award);
    auto found = catalogueIds_.find(key);
    if (found == catalogueIds_.end()) {
        found = catalogueIds_.emplace(key, LookupCatalogueId(database_, kind, award)).first;
    }
    return found->second;
}

void AwardRows::write(AwardKind kind, const ListedPerson& scout, const std::string& reqs,
                      const std::string& award, const runtime::Variant& date,
                      const runtime::Variant& status) {
    rows_.Fields("ID").setValue(scout.id);
    rows_.Fields("FullName").setValue(scout.name);
    rows_.Fields("Reqs").setValue(reqs);
    rows_.Fields("AwardName").setValue(award);
    rows_.Fields("Date").setValue(date);
    rows_.Fields("Status").setValue(status);
    // Type is set only with allKinds; otherwise the new row's Type stays as AddNew left it.
    if (style_.allKinds) {
        rows_.Fields("Type").setValue(AwardKindCode(kind));
    }
}

bool AwardRows::commentsWritten(AwardKind kind, const std::string& comments) const {
    // OtherAwards writes every other award's comments, even empty ones. CatalogueKinds writes only
    // the non-empty comments of kinds HasCatalogueRequirements accepts. Any other setting writes
    // none.
    switch (style_.comments) {
        case AwardComments::OtherAwards:
            return kind == AwardKind::OtherAward;
        case AwardComments::CatalogueKinds:
            return HasCatalogueRequirements(kind) && !comments.empty();
        default:
            return false;
    }
}

}  // namespace quill
