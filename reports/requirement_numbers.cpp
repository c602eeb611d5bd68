/*
 * RequirementNumbers reads a scout's requirement rows for one award and passes them to
 * RequirementNumbersText, which filters them by kind and joins their numbers, gathering a patch's
 * numbers by category.
 */
#include "reports/requirement_numbers.h"

#include <array>
#include <vector>

#include "advancement/requirement_rows.h"
#include "platform/db/database.h"

namespace quill {
namespace {

// Prefix for the category at the same index in kPatchCategories; a slot past the end of this list
// gets a plain blank instead.
constexpr std::array<std::string_view, 4> kCategoryPrefixes = {" SB", " T", " SP", " CE"};

// Where a patch requirement's number goes: its category's place in kPatchCategories, or after them.
std::size_t categorySlot(const std::string& category) {
    for (std::size_t i = 0; i < kPatchCategories.size(); ++i) {
        if (category == kPatchCategories[i]) {
            return i;
        }
    }
    return kPatchCategories.size();
}

}  // namespace

std::string RequirementNumbersText(AwardKind kind, std::span<const RequirementMark> rows) {
    // One text per patch category, plus a last one that takes every non-patch number and any patch
    // category not found in the list.
    std::array<std::string, kPatchCategories.size() + 1> texts;
    for (const RequirementMark& row : rows) {
        // Bridges keep their undated rows; every other kind drops them.
        if (kind != AwardKind::Bridge && !row.dated) {
            continue;
        }
        if (kind != AwardKind::Patch) {
            texts.back() += " " + row.number;
            continue;
        }
        // E.g. a dated row numbered 3 in slot 0 adds " SB3" to texts[0], so joining the slots in
        // index order groups each category's numbers, whatever order the rows came in.
        const std::size_t slot = categorySlot(row.category);
        texts[slot] +=
            (slot < kCategoryPrefixes.size() ? std::string(kCategoryPrefixes[slot]) : " ") + row.number;
    }
    std::string joined;
    for (const std::string& text : texts) {
        joined += text;
    }
    return joined;
}

std::string RequirementNumbers(db::Database& database, long scoutId, AwardKind kind,
                               std::optional<int> awardId) {
    if (!awardId || kind == AwardKind::OtherAward) {
        return {};
    }
    db::Recordset rows = database.OpenRecordset(AwardRequirementRowsSelect(scoutId, kind, *awardId));
    std::vector<RequirementMark> marks;
    for (; !rows.isEOF(); rows.MoveNext()) {
        marks.push_back({rows.Fields("ReqID").text(), rows.Fields("Category").text(),
                         !rows.Fields("DateEarned").Value().isNull()});
    }
    rows.Close();
    return RequirementNumbersText(kind, marks);
}

}  // namespace quill
