// The locator calculator: the conversions between locators and the three
// notations of coordinates, and both layouts of the dialog opened offscreen
// through the tools facade and driven as the operator would.

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "output/tools/druck_dialog.h"
#include "output/tools/kalkloc.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "refdata/locator/locator.h"
#include "settings/setups.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/output/tools_fixture.h"

namespace qy::test {
namespace {

// Checks locator and coordinate conversion first by direct calls to oToolKalkLocFkt, then through
// the dialog. The window tests register a callback with whenFormShows before ZeigeKalkloc, because
// the dialog is driven from inside that call and the result is there only once the form has
// closed. Koordinaten holds the fields from locator to coordinates and Suchen those for the way
// back, both indexed by notation: 0 is degrees, minutes and seconds, 1 degrees and decimal
// minutes, 2 decimal degrees. The card layout is made through a local controller instead of the
// facade.
class LocatorCalculator : public ToolsTest {
 protected:
  // Empties the field first, so that the typed text replaces the old content instead of joining
  // it.
  static void setText(TvqEdit* e, const QString& s) {
    e->SetText(QString());
    typeText(e, s);
  }
  static QString shown(TLabel* l) { return l->Caption().trimmed(); }
};

TEST_F(LocatorCalculator, ConversionsOfALocatorAndBack) {
  int bg = 0, bm = 0, bs = 0, lg = 0, lm = 0, ls = 0;
  QChar br, lr;
  ASSERT_TRUE(oToolKalkLocFkt->GetKoordinatenGMS(u"JO31"_s, bg, bm, bs, lg, lm, ls, br, lr));
  // A four-character locator gives the middle of its subsquare MM, not a corner of the square. M
  // is index 12: 12 x 2.5 min = 30 min of latitude plus half a step is 31 min 15 sec, and 12 x 5
  // min = 1 degree of longitude plus half a step turns 6 degrees into 7 degrees 2 min 30 sec.
  EXPECT_EQ(std::vector<int>({bg, bm, bs, lg, lm, ls}), std::vector<int>({51, 31, 15, 7, 2, 30}));
  EXPECT_EQ(br, u'N');
  // An empty locator sets nothing and is no failure; a wrong one clears.
  bg = 99;
  EXPECT_TRUE(oToolKalkLocFkt->GetKoordinatenGMS(u"  "_s, bg, bm, bs, lg, lm, ls, br, lr));
  // 99 is no possible latitude, so finding it again proves that the call left the output alone.
  EXPECT_EQ(bg, 99);
  // The first two letters of a locator run from A to R, so ZZ names no field.
  EXPECT_FALSE(oToolKalkLocFkt->GetKoordinatenGMS(u"ZZ99"_s, bg, bm, bs, lg, lm, ls, br, lr));
  EXPECT_EQ(bg, 0);
  EXPECT_EQ(br, u' ');

  // Coordinates to a locator: zeros give nothing whatever the directions;
  // seconds take part; a negative decimal degree keeps its sign and splits
  // its magnitude.
  EXPECT_EQ(oToolKalkLocFkt->GetLocFromGMS(0, 0, 0, u'S', 0, 0, 0, u'O'), QString());
  // The two latitudes lie on either side of 27 min 30 sec, a subsquare border (11 x 2.5 min). If
  // the seconds were dropped, both calls would give the same locator.
  EXPECT_NE(oToolKalkLocFkt->GetLocFromGMS(51, 27, 29, u'N', 7, 0, 0, u'O'),
            oToolKalkLocFkt->GetLocFromGMS(51, 27, 31, u'N', 7, 0, 0, u'O'));
  // GradEx2Loc takes longitude before latitude, in the numbers and in the directions, while the
  // GetLocFrom functions take latitude first. The lambda keeps the order of GradEx2Loc, so swap
  // the pairs when adding a case.
  const auto gradEx = [](int lg_, int lm_, int ls_, int bg_, int bm_, int bs_, QChar l, QChar b) {
    QString loc;
    oLocator->GradEx2Loc(lg_, lm_, ls_, bg_, bm_, bs_, l, b, loc);
    return loc;
  };
  EXPECT_EQ(oToolKalkLocFkt->GetLocFromG(-51.5, u'N', 7.75, u'O'), gradEx(7, 45, 0, -51, 30, 0, u'O', u'N'));
  // The decimal part of the minutes becomes seconds: 0.25 x 60 = 15 and 0.5 x 60 = 30.
  EXPECT_EQ(oToolKalkLocFkt->GetLocFromGM(51, 31.25, u'N', 7, 2.5, u'O'), gradEx(7, 2, 30, 51, 31, 15, u'O', u'N'));
  EXPECT_EQ(oToolKalkLocFkt->GetLocFromGMS(51, 31, 15, u'N', 7, 2, 30, u'O'), u"JO31MM"_s);
}

TEST_F(LocatorCalculator, TheWindowComputesInEveryNotation) {
  QString result = u"unverändert"_s;
  whenFormShows<TToolsKalklocForm>([&](TToolsKalklocForm* f) {
    EXPECT_EQ(f->Caption(), u"Locatorberechnungen"_s);
    EXPECT_EQ(f->ClientWidth(), 505);
    EXPECT_EQ(f->ClientHeight(), 502);
    EXPECT_FALSE(f->btnuebernahme->Enabled());

    // Locator to coordinates, in each notation.
    setText(f->Koordinaten[0].eKLoc, u"jo31"_s);
    click(f->Koordinaten[0].btn);
    const KalklocKoordinaten& k1 = f->Koordinaten[0];
    EXPECT_EQ(QStringList({shown(k1.lKBgrad), shown(k1.lKBmin), shown(k1.lKBsec), shown(k1.lbricht)}),
              QStringList({u"51 grd"_s, u"31 min"_s, u"15 sec"_s, u"Nord"_s}));
    EXPECT_EQ(QStringList({shown(k1.lKLgrad), shown(k1.lKLmin), shown(k1.lKLsec), shown(k1.llricht)}),
              QStringList({u"7 grd"_s, u"2 min"_s, u"30 sec"_s, u"Ost"_s}));
    EXPECT_FALSE(saveScreen(f, u"output_locatorberechnungen"_s).isEmpty());
    // The item index is also the index into Koordinaten and Suchen, and choosing it swaps both
    // visible boxes together.
    chooseItem(f->eGradauswahl, 1);
    EXPECT_TRUE(f->Koordinaten[1].box->Visible() && f->Suchen[1].box->Visible());
    EXPECT_FALSE(f->Koordinaten[0].box->Visible());
    setText(f->Koordinaten[1].eKLoc, u"JO31"_s);
    click(f->Koordinaten[1].btn);
    EXPECT_EQ(shown(f->Koordinaten[1].lKBgrad), u"51 grd"_s);
    // 15 sec are 15/60 = 0.250 min. The labels use a decimal comma and three places.
    EXPECT_EQ(shown(f->Koordinaten[1].lKBmin), u"31,250 min"_s);
    EXPECT_EQ(shown(f->Koordinaten[1].lKLmin), u"2,500 min"_s);
    chooseItem(f->eGradauswahl, 2);
    setText(f->Koordinaten[2].eKLoc, u"JO31"_s);
    click(f->Koordinaten[2].btn);
    // 31.25 min / 60 = 0.5208 degrees, rounded to 0,521; for the longitude 2.5 / 60 = 0.0417 gives
    // 7,042.
    EXPECT_EQ(shown(f->Koordinaten[2].lKBgrad), u"51,521 grd"_s);
    EXPECT_EQ(shown(f->Koordinaten[2].lKLgrad), u"7,042 grd"_s);
    // A wrong locator: the error, and the shown coordinates stay.
    setText(f->Koordinaten[2].eKLoc, u"XX"_s);
    click(f->Koordinaten[2].btn);
    EXPECT_EQ(presenter.messages.last().text, u"Ungültige Eingabe: Koordinaten können nicht ermittelt werden"_s);
    EXPECT_EQ(shown(f->Koordinaten[2].lKBgrad), u"51,521 grd"_s);

    // Distance: a pair that cannot be computed shows 0 and 0,00.
    setText(f->eLoc1, u"JO31"_s);
    setText(f->eLoc2, u"JO40"_s);
    click(f->btnEntfernung);
    EXPECT_NE(shown(f->lQRB), u"0"_s);
    setText(f->eLoc2, u"ZZ99"_s);
    click(f->btnEntfernung);
    EXPECT_EQ(presenter.messages.last().text, u"Ungültige Eingabe: Entfernung kann nicht berechnet werden."_s);
    EXPECT_EQ(shown(f->lQRB), u"0"_s);
    EXPECT_EQ(shown(f->lBeam), u"0,00"_s);

    // Coordinates to a locator in decimal degrees, south and east.
    setText(f->Suchen[2].eSBgrad, u"51,5"_s);
    setText(f->Suchen[2].eSLgrad, u"7,75"_s);
    // Item 1 of the longitude direction is east, as the u'O' in the expected locator shows. The
    // latitude direction is not touched and counts as north.
    f->Suchen[2].eSLRicht->SetItemIndex(1);
    // Filled fields alone do not enable the takeover button; a computed locator does.
    EXPECT_FALSE(f->btnuebernahme->Enabled());
    click(f->Suchen[2].btn);
    EXPECT_EQ(shown(f->Suchen[2].lsloc), oToolKalkLocFkt->GetLocFromG(51.5, u'N', 7.75, u'O'));
    EXPECT_TRUE(f->btnuebernahme->Enabled());
    // Taking over closes the window and makes the locator the return value of ZeigeKalkloc.
    click(f->btnuebernahme);
  });
  result = oToolsFkt->ZeigeKalkloc();
  EXPECT_EQ(result, oToolKalkLocFkt->GetLocFromG(51.5, u'N', 7.75, u'O'));
}

TEST_F(LocatorCalculator, MinutesAndSecondsRunFrom0To60) {
  whenFormShows<TToolsKalklocForm>([&](TToolsKalklocForm* f) {
    // Both ends of the range are allowed: 60 and 0 pass, 61 and -1 bring the hint.
    const struct {
      TvqEdit* feld;
      QString wert;
      bool hinweis;
    } cases[] = {{f->Suchen[0].eSBmin, u"60"_s, false},
                 {f->Suchen[0].eSBmin, u"61"_s, true},
                 {f->Suchen[0].eSLsec, u"-1"_s, true},
                 {f->Suchen[0].eSBsec, u"0"_s, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.wert.toStdString());
      // Messages pile up over the cases, so a hint shows as growth of the list, not as a fixed
      // count.
      const qsizetype vorher = presenter.messages.size();
      focus(c.feld);
      setText(c.feld, c.wert);
      // Moving the focus away sets off the range check; typing alone would not show the hint here.
      focus(f->Suchen[0].eSBgrad);
      EXPECT_EQ(presenter.messages.size() > vorher, c.hinweis);
      if (c.hinweis) {
        EXPECT_EQ(presenter.messages.last().caption, u"Locatorberechnung"_s);
        EXPECT_EQ(presenter.messages.last().ueberschrift, u"Falsche Angabe"_s);
        EXPECT_EQ(presenter.messages.last().text, u"Minuten- und Sekundenangaben erfolgen im Bereich 0..60"_s);
        EXPECT_EQ(f->ActiveControl(), c.feld);
        // The focus is back in the rejected field. With the bad value left in it, the next case
        // would leave the field after counting and pick up a hint that is not its own: the -1
        // would spoil the case of 0.
        setText(c.feld, u"0"_s);
      }
    }
    click(f->btnEndeQy4);
  });
  // Closed with the end button and nothing computed, the dialog returns an empty string.
  EXPECT_EQ(oToolsFkt->ZeigeKalkloc(), QString());
}

TEST_F(LocatorCalculator, TheFormIsKeptUntilTheSettingsChange) {
  // The first form is marked; a form made anew is not.
  const auto runde = [](const std::function<void(TToolsKalklocForm*)>& look) {
    whenFormShows<TToolsKalklocForm>([&](TToolsKalklocForm* f) {
      look(f);
      click(f->btnEndeQy4);
    });
    oToolsFkt->ZeigeKalkloc();
  };
  runde([](TToolsKalklocForm* f) {
    // The tag belongs to the form object, so reading it again in the next run tells whether the
    // same form was shown.
    f->SetTag(4711);
    setText(f->eLoc1, u"JO31"_s);
  });
  runde([](TToolsKalklocForm* f) {
    EXPECT_EQ(f->Tag(), 4711);
    // Every run starts from a cleared record.
    EXPECT_TRUE(f->eLoc1->Text().isEmpty());
    EXPECT_FALSE(f->btnuebernahme->Enabled());
  });
  ASSERT_TRUE(oToolsFkt->ToolsKalklocCtrl);
  oToolsFkt->ToolsKalklocCtrl->setupID = -7;  // as after a change of the settings
  runde([](TToolsKalklocForm* f) { EXPECT_NE(f->Tag(), 4711); });
  // At the end both kept dialogs go.
  whenFormShows<TToolsDruckDialogForm>([](TToolsDruckDialogForm* d) { click(d->btnabbruchqy4); });
  // Opens and cancels the print dialog just to have its controller exist, so that EntfernePreloads
  // has two to remove.
  oToolsFkt->DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0);
  ASSERT_TRUE(oToolsFkt->ToolsDruckDialogCtrl);
  oToolsFkt->EntfernePreloads();
  EXPECT_FALSE(oToolsFkt->ToolsKalklocCtrl);
  EXPECT_FALSE(oToolsFkt->ToolsDruckDialogCtrl);
}

TEST_F(LocatorCalculator, TheCardLayoutSwitchesCards) {
  auto* host = new TvqPanel(Application);
  TToolsKalklocCtrl ctrl(host);
  ctrl.ErstelleForm(nullptr);
  // With a host panel the controller builds the card layout; the cast fails on another form class.
  auto* f = dynamic_cast<TToolsKalklocFormQY7*>(ctrl.Form);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->ClientWidth(), 262);
  EXPECT_EQ(f->ClientHeight(), 324);
  showForm(f);
  EXPECT_TRUE(f->CardWas->Visible());
  EXPECT_FALSE(saveScreen(f, u"output_locator_karten"_s).isEmpty());

