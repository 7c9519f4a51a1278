/*
 * Builds, shows and tears down a list window and passes the operator's commands on to the table's
 * data functions. Execute runs the whole life of a modal window, while ErstelleUndShowForm moves
 * the window's content into a host panel and leaves it there. Both go through ErstelleForm, which
 * makes the window first and the browser controller second, because the controller lives on the
 * window's list panel. Teardown runs the other way round, and a record taken over is kept in
 * UebernahmeRef, which outlives the window.
 */
#include "dialogs/lists/daten_liste_ctrl.h"

#include <exception>

#include "browser/panel/daten_brow_ctrl.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "dialogs/lists/daten_liste_form.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/screen/screenoop.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/web_access.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"
#include "storage/table/dbbase.h"

TDatenListeCtrl::TDatenListeCtrl(TComponent* aOwner, bool aklein, TvqPanel* AufPanel, const QString& Kuerzel,
                                 bool aMitUebernahme, TdbBase* dbFeld, TDatenFkt* Fkt)
    : browdbfeld(dbFeld), AOwner(aOwner), aufpanel(AufPanel), klein(aklein), DatenFkt(Fkt) {
  ListeKuerzel = Kuerzel;
  // The small variant keeps its position under a name of its own: "IOTA" becomes "IOTAk". An empty
  // abbreviation stays empty, because the destructor then stores no position.
  if (klein && !Kuerzel.isEmpty()) ListeKuerzel += u'k';
  if (DatenFkt) DatenFkt->Open();
  MitUebernahme = aMitUebernahme;
}

TDatenListeCtrl::~TDatenListeCtrl() {
  BrowCtrl.reset();
  // Only a list in a host panel stores its position, and this has to happen before DestroyForm
  // clears the window pointer. A maximised window is left out so that the last normal size stays
  // stored. The text is left;top;width;height, for example "120;80;506;431".
  if (aufpanel && aufpanel->Parent() && aufpanel->Owner()) {
    aufpanel->AnimClose();
    if (DatenListeForm && DatenListeForm->WindowState() != wsMaximized && !ListeKuerzel.isEmpty()) {
      const QString bounds = QStringLiteral("%1;%2;%3;%4")
                                 .arg(DatenListeForm->Left())
                                 .arg(DatenListeForm->Top())
                                 .arg(DatenListeForm->Width())
                                 .arg(DatenListeForm->Height());
      oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"), QStringLiteral("Liste") + ListeKuerzel,
                                       bounds, 0);
    }
  }
  if (DatenFkt) DatenFkt->Close();
  // The window's list panel is bound to the table object: the window goes first.
  DestroyForm();
  browdbfeld.reset();
}

void TDatenListeCtrl::trace(int step) const {
  qy::traceLine(QStringLiteral("DLCtrl ") + ListeKuerzel + u' ' + QString::number(step));
}

bool TDatenListeCtrl::Execute() {
  bool result = false;
  // The local object destroys the window on the way out, after PostShow and also after the catch
  // block. PostShow can therefore still read the window, and trace steps 5 and 6 enclose the
  // teardown.
  struct Destroy {
    TDatenListeCtrl* c;
    ~Destroy() {
      c->trace(5);
      c->DestroyForm();
      c->trace(6);
    }
  } destroy{this};
  trace(1);
  try {
    ErstelleForm(false, nullptr);
    trace(2);
    result = DatenListeForm->ShowTransparentModal() == mrOk;
    trace(3);
    PostShow(result);
    trace(4);
  } catch (const std::exception& e) {
    // The window could not be shown or failed while it ran: the operator
    // learns of it, and the caller sees no record taken.
    qy::traceLine(QStringLiteral("DLCtrl ") + ListeKuerzel + QStringLiteral(" Fehler: ") + QString::fromUtf8(e.what()));
    if (oMessages) oMessages->vqFehler(QString::fromUtf8(e.what()));
    result = false;
  }
  return result;
}

void TDatenListeCtrl::ErstelleForm(bool gross, TNotifyEvent FktUebernahme) {
  // A further call keeps the existing window and its callback and only repeats the steps below:
  // hint, refresh, focus and menu state.
  if (!DatenListeForm) {
    trace(7);
    DatenListeForm = qy::createForm<TDatenListeForm>(AOwner, FktUebernahme, Caption, gross, MitUebernahme, this);
    trace(8);
    ErstelleBrowCtrl();
    trace(9);
    // takeOverLook reads the browser controller and its search panel, so it runs only when both
    // exist.
    if (FktUebernahme && BrowCtrl && BrowCtrl->panelsuchetop) takeOverLook();
  }
  trace(11);
  trace(12);
  TLabel* hint = DatenListeForm->lHinweisUnterSchaltern;
  if (!HinweisUnterSchaltern.isEmpty()) {
    hint->SetCaption(HinweisUnterSchaltern);
    hint->SetVisible(true);
    if (!LinkUnterSchaltern.isEmpty()) {
      hint->Font()->SetColor(clBlue);
      hint->Font()->SetStyle(fsUnderline);
      hint->SetCursor(crHandPoint);
      hint->OnClick = [this](TObject*) { LinkUnterSchalternClick(); };
    }
  }
  DatenListeForm->SetThemaMusterID();
  trace(13);
  if (BrowCtrl) BrowCtrl->UpdateBrow();
  if (oWinskal->vergroessert(DatenListeForm)) DatenListeForm->Brow->RefreshBrow(false);
  DatenListeForm->focusList();
  PostCreate();
  trace(14);
  Aktiv = true;
}

