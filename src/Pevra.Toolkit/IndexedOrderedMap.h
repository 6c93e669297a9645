#pragma once

#include <QHashFunctions>

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Pevra {

/// A JSON object's members in the order in which they came, which a search one by one would make quadratic to read.
/// A small object is searched so; a larger one keeps an index of its positions by the hash of their keys. The hash is
/// Qt's, with a seed that is random for each process, so that no text can be written whose keys all collide.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedOrderedMap : public std::vector<std::pair<const Key, T>, Allocator>
{
    using Container = std::vector<std::pair<const Key, T>, Allocator>;

    template <typename K>
    static constexpr bool IsKey = std::is_convertible_v<const K&, std::string_view> &&
                                  !nlohmann::detail::is_basic_json<std::remove_cvref_t<K>>::value;

public:
    using key_type = Key;
    using mapped_type = T;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    IndexedOrderedMap() = default;
    explicit IndexedOrderedMap(const Allocator& allocator) : Container(allocator) {}
    template <class It>
    IndexedOrderedMap(It first, It last, const Allocator& allocator = Allocator()) : Container(first, last, allocator)
    {
        _reindex();
    }
    IndexedOrderedMap(std::initializer_list<value_type> values, const Allocator& allocator = Allocator())
        : Container(values, allocator)
    {
        _reindex();
    }

    template <class K>
        requires IsKey<K>
    std::pair<iterator, bool> emplace(K&& key, T&& value)
    {
        if (const auto at = _position(key); at != this->size())
            return {this->begin() + at, false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        _added();
        return {std::prev(this->end()), true};
    }

    template <class K>
        requires IsKey<K>
    T& operator[](K&& key)
    {
        return emplace(std::forward<K>(key), T{}).first->second;
    }

    template <class K>
        requires IsKey<K>
    const T& operator[](const K& key) const
    {
        return at(key);
    }

    template <class K>
        requires IsKey<K>
    T& at(const K& key)
    {
        return _existing(key)->second;
    }

    template <class K>
        requires IsKey<K>
    const T& at(const K& key) const
    {
        return _existing(key)->second;
    }

    template <class K>
        requires IsKey<K>
    iterator find(const K& key)
    {
        return this->begin() + _position(key);
    }

    template <class K>
        requires IsKey<K>
    const_iterator find(const K& key) const
    {
        return this->begin() + _position(key);
    }

    template <class K>
        requires IsKey<K>
    size_type count(const K& key) const
    {
        return _position(key) != this->size() ? 1 : 0;
    }

    template <class K>
        requires IsKey<K>
    size_type erase(const K& key)
    {
        const auto at = _position(key);
        if (at == this->size())
            return 0;
        erase(this->begin() + at);
        return 1;
    }

    iterator erase(iterator position) { return erase(position, std::next(position)); }

    iterator erase(iterator first, iterator last)
    {
        const auto offset = first - this->begin();
        const auto removed = last - first;
        if (removed == 0)
            return first;
        // A member's key is constant, so those that follow are made again in their new places.
        for (auto it = first; it + removed != this->end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*(it + removed))};
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        _reindex();
        return this->begin() + offset;
    }

    void clear() noexcept
    {
        Container::clear();
        _slots.clear();
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }

    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, T(value.second)); }

    template <typename It>
        requires std::is_convertible_v<typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>
    void insert(It first, It last)
    {
        for (; first != last; ++first)
            insert(*first);
    }

private:
    /// Up to this size a search is faster than a hash.
    static constexpr size_type SmallSize = 8;

    static std::size_t _hash(std::string_view key)
    {
        return qHash(QByteArrayView(key.data(), qsizetype(key.size())), QHashSeed::globalSeed());
    }

    std::string_view _keyAt(size_type at) const { return Container::operator[](at).first; }

    /// The member's position, or size() when there is none.
    size_type _position(std::string_view key) const
    {
        if (_slots.empty()) {
            for (size_type at = 0; at < this->size(); ++at) {
                if (_keyAt(at) == key)
                    return at;
            }
            return this->size();
        }
        const auto mask = _slots.size() - 1;
        for (auto slot = _hash(key) & mask;; slot = (slot + 1) & mask) {
            if (_slots[slot] == 0)
                return this->size();
            if (const auto at = _slots[slot] - 1; _keyAt(at) == key)
                return at;
        }
    }

    auto _existing(std::string_view key) const
    {
        const auto at = _position(key);
        if (at == this->size())
            throw std::out_of_range("key not found");
        return this->begin() + at;
    }

    auto _existing(std::string_view key)
    {
        const auto at = _position(key);
        if (at == this->size())
            throw std::out_of_range("key not found");
        return this->begin() + at;
    }

    void _place(size_type at)
    {
        const auto mask = _slots.size() - 1;
        auto slot = _hash(_keyAt(at)) & mask;
        while (_slots[slot] != 0)
            slot = (slot + 1) & mask;
        _slots[slot] = static_cast<std::uint32_t>(at + 1);
    }

    /// After one member was added at the end. The table stays at most half full.
    void _added()
    {
        if (_slots.empty() ? this->size() > SmallSize : 2 * this->size() > _slots.size())
            _reindex();
        else if (!_slots.empty())
            _place(this->size() - 1);
    }

    void _reindex()
    {
        _slots.clear();
        if (this->size() <= SmallSize)
            return;
        _slots.resize(std::bit_ceil(4 * this->size()));
        for (size_type at = 0; at < this->size(); ++at)
            _place(at);
    }

    /// A member's position plus one, or 0 for a free slot.
    std::vector<std::uint32_t> _slots;
};

} // namespace Pevra
