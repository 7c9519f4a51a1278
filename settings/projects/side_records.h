#pragma once
// The evaluation, label and note records of the project tables, each stored
// whole as the record of its table and shared with the suite's other
// programs byte for byte:
//
//   TAuswertung     20098 bytes, fixed length       "QYDIPA"
//   TRecLabel       3317 bytes + LBlockGroesse      "QYLABELS", "QYLABELV",
//                                                   "QYLABELV2", "QYLABELB", "QYLTEMP"nnnn
//   TRecLabelNotiz  1016 bytes + Laenge             "QYLABELN", "QYLABENV", "QYDIPAN"
//
// An award evaluation sorts the entries of a log into five lists, always in
// the order preselection (Vorauswahl), selection (Auswahl), submitted
// (Eingereicht), confirmed (Bestaetigt), blocked (Gesperrt). A "bool" byte
// (DLinien, DSchriftart, DGCR) is stored and read unchanged.

#include <cstdint>

#include "foundation/records/record_types.h"
#include "settings/projects/log_descriptor.h"
#include "settings/projects/project_record.h"

#pragma pack(push, 1)

using TLabelBlock = unsigned char[60000];

struct TAuswertung {
  std::int32_t Dele;
  std::int32_t autore;
  vqstring100 Name;
  vqstring100 Bemerkung;
  std::int32_t RefFilterOrig;
  std::int32_t RefLBProject;  // autore of the evaluated log project
  char Mark;
  char Kennz;
  std::int32_t RefNotiz;  // autore of the note in "QYDIPAN"; 0 or less for none
  char FilterEig;
  TarrByteMaxDBBlock VorauswahlSpaltenIndexe, AuswahlSpaltenIndexe, EingereichtSpaltenIndexe,
      BestaetigtSpaltenIndexe, GesperrtSpaltenIndexe;
  std::int32_t VorauswahlAnzahl, AuswahlAnzahl, EingereichtAnzahl, BestaetigtAnzahl,
      GesperrtAnzahl;
  TLLogbuch LL;
  TLBFelderQY3_50 LBFelder_50;
  std::uint8_t VorauswahlAktSchluessel, AuswahlAktSchluessel, EingereichtAktSchluessel,
      BestaetigtAktSchluessel, GesperrtAktSchluessel;
  TarrSmallIntMaxDBBlock VorauswahlSpalten, AuswahlSpalten, EingereichtSpalten, BestaetigtSpalten,
      GesperrtSpalten;
  std::uint8_t Exportart;
  vqstring255 exportdatei;
  Bool8 exportqsls_std;
  Bool8 checkQSOLE_schnell;
  std::uint8_t ergebnis;  // key 5 sorts 100 minus it
  vqstring100 DName, DMName, DMStrasse, DMOrt;  // application print
  std::uint8_t DLinien, DSchriftart, DGCR;
  std::uint8_t DBereich;
  std::int32_t DBereichVon, DBereichBis;
  std::int32_t exportletztvon, exportletztbis;
  vqstring10 exportqslsr;
  vqstring10 exportqslsszuY;
  Bool8 exportqslcomment, exportqslcomment2, exportfskrtty, exportqslcomment3;
  char _exportqslnicht;
  vqstring4 sexportqslnicht;
  std::int32_t eqslletztdatum;
  std::int32_t lotwletztdatum;
  vqstring4 seqslnicht;
  vqstring4 slotwnicht;
  TLBFelderQY3_10 LBFelder_10;
  char cexporteqslsent, cexportlotwsent, cexportOnlineLogsent;
  Bool8 exportendzeit;
  char cexportnormalsent;
  std::uint8_t exportnach;
  vqstring60 exportnachadresse;
  vqstring2 exportqslsszuN;
  Bool8 checkQSOLE_voll;
  Bool8 exportstationcallsign;
  vqstring3 exportstationcallsignZusatz;
  Bool8 bexportqslnicht;
  Bool8 nExportFT4varaSubmode;
  Bool8 exportqslcomment4;
  std::uint8_t dummy[7982];
};

struct TRecLabel {
  std::int32_t dele;
  std::int32_t autore;  // not a key of the label tables
  vqstring10 Gruppe;    // key part 1
  vqstring20 Name;      // key part 2
  vqstring30 _Etikette;
  vqstring30 _Karte;
  TLLogbuch LL;
  std::int32_t LBlockGroesse;  // bytes used in LBB, 0 to 60000
  std::int32_t DSAnzahl;
  std::int32_t lfdNummer;  // key part 3
  std::uint8_t ausricht;
  Bool8 druckeinzel;
  Bool8 druckorient;
  std::int16_t druckqualitaet;
  std::int16_t papiergroesse;
  double vhoehe;
  double vbreite;
  std::int32_t RefNotiz;
  std::uint8_t reserved3214[2];
  std::int16_t schacht;
  vqstring15 drucker_;  // printer name, characters 1 to 15
  Bool8 benutzerformat;
  Bool8 ntl3kompatibel;
  Bool8 druckeinzel1;
  Bool8 nichtanzeigen;
  std::int16_t yresolution;
  Bool8 einedruckdatei;
  std::uint8_t EMailTyp, EMailBildgroesse, EMailBildtyp, EMailBildqualitaet;
  vqstring30 EMailBetreff;
  std::uint8_t EMailFeld, nEMailSpeichern, nEMailAbfrage, nEMailDialog, emailspeichernkeineMail,
      emailgroesse;
  vqstring14 drucker2;  // printer name, characters 16 to 29
  std::int8_t VersatzH_neu, VersatzV_neu;
  std::uint8_t ausricht_neu;
  std::uint8_t EMailOrdner;
  std::uint8_t dummy[16];
  TLabelBlock LBB;  // the label layout, its first LBlockGroesse bytes used
};

