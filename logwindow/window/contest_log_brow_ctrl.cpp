// The list controller of the contacts of a contest log.

#include "logwindow/window/contest_log_brow_ctrl.h"

#include <algorithm>

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "contest/records/contest_rec.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/stored_call.h"
#include "foundation/trace/language.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logbook/search/such_regel_manager.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/hook.h"
#include "foundation/strings/vqstrings.h"
#include "settings/setups.h"
#include "storage/database/sql_conditions.h"

using namespace Qt::StringLiterals;

qy::ContestModuleAccess& qy::contestModule() { return *Hook<ContestModuleAccess>::installed(); }

TContestLogBrowCtrl::TContestLogBrowCtrl(TvqBrowPanel* Brow, std::uint8_t /*Korr*/, TdbContest* adbContestQSO,
                                         QChar /*aktband*/, TvqForm* aSkalForm, QChar which)
    : TDatenBrowCtrl(Brow, false, adbContestQSO, aSkalForm, ebrLayoutListe1),
      contesttyp(which),
      dbContestQSO(adbContestQSO) {
  columns_ = qy::logListColumns(rec(), contesttyp);
  brow->layouts().brLayoutListe1ItemHeight = 30;
  brow->events().OnCalcFields = [this](TBrowDataSet* ds) { DoBrowCalcFieldsLog(ds); };
  const bool blind = oSetups && oSetups->getLayout()->Blinde;
  const enumbrLayoutInhalt layout = blind ? ebrLayoutLang : ebrLayoutListe1;
  brow->brLayout = layout;
  brow->InitAnsichtDirekt(1u << layout, layout);
  // The bar takes 15 % of the list area's height and leaves the rest to
  // the list under it.
  InitSuche(u"Call"_s, 47, QString(), 0, 15);
  panelsuchetop->SetVisible(false);
}

TContestLogBrowCtrl::~TContestLogBrowCtrl() {
  try {
    if (qy::Hook<qy::ContestModuleAccess>::installed() && brow->brLayout == ebrLayoutLang)
      qy::speicherLogSpalten(brow, qy::contestModule().aktdbContestKopf(), false);
  } catch (...) {
  }
  brow->events().OnCalcFields = nullptr;
}

const TContestRec& TContestLogBrowCtrl::rec() const {
  return qy::contestModule().AktContestRec();
}

TdbContest& TContestLogBrowCtrl::buildrow() {
  if (!dbContestQSObuildrow)
    dbContestQSObuildrow = std::make_unique<TdbContest>(dbContestQSO->GetTyp(), dbContestQSO->GetLogNummer(),
                                                        eTreiberSQLite);
  return *dbContestQSObuildrow;
}

QString TContestLogBrowCtrl::DoBrowGetCalcField(const QString& Fieldname, TdbContest& dbContestLog,
                                                TdbContest* dbContestKopf) const {
  return qy::logListCalcField(Fieldname, dbContestLog, rec(), contesttyp, dbContestKopf);
}

void TContestLogBrowCtrl::DoBrowCalcFieldsLog(TBrowDataSet* DataSet) {
  TdbContest& q = buildrow();
  // The row being calculated names its record; the cursor stays put.
  if (!q.reloadRef(DataSet->FieldText(u"hrowID"_s).toInt())) return;
  TdbContest* header = &qy::contestModule().aktdbContestKopf();
  const QList<std::pair<QString, QString>> calcFields{
      {u"Band"_s, u"Band"_s}, {u"RSTsent"_s, u"RSTs"_s}, {u"RSTrcvd"_s, u"RSTr"_s}, {u"Pkt"_s, u"Pkt"_s},
      {u"sQr"_s, u"sQr"_s},   {u"Nr"_s, u"Nr"_s},        {u"No"_s, u"Nr"_s},        {u"RSTsent2"_s, u"RSTr"_s},
      {u"Name"_s, u"Name"_s}, {u"QTH"_s, u"QTH"_s},      {u"Freq."_s, u"Freq"_s},  {u"Date"_s, u"Datum"_s},
      {u"km"_s, u"km"_s}};
  const QStringList& calc = DataSet->CalcFields();
  for (const auto& [field, source] : calcFields)
    if (calc.contains(field)) DataSet->SetCalcValue(field, DoBrowGetCalcField(source, q, header));
  const QString names[3] = {rec().cMultiName, rec().cmulti2name, rec().cmulti3name};
  for (int n = 0; n < 3; ++n)
    if (!names[n].isEmpty() && calc.contains(names[n]))
      DataSet->SetCalcValue(names[n], DoBrowGetCalcField(u"Multi"_s + QString::number(n + 1), q, header));
}

