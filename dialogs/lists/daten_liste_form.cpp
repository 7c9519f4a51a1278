/*
 * Builds the list window in code and turns its buttons, menu items, keys and double clicks into
 * calls on the list controller. The list panel's events go on to the browser controller, which is
 * looked up at each event because it is created only after the window. The content panel pForm can
 * be moved into a host panel, so several handlers look at its parent to learn which mode applies.
 * In pick mode the controller's Uebernahme first stores the record, then the callback runs and the
 * window closes with OK.
 */
#include "dialogs/lists/daten_liste_form.h"

#include "browser/panel/daten_brow_ctrl.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "dialogs/lists/daten_liste_ctrl.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"

namespace {

constexpr int kHelpListe = 300060001;

// A size of 0 in the bounds is filled in by the alignment: {0, 0, 5, 0} with alLeft gives a strip
// 5 wide over the full height.
TvqPaintPanel* paintPanel(TvqForm* form, const char* name, TWinControl* parent, QRect bounds, TAlign align) {
  auto* p = qy::build<TvqPaintPanel>(form, QString::fromLatin1(name), parent, bounds, align);
  p->SetBevelOuter(bvNone);
  return p;
}

}  // namespace

TDatenListeForm::TDatenListeForm(TComponent* AOwner, TNotifyEvent aFktUebernahme, const QString& aCaption,
                                 bool aGross, bool aModeUebernahme, TDatenListeCtrl* Ctrl)
    : TvqForm(AOwner),
      ModeUebernahme(aModeUebernahme),
      ctrl(Ctrl),
      fCaption(aCaption),
      gross(aGross),
      FktUebernahme(std::move(aFktUebernahme)) {
  SetName(QStringLiteral("DatenListeForm"));
  SetCaption(QStringLiteral("IOTA"));
  SetClientWidth(506);
  SetClientHeight(431);
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  HelpContext = kHelpListe;
  // The order matters: buildMenu attaches the menu to btnzusatz and wireList needs Brow, and
  // buildControls makes both.
  buildControls();
  buildMenu();
  wireList();
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnShow = [this](TObject*) {
    UnterdrueckeFlackern(false);
    TimerPreload->SetEnabled(true);
  };
  OnResize = [this](TObject*) { pForm->Invalidate(); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // While an extra function runs, closing only asks it to stop: the attempt is refused, and the
    // flag reaches the function through its next OnFortschritt report.
    if (ctrl->InZusatzFunktion) {
      Zusatzfunktionabbruchangefordert = true;
      CanClose = false;
      return;
    }
    ctrl->EntfernePreloads();
    CanClose = true;
  };

  panelDazIveziTitel->SetVisible(false);
  if (ModeUebernahme) {
    Brow->events().OnBrowDoppelKlick = [this] { BrowBrowDoppelKlick(); };
    panelCaptions->SetVisible(false);
  } else {
    btnabbruchqy4->SetvqKind(bkClose);
    btnabbruchqy4->SetCaption(QStringLiteral("Schließen"));
    // Outside pick mode a double click changes the record.
    Brow->events().OnBrowDoppelKlick = [this] { runCommand(&TDatenListeCtrl::Aendern); };
  }
  // The large variant shows its caption in the blue title bar and hides the button row, so
  // commands there come from the menu and from double clicks.
  if (gross) {
    panelDazIveziTitel->SetVisible(true);
    lDazIveziTitel->SetCaption(fCaption);
    panelCaptions->SetVisible(false);
    panelschalter->SetVisible(false);
  }
}

