#pragma once
// The project record TRecProject: the stored definition of one log project
// (its name, log descriptor, log defaults, 60 log field definitions,
// statistics and export settings, online services, log-entry window) and a
// free block of up to 40000 bytes. The kinds eProjectProject,
// eProjectProjectQy2 and eProjectProjectTemp store it as the "Rec" blob of
// their table, with the fixed part (14699 bytes) and the used part of the
// block (LBlockGroesse bytes) only. The layout is shared with the suite's
// other programs: every offset and reserved byte is part of the format.
//
// The record holds the passwords of four online services in the clear, as
// the suite writes them; nothing here traces or shows them.
//
// Flags read true for any non-zero byte; the record object writes 255. The
// flags nexportft4varasubmode, nLEScale..., nOnlineLognurletzte,
// nLEFensterEng... and stabLog7 to stabLog10 are stored negated with
// respect to the setting their accessors serve. Statistics flags: "stabn"
// (and stab0p6c, _stab1p2c) hide a band, mode or category in the statistics
// table, "stabcln" (stabcl1p2c) in the second table, "statalle" include it
// in the overall statistics.

#include <cstdint>

#include "foundation/records/record_types.h"
#include "settings/projects/log_defaults.h"
#include "settings/projects/log_descriptor.h"

#pragma pack(push, 1)

// One log field definition, 120 bytes: one field of the log's records as
// the project shows and keys it. Wert 0 marks an empty definition.
struct TLBFeld {
  std::uint8_t benutzt;
  std::uint8_t keylen;  // a definition with a key length has a key of its own
  std::uint8_t keylenempfohlen;
  vqstring15 FeldName;  // caption
  vqstring25 Bemerkung;
  std::int32_t Optionen;
  vqstring12 Datei;
  std::uint8_t Wert;  // global column number of the field
  std::uint8_t Fest;
  std::uint8_t FeldLaenge;  // width in characters
  std::uint8_t stat;
  std::uint8_t intern;  // 1: used internally, no caption
  std::uint8_t dummy[53];
};

// Lists of definitions; element 0 is definition 1.
using TLBFelderQY3_50 = TLBFeld[50];   // definitions 1 to 50 of a record
using TLBFelderQY3_10 = TLBFeld[10];   // definitions 51 to 60 of a record
using TLBFelderQY3_100 = TLBFeld[100]; // a full list in memory, definitions 1 to 100
using TProjectBlock = unsigned char[40000];

