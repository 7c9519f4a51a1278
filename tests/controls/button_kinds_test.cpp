/*
 * Checks what a button takes over when it is given a kind, and the pictures behind it. Setting a
 * kind fills caption, default and cancel flags, modal result and glyph in one step, and the glyph
 * comes from a bitmap shared by the buttons of that kind. The later tests go through the bitmap
 * resources and then through the picture store, a form whose images are looked up by name.
 */
#include <gtest/gtest.h>

#include "controls/bildressourcen.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "controls/pictures/pictures.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/page_control.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// Gives each test a form of its own to hold its buttons. The base fixture is constructed before
// the form and destroyed after it, so the form lives entirely within the base's lifetime.
class ButtonKinds : public ControlsFixture {
 protected:
  ~ButtonKinds() override { form->Free(); }
  // The button is handed the form and the tests never delete one themselves.
  TvqBitBtn* button() { return new TvqBitBtn(form); }
  TForm* form = createForm<TForm>(Application);
};

// One button is switched from kind to kind first, then each further kind gets a new one.
TEST_F(ButtonKinds, AKindBringsCaptionGlyphFlagsAndModalResult) {
  TvqBitBtn* b = button();
  b->SetvqKind(bkOK);
  EXPECT_EQ(b->Caption(), QStringLiteral("OK"));
  EXPECT_TRUE(b->Default());
  EXPECT_FALSE(b->Cancel());
  EXPECT_EQ(b->ModalResult(), mrOk);
  EXPECT_EQ(b->NumGlyphs(), 2);
  // Two cells of 24 by 24 side by side.
  EXPECT_EQ(QSize(b->Glyph().Width(), b->Glyph().Height()), QSize(48, 24));
  EXPECT_EQ(b->vqKindQy5(), bkOK);

  // The newer layout keeps the first kind.
  b->SetvqKind(bkCancel);
  EXPECT_EQ(b->vqKindQy5(), bkOK);
  EXPECT_EQ(b->Caption(), QStringLiteral("Abbrechen"));
  // The change of kind has to take back the default flag that bkOK set, not just add the cancel
  // flag.
  EXPECT_FALSE(b->Default());
  EXPECT_TRUE(b->Cancel());
  EXPECT_EQ(b->ModalResult(), mrCancel);

  // Kinds beyond the usual dialog buttons. bkZusatz has no modal result, and the bar in its
  // caption marks a line break.
  const struct {
    TvqBitBtnKind kind;
    TModalResult result;
    const char* caption;
  } kinds[] = {{bkAll, 12, "&Alles"}, {bkWeiter, 15, "&Weiter"}, {bkZurueck, 16, "&Zurück"},
               {bkUebernahme, mrOk, "&Übernehmen"}, {bkZusatz, mrNone, "&Zusatz-|funktionen"}};
  for (const auto& k : kinds) {
    // A new button for each kind, so that no caption or result of the kind before can make a check
    // pass.
    TvqBitBtn* other = button();
    other->SetvqKind(k.kind);
    EXPECT_EQ(other->ModalResult(), k.result) << k.caption;
    // The captions contain umlauts, so they are read as UTF-8 and not as Latin-1 like the plain
    // names elsewhere.
    EXPECT_EQ(other->Caption(), QString::fromUtf8(k.caption));
  }

  // A kind without a caption of its own keeps the one given; an empty one
  // clears it.
  TvqBitBtn* keeps = button();
  // The caption must be there before the kind is set, since the point is what SetvqKind leaves
  // alone.
  keeps->SetCaption(QStringLiteral("als Datei"));
  keeps->SetvqKind(bkSpeichernAlsDatei);
  EXPECT_EQ(keeps->Caption(), QStringLiteral("als Datei"));
  keeps->SetvqKind(bkKReset);
  EXPECT_EQ(keeps->Caption(), QString());
  // A small kind: two cells of 15 by 15.
  EXPECT_EQ(QSize(keeps->Glyph().Width(), keeps->Glyph().Height()), QSize(30, 15));
}

