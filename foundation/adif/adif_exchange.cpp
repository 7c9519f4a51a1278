#include "foundation/adif/adif_exchange.h"

#include <algorithm>
#include <utility>

#include "foundation/adif/adif_values.h"

namespace qy {

using namespace Qt::StringLiterals;

bool adifIsLocatorKind(AdifPartKind kind) { return kind == AdifPartKind::locator4 || kind == AdifPartKind::locator6; }

namespace {

// Values of these kinds hold a letter.
bool holdsLetter(AdifPartKind kind) { return kind == AdifPartKind::letters || kind == AdifPartKind::name; }
bool isZone(AdifPartKind kind) { return kind == AdifPartKind::ituZone || kind == AdifPartKind::cqZone; }
// Parts of these kinds take only words of their own shape.
bool ofOwnShape(AdifPartKind kind) {
  return kind == AdifPartKind::serial || kind == AdifPartKind::number || adifIsLocatorKind(kind) ||
         holdsLetter(kind) || isZone(kind);
}
// Values of these kinds are numbers: "012" and "12" say the same.
bool countsByValue(AdifPartKind kind) {
  return kind == AdifPartKind::serial || kind == AdifPartKind::number || isZone(kind);
}

// The number a word writes with a number sign ("#1431"); empty where it
// is none.
QString signedSerial(const QString& word) {
  return word.size() > 1 && word.startsWith(u'#') && adifIsNumber(word.mid(1)) ? word.mid(1) : QString();
}
// Values of these kinds may hold blanks.
bool holdsBlanks(AdifPartKind kind) { return kind == AdifPartKind::name || kind == AdifPartKind::text; }

// Whether a word has the shape of a value of a part of that kind other
// than a zone.
bool fitsShape(AdifPartKind kind, const QString& word) {
  if (kind == AdifPartKind::serial) return adifIsNumber(word);
  if (kind == AdifPartKind::number) return (!word.isEmpty() && adifIsNumber(word)) || word == u"NM";
  if (adifIsLocatorKind(kind)) return adifIsLocatorShaped(word);
  if (holdsLetter(kind)) return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
  return true;
}

// Why a value cannot stand in a part of that kind other than a zone;
// empty where it can.
QString shapeReason(AdifPartKind kind, const QString& value) {
  if ((kind == AdifPartKind::serial || kind == AdifPartKind::number) && !fitsShape(kind, value))
    return u"keine Nummer"_s;
  if (kind == AdifPartKind::locator6 && value.size() == 4 && adifIsLocator(value)) return u"nur vier Zeichen"_s;
  if (adifIsLocatorKind(kind) && !adifIsLocator(value)) return u"kein gültiger Locator"_s;
  return {};
}

// Whether two values of a part of that kind say the same: numbers by
// their value ("012" and "12"), locators by the place they name (the
// shorter, of four characters at least, begins the longer).
bool same(AdifPartKind kind, const QString& a, const QString& b) {
  if (countsByValue(kind) && adifIsNumber(a) && adifIsNumber(b) && !a.isEmpty() && !b.isEmpty())
    return a.toLongLong() == b.toLongLong();
  if (adifIsLocatorKind(kind)) return adifSamePlace(a, b);
  return a == b;
}

}  // namespace

AdifExchange::AdifExchange(const std::array<AdifPartKind, 3>& kinds, const std::array<bool, 3>& serialToo,
                           AdifZones zones)
    : kinds_(kinds), zones_(std::move(zones)), shapes_(kinds) {
  noKinds_ = std::all_of(kinds_.begin(), kinds_.end(), [](AdifPartKind k) { return k == AdifPartKind::none; });
  if (noKinds_) kinds_[0] = shapes_[0] = AdifPartKind::text;
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    if (serialToo[i] && kinds_[i] != AdifPartKind::none) shapes_[i] = AdifPartKind::text;
}

std::optional<QString> AdifExchange::fitted(AdifPartKind kind, const QString& value) {
  const QString v = adifIsLocatorKind(kind) && adifIsLongLocator(value) ? value.left(6) : value;
  if (!shapeReason(kind, v).isEmpty()) return std::nullopt;
  return v;
}

bool AdifExchange::fits(AdifPartKind kind, const QString& word) const {
  if (isZone(kind)) return zones_ && zones_(kind, word);
  return fitsShape(kind, word);
}

QString AdifExchange::unfitReason(AdifPartKind kind, const QString& value) const {
  if (isZone(kind)) return fits(kind, value) ? QString() : u"keine Zone"_s;
  return shapeReason(kind, value);
}

void AdifExchange::offer(std::size_t i, AdifPart v) {
  if (v.value.isEmpty()) return;
  const AdifPartKind kind = kinds_[i];
  const AdifPartKind shape = shapes_[i];
  const QString given = v.value;
  std::optional<AdifDoubt> cut;
  if (adifIsLocatorKind(kind) && adifIsLongLocator(v.value)) {
    v.value.truncate(6);
    cut = AdifDoubt{v.field, given, u"länger als sechs Zeichen, mit den ersten sechs gespeichert"_s};
  }
  if (const QString reason = unfitReason(shape, v.value); !reason.isEmpty()) {
    unfit_[i].push_back({{given, v.field}, reason});
  } else if (!parts_[i]) {
    parts_[i] = std::move(v);
    cut_[i] = std::move(cut);
  } else if (maybeReport_ == i && !same(kind, parts_[i]->value, v.value)) {
    // The report a text led with, taken for the part as the only reading
    // of the text: another field gives the part, so it is the report.
    const AdifPart report = *std::exchange(parts_[i], std::move(v));
    cut_[i] = std::move(cut);
    maybeReport_.reset();
    asReport(report);
  } else if (guessed_[i] && parts_[i]->field != v.field && !same(kind, parts_[i]->value, v.value)) {
    const AdifPart guess = *std::exchange(parts_[i], std::move(v));
    cut_[i] = std::move(cut);
    guessed_[i] = false;
    doubts_.push_back({guess.field, guess.value, u"passt nicht zum Austausch des Logs, nicht übernommen"_s});
  } else if (!same(kind, parts_[i]->value, v.value)) {
    doubts_.push_back({v.field, given, u"anders als in "_s + parts_[i]->field + u", nicht übernommen"_s});
  } else if (cut) {
    // The same place, of which the file gives more than the log holds.
    doubts_.push_back(std::move(*cut));
  }
}

std::optional<std::size_t> AdifExchange::repeated(const QString& word) const {
  for (std::size_t j = 0; j < parts_.size(); ++j)
    if (parts_[j] && same(kinds_[j], parts_[j]->value, word)) return j;
  return std::nullopt;
}

void AdifExchange::takeText(const AdifPart& text) {
  if (text.value.isEmpty()) return;
  if (text.value.contains(u'/')) {
    const QStringList pieces = text.value.split(u'/');
    // The third part keeps what follows a third "/". A part the log's
    // exchange lacks takes what the text gives there as it stands.
    for (std::size_t i = 0; i < 3 && i < std::size_t(pieces.size()); ++i) {
      const QString piece = (i == 2 ? pieces.mid(2).join(u'/') : pieces[qsizetype(i)]).trimmed();
      if (kinds_[i] == AdifPartKind::none && !piece.isEmpty() && !parts_[i])
        parts_[i] = AdifPart{piece, text.field};
      else
        offer(i, {piece, text.field});
    }
    return;
  }
  placeWords(text.value.split(u' ', Qt::SkipEmptyParts), text.field);
}

std::optional<std::size_t> AdifExchange::serialPart() const {
  for (const bool too : {false, true})
    for (std::size_t i = 0; i < kinds_.size(); ++i)
      if (too ? shapes_[i] != kinds_[i] : kinds_[i] == AdifPartKind::serial) return i;
  return std::nullopt;
}

void AdifExchange::placeWords(QStringList words, const QString& field) {
  // A word with "#" writes a number with its sign: "#1431" is the number
  // 1431, in whichever part its place gives it.
  for (QString& w : words)
    if (const QString number = signedSerial(w); !number.isEmpty()) w = number;
  // The number field's value that is no number stands for the serial
  // number: it takes the serial part's place, and is named already as the
  // number field's.
  std::array<bool, 3> placed{};
  if (const std::optional<std::size_t> p = serialPart(); p && !unfitNumber_.isEmpty())
    for (auto w = words.begin(); w != words.end();) {
      if (*w != unfitNumber_) {
        ++w;
        continue;
      }
      if (!parts_[*p]) placed[*p] = true;
      w = words.erase(w);
    }
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i] != AdifPartKind::none && !parts_[i] && !placed[i]) open.push_back(i);
  const QString head = words.isEmpty() ? QString() : words.front();
  const qsizetype before = words.size();
  takeLeadingReport(words, field, open, placed);
  const bool headLeft = words.size() == before && !adifReportDigits(head).isEmpty();
  placeOpen(std::move(words), field, open, placed);
  if (headLeft)
    for (const std::size_t p : open)
      if (parts_[p] && parts_[p]->value == head && parts_[p]->field == field) maybeReport_ = p;
}

