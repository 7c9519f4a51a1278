#pragma once
// The main settings record of the suite, the single row of the table
// "QYSETUP". Every program of the suite reads and writes this row and
// interprets only its own fields, so the layout is a file format byte for
// byte: fields this program does not use are carried through unchanged.
// Flags whose names begin with "n" hold the opposite of their setting, so
// that a zero-filled record means the defaults. Colours are Windows colour
// values (0x00BBGGRR).

#include <cstdint>

#include "foundation/records/call_suffix.h"
#include "foundation/records/record_types.h"

#pragma pack(push, 1)

struct TSetupQy {
  std::int32_t dele;    // deletion mark of the storage engine
  std::int32_t autore;  // record number, assigned by the table on insert
  vqstring255 LogbuchDateiN;
  std::uint8_t spr;
  Bool8 meMaximized;
  std::int16_t meLeft, meTop, meHeight, meWidth;
  Bool8 meGitter, meLineal, meFadenkreuz, meSZeile;
  double meGitterW;
  Bool8 meEFenster, meGitterA;
  vqstring49 reserved288;
  Bool8 meAusrLinks, meAusrHZentriert, meAusrRechts, meAusrOben, meAusrVZentriert, meAusrUnten;
  vqstring100 druckername;
  vqstring255 HGName;  // file name of the background picture
  Bool8 HGNoStretch, HGBenutzer;
  std::int32_t HGColor;             // background of entry windows
  std::int32_t SchriftColor;        // text colour
  std::int32_t UeberschriftColor;   // heading colour
  std::int32_t ListenColor2;        // list background
  std::int32_t ListenSchriftColor;  // list font colour
  TCallSuffix CallSuffixe[9];       // call suffixes 1 to 9
  std::int32_t ProjectNr;           // number of the current log project
  std::uint8_t GrossKlein;          // upper/lower case rule
  std::uint8_t farbenpol1[320];
  std::uint8_t farbenphysBasis1[320];
  std::int32_t farbenindexpolbunt, farbenindexphysbunt, farbenindexdlbunt;
  std::uint8_t farbendl1[320];
  std::int32_t hcpgroesse, hcppgroesse, hcpdgroesse;
  Bool8 nflaggenindxccliste;  // no flags in the DXCC list
  vqstring6 eiglocator;       // own locator
  Bool8 nMitSchatten;         // no shadows
  Bool8 startdl, startprefix, startorte, startgrad, startloc, startitu, startcq, startlh,
      startphys, startpol, startstart;
  std::int32_t UTCDiff;  // hours added to the local clock to get UTC
  Bool8 startklflaggen;
  vqstring255 callbookpfad;
  vqstring30 LabelName;
  Bool8 Uebersichtimmer;
  vqstring14 VRufzeichen;  // own call sign (address data)
  vqstring50 VNName;       // operator name
  vqstring50 VStrasse;
  vqstring50 VOrt;
  vqstring50 VLand;
  vqstring10 VDOK;
  vqstring6 VLocator_alt;
  vqstring2 VWAZ;
  vqstring2 VITU;
  vqstring50 VEMail;
  vqstring100 Vwww;
  vqstring14 VQSLManager;
  vqstring14 VExCall1, VExCall2, VExCall3, VExCall4;  // former call signs
  vqstring20 VMitglied1, VMitglied2, VMitglied3, VMitglied4, VMitglied5;  // member numbers
  vqstring25 VStation1, VStation2, VStation3;  // station descriptions
  std::int32_t DesktopColor_;  // main background colour
  std::int32_t MenueColor;
  Bool8 nAnimFlagge;  // no flag animation
  Bool8 nAnimPos;     // no position animation
  Bool8 cwton;
  std::uint8_t AnzNachkomma;  // frequency decimals
  vqstring200 TesslabelPfad, AutobackupPfad;
  Bool8 autobackup_alt, nutzetesslabel, startprefixunten, startgradunten, startlocunten,
      startlhunten, startphysunten, startpolunten, startstartunten, startphysmitte, startpolmitte,
      startstartmitte, startgraylinemitte, _merken, _fragemerken, _NMenueAnimation;
  vqstring20 SWLNr;       // listener number
  std::int32_t LocalDiff;  // hours added to the clock for local time
  Bool8 nFrageAutobackup, nstartortealle;
  vqstring200 TessmapPfad;
  Bool8 nutzetessmap;
  vqstring14 EigCallContestfreeware;  // own call sign of the contest programs
  std::uint8_t StartBildnralt;
  std::int32_t StartBilddatum;
  vqstring30 LastSat;
  std::int32_t lexleft, lextop, lexheight, lexwidth;  // lexicon window
  std::uint8_t lexstate;
  std::int32_t FStatBestaetigt;  // statistics colour of confirmed entries
  std::int32_t FStatgearbeitet;  // statistics colour of worked entries
  Bool8 startrectangularunten, startglobusunten, startazimutalunten;
  std::int32_t FarbeHintergrundGlobus;
  std::uint8_t FarbeHintergrundGlobusDa;
  Bool8 ZeigeLBName;
  Bool8 nAnpassungMonitor;
  Bool8 nZeigeOrvolex;  // lexicon window not shown
  std::int16_t HauptWinTopNormal;
  std::int16_t HauptWinLeftNormal;
  std::uint16_t HauptWinState;
  std::uint16_t HauptWinWidth;
  std::uint16_t HauptWinHeight;
  Bool8 GlobusAnimieren;
  char LastQSLsentExport;
  Bool8 StartMitEditor;
  std::uint8_t EigBild;
  char LastQSLsentDruck;
  char QSLsentAutoQSL;
  Bool8 CallInQSO;
  Bool8 gespeichert;
  std::int32_t Listencolor1;
  std::int32_t meHGFarbe;
  Bool8 meDruckrand;
  Bool8 utcauto;  // UTC offset taken from the system time zone
  vqstring3 vldk;
  std::int32_t DesktopColorQY5;
  std::uint8_t LayoutQy5_;
  Bool8 startgrayline;
  char LastQSLsentEMail;
  std::uint8_t dummy[4];
};

