/*
 * Lays out a dialog with FormLayout under the classic (0) and the new (1) layout setting and
 * checks colours, margins, title band, scroll box, tab order and bold texts. The setting has to be
 * chosen before FormLayout runs, and the window is shown before keys and the wheel are tried on
 * it. FormLayout recognises the panels by their component names, so the name strings given to
 * build are part of what is tested. Both layouts go through the same wheel and tab checks, and
 * their expected measures are mostly converted with the form's own factors.
 */
#include <gtest/gtest.h>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqgradient.h"
#include "layout/colour_steps.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_box.h"
#include "tests/layout/form_fixture.h"

namespace qy::test {
namespace {

// A dialog as the program builds them: a caption panel, the caption line
// with its label, a line of column captions with a sub-title, the content
// (taller than the window) and the button bar.
class ContactForm : public TvqForm {
 public:
  explicit ContactForm(TComponent* owner) : TvqForm(owner) {
    SetCaption(QStringLiteral("Kontakt"));
    SetBounds(60, 60, 520, 420);
    panelCaption = build<TPanel>(this, "panelCaption", this, {0, 0, 520, 40}, alTop);
    panelCaption1 = build<TPanel>(this, "panelCaption1", this, {0, 40, 520, 30}, alTop);
    lCaption1 = build<TLabel>(this, "lCaption1", panelCaption1, {8, 6, 200, 20}, QStringLiteral("Kontakt bearbeiten"));
    panelCaptions = build<TPanel>(this, "panelCaptions", this, {0, 70, 520, 30}, alTop);
    sub = build<TPanel>(this, "panelRufzeichen", panelCaptions, {0, 0, 260, 28});
    sub->SetTag(10004);
    subLabel = build<TLabel>(this, "lRufzeichen", sub, {6, 4, 120, 20}, QStringLiteral("Rufzeichen"));
    // Written in capitals on purpose of the name rule: the bar is found here as well as under
    // "panelButtonsQY4" in a later test, while the other panel names have to match in case.
    bar = build<TPanel>(this, "PANELBUTTONSQY4", this, {0, 370, 520, 50}, alBottom);
    // Cancel is built before OK, so the order of creation alone would not put OK first. The check
    // for tab order 0 therefore proves that FormLayout moved the default button.
    cancel = build<TvqBitBtn>(this, "btnAbbruch", bar, {410, 10, 100, 32});
    cancel->SetvqKind(bkCancel);
    ok = build<TvqBitBtn>(this, "btnOK", bar, {300, 10, 100, 32});
    ok->SetvqKind(bkOK);
    ok->SetDefault(true);
    panelAllgemein = build<TPanel>(this, "panelAllgemein", this, {0, 100, 520, 270}, alClient);
    // The edits stand at 10, 180, 350 and 520, and the last one ends at 544. The panel is only 270
    // high, so its content needs the scroll box.
    int top = 10;
    for (const char* name : {"eCall", "eName", "eQTH", "eBemerkung"}) {
      // name + 1 skips the leading "e", so "eCall" gets the label text "Call".
      build<TLabel>(this, QString::fromLatin1(name) + QStringLiteral("Label"), panelAllgemein, {16, top + 3, 90, 20},
                    QString::fromLatin1(name + 1));
      edits << build<TvqEdit>(this, QString::fromLatin1(name), panelAllgemein, {120, top, 240, 24});
      top += 170;
    }
  }

  TPanel *panelCaption, *panelCaption1, *panelCaptions, *sub, *bar, *panelAllgemein;
  TLabel *lCaption1, *subLabel;
  TvqBitBtn *ok, *cancel;
  QList<TvqEdit*> edits;
};

template <class C>
QList<C*> childrenOf(TWinControl* parent) {
  // Looks only at direct children and keeps the order of controls(). The title band test relies on
  // that order when it takes the upper gradient as the first entry.
  QList<C*> found;
  for (TControl* child : parent->controls())
    if (auto* c = dynamic_cast<C*>(child)) found << c;
  return found;
}

class FormLayoutTest : public FormFixture {
 protected:
  // Converts a design measure to this form's pixels, h by the height factor and w by the width
  // factor, so the expectations do not depend on the factors being 1.
  int h(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); }
  int w(TvqForm* f, int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); }

