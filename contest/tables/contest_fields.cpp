// The QSO field accessors of TdbContestBase over the three QSO layouts.
// Each getter and setter names what it does in each layout: one callable
// for the fixed and the import record (a generic one where both have the
// field under the same name, a TContLog99 overload where the import record
// lacks it or keeps it read only) and the tag of the tagged record.

#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "contest/tables/db_contest_base.h"
#include "contest/tables/tag_numbers.h"
#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "settings/setups.h"

namespace {

// Gives callers one set of contact fields whatever layout the current record has. An accessor
// passes a tag and one or two callables to load or store; these ask GetTyp for the layout and
// either run the callable that fits the struct or read and write the tag of the tagged record. The
// work is done on the edited copies (the neuRec members) in memory. The getters and setters of a
// field must agree on its tag text, because the tagged record keeps numbers, flags and characters
// as text. For a kind that holds no contacts, load gives an empty value and store does nothing.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets load and store build the overload set from lambdas, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

enum class QsoForm { none, fixed, import, tagged };

QsoForm formOf(enumContest kind) {
  // The temporary kinds share the layout of their permanent counterparts. A new contact kind must
  // be added here, or its getters read empty and its setters are dropped without an error.
  switch (kind) {
    case eContestQSO:
    case eContestQSOTemp:
      return QsoForm::fixed;
    case eContestQSO99:
      return QsoForm::import;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      return QsoForm::tagged;
    default:
      return QsoForm::none;
  }
}

// A getter's value from its tag text.
template <class R>
R fromTag(const QString& text) {
  // Text and double are the two types read from decoded text; the assertion stops the build if
  // another type is sent this way instead of through fromStored.
  if constexpr (std::is_same_v<R, QString>) {
    return text;
  } else {
    static_assert(std::is_same_v<R, double>);
    if (text.isEmpty()) return 0.0;  // most contacts carry no frequency
    try {
      return oStrings->StrToFloat(text);
    } catch (const qy::ConversionError&) {
      // Text that is no number counts as no frequency, so one bad tag does not break off a walk
      // over the log.
      return 0.0;
    }
  }
}

// A getter's value from its tag's stored bytes (Windows-1252, one byte a
// character), for the values that need no decoded copy of the text.
template <class R>
R fromStored(QByteArrayView stored) {
  // A missing tag reads as a null character, and for a flag as false, since nothing but the exact
  // byte "1" is true. Numbers are parsed first and then converted to R, so a 16-bit getter such as
  // clPkt keeps the low 16 bits of a larger value.
  if constexpr (std::is_same_v<R, QChar>)
    return stored.isEmpty() ? QChar() : qy::cp1252::decodeChar(static_cast<unsigned char>(stored.front()));
  else if constexpr (std::is_same_v<R, bool>)
    return stored == "1";
  else
    return R(qy::contest::numberOf(stored));
}

// The edited copy's value: from the fixed or import record through get,
// from the tag in the tagged record.
template <class R, class... F>
R load(const TdbContestBase& db, std::uint8_t tag, F&&... get) {
  // The struct branches below are both compiled whatever layout is in use, so the callables
  // together must accept TContLog and TContLog99. A field that one of them lacks needs its own
  // overload, or the build fails.
  const Overloaded visit{std::forward<F>(get)...};
  switch (formOf(db.GetTyp())) {
    case QsoForm::fixed:
      return visit(db.neuRecContestQSO);
    case QsoForm::import:
      return visit(db.neuRecContestQSO99);
    case QsoForm::tagged:
      // Numbers, characters and flags are read from the stored bytes: a
      // contact's walk reads many of them, and none needs a decoded copy.
      if constexpr (std::is_same_v<R, QString> || std::is_same_v<R, double>)
        return fromTag<R>(getVarFeld(tag, db.neuRecContestQSOVar));
      else
        return fromStored<R>(getVarFeldBytes(tag, db.neuRecContestQSOVar));
    case QsoForm::none:
      break;
  }
  // Reached for a kind without contacts: empty text, 0, false or a null character, which a caller
  // cannot tell from an empty field.
  return R{};
}

// Sets the edited copy: the fixed or import record through set, the tagged
// record's tag to tagText.
template <class... F>
void store(TdbContestBase& db, std::uint8_t tag, const QString& tagText, F&&... set) {
  // The caller has already built tagText by now, also when the layout is fixed or import and the
  // text goes unused; a costly conversion is therefore paid for in each layout.
  const Overloaded visit{std::forward<F>(set)...};
  switch (formOf(db.GetTyp())) {
    case QsoForm::fixed:
      visit(db.neuRecContestQSO);
      break;
    case QsoForm::import:
      visit(db.neuRecContestQSO99);
      break;
    case QsoForm::tagged:
      setVarFeld(tag, tagText, db.neuRecContestQSOVar);
      break;
    case QsoForm::none:
      break;
  }
}

// The import record lacks the field (getter) or keeps it read only (setter).
template <class R>
constexpr auto absent = [](const TContLog99&) { return R{}; };
// Used in place of a real setter, it drops the value without an error, so on an import record the
// getter goes on returning what it did before the call.
constexpr auto unchanged = [](TContLog99&) {};

char toByte(QChar c) { return qy::cp1252::encodeChar(c); }
// The cast keeps bytes above 127 from turning negative where char is signed: the byte 0xFC must
// reach the decoder as 252, not -4.
QChar fromByte(char c) { return qy::cp1252::decodeChar(static_cast<unsigned char>(c)); }

QString zeroPadded(std::int32_t v, int width) { return oStrings->NullStr(v, width); }
QString decimal(std::int32_t v) { return QString::number(v); }
// False is written as empty text, which reads back as false in fromStored just as a missing tag
// does.
QString flagText(bool b) { return b ? QStringLiteral("1") : QString(); }

// Parts of a text by 1-based character positions.
QString charsFromTo(const QString& s, int from, int to) { return s.mid(from - 1, to - from + 1); }

// The name and the place share one text, split at its first semicolon: "A;B;C" gives the name "A"
// and the place "B;C". Without a semicolon the whole text is the name and the place is empty.
QString namePart(const QString& nameQth) { return nameQth.section(u';', 0, 0); }
QString qthPart(const QString& nameQth) {
  const qsizetype at = nameQth.indexOf(u';');
  return at < 0 ? QString() : nameQth.mid(at + 1);
}

// The letter O and the digit 0 put right by their position in a locator.
QString correctedLocator(QString s) {
  // Characters 3 and 4 of a locator are digits, the other four of the first six are letters.
  // "J06OQM" becomes "JO60QM": the 0 at index 1 turns into O, the O at index 3 into 0. Later
  // characters and a small o are left alone.
  for (qsizetype i = 0; i < s.size() && i < 6; ++i) {
    if ((i == 2 || i == 3) && s[i] == u'O')
      s[i] = u'0';
    else if (i != 2 && i != 3 && s[i] == u'0')
      s[i] = u'O';
  }
  return s;
}

// The frequency as the tagged record keeps it: seven decimals, cut to the
// decimals of the further settings when set, with a decimal comma.
QString frequencyText(double f) {
  // Contact after contact carries the same frequency: its last conversion
  // is kept (by the value's bits, so that -0 stays apart).
  static thread_local std::optional<std::uint64_t> last;
  static thread_local QString lastText;
  const auto bits = std::bit_cast<std::uint64_t>(f);
  // An optional that is still empty differs from any value, so the first call on a thread always
  // converts.
  if (last != bits) {
    lastText = oStrings->Double2Str(f);
    last = bits;
  }
  // Works on a copy, so cutting and replacing leave the kept conversion whole. The number of
  // decimals is read anew each time, and a changed setting takes effect even while the frequency
  // stays the same.
  QString text = lastText;
  const int decimals = oSetups ? oSetups->getWeitere()->AnzNachkomma : 0;
  const qsizetype comma = text.indexOf(u',');
  // Cuts without rounding, and 0 decimals means no cut. With 3 decimals "14,0250000" has its comma
  // at index 2 and 7 decimals after it; 3 is less than 7, so 6 characters stay: "14,025".
  if (decimals != 0 && comma >= 0 && decimals < text.size() - comma - 1)
    text.truncate(comma + 1 + decimals);
  return text.replace(u'.', u',');
}

}  // namespace