#pragma pack(pop)

static_assert(sizeof(TSetupQy) == 3530);
QY_PIN_OFFSET(TSetupQy, autore, 4);
QY_PIN_OFFSET(TSetupQy, LogbuchDateiN, 8);
QY_PIN_OFFSET(TSetupQy, spr, 264);
QY_PIN_OFFSET(TSetupQy, meLeft, 266);
QY_PIN_OFFSET(TSetupQy, meGitter, 274);
QY_PIN_OFFSET(TSetupQy, meGitterW, 278);
QY_PIN_OFFSET(TSetupQy, meEFenster, 286);
QY_PIN_OFFSET(TSetupQy, reserved288, 288);
QY_PIN_OFFSET(TSetupQy, meAusrLinks, 338);
QY_PIN_OFFSET(TSetupQy, druckername, 344);
QY_PIN_OFFSET(TSetupQy, HGName, 445);
QY_PIN_OFFSET(TSetupQy, HGNoStretch, 701);
QY_PIN_OFFSET(TSetupQy, HGColor, 703);
QY_PIN_OFFSET(TSetupQy, SchriftColor, 707);
QY_PIN_OFFSET(TSetupQy, UeberschriftColor, 711);
QY_PIN_OFFSET(TSetupQy, ListenColor2, 715);
QY_PIN_OFFSET(TSetupQy, ListenSchriftColor, 719);
QY_PIN_OFFSET(TSetupQy, CallSuffixe, 723);
QY_PIN_OFFSET(TSetupQy, ProjectNr, 786);
QY_PIN_OFFSET(TSetupQy, GrossKlein, 790);
QY_PIN_OFFSET(TSetupQy, farbenpol1, 791);
QY_PIN_OFFSET(TSetupQy, farbenphysBasis1, 1111);
QY_PIN_OFFSET(TSetupQy, farbenindexpolbunt, 1431);
QY_PIN_OFFSET(TSetupQy, farbendl1, 1443);
QY_PIN_OFFSET(TSetupQy, hcpgroesse, 1763);
QY_PIN_OFFSET(TSetupQy, nflaggenindxccliste, 1775);
QY_PIN_OFFSET(TSetupQy, eiglocator, 1776);
QY_PIN_OFFSET(TSetupQy, nMitSchatten, 1783);
QY_PIN_OFFSET(TSetupQy, startdl, 1784);
QY_PIN_OFFSET(TSetupQy, UTCDiff, 1795);
QY_PIN_OFFSET(TSetupQy, startklflaggen, 1799);
QY_PIN_OFFSET(TSetupQy, callbookpfad, 1800);
QY_PIN_OFFSET(TSetupQy, LabelName, 2056);
QY_PIN_OFFSET(TSetupQy, Uebersichtimmer, 2087);
QY_PIN_OFFSET(TSetupQy, VRufzeichen, 2088);
QY_PIN_OFFSET(TSetupQy, VNName, 2103);
QY_PIN_OFFSET(TSetupQy, VStrasse, 2154);
QY_PIN_OFFSET(TSetupQy, VOrt, 2205);
QY_PIN_OFFSET(TSetupQy, VLand, 2256);
QY_PIN_OFFSET(TSetupQy, VDOK, 2307);
QY_PIN_OFFSET(TSetupQy, VLocator_alt, 2318);
QY_PIN_OFFSET(TSetupQy, VWAZ, 2325);
QY_PIN_OFFSET(TSetupQy, VITU, 2328);
QY_PIN_OFFSET(TSetupQy, VEMail, 2331);
QY_PIN_OFFSET(TSetupQy, Vwww, 2382);
QY_PIN_OFFSET(TSetupQy, VQSLManager, 2483);
QY_PIN_OFFSET(TSetupQy, VExCall1, 2498);
QY_PIN_OFFSET(TSetupQy, VMitglied1, 2558);
QY_PIN_OFFSET(TSetupQy, VStation1, 2663);
QY_PIN_OFFSET(TSetupQy, DesktopColor_, 2741);
QY_PIN_OFFSET(TSetupQy, MenueColor, 2745);
QY_PIN_OFFSET(TSetupQy, nAnimFlagge, 2749);
QY_PIN_OFFSET(TSetupQy, nAnimPos, 2750);
QY_PIN_OFFSET(TSetupQy, cwton, 2751);
QY_PIN_OFFSET(TSetupQy, AnzNachkomma, 2752);
QY_PIN_OFFSET(TSetupQy, TesslabelPfad, 2753);
QY_PIN_OFFSET(TSetupQy, autobackup_alt, 3155);
QY_PIN_OFFSET(TSetupQy, SWLNr, 3171);
QY_PIN_OFFSET(TSetupQy, LocalDiff, 3192);
QY_PIN_OFFSET(TSetupQy, nFrageAutobackup, 3196);
QY_PIN_OFFSET(TSetupQy, TessmapPfad, 3198);
QY_PIN_OFFSET(TSetupQy, nutzetessmap, 3399);
QY_PIN_OFFSET(TSetupQy, EigCallContestfreeware, 3400);
QY_PIN_OFFSET(TSetupQy, StartBildnralt, 3415);
QY_PIN_OFFSET(TSetupQy, StartBilddatum, 3416);
QY_PIN_OFFSET(TSetupQy, LastSat, 3420);
QY_PIN_OFFSET(TSetupQy, lexleft, 3451);
QY_PIN_OFFSET(TSetupQy, lexstate, 3467);
QY_PIN_OFFSET(TSetupQy, FStatBestaetigt, 3468);
QY_PIN_OFFSET(TSetupQy, FStatgearbeitet, 3472);
QY_PIN_OFFSET(TSetupQy, startrectangularunten, 3476);
QY_PIN_OFFSET(TSetupQy, FarbeHintergrundGlobus, 3479);
QY_PIN_OFFSET(TSetupQy, FarbeHintergrundGlobusDa, 3483);
QY_PIN_OFFSET(TSetupQy, ZeigeLBName, 3484);
QY_PIN_OFFSET(TSetupQy, nZeigeOrvolex, 3486);
QY_PIN_OFFSET(TSetupQy, HauptWinTopNormal, 3487);
QY_PIN_OFFSET(TSetupQy, HauptWinState, 3491);
QY_PIN_OFFSET(TSetupQy, HauptWinHeight, 3495);
QY_PIN_OFFSET(TSetupQy, GlobusAnimieren, 3497);
QY_PIN_OFFSET(TSetupQy, LastQSLsentExport, 3498);
QY_PIN_OFFSET(TSetupQy, EigBild, 3500);
QY_PIN_OFFSET(TSetupQy, QSLsentAutoQSL, 3502);
QY_PIN_OFFSET(TSetupQy, gespeichert, 3504);
QY_PIN_OFFSET(TSetupQy, Listencolor1, 3505);
QY_PIN_OFFSET(TSetupQy, meHGFarbe, 3509);
QY_PIN_OFFSET(TSetupQy, meDruckrand, 3513);
QY_PIN_OFFSET(TSetupQy, utcauto, 3514);
QY_PIN_OFFSET(TSetupQy, vldk, 3515);
QY_PIN_OFFSET(TSetupQy, DesktopColorQY5, 3519);
QY_PIN_OFFSET(TSetupQy, LayoutQy5_, 3523);
QY_PIN_OFFSET(TSetupQy, startgrayline, 3524);
QY_PIN_OFFSET(TSetupQy, LastQSLsentEMail, 3525);
QY_PIN_OFFSET(TSetupQy, dummy, 3526);
