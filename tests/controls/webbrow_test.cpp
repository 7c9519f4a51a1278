// The web panel: its bar of buttons rebuilt from the published flags, the
// address box moving between the rows with the width, and the page area
// that shows local pages and hands every other address to the desktop.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqwebbrow.h"
#include "foundation/forms/vqform.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rich_edit.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Puts the web panel into a form wide enough for a single row of buttons. The opener collects the
// addresses handed to the desktop, so the tests can compare them in its opened list. The form is
// freed in the destructor body, while the opener member still exists.
class WebPanel : public ControlsFixture {
 protected:
  WebPanel() {
    form->SetClientWidth(640);
    form->SetClientHeight(420);
    web = new TvqWebbrow(form);
    web->SetParent(form);
    web->SetAlign(alClient);
    showForm(form);
  }
  ~WebPanel() override { form->Free(); }

  TvqForm* form = createForm<TvqForm>(Application);
  TvqWebbrow* web = nullptr;
  RecordingOpener opener;
};

TEST_F(WebPanel, TitleHintsAndTheStartingBar) {
  EXPECT_EQ(web->titleBar().lCaptionWebbrowser->Caption(), u"Webbrowser"_s);
  const std::pair<TControl*, QString> hints[] = {
      {web->buttonBar().btnwebbrowserzurueck, u"Zurück"_s},
      {web->buttonBar().btnwebbrowservorwaerts, u"Vorwärts"_s},
      {web->buttonBar().btnwebbrowserreset, u"Aktualisieren"_s},
      {web->buttonBar().btnwebbrowserfavoriten, u"Favoriten"_s},
      {web->buttonBar().btnwebbrowsereinstellungen, u"Webbrowser-Einstellungen"_s},
      {web->buttonBar().btnwebbrowseredit, u"Webbrowser zur Dateneingabe freigeben"_s},
      {web->titleBar().btnWebbrowserObenschliessen, u"Webbrowser schließen"_s},
  };
  for (const auto& [control, hint] : hints) {
    EXPECT_EQ(control->Hint(), hint);
    EXPECT_TRUE(control->Visible()) << hint.toStdString();
  }
  // These three start hidden, and the external button is disabled as well.
  EXPECT_FALSE(web->buttonBar().btnwebbrowserabbruch->Visible());
  EXPECT_FALSE(web->buttonBar().btnwebbrowserextern->Visible());
  EXPECT_FALSE(web->buttonBar().BtnWebbrowserSchliessenUnten->Visible());
  EXPECT_FALSE(web->buttonBar().btnwebbrowserextern->Enabled());
  // The buttons stand left to right in their order, none over another.
  const TControl* reihe[] = {web->buttonBar().btnwebbrowserzurueck,       web->buttonBar().btnwebbrowservorwaerts,
                             web->buttonBar().btnwebbrowserreset,         web->buttonBar().btnwebbrowserfavoriten,
                             web->buttonBar().btnwebbrowsereinstellungen, web->buttonBar().btnwebbrowseredit};
  // Each button has to begin exactly where the one before ends, so the hidden buttons may not
  // leave gaps in the row.
  for (std::size_t i = 1; i < std::size(reihe); ++i)
    EXPECT_EQ(reihe[i]->Left(), reihe[i - 1]->Left() + reihe[i - 1]->Width());
  // The panel with the address box comes after the last button and may not cover it.
  EXPECT_LE(web->buttonBar().btnwebbrowseredit->Left() + web->buttonBar().btnwebbrowseredit->Width(),
            web->buttonBar().panelewebbrowser->Left());
  EXPECT_FALSE(saveScreen(form, u"controls_webbrowser"_s).isEmpty());
}

TEST_F(WebPanel, FlagWritesRebuildTheBar) {
  // Writing true has no effect on this flag: it still reads false and the button stays hidden.
  web->SetShowBtnAbbruch(true);
  EXPECT_FALSE(web->ShowBtnAbbruch());
  EXPECT_FALSE(web->buttonBar().btnwebbrowserabbruch->Visible());
  // Here the flag and the button part ways: the button appears, but the flag reads false
  // afterwards. The visible state therefore has to be read from the button.
  web->SetShowBtnExtern(true);
  EXPECT_FALSE(web->ShowBtnExtern());
  EXPECT_TRUE(web->buttonBar().btnwebbrowserextern->Visible());

  // Hiding a button closes its gap; showing it again opens it.
  const int favoriten = web->buttonBar().btnwebbrowserfavoriten->Left();
  // The button to the right moves left by exactly the width of the hidden one, which keeps its
  // width while hidden and can still be asked for it. Showing it again brings back the old
  // position.
  web->SetShowBtnReset(false);
  EXPECT_FALSE(web->ShowBtnReset());
  EXPECT_EQ(web->buttonBar().btnwebbrowserfavoriten->Left(), favoriten - web->buttonBar().btnwebbrowserreset->Width());
  web->SetShowBtnReset(true);
  EXPECT_EQ(web->buttonBar().btnwebbrowserfavoriten->Left(), favoriten);

  web->SetEnableBtnVorwaerts(false);
  EXPECT_FALSE(web->EnableBtnVorwaerts());
  // A later rebuild keeps what was written before.
  web->SetShowBtnEdit(false);
  // Writing the edit flag rebuilds the whole bar, so the forward button has to be disabled again
  // from the stored value.
  EXPECT_FALSE(web->buttonBar().btnwebbrowservorwaerts->Enabled());
  EXPECT_FALSE(web->buttonBar().btnwebbrowseredit->Visible());

  web->SetShowButtons(false);
  EXPECT_FALSE(web->ShowButtons());
  web->SetShowTitel(false);
  EXPECT_FALSE(web->ShowTitel());
}

