/*
 * Wires the main window's controls to handlers and runs its life from start to teardown.
 * FormCreate brings up the database, then the TContestBrowCtrl that binds the list, and lays out
 * the window around both. Buttons, list events and keys meet in a few handlers, which let the
 * controller create, change, open or delete a log and then set Brow to the right record. Window
 * and controller share the contest module's header tables and contest record, which the controller
 * creates and frees. PreFormDestroy undoes the start and may run twice, from the close query and
 * from the destructor.
 */
#include "mainwindow/contestbrow/contest_brow.h"

#include <QFileInfo>

#include "browser/panel/vqbrow_panel.h"
#include "contest/rules/contest_fkt.h"
#include "controls/bildressourcen.h"
#include "controls/bildressourcen_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpaintscrollbox.h"
#include "controls/panels/vqpanel.h"
#include "controls/vqgrafik.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/trace/language.h"
#include "foundation/trace/protokoll.h"
#include "layout/form_colouring.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "mainwindow/contestbrow/contest_brow_ctrl.h"
#include "mainwindow/contestbrow/contest_module.h"
#include "mainwindow/contestbrow/help_page.h"
#include "mainwindow/windows/update_buttons_binding.h"
#include "platform/widgets/application.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/row_list.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/virtual_image.h"
#include "settings/setups.h"
#include "storage/table/dbfkt.h"

using namespace Qt::StringLiterals;

namespace {

// The hook's pointer is used unchecked, so a contest module must be installed before a method that
// calls this runs.
qy::ContestModule& modul() { return *qy::Hook<qy::ContestModule>::installed(); }

constexpr int kHilfeKontextHauptfenster = 310110018;

}  // namespace

// baueFormular comes first, because the control pointers are null until the design has been built
// and the handlers below are hung on those controls. The database and the list wait for
// FormCreate.
TContestBrow::TContestBrow(TComponent* AOwner) : TvqForm(AOwner) {
  baueFormular();
  OnCreate = [this](TObject*) { FormCreate(); };
  OnShow = [this](TObject*) {
    // The window named by VonForm is only hidden here; PreFormDestroy shows it again and clears
    // the pointer.
    if (VonForm) VonForm->Hide();
    DoOnFormShow();
  };
  OnCloseQuery = [this](TObject* s, bool& CanClose) { FormCloseQuery(s, CanClose); };
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  pFormContestBrow->OnResize = [this](TObject* s) { pFormContestBrowResize(s); };
  btnNeuqy4->OnClick = [this](TObject* s) { btnNeuqy3Click(s); };
  btninfo->OnClick = [this](TObject* s) { btnNeuqy3Click(s); };
  btnAendernQy4->OnClick = [this](TObject* s) { btnAendernQy3Click(s); };
  btnLoeschenQy4->OnClick = [this](TObject* s) { btnLoeschenQy4Click(s); };
  btnImport->OnClick = [this](TObject* s) { btnImportClick(s); };
  btnimportstfcabrillo->OnClick = [this](TObject* s) { btnimportstfcabrilloClick(s); };
  btnHilfeQy4->OnClick = [this](TObject*) { HilfeAnzeigen(1); };
  btnendeQy4->OnClick = [this](TObject*) { Close(); };
  MenueBeenden->OnClick = [this](TObject*) { Close(); };
  MenueBeenden->OnMouseMove = [this](TObject* s, TShiftState, int, int) { qy::MenueBeendenMouseMove(s, this); };
  lCopyright->OnClick = [](TObject*) { oContestFkt->AufrufInternet(); };
  btnweitereProgs->OnClick = [](TObject*) { oContestFkt->InfoFensterProgramme(); };
  qy::bindUpdateButtons(btncallupdate, btnprefixupdate);
  pHistory->OnResize = [this](TObject* s) { pHistoryResize(s); };
  pTitelContest->OnResize = [this](TObject*) { fitTitle(pTitelContest, lTitelContest, imgTitelContest); };
  pTitelHistory->OnResize = [this](TObject*) { fitTitle(pTitelHistory, lTitelHistory, imgTitelHistory); };
  // Fills the list's area in the colour of pHistory, read at each drawing, so the part without
  // lines matches its panel even after a colour change.
  ControlListHistory->OnBeforeDrawItems = [this](TCanvas* c, const QRect& r) {
    c->Brush()->SetColor(pHistory->Color());
    c->FillRect(r);
  };
  ControlListHistory->OnDrawItem = [this](TCanvas* c, int i, const QRect& r, bool selected, bool) {
    ControlListHistoryDrawItem(c, i, r, selected);
  };
  ControlListHistory->OnItemClick = [this](int i) { ControlListHistoryItemClick(i); };
  // Opening the current log: a double click or Enter in the list, when the
  // list stands on a record.
  Brow->events().OnBrowDoppelKlick = [this] {
    if (aktuelleRef() != 0) btnAendernQy3Click(nullptr);
  };
  // Enter takes over the handler assigned just above, so this line has to stay behind that
  // assignment.
  Brow->events().OnBrowEnter = Brow->events().OnBrowDoppelKlick;
  // The list's own delete removes the whole log as the delete button does,
  // after the rule object's two questions alone.
  Brow->events().OnDatensatz_Loeschen = [this] {
    btnLoeschenQy4Click(nullptr);
    return true;
  };
}

