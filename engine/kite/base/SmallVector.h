// A vector that keeps its first N elements inside itself.
//
// For the engine's short lists (a node's running actions, the children held
// while their hooks run): up to N elements cost no allocation; past N the
// elements move to the heap, like a std::vector's. Elements are contiguous in
// either place. Not copyable (nothing copies the lists it is used for).
#pragma once

#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace kite {

template <class T, size_t N>
class SmallVector {
    static_assert(N > 0, "a small vector keeps at least one element inline");

public:
    SmallVector() = default;
    template <class It>
    SmallVector(It first, It last) {
        reserve(static_cast<size_t>(std::distance(first, last)));
        for (; first != last; ++first) emplace_back(*first);
    }
    ~SmallVector() {
        clear();
        if (data_ != inlineData()) ::operator delete(data_);
    }
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }

    void reserve(size_t n) {
        if (n > capacity_) grow(n);
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // The argument may live in this vector: make the element before moving the others.
            T made(std::forward<Args>(args)...);
            grow(capacity_ * 2);
            new (data_ + size_) T(std::move(made));
        } else {
            new (data_ + size_) T(std::forward<Args>(args)...);
        }
        return data_[size_++];
    }
    // Removes every element the predicate holds for, keeping the order of the others.
    template <class Pred>
    void eraseIf(Pred pred) {
        size_t kept = 0;
        for (size_t i = 0; i < size_; ++i) {
            if (pred(data_[i])) continue;
            if (kept != i) data_[kept] = std::move(data_[i]);
            ++kept;
        }
        while (size_ > kept) data_[--size_].~T();
    }
    void clear() {
        while (size_ > 0) data_[--size_].~T();
    }

private:
    T* inlineData() { return reinterpret_cast<T*>(&inline_); }
    void grow(size_t capacity) {
        T* fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (size_t i = 0; i < size_; ++i) {
            new (fresh + i) T(std::move(data_[i]));
            data_[i].~T();
        }
        if (data_ != inlineData()) ::operator delete(data_);
        data_ = fresh;
        capacity_ = capacity;
    }

    typename std::aligned_storage<sizeof(T) * N, alignof(T)>::type inline_;
    T* data_ = inlineData();
    size_t size_ = 0;
    size_t capacity_ = N;
};

}  // namespace kite
