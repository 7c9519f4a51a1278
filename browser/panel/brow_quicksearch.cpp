// The quick search of the list panel's footer: typing narrows the list of
// an SQLite table to the keys that begin with the text (or the window's
// controller searches itself), or positions an ISAM list on the first key
// not below it; shortly after the typing stops.

#include "browser/panel/vqbrow_panel.h"
#include "controls/edits/vqedit.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/forms/vqform.h"
#include "layout/vqlayout.h"
#include "settings/setups.h"
#include "platform/widgets/label.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"

namespace {

// Above every text that begins with the typed one: the key's last
// character is the highest a key may hold.
QString upperBoundOf(const QString& text) { return text + QChar(0xFF); }

}  // namespace

// A handler of the window replaces the whole conversion, upper case included. Without a field the
// key is built from an empty text.
TKeyStr TBrowFooter::SuchFeld2KeyStr() {
  if (panel_.events().OnSuchFeld2KeyStr) return panel_.events().OnSuchFeld2KeyStr();
  return oStrings->Str2KeyStr(eFooterSuchFeld ? oStrings->AnsiUpperCase(eFooterSuchFeld->Text()) : QString());
}

void TBrowFooter::SuchfeldChange(TObject*) {
  // Suchfelddontchange lets LeereSuchfeld change the text without starting a search.
  if (!panel_.PBrowser || Suchfelddontchange || !eFooterSuchFeld) return;
  if ((panel_.layouts().brLayoutSet & (1u << ebrLayoutListe1)) && btnfootersuchereset)
    btnfootersuchereset->SetVisible(!eFooterSuchFeld->Text().isEmpty());
  // The text is taken through the key form and back, so the search compares what a key would hold:
  // "ab" becomes "AB" unless a handler decides otherwise.
  const QString t = oStrings->KeyStr2Str(SuchFeld2KeyStr());
  suchfelds = t;
  if (!suchfeldtimer) {
    suchfeldtimer = new TTimer(&panel_);
    suchfeldtimer->SetEnabled(false);
    suchfeldtimer->SetInterval(700);
    suchfeldtimer->OnTimer = [this](TObject* s) { SuchfeldTimerTimer(s); };
  }
  // Switching the timer off and on restarts the wait, so each further character postpones the
  // search.
  suchfeldtimer->SetEnabled(false);
  // An empty or longer text searches almost at once, a short one waits for more: "ABCD" waits 700
  // ms, "ABCDE" 10 ms. The large interval overrides both with 2000 ms.
  suchfeldtimer->SetInterval(suchfeldtimerintervallgross ? 2000 : (t.isEmpty() || t.size() > 4) ? 10 : 700);
  suchfeldtimer->SetEnabled(true);
}

void TBrowFooter::SuchfeldTimerTimer(TObject*) {
  // The timer would otherwise fire again after each interval; switched off first, it runs one
  // search per pause in typing.
  suchfeldtimer->SetEnabled(false);
  SuchfeldChangePrim(suchfelds);
}

// An SQLite table is narrowed to a key range, while with another driver only the position moves
// and the range stays.
void TBrowFooter::SuchfeldChangePrim(const QString& ss) {
  if (!panel_.PBrowser || !panel_.PBrowser->UsedDriver) return;
  qy::traceLine(QStringLiteral("TDatenQSOBrowCtrl.SuchfeldChangePrim in (") + ss + u')');
  TdbTreiber* driver = panel_.PBrowser->UsedDriver;
  if (TSqLiteDriver* sql = driver->sqlite()) {
    // A handler that returns true has dealt with the search itself, so neither the range nor the
    // view is touched here.
    if (!(panel_.events().OnSuchFeldChange && panel_.events().OnSuchFeldChange(ss))) {
      QString low = ss, high;
      // Under a numeric key, digits mean exactly that number: "12" sets both bounds to 12 and
      // leaves out 120. Other text gets a prefix range, from "AB" up to "AB" followed by the
      // highest character.
      if (sql->KeyIstNr(panel_.PBrowser->KeyNr) && (ss.isEmpty() || oStrings->IstZahl(ss, false)))
        high = ss;
      else
        high = upperBoundOf(ss);
      panel_.SetLowHighKey(oStrings->Str2KeyStr(low), oStrings->Str2KeyStr(high));
      // The new bounds must be set before this update, which then starts at the first record
      // within them.
      panel_.SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
      if (panel_.events().OnUpdateNachSuche) panel_.events().OnUpdateNachSuche();
    }
  } else {
    const int key = panel_.PBrowser->KeyNr;
    bool found = driver->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle);
    if (found) {
      const QString head = driver->trBuildkeywithnumber(key).left(ss.size());
      // If the key found does not begin with the text, the driver is moved with trVorige. Should
      // that fail, the search is repeated to regain a valid position.
      if (head != ss && !driver->trVorige(key)) found = driver->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle);
    }
    // The key is built again here because the position may have changed since the search; without
    // a hit the view stays where it is.
    if (found) panel_.SetAndUpdateBrowserEx(driver->trBuildkeywithnumber(key), 0, eBrowRefExakt, true);
  }
  qy::traceLine(QStringLiteral("TDatenQSOBrowCtrl.SuchfeldChangePrim out"));
}

void TBrowFooter::SuchfeldKeyDown(TObject*, TKeyCode& Key, TShiftState Shift) {
  // The panel's commands see a combination first and take Key by reference, so they may change it
  // before the test below.
  if (Shift & (ssShift | ssCtrl | ssAlt)) panel_.commands().BrowKeyDown(Key, Shift);
  if (Key == VK_ESCAPE || Key == VK_DELETE) {
    // A zero key counts as handled and gets no further treatment. Clearing the text here does not
    // set Suchfelddontchange, so the list is searched anew.
    Key = 0;
    eFooterSuchFeld->SetText(QString());
  }
}

