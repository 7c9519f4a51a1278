/*
 * Describes, byte for byte, two fixed-size settings records of 2296 and 5265 bytes, so that a
 * stored row and its struct have the same shape. Packing of 1 removes all padding: a field starts
 * where the one before it ends, and its offset is the sum of the sizes before it. Both records
 * open with the same two storage engine fields and close with a byte block that fills them to
 * their full length. The checks after the structs stop the build when a size or a pinned offset
 * moves. Any edit must therefore keep widths and order, or existing rows would be read shifted.
 */
#pragma once
// The settings records of the label program (table "ORVOPSETP") and of the
// atlas program (table "KVSETUP") of the suite. They share the settings
// database with this program, which interprets none of their fields: the
// layouts are kept so that the database has one definition of every table it
// holds, and any bytes read are written back unchanged. Fields that are
// short strings in the other programs but opaque here are byte blocks.

#include <cstdint>

#include "foundation/records/record_types.h"

#pragma pack(push, 1)

// A vqstringN takes N + 1 bytes: Label_EMailHGbildname fills 8 to 263, so LabelName starts at 264.
// A Bool8 takes one byte. Byte blocks that stand in for short strings keep the same width, so
// druckername with 101 bytes here matches the vqstring100 of that name in TSetupTm.
struct TSetupTl {
  std::int32_t dele;    // deletion mark of the storage engine
  std::int32_t autore;  // record number, assigned by the table on insert
  vqstring255 Label_EMailHGbildname;
  std::uint8_t LabelName[31];
  // From here to ListenSchriftColor the 459 bytes follow the same order and widths as in TSetupTm,
  // but lie 31 bytes further on because LabelName comes first. HGName, for example, is at 476 here
  // and at 445 there, so one set of offsets cannot serve both records.
  std::uint8_t spr;
  Bool8 meMaximized;
  std::int16_t meLeft, meTop, meHeight, meWidth;
  Bool8 meGitter, meLineal, meFadenkreuz, meSZeile;
  // This double lies at offset 309, which is not a multiple of 8. Copy it by value; an ordinary
  // double pointer or reference to it would be misaligned.
  double meGitterW;
  Bool8 meEFenster, meGitterA;
  // The number in the name is the offset of the block. It fills 319 to 368, and without it
  // meAusrLinks and all that follows would move down by 50 bytes.
  std::uint8_t reserved319[50];
  Bool8 meAusrLinks, meAusrHZentriert, meAusrRechts, meAusrOben, meAusrVZentriert, meAusrUnten;
  std::uint8_t druckername[101];
  vqstring255 HGName;
  Bool8 HGNoStretch, HGBenutzer;
  std::int32_t HGColor, SchriftColor, UeberschriftColor, ListenColor, ListenSchriftColor;
  Bool8 Uebersichtimmer;
  // This string takes 15 bytes, 755 to 769. The blocks after it run without a gap up to the end of
  // VStation3 at 1407, so a change of one width moves every later field of the record.
  vqstring14 VRufzeichen;
  std::uint8_t VName[51];
  std::uint8_t VStrasse[51];
  std::uint8_t VOrt[51];
  std::uint8_t VLand[51];
  std::uint8_t VDOK[11];
  std::uint8_t EigLocator[7];
  std::uint8_t VWAZ[3];
  std::uint8_t VITU[3];
  std::uint8_t VEMail[51];
  std::uint8_t Vwww[101];
  std::uint8_t VQSLManager[15];
  std::uint8_t VExCall1[15];
  std::uint8_t VExCall2[15];
  std::uint8_t VExCall3[15];
  std::uint8_t VExCall4[15];
  std::uint8_t VMitglied1[21];
  std::uint8_t VMitglied2[21];
  std::uint8_t VMitglied3[21];
  std::uint8_t VMitglied4[21];
  std::uint8_t VMitglied5[21];
  std::uint8_t VStation1[26];
  std::uint8_t VStation2[26];
  std::uint8_t VStation3[26];
  std::int32_t VersatzH_alt, VersatzV_alt, meHGFarbe;
  vqstring255 pfadho;
  Bool8 ohneundo;
  std::uint8_t ausricht_alt;
  Bool8 druck90grad;
  std::uint8_t listview;
  Bool8 hwMaximized;
  std::int16_t hwLeftNormal, hwTopNormal, hwHeight, hwWidth;
  char LastQSLsentDruck, QSLversenden;
  Bool8 ntl3kompatibel, meDruckrand;
  // The seven backup fields add up to 44 bytes (4 + 4 + 1 + 16 + 4 + 4 + 11), from 1693 to 1736.
  std::uint8_t backupZeitsteuerung[4];
  std::uint8_t backupPacken[4];
  Bool8 backupautonuraktLog;
  std::uint8_t backupZeitsteuerungLDate[16];
  std::uint8_t backupUnterverzeichnis[4];
  std::uint8_t backupVerzeichnisseloeschen[4];
  std::uint8_t backupautolastpfad[11];
  // The filter is stored by column, not by condition: four field numbers, four operators, then
  // four values of 21 bytes. Only-condition 1 is therefore spread over offsets 1737, 1741 and
  // 1745, and condition 2 over 1738, 1742 and 1766.
  std::int8_t auswFeldnur1, auswFeldnur2, auswFeldnur3, auswFeldnur4;
  std::int8_t auswOpnur1, auswOpnur2, auswOpnur3, auswOpnur4;
  std::uint8_t auswWertnur1[21];
  std::uint8_t auswWertnur2[21];
  std::uint8_t auswWertnur3[21];
  std::uint8_t auswWertnur4[21];
  // The not-conditions repeat the 92-byte pattern of the only-conditions (4 + 4 + 84), so each
  // field here lies 92 bytes after its counterpart: auswFeldnicht1 is at 1829, auswFeldnur1 at
  // 1737.
  std::int8_t auswFeldnicht1, auswFeldnicht2, auswFeldnicht3, auswFeldnicht4;
  std::int8_t auswOpnicht1, auswOpnicht2, auswOpnicht3, auswOpnicht4;
  std::uint8_t auswWertnicht1[21];
  std::uint8_t auswWertnicht2[21];
  std::uint8_t auswWertnicht3[21];
  std::uint8_t auswWertnicht4[21];
  std::int32_t UpdLetztUpd_, UpdLetztVorlagen, UpdLetztPrefix, UpdLetztHilfe;
  Bool8 UpdDownloadUpd, UpdDownloadVorlagen, UpdDownloadPrefix, UpdDownloadHilfe, UpdMonat;
  std::uint8_t sQSLversendenDruck[21];
  std::uint8_t MEAbfrageBeiStart;
  Bool8 nMitAutoDSNummer;
  // This value stands apart from the other UpdLetzt fields, which fill 1921 to 1936. Moving it up
  // to them would shift everything between.
  std::int32_t UpdLetztUpdBeta;
  std::uint8_t reserved1969[24];
  std::uint16_t Hwstate;
  Bool8 nhttps_alle, updatebereitinfo;
  std::int16_t DatenschutzNr;
  Bool8 nLabelRSTrErsetzung, nQSLVorschlag, Update_KeinNeustart, Update_GleichUebersicht,
      Update_ReleaseInfoGross;
  std::int16_t HauptWinTopMax, HauptWinLeftMax;
  // The three nichtbenutzt flags hold their bytes so that Rechts_MinMax stays at 2012.
  Bool8 Rechts_Expertenmodus, nichtbenutzt1, nichtbenutzt2, nichtbenutzt3;
  std::uint8_t Rechts_MinMax;
  std::int32_t Update_Exeneugroesse;
  char LastQSLsentEMail;
  // Seven bytes here, against 21 for sQSLversendenDruck, so the two cannot be copied into each
  // other as whole blocks.
  vqstring6 sQSLversendenEMail;
  Bool8 nLabel_AnsichtListe, Label_DruckInBloecken, nLabel_PlatzhalterBlau;
  // Fills the record from 2028 to 2295. A field placed here must shorten the block by its own
  // size: an int32 at 2028 leaves 264 bytes from 2032, and the total stays 2296. The programs that
  // share the table would need the same change.
  std::uint8_t dummy[268];
};