void AdifExchange::placeOpen(QStringList words, const QString& field, const std::vector<std::size_t>& open,
                             std::array<bool, 3> placed) {
  // A value given already again at the text's beginning or end: dropped
  // only where the words are more than the parts left open. A word inside
  // the text is a word of it (a name, a QTH).
  while (std::size_t(words.size()) > open.size()) {
    if (repeated(words.front()))
      words.removeFirst();
    else if (repeated(words.back()))
      words.removeLast();
    else
      break;
  }
  if (words.isEmpty()) return;
  if (open.size() == 1 && holdsBlanks(kinds_[open[0]])) {
    offer(open[0], {words.join(u' '), field});
    return;
  }
  const bool guessing = std::size_t(words.size()) > open.size();
  const bool inOrder = std::size_t(words.size()) == open.size() &&
                       std::equal(open.begin(), open.end(), words.begin(),
                                  [&](std::size_t part, const QString& w) { return fits(shapes_[part], w); });
  QStringList leftOver;
  for (qsizetype w = 0; w < words.size(); ++w) {
    const auto free = [&](std::size_t p) { return !placed[p] && fits(shapes_[p], words[w]); };
    auto part = inOrder ? open.begin() + w : std::find_if(open.begin(), open.end(), [&](std::size_t p) {
      return free(p) && ofOwnShape(shapes_[p]);
    });
    if (part == open.end())
      part = std::find_if(open.begin(), open.end(), [&](std::size_t p) { return free(p) && !ofOwnShape(shapes_[p]); });
    if (part != open.end()) {
      placed[*part] = true;
      offer(*part, {words[w], field});
      if (guessing && parts_[*part] && parts_[*part]->field == field) guessed_[*part] = true;
      continue;
    }
    // The serial number again, where no part is left for it, says
    // nothing new; a word of the shape of a part taken already says
    // otherwise than that part.
    if (repeated(words[w])) continue;
    std::optional<std::size_t> other;
    for (std::size_t j = 0; j < parts_.size() && !other; ++j)
      if (parts_[j] && parts_[j]->field != field && ofOwnShape(shapes_[j]) && fits(shapes_[j], words[w])) other = j;
    if (other)
      doubts_.push_back({field, words[w], u"anders als in "_s + parts_[*other]->field + u", nicht übernommen"_s});
    else
      leftOver << words[w];
  }
  if (leftOver.isEmpty()) return;
  // What fits no part is what the text gives for the part it leaves
  // open, which is then named for it, not as missing from the record.
  const auto empty = std::find_if(open.begin(), open.end(), [&](std::size_t p) { return !parts_[p]; });
  doubts_.push_back({field, leftOver.join(u' '), u"passt nicht zum Austausch des Logs, nicht übernommen"_s,
                     empty == open.end() ? -1 : int(*empty)});
}

