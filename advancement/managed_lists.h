#pragma once
// The fifteen lists of list management, by number: what the chooser calls each, what the window reads, and
// what Add writes. List 12's title is the SpareField setting; list 5 is the one record of address defaults;
// list 15 is no list but opens the permission-slip text window.
#include <optional>
#include <string>
#include <vector>

#include "advancement/award_kind.h"

namespace quill {

inline constexpr int kFirstList = 1;
inline constexpr int kAddressDefaultsList = 5;
inline constexpr int kFinanceCategoriesList = 6;
inline constexpr int kSpareFieldList = 12;
inline constexpr int kPermissionSlipList = 15;
inline constexpr int kListCount = 15;

struct ManagedList {
    int number;
    std::string title;
    std::string source;                  // table name or SELECT ("" for list 15)
    std::optional<AwardKind> catalogue;  // an award catalogue: Add gives the entry an ID
    bool editReqs = false;               // "&Edit Reqs" is offered for its entries
};

// Every list in number order, list 12 titled by the spare field's caption.
std::vector<ManagedList> ManagedLists(const std::string& spareField);

}  // namespace quill
