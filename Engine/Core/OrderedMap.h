#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary that keeps insertion order, so that reading a record and writing it gives the same bytes.
/// Look-ups are linear; adding and erasing invalidate pointers into it.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}
    /// Takes the entries in their order. A key that repeats keeps its first place and its last value, as it would by
    /// `operator[]`; only then is each key looked up, so that a large dictionary is read in n log n steps.
    explicit OrderedMap(std::vector<Entry> list) {
        if (!hasRepeats(list)) {
            entries = std::move(list);
            return;
        }
        for (auto& [key, value] : list) (*this)[key] = std::move(value);
    }

    /// Null when the key is absent.
    const Value* find(const auto& key) const {
        for (const Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* find(const auto& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(const auto& key) const { return find(key) != nullptr; }
    Value valueOr(const auto& key, Value fallback) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }
    /// Throws when the key is absent.
    const Value& at(const auto& key) const {
        const Value* value = find(key);
        if (!value) throw std::out_of_range("the key is not in the dictionary");
        return *value;
    }
    /// Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }

    /// False when the key was absent.
    bool erase(Key key) {
        return eraseIf([&](const Entry& entry) { return entry.first == key; });
    }
    bool eraseIf(auto predicate) { return std::erase_if(entries, predicate) > 0; }
    void clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    static bool hasRepeats(const std::vector<Entry>& list) {
        std::vector<const Key*> keys;
        keys.reserve(list.size());
        for (const Entry& entry : list) keys.push_back(&entry.first);
        const auto key = [](const Key* each) -> const Key& { return *each; };
        std::ranges::sort(keys, std::less{}, key);
        return std::ranges::adjacent_find(keys, std::equal_to{}, key) != keys.end();
    }

    std::vector<Entry> entries;
};

}  // namespace engine
