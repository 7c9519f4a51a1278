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

TKeyStr TvqBrowPanel::SuchFeld2KeyStr() {
  if (events().OnSuchFeld2KeyStr) return events().OnSuchFeld2KeyStr();
  return oStrings->Str2KeyStr(footer().eFooterSuchFeld ? oStrings->AnsiUpperCase(footer().eFooterSuchFeld->Text())
                                                       : QString());
}

void TvqBrowPanel::SuchfeldChange(TObject*) {
  if (!PBrowser || footer().Suchfelddontchange || !footer().eFooterSuchFeld) return;
  if ((layouts().brLayoutSet & (1u << ebrLayoutListe1)) && footer().btnfootersuchereset)
    footer().btnfootersuchereset->SetVisible(!footer().eFooterSuchFeld->Text().isEmpty());
  const QString t = oStrings->KeyStr2Str(SuchFeld2KeyStr());
  footer().suchfelds = t;
  if (!footer().suchfeldtimer) {
    footer().suchfeldtimer = new TTimer(this);
    footer().suchfeldtimer->SetEnabled(false);
    footer().suchfeldtimer->SetInterval(700);
    footer().suchfeldtimer->OnTimer = [this](TObject* s) { SuchfeldTimerTimer(s); };
  }
  footer().suchfeldtimer->SetEnabled(false);
  footer().suchfeldtimer->SetInterval(footer().suchfeldtimerintervallgross ? 2000
                                      : (t.isEmpty() || t.size() > 4)      ? 10
                                                                           : 700);
  footer().suchfeldtimer->SetEnabled(true);
}

void TvqBrowPanel::SuchfeldTimerTimer(TObject*) {
  footer().suchfeldtimer->SetEnabled(false);
  SuchfeldChangePrim(footer().suchfelds);
}

void TvqBrowPanel::SuchfeldChangePrim(const QString& ss) {
  if (!PBrowser || !PBrowser->UsedDriver) return;
  qy::traceLine(QStringLiteral("TDatenQSOBrowCtrl.SuchfeldChangePrim in (") + ss + u')');
  TdbTreiber* driver = PBrowser->UsedDriver;
  if (TSqLiteDriver* sql = driver->sqlite()) {
    if (!(events().OnSuchFeldChange && events().OnSuchFeldChange(ss))) {
      QString low = ss, high;
      if (sql->KeyIstNr(PBrowser->KeyNr) && (ss.isEmpty() || oStrings->IstZahl(ss, false)))
        high = ss;
      else
        high = upperBoundOf(ss);
      SetLowHighKey(oStrings->Str2KeyStr(low), oStrings->Str2KeyStr(high));
      SetAndUpdateBrowser(0, eBrowRefErste, true, QString());
      if (events().OnUpdateNachSuche) events().OnUpdateNachSuche();
    }
  } else {
    const int key = PBrowser->KeyNr;
    bool found = driver->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle);
    if (found) {
      const QString head = driver->trBuildkeywithnumber(key).left(ss.size());
      if (head != ss && !driver->trVorige(key)) found = driver->trSearch(key, ss, eDBLimit1, eDBSearchCheckedAlle);
    }
    if (found) SetAndUpdateBrowserEx(driver->trBuildkeywithnumber(key), 0, eBrowRefExakt, true);
  }
  qy::traceLine(QStringLiteral("TDatenQSOBrowCtrl.SuchfeldChangePrim out"));
}

void TvqBrowPanel::SuchfeldKeyDown(TObject*, TKeyCode& Key, TShiftState Shift) {
  if (Shift & (ssShift | ssCtrl | ssAlt)) BrowKeyDown(Key, Shift);
  if (Key == VK_ESCAPE || Key == VK_DELETE) {
    Key = 0;
    footer().eFooterSuchFeld->SetText(QString());
  }
}

bool TvqBrowPanel::suchfeldFarbig() const {
  return (layouts().brLayoutSet & (1u << ebrLayoutListe1)) && !(oLayout && oLayout->UseThemes());
}

