#pragma once
// Whether a text is one of a fixed list of words, given as UTF-16 literals
// (an array, or a braced list at the call).

#include <QStringView>
#include <algorithm>
#include <initializer_list>

namespace qy {

template <class Words>
bool isOneOf(QStringView text, const Words& words) {
  return std::any_of(std::begin(words), std::end(words),
                     [&](const char16_t* word) { return text == QStringView(word); });
}

inline bool isOneOf(QStringView text, std::initializer_list<const char16_t*> words) {
  return isOneOf<std::initializer_list<const char16_t*>>(text, words);
}

}  // namespace qy
