#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// Positions count from 0.

namespace Korvane {

template <class List, class Value>
std::optional<int> FindIndex(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

/// -1 when the value is not in the list.
template <class List, class Value>
int IndexInTable(const List& list, const Value& value) {
    return FindIndex(list, value).value_or(-1);
}

template <class List, class Value>
bool TableContains(const List& list, const Value& value) {
    return FindIndex(list, value).has_value();
}

/// Whether the list has an item at that position.
template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Adds up a count that each item has.
template <class List, class Count>
int SumOf(const List& list, Count count) {
    int sum = 0;
    for (const auto& item : list)
        sum += std::invoke(count, item);
    return sum;
}

template <class Item, class Value>
void RemoveObject(std::vector<Item>& list, const Value& value) {
    std::erase(list, value);
}

template <class Item>
void InsertTable(std::vector<Item>& first, const std::vector<Item>& second) {
    first.insert(first.end(), second.begin(), second.end());
}

/// The first position, counted from 1, whose item `object` sorts before; else the count plus one.
template <class Item, class Sort>
int GetSortedIndex(const std::vector<Item>& list, const Item& object, Sort sort) {
    const auto found = std::ranges::find_if(list, [&](const Item& item) { return sort(object, item); });
    return static_cast<int>(found - list.begin()) + 1;
}

/// Within the positions `first` to `last` of a sorted list, all counted from 1: the position just after the last
/// item that is not greater than the value.
template <class Item>
int Bins(const std::vector<Item>& list, const Item& value, int first = 1, std::optional<int> last = {}) {
    const auto end = last ? list.begin() + *last : list.end();
    return static_cast<int>(std::upper_bound(list.begin() + first - 1, end, value) - list.begin()) + 1;
}

/// A sorted copy, in which equal items keep their order.
template <class Item>
std::vector<Item> ISort(const std::vector<Item>& list) {
    std::vector<Item> sorted;
    for (const Item& item : list)
        sorted.insert(sorted.begin() + Bins(sorted, item) - 1, item);
    return sorted;
}

} // namespace Korvane
