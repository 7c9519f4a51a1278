#pragma once
// The in-memory records of the settings object. They are not stored as they
// are: the settings load copies the stored records into them and the store
// copies them back. Every field starts at 0, false or empty, so that a value
// of a record type is its cleared state; the reset routines of ToSetups then
// set the defaults. Colours are Windows colour values (0x00BBGGRR; a high
// byte of 0x02 selects the palette-relative RGB form). Lists count from 1;
// opaque blocks are plain byte arrays.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "foundation/records/one_based_array.h"

struct ToSetupLayoutSpalten {
  // Column layouts of ten lists; their inner form belongs to the record
  // browser, so they are copied whole.
  std::array<std::uint8_t, 200> ClusterKleinSpalten{};
  std::array<std::uint8_t, 200> ClusterGrossSpalten{};
  std::array<std::uint8_t, 400> WAGSpalten{};
  std::array<std::uint8_t, 260> WAGKorrSpalten{};
  std::array<std::uint8_t, 200> ClusterWAGSpalten{};
  std::array<std::uint8_t, 400> XMASSpalten{};
  std::array<std::uint8_t, 104> LabelLinksSpalten{};
  std::array<std::uint8_t, 104> LabelRechtsSpalten{};
  std::array<std::uint8_t, 52> LabelLinksSpaltenIndexe{};
  std::array<std::uint8_t, 52> LabelRechtsSpaltenIndexe{};
};

struct ToSetupLayoutWeitere {
  // Splitter positions and globe display of the spot window.
  int clusterSplitter1 = 0;
  int clusterSplitterobenunten = 0;
  bool GlobusZeigen = false;
};

struct ToSetupLayout {
  bool Blinde = false;  // screen-reader mode: dialogs use their accessible variants
  std::int32_t UeberschriftColorKlassisch_gc = 0;
  std::int32_t HGColorEingFenster_gc = 0;  // background of entry windows and panels
  std::int32_t SchriftColor = 0;
  std::int32_t Hintergrund_gc = 0;  // main background
  std::int32_t MenueColor_gc = 0;
  std::int32_t EingCaptionPanelColor_gc = 0;
  std::int32_t EingPanelColor_gc = 0;
  std::int32_t EingSchriftColor_gc = 0;
  std::int32_t SchalterColor_gc = 0;
  std::int32_t Spaltencolor = 0;
  bool spaltenhervorheben = false;
  bool zeilenabstandgrossAllg = false;
  int zeilenabstandAltUndLog = 0;
  bool ZeigeLBName = false;   // show the log-book name
  bool ZeigeOrvoLex = false;  // show the lexicon window of the suite
  int HauptWinTopNormal = 0;
  int HauptWinLeftNormal = 0;
  int HauptWinTopMax = 0;
  int HauptWinLeftMax = 0;
  int HauptWinState = 0;
  int HauptWinWidth = 0;
  int HauptWinHeight = 0;
  QString Bildname;  // file name of the background picture
  bool EigBild = false;
  int ListenColor1 = 0;
  int Listencolor2 = 0;
  QString Farbschema;  // name of the colour scheme
  std::int32_t HintergrundStd_gc = 0;
  int ContScalei = 0;  // scaling of the contest windows in percent
  bool ContScaleFelder = false;
  bool ContScaleListe = false;
  bool ContScaleAndere = false;
  bool ContScaleSpeichern = false;
  int ListenSchriftColor = 0;
  QString FontName_;
  int FontSize = 0;  // points
  std::uint8_t Schnellstartleiste = 0;
  ToSetupLayoutSpalten spalten;
  ToSetupLayoutWeitere weitere;
  bool MitSpaltenColorAllg = false;
  std::int32_t SpaltenColor_ = 0;
  // Colour sets of the map, QSL, further and QSO pages.
  std::array<std::uint8_t, 12> ColorKarten{};
  std::array<std::uint8_t, 12> ColorQSL{};
  std::array<std::uint8_t, 12> ColorWeitere{};
  std::array<std::uint8_t, 12> ColorQSO{};
  bool MitSpaltenColorLog = false;
  std::uint8_t Layoutqy5_intern = 0;
  bool BrowUebernahmeMax = false;
  bool Kontrast = false;  // high-contrast display
  bool Nacht_KontrastSchwaecher = false;
};

