#pragma once
// The conditions of the query being built, in the order they were added, up to fifty.
#include <string>
#include <vector>

namespace query {

class ConditionStore {
  public:
    static constexpr int Capacity = 50;

    // Keeps the condition in the next slot; false, keeping nothing, once fifty are held.
    bool add(std::string condition);
    void clear() { slots_.clear(); }

    bool isFull() const { return count() >= Capacity; }
    int count() const { return static_cast<int>(slots_.size()); }
    // The slot of the last condition, -1 when there is none.
    int lastIndex() const { return count() - 1; }
    const std::vector<std::string>& conditions() const { return slots_; }

  private:
    std::vector<std::string> slots_;
};

}  // namespace query
