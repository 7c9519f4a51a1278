/*
 * Maps a button kind to its look and to a shared bitmap. A lookup scans a constant table and falls
 * back to an empty look, so callers get a valid reference for every kind. The bitmap path goes
 * through the same lookup: the look's resource name decides whether there is a bitmap at all, and
 * the kind's ordinal picks the cache slot that holds it. Slots fill on demand and stay filled
 * until they are all released at once, after which a new request would load again.
 */
#include "controls/buttons/button_kinds.h"

#include <array>
#include <memory>
#include <utility>

#include "controls/pictures/pictures.h"
#include "platform/widgets/bitmap.h"

namespace qy {
namespace {

// The kinds that give something; every other kind gives nothing.
const std::pair<TvqBitBtnKind, ButtonKindLook> kLooks[] = {
    {bkOK, {"VQBBOK", true, QStringLiteral("OK"), 1}},
    {bkCancel, {"VQBBCANCEL", true, QStringLiteral("Abbrechen"), 2}},
    {bkHelp, {"VQBBHELP", true, QStringLiteral("&Hilfe"), 0}},
    {bkYes, {"VQBBYES", true, QStringLiteral("&Ja"), 6}},
    {bkNo, {"VQBBNO", true, QStringLiteral("&Nein"), 7}},
    {bkClose, {"VQBBCLOSE", true, QStringLiteral("&Schließen"), 0}},
    {bkAbort, {"VQBBABORT", true, QStringLiteral("Abbruch"), 3}},
    {bkRetry, {"VQBBRETRY", true, QStringLiteral("&Wiederholen"), 4}},
    {bkIgnore, {"VQBBIGNORE", true, QStringLiteral("&Ignorieren"), 5}},
    {bkAll, {"VQBBALL", true, QStringLiteral("&Alles"), 12}},
    {bkWeiter, {"VQBBWEITER", true, QStringLiteral("&Weiter"), 15}},
    {bkZurueck, {"VQBBZURUECK", true, QStringLiteral("&Zurück"), 16}},
    {bkEdit, {"VQBBEDIT", true, QStringLiteral("&Eigenschaften"), 17}},
    {bkUebernahme, {"VQBBUEBERNAHME", true, QStringLiteral("&Übernehmen"), 1}},
    {bkDruck, {"VQBBDRUCK", true, QStringLiteral("&Drucken"), 0}},
    {bkNeu, {"VQBBNEU", true, QStringLiteral("&Neu"), 0}},
    {bkAendern, {"VQBBAENDERN", true, QStringLiteral("&Ändern"), 0}},
    {bkLoeschen, {"VQBBLOESCHEN", true, QStringLiteral("&Löschen"), 0}},
    {bkZusatz, {"VQBBZUSATZ", true, QStringLiteral("&Zusatz-|funktionen"), 0}},
    {bkSuche, {"VQBBSUCHE", true, QStringLiteral("&erweiterte|Suche"), 0}},
    {bkStat, {"VQBBSTAT", true, QStringLiteral("&Statistik"), 0}},
    {bkGHelp, {"VQBBGHELP", true, QStringLiteral("&Hilfe"), 0}},
    {bkGClose, {"VQBBGCLOSE", true, QStringLiteral("&Schließen"), 0}},
    {bkGDruck, {"VQBBGDRUCK", true, QStringLiteral("&Drucken"), 0}},
    {bkGNeu, {"VQBBGNEU", true, QStringLiteral("&Neu"), 0}},
    {bkGAendern, {"VQBBGAENDERN", true, QStringLiteral("&Ändern"), 0}},
    {bkGLoeschen, {"VQBBGLOESCHEN", true, QStringLiteral("&Löschen"), 0}},
    {bkGSuche, {"VQBBGSUCHE", true, QStringLiteral("&erweiterte Suche"), 0}},
    {bkGEinlesen, {"VQBBGEINLESEN", true, QStringLiteral("&Einlesen"), 0}},
    {bkOption, {"VQBBOPTION", true, QStringLiteral("&Optionen"), 0}},
    {bkGOption, {"VQBBGOPTION", true, QStringLiteral("&Optionen"), 0}},
    {bkGHistory, {"VQBBGHISTORY", true, QStringLiteral("&History"), 0}},
    {bkGAuswahlblau, {"VQBBGAUSWAHLBLAU", true, QStringLiteral("&Auswahl"), 0}},
    {bkGZF, {"VQBBGZF", true, QStringLiteral("&ZF"), 0}},
    {bkGExport, {"VQBBGEXPORT", true, QStringLiteral("&Export"), 0}},
    {bkExport, {"VQBBEXPORT", true, QStringLiteral("&Export"), 0}},
    {bkGMoveLR, {"VQBBGMOVELR", true, QStringLiteral("&Verschieben"), 0}},
    {bkGCopyLR, {"VQBBGCOPYLR", true, QStringLiteral("&Kopieren"), 0}},
    {bkGKopie, {"VQBBGKOPIE", true, QStringLiteral("&Kopie"), 0}},
    {bkGAmpelgelb, {"VQBBGAMPELGELB", true, QStringLiteral("Warte"), 0}},
    {bkGAmpelrot, {"VQBBGAMPELROT", true, QStringLiteral("Stop"), 0}},
    {bkGAmpelgruen, {"VQBBGAMPELGRUEN", true, QStringLiteral("&QSO auflisten"), 0}},
    {bkGListe, {"VQBBGLISTE", true, QStringLiteral("&Liste"), 0}},
    {bkGTabelle, {"VQBBGTABELLE", true, QStringLiteral("&Tabelle"), 0}},
    {bkGStatistik, {"VQBBGSTATISTIK", true, QStringLiteral("&Statistik"), 0}},
    {bkGMatrix, {"VQBBGMATRIX", true, QStringLiteral("&Matrix"), 0}},
    {bkGStart, {"VQBBGSTART", true, QStringLiteral("&Start"), 0}},
    {bkGDiagramm, {"VQBBGDIAGRAMM", true, QStringLiteral("&Diagramm"), 0}},
    {bkGHTML, {"VQBBGHTML", true, QStringLiteral("&HTML"), 0}},
    {bkHTML, {"VQBBHTML", true, QStringLiteral("&HTML"), 0}},
    {bkGKarte, {"VQBBGKARTE", true, QStringLiteral("&Karte"), 0}},
    {bkGLabel, {"VQBBGLABEL", true, QStringLiteral("&QSL-Label"), 0}},
    {bkKSchliessen, {"VQBBKSCHLIESSEN", true, QString(), 0}},
    {bkKZurueck, {"VQBBKZURUECK", true, QString(), 0}},
    {bkKVorwaerts, {"VQBBKVORWAERTS", true, QString(), 0}},
    {bkKAbbruch, {"VQBBKABBRUCH", true, QString(), 0}},
    {bkKReset, {"VQBBKRESET", true, QString(), 0}},
    {bkKFAV, {"VQBBKFAV", true, QString(), 0}},
    {bkKOption, {"VQBBKOPTION", true, QString(), 0}},
    {bkKEditDown, {"VQBBKEDITDOWN", true, QString(), 0}},
    {bkKEditUp, {"VQBBKEDITUP", true, QString(), 0}},
    {bkSpeichernAlsDatei, {"VQBBEXPORT", false, QString(), 0}},
    {bkExportEMail, {"VQBBEXPORT", false, QString(), 0}},
    {bkExportWeb, {"VQBBEXPORT", false, QString(), 0}},
    {bkGSpalten, {"VQBBGOPTION", false, QString(), 0}},
};

// The array sits inside a function so that it is built on the first call, whatever the order in
// which other static objects start. It has one slot per ordinal, 0 to 197, each null until its
// kind is asked for.
std::array<std::unique_ptr<TBitmap>, kButtonKindCount>& bitmapCache() {
  static std::array<std::unique_ptr<TBitmap>, kButtonKindCount> cache;
  return cache;
}

}  // namespace

// Linear search; the first matching row wins. The result refers to static storage, so callers may
// keep the reference without copying the look. A kind without a row, such as bkCustom, is no
// error.
const ButtonKindLook& buttonKindLook(TvqBitBtnKind kind) {
  // The members' defaults make this the neutral answer: no resource, caption left alone, modal
  // result mrNone. It is static because a reference to it leaves the function.
  static const ButtonKindLook nothing;
  for (const auto& [k, look] : kLooks)
    if (k == kind) return look;
  return nothing;
}

// The cache goes by kind, not by resource name. bkExport (ordinal 36) and bkSpeichernAlsDatei
// (ordinal 64) both name VQBBEXPORT, yet each fills its own slot with its own TBitmap. The cache
// keeps ownership, so callers must not delete the result.
const TBitmap* kindBitmap(TvqBitBtnKind kind) {
  const ButtonKindLook& look = buttonKindLook(kind);
  // Leaves before the cache is touched, so kinds without a resource never occupy a slot. SetvqKind
  // relies on this nullptr to keep the button's present glyph.
  if (!look.resource) return nullptr;
  std::unique_ptr<TBitmap>& slot = bitmapCache()[kind];
  if (!slot) {
    slot = std::make_unique<TBitmap>();
    // The pixels go into a bitmap owned by the slot. The resource names are plain ASCII, so the
    // Latin-1 conversion loses nothing.
    slot->Assign(resourceBitmap(QString::fromLatin1(look.resource)));
  }
  return slot.get();
}

// Pointers handed out by kindBitmap dangle after this call, so it must come when nobody uses them
// any more. The array itself stays, with null slots.
void freeKindBitmaps() {
  for (auto& slot : bitmapCache()) slot.reset();
}

}  // namespace qy
