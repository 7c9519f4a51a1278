#pragma once
// The contest header: one record per contest log, table "QYKK".
//
// Band slots: the per-band counters count from slot 1, the first band of the
// contest's band list; slot n of a counter array is at index n-1. A header
// whose NutzeZus is true keeps its per-band results in TContestKopfZus
// instead of slots 1..7 here.

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

struct TContestKopf {
  std::int32_t Dele;      // reserved, always 0
  std::int32_t Nummer;    // the table's auto key; names the log's QSO table
  std::int32_t DatumVon;  // contest period: day numbers and time values
  std::int32_t DatumBis;
  std::int32_t ZeitVon;
  std::int32_t ZeitBis;
  vqstring25 Name;
  vqstring6 MLOC;
  vqstring6 DOK;
  vqstring6 BandS;  // band text of a single-band log, without blanks
  Bool8 EinMann;
  std::uint8_t PunktepKm;
  vqstring30 TRX;
  vqstring10 PWR;
  vqstring30 ANT;  // also the own island reference or DXCC of some contests
  std::int16_t HoeheGrund;
  std::int16_t HoeheNN;
  std::uint16_t GrossF;
  std::uint16_t Laender;
  std::uint16_t PunktepQSO;
  std::uint16_t Verbindg;
  std::int32_t ODX;  // best distance, or the own member, club or age number
  std::int32_t dummy;
  vqstring12 Call;
  std::int32_t GesKm;
  vqstring6 ODXLoc;  // best-distance locator, or an own exchange text
  std::uint8_t _InArbeit;
  char typ;  // contest type code, 0 when not set
  Bool8 DatumAuto;
  Bool8 ZeitAuto;
  char Kategorie;
  Bool8 stdInsideDL_ukwndlDOK;
  std::uint16_t wagKopf1[15];  // [0..4] QSOs, [5..9] multipliers of slots 1-5
  std::int32_t wagKopf2[5];    // points of slots 1-5
  Bool8 RSTs_vorgeben;
  Bool8 RSTr_vorgeben;
  Bool8 nurCall;
  char kqslw;
  char kqslr;
  std::uint8_t Teilnahmeart;  // 1-based number of the chosen category, 0 none
  Bool8 locsperren;
  std::int16_t notiztop;
  std::int16_t notizleft;
  std::int16_t notizwidth;  // 0: no stored position
  std::int16_t notizheight;
  std::int16_t zcmultiKopf1[5];
  std::int16_t zsonderkennerKopf[5];
  std::int16_t zcmultiKopf2[5];
  std::uint8_t stdlastcontestband_ukwmodesperren;
  std::uint8_t stdlastcontestmode_ukwdoksperren;
  Bool8 stdBandauto_ukwlocmulti;
  vqstring5 stdPLZ_ukwmodevorgabe;
  Bool8 stdeigenbau_ukwrstsnichtsperren;
  std::uint8_t KopfSpalten_[40];
  std::uint16_t wagKopf1_6_1;
  std::uint16_t wagKopf1_6_2;
  std::int32_t wagKopf2_6;
  std::int16_t zcmultiKopf1_6;
  std::int16_t zsonderkennerKopf_6;
  std::int16_t zcmultiKopf2_6;
  std::uint16_t wagKopf1_7_1;
  std::uint16_t wagKopf1_7_2;
  std::int32_t wagKopf2_7;
  std::int16_t zcmultiKopf1_7;
  std::int16_t zsonderkennerKopf_7;
  std::int16_t zcmultiKopf2_7;
  Bool8 NutzeZus;  // per-band totals live in TContestKopfZus (100 slots)
  vqstring3 LDK;
  std::uint8_t DatumZeitFest;  // period values typed by the operator (bits below)
  Bool8 MitPrefixMenue;
  std::uint8_t FreqAnzeigen;
  std::uint8_t doppelqso;
  std::uint8_t QSOStruktur;  // 0 fixed TContLog QSOs, any other tagged TContLogVar
};

#pragma pack(pop)

