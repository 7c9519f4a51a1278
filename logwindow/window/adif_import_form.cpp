// The dialog of the ADIF import and its controller.

#include "logwindow/window/adif_import_form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/page_control.h"

using namespace Qt::StringLiterals;
using qy::build;

namespace {

// The type of the facade's current contest, whose rule record the import
// reads into.
QChar currentContestType() {
  return QChar(char16_t(std::uint8_t(qy::Hook<qy::ContestModuleAccess>::installed()->aktdbContestKopf().getRecKopf().typ)));
}

}  // namespace

TContestAdifimportCtrl::TContestAdifimportCtrl(TComponent* aowner_, const TContestRec& ContestRec)
    : qy::AdifImportFile(ContestRec, currentContestType()), aowner(aowner_) {}

void TContestAdifimportCtrl::RecVorbereiten(TContestAdifimportCtrlRec& R) const {
  R = TContestAdifimportCtrlRec();
  // The fields beyond the eight fixed ones, those that read the fields of
  // a part's kind (STATE for a state) last.
  R.rechtszusatz_ts = fieldNames().mid(8);
  R.btndatei_v = qy::Hook<qy::ContestModuleAccess>::installed()->ImportDateiname().isEmpty();
}

void TContestAdifimportCtrl::RecUebernehmen(const TContestAdifimportCtrlRec& R) {
  modebandcheck = R.modebandcheck_b;
  datumzeitcheck = R.datumzeitcheck_b;
  tsadiffelder = R.listerechts_ts;
}

void TContestAdifimportCtrl::RecFreigeben(TContestAdifimportCtrlRec& R) {
  R.rechtszusatz_ts.clear();
  R.listerechts_ts.clear();
}

bool TContestAdifimportCtrl::Execute() {
  auto* form = new TContestAdifimportForm(aowner, this);
  TContestAdifimportCtrlRec R;
  bool ok = false;
  try {
    RecVorbereiten(R);
    form->DatenInForm(R);
    if (form->ShowTransparentModal() == mrOk) {
      form->DatenAusForm(R);
      RecUebernehmen(R);
      ok = tsadifdatei.has_value();
    }
  } catch (...) {
    // A failure inside the dialog ends it without an import.
    ok = false;
  }
  RecFreigeben(R);
  form->Free();
  return ok;
}

