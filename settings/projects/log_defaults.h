#pragma once
// The log defaults TLogVorgabe of a project: the preset values a new QSO
// entry starts from, the per-field flags of the entry window, its fonts,
// colours, tab orders and button settings. Stored byte for byte inside the
// project record. This program reads swlmode and LogEditorLayout_b and
// fills the presets of a new project; every other field is carried through
// unchanged.
//
// Prefixes: "v", "s" and "sl" are per-field and per-button flags of the
// entry window, "am" a preset text; a flag whose name begins with "n" is
// named after the opposite of its setting. A font style byte holds the bits
// 1 bold, 2 italic, 4 underline, 8 strike-out.

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

// The QSO entry record of an older log-book edition, 293 bytes; here the
// preset values of a new entry.
struct TLogBuchY2000 {
  std::int32_t dele;
  vqstring14 amCall;
  vqstring6 lcZus;
  vqstring6 amLOC;
  vqstring6 amLocPref;
  std::int32_t amDatum;
  std::int32_t amUTCf;
  std::int32_t amUTCt;
  Real48 amFreq1_r48;
  Real48 amFreq2_r48;
  vqstring6 amIOTANr;
  vqstring6 amMode;
  vqstring10 amRSTs;
  vqstring10 amRSTr;
  vqstring20 amName;
  vqstring20 amQTH;
  vqstring25 amRemarks_alt;
  char amQSL_w;
  char amQSL_r;
  vqstring10 amSpecial_alt;
  vqstring6 amEigLoc;
  vqstring7 _amRSTWKD;
  vqstring6 amDXCC;
  vqstring2 amWAZ;
  vqstring2 amITU;
  vqstring2 amContinent;
  vqstring10 amMyPwr_alt;
  vqstring15 amMyAnt_alt;
  vqstring15 amMyTRX_alt;
  vqstring2 amState;
  vqstring6 amCountyKZ;
  vqstring6 amWAE;
  std::uint8_t selektiert;
  vqstring6 amSat;
  char amFestDXCC;
  vqstring8 amDOK8;
  std::uint8_t reserved290;
  char reserved291;
  std::uint8_t dummy;
};

struct TLogVorgabe {
  TLogBuchY2000 L_;
  Bool8 NutzeCallBook, SSucheDOK, SSucheIOTA, DatumAuto, UTCfAuto;
  std::uint8_t UTCtOffset;
  vqstring30 Name;
  Bool8 NotizCheck, ZEingabe, ZEingabeStart;
  Bool8 vDatum, vUTC, vEnd, vRSTs, vName, vQTH, vLoc, vQRG1, vQRG2, vMode, vSAT, vDOK, vDIG, vAGCW,
      vMFNo, vExCall, vIOTA, vQSLvia, vEigPWR, vSpecial, vQSLr, vQSLs, vRemarks;
  Bool8 _CtrlCodes, dummy1, _SAT;
  Bool8 srsts, sqrg1, sqrg2, smode, ssat, srem, sspec, sqsls, seigloc, seigant, seigtrx, seigpwr;
  Bool8 vStn, vCBem, vPwr;
  vqstring1 Stationalt;
  Bool8 vState, vCounty, CheckDOK, LocInLog, sDatum, AutoCBook_alt;
  Bool8 slEnde, slNotiz, slKarte, slSat, slLOc, slDatum, slStation, slCBook, slSpeich, slDXCCStat,
      slQSLManag, slLDruck, slDOKStat, slDXCCCQ, slClear;
  Bool8 AutoCBookAdresse_alt, slCallList;
  std::uint8_t DLDOK;
  Bool8 slDXCluster, slRundenSWLF10, slrunden, srstr;
  std::uint8_t notizart;
  vqstring50 fontTextName;
  std::int32_t fonttextsize, fonttextcolor;
  std::uint8_t fonttextstyle;
  vqstring50 fontEingName;
  std::int32_t fontEingsize, fontEingcolor;
  std::uint8_t fontEingstyle;
  vqstring50 fontSchName;
  std::int32_t fontSchsize, fontSchcolor;
  std::uint8_t fontSchstyle;
  vqstring30 satname;
  Bool8 nZusatzfenster_;
  std::uint8_t RectGlobusAz;
  Bool8 swlmode;  // listening-station mode
  Bool8 swleinfach;
  std::int32_t LogEingColor;
  Bool8 nabfrageLoc, cautoselect, sutc;
  vqstring2 Stations_1;
  std::uint8_t LETab;
  Bool8 vLDK, vL1, vL2, vL3, vL4, vL5, vL6;
  Bool8 sL1, sL2, sL3, sL4, sL5, sL6;
  vqstring60 amSpecial_, amMyTRX_, amMyAnt_, amMyPwr_;
  vqstring100 amRemarks_;
  std::uint8_t LogEditorLayout_b;  // field layout of the entry window, 0 to 3
  std::int32_t LogListeColor1;
  Bool8 autoqsl, vRSTr, enterspeichern, automode, plauspruefung, autossb;
  std::uint8_t stattab_;
  Bool8 letabstat, filterpruefung, mode59;
  std::uint8_t tabarray_std[50];
  std::uint8_t tabarray_2[20];
  std::uint8_t tabarray_easy[30];
  std::uint8_t feldtausch_std[20];
  std::uint8_t feldtausch_2[20];
  std::uint8_t feldtausch_easy[20];
  std::uint8_t _dummy[24];
  Bool8 GridMuster;
  vqstring50 fontcnameName;
  std::int32_t fontcnamesize, fontcnamecolor;
  std::uint8_t fontcnamestyle;
  Bool8 LocInLogDL, nCardportal_, UTCfAutoSpeichern, _ohnelethread, fensteraufteilungmin_,
      ohneauffuellen;
  vqstring10 amL1, amL2, amL3, amL4, amL5, amL6;
  Bool8 vm1, vm2, vm3, vm4, vm5, vm6;
  Bool8 mitlfdnr;
  vqstring14 amM1, amM2;
  vqstring14 amExCall;
  Bool8 enableusstate, dxcclandname, Reiter, btnausblendenalt, btneinblendenalt,
      nOptionenLeistesenkrecht, OptionenleisteZeigen;
  std::uint8_t nOptionenleiste[15];
  Bool8 OptionenleisteGruen, schalterklein;
  vqstring10 amL7, amL8, amL9, amL10;
  Bool8 sL7, sL8, sL9, sL10;
  Bool8 vL7, vL8, vL9, vL10, vM7, vM8, vM9, vM10;
  Bool8 DatumDESC, schalterdnlog, calleingabe_sortdxcc;
  vqstring10 amrstszusatz;
  std::uint8_t RSTFeld2, RSTFeld3, RSTFeld4;
  Bool8 NurRST, btnanimiert, btnnausblenden, btneinblenden, ReduziertAnzeigen;
  std::uint8_t keyer_schema;
  vqstring5 keyer_cq;
  std::int32_t letztelfdnr;
  Bool8 nqslinfoanzeigen, nautossbFT4;
  std::uint8_t qsofelderfavoriten[52];  // favourite QSO fields, one byte per column
  Bool8 qsofelderfavoritenTexthint, UTCfAutoCall, EingabebereichColorWeiss,
      nOptionenleisteInfobereich, qsofelderfavoritenInfounten;
  std::int32_t LogListeColor2;
  vqstring10 Stations_2;
  std::uint8_t dummy[25];
};

