/*
 * Links the Go list's names to per-person windows. SectionNames supplies the list's texts in
 * order, and OpenSection shows the window whose name matches the text exactly.
 */
#include "members/sections.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "window_kit/show_by_name.h"

namespace quill {

std::vector<std::string> SectionNames(std::span<const Section> sections) {
    std::vector<std::string> names;
    for (const Section& section : sections) {
        names.emplace_back(section.name);
    }
    return names;
}

void OpenSection(std::span<const Section> sections, const std::string& text) {
    // The first match wins if two sections share a name. Case and spaces must match exactly.
    const auto named = std::find_if(sections.begin(), sections.end(),
                                    [&text](const Section& section) { return section.name == text; });
    if (named != sections.end()) {
        showWhenRegistered(std::string(named->window), forms::vbModal);
    }
}

}  // namespace quill
