// The band choice and the band log.

#include "logwindow/window/band_log.h"

#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/panel/vqbrow_panel.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/strings/vqstrings.h"
#include "layout/vqlayout.h"
#include "logwindow/window/contest_log_brow_ctrl.h"
#include "logwindow/window/contest_log_list.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/frame_metrics.h"
#include "platform/widgets/image.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/tool_bar.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;
using qy::build;

// Lets the operator pick one band of the open contest and lists that band's contacts in a modal
// window. bandChoice turns the contest's band slots into names and a parallel string of codes, and
// Tstdband shows the names and ends with mrOk or mrCancel. TKorrekturstd::FormCreate runs that
// choice while the log window is still being created, maps the chosen line back to its code and
// filters the list by it. The member band stays null until a valid choice is made, and FormDestroy
// relies on this to store column widths only for a list that was filled. Changes and deletions are
// passed on to the log window's own functions.
Tstdband::Tstdband(TComponent* AOwner) : TvqForm(AOwner) {
  SetName(u"stdband"_s);
  SetCaption(u"Band"_s);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsToolWindow);
  SetKeyPreview(true);
  listband = build<TListBox>(this, u"listband"_s, this, {0, 0, 105, 161});
  listband->Font()->SetHeight(13);
  SetClientWidth(105);
  SetClientHeight(161);
  listband->SetAlign(alClient);
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  listband->OnDblClick = [this](TObject* s) { listbandDblClick(s); };
}

// The form has key preview on, so Enter and Escape arrive here although the list box fills the
// window. Setting Key to 0 marks the key as used, and any other key goes on to the list.
void Tstdband::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key == VK_ESCAPE) {
    Key = 0;
    SetModalResult(mrCancel);
  } else if (Key == VK_RETURN) {
    Key = 0;
    SetModalResult(mrOk);
  }
}

void Tstdband::listbandDblClick(TObject*) { SetModalResult(mrOk); }

// The order of names must be that of BandChoice::codes, since the caller uses the selected line as
// an index into the codes. A selected of -1 marks no line. The height is taken only after the list
// is filled, because it depends on the entries.
void Tstdband::showBands(const QStringList& names, int selected) {
  listband->Items()->SetText(names.join(u'\n'));
  listband->SetItemIndex(selected);
  SetClientHeight(listband->HeightForItems());
  // The title "Band" shows beside the buttons the desktop draws.
  SetClientWidth(std::max(ClientWidth(), qy::captionBarWidth(this)));
}

// Slots 1 to 100 may have gaps (null or blank), so a line's number is not its slot number; names
// and codes grow together to keep the two in step. The preselected line is read from the size
// before the name is appended: with slots "a", blank, "c" and aktband "c", codes becomes "ac" and
// preselected 1. If no slot matches, it stays -1.
BandChoice bandChoice(QChar aktband) {
  BandChoice a;
  const TContestRec& rec = qy::contestModule().AktContestRec();
  for (int i = 1; i <= 100; ++i) {
    const QChar b = rec.BandArray[i];
    if (b.isNull() || b == u' ') continue;
    if (b == aktband) a.preselected = int(a.names.size());
    a.names << oBaender->Code2BandName(b, false);
    a.codes += b;
  }
  return a;
}

