/*
 * Drives helpers of the layout object that work on live controls: wheel scrolling, the overflow of
 * a menu bar, the font dialog and the drawing of grouped list items. The dialog test registers a
 * callback first, which runs while the modal dialog is open and closes it, as the call under test
 * does not return until then. The drawing test compares the shown list pixel by pixel with items
 * painted by the test itself.
 */
#include <gtest/gtest.h>

#include <QFontDialog>
#include <cmath>

#include "layout/colour_steps.h"
#include "platform/widgets/button.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/scroll_box.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

class ZoomAndDialogs : public FormFixture {
 protected:
  TvqForm* form = newForm();
};

TEST_F(ZoomAndDialogs, TheWheelScrollsOneIncrementAWhateverItsTurn) {
  auto* box = build<TScrollBox>(form, QString(), form, {0, 0, 200, 100});
  build<TPanel>(form, QString(), box, {0, 0, 150, 900});
  box->VertScrollBar()->SetIncrement(30);
  showForm(form);
  // Just the sign of the turn counts: -1 and -120 both go from 100 to 130, 1 and 360 both go to
  // 70, and 0 stays put yet is still reported as handled.
  for (const auto& [delta, expected] : {std::pair{-120, 130}, std::pair{-1, 130}, std::pair{1, 70},
                                        std::pair{360, 70}, std::pair{0, 100}}) {
    box->VertScrollBar()->SetPosition(100);
    bool handled = false;
    oLayout->ScrollBoxMouseWheel(box, 0, delta, QPoint(), handled);
    EXPECT_EQ(box->VertScrollBar()->Position(), expected) << delta;
    EXPECT_TRUE(handled);
  }
}

TEST_F(ZoomAndDialogs, AMenuBarHidesWhatDoesNotFitAndOffersItInTheOverflow) {
  TActionManager manager;
  QList<TActionClientItem> bar;
  QList<TMenuItem*> counterparts;
  for (const char* text : {"&Datei", "&Bearbeiten", "&Extras"}) {
    auto* entry = build<TButton>(form, QString(), form, {0, 0, 100, 24}, QString::fromUtf8(text));
    auto* counterpart = new TMenuItem(form);
    counterpart->SetCaption(QString::fromUtf8(text).remove(QLatin1Char('&')));
    counterparts << counterpart;
    bar << TActionClientItem{entry, {}};
  }
  auto* overflow = build<TButton>(form, QString(), form, {0, 0, 30, 24}, QStringLiteral("•••"));
  bar << TActionClientItem{overflow, counterparts};
  manager.ActionBars << bar;
  // The three entries need 300. In 250 there is room for two and the overflow button of 30, 230
  // together; in 400 all three fit and the button goes away.
  oLayout->HauptmenueBarOnResize(&manager, 250, form);
  EXPECT_TRUE(bar[0].Control->Visible());
  EXPECT_TRUE(bar[1].Control->Visible());
  EXPECT_FALSE(bar[2].Control->Visible());
  EXPECT_TRUE(overflow->Visible());
  // The item in the overflow is the opposite of its entry in the bar: hidden while the entry
  // shows, and shown once it does not fit.
  EXPECT_FALSE(counterparts[0]->Visible());
  EXPECT_TRUE(counterparts[2]->Visible());

  oLayout->HauptmenueBarOnResize(&manager, 400, form);
  EXPECT_TRUE(bar[2].Control->Visible());
  EXPECT_FALSE(overflow->Visible());
  EXPECT_FALSE(counterparts[2]->Visible());
}

