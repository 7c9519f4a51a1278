// The log list under the entry area of the contest log window: its
// controller and events, the switch into list mode, the call search, the
// band log, and editing and deleting the contact under a list's cursor.

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/log/cont_log_alle.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "logwindow/window/band_log.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "logwindow/window/contest_log_std.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;

namespace {

// Set at the start of buildLogList and cleared by releaseLogList. The pointer does not own the
// window. If a second window builds its list, it replaces the first here.
TContestLogStd* openLogWindow = nullptr;

}  // namespace

TContestLogStd* TContestLogStd::offen() { return openLogWindow; }

void ContestLogStd_browAendernClick(TvqBrowPanel* brow) {
  qy::traceLine(u"TQYModulContestFkt.ContestLogStd_browAendernClick in"_s);
  if (TContestLogStd* f = TContestLogStd::offen()) {
    f->browAendernClick(brow);
    // The edit redraws only brow, and only after a stored change. When brow is the band log's
    // list, the window's own list would keep the old row without this call.
    f->BrowLogbuch->RefreshBrow(true);
  }
  qy::traceLine(u"TQYModulContestFkt.ContestLogStd_browAendernClick out"_s);
}

void ContestLogStd_LoeschenPrim(TvqBrowPanel* browprim) {
  if (TContestLogStd* f = TContestLogStd::offen()) f->LoeschenPrim(browprim);
}

// Runs once the model has its table and band, because the controller and InitBrowser both take
// them. If this fails, BrowCtrlLog may still be null, which is why the other list methods test it
// before use.
void TContestLogStd::buildLogList() {
  openLogWindow = this;
  // Holds back data access until controller, events and key order are all set. Both ways out, the
  // error path and the normal one, have to lift the block again.
  BrowLogbuch->holds().Datenzugriff_gesperrt = true;
  try {
    BrowCtrlLog = std::make_unique<TContestLogBrowCtrl>(BrowLogbuch, 0, model_->dbContestQSO.get(),
                                                        model_->bandMode().aktBand, GetSkalForm(), model_->GetTyp());
    // The handlers are connected before InitBrowser, so whatever it raises already reaches the
    // controller made above.
    connectLogList();
    BrowLogbuch->InitBrowser(47, model_->dbContestQSO.get(), qy::keyDatumZeit, false, TKeyStr{}, TKeyStr{}, false,
                             GetSkalForm(), true, false, false, true);
  } catch (const std::exception& e) {
    BrowLogbuch->holds().Datenzugriff_gesperrt = false;
    oMessages->vqFehler(QString::fromUtf8(e.what()));
    return;
  }
  BrowLogbuch->holds().Datenzugriff_gesperrt = false;
  // The statement of the list, which the block held back.
  BrowLogbuch->Wechsle_Sortierung(true);
  // The log list shows the whole log: no footer search, no sort choice.
  BrowLogbuch->SetSortlistVisible(false);
  for (TControl* c : {static_cast<TControl*>(BrowLogbuch->footer().eFooterSuchFeld),
                      static_cast<TControl*>(BrowLogbuch->footer().ImageFooterSchnellsuche_alt)})
    if (c) c->SetVisible(false);
  BrowLogbuch->SetAlign(alClient);
  zeigeLetzteZeile();
}