TEST_F(ButtonKinds, AReplacedGlyphMakesTheKindCustomAndKindsShareTheirBitmap) {
  TvqBitBtn* yes = button();
  yes->SetvqKind(bkYes);
  EXPECT_EQ(yes->vqKind(), bkYes);
  // The glyph no longer belongs to bkYes, so the button stops reporting that kind.
  yes->SetGlyph(TBitmap(16, 16));
  EXPECT_EQ(yes->vqKind(), bkCustom);

  TvqBitBtn* first = button();
  TvqBitBtn* second = button();
  first->SetvqKind(bkOK);
  second->SetvqKind(bkOK);
  // This compares pointers: asking twice for a kind must return the same bitmap object.
  EXPECT_EQ(kindBitmap(bkOK), kindBitmap(bkOK));
  // Equal cache keys mean that both images refer to the same contents, so the second button has
  // not made its own picture.
  EXPECT_EQ(first->Glyph().image().cacheKey(), second->Glyph().image().cacheKey());
  // The custom kind has no bitmap, so callers must expect a null pointer.
  EXPECT_EQ(kindBitmap(bkCustom), nullptr);
}

TEST_F(ButtonKinds, EveryKindBitmapHasItsTwoCells) {
  int kinds = 0;
  // The loop casts plain numbers to kinds, which needs the enumeration to run from 0 without gaps.
  for (int k = 0; k < kButtonKindCount; ++k) {
    const auto kind = static_cast<TvqBitBtnKind>(k);
    const char* resource = buttonKindLook(kind).resource;
    // A kind may have no resource; it is skipped and not counted.
    if (!resource) continue;
    ++kinds;
    const QString name = QString::fromLatin1(resource);
    const TBitmap* bitmap = kindBitmap(kind);
    // Stops the test here, as the pointer is dereferenced below.
    ASSERT_NE(bitmap, nullptr) << resource;
    // The start of the resource name decides the size: VQBBG has cells of 32, VQBBK of 15 and the
    // others of 24. The width is twice the height in each case.
    const QSize expected = name.startsWith(QLatin1StringView("VQBBG"))   ? QSize(64, 32)
                           : name.startsWith(QLatin1StringView("VQBBK")) ? QSize(30, 15)
                                                                          : QSize(48, 24);
    EXPECT_EQ(QSize(bitmap->Width(), bitmap->Height()), expected) << resource;
    // The lower-left pixel is the transparent colour, found elsewhere too.
    EXPECT_EQ(bitmap->TransparentColor(), fromQColor(bitmap->image().pixelColor(0, 0))) << resource;
  }
  // The number of kinds that name a resource. It has to be changed along with the table when a
  // kind gains or loses its bitmap.
  EXPECT_EQ(kinds, 65);
  for (const char* glyph : {"VQBAUSWAHL", "VQBDOC3", "VQBHOLE", "VQBLINK"})
    EXPECT_FALSE(resourceBitmap(QString::fromLatin1(glyph)).isNull()) << glyph;
  // Again two square cells, stated as a ratio and not as a fixed size.
  EXPECT_EQ(resourceBitmap(QStringLiteral("VQBHOLE")).width(), 2 * resourceBitmap(QStringLiteral("VQBHOLE")).height());
}