// The field names often match those of TSetupTl, but types, order and offsets differ after the
// common run that ends at 722. Copy between the two records by field, not by block.
struct TSetupTm {
  std::int32_t dele;    // deletion mark of the storage engine
  std::int32_t autore;  // record number, assigned by the table on insert
  vqstring255 LogbuchDateiN;
  std::uint8_t spr;
  Bool8 meMaximized;
  std::int16_t meLeft, meTop, meHeight, meWidth;
  Bool8 meGitter, meLineal, meFadenkreuz, meSZeile;
  double meGitterW;
  Bool8 meEFenster, meGitterA;
  // Takes the same 50 bytes as reserved319 in TSetupTl, 288 to 337, though it is declared as a
  // string here.
  vqstring49 reserved288;
  Bool8 meAusrLinks, meAusrHZentriert, meAusrRechts, meAusrOben, meAusrVZentriert, meAusrUnten;
  vqstring100 druckername;
  vqstring255 HGName;
  Bool8 HGNoStretch, HGBenutzer;
  std::int32_t HGColor, SchriftColor, UeberschriftColor, ListenColor, ListenSchriftColor;
  std::uint8_t CallSuffixe[63];
  std::int32_t ProjectNr;
  std::uint8_t GrossKlein;
  // The numbered colour blocks are not adjacent: farbenpol1 has 320 bytes at 791, while farbenpol2
  // has 160 at 3564. They cannot be merged into one array without moving the fields between them.
  std::uint8_t farbenpol1[320];
  std::uint8_t farbenphysBasis1[320];
  // These three indexes are 32 bits wide, while those ending in Nacht and Kontrast further down
  // are single bytes. Code that treats them alike must convert them one by one.
  std::int32_t farbenindexpolbunt, farbenindexphysbunt, farbenindexdlbunt;
  std::uint8_t farbendl1[320];
  std::int32_t hcpgroesse, hcppgroesse, hcpdgroesse;
  Bool8 nflaggenindxccliste;
  vqstring6 eiglocator;
  // Twelve one-byte flags from 1783 to 1794; UTCDiff follows at once, at the unaligned offset
  // 1795.
  Bool8 nMitSchatten, startdl, startprefix, startorte, startgrad, startloc, startitu, startcq,
      startlh, startphys, startpol, startstart;
  std::int32_t UTCDiff;
  Bool8 startklflaggen;
  vqstring255 callbookpfad;
  Bool8 nstartortealle;
  std::int32_t FarbeLocBestaetigt, FarbeLocGearbeitet;
  Bool8 LocNurUmranden;
  std::int32_t FarbeHintergrundGlobus;
  std::uint8_t FarbeHintergrundGlobusDa;
  Bool8 DF_animiert;
  std::uint8_t DF_Typ;
  std::int32_t DF_Farbe, DF_RandFarbe, DF_Schriftfarbe;
  vqstring20 DF_Schriftname;
  std::int16_t DF_Schriftgroesse, DF_breite, DF_hoehe;
  Bool8 DF_anpassen, DF_schattiert;
  std::uint8_t farbenphysBasis2[480];
  std::uint8_t LogSpalten[104];
  vqstring255 PfadQY;
  std::int32_t websplitter2, websplitter3, websplitter4;
  Bool8 nwebauto1, nwebauto2, nwebauto3, nwebauto4, nPrefixInteraktiv;
  // Seven values of 4 bytes, 2971 to 2998. Their order is not that of TSetupTl, where
  // UpdLetztVorlagen comes second and UpdLetztUpdBeta lies apart, so a block copy would mix them
  // up.
  std::int32_t UpdLetztUpd_, UpdLetztUpdBeta, UpdLetztCall, UpdLetztPrefix, UpdLetztHilfe,
      UpdLetztBildertausch, UpdLetztIOTA;
  std::int16_t HauptWinTopNormal, HauptWinLeftNormal, HauptWinState, HauptWinWidth, HauptWinHeight;
  vqstring23 reserved3009;
  vqstring19 UpdLetztCallAendDatum;
  Bool8 FotoKomplettEinlesen;
  std::uint8_t appClusterDXAlarmWWV;
  // Eighteen flags, one byte each, from 3055 to 3072. Their order is the stored order, so a flag
  // added in the middle would give the later ones their neighbours' values.
  Bool8 appcluster160, appCluster80, appCluster60, appCluster40, appCluster30, appCluster20,
      appCluster17, appCluster15, appCluster12, appCluster10, appCluster6, appCluster4, appCluster2,
      appCluster70c, appCluster23c, appCluster13c, appCluster9c, appCluster3c;
  std::uint8_t apphoehenanpassung, appLocatorSensorMode, appAudioCluster, appAudioLex, appAudioQSO,
      appAudioClusterVoice;
  // appCluster6c stands apart from the other appCluster flags, at 3081. Joining it to them would
  // shift the eight bytes between.
  Bool8 appClusterHintergrund, appClusterHintergrundAudio, appCluster6c, appinitialisiert;
  std::uint8_t appSchriftgroesse;
  Bool8 appnQSODatumAuto, appnQSOZeitauto, appQSOSWL, appnQSOModeAnpassung, appnQSOLocPref,
      appnQSORSTAnpassung;
  vqstring3 appQSOQSLs;
  // Each line takes 51 bytes, so the four start at 3094, 3145, 3196 and 3247.
  vqstring50 appQSLZeile1, appQSLZeile2, appQSLZeile3, appQSLZeile4;
  std::uint8_t appQSLLayout;
  vqstring50 appName, appStrasse, appOrt, appLand;
  Bool8 nstart3d, appQSOHistoryFixieren, napplog;
  std::int32_t AppQYLog;
  Bool8 AppLadenStatistik, AppLadenCallListe;
  vqstring8 AppDatum;
  Bool8 nhttps_alle, updatebereitinfo;
  std::int16_t DatenschutzNr;
  Bool8 Webabfragen, nNavigationskarte;
  std::int32_t FStatBestaetigt, FStatgearbeitet, Karte_FarbenNeutral_Festland_;
  Bool8 Karte_FarbenNeutral_Wassertransparent;
  std::int32_t Karte_FarbenNeutral_Wasser_, Karte_FarbenNeutral_Orte_,
      Karte_FarbenNeutral_Ortsnamen_;
  Bool8 Karte_FarbenNeutral_Umrisse, Karte_FarbenPhysis_Wassertransparent,
      Karte_FarbenPolitisch_Wassertransparent, Karte_FarbenDL_Wassertransparent,
      Karte_Locatorfett;
  std::uint8_t Karte_Schriftgroesse, farbenindexpolNacht, farbenindexphysNacht, farbenindexdlNacht,
      farbenindexpolKontrast, farbenindexphysKontrast, farbenindexdlKontrast;
  std::uint8_t farbenpol2[160];
  std::uint8_t farbendl2[160];
  // Five groups of three, each in the order bunt, Nacht, Kontrast. Counting groups and variants
  // from 0, an offset is 3884 + 4 * (3 * group + variant): FarbeNeutralStadt_Nacht is group 2,
  // variant 1, and lies at 3912.
  std::int32_t FarbeNeutralFestland_bunt, FarbeNeutralFestland_Nacht,
      FarbeNeutralFestland_Kontrast, FarbeNeutralWasser_bunt, FarbeNeutralWasser_Nacht,
      FarbeNeutralWasser_Kontrast, FarbeNeutralStadt_bunt, FarbeNeutralStadt_Nacht,
      FarbeNeutralStadt_Kontrast, FarbeNeutralOrtsnamen_bunt, FarbeNeutralOrtsnamen_Nacht,
      FarbeNeutralOrtsnamen_Kontrast, FarbeNeutralLoc_bunt, FarbeNeutralLoc_Nacht,
      FarbeNeutralLoc_Kontrast;
  Bool8 Update_KeinNeustart, Update_GleichUebersicht, Update_ReleaseInfoGross,
      Update_KeineCalldaten, Update_KeineDXCCFotos;
  std::int16_t HauptWinTopMax, HauptWinLeftMax;
  Bool8 Karte_KleineKreise, Rechts_Expertenmodus, nichtbenutzt1, nichtbenutzt2, nichtbenutzt3,
      nichtbenutzt4, nichtbenutzt5, Edge, nKarte_ZoomSchalterAnzeigen,
      nKarte_DetailSchalterAnzeigen, nKarte_KoordinatenAnzeigen, Karte_StatKreiseVoll;
  std::uint8_t Karte_StatKreiseGroesse, Rechts_MinMax;
  std::int32_t Update_Exeneugroesse;
  std::uint8_t farbenphysZusatz[160];
  Bool8 Karte_Schriftunterlegung;
  // Fills 4132 to 5264; as in TSetupTl, a field carved out of it must shorten it by the same
  // number of bytes.
  std::uint8_t dummy[1133];
};