std::int32_t TdbContestBase::clNummer() const {
  return load<std::int32_t>(*this, qy::tagNummer, [](const auto& r) { return r.Nummer; });
}
void TdbContestBase::setclNummer(std::int32_t v) {
  // Ten zero-filled digits are the form that the column mapping (holdsNummer) recognises after a
  // row is read; a tag in another form would be written anew on each read.
  store(*this, qy::tagNummer, zeroPadded(v, 10), [v](auto& r) { r.Nummer = v; });
}

QString TdbContestBase::clCALL() const {
  return load<QString>(*this, qy::tagCALL, [](const auto& r) { return qy::shortText(r.CALL); });
}
void TdbContestBase::setclCALL(const QString& s) {
  store(*this, qy::tagCALL, s, [&s](auto& r) { qy::setShortText(r.CALL, s); });
}

QString TdbContestBase::clLOC() const {
  // Two overloads are needed because the field is called LOC_ in one struct and LOC in the other.
  return load<QString>(
      *this, qy::tagLOC, [](const TContLog& r) { return qy::shortText(r.LOC_); },
      [](const TContLog99& r) { return qy::shortText(r.LOC); });
}
void TdbContestBase::setclLOC(const QString& s) {
  // The correction is made once, ahead of the choice of layout, so each layout stores the same
  // text. What clLOC returns can therefore differ from what was passed in.
  const QString loc = correctedLocator(s);
  store(
      *this, qy::tagLOC, loc, [&loc](TContLog& r) { qy::setShortText(r.LOC_, loc); },
      [&loc](TContLog99& r) { qy::setShortText(r.LOC, loc); });
}

