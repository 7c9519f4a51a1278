#pragma once
// The log descriptor TLLogbuch, held inside the project, evaluation and
// label records: where a log came from (import file, file type, separators
// of a text file, source program), the column descriptors of an imported
// file (DBBlock), which column of the log's records holds which QSO item,
// and the column orders, widths and keys of the lists that show the log.
// It is stored byte for byte with its record, so the layout is a file
// format; reserved bytes are carried through unchanged.
//
// A column number (a field ending in "Nr") is the position of an item in
// the log's record layout. A stored column order (a field ending in
// "SpaltenIndexe") holds, position by position, the global column number
// shown there; an order whose first entry is 0 is unset.

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

// One column of an imported file, 33 bytes.
struct DBFeld {
  vqstring11 s;              // column name
  char typ;                  // column type letter ("D" date, "T"/"t" time, ...)
  std::uint8_t dummy[4];
  std::uint8_t anz;          // width in characters
  std::uint8_t NKomma;       // decimal places
  vqstring8 Format;          // display format
  std::uint8_t dummy2[5];
};

using TDBBlock = DBFeld[52];                  // columns 1 to 52 (element 0 is column 1)
using TarrByteMaxDBBlock = std::uint8_t[52];  // one byte per column position 1 to 52
using TarrSmallIntMaxDBBlock = std::int16_t[52];
using TarrByte20 = std::uint8_t[20];

struct TLLogbuch {
  vqstring255 ImportDatei;  // file the log was imported from
  std::uint8_t dummy1[10];
  std::uint16_t Satzlaenge;  // record length of the imported file
  TDBBlock DBBlock;
  std::uint8_t DateiTyp;  // 9 current layout, 5 older layout, else an imported file
  std::uint8_t _LBSchluessel[52];
  std::uint8_t _QSOSchluessel[52];
  std::int32_t QSOIndexe;  // key columns of the QSO table
  std::int32_t LBIndexe;   // key columns of the log table
  char Trennz;             // field separator of an imported text file
  Bool8 TrennzZusammen;    // consecutive separators count as one
  std::int32_t ErsteZeile;
  char TextZeichen;
  vqstring20 Logbuchprogramm;  // program the log was imported from
  std::int32_t QSOAnzahl;
  std::int32_t LogbuchAnzahl;
  TarrSmallIntMaxDBBlock LBSpalten_;     // column widths of the log list
  TarrSmallIntMaxDBBlock QSOLCKSpalten;  // column widths of the QSO list
  std::uint8_t LBAktSchluessel;
  std::uint8_t QSOAktSchluessel;
  Bool8 maximized;
  std::int16_t MHeight_alt, MWidth_alt, MTop_alt, MLeft_alt;
  Bool8 waagerecht;
  std::int16_t LinksWidth, RechtsWidth;
  std::int32_t RufZNr, ModeNr, FreqNr, BandNr;
  Bool8 IstNichtLogbuch;
  TarrByteMaxDBBlock LBSpaltenIndexe;      // column order of the log lists
  TarrByteMaxDBBlock QSOLCKSpaltenIndexe;  // column order of the QSO lists
  std::uint8_t Suchindex;
  Bool8 suchesortchecked, suchebeginnchecked;
  std::uint8_t suchewer;
  std::int32_t QSLrNr, DXCCNr, DOKNr, IOTANr, LocatorNr, DatumNr, UTCNr;
  TarrByteMaxDBBlock ExportSpaltenIndexe;  // export columns 1 to 52
  std::uint8_t CQNr, KontinentNr, StateNr, CountyNr, WAENr, QSLsNr;
  std::uint8_t QEAktSchluessel;
  TarrByteMaxDBBlock QESchluessel;
  std::int32_t QEIndexe;
  TarrByteMaxDBBlock QESpaltenIndexe;  // column order of the QSO-entry list
  TarrSmallIntMaxDBBlock QESpalten_;
  std::uint8_t _LBNr32;
  std::uint8_t ITUNr, NameNr, QTHNr;
  TarrByteMaxDBBlock LCSSpaltenIndexe;  // column order of the log-check list
  TarrSmallIntMaxDBBlock LCSSpalten;
  std::uint8_t RSTsNr, RSTrNr, SATNr, QSLviaNr, UTCEndNr, Freq2Nr, Band2Nr, NrNr, RemNr, RSTWKDNr,
      WKDNr, EigLocNr, MyTRXNr, MyAntNr, MyPWrNr, SpecialNr, L1Nr, L2Nr, L3Nr, L4Nr, L5Nr, L6Nr,
      LDKNr, M1Nr, M2Nr, M3Nr, M4Nr, M5Nr, M6Nr, AGCWNr, DIGNr, MFNr, ExCallNr, CallRemNr;
  TarrByte20 ExportSpaltenIndexe2;  // export columns 53 to 72
  std::uint8_t LogNotizNr, CallNotizNr, cprefixnr, csuffixnr, L7Nr, L8Nr, L9Nr, L10Nr, M7Nr, M8Nr,
      M9Nr, M10Nr, SubModeNr;
  std::uint8_t dummy[65];
};

