#pragma once
// Forced into every web translation unit: the C++20 library pieces the game uses that the web
// toolchain's libc++ 14 lacks. Each is defined only where the library does not have it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#ifndef __cpp_lib_ranges
// The few range algorithms in use, over whole containers, without projections.
namespace std::ranges {
template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
    return std::any_of(std::begin(range), std::end(range),
                       [&](auto&& element) { return std::invoke(predicate, element); });
}
template <class Range, class Output, class Operation>
Output transform(Range&& range, Output out, Operation operation) {
    return std::transform(std::begin(range), std::end(range), out,
                          [&](auto&& element) { return std::invoke(operation, element); });
}
template <class Range1, class Range2, class Predicate = std::equal_to<>>
bool equal(Range1&& a, Range2&& b, Predicate predicate = {}) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b),
                      [&](auto&& x, auto&& y) { return std::invoke(predicate, x, y); });
}
template <class Range>
void reverse(Range&& range) {
    std::reverse(std::begin(range), std::end(range));
}
}  // namespace std::ranges
#endif