struct TRecProject {
  std::int32_t dele;
  std::int32_t autore;  // record number, assigned by the table on insert
  vqstring20 Name;
  TLLogbuch LL;
  std::int32_t LBlockGroesse;  // bytes used in LBB, 0 to 40000
  std::int32_t DSAnzahl;
  std::int32_t _lfdNummer;
  std::uint8_t Exportart;
  Bool8 stabn3c, stabn6c, stabn9c, stabn13c, stabn23c, stabn70c_, stabn2m, stabn6m, stabn10m,
      stabn12m, stabn15m, stabn17m, stabn20m, stabn30m, stabn40m, stabn80m, stabn160m, stabn2189m,
      stabncw, stabnssb, stabnam, stabnfm, stabnrtty, stabnamtor, stabnpactor, stabnfax, stabnatv,
      stabnsstv, stabnsonstige, stabnpsk, stabnpacket;
  std::int32_t stabposx, stabposy;
  std::int32_t stab2posx, stab2posy;
  std::uint8_t stab2page;
  std::int32_t stab3posx, stab3posy;
  std::int32_t prefposx, prefPosy;  // the DXCC choice window
  std::uint8_t dummy1[58];
  TLogVorgabe LogVorgabe;
  Bool8 stabndxcc, stabnwae, stabnDOK, stabniota, stabncq, stabnstate, stabnloc;
  std::uint8_t DXCCSetupBand1, DXCCSetupBand2, DXCCSetupMode, DXCCSetupDip1, DXCCSetupDip2,
      DXCCSetupSonst, DXCCSetupDruck;
  std::uint8_t LEAnzeigeUnten1Std;
  std::uint8_t Daziveziart;
  std::uint8_t LEbtnKlein;
  Bool8 stabcln3c, stabcln6c, stabcln9c, stabcln13c, stabcln23c, stabcln70c_, stabcln2m,
      stabcln6m, stabcln10m, stabcln12m, stabcln15m, stabcln17m, stabcln20m, stabcln30m,
      stabcln40m, stabcln80m, stabcln160m, stabcln2189m, stabclncw, stabclnssb, stabclnam,
      stabclnfm, stabclnrtty, stabclnamtor, stabclnpactor, stabclnfax, stabclnatv, stabclnsstv,
      stabclnsonstige, stabclnpsk, stabclnpacket, stabclndxcc, stabclnwae, stabclnDOK, stabclniota,
      stabclncq, stabclnstate, stabclnloc;
  Bool8 abgleichnachimport;
  Bool8 stabnspecial, _stab1p2c, stabcl1p2c;
  TLBFelderQY3_50 LBFelder_50;
  Bool8 stabnLDK, stabnITU, stabnCounty, stabnLog1, stabnLog2, stabnLog3, stabnLog4, stabnLog5,
      stabnLog6, _statalle1_2c, statalle3c, statalle6c, statalle9c, statalle13c, statalle23c,
      statalle70c_, statalle2m, statalle6m, statalle10m, statalle12m, statalle15m, statalle17m,
      statalle20m, statalle30m, statalle40m, statalle80m, statalle160m, statalle2189m,
      statallebaender, statallecw, statallessb, statalleam, statallefm, statallertty,
      statalleamtor, statallepactor, statallefax, statalleatv, statallesstv, statallesonstige,
      statallepsk, statallepacket, statalleDXCC, statallemodi, statalleDOK, statalleCQ,
      statalleIOTA, statalleCont, statalleLDK, statalleITU, statalleSpecial, statalleLoc,
      statalleWAE, statalleState, statalleCounty, statalleLog1, statalleLog2, statalleLog3,
      statalleLog4, statalleLog5, statalleLog6;
  vqstring255 exportdatei;
  vqstring30 andereLOgVorgabe;
  std::uint16_t splitterleftalt;
  vqstring200 Bemerkung;
  Bool8 exportqsls_std;
  std::int32_t weitDatenleft, weitDatentop;
  Bool8 statalleeinzelmodizeigen;
  vqstring12 statalleEinzelModi[30];
  Bool8 stabeinzelmodizeigen;
  vqstring12 stabEinzelModi[30];
  vqstring10 stabnBestaetigtZeichen;
  std::uint16_t splitterleft2alt;
  std::uint8_t LEAnzeigeUnten2Std;
  std::uint8_t LEAnzeigerechts1Std;
  std::uint16_t splitterrechts1[20], splitterunten1[20], splitterunten2[20], splitteruntenv1[20],
      splitteruntenv2[20];
  Bool8 splittervh_untenStd;
  std::int32_t exportletztvon, exportletztbis;
  vqstring10 exportqslsr;
  vqstring10 exportqslsszuY;
  Bool8 stab0p6c, statalle0_6c;
  std::int32_t letop, leleft;
  Bool8 exportqslcomment, exportqslcomment2, exportfskrtty;
  std::int32_t _leletztelfdnr;
  vqstring20 eqslnickname_;
  vqstring20 eqslpasswort_;
  vqstring20 eqslcall_;
  Bool8 eqslnurneu;
  std::int32_t eqslletztdatum_;
  char _eqslnicht_;
  char _exportqslnicht;
  vqstring4 seqslnicht_;
  vqstring4 sexportqslnicht;
  Bool8 exportqslcomment3;
  vqstring10 DXCCSetupQSLr;
  vqstring10 eqslordner;
  vqstring20 lotwusername_;
  vqstring20 lotwpasswort_;
  vqstring20 lotwcall;
  std::int32_t lotwletztdatum_;
  vqstring4 slotwnicht_;
  Bool8 lotwwebbrow;
  vqstring10 lotwqsosince_;
  vqstring20 lotwtqsllocation;
  vqstring20 statversion;
  std::uint8_t LEAnzeigeUnten3Std;
  std::uint8_t LEAnzeigeRechts2Std;
  std::uint16_t splitterrechts2[20], splitterunten3[20], splitteruntenv3[20];
  Bool8 splittervh_rechts;
  std::uint16_t splitterrechtsv1[20], splitterrechtsv2[20];
  Bool8 stabLog7, stabLog8, stabLog9, stabLog10, statalleLog7, statalleLog8, statalleLog9,
      statalleLog10;
  TLBFelderQY3_10 LBFelder_10;
  Bool8 stabncall, stabclncall;
  std::uint8_t externautoStd;
  vqstring14 OnlineLogcall_;
  vqstring11 OnlineLogpasswort_;
  vqstring20 OnlineLogname;
  std::uint8_t OnlineLogautoBeiEingabeImport;
  std::int32_t OnlineLogletztdatum_;
  vqstring4 sOnlineLognicht_;
  Bool8 OnlineLogbearbeiten;
  Bool8 nOnlineLognurletzte;
  std::int32_t lewidth;
  vqstring30 qsllabelpapier;
  vqstring30 qsllabelemail;
  Bool8 qsllabeltypEMailPapier;
  Bool8 statalle4m, stabn4m, stabcln4m;
  Bool8 exportendzeit;
  std::uint8_t externclusternichtschliessenStd;
  std::uint8_t eqslautoBeiEingabeImport;
  Bool8 LEEingabeuntenStd;
  char cexportnormalsent;
  std::uint8_t externautoOnline, externautoPapier, externautoXPress;
  std::uint8_t LEAnzeigeUnten1Online, LEAnzeigeUnten1Papier, LEAnzeigeUnten1XPress;
  std::uint8_t LEAnzeigeUnten2Online, LEAnzeigeUnten2Papier, LEAnzeigeUnten2XPress;
  std::uint8_t LEAnzeigeUnten3Online, LEAnzeigeUnten3Papier, LEAnzeigeUnten3XPress;
  std::uint8_t LEAnzeigeRechts1Online, LEAnzeigeRechts1Papier, LEAnzeigeRechts1XPress;
  std::uint8_t LEAnzeigeRechts2Online, LEAnzeigeRechts2Papier, LEAnzeigeRechts2XPress;
  Bool8 splittervh_untenOnline, splittervh_untenPapier, splittervh_untenXPress;
  Bool8 LEEingabeUntenOnline, LEEingabeUntenPapier, LEEingabeUntenXPress;
  std::uint8_t externclusternichtschliessenOnline, externclusternichtschliessenPapier,
      externclusternichtschliessenXPress;
  std::uint8_t aktlbmode;  // 0 standard, 2 paper, 3 express
  vqstring20 letzteletempremarks;
  std::uint8_t exportnach;
  vqstring30 exportnachadresse1;  // characters 1 to 30 of the address
  Bool8 eqslhintergrundbilder, eqslhintergrundimport;
  vqstring30 exportnachadresse2;  // characters 31 to 60
  Bool8 stabn60m, stabcln60m, statalle60m, stabn630m, stabcln630m, statalle630m;
  vqstring2 exportqslsszuN;
  Bool8 nLEScaleFelder, nLEScaleListe, nLEScaleAndere;
  Bool8 LEScaleSpeichern;
  std::int16_t LEScaleI;  // percent; 0 reads as 100
  Bool8 ExportStationCallsign;
  vqstring14 ExternADIFStationCall1;
  Bool8 ExternADIFLogSperren;
  vqstring8 webdbcall_1[5];  // slots 1 to 5: the web services 3 to 7
  char webdbexportsent[5];
  std::uint8_t webdbexportautoBeiEingabeImport[5];
  char webdbexportnicht1[5];
  std::int32_t webdbexportletztdatum[5];
  std::uint8_t webdbexportProgrammende[10];
  std::uint8_t lotwautoBeiEingabeImport;
  std::uint8_t webdbexportProgrammendeWann[30];
  vqstring14 lotwtqslpw;
  vqstring8 abweichendesRufzeichen;
  vqstring11 abweichendeRegnummer;
  Bool8 OnlineLognichtanzeigen;
  Bool8 stabcln33c, stabcln1p25m, stabn33c, stabn1p25m, statalle33c, statalle1p25m;
  vqstring3 ExportStationCallsignZusatz;
  Bool8 opfotosnurneu, qslfotosnurneu;
  std::uint16_t splitterobenunten;
  Bool8 bexportqslnicht;
  Bool8 nexportft4varasubmode;
  vqstring14 ExternADIFStationCall2;
  vqstring14 ExternADIFStationCall3;
  vqstring2 webdbcall_2[5];
  Bool8 nLEFensterEngStd, nLEFensterEngPapier, nLEFensterEngXPress;
  vqstring2 webdbcall_3[5];
  Bool8 exportqslcomment4;
  vqstring3 webdbexportnicht2[5];
  std::uint8_t dummy[28];
  char cexporteqslsent_;
  char cexportlotwsent_;
  char cexportOnlineLogsent_;
  TProjectBlock LBB;
};

