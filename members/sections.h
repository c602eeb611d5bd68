#pragma once
// The sections a person window's Go button opens: each name of the cmbGo list with the per-person window it
// opens modally for the person shown.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

struct Section {
    std::string_view name;    // as the cmbGo list shows it
    std::string_view window;  // class name of the window it opens
};

// The names, in list order, for the cmbGo list.
std::vector<std::string> SectionNames(std::span<const Section> sections);

// Shows the window of the section named exactly by the text, modally, when that window is part of this build;
// any other text (the empty text the list starts with too) opens nothing.
void OpenSection(std::span<const Section> sections, const std::string& text);

}  // namespace quill