TKorrekturstd::TKorrekturstd(TComponent* AOwner, std::uint8_t was, QChar aktband)
    : TvqForm(AOwner), _was(was), _aktband(aktband) {
  SetName(u"Korrekturstd"_s);
  SetCaption(u"QSO - Liste (ändern mit Eingabetaste oder Doppelklick)"_s);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(545);
  SetClientHeight(184);
  Brow = build<TvqBrowPanel>(this, u"Brow"_s, this, QRect(), alClient);
  Brow->brLayout = ebrLayoutLang;
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// Defined here rather than in the header, where TdbContest and TContestLogBrowCtrl are only
// declared: the unique_ptr members need the complete types to delete them.
TKorrekturstd::~TKorrekturstd() = default;

// The controller is built before the panel's events are connected, because the row and header
// handlers use it without a null check. It holds a plain pointer to dbContestQSO, which must
// therefore outlive it.
void TKorrekturstd::FormCreate(TObject*) {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  TdbContest& header = qy::contestModule().aktdbContestKopf();
  dbContestQSO = std::make_unique<TdbContest>(header.GetQSOTyp(), header.getRecKopf().Nummer, eTreiberSQLite);
  BrowCtrlLog = std::make_unique<TContestLogBrowCtrl>(Brow, std::uint8_t(_was + 1), dbContestQSO.get(), _aktband,
                                                      this, QChar(0));
  // The band log shows the detailed table, whose column widths the
  // header keeps.
  Brow->InitAnsichtDirekt(1u << ebrLayoutLang, ebrLayoutLang);
  Brow->events().OnBuildRow = [this](RowRec& RR) { BrowCtrlLog->DoBrowBuildRow(RR); };
  Brow->events().OnSetHeaderFooter = [this] { BrowCtrlLog->DoBrowSetHeaderFooter(); };
  Brow->events().OnBrowDoppelKlick = [this] { BrowBrowEnter(); };
  // Copies the double click handler, so it has to follow the line that sets it.
  Brow->events().OnBrowEnter = Brow->events().OnBrowDoppelKlick;
  Brow->events().OnDatensatz_Loeschen = [this] { return BrowDatensatz_Loeschen(); };
  Brow->events().OnBrowColWidths = [this](int i) { return BrowBrowColWidths(i); };

  const BandChoice choice = bandChoice(_aktband);
  auto* choiceForm = qy::createForm<Tstdband>(Application);
  choiceForm->showBands(choice.names, choice.preselected);
  const bool ok = choiceForm->ShowTransparentModal() == mrOk;
  // The selected line must be read before Free, which gives up the form and its list box.
  const int i = choiceForm->listband->ItemIndex();
  choiceForm->Free();
  // Enter without a selected line also gives mrOk, but with index -1, so the index is checked as
  // well. Leaving here keeps band null and the list uninitialised.
  if (!ok || i < 0 || i >= choice.codes.size()) return;
  band = choice.codes[i];

  // The band's contacts in the order they were made, as the log list shows
  // them: by date and time, then number.
  Brow->query().SetFDFilter(qy::SqlFragment(u"Bandcode=?"_s, {qy::codeCharText(band)}), false);
  Brow->InitBrowser(46, dbContestQSO.get(), qy::keyDatumZeit, false, TKeyStr{}, TKeyStr{}, false, this, true, false,
                    false, true);
  Brow->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  SetCaption(u"Band - Log (Ändern mit Eingabetaste oder Doppelklick)"_s);
  Brow->freeohnespalten = true;
  Brow->SetSortlistVisible(false);
  for (TControl* c : {static_cast<TControl*>(Brow->footer().eFooterSuchFeld),
                      static_cast<TControl*>(Brow->footer().ImageFooterSchnellsuche_alt),
                      static_cast<TControl*>(Brow->footer().ToolbarFooterHR)})
    if (c) c->SetVisible(false);
  if (TWinControl* c = Brow->GetDBControl()) SetActiveControl(c);
  Brow->SetAndUpdateBrowser(-1, eBrowRefLetzte, true, QString());
  // The result is kept because the column widths are later read and stored with regard to whether
  // the form was scaled.
  if (oWinskal) formskaliert = oWinskal->ScaleForm(this, true, nullptr);
  // Unlike the other data grids, the band log offers a vertical scroll bar
  // through the band's contacts.
  if (TvqBrowDBGridCtrl* view = Brow->BrowDBGridCtrl()) view->DBControl->SetScrollBars(ssBoth);
}

// Widths are stored only when a band was chosen and the detailed layout is showing, for at most
// the first 20 columns: a grid of 25 columns stores 20, one of 12 stores all 12.
void TKorrekturstd::FormDestroy(TObject*) {
  if (!band.isNull() && BrowCtrlLog && Brow->brLayout == ebrLayoutLang) {
    QList<int> widths;
    for (int i = 1; i <= std::min(Brow->GridColCount(), 20); ++i) widths << Brow->GridColWidths(i, true, formskaliert);
    TContLogAlle::speicherLogSpalten(widths, false, false, qy::contestModule().aktdbContestKopf());
  }
  // The list panel outlives this form's own part while the form is torn
  // down (it stores its layout then): it must no longer call back here.
  Brow->LoeseRueckrufe();
  // Released only after the callbacks are detached, since those handlers would otherwise reach a
  // controller that is gone.
  BrowCtrlLog.reset();
}

void TKorrekturstd::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key != VK_ESCAPE) return;
  Key = 0;
  SetModalResult(mrCancel);
}

void TKorrekturstd::BrowBrowEnter() { ContestLogStd_browAendernClick(Brow); }

// Turns an exception from the deletion into false, so none leaves the panel's callback. True says
// only that nothing was thrown.
bool TKorrekturstd::BrowDatensatz_Loeschen() {
  try {
    ContestLogStd_LoeschenPrim(Brow);
    return true;
  } catch (...) {
    return false;
  }
}

int TKorrekturstd::BrowBrowColWidths(int i) {
  TdbContest& header = qy::contestModule().aktdbContestKopf();
  // A stored width of 0 or 1 counts as never sized.
  if (TContLogAlle::gespeicherteLogSpalte(header.getRecKopf(), i) > 1)
    return qy::GetLogSpalten(i, Brow, header, formskaliert);
  // A column the operator never sized is as wide as the log list's
  // preferred width of its kind and its heading, so that the short
  // columns (Mode, UTC) are not cut by a uniform width.
  const QString head = Brow->query().FDHeader.section(u';', i - 1, i - 1).trimmed();
  // Columns count from 1 but the sections of the heading list from 0, hence i - 1. The width is
  // the larger of preferred characters and heading length, plus 2, times the character width: for
  // "Mode" with 4 preferred characters and a character width of 7, (4 + 2) * 7 = 42.
  if (BrowCtrlLog)
    for (const qy::LogListColumn& c : BrowCtrlLog->Spalten())
      if (c.name == head) return (std::max(c.optzeichen, int(head.size())) + 2) * Brow->brzBreite();
  return 0;  // the heading's width
}
