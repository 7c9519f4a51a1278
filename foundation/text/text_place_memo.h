#pragma once
// Answers of lookups by name, found again by the place of the name's text.
// Rules that ask by the same literal names over and over find their answer
// without hashing or comparing the name: a name whose characters lie where
// a kept name's lie, with the same length, is that name. The kept copy of
// each name holds its text, so its place cannot be taken by another text
// while the answer is kept.

#include <QString>
#include <array>
#include <cstddef>

namespace qy {

template <class T, std::size_t N>
class TextPlaceMemo {
 public:
  // The answer kept for name, nullptr when none is.
  T* find(const QString& name) const {
    const Entry& e = entry(name);
    return e.value && e.name.constData() == name.constData() && e.name.size() == name.size() ? e.value : nullptr;
  }
  void keep(const QString& name, T* value) { entry(name) = {name, value}; }
  // Forgets every answer, e.g. when the answers may have moved.
  void forget() { entries_.fill({}); }

 private:
  struct Entry {
    QString name;
    T* value = nullptr;
  };
  Entry& entry(const QString& name) const {
    return entries_[(reinterpret_cast<quintptr>(name.constData()) >> 1) % N];
  }
  mutable std::array<Entry, N> entries_{};
};

}  // namespace qy
