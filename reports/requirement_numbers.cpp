#include "reports/requirement_numbers.h"

#include <array>

#include "advancement/requirement_rows.h"
#include "platform/db/database.h"

namespace quill {
namespace {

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

std::string RequirementNumbers(db::Database& database, long scoutId, AwardKind kind,
                               std::optional<int> awardId) {
    if (!awardId || kind == AwardKind::OtherAward) {
        return {};
    }
    db::Recordset rows = database.OpenRecordset(AwardRequirementRowsSelect(scoutId, kind, *awardId));
    std::array<std::string, kPatchCategories.size() + 1> texts;
    for (; !rows.isEOF(); rows.MoveNext()) {
        if (kind != AwardKind::Bridge && rows.Fields("DateEarned").Value().isNull()) {
            continue;
        }
        const std::string number = rows.Fields("ReqID").text();
        if (kind != AwardKind::Patch) {
            texts.back() += " " + number;
            continue;
        }
        const std::size_t slot = categorySlot(rows.Fields("Category").text());
        texts[slot] +=
            (slot < kCategoryPrefixes.size() ? std::string(kCategoryPrefixes[slot]) : " ") + number;
    }
    rows.Close();
    std::string joined;
    for (const std::string& text : texts) {
        joined += text;
    }
    return joined;
}

}  // namespace quill
