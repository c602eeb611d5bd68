#pragma once
// The award rows of rptAwards that the progress reports and the scout information book print: one row per
// dated bridge slot and per Try-It, badge, patch or other award of a scout, with the numbers of the
// requirements she has dated. The fills differ only in the choices below.
//
//     AwardRows rows({.allKinds = true, .comments = AwardComments::CatalogueKinds});  // empties the table
//     rows.addScouts(AwardKind::Bridge, SelectedPeople(lstNames));
#include <map>
#include <optional>
#include <span>
#include <string>

#include "advancement/award_kind.h"
#include "platform/db/database.h"
#include "reports/selected_people.h"
#include "window_kit/rows_by_person.h"

namespace quill {

enum class AwardComments {
    None,
    OtherAwards,     // an other award's Comments, as stored
    CatalogueKinds,  // a Try-It's, badge's or patch's Comments when it holds a text
};

struct AwardRowsStyle {
    bool completedOnly = false;  // only awards and dated bridge slots whose status is "Complete"
    bool allKinds = false;       // the kind code in Type, the kind's word after each award name
    AwardComments comments = AwardComments::None;
};

// The kind code in rptAwards.Type ("1Bridge" ... "5OtherAward"), which also orders the kinds in the reports.
std::string AwardKindCode(AwardKind kind);

class AwardRows {
  public:
    // Opens QUILRY.MDB and empties rptAwards.
    explicit AwardRows(AwardRowsStyle style);

    // Adds the rows of one kind, scout by scout in the order given, each scout's awards in the order the
    // database keeps them. The award and requirement rows are read a batch of scouts at a time.
    void addScouts(AwardKind kind, std::span<const ListedPerson> scouts);

  private:
    void addBatch(AwardKind kind, std::span<const ListedPerson> batch);
    void addAwards(AwardKind kind, const ListedPerson& scout, const RowsByPerson& awards,
                   const RowsByPerson& requirements);
    void addBridges(const ListedPerson& scout, const RowsByPerson& bridges, const RowsByPerson& requirements);
    std::optional<int> catalogueId(AwardKind kind, const std::string& award);
    void write(AwardKind kind, const ListedPerson& scout, const std::string& reqs, const std::string& award,
               const runtime::Variant& date, const runtime::Variant& status);
    bool commentsWritten(AwardKind kind, const std::string& comments) const;

    AwardRowsStyle style_;
    db::Database database_;
    db::Recordset rows_;
    std::map<std::pair<AwardKind, std::string>, std::optional<int>> catalogueIds_;  // by the award's name
};

}  // namespace quill
