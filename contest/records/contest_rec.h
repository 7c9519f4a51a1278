#pragma once
// The rule record of one contest: titles, period, categories, bands, modes,
// band/time windows, exchange and multiplier kinds, the duplicate rule, the
// DOK, district and call lists, the outputs and the Cabrillo defaults. It is
// filled from the contest type code each time the contest or its type
// changes, and is never stored: its texts are QStrings, its sets bit sets,
// and its lists count from 1 as the contest rules number them.
//
// A default-constructed record is the cleared record: every number zero,
// every flag false, every text, list and set empty.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/band_bis_zeit.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/kategorie.h"
#include "contest/records/multi_typ.h"
#include "foundation/records/one_based_array.h"
#include "foundation/records/set_of.h"
#include "foundation/records/record_types.h"

using TBandArray = qy::OneBasedArray<QChar, 100>;    // band codes; empty entries are 0
using TDOKArray = qy::OneBasedArray<QString, 100>;
using TDistriktArray = qy::OneBasedArray<QChar, 26>;  // district letters

struct TContestRec {
  bool SWLMode = false;  // a listener log: heard stations are logged
  qy::OneBasedArray<QString, 100> ModeArray;
  TBandArray BandArray;
  qy::ByteSet MultiSet;  // multiplier kinds (enumMultiTyp codes) that count
  qy::OneBasedArray<TBandBisZeit, 10> BandBisZeit;
  std::int32_t Hilfeindex = 0;
  QString cMultiName;
  QString cmulti2name;
  QString cmulti3name;
  QString copyrightcaption;
  // Kinds (enumMultiTyp codes) of the exchange fields after the report.
  std::int32_t ZweitRSTr = 0;
  std::int32_t DrittRSTr = 0;
  std::int32_t ViertRSTr = 0;
  std::int32_t ZweitRSTs = 0;
  std::int32_t DrittRSTs = 0;
  std::int32_t ViertRSTs = 0;
  // Preset texts of the sent exchange fields (8-bit text, at most 255).
  vqstring255 sZweitRSTs{};
  vqstring255 sDrittRSTs{};
  vqstring255 sViertRSTs{};
  enumCallBegrenzung Callbegrenzung = CallBegrenzungKeine;
  TDOKArray DOKErlaubtArray;
  TDistriktArray DistriktErlaubtArray;
  TDOKArray CallMultiErlaubtArray;  // calls counted by multiplier kind 10
  TDOKArray DOKMultiErlaubtArray;
  TDistriktArray DistriktMultiErlaubtArray;
  TDOKArray DOKPunkteArray;
  TDistriktArray DistriktPunkteArray;
  QString Druckcaption;  // the contest's name for printouts and captions
  QString Progname;
  QString imgtitelcaption;
  qy::OneBasedArray<TKategorie, 20> Kategorien;  // entry n is participation kind n
  QString DatumVon;  // "dd.mm.yyyy"
  QString Datumbis;
  QString zeitvon;  // "hh:mm:ss"
  QString zeitbis;
  std::int32_t UTCVersatz = 0;  // hours to add to local time for UTC
  QString DOKMultiNichtErlaubt;  // a DOK that is no multiplier; empty none
  bool SchalterAuswertungSichtbar = false;
  std::uint8_t MultiPro = 0;  // 0 per band, 1 or 3 once, 2 per band and mode
  std::uint8_t MultiProAbweichendMulti4 = 0;  // MultiPro for kind 16; 4: as MultiPro
  qy::ByteSet Drucken;  // outputs offered (qy::outputItem numbers)
  qy::ByteSet DruckEmpfohlen;
  bool nMultiMal = false;
  bool AlleSDOKalsMulti = false;
  bool MultiMalPunkteProBand = false;
  QString KennwortInRSTrMulti;
  QString KennwortInRSTrPunkte;
  bool ZeitBandAuto = false;  // the band follows the band/time windows
  QString RST2caption;
  QString RST3caption;
  QString RST4caption;
  QString CabrilloBand;
  QString CabrilloMode;
  QString CabrilloTransmitter;
  QString CabrilloTime;
  QString CabrilloName;
  QString CabrilloPower;
  QString CabrilloAssi;
  QString CabrilloHinweis;
  QString CabrilloOperator;
  bool MultiSindPunkte = false;  // the score is the number of multipliers
  QString Digimode;  // mode text used in place of "DIGITAL" or "MGM"
  bool LfdNr000 = false;
  bool schweiz = false;
};

using PContestRec = TContestRec*;