TEST_F(WebPanel, TheAddressBoxMovesToAFirstRowWhenNarrow) {
  const WebButtonBar& bar = web->buttonBar();
  struct Case {
    int width;
    bool ersteZeile;
  } cases[] = {{640, false}, {188 + 10 + 100, false}, {188 + 10 + 99, true}, {220, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    form->SetClientWidth(c.width);
    // The new layout may arrive only with later events, so the test waits for it. If it never
    // comes, the expectation that follows reports it.
    processEventsUntil([&] { return bar.buttonzeile1->Visible() == c.ersteZeile; });
    EXPECT_EQ(bar.buttonzeile1->Visible(), c.ersteZeile);
    // The box is one control that changes its parent, not two boxes of which one is hidden, so
    // text and handlers stay with it.
    EXPECT_EQ(bar.ewebbrowser->Parent(), c.ersteZeile ? static_cast<TWinControl*>(bar.buttonzeile1)
                                                      : static_cast<TWinControl*>(bar.panelewebbrowser));
    // In the single-row case the hidden first row still serves as the measure for the height of
    // one row.
    EXPECT_EQ(bar.panelbuttonswebbrowser->Height(),
              c.ersteZeile ? bar.buttonzeile1->Height() + bar.buttonzeile2->Height() : bar.buttonzeile1->Height());
    // In its own row the box spans the window but for at most 16 pixels, so at width 297 it is at
    // least 281 wide.
    EXPECT_GE(bar.ewebbrowser->Width(), c.ersteZeile ? c.width - 16 : 100);
  }
  EXPECT_FALSE(saveScreen(form, u"controls_webbrowser_narrow"_s).isEmpty());
  // With the bottom close button the box leaves it room.
  form->SetClientWidth(640);
  web->SetShowBtnSchliessenUnten(true);
  processEventsUntil([&] {
    return bar.panelewebbrowser->Left() + bar.panelewebbrowser->Width() <= bar.BtnWebbrowserSchliessenUnten->Left();
  });
  EXPECT_LE(bar.panelewebbrowser->Left() + bar.panelewebbrowser->Width(), bar.BtnWebbrowserSchliessenUnten->Left());
}

TEST_F(WebPanel, LocalPagesShowAndOtherAddressesGoToTheDesktop) {
  QTemporaryDir dir;
  const QString page = dir.filePath(u"seite.html"_s);
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The script would write its word into the page if it ran, so the missing word shows that
  // scripts neither run nor appear as text.
  f.write("<html><body><h1>Contest</h1><script>document.write('Skript')</script></body></html>");
  f.close();

  // A plain file path without a scheme is taken as a local page, and nothing reaches the opener.
  web->NavigateTo(page);
  EXPECT_TRUE(web->pageArea().WebBrowser1I_->PlainText().contains(u"Contest"_s));
  EXPECT_FALSE(web->pageArea().WebBrowser1I_->PlainText().contains(u"Skript"_s));
  EXPECT_TRUE(opener.opened.isEmpty());

  // Typed into the box and confirmed with Enter.
  web->buttonBar().ewebbrowser->SetText(u"www.example.org/D\u00D8L"_s);
  pressKey(web->buttonBar().ewebbrowser, Qt::Key_Return);
  EXPECT_EQ(opener.opened, QStringList{u"http://www.example.org/D0L"_s});
  EXPECT_EQ(web->getURL(), u"http://www.example.org/D0L"_s);

  // Neither a local file that does not exist nor a javascript address is passed on, so the count
  // stays at the one address opened above.
  web->NavigateTo(u"file:///etc/does-not-exist"_s);
  web->NavigateTo(u"javascript:alert(1)"_s);
  EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(WebPanel, ReleasingThePagesForInput) {
  QList<bool> gemeldet;
  // The handler gets the new state as its second argument, and the list records each report in
  // order.
  web->onFreigabeWebbrowser = [&](TObject*, bool frei) { gemeldet << frei; };
  // The label in the title bar takes the release back and disables the page area; the edit button
  // below grants it again.
  click(web->titleBar().lwebbrowseraktivieren);
  EXPECT_FALSE(web->pageArea().panelwebbrowseruntergrund->Enabled());
  click(web->buttonBar().btnwebbrowseredit);
  EXPECT_TRUE(web->pageArea().panelwebbrowseruntergrund->Enabled());
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(gemeldet, (QList<bool>{false, true}));
}

}  // namespace
}  // namespace qy::test
