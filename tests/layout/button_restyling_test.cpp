/*
 * Checks how the layout object dresses buttons with stored pictures, symbol characters or image
 * list entries, depending on kind, layout, installed fonts and an active style. A test first sets
 * up that environment, then builds buttons or edits on a fresh form and passes them to
 * AnpassungEinButtonQy5, or a whole container to AnpassungButtonsQy5. The outcome is read from the
 * button and compared with the picture of the expected name in the store. The environment has to
 * be in place before the restyling call, since that is when the choice is made.
 */
#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "platform/widgets/panel.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

class ButtonRestyling : public FormFixture {
 protected:
  TvqForm* form = newForm();

  // bkCustom as second kind means none is given, and SetvqKindQy5 is then not called. Buttons of
  // one test lie on top of each other, which does no harm as the form is not shown.
  TvqBitBtn* button(TvqBitBtnKind kind, TvqBitBtnKind kindQy5 = bkCustom) {
    auto* b = build<TvqBitBtn>(form, QString(), form, {10, 10, 120, 32});
    b->SetvqKind(kind);
    if (kindQy5 != bkCustom) b->SetvqKindQy5(kindQy5);
    return b;
  }
};

TEST_F(ButtonRestyling, EachKindGetsThePictureOfItsRow) {
  const struct {
    TvqBitBtnKind kind, kindQy5;
    bool qy5;
    const char* picture;  // nullptr: left unchanged
  } cases[] = {
      {bkOK, bkCustom, false, "imgbtnok24"},
      {bkSpeichernAlsDatei, bkExport, false, "imgbtnexport24"},  // the new-layout kind decides
      {bkGAmpelgelb, bkCustom, false, nullptr},
      {bkKZurueck, bkCustom, false, "imgbtnzurueck15"},  // a symbol row without virtual font
      {bkHome, bkCustom, true, "imgbtnhome24"},
      {bkHome, bkCustom, false, "imgbtnclose24"},
      {bkKDatum, bkCustom, false, "imgbtnkalender15_qy7"},
  };
  for (const auto& c : cases) {
    layout().Layoutqy5_intern = c.qy5;
    TvqBitBtn* b = button(c.kind, c.kindQy5);
    // Caption and modal result come from setting the kind, so they are read before the restyling,
    // which must leave both alone. The one exception is the caption of bkHome in the new layout.
    const QString caption = b->Caption();
    const TModalResult result = b->ModalResult();
    oLayout->AnpassungEinButtonQy5(b, false, form);
    if (c.picture)
      EXPECT_EQ(b->ImageNormal(), storePicture(c.picture)) << c.picture;
    else
      EXPECT_TRUE(b->ImageNormal().isNull());
    EXPECT_EQ(b->vqKind(), c.kind);
    EXPECT_EQ(b->ModalResult(), result);
    EXPECT_EQ(b->Caption(), c.kind == bkHome && c.qy5 ? QStringLiteral("&Startseite") : caption);
  }
  // These two are never restyled and show that the kind alone supplies caption and result.
  EXPECT_EQ(button(bkOK)->Caption(), QStringLiteral("OK"));
  EXPECT_EQ(button(bkOK)->ModalResult(), mrOk);
}

TEST_F(ButtonRestyling, ASymbolFontTurnsAButtonIntoASymbol) {
  Screen->SimulateFonts(kInterfaceFonts + QStringList{QStringLiteral("Segoe MDL2 Assets")});
  TvqBitBtn* back = button(bkKZurueck);
  // The button must ask for the symbol font; the same kind without this flag got an ordinary
  // picture in the test above.
  back->vqVirtSchrift = true;
  // The button has to start with a glyph, or finding none afterwards would prove nothing.
  ASSERT_FALSE(back->Glyph().Empty());
  oLayout->AnpassungEinButtonQy5(back, false, form);
  EXPECT_EQ(back->Caption(), QString(QChar(0xE0A6)));
  EXPECT_EQ(back->Font()->Name(), QStringLiteral("Segoe MDL2 Assets"));
  // Both kinds fall back to bkCustom, so the symbol is no longer tied to a kind that brings its
  // own caption and picture.
  EXPECT_EQ(back->vqKind(), bkCustom);
  EXPECT_EQ(back->vqKindQy5(), bkCustom);
  EXPECT_TRUE(back->Glyph().Empty() || back->Glyph().Width() == 0);

  // Without the symbol fonts: the host's picture (none here), no caption.
  Screen->SimulateFonts(kInterfaceFonts);
  TvqBitBtn* up = button(bkKEditUp);
  up->vqVirtSchrift = true;
  oLayout->AnpassungEinButtonQy5(up, false, form);
  EXPECT_EQ(up->Caption(), QString());
  EXPECT_EQ(up->ImageNames().Image, QStringLiteral("weitere\\lupe_rechts_dgrau"));
  // A printing button keeps its caption.
  TvqBitBtn* print = button(bkGDruck);
  const QString caption = print->Caption();
  oLayout->AnpassungEinButtonQy5(print, false, form);
  EXPECT_EQ(print->Caption(), caption);
  EXPECT_EQ(print->vqKind(), bkCustom);
}

