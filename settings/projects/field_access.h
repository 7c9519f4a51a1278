#pragma once
// How the project record object reads and writes one stored field: the
// conversions of its accessor table (project_fields.inc) and the
// enumerations its accessors use. A conversion turns the bytes of a field
// of stored type T into the accessor's value and back:
//
//   Flag      flag byte: any non-zero byte reads true; written 255 or 0
//   NotFlag   flag byte holding the opposite: 0 reads true; written 0 or 255
//   Bool      byte stored and read unchanged as 0 or 1
//   Int       integer field of any width: read as Integer, written with the
//             field's low bits
//   Byte      unsigned byte
//   Text      short string: text in the code page, cut to the capacity
//   Char      one byte in byte coding (its code is the character's)
//   Real      IEEE double
//   Bytes52   52 bytes copied whole
//   Shorts52  52 16-bit values copied whole

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/records/record_types.h"

// The web services (shared with other subsystems); 3 to 7 have slots 1 to 5
// in the arrays of the project record named webdb...
enum enumExternWebdb : std::uint8_t {
  eExternWebDBEQSL,
  eExternWebDBLotW,
  eExternWebDBOnlineLog,
  eExternWebDBClubLog,
  eExternWebDBQRZ,
  eExternWebDBDCL,
  eExternWebDB4,
  eExternWebDB5,
  eExternWebDBBildertausch,
  eExternWebDBNone,
  eExternWebDBPrefixCty,
};

// Automatic upload to a web service.
enum enumWebdbauto : std::uint8_t {
  eWebdbAutoNicht,
  eWebdbAutoEingabe,
  eWebdbAutoImport,
  eWebdbAutoEingabeImport,
};

// Layout mode of the log-entry window.
enum enumLELayoutMode : std::uint8_t { eLELayoutStd, eLELayoutPapier, eLELayoutXPress };

// Windows that can fill an area of the log-entry window.
enum enumLEFenster : std::uint8_t {
  efNone,
  efEingabe,
  efLog,
  efRunde,
  efWeitere,
  efCluster,
  efStat,
  efSat,
  efKarte,
  efQuickCheck,
  efSchnelleingabe,
  efWebBrowserHaupt1,
  efWebBrowserHaupt2,
};

// Field layout of the log-entry window.
enum enumLEFelderLayout : std::uint8_t {
  eLEFelderLayoutMax,
  eLEFelderLayoutEasy,
  eLEFelderLayoutKlein,
  eLEFelderLayoutTabs,
};

namespace qy::project {

// A one-byte flag: kSet is the byte written for the flag's stored truth;
// Inverted flags hold the opposite of the accessor's value.
template <bool Inverted, std::uint8_t kSet>
struct OneByteFlag {
  using Value = bool;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(sizeof(T) == 1);
    return (p[0] != 0) != Inverted;
  }
  template <class T>
  static void write(unsigned char* p, Value v) {
    p[0] = v != Inverted ? kSet : 0;
  }
};
using Flag = OneByteFlag<false, 255>;
using NotFlag = OneByteFlag<true, 255>;
using Bool = OneByteFlag<false, 1>;

struct Int {
  using Value = int;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(std::is_integral_v<T>);
    T v;
    std::memcpy(&v, p, sizeof v);
    return int(v);
  }
  template <class T>
  static void write(unsigned char* p, Value v) {
    const T t = T(v);  // the field's low bits
    std::memcpy(p, &t, sizeof t);
  }
};

struct Byte {
  using Value = std::uint8_t;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(std::is_same_v<T, std::uint8_t>);
    return p[0];
  }
  template <class T>
  static void write(unsigned char* p, Value v) {
    p[0] = v;
  }
};

struct Text {
  using Value = QString;
  template <class T>
  static Value read(const unsigned char* p) {
    return shortTextAt(p, T::capacity);
  }
  template <class T>
  static void write(unsigned char* p, const Value& v) {
    setShortTextAt(p, T::capacity, v);
  }
};

struct Char {
  using Value = QChar;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(std::is_same_v<T, char>);
    return QChar(char16_t(p[0]));
  }
  template <class T>
  static void write(unsigned char* p, Value v) {
    p[0] = static_cast<unsigned char>(v.unicode() & 0xFF);
  }
};

struct Real {
  using Value = double;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(std::is_same_v<T, double>);
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  template <class T>
  static void write(unsigned char* p, Value v) {
    std::memcpy(p, &v, sizeof v);
  }
};

template <class Element>
struct Array52 {
  using Value = std::array<Element, 52>;
  template <class T>
  static Value read(const unsigned char* p) {
    static_assert(sizeof(T) == sizeof(Value));
    Value v;
    std::memcpy(v.data(), p, sizeof v);
    return v;
  }
  template <class T>
  static void write(unsigned char* p, const Value& v) {
    std::memcpy(p, v.data(), sizeof v);
  }
};
using Bytes52 = Array52<std::uint8_t>;
using Shorts52 = Array52<std::int16_t>;

}  // namespace qy::project