void TContestLogBrowCtrl::DoBrowBuildRow(RowRec& RR) {
  TdbContest& q = buildrow();
  if (!q.reloadRef(RR.Ref)) return;
  RR.Row = qy::logListRow(q, rec(), contesttyp, &qy::contestModule().aktdbContestKopf());
}

void TContestLogBrowCtrl::DoBrowSetHeaderFooter() {
  QString header;
  if (brow->brLayout == ebrLayoutLang) {
    header = qy::logListHeader(rec(), contesttyp);
  } else {
    QStringList names;
    for (const qy::LogListColumn& s : columns_) names << s.name;
    header = names.join(u';');
  }
  brow->query().FDFelder = qy::logListFieldMapping();
  brow->SetHeaderFooter(header, QString());
}

int TContestLogBrowCtrl::DoBrowSortList2Key(int, TKeyStr&, TKeyStr&) { return 1; }

void TContestLogBrowCtrl::SetzeListeFeldBreiten() {
  TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
  if (!v || !v->DBControl || brow->brLayout != ebrLayoutListe1) return;
  // Worked out again whenever the panel's width or the list's font size
  // changed: widths fitted to the narrow panel of a window not shown yet
  // would clip the columns, and a larger font (the size buttons) needs
  // wider ones.
  const int panelWidth = v->DBControl->PanelWidth();
  const int charWidth = v->DBControl->Canvas()->TextWidth(u"X"_s);
  if (!fields_.empty() && panelWidth == fieldsPanelWidth_ && charWidth == fieldsCharWidth_ && !textOutgrew_) return;
  fieldsPanelWidth_ = panelWidth;
  fieldsCharWidth_ = charWidth;
  textOutgrew_ = false;
  textChars_.resize(std::size_t(columns_.size()));
  fields_.clear();
  QStringList captions;
  for (qsizetype i = 0; i < columns_.size(); ++i) {
    const qy::LogListColumn& s = columns_[i];
    qy::browser::ListField f;
    f.minZeichen = std::max(s.minZeichen, textChars_[std::size_t(i)]);
    f.optzeichen = std::max(s.optzeichen, f.minZeichen);
    fields_.push_back(f);
    captions << s.name;
  }
  const int start = SkalForm ? SkalForm->Wert2ScreenX(5, eFontFaktorNo) : 5;
  v->BerechneDBListeFeldBreiten(fields_, captions, start, gap_);
  // Columns that do not fit at their minimum widths run past the right
  // edge and the list pages sideways; a panel grown wide enough pages back.
  v->paging().breiteSpalten = true;
  v->paging().Alltextwidth = start;
  for (const qy::browser::ListField& f : fields_) v->paging().Alltextwidth += f.aktwidth + gap_;
  v->paging().linksstart = std::clamp(v->DBControl->ClientWidth() - v->paging().Alltextwidth, v->paging().linksstart, 0);
  v->SetLinksRechtsVisible();
}

void TContestLogBrowCtrl::OnDrawDBListeUeberschrift() { SetzeListeFeldBreiten(); }

