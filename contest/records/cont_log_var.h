#pragma once
// The tagged QSO record of a log's table "QYLK" + log number and of the
// temporary table "QYLKTEMP". Its fields are optional texts kept as tagged
// entries in the 2000-byte area clDaten (length byte = text length + 2, tag,
// text; entries back to back, the rest of the area zero); CLLaenge bytes of
// it are in use. A record is stored with its used part only: the 23 bytes
// before the area and CLLaenge bytes of it, as qy::tagged::storedBytes makes
// it and qy::tagged::fromStoredBytes reads it back.

#include <QString>
#include <cstdint>

#include "foundation/records/record_types.h"
#include "foundation/records/tagged_area.h"
#include "foundation/records/tagged_record.h"

#pragma pack(push, 1)

struct TContLogVar {
  std::int32_t Dele;  // reserved, always 0
  vqstring14 dummy;
  std::int32_t CLLaenge;  // used bytes of clDaten, 0..2000
  std::uint8_t clDaten[qy::tagged::kAreaBytes];
};

#pragma pack(pop)

static_assert(sizeof(TContLogVar) == 2023);
QY_PIN_OFFSET(TContLogVar, dummy, 4);
QY_PIN_OFFSET(TContLogVar, CLLaenge, 19);
QY_PIN_OFFSET(TContLogVar, clDaten, 23);
static_assert(qy::tagged::TaggedRecord<TContLogVar>);

// The trimmed text stored under a tag; empty when the tag has no entry.
QString getVarFeld(std::uint8_t tag, const TContLogVar& rec);

// The same as stored bytes (Windows-1252, trimmed), a view into the record:
// for readers that parse or compare a tag without a decoded copy.
QByteArrayView getVarFeldBytes(std::uint8_t tag, const TContLogVar& rec);

// Stores a text under a tag (trimmed, ";" as ",", at most 253 characters; an
// empty text removes the entry). A text that does not fit into the area is
// not stored: the record keeps its contents and the answer is false.
bool setVarFeld(std::uint8_t tag, const QString& text, TContLogVar& rec);

namespace qy {

// Tags of the record's fields, named after the field accessors (cl...) that
// read and write them.
enum ContLogVarTag : std::uint8_t {
  tagNummer = 1,  // 10 digits, zero-filled
  tagCALL = 2,
  tagLOC = 3,
  tagDatum = 4,  // day number, decimal
  tagZeit = 5,   // time value, decimal
  tagMode = 6,
  tagRSTs = 7,  // the whole sent exchange
  tagRSTr = 8,  // the whole received exchange
  tagmulti2 = 9,
  tagkm = 10,  // 10 digits, zero-filled
  tagPrefix = 11,
  tagDXCC = 12,
  tagName = 13,
  tagQTH = 14,
  tagselektiert = 15,
  tagWAZ = 16,  // zone, also the US state
  tagITU = 17,
  tagCont = 18,
  tagDOK = 19,  // the whole DOK, also the district code (LDK)
  // 20 is not used
  tagBandcode = 21,
  tagNrAufBand = 22,  // 5 digits, zero-filled
  tagPkt = 23,
  tagQSLr = 24,
  tagCall2 = 25,                // also extra multiplier 3
  tagMulti = 26,                // extra multiplier 1
  tagwagBandNrIntern_alt = 27,  // 5 digits, zero-filled
  tagDXCCfest = 28,             // "1" or no entry
  tagZuBand_alt = 29,
  taglfdNummer = 30,  // 10 digits, zero-filled
  tagDistrikt = 31,
  tagSDOK = 32,
  tagWAE = 33,  // "1" or no entry
  tagqsls = 34,
  tagfreq = 35,        // MHz with a decimal comma
  tagNrAufMode = 36,   // 5 digits, zero-filled
  tagistdoppelt = 37,  // "1" or no entry
};

}  // namespace qy
