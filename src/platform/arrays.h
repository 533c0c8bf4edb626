#pragma once
// Arrays with an inclusive upper bound and index 0, reached as a(i) / a(i, j).
// With QUIL_CHECKED defined (debug and test builds) every index is checked and
// an out-of-range one stops the program with the array's bounds and the index;
// without it the access is a plain subscript.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quil_detail {
[[noreturn]] inline void BoundsFailure(long index, long hi, int dim) {
    std::fprintf(stderr, "array index out of range: index %ld, dimension %d, bounds 0..%ld\n", index, dim, hi);
    std::abort();
}
}  // namespace quil_detail

#ifdef QUIL_CHECKED
#define QUIL_BOUND(i, hi, dim)                                                             \
    do {                                                                                   \
        if ((i) < 0 || static_cast<long>(i) > static_cast<long>(hi))                       \
            ::quil_detail::BoundsFailure(static_cast<long>(i), static_cast<long>(hi), dim); \
    } while (0)
#else
#define QUIL_BOUND(i, hi, dim) ((void)0)
#endif

// Fixed bounds 0..Hi.
template <typename T, long Hi>
class Arr {
public:
    static constexpr long UBound() { return Hi; }
    T& operator()(long i) { QUIL_BOUND(i, Hi, 1); return d_[static_cast<std::size_t>(i)]; }
    const T& operator()(long i) const { QUIL_BOUND(i, Hi, 1); return d_[static_cast<std::size_t>(i)]; }
    void Clear() { d_.fill(T{}); }
    void Fill(const T& v) { d_.fill(v); }
    T* data() { return d_.data(); }
    const T* data() const { return d_.data(); }
    bool operator==(const Arr&) const = default;

private:
    std::array<T, static_cast<std::size_t>(Hi) + 1> d_{};
};

// Fixed bounds 0..Hi1 by 0..Hi2.
template <typename T, long Hi1, long Hi2>
class Arr2 {
public:
    static constexpr long UBound1() { return Hi1; }
    static constexpr long UBound2() { return Hi2; }
    T& operator()(long i, long j) {
        QUIL_BOUND(i, Hi1, 1);
        QUIL_BOUND(j, Hi2, 2);
        return d_[static_cast<std::size_t>(i * (Hi2 + 1) + j)];
    }
    const T& operator()(long i, long j) const {
        QUIL_BOUND(i, Hi1, 1);
        QUIL_BOUND(j, Hi2, 2);
        return d_[static_cast<std::size_t>(i * (Hi2 + 1) + j)];
    }
    void Clear() { d_.fill(T{}); }
    bool operator==(const Arr2&) const = default;

private:
    std::array<T, static_cast<std::size_t>((Hi1 + 1) * (Hi2 + 1))> d_{};
};

// Fixed bounds 0..Hi1 by 0..Hi2 by 0..Hi3 (kept on the heap: these are large).
template <typename T, long Hi1, long Hi2, long Hi3>
class Arr3 {
public:
    Arr3() : d_(static_cast<std::size_t>((Hi1 + 1) * (Hi2 + 1) * (Hi3 + 1))) {}
    T& operator()(long i, long j, long k) {
        QUIL_BOUND(i, Hi1, 1);
        QUIL_BOUND(j, Hi2, 2);
        QUIL_BOUND(k, Hi3, 3);
        return d_[static_cast<std::size_t>((i * (Hi2 + 1) + j) * (Hi3 + 1) + k)];
    }
    const T& operator()(long i, long j, long k) const {
        QUIL_BOUND(i, Hi1, 1);
        QUIL_BOUND(j, Hi2, 2);
        QUIL_BOUND(k, Hi3, 3);
        return d_[static_cast<std::size_t>((i * (Hi2 + 1) + j) * (Hi3 + 1) + k)];
    }
    void Clear() { std::fill(d_.begin(), d_.end(), T{}); }

private:
    std::vector<T> d_;
};

// Bounds set at run time: Redim(hi) makes the array 0..hi with every element
// fresh (0, 0.0, "" or false); an upper bound of -1 is the empty array.
template <typename T>
class DynArr {
public:
    long UBound() const { return static_cast<long>(d_.size()) - 1; }
    void Redim(long hi) { d_.assign(static_cast<std::size_t>(hi < -1 ? 0 : hi + 1), T{}); }
    // Keeps the elements that stay within the new bounds.
    void RedimPreserve(long hi) { d_.resize(static_cast<std::size_t>(hi < -1 ? 0 : hi + 1), T{}); }
    T& operator()(long i) { QUIL_BOUND(i, UBound(), 1); return d_[static_cast<std::size_t>(i)]; }
    const T& operator()(long i) const { QUIL_BOUND(i, UBound(), 1); return d_[static_cast<std::size_t>(i)]; }

private:
    std::vector<T> d_;
};

template <typename T>
class DynArr2 {
public:
    long UBound1() const { return hi1_; }
    long UBound2() const { return hi2_; }
    void Redim(long hi1, long hi2) {
        if (hi1 < -1) hi1 = -1;
        if (hi2 < -1) hi2 = -1;
        hi1_ = hi1;
        hi2_ = hi2;
        d_.assign(static_cast<std::size_t>((hi1 + 1) * (hi2 + 1)), T{});
    }
    T& operator()(long i, long j) {
        QUIL_BOUND(i, hi1_, 1);
        QUIL_BOUND(j, hi2_, 2);
        return d_[static_cast<std::size_t>(i * (hi2_ + 1) + j)];
    }
    const T& operator()(long i, long j) const {
        QUIL_BOUND(i, hi1_, 1);
        QUIL_BOUND(j, hi2_, 2);
        return d_[static_cast<std::size_t>(i * (hi2_ + 1) + j)];
    }

private:
    long hi1_ = -1, hi2_ = -1;
    std::vector<T> d_;
};

// Rows 0..UBound1(), each with bounds of its own: row i holds a(i, 0) ..
// a(i, UBound2(i)), so a row takes only the room it is given. Redim gives
// every row the same bounds, RedimRow one row; both leave fresh elements.
template <typename T>
class DynRows {
public:
    long UBound1() const { return static_cast<long>(rows_.size()) - 1; }
    long UBound2(long i) const {
        QUIL_BOUND(i, UBound1(), 1);
        return static_cast<long>(rows_[static_cast<std::size_t>(i)].size()) - 1;
    }
    void Redim(long hi1, long hi2) {
        rows_.assign(static_cast<std::size_t>(hi1 < -1 ? 0 : hi1 + 1),
                     std::vector<T>(static_cast<std::size_t>(hi2 < -1 ? 0 : hi2 + 1)));
    }
    void RedimRow(long i, long hi2) {
        QUIL_BOUND(i, UBound1(), 1);
        rows_[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(hi2 < -1 ? 0 : hi2 + 1), T{});
    }
    T& operator()(long i, long j) {
        QUIL_BOUND(i, UBound1(), 1);
        std::vector<T>& row = rows_[static_cast<std::size_t>(i)];
        QUIL_BOUND(j, static_cast<long>(row.size()) - 1, 2);
        return row[static_cast<std::size_t>(j)];
    }
    const T& operator()(long i, long j) const {
        QUIL_BOUND(i, UBound1(), 1);
        const std::vector<T>& row = rows_[static_cast<std::size_t>(i)];
        QUIL_BOUND(j, static_cast<long>(row.size()) - 1, 2);
        return row[static_cast<std::size_t>(j)];
    }

private:
    std::vector<std::vector<T>> rows_;
};