std::int32_t TdbContestBase::clDatum() const {
  return load<std::int32_t>(*this, qy::tagDatum, [](const auto& r) { return r.Datum; });
}
void TdbContestBase::setclDatum(std::int32_t v) {
  store(*this, qy::tagDatum, decimal(v), [v](auto& r) { r.Datum = v; });
}

std::int32_t TdbContestBase::clZeit() const {
  return load<std::int32_t>(*this, qy::tagZeit, [](const auto& r) { return r.Zeit; });
}
void TdbContestBase::setclZeit(std::int32_t v) {
  store(*this, qy::tagZeit, decimal(v), [v](auto& r) { r.Zeit = v; });
}

QString TdbContestBase::clMode() const {
  return load<QString>(*this, qy::tagMode, [](const auto& r) { return qy::shortText(r.Mode); });
}
void TdbContestBase::setclMode(const QString& s) {
  store(*this, qy::tagMode, s, [&s](auto& r) { qy::setShortText(r.Mode, s); });
}

QString TdbContestBase::clRSTs() const {
  return load<QString>(
      *this, qy::tagRSTs,
      [](const TContLog& r) {
        // The fixed record spreads the report over four fields, for characters 1 to 9, 10 and 11,
        // 12 and 13, and 14 to 20. They are joined without padding, which works because the setter
        // fills them in order: a later part has content only when the earlier ones are full. The
        // cuts at 11, 13 and 20 hold each part to its place.
        QString s = (qy::shortText(r._wrsts) + qy::shortText(r.wrstsZus)).left(11);
        s = (s + qy::shortText(r.wrstsZus2)).left(13);
        return (s + qy::shortText(r.RSTs)).left(20);
      },
      [](const TContLog99& r) {
        return (qy::shortText(r.wrsts) + qy::shortText(r.RSTs)).left(16);
      });
}
void TdbContestBase::setclRSTs(const QString& s) {
  store(
      *this, qy::tagRSTs, s,
      [&s](TContLog& r) {
        // Must split at the same positions at which clRSTs joins. A text of 12 characters goes in
        // as 9, 2, 1 and none; parts past its end are set to empty, so a shorter report leaves no
        // rest of a longer one behind.
        qy::setShortText(r._wrsts, charsFromTo(s, 1, 9));
        qy::setShortText(r.wrstsZus, charsFromTo(s, 10, 11));
        qy::setShortText(r.wrstsZus2, charsFromTo(s, 12, 13));
        qy::setShortText(r.RSTs, charsFromTo(s, 14, 20));
      },
      [&s](TContLog99& r) {
        qy::setShortText(r.wrsts, charsFromTo(s, 1, 9));
        // The import record has two fields instead of four, so all that follows the ninth
        // character goes into the second; the getter returns at most 16 characters.
        qy::setShortText(r.RSTs, s.mid(9));
      });
}