void TDatenListeForm::buildControls() {
  pForm = paintPanel(this, "pForm", this, QRect(), alClient);
  prando = paintPanel(this, "prando", pForm, {0, 0, 0, 5}, alTop);
  prandol = paintPanel(this, "prandol", prando, {0, 0, 5, 5}, alLeft);
  prandor = paintPanel(this, "prandor", prando, {0, 0, 5, 5}, alRight);
  prandu = paintPanel(this, "prandu", pForm, {0, 0, 0, 5}, alBottom);
  prandul = paintPanel(this, "prandul", prandu, {0, 0, 5, 5}, alLeft);
  prandur = paintPanel(this, "prandur", prandu, {0, 0, 5, 5}, alRight);
  prandl = paintPanel(this, "prandl", pForm, {0, 0, 5, 0}, alLeft);
  prandr = paintPanel(this, "prandr", pForm, {0, 0, 5, 0}, alRight);
  // Each edge gets its own point member, whose address also tells the edges apart during a drag.
  // The flags name the sides that move, so a corner such as prandol moves left and top together.
  frameEdge(prandl, pprandl, true, false, false, false);
  frameEdge(prandr, pprandr, false, false, true, false);
  frameEdge(prando, pprando, false, true, false, false);
  frameEdge(prandu, pprandu, false, false, false, true);
  frameEdge(prandol, pprandol, true, true, false, false);
  frameEdge(prandor, pprandor, false, true, true, false);
  frameEdge(prandul, pprandul, true, false, false, true);
  frameEdge(prandur, pprandur, false, false, true, true);
  VisibleRand(false);
  pFormInner = paintPanel(this, "pFormInner", pForm, QRect(), alClient);

  panelDazIveziTitel = qy::build<TvqPanel>(this, "panelDazIveziTitel", pFormInner, {0, 0, 0, 33}, alTop);
  panelDazIveziTitel->SetBevelOuter(bvNone);
  panelDazIveziTitel->SetColor(clNavy);
  lDazIveziTitel = qy::build<TLabel>(this, "lDazIveziTitel", panelDazIveziTitel, {12, 8, 0, 0},
                                     QStringLiteral("DazIvezi - Übersicht"));
  lDazIveziTitel->Font()->SetColor(clYellow);
  lDazIveziTitel->Font()->SetStyle(fsBold);

  panelCaptions = qy::build<TvqPanel>(this, "panelCaptions", pFormInner, {0, 33, 0, 57}, alTop);
  panelCaptions->SetBevelOuter(bvNone);
  panelCaptions->SetColor(clWhite);
  panelCaption = qy::build<TvqPanel>(this, "panelCaption", panelCaptions, QRect(), alClient);
  panelCaption->SetBevelOuter(bvNone);
  panelCaption1 = qy::build<TvqPanel>(this, "panelCaption1", panelCaption, QRect(), alClient);
  panelCaption1->SetBevelOuter(bvNone);
  lCaption1 = qy::build<TLabel>(this, "lCaption1", panelCaption1, {16, 16, 0, 0}, QStringLiteral("RID Idodade"));

  panelbuttonsqy4 = paintPanel(this, "panelbuttonsqy4", pFormInner, {0, 0, 0, 60}, alBottom);
  panelschalter = qy::build<TvqPanel>(this, "panelschalter", panelbuttonsqy4, QRect(), alClient);
  panelschalter->SetBevelOuter(bvNone);
  panelschalter->SetParentColor(true);
  ProgressBar = qy::build<TProgressBar>(this, "ProgressBar", panelbuttonsqy4, {0, 0, 0, 12}, alTop);
  ProgressBar->SetVisible(false);
  btnabbruchqy4 = qy::build<TvqBitBtn>(this, "btnabbruchqy4", panelschalter, {0, 0, 120, 38}, alRight);
  btnabbruchqy4->SetvqKind(bkCancel);
  btnabbruchqy4->SetCaption(QStringLiteral("&Abbrechen"));
  btnabbruchqy4->OnClick = [this](TObject* s) { btnabbruchqy4Click(s); };
  btnEndeqy4 = qy::build<TvqBitBtn>(this, "btnEndeqy4", panelschalter, {0, 0, 120, 38}, alRight);
  btnEndeqy4->SetvqKind(bkUebernahme);
  // The window closes only when a record was taken over.
  btnEndeqy4->SetModalResult(mrNone);
  btnEndeqy4->SetDefault(true);
  btnEndeqy4->OnClick = [this](TObject* s) { btnEndeqy4Click(s); };
  btnSucheqy4 = qy::build<TvqBitBtn>(this, "btnSucheqy4", panelschalter, {0, 0, 113, 38}, alLeft);
  btnSucheqy4->SetvqKind(bkSuche);
  btnSucheqy4->OnClick = [this](TObject* s) { btnSucheqy3Click(s); };
  btnzusatz = qy::build<TvqBitBtn>(this, "btnzusatz", panelschalter, {0, 0, 112, 38}, alLeft);
  btnzusatz->SetvqKind(bkZusatz);
  for (TvqBitBtn* b : {btnabbruchqy4, btnEndeqy4, btnSucheqy4, btnzusatz}) b->SetAlignWithMargins(true);
  lHinweisUnterSchaltern = qy::build<TLabel>(this, "lHinweisUnterSchaltern", panelbuttonsqy4, QRect(), alBottom);
  lHinweisUnterSchaltern->SetAlignment(taCenter);
  lHinweisUnterSchaltern->SetVisible(false);

  panelrandlinks = qy::build<TvqPanel>(this, "panelrandlinks", pFormInner, {0, 0, 10, 0}, alLeft);
  panelrandrechts = qy::build<TvqPanel>(this, "panelrandrechts", pFormInner, {0, 0, 10, 0}, alRight);
  for (TvqPanel* p : {panelrandlinks, panelrandrechts}) {
    p->SetBevelOuter(bvNone);
    p->SetVisible(false);
  }
  Brow = new TvqBrowPanel(this);
  Brow->SetName(QStringLiteral("Brow"));
  Brow->SetParent(pFormInner);
  Brow->SetAlign(alClient);
  Brow->Font()->SetName(QStringLiteral("Arial"));
  Brow->Font()->SetSize(12);

  TimerPreload = new TTimer(this);
  TimerPreload->SetInterval(500);
  TimerPreload->SetEnabled(false);
  TimerPreload->OnTimer = [this](TObject*) {
    // Switched off first, so that the preloads start once for each showing and not again every
    // half second.
    TimerPreload->SetEnabled(false);
    ctrl->StartePreloads();
  };
}