struct TRecLabelNotiz {
  std::int32_t dele;
  std::int32_t autore;  // the owner's RefNotiz holds it
  std::int32_t LabelRef;
  std::int32_t Laenge;  // characters of the note text, 0 to 60000
  std::uint8_t dummy[1000];
  TLabelBlock LBB;  // the text, one 8-bit character per byte
};

#pragma pack(pop)

namespace qy::project {
inline constexpr int kLabelFixedBytes = 3317;
inline constexpr int kNoteFixedBytes = 1016;
inline constexpr int kLabelBlockBytes = 60000;
}  // namespace qy::project

static_assert(sizeof(TAuswertung) == 20098);
QY_PIN_OFFSET(TAuswertung, Bemerkung, 109);
QY_PIN_OFFSET(TAuswertung, RefLBProject, 214);
QY_PIN_OFFSET(TAuswertung, RefNotiz, 220);
QY_PIN_OFFSET(TAuswertung, VorauswahlSpaltenIndexe, 225);
QY_PIN_OFFSET(TAuswertung, VorauswahlAnzahl, 485);
QY_PIN_OFFSET(TAuswertung, LL, 505);
QY_PIN_OFFSET(TAuswertung, LBFelder_50, 3578);
QY_PIN_OFFSET(TAuswertung, VorauswahlAktSchluessel, 9578);
QY_PIN_OFFSET(TAuswertung, VorauswahlSpalten, 9583);
QY_PIN_OFFSET(TAuswertung, GesperrtSpalten, 9999);
QY_PIN_OFFSET(TAuswertung, Exportart, 10103);
QY_PIN_OFFSET(TAuswertung, ergebnis, 10362);
QY_PIN_OFFSET(TAuswertung, DName, 10363);
QY_PIN_OFFSET(TAuswertung, DLinien, 10767);
QY_PIN_OFFSET(TAuswertung, DBereichVon, 10771);
QY_PIN_OFFSET(TAuswertung, exportletztvon, 10779);
QY_PIN_OFFSET(TAuswertung, _exportqslnicht, 10813);
QY_PIN_OFFSET(TAuswertung, eqslletztdatum, 10819);
QY_PIN_OFFSET(TAuswertung, slotwnicht, 10832);
QY_PIN_OFFSET(TAuswertung, LBFelder_10, 10837);
QY_PIN_OFFSET(TAuswertung, cexporteqslsent, 12037);
QY_PIN_OFFSET(TAuswertung, exportnachadresse, 12043);
QY_PIN_OFFSET(TAuswertung, exportqslsszuN, 12104);
QY_PIN_OFFSET(TAuswertung, exportstationcallsignZusatz, 12109);
QY_PIN_OFFSET(TAuswertung, exportqslcomment4, 12115);
QY_PIN_OFFSET(TAuswertung, dummy, 12116);

static_assert(sizeof(TRecLabel) == 63317);
QY_PIN_OFFSET(TRecLabel, Gruppe, 8);
QY_PIN_OFFSET(TRecLabel, Name, 19);
QY_PIN_OFFSET(TRecLabel, _Karte, 71);
QY_PIN_OFFSET(TRecLabel, LL, 102);
QY_PIN_OFFSET(TRecLabel, LBlockGroesse, 3175);
QY_PIN_OFFSET(TRecLabel, lfdNummer, 3183);
QY_PIN_OFFSET(TRecLabel, druckqualitaet, 3190);
QY_PIN_OFFSET(TRecLabel, vhoehe, 3194);
QY_PIN_OFFSET(TRecLabel, RefNotiz, 3210);
QY_PIN_OFFSET(TRecLabel, schacht, 3216);
QY_PIN_OFFSET(TRecLabel, drucker_, 3218);
QY_PIN_OFFSET(TRecLabel, yresolution, 3238);
QY_PIN_OFFSET(TRecLabel, EMailBetreff, 3245);
QY_PIN_OFFSET(TRecLabel, EMailFeld, 3276);
QY_PIN_OFFSET(TRecLabel, drucker2, 3282);
QY_PIN_OFFSET(TRecLabel, VersatzH_neu, 3297);
QY_PIN_OFFSET(TRecLabel, EMailOrdner, 3300);
QY_PIN_OFFSET(TRecLabel, dummy, 3301);
QY_PIN_OFFSET(TRecLabel, LBB, qy::project::kLabelFixedBytes);

static_assert(sizeof(TRecLabelNotiz) == 61016);
QY_PIN_OFFSET(TRecLabelNotiz, LabelRef, 8);
QY_PIN_OFFSET(TRecLabelNotiz, Laenge, 12);
QY_PIN_OFFSET(TRecLabelNotiz, LBB, qy::project::kNoteFixedBytes);