struct ToSetupExternCallBook {
  QString CallbookPfad2, CallbookPfad3, CallbookPfad4, CallbookPfad5;
  QString CallbookName2, CallbookName3, CallbookName4, CallbookName5;
  bool CallbookParse2 = false, CallbookParse3 = false, CallbookParse4 = false,
       CallbookParse5 = false;
  bool CallbookWeb2 = false, CallbookWeb3 = false, CallbookWeb4 = false, CallbookWeb5 = false;
  // Account of the outside call lookup service. Never write the password to
  // a trace or a log.
  QString QRZcom_user;
  QString QRZcom_pw;
  std::uint8_t CallbookAF8 = 0;
  QString CallbookReihenfolge;  // order in which the call books are asked
  bool CallBookImmerUeberschreiben = false;
  QString CallbookPfad;  // path of the first call book
  bool QRZscroll = false;
};

struct ToSetupExternWeb {
  bool https_alle = false;
  bool asynchron = false;
};

struct ToSetupExternProgramme {
  // Program and data folders of the label program, the atlas program and the
  // main program of the suite.
  QString TesslabelPfadProg, TesslabelPfadDaten;
  QString TessmapPfadProg, TessmapPfadDaten;
  QString QuilloryPfadProg, QuilloryPfadDaten;
  bool NutzeTesslabel = false, NutzeTessmap = false, NutzeTessmap3 = false;
  QString LotWTQSLPfad;
};

struct ToSetupExtern {
  ToSetupExternCallBook Callbook;
  ToSetupExternWeb Web;
  ToSetupExternProgramme Programme;
  bool Contest_QSOdirektsenden = false;
};

struct ToSetupDirs {
  QString DirDaten, DirEinstellungen, DirLogbuch, DirStatistik, DirBackup, DirHilfe, DirContest,
      DirExport, DirDiplom, DirWAV, DirTemp, DirEMailQSL, DirUpdate, DirImport, DirBildertauschQSL,
      DirEQSLKarten, DirBildertauschOP, DirEtc, DirLotW, AutobackupPfad;
};

struct ToSetupWeitereUpd {
  // Dates of the last updates, as the update service writes them.
  int UpdLetztUpd_ = 0, UpdLetztUpdBeta = 0, UpdLetztCall = 0, UpdLetztPrefix = 0,
      UpdLetztIOTA = 0, UpdLetztDOK = 0, UpdLetztLDK = 0, UpdLetztSAT = 0, UpdLetztQSLM = 0,
      UpdLetztHilfe = 0, UpdLetztDXCCFotos = 0, UpdLetztBildertausch = 0;
  QString UpdLetztCallHGAendDatum;
  bool KeineCallDaten = false;
  int UpdExeNeuGroesse = 0;
};

