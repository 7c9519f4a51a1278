#pragma once
// The two plain records through which the contest configuration controller
// and its form exchange every value, and the entry of the controller's
// error list. The controller fills the records, the form shows them and
// reads them back; neither record is stored as it is.
//
// Field names end in _s (text), _c (checked), _e (enabled), _v (visible),
// _i (number), _ts (string list), _notv (hidden) and _b (flag). A default
// record is the empty one: texts and lists empty, flags false, numbers 0.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "foundation/records/one_based_array.h"

// Everything the main part of the configuration form shows.
struct TEingContStdCtrlRec {
  QString eCall_s;  // own call sign, without suffix
  bool eCall_e = false;
  QString eSWL_s;   // own listener number
  QString eName_s;  // name of the contest log
  QString ecname_s;  // operator's name
  QString estrasse_s;
  QString eplz_s;
  QString eort_s;
  QString eLand_s;
  QString eemail_s;
  QString eLoc_s;    // own locator
  QString edok_s;    // own exchange region (DOK, LDK, zone, island, canton ...)
  QString leDOK_s;   // caption of that field
  QString edatumvon_s, ezeitvon_s;  // contest start, "dd.mm.yyyy" and "hh:mm"
  QString edatumbis_s, ezeitbis_s;  // contest end
  QString eqslw_s, eqslr_s;  // one-character presets for QSL sent and received
  bool edatumauto_c = false, ezeitauto_c = false;  // the log window fills date, time
  bool eaktrsts_c = false, eaktrstr_c = false;     // the RSTs are not preset
  bool eBandauto_c = false;  // the log window sets the band by the time
  bool eDatumauto_e = false, ezeitauto_e = false, ebandauto_e = false;
  bool ebandauto_v = false;
  bool eaktrsts_e = false, eaktrstr_e = false;
  bool cPrefixmenue_c = false;  // ask when a call fits several DXCC entities
  bool crstsnichtsperren_c = false;  // the RST fields are not locked
  bool cdoppelqso_c = false;  // duplicates that do not count are still logged
  bool cwebabfrageLoc_c = false, cwebabfrageName_c = false;
  bool cwebabfrageLoc_v = false, cwebabfrageName_v = false;
  bool clfdnummerauto_c = false;  // the next running number is chosen automatically
  bool groupProgramm_notv = false;
  bool rZeitOrt_c = false, rZeitUTC_c = false;  // the computer clock runs on local time, on UTC
  bool grouputc_notv = false;
  bool memoimportdatei_v = false;
  int memoimportdatei_left = 0, memoimportdatei_top = 0;
  QString memoimportdatei_datei;
  QString btnstart_s;  // caption of the start button
  bool eCallSuffix_v = false, lCallSuffix_v = false;
  QString eCallsuffix_s;
  bool eTeilnahmeart_e = false;  // the participation kind may still be chosen
  int eTeilnahmeart_i = 0;       // index into eTeilnahmeart_ts; -1 none
  QStringList eTeilnahmeart_ts;  // names of the contest's categories
  // Band columns 1 to 7: QSOs, multipliers, points.
  qy::OneBasedArray<QString, 7> leQSO_s;
  qy::OneBasedArray<QString, 7> leMulti_s;
  qy::OneBasedArray<QString, 7> lePunkte_s;
  bool KeineMultis = false;         // the contest has no multiplier kind
  bool KeineMultisProBand = false;  // multipliers are not counted per band
  bool KeinePunkte = false, KeineQSOs = false;  // the multipliers are the points
  QString lpunktegesamt_s, lpunktetotal_s, lMultitotal_s, lQSOtotal_s;
  bool lpunktegesamt_v = false, lpunktetotal_v = false;
  bool grouputc_e = false, rzeitort_e = false, rzeitutc_e = false;
  bool clfdnummerauto_v = false;
  QString elfdnummer_s;  // next running number when not automatic
  std::uint8_t moduslive = 0;  // 0 own settings, 1 QSOs typed live, 2 entered afterwards
  // VHF contest.
  bool checkdok_b = false;  // the exchange is a DOK
  int punktepkm_i = 0;      // points per kilometre
  bool locmulti_b = false;  // locator squares count as multipliers
  QStringList tsukwbaender;  // band names for the band choice, "MIXED" first
  QString eband_s;
  bool eeinmann_b = false;  // single operator
  QString lgrossfeldcaption_s, lgrossfeld_s, llaender_s, lpunkteqso_s, lverbindungen_s, lodx_s,
      lgesamtentfernung_s, lgesamtpunkte_s;
  bool btnDruck_v = false, btnStart_v = false;  // output and start button shown
  bool nmeldungenunterdruecken_b = false;  // a message window on duplicate QSOs
};

// The contest-specific extras: at most one of them is shown.
struct TEingContStdCtrlZusatzRec {
  bool GroupFrage_v = false;  // yes/no question
  QString GroupFrage_s;
  bool eHMja_v = false, eHMnein_v = false, eHMja_c = false, eHMnein_c = false;
  bool GroupZusatz_v = false;  // number field
  QString label4_s;             // text of the yes/no question
  QString label15_s, label16_s;  // two caption lines of the number field
  QString ejahre_s;              // the number field's text
  bool GroupZusatz3_v = false;  // station text
  QString GroupZusatz3_s;
  QString memogroupzusatz3_datei;  // path of the station text file
  QString memogroupzusatz3_s;      // station text, lines separated by line breaks
  bool checkboxgroupzusatz3_v = false;
  bool mitRST = false;  // the RST flags below pass through the form
  bool eaktrsts_v = false, eaktrstr_v = false, crstsnichtsperren_v = false;
  bool eaktrsts_c = false, eaktrstr_c = false, crstsnichtsperren_c = false;
  int ejahre_zlaenge = 0;  // maximum length of the number field, 0 unchanged
  bool GroupZusatz2_v = false;  // three grouping options
  bool rZusatz21_c = false, rZusatz22_c = false, rZusatz23_c = false;
  bool GroupboxDatum_v = false;  // licence date
  QString eLizDatum_s;           // "dd.mm.yyyy"
  bool checkboxgroupzusatz3_c = false, checkboxgroupzusatz3_2_c = false,
       checkboxgroupzusatz3_2_v = false;
  bool lgroupzusatz3_v = false, egroupzusatz3_v = false;
  QString lgroupzusatz3_s, egroupzusatz3_s;
  bool rZusatz23_v = false, label12_v = false, label13_v = false;
  QString rZusatz21_s, rZusatz22_s, rZusatz23_s;
  bool MitDOK = false;  // leDOK_s replaces the region caption of the main part
  QString leDOK_s;
  // VHF station.
  QString ukw_trx_s, ukw_pwr_s, ukw_ant_s;
  int ukw_hoehegrund_i = 0, ukw_hoehenn_i = 0;
  bool lhinweiscabrillo_v = false;
};

// One entry of the error list of the input checks.
struct TFehlerRec {
  QString c;             // name of the form's control to mark
  QString s;             // the field's caption in the message
  bool abbruch = false;  // the entry blocks the action
};