QString TdbContestBase::clRSTr() const {
  return load<QString>(
      *this, qy::tagRSTr,
      [](const TContLog& r) {
        QString s = (qy::shortText(r._wrstr) + qy::shortText(r.wrstrZus)).left(11);
        s = (s + qy::shortText(r.wrstrZus2)).left(13);
        s = (s + qy::shortText(r.RSTr)).left(20);
        // The received report has a fifth part for characters 21 to 24. It is joined after RSTr,
        // although its name suggests a place beside the other two additions; the order here must
        // match that in setclRSTr.
        return (s + qy::shortText(r.wrstrZus3)).left(24);
      },
      [](const TContLog99& r) {
        return (qy::shortText(r.wrstr) + qy::shortText(r.RSTr)).left(16);
      });
}
void TdbContestBase::setclRSTr(const QString& s) {
  store(
      *this, qy::tagRSTr, s,
      [&s](TContLog& r) {
        qy::setShortText(r._wrstr, charsFromTo(s, 1, 9));
        qy::setShortText(r.wrstrZus, charsFromTo(s, 10, 11));
        qy::setShortText(r.wrstrZus2, charsFromTo(s, 12, 13));
        qy::setShortText(r.RSTr, charsFromTo(s, 14, 20));
        // Takes what lies beyond the 20 characters that the sent report can hold; text past
        // character 24 is dropped in the fixed layout.
        qy::setShortText(r.wrstrZus3, charsFromTo(s, 21, 24));
      },
      [&s](TContLog99& r) {
        qy::setShortText(r.wrstr, charsFromTo(s, 1, 9));
        qy::setShortText(r.RSTr, s.mid(9));
      });
}

QString TdbContestBase::clmulti2() const {
  return load<QString>(
      *this, qy::tagmulti2, [](const TContLog& r) { return qy::shortText(r.cmulti2); },
      absent<QString>);
}
void TdbContestBase::setclmulti2(const QString& s) {
  store(
      *this, qy::tagmulti2, s, [&s](TContLog& r) { qy::setShortText(r.cmulti2, s); }, unchanged);
}

std::int32_t TdbContestBase::clkm() const {
  return load<std::int32_t>(*this, qy::tagkm, [](const auto& r) { return r.km; });
}
void TdbContestBase::setclkm(std::int32_t v) {
  store(*this, qy::tagkm, zeroPadded(v, 10), [v](auto& r) { r.km = v; });
}

QString TdbContestBase::clPrefix() const {
  return load<QString>(*this, qy::tagPrefix, [](const auto& r) { return qy::shortText(r.Prefix); });
}
void TdbContestBase::setclPrefix(const QString& s) {
  store(*this, qy::tagPrefix, s, [&s](auto& r) { qy::setShortText(r.Prefix, s); });
}

QString TdbContestBase::clDXCC() const {
  return load<QString>(*this, qy::tagDXCC, [](const auto& r) { return qy::shortText(r.DXCC); });
}
void TdbContestBase::setclDXCC(const QString& s) {
  store(*this, qy::tagDXCC, s, [&s](auto& r) { qy::setShortText(r.DXCC, s); });
}

QString TdbContestBase::clName() const {
  return load<QString>(
      *this, qy::tagName, [](const TContLog& r) { return namePart(qy::shortText(r.NameQTH)); },
      absent<QString>);
}
void TdbContestBase::setclName(const QString& s) {
  store(
      *this, qy::tagName, s,
      [&s](TContLog& r) {
        const QString alt = qy::shortText(r.NameQTH);
        // Changes the name and keeps the place behind the semicolon: "A;B" set to "C" becomes
        // "C;B". The tagged record has a tag for each, so there the place is not touched at all.
        qy::setShortText(r.NameQTH, alt.contains(u';') ? s + u';' + qthPart(alt) : s);
      },
      unchanged);
}

