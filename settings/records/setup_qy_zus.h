/*
 * Describes one stored row of 50408 bytes as a packed structure and has no code that runs. With
 * packing set to one byte, the position of a field follows from the sizes and order of the fields
 * before it, so a change to one field moves whatever comes after it. The size check and the offset
 * pins behind the structure tie the declaration to the stored layout. Settings that belong
 * together are often far apart here, and some continue fields of the main record TSetupQy, so
 * related fields have to be looked up by name, not by neighbourhood.
 */
#pragma once
// The additional settings record of the suite, the single row of the table
// "QYSETUP2": the settings that did not fit into the main record (list column
// layouts, extra log fields, QSL kinds, import and search options, mode
// lists, dialog settings, call suffixes 10 to 18) and many settings of the
// other programs of the suite. The layout is a file format byte for byte;
// this program maps only some fields and carries every other byte through
// unchanged. Flags whose names begin with "n" hold the opposite of their
// setting, so that a zero-filled record means the defaults. Arrays of the
// stored layout count from 1; here entry k sits at index k - 1.

#include <cstdint>

#include "foundation/records/call_suffix.h"
#include "foundation/records/record_types.h"

#pragma pack(push, 1)

// A plain block of bytes with no constructor, so a local variable of this type starts with
// undefined content unless it is value-initialised or filled from a stored row. At about 50 KB it
// is a heavy stack variable, and copying it by value is costly. A vqstringN takes N + 1 bytes
// (vqstring10 takes 11) and a Bool8 takes one; the offset pins below rest on these sizes.
struct TSetupQyZus {
  std::int32_t dele;    // deletion mark of the storage engine
  std::int32_t autore;  // record number, assigned by the table on insert
  // Column layouts of lists, opaque to this record.
  std::uint8_t ClusterKleinSpalten_[200];
  // Column layout with a counterpart of the same size, ClusterGrossSpaltenVerkleinert, which sits
  // more than 38000 bytes further on.
  std::uint8_t ClusterGrossSpaltenVollbild[200];
  std::uint8_t WAGSpalten_[400];
  std::uint8_t WAGKorrSpalten_[260];
  std::uint8_t ClusterWAGSpalten_[200];
  std::uint8_t XMASSpalten_[400];
  // The names of the extra fields are split over this record: M1 to M6 here, L1 to L6 further
  // down, and L7 to L10 and M7 to M10 much later. Code that runs over ten fields cannot step
  // through memory from M1_1, because the bytes after M6_1 belong to the label columns. The
  // endings _2 and _3 mark further texts for the same fields.
  vqstring10 M1_1, M2_1, M3_1, M4_1, M5_1, M6_1;  // names of the extra fields M1 to M6
  // Two column tables of 104 bytes come first and two index tables of 52 bytes follow, left before
  // right in both cases. The four lie side by side, so an overrun of one silently damages the
  // next.
  std::uint8_t LabelLinksSpalten_[104];
  std::uint8_t LabelRechtsSpalten_[104];
  std::uint8_t LabelLinksSpaltenIndexe[52];
  std::uint8_t LabelRechtsSpaltenIndexe[52];
  // Twelve flags in a row, of which the last, DF_animiert, already belongs to the DF_ settings
  // that follow. Further flags with the prefix aktal_ stand elsewhere: aktal_ldok, aktal_autoqsl,
  // aktal_ldk, aktal_qslvia, aktal_endzeit and aktal_station.
  Bool8 aktal_Name, aktal_qth, aktal_loc, aktal_dok, aktal_dxcc, aktal_waz, aktal_itu, aktal_wae,
      aktal_prefixloc, aktal_abfrage, aktal_menue, DF_animiert;
  std::uint8_t DF_Typ;
  // These numbers start at the odd offset 2059, which is possible only because of the packing.
  // Read and write such members by value; a pointer or reference to one would be misaligned for
  // its type.
  std::int32_t DF_Farbe, DF_RandFarbe, DF_Schriftfarbe;
  vqstring20 DF_Schriftname;
  std::int16_t DF_Schriftgroesse, DF_breite, DF_hoehe;
  Bool8 DF_anpassen, DF_schattiert, aktal_ldok;
  // Here the "n" stands inside the name, yet the sense is inverted all the same: 0 shows the field
  // and 1 hides it. The fields 7 to 10 use L7vis and M7vis with the direct sense, so a loop over
  // ten fields must negate the first six values and take the last four as they are.
  Bool8 M1nvis, M2nvis, M3nvis, M4nvis, M5nvis, M6nvis;  // extra fields M1 to M6 hidden
  // The first name is spelled with two underscores, L1__1, unlike L2_1 to L6_1. Macros or
  // generated code that build the name from the number need a special case for it.
  vqstring10 L1__1, L2_1, L3_1, L4_1, L5_1, L6_1;       // names of the extra fields L1 to L6
  Bool8 L1nvis, L2nvis, L3nvis, L4nvis, L5nvis, L6nvis;  // extra fields L1 to L6 hidden
  Bool8 nLayoutQy3;
  // The 480 bytes stand beside farbenphysBasis1 with 320 bytes in the main record and
  // farbenphysZusatz with 160 bytes near the end of this one. Code that wants the three together
  // has to gather them from two records.
  std::uint8_t farbenphysBasis2[480];
  Bool8 startmusik;
  Bool8 startcw;
  Bool8 Stat_EineDiagramm, Stat_EineKarte, Stat_EineListe;
  std::uint8_t LayoutNr_veraltet;
  std::int32_t EingCaptionPanelColor;
  std::int32_t EingPanelColor;
  std::int32_t EingSchriftColor;
  // A path of up to 255 characters fits here, and the field occupies 256 bytes whatever its
  // content.
  vqstring255 Backupdir;
  vqstring255 ImportPfad;
  std::uint8_t ImportArt;
  vqstring255 ImportDatei;
  std::uint8_t lbwahlSortierung;
  // This field and the two after it form a group of 258 bytes (256 + 1 + 1): a file name, a kind
  // and a field number. The same group follows for dokimport and ldkimport, so the three begin at
  // 3448, 3706 and 3964. The general import above has ImportArt before ImportDatei and has no
  // field number.
  vqstring255 hgdatenimportdatei;
  std::uint8_t hgdatenimportart;
  std::uint8_t hgdatenimportfeld;
  vqstring255 dokimportdatei;
  std::uint8_t dokimportart;
  std::uint8_t dokimportfeld;
  vqstring255 ldkimportdatei;
  std::uint8_t ldkimportart;
  std::uint8_t ldkimportfeld;
  // In the rig control names the last digit is the number of the set, 1 to 4, and a digit before
  // it belongs to the setting itself. CAT_RTS21 is therefore RTS2 of set 1 and CAT_RTS12 is RTS1
  // of set 2. Set 1 is scattered over several places of this record, while sets 3 and 4 are each
  // stored in one piece.
  std::uint8_t CAT_Hersteller1, CAT_Typ1;
  vqstring6 CAT_Baud1;
  std::uint8_t CAT_Port1;
  vqstring4 CAT_Adr1;
  Bool8 SucheIOTAFuzzy;
  Bool8 SucheCallEditFuzzy;
  Bool8 SucheLDKFuzzy;
  Bool8 SuchePrefixFuzzy;
  Bool8 CAT_Timer;
  // Unsigned 16-bit value, so it runs from 0 to 65535 and a larger interval would wrap on
  // assignment. A zero-filled record gives 0, which a timer has to expect.
  std::uint16_t CAT_Intervall;
  Bool8 CAT_auto, nFarbMenue;
  // Dates of the last updates.
  std::int32_t UpdLetztUpd_, UpdLetztCall, UpdLetztPrefix, UpdLetztIOTA, UpdLetztDOK, UpdLetztLDK,
      UpdLetztSAT, UpdLetztQSLM, UpdLetztHilfe;
  // The first nine flags follow the same order as the nine dates above, from Upd to Hilfe;
  // UpdMonat is the tenth and has no date of its own. The items Bildertausch and DXCCFotos have
  // their date and flag later in the record, so these two blocks are not the full list.
  Bool8 UpdDownloadUpd, UpdDownloadCall, UpdDownloadPrefix, UpdDownloadIOTA, UpdDownloadDOK,
      UpdDownloadLDK, UpdDownloadSAT, UpdDownloadQSLM, UpdDownloadHilfe, UpdMonat;
  // Automatic QSL marking.
  Bool8 autoqslQSOEing, autoqslImport, autoqslFrage, autoqslNeuCall, AutoQSLnichtgearbeitet,
      AutoQSLnichtbandg, AutoQSLnichtbandb, AutoQSLnichtbandmodeg, AutoQSLnichtbandmodeb;
  // The fields, modes and bands of the automatic marking are arrays of 19, 6 and 17 flags laid end
  // to end. A wrong index past the first array therefore changes a mode or a band without any
  // visible error.
  Bool8 AutoqslFelder[19];
  Bool8 AutoqslModi[6];
  // The array is not the whole set of band flags: AutoqslBaender4 and AutoqslBaender60 are single
  // bytes among the keyer settings and have to be handled by name.
  Bool8 AutoqslBaender[17];
  // Evaluation filter: only-conditions and not-conditions.
  std::int8_t auswFeldnur1, auswFeldnur2, auswFeldnur3, auswFeldnur4;
  // One condition is made of the three members with the same digit: auswFeldnur2, auswOpnur2 and
  // auswWertnur2 go together. Field and operator are signed bytes, so negative numbers can be
  // stored and a number above 127 cannot.
  std::int8_t auswOpnur1, auswOpnur2, auswOpnur3, auswOpnur4;
  vqstring20 auswWertnur1, auswWertnur2, auswWertnur3, auswWertnur4;
  std::int8_t auswFeldnicht1, auswFeldnicht2, auswFeldnicht3, auswFeldnicht4;
  std::int8_t auswOpnicht1, auswOpnicht2, auswOpnicht3, auswOpnicht4;
  // The comparison values are text of at most 20 characters, also where the compared field is a
  // number.
  vqstring20 auswWertnicht1, auswWertnicht2, auswWertnicht3, auswWertnicht4;
  Bool8 nzahlrechts;  // numbers not right-aligned
  Bool8 nCAT_VCC1;
  Bool8 nMitNull;  // no slashed zero
  // Mode k sits at index k - 1 and takes 101 bytes. Entry 13 is at index 12 and starts at 4530 +
  // 12 * 101 = 5742, so the array ends at 5843.
  vqstring100 ModiZus[13];  // additional modes
  // Continued in name by ModiZusTab2 with 160 bytes, which lies almost 30000 bytes further on. The
  // two cannot be addressed as one array.
  std::uint8_t ModiZusTab1[180];
  Bool8 aktal_autoqsl;
  // Both offsets are signed, so a shift in either direction can be stored.
  std::int32_t VersatzH, VersatzV;
  Bool8 NullZeit;
  Bool8 _nDoppelPuffer;
  // Concerns the same choice as AutoqslModi: when this flag is set the marking applies to all
  // modes, so the six single flags must not be read without it.
  Bool8 autoqslmodialle;  // automatic QSL for all modes
  // The backup arrays of ten bytes run in parallel, with the same index standing for the same
  // entry. They are not contiguous, because backupautonuraktLog and a block of 40 bytes lie
  // between them.
  std::uint8_t backupZeitsteuerung[10];
  std::uint8_t backupPacken[10];
  Bool8 backupautonuraktLog;
  // Four times as long as the arrays of ten beside it. It is declared as raw bytes, so code that
  // needs numbers from it must assemble them itself, best by copying, since nothing aligns this
  // field.
  std::uint8_t backupZeitsteuerungLDate[40];
  std::uint8_t backupUnterverzeichnis_[10];
  std::uint8_t backupVerzeichnisseloeschen[10];
  // Holds ten characters at most in spite of the word path in its name, so a complete directory
  // does not fit; the directory itself has Backupdir with 255 characters.
  vqstring10 backupautolastpfad;
  std::int32_t DiagrammHGColor, DiagrammDHGColor, DiagrammRahmenColor, DiagrammHorizColor,
      DiagrammAchsenColor, DiagrammSchriftColor;
  // A flag of one byte in spite of its name; the colours themselves are the six numbers above.
  Bool8 DiagrammColors;
  std::uint8_t DiagrammValues[742];
  // These names hold 12 characters each, while ModiZus above allows 100. A text copied from there
  // can be too long for an entry here.
  vqstring12 EinzelModi[30];  // single modes
  // Stored state of whole dialogs as plain bytes, with no structure declared here. Together with
  // the next array it takes 26650 bytes, more than half of the record.
  std::uint8_t Druckdialogeinstellung[6250];
  std::uint8_t HTMLdialogeinstellung[20400];
  std::uint8_t Exportdialogeinstellungcsv[30];
  // The numbered callbook settings begin at 2, so callbook n belongs to CallbookNameN,
  // CallbookParseN and CallbookWebN for n from 2 to 5. For number 1 the record has only
  // CallbookParse1, near its end.
  vqstring10 CallbookName2, CallbookName3, CallbookName4, CallbookName5;
  Bool8 CallbookParse2, CallbookParse3, CallbookParse4, CallbookParse5;
  std::uint8_t CallbookAF8;
  vqstring5 CallbookReihenfolge;
  Bool8 nMitHauptmenue;
  // Names for five of the six mode groups. The sixth, Modertty, follows some 350 bytes later, and
  // the matching group numbers ModeGruppeRTTY to ModeGruppeatv form a block of their own.
  vqstring10 ModeAmtor, ModePactor, Modefax, Modesstv, Modeatv;  // mode names of the groups
  Bool8 ZeigeKalender;
  Bool8 nMonthKalender;  // no month calendar
  Bool8 CallbookWeb2, CallbookWeb3, CallbookWeb4, CallbookWeb5;
  vqstring100 AllFontName;
  std::uint8_t AllFontSize;  // 0: keep the default
  // The five arrays from here to QSLfarbe run in parallel, and one QSL kind is the same index in
  // each. Kind 3 is index 2, with its name at 34183 + 2 * 21 = 34225, its confirmed mark at 34290
  // and its colour at 34303 + 2 * 4 = 34311. Sorting or deleting a kind must move all five values
  // together.
  vqstring20 QSLart[5];      // names of the QSL kinds
  // The marks are single characters, not texts. In a zero-filled record they are the zero
  // character, which is not equal to a blank.
  char QSLb[5];              // confirmed marks
  char QSLv[5];              // to-be-sent marks
  char QSLs[5];              // sent marks
  std::int32_t QSLfarbe[5];
  // From here on the L fields come before the M fields, while the names above have M first. Fields
  // 7 to 10 have separate flags further down.
  Bool8 L1doc, L2doc, L3doc, L4doc, L5doc, L6doc;
  Bool8 M1doc, M2doc, M3doc, M4doc, M5doc, M6doc;
  Bool8 L1link, L2link, L3link, L4link, L5link, L6link;
  Bool8 M1link, M2link, M3link, M4link, M5link, M6link;
  // Seven numbers of four bytes each that describe one serial line setup, with _cegueltig directly
  // behind them. In a zero-filled record the flag is false and the numbers are 0, so the flag has
  // to be looked at before the numbers are used.
  std::int32_t _cebaud, _ceepuffer, _ceapuffer, _cestopbits, _cebytesize, _ceparitaet, _ceflags;
  Bool8 _cegueltig;
  vqstring49 cat_typname1;
  Bool8 nfrageende;  // do not ask before ending
  Bool8 CAT_1SB1, stat_reiterimmer;
  vqstring10 Modertty;
  Bool8 nem2008;
  // Continues CallSuffixe of the main record, which holds the suffixes 1 to 9. Suffix n from 10 to
  // 18 sits at index n - 10, so 10 is index 0 and 18 is index 8. An entry takes 7 bytes, which
  // puts suffix 18 at 34441 + 8 * 7 = 34497.
  TCallSuffix CallSuffixe2[9];  // call suffixes 10 to 18
  std::int32_t UpdLetztBildertausch;
  Bool8 UpdDownloadBildertausch, _clusterdxdesenden;
  Bool8 blinde;  // screen-reader mode
  Bool8 aktal_ldk, aktal_qslvia;
  vqstring6 GPS_Baud;
  std::uint8_t GPS_Port;
  Bool8 GPS_Timer;
  // GPS has its own port, rate and interval; the names differ from the rig control fields only in
  // the prefix and the missing set number.
  std::uint16_t GPS_Intervall;
  Bool8 GPS_auto, GPS_VCC, GPS_1SB, Kalenderwoechentlichaktualisieren;
  std::int32_t KalenderLetztdatum;
  // Twenty bytes that this declaration gives no meaning, followed by a single one. They still
  // belong to the stored row and must be written back as read, not cleared.
  vqstring19 dummy2;
  Bool8 dummy3;
  // Start of a block of seven bytes: four flags, two characters and one more flag. The same block
  // occurs for lotwimport and OnlineLogimport in the same order, so a change in the handling of
  // one source usually concerns three places. The "n" in neqslrsetzen and neqslrsttausch stands
  // behind the prefix, as in M1nvis, so look at the sense of each flag before copying a value from
  // its neighbour.
  Bool8 eqslimporteqslssetzen, eqslimportneqslrsetzen, eqslimporteqslutcsetzen,
      eqslimporteqslaendern;
  char eqslimporteqslsc, eqslimporteqslrc;
  Bool8 eqslimportneqslrsttausch;
  std::uint8_t kalenderseitebeistart;
  std::uint8_t clustertabbeistart;
  // Nine widths of four bytes each; list field k has its width at index k - 1.
  std::int32_t FeldListeWidth[9];
  Bool8 CallbookImmerueberschreiben;
  Bool8 mitcatcomm21_;
  char qslstl4__, qsls2tl4_alt__;
  Bool8 ncatzurueck1, CAT_RTS11;
  Bool8 AutoQSLNfuerkeine;
  std::uint8_t CAT_RTS21, CAT_DTR21;
  // Six texts for the rig and, on the next line, six for the program, tied together by the same
  // digits: catmodetrx31 belongs to catmodeprog31. A text holds ten characters at most.
  vqstring10 catmodetrx11, catmodetrx21, catmodetrx31, catmodetrx41, catmodetrx51, catmodetrx61;
  vqstring10 catmodeprog11, catmodeprog21, catmodeprog31, catmodeprog41, catmodeprog51,
      catmodeprog61;
  // Three frequency ranges of set 1, stored by kind and not by range: the three lower ends, then
  // the three upper ends, then the three offsets. Range 1 is thus spread over 34739, 34763 and
  // 34787. The values lie on odd addresses, so copy them out before passing them on by reference.
  double catoffsetvon11, catoffsetvon21, catoffsetvon31, catoffsetbis11, catoffsetbis21,
      catoffsetbis31, catoffset11, catoffset21, catoffset31;
  Bool8 CAT_autohide;
  Bool8 keineflaggendatenedit;
  Bool8 ncatmode1, ncatmoder1;
  // Rig control set 2, which unlike set 1 lies mostly in one stretch up to catoffset32. It repeats
  // the fields of set 1, but in another order, so copying a set has to go field by field.
  std::uint8_t CAT_Hersteller2, CAT_Typ2;
  vqstring6 CAT_Baud2;
  std::uint8_t CAT_Port2;
  vqstring4 CAT_Adr2;
  // Has no set number in its name: there is one value for the record, although it stands in the
  // middle of set 2.
  std::uint8_t CAT_Nr;
  Bool8 nCAT_VCC2, CAT_1SB2, CAT_RTS12;
  std::uint8_t CAT_RTS22, CAT_DTR22;
  vqstring49 cat_typname2;
  // The last flag, wm2010, has nothing to do with the rig control flags before it.
  Bool8 ncatmode2, ncatmoder2, ncatzurueck2, mitcatcomm22_, wm2010;
  vqstring10 catmodetrx12, catmodetrx22, catmodetrx32, catmodetrx42, catmodetrx52, catmodetrx62;
  vqstring10 catmodeprog12, catmodeprog22, catmodeprog32, catmodeprog42, catmodeprog52,
      catmodeprog62;
  double catoffsetvon12, catoffsetvon22, catoffsetvon32, catoffsetbis12, catoffsetbis22,
      catoffsetbis32, catoffset12, catoffset22, catoffset32;
  vqstring20 gstatbestaetigtzeichen;
  // Same order of seven bytes as the eqslimport block, so the member at a given place has the same
  // meaning for the other source.
  Bool8 lotwimporteqslssetzen, lotwimportneqslrsetzen, lotwimporteqslutcsetzen,
      lotwimporteqslaendern;
  char lotwimporteqslsc, lotwimporteqslrc;
  Bool8 lotwimportneqslrsttausch;
  // Account of an outside call lookup service. The password is held in the
  // clear because the layout is shared with the other programs of the suite;
  // it must never reach a trace or a log.
  vqstring20 qrzcom_user;
  // Only the first part of a longer password. The rest is in qrzcom_pw2, more than 3600 bytes
  // further on, so both fields have to be written when the password changes.
  vqstring20 qrzcom_pw1;  // characters 1 to 20 of the password
  Bool8 nHauptfensterwegbeiLE;  // main window stays at the log entry
  std::uint8_t fontscalevonwindows;
  vqstring10 L7_1, L8_1, L9_1, L10_1;  // names of the extra fields L7 to L10
  vqstring10 M7_1, M8_1, M9_1, M10_1;  // names of the extra fields M7 to M10
  // Direct sense, unlike L1nvis to L6nvis: 1 shows the field. A zero-filled record therefore shows
  // the fields 1 to 6 and hides 7 to 10.
  Bool8 L7vis, L8vis, L9vis, L10vis;
  Bool8 M7vis, M8vis, M9vis, M10vis;
  Bool8 L7doc, L8doc, L9doc, L10doc;
  Bool8 M7doc, M8doc, M9doc, M10doc;
  Bool8 L7link, L8link, L9link, L10link;
  Bool8 M7link, M8link, M9link, M10link;
  // One array-like run for all ten L fields, without the split at 6. The M fields have no
  // counterpart with this ending.
  Bool8 L1auto, L2auto, L3auto, L4auto, L5auto, L6auto, L7auto, L8auto, L9auto, L10auto;
  std::uint8_t schnellstartleiste;
  Bool8 nGlobusZeigen;  // globe not shown
  // Settings of rotor 1. Rotor 2 has its own rate, port, type and line flags later on, but no
  // timer, interval or auto field, so those three exist once.
  vqstring6 Rotor_Baud1;
  std::uint8_t Rotor_Port1;
  Bool8 Rotor_Timer;
  std::uint16_t Rotor_Intervall;
  Bool8 Rotor_auto, Rotor_VCC1, Rotor_1SB1;
  vqstring20 Rotor_Typ1;
  Bool8 DatumESC;
  std::int32_t clustersplitterKarteStatHochkant;
  std::int32_t clustersplitterobenuntenHochkant;
  Bool8 nschnellstartunterseiten;
  std::uint16_t eqslinboxwidth, eqslergebniswidth;
  Bool8 nLEListesofortaktualisieren;  // log-entry list not updated at once
  // One byte per field with room for more than two values, in contrast to the flags around it. Do
  // not treat it as a Bool8.
  std::uint8_t L1schreibw, L2schreibw, L3schreibw, L4schreibw, L5schreibw, L6schreibw, L7schreibw,
      L8schreibw, L9schreibw, L10schreibw;
  std::uint8_t M1schreibw, M2schreibw, M3schreibw, M4schreibw, M5schreibw, M6schreibw, M7schreibw,
      M8schreibw, M9schreibw, M10schreibw;
  Bool8 nLockwindow_alt;
  vqstring4 callprefix;
  Bool8 nSatGrayline;  // no grey line on the satellite map
  Bool8 OnlineLogimporteqslssetzen, OnlineLogimportneqslrsetzen, OnlineLogimporteqslutcsetzen,
      OnlineLogimporteqslaendern;
  char OnlineLogimporteqslsc, OnlineLogimporteqslrc;
  Bool8 OnlineLogimportneqslrsttausch;
  Bool8 Rotor_cluster;
  Bool8 nLEVerzoegerung;  // no delay in the log entry
  Bool8 nStartInfo;       // no start information
  // Dates are kept in three forms in this record: as 32-bit numbers such as UpdLetztDOK, as text
  // of 8 characters such as this one, and as text of 19 characters such as
  // UpdLetztCallHGAendDatum. Values of different forms cannot be compared without conversion.
  vqstring8 StartInfoDatum;
  Bool8 nQRZscroll;
  std::int32_t UpdLetztDXCCFotos;
  Bool8 UpdDownloadDXCCFotos, CAT_verzoegert, FotosTessmap, FotosScan, FotosOP, FotosQSL, FotosEQSL;
  vqstring20 sQSLversendenDruck;
  std::uint8_t MEAbfrageBeiStart;
  Bool8 backupkeinefotos, nMitAutoDSNummer, CATautotrennen1, CATautotrennen2;
  std::int32_t LastLotwMember, LasteqslMember;
  Bool8 chat_immer, chat_nurfriends, chat_nurvonfriends;
  std::uint8_t chat_position;
  Bool8 chat_LEChatZeile;
  vqstring30 Farbschema;
  vqstring20 VVName;
  std::uint8_t VYLOM, Projektsortierung;
  std::int32_t UpdLetztUpdBeta;
  std::uint8_t LEPositionFavoriten;
  Bool8 LEMerkeFavoriten;
  // A single 16-bit number, although the name mentions both x and y; there is no second member for
  // the other direction.
  std::int16_t LEPosxyFavoriten;
  Bool8 Chrome_veraltet, nSATauto;
  std::int32_t Satautoldatum, HintergrundNacht, HintergrundWin10;
  Bool8 nLEListeleer;
  // The number in the name is the offset of the field. It covers the 24 bytes from 35515 to 35538
  // and is carried through like any other content.
  vqstring23 reserved35515;
  std::uint8_t ModiZusTab2[160];
  // Mixed senses in one declaration: the first two flags are direct, the other four begin with "n"
  // and are inverted. Assigning one common value to the group would switch some on and others off.
  Bool8 ExportOptionenImmer, AllFontNameEig, nbackupUnterverzeichnis_auto, nautobackup_neu,
      nLCschnellsuche, nLCschnellsuchefrei;
  std::uint8_t zeilenabstand;
  Bool8 nSuchfeldSQL;
  std::uint8_t SortDatumVierteljahr;
  std::int32_t letztCallDatenPruefung;
  Bool8 nCloudOnlineLog, nFensteranfasser;
  vqstring19 UpdLetztCallHGAendDatum;
  // Keyer and sound.
  vqstring70 Sound_Geraet1;
  // The settings of a sound device take 76 bytes (71 for its name, then volume, frequency, speed
  // and spacing). Device 2 follows in the same order, so its members lie 76 bytes after those of
  // device 1: 35805 and 35881 for the volume.
  std::uint8_t Sound_Volume1;
  std::int16_t Sound_Freq1;
  std::uint8_t Sound_WPMSpeed1, Sound_Zeichenabstand1;
  vqstring70 Sound_Geraet2;
  std::uint8_t Sound_Volume2;
  std::int16_t Sound_Freq2;
  std::uint8_t Sound_WPMSpeed2, Sound_Zeichenabstand2, KeyerTyp;
  vqstring6 WinKey_Baud;
  std::uint8_t WinKey_Port;
  Bool8 WinKey_VCC;
  // The keyer has its own rig control settings, separate from the sets 1 to 4. A change of port or
  // rate there does not reach the keyer.
  std::uint8_t Keyer_CAT_Hersteller, Keyer_CAT_Typ;
  vqstring49 Keyer_CAT_typname;
  vqstring6 Keyer_CAT_Baud;
  std::uint8_t Keyer_CAT_Port;
  vqstring4 Keyer_CAT_Adr;
  // The sense differs between near neighbours: Keyer_CAT_nVCC carries the "n" behind its prefix,
  // while Keyer_PTT_VCC has none.
  Bool8 Keyer_CAT_1SB, Keyer_CAT_nVCC, Keyer_CAT_RTS1;
  std::uint8_t Keyer_CAT_RTS2, Keyer_CAT_DTR, Keyer_PTT_Hersteller, Keyer_PTT_Typ;
  vqstring6 Keyer_PTT_Baud;
  std::uint8_t Keyer_PTT_Port;
  Bool8 Keyer_PTT_1SB, Keyer_PTT_VCC, WinKey_1SB;
  std::uint8_t Keyer_PTT_WPMSpeed, Keyer_PTT_Line, Keyer_CAT_TRXNr;
  // Speeds of 16 bits, whereas the members with WPMSpeed are single bytes and end at 255. The two
  // kinds use different units, so a value must not be copied from one to the other unconverted.
  std::int16_t Keyer_CAT_BPMSpeed, Keyer_PTT_BPMSpeed, Sound_BPMSpeed1, Sound_BPMSpeed2,
      WinKey_BPMSpeed;
  // The texts of a keyer bank are split into two fields, 1_6 and 7_12. Each field has 255
  // characters in all, so the texts packed into one field share that room and a long one leaves
  // less for the others.
  vqstring255 Keyer_Texte1_1_6, Keyer_Texte1_7_12, Keyer_Texte2_1_6, Keyer_Texte2_7_12;
  std::uint8_t Keyer_Kuerzel1[120];
  std::uint8_t Keyer_Frei1[12];
  std::uint8_t Keyer_Kuerzel2[120];
  std::uint8_t Keyer_Frei2[12];
  // The banks are not laid out alike. For banks 1 and 2 the Merken arrays follow after both Frei
  // arrays, while in bank 3 Keyer_Merken3 comes directly after Keyer_Frei3. There is no fixed
  // distance between banks to calculate with.
  std::uint8_t Keyer_Merken1[12];
  std::uint8_t Keyer_Merken2[12];
  Bool8 Keyer_MonitorSound, Keyer_NullNeun, Keyer_Betriebszeichen;
  std::uint8_t Keyer_Schema_, Keyer_autoATaste1, Keyer_autoATaste2;
  Bool8 Keyer_Antwortauto, Keyer_NullNeun2;
  // The third A key stands apart from the first two, behind two flags, so the three cannot be read
  // as an array.
  std::uint8_t Keyer_autoATaste3;
  vqstring255 Keyer_Texte3_1_6, Keyer_Texte3_7_12;
  std::uint8_t Keyer_Kuerzel3[120];
  std::uint8_t Keyer_Frei3[12];
  std::uint8_t Keyer_Merken3[12];
  Bool8 Keyer_Slash, Keyer_Endeauto;
  std::uint8_t Keyer_autoETaste1, Keyer_autoETaste2, Keyer_autoETaste3;
  // Two flags of the automatic QSL marking are mixed in here. AutoqslBaender4 and AutoqslBaender60
  // complete AutoqslBaender and are easily missed when the keyer settings are reset as a block.
  Bool8 Keyer_Slash2, Keyer_Sofortsenden, AutoqslBaender4, Keyer_StopESC, AutoqslBaender60;
  // A second text of four characters for each extra field. Here all ten M fields stand in one run,
  // followed by all ten L fields, so the split at 6 seen in the names does not apply.
  vqstring4 M1_2, M2_2, M3_2, M4_2, M5_2, M6_2, M7_2, M8_2, M9_2, M10_2;
  vqstring4 L1_2, L2_2, L3_2, L4_2, L5_2, L6_2, L7_2, L8_2, L9_2, L10_2;
  Bool8 FotoKomplettEinlesen;
  // Settings of the mobile app of the suite.
  std::uint8_t appClusterDXAlarmWWV;
  // Eighteen band flags in a row. One more, appCluster6c, sits behind the next group, so a loop
  // over this run leaves it out. The first name is written with a small c.
  Bool8 appcluster160, appCluster80, appCluster60, appCluster40, appCluster30, appCluster20,
      appCluster17, appCluster15, appCluster12, appCluster10, appCluster6, appCluster4, appCluster2,
      appCluster70c, appCluster23c, appCluster13c, appCluster9c, appCluster3c;
  std::uint8_t apphoehenanpassung, appLocatorSensorMode, appAudioCluster, appAudioLex, appAudioQSO,
      appAudioClusterVoice;
  Bool8 appClusterHintergrund, appClusterHintergrundAudio, appCluster6c, appinitialisiert;
  std::uint8_t appSchriftgroesse;
  // In these names the "n" comes after the prefix app, while appQSOSWL has none. The group mixes
  // both senses, so check each name before setting several of them at once.
  Bool8 appnQSODatumAuto, appnQSOZeitauto, appQSOSWL, appnQSOModeAnpassung, appnQSOLocPref,
      appnQSORSTAnpassung;
  vqstring3 appQSOQSLs;
  // Four lines of 50 characters. Longer text does not flow from one line into the next by itself;
  // the caller has to divide it.
  vqstring50 appQSLZeile1, appQSLZeile2, appQSLZeile3, appQSLZeile4;
  std::uint8_t appQSLLayout;
  vqstring50 appName, appStrasse, appOrt, appLand;
  Bool8 nstart3d, appQSOHistoryFixieren, napplog;
  std::int32_t AppQYLog;
  Bool8 AppLadenStatistik, AppLadenCallListe;
  std::int32_t AppUpdLetztCallDaten, AppUpdLetztCallLoc, AppUpdLetztDOKDaten;
  vqstring8 AppDatum;
  std::uint8_t AppVersionMO, AppVersionPK;
  vqstring19 AppGlobCall;
  std::int32_t AppQSLCallColor;
  Bool8 AppEingabenOhneUppercase, nAppListBoxVollBtn_alt;
  vqstring3 appQSLSuffix;
  Bool8 externadifanzeigen, wsjtxanzeigen;
  // Address and port are both kept as text. Five characters are just enough for the highest port,
  // 65535, and the text has to be converted to a number before use.
  vqstring20 wsjtxadresse;
  vqstring5 wsjtxport;
  // Signed, because window positions on Windows can be negative when a monitor lies to the left of
  // or above the main one. The order here is width, height, left, top; dxalarmleft below starts
  // with the position instead.
  std::int16_t topalarmwidth, topalarmheight, topalarmleft, topalarmtop, topalarmrechts,
      topalarmlinks;
  Bool8 topalarmlog, topalarmstat, topalarmhochkant;
  std::int16_t LastWSJTXProject;
  Bool8 AppBluetooth;
  // Six group numbers in the order RTTY, Amtor, Pactor, fax, sstv, atv. They belong to the six
  // mode names stored under ModeAmtor to Modeatv and Modertty.
  std::uint8_t ModeGruppeRTTY, ModeGruppeAmtor, ModeGruppePactor, ModeGruppefax, ModeGruppesstv,
      ModeGruppeatv;
  Bool8 chat_LEChatAuto;
  // The four flags work together with ContScaleI. In a zero-filled record scaling applies to
  // fields, list and other parts and is saved, at a scale of 100 percent.
  Bool8 nContScaleFelder;     // no scaling of the contest entry fields
  Bool8 nContScaleListe;      // no scaling of the contest list
  Bool8 nContScaleAndere;     // no scaling of the other contest parts
  Bool8 nContScaleSpeichern;  // contest scaling not saved
  // The stored 0 has to be replaced by 100 before calculating, otherwise sizes would shrink to
  // nothing. A stored 125 means 125 percent as it stands.
  std::int16_t ContScaleI;    // contest scaling in percent (0: 100)
  Bool8 nhttps_alle, nCloudAnonym, updatebereitinfo, StartInfo_neu, Datenschutz_autoexport;
  std::int16_t DatenschutzNr;
  Bool8 CloudOnlineLog_neu, Calldatenfrage, fleissigeUnterstuetzer, NutzeApp;
  // The order is left, top, height, width, with height before width as in meLeft to meWidth of the
  // main record. Copying by position into a rectangle or into the topalarm fields would mix up the
  // values.
  std::int16_t dxalarmleft, dxalarmtop, dxalarmheight, dxalarmwidth;
  std::uint8_t dxalarmstate, BandgrenzenIARU;
  Bool8 LexEinstellungen, nCallbookOptimierung;
  // Two separate bytes whose names give their offsets. They keep LexEinstellungen and
  // nAppListBoxVollBtn_neu at their places.
  Bool8 reserved38674, reserved38675;
  Bool8 nAppListBoxVollBtn_neu, externadifanzeigenListe, webseitefest, nNavigationskarte,
      nCat_Standardtimer1, externadifhrdfast, nspaltenrelativ;
  std::uint8_t eqslimportausinbox;
  // Twenty places for kinds to include and, in the next array, twenty for kinds to leave out. Both
  // are plain bytes, and the record itself does not prevent the same kind from standing in both.
  std::uint8_t ExportmitQSL[20];
  std::uint8_t ExportmitQSLnicht[20];
  std::uint8_t eqslimportinboxhaken, wedbProgEndeLetzteKW, wedbProgEndeLetzterMonat;
  std::uint8_t webdbnaktiv[20];
  // The auto flags for the outside ADIF sources 1 to 3 stand here; those for 4 to 6 follow behind
  // the rotor settings.
  Bool8 lotwexportweb, contestwebabfrageLoc, CBauto_alteversion, externadifvorgaben,
      externadif1auto, externadif2auto, externadif3auto;
  vqstring10 appqrcodeaufloesung;
  Bool8 nLabelRSTrErsetzung;
  // The main record still has StartBildnralt, a single byte that ends at 255. This field takes
  // numbers up to 32767, so a number read from here may not fit into the old one.
  std::int16_t StartBildnrNeu;
  Bool8 RXonAir_Aktiv, RXonAir_CatImmer, RXonAir_offAnzeigen, ExternADIFimmer, RXonAir_merken;
  vqstring8 RXonAir_lastmode;
  // Frequency as a double next to the mode as text; the two describe the same last state and
  // should be written together.
  double RXonAir_lastfreq;
  std::uint8_t https_onlinelog;
  Bool8 napphttps, contestwebabfrageName, eqslimportfotobox, Keyer_Schnellspeichern,
      neqslfotobox_autospeichern, webabfragen, RXonAir_infotext_nurwennonair;
  std::uint8_t MaxBildgroesse;
  Bool8 nWebAsynchron, nPreloads;
  std::uint8_t Clusterkarteanzeige;
  // Continues nCat_Standardtimer1 for set 2. The record has no such flag for sets 3 and 4.
  Bool8 Clusterkarteschriftschwarz_alt, nCat_Standardtimer2, nQSLVorschlag, Edge;
  // Fifteen characters are exactly enough for an IPv4 address: four groups of three digits and
  // three dots. An IPv6 address does not fit.
  vqstring15 appPC_IP;
  Bool8 ClusterkarteKontrast_alt;
  vqstring10 qrzcom_pw2;  // characters 20 to 29 of the password (see qrzcom_pw1)
  std::int32_t KarteColorStat, KarteLocColorStat;
  vqstring6 Stat_DiagrammDashboard;
  std::uint8_t Stat_DiagrammDashboardZeitablaufZR, Stat_DiagrammDashboardZeitraumZR;
  vqstring6 Stat_KarteDashboard;
  Bool8 nStat_AnzeigeGearbeitetImDiagramm, nStat_AnzeigeBestaetigtImDiagramm, Stat_MitDeleted,
      Stat_MitSDOK, nKarteDXCCListe, nKarteOrteListe;
  // Map colours exist once per colour scheme, with the endings _bunt, _nacht and _kontrast. In the
  // _bunt scheme land and water of the satellite map lie apart, while the other two schemes keep
  // them side by side near the end of the record. Choose the member by its name, never by a
  // distance from another scheme.
  std::int32_t SatKarteFestland_bunt;
  Bool8 satnurhoerbar, satnuraktiv, satnurfavoriten, SatKartePhysis, nDLKarteAuto,
      nKartePrefixInteraktiv;
  std::uint8_t AuswahlQSOKeynr;
  vqstring30 GlobAktSat;
  std::int32_t ClusterKarteFestlandFarbe_bunt, ClusterKarteWasserFarbe_bunt,
      ClusterKarteLocFarbe_bunt;
  Bool8 ClusterKarteLocFett, nClusterKarteWassertransparent_bunt;
  std::int32_t SatKarteWasser_bunt;
  Bool8 nSatKarteWassertransparent_bunt, SatKartePhysisBunt, SatKarteKontrast;
  std::int32_t Hauptfoto_geaendert;
  Bool8 nletzteSuchbegriffe_anzeigen, nletzteSuchbegriffe_speichern, nzeilenabstandGrossAllg;
  std::int32_t spaltencolor;
  Bool8 nSpaltenHervorhebenAllg;
  vqstring10 ClusterBrowSpalten;
  Bool8 nClusterspaltenauto, nClusterbandplangross, nClusterspaltenlinien;
  // The reduced-window counterpart of ClusterGrossSpaltenVollbild, with the same 200 bytes. A new
  // column has to be considered in both layouts.
  std::uint8_t ClusterGrossSpaltenVerkleinert[200];
  Bool8 nStat_TabelleSchriftAnpassen, ClusterKarteShapesgross, ClusterBrowMax, ClusterDXCCname,
      ClusterDXCCflagge, SpaltenHervorhebenLog, Update_GleichUebersicht, Update_ReleaseInfoGross,
      Update_KeineCalldaten, Update_KeineDXCCFotos, Contest_DXAlarm, Contest_Statistik,
      Contest_Karte, nEdge_nochnicht, nClusterbandplanmodi;
  std::int16_t DXCCAwardSplitterBrowLeft, DXCCAwardSplitterZFTop;
  Bool8 DXCCAwardZFMitDXCCListe, Contest_alt;
  std::int32_t Contest_KarteFestlandFarbe_bunt, Contest_KarteWasserFarbe_bunt,
      Contest_KarteLocFarbe_bunt;
  Bool8 Contest_KarteLocFett, nContest_KarteWassertransparent_bunt;
  // Position of the main window for the maximised state; the normal position is HauptWinTopNormal
  // and HauptWinLeftNormal in the main record. Saving the window therefore touches both records.
  // Top comes before left in both places.
  std::int16_t HauptWinTopMax, HauptWinLeftMax;
  Bool8 Contest_Multiinvers, Stat_DiagrammLinien, WebQSO_FensterKlein;
  std::int16_t Contest_StatWidth, Contest_KarteWidth, Contest_LogWidth;
  Bool8 callfett;
  std::int16_t Contest_RechtsWidthUKW, Contest_RechtsWidthStd;
  std::uint8_t EMailFeld;
  Bool8 WebQSO_FensterVerbergen;
  std::uint8_t toolbarArr[100];
  // A run of 26 flags. The members nichtbenutzt1 to nichtbenutzt13 begin with "n" only because of
  // the German word for unused, so the rule of the inverted sense says nothing about them; they
  // keep their bytes and are written back as read.
  Bool8 LC_DuplikatModeIgnorieren, LC_DuplikatUTCIgnorieren, LC_DuplikatBandStattFreq,
      nLC_mitUebersicht, nWebQSO_mitUebersicht, nUebersichtsfensterAnimationen,
      LE_EditAbstandGross, aktal_endzeit, aktal_station, LE_hideminimiert, Rechts_Expertenmodus,
      Contest_QSOdirektsenden, nichtbenutzt1, nichtbenutzt2, nichtbenutzt3, nichtbenutzt4,
      nichtbenutzt5, nichtbenutzt6, nichtbenutzt7, nichtbenutzt8, nichtbenutzt9, nichtbenutzt10,
      nichtbenutzt11, nichtbenutzt12, nichtbenutzt13, nChat_LiveZeigen;
  // Rig control 3 and 4, rotor 2.
  std::uint8_t CAT_Hersteller3, CAT_Typ3;
  // Sets 3 and 4 of the rig control have the same inner order and are 146 bytes long each. A
  // member of set 4 lies 146 bytes behind that of set 3, for example CAT_Baud3 at 39336 and
  // CAT_Baud4 at 39482. This does not hold for sets 1 and 2.
  vqstring6 CAT_Baud3;
  std::uint8_t CAT_Port3;
  vqstring4 CAT_Adr3;
  Bool8 nCAT_VCC3, CAT_1SB3, CAT_RTS13;
  std::uint8_t CAT_RTS23, CAT_DTR23;
  vqstring49 cat_typname3;
  Bool8 ncatmode3, ncatmoder3, ncatzurueck3, mitcatcomm23_;
  // Same grouping as for set 1: lower ends, upper ends, offsets. The mode texts catmodetrx and
  // catmodeprog exist only for sets 1 and 2.
  double catoffsetvon13, catoffsetvon23, catoffsetvon33, catoffsetbis13, catoffsetbis23,
      catoffsetbis33, catoffset13, catoffset23, catoffset33;
  std::uint8_t CAT_Hersteller4, CAT_Typ4;
  vqstring6 CAT_Baud4;
  std::uint8_t CAT_Port4;
  vqstring4 CAT_Adr4;
  Bool8 nCAT_VCC4, CAT_1SB4, CAT_RTS14;
  std::uint8_t CAT_RTS24, CAT_DTR24;
  vqstring49 cat_typname4;
  Bool8 ncatmode4, ncatmoder4, ncatzurueck4, mitcatcomm24_;
  double catoffsetvon14, catoffsetvon24, catoffsetvon34, catoffsetbis14, catoffsetbis24,
      catoffsetbis34, catoffset14, catoffset24, catoffset34;
  // The flags for sets 1 and 2, CATautotrennen1 and CATautotrennen2, stand with the backup and
  // chat settings far above.
  Bool8 CATautotrennen3, CATautotrennen4;
  vqstring6 Rotor_Baud2;
  std::uint8_t Rotor_Port2;
  Bool8 Rotor_VCC2, Rotor_1SB2;
  vqstring20 Rotor_Typ2;
  // One value for the record, not part of the settings of rotor 2 although it follows them, in the
  // same way as CAT_Nr among the rigs.
  std::uint8_t Rotor_Nr;
  Bool8 Update_KeinNeustart, externadif4auto, externadif5auto, externadif6auto,
      zeilenhervorhebenCluster;
  std::uint8_t dummy__, lotwimportDataUmbenennen_FT4, lotwimportDataUmbenennen_Vara;
  // Map colours.
  std::int32_t Karte_FarbenNeutral_Festland_;
  // This single byte separates the land colour from the three colours after it, so the four
  // neutral colours are no array.
  Bool8 Karte_FarbenNeutral_Wassertransparent;
  std::int32_t Karte_FarbenNeutral_Wasser_, Karte_FarbenNeutral_Orte_,
      Karte_FarbenNeutral_Ortsnamen_;
  Bool8 Karte_FarbenNeutral_Umrisse, Karte_FarbenPhysis_Wassertransparent,
      Karte_FarbenPolitisch_Wassertransparent, Karte_FarbenDL_Wassertransparent,
      Karte_Locatorfett;
  std::uint8_t Karte_Schriftgroesse;
  Bool8 Autobackhinweis_Wochentage, nContest_AuswahlZuerst, Cluster_BeimLetztenAufrufGenutzt,
      Contest_KarteSpots;
  vqstring30 Stat_MatrixBaenderDXCC, Stat_MatrixBaenderDOK;
  vqstring5 Stat_MatrixModiDXCC, Stat_MatrixModiDOK;
  // Single bytes, while the matching members for the coloured scheme in the main record,
  // farbenindexpolbunt and its neighbours, are 32-bit numbers. An index above 255 would be cut off
  // here without notice.
  std::uint8_t farbenindexpolNacht, farbenindexphysNacht, farbenindexdlNacht,
      farbenindexpolKontrast, farbenindexphysKontrast, farbenindexdlKontrast;
  // Follows on farbenpol1 of the main record with its 320 bytes, as farbendl2 follows on
  // farbendl1; each pair makes 480 bytes, split over two rows that have to be saved together.
  std::uint8_t farbenpol2[160];
  std::uint8_t farbendl2[160];
  // Fifteen colours: land, water, town, place names and locator, each in the order bunt, Nacht,
  // Kontrast. The night colour of towns is the eighth value, at 40095 + 7 * 4 = 40123.
  std::int32_t FarbeNeutralFestland_bunt, FarbeNeutralFestland_Nacht,
      FarbeNeutralFestland_Kontrast, FarbeNeutralWasser_bunt, FarbeNeutralWasser_Nacht,
      FarbeNeutralWasser_Kontrast, FarbeNeutralStadt_bunt, FarbeNeutralStadt_Nacht,
      FarbeNeutralStadt_Kontrast, FarbeNeutralOrtsnamen_bunt, FarbeNeutralOrtsnamen_Nacht,
      FarbeNeutralOrtsnamen_Kontrast, FarbeNeutralLoc_bunt, FarbeNeutralLoc_Nacht,
      FarbeNeutralLoc_Kontrast;
  // The second flag is another spare byte, nichtbenutzt14, away from the run of the other
  // thirteen.
  Bool8 Karte_KleineKreise, nichtbenutzt14, nKarte_ZoomSchalterAnzeigen,
      nKarte_DetailSchalterAnzeigen, nKarte_KoordinatenAnzeigen, Karte_StatKreiseVoll;
  std::uint8_t Karte_StatKreiseGroesse;
  Bool8 BrowUebernahmeMax;
  std::uint8_t Rechts_MinMax;
  std::int32_t Update_Exeneugroesse;
  // Six characters, while sQSLversendenDruck for printing has room for 20. A value copied from
  // there may not fit.
  vqstring6 sQSLversendenEMail;
  Bool8 Label_AnsichtListe, externadifloc, Statistik_nurbestaetigtIOTA, Statistik_nurbestaetigtDOK,
      Statistik_nurbestaetigtLDK;
  // Third text of the extra fields, ten characters each, M before L. All three kinds together mean
  // that renaming or clearing an extra field touches members in at least three places.
  vqstring10 M1_3, M2_3, M3_3, M4_3, M5_3, M6_3, M7_3, M8_3, M9_3, M10_3;
  vqstring10 L1_3, L2_3, L3_3, L4_3, L5_3, L6_3, L7_3, L8_3, L9_3, L10_3;
  Bool8 Label_DruckInBloecken, nLabel_PlatzhalterBlau;
  std::int16_t PageSkal;
  Bool8 Contest_MeldungenUnterdruecken;  // suppress the messages of the contest checks
  // In import_nurqslr the "n" belongs to the word nur and does not invert the flag.
  Bool8 import_nurqslr, Export_DCLQTH, iSucheSenden, nKarte_LEAutoZoom, Kontrast;
  vqstring19 UpdLetztPrefixCtyAendDatum;
  std::int32_t Update_LastCheckprefixCtyDaten;
  // Two stragglers of earlier groups: CallbookParse1 completes CallbookParse2 to CallbookParse5,
  // and AllFontBold belongs to AllFontName and AllFontSize.
  Bool8 nDBListe_HintLabel, QYCallCloudBatch, CallbookParse1, Nacht_KontrastSchwaecher, AllFontBold,
      LE_AnzeigeQSOsMitCallBeiEdit;
  // Night values for the satellite, cluster and contest maps, 35 bytes in all. The contrast values
  // follow in the same order and with the same length, so a colour added to one scheme needs a
  // partner in the other.
  std::int32_t SatKarteFestland_nacht, SatKarteWasser_nacht;
  Bool8 nSatKarteWassertransparent_nacht;
  std::int32_t ClusterKarteFestlandFarbe_nacht, ClusterKarteWasserFarbe_nacht,
      ClusterKarteLocFarbe_nacht, Contest_KarteFestlandFarbe_nacht, Contest_KarteWasserFarbe_nacht,
      Contest_KarteLocFarbe_nacht;
  Bool8 nClusterKarteWassertransparent_nacht, nContest_KarteWassertransparent_nacht;
  std::int32_t SatKarteFestland_kontrast, SatKarteWasser_kontrast;
  Bool8 nSatKarteWassertransparent_kontrast;
  std::int32_t ClusterKarteFestlandFarbe_kontrast, ClusterKarteWasserFarbe_kontrast,
      ClusterKarteLocFarbe_kontrast, Contest_KarteFestlandFarbe_kontrast,
      Contest_KarteWasserFarbe_kontrast, Contest_KarteLocFarbe_kontrast;
  Bool8 nClusterKarteWassertransparent_kontrast, nContest_KarteWassertransparent_kontrast;
  std::uint8_t farbenphysZusatz[160];
  Bool8 nKarte_Schriftunterlegung, eqslimportSWL;
  vqstring255 Label_EMailHGbildname;
  std::uint8_t LastQY6Layout;
  Bool8 nLE_FontskalSchalter;
  // Room for new settings. A new field goes in front of this array, which must shrink by the same
  // number of bytes: a 32-bit number leaves 9474 bytes, and the pin of dummy moves from 40930 to
  // 40934. The total size and the offsets of the existing fields then stay as they are. The bytes
  // are still part of the row and are carried through, not cleared.
  std::uint8_t dummy[9478];
};