// After a normal close PreFormDestroy has already run and finds nothing left to do. The call here
// covers a window freed without a close query, such as after a failed database start.
TContestBrow::~TContestBrow() { PreFormDestroy(); }

// Works in a fixed order: scaling and picture resources, database, controller, captions and
// colours, button bar, smallest width. Later steps measure what earlier ones set, so a new caption
// or button belongs before the layout calls.
void TContestBrow::FormCreate() {
  qy::traceLine(u"TContestBrow.FormCreate in"_s);
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  // Stays set while the window is being put together and is cleared near the end, once the layout
  // is complete.
  Brow->resizing().keinresize = true;
  oLayout->FormQy4(this, false, true, true, nullptr);
  if (!oFormBildressourcen) new TFormBildressourcen(this);
  if (!oFormBildressourcenContest) new TFormBildressourcenContest(Application, TContestFkt::ListeBildNamen());
  if (oProgrammFkt) oProgrammFkt->setHauptSkalForm(this);

  QString caption;
  // Fills lcopyrightcaption as well, which goes into lCopyright further down, after
  // SetzeFormLayout has handled that label.
  oContestFkt->InitTypCaptionTitelImg(ContestTyp_, caption, lcopyrightcaption);
  ZeigeContestLinks(ContestTyp_, false);
  SetColor(oSetups->getLayout()->Hintergrund_gc);

  // The steps below read tables, so a failed start ends here with ContestBrowCtrl still null.
  // Methods that can run in that state have to test the pointer, as PreFormDestroy and FormKeyDown
  // do.
  if (!oDBFkt->Initialisiere_Datenbanken()) {
    datenbankGestartet_ = false;
    return;
  }
  lCall->SetCaption(QString());
  lUtils->SetCaption(TextDeutschEnglisch(u"für"_s, u"FOR"_s));
  for (TLabel* l : {lUtils, lCall}) {
    l->SetCaption(QString());
    l->SetWidth(0);
  }
  SetBounds(0, 0, Width(), Height());
  MenueBeenden->SetCaption(TextDeutschEnglisch(u"    Beenden"_s, u"    Finish"_s));
  btnKopieqy4->SetVisible(false);
  SetColor(oSetups->HintergrundColor_gc(false));

  // Creates the module's header tables and binds them to Brow, so AktContestRec and
  // aktdbContestKopf may be used from here on. The controller sets a type filter only for types
  // above 1; with ContestTyp_ at its default of 0 the list starts with the logs of all contests.
  ContestBrowCtrl = TContestBrowCtrl::Init(Brow, ContestTyp_, this, GetSkalForm());
  ContestBrowCtrl->UpdateBrow();
  Brow->SetSortlistItemIndex(1);
  // The controller calls this at the end of each search, when the current record may have changed,
  // so that the buttons follow it.
  ContestBrowCtrl->DoNachBtnSuche = [this](TObject* s) { DoNachBtnSuche(s); };

  lAktualisierenTitel->SetCaption(modul().AktContestRec.imgtitelcaption);
  lAktualisierenTitel->SetCaption(u"Contest-Logs"_s);
  SetzeFormLayout(this, Image2, lCopyright, nullptr);

  // With a search field in its footer the keys go to the list.
  if (TWinControl* feld = Brow->footer().eFooterSuchFeld; feld && feld->CanFocus())
    if (TWinControl* data = oSetups->ControlweicheFuerQY7(Brow)) SetActiveControl(data);
  oLayout->BrowserQy4(Brow);
  Brow->SetSortlistVisible(false);

  pFormContestBrow->SetColor(oSetups->HintergrundColor_gc(false));
  panelContestTitel->SetVisible(true);
  panelContestTitel->SetAlign(alTop);
  for (TControl* c : std::initializer_list<TControl*>{imgtitelsseparat, lworked, PanelDXOben}) c->SetVisible(false);
  btnendeQy4->SetvqKindQy5(bkGHome);
  btnendeQy4->SetVisible(false);
  btninfo->SetVisible(true);
  btnAendernQy4->SetCaption(u"Contest-Log öffnen"_s);
  btnNeuqy4->SetCaption(u"Neu"_s);
  // The new captions take the width they need on one line.
  for (TvqBitBtn* b : {btnAendernQy4, btnNeuqy4}) b->SetvqautoWidth(b->vqautoWidth());

  oLayout->pageSwitch().AnpassungLayoutBrow(this, pFormContestBrow, panelContest, panelContestTitel, PanelUnten, Brow,
                                            gradientTiteloben, gradientTitelunten, bevelunten, bevelunten2,
                                            lAktualisierenTitel, nullptr, panelbuttonsQy4, 0, nullptr, nullptr, nullptr,
                                            nullptr, false, true, false, 0);
  lastgradientlabel = lAktualisierenTitel;
  // Only ever widens the button: a width from the layout above that exceeds the 50 scaled units
  // stays as it is.
  btnAendernQy4->SetWidth(std::max(btnAendernQy4->Width(), Wert2ScreenX(50, eFontFaktorWidth)));

  // On an empty list the reference is 0, and the left panel keeps what was shown for ContestTyp_
  // before the database start.
  if (aktuelleRef() != 0) ZeigeContestLinks(aktuellerTyp(), true);

  panelbuttonsQy4->SetLeft(Wert2ScreenX(30, eFontFaktorWidth));
  panelbuttonsQy4->SetVisible(true);
  oLayout->AnpassungButtonsQy5(panelbuttonsQy4, this);
  // The footer, the button bar and the hints below it, is painted in the
  // shade of the background on which the readable colour of its buttons
  // and the yellow hint read.
  const TColor fuss = qy::readableBackground(PanelUnten->Color(), clYellow);
  for (TvqPaintPanel* p : {PanelUnten, panelbuttonsQy4}) p->SetColor(fuss);
  for (TLabel* hinweis : {lhinweisupdate, lhinweisupdate2}) {
    // A transparent label would not paint its own colour. Opaque and in the footer's shade, it
    // gives the font colour chosen below a known background.
    hinweis->SetTransparent(false);
    hinweis->SetColor(fuss);
  }
  lhinweisupdate->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(fuss, 0));
  // Has to follow the recolouring of panelbuttonsQy4, because the font colour is worked out from
  // the bar's current colour.
  SetzeSchalterSchriftfarbe();

  PanelDXOben->SetVisible(false);
  lCopyright->SetCaption(lcopyrightcaption);
  lhinweisupdate->SetCaption(
      u"Informieren Sie sich vor dem Contestzeitpunkt über aktualisierte Versionen dieses Programms auf dem "
      u"Internetportal"_s +
      // The address takes a line of its own: broken after "https://" it
      // could not be read.
      u"\n"_s + oSetups->DomainHTTPS(true, false));
  for (TControl* c : std::initializer_list<TControl*>{btnweitereProgs, btnprefixupdate, btncallupdate,
                                                       lhinweisupdate, lhinweisupdate2})
    c->SetVisible(true);

  // The flags are set before the bar is laid out. SetzeKleinsteBreite later keeps the window wide
  // enough for the buttons marked wichtig, not for those marked unwichtig.
  for (TvqBitBtn* b : {btnLoeschenQy4, btnendeQy4, btnImport, btninfo, btnHilfeQy4}) b->unwichtig = true;
  for (TvqBitBtn* b : {btnAendernQy4, btnNeuqy4}) b->wichtig = true;
  oLayout->pageSwitch().AnpassunglayoutSeitenschalterQY7(this, panelbuttonsQy4, bevelunten, bevelunten2, btninfo,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         panelbuttonsrechtsQy4, nullptr, nullptr, 1, true);
  btnHilfeQy4->SetVisible(false);
  // Without the help button the bar's rows may change.
  oLayout->pageSwitch().UpdateSeitenschalterQY7(panelbuttonsQy4);
  // Measured only now, with the captions, widths and visible buttons of the bar settled; a change
  // to them further down would leave the smallest width out of date.
  SetzeKleinsteBreite();

  for (TvqPaintPanel* p : {pHistory, pTitelContest, pTitelHistory, pBildContest, panellinks, panellinksinner})
    p->Muster = ePaintPSeiten;
  scrollboxlinks->SetMuster(ePaintPSeiten);
  if (oFormBildressourcenContest)
    for (TVirtualImage* i : {imgTitelContest, imgTitelHistory})
      i->SetImageCollection(oFormBildressourcenContest->ImageCollection1);

  oLayout->styleweg(this);
  Brow->resizing().keinresize = false;

  // The first start: the operator sets up a first contest log at once,
  // with the window finished behind the questions (shown before its bar
  // and list were laid out, it showed cut heads and white buttons on
  // white). A session that has ended asks nothing: the program closes.
  if (modul().aktdbContestKopf->UsedRecs() == 0 && !Application->SessionEnding()) {
    Show();
    Application->ProcessMessages();
    btnNeuqy4->Click();
  }
  qy::traceLine(u"TContestBrow.FormCreate out"_s);
  Protokoll(u"TContestBrow.FormCreate out"_s);
}