struct ToSetupWeitere {
  std::uint8_t GrossKlein = 0;    // upper/lower case rule for entered texts
  std::uint8_t AnzNachkomma = 0;  // frequency decimals
  bool CallInQSO = false;
  bool FrageEnde = false;  // ask before ending the program
  std::uint8_t KalenderSeitebeiStart = 0;
  std::uint8_t ClustertabbeiStart = 0;
  bool ZahlRechts = false;  // numbers right-aligned
  bool MitNull = false;     // zero shown and entered as slashed zero
  bool NullZeit = false;
  bool DatumESC = false;
  bool StartInfo = false;
  QString StartInfoDatum;
  bool ZeigeKalender = false;
  bool MonthKalender = false;
  QString ImportPfad;
  std::uint8_t ImportArt = 0;
  QString ImportDatei;
  QString DOK, DOKLang, LDK, LDKLang;  // labels of the two district fields
  QString DokImportdatei;
  std::uint8_t DokImportart = 0, DokImportfeld = 0;
  QString LdkImportdatei;
  std::uint8_t LdkImportart = 0, LdkImportfeld = 0;
  bool SucheLDKFuzzy = false, SucheIOTAFuzzy = false, SucheCallEditFuzzy = false,
       SuchePrefixFuzzy = false;
  std::array<std::uint8_t, 30> ExportdialogEinstellungcsv{};
  std::array<std::uint8_t, 20400> HTMLdialogEinstellung{};
  int ProjectNr = 0;  // number of the current log project
  std::uint8_t lbwahlSortierung = 0;
  bool eqslImporteqslssetzen = false, eqslImportneqslrsetzen = false,
       eqslImporteqslutcsetzen = false, eqslImporteqslaendern = false;
  char eqslImporteqslsc = 0, eqslImporteqslrc = 0;
  bool eqslImportneqslrsttausch = false;
  bool lotwImporteqslssetzen = false, lotwImportneqslrsetzen = false,
       lotwImporteqslutcsetzen = false, lotwImporteqslaendern = false;
  char lotwImporteqslsc = 0, lotwImporteqslrc = 0;
  bool lotwImportneqslrsttausch = false;
  bool OnlineLogImporteqslssetzen = false, OnlineLogImportneqslrsetzen = false,
       OnlineLogImporteqslutcsetzen = false, OnlineLogImporteqslaendern = false;
  char OnlineLogImporteqslsc = 0, OnlineLogImporteqslrc = 0;
  bool OnlineLogImportneqslrsttausch = false;
  int lexLeft = 0, lexTop = 0, lexHeight = 0, lexWidth = 0;  // lexicon window
  std::uint8_t lexState = 0;
  // Evaluation filter: field, operator and value of four only-conditions
  // and four not-conditions.
  std::int8_t AuswFeldnur1 = 0, AuswFeldnur2 = 0, AuswFeldnur3 = 0, AuswFeldnur4 = 0;
  std::int8_t AuswOpnur1 = 0, AuswOpnur2 = 0, AuswOpnur3 = 0, AuswOpnur4 = 0;
  QString AuswWertnur1, AuswWertnur2, AuswWertnur3, AuswWertnur4;
  std::int8_t AuswFeldnicht1 = 0, AuswFeldnicht2 = 0, AuswFeldnicht3 = 0, AuswFeldnicht4 = 0;
  std::int8_t AuswOpnicht1 = 0, AuswOpnicht2 = 0, AuswOpnicht3 = 0, AuswOpnicht4 = 0;
  QString AuswWertnicht1, AuswWertnicht2, AuswWertnicht3, AuswWertnicht4;
  QString hgdatenImportdatei;
  std::uint8_t hgdatenImportart = 0, hgdatenImportfeld = 0;
  std::array<std::uint8_t, 6250> DruckdialogEinstellung{};
  ToSetupWeitereUpd Upd;
  std::uint8_t BandgrenzenIARU = 0;
  bool Callfett = false;
  bool Update_KeineCalldaten = false;
  bool letzteSuchbegriffe_anzeigen = false;
  bool iSuchesenden = false;
};

struct ToSetupContest {
  // Land, water and locator colours of the contest map.
  std::int32_t KarteFestland_gc = 0, KarteWasser_gc = 0, KarteLocator_gc = 0;
  bool KarteSpots = false, KarteLocFett = false, KarteWassertransparent = false;
  int NaechsteLfdNr = 0;  // next serial number
  bool DXAlarm = false, Statistik = false, Karte = false;  // panels shown
  std::uint8_t ModusLive = 0;
  bool altesLayout = false, Multiinvers = false;
  int StatWidth = 0, KarteWidth = 0, LogWidth = 0, RechtsWidthUKW = 0, RechtsWidthStd = 0;
  bool AuswahlZuerst = false;
  bool MeldungenUnterdruecken = false;  // suppress messages of the duplicate and rule checks
};

struct ToSetupZusatzfelderRec {
  QString Name;   // caption
  QString Liste;  // choice list
  bool auto_ = false;  // fill automatically
  bool vis = false;
  std::uint8_t schreibweise = 0;  // upper/lower case rule of the field
  bool doc = false;
  bool link = false;
};

