// The contest log window's life, the model shown in its controls, and the
// events it forwards to the model.

#include "logwindow/window/contest_log_std.h"

#include <utility>

#include "browser/panel/vqbrow_panel.h"
#include "contest/tables/contest_keys.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "layout/form_colouring.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "logwindow/window/entry_window_helpers.h"
#include "logwindow/window/evaluation_charts.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/timer.h"

using namespace Qt::StringLiterals;

namespace {

using qy::Control;

// Fields that share the change, focus and mouse handlers. Each one must be bound to a TvqEdit,
// since connectEvents uses the result of the cast directly.
constexpr Control entryFields[]{Control::eCall,  Control::eCall2, Control::eRSTs1,  Control::eRSTs2,
                                  Control::eRSTs3, Control::eRSTs4, Control::eRSTr1,  Control::eRSTr2,
                                  Control::eRSTr3, Control::eRSTr4, Control::eFreq,   Control::eName,
                                  Control::eQTH,   Control::emode,  Control::eDatumD, Control::eZeitD};

}  // namespace

TContestLogStd* TContestLogStd::initDirekt(TComponent* aowner, std::uint8_t StartMitLive) {
  qy::traceLine(u"TContestLogStd.InitDirekt in"_s);
  auto* form = qy::createForm<TContestLogStd>(aowner, StartMitLive);
  for (const QString& name : {u"panelSchriftgroessea"_s, u"panelSchriftgroesseb"_s}) {
    auto* p = dynamic_cast<TControl*>(form->FindComponent(name));
    p->SetVisible(true);
    p->SetAlignWithMargins(true);
    // The third value is the right margin: 10 units converted with the form's height factor, so
    // the gap grows with the scaling.
    p->SetMargins(QMargins(0, 0, form->Wert2ScreenHeight(10, false), 0));
  }
  qy::traceLine(u"TContestLogStd.InitDirekt out"_s);
  return form;
}

// The order is fixed: the model is made first, buildForm creates the controls, and connectEvents
// then looks them up by name and binds them to the model.
TContestLogStd::TContestLogStd(TComponent* aowner, std::uint8_t StartMitLive) : TvqForm(aowner) {
  model_ = std::make_unique<qy::ContestLogModel>(StartMitLive, static_cast<qy::ContestLogView*>(this));
  buildForm();
  connectEvents();
  connectLayout();
  connectSidePanels();
}

// Defined here, where TContestLogBrowCtrl is a complete type, as the unique_ptr holding it
// requires for deletion.
TContestLogStd::~TContestLogStd() = default;

