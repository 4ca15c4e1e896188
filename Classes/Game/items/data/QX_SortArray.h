// The exchange sort of the game's lists: for each position i from the first,
// for each later position j, the elements at i and j are exchanged when the
// one at j must come before the one at i. It is not stable: an exchange with a
// third element can reverse two equal ones (A, B, C with A = B < C gives C, B, A).
//
//     sortArray<QX_ItemData>(list, [](QX_ItemData* a, QX_ItemData* b) { return mustPrecede(b, a); });
//
// `exchange(a, b)` answers true when b (at the later position) must come before
// a. Every element must be a T (the lists hold one class each).
//
// sortArrayByKey makes the same exchanges, comparing keys taken from each
// element once (a long list compares its keys, not its records, n² / 2 times).
#pragma once

#include <utility>
#include <vector>

#include "kite/base/ObjectArray.h"

template <class T, class Exchange>
void sortArray(kite::ObjectArray* array, Exchange exchange) {
    if (array == nullptr) return;
    const unsigned int n = array->count();
    for (unsigned int i = 0; i + 1 < n; ++i) {
        T* a = static_cast<T*>(array->objectAtIndex(i));
        for (unsigned int j = i + 1; j < n; ++j) {
            T* b = static_cast<T*>(array->objectAtIndex(j));
            if (!exchange(a, b)) continue;
            array->exchangeObjectAtIndex(i, j);
            a = b;  // the element now at i
        }
    }
}

template <class T, class Key, class KeyOf, class Exchange>
void sortArrayByKey(kite::ObjectArray* array, KeyOf keyOf, Exchange exchange) {
    if (array == nullptr) return;
    const unsigned int n = array->count();
    std::vector<Key> keys;
    keys.reserve(n);
    for (unsigned int i = 0; i < n; ++i) keys.push_back(keyOf(static_cast<T*>(array->objectAtIndex(i))));
    for (unsigned int i = 0; i + 1 < n; ++i) {
        for (unsigned int j = i + 1; j < n; ++j) {
            if (!exchange(keys[i], keys[j])) continue;
            std::swap(keys[i], keys[j]);
            array->exchangeObjectAtIndex(i, j);
        }
    }
}