void TContestBrow::SetzeSchalterSchriftfarbe() {
  const TColor farbe = oGrafik->GetColorSchwarzWeiss_gc(panelbuttonsQy4->Color(), 0);
  for (TvqBitBtn* b : {btnHilfeQy4, btnNeuqy4, btnendeQy4, btnKopieqy4, btnLoeschenQy4, btnAendernQy4, btnImport,
                       btninfo})
    b->Font()->SetColor(farbe);
}

// PBrowser is null before the controller has bound the list and again after it has let go of it,
// hence the tests before GetRef. Callers treat 0 as "no record" and do nothing.
int TContestBrow::aktuelleRef() {
  int ref = 0;
  return Brow && Brow->PBrowser && Brow->GetRef(ref) ? ref : 0;
}

// Reads the record loaded in the shared header table, so callers check aktuelleRef() first. The
// step through unsigned char keeps bytes above 127 intact: 0xE4 in a signed char is -28 and would
// widen to 0xFFE4 instead of 0x00E4.
QChar TContestBrow::aktuellerTyp() {
  TdbContest* kopf = modul().aktdbContestKopf.get();
  return kopf ? QChar(char16_t(static_cast<unsigned char>(kopf->getRecKopf().typ))) : QChar();
}

// Needs the header table and therefore a finished controller start. The module's contest record is
// set up before the controller is told, and the controller rebinds the list only if the type
// differs from its own. Type 1, used by ZeigealleConteste, leaves the key range without bounds; a
// higher type limits it to that contest.
void TContestBrow::SetContestTyp(QChar c) {
  ContestTyp_ = c;
  ZeigeContestLinks(c, false);
  qy::ContestModule& m = modul();
  oContestFkt->InitContestRec(m.AktContestRec, *m.aktdbContestKopf, c, false, 1);
  lAktualisierenTitel->SetCaption(m.AktContestRec.imgtitelcaption);
  lAktualisierenTitel->SetCaption(u"Contest-Logs"_s);
  if (ContestBrowCtrl) ContestBrowCtrl->ResetContestTyp(c);
}