void TContestLogStd::connectEvents() {
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCloseQuery = [this](TObject* s, bool& CanClose) { FormCloseQuery(s, CanClose); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };

  // Must come before the first bound_[name] lookup below, which relies on the controls being
  // bound.
  bound_.bind(*this, *model_);

  for (const Control name : entryFields) {
    auto* e = dynamic_cast<TvqEdit*>(bound_[name]);
    e->OnChange = [this, name](TObject*) { fieldChanged(name); };
    // A field with enter handling of its own (the date and time fields)
    // keeps it.
    e->OnEnter = [this, name, e, own = e->OnEnter](TObject* s) {
      if (own) own(s);
      sbEingabe->ScrollInView(e);
      model_->focus().active = name;
      qy::SetRedAktControl(this, GetAktivForm(), s);
    };
    e->OnMouseEnter = [this](TObject* s) { qy::SetLabelColorEditMouseEnter(panelEingabe, s); };
    e->OnMouseLeave = [this](TObject* s) { qy::SetLabelColorEditMouseLeave(panelEingabe, s); };
  }
  auto* eCall = dynamic_cast<TvqEdit*>(FindComponent(u"eCall"_s));
  // Key is passed by reference, so CallKeyPress can change the character before the edit receives
  // it.
  eCall->OnKeyPress = [this, eCall](TObject*, QChar& Key) { qy::CallKeyPress(eCall, Key, GetAktivForm()); };
  // The four received exchange fields share one key filter in the model, despite the number in its
  // name.
  for (const QString& name : {u"eRSTr1"_s, u"eRSTr2"_s, u"eRSTr3"_s, u"eRSTr4"_s})
    dynamic_cast<TvqEdit*>(FindComponent(name))->OnKeyPress = [this](TObject*, QChar& Key) {
      model_->eRSTr3KeyPress(Key);
    };
  for (const QString& name : {u"eRSTs1"_s, u"eRSTr1"_s}) {
    auto* e = dynamic_cast<TvqEdit*>(FindComponent(name));
    // A click selects the whole report, so the next key typed replaces it instead of being
    // inserted.
    e->OnMouseDown = [e](TObject*, TMouseButton, TShiftState, int, int) { e->SelectAll(); };
  }
  for (const QString& name : {u"btnNameqtha"_s, u"btnNameqthb"_s})
    dynamic_cast<TControl*>(FindComponent(name))->OnClick = [this](TObject*) {
      inModel([this] { model_->btnNameqthaClick(); });
    };
  // "Leeren" in either button bar clears the entry, by click or by key.
  for (const QString& name : {u"btnCleara1"_s, u"btnClearb1"_s})
    dynamic_cast<TControl*>(FindComponent(name))->OnClick = [this](TObject*) {
      inModel([this] { model_->btnCleara1Click(true); });
    };
  btnadifimport->OnClick = [this](TObject* s) { btnadifimportClick(s); };
  panelEingabe->OnClick = [this](TObject*) { inModel([this] { model_->panelEingabeClick(); }); };
  // Entering the panel by keyboard does the same as clicking it. The copy requires OnClick to be
  // set on the line above.
  panelEingabe->OnEnter = panelEingabe->OnClick;
  panelEingabe->OnResize = [this](TObject* s) { panelEingabeResize(s); };
  // The three ways of leaving share btnendeClick and so all pass through the close query.
  for (TControl* c : {static_cast<TControl*>(lzurueck), static_cast<TControl*>(MenueBeenden),
                      static_cast<TControl*>(btnbeenden)})
    c->OnClick = [this](TObject* s) { btnendeClick(s); };
  MenueBeenden->OnMouseMove = [this](TObject* s, TShiftState, int, int) { qy::MenueBeendenMouseMove(s, this); };
  for (const QString& name : {u"btndefault"_s, u"btndefaultb"_s, u"Button2"_s})
    dynamic_cast<TControl*>(FindComponent(name))->OnClick = [this](TObject* s) { btndefaultClick(s); };
  dynamic_cast<TLabel*>(FindComponent(u"lQSLs"_s))->OnClick = [this](TObject*) {
    inModel([this] { model_->lQSLsClick(); });
  };

  menueFeldauswahlLive->OnClick = [this](TObject* s) { menueFeldauswahlLiveClick(s); };
  menueFeldauswahlManuell->OnClick = [this](TObject* s) { menueFeldauswahlManuellClick(s); };
  menueFeldauswahlNachtrag->OnClick = [this](TObject* s) { menueFeldauswahlNachtragClick(s); };
  for (TMenuItem* item : {menueFeldauswahlLive, menueFeldauswahlManuell, menueFeldauswahlNachtrag}) {
    item->OnDrawItem = [this](TObject* s, TCanvas* c, QRect r, bool sel) { menueFeldauswahlLiveDrawItem(s, c, r, sel); };
    item->OnMeasureItem = [this](TObject* s, TCanvas* c, int& w, int& h) { menueFeldauswahlLiveMeasureItem(s, c, w, h); };
  }

  // Timers: each tick runs in the model, those that stop themselves first.
  const auto wireTimer = [this](Control name, std::function<void()> tick, bool stopsItself) {
    dynamic_cast<TTimer*>(bound_[name])->OnTimer = [this, name, tick, stopsItself](TObject*) {
      inModel([&] {
        // Switched off before the tick runs, so a tick that starts the timer again is not undone
        // afterwards.
        if (stopsItself) model_->c(name).enabled = false;
        if (tick) tick();
      });
    };
  };
  wireTimer(Control::timerzeit, [this] { model_->clockTick(); }, false);
  wireTimer(Control::TimerHoldNumbers, [this] { model_->holdTimerTick(); }, false);
  wireTimer(Control::timeranordnen, [this] { OrdneMultiesAn(); }, true);
  wireTimer(Control::TimerMultiInScrollboxsichtbar, [this] { ZeigeLetztenMulti(); }, true);
  wireTimer(Control::TimerUpdatealles, {}, true);
  connectEvaluation();
  connectEntryKeys();
  wireTimer(Control::TimerShowDXAlarm, {}, true);
  wireTimer(Control::TimerHintClustershape, {}, true);
  // This timer keeps running and switches off a different one, TimerCAT, at each tick.
  wireTimer(Control::TimerCATUeberwachung, [this] { model_->c(Control::TimerCAT).enabled = false; }, false);
}