struct ToSetupZusatzfelder {
  qy::OneBasedArray<ToSetupZusatzfelderRec, 10> M;  // extra fields M1 to M10
  qy::OneBasedArray<ToSetupZusatzfelderRec, 10> L;  // extra fields L1 to L10
};

struct ToSetupQSL {
  qy::OneBasedArray<QString, 5> QSLart;  // names of the QSL kinds
  // Per QSL kind: the marks meaning confirmed, to be sent, sent and received.
  qy::OneBasedArray<QChar, 5> QSLbestaetigt;
  qy::OneBasedArray<QChar, 5> QSLversenden;
  qy::OneBasedArray<QChar, 5> QSLgesendet;
  qy::OneBasedArray<QChar, 5> QSLempfangen;
  qy::OneBasedArray<std::int32_t, 5> QSLfarbe_gc;
  QString BestaetigtZeichen;  // every character that counts as confirmed
  // Fields, modes (entry 7: all modes) and bands for automatic QSL marking.
  qy::OneBasedArray<bool, 19> AutoQSLFelder;
  qy::OneBasedArray<bool, 7> AutoQSLModi;
  qy::OneBasedArray<bool, 17> AutoQSLBaender;
  bool AutoQSLQSOEing = false, AutoQSLImport = false, AutoQSLNfuerkeine = false,
       AutoQSLFrage = false, AutoQSL_neues_Call = false, AutoQSL_nicht_gearbeitet = false,
       AutoQSL_nicht_im_band_gearbeitet = false, AutoQSL_nicht_im_band_bestaetigt = false,
       AutoQSL_nicht_in_bandmode_gearbeitet = false, AutoQSL_nicht_in_bandmode_bestaetigt = false;
  // Sent marks last used by export, by automatic QSL and by printing.
  char LastQSLsentExport = 0, QSLsentAutoQSL = 0, LastQSLsentDruck = 0;
  QString sQSLversendenDruck;
};

struct ToSetupEigDaten {
  QString EigLoc;  // own Maidenhead locator
  double eigBreite = 0;  // own latitude in degrees
  double eigLaenge = 0;  // own longitude in degrees
  QString CallPrefix;
  QString Name_;  // operator name
  QString SWLNr;  // listener number
  QString VRufzeichen;
  QString VStrasse, VOrt, VLand;
  QString VDOK;
  QString VWAZ, VITU;
  QString VEMail;
  QString Vwww;
  QString VQSLManager;
  QString VExCall1, VExCall2, VExCall3, VExCall4;  // former calls
  QString VMitglied1, VMitglied2, VMitglied3, VMitglied4, VMitglied5;  // member numbers
  QString VStation1, VStation2, VStation3;  // station descriptions
  QString VLDK;
};

struct ToSetupAnimation {
  bool AnimPos = false;
  bool AnimFlagge = false;
  bool CWTon = false;
  std::uint8_t CWSpeed = 0;
  bool StartMusik = false;
  bool StartCW = false;
  bool Flaggenlist = false;
  bool GlobusAnimieren = false;
  bool HauptfensterWegbeiLE = false;
  bool keineFlaggenDatenedit = false;
  bool GlobusZeigen = false;
  bool LEListesofortaktualisieren = false;
  bool SatGrayline = false;
  bool LEVerzoegerung = false;
  bool StartmitEditor = false;
  bool MitSchatten = false;
  bool nSuchfeldSQL = false;
};

struct ToSetupAllg {
  bool initialisiert = false;
  int setupid = 0;
};

using PoSetupLayout = ToSetupLayout*;
using PoSetupExtern = ToSetupExtern*;
using PoSetupQSL = ToSetupQSL*;
using PoSetupContest = ToSetupContest*;
using PoSetupZusatzfelder = ToSetupZusatzfelder*;
using PoSetupEigDaten = ToSetupEigDaten*;
using PoSetupWeitere = ToSetupWeitere*;