void TContestBrow::DoNachBtnSuche(TObject*) { AktualisiereSchalter(); }

void TContestBrow::DoOnFormShow() {
  pFormContestBrowResize(nullptr);
  UnterdrueckeFlackern(false);
}

// A null Sender, as passed by the import, makes Neu skip its notices about the program version and
// the contest. Neu returns the new log's reference, or a value not above 0 if none was set up.
void TContestBrow::btnNeuqy3Click(TObject* Sender) {
  const int ref = ContestBrowCtrl->Neu(Sender != nullptr);
  Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, QString());
  // With a new log the list is placed exactly on it before Start opens the log window, so the
  // operator finds it current on return.
  if (ref > 0) {
    Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
    ContestBrowCtrl->Start(ref, true);
  } else {
    // Without a new log an empty condition removes the list's filter, and the type goes back to
    // all contests.
    Brow->query().SetFDFilter(qy::SqlFragment(), false);
    ZeigealleConteste();
  }
}

void TContestBrow::btnAendernQy3Click(TObject*) {
  const bool frei = Brow->freeohnespalten;
  // Switched off only while the column layout is written, then given back its former value. The
  // layout is saved even when the list has no current record.
  Brow->freeohnespalten = false;
  Protokoll(Brow->columnLayout().speicher_in_registry());
  Brow->freeohnespalten = frei;
  // Held in a local, because Aendern reloads the shared header table and the list is afterwards
  // set back to exactly this log, confirmed or not. Only a confirmed configuration goes on to open
  // the log.
  const int ref = aktuelleRef();
  if (ref == 0) return;
  const bool bestaetigt = ContestBrowCtrl->Aendern(ref);
  Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
  if (bestaetigt) ContestBrowCtrl->Start(ref, false);
}

