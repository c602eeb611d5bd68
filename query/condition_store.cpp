/*
 * Appends conditions in order, refusing any once fifty are held.
 */
#include "query/condition_store.h"

namespace query {

bool ConditionStore::add(std::string condition) {
    if (isFull()) {
        return false;
    }
    slots_.push_back(std::move(condition));
    return true;
}

}  // namespace query
