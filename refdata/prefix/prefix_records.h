#pragma once
// The stored records of the prefix database: the main and merged prefix
// tables (TPrefix), the own and special entries (TPrefixEig), the country
// file (TPrefixCty), the map positions (TPrefixPos) and the colours of the
// ADIF entities (TADIF). They are file formats, stored whole as the record
// blobs of their tables.
//
// Common rules: the first field is the storage engine's deletion mark (0 in a
// cleared record, never interpreted here); day numbers of 0 or less mean "no
// limit on that side"; globusx, globusy, gLaenge, Breite, ZeitZ and TKBemerk
// have no meaning here and travel unchanged with every copy of a record.

#include <cstdint>

#include "foundation/records/record_types.h"

// Table kinds of the prefix database (the ordinals are stored).
enum enumPrefix : std::uint8_t {
  ePrefix = 0,           // "QYPREFIX": the main table, filled by the online update
  ePrefixAll = 1,        // "QYPREFIXall": merged working copy, in memory
  ePrefixEig = 2,        // "QYPREFEE": the operator's own entries
  ePrefixSpecial = 3,    // "QYPREFES": special calls
  ePrefixCty = 4,        // "QYPREFEC": prefixes of a country file
  ePrefixPos = 5,        // map position of a prefix (no table)
  ePrefixADIFFarbe = 6,  // colour of an ADIF entity (no table)
};

#pragma pack(push, 1)

// Record of "QYPREFIX" and "QYPREFIXall", 181 bytes.
struct TPrefix {
  std::int32_t Dele;
  vqstring6 Prefix;  // upper case; may end in a wildcard or carry a special part
  vqstring6 DXCC;    // prefix of the entity the record belongs to
  vqstring3 Menue;   // choice-group mark: set when the prefix stands for several entities
  vqstring2 WAZ;     // CQ zone
  vqstring2 ITU;
  vqstring2 Continent;
  vqstring30 Country;  // entity name, English
  vqstring8 QSLBureau;
  vqstring6 LOC;
  std::uint8_t globusx;
  std::uint8_t globusy;
  std::int32_t seit;      // first day of validity
  std::int32_t bis;       // last day of validity
  std::int32_t DXCC2bis;  // last day on which DXCC2 applies
  float gLaenge;
  vqstring6 DXCC2;  // alternative (earlier) entity
  float Breite;
  unsigned char VonChar;  // start of a range for the last character of Prefix
  std::int16_t ADIFNr;
  vqstring6 wiePref;  // prefix whose entity this record shares
  Bool8 inoff;
  std::int16_t ZeitZ;
  vqstring24 Bemerk;
  vqstring11 TKBemerk;
  std::int32_t autore;    // record number, the table's auto key
  std::int32_t DXCC3bis;  // last day on which DXCC3 applies
  vqstring6 DXCC3;        // second alternative entity
  vqstring6 WAE;
  unsigned char sel;      // "H" main record of a current entity, "D" of a deleted one
  unsigned char istPref;  // "J" when the record is a real prefix
};

// Record of "QYPREFEE" and "QYPREFES", 181 bytes: the layout of TPrefix, with
// the prefix text of up to 14 characters in two halves (Prefix1 the first 6,
// PrefixZus characters 7 to 14 in place of the QSL bureau).
struct TPrefixEig {
  std::int32_t Dele;
  vqstring6 Prefix1;
  vqstring6 DXCC;
  vqstring3 Menue;
  vqstring2 WAZ;
  vqstring2 ITU;
  vqstring2 Continent;
  vqstring30 Country;
  vqstring8 PrefixZus;
  vqstring6 LOC;
  std::uint8_t globusx;
  std::uint8_t globusy;
  std::int32_t seit;
  std::int32_t bis;
  std::int32_t DXCC2bis;
  float gLaenge;
  vqstring6 DXCC2;
  float Breite;
  unsigned char VonChar;
  std::int16_t ADIFNr;
  vqstring6 wiePref;
  Bool8 inoff;
  std::int16_t ZeitZ;
  vqstring24 Bemerk;
  vqstring11 TKBemerk;
  std::int32_t autore;
  std::int32_t DXCC3bis;
  vqstring6 DXCC3;
  vqstring6 WAE;
  unsigned char sel;
  unsigned char istPref;
};