  // The scroll box: the wheel scrolls one increment a notch, either way.
  void wheelScrolls(ContactForm* form) {
    auto* box = dynamic_cast<TScrollBox*>(form->Form_scrollboxInhalt);
    // A failed assertion leaves only this helper; the calling test goes on with its next check.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(form->panelAllgemein->Parent(), box);
    EXPECT_EQ(form->panelAllgemein->Align(), alTop);
    EXPECT_GT(form->panelAllgemein->Height(), box->ClientHeight());  // grew with its content
    // The bar stays hidden although the content is taller than the box, so the wheel steps below
    // have to work without a visible bar.
    EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible());
    // A delta of -120 is one notch down. The position runs 0, 30, 60, 30.
    turnWheel(box, -120);
    EXPECT_EQ(box->VertScrollBar()->Position(), 30);
    turnWheel(box, -120);
    turnWheel(box, 120);
    EXPECT_EQ(box->VertScrollBar()->Position(), 30);
    // Takes the position from 30 back to 0, so that the picture saved afterwards shows the top of
    // the content.
    turnWheel(box, 120);
  }

  // Tab: the default button comes first in the bar.
  void defaultButtonFirst(ContactForm* form) {
    EXPECT_EQ(form->ok->TabOrder(), 0);
    focus(form->ok);
    pressKey(form, Qt::Key_Tab);
    EXPECT_TRUE(form->cancel->Focused());
    // The tab order inside the content follows the edits from top to bottom; the labels built
    // between them cannot take the focus.
    focus(form->edits[0]);
    pressKey(form, Qt::Key_Tab);
    EXPECT_TRUE(form->edits[1]->Focused());
  }
};

TEST_F(FormLayoutTest, TheClassicLayoutKeepsTheCaptionLineAndSetsMargins) {
  layout().Layoutqy5_intern = 0;
  auto* form = newForm<ContactForm>();
  EXPECT_FALSE(oLayout->FormLayout(form, false, false));  // not scaled for the screen
  showForm(form);

  EXPECT_EQ(form->Caption(), QStringLiteral("Kontakt"));
  EXPECT_TRUE(form->panelCaption1->Visible());
  EXPECT_EQ(form->panelCaption1->Color(), layout().EingCaptionPanelColor_gc);
  EXPECT_EQ(form->lCaption1->Font()->Color(), layout::contrastColour(layout().EingCaptionPanelColor_gc));
  EXPECT_EQ(form->Color(), layout().HGColorEingFenster_gc);
  EXPECT_TRUE(form->panelCaptions->AlignWithMargins());
  // The order is left, top, right, bottom. The gap below is 0, and the content panel in turn has
  // no gap above, so the two meet without a space between them.
  EXPECT_EQ(form->panelCaptions->Margins(), QMargins(w(form, 8), h(form, 8), w(form, 8), 0));
  EXPECT_TRUE(form->panelAllgemein->AlignWithMargins());
  EXPECT_EQ(form->panelAllgemein->Margins(), QMargins(w(form, 8), 0, w(form, 8), 0));
  EXPECT_EQ(form->panelAllgemein->Padding().bottom(), h(form, 2));
  EXPECT_EQ(form->panelAllgemein->Color(), layout().EingPanelColor_gc);
  // No title band, sub-title or shadow in the classic layout.
  EXPECT_TRUE(childrenOf<TvqGradient>(form->panelCaption).isEmpty());
  EXPECT_TRUE(childrenOf<TvqGradient>(form->bar).isEmpty());
  EXPECT_EQ(form->sub->Left(), 0);
  EXPECT_EQ(form->bar->Align(), alBottom);
  // Keeps the height it was built with; the new layout would raise the same bar to h(57).
  EXPECT_EQ(form->bar->Height(), 50);
  wheelScrolls(form);
  defaultButtonFirst(form);
  saveScreen(form, QStringLiteral("form_layout_classic"));
}

