#pragma once
// The stored records of the callsign database. The call list (CallDat) and
// the call book (TCallbuch) keep all their texts in a tagged area of 2000
// bytes (foundation/records/tagged_area.h) and are stored with their used
// part only: the 23 bytes of the fixed head plus the used length of the area
// (qy::tagged::storedBytes, foundation/records/tagged_record.h).
// The other records are of fixed length. Every first field is the storage
// engine's deletion mark (0 in a cleared record, never interpreted here).

#include <QString>
#include <cstdint>

#include "foundation/records/record_types.h"
#include "foundation/records/tagged_area.h"
#include "foundation/records/tagged_record.h"

// Kinds of callsign table (the ordinals are stored).
enum enumCall : std::uint8_t {
  eCallHG = 0,       // "QY6CALL": the call list, filled by the online update
  eCallCB = 1,       // "QY6CBUCH": the call book, the operator's own data
  eCallHG2 = 2,      // "QY5CALL2": a second call list
  eCallCB2 = 3,      // "QY5CBUCH2": a second call book
  eCallCBNotiz = 4,  // "QYCNOTE": a note per call
  eCallCBQy2 = 5,    // "QYCBUCH": call book of the older fixed layout
  eCallHGQy2 = 6,    // "QYCALL": call list of the older fixed layout
  eCallContLoc = 7,  // "QYCCL": locators known for calls from contests
  eCallHGUpd = 8,    // a call-list record held in memory only
};

#pragma pack(push, 1)

// Call-list record, 2023 bytes.
struct CallDat {
  std::int32_t Dele;
  vqstring14 CALL;        // upper case
  std::int32_t CDLaenge;  // bytes of cDaten in use, 0 to 2000
  unsigned char cDaten[qy::tagged::kAreaBytes];
};

// Call-book record, 2023 bytes: the layout of CallDat with other tags.
struct TCallbuch {
  std::int32_t Dele;
  vqstring14 cbCALL;
  std::int32_t CBLaenge;
  unsigned char cbDaten[qy::tagged::kAreaBytes];
};

// Note to a call, 298 bytes. The note holds the low byte of each character's
// code (not the code page), ended by the byte 26 when shorter than the field;
// cnAdresse receives that end byte when the note fills all 282 bytes.
struct TCallNotiz {
  std::int32_t dele;
  vqstring10 cnCall;
  unsigned char cnNote[282];
  unsigned char cnAdresse;
};

// Call book of the older fixed layout, 333 bytes. Its DOK is cbDOK8; altDOK
// is an older six-character DOK that nothing reads.
struct TCallBuchY2000 {
  std::int32_t dele;
  vqstring10 cbCall;
  vqstring6 cbLOC;
  vqstring6 cbAGCW;
  vqstring6 cbDIG;
  vqstring6 altDOK;
  vqstring20 cbName;
  vqstring20 cbQTH;
  vqstring10 _cbQSL_via;
  vqstring10 cbExCALL;
  vqstring4 cbMFno;
  vqstring120 cbCallBem;
  vqstring10 cbM1;
  vqstring10 cbM2;
  vqstring10 cbM3;
  vqstring10 cbM4;
  vqstring10 cbM5;
  vqstring10 cbM6;
  vqstring8 cbDOK8;
  unsigned char dummy[25];
};

// Call list of the older fixed layout, 71 bytes.
struct CallQy2Dat {
  std::int32_t Dele;
  vqstring10 CALL;
  vqstring5 DIGNr;
  vqstring5 AGCWNr;
  vqstring9 EXCALL;
  unsigned char Kennung;
  vqstring20 Name;
  vqstring5 MFNr;
  vqstring5 DOK;
};

// A locator known for a call from contests, 46 bytes.
struct TContCallLoc {
  std::int32_t dele;
  vqstring14 Call;
  vqstring6 Loc;
  unsigned char dummy[20];
};

#pragma pack(pop)

static_assert(sizeof(CallDat) == 2023);
QY_PIN_OFFSET(CallDat, CALL, 4);
QY_PIN_OFFSET(CallDat, CDLaenge, 19);
QY_PIN_OFFSET(CallDat, cDaten, 23);
static_assert(qy::tagged::TaggedRecord<CallDat>);

static_assert(sizeof(TCallbuch) == 2023);
QY_PIN_OFFSET(TCallbuch, cbCALL, 4);
QY_PIN_OFFSET(TCallbuch, CBLaenge, 19);
QY_PIN_OFFSET(TCallbuch, cbDaten, 23);
static_assert(qy::tagged::TaggedRecord<TCallbuch>);

static_assert(sizeof(TCallNotiz) == 298);
QY_PIN_OFFSET(TCallNotiz, cnCall, 4);
QY_PIN_OFFSET(TCallNotiz, cnNote, 15);
QY_PIN_OFFSET(TCallNotiz, cnAdresse, 297);

