/*
 * Ties a list panel to a controller: the constructor gives the panel callbacks for painting,
 * colours, sort changes and the footer's search field, and the destructor takes them back. A
 * search starts in the footer field or in the bar made by InitSuche; both ways the term travels in
 * a TvqSuchRegelManager to SucheMitRegelManager, which a descendant fills in, and for the bar the
 * hit count follows. The hooks after new, change, delete and search reposition the list when the
 * action succeeded. The panel is held as a bare pointer, so it must outlive the controller.
 */
#include "browser/panel/daten_brow_ctrl.h"

#include "browser/list/vqbrow_dbliste.h"
#include "controls/edits/vqedit.h"
#include "controls/vqgrafik.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "logbook/search/such_regel_manager.h"
#include "platform/widgets/menus.h"
#include "settings/setups.h"
#include "storage/table/dbbase.h"

// The cut ignores case: "Name esc" has " ESC" at index 4, is cut to "Name" and gives "Suchbegriff
// (Name)".
QString suchHinweis(const QString& sortCaption) {
  QString caption = sortCaption;
  const qsizetype esc = caption.toUpper().indexOf(QStringLiteral(" ESC"));
  if (esc >= 0) caption.truncate(esc);
  return caption.isEmpty() ? QStringLiteral("Suchbegriff")
                           : QStringLiteral("Suchbegriff   (") + caption + u')';
}

TDatenBrowCtrl::TDatenBrowCtrl(TvqBrowPanel* Brow, bool aUebernahme, TdbBase* dbFeld,
                               TvqForm* aSkalForm, enumbrLayoutInhalt)
    : brow(Brow), SkalForm(aSkalForm), Uebernahme(aUebernahme), browdbFeld(dbFeld) {
  // Without a panel nothing is registered, and the destructor has nothing to take back.
  if (!brow) return;
  brow->GridSetDefaultdrawing(false);
  // Through the object, so that a descendant's override is what the list calls.
  if (TvqBrowDBListeCtrl* list = brow->BrowDBListeCtrl()) {
    list->painting().OnPaintPanel = [this](TDBCtrlGrid* g, int i) { OnDrawDBListePanel(g, i); };
    list->painting().OnGetueberschrift = [this] { OnDrawDBListeUeberschrift(); };
    list->painting().OnGetColors = [this] { OnDrawDBListeColors(); };
  }
  brow->layouts().brLayoutListe1Name = QStringLiteral("Balken");
  brow->layouts().brLayoutListe1ItemWidth = 0;
  brow->layouts().brLayoutListe1ItemHeight = 50;
  brow->events().OnUpdateNachSetKeyNr = [this] { UpdateNachSetKeynr(); };
  brow->events().OnSuchFeldChange = [this](const QString& s) { return DoOnSuchfeldchange(s); };
}

// The callbacks capture this, so none may stay with the panel once the controller is gone. A fresh
// TBrowListPainting drops all painting callbacks at once.
TDatenBrowCtrl::~TDatenBrowCtrl() {
  if (!brow) return;
  if (TvqBrowDBListeCtrl* list = brow->BrowDBListeCtrl()) list->painting() = TBrowListPainting{};
  brow->events().OnUpdateNachSetKeyNr = nullptr;
  brow->events().OnSuchFeldChange = nullptr;
}

void TDatenBrowCtrl::OnDrawDBListeColors() {
  TvqBrowDBListeCtrl* view = brow ? brow->BrowDBListeCtrl() : nullptr;
  if (!view || !oLayout) return;
  std::array<TDBListeColorSet, 5> sets;
  // normal odd row, normal even row, current, mouse over, marked
  const struct {
    // The order of the entries is the index into sets: 2 is the current row and 4 the marked one,
    // as used below.
    bool current, mouse, marked;
    int row;
  } kinds[5] = {{false, false, false, 1}, {false, false, false, 2}, {true, false, false, 1},
                {false, true, false, 1}, {false, false, true, 1}};
  for (int i = 0; i < 5; ++i) {
    TPenStyle style = psSolid;
    TDBListeColorSet& s = sets[std::size_t(i)];
    oLayout->gridRows().GetColorsGridRowDB(kinds[i].current, kinds[i].mouse, kinds[i].marked, kinds[i].row, s.rectbrush,
                                           s.rectpen, s.sline, s.wline, s.font, style, false, false, clWhite, clWhite,
                                           clWhite, true);
  }
  // The current row's background is derived from the marked one, replacing what the loop stored in
  // sets[2]. It must follow the loop, because sets[4] is filled last.
  if (oGrafik) {
    const TColor marked = sets[4].rectbrush;
    sets[2].rectbrush = oGrafik->GetColorProzent_gc(
        marked, oGrafik->GetColorSchwarzWeiss_gc(marked, 0) == clWhite ? -60 : 60);
  }
  view->SetDBListeColor(sets, false, false, oSetups && oSetups->getLayout()->MitSpaltenColorAllg);
}

