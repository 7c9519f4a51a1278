#pragma once
// A fixed array whose entries count from 1, as the lists of the contest rule
// record do (categories 1..20, bands and modes 1..100, districts 1..26). An
// index outside 1..N throws std::out_of_range: indexes often come from stored
// values (a header's participation kind is any byte) and must never reach
// past the array.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace qy {

template <class T, int N>
struct OneBasedArray {
  static_assert(N >= 1);
  static constexpr int count = N;

  std::array<T, N> items{};

  static constexpr bool holds(int i) { return i >= 1 && i <= N; }

  T& operator[](int i) { return items[position(i)]; }
  const T& operator[](int i) const { return items[position(i)]; }

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  bool operator==(const OneBasedArray&) const = default;

  static std::size_t position(int i) {
    if (!holds(i)) throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
    return std::size_t(i - 1);
  }
};

}  // namespace qy
