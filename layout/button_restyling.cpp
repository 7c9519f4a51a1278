// The buttons of the newer layout: each kind of the library's button shows
// a picture of the picture store (or a symbol of a symbol font) in place of
// the glyph of its kind. Under a platform style the pictures go through
// image lists of their size.

#include <QPainter>
#include <cstring>
#include <optional>
#include <tuple>

#include "controls/bildressourcen.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "layout/vqlayout.h"
#include "platform/widgets/image.h"

namespace {

// The picture name is more than a key: under a platform style applyPicture reads the size from the
// digits in it, both to find a smaller picture and to choose the image list. A new name should
// carry its size in the same way.
struct PlainRow {
  TvqBitBtnKind kind;
  const char* picture;
};

// Each kind with the picture it shows.
constexpr PlainRow kPlainRows[] = {
    {bkOK, "imgbtnok24"}, {bkCancel, "imgbtnabbrechen24"}, {bkHelp, "imgbtnhilfe24"}, {bkYes, "imgbtnok24"},
    {bkNo, "imgbtnabbrechen24"}, {bkClose, "imgbtnclose24"}, {bkWeiter, "imgbtnweiter24"},
    {bkZurueck, "imgbtnzurueck24"}, {bkUebernahme, "imgbtnuebernahme24"}, {bkDruck, "imgbtndrucken24"},
    {bkNeu, "imgbtnneu24"}, {bkAendern, "imgbtnaendern24"}, {bkLoeschen, "imgbtnpapierkorb24"},
    {bkZusatz, "imgbtnweiterefunktionen24"}, {bkSuche, "imgbtnsuche24"}, {bkStat, "imgbtndiagramm24"},
    {bkGHelp, "imgbtnhilfe32"}, {bkGClose, "imgbtnclose32"}, {bkGEinlesen, "imgbtnimport32"},
    {bkOption, "imgbtnoptionen24"}, {bkGOption, "imgbtnoptionen32"}, {bkGHistory, "imgbtnhistory32"},
    {bkGAuswahlblau, "imgbtnauswahlblau32"}, {bkExport, "imgbtnexport24"}, {bkGKopie, "imgbtnkopie32"},
    {bkGAmpelrot, "imgbtnstop32"}, {bkGAmpelgruen, "imgbtnstart32"}, {bkGListe, "imgbtnlisteneu32"},
    {bkGStatistik, "imgbtndiagramm32"}, {bkGStart, "imgbtnstart32"}, {bkGDiagramm, "imgbtndiagramm32"},
    {bkHTML, "imgbtnhtml24"}, {bkGKarte, "imgbtnglobus32"}, {bkKAbbruch, "imgbtnabbrechen15"},
    {bkKFAV, "imgbtnfavorit15"}, {bkGAuswahlKeine, "imgbtnhakenkeiner_32"}, {bkExportEMail, "imgbtnexportemail24"},
    {bkGAuswahlrotAlle, "imgbtnauswahlrotalle32"}, {bkGSpalten, "imgbtnspalten32"},
    {bkGDruckvorschau, "imgbtndruckvorschau32"}, {bkGExportEMail, "imgbtnexportemail32"}, {bkGSat, "imgbtnsat32"},
    {bkGReset, "imgbtnreseto32"}, {bkGZurueck, "imgbtnzurueck32"}, {bkGUhrzeit, "imgbtnuhr32"},
    {bkGNotiz, "imgbtnnotiz32"}, {bkGCallbook, "imgbtnf832"}, {bkGLex, "imgbtnlex32"},
    {bkGSpeichern, "imgbtnspeichern32"}, {bkSpeichern, "imgbtnspeichern24"}, {bkKClose, "imgbtnClose15"},
    {bkKClose12, "imgbtnclose12"}, {bkGF11, "imgbtnf1132"}, {bkUhrzeit, "imgbtnuhr24"}, {bkSAT, "imgbtnsat24"},
    {bkCallbook, "imgbtnF824"}, {bkLabel, "imgbtnqsl24"}, {bkF11, "imgbtnF1124"}, {bkReset, "imgbtnreseto24"},
    {bkKarte, "imgbtnglobus24"}, {bkNotiz, "imgbtnnotiz24"}, {bkListe, "imgbtnlisteneu24"},
    {bkGRundeNeu, "imgbtnrundeneu32"}, {bkGRundeAendern, "imgbtnrundeaendern32"},
    {bkGRundeAbmelden, "imgbtnrundeabmelden32"}, {bkGRundeAlleabmelden, "imgbtnrundealleabmelden32"},
    {bkGweitereFunktionen, "imgbtnweiterefunktionen32"}, {bkweitereFunktionen, "imgbtnweiterefunktionen24"},
    {bkAward, "imgbtnaward24"}, {bkGAward, "imgbtnaward32"}, {bkGBackup, "imgbtnbackup32"},
    {bkGRestore, "imgbtnrestore32"}, {bkGAutorestore, "imgbtnautorestore32"}, {bkKHilfe, "imgbtnhilfe15"},
    {bkKNeu, "imgbtnneu15"}, {bkKLoeschen, "imgbtnpapierkorb15"}, {bkKSpeichern, "imgbtnspeichern15"},
    {bkKUebernahme, "imgbtnUebernahme15"}, {bkKDocAuswahl, "imgbtndocoeffnen14"}, {bkKWeblink, "imgbtninternet14"},
    {bkGAktivieren, "imgbtnaktivieren32"}, {bkAktivieren, "imgbtnaktivieren24"},
    {bkGhaken1blau, "imgbtnhakenblau1_32"}, {bkhaken1blau, "imgbtnhakenblau1_24"},
    {bkGhaken1rot, "imgbtnhakenrot1_32"}, {bkhaken1rot, "imgbtnhakenrot1_24"},
    {bkGhaken1gruen, "imgbtnhakengruen1_32"}, {bkHaken1gruen, "imgbtnhakengruen1_24"},
    {bkGhaken3blau, "imgbtnhakenblau3_32"}, {bkhaken3blau, "imgbtnhakenblau3_24"},
    {bkGhaken3rot, "imgbtnhakenrot3_32"}, {bkhaken3rot, "imgbtnhakenrot3_24"},
    {bkGhaken3gruen, "imgbtnhakengruen3_32"}, {bkHaken3gruen, "imgbtnhakengruen3_24"},
    {bkGAbgleich, "imgbtndatenabgleich32"}, {bkAbgleich, "imgbtndatenabgleich24"}, {bkGArchiv, "imgbtnarchiv32"},
    {bkArchiv, "imgbtnarchiv24"}, {bkGInfo, "imgbtninfo32"}, {bkGKarteWelt, "imgbtnkartewelt32"},
    {bkGKarteEU, "imgbtnkarteeu32"}, {bkGStatErweitert, "imgbtnstaterweitert32"}, {bkDNLog, "imgbtndnlog24"},
    {bkGHinzufuegen, "imgbtnhinzufuegen"}, {bkGOK, "imgbtnok32"}, {bkDateiSuchen, "imgbtndateisuchen24"},
    {bkGDateiSuchen, "imgbtndateisuchen32"}, {bkOrdnerSuchen, "imgbtnordnersuchen24"},
    {bkGOrdnerSuchen, "imgbtnordnersuchen32"}, {bkEinlesen, "imgbtnimport24"}, {bkKopie, "imgbtnkopie24"},
    {bkkKopie, "imgbtnkopie15"}, {bkkPfeilschwarz, "imgbtnpfeilschwarz15"}, {bkGNetzwerk, "imgbtnnetzwerk32"},
    {bkGSlide, "imgslide32"}, {bkSlide, "imgslide24"}, {bkkSlide, "imgslide18"}, {bkGvor, "imgvor32"},
    {bkVor, "imgvor24"}, {bkkVor, "imgvor18"}, {bkGzur, "imgzur32"}, {bkZur, "imgzur24"}, {bkkZur, "imgzur18"},
    {bkGPause, "imgpause32"}, {bkPause, "imgpause24"}, {bkkPause, "imgpause18"}, {bkGStop, "imgstop32"},
    {bkStop, "imgstop24"}, {bkkStop, "imgstop18"}, {bkGLupe, "imgLupe32"}, {bkqslvaendern, "imgqslvaendern32"},
    {bkqslvansicht32, "imgqslvansicht32"}, {bkqslvingruppe32, "imgqslvingruppe32"},
    {bkqslvausgruppe32, "imgqslvausgruppe32"}, {bkqslvgruppeneu32, "imgqslvgruppeneu32"},
    {bkqslvloeschen32, "imgqslvloeschen32"}, {bkqslvneu32, "imgqslvneu32"}, {bkqslvslide32, "imgqslvslide32"},
    {bkLeuchtpunktgrau, "imgleuchtpunktgraupng15"}, {bkLeuchtpunktGruen, "imgleuchtpunktgruenpng15"},
    {bkLeuchtpunktHellgruen, "imgleuchtpunkthgruenpng15"}, {bkLeuchtpunktRot, "imgleuchtpunktrotpng15"},
    {bkLeuchtstrichgrau, "imgbtnstrichgraupng"}, {bkLeuchtstrichGruen, "imgbtnstrichgruenpng"},
    {bkLeuchtstrichRot, "imgbtnstrichrotpng"}, {bkGEQSLFotobox, "imgbtneQSLFotobox32"}, {bkkOK, "imgbtnok18"},
    {bkKDatum, "imgbtnkalender15_qy7"}, {bkKUhrzeit, "imgbtnuhr15_qy7"},
};

// A symbol glyph of a button: size, the codes in "Segoe MDL2 Assets" and
// "Segoe UI Symbol" (0: none), the host's picture name, whether the
// caption goes when neither font serves, and the 15-pixel picture a
// button without vqVirtSchrift shows instead.
struct SymbolRow {
  TvqBitBtnKind kind;
  // Size 15 also selects a path: without vqVirtSchrift such a button takes picture15 and never
  // reaches the symbol fonts.
  int size;
  char16_t mdl2;
  char16_t uiSymbol;
  const char* name;
  bool clearCaption;
  // Must be set in each row of size 15; the other rows leave it null, as it is not read for them.
  const char* picture15;
};

// Rows with both codes 0 go straight to the named picture and keep their caption. Where a code is
// given the caption holds the glyph, so it is emptied when a picture has to stand in.
constexpr SymbolRow kSymbolRows[] = {
    {bkGDruck, 32, 0, 0, "Schalter\\Druck", false, nullptr},
    {bkGNeu, 32, 0, 0, "Schalter\\Neu", false, nullptr},
    {bkGAendern, 32, 0, 0, "Schalter\\Aendern", false, nullptr},
    {bkGLoeschen, 32, 0, 0, "Schalter\\Loeschen", false, nullptr},
    {bkGSuche, 32, 0, 0, "Schalter\\Suche", false, nullptr},
    {bkGExport, 32, 0, 0, "Schalter\\Export", false, nullptr},
    {bkGTabelle, 32, 0, 0, "Schalter\\StatTabelle", false, nullptr},
    {bkGHTML, 32, 0, 0, "Schalter\\HTML", false, nullptr},
    {bkGLabel, 32, 0, 0, "Schalter\\QSLDruck", false, nullptr},
    {bkTabelle, 24, 0, 0, "Schalter\\StatTabelle", false, nullptr},
    {bkGQSLsetzen, 32, 0, 0, "Schalter\\QSLEingangS", false, nullptr},
    {bkGDNLog, 32, 0, 0, "Schalter\\DNLog", false, nullptr},
    {bkGQSLsetzens, 32, 0, 0, "Schalter\\QSLEingangS", false, nullptr},
    {bkGQSLsetzenr, 32, 0, 0, "Schalter\\QSLEingangR", false, nullptr},
    {bkKZurueck, 15, 0xE0A6, 0x2B60, "Webbrow-Karte\\webbrow-zurueck", true, "imgbtnzurueck15"},
    {bkKVorwaerts, 15, 0xE0AB, 0x2B62, "Webbrow-Karte\\webbrow-vorwaerts", true, "imgbtnweiter15"},
    {bkKReset, 15, 0xE149, 0x2B6E, "Webbrow-Karte\\webbrow-reset", true, "imgbtnreseto15"},
    {bkKOption, 15, 0xE700, 0x2261, "Webbrow-Karte\\webbrow-setup", true, "imgbtnoptionen15"},
    {bkKEditUp, 15, 0xE71E, 0, "weitere\\lupe_rechts_dgrau", true, "imgbtnaendern15"},
    {bkKZoom, 15, 0xE2B4, 0xE2B4, "Webbrow-Karte\\webbrow-zoom", true, "imgbtnzoom15"},
    // With vqVirtSchrift only (see bkLupe below).
    {bkLupe, 24, 0xE71E, 0, "weitere\\lupe_rechts_dgrau", true, nullptr},
};

template <class Row, std::size_t N>
const Row* rowOf(const Row (&rows)[N], TvqBitBtnKind kind) {
  // The first match wins, so a second row for the same kind would have no effect.
  for (const Row& row : rows)
    if (row.kind == kind) return &row;
  // Null means the table does not know the kind; AnpassungEinButtonQy5 relies on this to go on to
  // the next table or to leave the button alone.
  return nullptr;
}

// Gives null while there is no picture store, so test the result before use.
TImage* storeImage(const QString& name) { return oFormBildressourcen ? oFormBildressourcen->Bild(name) : nullptr; }
TImage* storeImage(const char* name) { return storeImage(QString::fromLatin1(name)); }

// The picture of P at the list's size: a copy when it has that size, else
// centred on the list's size (at its own size on an enlarged screen or for
// a substituted picture, else stretched down to 24 or 18 pixels high).
QImage listPicture(const QImage& picture, const QSize& size, bool unscaled, bool opaque) {
  if (picture.size() == size) return picture;
  QImage B(size, QImage::Format_ARGB32_Premultiplied);
  // An opaque picture has its own ground, so the border around it takes the colour of its top left
  // pixel. A null picture has no such pixel and gets a transparent ground.
  B.fill(opaque && !picture.isNull() ? picture.pixelColor(0, 0) : QColor(Qt::transparent));
  QSize drawn = picture.size();
  if (!unscaled) {
    // A picture 30 wide and 24 high is not above 24 but above 18, so it is drawn 18 high and 30 *
    // 18 / 24 = 22.5, rounded to 23, wide. Heights up to 18 stay as they are, and the lower bound
    // of 1 avoids a division by zero for a null picture.
    const int height = picture.height() > 24 ? 24 : picture.height() > 18 ? 18 : picture.height();
    drawn = QSize(qRound(double(picture.width()) * height / std::max(1, picture.height())), height);
  }
  QPainter painter(&B);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A picture larger than the list is cropped evenly: 32 pixels drawn unscaled into 24 start at
  // (24 - 32) / 2 = -4 and lose four on each side.
  painter.drawImage(QRect(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn),
                    picture);
  return B;
}

// The caption of a menu button shows the menu's arrow.
constexpr char16_t kMenuArrow = 0x25BC;

}  // namespace

