#pragma once
// Putting the data module back to the values the program starts with. Every test starts from it,
// so that no table, setting or scratch value leaks from one test into the next.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace QZ07_98 {

// Puts every global of the data module back to its starting value. The first call only takes
// the starting values, so it must come before anything changes them (the first test's start).
void ResetDataModule();

namespace data_module {

// The starting value of one global and the way back to it.
struct Kept {
    std::function<void()> restore;
};

template <class T>
Kept Keep(T &global)
{
    if constexpr (std::is_array_v<T>) {
        using E = std::remove_all_extents_t<T>;
        E *first = reinterpret_cast<E *>(&global);
        const std::size_t n = sizeof(T) / sizeof(E);
        if constexpr (std::equality_comparable<E>) {
            // Most tables start empty: nothing to keep but their size.
            if (std::all_of(first, first + n, [](const E &e) { return e == E{}; }))
                return {[first, n] { std::fill(first, first + n, E{}); }};
        }
        auto start = std::make_shared<const std::vector<E>>(first, first + n);
        return {[first, start] { std::copy(start->begin(), start->end(), first); }};
    } else {
        auto start = std::make_shared<const T>(global);
        return {[&global, start] { global = *start; }};
    }
}

// The installation-wide settings (the program configuration) as they are now; running each
// restore puts them back, so a read can be undone.
std::vector<Kept> KeepProgramSettings();

// The teacher's settings (the user configuration, the level tables and the stored passwords) as
// they are now; running each restore puts them back, so a read can be undone.
std::vector<Kept> KeepUserSettings();

// Runs every restore of `kept`: the globals it holds go back to the values they had when kept.
void PutBack(const std::vector<Kept> &kept);

// A library above the core adds the globals it owns; `keep` runs once, at the first reset.
// Returns true, so that a namespace-scope constant of the library's own tables file can call it.
bool AddPart(std::vector<Kept> (*keep)());

} // namespace data_module
} // namespace QZ07_98
