/*
 * Pairs each stored field with its in-memory field in a single walk, so that the load and the
 * store cover the same fields with matching conversions. The visitor decides the direction, and
 * the constness of the arguments makes a write to the wrong side fail to compile. The in-memory
 * side is a SetupCopies filled by of(): the load changes it and returns it with putBack, while the
 * store only reads it. Both run their rules for the unlisted fields after the walk, and some of
 * those rules read values that the walk has just loaded, such as Blinde.
 */
#pragma once
// The fields of the stored settings records that map one to one onto the
// settings object, listed once for both directions. A visitor receives each
// pair (stored field, in-memory field) through the conversion that joins
// them:
//
//   raw       copied unchanged, widened or cut to the target's width (a flag
//             stored this way is written as 1)
//   flag      true for a non-zero byte; written as 255 or 0
//   negated   true for a zero byte; written as 0 or 255
//   text      a short string; written cut to the field's capacity
//   textIfSet as text, but an empty stored text keeps the in-memory value
//   block     bytes copied whole
//
// Numbers of more than one byte come as PackedNumber (QY_PACKED).
//
// The load visits with const records and writable copies, the store with
// writable records and const copies. Fields whose rules involve other fields
// (colours, fonts, QSL kinds, call suffixes, modes, UTC offsets, the
// password) are not listed here; the load and the store handle them.

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"
#include "settings/setup_parts.h"

// A forward declaration is enough, since ToSetups appears here only as a reference.
class ToSetups;

namespace qy {

// A number inside a packed record, reached through its bytes: the records'
// multi-byte fields are not aligned, so no reference or pointer of the
// number's type may point at them.
template <class T, class Byte>
struct PackedNumber {
  // Points into the record and owns nothing, so the record must outlive this object.
  Byte* bytes;
  // Copies the bytes into an aligned local. No byte swapping takes place, so the number is read in
  // the machine's own byte order.
  T get() const {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  // Const because the pointer stays the same and only the bytes behind it change. For a const
  // record Byte is const and a call to set does not compile, while get remains usable.
  void set(T value) const { std::memcpy(bytes, &value, sizeof value); }
};

// The offset counts bytes from the start of the record and is not checked. Callers pass offsetof,
// plus 4 * k for element k of an array of 32-bit numbers; T must match the stored width, since
// that many bytes are read or written.
template <class T, class Rec>
auto packedNumber(Rec& rec, std::size_t offset) {
  using Byte = std::conditional_t<std::is_const_v<Rec>, const unsigned char, unsigned char>;
  return PackedNumber<T, Byte>{reinterpret_cast<Byte*>(&rec) + offset};
}

// The number field `field` of the record `rec` (const or not).
#define QY_PACKED(rec, field)                                                     \
  ::qy::packedNumber<decltype(std::remove_cvref_t<decltype(rec)>::field)>(       \
      rec, offsetof(std::remove_cvref_t<decltype(rec)>, field))

// Working copies of the settings object's records that the stored records
// map to.
struct SetupCopies {
  // Held by value, like the other members, so a visitor can write here without changing the
  // settings object.
  ToSetupWeitere weitere;
  ToSetupLayout layout;
  ToSetupEigDaten eigDaten;
  ToSetupAnimation animation;
  ToSetupQSL qsl;
  ToSetupExtern ext;
  // Its lists M and L are used with indexes 1 to 10.
  ToSetupZusatzfelder felder;
  ToSetupContest contest;