void TDatenListeForm::buildMenu() {
  PopupIOTA = new TPopupMenu(this);
  PopupIOTA->SetOwnerDraw(true);
  // The menu is owner-drawn, so each item is measured and painted through the layout. A caption of
  // "-" makes a separator line.
  const auto item = [this](const char* name, const QString& caption, TNotifyEvent click) {
    auto* i = new TMenuItem(this);
    i->SetName(QString::fromLatin1(name));
    i->SetCaption(caption);
    i->OnClick = std::move(click);
    i->OnMeasureItem = [this](TObject* s, TCanvas* c, int& w, int& h) {
      if (oLayout) oLayout->menuItems().GlobPopupMeasureItem(s, c, w, h, this);
    };
    i->OnDrawItem = [this](TObject* s, TCanvas* c, QRect r, bool selected) {
      if (oLayout) oLayout->menuItems().GlobPopupDrawItem(s, c, r, selected, this);
    };
    PopupIOTA->Items()->Add(i);
    return i;
  };
  menueitemUebernahme = item("menueitemUebernahme", QStringLiteral("Übernehmen"), [this](TObject* s) { btnEndeqy4Click(s); });
  item("N1", QStringLiteral("-"), nullptr);
  MenuItemNeu = item("MenuItemNeu", QStringLiteral("Neu"), [this](TObject* s) { btnNeuClick(s); });
  MenuItemAendern = item("MenuItemAendern", QStringLiteral("Ändern"), [this](TObject* s) { btnAendernClick(s); });
  MenuItemLoeschen = item("MenuItemLoeschen", QStringLiteral("Löschen"), [this](TObject* s) { btnLoeschenClick(s); });
  item("MenuItem11", QStringLiteral("-"), nullptr);
  MenuItemSuche = item("MenuItemSuche", QStringLiteral("erweiterte Suche"), [this](TObject* s) { btnSucheqy3Click(s); });
  MenuItemDruck = item("MenuItemDruck", QStringLiteral("Drucken"), [this](TObject* s) { MenuItemDruckClick(s); });
  menuitemZusatzfunktion1 = item("menuitemZusatzfunktion1", QStringLiteral("Zusatzfunktion1"),
                                 [this](TObject*) { extraFunction(&TDatenListeCtrl::ListeZusatzfunktion1); });
  menuitemZusatzfunktion2 = item("menuitemZusatzfunktion2", QStringLiteral("Zusatzfunktion2"),
                                 [this](TObject*) { extraFunction(&TDatenListeCtrl::ListeZusatzfunktion2); });
  menuitemZusatzfunktion1->SetVisible(false);
  menuitemZusatzfunktion2->SetVisible(false);
  btnzusatz->SetvqMenue(PopupIOTA);
}