// ---- The model in the controls


void TContestLogStd::fieldChanged(Control name) {
  // While showModel writes to the controls, their change events arrive here too. Without this test
  // the model's own values would come back to it as typing.
  if (bound_.showing()) return;
  auto* edit = dynamic_cast<TEdit*>(bound_[name]);
  inModel([&] { model_->typeInto(name, qy::BoundControls::handedOver(*edit)); });
}

// Selects the text only if the field the model holds as active still has the focus, so a user who
// has moved on is not disturbed.
void TContestLogStd::selectFieldAfterNotice() {
  const std::optional<Control> field = model_->focus().active;
  if (!field) return;
  auto* edit = dynamic_cast<TEdit*>(bound_[*field]);
  if (edit && GetAktivForm()->ActiveControl() == edit) edit->SelectAll();
}

// Writes the model into the controls first and moves the focus afterwards. Focus wishes recorded
// by focusControl and moveOn are carried out here, when the fields already have their new
// visibility.
void TContestLogStd::showModel() {
  {
    // Lives until the end of this block and marks the changes below as the model's own. It ends
    // before the focus moves, so input caused by a focus change counts as typing again.
    const auto showing = bound_.showingModel();
    // An empty caption in the model means no change: the window's present caption is set again.
    SetCaption(model_->windowState().Caption.isEmpty() ? Caption() : model_->windowState().Caption);
    bound_.show(*model_);
    // SetText splits at line breaks, so joining the entries with a newline gives one list item per
    // entry.
    listband->Items()->SetText(model_->bandModeChoice().lists().listband.join(u'\n'));
    listmode->Items()->SetText(model_->bandModeChoice().lists().listmode.join(u'\n'));
    showEvaluation();
    // A button the model showed or hid changes the room of its bar's row.
    for (TvqPanel* bar : {panelButtonsa, panelButtonsb}) bars_.fitTopBar(bar, false);
  }
  // A window not shown yet takes it as the control it focuses when it
  // shows.
  if (TWinControl* target = bound_.takeFocusRequest(); target && target->Visible() && target->Enabled()) {
    GetAktivForm()->SetActiveControl(target);
    qy::SetRedAktControl(this, GetAktivForm(), target);
  }
  // The wish is cleared before it is carried out, so a further showModel caused by the focus
  // change does not move on twice. It counts only if the focus is still in the starting field; a
  // focus request fulfilled above therefore wins.
  if (const std::optional<Control> from = std::exchange(moveOnFrom_, std::nullopt)) {
    auto* field = dynamic_cast<TWinControl*>(bound_[*from]);
    if (field && GetAktivForm()->ActiveControl() == field) moveOnFrom(field);
  }
}

// ---- Life of the window

void TContestLogStd::FormCreate(TObject*) {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, true, true, true, nullptr);
  panellogbuch->SetAlign(alClient);
  BrowLogbuch->freeohnespalten = true;
  dynamic_cast<TControl*>(FindComponent(u"radioDXAlarm"_s))->SetVisible(false);
  if (oLayout) oLayout->styleweg(this);
  BrowLogbuch->SetSortlistVisible(false);
  panelButtonsb->SetVisible(false);
  // The model is set up before buildLogList, which reads its table, band and type. The desktop
  // height is handed in because the model is told of the screen rather than asking for it.
  inModel([this] { model_->FormCreate(oScreenSS->alldesktopheight()); });
  buildLogList();
}

void TContestLogStd::FormShow(TObject*) {
  DoOnFormShow();
  UnterdrueckeFlackern(false);
}

void TContestLogStd::DoOnFormShow() {
  pFormContlogStd->SetThemaMusterID(eThemaMusterIDNone, true);
  pFormContlogStd->forcewechsel = true;
  pFormContlogStd->Repaint();
  // The calling form is hidden while this window shows; PreFormDestroy brings it back. The pointer
  // may be null.
  if (VonForm) VonForm->Hide();
  pFormContlogStdResize(this);
  ResetPanelwidths(true);
  inModel([this] { model_->DoOnFormShow(); });
}

// The menu handlers below give the values in use: 0 for manual, 1 for live and 2 for later entry.
void TContestLogStd::SchalteInLiveModus(std::uint8_t b) {
  inModel([&] { model_->SchalteInLiveModus(b); });
}