  // A locator to coordinates: one locator feeds all notations; the list
  // chooses the one shown, and both lists follow each other.
  click(f->lLocKoord);
  EXPECT_TRUE(f->CardLocGrad->Visible());
  EXPECT_FALSE(f->CardWas->Visible());
  setText(f->Koordinaten[2].eKLoc, u"JO31"_s);
  click(find<TvqBitBtn>(f, u"btnKoordinaten"_s));
  EXPECT_EQ(shown(f->Koordinaten[0].lKBsec), u"15 sec"_s);
  EXPECT_EQ(shown(f->Koordinaten[1].lKBmin), u"31,250 min"_s);
  EXPECT_EQ(shown(f->Koordinaten[2].lKLgrad), u"7,042 grd"_s);
  chooseItem(f->eGradauswahl2, 1);
  EXPECT_EQ(f->eGradauswahl1->ItemIndex(), 1);
  EXPECT_TRUE(f->Koordinaten[1].box->Visible());
  EXPECT_FALSE(saveScreen(f, u"output_locator_karte_koordinaten"_s).isEmpty());

  // Coordinates to a locator in the notation chosen.
  click(find<TvqBitBtn>(f, u"btnzurueck2"_s));
  EXPECT_TRUE(f->CardWas->Visible());
  click(f->lKoordLoc);
  EXPECT_TRUE(f->CardGradLoc->Visible());
  setText(f->Suchen[1].eSBgrad, u"51"_s);
  setText(f->Suchen[1].eSBmin, u"31,25"_s);
  setText(f->Suchen[1].eSLgrad, u"7"_s);
  setText(f->Suchen[1].eSLmin, u"2,5"_s);
  f->Suchen[1].eSLRicht->SetItemIndex(1);
  click(find<TvqBitBtn>(f, u"btnSuchen"_s));
  // The locator must be the same in the form, from GetErgebnis and in suebernahme.
  EXPECT_EQ(f->getResult(), u"JO31MM"_s);
  EXPECT_EQ(ctrl.GetErgebnis(), u"JO31MM"_s);
  EXPECT_EQ(ctrl.suebernahme, u"JO31MM"_s);
  EXPECT_TRUE(f->btnuebernahme->Enabled());
  EXPECT_FALSE(saveScreen(f, u"output_locator_karte_locator"_s).isEmpty());

  click(find<TvqBitBtn>(f, u"imgzurueck"_s));
  click(f->lLocLoc);
  EXPECT_TRUE(f->CardLocLoc->Visible());
  setText(f->eLoc1, u"JO31"_s);
  setText(f->eLoc2, u"JO31"_s);
  click(f->btnEntfernung);
  EXPECT_EQ(shown(f->lQRB), u"0"_s);
  EXPECT_FALSE(saveScreen(f, u"output_locator_karte_entfernung"_s).isEmpty());
  f->Hide();
  // The controller drops its form before the host panel is freed; ctrl itself is a local and
  // outlives the host.
  ctrl.DestroyForm();
  host->Free();
}

}  // namespace
}  // namespace qy::test
