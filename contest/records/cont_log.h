#pragma once
// The fixed QSO record of a log's table "QYLK" + log number and of the
// temporary table "QYLKTEMP".
//
// The sent exchange (at most 20 characters) is split over _wrsts (1-9),
// wrstsZus (10-11), wrstsZus2 (12-13) and RSTs (14-20); the received exchange
// (at most 24) over _wrstr, wrstrZus, wrstrZus2, RSTr and wrstrZus3 (21-24);
// the DOK (at most 8) over DOK1 (1-6) and DOK2 (7-8).

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

struct TContLog {
  std::int32_t Dele;    // reserved, always 0
  std::int32_t Nummer;  // the table's auto key
  vqstring12 CALL;
  vqstring6 LOC_;
  std::int32_t Datum;  // day number
  std::int32_t Zeit;   // time value
  vqstring6 Mode;
  vqstring7 RSTs;
  vqstring7 RSTr;
  vqstring6 cmulti2;  // value of extra multiplier 2
  std::int32_t km;
  vqstring6 Prefix;
  vqstring6 DXCC;
  vqstring25 NameQTH;  // name and QTH joined by ";"
  vqstring4 wrstrZus3;
  std::uint8_t selektiert;  // 1 = selected
  vqstring2 WAZ_USStaat;
  vqstring2 ITU;
  vqstring2 Cont;
  vqstring6 DOK1;
  char Bandcode;
  std::int32_t NrAufBand;  // serial number on the band
  std::uint16_t Pkt;
  char QSLr;
  vqstring12 Call2;  // second call (SWL), or the value of extra multiplier 3
  vqstring6 CMulti;  // value of extra multiplier 1
  std::int32_t wagBandNrIntern_alt;
  Bool8 DXCCfest;  // DXCC set by hand, not derived from the call
  char ZuBand_alt;
  std::int32_t lfdNummer;  // running number over the whole log
  char District;
  char SDOK;  // special-DOK mark
  Bool8 WAE;
  vqstring9 _wrsts;
  vqstring9 _wrstr;
  char qsls;
  vqstring2 DOK2;
  vqstring2 wrstrZus;
  vqstring2 wrstsZus;
  float freq;  // MHz
  vqstring2 wrstrZus2;
  vqstring2 wrstsZus2;
  std::uint16_t NrAufMode;  // serial number per mode
  Bool8 istdoppelt;         // duplicate mark
};

#pragma pack(pop)

static_assert(sizeof(TContLog) == 216);
QY_PIN_OFFSET(TContLog, Nummer, 4);
QY_PIN_OFFSET(TContLog, CALL, 8);
QY_PIN_OFFSET(TContLog, LOC_, 21);
QY_PIN_OFFSET(TContLog, Datum, 28);
QY_PIN_OFFSET(TContLog, Zeit, 32);
QY_PIN_OFFSET(TContLog, Mode, 36);
QY_PIN_OFFSET(TContLog, RSTs, 43);
QY_PIN_OFFSET(TContLog, RSTr, 51);
QY_PIN_OFFSET(TContLog, cmulti2, 59);
QY_PIN_OFFSET(TContLog, km, 66);
QY_PIN_OFFSET(TContLog, Prefix, 70);
QY_PIN_OFFSET(TContLog, DXCC, 77);
QY_PIN_OFFSET(TContLog, NameQTH, 84);
QY_PIN_OFFSET(TContLog, wrstrZus3, 110);
QY_PIN_OFFSET(TContLog, selektiert, 115);
QY_PIN_OFFSET(TContLog, WAZ_USStaat, 116);
QY_PIN_OFFSET(TContLog, ITU, 119);
QY_PIN_OFFSET(TContLog, Cont, 122);
QY_PIN_OFFSET(TContLog, DOK1, 125);
QY_PIN_OFFSET(TContLog, Bandcode, 132);
QY_PIN_OFFSET(TContLog, NrAufBand, 133);
QY_PIN_OFFSET(TContLog, Pkt, 137);
QY_PIN_OFFSET(TContLog, QSLr, 139);
QY_PIN_OFFSET(TContLog, Call2, 140);
QY_PIN_OFFSET(TContLog, CMulti, 153);
QY_PIN_OFFSET(TContLog, wagBandNrIntern_alt, 160);
QY_PIN_OFFSET(TContLog, DXCCfest, 164);
QY_PIN_OFFSET(TContLog, ZuBand_alt, 165);
QY_PIN_OFFSET(TContLog, lfdNummer, 166);
QY_PIN_OFFSET(TContLog, District, 170);
QY_PIN_OFFSET(TContLog, SDOK, 171);
QY_PIN_OFFSET(TContLog, WAE, 172);
QY_PIN_OFFSET(TContLog, _wrsts, 173);
QY_PIN_OFFSET(TContLog, _wrstr, 183);
QY_PIN_OFFSET(TContLog, qsls, 193);
QY_PIN_OFFSET(TContLog, DOK2, 194);
QY_PIN_OFFSET(TContLog, wrstrZus, 197);
QY_PIN_OFFSET(TContLog, wrstsZus, 200);
QY_PIN_OFFSET(TContLog, freq, 203);
QY_PIN_OFFSET(TContLog, wrstrZus2, 207);
QY_PIN_OFFSET(TContLog, wrstsZus2, 210);
QY_PIN_OFFSET(TContLog, NrAufMode, 213);
QY_PIN_OFFSET(TContLog, istdoppelt, 215);