QString TdbContestBase::clQTH() const {
  return load<QString>(
      *this, qy::tagQTH, [](const TContLog& r) { return qthPart(qy::shortText(r.NameQTH)); },
      absent<QString>);
}
void TdbContestBase::setclQTH(const QString& s) {
  store(
      *this, qy::tagQTH, s,
      [&s](TContLog& r) {
        const QString alt = qy::shortText(r.NameQTH);
        // With a semicolon present the name before it stays and the rest is replaced: "A;B" set to
        // "C" becomes "A;C". A text without one is taken as the name and gets its semicolon first:
        // "A" becomes "A;C".
        qy::setShortText(r.NameQTH,
                         alt.contains(u';') ? namePart(alt) + u';' + s : (alt + u';').left(26) + s);
      },
      unchanged);
}

std::uint8_t TdbContestBase::clselektiert() const {
  return load<std::uint8_t>(*this, qy::tagselektiert, [](const auto& r) { return r.selektiert; });
}
void TdbContestBase::setclselektiert(std::uint8_t v) {
  // Kept as a number, not as a flag: a value of 0 is written as "0" and other values than 1
  // survive.
  store(*this, qy::tagselektiert, decimal(v), [v](auto& r) { r.selektiert = v; });
}

QString TdbContestBase::clWAZ() const {
  return load<QString>(
      *this, qy::tagWAZ, [](const TContLog& r) { return qy::shortText(r.WAZ_USStaat); },
      [](const TContLog99& r) { return qy::shortText(r.WAZ); });
}
void TdbContestBase::setclWAZ(const QString& s) {
  store(
      *this, qy::tagWAZ, s, [&s](TContLog& r) { qy::setShortText(r.WAZ_USStaat, s); },
      [&s](TContLog99& r) { qy::setShortText(r.WAZ, s); });
}

QString TdbContestBase::clUSStaat() const {
  // Shares its field and its tag with clWAZ, so in the fixed and the tagged layout setting either
  // one overwrites the other. The import record keeps the WAZ value alone, and here reads as
  // empty.
  return load<QString>(
      *this, qy::tagWAZ, [](const TContLog& r) { return qy::shortText(r.WAZ_USStaat); },
      absent<QString>);
}
void TdbContestBase::setclUSStaat(const QString& s) {
  store(
      *this, qy::tagWAZ, s, [&s](TContLog& r) { qy::setShortText(r.WAZ_USStaat, s); }, unchanged);
}

QString TdbContestBase::clITU() const {
  return load<QString>(*this, qy::tagITU, [](const auto& r) { return qy::shortText(r.ITU); });
}
void TdbContestBase::setclITU(const QString& s) {
  store(*this, qy::tagITU, s, [&s](auto& r) { qy::setShortText(r.ITU, s); });
}

QString TdbContestBase::clCont() const {
  return load<QString>(*this, qy::tagCont, [](const auto& r) { return qy::shortText(r.Cont); });
}
void TdbContestBase::setclCont(const QString& s) {
  store(*this, qy::tagCont, s, [&s](auto& r) { qy::setShortText(r.Cont, s); });
}

QString TdbContestBase::clDOK() const {
  return load<QString>(*this, qy::tagDOK, [](const auto& r) {
    // DOK1 holds the first six characters and DOK2 the rest, of which two are returned.
    return (qy::shortText(r.DOK1) + qy::shortText(r.DOK2)).left(8);
  });
}
void TdbContestBase::setclDOK(const QString& s, QChar distrikt) {
  setclLDK(s);
  // The character 1 is a signal to leave the district as it is. Any other character, a null one
  // included, replaces it.
  if (distrikt != u'1') setclDistrikt(distrikt);
}