// Puts P, which must not be null, on the button. Without a platform style that is just the normal
// image; with one, P may be swapped for a smaller picture, is added once to the shared image list
// of its size, and the button then refers to it by index. The caption changes only in the second
// case.
void ToLayoutBasis::applyPicture(TvqBitBtn* t, TImage* P) const {
  bool substituted = false;
  if (UseThemes()) {
    // A style paints smaller pictures: 24 for 32, 18 for 24, when the
    // store has them.
    const QString name = P->Name();
    // Only the first mark found counts, because the loop ends there even if the store lacks the
    // smaller picture. "imgbtnok32" can thus become "imgbtnok24" but does not go on to 18.
    for (const auto& [from, to] : {std::pair{"32", "24"}, std::pair{"24", "18"}}) {
      if (!name.contains(QLatin1StringView(from))) continue;
      if (TImage* smaller = storeImage(QString(name).replace(QLatin1StringView(from), QLatin1StringView(to)))) {
        P = smaller;
        // The substitute is already the smaller picture, so listPicture must not shrink it once
        // more.
        substituted = true;
      }
      break;
    }
  }
  if (!P->Picture()->Empty()) t->SetImageNormal(P->Picture()->image());
  if (!UseThemes()) return;

  // Read again because P may have been swapped, and in lower case because the exact comparison
  // with the two list pictures below needs it.
  const QString name = P->Name().toLower();
  if (!name.contains(QLatin1StringView("15")) && t->vqKindQy5() == bkKClose) t->SetMargin(0);
  // A "|" in a caption marks a line break.
  t->SetCaption(QString(t->Caption()).replace(QLatin1Char('|'), QStringLiteral("\r\n")));
  std::unique_ptr<TImageList>* list = nullptr;
  QSize size;
  // There is no break at a hit, so if a name held two marks the later one in this order would win.
  // The "strich" pictures carry no digits and have a flat list of 31 by 4.
  for (const auto& [mark, cache, w, h] :
       {std::tuple{"15", &btnimagelist15, 15, 15}, std::tuple{"18", &btnimagelist18, 18, 18},
        std::tuple{"24", &btnimagelist24, 24, 24}, std::tuple{"strich", &btnimagelistStrich, 31, 4},
        std::tuple{"32", &btnimagelist32, 32, 32}})
    if (name.contains(QLatin1StringView(mark))) {
      list = cache;
      size = QSize(w, h);
    }
  // A name without any mark, such as "imgbtnhinzufuegen", keeps the image set above and gets
  // neither a list nor the menu arrow.
  if (!list) return;
  if (!*list) {
    *list = std::make_unique<TImageList>(nullptr);
    (*list)->SetSize(size.width(), size.height());
  }
  // The Tag keeps the picture's place in the list plus one, so that 0
  // means "not yet added" also for the first picture.
  if (P->Tag() == 0) {
    // After an exception the Tag is still 0, so the next button with this picture tries to add it
    // again.
    try {
      const bool opaque = name == QLatin1StringView("imgbtnlisteneu24") || name == QLatin1StringView("imgbtnlisteneu32");
      // This counts only when the picture is first added. Later buttons share that entry, even if
      // they reached the picture without a substitution.
      const bool unscaled = oScreenSS->pixelsperinch() > 96 || substituted;
      TBitmap B;
      B.Assign(listPicture(P->Picture()->image(), size, unscaled, opaque));
      const int index = (*list)->Add(B);
      // The first picture gets index 0 and Tag 1, which the index below turns back into 0.
      if (index >= 0) P->SetTag(index + 1);
    } catch (const std::exception&) {
    }
  }
  t->SetImages(list->get());
  // If adding failed, the Tag is 0 and the index becomes -1.
  t->SetImageIndex(P->Tag() - 1);
  // A bkkPfeilschwarz button is nothing but the arrow, so its list is taken away again. Other menu
  // buttons get the arrow after their caption, and the test for it keeps a repeated call from
  // adding a second one.
  if (t->vqMenue()) {
    if (t->vqKindQy5() == bkkPfeilschwarz) {
      t->SetCaption(QString(QChar(kMenuArrow)));
      t->SetImages(nullptr);
    } else if (!t->Caption().contains(QChar(kMenuArrow))) {
      t->SetCaption(t->Caption() + QLatin1Char(' ') + QChar(kMenuArrow));
    }
  }
}