// Record of "QYPREFEC", 142 bytes. Dates are texts "yyyy-mm-dd".
struct TPrefixCty {
  std::int32_t Dele;
  std::int32_t autore;
  vqstring14 Prefix;  // prefix or whole call
  vqstring6 DXCC;
  vqstring2 WAZ;
  vqstring2 ITU;
  vqstring2 Continent;
  vqstring20 Country;
  vqstring6 LOC;
  vqstring10 seit;
  vqstring10 bis;
  std::int16_t ADIFNr;
  unsigned char istPref;
  unsigned char dummy[50];
};

// Map position of a prefix, 59 bytes.
struct TPrefixPos {
  std::int32_t dele;
  std::int32_t autore;
  vqstring6 prefix;
  std::int32_t zoom;
  std::int32_t posoffsetx;
  std::int32_t posoffsety;
  std::int32_t groesse;
  float long_;  // longitude (stored under the name "long")
  float lat;
  vqstring6 DXCC;
  vqstring3 Menue;
  std::int32_t adif;
  unsigned char dummy[5];
};

// Colour of an ADIF entity, 509 bytes.
struct TADIF {
  std::int32_t Dele;
  std::int32_t Nr;  // ADIF entity number, the record's key
  std::uint8_t Farbe;
  unsigned char dummy[500];
};

#pragma pack(pop)

static_assert(sizeof(TPrefix) == 181);
QY_PIN_OFFSET(TPrefix, Prefix, 4);
QY_PIN_OFFSET(TPrefix, DXCC, 11);
QY_PIN_OFFSET(TPrefix, Menue, 18);
QY_PIN_OFFSET(TPrefix, WAZ, 22);
QY_PIN_OFFSET(TPrefix, ITU, 25);
QY_PIN_OFFSET(TPrefix, Continent, 28);
QY_PIN_OFFSET(TPrefix, Country, 31);
QY_PIN_OFFSET(TPrefix, QSLBureau, 62);
QY_PIN_OFFSET(TPrefix, LOC, 71);
QY_PIN_OFFSET(TPrefix, globusx, 78);
QY_PIN_OFFSET(TPrefix, globusy, 79);
QY_PIN_OFFSET(TPrefix, seit, 80);
QY_PIN_OFFSET(TPrefix, bis, 84);
QY_PIN_OFFSET(TPrefix, DXCC2bis, 88);
QY_PIN_OFFSET(TPrefix, gLaenge, 92);
QY_PIN_OFFSET(TPrefix, DXCC2, 96);
QY_PIN_OFFSET(TPrefix, Breite, 103);
QY_PIN_OFFSET(TPrefix, VonChar, 107);
QY_PIN_OFFSET(TPrefix, ADIFNr, 108);
QY_PIN_OFFSET(TPrefix, wiePref, 110);
QY_PIN_OFFSET(TPrefix, inoff, 117);
QY_PIN_OFFSET(TPrefix, ZeitZ, 118);
QY_PIN_OFFSET(TPrefix, Bemerk, 120);
QY_PIN_OFFSET(TPrefix, TKBemerk, 145);
QY_PIN_OFFSET(TPrefix, autore, 157);
QY_PIN_OFFSET(TPrefix, DXCC3bis, 161);
QY_PIN_OFFSET(TPrefix, DXCC3, 165);
QY_PIN_OFFSET(TPrefix, WAE, 172);
QY_PIN_OFFSET(TPrefix, sel, 179);
QY_PIN_OFFSET(TPrefix, istPref, 180);