QString TdbContestBase::clLDK() const { return clDOK(); }
void TdbContestBase::setclLDK(const QString& s) {
  // The split after the sixth character matches the one the column mapping makes for the tagged
  // layout, so a text of seven characters puts its last one into DOK2 in either case.
  store(*this, qy::tagDOK, s, [&s](auto& r) {
    qy::setShortText(r.DOK1, charsFromTo(s, 1, 6));
    qy::setShortText(r.DOK2, s.mid(6));
  });
}

QChar TdbContestBase::clBandcode() const {
  return load<QChar>(*this, qy::tagBandcode, [](const auto& r) { return fromByte(r.Bandcode); });
}
void TdbContestBase::setclBandcode(QChar c) {
  store(*this, qy::tagBandcode, qy::codeCharText(c), [c](auto& r) { r.Bandcode = toByte(c); });
}

std::int32_t TdbContestBase::clNrAufBand() const {
  return load<std::int32_t>(*this, qy::tagNrAufBand, [](const auto& r) { return r.NrAufBand; });
}
void TdbContestBase::setclNrAufBand(std::int32_t v) {
  store(*this, qy::tagNrAufBand, zeroPadded(v, 5), [v](auto& r) { r.NrAufBand = v; });
}

std::uint16_t TdbContestBase::clPkt() const {
  return load<std::uint16_t>(*this, qy::tagPkt, [](const auto& r) { return r.Pkt; });
}
void TdbContestBase::setclPkt(std::uint16_t v) {
  store(*this, qy::tagPkt, decimal(v), [v](auto& r) { r.Pkt = v; });
}

QChar TdbContestBase::clQSLr() const {
  return load<QChar>(*this, qy::tagQSLr, [](const auto& r) { return fromByte(r.QSLr); });
}
void TdbContestBase::setclQSLr(QChar c) {
  store(
      *this, qy::tagQSLr, qy::codeCharText(c), [c](TContLog& r) { r.QSLr = toByte(c); }, unchanged);
}

// Another name for the same storage as clCall2: a value set through either accessor shows in both.
QString TdbContestBase::clMulti3() const { return clCall2(); }
void TdbContestBase::setclMulti3(const QString& s) { setclCall2(s); }

QString TdbContestBase::clCall2() const {
  return load<QString>(*this, qy::tagCall2, [](const auto& r) { return qy::shortText(r.Call2); });
}
void TdbContestBase::setclCall2(const QString& s) {
  // The import record has this field and clCall2 reads it, but a new value is not taken over.
  store(
      *this, qy::tagCall2, s, [&s](TContLog& r) { qy::setShortText(r.Call2, s); }, unchanged);
}

QString TdbContestBase::clMulti() const {
  return load<QString>(
      *this, qy::tagMulti, [](const TContLog& r) { return qy::shortText(r.CMulti); },
      absent<QString>);
}
void TdbContestBase::setclMulti(const QString& s) {
  store(
      *this, qy::tagMulti, s, [&s](TContLog& r) { qy::setShortText(r.CMulti, s); }, unchanged);
}

std::int32_t TdbContestBase::clwagBandNrIntern_alt() const {
  return load<std::int32_t>(
      *this, qy::tagwagBandNrIntern_alt, [](const TContLog& r) { return r.wagBandNrIntern_alt; },
      [](const TContLog99& r) { return r.wagBandNrIntern; });
}
void TdbContestBase::setclwagBandNrIntern_alt(std::int32_t v) {
  // Band numbers are filled to five digits, where contact numbers and km take ten. The reader
  // parses the digits, so the width does not change the value.
  store(
      *this, qy::tagwagBandNrIntern_alt, zeroPadded(v, 5),
      [v](TContLog& r) { r.wagBandNrIntern_alt = v; },
      [v](TContLog99& r) { r.wagBandNrIntern = v; });
}

bool TdbContestBase::clDXCCfest() const {
  return load<bool>(*this, qy::tagDXCCfest, [](const auto& r) { return bool(r.DXCCfest); });
}
void TdbContestBase::setclDXCCfest(bool b) {
  // True is the raw byte 255 in the fixed record but "1" in the tag, and the getters turn both
  // into the same bool. Code that compares the raw byte with 1 would miss it.
  store(
      *this, qy::tagDXCCfest, flagText(b), [b](TContLog& r) { r.DXCCfest.setRaw(b ? 255 : 0); },
      unchanged);
}