#pragma pack(pop)

using PLogbuchY2000 = TLogBuchY2000*;

static_assert(sizeof(TLogBuchY2000) == 293);
QY_PIN_OFFSET(TLogBuchY2000, amFreq1_r48, 52);
QY_PIN_OFFSET(TLogBuchY2000, amRemarks_alt, 142);
QY_PIN_OFFSET(TLogBuchY2000, amQSL_w, 168);
QY_PIN_OFFSET(TLogBuchY2000, amEigLoc, 181);
QY_PIN_OFFSET(TLogBuchY2000, amState, 255);
QY_PIN_OFFSET(TLogBuchY2000, amFestDXCC, 280);
QY_PIN_OFFSET(TLogBuchY2000, amDOK8, 281);
QY_PIN_OFFSET(TLogBuchY2000, dummy, 292);

static_assert(sizeof(TLogVorgabe) == 1585);
QY_PIN_OFFSET(TLogVorgabe, NutzeCallBook, 293);
QY_PIN_OFFSET(TLogVorgabe, Name, 299);
QY_PIN_OFFSET(TLogVorgabe, vDatum, 333);
QY_PIN_OFFSET(TLogVorgabe, _CtrlCodes, 356);
QY_PIN_OFFSET(TLogVorgabe, srsts, 359);
QY_PIN_OFFSET(TLogVorgabe, Stationalt, 374);
QY_PIN_OFFSET(TLogVorgabe, slEnde, 382);
QY_PIN_OFFSET(TLogVorgabe, DLDOK, 399);
QY_PIN_OFFSET(TLogVorgabe, notizart, 404);
QY_PIN_OFFSET(TLogVorgabe, fontTextName, 405);
QY_PIN_OFFSET(TLogVorgabe, fontEingName, 465);
QY_PIN_OFFSET(TLogVorgabe, fontSchName, 525);
QY_PIN_OFFSET(TLogVorgabe, satname, 585);
QY_PIN_OFFSET(TLogVorgabe, swlmode, 618);
QY_PIN_OFFSET(TLogVorgabe, Stations_1, 627);
QY_PIN_OFFSET(TLogVorgabe, amSpecial_, 644);
QY_PIN_OFFSET(TLogVorgabe, amRemarks_, 888);
QY_PIN_OFFSET(TLogVorgabe, LogEditorLayout_b, 989);
QY_PIN_OFFSET(TLogVorgabe, tabarray_std, 1004);
QY_PIN_OFFSET(TLogVorgabe, GridMuster, 1188);
QY_PIN_OFFSET(TLogVorgabe, LocInLogDL, 1249);
QY_PIN_OFFSET(TLogVorgabe, amL1, 1255);
QY_PIN_OFFSET(TLogVorgabe, amM1, 1328);
QY_PIN_OFFSET(TLogVorgabe, amExCall, 1358);
QY_PIN_OFFSET(TLogVorgabe, nOptionenleiste, 1380);
QY_PIN_OFFSET(TLogVorgabe, amL7, 1397);
QY_PIN_OFFSET(TLogVorgabe, vL7, 1445);
QY_PIN_OFFSET(TLogVorgabe, amrstszusatz, 1456);
QY_PIN_OFFSET(TLogVorgabe, keyer_cq, 1476);
QY_PIN_OFFSET(TLogVorgabe, letztelfdnr, 1482);
QY_PIN_OFFSET(TLogVorgabe, qsofelderfavoriten, 1488);
QY_PIN_OFFSET(TLogVorgabe, LogListeColor2, 1545);
QY_PIN_OFFSET(TLogVorgabe, Stations_2, 1549);
QY_PIN_OFFSET(TLogVorgabe, dummy, 1560);
