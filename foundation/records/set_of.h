#pragma once
// A set of small ordinal values, one bit per value (bit n for value n): the
// kind and output sets of the contest rule record and the sets of contest
// table kinds.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace qy {

template <class T, int N = 256>
class SetOf {
 public:
  static_assert(N >= 1 && N <= 256);

  SetOf() = default;
  SetOf(std::initializer_list<T> values) {
    for (T v : values) include(v);
  }

  bool contains(T v) const { return inRange(v) && bits_.test(std::size_t(v)); }
  // A value outside 0..N-1 cannot be a member: including it is a program
  // error and throws std::out_of_range.
  void include(T v) { bits_.set(checked(v)); }
  void exclude(T v) {
    if (inRange(v)) bits_.reset(std::size_t(v));
  }
  bool empty() const { return bits_.none(); }

  bool operator==(const SetOf&) const = default;

 private:
  static bool inRange(T v) { return int(v) >= 0 && int(v) < N; }
  static std::size_t checked(T v) {
    if (!inRange(v)) throw std::out_of_range("set member outside its range");
    return std::size_t(v);
  }

  std::bitset<N> bits_;
};

// The "set of Byte" of the rule record (256 members).
using ByteSet = SetOf<std::uint8_t>;

}  // namespace qy