// The list, the number of hits and the buttons are refreshed whatever Loesche returns, so they are
// also brought up to date when the deletion was declined.
void TContestBrow::btnLoeschenQy4Click(TObject*) {
  const int ref = aktuelleRef();
  if (ref == 0) return;
  ContestBrowCtrl->Loesche(ref);
  // Key 3 is the order by internal number, the controller's kKeyNummer; the two must stay equal.
  // In that order the list goes to its last record after a deletion.
  if (Brow->GetCurrentKeyNr() == 3)
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, QString());
  else
    Brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, QString());
  ContestBrowCtrl->ZeigeTrefferzahl();
  AktualisiereSchalter();
}

void TContestBrow::btnImportClick(TObject*) {
  oMessages->vqWeiter(u"Import"_s, u"Import von QSO-Dateien"_s,
                      u"Mit dieser Funktionen können ADIF-, STF-, Cabrillo- und EDI-Dateien als Contestlog "
                      u"übernommen werden.\r\nIm folgenden Dialog ist die Importdatei auszuwählen."_s,
                      false);
  btnimportstfcabrillo->Click();
}

void TContestBrow::btnimportstfcabrilloClick(TObject*) {
  // Pairs of label and pattern are divided by "|", several patterns within one entry by ";". A
  // further file type needs an entry of its own and its pattern in the first, combined one.
  const QString filter = u"alle Dateien (*.adi,*.cbr,*.edi,*.stf)|*.adi;*.cbr;*.edi;*.stf|"
                         u"ADIF-Dateien (*.adi)|*.adi|Cabrillo-Dateien (*.cbr)|*.cbr|"
                         u"EDI-Dateien (*.edi)|*.edi|STF-Dateien (*.stf)|*.stf|"_s;
  QString ordner, name;
  const QString datei = oFileBaseSS->HoleDateinameDlg(u"Importdatei"_s, QString(), filter, QString(), ordner, name);
  // An empty name, a folder or a file that does not exist ends the import without a message and
  // leaves an earlier ImportDateiname as it was.
  if (datei.isEmpty() || !QFileInfo(datei).isFile()) return;
  // Kept with its letters as chosen: in capitals it would name no file on
  // a file system that tells case apart.
  modul().ImportDateiname = datei;
  oMessages->vqWeiter(u"Import"_s, u"Contest bestimmen"_s,
                      u"Wähle im folgenden Dialog den Contesttyp aus, für den diese QSOs gewertet werden sollen"_s,
                      false);
  // ImportDateiname must be set by now, since the configuration opened from here is prefilled from
  // that file. The null sender leaves out the notices of a new log.
  btnNeuqy3Click(nullptr);
}