// Finds what a button shows by its kind: first the special cases, then the plain pictures, last
// the symbols. A kind found nowhere leaves the button unchanged, and without the picture store
// nothing is done, not even for symbols.
void ToLayoutBasis::AnpassungEinButtonQy5(TvqBitBtn* t, bool, TvqForm* vqForm) const {
  if (!t || !oFormBildressourcen) return;
  // The newer kind takes precedence, and bkCustom there means that the older one decides. If both
  // are bkCustom, neither table has a row and the button is left alone.
  const TvqBitBtnKind kind = t->vqKindQy5() == bkCustom ? t->vqKind() : t->vqKindQy5();
  const auto picture = [this, t](const char* name) {
    if (TImage* P = storeImage(name)) applyPicture(t, P);
  };
  // Home buttons depend on the layout: the classic one shows the closing picture and leaves the
  // text, the newer one changes both.
  const auto home = [this, t, &picture](const char* qy5Picture, const char* classicPicture) {
    if (!layoutQy5()) {
      picture(classicPicture);
      return;
    }
    picture(qy5Picture);
    // Set after the picture, so it replaces whatever applyPicture made of the caption.
    t->SetCaption(TextDeutsch(QStringLiteral("&Startseite")));
  };
  switch (kind) {
    case bkHome: home("imgbtnhome24", "imgbtnclose24"); return;
    // Under a style applyPicture steps the size down itself, from 32 to 24. Passing the 24 name
    // there could end at 18.
    case bkGHome: home(UseThemes() ? "imgbtnhome32" : "imgbtnhome24", "imgbtnclose32"); return;
    case bkLupe:
      if (!t->vqVirtSchrift) {
        picture("imgLupe24");
        return;
      }
      // Goes on to the symbol table, since kPlainRows has no row for bkLupe.
      break;
    default: break;
  }
  if (const PlainRow* row = rowOf(kPlainRows, kind)) {
    picture(row->picture);
    return;
  }
  const SymbolRow* symbol = rowOf(kSymbolRows, kind);
  if (!symbol) return;
  if (symbol->size == 15 && !t->vqVirtSchrift) {
    picture(symbol->picture15);
    return;
  }
  SetzeSymbolBtn(t, symbol->size, symbol->mdl2, symbol->uiSymbol, QString::fromLatin1(symbol->name),
                 symbol->clearCaption, vqForm);
}

