/*
 * Entries sit in a vector in insertion order, and a hash index maps each key to its position
 * there. Lookups go through the index, while iteration and comparison use the vector. Inserting,
 * removing and clearing update both, since a stale position would make a lookup return another
 * key's value.
 */
#pragma once
// A dictionary that keeps its keys in insertion order, as the save files list them.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dt {

template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return index_.contains(key); }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // The pointer goes into the vector, so it holds only until the next insertion or removal.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Inserts at the end, or replaces the value in place when the key exists.
    V& Set(const K& key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        // The size before the append is the position that the new entry takes.
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
    }
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return Set(key, V{});
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        // Entries behind the gap moved down one place: after removing position 1 of 3, index 2
        // becomes 1.
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // Values may be changed through these iterators, but not keys, as index_ would not follow.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace dt
