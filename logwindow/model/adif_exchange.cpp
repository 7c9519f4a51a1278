// The exchange parts a record's serial number and exchange text give in a
// log of the given part kinds.

#include <algorithm>

#include "contest/records/multi_typ.h"
#include "logwindow/model/adif_contact.h"

namespace qy {

using namespace Qt::StringLiterals;

namespace {

namespace mt = multiTyp;

// Parts of these kinds take only words of their own shape.
bool ofOwnShape(int kind) { return mt::isSerial(kind) || mt::isLocator(kind); }
// Values of these kinds may hold blanks.
bool holdsBlanks(int kind) { return kind == mt::name || kind == mt::qth || kind == mt::freeText; }

// A locator's shape, whether or not its letters lie in the range: two
// letters and two digits, then perhaps two letters, two digits and two
// letters more (locators of 4, 6, 8 and 10 characters).
bool locatorShaped(const QString& w) {
  if (w.size() < 4 || w.size() > 10 || w.size() % 2 != 0) return false;
  for (qsizetype i = 0; i < w.size(); ++i) {
    const bool digitPair = (i / 2) % 2 == 1;
    if (digitPair ? !(w[i] >= u'0' && w[i] <= u'9') : !(w[i] >= u'A' && w[i] <= u'Z')) return false;
  }
  return true;
}
bool fits(int kind, const QString& word) {
  if (mt::isSerial(kind)) return adifIsNumber(word);
  if (mt::isLocator(kind)) return locatorShaped(word);
  return true;
}

// Places the words of an exchange text in the free parts: in the log's
// order where each fits its part, else each in the first free part of its
// own shape it fits or the first free part that takes any word; a word of
// digits only in a serial number, where the log has one. The words that
// find no part are left over.
void placeWords(const QStringList& words, const std::array<int, 3>& kinds, AdifExchange& x) {
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] != mt::none && !x.given[i]) free.push_back(i);
  if (free.size() == 1 && holdsBlanks(kinds[free[0]])) {
    x.parts[free[0]] = words.join(u' ');
    x.given[free[0]] = true;
    return;
  }
  const bool inOrder = std::size_t(words.size()) == free.size() &&
                       std::equal(free.begin(), free.end(), words.begin(),
                                  [&](std::size_t part, const QString& w) { return fits(kinds[part], w); });
  const bool serials = std::any_of(kinds.begin(), kinds.end(), [](int k) { return mt::isSerial(k); });
  const auto open = [&x](std::size_t part) { return !x.given[part]; };
  for (qsizetype w = 0; w < words.size(); ++w) {
    auto part = inOrder ? free.begin() + w : std::find_if(free.begin(), free.end(), [&](std::size_t p) {
      return open(p) && ofOwnShape(kinds[p]) && fits(kinds[p], words[w]);
    });
    if (part == free.end() && !(serials && adifIsNumber(words[w])))
      part = std::find_if(free.begin(), free.end(), [&](std::size_t p) { return open(p) && !ofOwnShape(kinds[p]); });
    if (part == free.end()) {
      x.leftOver << words[w];
      continue;
    }
    x.parts[*part] = words[w];
    x.given[*part] = true;
  }
}

}  // namespace

bool adifIsNumber(const QString& v) {
  return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool adifIsLocator(const QString& v) {
  if (v.size() != 4 && v.size() != 6) return false;
  for (qsizetype i = 0; i < v.size(); ++i) {
    const QChar c = v[i];
    const bool ok = i < 2 ? c >= u'A' && c <= u'R' : i < 4 ? c >= u'0' && c <= u'9' : c >= u'A' && c <= u'X';
    if (!ok) return false;
  }
  return true;
}

bool adifIsLongLocator(const QString& v) {
  return (v.size() == 8 || v.size() == 10) && adifIsLocator(v.left(6)) && adifIsNumber(v.mid(6, 2)) &&
         (v.size() == 8 || (v[8] >= u'A' && v[8] <= u'X' && v[9] >= u'A' && v[9] <= u'X'));
}

AdifExchange adifExchange(const QString& number, const QString& text, const std::array<int, 3>& logKinds) {
  AdifExchange x;
  if (text.contains(u'/')) {
    const QStringList parts = text.split(u'/');
    for (std::size_t i = 0; i < 3 && i < std::size_t(parts.size()); ++i) {
      // The third part keeps what follows a third "/".
      x.parts[i] = i == 2 ? parts.mid(2).join(u'/') : parts[qsizetype(i)];
      x.given[i] = true;
    }
    return x;
  }
  std::array<int, 3> kinds = logKinds;
  const bool noKinds = std::all_of(kinds.begin(), kinds.end(), [](int k) { return k == mt::none; });
  if (noKinds) kinds[0] = mt::freeText;
  QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  const auto serial = std::find_if(kinds.begin(), kinds.end(), [](int k) { return mt::isSerial(k); });
  if (!number.isEmpty() && serial != kinds.end() && !adifIsNumber(number)) {
    // "B36" or "-5" is no serial number: the text may give one.
    x.numberIsNone = true;
  } else if (!number.isEmpty() && serial != kinds.end()) {
    const std::size_t i = std::size_t(serial - kinds.begin());
    x.parts[i] = number;
    x.given[i] = x.fromNumber[i] = true;
    const auto again = std::find_if(words.begin(), words.end(), [&](const QString& w) {
      return adifIsNumber(w) && w.toLongLong() == number.toLongLong();
    });
    if (again != words.end()) words.erase(again);
  } else if (!number.isEmpty() && noKinds && words.isEmpty()) {
    words << number;
  }
  if (!words.isEmpty()) placeWords(words, kinds, x);
  return x;
}

}  // namespace qy
