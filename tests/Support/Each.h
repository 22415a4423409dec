#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace Korvane::Testing {

/// The member, or what the operation gives, of every item of the list, in list order.
template <class List, class Member>
auto Each(const List& list, Member member) {
    std::vector<std::decay_t<decltype(std::invoke(member, *std::begin(list)))>> values;
    for (const auto& item : list)
        values.push_back(std::invoke(member, item));
    return values;
}

} // namespace Korvane::Testing
