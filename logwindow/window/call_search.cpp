// The small call search and the dialog kept for it.

#include "logwindow/window/call_search.h"

#include "browser/panel/vqbrow_panel.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/store/db_qso.h"
#include "logwindow/model/log_list_rows.h"
#include "refdata/prefix/call_analyser.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

TSucheQE_* searchForm = nullptr;

int currentSetupId() { return oSetups ? oSetups->getSetupAllg().setupid : 0; }

// The log-book record a call with a prefix or suffix part stands for: the
// first of base call B whose call, cut to the length of U, is U; else where
// the walk left the base call.
int logTarget(TdbProject* dbProject, const qy::CallSearchRange& r, const qy::SqlFragment& filter) {
  TdbQSO t(dbProject, eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  bool further = t.SearchCall_(r.B, eDBLimitAll, eDBSearchAlle, filter);
  while (further) {
    const QString call = oStrings->AnsiUpperCase(t.LbGet(qy::ContactFields::Call));
    if (call.left(r.U.size()) == r.U) break;
    if (oStrings->AnsiUpperCase(oPrefix->CallAusCall(call, false, nullptr)).left(r.B.size()) != r.B) break;
    further = t.Naechste(true, true);
  }
  return t.getWorkRefNr();
}

}  // namespace

TSucheQE_::TSucheQE_(TComponent* aowner, TdbProject* adbProject, TvqBrowPanel* abrow)
    : TvqForm(aowner), dbProject(adbProject), brow(abrow), setupid(currentSetupId()) {
  SetName(u"SucheQE_"_s);
  SetCaption(u"Suche"_s);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  SetKeyPreview(true);
  SetClientWidth(205);
  SetClientHeight(107);
  Panel1 = build<TvqPanel>(this, u"Panel1"_s, this, QRect(), alClient);
  Label2 = build<TLabel>(this, u"Label2"_s, Panel1, {12, 14, 0, 0}, u"Rufzeichen:"_s);
  eSuche = build<TvqEdit>(this, u"eSuche"_s, Panel1, {12, 32, 181, 23});
  eSuche->SetMaxLength(255);
  btnendeqy4 = build<TvqBitBtn>(this, u"btnendeqy4"_s, Panel1, {12, 68, 87, 27}, u"&Suchen"_s);
  btnAbbruchqy4 = build<TvqBitBtn>(this, u"btnAbbruchqy4"_s, Panel1, {106, 68, 87, 27}, u"&Abbrechen"_s);
  btnendeqy4->SetDefault(true);
  btnAbbruchqy4->SetModalResult(mrCancel);
  btnendeqy4->OnClick = [this](TObject* s) { btnendeqy3Click(s); };
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  SetActiveControl(eSuche);
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, true, true, true, nullptr);
}

void TSucheQE_::initMitDaten(TvqBrowPanel* abrow, TdbProject* adbProject) {
  brow = abrow;
  dbProject = adbProject;
  SetActiveControl(eSuche);
}

void TSucheQE_::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key != VK_ESCAPE) return;
  Key = 0;
  SetModalResult(mrCancel);
}

void TSucheQE_::btnendeqy3Click(TObject*) {
  const qy::CallSearchRange r = qy::callSearchRange(eSuche->Text());
  brow->SetKeyNr(qe_ ? 5 : 6, true);
  brow->SetLowHighKey(r.low, r.high);
  // A contest list stands on a contact of its own table; a log-book list
  // on the log-book record of a call with a prefix or suffix part.
  int target = 0;
  if (auto* log = dynamic_cast<TdbContest*>(brow->dbFeld))
    target = qy::callSearchTarget(*log, r);
  else if (dbProject && oStrings->AnsiUpperCase(oPrefix->PrefAusCall(r.U, false, nullptr)) != r.B)
    target = logTarget(dbProject, r, brow->GetFDFilter());
  brow->SetAndUpdateBrowser(target, eBrowRefExakt, true, QString());
  SetModalResult(mrOk);
}

TSucheQE_* keptSmallSearch() { return searchForm; }

void removeSmallSearch() {
  if (searchForm) searchForm->Free();
  searchForm = nullptr;
}

void ZeigeSucheKlein(TvqBrowPanel* brow, TdbProject* dbProject, bool contest) {
  if (searchForm && searchForm->setupid != currentSetupId()) removeSmallSearch();
  if (searchForm)
    searchForm->initMitDaten(brow, dbProject);
  else
    searchForm = qy::createForm<TSucheQE_>(Application, dbProject, brow);
  searchForm->qe_ = !contest;
  try {
    searchForm->ShowTransparentModal();
  } catch (const std::exception&) {
    // A failed search leaves the list as it was.
  }
}