// Restyles the buttons of a form or container, including those inside edits. A form is searched
// through its components, any other container through its direct child controls only, without
// going deeper. Any other control, or null, is passed over.
void ToLayoutBasis::AnpassungButtonsQy5(TControl* f, TvqForm* ff) const {
  const auto visit = [this, ff](TComponent* item) {
    if (auto* button = dynamic_cast<TvqBitBtn*>(item)) AnpassungEinButtonQy5(button, false, ff);
    auto* edit = dynamic_cast<TvqEdit*>(item);
    if (!edit) return;
    if (edit->btndoc) AnpassungEinButtonQy5(edit->btndoc, false, ff);
    if (TvqBitBtn* execute = edit->btnexecute) {
      // Only a bkKUebernahme button follows its kind. Any other execute button opens something, so
      // it shows a document if the edit also has btndoc, else the internet picture.
      if (execute->vqKindQy5() == bkKUebernahme) {
        AnpassungEinButtonQy5(execute, false, ff);
      } else if (TImage* link = storeImage(edit->btndoc ? "imgbtndoc14" : "imgbtninternet14")) {
        // Set directly and not through applyPicture, so this picture uses no image list and is not
        // swapped under a style.
        execute->SetImageNormal(link->Picture()->image());
      }
    }
    if (edit->btnauswahlbox) AnpassungEinButtonQy5(edit->btnauswahlbox, false, ff);
  };
  if (auto* form = dynamic_cast<TForm*>(f)) {
    for (int i = 0; i < form->ComponentCount(); ++i) visit(form->Components(i));
  } else if (auto* container = dynamic_cast<TWinControl*>(f)) {
    for (TControl* child : container->controls()) visit(child);
  }
}