#pragma pack(pop)

// The size check guards the end of the record and the pins its inner places. For fields declared
// together only the first is pinned, and the next pin confirms their total width: meLeft at 297
// and meGitter at 305 leave room for exactly four 16-bit values. The order inside such a group
// rests on the declaration alone.
static_assert(sizeof(TSetupTl) == 2296);
QY_PIN_OFFSET(TSetupTl, Label_EMailHGbildname, 8);
QY_PIN_OFFSET(TSetupTl, LabelName, 264);
QY_PIN_OFFSET(TSetupTl, spr, 295);
QY_PIN_OFFSET(TSetupTl, meMaximized, 296);
QY_PIN_OFFSET(TSetupTl, meLeft, 297);
QY_PIN_OFFSET(TSetupTl, meGitter, 305);
QY_PIN_OFFSET(TSetupTl, meGitterW, 309);
QY_PIN_OFFSET(TSetupTl, meEFenster, 317);
QY_PIN_OFFSET(TSetupTl, reserved319, 319);
QY_PIN_OFFSET(TSetupTl, meAusrLinks, 369);
QY_PIN_OFFSET(TSetupTl, druckername, 375);
QY_PIN_OFFSET(TSetupTl, HGName, 476);
QY_PIN_OFFSET(TSetupTl, HGNoStretch, 732);
QY_PIN_OFFSET(TSetupTl, HGColor, 734);
QY_PIN_OFFSET(TSetupTl, Uebersichtimmer, 754);
QY_PIN_OFFSET(TSetupTl, VRufzeichen, 755);
QY_PIN_OFFSET(TSetupTl, VName, 770);
QY_PIN_OFFSET(TSetupTl, VStrasse, 821);
QY_PIN_OFFSET(TSetupTl, VOrt, 872);
QY_PIN_OFFSET(TSetupTl, VLand, 923);
QY_PIN_OFFSET(TSetupTl, VDOK, 974);
QY_PIN_OFFSET(TSetupTl, EigLocator, 985);
QY_PIN_OFFSET(TSetupTl, VWAZ, 992);
QY_PIN_OFFSET(TSetupTl, VITU, 995);
QY_PIN_OFFSET(TSetupTl, VEMail, 998);
QY_PIN_OFFSET(TSetupTl, Vwww, 1049);
QY_PIN_OFFSET(TSetupTl, VQSLManager, 1150);
QY_PIN_OFFSET(TSetupTl, VExCall1, 1165);
QY_PIN_OFFSET(TSetupTl, VExCall2, 1180);
QY_PIN_OFFSET(TSetupTl, VExCall3, 1195);
QY_PIN_OFFSET(TSetupTl, VExCall4, 1210);
QY_PIN_OFFSET(TSetupTl, VMitglied1, 1225);
QY_PIN_OFFSET(TSetupTl, VMitglied2, 1246);
QY_PIN_OFFSET(TSetupTl, VMitglied3, 1267);
QY_PIN_OFFSET(TSetupTl, VMitglied4, 1288);
QY_PIN_OFFSET(TSetupTl, VMitglied5, 1309);
QY_PIN_OFFSET(TSetupTl, VStation1, 1330);
QY_PIN_OFFSET(TSetupTl, VStation2, 1356);
QY_PIN_OFFSET(TSetupTl, VStation3, 1382);
QY_PIN_OFFSET(TSetupTl, VersatzH_alt, 1408);
QY_PIN_OFFSET(TSetupTl, pfadho, 1420);
QY_PIN_OFFSET(TSetupTl, ohneundo, 1676);
QY_PIN_OFFSET(TSetupTl, ausricht_alt, 1677);
QY_PIN_OFFSET(TSetupTl, druck90grad, 1678);
QY_PIN_OFFSET(TSetupTl, listview, 1679);
QY_PIN_OFFSET(TSetupTl, hwMaximized, 1680);
QY_PIN_OFFSET(TSetupTl, hwLeftNormal, 1681);
QY_PIN_OFFSET(TSetupTl, LastQSLsentDruck, 1689);
QY_PIN_OFFSET(TSetupTl, ntl3kompatibel, 1691);
QY_PIN_OFFSET(TSetupTl, backupZeitsteuerung, 1693);
QY_PIN_OFFSET(TSetupTl, backupPacken, 1697);
QY_PIN_OFFSET(TSetupTl, backupautonuraktLog, 1701);
QY_PIN_OFFSET(TSetupTl, backupZeitsteuerungLDate, 1702);
QY_PIN_OFFSET(TSetupTl, backupUnterverzeichnis, 1718);
QY_PIN_OFFSET(TSetupTl, backupVerzeichnisseloeschen, 1722);
QY_PIN_OFFSET(TSetupTl, backupautolastpfad, 1726);
// Covers eight single bytes, four fields and four operators, up to the first value at 1745.
QY_PIN_OFFSET(TSetupTl, auswFeldnur1, 1737);
QY_PIN_OFFSET(TSetupTl, auswWertnur1, 1745);
QY_PIN_OFFSET(TSetupTl, auswWertnur2, 1766);
QY_PIN_OFFSET(TSetupTl, auswWertnur3, 1787);
QY_PIN_OFFSET(TSetupTl, auswWertnur4, 1808);
QY_PIN_OFFSET(TSetupTl, auswFeldnicht1, 1829);
QY_PIN_OFFSET(TSetupTl, auswWertnicht1, 1837);
QY_PIN_OFFSET(TSetupTl, auswWertnicht2, 1858);
QY_PIN_OFFSET(TSetupTl, auswWertnicht3, 1879);
QY_PIN_OFFSET(TSetupTl, auswWertnicht4, 1900);
QY_PIN_OFFSET(TSetupTl, UpdLetztUpd_, 1921);
QY_PIN_OFFSET(TSetupTl, UpdDownloadUpd, 1937);
QY_PIN_OFFSET(TSetupTl, sQSLversendenDruck, 1942);
QY_PIN_OFFSET(TSetupTl, MEAbfrageBeiStart, 1963);
QY_PIN_OFFSET(TSetupTl, nMitAutoDSNummer, 1964);
QY_PIN_OFFSET(TSetupTl, UpdLetztUpdBeta, 1965);
QY_PIN_OFFSET(TSetupTl, reserved1969, 1969);
QY_PIN_OFFSET(TSetupTl, Hwstate, 1993);
QY_PIN_OFFSET(TSetupTl, nhttps_alle, 1995);
QY_PIN_OFFSET(TSetupTl, DatenschutzNr, 1997);
QY_PIN_OFFSET(TSetupTl, nLabelRSTrErsetzung, 1999);
QY_PIN_OFFSET(TSetupTl, HauptWinTopMax, 2004);
QY_PIN_OFFSET(TSetupTl, Rechts_Expertenmodus, 2008);
QY_PIN_OFFSET(TSetupTl, Rechts_MinMax, 2012);
QY_PIN_OFFSET(TSetupTl, Update_Exeneugroesse, 2013);
QY_PIN_OFFSET(TSetupTl, LastQSLsentEMail, 2017);
QY_PIN_OFFSET(TSetupTl, sQSLversendenEMail, 2018);
QY_PIN_OFFSET(TSetupTl, nLabel_AnsichtListe, 2025);
QY_PIN_OFFSET(TSetupTl, dummy, 2028);