// The controller's handlers test BrowCtrlLog at each call because releaseLogList resets it while
// the handlers stay connected. They capture this, so the list must not raise events after the
// window is gone.
void TContestLogStd::connectLogList() {
  TvqBrowPanel* b = BrowLogbuch;
  b->events().OnBuildRow = [this](RowRec& RR) {
    if (BrowCtrlLog) BrowCtrlLog->DoBrowBuildRow(RR);
  };
  b->events().OnSetHeaderFooter = [this] {
    if (BrowCtrlLog) BrowCtrlLog->DoBrowSetHeaderFooter();
  };
  b->events().OnInitSortList = [this] {
    if (BrowCtrlLog) BrowCtrlLog->DoBrowInitSortList();
  };
  b->events().OnBrowColWidths = [this](int i) { return BrowLogbuchBrowColWidths(i); };
  b->events().OnBrowDoppelKlick = [this] { BrowLogbuchBrowDoppelKlick(); };
  // Copies the handler just set, so Enter and double click do the same. This line has to stay
  // below the assignment it copies.
  b->events().OnBrowEnter = b->events().OnBrowDoppelKlick;
  b->events().OnDatensatz_Loeschen = [this] { return BrowLogbuchDatensatz_Loeschen(); };
  b->OnEnter = [this](TObject* s) { BrowLogbuchEnter(s); };
  btnAendern->OnClick = [this](TObject* s) { btnAendernClick(s); };
  btnLoeschen->OnClick = [this](TObject* s) { btnLoeschenClick(s); };
  btnBandliste->OnClick = [this](TObject* s) { btnBandlisteClick(s); };
  // The switch button exists once per button bar. A name that is not found gives a null cast and
  // is skipped.
  for (const QString& name : {u"btnListea1"_s, u"btnListeb1"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name))) {
      c->SetHint(u"in das untere Lobuch wechseln"_s);
      c->OnClick = [this](TObject* s) { btnListea1Click(s); };
    }
  for (const QString& name : {u"btnCallsuchea1"_s, u"btnCallsucheb1"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name))) {
      c->SetHint(u"QSO suchen"_s);
      c->OnClick = [this](TObject* s) { btnCallsuchea1Click(s); };
    }
}

void TContestLogStd::releaseLogList() {
  // The comparison keeps a closing window from removing the registration of another one that was
  // opened after it.
  if (openLogWindow == this) openLogWindow = nullptr;
  BrowCtrlLog.reset();
}

// Moves the cursor to the last row with after-scroll handling held. The earlier value of the hold
// is put back instead of false, so a caller that already holds it keeps its hold.
void TContestLogStd::zeigeLetzteZeile() {
  if (!BrowCtrlLog) return;
  const bool suspended = BrowLogbuch->holds().sperreafterscroll;
  BrowLogbuch->holds().sperreafterscroll = true;
  BrowLogbuch->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  BrowLogbuch->holds().sperreafterscroll = suspended;
}

// Someone working at the end of the list follows new contacts, while a cursor further up stays
// where it is. With 10 rows, a RecNo of 9 jumps to the last row and a RecNo of 4 only refreshes.
// Without a data set the list also goes to its last row.
void TContestLogStd::followLogChanges() {
  if (!BrowCtrlLog) return;
  TvqBrowDBListeCtrl* view = BrowLogbuch->BrowDBListeCtrl();
  const TBrowDataSet* rows = view ? view->GetDataSet() : nullptr;
  if (!rows || rows->RecNo() >= rows->RecordCount() - 1)
    zeigeLetzteZeile();
  else
    BrowLogbuch->RefreshBrow(false);
}

// ---- The list's events

int TContestLogStd::BrowLogbuchBrowColWidths(int i) {
  return qy::GetLogSpalten(i, BrowLogbuch, model_->kopf(), formskaliert);
}

void TContestLogStd::BrowLogbuchBrowDoppelKlick() { btnAendernClick(btnAendern); }

bool TContestLogStd::BrowLogbuchDatensatz_Loeschen() {
  btnLoeschenClick(btnLoeschen);
  return true;
}

// List mode comes first, which enables the buttons under the list, and then the focus moves to the
// list's own control.
void TContestLogStd::btnListea1Click(TObject*) {
  AktiviereEingabe(false);
  if (TWinControl* c = BrowLogbuch->GetDBControl()) GetAktivForm()->SetActiveControl(c);
}

// A search bar that lost the focus is hidden when the list is entered. The window goes into list
// mode only while the call field is empty, so a contact being typed keeps its entry buttons.
void TContestLogStd::BrowLogbuchEnter(TObject*) {
  if (BrowCtrlLog && BrowCtrlLog->panelsuchetop && !BrowCtrlLog->panelsuchetop->HatFocus())
    BrowCtrlLog->panelsuchetop->SetVisible(false);
  if (model_->c(Control::eCall).text.isEmpty())
    AktiviereEingabe(false);
}