#pragma pack(pop)

using PLBFelderQY3_100 = TLBFeld*;  // points at definition 1 of a list of 100
using PLBFeld = TLBFeld*;

namespace qy::project {
// Fixed part of a stored project: everything before the block.
inline constexpr int kFixedBytes = 14699;
inline constexpr int kBlockBytes = 40000;
}  // namespace qy::project

static_assert(sizeof(TLBFeld) == 120);
QY_PIN_OFFSET(TLBFeld, FeldName, 3);
QY_PIN_OFFSET(TLBFeld, Bemerkung, 19);
QY_PIN_OFFSET(TLBFeld, Optionen, 45);
QY_PIN_OFFSET(TLBFeld, Datei, 49);
QY_PIN_OFFSET(TLBFeld, Wert, 62);
QY_PIN_OFFSET(TLBFeld, intern, 66);
static_assert(sizeof(TLBFelderQY3_100) == 12000);

static_assert(sizeof(TRecProject) == 54699);
QY_PIN_OFFSET(TRecProject, Name, 8);
QY_PIN_OFFSET(TRecProject, LL, 29);
QY_PIN_OFFSET(TRecProject, LBlockGroesse, 3102);
QY_PIN_OFFSET(TRecProject, Exportart, 3114);
QY_PIN_OFFSET(TRecProject, stabnpacket, 3145);
QY_PIN_OFFSET(TRecProject, stabposx, 3146);
QY_PIN_OFFSET(TRecProject, stab2page, 3162);
QY_PIN_OFFSET(TRecProject, prefPosy, 3175);
QY_PIN_OFFSET(TRecProject, dummy1, 3179);
QY_PIN_OFFSET(TRecProject, LogVorgabe, 3237);
QY_PIN_OFFSET(TRecProject, stabndxcc, 4822);
QY_PIN_OFFSET(TRecProject, DXCCSetupBand1, 4829);
QY_PIN_OFFSET(TRecProject, LEAnzeigeUnten1Std, 4836);
QY_PIN_OFFSET(TRecProject, stabcln3c, 4839);
QY_PIN_OFFSET(TRecProject, abgleichnachimport, 4877);
QY_PIN_OFFSET(TRecProject, stabcl1p2c, 4880);
QY_PIN_OFFSET(TRecProject, LBFelder_50, 4881);
QY_PIN_OFFSET(TRecProject, stabnLDK, 10881);
QY_PIN_OFFSET(TRecProject, statalleLog6, 10941);
QY_PIN_OFFSET(TRecProject, exportdatei, 10942);
QY_PIN_OFFSET(TRecProject, andereLOgVorgabe, 11198);
QY_PIN_OFFSET(TRecProject, Bemerkung, 11231);
QY_PIN_OFFSET(TRecProject, statalleEinzelModi, 11442);
QY_PIN_OFFSET(TRecProject, stabEinzelModi, 11833);
QY_PIN_OFFSET(TRecProject, stabnBestaetigtZeichen, 12223);
QY_PIN_OFFSET(TRecProject, splitterrechts1, 12238);
QY_PIN_OFFSET(TRecProject, splittervh_untenStd, 12438);
QY_PIN_OFFSET(TRecProject, exportqslsr, 12447);
QY_PIN_OFFSET(TRecProject, stab0p6c, 12469);
QY_PIN_OFFSET(TRecProject, letop, 12471);
QY_PIN_OFFSET(TRecProject, _leletztelfdnr, 12482);
QY_PIN_OFFSET(TRecProject, eqslpasswort_, 12507);
QY_PIN_OFFSET(TRecProject, eqslletztdatum_, 12550);
QY_PIN_OFFSET(TRecProject, seqslnicht_, 12556);
QY_PIN_OFFSET(TRecProject, DXCCSetupQSLr, 12567);
QY_PIN_OFFSET(TRecProject, lotwpasswort_, 12610);
QY_PIN_OFFSET(TRecProject, lotwletztdatum_, 12652);
QY_PIN_OFFSET(TRecProject, lotwqsosince_, 12662);
QY_PIN_OFFSET(TRecProject, statversion, 12694);
QY_PIN_OFFSET(TRecProject, splitterrechts2, 12717);
QY_PIN_OFFSET(TRecProject, splittervh_rechts, 12837);
QY_PIN_OFFSET(TRecProject, splitterrechtsv1, 12838);
QY_PIN_OFFSET(TRecProject, stabLog7, 12918);
QY_PIN_OFFSET(TRecProject, LBFelder_10, 12926);
QY_PIN_OFFSET(TRecProject, stabncall, 14126);
QY_PIN_OFFSET(TRecProject, OnlineLogcall_, 14129);
QY_PIN_OFFSET(TRecProject, OnlineLogpasswort_, 14144);
QY_PIN_OFFSET(TRecProject, OnlineLogletztdatum_, 14178);
QY_PIN_OFFSET(TRecProject, lewidth, 14189);
QY_PIN_OFFSET(TRecProject, qsllabeltypEMailPapier, 14255);
QY_PIN_OFFSET(TRecProject, cexportnormalsent, 14263);
QY_PIN_OFFSET(TRecProject, externautoOnline, 14264);
QY_PIN_OFFSET(TRecProject, externclusternichtschliessenXPress, 14290);
QY_PIN_OFFSET(TRecProject, aktlbmode, 14291);
QY_PIN_OFFSET(TRecProject, exportnachadresse1, 14314);
QY_PIN_OFFSET(TRecProject, exportnachadresse2, 14347);
QY_PIN_OFFSET(TRecProject, stabn60m, 14378);
QY_PIN_OFFSET(TRecProject, exportqslsszuN, 14384);
QY_PIN_OFFSET(TRecProject, LEScaleI, 14391);
QY_PIN_OFFSET(TRecProject, ExternADIFStationCall1, 14394);
QY_PIN_OFFSET(TRecProject, webdbcall_1, 14410);
QY_PIN_OFFSET(TRecProject, webdbexportsent, 14455);
QY_PIN_OFFSET(TRecProject, webdbexportletztdatum, 14470);
QY_PIN_OFFSET(TRecProject, webdbexportProgrammende, 14490);
QY_PIN_OFFSET(TRecProject, webdbexportProgrammendeWann, 14501);
QY_PIN_OFFSET(TRecProject, lotwtqslpw, 14531);
QY_PIN_OFFSET(TRecProject, abweichendesRufzeichen, 14546);
QY_PIN_OFFSET(TRecProject, abweichendeRegnummer, 14555);
QY_PIN_OFFSET(TRecProject, stabcln33c, 14568);
QY_PIN_OFFSET(TRecProject, ExportStationCallsignZusatz, 14574);
QY_PIN_OFFSET(TRecProject, splitterobenunten, 14580);
QY_PIN_OFFSET(TRecProject, nexportft4varasubmode, 14583);
QY_PIN_OFFSET(TRecProject, webdbcall_2, 14614);
QY_PIN_OFFSET(TRecProject, nLEFensterEngStd, 14629);
QY_PIN_OFFSET(TRecProject, webdbcall_3, 14632);
QY_PIN_OFFSET(TRecProject, exportqslcomment4, 14647);
QY_PIN_OFFSET(TRecProject, webdbexportnicht2, 14648);
QY_PIN_OFFSET(TRecProject, dummy, 14668);
QY_PIN_OFFSET(TRecProject, cexporteqslsent_, 14696);
QY_PIN_OFFSET(TRecProject, cexportOnlineLogsent_, 14698);
QY_PIN_OFFSET(TRecProject, LBB, qy::project::kFixedBytes);