static_assert(sizeof(TCallBuchY2000) == 333);
QY_PIN_OFFSET(TCallBuchY2000, cbCall, 4);
QY_PIN_OFFSET(TCallBuchY2000, cbLOC, 15);
QY_PIN_OFFSET(TCallBuchY2000, cbAGCW, 22);
QY_PIN_OFFSET(TCallBuchY2000, cbDIG, 29);
QY_PIN_OFFSET(TCallBuchY2000, altDOK, 36);
QY_PIN_OFFSET(TCallBuchY2000, cbName, 43);
QY_PIN_OFFSET(TCallBuchY2000, cbQTH, 64);
QY_PIN_OFFSET(TCallBuchY2000, _cbQSL_via, 85);
QY_PIN_OFFSET(TCallBuchY2000, cbExCALL, 96);
QY_PIN_OFFSET(TCallBuchY2000, cbMFno, 107);
QY_PIN_OFFSET(TCallBuchY2000, cbCallBem, 112);
QY_PIN_OFFSET(TCallBuchY2000, cbM1, 233);
QY_PIN_OFFSET(TCallBuchY2000, cbM2, 244);
QY_PIN_OFFSET(TCallBuchY2000, cbM3, 255);
QY_PIN_OFFSET(TCallBuchY2000, cbM4, 266);
QY_PIN_OFFSET(TCallBuchY2000, cbM5, 277);
QY_PIN_OFFSET(TCallBuchY2000, cbM6, 288);
QY_PIN_OFFSET(TCallBuchY2000, cbDOK8, 299);
QY_PIN_OFFSET(TCallBuchY2000, dummy, 308);

static_assert(sizeof(CallQy2Dat) == 71);
QY_PIN_OFFSET(CallQy2Dat, CALL, 4);
QY_PIN_OFFSET(CallQy2Dat, DIGNr, 15);
QY_PIN_OFFSET(CallQy2Dat, AGCWNr, 21);
QY_PIN_OFFSET(CallQy2Dat, EXCALL, 27);
QY_PIN_OFFSET(CallQy2Dat, Kennung, 37);
QY_PIN_OFFSET(CallQy2Dat, Name, 38);
QY_PIN_OFFSET(CallQy2Dat, MFNr, 59);
QY_PIN_OFFSET(CallQy2Dat, DOK, 65);

static_assert(sizeof(TContCallLoc) == 46);
QY_PIN_OFFSET(TContCallLoc, Call, 4);
QY_PIN_OFFSET(TContCallLoc, Loc, 19);
QY_PIN_OFFSET(TContCallLoc, dummy, 26);

// Tag numbers of the fields in the tagged areas: CallList for CallDat,
// CallBook for TCallbuch.
namespace CallFeldTags {

namespace CallList {
inline constexpr std::uint8_t DIG = 1, AGCW = 2, ExCall = 3, Kennung = 4, Name = 5, MF = 6, DOK = 7,
                              ExCall2 = 8, ExCall3 = 9, Loc = 10, GebDatum = 11, EMailwww = 12,
                              Mitglied = 13, GebJahr = 14, M1 = 15, M2 = 16, M3 = 17, M4 = 18,
                              M5 = 19, M6 = 20, LDK = 21, M7 = 22, M8 = 23, M9 = 24, M10 = 25,
                              QTH = 26;
}  // namespace CallList

namespace CallBook {
inline constexpr std::uint8_t DIG = 1, AGCW = 2, ExCall = 3, Name = 4, MF = 5, DOK = 6, Loc = 7,
                              M1 = 8, M2 = 9, M3 = 10, M4 = 11, M5 = 12, M6 = 13, LDK = 14,
                              QTH = 15, QSLvia = 16, CallBem = 17, GebDatum = 18, EMailwww = 19,
                              Mitglied = 20, GebJahr = 21, Op1 = 22, Op2 = 23, Op3 = 24, Op4 = 25,
                              Op5 = 26, Op6 = 27, Op7 = 28, Op8 = 29, Op9 = 30, Op10 = 31, M7 = 32,
                              M8 = 33, M9 = 34, M10 = 35, USStaat = 36, USCounty = 37, IOTA = 38,
                              ITU = 39, CQ = 40, DatenDatum = 41, EMail = 42;
}  // namespace CallBook

}  // namespace CallFeldTags

// The trimmed text stored under a tag; empty when the tag has no entry.
QString getCallFeld(std::uint8_t tag, const CallDat& rec);
QString getCallbuchFeld(std::uint8_t tag, const TCallbuch& rec);

// Store a text under a tag (trimmed, ";" as ",", at most 253 characters; an
// empty text removes the entry). Only the area and its used length change.
// A text that does not fit into the area is not stored: the record keeps its
// contents and the answer is false.
bool setCallFeld(std::uint8_t tag, const QString& text, CallDat& rec);
bool setCallbuchFeld(std::uint8_t tag, const QString& text, TCallbuch& rec);

namespace qy {

// The four-character birthday key of a call-list record ("ddmm"), made from
// the birthday text of the record (tag 11): "12.03.1970" and "12.3." give
// "1203", "7.03." gives "0703"; the placeholders "01.01.1600" and "2000"
// give four blanks.
QString birthdayKey(const QString& gebDatum);
QString birthdayKey(const CallDat& rec);

}  // namespace qy
