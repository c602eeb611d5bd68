/*
 * Turns a list box's selection into ID-and-name pairs, cuts them into batches of at most
 * kPeoplePerBatch, and pulls out their IDs for per-batch statements.
 */
#include "reports/selected_people.h"

#include <algorithm>

#include "platform/forms/list_box.h"
#include "window_kit/list_entry.h"

namespace quill {
namespace {

// Enough people for one statement to replace hundreds, few enough that its text and rows stay small.
constexpr std::size_t kPeoplePerBatch = 500;

}  // namespace

std::vector<ListedPerson> SelectedPeople(const forms::ListBox& list) {
    std::vector<ListedPerson> people;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) {
            people.push_back({IdNumberFromEntry(list.List(i)), NameFromEntry(list.List(i))});
        }
    }
    return people;
}

std::vector<std::span<const ListedPerson>> InBatches(std::span<const ListedPerson> people) {
    std::vector<std::span<const ListedPerson>> batches;
    // E.g. 1203 people give batches of 500, 500 and 203; no people give no batches. Each batch is
    // a view into the caller's storage, which must outlive it.
    for (std::size_t from = 0; from < people.size(); from += kPeoplePerBatch) {
        batches.push_back(people.subspan(from, std::min(kPeoplePerBatch, people.size() - from)));
    }
    return batches;
}

std::vector<long> IdsOf(std::span<const ListedPerson> people) {
    std::vector<long> ids;
    ids.reserve(people.size());
    for (const ListedPerson& person : people) {
        ids.push_back(person.id);
    }
    return ids;
}

}  // namespace quill
