#pragma once

#include <cstdint>
#include <limits>

namespace norvo {

// Sums and differences of stored values, which come from outside the process: they stop at the
// type's limits instead of overflowing.
template <class T>
constexpr T AddSaturated(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
constexpr T SubtractSaturated(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace norvo