void TContestLogStd::FormCloseQuery(TObject*, bool& CanClose) {
  // The model alone decides whether the window may close; its answer replaces the value passed in.
  inModel([&] { CanClose = model_->FormCloseQuery(); });
}

void TContestLogStd::FormDestroy(TObject*) { PreFormDestroy(); }

void TContestLogStd::PreFormDestroy() {
  // The list controller goes first, because it was given a plain pointer to the model's contact
  // table.
  releaseLogList();
  model_->PreFormDestroy();
  if (VonForm) VonForm->Show();
}

// With mrNone no modal result is reported, and Close still asks FormCloseQuery, so the model can
// refuse.
void TContestLogStd::btnendeClick(TObject*) {
  SetModalResult(mrNone);
  Close();
}

void TContestLogStd::btndefaultClick(TObject*) {
  // Enter in the log list edits the contact under its cursor.
  if (TWinControl* liste = BrowLogbuch->GetDBControl(); liste && liste->Focused()) {
    BrowLogbuchBrowDoppelKlick();
    return;
  }
  qy::btnDefaultClick_(GetAktivForm());
}

void TContestLogStd::menueFeldauswahlLiveClick(TObject*) { SchalteInLiveModus(1); }
void TContestLogStd::menueFeldauswahlManuellClick(TObject*) { SchalteInLiveModus(0); }
void TContestLogStd::menueFeldauswahlNachtragClick(TObject*) { SchalteInLiveModus(2); }

void TContestLogStd::menueFeldauswahlLiveDrawItem(TObject*, TCanvas*, const QRect&, bool) {}
void TContestLogStd::menueFeldauswahlLiveMeasureItem(TObject*, TCanvas*, int&, int&) {}

// ---- The contact being typed

void TContestLogStd::preeingabe(std::uint8_t wie, bool vonrechts) {
  inModel([&] { model_->preeingabe(wie, vonrechts); });
}

void TContestLogStd::btnNeuClick(TObject*) {
  // A list already on the band key is left alone. Otherwise it is reset to that key with the
  // active band and placed on its last row before the model starts the new contact.
  if (BrowCtrlLog && BrowLogbuch->GetCurrentKeyNr() != qy::keyBandcodeBandNrIntern) {
    const QString band(model_->bandMode().aktBand);
    BrowLogbuch->ResetBrow(0, qy::keyBandcodeBandNrIntern, band, band, true, true, eBrowRefLetzte);
  }
  inModel([this] { model_->btnNeuClick(); });
}

void TContestLogStd::QSOausEditor() {
  inModel([this] { model_->QSOausEditor(); });
}

void TContestLogStd::QSOinEditor() {
  inModel([this] { model_->QSOinEditor(); });
}

void TContestLogStd::timerzeitTimer(TObject*) {
  inModel([this] { model_->timerzeitTimer(); });
}

// ---- Scaling

TvqForm* TContestLogStd::GetSkalForm() {
  if (auto* owner = dynamic_cast<TvqForm*>(Owner())) return owner;
  if (TWinControl* parent = pFormContlogStd ? pFormContlogStd->Parent() : nullptr)
    if (auto* owner = dynamic_cast<TvqForm*>(parent->Owner())) return owner;
  return this;
}

// Focus belongs to the form that really contains the controls. While the content panel sits
// directly in this window that is this; once it is placed elsewhere, it is the form GetSkalForm
// finds.
TvqForm* TContestLogStd::GetAktivForm() {
  return pFormContlogStd && pFormContlogStd->Parent() == this ? this : GetSkalForm();
}

int TContestLogStd::Wert2ScreenWidth(int value, bool schrift) { return Wert2ScreenX(value, schrift, eFontFaktorWidth); }
int TContestLogStd::Wert2ScreenHeight(int value, bool schrift) {
  return Wert2ScreenX(value, schrift, eFontFaktorHeight);
}

// ---- The model's window side

bool TContestLogStd::Lockwindow() {
  // Gives false without a screen object. Lock and unlock must name the same control and the same
  // text, so change both together.
  return oScreenSS && oScreenSS->Lockwindow(pFormContlogStd, u"pformcontestlogStd"_s);
}

void TContestLogStd::Unlockwindow() {
  if (oScreenSS) oScreenSS->Unlockwindow(pFormContlogStd, u"pformcontestlogStd"_s);
}

