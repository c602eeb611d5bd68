#pragma once
// A map that keeps at most a given number of entries and forgets the one used longest ago when a new one
// comes: a connection keeps what it prepared or worked out for the texts it meets again and again, and a run
// of texts that never come back (a query builder's, a window's literal IDs) cannot make it grow without end.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace db::detail {

template <class Value>
class BoundedCache {
  public:
    explicit BoundedCache(std::size_t capacity) : capacity_(capacity) {}

    // The entry kept under the key, now the most recently used; nullptr when none is kept.
    std::shared_ptr<Value> find(std::string_view key) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            return nullptr;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }

    void store(std::string_view key, std::shared_ptr<Value> value) {
        if (auto found = index_.find(key); found != index_.end()) {
            found->second->second = std::move(value);
            entries_.splice(entries_.begin(), entries_, found->second);
            return;
        }
        entries_.emplace_front(std::string(key), std::move(value));
        index_.emplace(entries_.front().first, entries_.begin());
        if (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    std::size_t size() const { return entries_.size(); }

  private:
    using Entry = std::pair<std::string, std::shared_ptr<Value>>;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first; the index's keys view the entries' own keys
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace db::detail