TEST_F(ButtonKinds, ThePictureStoreHasEveryPictureAtTheSizeItsNameStates) {
  // Creating the store also sets the global pointer checked next. The kind bitmaps of the tests
  // above are had without it.
  TFormBildressourcen* store = createForm<TFormBildressourcen>(form);
  ASSERT_EQ(oFormBildressourcen, store);
  const struct {
    const char* name;
    // Given apart from the name because not every name ends in its size: imgbtnhinzufuegen has
    // none, and in imgbtnF1124 only the last two digits count.
    QSize size;
  } named[] = {
      {"imgbtnok24", {24, 24}},          {"imgbtnok24g", {24, 24}},        {"imgbtnaendern32b", {32, 32}},
      {"imgbtnabbrechen15", {15, 15}},   {"imgbtnstrichgraupng", {31, 4}}, {"imgbtnanfasserl32", {32, 32}},
      {"imgbtnf832", {32, 32}},          {"imgbtnF1124", {24, 24}},        {"imgbtnhakenblau1_32", {32, 32}},
      {"imgbtnuhr15_qy7", {15, 15}},     {"imgbtnclose12", {12, 12}},      {"imgbtndoc14", {14, 14}},
      {"imgleuchtpunktgruenbmp", {15, 15}}, {"imgbtnhinzufuegen", {32, 32}}, {"imgvor32g", {32, 32}},
      {"imgbtnok40b", {40, 40}},         {"imgbtnhome36g", {36, 36}},      {"imgkachel40", {40, 40}},
      {"imgleuchtpunktgelbbmp", {15, 15}}, {"imgbtnstrichgelbpng", {31, 4}},
  };
  for (const auto& n : named) {
    const TImage* image = store->Bild(QString::fromLatin1(n.name));
    ASSERT_NE(image, nullptr) << n.name;
    EXPECT_EQ(QSize(image->Picture()->Width(), image->Picture()->Height()), n.size) << n.name;
    EXPECT_EQ(image->Tag(), 0);
  }
  // Only its presence is checked here; the list below also requires it to have content.
  EXPECT_NE(store->Bild(QStringLiteral("imgverlauf")), nullptr);

  // The pictures the button restyling takes by kind, and the grips.
  const char* const used[] = {
      "imgbtnok24", "imgbtnabbrechen24", "imgbtnhilfe24", "imgbtnclose24", "imgbtnweiter24", "imgbtnzurueck24",
      "imgbtnuebernahme24", "imgbtndrucken24", "imgbtnneu24", "imgbtnaendern24", "imgbtnpapierkorb24",
      "imgbtnweiterefunktionen24", "imgbtnsuche24", "imgbtndiagramm24", "imgbtnhilfe32", "imgbtnclose32",
      "imgbtnimport32", "imgbtnoptionen24", "imgbtnoptionen32", "imgbtnhistory32", "imgbtnauswahlblau32",
      "imgbtnexport24", "imgbtnkopie32", "imgbtnstop32", "imgbtnstart32", "imgbtnlisteneu32", "imgbtndiagramm32",
      "imgbtnhtml24", "imgbtnglobus32", "imgbtnabbrechen15", "imgbtnfavorit15", "imgbtnhakenkeiner_32",
      "imgbtnexportemail24", "imgbtnauswahlrotalle32", "imgbtnspalten32", "imgbtndruckvorschau32",
      "imgbtnexportemail32", "imgbtnsat32", "imgbtnreseto32", "imgbtnzurueck32", "imgbtnuhr32", "imgbtnnotiz32",
      "imgbtnf832", "imgbtnlex32", "imgbtnspeichern32", "imgbtnspeichern24", "imgbtnClose15", "imgbtnclose12",
      "imgbtnf1132", "imgbtnuhr24", "imgbtnsat24", "imgbtnF824", "imgbtnqsl24", "imgbtnF1124", "imgbtnreseto24",
      "imgbtnglobus24", "imgbtnnotiz24", "imgbtnlisteneu24", "imgbtnrundeneu32", "imgbtnrundeaendern32",
      "imgbtnrundeabmelden32", "imgbtnrundealleabmelden32", "imgbtnweiterefunktionen32", "imgbtnaward24",
      "imgbtnaward32", "imgbtnbackup32", "imgbtnrestore32", "imgbtnautorestore32", "imgbtnhilfe15", "imgbtnneu15",
      "imgbtnpapierkorb15", "imgbtnspeichern15", "imgbtnUebernahme15", "imgbtndocoeffnen14", "imgbtninternet14",
      "imgbtnaktivieren32", "imgbtnaktivieren24", "imgbtnhakenblau1_32", "imgbtnhakenblau1_24",
      "imgbtnhakenrot1_32", "imgbtnhakenrot1_24", "imgbtnhakengruen1_32", "imgbtnhakengruen1_24",
      "imgbtnhakenblau3_32", "imgbtnhakenblau3_24", "imgbtnhakenrot3_32", "imgbtnhakenrot3_24",
      "imgbtnhakengruen3_32", "imgbtnhakengruen3_24", "imgbtndatenabgleich32", "imgbtndatenabgleich24",
      "imgbtnarchiv32", "imgbtnarchiv24", "imgbtninfo32", "imgbtnkartewelt32", "imgbtnkarteeu32",
      "imgbtnstaterweitert32", "imgbtndnlog24", "imgbtnhinzufuegen", "imgbtnok32", "imgbtndateisuchen24",
      "imgbtndateisuchen32", "imgbtnordnersuchen24", "imgbtnordnersuchen32", "imgbtnimport24", "imgbtnkopie24",
      "imgbtnkopie15", "imgbtnpfeilschwarz15", "imgbtnnetzwerk32", "imgslide32", "imgslide24", "imgslide18",
      "imgvor32", "imgvor24", "imgvor18", "imgzur32", "imgzur24", "imgzur18", "imgpause32", "imgpause24",
      "imgpause18", "imgstop32", "imgstop24", "imgstop18", "imgLupe32", "imgLupe24", "imgqslvaendern32",
      "imgqslvansicht32", "imgqslvingruppe32", "imgqslvausgruppe32", "imgqslvgruppeneu32", "imgqslvloeschen32",
      "imgqslvneu32", "imgqslvslide32", "imgleuchtpunktgraupng15", "imgleuchtpunktgruenpng15",
      "imgleuchtpunkthgruenpng15", "imgleuchtpunktrotpng15", "imgbtnstrichgraupng", "imgbtnstrichgruenpng",
      "imgbtnstrichrotpng", "imgbtneQSLFotobox32", "imgbtnok18", "imgbtnreseto15", "imgbtnoptionen15",
      "imgbtnaendern15", "imgbtnzoom15", "imgbtnweiter15", "imgbtnzurueck15", "imgbtnkalender15_qy7",
      "imgbtnuhr15_qy7", "imgbtnhome24", "imgbtnhome32", "imgbtnanfasseru32", "imgbtnanfassero32",
      "imgbtnanfasserr32", "imgbtnanfasserl32", "imgverlauf"};
  // The names are plain strings looked up at run time, so a renamed or missing picture shows up
  // here and not when compiling.
  for (const char* name : used) {
    const TImage* image = store->Bild(QString::fromLatin1(name));
    ASSERT_NE(image, nullptr) << name;
    EXPECT_FALSE(image->Picture()->Empty()) << name;
  }

  // The button pictures on their sheet, the others on the first; every one
  // drawn.
  const QStringList& names = storePictureNames();
  // Exact counts of the controls on the two sheets, so adding or removing a picture there means
  // changing these numbers.
  EXPECT_EQ(store->panelschalterpng->ControlCount(), 649);
  EXPECT_EQ(store->tabbilder->ControlCount(), 90);
  for (const QString& name : names) EXPECT_FALSE(store->Bild(name)->Picture()->Empty()) << name.toStdString();

  // A sheet of every picture, then the bitmap resources, for a look by eye.
  const int storeRows = int(names.size()) / 18 + 1;
  // Both parts share a width of 720 pixels: 18 store pictures at 40 each, or 9 resources at 80,
  // since a resource can be 64 wide. The division rounds down and the added row takes the rest; 37
  // pictures need 37 / 18 + 1 = 3 rows.
  TBitmap sheet(18 * 40, (storeRows + int(resourceBitmapNames().size()) / 9 + 1) * 40);
  // Picture 19 lands in column 1 of row 1, at 44, 44, with the offset of 4 included.
  for (int i = 0; i < names.size(); ++i)
    sheet.Canvas()->Draw(i % 18 * 40 + 4, i / 18 * 40 + 4, *store->Bild(names[i])->Picture());
  // The resources start below the rows of the store. Resource 10 is drawn at x = 84, one row under
  // the first of them.
  for (int i = 0; i < resourceBitmapNames().size(); ++i) {
    TBitmap resource;
    resource.Assign(resourceBitmap(resourceBitmapNames()[i]));
    sheet.Canvas()->Draw(i % 9 * 80 + 4, (storeRows + i / 9) * 40 + 4, resource);
  }
  // Only an empty return value fails the test; how the pictures look is left to whoever opens the
  // saved sheet.
  EXPECT_FALSE(savePicture(sheet.image(), QStringLiteral("controls_picture_store")).isEmpty());
}

}  // namespace
}  // namespace qy::test
