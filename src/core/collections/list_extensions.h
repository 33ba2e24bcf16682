#pragma once

#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/foundation/optional.h"
#include "core/helpers/math_helpers.h"
#include "engine/math/random.h"

// Helpers over lists. Random picks draw from the shared generator; an index outside a list, and so a pick from an empty
// one, throws std::out_of_range.
namespace tolvane {

namespace CollectionExtensions {

template <class Collection>
bool IsEmpty(const Collection& collection) {
    return collection.size() == 0;
}

template <class Collection>
bool IsNotEmpty(const Collection& collection) {
    return !IsEmpty(collection);
}

/// Visits every element in order. Throws std::logic_error when the action adds or removes any.
template <class Collection, class Action>
void VisitUnchanged(Collection& collection, Action action) {
    const std::size_t count = collection.size();
    for (std::size_t index = 0; index < count; ++index) {
        action(*std::next(collection.begin(), static_cast<std::ptrdiff_t>(index)));
        if (collection.size() != count) throw std::logic_error("A collection changed while it was visited");
    }
}

}  // namespace CollectionExtensions

namespace ListExtensions {

template <class List>
int GetLastIndex(const List& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class List>
typename List::value_type GetLastElement(const List& list) {
    return list.at(list.size() - 1);
}

template <class List>
bool ValidIndex(const List& list, int index) {
    return index >= 0 && index <= GetLastIndex(list);
}

/// False for a missing list.
template <class List>
bool ValidIndex(List* list, int index) {
    return list && ValidIndex(*list, index);
}

template <class List>
typename List::value_type GetRandomElement(const List& list) {
    return list.at(Random::Shared().Range(0, static_cast<int>(list.size())));
}

/// Never gives the same element twice in a row, unless it is the only one.
template <class List>
typename List::value_type GetRandomElementExcludingLastAndMoveToEnd(List& list) {
    auto& drawn = list.at(Random::Shared().Range(0, GetLastIndex(list)));
    std::swap(drawn, list.back());
    return list.back();
}

/// Moves a random element to the bin and returns it. An empty list first takes everything back from the bin.
template <class T>
T GetUniqueRandom(std::vector<T>& list, std::vector<T>& recycleBin) {
    if (list.empty()) list.swap(recycleBin);
    const int index = Random::Shared().Range(0, static_cast<int>(list.size()));
    recycleBin.push_back(std::move(list.at(index)));
    list.erase(list.begin() + index);
    return recycleBin.back();
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count - 1; ++index) std::swap(list[index], list[Random::Shared().Range(index, count)]);
}

template <class List, class Predicate, class Action>
void ForAll(List& list, Predicate predicate, Action action) {
    CollectionExtensions::VisitUnchanged(list, [&](auto& element) {
        if (predicate(element)) action(element);
    });
}

/// Over a list of pointers or handles: the predicate and the action get a `U&`, and other elements are skipped.
template <class U, class List, class Predicate, class Action>
void ForAllAs(List& list, Predicate predicate, Action action) {
    CollectionExtensions::VisitUnchanged(list, [&](auto& element) {
        U* found = element ? dynamic_cast<U*>(&*element) : nullptr;
        if (found && predicate(*found)) action(*found);
    });
}

template <class U, class List, class Action>
void ForAllAs(List& list, Action action) {
    const auto any = [](const U&) { return true; };
    ForAllAs<U>(list, any, action);
}

/// Searches upward, the index itself included.
template <class List, class Predicate>
Optional<int> FindNextIndex(const List& list, int index, Predicate predicate) {
    for (; index <= GetLastIndex(list); ++index) {
        if (predicate(list.at(index))) return index;
    }
    return {};
}

/// Searches downward, the index itself included.
template <class List, class Predicate>
Optional<int> FindPreviousIndex(const List& list, int index, Predicate predicate) {
    for (; index >= 0; --index) {
        if (predicate(list.at(index))) return index;
    }
    return {};
}

/// Of two matches equally far away, the lower one. With no match, a default (for pointers, null) element.
template <class List, class Predicate>
typename List::value_type FindClosestElementToIndexByPredicate(const List& list, int index, Predicate predicate) {
    const Optional<int> previous = FindPreviousIndex(list, index, predicate);
    const Optional<int> next = FindNextIndex(list, index, predicate);
    if (previous && next) return list[MathHelper::Closest(*previous, *next, index)];
    if (previous || next) return list[previous ? *previous : *next];
    return {};
}

}  // namespace ListExtensions

/// Rotates a list by one place. An empty list stays as it is.
namespace LinkedListExtension {

template <class T>
void MoveFirstToLast(std::list<T>& list) {
    if (!list.empty()) list.splice(list.end(), list, list.begin());
}

template <class T>
void MoveLastToFirst(std::list<T>& list) {
    if (!list.empty()) list.splice(list.begin(), list, std::prev(list.end()));
}

}  // namespace LinkedListExtension
}  // namespace tolvane