// Every event of the list panel goes to the browser controller when there
// is one; without it the list shows nothing of its own and sorts by key 1.
void TDatenListeForm::wireList() {
  Brow->events().OnBuildRow = [this](RowRec& RR) {
    if (ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowBuildRow(RR);
  };
  Brow->events().OnSetHeaderFooter = [this] {
    if (ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowSetHeaderFooter();
  };
  Brow->events().OnInitSortList = [this] {
    if (ctrl->BrowCtrl) ctrl->BrowCtrl->DoBrowInitSortList();
  };
  Brow->menus().OnSortList2Key = [this](int i, TKeyStr& LKey, TKeyStr& HKey) {
    return ctrl->BrowCtrl ? ctrl->BrowCtrl->DoBrowSortList2Key(i, LKey, HKey) : 1;
  };
  Brow->events().OnSuchFeld2KeyStr = [this] {
    return ctrl->BrowCtrl ? ctrl->BrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{};
  };
  Brow->events().OnBefore_Loesch = [] { return false; };
}

void TDatenListeForm::FormCreate(TObject*) {
  oWinskal->Skal10(this, false);
  SetCaption(fCaption);
  lCaption1->SetCaption(fCaption);
  // Each of the three views gets the menu, whichever of them is shown; a view that does not exist
  // or has no control is skipped.
  for (enumBrowTyp typ : {eBrowTypDBliste, eBrowTypDBGrid, eBrowTypStringgrid})
    if (TWinControl* grid = Brow->View(typ) ? Brow->View(typ)->control() : nullptr) grid->SetPopupMenu(PopupIOTA);
  if (oLayout) oLayout->BrowserQy4(Brow);
  panelrandlinks->SetVisible(true);
  panelrandrechts->SetVisible(true);
  if (oLayout) {
    oLayout->FormLayout(this, true, false);
    oLayout->BrowserQy4(Brow);
  }
  if (!panelCaptions->Visible()) SetCaption(fCaption);
  panelrandlinks->SetVisible(false);
  panelrandrechts->SetVisible(false);
  if (Brow->HeadPanel) Brow->HeadPanel->SetVisible(false);
  // With a takeover callback the content takes the panel colour from the layout settings and a
  // frame in a colour derived from it, or black without oGrafik. The cancel button gets no modal
  // result, because btnabbruchqy4Click closes the host panel itself.
  if (FktUebernahme) {
    const TColor colour = oSetups->getLayout()->EingPanelColor_gc;
    pForm->SetColor(colour);
    pForm->SpezialRahmenfarbe = oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(colour, 0) : clBlack;
    pForm->SpezialRahmenfarbeNutzen = true;
    btnabbruchqy4->SetModalResult(mrNone);
  } else {
    for (TvqPaintPanel* p : {pForm, pFormInner, prando, prandu, prandl, prandr, prandol, prandor, prandul, prandur})
      p->Muster = ePaintPSeiten;
  }
  buttonRowHeight();
  // The height is worked out again on each resize, because the progress bar or the hint line may
  // have appeared or gone since.
  pForm->OnResize = [this](TObject*) { buttonRowHeight(); };
}

void TDatenListeForm::focusList() {
  if (TWinControl* data = oSetups->ControlweicheFuerQY7(Brow); data && data->CanFocus()) SetActiveControl(data);
}

// Adds up the scaled button height and the height of each extra line that is visible. If 40 scales
// to 50 and only a progress bar 15 high is visible, the row becomes 65 high.
void TDatenListeForm::buttonRowHeight() {
  panelbuttonsqy4->SetHeight(Wert2ScreenX(40, eFontFaktorHeight) + (ProgressBar->Visible() ? ProgressBar->Height() : 0) +
                             (lHinweisUnterSchaltern->Visible() ? lHinweisUnterSchaltern->Height() : 0));
}

void TDatenListeForm::WndProc(TMessage& Message) {
  if (Message.Msg == WM_CLOSENACHDOPPELKLICK) {
    WMCloseNachDoppelklick();
    return;
  }
  TvqForm::WndProc(Message);
}

// The key preview lets the window see keys before its controls do. Setting Key to 0 marks the key
// as used, so the focused control does not act on it as well. Enter takes the record only in pick
// mode and only while the takeover button is both default and visible.
void TDatenListeForm::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  // Enter in the search bar runs the search; it does not take the record.
  TvqSuchPanel* suche = ctrl->BrowCtrl ? ctrl->BrowCtrl->panelsuchetop : nullptr;
  if (Key == VK_ESCAPE) {
    SetModalResult(mrCancel);
    Key = 0;
  } else if (Key == VK_RETURN && ModeUebernahme && btnEndeqy4->Default() && btnEndeqy4->Visible() &&
             !(suche && suche->HatFocus())) {
    Key = 0;
    btnEndeqy4->Click();
  }
}

// Runs a controller command between the layout's AusForm and InForm. The local object calls InForm
// in its destructor, so that step also happens when the command throws, and the data control is
// fetched only after the command has finished. The call through the member pointer is virtual, so
// a descendant's override runs.
void TDatenListeForm::runCommand(void (TDatenListeCtrl::*command)()) {
  if (oLayout) oLayout->AusForm(this, Brow);
  struct BackIn {
    TDatenListeForm* f;
    ~BackIn() {
      if (oLayout) oLayout->InForm(f, f->Brow->GetDBControl());
    }
  } backIn{this};
  (ctrl->*command)();
}

void TDatenListeForm::btnNeuClick(TObject*) { runCommand(&TDatenListeCtrl::Neu); }
void TDatenListeForm::btnAendernClick(TObject*) { runCommand(&TDatenListeCtrl::Aendern); }
void TDatenListeForm::btnLoeschenClick(TObject*) { runCommand(&TDatenListeCtrl::Loeschen); }
void TDatenListeForm::btnSucheqy3Click(TObject*) { runCommand(&TDatenListeCtrl::Suche); }
void TDatenListeForm::MenuItemDruckClick(TObject*) { runCommand(&TDatenListeCtrl::Drucken); }

void TDatenListeForm::btnEndeqy4Click(TObject*) {
  if (!ModeUebernahme) {
    // The menu item changes the record outside pick mode; the button is hidden there.
    runCommand(&TDatenListeCtrl::Aendern);
    return;
  }
  // Without a valid record the window stays open. Past this line the controller has stored the
  // reference, so the callback can read UebernahmeRef; the modal result is set last.
  if (!ctrl->Uebernahme()) return;
  Brow->SperreNachUebernahme();
  if (FktUebernahme) FktUebernahme(this);
  SetModalResult(mrOk);
}

// Takes the record at once but leaves the closing to a posted message, so that the list can finish
// handling the double click before the window goes away.
void TDatenListeForm::BrowBrowDoppelKlick() {
  if (!ctrl->Uebernahme()) return;
  Brow->SperreNachUebernahme();
  qy::postMessage(this, WM_CLOSENACHDOPPELKLICK, 0, 0);
}

// Second half of the double click: the record is already in UebernahmeRef, so this only calls the
// host back and closes.
void TDatenListeForm::WMCloseNachDoppelklick() {
  if (FktUebernahme) FktUebernahme(this);
  SetModalResult(mrOk);
}

void TDatenListeForm::btnabbruchqy4Click(TObject*) {
  // In panel mode pForm sits in the host panel, and that panel is closed instead of the window. In
  // a modal window the parent is the form itself, the cast gives null and the window closes with
  // Cancel.
  if (auto* host = dynamic_cast<TvqPanel*>(pForm->Parent()); host && host != static_cast<TWinControl*>(this)) {
    host->AnimClose();
    return;
  }
  SetModalResult(mrCancel);
}

void TDatenListeForm::extraFunction(bool (TDatenListeCtrl::*function)()) {
  ctrl->OnFortschritt = [this](enumDatenListeFormFortschritt m, int a, int g, bool& abbruch) {
    OnFortschritt(m, a, g, abbruch);
  };
  (ctrl->*function)();
}

void TDatenListeForm::OnFortschritt(enumDatenListeFormFortschritt mode, int aktuell, int gesamt,
                                    bool& abbruchangefordert) {
  // The flag is only set here and not cleared, so a stop the caller has already noted stays in
  // force.
  if (Zusatzfunktionabbruchangefordert) abbruchangefordert = true;
  switch (mode) {
    case eDatenListeFormFInit:
      ProgressBar->SetMin(0);
      ProgressBar->SetMax(gesamt);
      ProgressBar->SetPosition(0);
      ProgressBar->SetVisible(true);
      break;
    case eDatenListeFormFProgress:
      ProgressBar->SetPosition(aktuell);
      break;
    case eDatenListeFormFEnd:
      // The function may have changed records, so the list is updated and put back on the current
      // record.
      Brow->SetAndUpdateBrowser(Brow->GetCurrentDatRef(), eBrowRefExakt, true, QString());
      ProgressBar->SetVisible(false);
      break;
  }
}

void TDatenListeForm::VisibleRand(bool Value) {
  for (TvqPaintPanel* p : {prando, prandu, prandl, prandr}) p->SetVisible(Value);
}

void TDatenListeForm::SetThemaMusterID() { pForm->SetThemaMusterID(eThemaMusterIDNone, false); }

// Looks for the form whose scale applies, from near to far: the host panel's owner, then the
// window's own owner, then that owner's owner. A hidden window with none of these takes the
// program's main scale form, and the last resort is the window itself.
TvqForm* TDatenListeForm::GetSkalForm() {
  TWinControl* host = pForm ? pForm->Parent() : nullptr;
  const bool panelMode = host && host != static_cast<TWinControl*>(this);
  if (panelMode)
    if (auto* f = dynamic_cast<TvqForm*>(host->Owner())) return f;
  if (auto* f = dynamic_cast<TvqForm*>(Owner())) return f;
  if (Owner())
    if (auto* f = dynamic_cast<TvqForm*>(Owner()->Owner())) return f;
  if (!Visible()) {
    if (panelMode)
      if (auto* f = dynamic_cast<TvqForm*>(host->Owner())) return f;
    if (oProgrammFkt && oProgrammFkt->GetHauptSkalForm()) return oProgrammFkt->GetHauptSkalForm();
  }
  return this;
}

void TDatenListeForm::SetCBounds(const QRect& bounds, bool maximized) {
  // The state is set first so that the bounds apply to a normal window; when maximised, the passed
  // bounds are ignored.
  SetWindowState(maximized ? wsMaximized : wsNormal);
  if (!maximized) SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

void TDatenListeForm::getCBounds(QRect& bounds, bool& maximized) const {
  bounds = QRect(Left(), Top(), Width(), Height());
  maximized = WindowState() == wsMaximized;
}

// Turns a panel into a drag handle for the host panel. The handlers keep a reference to down, so
// it must be a member that lives as long as they do. From press to release dragging_ holds the
// address of the pressed edge's point, and moves on an edge without that match are ignored.
void TDatenListeForm::frameEdge(TvqPaintPanel* edge, QPoint& down, bool left, bool top, bool right, bool bottom) {
  edge->OnMouseDown = [this, edge, &down](TObject*, TMouseButton button, TShiftState, int X, int Y) {
    if (button != mbLeft) return;
    // Screen coordinates are needed because the edge moves along with the host; a position
    // relative to the edge would shift under the mouse.
    down = edge->ClientToScreen(QPoint(X, Y));
    dragging_ = &down;
    if (auto* host = dynamic_cast<TvqPanel*>(pForm->Parent())) {
      altshadow = host->Shadow();
      host->SetShadow(false);
    }
  };
  edge->OnMouseMove = [this, edge, &down, left, top, right, bottom](TObject*, TShiftState, int X, int Y) {
    auto* host = dynamic_cast<TvqPanel*>(pForm->Parent());
    if (dragging_ != &down || !host) return;
    const QPoint now = edge->ClientToScreen(QPoint(X, Y));
    const QPoint d = now - down;
    // Each move is measured from the last one, not from the press, since the host's bounds already
    // contain the earlier steps.
    down = now;
    Brow->resizing().keinresize = true;
    QRect r(host->Left(), host->Top(), host->Width(), host->Height());
    // setLeft keeps the right side in place, so the width changes too: left 100 and width 400
    // dragged by -20 give left 80 and width 420. A right edge changes only the width: 400 dragged
    // by 15 gives 415.
    if (left) r.setLeft(r.left() + d.x());
    if (top) r.setTop(r.top() + d.y());
    if (right) r.setWidth(r.width() + d.x());
    if (bottom) r.setHeight(r.height() + d.y());
    host->SetBounds(r.left(), r.top(), r.width(), r.height());
    // The window's bounds follow, because the controller's destructor stores them as the list's
    // position.
    SetBounds(r.left(), r.top(), r.width(), r.height());
    Brow->resizing().keinresize = false;
  };
  edge->OnMouseUp = [this, &down](TObject*, TMouseButton button, TShiftState, int, int) {
    if (button != mbLeft || dragging_ != &down) return;
    dragging_ = nullptr;
    if (auto* host = dynamic_cast<TvqPanel*>(pForm->Parent())) host->SetShadow(altshadow);
    // The list is resized once here, when the drag ends, instead of at each move.
    Brow->Resize();
  };
}