QChar TdbContestBase::clZuBand_alt() const {
  return load<QChar>(*this, qy::tagZuBand_alt,
                     [](const auto& r) { return fromByte(r.ZuBand_alt); });
}
void TdbContestBase::setclZuBand_alt(QChar c) {
  store(
      *this, qy::tagZuBand_alt, qy::codeCharText(c), [c](TContLog& r) { r.ZuBand_alt = toByte(c); },
      unchanged);
}

std::int32_t TdbContestBase::cllfdNummer() const {
  return load<std::int32_t>(*this, qy::taglfdNummer, [](const auto& r) { return r.lfdNummer; });
}
void TdbContestBase::setcllfdNummer(std::int32_t v) {
  store(*this, qy::taglfdNummer, zeroPadded(v, 10), [v](auto& r) { r.lfdNummer = v; });
}

QChar TdbContestBase::clDistrikt() const {
  return load<QChar>(*this, qy::tagDistrikt, [](const auto& r) { return fromByte(r.District); });
}
void TdbContestBase::setclDistrikt(QChar c) {
  store(*this, qy::tagDistrikt, qy::codeCharText(c), [c](auto& r) { r.District = toByte(c); });
}

QChar TdbContestBase::clSDOK() const {
  return load<QChar>(*this, qy::tagSDOK, [](const auto& r) { return fromByte(r.SDOK); });
}
void TdbContestBase::setclSDOK(QChar c) {
  store(*this, qy::tagSDOK, qy::codeCharText(c), [c](auto& r) { r.SDOK = toByte(c); });
}

bool TdbContestBase::clWAE() const {
  return load<bool>(*this, qy::tagWAE, [](const auto& r) { return bool(r.WAE); });
}
void TdbContestBase::setclWAE(bool b) {
  store(
      *this, qy::tagWAE, flagText(b), [b](TContLog& r) { r.WAE.setRaw(b ? 255 : 0); }, unchanged);
}

QChar TdbContestBase::clqsls() const {
  return load<QChar>(*this, qy::tagqsls, [](const auto& r) { return fromByte(r.qsls); });
}
void TdbContestBase::setclqsls(QChar c) {
  store(*this, qy::tagqsls, qy::codeCharText(c), [c](auto& r) { r.qsls = toByte(c); });
}

double TdbContestBase::clfreq() const {
  return load<double>(
      *this, qy::tagfreq, [](const TContLog& r) { return double(r.freq); }, absent<double>);
}
void TdbContestBase::setclfreq(double f) {
  // The fixed record keeps a 32-bit float, so a value can come back slightly changed: 14.025 reads
  // as about 14.0249996. Compare frequencies with a tolerance, not for equality.
  store(
      *this, qy::tagfreq, frequencyText(f), [f](TContLog& r) { r.freq = float(f); }, unchanged);
}

std::uint16_t TdbContestBase::clNrAufMode() const {
  // An import record has no number per mode and reads as 0.
  return load<std::uint16_t>(
      *this, qy::tagNrAufMode, [](const TContLog& r) { return r.NrAufMode; },
      absent<std::uint16_t>);
}
void TdbContestBase::setclNrAufMode(std::uint16_t v) {
  store(
      *this, qy::tagNrAufMode, zeroPadded(v, 5), [v](TContLog& r) { r.NrAufMode = v; }, unchanged);
}

bool TdbContestBase::clistdoppelt() const {
  // The import record has no duplicate mark, so its contacts read as no duplicates, and walks that
  // skip duplicates, such as distanceSummary, count each of them.
  return load<bool>(
      *this, qy::tagistdoppelt, [](const TContLog& r) { return bool(r.istdoppelt); }, absent<bool>);
}
void TdbContestBase::setclistdoppelt(bool b) {
  // The mark has to be set on the edited copy before contactPoints is asked, since that gives a
  // marked contact 0 points whatever its km or own points are.
  store(
      *this, qy::tagistdoppelt, flagText(b), [b](TContLog& r) { r.istdoppelt.setRaw(b ? 255 : 0); },
      unchanged);
}