void TvqBrowPanel::SuchfeldEnter(TObject*) {
  if (!suchfeldFarbig()) return;
  footer().eFooterSuchFeld->SetColor(clWhite);
  if (footer().shapefootersucheklein) footer().shapefootersucheklein->Brush()->SetColor(clWhite);
  footer().suchfeldgross = true;
  AnpassungPanels();
  if (footer().btnFootersucheinfo) footer().btnFootersucheinfo->SetVisible(true);
}

void TvqBrowPanel::SuchfeldExit(TObject*) {
  if (!suchfeldFarbig()) return;
  footer().eFooterSuchFeld->SetColor(TColor(0x02F4F4F4));
  if (footer().shapefootersucheklein) footer().shapefootersucheklein->Brush()->SetColor(TColor(0x02F4F4F4));
  if (!footer().suchfeldgross) return;
  footer().suchfeldgross = false;
  if (footer().btnFootersucheinfo) footer().btnFootersucheinfo->SetVisible(false);
  AnpassungPanels();
}

void TvqBrowPanel::SuchfeldResetKlick(TObject*) {
  footer().suchfeldtimerintervallgross = false;
  footer().eFooterSuchFeld->SetText(QString());
  if (footer().suchfeldtimer) footer().suchfeldtimer->SetInterval(10);
}

void TvqBrowPanel::SetSucheAnzahl(int i) {
  footer().sucheAnzahl = i;
  if (footer().lFootersucheanzahl) footer().lFootersucheanzahl->SetCaption(i < 0 ? QString() : QString::number(i));
  AnpassungPanels();
}

void TvqBrowPanel::SuchinfoKlick(TObject*) {
  if (!footer().pFootersucheinfo) return;
  if (footer().pFootersucheinfo->Visible() || footer().sfootersucheinfotext.isEmpty()) {
    footer().pFootersucheinfo->SetVisible(false);
    return;
  }
  TvqForm* f = GetSkalForm();
  const auto across = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n; };
  const auto down = [f](int n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; };
  for (TLabel* l : {footer().lFootersucheinfotext, footer().lFootersucheinfodatenschutz}) {
    if (f) l->Font()->SetSize(f->RemFontX(1, l->Font()));
    l->SetAlignWithMargins(true);
    l->SetMargins(QMargins(across(20), down(10), across(20), down(10)));
  }
  footer().lFootersucheinfotext->SetCaption(QStringLiteral(
      "Gebe hier einen Suchbegriff ein, der der aktuellen Sortierung entspricht. Ist die Liste z.B. nach Datum "
      "sortiert, kann hier also ein Datum eingetragen werden."));
  // As wide as the search frame, its bottom right corner at the frame's
  // top right corner.
  const QRect frame = footer().shapefootersucheklein ? footer().shapefootersucheklein->BoundsRect()
                                                     : footer().eFooterSuchFeld->BoundsRect();
  const int width = std::max(frame.width(), 1);
  footer().pFootersucheinfo->SetWidth(width);
  int height = 0;
  for (TControl* c : footer().pFootersucheinfo->controls())
    if (c->Visible() && c->Align() == alTop) height += c->Height() + c->Margins().top() + c->Margins().bottom();
  footer().pFootersucheinfo->SetHeight(std::max(height, footer().btnFootersucheinfoschliessen->Height()));
  const QPoint corner = ScreenToClient(FooterPanel->ClientToScreen(QPoint(frame.left() + frame.width(), frame.top())));
  footer().pFootersucheinfo->SetBounds(corner.x() - width, corner.y() - footer().pFootersucheinfo->Height(), width,
                                       footer().pFootersucheinfo->Height());
  footer().pFootersucheinfo->SetVisible(true);
  footer().pFootersucheinfo->BringToFront();
}

void TvqBrowPanel::DatenschutzKlick(TObject*) {
  if (oSetups) {
    ToSetupWeitere weitere = *oSetups->getWeitere();
    weitere.iSuchesenden = true;
    oSetups->setWeitere(weitere);
  }
  if (footer().lFootersucheinfodatenschutz) footer().lFootersucheinfodatenschutz->SetVisible(false);
}