// A list that takes a record over for a host window: plain colours of the
// host, square corners, and the maximise state kept in the layout settings.
void TDatenListeCtrl::takeOverLook() {
  TvqBrowPanel* brow = DatenListeForm->Brow;
  TWinControl* data = brow->GetDBControl();
  for (TControl* part : {static_cast<TControl*>(BrowCtrl->panelsuchetop), static_cast<TControl*>(data),
                         static_cast<TControl*>(brow->FooterPanel), static_cast<TControl*>(brow->GridUntergrund)}) {
    if (auto* painted = dynamic_cast<TvqPaintPanel*>(part)) painted->Muster = ePaintPNone;
    if (part) part->SetParentColor(true);
  }
  if (brow->FooterPanel) brow->FooterPanel->SetColor(clBtnFace);
  brow->brAbgerundet = false;
  // The handler writes the operator's choice back to the settings, and the next line applies the
  // stored choice when the list opens.
  brow->events().OnDoBrowMax = [](TvqBrowPanel* b) { oSetups->getLayout()->BrowUebernahmeMax = b->browmax; };
  if (oSetups->getLayout()->BrowUebernahmeMax && brow->footer().btnFooterbrowmax) brow->Setbrowmax();
}

// Copies the controller's switches to the window on each ErstelleForm, so they must be set before
// that call. Hiding btnEndeqy4 also stops Enter from taking a record, since FormKeyDown tests its
// visibility.
void TDatenListeCtrl::PostCreate() {
  TDatenListeForm* f = DatenListeForm;
  f->HelpContext = HelpIndex;
  f->btnSucheqy4->SetVisible(MitSuche);
  f->btnEndeqy4->SetVisible(MitUebernahme);
  f->menueitemUebernahme->SetVisible(MitUebernahme);
  f->MenuItemNeu->SetVisible(MitNeu);
  f->MenuItemAendern->SetVisible(MitAendern);
  f->MenuItemLoeschen->SetVisible(MitLoeschen);
  f->MenuItemSuche->SetVisible(MitSuche);
  f->MenuItemDruck->SetVisible(MitDruck);
  f->menuitemZusatzfunktion1->SetVisible(MitZusatzfunktion1);
  f->menuitemZusatzfunktion1->SetCaption(Zusatzfunktion1caption);
  f->menuitemZusatzfunktion2->SetVisible(MitZusatzfunktion2);
  f->menuitemZusatzfunktion2->SetCaption(Zusatzfunktion2caption);
}

// Does nothing without a window, so Execute and the destructor can both call it.
void TDatenListeCtrl::DestroyForm() {
  if (!DatenListeForm) return;
  // The browser controller lives on the window's list panel.
  BrowCtrl.reset();
  DatenListeForm->Free();
  DatenListeForm = nullptr;
}

void TDatenListeCtrl::ErstelleUndShowForm(bool gross, TNotifyEvent FktUebernahme) {
  TWinControl* hostWindow = aufpanel ? aufpanel->Parent() : nullptr;
  const bool locked = hostWindow && oScreenSS && oScreenSS->Lockwindow(hostWindow, QStringLiteral("DatenListe"));
  ErstelleForm(gross, std::move(FktUebernahme));
  TDatenListeForm* f = DatenListeForm;
  if (aufpanel) {
    // The list's size is read before the content moves, because the host panel then takes it as
    // its own size.
    const int w = f->Brow->Width();
    const int h = f->Brow->Height();
    f->pForm->SetParent(aufpanel);
    f->VisibleRand(true);
    aufpanel->SetWidth(w);
    aufpanel->SetHeight(h);
    // The window's own bounds follow the host panel although its content now lives there, because
    // the destructor stores the position from the window.
    f->SetBounds(aufpanel->Left(), aufpanel->Top(), aufpanel->Width(), aufpanel->Height());
  } else {
    f->Brow->SetMargins(QMargins(f->Wert2ScreenX(50, eFontFaktorWidth), 0, f->Wert2ScreenX(50, eFontFaktorWidth), 0));
    f->Brow->SetAlignWithMargins(true);
  }
  f->pForm->ForceOnResize();
  f->Brow->resizing().keinresize = true;
  f->Brow->Resize();
  f->Brow->resizing().keinresize = false;
  if (locked) oScreenSS->Unlockwindow(hostWindow, QStringLiteral("DatenListe"));
}

void TDatenListeCtrl::showform() {
  if (aufpanel) aufpanel->SetVisible(true);
  Aktiv = true;
}

// Only clears the flag and answers whether the list was active before; the host panel's visibility
// stays as it is.
bool TDatenListeCtrl::hideform() {
  const bool was = Aktiv;
  Aktiv = false;
  return was;
}

void TDatenListeCtrl::LinkUnterSchalternClick() {
  if (!LinkUnterSchaltern.isEmpty()) qy::Hook<qy::WebAccess>::get().Go2Internet(LinkUnterSchaltern);
}

void TDatenListeCtrl::Neu() { DatenFkt->Neu(AOwner, BrowCtrl.get()); }
void TDatenListeCtrl::Aendern() { DatenFkt->Aendern(AOwner, BrowCtrl.get(), -1); }
void TDatenListeCtrl::Loeschen() { DatenFkt->Loeschen(BrowCtrl.get(), -1); }
void TDatenListeCtrl::Suche() { DatenFkt->Suche(BrowCtrl.get()); }
void TDatenListeCtrl::Drucken() {
  if (BrowCtrl) BrowCtrl->Zeilendruck();
}

// Resets the reference first, so that no number from an earlier pick remains when there is no
// browser controller. Only a number above 0 counts: 42 answers true, 0 answers false and the
// window stays open.
bool TDatenListeCtrl::Uebernahme() {
  UebernahmeRef = 0;
  return BrowCtrl && BrowCtrl->GetRef(UebernahmeRef) && UebernahmeRef > 0;
}