// The list must take the focus before the search bar is shown: BrowLogbuchEnter hides a bar
// without focus, so the reverse order could hide it again.
void TContestLogStd::btnCallsuchea1Click(TObject* Sender) {
  btnListea1Click(Sender);
  if (BrowCtrlLog && BrowCtrlLog->panelsuchetop) BrowCtrlLog->panelsuchetop->VisibleUndFocus(true);
}

// ---- Editing and deleting

bool qy::runQsoEditDialog(const QsoEditRequest& request, bool& dosetze) {
  TContestEingabeStd2Ctrl ctrl(*request.dbQSO, request.eRSTr2, request.eRSTr3, request.eRSTr4, *request.contlogalle,
                               request.BerechnePunkte);
  ctrl.store = request.store;
  const bool stored = ctrl.Execute();
  // Copied after Execute whether or not the change was stored, so the caller should read it only
  // when the result is true.
  dosetze = ctrl.dosetze;
  return stored;
}

void TContestLogStd::btnAendernClick(TObject*) { browAendernClick(BrowLogbuch); }

void TContestLogStd::btnLoeschenClick(TObject*) {
  LoeschenPrim(BrowLogbuch);
  preeingabe(0, false);
}

// Loads the contact under the cursor, lets the dialog work on a separate table object, and has the
// model judge the result. The early returns leave the entry untouched; once LadeKontakt has
// succeeded, the two closing calls run in every case.
void TContestLogStd::browAendernClick(TvqBrowPanel* brow) {
  if (!brow || !brow->iAktueller()) return;
  qy::ContestLogModel& m = *model_;
  const int ref = brow->GetCurrentDatRef();
  if (!m.LadeKontakt(ref)) return;
  try {
    // The dialog changes the contact through a table object of its own:
    // the entry's record, which LadeKontakt filled, is the one the
    // window's clock keeps dating while the dialog shows.
    TdbContest contact(m.kopf().GetQSOTyp(), m.kopf().getRecKopf().Nummer, eTreiberSQLite);
    bool dosetze = false;
    // The values are matched by position, so their order must follow the fields of QsoEditRequest.
    // The store function refers to the local contact and is valid only until this block ends.
    QsoEditRequest request{&contact,
                           m.c(Control::eRSTr2).visible,
                           m.c(Control::eRSTr3).visible,
                           m.c(Control::eRSTr4).visible,
                           m.contlogalle.get(),
                           m.punkteFunktion(),
                           [&m, &contact](bool dosetze) { return m.speichereKorrektur(dosetze, &contact); }};
    // The order of the tests matters: contact is filled first, then the dialog hook is checked for
    // being set, and only then is it run.
    if (m.KontaktZumAendern(contact, ref) && QSOAendern && QSOAendern(request, dosetze)) {
      // The model re-judges the contact as the dialog stored it, in the row
      // that holds it now.
      m.dbContestQSO->FindByRef(contact.getWorkRefNr());
      inModel([&] { m.NachAendern(dosetze); });
      brow->RefreshBrow(true);
    }
  } catch (...) {
    // A failure inside the dialog leaves the log as the dialog left it.
  }
  // Empties the record that LadeKontakt filled, after a stored change, a cancelled dialog and an
  // exception alike.
  m.dbContestQSO->Clear();
  preeingabe(0, false);
}

// The contact's reference is read from the list before the delete. Afterwards that row no longer
// exists, so the list goes to its last row, but only if the model reports a deletion.
void TContestLogStd::LoeschenPrim(TvqBrowPanel* browprim) {
  if (!browprim || !browprim->iAktueller()) return;
  const int ref = browprim->GetCurrentDatRef();
  bool deleted = false;
  inModel([&] { deleted = model_->LoeschenPrim(ref); });
  if (deleted) browprim->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
}

// ---- Band log

void TContestLogStd::btnBandlisteClick(TObject*) {
  auto* bandLog = qy::createForm<TKorrekturstd>(Application, std::uint8_t(2), model_->bandMode().aktBand);
  // A cancelled band choice opens no band log.
  if (!bandLog->band.isNull()) qy::ShowKorrekturWindow(*model_->contlogalle, bandLog, model_->kopf());
  // The form is freed at once although Application is its owner, so ShowKorrekturWindow must be
  // finished with it when it returns.
  bandLog->Free();
  inModel([this] { model_->btnCleara1Click(true); });
}
