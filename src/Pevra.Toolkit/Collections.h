#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace Pevra {

/// What `convert`, a function or a member pointer, makes of each item.
template <typename Items, typename Convert>
auto Map(const Items& items, Convert convert)
{
    std::vector<std::remove_cvref_t<decltype(std::invoke(convert, *std::begin(items)))>> result;
    for (const auto& item : items)
        result.push_back(std::invoke(convert, item));
    return result;
}

/// The items for which `matches` is true, in their order.
template <typename Items, typename Predicate>
auto Filter(const Items& items, Predicate matches)
{
    std::vector<std::remove_cvref_t<decltype(*std::begin(items))>> result;
    for (const auto& item : items) {
        if (std::invoke(matches, item))
            result.push_back(item);
    }
    return result;
}

/// The first item for which `matches` is true.
template <typename Items, typename Predicate>
auto FindFirst(const Items& items, Predicate matches)
    -> std::optional<std::remove_cvref_t<decltype(*std::begin(items))>>
{
    for (const auto& item : items) {
        if (std::invoke(matches, item))
            return item;
    }
    return std::nullopt;
}

} // namespace Pevra
