#pragma once
// The entries a list or combo box offers, in order, for a test to compare. Header only: any control with
// ListCount and List will do.
#include <string>
#include <vector>

namespace testsupport {

template <class List>
std::vector<std::string> entries(const List& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i) {
        texts.push_back(list.List(i));
    }
    return texts;
}

}  // namespace testsupport