TContestAdifimportForm::TContestAdifimportForm(TComponent* aowner, TContestAdifimportCtrl* Ctrl_)
    : TvqForm(aowner), Ctrl(Ctrl_) {
  SetName(u"ContestAdifimportForm"_s);
  SetCaption(u"ADIF-Import"_s);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  SetClientWidth(521);
  SetClientHeight(426);

  Label2 = build<TLabel>(this, u"Label2"_s, this, {10, 10, 0, 0},
                         u"Mit dieser Funktion können ADIF-Dateien anderer Logbücher eingelesen werden."_s);
  btndatei = build<TvqBitBtn>(this, u"btndatei"_s, this, {10, 34, 160, 26}, u"ADIF-Datei auswählen"_s);
  ldatei = build<TLabel>(this, u"ldatei"_s, this, {180, 40, 0, 0});
  PageControl1 = build<TPageControl>(this, u"PageControl1"_s, this, {10, 70, 501, 280});
  TabSheet1 = new TTabSheet(this);
  TabSheet1->SetName(u"TabSheet1"_s);
  TabSheet1->SetPageControl(PageControl1);
  TabSheet1->SetCaption(u"Feldzuordnung"_s);
  Label1 = build<TLabel>(this, u"Label1"_s, TabSheet1, {8, 6, 476, 32});
  Label1->SetAutoSize(false);
  Label1->SetWordWrap(true);
  Label1->SetCaption(u"Ziehen Sie mit der Maus die gewünschten Einträge aus der linken in die rechte Liste."_s);
  Label3 = build<TLabel>(this, u"Label3"_s, TabSheet1, {8, 40, 0, 0}, u"Felder der ADIF-Datei"_s);
  Label4 = build<TLabel>(this, u"Label4"_s, TabSheet1, {252, 40, 0, 0}, u"Felder im Log"_s);
  ListeLinks = build<TListBox>(this, u"ListeLinks"_s, TabSheet1, {8, 58, 232, 186});
  ListeRechtsLB = build<TListBox>(this, u"ListeRechtsLB"_s, TabSheet1, {252, 58, 232, 186});
  ListeRechtsLB->Items()->Assign(
      {u"CALL"_s, u"QSO_DATE"_s, u"TIME_ON"_s, u"RST_SENT"_s, u"RST_RCVD"_s, u"BAND"_s, u"FREQ"_s, u"MODE"_s});
  checkkeincheckModeBand =
      build<TvqCheckBox>(this, u"checkkeincheckModeBand"_s, this, {10, 362, 250, 20}, u"Mode/Band-Überprüfung"_s);
  checkkeincheckDatumZeit =
      build<TvqCheckBox>(this, u"checkkeincheckDatumZeit"_s, this, {10, 390, 250, 20}, u"Datum/Zeit-Überprüfung"_s);
  btnimportstart = build<TvqBitBtn>(this, u"btnimportstart"_s, this, {326, 386, 90, 28}, u"Start"_s);
  btnimportstart->SetDefault(true);
  btnimportstart->SetModalResult(mrOk);
  btnimportstart->SetEnabled(false);
  BitBtn1 = build<TvqBitBtn>(this, u"BitBtn1"_s, this, {421, 386, 90, 28}, u"Abbruch"_s);
  BitBtn1->SetCancel(true);
  BitBtn1->SetModalResult(mrCancel);
  // Without a picture a flat button reads as a bare text beside the check
  // boxes: the form's buttons show their edges.
  for (TvqBitBtn* button : {btndatei, btnimportstart, BitBtn1}) button->SetvqnichtFlat(true);

  btndatei->OnClick = [this](TObject*) { btndateiClick(); };
  // A tag is dragged from the left list onto a field; an assignment is
  // taken back by dragging it from the right list onto the left.
  letDrag(ListeLinks, ListeRechtsLB, [this](int X, int Y) {
    if (ListeRechtsLBDragOver()) ListeRechtsLBDragDrop(ListeLinks, X, Y);
  });
  letDrag(ListeRechtsLB, ListeLinks, [this](int, int) { takeBack(ListeRechtsLB); });
  OnCreate = [this](TObject*) { FormCreate(); };
}

void TContestAdifimportForm::letDrag(TListBox* from, TListBox* onto, const std::function<void(int X, int Y)>& drop) {
  // A press takes up the item under it, which stays selected while the
  // button is held; the release over the other list drops it there (the
  // list pressed holds the mouse meanwhile, so the release comes to it).
  from->SetDragMode(dmAutomatic);
  from->OnMouseDown = [this, from](TObject*, TMouseButton button, TShiftState, int x, int y) {
    dragging_ = button == mbLeft && from->ItemAtPos(QPoint(x, y), true) >= 0 ? from : nullptr;
  };
  from->OnMouseUp = [this, from, onto, drop](TObject*, TMouseButton, TShiftState, int x, int y) {
    if (std::exchange(dragging_, nullptr) != from) return;
    const QPoint p = onto->ScreenToClient(from->ClientToScreen(QPoint(x, y)));
    if (onto->ClientRect().contains(p)) drop(p.x(), p.y());
  };
}

void TContestAdifimportForm::FormCreate() {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, true, nullptr);
}

void TContestAdifimportForm::showLists(const QStringList& leftList, const QStringList* rightList) {
  ListeLinks->Items()->Assign(leftList);
  if (rightList) ListeRechtsLB->Items()->Assign(*rightList);
  showEntriesWhole();
}

void TContestAdifimportForm::showEntriesWhole() {
  const QFontMetrics metrics(ListeRechtsLB->Font()->qfont());
  int widest = 0;
  for (const TListBox* list : {ListeLinks, ListeRechtsLB})
    for (const QString& entry : list->Items()->toStringList())
      widest = std::max(widest, metrics.horizontalAdvance(entry));
  // The list's frame and the item's margins on both sides, and a scroll
  // bar beside the items.
  constexpr int margins = 16;
  const int needed = widest + margins + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int grow = needed - ListeRechtsLB->Width();
  if (grow <= 0) return;
  ListeLinks->SetWidth(ListeLinks->Width() + grow);
  ListeRechtsLB->SetBounds(ListeRechtsLB->Left() + grow, ListeRechtsLB->Top(), ListeRechtsLB->Width() + grow,
                           ListeRechtsLB->Height());
  Label4->SetLeft(Label4->Left() + grow);
  Label1->SetWidth(Label1->Width() + 2 * grow);
  PageControl1->SetWidth(PageControl1->Width() + 2 * grow);
  for (TControl* button : {static_cast<TControl*>(btnimportstart), static_cast<TControl*>(BitBtn1)})
    button->SetLeft(button->Left() + 2 * grow);
  SetClientWidth(ClientWidth() + 2 * grow);
}