#pragma pack(pop)

using PLLogbuch = TLLogbuch*;

static_assert(sizeof(DBFeld) == 33);
QY_PIN_OFFSET(DBFeld, typ, 12);
QY_PIN_OFFSET(DBFeld, anz, 17);
QY_PIN_OFFSET(DBFeld, Format, 19);
static_assert(sizeof(TLLogbuch) == 3073);
QY_PIN_OFFSET(TLLogbuch, Satzlaenge, 266);
QY_PIN_OFFSET(TLLogbuch, DBBlock, 268);
QY_PIN_OFFSET(TLLogbuch, DateiTyp, 1984);
QY_PIN_OFFSET(TLLogbuch, QSOIndexe, 2089);
QY_PIN_OFFSET(TLLogbuch, Trennz, 2097);
QY_PIN_OFFSET(TLLogbuch, Logbuchprogramm, 2104);
QY_PIN_OFFSET(TLLogbuch, LBSpalten_, 2133);
QY_PIN_OFFSET(TLLogbuch, LBAktSchluessel, 2341);
QY_PIN_OFFSET(TLLogbuch, RufZNr, 2357);
QY_PIN_OFFSET(TLLogbuch, IstNichtLogbuch, 2373);
QY_PIN_OFFSET(TLLogbuch, LBSpaltenIndexe, 2374);
QY_PIN_OFFSET(TLLogbuch, QSOLCKSpaltenIndexe, 2426);
QY_PIN_OFFSET(TLLogbuch, Suchindex, 2478);
QY_PIN_OFFSET(TLLogbuch, QSLrNr, 2482);
QY_PIN_OFFSET(TLLogbuch, ExportSpaltenIndexe, 2510);
QY_PIN_OFFSET(TLLogbuch, CQNr, 2562);
QY_PIN_OFFSET(TLLogbuch, QEAktSchluessel, 2568);
QY_PIN_OFFSET(TLLogbuch, QEIndexe, 2621);
QY_PIN_OFFSET(TLLogbuch, QESpaltenIndexe, 2625);
QY_PIN_OFFSET(TLLogbuch, QESpalten_, 2677);
QY_PIN_OFFSET(TLLogbuch, _LBNr32, 2781);
QY_PIN_OFFSET(TLLogbuch, LCSSpaltenIndexe, 2785);
QY_PIN_OFFSET(TLLogbuch, LCSSpalten, 2837);
QY_PIN_OFFSET(TLLogbuch, RSTsNr, 2941);
QY_PIN_OFFSET(TLLogbuch, CallRemNr, 2974);
QY_PIN_OFFSET(TLLogbuch, ExportSpaltenIndexe2, 2975);
QY_PIN_OFFSET(TLLogbuch, LogNotizNr, 2995);
QY_PIN_OFFSET(TLLogbuch, SubModeNr, 3007);
QY_PIN_OFFSET(TLLogbuch, dummy, 3008);