static_assert(sizeof(TContestKopf) == 379);
QY_PIN_OFFSET(TContestKopf, Nummer, 4);
QY_PIN_OFFSET(TContestKopf, DatumVon, 8);
QY_PIN_OFFSET(TContestKopf, DatumBis, 12);
QY_PIN_OFFSET(TContestKopf, ZeitVon, 16);
QY_PIN_OFFSET(TContestKopf, ZeitBis, 20);
QY_PIN_OFFSET(TContestKopf, Name, 24);
QY_PIN_OFFSET(TContestKopf, MLOC, 50);
QY_PIN_OFFSET(TContestKopf, DOK, 57);
QY_PIN_OFFSET(TContestKopf, BandS, 64);
QY_PIN_OFFSET(TContestKopf, EinMann, 71);
QY_PIN_OFFSET(TContestKopf, PunktepKm, 72);
QY_PIN_OFFSET(TContestKopf, TRX, 73);
QY_PIN_OFFSET(TContestKopf, PWR, 104);
QY_PIN_OFFSET(TContestKopf, ANT, 115);
QY_PIN_OFFSET(TContestKopf, HoeheGrund, 146);
QY_PIN_OFFSET(TContestKopf, HoeheNN, 148);
QY_PIN_OFFSET(TContestKopf, GrossF, 150);
QY_PIN_OFFSET(TContestKopf, Laender, 152);
QY_PIN_OFFSET(TContestKopf, PunktepQSO, 154);
QY_PIN_OFFSET(TContestKopf, Verbindg, 156);
QY_PIN_OFFSET(TContestKopf, ODX, 158);
QY_PIN_OFFSET(TContestKopf, dummy, 162);
QY_PIN_OFFSET(TContestKopf, Call, 166);
QY_PIN_OFFSET(TContestKopf, GesKm, 179);
QY_PIN_OFFSET(TContestKopf, ODXLoc, 183);
QY_PIN_OFFSET(TContestKopf, _InArbeit, 190);
QY_PIN_OFFSET(TContestKopf, typ, 191);
QY_PIN_OFFSET(TContestKopf, DatumAuto, 192);
QY_PIN_OFFSET(TContestKopf, ZeitAuto, 193);
QY_PIN_OFFSET(TContestKopf, Kategorie, 194);
QY_PIN_OFFSET(TContestKopf, stdInsideDL_ukwndlDOK, 195);
QY_PIN_OFFSET(TContestKopf, wagKopf1, 196);
QY_PIN_OFFSET(TContestKopf, wagKopf2, 226);
QY_PIN_OFFSET(TContestKopf, RSTs_vorgeben, 246);
QY_PIN_OFFSET(TContestKopf, RSTr_vorgeben, 247);
QY_PIN_OFFSET(TContestKopf, nurCall, 248);
QY_PIN_OFFSET(TContestKopf, kqslw, 249);
QY_PIN_OFFSET(TContestKopf, kqslr, 250);
QY_PIN_OFFSET(TContestKopf, Teilnahmeart, 251);
QY_PIN_OFFSET(TContestKopf, locsperren, 252);
QY_PIN_OFFSET(TContestKopf, notiztop, 253);
QY_PIN_OFFSET(TContestKopf, notizleft, 255);
QY_PIN_OFFSET(TContestKopf, notizwidth, 257);
QY_PIN_OFFSET(TContestKopf, notizheight, 259);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf1, 261);
QY_PIN_OFFSET(TContestKopf, zsonderkennerKopf, 271);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf2, 281);
QY_PIN_OFFSET(TContestKopf, stdlastcontestband_ukwmodesperren, 291);
QY_PIN_OFFSET(TContestKopf, stdlastcontestmode_ukwdoksperren, 292);
QY_PIN_OFFSET(TContestKopf, stdBandauto_ukwlocmulti, 293);
QY_PIN_OFFSET(TContestKopf, stdPLZ_ukwmodevorgabe, 294);
QY_PIN_OFFSET(TContestKopf, stdeigenbau_ukwrstsnichtsperren, 300);
QY_PIN_OFFSET(TContestKopf, KopfSpalten_, 301);
QY_PIN_OFFSET(TContestKopf, wagKopf1_6_1, 341);
QY_PIN_OFFSET(TContestKopf, wagKopf1_6_2, 343);
QY_PIN_OFFSET(TContestKopf, wagKopf2_6, 345);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf1_6, 349);
QY_PIN_OFFSET(TContestKopf, zsonderkennerKopf_6, 351);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf2_6, 353);
QY_PIN_OFFSET(TContestKopf, wagKopf1_7_1, 355);
QY_PIN_OFFSET(TContestKopf, wagKopf1_7_2, 357);
QY_PIN_OFFSET(TContestKopf, wagKopf2_7, 359);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf1_7, 363);
QY_PIN_OFFSET(TContestKopf, zsonderkennerKopf_7, 365);
QY_PIN_OFFSET(TContestKopf, zcmultiKopf2_7, 367);
QY_PIN_OFFSET(TContestKopf, NutzeZus, 369);
QY_PIN_OFFSET(TContestKopf, LDK, 370);
QY_PIN_OFFSET(TContestKopf, DatumZeitFest, 374);
QY_PIN_OFFSET(TContestKopf, MitPrefixMenue, 375);
QY_PIN_OFFSET(TContestKopf, FreqAnzeigen, 376);
QY_PIN_OFFSET(TContestKopf, doppelqso, 377);
QY_PIN_OFFSET(TContestKopf, QSOStruktur, 378);

namespace qy {

// Bits of TContestKopf::DatumZeitFest: the period values the operator typed
// himself, which contest defaults must not overwrite.
enum DatumZeitFestBit : std::uint8_t {
  datumVonFest = 1,
  datumBisFest = 2,
  zeitVonFest = 4,
  zeitBisFest = 8,
};

}  // namespace qy