void AdifExchange::takeReport(const AdifPart& report) {
  if (!report.value.isEmpty() && !report_) report_ = report;
}

void AdifExchange::takeLeadingReport(QStringList& words, const QString& field, const std::vector<std::size_t>& open,
                                     const std::array<bool, 3>& placed) {
  if (words.isEmpty()) return;
  const QString& head = words.front();
  if (adifReportDigits(head).isEmpty() || repeated(head)) return;
  // The words of a part that may hold blanks (a name, a QTH) tell no
  // count: there the report is one of three characters before other words
  // ("599 BERLIN"), not one of two ("59 MAIN STREET").
  const bool countTells = std::none_of(open.begin(), open.end(), [&](std::size_t p) { return holdsBlanks(kinds_[p]); });
  const bool more = countTells ? std::size_t(words.size()) > open.size() : words.size() > 1 && head.size() == 3;
  // A report in cut letters (5NN), in which no part's value is written,
  // or a word that fits none of the open parts ("599" where they are
  // zones).
  const bool noPart = head.contains(u'N') || std::none_of(open.begin(), open.end(), [&](std::size_t p) {
    return fits(shapes_[p], head);
  });
  // Else the reading that finds a part for more words: "599 014" of a
  // station abroad that sends no DOK in a log of serials and DOKs.
  const auto misfits = [&](const QStringList& read) {
    AdifExchange trial = *this;
    trial.placeOpen(read, field, open, placed);
    std::size_t n = trial.doubts_.size();
    for (const std::vector<Unfit>& u : trial.unfit_) n += u.size();
    return n;
  };
  if (!more && !noPart && misfits(words.mid(1)) >= misfits(words)) return;
  asReport({words.takeFirst(), field});
}