#pragma pack(pop)

// Stops the build when the sum of the sizes changes. It does not notice two changes that cancel
// out, or fields that trade places; the offset pins cover those cases in part.
static_assert(sizeof(TSetupQyZus) == 50408);
// The two record fields before this one are not pinned themselves, but 4 + 4 bytes have to add up
// to 8. Where several members share a declaration, in general only the first is pinned, so
// swapping two members of equal size inside one declaration passes unnoticed and must be avoided
// by hand.
QY_PIN_OFFSET(TSetupQyZus, ClusterKleinSpalten_, 8);
QY_PIN_OFFSET(TSetupQyZus, ClusterGrossSpaltenVollbild, 208);
QY_PIN_OFFSET(TSetupQyZus, WAGSpalten_, 408);
QY_PIN_OFFSET(TSetupQyZus, WAGKorrSpalten_, 808);
QY_PIN_OFFSET(TSetupQyZus, ClusterWAGSpalten_, 1068);
QY_PIN_OFFSET(TSetupQyZus, XMASSpalten_, 1268);
QY_PIN_OFFSET(TSetupQyZus, M1_1, 1668);
QY_PIN_OFFSET(TSetupQyZus, LabelLinksSpalten_, 1734);
QY_PIN_OFFSET(TSetupQyZus, LabelRechtsSpalten_, 1838);
QY_PIN_OFFSET(TSetupQyZus, LabelLinksSpaltenIndexe, 1942);
QY_PIN_OFFSET(TSetupQyZus, LabelRechtsSpaltenIndexe, 1994);
QY_PIN_OFFSET(TSetupQyZus, aktal_Name, 2046);
QY_PIN_OFFSET(TSetupQyZus, DF_Typ, 2058);
QY_PIN_OFFSET(TSetupQyZus, DF_Farbe, 2059);
QY_PIN_OFFSET(TSetupQyZus, DF_Schriftname, 2071);
QY_PIN_OFFSET(TSetupQyZus, DF_Schriftgroesse, 2092);
QY_PIN_OFFSET(TSetupQyZus, DF_anpassen, 2098);
QY_PIN_OFFSET(TSetupQyZus, M1nvis, 2101);
QY_PIN_OFFSET(TSetupQyZus, L1__1, 2107);
QY_PIN_OFFSET(TSetupQyZus, L1nvis, 2173);
QY_PIN_OFFSET(TSetupQyZus, nLayoutQy3, 2179);
QY_PIN_OFFSET(TSetupQyZus, farbenphysBasis2, 2180);
QY_PIN_OFFSET(TSetupQyZus, startmusik, 2660);
QY_PIN_OFFSET(TSetupQyZus, startcw, 2661);
QY_PIN_OFFSET(TSetupQyZus, Stat_EineDiagramm, 2662);
QY_PIN_OFFSET(TSetupQyZus, LayoutNr_veraltet, 2665);
QY_PIN_OFFSET(TSetupQyZus, EingCaptionPanelColor, 2666);
QY_PIN_OFFSET(TSetupQyZus, EingPanelColor, 2670);
QY_PIN_OFFSET(TSetupQyZus, EingSchriftColor, 2674);
QY_PIN_OFFSET(TSetupQyZus, Backupdir, 2678);
// From here the pins show the string sizes well: 2934 - 2678 = 256 for a text of 255 characters.
QY_PIN_OFFSET(TSetupQyZus, ImportPfad, 2934);
QY_PIN_OFFSET(TSetupQyZus, ImportArt, 3190);
QY_PIN_OFFSET(TSetupQyZus, ImportDatei, 3191);
QY_PIN_OFFSET(TSetupQyZus, lbwahlSortierung, 3447);
QY_PIN_OFFSET(TSetupQyZus, hgdatenimportdatei, 3448);
QY_PIN_OFFSET(TSetupQyZus, hgdatenimportart, 3704);
QY_PIN_OFFSET(TSetupQyZus, hgdatenimportfeld, 3705);
QY_PIN_OFFSET(TSetupQyZus, dokimportdatei, 3706);
QY_PIN_OFFSET(TSetupQyZus, dokimportart, 3962);
QY_PIN_OFFSET(TSetupQyZus, dokimportfeld, 3963);
QY_PIN_OFFSET(TSetupQyZus, ldkimportdatei, 3964);
QY_PIN_OFFSET(TSetupQyZus, ldkimportart, 4220);
QY_PIN_OFFSET(TSetupQyZus, ldkimportfeld, 4221);
QY_PIN_OFFSET(TSetupQyZus, CAT_Hersteller1, 4222);
QY_PIN_OFFSET(TSetupQyZus, CAT_Baud1, 4224);
QY_PIN_OFFSET(TSetupQyZus, CAT_Port1, 4231);
QY_PIN_OFFSET(TSetupQyZus, CAT_Adr1, 4232);
QY_PIN_OFFSET(TSetupQyZus, SucheIOTAFuzzy, 4237);
QY_PIN_OFFSET(TSetupQyZus, SucheCallEditFuzzy, 4238);
QY_PIN_OFFSET(TSetupQyZus, SucheLDKFuzzy, 4239);
QY_PIN_OFFSET(TSetupQyZus, SuchePrefixFuzzy, 4240);
QY_PIN_OFFSET(TSetupQyZus, CAT_Timer, 4241);
QY_PIN_OFFSET(TSetupQyZus, CAT_Intervall, 4242);
QY_PIN_OFFSET(TSetupQyZus, CAT_auto, 4244);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztUpd_, 4246);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztCall, 4250);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztPrefix, 4254);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztIOTA, 4258);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztDOK, 4262);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztLDK, 4266);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztSAT, 4270);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztQSLM, 4274);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztHilfe, 4278);
QY_PIN_OFFSET(TSetupQyZus, UpdDownloadUpd, 4282);
QY_PIN_OFFSET(TSetupQyZus, autoqslQSOEing, 4292);
QY_PIN_OFFSET(TSetupQyZus, autoqslImport, 4293);
QY_PIN_OFFSET(TSetupQyZus, autoqslFrage, 4294);
QY_PIN_OFFSET(TSetupQyZus, autoqslNeuCall, 4295);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLnichtgearbeitet, 4296);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLnichtbandg, 4297);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLnichtbandb, 4298);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLnichtbandmodeg, 4299);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLnichtbandmodeb, 4300);
QY_PIN_OFFSET(TSetupQyZus, AutoqslFelder, 4301);
QY_PIN_OFFSET(TSetupQyZus, AutoqslModi, 4320);
QY_PIN_OFFSET(TSetupQyZus, AutoqslBaender, 4326);
QY_PIN_OFFSET(TSetupQyZus, auswFeldnur1, 4343);
// Eight signed bytes for four fields and four operators lead from 4343 to 4351. The four values of
// 21 bytes end at 4435, where the not-conditions repeat the same 92 bytes.
QY_PIN_OFFSET(TSetupQyZus, auswWertnur1, 4351);
QY_PIN_OFFSET(TSetupQyZus, auswFeldnicht1, 4435);
QY_PIN_OFFSET(TSetupQyZus, auswWertnicht1, 4443);
QY_PIN_OFFSET(TSetupQyZus, nzahlrechts, 4527);
QY_PIN_OFFSET(TSetupQyZus, nCAT_VCC1, 4528);
QY_PIN_OFFSET(TSetupQyZus, nMitNull, 4529);
QY_PIN_OFFSET(TSetupQyZus, ModiZus, 4530);
QY_PIN_OFFSET(TSetupQyZus, ModiZusTab1, 5843);
QY_PIN_OFFSET(TSetupQyZus, aktal_autoqsl, 6023);
QY_PIN_OFFSET(TSetupQyZus, VersatzH, 6024);
QY_PIN_OFFSET(TSetupQyZus, NullZeit, 6032);
QY_PIN_OFFSET(TSetupQyZus, _nDoppelPuffer, 6033);
QY_PIN_OFFSET(TSetupQyZus, autoqslmodialle, 6034);
QY_PIN_OFFSET(TSetupQyZus, backupZeitsteuerung, 6035);
QY_PIN_OFFSET(TSetupQyZus, backupPacken, 6045);
QY_PIN_OFFSET(TSetupQyZus, backupautonuraktLog, 6055);
QY_PIN_OFFSET(TSetupQyZus, backupZeitsteuerungLDate, 6056);
QY_PIN_OFFSET(TSetupQyZus, backupUnterverzeichnis_, 6096);
QY_PIN_OFFSET(TSetupQyZus, backupVerzeichnisseloeschen, 6106);
QY_PIN_OFFSET(TSetupQyZus, backupautolastpfad, 6116);
QY_PIN_OFFSET(TSetupQyZus, DiagrammHGColor, 6127);
QY_PIN_OFFSET(TSetupQyZus, DiagrammColors, 6151);
QY_PIN_OFFSET(TSetupQyZus, DiagrammValues, 6152);
QY_PIN_OFFSET(TSetupQyZus, EinzelModi, 6894);
// Result of the 30 mode names before it: 6894 + 30 * 13 = 7284.
QY_PIN_OFFSET(TSetupQyZus, Druckdialogeinstellung, 7284);
QY_PIN_OFFSET(TSetupQyZus, HTMLdialogeinstellung, 13534);
QY_PIN_OFFSET(TSetupQyZus, Exportdialogeinstellungcsv, 33934);
QY_PIN_OFFSET(TSetupQyZus, CallbookName2, 33964);
QY_PIN_OFFSET(TSetupQyZus, CallbookParse2, 34008);
QY_PIN_OFFSET(TSetupQyZus, CallbookAF8, 34012);
QY_PIN_OFFSET(TSetupQyZus, CallbookReihenfolge, 34013);
QY_PIN_OFFSET(TSetupQyZus, nMitHauptmenue, 34019);
QY_PIN_OFFSET(TSetupQyZus, ModeAmtor, 34020);
QY_PIN_OFFSET(TSetupQyZus, ModePactor, 34031);
QY_PIN_OFFSET(TSetupQyZus, Modefax, 34042);
QY_PIN_OFFSET(TSetupQyZus, Modesstv, 34053);
QY_PIN_OFFSET(TSetupQyZus, Modeatv, 34064);
QY_PIN_OFFSET(TSetupQyZus, ZeigeKalender, 34075);
QY_PIN_OFFSET(TSetupQyZus, nMonthKalender, 34076);
QY_PIN_OFFSET(TSetupQyZus, CallbookWeb2, 34077);
QY_PIN_OFFSET(TSetupQyZus, AllFontName, 34081);
QY_PIN_OFFSET(TSetupQyZus, AllFontSize, 34182);
QY_PIN_OFFSET(TSetupQyZus, QSLart, 34183);
QY_PIN_OFFSET(TSetupQyZus, QSLb, 34288);
QY_PIN_OFFSET(TSetupQyZus, QSLv, 34293);
QY_PIN_OFFSET(TSetupQyZus, QSLs, 34298);
QY_PIN_OFFSET(TSetupQyZus, QSLfarbe, 34303);
QY_PIN_OFFSET(TSetupQyZus, L1doc, 34323);
QY_PIN_OFFSET(TSetupQyZus, M1doc, 34329);
QY_PIN_OFFSET(TSetupQyZus, L1link, 34335);
QY_PIN_OFFSET(TSetupQyZus, M1link, 34341);
QY_PIN_OFFSET(TSetupQyZus, _cebaud, 34347);
QY_PIN_OFFSET(TSetupQyZus, _cegueltig, 34375);
QY_PIN_OFFSET(TSetupQyZus, cat_typname1, 34376);
QY_PIN_OFFSET(TSetupQyZus, nfrageende, 34426);
QY_PIN_OFFSET(TSetupQyZus, CAT_1SB1, 34427);
QY_PIN_OFFSET(TSetupQyZus, Modertty, 34429);
QY_PIN_OFFSET(TSetupQyZus, nem2008, 34440);
QY_PIN_OFFSET(TSetupQyZus, CallSuffixe2, 34441);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztBildertausch, 34504);
QY_PIN_OFFSET(TSetupQyZus, UpdDownloadBildertausch, 34508);
QY_PIN_OFFSET(TSetupQyZus, blinde, 34510);
QY_PIN_OFFSET(TSetupQyZus, aktal_ldk, 34511);
QY_PIN_OFFSET(TSetupQyZus, GPS_Baud, 34513);
QY_PIN_OFFSET(TSetupQyZus, GPS_Port, 34520);
QY_PIN_OFFSET(TSetupQyZus, GPS_Timer, 34521);
QY_PIN_OFFSET(TSetupQyZus, GPS_Intervall, 34522);
QY_PIN_OFFSET(TSetupQyZus, GPS_auto, 34524);
QY_PIN_OFFSET(TSetupQyZus, KalenderLetztdatum, 34528);
QY_PIN_OFFSET(TSetupQyZus, dummy2, 34532);
QY_PIN_OFFSET(TSetupQyZus, dummy3, 34552);
QY_PIN_OFFSET(TSetupQyZus, eqslimporteqslssetzen, 34553);
QY_PIN_OFFSET(TSetupQyZus, eqslimporteqslsc, 34557);
QY_PIN_OFFSET(TSetupQyZus, eqslimportneqslrsttausch, 34559);
QY_PIN_OFFSET(TSetupQyZus, kalenderseitebeistart, 34560);
QY_PIN_OFFSET(TSetupQyZus, clustertabbeistart, 34561);
QY_PIN_OFFSET(TSetupQyZus, FeldListeWidth, 34562);
QY_PIN_OFFSET(TSetupQyZus, CallbookImmerueberschreiben, 34598);
QY_PIN_OFFSET(TSetupQyZus, mitcatcomm21_, 34599);
QY_PIN_OFFSET(TSetupQyZus, qslstl4__, 34600);
QY_PIN_OFFSET(TSetupQyZus, ncatzurueck1, 34602);
QY_PIN_OFFSET(TSetupQyZus, AutoQSLNfuerkeine, 34604);
QY_PIN_OFFSET(TSetupQyZus, CAT_RTS21, 34605);
QY_PIN_OFFSET(TSetupQyZus, catmodetrx11, 34607);
// Twelve mode texts of 11 bytes make 132, and 34607 + 132 = 34739. The nine doubles after them
// take 72 bytes and lead to 34811.
QY_PIN_OFFSET(TSetupQyZus, catoffsetvon11, 34739);
QY_PIN_OFFSET(TSetupQyZus, CAT_autohide, 34811);
QY_PIN_OFFSET(TSetupQyZus, keineflaggendatenedit, 34812);
QY_PIN_OFFSET(TSetupQyZus, ncatmode1, 34813);
QY_PIN_OFFSET(TSetupQyZus, CAT_Hersteller2, 34815);
QY_PIN_OFFSET(TSetupQyZus, CAT_Baud2, 34817);
QY_PIN_OFFSET(TSetupQyZus, CAT_Port2, 34824);
QY_PIN_OFFSET(TSetupQyZus, CAT_Adr2, 34825);
QY_PIN_OFFSET(TSetupQyZus, CAT_Nr, 34830);
QY_PIN_OFFSET(TSetupQyZus, nCAT_VCC2, 34831);
QY_PIN_OFFSET(TSetupQyZus, CAT_RTS22, 34834);
QY_PIN_OFFSET(TSetupQyZus, cat_typname2, 34836);
QY_PIN_OFFSET(TSetupQyZus, ncatmode2, 34886);
QY_PIN_OFFSET(TSetupQyZus, catmodetrx12, 34891);
QY_PIN_OFFSET(TSetupQyZus, catoffsetvon12, 35023);
QY_PIN_OFFSET(TSetupQyZus, gstatbestaetigtzeichen, 35095);
QY_PIN_OFFSET(TSetupQyZus, lotwimporteqslssetzen, 35116);
QY_PIN_OFFSET(TSetupQyZus, lotwimporteqslsc, 35120);
QY_PIN_OFFSET(TSetupQyZus, lotwimportneqslrsttausch, 35122);
QY_PIN_OFFSET(TSetupQyZus, qrzcom_user, 35123);
QY_PIN_OFFSET(TSetupQyZus, qrzcom_pw1, 35144);
QY_PIN_OFFSET(TSetupQyZus, nHauptfensterwegbeiLE, 35165);
QY_PIN_OFFSET(TSetupQyZus, fontscalevonwindows, 35166);
QY_PIN_OFFSET(TSetupQyZus, L7_1, 35167);
QY_PIN_OFFSET(TSetupQyZus, M7_1, 35211);
QY_PIN_OFFSET(TSetupQyZus, L7vis, 35255);
QY_PIN_OFFSET(TSetupQyZus, M7vis, 35259);
QY_PIN_OFFSET(TSetupQyZus, L7doc, 35263);
QY_PIN_OFFSET(TSetupQyZus, M7doc, 35267);
QY_PIN_OFFSET(TSetupQyZus, L7link, 35271);
QY_PIN_OFFSET(TSetupQyZus, M7link, 35275);
QY_PIN_OFFSET(TSetupQyZus, L1auto, 35279);
QY_PIN_OFFSET(TSetupQyZus, schnellstartleiste, 35289);
QY_PIN_OFFSET(TSetupQyZus, nGlobusZeigen, 35290);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Baud1, 35291);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Port1, 35298);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Timer, 35299);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Intervall, 35300);
QY_PIN_OFFSET(TSetupQyZus, Rotor_auto, 35302);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Typ1, 35305);
QY_PIN_OFFSET(TSetupQyZus, DatumESC, 35326);
QY_PIN_OFFSET(TSetupQyZus, clustersplitterKarteStatHochkant, 35327);
QY_PIN_OFFSET(TSetupQyZus, clustersplitterobenuntenHochkant, 35331);
QY_PIN_OFFSET(TSetupQyZus, nschnellstartunterseiten, 35335);
QY_PIN_OFFSET(TSetupQyZus, eqslinboxwidth, 35336);
QY_PIN_OFFSET(TSetupQyZus, nLEListesofortaktualisieren, 35340);
QY_PIN_OFFSET(TSetupQyZus, L1schreibw, 35341);
QY_PIN_OFFSET(TSetupQyZus, M1schreibw, 35351);
QY_PIN_OFFSET(TSetupQyZus, nLockwindow_alt, 35361);
QY_PIN_OFFSET(TSetupQyZus, callprefix, 35362);
QY_PIN_OFFSET(TSetupQyZus, nSatGrayline, 35367);
QY_PIN_OFFSET(TSetupQyZus, OnlineLogimporteqslssetzen, 35368);
QY_PIN_OFFSET(TSetupQyZus, OnlineLogimporteqslsc, 35372);
QY_PIN_OFFSET(TSetupQyZus, OnlineLogimportneqslrsttausch, 35374);
QY_PIN_OFFSET(TSetupQyZus, Rotor_cluster, 35375);
QY_PIN_OFFSET(TSetupQyZus, nLEVerzoegerung, 35376);
QY_PIN_OFFSET(TSetupQyZus, nStartInfo, 35377);
QY_PIN_OFFSET(TSetupQyZus, StartInfoDatum, 35378);
QY_PIN_OFFSET(TSetupQyZus, nQRZscroll, 35387);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztDXCCFotos, 35388);
QY_PIN_OFFSET(TSetupQyZus, UpdDownloadDXCCFotos, 35392);
QY_PIN_OFFSET(TSetupQyZus, sQSLversendenDruck, 35399);
QY_PIN_OFFSET(TSetupQyZus, MEAbfrageBeiStart, 35420);
QY_PIN_OFFSET(TSetupQyZus, backupkeinefotos, 35421);
QY_PIN_OFFSET(TSetupQyZus, LastLotwMember, 35425);
QY_PIN_OFFSET(TSetupQyZus, chat_immer, 35433);
QY_PIN_OFFSET(TSetupQyZus, chat_position, 35436);
QY_PIN_OFFSET(TSetupQyZus, chat_LEChatZeile, 35437);
QY_PIN_OFFSET(TSetupQyZus, Farbschema, 35438);
QY_PIN_OFFSET(TSetupQyZus, VVName, 35469);
QY_PIN_OFFSET(TSetupQyZus, VYLOM, 35490);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztUpdBeta, 35492);
QY_PIN_OFFSET(TSetupQyZus, LEPositionFavoriten, 35496);
QY_PIN_OFFSET(TSetupQyZus, LEMerkeFavoriten, 35497);
QY_PIN_OFFSET(TSetupQyZus, LEPosxyFavoriten, 35498);
QY_PIN_OFFSET(TSetupQyZus, Chrome_veraltet, 35500);
QY_PIN_OFFSET(TSetupQyZus, Satautoldatum, 35502);
QY_PIN_OFFSET(TSetupQyZus, nLEListeleer, 35514);
QY_PIN_OFFSET(TSetupQyZus, reserved35515, 35515);
QY_PIN_OFFSET(TSetupQyZus, ModiZusTab2, 35539);
QY_PIN_OFFSET(TSetupQyZus, ExportOptionenImmer, 35699);
QY_PIN_OFFSET(TSetupQyZus, zeilenabstand, 35705);
QY_PIN_OFFSET(TSetupQyZus, nSuchfeldSQL, 35706);
QY_PIN_OFFSET(TSetupQyZus, SortDatumVierteljahr, 35707);
QY_PIN_OFFSET(TSetupQyZus, letztCallDatenPruefung, 35708);
QY_PIN_OFFSET(TSetupQyZus, nCloudOnlineLog, 35712);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztCallHGAendDatum, 35714);
QY_PIN_OFFSET(TSetupQyZus, Sound_Geraet1, 35734);
QY_PIN_OFFSET(TSetupQyZus, Sound_Volume1, 35805);
QY_PIN_OFFSET(TSetupQyZus, Sound_Freq1, 35806);
QY_PIN_OFFSET(TSetupQyZus, Sound_WPMSpeed1, 35808);
QY_PIN_OFFSET(TSetupQyZus, Sound_Geraet2, 35810);
QY_PIN_OFFSET(TSetupQyZus, Sound_Volume2, 35881);
QY_PIN_OFFSET(TSetupQyZus, Sound_Freq2, 35882);
QY_PIN_OFFSET(TSetupQyZus, Sound_WPMSpeed2, 35884);
QY_PIN_OFFSET(TSetupQyZus, WinKey_Baud, 35887);
QY_PIN_OFFSET(TSetupQyZus, WinKey_Port, 35894);
QY_PIN_OFFSET(TSetupQyZus, WinKey_VCC, 35895);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_Hersteller, 35896);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_typname, 35898);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_Baud, 35948);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_Port, 35955);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_Adr, 35956);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_1SB, 35961);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_RTS2, 35964);
QY_PIN_OFFSET(TSetupQyZus, Keyer_PTT_Baud, 35968);
QY_PIN_OFFSET(TSetupQyZus, Keyer_PTT_Port, 35975);
QY_PIN_OFFSET(TSetupQyZus, Keyer_PTT_1SB, 35976);
QY_PIN_OFFSET(TSetupQyZus, Keyer_PTT_WPMSpeed, 35979);
QY_PIN_OFFSET(TSetupQyZus, Keyer_CAT_BPMSpeed, 35982);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Texte1_1_6, 35992);
// Four texts of 256 bytes lie before this array: 35992 + 1024 = 37016.
QY_PIN_OFFSET(TSetupQyZus, Keyer_Kuerzel1, 37016);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Frei1, 37136);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Kuerzel2, 37148);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Frei2, 37268);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Merken1, 37280);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Merken2, 37292);
QY_PIN_OFFSET(TSetupQyZus, Keyer_MonitorSound, 37304);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Schema_, 37307);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Antwortauto, 37310);
QY_PIN_OFFSET(TSetupQyZus, Keyer_autoATaste3, 37312);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Texte3_1_6, 37313);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Kuerzel3, 37825);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Frei3, 37945);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Merken3, 37957);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Slash, 37969);
QY_PIN_OFFSET(TSetupQyZus, Keyer_autoETaste1, 37971);
QY_PIN_OFFSET(TSetupQyZus, Keyer_Slash2, 37974);
QY_PIN_OFFSET(TSetupQyZus, M1_2, 37979);
// Twenty texts of 5 bytes each make the 100 bytes from 37979 to here, so this pin also confirms
// the number of second texts of the extra fields.
QY_PIN_OFFSET(TSetupQyZus, FotoKomplettEinlesen, 38079);
QY_PIN_OFFSET(TSetupQyZus, appClusterDXAlarmWWV, 38080);
QY_PIN_OFFSET(TSetupQyZus, appcluster160, 38081);
QY_PIN_OFFSET(TSetupQyZus, apphoehenanpassung, 38099);
QY_PIN_OFFSET(TSetupQyZus, appClusterHintergrund, 38105);
QY_PIN_OFFSET(TSetupQyZus, appSchriftgroesse, 38109);
QY_PIN_OFFSET(TSetupQyZus, appnQSODatumAuto, 38110);
QY_PIN_OFFSET(TSetupQyZus, appQSOQSLs, 38116);
QY_PIN_OFFSET(TSetupQyZus, appQSLZeile1, 38120);
QY_PIN_OFFSET(TSetupQyZus, appQSLLayout, 38324);
QY_PIN_OFFSET(TSetupQyZus, appName, 38325);
QY_PIN_OFFSET(TSetupQyZus, nstart3d, 38529);
QY_PIN_OFFSET(TSetupQyZus, AppQYLog, 38532);
QY_PIN_OFFSET(TSetupQyZus, AppLadenStatistik, 38536);
QY_PIN_OFFSET(TSetupQyZus, AppUpdLetztCallDaten, 38538);
QY_PIN_OFFSET(TSetupQyZus, AppDatum, 38550);
QY_PIN_OFFSET(TSetupQyZus, AppVersionMO, 38559);
QY_PIN_OFFSET(TSetupQyZus, AppGlobCall, 38561);
QY_PIN_OFFSET(TSetupQyZus, AppQSLCallColor, 38581);
QY_PIN_OFFSET(TSetupQyZus, AppEingabenOhneUppercase, 38585);
QY_PIN_OFFSET(TSetupQyZus, appQSLSuffix, 38587);
QY_PIN_OFFSET(TSetupQyZus, externadifanzeigen, 38591);
QY_PIN_OFFSET(TSetupQyZus, wsjtxadresse, 38593);
QY_PIN_OFFSET(TSetupQyZus, wsjtxport, 38614);
QY_PIN_OFFSET(TSetupQyZus, topalarmwidth, 38620);
QY_PIN_OFFSET(TSetupQyZus, topalarmlog, 38632);
QY_PIN_OFFSET(TSetupQyZus, LastWSJTXProject, 38635);
QY_PIN_OFFSET(TSetupQyZus, AppBluetooth, 38637);
QY_PIN_OFFSET(TSetupQyZus, ModeGruppeRTTY, 38638);
QY_PIN_OFFSET(TSetupQyZus, chat_LEChatAuto, 38644);
QY_PIN_OFFSET(TSetupQyZus, nContScaleFelder, 38645);
QY_PIN_OFFSET(TSetupQyZus, nContScaleListe, 38646);
QY_PIN_OFFSET(TSetupQyZus, nContScaleAndere, 38647);
QY_PIN_OFFSET(TSetupQyZus, nContScaleSpeichern, 38648);
QY_PIN_OFFSET(TSetupQyZus, ContScaleI, 38649);
QY_PIN_OFFSET(TSetupQyZus, nhttps_alle, 38651);
QY_PIN_OFFSET(TSetupQyZus, DatenschutzNr, 38656);
QY_PIN_OFFSET(TSetupQyZus, CloudOnlineLog_neu, 38658);
QY_PIN_OFFSET(TSetupQyZus, dxalarmleft, 38662);
QY_PIN_OFFSET(TSetupQyZus, dxalarmstate, 38670);
QY_PIN_OFFSET(TSetupQyZus, BandgrenzenIARU, 38671);
QY_PIN_OFFSET(TSetupQyZus, LexEinstellungen, 38672);
QY_PIN_OFFSET(TSetupQyZus, reserved38674, 38674);
QY_PIN_OFFSET(TSetupQyZus, reserved38675, 38675);
QY_PIN_OFFSET(TSetupQyZus, nAppListBoxVollBtn_neu, 38676);
QY_PIN_OFFSET(TSetupQyZus, eqslimportausinbox, 38683);
QY_PIN_OFFSET(TSetupQyZus, ExportmitQSL, 38684);
QY_PIN_OFFSET(TSetupQyZus, ExportmitQSLnicht, 38704);
QY_PIN_OFFSET(TSetupQyZus, eqslimportinboxhaken, 38724);
QY_PIN_OFFSET(TSetupQyZus, webdbnaktiv, 38727);
QY_PIN_OFFSET(TSetupQyZus, lotwexportweb, 38747);
QY_PIN_OFFSET(TSetupQyZus, appqrcodeaufloesung, 38754);
QY_PIN_OFFSET(TSetupQyZus, nLabelRSTrErsetzung, 38765);
QY_PIN_OFFSET(TSetupQyZus, StartBildnrNeu, 38766);
QY_PIN_OFFSET(TSetupQyZus, RXonAir_Aktiv, 38768);
QY_PIN_OFFSET(TSetupQyZus, RXonAir_lastmode, 38773);
QY_PIN_OFFSET(TSetupQyZus, RXonAir_lastfreq, 38782);
QY_PIN_OFFSET(TSetupQyZus, https_onlinelog, 38790);
QY_PIN_OFFSET(TSetupQyZus, napphttps, 38791);
QY_PIN_OFFSET(TSetupQyZus, MaxBildgroesse, 38798);
QY_PIN_OFFSET(TSetupQyZus, nWebAsynchron, 38799);
QY_PIN_OFFSET(TSetupQyZus, Clusterkarteanzeige, 38801);
QY_PIN_OFFSET(TSetupQyZus, Clusterkarteschriftschwarz_alt, 38802);
QY_PIN_OFFSET(TSetupQyZus, appPC_IP, 38806);
QY_PIN_OFFSET(TSetupQyZus, ClusterkarteKontrast_alt, 38822);
QY_PIN_OFFSET(TSetupQyZus, qrzcom_pw2, 38823);
// The password part in front takes 11 bytes (38823 + 11 = 38834), which leaves this colour on an
// even address that is not a multiple of four; the packing is needed here too.
QY_PIN_OFFSET(TSetupQyZus, KarteColorStat, 38834);
QY_PIN_OFFSET(TSetupQyZus, Stat_DiagrammDashboard, 38842);
QY_PIN_OFFSET(TSetupQyZus, Stat_DiagrammDashboardZeitablaufZR, 38849);
QY_PIN_OFFSET(TSetupQyZus, Stat_KarteDashboard, 38851);
QY_PIN_OFFSET(TSetupQyZus, nStat_AnzeigeGearbeitetImDiagramm, 38858);
QY_PIN_OFFSET(TSetupQyZus, SatKarteFestland_bunt, 38864);
QY_PIN_OFFSET(TSetupQyZus, satnurhoerbar, 38868);
QY_PIN_OFFSET(TSetupQyZus, AuswahlQSOKeynr, 38874);
QY_PIN_OFFSET(TSetupQyZus, GlobAktSat, 38875);
QY_PIN_OFFSET(TSetupQyZus, ClusterKarteFestlandFarbe_bunt, 38906);
QY_PIN_OFFSET(TSetupQyZus, ClusterKarteLocFett, 38918);
QY_PIN_OFFSET(TSetupQyZus, SatKarteWasser_bunt, 38920);
QY_PIN_OFFSET(TSetupQyZus, nSatKarteWassertransparent_bunt, 38924);
QY_PIN_OFFSET(TSetupQyZus, Hauptfoto_geaendert, 38927);
QY_PIN_OFFSET(TSetupQyZus, nletzteSuchbegriffe_anzeigen, 38931);
QY_PIN_OFFSET(TSetupQyZus, spaltencolor, 38934);
QY_PIN_OFFSET(TSetupQyZus, nSpaltenHervorhebenAllg, 38938);
QY_PIN_OFFSET(TSetupQyZus, ClusterBrowSpalten, 38939);
QY_PIN_OFFSET(TSetupQyZus, nClusterspaltenauto, 38950);
QY_PIN_OFFSET(TSetupQyZus, ClusterGrossSpaltenVerkleinert, 38953);
QY_PIN_OFFSET(TSetupQyZus, nStat_TabelleSchriftAnpassen, 39153);
QY_PIN_OFFSET(TSetupQyZus, DXCCAwardSplitterBrowLeft, 39168);
QY_PIN_OFFSET(TSetupQyZus, DXCCAwardZFMitDXCCListe, 39172);
QY_PIN_OFFSET(TSetupQyZus, Contest_KarteFestlandFarbe_bunt, 39174);
QY_PIN_OFFSET(TSetupQyZus, Contest_KarteLocFett, 39186);
QY_PIN_OFFSET(TSetupQyZus, HauptWinTopMax, 39188);
QY_PIN_OFFSET(TSetupQyZus, Contest_Multiinvers, 39192);
QY_PIN_OFFSET(TSetupQyZus, Contest_StatWidth, 39195);
QY_PIN_OFFSET(TSetupQyZus, callfett, 39201);
QY_PIN_OFFSET(TSetupQyZus, Contest_RechtsWidthUKW, 39202);
QY_PIN_OFFSET(TSetupQyZus, EMailFeld, 39206);
QY_PIN_OFFSET(TSetupQyZus, WebQSO_FensterVerbergen, 39207);
QY_PIN_OFFSET(TSetupQyZus, toolbarArr, 39208);
QY_PIN_OFFSET(TSetupQyZus, LC_DuplikatModeIgnorieren, 39308);
QY_PIN_OFFSET(TSetupQyZus, CAT_Hersteller3, 39334);
QY_PIN_OFFSET(TSetupQyZus, CAT_Baud3, 39336);
QY_PIN_OFFSET(TSetupQyZus, CAT_Port3, 39343);
QY_PIN_OFFSET(TSetupQyZus, CAT_Adr3, 39344);
QY_PIN_OFFSET(TSetupQyZus, nCAT_VCC3, 39349);
QY_PIN_OFFSET(TSetupQyZus, CAT_RTS23, 39352);
QY_PIN_OFFSET(TSetupQyZus, cat_typname3, 39354);
QY_PIN_OFFSET(TSetupQyZus, ncatmode3, 39404);
QY_PIN_OFFSET(TSetupQyZus, catoffsetvon13, 39408);
// Equals the start of set 3 plus the length of a set, 39334 + 146. If a field is added to set 3
// alone, this pin is the first of set 4 to fail.
QY_PIN_OFFSET(TSetupQyZus, CAT_Hersteller4, 39480);
QY_PIN_OFFSET(TSetupQyZus, CAT_Baud4, 39482);
QY_PIN_OFFSET(TSetupQyZus, CAT_Port4, 39489);
QY_PIN_OFFSET(TSetupQyZus, CAT_Adr4, 39490);
QY_PIN_OFFSET(TSetupQyZus, nCAT_VCC4, 39495);
QY_PIN_OFFSET(TSetupQyZus, CAT_RTS24, 39498);
QY_PIN_OFFSET(TSetupQyZus, cat_typname4, 39500);
QY_PIN_OFFSET(TSetupQyZus, ncatmode4, 39550);
QY_PIN_OFFSET(TSetupQyZus, catoffsetvon14, 39554);
QY_PIN_OFFSET(TSetupQyZus, CATautotrennen3, 39626);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Baud2, 39628);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Port2, 39635);
QY_PIN_OFFSET(TSetupQyZus, Rotor_VCC2, 39636);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Typ2, 39638);
QY_PIN_OFFSET(TSetupQyZus, Rotor_Nr, 39659);
QY_PIN_OFFSET(TSetupQyZus, Update_KeinNeustart, 39660);
QY_PIN_OFFSET(TSetupQyZus, dummy__, 39665);
QY_PIN_OFFSET(TSetupQyZus, Karte_FarbenNeutral_Festland_, 39668);
QY_PIN_OFFSET(TSetupQyZus, Karte_FarbenNeutral_Wassertransparent, 39672);
QY_PIN_OFFSET(TSetupQyZus, Karte_FarbenNeutral_Wasser_, 39673);
QY_PIN_OFFSET(TSetupQyZus, Karte_FarbenNeutral_Umrisse, 39685);
QY_PIN_OFFSET(TSetupQyZus, Karte_Schriftgroesse, 39690);
QY_PIN_OFFSET(TSetupQyZus, Autobackhinweis_Wochentage, 39691);
QY_PIN_OFFSET(TSetupQyZus, Stat_MatrixBaenderDXCC, 39695);
QY_PIN_OFFSET(TSetupQyZus, Stat_MatrixModiDXCC, 39757);
QY_PIN_OFFSET(TSetupQyZus, farbenindexpolNacht, 39769);
QY_PIN_OFFSET(TSetupQyZus, farbenpol2, 39775);
QY_PIN_OFFSET(TSetupQyZus, farbendl2, 39935);
QY_PIN_OFFSET(TSetupQyZus, FarbeNeutralFestland_bunt, 40095);
QY_PIN_OFFSET(TSetupQyZus, Karte_KleineKreise, 40155);
QY_PIN_OFFSET(TSetupQyZus, Karte_StatKreiseGroesse, 40161);
QY_PIN_OFFSET(TSetupQyZus, BrowUebernahmeMax, 40162);
QY_PIN_OFFSET(TSetupQyZus, Rechts_MinMax, 40163);
QY_PIN_OFFSET(TSetupQyZus, Update_Exeneugroesse, 40164);
QY_PIN_OFFSET(TSetupQyZus, sQSLversendenEMail, 40168);
QY_PIN_OFFSET(TSetupQyZus, Label_AnsichtListe, 40175);
QY_PIN_OFFSET(TSetupQyZus, M1_3, 40180);
// Twenty texts of 11 bytes lie before this flag: 40180 + 220 = 40400.
QY_PIN_OFFSET(TSetupQyZus, Label_DruckInBloecken, 40400);
QY_PIN_OFFSET(TSetupQyZus, PageSkal, 40402);
QY_PIN_OFFSET(TSetupQyZus, Contest_MeldungenUnterdruecken, 40404);
QY_PIN_OFFSET(TSetupQyZus, import_nurqslr, 40405);
QY_PIN_OFFSET(TSetupQyZus, Kontrast, 40409);
QY_PIN_OFFSET(TSetupQyZus, UpdLetztPrefixCtyAendDatum, 40410);
QY_PIN_OFFSET(TSetupQyZus, Update_LastCheckprefixCtyDaten, 40430);
QY_PIN_OFFSET(TSetupQyZus, nDBListe_HintLabel, 40434);
QY_PIN_OFFSET(TSetupQyZus, SatKarteFestland_nacht, 40440);
QY_PIN_OFFSET(TSetupQyZus, nSatKarteWassertransparent_nacht, 40448);
QY_PIN_OFFSET(TSetupQyZus, ClusterKarteFestlandFarbe_nacht, 40449);
QY_PIN_OFFSET(TSetupQyZus, nClusterKarteWassertransparent_nacht, 40473);
// The night block runs from 40440 to here, 35 bytes, and the contrast block ends 35 bytes later at
// 40510.
QY_PIN_OFFSET(TSetupQyZus, SatKarteFestland_kontrast, 40475);
QY_PIN_OFFSET(TSetupQyZus, nSatKarteWassertransparent_kontrast, 40483);
QY_PIN_OFFSET(TSetupQyZus, ClusterKarteFestlandFarbe_kontrast, 40484);
QY_PIN_OFFSET(TSetupQyZus, nClusterKarteWassertransparent_kontrast, 40508);
QY_PIN_OFFSET(TSetupQyZus, farbenphysZusatz, 40510);
QY_PIN_OFFSET(TSetupQyZus, nKarte_Schriftunterlegung, 40670);
QY_PIN_OFFSET(TSetupQyZus, Label_EMailHGbildname, 40672);
QY_PIN_OFFSET(TSetupQyZus, LastQY6Layout, 40928);
QY_PIN_OFFSET(TSetupQyZus, nLE_FontskalSchalter, 40929);
// The last pin closes the account with the size check: 40930 + 9478 = 50408. When a setting is
// taken from the spare room, this number rises by the size of the setting, and the new field
// should get a pin of its own before this one.
QY_PIN_OFFSET(TSetupQyZus, dummy, 40930);