// Holds only where the first named list is offered and no themes are used; a missing layout object
// counts as unthemed.
bool TBrowFooter::suchfeldFarbig() const {
  return (panel_.layouts().brLayoutSet & (1u << ebrLayoutListe1)) && !(oLayout && oLayout->UseThemes());
}

void TBrowFooter::SuchfeldEnter(TObject*) {
  if (!suchfeldFarbig()) return;
  eFooterSuchFeld->SetColor(clWhite);
  if (shapefootersucheklein) shapefootersucheklein->Brush()->SetColor(clWhite);
  // The flag is set before the panels are arranged, so that the arrangement can already go by it.
  suchfeldgross = true;
  panel_.AnpassungPanels();
  if (btnFootersucheinfo) btnFootersucheinfo->SetVisible(true);
}

void TBrowFooter::SuchfeldExit(TObject*) {
  if (!suchfeldFarbig()) return;
  eFooterSuchFeld->SetColor(TColor(0x02F4F4F4));
  if (shapefootersucheklein) shapefootersucheklein->Brush()->SetColor(TColor(0x02F4F4F4));
  // Without a preceding SuchfeldEnter only the colours are reset, and the panels need no new
  // arrangement.
  if (!suchfeldgross) return;
  suchfeldgross = false;
  if (btnFootersucheinfo) btnFootersucheinfo->SetVisible(false);
  panel_.AnpassungPanels();
}

void TBrowFooter::LeereSuchfeld() {
  if (!eFooterSuchFeld) return;
  // The flag must enclose SetText, whose change event would otherwise start the timer.
  Suchfelddontchange = true;
  eFooterSuchFeld->SetText(QString());
  Suchfelddontchange = false;
}

void TBrowFooter::SuchfeldResetKlick(TObject*) {
  // Reset before the text is cleared, so that SuchfeldChange no longer picks the 2000 ms wait.
  suchfeldtimerintervallgross = false;
  eFooterSuchFeld->SetText(QString());
  // A handler may supply a key even for an empty field, which could mean 700 ms; this makes the
  // wait 10 ms in any case.
  if (suchfeldtimer) suchfeldtimer->SetInterval(10);
}

// Zero hits are shown as "0"; only a negative number empties the label.
void TBrowFooter::SetSucheAnzahl(int i) {
  if (lFootersucheanzahl) lFootersucheanzahl->SetCaption(i < 0 ? QString() : QString::number(i));
  panel_.AnpassungPanels();
}

void TBrowFooter::SuchinfoKlick(TObject*) {
  if (!pFootersucheinfo) return;
  // A second click closes the panel. sfootersucheinfotext decides only whether it may open; the
  // text shown is the caption set below.
  if (pFootersucheinfo->Visible() || sfootersucheinfotext.isEmpty()) {
    pFootersucheinfo->SetVisible(false);
    return;
  }
  TvqForm* f = panel_.GetSkalForm();
  const auto across = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n; };
  const auto down = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; };
  for (TLabel* l : {lFootersucheinfotext, lFootersucheinfodatenschutz}) {
    if (f) l->Font()->SetSize(f->RemFontX(1, l->Font()));
    l->SetAlignWithMargins(true);
    l->SetMargins(QMargins(across(20), down(10), across(20), down(10)));
  }
  lFootersucheinfotext->SetCaption(QStringLiteral(
      "Gebe hier einen Suchbegriff ein, der der aktuellen Sortierung entspricht. Ist die Liste z.B. nach Datum "
      "sortiert, kann hier also ein Datum eingetragen werden."));
  // As wide as the search frame, its bottom right corner at the frame's
  // top right corner.
  const QRect frame = shapefootersucheklein ? shapefootersucheklein->BoundsRect() : eFooterSuchFeld->BoundsRect();
  const int width = std::max(frame.width(), 1);
  // The width comes before the heights are added up, since the height of a wrapped text depends on
  // it.
  pFootersucheinfo->SetWidth(width);
  int height = 0;
  // Hidden controls add nothing, so the panel is no taller than the labels it shows, but at least
  // as tall as its close button.
  for (TControl* c : pFootersucheinfo->controls())
    if (c->Visible() && c->Align() == alTop) height += c->Height() + c->Margins().top() + c->Margins().bottom();
  pFootersucheinfo->SetHeight(std::max(height, btnFootersucheinfoschliessen->Height()));
  // The frame lies in the footer's coordinates and the info panel in the list panel's, hence the
  // way over the screen. With the corner at (300, 500), a width of 200 and a height of 80, the
  // panel starts at (100, 420).
  const QPoint corner =
      panel_.ScreenToClient(panel_.FooterPanel->ClientToScreen(QPoint(frame.left() + frame.width(), frame.top())));
  pFootersucheinfo->SetBounds(corner.x() - width, corner.y() - pFootersucheinfo->Height(), width,
                              pFootersucheinfo->Height());
  pFootersucheinfo->SetVisible(true);
  pFootersucheinfo->BringToFront();
}

void TBrowFooter::DatenschutzKlick(TObject*) {
  if (oSetups) {
    // The whole settings block is copied, changed in one field and handed back, so its other
    // values survive. The label disappears even when there are no settings.
    ToSetupWeitere weitere = *oSetups->getWeitere();
    weitere.iSuchesenden = true;
    oSetups->setWeitere(weitere);
  }
  if (lFootersucheinfodatenschutz) lFootersucheinfodatenschutz->SetVisible(false);
}