void TContestLogBrowCtrl::OnDrawDBListePanel(TDBCtrlGrid*, int index) {
  TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
  if (!v || fields_.size() != std::size_t(columns_.size())) return;
  int aref = 0;
  if (!v->PaintPanelBeginnen(index, aref)) return;
  TdbContest& q = buildrow();
  if (!q.reloadRef(aref)) return;
  TdbContest* header = &qy::contestModule().aktdbContestKopf();
  const bool callBold = oSetups && oSetups->getWeitere()->Callfett;
  // The painter is shifted by the sideways paging; the last column reaches
  // at least to the panel's visible right edge.
  int left = SkalForm ? SkalForm->Wert2ScreenX(5, eFontFaktorNo) : 5;
  TCanvas* canvas = v->DBControl->Canvas();
  const int charWidth = std::max(canvas->TextWidth(u"X"_s), 1);
  for (qsizetype i = 0; i < columns_.size(); ++i) {
    const qy::LogListColumn& s = columns_[i];
    const bool last = i + 1 == columns_.size();
    int width = fields_[std::size_t(i)].aktwidth + gap_;
    if (last) width = std::max(width, s.rightAligned ? 80 : v->DBControl->PanelWidth() - v->paging().linksstart - left);
    const QString text = qy::logListCell(s.kind, q, rec(), contesttyp, header);
    if (s.wholeText && !last) {
      // A column holds a text of its width in characters whole. It is
      // fitted anew only for more characters than it was fitted to, so
      // a text measured a little wider than its characters (another
      // style on the canvas) cannot have the list repainted for ever.
      const int textWidth = canvas->TextWidth(text.trimmed());
      const int need = (textWidth + charWidth - 1) / charWidth;
      int& chars = textChars_[std::size_t(i)];
      chars = std::max(chars, need);
      const qy::browser::ListField& field = fields_[std::size_t(i)];
      if (textWidth > field.aktwidth && need > field.minZeichen) textOutgrew_ = true;
    }
    v->DoText(text, left, 100, width, callBold && s.kind == qy::listKind::call, false, 0, s.rightAligned, s.mittig);
  }
  // The rows painted before with the narrower column are painted again.
  if (textOutgrew_) v->DBControl->Invalidate();
}

void TContestLogBrowCtrl::OnDrawDBListeColors() { TDatenBrowCtrl::OnDrawDBListeColors(); }

void TContestLogBrowCtrl::SucheMitRegelManager(TvqSuchRegelManager* mgr, bool) {
  qy::SqlFragment filter;
  std::int32_t limit = 0;
  const QString text = mgr->GetSuchbegriff();
  // The calls searched for are marked in the call column; a search that
  // only chooses rows ("letzte 2 QSOs") marks nothing in them.
  QStringList calls;
  if (!text.trimmed().isEmpty()) {
    mgr->ResetFelder();
    mgr->AddFeld(0, u"Call"_s, eMatchBeginntMit, eStrCall, false, QString(), false);
    filter = mgr->execute(u"Call,Rufzeichen,QSO,QSOs"_s, limit, brow->query().GetFDFilter().text);
    calls = mgr->searchedValues(u"Call"_s);
    // A text the search does not take for a call ("DL_1") is the beginning
    // of a call as typed, its "_" a character; it never shows the whole log.
    // A text that only chooses rows ("letzte 2 QSOs", "alle QSOs") shows
    // those rows.
    if ((filter.isEmpty() && !mgr->rowsChosen()) || filter.text.contains(u"( OR )"_s)) {
      filter = qy::columnBeginsWith(u"UCASE(Call)"_s, qy::storedCall(oStrings->AnsiUpperCase(text.trimmed())));
      calls = {text.trimmed()};
    }
  }
  brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
  brow->query().SetFDFilter(filter, true);
  brow->query().SetFDLimit(limit);
  brow->texts().SuchmarkierungSpalte = u"Call"_s;
  brow->SetAndUpdateBrowser(-1, eBrowRefNone, true, calls.join(u' '));
}