// The parameter only goes into the trace; the term itself is read from the footer field, or is
// empty without one. The manager lives for this call alone, so an override of SucheMitRegelManager
// must not keep the pointer.
bool TDatenBrowCtrl::DoOnSuchfeldchange(const QString& text) {
  qy::traceLine(QStringLiteral("TDatenBrowCtrl.DoOnSuchfeldchange in (") + text + u')');
  TvqSuchRegelManager mgr(nullptr, true);
  mgr.SetSuchbegriff(brow && brow->footer().eFooterSuchFeld ? brow->footer().eFooterSuchFeld->Text() : QString());
  SucheMitRegelManager(&mgr, true);
  qy::traceLine(QStringLiteral("TDatenBrowCtrl.DoOnSuchfeldchange out"));
  return false;
}

TKeyStr TDatenBrowCtrl::DoBrowSuchFeld2KeyStr() {
  const QString text = brow && brow->footer().eFooterSuchFeld ? brow->footer().eFooterSuchFeld->Text() : QString();
  return oStrings->Str2KeyStr(oStrings->AnsiUpperCase(text));
}

bool TDatenBrowCtrl::GetRef(int& aref) {
  // Cleared first, so that a caller without a panel gets 0 and not its old value.
  aref = 0;
  return brow && brow->GetRef(aref);
}

// Appends to TS without emptying it. Marked rows are visited one by one, each reference being read
// from the table's work record; a row whose record can't be fetched is left out. The caller must
// have checked brow.
void TDatenBrowCtrl::MarkierteRefsInListe(QStringList& TS) {
  if (brow->internselect_markiert()) {
    for (bool more = brow->internselect_erste(); more; more = brow->internselect_naechste())
      if (brow->internselect_getDBFeld() && brow->dbFeld) TS << QString::number(brow->dbFeld->getWorkRefNr());
    brow->internselect_LoescheAlleMarker();
  } else {
    TS << QString::number(brow->GetCurrentDatRef());
  }
}

bool TDatenBrowCtrl::VorLoeschen(QStringList& TS) {
  // A current record is required even when rows are marked.
  if (!brow || !brow->iAktueller()) return false;
  MarkierteRefsInListe(TS);
  return !TS.isEmpty();
}

void TDatenBrowCtrl::NachLoeschen(bool ok) {
  if (!ok || !brow) return;
  // A list view refreshes itself with refresh_Position2; a grid, or a list without its view, goes
  // through the active view instead.
  switch (brow->getBrowTyp()) {
    case eBrowTypDBGrid:
    case eBrowTypDBliste:
      if (TvqBrowDBListeCtrl* view = brow->BrowDBListeCtrl();
          view && brow->getBrowTyp() == eBrowTypDBliste)
        view->refresh_Position2();
      else
        brow->ActiveView()->refresh_Position(true);
      break;
    case eBrowTypStringgrid:
      // The deleted record can't be found exactly any more, so the next one is asked for.
      brow->SetAndUpdateBrowser(brow->GetCurrentDatRef(), eBrowRefNaechste, true, QString());
      break;
    case eBrowTypListView:
      break;
  }
}

bool TDatenBrowCtrl::VorAendern(int& aref) { return GetRef(aref); }

void TDatenBrowCtrl::repositionExactly(bool ok, int aref) {
  if (ok && brow) brow->SetAndUpdateBrowser(aref, eBrowRefExakt, true, QString());
}

void TDatenBrowCtrl::NachAendern(bool ok, int aref) { repositionExactly(ok, aref); }
void TDatenBrowCtrl::NachNeu(bool ok, int aref) { repositionExactly(ok, aref); }
void TDatenBrowCtrl::NachSuche(bool ok, int aref) { repositionExactly(ok, aref); }

