/*
 * Fixes the byte layout of an import QSO as one packed 215-byte struct whose texts lie inline, so
 * a record is a single flat block. The assertions after it pin the size and each offset past Dele,
 * and a changed width or order stops the build. Up to DOK2 the offsets match those of TContLog,
 * but the tail and the total size differ, so the two records can't be exchanged as raw bytes.
 */
#pragma once
// The import QSO record of table "KLMK" + four-digit number. The sent and
// received exchanges (at most 16 characters each) are wrsts + RSTs and
// wrstr + RSTr.

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

struct TContLog99 {
  std::int32_t Dele;    // reserved, always 0
  std::int32_t Nummer;  // the table's auto key
  // A vqstringN takes N + 1 bytes: CALL starts at 8, so LOC follows at 8 + 13 = 21.
  vqstring12 CALL;
  vqstring6 LOC;
  std::int32_t Datum;  // day number
  std::int32_t Zeit;   // time value
  vqstring6 Mode;
  vqstring7 RSTs;
  vqstring7 RSTr;
  vqstring6 MyLOC;
  std::int32_t km;
  vqstring6 Prefix;
  vqstring6 DXCC;
  // Its 31 bytes span what NameQTH and wrstrZus3 share in TContLog, which keeps selektiert at 115
  // in both.
  vqstring30 Land;  // country name
  std::uint8_t selektiert;
  vqstring2 WAZ;
  vqstring2 ITU;
  vqstring2 Cont;
  vqstring6 DOK1;
  char Bandcode;
  std::int32_t NrAufBand;
  std::uint16_t Pkt;
  char QSLr;
  vqstring12 Call2;
  vqstring6 dummy2;
  std::int32_t wagBandNrIntern;
  Bool8 DXCCfest;
  char ZuBand_alt;
  std::int32_t lfdNummer;
  char District;
  char SDOK;
  Bool8 WAE;
  vqstring9 wrsts;
  vqstring9 wrstr;
  char qsls;
  vqstring2 DOK2;
  // Fills the record from 197 up to its size: 197 + 18 = 215.
  std::uint8_t dummy[18];
};

#pragma pack(pop)

// Holds only with packing of 1; natural alignment would move km from 66 to 68.
static_assert(sizeof(TContLog99) == 215);
QY_PIN_OFFSET(TContLog99, Nummer, 4);
QY_PIN_OFFSET(TContLog99, CALL, 8);
QY_PIN_OFFSET(TContLog99, LOC, 21);
QY_PIN_OFFSET(TContLog99, Datum, 28);
QY_PIN_OFFSET(TContLog99, Zeit, 32);
QY_PIN_OFFSET(TContLog99, Mode, 36);
QY_PIN_OFFSET(TContLog99, RSTs, 43);
QY_PIN_OFFSET(TContLog99, RSTr, 51);
QY_PIN_OFFSET(TContLog99, MyLOC, 59);
QY_PIN_OFFSET(TContLog99, km, 66);
QY_PIN_OFFSET(TContLog99, Prefix, 70);
QY_PIN_OFFSET(TContLog99, DXCC, 77);
QY_PIN_OFFSET(TContLog99, Land, 84);
QY_PIN_OFFSET(TContLog99, selektiert, 115);
QY_PIN_OFFSET(TContLog99, WAZ, 116);
QY_PIN_OFFSET(TContLog99, ITU, 119);
QY_PIN_OFFSET(TContLog99, Cont, 122);
QY_PIN_OFFSET(TContLog99, DOK1, 125);
QY_PIN_OFFSET(TContLog99, Bandcode, 132);
QY_PIN_OFFSET(TContLog99, NrAufBand, 133);
QY_PIN_OFFSET(TContLog99, Pkt, 137);
QY_PIN_OFFSET(TContLog99, QSLr, 139);
QY_PIN_OFFSET(TContLog99, Call2, 140);
QY_PIN_OFFSET(TContLog99, dummy2, 153);
QY_PIN_OFFSET(TContLog99, wagBandNrIntern, 160);
QY_PIN_OFFSET(TContLog99, DXCCfest, 164);
QY_PIN_OFFSET(TContLog99, ZuBand_alt, 165);
QY_PIN_OFFSET(TContLog99, lfdNummer, 166);
QY_PIN_OFFSET(TContLog99, District, 170);
QY_PIN_OFFSET(TContLog99, SDOK, 171);
QY_PIN_OFFSET(TContLog99, WAE, 172);
QY_PIN_OFFSET(TContLog99, wrsts, 173);
QY_PIN_OFFSET(TContLog99, wrstr, 183);
QY_PIN_OFFSET(TContLog99, qsls, 193);
QY_PIN_OFFSET(TContLog99, DOK2, 194);
QY_PIN_OFFSET(TContLog99, dummy, 197);