// Shows a symbol as the caption in a symbol font, or else a named picture of the host. A code of 0
// skips its font even if that is installed: bkKEditUp has no code for "Segoe UI Symbol", so with
// that font alone it gets the picture.
void ToLayoutBasis::SetzeSymbolBtn(TvqBitBtn* btn, int size, char16_t mdl2, char16_t uisymbol,
                                   const QString& name, bool clearcaption, TvqForm* f) const {
  // SetzeBtnBildname works only on buttons with both kinds at bkCustom, so this must come first.
  // It also means that a later AnpassungEinButtonQy5 no longer finds a row and leaves the symbol
  // in place.
  btn->SetvqKind(bkCustom);
  btn->SetvqKindQy5(bkCustom);
  // Removes the old glyph, which would otherwise remain beside the symbol.
  if (!btn->Glyph().Empty()) btn->SetGlyph(TBitmap(0, 0));
  const QString mdl2Font = QStringLiteral("Segoe MDL2 Assets"), symbolFont = QStringLiteral("Segoe UI Symbol");
  if (oScreenSS->fontexists(mdl2Font) && mdl2 != 0) {
    btn->Font()->SetName(mdl2Font);
    btn->SetCaption(QString(QChar(mdl2)));
  } else if (oScreenSS->fontexists(symbolFont) && uisymbol != 0) {
    btn->Font()->SetName(symbolFont);
    btn->SetCaption(QString(QChar(uisymbol)));
  } else {
    SetzeBtnBildname(f, btn, name, size);
    if (clearcaption) btn->SetCaption(QString());
  }
}