// When a width changes on purpose, every pin after it changes by the same amount, and so does this
// size unless dummy makes up for it.
static_assert(sizeof(TSetupTm) == 5265);
QY_PIN_OFFSET(TSetupTm, LogbuchDateiN, 8);
QY_PIN_OFFSET(TSetupTm, spr, 264);
QY_PIN_OFFSET(TSetupTm, meLeft, 266);
QY_PIN_OFFSET(TSetupTm, meGitter, 274);
QY_PIN_OFFSET(TSetupTm, meGitterW, 278);
QY_PIN_OFFSET(TSetupTm, meEFenster, 286);
QY_PIN_OFFSET(TSetupTm, reserved288, 288);
QY_PIN_OFFSET(TSetupTm, meAusrLinks, 338);
QY_PIN_OFFSET(TSetupTm, druckername, 344);
QY_PIN_OFFSET(TSetupTm, HGName, 445);
QY_PIN_OFFSET(TSetupTm, HGNoStretch, 701);
QY_PIN_OFFSET(TSetupTm, HGColor, 703);
QY_PIN_OFFSET(TSetupTm, CallSuffixe, 723);
QY_PIN_OFFSET(TSetupTm, ProjectNr, 786);
QY_PIN_OFFSET(TSetupTm, GrossKlein, 790);
QY_PIN_OFFSET(TSetupTm, farbenpol1, 791);
QY_PIN_OFFSET(TSetupTm, farbenphysBasis1, 1111);
QY_PIN_OFFSET(TSetupTm, farbenindexpolbunt, 1431);
QY_PIN_OFFSET(TSetupTm, farbendl1, 1443);
QY_PIN_OFFSET(TSetupTm, hcpgroesse, 1763);
QY_PIN_OFFSET(TSetupTm, nflaggenindxccliste, 1775);
QY_PIN_OFFSET(TSetupTm, eiglocator, 1776);
QY_PIN_OFFSET(TSetupTm, nMitSchatten, 1783);
QY_PIN_OFFSET(TSetupTm, UTCDiff, 1795);
QY_PIN_OFFSET(TSetupTm, startklflaggen, 1799);
QY_PIN_OFFSET(TSetupTm, callbookpfad, 1800);
QY_PIN_OFFSET(TSetupTm, nstartortealle, 2056);
QY_PIN_OFFSET(TSetupTm, FarbeLocBestaetigt, 2057);
QY_PIN_OFFSET(TSetupTm, LocNurUmranden, 2065);
QY_PIN_OFFSET(TSetupTm, FarbeHintergrundGlobus, 2066);
QY_PIN_OFFSET(TSetupTm, FarbeHintergrundGlobusDa, 2070);
QY_PIN_OFFSET(TSetupTm, DF_animiert, 2071);
QY_PIN_OFFSET(TSetupTm, DF_Typ, 2072);
QY_PIN_OFFSET(TSetupTm, DF_Farbe, 2073);
QY_PIN_OFFSET(TSetupTm, DF_Schriftname, 2085);
QY_PIN_OFFSET(TSetupTm, DF_Schriftgroesse, 2106);
QY_PIN_OFFSET(TSetupTm, DF_anpassen, 2112);
QY_PIN_OFFSET(TSetupTm, farbenphysBasis2, 2114);
QY_PIN_OFFSET(TSetupTm, LogSpalten, 2594);
QY_PIN_OFFSET(TSetupTm, PfadQY, 2698);
QY_PIN_OFFSET(TSetupTm, websplitter2, 2954);
QY_PIN_OFFSET(TSetupTm, nwebauto1, 2966);
QY_PIN_OFFSET(TSetupTm, UpdLetztUpd_, 2971);
QY_PIN_OFFSET(TSetupTm, HauptWinTopNormal, 2999);
QY_PIN_OFFSET(TSetupTm, reserved3009, 3009);
QY_PIN_OFFSET(TSetupTm, UpdLetztCallAendDatum, 3033);
QY_PIN_OFFSET(TSetupTm, FotoKomplettEinlesen, 3053);
QY_PIN_OFFSET(TSetupTm, appClusterDXAlarmWWV, 3054);
// The distance to the next pin, 3073 - 3055 = 18, confirms the number of flags in the group.
QY_PIN_OFFSET(TSetupTm, appcluster160, 3055);
QY_PIN_OFFSET(TSetupTm, apphoehenanpassung, 3073);
QY_PIN_OFFSET(TSetupTm, appClusterHintergrund, 3079);
QY_PIN_OFFSET(TSetupTm, appSchriftgroesse, 3083);
QY_PIN_OFFSET(TSetupTm, appnQSODatumAuto, 3084);
QY_PIN_OFFSET(TSetupTm, appQSOQSLs, 3090);
QY_PIN_OFFSET(TSetupTm, appQSLZeile1, 3094);
QY_PIN_OFFSET(TSetupTm, appQSLLayout, 3298);
QY_PIN_OFFSET(TSetupTm, appName, 3299);
QY_PIN_OFFSET(TSetupTm, nstart3d, 3503);
QY_PIN_OFFSET(TSetupTm, AppQYLog, 3506);
QY_PIN_OFFSET(TSetupTm, AppLadenStatistik, 3510);
QY_PIN_OFFSET(TSetupTm, AppDatum, 3512);
QY_PIN_OFFSET(TSetupTm, nhttps_alle, 3521);
QY_PIN_OFFSET(TSetupTm, DatenschutzNr, 3523);
QY_PIN_OFFSET(TSetupTm, Webabfragen, 3525);
QY_PIN_OFFSET(TSetupTm, FStatBestaetigt, 3527);
QY_PIN_OFFSET(TSetupTm, Karte_FarbenNeutral_Wassertransparent, 3539);
QY_PIN_OFFSET(TSetupTm, Karte_FarbenNeutral_Wasser_, 3540);
QY_PIN_OFFSET(TSetupTm, Karte_FarbenNeutral_Umrisse, 3552);
QY_PIN_OFFSET(TSetupTm, Karte_Schriftgroesse, 3557);
QY_PIN_OFFSET(TSetupTm, farbenpol2, 3564);
QY_PIN_OFFSET(TSetupTm, farbendl2, 3724);
QY_PIN_OFFSET(TSetupTm, FarbeNeutralFestland_bunt, 3884);
QY_PIN_OFFSET(TSetupTm, Update_KeinNeustart, 3944);
QY_PIN_OFFSET(TSetupTm, HauptWinTopMax, 3949);
QY_PIN_OFFSET(TSetupTm, Karte_KleineKreise, 3953);
QY_PIN_OFFSET(TSetupTm, Karte_StatKreiseGroesse, 3965);
QY_PIN_OFFSET(TSetupTm, Update_Exeneugroesse, 3967);
QY_PIN_OFFSET(TSetupTm, farbenphysZusatz, 3971);
QY_PIN_OFFSET(TSetupTm, Karte_Schriftunterlegung, 4131);
QY_PIN_OFFSET(TSetupTm, dummy, 4132);