  // Copies of the records of setups, on the heap (they are large).
  static std::unique_ptr<SetupCopies> of(ToSetups& setups);
  // Puts the copies back into setups.
  void putBack(ToSetups& setups) const;
};

// Qy, Zus and Copies are deduced with their constness, and the auto& aliases below inherit it, so
// one body serves both directions. A new one-to-one field needs one line here. Choosing another
// conversion for an existing line changes the meaning of bytes in records that are already stored.
template <class V, class Qy, class Zus, class Copies>
void visitSetupFields(V& v, Qy& qy, Zus& zus, Copies& m) {
  // Layout.
  auto& layout = m.layout;
  // The load and the store both look at Blinde after this walk to decide about the flag list, so
  // it must stay among the visited fields.
  v.flag(zus.blinde, layout.Blinde);
  v.raw(QY_PACKED(qy, HauptWinTopNormal), layout.HauptWinTopNormal);
  v.raw(QY_PACKED(qy, HauptWinLeftNormal), layout.HauptWinLeftNormal);
  v.raw(QY_PACKED(qy, HauptWinState), layout.HauptWinState);
  v.raw(QY_PACKED(qy, HauptWinWidth), layout.HauptWinWidth);
  v.raw(QY_PACKED(qy, HauptWinHeight), layout.HauptWinHeight);
  v.text(qy.HGName, layout.Bildname);
  // For flag and negated the in-memory field has to be a real bool, because the load binds it as
  // bool&.
  v.flag(qy.ZeigeLBName, layout.ZeigeLBName);
  v.negated(qy.nZeigeOrvolex, layout.ZeigeOrvoLex);
  // With negated, a zeroed record means "on": a stored 0 loads as true, and false is stored as
  // 255. Using flag here would turn every such setting round in existing records.
  v.negated(zus.nContScaleFelder, layout.ContScaleFelder);
  v.negated(zus.nContScaleListe, layout.ContScaleListe);
  v.negated(zus.nContScaleAndere, layout.ContScaleAndere);
  v.negated(zus.nContScaleSpeichern, layout.ContScaleSpeichern);
  // A 0 read here does not last: the load replaces it with 100 after the walk.
  v.raw(QY_PACKED(zus, ContScaleI), layout.ContScalei);
  v.raw(zus.schnellstartleiste, layout.Schnellstartleiste);
  auto& spalten = layout.spalten;
  // Both arrays must have the same length N. If one side is resized alone, the template no longer
  // matches and the build fails, so no copy can run past the shorter array.
  v.block(zus.ClusterKleinSpalten_, spalten.ClusterKleinSpalten);
  v.block(zus.ClusterGrossSpaltenVollbild, spalten.ClusterGrossSpalten);
  v.block(zus.WAGSpalten_, spalten.WAGSpalten);
  v.block(zus.WAGKorrSpalten_, spalten.WAGKorrSpalten);
  v.block(zus.ClusterWAGSpalten_, spalten.ClusterWAGSpalten);
  v.block(zus.XMASSpalten_, spalten.XMASSpalten);
  v.block(zus.LabelLinksSpalten_, spalten.LabelLinksSpalten);
  v.block(zus.LabelRechtsSpalten_, spalten.LabelRechtsSpalten);
  v.block(zus.LabelLinksSpaltenIndexe, spalten.LabelLinksSpaltenIndexe);
  v.block(zus.LabelRechtsSpaltenIndexe, spalten.LabelRechtsSpaltenIndexe);
  v.negated(zus.nGlobusZeigen, layout.weitere.GlobusZeigen);
  v.raw(QY_PACKED(zus, clustersplitterKarteStatHochkant), layout.weitere.clusterSplitter1);
  v.raw(QY_PACKED(zus, clustersplitterobenuntenHochkant), layout.weitere.clusterSplitterobenunten);

  // Animation (the flag list follows the screen-reader rule elsewhere).
  auto& animation = m.animation;
  // The stored names that begin with n hold the opposite of the in-memory value and go through
  // negated; the others here go through flag. A mixed-up pair would still compile, as both take a
  // Bool8 and a bool.
  v.negated(qy.nMitSchatten, animation.MitSchatten);
  v.flag(qy.cwton, animation.CWTon);
  v.negated(qy.nAnimPos, animation.AnimPos);
  v.negated(qy.nAnimFlagge, animation.AnimFlagge);
  v.flag(qy.GlobusAnimieren, animation.GlobusAnimieren);
  v.flag(qy.StartMitEditor, animation.StartmitEditor);
  v.flag(zus.startcw, animation.StartCW);
  v.flag(zus.keineflaggendatenedit, animation.keineFlaggenDatenedit);
  v.flag(zus.startmusik, animation.StartMusik);
  v.negated(zus.nHauptfensterwegbeiLE, animation.HauptfensterWegbeiLE);
  v.negated(zus.nLEListesofortaktualisieren, animation.LEListesofortaktualisieren);
  v.negated(zus.nLEVerzoegerung, animation.LEVerzoegerung);
  v.negated(zus.nSatGrayline, animation.SatGrayline);

  // Own station.
  auto& eig = m.eigDaten;
  // An empty stored text does overwrite the in-memory one here, unlike with textIfSet, so clearing
  // one of these fields survives a store and a load.
  v.text(qy.eiglocator, eig.EigLoc);
  v.text(qy.VNName, eig.Name_);
  v.text(qy.SWLNr, eig.SWLNr);
  v.text(qy.VRufzeichen, eig.VRufzeichen);
  v.text(qy.VStrasse, eig.VStrasse);
  v.text(qy.VOrt, eig.VOrt);
  v.text(qy.VLand, eig.VLand);
  v.text(qy.VDOK, eig.VDOK);
  v.text(qy.VWAZ, eig.VWAZ);
  v.text(qy.VITU, eig.VITU);
  v.text(qy.VEMail, eig.VEMail);
  v.text(qy.Vwww, eig.Vwww);
  v.text(qy.VQSLManager, eig.VQSLManager);
  v.text(qy.VExCall1, eig.VExCall1);
  v.text(qy.VExCall2, eig.VExCall2);
  v.text(qy.VExCall3, eig.VExCall3);
  v.text(qy.VExCall4, eig.VExCall4);
  v.text(qy.VMitglied1, eig.VMitglied1);
  v.text(qy.VMitglied2, eig.VMitglied2);
  v.text(qy.VMitglied3, eig.VMitglied3);
  v.text(qy.VMitglied4, eig.VMitglied4);
  v.text(qy.VMitglied5, eig.VMitglied5);
  v.text(qy.VStation1, eig.VStation1);
  v.text(qy.VStation2, eig.VStation2);
  v.text(qy.VStation3, eig.VStation3);
  v.text(qy.vldk, eig.VLDK);

  // QSL (the kinds block follows its own rule elsewhere).
  auto& qsl = m.qsl;
  // These three are single characters. After the walk the load replaces a 0 or a blank with 'S',
  // 'A' and 'S', in this order.
  v.raw(qy.LastQSLsentExport, qsl.LastQSLsentExport);
  v.raw(qy.QSLsentAutoQSL, qsl.QSLsentAutoQSL);
  v.raw(qy.LastQSLsentDruck, qsl.LastQSLsentDruck);
  // Kept as raw on purpose of the stored byte: a bool goes in as 1 here, where flag would write
  // 255.
  v.raw(zus.autoqslQSOEing, qsl.AutoQSLQSOEing);
  v.raw(zus.autoqslImport, qsl.AutoQSLImport);
  v.raw(zus.AutoQSLNfuerkeine, qsl.AutoQSLNfuerkeine);
  v.raw(zus.autoqslFrage, qsl.AutoQSLFrage);
  v.raw(zus.autoqslNeuCall, qsl.AutoQSL_neues_Call);
  v.raw(zus.AutoQSLnichtgearbeitet, qsl.AutoQSL_nicht_gearbeitet);
  v.raw(zus.AutoQSLnichtbandg, qsl.AutoQSL_nicht_im_band_gearbeitet);
  v.raw(zus.AutoQSLnichtbandb, qsl.AutoQSL_nicht_im_band_bestaetigt);
  v.raw(zus.AutoQSLnichtbandmodeg, qsl.AutoQSL_nicht_in_bandmode_gearbeitet);
  v.raw(zus.AutoQSLnichtbandmodeb, qsl.AutoQSL_nicht_in_bandmode_bestaetigt);
  // The in-memory lists count from 1 and the stored ones from 0: i = 1 joins AutoQSLFelder[1] with
  // AutoqslFelder[0], and i = 19 joins entry 19 with entry 18. Element 0 in memory is not visited.
  for (int i = 1; i <= 19; ++i) v.raw(zus.AutoqslFelder[i - 1], qsl.AutoQSLFelder[i]);
  for (int i = 1; i <= 6; ++i) v.raw(zus.AutoqslModi[i - 1], qsl.AutoQSLModi[i]);
  // The seventh in-memory entry has a stored field of its own, so the loop above stops at 6.
  v.raw(zus.autoqslmodialle, qsl.AutoQSLModi[7]);
  for (int i = 1; i <= 17; ++i) v.raw(zus.AutoqslBaender[i - 1], qsl.AutoQSLBaender[i]);
  v.text(zus.sQSLversendenDruck, qsl.sQSLversendenDruck);

  // Extra fields M1 to M10 and L1 to L10: entries 1 to 6 store "hidden",
  // entries 7 to 10 "visible".
  const std::array mName{&zus.M1_1, &zus.M2_1, &zus.M3_1, &zus.M4_1, &zus.M5_1,
                         &zus.M6_1, &zus.M7_1, &zus.M8_1, &zus.M9_1, &zus.M10_1};
  // The record has separately named fields where the loop below needs an index, so these tables
  // hold pointers to them. Position k must hold the field of entry k + 1; two swapped names would
  // compile and exchange the settings of two entries.
  const std::array lName{&zus.L1__1, &zus.L2_1, &zus.L3_1, &zus.L4_1, &zus.L5_1,
                         &zus.L6_1,  &zus.L7_1, &zus.L8_1, &zus.L9_1, &zus.L10_1};
  // Six pointers, for entries 1 to 6 only; the visible tables below hold the four for entries 7 to
  // 10.
  const std::array mHidden{&zus.M1nvis, &zus.M2nvis, &zus.M3nvis,
                           &zus.M4nvis, &zus.M5nvis, &zus.M6nvis};
  const std::array lHidden{&zus.L1nvis, &zus.L2nvis, &zus.L3nvis,
                           &zus.L4nvis, &zus.L5nvis, &zus.L6nvis};
  const std::array mVisible{&zus.M7vis, &zus.M8vis, &zus.M9vis, &zus.M10vis};
  const std::array lVisible{&zus.L7vis, &zus.L8vis, &zus.L9vis, &zus.L10vis};
  const std::array mDoc{&zus.M1doc, &zus.M2doc, &zus.M3doc, &zus.M4doc, &zus.M5doc,
                        &zus.M6doc, &zus.M7doc, &zus.M8doc, &zus.M9doc, &zus.M10doc};
  const std::array lDoc{&zus.L1doc, &zus.L2doc, &zus.L3doc, &zus.L4doc, &zus.L5doc,
                        &zus.L6doc, &zus.L7doc, &zus.L8doc, &zus.L9doc, &zus.L10doc};
  const std::array mLink{&zus.M1link, &zus.M2link, &zus.M3link, &zus.M4link, &zus.M5link,
                         &zus.M6link, &zus.M7link, &zus.M8link, &zus.M9link, &zus.M10link};
  const std::array lLink{&zus.L1link, &zus.L2link, &zus.L3link, &zus.L4link, &zus.L5link,
                         &zus.L6link, &zus.L7link, &zus.L8link, &zus.L9link, &zus.L10link};
  const std::array mCase{&zus.M1schreibw, &zus.M2schreibw, &zus.M3schreibw, &zus.M4schreibw,
                         &zus.M5schreibw, &zus.M6schreibw, &zus.M7schreibw, &zus.M8schreibw,
                         &zus.M9schreibw, &zus.M10schreibw};
  const std::array lCase{&zus.L1schreibw, &zus.L2schreibw, &zus.L3schreibw, &zus.L4schreibw,
                         &zus.L5schreibw, &zus.L6schreibw, &zus.L7schreibw, &zus.L8schreibw,
                         &zus.L9schreibw, &zus.L10schreibw};
  // Only the L entries have this setting, so there is no matching M table.
  const std::array lAuto{&zus.L1auto, &zus.L2auto, &zus.L3auto, &zus.L4auto, &zus.L5auto,
                         &zus.L6auto, &zus.L7auto, &zus.L8auto, &zus.L9auto, &zus.L10auto};
  auto& felder = m.felder;
  // i is the entry number and indexes the in-memory lists, while k = i - 1 indexes the pointer
  // tables.
  for (int i = 1; i <= 10; ++i) {
    const std::size_t k = std::size_t(i - 1);
    auto& mField = felder.M[i];
    auto& lField = felder.L[i];
    // An entry without a stored name keeps the one it had in memory, so a zeroed record does not
    // blank the names.
    v.textIfSet(*mName[k], mField.Name);
    v.textIfSet(*lName[k], lField.Name);
    // The two halves read a zero byte in opposite ways: in a zeroed record entries 1 to 6 are
    // visible and entries 7 to 10 are not.
    if (i <= 6) {
      v.negated(*mHidden[k], mField.vis);
      v.negated(*lHidden[k], lField.vis);
    } else {
      // The visible tables start at entry 7: i = 7 gives k = 6 and index 0, i = 10 gives index 3.
      v.flag(*mVisible[k - 6], mField.vis);
      v.flag(*lVisible[k - 6], lField.vis);
    }
    v.flag(*mDoc[k], mField.doc);
    v.flag(*lDoc[k], lField.doc);
    v.flag(*mLink[k], mField.link);
    v.flag(*lLink[k], lField.link);
    v.raw(*mCase[k], mField.schreibweise);
    v.raw(*lCase[k], lField.schreibweise);
    v.flag(*lAuto[k], lField.auto_);
  }

  // Further settings.
  auto& w = m.weitere;
  v.raw(qy.GrossKlein, w.GrossKlein);
  // The load turns a 0 read here into 4 after the walk.
  v.raw(qy.AnzNachkomma, w.AnzNachkomma);
  v.flag(qy.CallInQSO, w.CallInQSO);
  v.raw(QY_PACKED(qy, lexleft), w.lexLeft);
  v.raw(QY_PACKED(qy, lextop), w.lexTop);
  v.raw(QY_PACKED(qy, lexheight), w.lexHeight);
  v.raw(QY_PACKED(qy, lexwidth), w.lexWidth);
  // A single byte, so it goes to raw directly, unlike the four wider numbers before it. The
  // assertion in the visitors rejects a wider field passed this way.
  v.raw(qy.lexstate, w.lexState);
  v.raw(QY_PACKED(qy, ProjectNr), w.ProjectNr);
  v.negated(zus.nzahlrechts, w.ZahlRechts);
  v.negated(zus.nMitNull, w.MitNull);
  v.negated(zus.nStartInfo, w.StartInfo);
  v.negated(zus.nMonthKalender, w.MonthKalender);
  v.negated(zus.nfrageende, w.FrageEnde);
  v.flag(zus.NullZeit, w.NullZeit);
  v.flag(zus.DatumESC, w.DatumESC);
  v.flag(zus.ZeigeKalender, w.ZeigeKalender);
  v.text(zus.StartInfoDatum, w.StartInfoDatum);
  v.raw(zus.clustertabbeistart, w.ClustertabbeiStart);
  v.raw(zus.kalenderseitebeistart, w.KalenderSeitebeiStart);
  v.text(zus.ImportPfad, w.ImportPfad);
  v.text(zus.ImportDatei, w.ImportDatei);
  v.raw(zus.ImportArt, w.ImportArt);
  v.raw(zus.lbwahlSortierung, w.lbwahlSortierung);
  v.raw(zus.auswFeldnur1, w.AuswFeldnur1);
  v.raw(zus.auswFeldnur2, w.AuswFeldnur2);
  v.raw(zus.auswFeldnur3, w.AuswFeldnur3);
  v.raw(zus.auswFeldnur4, w.AuswFeldnur4);
  v.raw(zus.auswOpnur1, w.AuswOpnur1);
  v.raw(zus.auswOpnur2, w.AuswOpnur2);
  v.raw(zus.auswOpnur3, w.AuswOpnur3);
  v.raw(zus.auswOpnur4, w.AuswOpnur4);
  v.raw(zus.auswFeldnicht1, w.AuswFeldnicht1);
  v.raw(zus.auswFeldnicht2, w.AuswFeldnicht2);
  v.raw(zus.auswFeldnicht3, w.AuswFeldnicht3);
  v.raw(zus.auswFeldnicht4, w.AuswFeldnicht4);
  v.raw(zus.auswOpnicht1, w.AuswOpnicht1);
  v.raw(zus.auswOpnicht2, w.AuswOpnicht2);
  v.raw(zus.auswOpnicht3, w.AuswOpnicht3);
  v.raw(zus.auswOpnicht4, w.AuswOpnicht4);
  v.text(zus.auswWertnur1, w.AuswWertnur1);
  v.text(zus.auswWertnur2, w.AuswWertnur2);
  v.text(zus.auswWertnur3, w.AuswWertnur3);
  v.text(zus.auswWertnur4, w.AuswWertnur4);
  v.text(zus.auswWertnicht1, w.AuswWertnicht1);
  v.text(zus.auswWertnicht2, w.AuswWertnicht2);
  v.text(zus.auswWertnicht3, w.AuswWertnicht3);
  v.text(zus.auswWertnicht4, w.AuswWertnicht4);
  v.text(zus.hgdatenimportdatei, w.hgdatenImportdatei);
  v.raw(zus.hgdatenimportart, w.hgdatenImportart);
  v.raw(zus.hgdatenimportfeld, w.hgdatenImportfeld);
  v.raw(zus.dokimportart, w.DokImportart);
  v.raw(zus.dokimportfeld, w.DokImportfeld);
  v.raw(zus.ldkimportart, w.LdkImportart);
  v.raw(zus.ldkimportfeld, w.LdkImportfeld);
  v.text(zus.dokimportdatei, w.DokImportdatei);
  v.text(zus.ldkimportdatei, w.LdkImportdatei);
  v.flag(zus.SucheIOTAFuzzy, w.SucheIOTAFuzzy);
  v.flag(zus.SucheCallEditFuzzy, w.SucheCallEditFuzzy);
  v.flag(zus.SucheLDKFuzzy, w.SucheLDKFuzzy);
  v.flag(zus.SuchePrefixFuzzy, w.SuchePrefixFuzzy);
  // Three runs of the same seven settings follow, with the prefixes eqsl, lotw and OnlineLog. The
  // lines differ in little else, so check that both sides of a pair carry the same prefix: a
  // crossed pair compiles and loads one group's value into another.
  v.raw(zus.eqslimporteqslssetzen, w.eqslImporteqslssetzen);
  v.raw(zus.eqslimportneqslrsetzen, w.eqslImportneqslrsetzen);
  v.raw(zus.eqslimporteqslutcsetzen, w.eqslImporteqslutcsetzen);
  v.raw(zus.eqslimporteqslaendern, w.eqslImporteqslaendern);
  v.raw(zus.eqslimporteqslsc, w.eqslImporteqslsc);
  v.raw(zus.eqslimporteqslrc, w.eqslImporteqslrc);
  v.raw(zus.eqslimportneqslrsttausch, w.eqslImportneqslrsttausch);
  v.raw(zus.lotwimporteqslssetzen, w.lotwImporteqslssetzen);
  v.raw(zus.lotwimportneqslrsetzen, w.lotwImportneqslrsetzen);
  v.raw(zus.lotwimporteqslutcsetzen, w.lotwImporteqslutcsetzen);
  v.raw(zus.lotwimporteqslaendern, w.lotwImporteqslaendern);
  v.raw(zus.lotwimporteqslsc, w.lotwImporteqslsc);
  v.raw(zus.lotwimporteqslrc, w.lotwImporteqslrc);
  v.raw(zus.lotwimportneqslrsttausch, w.lotwImportneqslrsttausch);
  v.raw(zus.OnlineLogimporteqslssetzen, w.OnlineLogImporteqslssetzen);
  v.raw(zus.OnlineLogimportneqslrsetzen, w.OnlineLogImportneqslrsetzen);
  v.raw(zus.OnlineLogimporteqslutcsetzen, w.OnlineLogImporteqslutcsetzen);
  v.raw(zus.OnlineLogimporteqslaendern, w.OnlineLogImporteqslaendern);
  v.raw(zus.OnlineLogimporteqslsc, w.OnlineLogImporteqslsc);
  v.raw(zus.OnlineLogimporteqslrc, w.OnlineLogImporteqslrc);
  v.raw(zus.OnlineLogimportneqslrsttausch, w.OnlineLogImportneqslrsttausch);
  // Copied byte for byte without a look at the content, so the meaning of each position has to
  // stay the same between the program that stores and the one that loads.
  v.block(zus.Druckdialogeinstellung, w.DruckdialogEinstellung);
  v.block(zus.HTMLdialogeinstellung, w.HTMLdialogEinstellung);
  v.block(zus.Exportdialogeinstellungcsv, w.ExportdialogEinstellungcsv);
  auto& upd = w.Upd;
  // QY_PACKED takes the number's type from the record's own declaration, so no width is repeated
  // here. The visitor then casts between that type and the in-memory one.
  v.raw(QY_PACKED(zus, UpdLetztUpd_), upd.UpdLetztUpd_);
  v.raw(QY_PACKED(zus, UpdLetztUpdBeta), upd.UpdLetztUpdBeta);
  v.raw(QY_PACKED(zus, UpdLetztCall), upd.UpdLetztCall);
  v.raw(QY_PACKED(zus, UpdLetztPrefix), upd.UpdLetztPrefix);
  v.raw(QY_PACKED(zus, UpdLetztIOTA), upd.UpdLetztIOTA);
  v.raw(QY_PACKED(zus, UpdLetztDOK), upd.UpdLetztDOK);
  v.raw(QY_PACKED(zus, UpdLetztLDK), upd.UpdLetztLDK);
  v.raw(QY_PACKED(zus, UpdLetztSAT), upd.UpdLetztSAT);
  v.raw(QY_PACKED(zus, UpdLetztQSLM), upd.UpdLetztQSLM);
  v.raw(QY_PACKED(zus, UpdLetztHilfe), upd.UpdLetztHilfe);
  v.raw(QY_PACKED(zus, UpdLetztBildertausch), upd.UpdLetztBildertausch);
  v.raw(QY_PACKED(zus, UpdLetztDXCCFotos), upd.UpdLetztDXCCFotos);
  v.text(zus.UpdLetztCallHGAendDatum, upd.UpdLetztCallHGAendDatum);

  // The only field of the contest copy that is visited; whatever else it holds goes back unchanged
  // with putBack.
  v.flag(zus.Contest_MeldungenUnterdruecken, m.contest.MeldungenUnterdruecken);

  // Call books (the password is split over two fields elsewhere).
  auto& callbook = m.ext.Callbook;
  // The numbered call book fields run from 2 to 5, and each number has a name, a Parse flag and a
  // Web flag that belong together.
  v.text(zus.CallbookName2, callbook.CallbookName2);
  v.text(zus.CallbookName3, callbook.CallbookName3);
  v.text(zus.CallbookName4, callbook.CallbookName4);
  v.text(zus.CallbookName5, callbook.CallbookName5);
  v.flag(zus.CallbookParse2, callbook.CallbookParse2);
  v.flag(zus.CallbookParse3, callbook.CallbookParse3);
  v.flag(zus.CallbookParse4, callbook.CallbookParse4);
  v.flag(zus.CallbookParse5, callbook.CallbookParse5);
  v.flag(zus.CallbookWeb2, callbook.CallbookWeb2);
  v.flag(zus.CallbookWeb3, callbook.CallbookWeb3);
  v.flag(zus.CallbookWeb4, callbook.CallbookWeb4);
  v.flag(zus.CallbookWeb5, callbook.CallbookWeb5);
  v.text(zus.qrzcom_user, callbook.QRZcom_user);
  // Stored inverted, unlike the flags around it: a zero byte switches QRZscroll on.
  v.negated(zus.nQRZscroll, callbook.QRZscroll);
  v.text(zus.CallbookReihenfolge, callbook.CallbookReihenfolge);
  v.flag(zus.CallbookImmerueberschreiben, callbook.CallBookImmerUeberschreiben);
}

}  // namespace qy