void AdifExchange::asReport(const AdifPart& report) {
  if (!report_)
    report_ = report;
  else if (!adifSameReport(adifReportDigits(report_->value), adifReportDigits(report.value)))
    doubts_.push_back({report.field, report.value, u"anders als in "_s + report_->field + u", nicht übernommen"_s});
}

void AdifExchange::takeNumber(const AdifPart& number) {
  if (number.value.isEmpty()) return;
  if (noKinds_) {
    numberLast_ = number;
    return;
  }
  const std::optional<std::size_t> p = serialPart();
  // A part of a serial number or another value, or in a log without a
  // serial number the exchange's number (a zone, a member number, an age),
  // takes the number only where no other field gives it a value: another
  // logger writes its running number into SRX whatever the station sent.
  if (!p || kinds_[*p] != AdifPartKind::serial) {
    numberLast_ = number;
    return;
  }
  const QString serial = signedSerial(number.value);
  if (serial.isEmpty() && !unfitReason(shapes_[*p], number.value).isEmpty()) unfitNumber_ = number.value;
  offer(*p, serial.isEmpty() ? number : AdifPart{serial, number.field});
}

void AdifExchange::take(std::size_t i, const AdifPart& value) {
  if (kinds_[i] != AdifPartKind::none) offer(i, value);
}

void AdifExchange::refuse(std::size_t i, const AdifPart& value, const QString& reason) {
  if (kinds_[i] != AdifPartKind::none && !value.value.isEmpty()) unfit_[i].push_back({value, reason});
}

std::optional<std::size_t> AdifExchange::numberPart() const {
  if (noKinds_) return 0;
  if (const std::optional<std::size_t> p = serialPart()) return p;
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (isZone(kinds_[i]) || kinds_[i] == AdifPartKind::number || kinds_[i] == AdifPartKind::other) return i;
  return std::nullopt;
}

AdifExchange::Result AdifExchange::finish() {
  if (numberLast_)
    if (const std::optional<std::size_t> i = numberPart(); i && (!parts_[*i] || maybeReport_ == *i)) {
      const QString serial = signedSerial(numberLast_->value);
      offer(*i, serial.isEmpty() ? *numberLast_ : AdifPart{serial, numberLast_->field});
    }
  // A word that fit no part left open the part another field gave then.
  for (AdifDoubt& d : doubts_)
    if (d.part >= 0 && parts_[std::size_t(d.part)]) d.part = -1;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (cut_[i]) doubts_.push_back(*cut_[i]);
    const bool number = kinds_[i] == AdifPartKind::serial || kinds_[i] == AdifPartKind::number;
    const QString without = isZone(kinds_[i])             ? u"ohne Zone gespeichert"_s
                            : adifIsLocatorKind(kinds_[i]) ? u"ohne Locator gespeichert"_s
                            : number                       ? u"ohne Nummer gespeichert"_s
                                                           : u"leer gespeichert"_s;
    for (const Unfit& u : unfit_[i]) {
      if (parts_[i] && same(kinds_[i], parts_[i]->value, u.value.value)) continue;
      doubts_.push_back({u.value.field, u.value.value, u.reason + u", "_s + (parts_[i] ? u"nicht übernommen"_s : without),
                         parts_[i] ? -1 : int(i)});
    }
  }
  return {parts_, report_, std::move(doubts_)};
}

}  // namespace qy