// Setting Key to 0 marks the key as used up; a return without it leaves the key to the control
// that has the focus. The controller may be null here, before the database start or after the
// teardown.
void TContestBrow::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  TvqSuchPanel* suche = ContestBrowCtrl ? ContestBrowCtrl->panelsuchetop : nullptr;
  switch (Key) {
    case VK_RETURN:
    case VK_F1 + 9:  // F10
      // While the search panel has the focus, Enter and F10 belong to it and must not open a log.
      if (suche && suche->HatFocus()) return;
      Key = 0;
      btnAendernQy4->Click();
      return;
    case VK_ESCAPE:
      Key = 0;
      // Escape works in steps: a visible search is closed first, and only when there was none to
      // close does the question about ending the program appear.
      if (suche && suche->Visible() && suche->CloseSuche()) return;
      if (oMessages->vqJaNeinFrage(u"Beenden"_s, QString(), u"Programm beenden?"_s, true)) Close();
      return;
    case VK_F1:
      Key = 0;
      HilfeAnzeigen(kHilfeKontextHauptfenster);
      return;
    default:
      return;
  }
}

void TContestBrow::HilfeAnzeigen(int context) { qy::zeigeHilfeseite(context); }

// Never refuses the close, and tears down at once, while Brow still exists and its column layout
// can be saved. From here on ContestBrowCtrl is null although the window is still there.
void TContestBrow::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = true;
  PreFormDestroy();
}

// Each part tests its own pointer and clears it, which makes a second call harmless to what the
// first has done.
void TContestBrow::PreFormDestroy() {
  if (ContestBrowCtrl) {
    // Must come before the delete: the controller's destructor closes the list's data, drops
    // PBrowser, frees the header tables and closes the databases.
    Protokoll(Brow->columnLayout().speicher_in_registry());
    Sprache = 1;
    delete ContestBrowCtrl;
    ContestBrowCtrl = nullptr;
  }
  tscontrollisthistory.clear();
  if (VonForm) {
    VonForm->Show();
    VonForm = nullptr;
  }
  // Withdraws this window as the main scaling form so that no pointer to it outlives it, but
  // leaves another form alone if one has been registered since.
  if (oProgrammFkt && oProgrammFkt->GetHauptSkalForm() == this) oProgrammFkt->setHauptSkalForm(nullptr);
}