void TContestAdifimportForm::DatenInForm(const TContestAdifimportCtrlRec& R) {
  for (const QString& field : R.rechtszusatz_ts) {
    const QStringList listed = ListeRechtsLB->Items()->toStringList();
    if (!listed.contains(field, Qt::CaseInsensitive)) ListeRechtsLB->Items()->Add(field);
  }
  showEntriesWhole();
  btndatei->SetVisible(R.btndatei_v);
  if (R.btndatei_v) return;
  // A file preset by the import of a log file is read at once.
  const QString file = qy::Hook<qy::ContestModuleAccess>::installed()->ImportDateiname();
  QStringList leftList, rightList = ListeRechtsLB->Items()->toStringList();
  Ctrl->LadeListeLinks(file, leftList, rightList);
  showFile(file);
  showLists(leftList, &rightList);
}

void TContestAdifimportForm::showFile(const QString& file) {
  // The file's name; where it lies, a folder of the system's temporary
  // files as often as not, is its hint.
  ldatei->SetCaption(QFileInfo(file).fileName());
  ldatei->SetHint(QDir::toNativeSeparators(file));
  ldatei->SetShowHint(true);
}

void TContestAdifimportForm::DatenAusForm(TContestAdifimportCtrlRec& R) const {
  R.modebandcheck_b = checkkeincheckModeBand->Checked();
  R.datumzeitcheck_b = checkkeincheckDatumZeit->Checked();
  R.listerechts_ts = ListeRechtsLB->Items()->toStringList();
}

void TContestAdifimportForm::btndateiClick() {
  QString file;
  // The pattern in both cases: the file dialog may tell letter case apart.
  if (!oFileBaseSS->OpenSaveFileDialog(this, u"adi"_s, u"ADIF-Datei (*.adi, *.adif)|*.adi;*.ADI;*.adif;*.ADIF"_s,
                                       QString(), QString(), file, true))
    return;
  QStringList leftList, rightList;
  const bool assigned = Ctrl->LadeListeLinks(file, leftList, rightList);
  showFile(file);
  // A file that was not read (missing, or refused with its reason) has no
  // records to start and no fields to tell about.
  const bool read = Ctrl->tsadifdatei.has_value();
  if (!read) btnimportstart->SetEnabled(false);
  if (assigned) btnimportstart->SetEnabled(true);
  showLists(leftList, assigned ? &rightList : nullptr);
  if (read && leftList.isEmpty())
    oMessages->vqHinweis(u"Conteste"_s, u"Import"_s, u"Alle Felder zugeordnet"_s, false);
}

void TContestAdifimportForm::ListeRechtsLBDragDrop(TObject* Source, int X, int Y) {
  if (Source != ListeLinks) return;
  const int target = ListeRechtsLB->ItemAtPos(QPoint(X, Y), true);
  const int tag = ListeLinks->ItemIndex();
  if (target < 0 || tag < 0) return;
  const QString entry = ListeRechtsLB->Items()->Strings(target);
  if (entry.contains(u'(')) return;
  ListeRechtsLB->Items()->SetStrings(target, entry + u" ("_s + ListeLinks->Items()->Strings(tag) + u')');
  btnimportstart->SetEnabled(true);
  ListeLinks->Items()->Delete(tag);
  showEntriesWhole();
}

void TContestAdifimportForm::takeBack(TObject* Source) {
  if (Source != ListeRechtsLB) return;
  const int target = ListeRechtsLB->ItemIndex();
  const QString entry = target >= 0 ? ListeRechtsLB->Items()->Strings(target) : QString();
  const qsizetype open = entry.lastIndexOf(u" ("_s);
  if (open < 0 || !entry.endsWith(u')')) return;
  const QString tag = entry.mid(open + 2).chopped(1);
  ListeRechtsLB->Items()->SetStrings(target, entry.left(open));
  if (!ListeLinks->Items()->toStringList().contains(tag)) ListeLinks->Items()->Add(tag);
  ListeLinks->SetItemIndex(ListeLinks->Items()->IndexOf(tag));
}