static_assert(sizeof(TPrefixEig) == 181);
QY_PIN_OFFSET(TPrefixEig, Prefix1, 4);
QY_PIN_OFFSET(TPrefixEig, PrefixZus, 62);
QY_PIN_OFFSET(TPrefixEig, LOC, 71);
QY_PIN_OFFSET(TPrefixEig, seit, 80);
QY_PIN_OFFSET(TPrefixEig, ADIFNr, 108);
QY_PIN_OFFSET(TPrefixEig, inoff, 117);
QY_PIN_OFFSET(TPrefixEig, autore, 157);
QY_PIN_OFFSET(TPrefixEig, WAE, 172);
QY_PIN_OFFSET(TPrefixEig, sel, 179);
QY_PIN_OFFSET(TPrefixEig, istPref, 180);

static_assert(sizeof(TPrefixCty) == 142);
QY_PIN_OFFSET(TPrefixCty, autore, 4);
QY_PIN_OFFSET(TPrefixCty, Prefix, 8);
QY_PIN_OFFSET(TPrefixCty, DXCC, 23);
QY_PIN_OFFSET(TPrefixCty, WAZ, 30);
QY_PIN_OFFSET(TPrefixCty, ITU, 33);
QY_PIN_OFFSET(TPrefixCty, Continent, 36);
QY_PIN_OFFSET(TPrefixCty, Country, 39);
QY_PIN_OFFSET(TPrefixCty, LOC, 60);
QY_PIN_OFFSET(TPrefixCty, seit, 67);
QY_PIN_OFFSET(TPrefixCty, bis, 78);
QY_PIN_OFFSET(TPrefixCty, ADIFNr, 89);
QY_PIN_OFFSET(TPrefixCty, istPref, 91);
QY_PIN_OFFSET(TPrefixCty, dummy, 92);

static_assert(sizeof(TPrefixPos) == 59);
QY_PIN_OFFSET(TPrefixPos, autore, 4);
QY_PIN_OFFSET(TPrefixPos, prefix, 8);
QY_PIN_OFFSET(TPrefixPos, zoom, 15);
QY_PIN_OFFSET(TPrefixPos, posoffsetx, 19);
QY_PIN_OFFSET(TPrefixPos, posoffsety, 23);
QY_PIN_OFFSET(TPrefixPos, groesse, 27);
QY_PIN_OFFSET(TPrefixPos, long_, 31);
QY_PIN_OFFSET(TPrefixPos, lat, 35);
QY_PIN_OFFSET(TPrefixPos, DXCC, 39);
QY_PIN_OFFSET(TPrefixPos, Menue, 46);
QY_PIN_OFFSET(TPrefixPos, adif, 50);
QY_PIN_OFFSET(TPrefixPos, dummy, 54);

static_assert(sizeof(TADIF) == 509);
QY_PIN_OFFSET(TADIF, Nr, 4);
QY_PIN_OFFSET(TADIF, Farbe, 8);
QY_PIN_OFFSET(TADIF, dummy, 9);

namespace qy {

// Record size of a prefix table kind.
constexpr int prefixRecordSize(enumPrefix kind) {
  switch (kind) {
    case ePrefix:
    case ePrefixAll:
      return int(sizeof(TPrefix));
    case ePrefixEig:
    case ePrefixSpecial:
      return int(sizeof(TPrefixEig));
    case ePrefixCty:
      return int(sizeof(TPrefixCty));
    case ePrefixPos:
      return int(sizeof(TPrefixPos));
    case ePrefixADIFFarbe:
      return int(sizeof(TADIF));
  }
  return 0;
}

// The derived value "u" of a main or own record, computed from its selection
// mark whenever a key or a column is built: 2 for "*", 1 for "J" and every
// character of a higher code, 0 otherwise (also for code 0).
constexpr int prefixU(unsigned char sel) {
  if (sel == '*') return 2;
  return sel >= 'J' ? 1 : 0;
}

// The merged table holds own and special entries as their whole record,
// marked by a remark that begins with "E::". Their layout equals TPrefixEig:
// the field in place of the QSL bureau holds characters 7 to 14 of the
// prefix, so such an entry keeps a whole call.
inline bool holdsOwnEntry(const TPrefix& r) {
  return r.Bemerk.len >= 3 && r.Bemerk.s[0] == 'E' && r.Bemerk.s[1] == ':' && r.Bemerk.s[2] == ':';
}

}  // namespace qy