TEST_F(FormLayoutTest, TheNewLayoutMovesTheCaptionIntoATitleBand) {
  layout().Layoutqy5_intern = 1;
  auto* form = newForm<ContactForm>();
  oLayout->FormLayout(form, false, false);
  showForm(form);

  // The window's own caption is emptied, and the band shows the text of lCaption1 in place of the
  // hidden caption line.
  EXPECT_EQ(form->Caption(), QString());
  EXPECT_FALSE(form->panelCaption1->Visible());
  EXPECT_FALSE(form->panelCaptions->AlignWithMargins());
  EXPECT_FALSE(form->panelAllgemein->AlignWithMargins());

  // The band: h(40), an upper gradient h(13) from the caption colour
  // lightened by 80 % to 25 %, the lower one below it.
  EXPECT_EQ(form->panelCaption->Height(), h(form, 40));
  const QList<TvqGradient*> gradients = childrenOf<TvqGradient>(form->panelCaption);
  // Asserted, not expected, because the lines below index both entries.
  ASSERT_EQ(gradients.size(), 2);
  const TColor C = layout().EingCaptionPanelColor_gc;
  EXPECT_EQ(gradients[0]->Height(), h(form, 13));
  EXPECT_EQ(gradients[0]->StartColor(), layout::lighter(C, 80));
  EXPECT_EQ(gradients[0]->EndColor(), layout::lighter(C, 25));
  EXPECT_EQ(gradients[1]->Align(), alClient);
  EXPECT_EQ(gradients[1]->EndColor(), layout::lighter(C, 40));
  EXPECT_EQ(gradients[1]->Top(), h(form, 13));
  TLabel* title = oLayout->titleBands().LastGradientLabel;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Parent(), form->panelCaption);
  EXPECT_EQ(title->Caption(), QStringLiteral("Kontakt bearbeiten"));
  EXPECT_EQ(QPoint(title->Left(), title->Top()), QPoint(w(form, 16), h(form, 8)));
  EXPECT_EQ(title->Font()->Size(), form->Wert2ScreenX(14, eFontfaktorSchrift));  // 1.5 x 9, rounded to even
  EXPECT_EQ(oLayout->titleBands().LastGradientPanel.get(), form->panelCaption);

  // The sub-title: moved in to 15, its label at the left in 13 points.
  EXPECT_EQ(form->sub->Left(), 15);
  // 260 - 15 = 245: the left edge moves in while the right edge stays at 260.
  EXPECT_EQ(form->sub->Width(), 245);
  EXPECT_EQ(form->subLabel->Align(), alLeft);
  EXPECT_EQ(form->subLabel->Font()->Color(), layout::darker(layout().HGColorEingFenster_gc, 60));

  EXPECT_EQ(form->bar->Height(), h(form, 57));
  EXPECT_EQ(form->bar->Align(), alBottom);
  wheelScrolls(form);
  defaultButtonFirst(form);
  saveScreen(form, QStringLiteral("form_layout_new"));
}

TEST_F(FormLayoutTest, NamesCountExactlyExceptTheButtonBarsAndAFormMayKeepItsScrollBox) {
  layout().Layoutqy5_intern = 1;
  auto* form = newForm<TvqForm>();
  form->SetCaption(QStringLiteral("Liste"));
  // Differs from the name FormLayout looks for only in its capital "P", which is enough to get no
  // title band.
  auto* wrongCase = build<TPanel>(form, "PanelCaption", form, {0, 0, 300, 40}, alTop);
  auto* content = build<TPanel>(form, "panelAllgemein", form, {0, 40, 300, 100}, alClient);
  auto* bar = build<TPanel>(form, "panelButtonsQY4", form, {0, 140, 300, 80}, alBottom);
  // Has to be set before FormLayout runs. The content panel then stays directly on the form,
  // although it has the name that otherwise brings a scroll box.
  form->Form_HatScrollbox = true;
  oLayout->FormLayout(form, false, false);

  EXPECT_TRUE(childrenOf<TvqGradient>(wrongCase).isEmpty());  // no title
  EXPECT_EQ(form->Caption(), QStringLiteral("Liste"));
  EXPECT_EQ(content->Parent(), form);  // no scroll box
  EXPECT_EQ(form->Form_scrollboxInhalt, nullptr);
  EXPECT_EQ(content->Color(), layout().EingPanelColor_gc);
  EXPECT_EQ(bar->Align(), alBottom);
  EXPECT_EQ(bar->Height(), 80);  // taller than h(57) already
}

// A text the window writes in bold (a message's heading) stays bold; the
// contrast option makes every text bold. On a desktop with and without the
// semibold interface face.
TEST_F(FormLayoutTest, BoldTextsStayBoldAndContrastMakesEveryTextBold) {
  for (const bool semiboldFace : {true, false})
    for (const bool contrast : {false, true}) {
      SCOPED_TRACE(std::string(semiboldFace ? "semibold face" : "no semibold face") + (contrast ? ", contrast" : ""));
      oScreenSS->FontSemibold = semiboldFace ? QStringLiteral("Segoe UI Semibold") : QString();
      layout().Kontrast = contrast;
      // A new form for each pass, since FormLayout has already changed the fonts of the previous
      // one. The fixture frees all four at the end of the test.
      auto* form = newForm<ContactForm>();
      form->lCaption1->Font()->SetName(QStringLiteral("Arial"));
      form->lCaption1->Font()->SetStyle(fsBold);
      oLayout->FormLayout(form, false, false);
      EXPECT_TRUE(form->lCaption1->Font()->Style() & fsBold);
      // Nothing sets this label bold beforehand, so its bold can come only from the contrast
      // option; the heading above is bold in all four passes.
      EXPECT_EQ(bool(form->subLabel->Font()->Style() & fsBold), contrast);
    }
}

}  // namespace
}  // namespace qy::test
