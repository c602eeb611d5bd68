#pragma once
// The people a report window's fill works through: the selected entries of its record list, in list order,
// taken in batches that one statement each can read.
#include <span>
#include <string>
#include <vector>

namespace forms {
class ListBox;
}

namespace quill {

struct ListedPerson {
    long id = 0;
    std::string name;  // the entry's display name
};

// The selected entries, in list order.
std::vector<ListedPerson> SelectedPeople(const forms::ListBox& list);

// The people in runs of consecutive entries, each small enough for one statement; in their order.
std::vector<std::span<const ListedPerson>> InBatches(std::span<const ListedPerson> people);

// The people's IDs, in their order.
std::vector<long> IdsOf(std::span<const ListedPerson> people);

}  // namespace quill