void TDatenBrowCtrl::UpdateBrow() {
  // The index is read before InitSortList rebuilds the entries and set again afterwards. It is a
  // position, so the same entry stays chosen only if the rebuild keeps the order.
  const int index = brow->sorting().tssortlistindex;
  brow->InitSortList();
  brow->SetSortlistItemIndex(index);
  brow->Wechsle_Sortierung(true);
}

void TDatenBrowCtrl::InitSuche(const QString& text, int id, const QString& infotext,
                               int anzfrueher, int heightprozent) {
  if (!panelsuchetop) panelsuchetop = new TvqSuchPanel(brow->Owner());
  TWinControl* parent = brow->Parent();
  panelsuchetop->SetParent(parent);
  panelsuchetop->SetTop(10000);
  panelsuchetop->Muster = ePaintPSeiten;
  panelsuchetop->SetAlign(alTop);
  panelsuchetop->SetAlignWithMargins(true);
  panelsuchetop->SetMargins(QMargins(0, 0, 0, 0));
  // The grandparent serves as main panel; without one it is the parent itself.
  TWinControl* hauptpanel = parent && parent->Parent() ? parent->Parent() : parent;
  const QString caption = text.isEmpty() ? QStringLiteral("Suchbegriff")
                                         : QStringLiteral("Suchbegriff   (") + text + u')';
  panelsuchetop->InitSuche(caption, hauptpanel, heightprozent,
                           [this](TObject* s) { NachSuchPanelSuche(s); }, anzfrueher, id, infotext,
                           false, brow, true);
  // Has to follow the panel's InitSuche, since UpdateNachSetKeynr does nothing while RegelMgr is
  // null.
  UpdateNachSetKeynr();
  panelsuchetop->SetVisible(true);
  brow->MitSuche = false;
}

// The count is read after the search, because it comes from the list's filter as the search left
// it.
void TDatenBrowCtrl::NachSuchPanelSuche(TObject*) {
  if (!panelsuchetop || !panelsuchetop->RegelMgr) return;
  SucheMitRegelManager(panelsuchetop->RegelMgr.get(), true);
  ZeigeTrefferzahl();
}

void TDatenBrowCtrl::ZeigeTrefferzahl() {
  if (!panelsuchetop || !panelsuchetop->RegelMgr) return;
  const bool gesucht = !panelsuchetop->RegelMgr->GetSuchbegriff().isEmpty();
  // -1 means that no term is set, which keeps it apart from a search with 0 hits.
  const int anzahl = gesucht ? brow->GetFilterCount() : -1;
  panelsuchetop->setAnzahl(anzahl);
  brow->footer().SetSucheAnzahl(anzahl);
}

void TDatenBrowCtrl::UpdateNachSetKeynr() {
  if (!panelsuchetop || !panelsuchetop->RegelMgr) return;
  const int index = brow->sorting().tssortlistindex;
  QString caption;
  if (brow->menus().SortlistMenu) {
    TMenuItem* items = brow->menus().SortlistMenu->Items();
    // In a grouped menu headings shift the positions, so the entry is found by its Tag, and
    // captions with "<h>" are passed over even if their Tag matches. In a flat menu the index is
    // the position itself. An index that fits no entry leaves the caption empty and the hint
    // becomes plain "Suchbegriff".
    if (brow->menus().SortListIstGruppiert) {
      for (int i = 0; i < items->Count(); ++i) {
        TMenuItem* item = items->Items(i);
        if (item->Tag() == index && !item->Caption().contains(QStringLiteral("<h>"))) {
          caption = item->Caption();
          break;
        }
      }
    } else if (index >= 0 && index < items->Count()) {
      caption = items->Items(index)->Caption();
    }
  } else {
    caption = brow->menus().tsSortList.value(index);
  }
  panelsuchetop->setTextHint(suchHinweis(caption));
}

void TDatenBrowCtrl::AktualisiereListenVonRechts(bool MitSpalten, bool, bool, bool Update,
                                                 TdbProject*) {
  if (brow->brLayout != ebrLayoutLang) brow->Resize();
  // MitSpalten takes precedence: Update counts only when the sorting isn't applied anew.
  if (MitSpalten)
    brow->Wechsle_Sortierung(true);
  else if (Update)
    brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, QString());
}