// Picks the colour variant of a host picture that suits the font colour and sets it by name. Does
// nothing for a button that still has a kind or while oProgrammFkt is not there.
void ToLayoutBasis::SetzeBtnBildname(TvqForm* f, TvqBitBtn* btn, const QString& name, int size) const {
  if (btn->vqKind() != bkCustom || btn->vqKindQy5() != bkCustom || !oProgrammFkt) return;
  TImageList* list = oProgrammFkt->GetImageListRechts(f, size, eFontFaktorHeight);
  btn->SetNamedImages(list);
  const bool whiteFont = btn->Font()->Color() == 0xFFFFFF;
  const auto checked = [list](const QString& n) { return oProgrammFkt->CheckImagenameRechts(list, n); };
  QString image;
  if (name.contains(QLatin1StringView("_dgrau"))) {
    // The grey pictures have a white partner: "weitere\lupe_rechts_dgrau" becomes
    // "weitere\lupe_rechts_weiss" for a white font and otherwise stays.
    image = checked(whiteFont ? QString(name).replace(QStringLiteral("_dgrau"), QStringLiteral("_weiss")) : name);
  } else {
    // An empty result means that the name did not pass the check. With a dark font "Schalter\Neu"
    // is tried as "Schalter\Neu_schwarz", then as "Schalter\Neu_b_schwarz".
    image = checked(name + (whiteFont ? QStringLiteral("_weiss") : QStringLiteral("_schwarz")));
    if (image.isEmpty()) image = checked(name + (whiteFont ? QStringLiteral("_b_weiss") : QStringLiteral("_b_schwarz")));
    // The last resort is set unchecked, and is the black variant even for a white font.
    if (image.isEmpty()) image = name + QStringLiteral("_b_schwarz");
  }
  // The whole set is fetched and written back so that the names other than Image are kept.
  TImageNames names = btn->ImageNames();
  names.Image = image;
  btn->SetImageNames(names);
}
