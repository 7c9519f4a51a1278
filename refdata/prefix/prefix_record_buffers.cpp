/*
 * Gives access by field name to records whose struct depends on the table kind. onKind turns the
 * kind fixed at construction into one record out of five and hands it to a generic lambda, the
 * caller choosing whether the five are the current or the edited ones. readField and writeField
 * add a compile-time list of the records that hold a field, and the macros below generate most
 * accessor pairs from them. Fields whose name or layout differs between records are handled one by
 * one. Nothing is cached: bytes copied in through the spans show in the next getter.
 */
#include "refdata/prefix/prefix_record_buffers.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/dates/vqdates.h"
#include "foundation/text/cp1252.h"

namespace qy {
namespace {

// True when Record is among Records. The types must match exactly, so callers strip const and
// reference first.
template <class Record, class... Records>
constexpr bool isOneOfTypes = (std::is_same_v<Record, Records> || ...);

template <class Record>
std::span<std::byte> bytesOf(Record& r) {
  // A view of the record itself, not a copy: writing through it changes the record, and it must
  // not outlive the object holding it.
  return {reinterpret_cast<std::byte*>(&r), sizeof r};
}

// Calls fn with the record of the kind out of one buffer set.
template <class Fn, class Main, class Own, class Cty, class Pos, class Adif>
decltype(auto) onKind(enumPrefix typ, Fn&& fn, Main& main, Own& own, Cty& cty, Pos& pos,
                      Adif& adif) {
  // Kinds that share a struct share a branch, so the record type alone does not tell ePrefix from
  // ePrefixAll. Code that needs the difference must look at the kind as well. Every branch must
  // return the same type, as the result type is deduced from all of them.
  switch (typ) {
    case ePrefix:
    case ePrefixAll:
      return fn(main);
    case ePrefixEig:
    case ePrefixSpecial:
      return fn(own);
    case ePrefixCty:
      return fn(cty);
    case ePrefixPos:
      return fn(pos);
    case ePrefixADIFFarbe:
      break;
  }
  // Reached by ePrefixADIFFarbe and by any value without a case above, so a kind added to the
  // enumeration would use the ADIF record until it gets its own case.
  return fn(adif);
}

// The stored byte is Windows-1252, which differs from Latin-1 between 0x80 and 0x9F: byte 0x80 is
// the euro sign, U+20AC. A plain cast to QChar would therefore give wrong characters there.
QChar charOf(unsigned char b) { return cp1252::decodeChar(b); }
unsigned char byteOf(QChar c) { return static_cast<unsigned char>(cp1252::encodeChar(c)); }

}  // namespace

// Reads the edited record through fn when the kind's record is one of
// Records; the default value of fn's result otherwise.
template <class... Records, class Fn>
auto PrefixRecordBuffers::readField(Fn fn) const {
  using First = std::tuple_element_t<0, std::tuple<Records...>>;
  using Result = decltype(fn(std::declval<const First&>()));
  // The lambda names Result as its return type because onKind is compiled for all five records and
  // needs one type from them, including those that only yield the default value. Result comes from
  // the first listed record, so what fn returns for the others must convert to it.
  return onKind(
      Typ,
      [&](const auto& rec) -> Result {
        // Decided at compile time: fn is not even compiled for an unlisted record, which may have
        // no such field.
        if constexpr (isOneOfTypes<std::decay_t<decltype(rec)>, Records...>)
          return fn(rec);
        else
          return Result{};
      },
      neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

// Changes the edited record through fn when the kind's record is one of
// Records; nothing otherwise.
template <class... Records, class Fn>
void PrefixRecordBuffers::writeField(Fn fn) {
  // As in readField, the kind picks the record at run time, while the list decides at compile time
  // whether fn is called for it.
  onKind(
      Typ,
      [&](auto& rec) {
        if constexpr (isOneOfTypes<std::decay_t<decltype(rec)>, Records...>) fn(rec);
      },
      neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

std::span<std::byte> PrefixRecordBuffers::currentRecord() {
  return onKind(
      Typ, [](auto& r) { return bytesOf(r); }, iRecPrefix, iRecPrefixEig, iRecPrefixCty,
      iRecPrefixPos, iRecADIF);
}

std::span<std::byte> PrefixRecordBuffers::editedRecord() {
  return onKind(
      Typ, [](auto& r) { return bytesOf(r); }, neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty,
      neuRecPrefixPos, neuRecADIF);
}

// Clears just the pair that belongs to the kind; the other eight records are not touched.
void PrefixRecordBuffers::clearBuffers() {
  for (std::span<std::byte> r : {currentRecord(), editedRecord()})
    std::fill(r.begin(), r.end(), std::byte{0});
}

// The prefix text of a record of the kind typ.
template <class Record>
QString prefixOf(const Record& r, enumPrefix typ) {
  // The kind is needed beside the record type: in the main table QSLBureau is a real bureau, while
  // in an own entry of the merged table it continues the prefix. "ABCDEFGHIJ" is stored as
  // "ABCDEF" and "GHIJ" and joined again here. An ADIF record has no prefix and gives the empty
  // text.
  if constexpr (std::is_same_v<Record, TPrefixEig>)
    return shortText(r.Prefix1) + shortText(r.PrefixZus);
  else if constexpr (std::is_same_v<Record, TPrefix>)
    return typ == ePrefixAll && holdsOwnEntry(r) ? shortText(r.Prefix) + shortText(r.QSLBureau)
                                                 : shortText(r.Prefix);
  else if constexpr (std::is_same_v<Record, TPrefixPos>)
    return shortText(r.prefix);
  else if constexpr (std::is_same_v<Record, TPrefixCty>)
    return shortText(r.Prefix);
  else
    return {};
}

QString PrefixRecordBuffers::Prefix() const {
  return onKind(
      Typ, [&](const auto& r) { return prefixOf(r, Typ); }, neuRecPrefix, neuRecPrefixEig,
      neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

// Reads the current record where Prefix() reads the edited one, so a changed but unsaved prefix
// does not show here. TdbPrefix::removeBeginningWith compares this text while stepping through the
// records.
QString PrefixRecordBuffers::currentPrefix() const {
  return onKind(
      Typ, [&](const auto& r) { return prefixOf(r, Typ); }, iRecPrefix, iRecPrefixEig,
      iRecPrefixCty, iRecPrefixPos, iRecADIF);
}

// Must split at the same place where prefixOf joins, after six characters. An ADIF record matches
// no branch and stays unchanged.
void PrefixRecordBuffers::SetPrefix(const QString& s) {
  onKind(
      Typ,
      [&](auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TPrefixEig>) {
          setShortText(r.Prefix1, s.left(6));
          // Written for short prefixes too: for "ABC" mid(6) is empty, so no rest of a longer
          // earlier prefix stays behind.
          setShortText(r.PrefixZus, s.mid(6));
        } else if constexpr (std::is_same_v<R, TPrefix>) {
          setShortText(r.Prefix, s);
          // Whether this is an own entry is judged from the edited record as it stands now. It
          // must already be marked as one when the prefix is set, or the characters from the
          // seventh on are not stored here.
          if (Typ == ePrefixAll && holdsOwnEntry(r)) setShortText(r.QSLBureau, s.mid(6));
        } else if constexpr (std::is_same_v<R, TPrefixPos>) {
          setShortText(r.prefix, s);
        } else if constexpr (std::is_same_v<R, TPrefixCty>) {
          setShortText(r.Prefix, s);
        }
      },
      neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

// An own entry of the merged table has no QSL bureau: its field holds the
// rest of the prefix.
QString PrefixRecordBuffers::QSLBureau() const {
  return readField<TPrefix>([&](const TPrefix& r) {
    return Typ == ePrefixAll && holdsOwnEntry(r) ? QString() : shortText(r.QSLBureau);
  });
}

void PrefixRecordBuffers::SetQSLBureau(const QString& s) {
  writeField<TPrefix>([&](TPrefix& r) {
    // Storing a bureau in an own entry would replace the end of its prefix: "ABCDEF" with "GHIJ"
    // would then read as "ABCDEF" followed by the bureau text.
    if (!(Typ == ePrefixAll && holdsOwnEntry(r))) setShortText(r.QSLBureau, s);
  });
}

// Text fields held under one name by the listed records.
#define QY_PREFIX_TEXT(Getter, Setter, field, ...)                                   \
  QString PrefixRecordBuffers::Getter() const {                                      \
    return readField<__VA_ARGS__>([](const auto& r) { return shortText(r.field); }); \
  }                                                                                  \
  void PrefixRecordBuffers::Setter(const QString& s) {                               \
    writeField<__VA_ARGS__>([&](auto& r) { setShortText(r.field, s); });             \
  }

// Each line defines one getter and one setter. The arguments are their names, the struct member
// and the records that hold it; listing a record without that member does not compile. Of these
// texts a map position has just DXCC.
QY_PREFIX_TEXT(DXCC, SetDXCC, DXCC, TPrefix, TPrefixEig, TPrefixCty, TPrefixPos)
QY_PREFIX_TEXT(DXCC2, SetDXCC2, DXCC2, TPrefix, TPrefixEig)
QY_PREFIX_TEXT(DXCC3, SetDXCC3, DXCC3, TPrefix, TPrefixEig)
QY_PREFIX_TEXT(wiePref, SetwiePref, wiePref, TPrefix, TPrefixEig)
QY_PREFIX_TEXT(Country, SetCountry, Country, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_TEXT(Loc, SetLoc, LOC, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_TEXT(Continent, SetContinent, Continent, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_TEXT(WAZ, SetWAZ, WAZ, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_TEXT(ITU, SetITU, ITU, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_TEXT(WAE, SetWAE, WAE, TPrefix, TPrefixEig)
QY_PREFIX_TEXT(Menue, SetMenue, Menue, TPrefix, TPrefixEig)
QY_PREFIX_TEXT(Bemerk, SetBemerk, Bemerk, TPrefix, TPrefixEig)
#undef QY_PREFIX_TEXT

// One-character fields.
#define QY_PREFIX_CHAR(Getter, Setter, field, ...)                                \
  QChar PrefixRecordBuffers::Getter() const {                                     \
    return readField<__VA_ARGS__>([](const auto& r) { return charOf(r.field); }); \
  }                                                                               \
  void PrefixRecordBuffers::Setter(QChar c) {                                     \
    writeField<__VA_ARGS__>([&](auto& r) { r.field = byteOf(c); });               \
  }

QY_PREFIX_CHAR(VonChar, SetVonChar, VonChar, TPrefix, TPrefixEig)
QY_PREFIX_CHAR(Sel, SetSel, sel, TPrefix, TPrefixEig)
QY_PREFIX_CHAR(IstPref, SetIstPref, istPref, TPrefix, TPrefixEig, TPrefixCty)
#undef QY_PREFIX_CHAR

// Number fields, stored in the field's own width.
#define QY_PREFIX_NUMBER(Type, Getter, Setter, field, ...)                      \
  Type PrefixRecordBuffers::Getter() const {                                    \
    return readField<__VA_ARGS__>([](const auto& r) { return Type(r.field); }); \
  }                                                                             \
  void PrefixRecordBuffers::Setter(Type v) {                                    \
    writeField<__VA_ARGS__>([&](auto& r) { r.field = decltype(r.field)(v); });  \
  }

QY_PREFIX_NUMBER(int, DXCC2bis, SetDXCC2Bis, DXCC2bis, TPrefix, TPrefixEig)
QY_PREFIX_NUMBER(int, DXCC3bis, SetDXCC3Bis, DXCC3bis, TPrefix, TPrefixEig)
QY_PREFIX_NUMBER(int, autore, setAutore, autore, TPrefix, TPrefixEig, TPrefixCty)
QY_PREFIX_NUMBER(int, PosOffsetX, SetPosOffsetX, posoffsetx, TPrefixPos)
QY_PREFIX_NUMBER(int, PosOffsetY, SetPosOffsetY, posoffsety, TPrefixPos)
QY_PREFIX_NUMBER(int, Groesse, SetGroesse, groesse, TPrefixPos)
QY_PREFIX_NUMBER(double, Long, SetLong, long_, TPrefixPos)
QY_PREFIX_NUMBER(double, Lat, SetLat, lat, TPrefixPos)
QY_PREFIX_NUMBER(std::uint8_t, Farbe, SetFarbe, Farbe, TADIF)
#undef QY_PREFIX_NUMBER

// Validity dates: day numbers in the main and own records, texts
// "yyyy-mm-dd" in the country file.
#define QY_PREFIX_DATE(Getter, Setter, field)                                    \
  int PrefixRecordBuffers::Getter() const {                                      \
    return readField<TPrefix, TPrefixEig, TPrefixCty>([](const auto& r) -> int { \
      if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TPrefixCty>)       \
        return oDates->DateStringToDate(shortText(r.field), IsoDatePicture);     \
      else                                                                       \
        return r.field;                                                          \
    });                                                                          \
  }                                                                              \
  void PrefixRecordBuffers::Setter(int day) {                                    \
    writeField<TPrefix, TPrefixEig, TPrefixCty>([&](auto& r) {                   \
      if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TPrefixCty>)       \
        setShortText(r.field, oDates->DateToDateString(day, IsoDatePicture));    \
      else                                                                       \
        r.field = day;                                                           \
    });                                                                          \
  }

QY_PREFIX_DATE(seit, SetSeit, seit)
QY_PREFIX_DATE(bis, SetBis, bis)
#undef QY_PREFIX_DATE

bool PrefixRecordBuffers::InOff() const {
  return readField<TPrefix, TPrefixEig>([](const auto& r) { return bool(r.inoff); });
}

void PrefixRecordBuffers::SetInOff(bool v) {
  // The raw value is set directly, so false is stored as 0.
  writeField<TPrefix, TPrefixEig>([&](auto& r) { r.inoff.setRaw(v ? 255 : 0); });
}

// Each of the five records has this number, but under three member names, so onKind is used
// directly instead of readField with its list. The int return type gives all branches the one type
// onKind needs.
int PrefixRecordBuffers::ADIFNr() const {
  return onKind(
      Typ,
      [](const auto& r) -> int {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TPrefixPos>)
          return r.adif;
        else if constexpr (std::is_same_v<R, TADIF>)
          return r.Nr;
        else
          return r.ADIFNr;
      },
      neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

// The ADIFNr member takes the low 16 bits read as a signed number: -32768 to 32767 are kept, 40000
// becomes -25536 and 70000 becomes 4464. The members adif and Nr are assigned without this cast.
void PrefixRecordBuffers::SetADIFNr(int nr) {
  onKind(
      Typ,
      [&](auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, TPrefixPos>)
          r.adif = nr;
        else if constexpr (std::is_same_v<R, TADIF>)
          r.Nr = nr;
        else
          r.ADIFNr = std::int16_t(std::uint16_t(nr));
      },
      neuRecPrefix, neuRecPrefixEig, neuRecPrefixCty, neuRecPrefixPos, neuRecADIF);
}

// The counterpart of autore() for map positions: autore() does not list TPrefixPos and gives 0 for
// it, while this gives 0 for the other kinds. It has no setter here.
int PrefixRecordBuffers::Nummer() const {
  return readField<TPrefixPos>([](const auto& r) { return int(r.autore); });
}

}  // namespace qy