TEST_F(ZoomAndDialogs, TheFontDialogOpensWithTheInterfaceFontAndHandsBackTheChoice) {
  QString name;
  int size = 0;
  TFontStyles style = 0;
  TColor colour = clBlack;
  QFont shown;
  whenModalShows([&](QWidget* dialog) {
    auto* fonts = qobject_cast<QFontDialog*>(dialog);
    ASSERT_NE(fonts, nullptr);
    shown = fonts->currentFont();
    savePicture(dialog->grab().toImage(), QStringLiteral("font_dialog"));
    pressKey(dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(oLayout->SchriftDialog(name, size, style, colour, form, false));
  // The call passed an empty name and a size of 0, and the dialog then starts at 9 points.
  EXPECT_EQ(shown.pointSize(), 9);
  EXPECT_EQ(name, QString());  // nothing changes on cancel
  EXPECT_EQ(size, 0);

  name = QStringLiteral("DejaVu Sans");
  size = 12;
  whenModalShows([&](QWidget* dialog) {
    auto* fonts = qobject_cast<QFontDialog*>(dialog);
    ASSERT_NE(fonts, nullptr);
    QFont larger = fonts->currentFont();
    larger.setPointSize(14);
    fonts->setCurrentFont(larger);
    fonts->accept();
  });
  EXPECT_TRUE(oLayout->SchriftDialog(name, size, style, colour, form, false));
  // The dialog works in screen points, while the caller gets the size converted back through the
  // window's font factor.
  EXPECT_EQ(size, form->Screen2WertX(14, eFontfaktorSchrift));
  EXPECT_EQ(name, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(style, 0u);  // the style it opened with
}

TEST_F(ZoomAndDialogs, GroupedItemsShowTheirTextAndHeadingsStandOut) {
  layout().ColorQSO = {0x30, 0x50, 0x90, 0, 0x80, 0xA0, 0xD0, 0, 0xD0, 0xE0, 0xF0, 0};
  auto* list = build<TListBox>(form, QString(), form, {10, 10, 200, 120});
  list->SetStyle(lbOwnerDrawFixed);
  list->SetItemHeight(24);
  list->Items()->Add(QStringLiteral("Berlin"));
  list->Items()->Add(QStringLiteral("(12)Berlin"));
  list->Items()->Add(QStringLiteral("(13)Mitte (Ost)"));
  list->OnDrawItem = [&](TWinControl* control, int index, QRect rect, TOwnerDrawState state) {
    oLayout->titlePictures().GruppenFeldOnDrawItem(control, index, rect, state);
  };
  showForm(form);
  const QImage picture = grabClient(list);
  saveScreen(form, QStringLiteral("grouped_items"));
  const TColor heading = oLayout->eFarbNrFarbe(eFarbNrQSO, eFarbNrBereichDunkel);
  // Items are 24 high and their text starts at the left, so x 190 with y 2, 26 and 50 samples the
  // bare background of items 0, 1 and 2.
  EXPECT_EQ(fromQColor(picture.pixelColor(190, 2)), heading);
  EXPECT_NE(fromQColor(picture.pixelColor(190, 26)), heading);

  // The text each item shows, drawn as the rule says, matches the list.
  const auto expected = [&](int index, const QString& text, TColor back, TColor ink, int size, int dy) {
    TBitmap bitmap(200, 24);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->Assign(*list->Font());
    canvas->Font()->SetColor(ink);
    canvas->Font()->SetSize(size);
    canvas->Brush()->SetColor(back);
    canvas->FillRect(QRect(0, 0, 200, 24));
    canvas->TextOut(10, dy, text);
    // QImage equality also depends on the pixel format, so the grabbed part is converted first.
    return bitmap.image().copy(0, 0, 120, 24) == picture.copy(0, index * 24, 120, 24).convertToFormat(bitmap.image().format());
  };
  const int size = list->Font()->Size();
  // The item without a number in brackets at its start is the heading: upper case, eight tenths of
  // the font size and 3 pixels lower, so a size of 10 would give 8.
  EXPECT_TRUE(expected(0, QStringLiteral("BERLIN"), heading, layout::contrastColour(heading),
                       static_cast<int>(std::nearbyint(size * 0.8)), 3));
  // The leading "(12)" is dropped, whereas "(Ost)" further into the next item stays.
  EXPECT_TRUE(expected(1, QStringLiteral("Berlin"), fromQColor(picture.pixelColor(190, 26)), list->Font()->Color(), size, 0));
  EXPECT_TRUE(expected(2, QStringLiteral("Mitte (Ost)"), fromQColor(picture.pixelColor(190, 50)),
                       list->Font()->Color(), size, 0));
}

}  // namespace
}  // namespace qy::test