// The values and visibility come first, since the placing works on them; fields, evaluation and
// styles follow, and the resize closes the sequence once everything has its place.
void TContestLogStd::PlatziereEingabe(bool qthShown) {
  showModel();
  placeFields(qthShown);
  placeEvaluation();
  styleEntryArea();
  styleBars();
  pFormContlogStdResize(this);
}

void TContestLogStd::focusControl(Control name) { bound_.requestFocus(name); }

// Only remembers the field; the move takes place at the end of the next showModel.
void TContestLogStd::moveOn(Control from) { moveOnFrom_ = from; }

void TContestLogStd::qsoPartnerNeutral() {
  auto* l = dynamic_cast<TLabel*>(bound_[Control::lqsopartner]);
  // The helper is asked for black or white as seen against the panel. White is taken to mean a
  // dark panel, where silver stays readable; otherwise the label turns gray.
  const bool dark = oGrafik->GetColorSchwarzWeiss_gc(panelEingabe) == clWhite;
  l->Font()->SetColor(dark ? clSilver : clGray);
}

// Switches between typing a contact (true) and working in the list (false). Going back to the
// entry also ends a running search, so the list again shows the contact stored last.
void TContestLogStd::AktiviereEingabe(bool en) {
  qy::EnableButtonsOben(en, panelButtonsa, panelButtonsb, PanelUnten, lContestCaption);
  // In list mode the buttons under the list act on it.
  if (!en)
    for (TControl* c : PanelUnten->controls()) c->SetEnabled(true);
  if (en && BrowCtrlLog && BrowCtrlLog->panelsuchetop) {
    // Back to the entry: the list's search ends and the list shows the
    // whole log on its last contact, also when the list took the focus
    // from the search bar and hid it; else a contact stored next would
    // not show. The entry keeps its focus.
    TvqSuchPanel* search = BrowCtrlLog->panelsuchetop;
    // Tests both the term the search is using and the text in its input, so one of them alone is
    // enough to trigger the reset. With both empty the list keeps its position.
    if (!search->RegelMgr->GetSuchbegriff().isEmpty() || !search->GetEingabe().isEmpty()) {
      // Remembered before the reset, because resetting the search and moving the list may take the
      // focus away from the entry.
      TWinControl* focused = GetAktivForm()->ActiveControl();
      search->Reset();
      zeigeLetzteZeile();
      if (focused && focused->CanFocus()) GetAktivForm()->SetActiveControl(focused);
    }
    if (search->Visible()) search->VisibleUndFocus(false);
  }
  // Takes the label's present text into the model, so that the next showModel does not write an
  // older one over it.
  model_->c(Control::lContestCaption).text = lContestCaption->Caption();
}

// The list and search handlers do not use their sender, so null is enough for them.
void TContestLogStd::openTool(Tool tool) {
  switch (tool) {
    case Tool::bandLog: btnBandlisteClick(btnBandliste); break;
    case Tool::callSearch: btnCallsuchea1Click(nullptr); break;
    case Tool::logList: btnListea1Click(nullptr); break;
    case Tool::notes: btnNotiza1Click(nullptr); break;
    case Tool::evaluation: ZeigePartyAuswertung(model_->kopf().getRecKopf().DatumVon, model_->kopf()); break;
  }
}

void TContestLogStd::speicherLogSpalten() {
  // Uses the same list, log header and scaling flag as BrowLogbuchBrowColWidths, so widths are
  // saved on the same terms on which they are read.
  qy::speicherLogSpalten(BrowLogbuch, model_->kopf(), formskaliert);
}

qy::SidePanelWidths TContestLogStd::sidePanelWidths() {
  // A hidden panel is reported as -1, which no visible panel's width can be: one 240 wide gives
  // 240 when shown and -1 when not.
  const auto widthIf = [](const TControl* p, bool shown) { return shown ? p->Width() : -1; };
  // The third value is the exception: it gives the width of panellogbuch but depends on whether
  // panelCluster is visible. The order must match the fields of SidePanelWidths.
  return {widthIf(paneluntenrechtsStat, paneluntenrechtsStat->Visible()),
          widthIf(paneluntenrechtsKarte, paneluntenrechtsKarte->Visible()),
          widthIf(panellogbuch, panelCluster->Visible()), widthIf(panelrechts, panelrechts->Visible())};
}
