#pragma once
// The stored records of the suite's log books, shared with its other
// programs byte for byte:
//
//   TLogbuchHl     8023 bytes: a 23-byte head and the 8000-byte field area
//                  LB; stored with its head and LBLaenge bytes of LB
//   TQSLvia        63 bytes: a QSL route of one contact
//   TLogNotiz      314 bytes: a note of one contact
//   TLogBuchY2000  293 bytes: the contact of the previous program
//                  generation (settings/projects/log_defaults.h)
//
// The field area of the suite's own format (file type 9) holds one item per
// field: a length byte (text length + 2), the field's global column number
// and the text, back to back from the first byte, texts stored as given
// (not trimmed), at most 253 characters, ";" stored as ",". Logs taken over
// from other programs keep their foreign record in LB instead
// (logbook/records/foreign_fields.h).

#include <QString>
#include <cstdint>

#include "foundation/records/record_types.h"
#include "foundation/records/set_of.h"
#include "foundation/records/tagged_area.h"
#include "settings/projects/log_defaults.h"

inline constexpr int LBBytes = 8000;
inline constexpr int LBHeadBytes = 23;

#pragma pack(push, 1)

using TLBBlock = unsigned char[LBBytes];

struct TLogbuchHl {
  std::int32_t dele;
  std::int32_t autore;    // record number: the table's auto key
  std::int32_t LBLaenge;  // bytes of LB in use, 0 to 8000
  std::uint8_t reserved[2];
  char abgleich;  // reconciliation mark
  std::uint8_t dummy[8];
  TLBBlock LB;
};

struct TQSLvia {
  std::int32_t dele;
  vqstring14 qvCall;
  std::int32_t qvDatum;  // day number
  std::int32_t qvZeit;
  vqstring10 qvQSL_via;
  std::uint8_t dummy[25];
};

struct TLogNotiz {
  std::int32_t dele;
  std::int32_t lnLogB;  // number of the project the note belongs to
  vqstring14 lnCall;
  std::int32_t lnDate;  // day number
  std::int32_t lnTime;
  std::uint8_t lnNote[282];  // short string of 281 characters
  std::uint8_t lndummy;
};

#pragma pack(pop)

using PLogbuchHl = TLogbuchHl*;

static_assert(sizeof(TLogbuchHl) == 8023);
QY_PIN_OFFSET(TLogbuchHl, autore, 4);
QY_PIN_OFFSET(TLogbuchHl, LBLaenge, 8);
QY_PIN_OFFSET(TLogbuchHl, abgleich, 14);
QY_PIN_OFFSET(TLogbuchHl, LB, 23);
static_assert(sizeof(TQSLvia) == 63);
QY_PIN_OFFSET(TQSLvia, qvDatum, 19);
QY_PIN_OFFSET(TQSLvia, qvQSL_via, 27);
static_assert(sizeof(TLogNotiz) == 314);
QY_PIN_OFFSET(TLogNotiz, lnCall, 8);
QY_PIN_OFFSET(TLogNotiz, lnNote, 31);

// The kinds of log-book table.
enum enumQSO : std::uint8_t {
  eQSOLQY3,       // the log of a project: "LB6" + number
  eQSOQQY3,       // a QSO working list: "QSO" + number
  eQSOLY2000,     // the log of a previous-generation project
  eQSOLQy3_2,     // a second access path to a project's log
  eQSOLDXAW,      // work table of the DXCC award evaluation
  eQSOLUndo,      // undo copies of log rows
  eQSOQY2000,     // a QSO working list of the previous generation
  eQSOQSLviaQy2,  // QSL routes
  eQSOLogNotiz,   // log notes
  eQSOImportY98,  // no table of its own
  eQSOLB6,        // no table of its own: a column table with keys "Fe1" ...
  eQSOQQy3_2,     // a second QSO working list: "QO2" + number
};
using enumsetQSO = qy::SetOf<enumQSO, 16>;

namespace qy::logbook {

// The shape of the field area: 8000 bytes, texts as given.
inline constexpr tagged::Shape areaShape{LBBytes, false};

// LBLaenge held to 0..8000.
int usedLength(const TLogbuchHl& r);

// The text of the item of field number nr; empty when there is none.
QString item(const TLogbuchHl& r, std::uint8_t nr);

// Stores the text as the item of field nr (";" as ",", cut to 253
// characters; an empty text removes the item) and adjusts LBLaenge. A
// write that would pass the 8000 bytes is refused and changes nothing;
// the answer says whether the text was stored.
bool setItem(TLogbuchHl& r, std::uint8_t nr, const QString& text);

// The bytes a record is stored with: its head and LBLaenge bytes of LB.
// A file-type-6 record whose LBLaenge is 0 (as taken over from an old file)
// counts its 50 entries instead.
int storedLength(const TLogbuchHl& r, int dateiTyp);

// Fills a record from the bytes stored of it: every byte after them zero,
// LBLaenge held within the bytes stored.
void fromStoredBytes(TLogbuchHl& r, int stored);

}  // namespace qy::logbook
