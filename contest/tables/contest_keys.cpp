/*
 * Holds the one list of QSO sort keys, which the log tables take whole and the import table takes
 * in part.
 */
#include "contest/tables/contest_keys.h"

namespace qy {

QList<TRecKey> contestQSOKeys(int count) {
  // The order is fixed by ContestQSOKey: key k is entry k-1, so a new key goes at the end and
  // needs its number there and its case in qsoKey. The leading number is the length of the text
  // qsoKey builds: Bandcode,Call,Mode is 1 + 14 + 6 = 21.
  static const QList<TRecKey> keys{
      {8, true, QStringLiteral("Datum,Zeit")},
      {22, true, QStringLiteral("Call,Datum,Zeit")},
      {14, true, QStringLiteral("Loc,Datum,Zeit")},
      {5, false, QStringLiteral("Nummer AUTOKEY")},
      {6, true, QStringLiteral("DXCC")},
      {14, true, QStringLiteral("Call")},
      {1, true, QStringLiteral("sel")},
      {6, true, QStringLiteral("Bandcode,wagBandNrIntern")},
      {21, true, QStringLiteral("Bandcode,Call,Mode")},
      {7, true, QStringLiteral("Bandcode,DXCC")},
      {6, true, QStringLiteral("Bandcode,wagBandNr DESC")},
      {6, true, QStringLiteral("Bandcode,wagBandNrIntern DESC")},
      {5, true, QStringLiteral("wagNummer")},
      {2, true, QStringLiteral("Bandcode,District")},
      {2, true, QStringLiteral("Bandcode,SDOK")},
      {2, true, QStringLiteral("District,SDOK")},
      {2, true, QStringLiteral("Bandcode,SD")},
      {8, true, QStringLiteral("DOK1,DOK2")},
      {6, true, QStringLiteral("CMulti")},
      {6, true, QStringLiteral("Call2")},
      {9, true, QStringLiteral("Bandcode,DOK1,DOK2")},
      {7, true, QStringLiteral("Bandcode,Prefix")},
      {7, true, QStringLiteral("Bandcode,Loc")},
      {6, true, QStringLiteral("Mode,ModeNr DESC")},
      {3, true, QStringLiteral("Bandcode,WAZ_USStaat")},
      {2, true, QStringLiteral("WAZ_USStaat")},
      {7, true, QStringLiteral("Bandcode,Call2")},
      {6, true, QStringLiteral("Prefix")},
  };
  // A copy of the front part; with 18 the last entry is DOK1,DOK2.
  return keys.mid(0, count);
}

}  // namespace qy
