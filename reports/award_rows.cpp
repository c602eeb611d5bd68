#include "reports/award_rows.h"

#include "advancement/catalogue_id.h"
#include "reports/requirement_numbers.h"

namespace quill {
namespace {

// What the all-kinds fills add to an award's name so the kinds read apart.
std::string kindSuffix(AwardKind kind) {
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

}  // namespace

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

AwardRows::AwardRows(AwardRowsStyle style) : style_(style), database_(db::OpenDatabase("QUILRY.MDB")) {
    database_.Execute("Delete * from [rptAwards]");
    rows_ = database_.OpenRecordset("rptAwards");
}

void AwardRows::addScout(AwardKind kind, long id, const std::string& name) {
    if (kind == AwardKind::Bridge) {
        addBridges(id, name);
        return;
    }
    std::string select =
        "Select * From [" + std::string(awardKind(kind).scoutTable) + "] WHERE ID=" + std::to_string(id);
    if (style_.completedOnly) {
        select += " AND Status='Complete'";
    }
    db::Recordset awards = database_.OpenRecordset(select);
    for (; !awards.isEOF(); awards.MoveNext()) {
        const std::string award = awards.Fields("Name").text();
        std::string reqs;
        if (HasCatalogueRequirements(kind)) {
            reqs = RequirementNumbers(database_, id, kind, LookupCatalogueId(database_, kind, award));
        }
        rows_.AddNew();
        write(kind, id, name, reqs, award + (style_.allKinds ? kindSuffix(kind) : ""),
              awards.Fields("DateEarned").Value(), awards.Fields("Status").Value());
        if (commentsWritten(kind, awards.Fields("Comments").text())) {
            rows_.Fields("Comments").setValue(awards.Fields("Comments").Value());
        }
        rows_.Update();
    }
}

void AwardRows::addBridges(long id, const std::string& name) {
    db::Recordset bridges =
        database_.OpenRecordset("Select * From [Scout - Bridges] WHERE ID=" + std::to_string(id));
    for (; !bridges.isEOF(); bridges.MoveNext()) {
        for (int slot = 1; slot <= kBridgeCount; ++slot) {
            const runtime::Variant date = bridges.Fields("DateEarned" + std::to_string(slot)).Value();
            const runtime::Variant status = bridges.Fields("Status" + std::to_string(slot)).Value();
            const bool dated = !date.isNull() && !date.isEmpty();
            if (!dated || (style_.completedOnly &&
                           bridges.Fields("Status" + std::to_string(slot)).text() != "Complete")) {
                continue;
            }
            const std::string reqs = RequirementNumbers(database_, id, AwardKind::Bridge, slot);
            rows_.AddNew();
            write(AwardKind::Bridge, id, name, reqs, std::string(BridgeName(slot)), date, status);
            rows_.Update();
        }
    }
}

void AwardRows::write(AwardKind kind, long id, const std::string& name, const std::string& reqs,
                      const std::string& award, const runtime::Variant& date,
                      const runtime::Variant& status) {
    rows_.Fields("ID").setValue(id);
    rows_.Fields("FullName").setValue(name);
    rows_.Fields("Reqs").setValue(reqs);
    rows_.Fields("AwardName").setValue(award);
    rows_.Fields("Date").setValue(date);
    rows_.Fields("Status").setValue(status);
    if (style_.allKinds) {
        rows_.Fields("Type").setValue(AwardKindCode(kind));
    }
}

bool AwardRows::commentsWritten(AwardKind kind, const std::string& comments) const {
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