TEST_F(ButtonRestyling, AnEditsLinkButtonShowsADocumentOrAWebPicture) {
  auto* panel = build<TPanel>(form, QString(), form, {0, 60, 400, 120});
  // The document button is added before the link button, because the link button's picture depends
  // on whether a document button is there.
  const auto edit = [&](TWinControl* parent, bool doc, bool fetch) {
    auto* e = build<TvqEdit>(form, QString(), parent, {10, 10, 200, 24});
    if (doc) e->ShowBtnDoc(true);
    e->ShowBtnExecute(true, fetch, nullptr, TEditCharCase{});
    return e;
  };
  TvqEdit* withDoc = edit(form, true, false);
  TvqEdit* linkOnly = edit(form, false, false);
  // This edit sits in a panel, one level below the others, and is still reached when the form is
  // the container.
  TvqEdit* fetchInPanel = edit(panel, false, true);
  oLayout->AnpassungButtonsQy5(form, form);
  EXPECT_EQ(withDoc->btnexecute->ImageNormal(), storePicture("imgbtndoc14"));
  EXPECT_EQ(withDoc->btndoc->ImageNormal(), storePicture("imgbtndocoeffnen14"));
  EXPECT_EQ(linkOnly->btnexecute->ImageNormal(), storePicture("imgbtninternet14"));
  EXPECT_EQ(fetchInPanel->btnexecute->ImageNormal(), storePicture("imgbtnUebernahme15"));

  // Through a container: its direct children only.
  TvqEdit* again = edit(panel, false, true);
  oLayout->AnpassungButtonsQy5(panel, form);
  EXPECT_EQ(again->btnexecute->ImageNormal(), storePicture("imgbtnUebernahme15"));
}

TEST_F(ButtonRestyling, UnderAStyleAPictureGoesIntoItsListOnce) {
  SimulatedStyle style;
  // The style is declared before the scope that installs it, so it is destroyed after the scope
  // has ended.
  Hook<StyleServices>::Scope scope(&style);
  TvqBitBtn* first = button(bkOK);
  oLayout->AnpassungEinButtonQy5(first, false, form);
  ASSERT_NE(first->Images(), nullptr);
  // A style paints the smaller sibling: 18 pixels for 24.
  EXPECT_EQ(first->ImageNormal(), storePicture("imgbtnok18"));
  EXPECT_EQ(first->Images()->Width(), 18);
  EXPECT_EQ(first->Images()->Count(), 1);
  EXPECT_EQ(first->ImageIndex(), 0);
  // The first picture of a list is at 0, and is still not added again.
  oLayout->AnpassungEinButtonQy5(first, false, form);
  // Neither the repeated call nor a button of another kind makes the first button's list grow.
  oLayout->AnpassungEinButtonQy5(button(bkYes), false, form);
  EXPECT_EQ(first->Images()->Count(), 1);

  // And 24 pixels for 32.
  TvqBitBtn* big = button(bkGOK);
  oLayout->AnpassungEinButtonQy5(big, false, form);
  EXPECT_EQ(big->ImageNormal(), storePicture("imgbtnok24"));
  // The list is 24 wide and the picture is again at 0, so this is a list of its own beside the 18
  // pixel one.
  EXPECT_EQ(big->Images()->Width(), 24);
  EXPECT_EQ(big->ImageIndex(), 0);
}

}  // namespace
}  // namespace qy::test
