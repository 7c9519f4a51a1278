/*
 * Builds the contest configuration window in code and carries input between its fields, the
 * control object Ctrl and the current contest's header and rules. The constructor makes the
 * controls and attaches handlers; FormCreate later scales the window and shows the band columns.
 * Choosing a category goes through acceptStep, reloads the rules and lets Ctrl adjust caption and
 * period. Handlers that change the header read a copy of it and put it back. Fields marked for bad
 * input get their colour back when edited. The evaluation columns are laid out from places noted
 * once, so scaling must come before the first layout.
 */
#include "dialogs/configuration_window/configuration_window.h"

#include <algorithm>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "contest/rules/contest_fkt.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "controls/bildressourcen_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/virtual_image.h"
#include "refdata/bands/baender.h"

using qy::build;

// Creates the window in its fixed, unscaled size; FormCreate adapts it later. Coordinates in the
// builders are relative to the parent given with them, and they count in this unscaled size of 920
// by 640.
ConfigurationWindow::ConfigurationWindow(TComponent* AOwner, std::uint8_t wie_, bool BeimEnde_,
                                         TEingContStdCtrl* Ctrl_)
    : TvqForm(AOwner), wie(wie_), BeimEnde(BeimEnde_), Ctrl(Ctrl_) {
  SetName(QStringLiteral("EingContestStdForm"));
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Font()->SetName(QStringLiteral("Arial"));
  Font()->SetHeight(-12);
  SetClientWidth(920);
  SetClientHeight(640);
  // Lets the form see keys before the focused field does, which FormKeyDown needs to catch Escape
  // wherever the cursor is.
  SetKeyPreview(true);

  // The width can stay 0 because alTop stretches the panel across the window.
  panelTitel = build<TPanel>(this, QStringLiteral("panelTitel"), this, {0, 0, 0, 40}, alTop);
  panelTitel->SetBevelOuter(bvNone);
  lCaption1 = label("lCaption1", panelTitel, 12, 10);
  lCaption1->Font()->SetHeight(-16);
  lCaption1->Font()->SetStyle(fsBold);
  buildPersonalData();
  buildCategories();
  buildExtras();
  buildEvaluation();
  buildButtons();
  buildMenu();

  OnKeyDown = [this](TObject*, TKeyCode& Key, TShiftState) { FormKeyDown(Key); };
  OnCreate = [this](TObject*) { FormCreate(); };
}

// A width and height of 0 leave the size to the label, which fits itself to its caption. Labels
// that need a fixed width are built directly instead.
TLabel* ConfigurationWindow::label(const char* name, TWinControl* parent, int left, int top,
                                   const QString& caption) {
  return build<TLabel>(this, QString::fromLatin1(name), parent, {left, top, 0, 0}, caption);
}

// Places a caption at the left edge of the parent, 4 lower than the edit so that both texts line
// up. The label is named after the edit with an "l" in front, so eName also takes the name leName.
// A maxLength of 0 sets no limit.
TvqEdit* ConfigurationWindow::labelledEdit(const char* name, TWinControl* parent, const QString& caption, int left,
                                           int top, int width, int maxLength) {
  build<TLabel>(this, QStringLiteral("l") + QString::fromLatin1(name), parent, {8, top + 4, 0, 0}, caption);
  auto* edit = build<TvqEdit>(this, QString::fromLatin1(name), parent, {left, top, width, 22});
  if (maxLength > 0) edit->SetMaxLength(maxLength);
  return edit;
}

// Adds a page without a visible tab. The operator cannot switch such pages, so code has to choose
// the one to show.
TTabSheet* ConfigurationWindow::card(const char* name, TPageControl* cards) {
  auto* sheet = new TTabSheet(this);
  sheet->SetName(QString::fromLatin1(name));
  sheet->SetPageControl(cards);
  sheet->SetTabVisible(false);
  return sheet;
}

// Builds the contest, participant, clock and log mode groups and the import memo, then attaches
// the handlers. The handlers come last because their loops need the edits to exist.
void ConfigurationWindow::buildPersonalData() {
  auto* gbContest = build<TGroupBox>(this, QStringLiteral("gbContest"), this, {8, 48, 440, 110}, "Contest");
  eName = labelledEdit("eName", gbContest, QStringLiteral("Name des Contest-Logs"), 170, 20, 260, 25);
  label("lDatum", gbContest, 8, 52, QStringLiteral("Datum"));
  // The date fields keep room for "dd.mm.yyyy" beside their up-down
  // control and calendar button in either layout's font.
  label("lDatumVon", gbContest, 96, 52, QStringLiteral("von"));
  edatumvon = build<TvqDatum>(this, QStringLiteral("edatumvon"), gbContest, {122, 48, 140, 22});
  label("lDatumBis", gbContest, 268, 52, QStringLiteral("bis"));
  eDatumBis = build<TvqDatum>(this, QStringLiteral("eDatumBis"), gbContest, {290, 48, 140, 22});
  lZeit = label("lZeit", gbContest, 8, 80, QStringLiteral("Zeit (UTC)"));
  eZeitvon = build<TvqEdit>(this, QStringLiteral("eZeitvon"), gbContest, {122, 76, 70, 22});
  eZeitbis = build<TvqEdit>(this, QStringLiteral("eZeitbis"), gbContest, {290, 76, 70, 22});
  // The cast gives both entries the common base type that the braced list needs. Ten characters
  // hold "dd.mm.yyyy".
  for (TvqEdit* e : {static_cast<TvqEdit*>(edatumvon), static_cast<TvqEdit*>(eDatumBis)}) e->SetMaxLength(10);
  for (TvqEdit* e : {eZeitvon, eZeitbis}) {
    e->SetMaxLength(5);
    e->SetPictureMask(QStringLiteral("##:##"));
    // Times start hidden, as does their label below; both have to be shown together by whoever
    // needs them.
    e->SetVisible(false);
  }
  lZeit->SetVisible(false);
  btnregeln = build<TvqBitBtn>(this, QStringLiteral("btnregeln"), gbContest, {366, 76, 64, 24}, "Regeln");
  // The category is read at the time of the click, and it is 0 while none is chosen.
  btnregeln->OnClick = [this](TObject*) { Ctrl->zeigecontestregeln(std::uint8_t(GetTeilnahmeart())); };

  auto* gb = build<TGroupBox>(this, QStringLiteral("gbTeilnehmer"), this, {8, 162, 440, 212}, "Teilnehmer");
  eCall_ = labelledEdit("eCall_", gb, QStringLiteral("Call"), 90, 20, 110, 12);
  eCall_->SetCharCase(ecUpperCase);
  lCallsuffix = label("lCallsuffix", gb, 205, 24, QStringLiteral("/"));
  eCallSuffix = build<TvqEdit>(this, QStringLiteral("eCallSuffix"), gb, {214, 20, 60, 22});
  eCallSuffix->SetCharCase(ecUpperCase);
  eCallSuffix->SetMaxLength(12);
  label("lSWL", gb, 290, 24, QStringLiteral("SWL-Nr."));
  eSWL = build<TvqEdit>(this, QStringLiteral("eSWL"), gb, {346, 20, 84, 22});
  eSWL->SetMaxLength(14);
  ecname = labelledEdit("ecname", gb, QStringLiteral("Name"), 90, 48, 340, 0);
  eStrasse = labelledEdit("eStrasse", gb, QStringLiteral("Strasse"), 90, 74, 340, 0);
  ePLZ = labelledEdit("ePLZ", gb, QStringLiteral("PLZ"), 90, 100, 70, 10);
  label("lOrt", gb, 170, 104, QStringLiteral("Ort"));
  eOrt = build<TvqEdit>(this, QStringLiteral("eOrt"), gb, {200, 100, 230, 22});
  eLand = labelledEdit("eLand", gb, QStringLiteral("Land"), 90, 126, 150, 0);
  label("lLoc", gb, 256, 130, QStringLiteral("LOC"));
  eLoc = build<TvqEdit>(this, QStringLiteral("eLoc"), gb, {290, 126, 80, 22});
  eLoc->SetCharCase(ecUpperCase);
  eLoc->SetMaxLength(6);
  eEMail = labelledEdit("eEMail", gb, QStringLiteral("eMail"), 90, 152, 340, 0);
  leDOK = label("leDOK", gb, 8, 182, QStringLiteral("DOK"));
  eDOK = build<TvqEdit>(this, QStringLiteral("eDOK"), gb, {90, 178, 110, 22});
  eDOK->SetCharCase(ecUpperCase);

  grouputc = build<TGroupBox>(this, QStringLiteral("grouputc"), this, {456, 48, 220, 86}, "PC läuft mit");
  rZeitOrt = build<TRadioButton>(this, QStringLiteral("rZeitOrt"), grouputc, {10, 24, 200, 20}, "Ortszeit");
  rZeitUTC = build<TRadioButton>(this, QStringLiteral("rZeitUTC"), grouputc, {10, 50, 200, 20}, "UTC-Zeit");
  // Either choice takes the mark for missing input off the whole group.
  for (TRadioButton* r : {rZeitOrt, rZeitUTC}) r->OnClick = [this](TObject*) { restoreLook(grouputc); };

  groupLogFuehrung =
      build<TGroupBox>(this, QStringLiteral("groupLogFuehrung"), this, {684, 48, 228, 86}, "Log-Führung");
  groupLogFuehrung->Font()->SetHeight(-11);
  rQSOEigen = build<TRadioButton>(this, QStringLiteral("rQSOEigen"), groupLogFuehrung, {10, 18, 210, 20},
                                  "meine Einstellungen verwenden");
  rQSOlive = build<TRadioButton>(this, QStringLiteral("rQSOlive"), groupLogFuehrung, {10, 40, 210, 20},
                                 "QSOs live eintragen");
  rQSONachtrag = build<TRadioButton>(this, QStringLiteral("rQSONachtrag"), groupLogFuehrung, {10, 62, 210, 20},
                                     "QSOs nachtragen");
  rQSOEigen->SetChecked(true);

  // Lies on the same rectangle as the category pages, so it starts hidden and the two should not
  // be shown together.
  MemoImportDatei = build<TMemo>(this, QStringLiteral("MemoImportDatei"), this, {456, 142, 456, 232});
  MemoImportDatei->SetReadOnly(true);
  MemoImportDatei->SetVisible(false);

  // Date and time edits note what they held on entering, so that a typed
  // value is kept when a category is chosen later.
  const struct {
    // One row for each period field: the edit, the member that keeps the text it held on entering,
    // its bit in the header's DatumZeitFest, and whether it is corrected as a date or as a time.
    TvqEdit* edit;
    QString* enter;
    std::uint8_t bit;
    bool date;
  } periodEdits[] = {{edatumvon, &datumvonenter, qy::datumVonFest, true},
                     {eDatumBis, &datumbisenter, qy::datumBisFest, true},
                     {eZeitvon, &zeitvonenter, qy::zeitVonFest, false},
                     {eZeitbis, &zeitbisenter, qy::zeitBisFest, false}};
  for (const auto& p : periodEdits) {
    // The row is captured by value because the array is gone when this method returns. The copied
    // pointers lead to the window's own members and stay usable.
    p.edit->OnEnter = [this, p](TObject*) { dateEntered(p.edit, *p.enter); };
    p.edit->OnExit = [this, p](TObject*) { dateLeft(p.edit, *p.enter, p.bit, p.date); };
  }
  for (TvqEdit* e : {eCall_, eCallSuffix}) e->OnExit = [this, e](TObject*) { callLeft(e); };
  eDOK->OnChange = [this](TObject*) { dokChanged(); };
  for (TvqEdit* e : {eName, ecname, eStrasse, ePLZ, eOrt, eEMail, eLoc, eCallSuffix,
                     static_cast<TvqEdit*>(edatumvon), static_cast<TvqEdit*>(eDatumBis)})
    e->OnChange = [this, e](TObject*) { restoreLook(e); };
  eCall_->OnChange = [this](TObject*) { restoreLook(eCall_); };
  eLoc->OnExit = [this](TObject* sender) {
    // The edit's own exit step runs first, so that the save after it works with what that step
    // leaves in the field.
    eLoc->eonexit(sender);
    if (startBtnNichtaktivieren) Ctrl->SpeichernUndInit();
  };
}

// Builds two pages in one place: the standard page with a list of category buttons, and the UKW
// page with points, band, operator count and two options.
void ConfigurationWindow::buildCategories() {
  CardPanelTeilnahmeart = build<TPageControl>(this, QStringLiteral("CardPanelTeilnahmeart"), this,
                                              {456, 142, 456, 232});
  CardTeilnahmeartStd = card("CardTeilnahmeartStd", CardPanelTeilnahmeart);
  CardTeilnahmeartUKW = card("CardTeilnahmeartUKW", CardPanelTeilnahmeart);
  label("lTeilnahmeart", CardTeilnahmeartStd, 4, 2, QStringLiteral("Teilnahmeart"));
  ScrollBoxTeilnahmeart =
      build<TScrollBox>(this, QStringLiteral("ScrollBoxTeilnahmeart"), CardTeilnahmeartStd, {0, 20, 456, 176});
  ScrollBoxTeilnahmeart->OnMouseWheel = [](TObject* sender, TShiftState shift, int delta, QPoint pos,
                                           bool& handled) {
    // The hook is fetched at each wheel event and the handler keeps nothing of the window.
    qy::Hook<qy::LayoutAccess>::get().ScrollBoxMouseWheel(sender, shift, delta, pos, handled);
  };
  // All buttons are made in advance and stay hidden until they are needed. They stand 24 apart, so
  // the third one is at 4 + 2 * 24 = 52.
  for (int i = 0; i < categoryButtons; ++i) {
    auto* r = build<TRadioButton>(this, QStringLiteral("RadioButton%1").arg(i + 1), ScrollBoxTeilnahmeart,
                                  {6, 4 + i * 24, 420, 20});
    // The tag is the category number as the header stores it. It starts at 1 because
    // GetTeilnahmeart answers 0 for no choice.
    r->SetTag(i + 1);
    r->SetVisible(false);
    r->OnClick = [this, r](TObject*) {
      // SetTeilnahmeart switches every button, so an event from a button that is not ticked must
      // not count as a choice.
      if (r->Checked()) TeilnahmeartClick(r);
    };
    RadioButton[i] = r;
  }
  // Wrapped within its width: the text is set once the label wraps, or it
  // would take the width of its one long line.
  lHinweisCabrillo = build<TLabel>(this, QStringLiteral("lHinweisCabrillo"), CardTeilnahmeartStd,
                                   {4, 198, 448, 32});
  lHinweisCabrillo->SetWordWrap(true);
  lHinweisCabrillo->SetCaption(QStringLiteral("Die Klassen werden nach dem Contest bei der Erstellung der "
                                              "Cabrillo-Datei genauer festgelegt."));
  lHinweisCabrillo->SetVisible(false);

  TTabSheet* ukw = CardTeilnahmeartUKW;
  ePunktekm = labelledEdit("ePunktekm", ukw, QStringLiteral("Punkte pro km"), 120, 8, 40, 3);
  // Three digits at most, matching the length limit of 3.
  ePunktekm->SetPictureMask(QStringLiteral("###"));
  ePunktekm->OnExit = [this](TObject* sender) {
    ePunktekm->eonexit(sender);
    if (startBtnNichtaktivieren) Ctrl->SpeichernUndInit();
  };
  label("leband", ukw, 8, 40, QStringLiteral("Band"));
  eband = build<TComboBox>(this, QStringLiteral("eband"), ukw, {120, 36, 140, 22});
  // The band can only be picked from the list, not typed.
  eband->SetStyle(csDropDownList);
  eband->OnChange = [this](TObject*) { restoreLook(eband); };
  // Radio buttons exclude each other within one parent; the panel makes these two a group of their
  // own.
  auto* op = build<TPanel>(this, QStringLiteral("panelOpAnzahl"), ukw, {8, 66, 420, 24});
  op->SetBevelOuter(bvNone);
  label("lOpAnzahl", op, 0, 4, QStringLiteral("Op.-Anzahl:"));
  rEinmannUKW = build<TRadioButton>(this, QStringLiteral("rEinmannUKW"), op, {112, 2, 100, 20}, "Einmann");
  rMehrmannUKW = build<TRadioButton>(this, QStringLiteral("rMehrmannUKW"), op, {220, 2, 110, 20}, "Mehrmann");
  checkdok = build<TvqCheckBox>(this, QStringLiteral("checkdok"), ukw, {8, 100, 420, 20}, "Exchange = DOK (DL)");
  checkdok->SetHint(QStringLiteral("Wenn der Contest eine andere Gebietsangabe benötigt (z.B. Kanton oder ADL), "
                                   "dann muß hier der Haken entfernt werden"));
  checkdok->SetShowHint(true);
  // Ticked before the handler is attached, so the starting state cannot reach checkdokClick.
  checkdok->SetChecked(true);
  checkdok->OnClick = [this](TObject*) { checkdokClick(); };
  checklocmulti = build<TvqCheckBox>(this, QStringLiteral("checklocmulti"), ukw, {8, 126, 420, 20},
                                     "Locator-Großfelder sind Multi");
  checklocmulti->SetHint(QStringLiteral(
      "Option aktivieren, wenn in der Ausschreibung festgelegt ist, dass Großfelder als Multi zählen."));
  checklocmulti->SetShowHint(true);
  checklocmulti->SetVisible(false);
  checklocmulti->OnClick = [this](TObject*) { checklocmultiClick(); };
}

// Builds the pages for additional details, all in one place below the participant group. Each page
// serves another kind of contest, and none is selected here.
void ConfigurationWindow::buildExtras() {
  PanelZusatz = build<TPanel>(this, QStringLiteral("PanelZusatz"), this, {8, 382, 240, 206});
  PanelZusatz->SetBevelOuter(bvNone);
  label("lWeitereAngaben", PanelZusatz, 4, 2, QStringLiteral("Weitere Angaben"));
  CardPanelZusatz = build<TPageControl>(this, QStringLiteral("CardPanelZusatz"), PanelZusatz, {0, 20, 240, 186});
  CardZusatzStdDatum = card("CardZusatzStdDatum", CardPanelZusatz);
  CardZusatzStdFrage = card("CardZusatzStdFrage", CardPanelZusatz);
  CardZusatzStd1 = card("CardZusatzStd1", CardPanelZusatz);
  CardZusatzStd2 = card("CardZusatzStd2", CardPanelZusatz);
  CardZusatzStd3 = card("CardZusatzStd3", CardPanelZusatz);
  CardZusatzUKW = card("CardZusatzUKW", CardPanelZusatz);

  label("lLizdatum", CardZusatzStdDatum, 8, 10, QStringLiteral("Lizenzdatum"));
  eLizdatum = build<TvqDatum>(this, QStringLiteral("eLizdatum"), CardZusatzStdDatum, {8, 30, 110, 22});

  GroupFrage_ = build<TGroupBox>(this, QStringLiteral("GroupFrage_"), CardZusatzStdFrage, {0, 0, 232, 90},
                                 "Party-Frage");
  Label4 = build<TLabel>(this, QStringLiteral("Label4"), GroupFrage_, {8, 22, 216, 20},
                         "Fühlen Sie sich als Contester?");
  eHMja = build<TRadioButton>(this, QStringLiteral("eHMja"), GroupFrage_, {8, 50, 60, 20}, "ja");
  eHMnein = build<TRadioButton>(this, QStringLiteral("eHMnein"), GroupFrage_, {80, 50, 70, 20}, "nein");

  Label15 = label("Label15", CardZusatzStd1, 8, 10, QStringLiteral("Anzahl der Jahre seit 1.Sende-"));
  Label16 = label("Label16", CardZusatzStd1, 8, 28, QStringLiteral("genehmigung:"));
  eJahre = build<TvqEdit>(this, QStringLiteral("eJahre"), CardZusatzStd1, {8, 50, 70, 22});
  // The field takes letters as well as digits: for some contest types callLeft puts a member
  // number here instead of a number of years.
  eJahre->SetCharCase(ecUpperCase);
  eJahre->SetMaxLength(4);

  groupZusatz2 = build<TGroupBox>(this, QStringLiteral("groupZusatz2"), CardZusatzStd2, {0, 0, 232, 150},
                                  "Wertungsgruppe");
  rZusatz21 = build<TRadioButton>(this, QStringLiteral("rZusatz21"), groupZusatz2, {8, 20, 216, 20},
                                  "S: Single = Single OP");
  rZusatz22 = build<TRadioButton>(this, QStringLiteral("rZusatz22"), groupZusatz2, {8, 44, 216, 20},
                                  "M: Multi = Multi OP");
  rZusatz23 = build<TRadioButton>(this, QStringLiteral("rZusatz23"), groupZusatz2, {8, 68, 216, 20}, "SWL:");
  // The SWL choice is shown but cannot be picked; the label under it sends SWLs to the organiser's
  // Excel file.
  rZusatz23->SetEnabled(false);
  rZusatz21->SetChecked(true);
  Label12 = build<TLabel>(this, QStringLiteral("Label12"), groupZusatz2, {8, 92, 216, 40},
                          "SWL nutzen bitte die Excel-datei des Ausschreibers.");
  Label12->SetWordWrap(true);

  groupzusatz3_ = build<TGroupBox>(this, QStringLiteral("groupzusatz3_"), CardZusatzStd3, {0, 0, 232, 180},
                                   "Station");
  // Editing the memo or the edit below clears its mark for missing input, as with the personal
  // data.
  memogroupzusatz3 = build<TMemo>(this, QStringLiteral("memogroupzusatz3"), groupzusatz3_, {8, 18, 216, 76});
  memogroupzusatz3->OnChange = [this](TObject*) { restoreLook(memogroupzusatz3); };
  checkboxgroupzusatz3 = build<TvqCheckBox>(this, QStringLiteral("checkboxgroupzusatz3"), groupzusatz3_,
                                            {8, 98, 216, 20}, "selbstgebauter Bausatz");
  checkboxgroupzusatz3_2 = build<TvqCheckBox>(this, QStringLiteral("checkboxgroupzusatz3_2"), groupzusatz3_,
                                              {8, 120, 216, 20}, "individuelles Unikat");
  // Starts without a caption, and its edit starts hidden; both depend on the contest.
  lgroupzusatz3 = label("lgroupzusatz3", groupzusatz3_, 8, 150);
  egroupzusatz3 = build<TvqEdit>(this, QStringLiteral("egroupzusatz3"), groupzusatz3_, {140, 146, 84, 22});
  egroupzusatz3->SetMaxLength(6);
  egroupzusatz3->SetVisible(false);
  egroupzusatz3->OnChange = [this](TObject*) { restoreLook(egroupzusatz3); };

  TTabSheet* ukw = CardZusatzUKW;
  eTRX = labelledEdit("eTRX", ukw, QStringLiteral("TRX"), 60, 4, 160, 20);
  ePwr = labelledEdit("ePwr", ukw, QStringLiteral("Pwr"), 60, 30, 70, 10);
  label("lWatt", ukw, 136, 34, QStringLiteral("Watt"));
  eAnt = labelledEdit("eAnt", ukw, QStringLiteral("Ant"), 60, 56, 160, 20);
  ehoehegrund = labelledEdit("ehoehegrund", ukw, QStringLiteral("Höhe über Grund"), 130, 82, 50, 4);
  ehoehenn = labelledEdit("ehoehenn", ukw, QStringLiteral("NN"), 130, 108, 50, 4);
}

// Builds the result pages and the picture beside them. The positions given here, once scaled, are
// the base from which fitEvaluationColumns works out every later layout.
void ConfigurationWindow::buildEvaluation() {
  CardPanelAuswertung =
      build<TPageControl>(this, QStringLiteral("CardPanelAuswertung"), this, {256, 382, 504, 206});
  CardAuswertungStd = card("CardAuswertungStd", CardPanelAuswertung);
  CardAuswertungUKW = card("CardAuswertungUKW", CardPanelAuswertung);
  groupAuswertung = build<TGroupBox>(this, QStringLiteral("groupAuswertung"), CardAuswertungStd, {0, 0, 504, 206},
                                     "Contest-Auswertung");
  TGroupBox* std = groupAuswertung;
  lBandKopf = label("lBandKopf", std, 8, 24, QStringLiteral("Band"));
  lQSOKopf = label("lQSOKopf", std, 8, 46, QStringLiteral("QSO"));
  lMultiMulti = label("lMultiMulti", std, 8, 68, QStringLiteral("Multi"));
  lPunkteKopf = label("lPunkteKopf", std, 8, 90, QStringLiteral("Punkte"));
  for (int i = 0; i < bandColumns; ++i) {
    // Columns are 42 wide and 46 apart, which leaves a gap of 4. The seventh starts at 56 + 6 * 46
    // = 332 and ends at 374, short of the totals at 382.
    const int left = 56 + i * 46;
    const auto cell = [&](const char* stem, int top) {
      // Component names count from 1 while the arrays count from 0: lQSO[0] is named "lQSO1".
      auto* l = build<TLabel>(this, QString::fromLatin1(stem) + QString::number(i + 1), std, {left, top, 42, 18});
      // With a fixed width the right-justified numbers of a column end at the same edge; a label
      // that fits itself to its text would move that edge.
      l->SetAutoSize(false);
      l->SetAlignment(taRightJustify);
      return l;
    };
    lQSO[i] = cell("lQSO", 24);
    leQSO[i] = cell("leQSO", 46);
    leMulti[i] = cell("leMulti", 68);
    lePunkte[i] = cell("lePunkte", 90);
  }
  // The totals right of the seventh band column take a big log's counts
  // with their names ("16233 Punkte =").
  lTotal = label("lTotal", std, 464, 24, QStringLiteral("Total"));
  const auto total = [&](const char* name, int top) {
    // Ends at 382 + 118 = 500, just inside the group's 504.
    auto* l = build<TLabel>(this, QString::fromLatin1(name), std, {382, top, 118, 18});
    l->SetAutoSize(false);
    l->SetAlignment(taRightJustify);
    return l;
  };
  lQSOtotal = total("lQSOtotal", 46);
  lMultitotal = total("lMultitotal", 68);
  lpunktetotal = total("lpunktetotal", 90);
  label("lGesamt", std, 8, 130, QStringLiteral("Gesamtpunktzahl:"));
  lpunktegesamt = label("lpunktegesamt", std, 140, 126);
  lpunktegesamt->Font()->SetHeight(-18);
  lpunktegesamt->Font()->SetStyle(fsBold);

  auto* ukw = build<TGroupBox>(this, QStringLiteral("groupAuswertungUKW"), CardAuswertungUKW, {0, 0, 504, 206},
                               "Contest-Auswertung");
  // Makes a caption and its value label and returns the value. The caption label is handed back
  // only on request, which the first row does because checklocmultiClick rewrites that caption.
  const auto row = [&](const char* captionName, const QString& caption, const char* valueName, int top,
                       TLabel** captionLabel = nullptr) {
    TLabel* c = label(captionName, ukw, 8, top, caption);
    if (captionLabel) *captionLabel = c;
    return label(valueName, ukw, 200, top);
  };
  lgrossfeld = row("lgrossfeldcaption", QStringLiteral("Gearbeitete Großfelder:"), "lgrossfeld", 24,
                   &lgrossfeldcaption);
  lpunkteqso = row("lpunkteqsocaption", QStringLiteral("Punkte pro QSO:"), "lpunkteqso", 46);
  lodx = row("lodxcaption", QStringLiteral("ODX:"), "lodx", 68);
  llaender = row("llaendercaption", QStringLiteral("Gearbeitete Länder:"), "llaender", 90);
  lverbindungen = row("lverbindungencaption", QStringLiteral("Gültige Verbindungen:"), "lverbindungen", 112);
  lgesamtentfernung = row("lentfernungcaption", QStringLiteral("Gesamtentfernung"), "lgesamtentfernung", 134);
  lgesamtpunkte = row("lgesamtpunktecaption", QStringLiteral("Gesamtpunktzahl:"), "lgesamtpunkte", 162);
  lgesamtpunkte->Font()->SetStyle(fsBold);

  panelImage = build<TPanel>(this, QStringLiteral("panelImage"), this, {768, 382, 144, 206});
  panelImage->SetBevelOuter(bvNone);
  ImageAuswertung_ = build<TImage>(this, QStringLiteral("ImageAuswertung_"), panelImage, {}, alClient);
  ImageAuswertung_->SetProportional(true);
  ImageAuswertung_->SetCenter(true);
  // Fills the same panel as the plain image above, so only one of the two is meant to be visible;
  // this one starts hidden.
  VirtualImageAuswertung =
      build<TVirtualImage>(this, QStringLiteral("VirtualImageAuswertung"), panelImage, {}, alClient);
  VirtualImageAuswertung->SetProportional(true);
  VirtualImageAuswertung->SetCenter(true);
  VirtualImageAuswertung->SetVisible(false);
}

// Builds the bottom row. Only the help button has a fixed place; the other three get 0 as their
// left edge because arrangeButtons works it out.
void ConfigurationWindow::buildButtons() {
  panelButtons = build<TPanel>(this, QStringLiteral("panelButtons"), this, {0, 0, 0, 44}, alBottom);
  panelButtons->SetBevelOuter(bvNone);
  btnHilfe = build<TvqBitBtn>(this, QStringLiteral("btnHilfe"), panelButtons, {8, 8, 90, 28}, "Hilfe");
  btnDruck = build<TvqBitBtn>(this, QStringLiteral("btnDruck"), panelButtons, {0, 8, 320, 28},
                              "Log-Datei für Auswerter erstellen / drucken");
  btnstart = build<TvqBitBtn>(this, QStringLiteral("btnstart"), panelButtons, {0, 8, 150, 28}, "Contest starten");
  btnOK = build<TvqBitBtn>(this, QStringLiteral("btnOK"), panelButtons, {0, 8, 110, 28}, "Beenden");
  // Enter triggers this button until FormCreate passes the role to btnOK for a finished contest.
  btnstart->SetDefault(true);
  btnHilfe->OnClick = [](TObject*) { qy::Hook<qy::ContestModuleAccess>::installed()->ZeigeHilfe(1); };
  btnstart->OnClick = [this](TObject*) { acceptStep(true, false, true); };
  // Takes the same path as the start button with other flags; the first depends on whether the
  // window was opened at the end of a contest.
  btnOK->OnClick = [this](TObject*) { acceptStep(!BeimEnde, false, false); };
  btnDruck->OnClick = [this](TObject*) { ZeigeDruckMenue(); };
  arrangeButtons();
}

// Places the visible buttons from the right edge leftwards, 8 apart. At a width of 920 and without
// wider captions, btnOK (110) starts at 802, btnstart (150) at 644 and btnDruck (320) at 316. It
// has to run again after a caption or a button's visibility changes.
void ConfigurationWindow::arrangeButtons() {
  int right = panelButtons->ClientWidth() - 8;
  for (TvqBitBtn* b : {btnOK, btnstart, btnDruck}) {
    // A hidden button takes no room, so the next one moves right into its place.
    if (!b->Visible()) continue;
    // A longer caption ("QSOs eintragen / ansehen") widens its button: room
    // for the glyph and the frame beside the text, in bold as the default
    // button writes it, on one line.
    TCanvas* canvas = b->Canvas();
    canvas->Font()->Assign(*b->Font());
    // Only the canvas font becomes bold; the button's own font stays as it is.
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    QString caption = b->Caption();
    // The ampersand marks the shortcut letter and is not drawn as a character, so it must not be
    // measured.
    caption.remove(u'&');
    // Widths only grow: a button that once held a long caption keeps its width when a shorter one
    // follows.
    b->SetWidth(std::max(b->Width(), canvas->TextWidth(caption) + Wert2ScreenX(44, eFontFaktorWidth)));
    b->SetLeft(right - b->Width());
    right = b->Left() - 8;
  }
}

// Finishes the window once it has been created. Scaling and the layout hook come before the band
// columns, because the first fitting of the columns notes the current positions as its base for
// good.
void ConfigurationWindow::FormCreate() {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  SetCaption(QString());
  // For type 48 the title takes the log's name from the header, for the others the caption from
  // the rules.
  lCaption1->SetCaption(typ() == 48 ? QStringLiteral("Konfiguration für UKW-Contest") + u' ' +
                                          qy::shortText(kopfTab().getRecKopf().Name)
                                    : QStringLiteral("Konfiguration für") + u' ' + rules().Druckcaption);
  qy::Hook<qy::LayoutAccess>::get().FormLayout(this, true, false);
  if (oFormBildressourcenContest)
    VirtualImageAuswertung->SetImageCollection(oFormBildressourcenContest->ImageCollection1);
  // Must stay behind scaling and layout: an earlier call would note unscaled places, and later
  // fittings would move the labels back to them.
  ZeigeBandSpalten();
  // At the end of a contest there is nothing to start, so Enter and the focus go to btnOK, and the
  // window title, otherwise empty, names the contest.
  if (BeimEnde) {
    btnstart->SetVisible(false);
    btnstart->SetDefault(false);
    btnOK->SetDefault(true);
    SetActiveControl(btnOK);
    SetCaption(u'"' + rules().Druckcaption + u'"');
  }
}

// ---- Access to the current contest

int ConfigurationWindow::typ() const { return Ctrl->contesttyp.unicode(); }
// Hands out the module's own record, not a copy: what RegelnNeuLaden changes is seen by every
// later caller. The module has to be installed before this window is used.
TContestRec& ConfigurationWindow::rules() const {
  return qy::Hook<qy::ContestModuleAccess>::installed()->AktContestRec();
}
TdbContest& ConfigurationWindow::kopfTab() const {
  return qy::Hook<qy::ContestModuleAccess>::installed()->aktdbContestKopf();
}

// Follows a step that was accepted. wie becomes 1, so the log no longer counts as new and
// TeilnahmeartClick stops writing the category itself. A start closes the window with mrOk and a
// plain accept with mrYes; printing sets no result, so the window stays open. vonStart wins if
// both flags are set.
bool ConfigurationWindow::Uebernommen(bool vonDruck, bool vonStart) {
  wie = 1;
  if (vonStart)
    SetModalResult(mrOk);
  else if (!vonDruck)
    SetModalResult(mrYes);
  RegelnNeuLaden();
  return true;
}

// Fills the shared rule record anew from the header and contest type, then redraws the columns,
// since bands and multiplier rules come from that record.
void ConfigurationWindow::RegelnNeuLaden() {
  oContestFkt->InitContestRec(rules(), kopfTab(), Ctrl->contesttyp, true, 1);
  ZeigeBandSpalten();
}

// ---- Categories

int ConfigurationWindow::GetTeilnahmeart() const {
  // Hidden buttons are skipped, since a tick may remain on one that the current contest does not
  // offer.
  for (TRadioButton* r : RadioButton)
    if (r->Visible() && r->Checked()) return r->Tag();
  return 0;
}

// Ticks the button with this number and unticks the rest. As tags start at 1, 0 clears the whole
// choice.
void ConfigurationWindow::SetTeilnahmeart(int tag) {
  for (TRadioButton* r : RadioButton) r->SetChecked(r->Tag() == tag);
}

// Handles a category choice in a fixed order: store it, let acceptStep take over the input, reload
// the rules, let Ctrl adjust the region caption and period, and write the results back into the
// fields. While teilnahmeclicksperre is set, the storing part is skipped and only the display
// follows.
void ConfigurationWindow::TeilnahmeartClick(TRadioButton* button) {
  if (!teilnahmeclicksperre) {
    // A new log gets the category written into its header before acceptStep runs; for an existing
    // log the header is left to acceptStep.
    if (wie == 0) {
      TContestKopf k = kopfTab().getRecKopf();
      k.Teilnahmeart = std::uint8_t(button->Tag());
      kopfTab().setRec(k);
    }
    acceptStep(false, true, false);
  }
  restoreLook(ScrollBoxTeilnahmeart);
  // Comes before the adjustment, so that Ctrl works with the reloaded rules.
  RegelnNeuLaden();
  // The current texts go in as local copies, and whatever Ctrl leaves in them is shown afterwards,
  // including a period the operator typed if Ctrl keeps it.
  QString dok = leDOK->Caption(), von = edatumvon->Text(), bis = eDatumBis->Text();
  QString zvon = eZeitvon->Text(), zbis = eZeitbis->Text();
  // Ctrl expects an index from 0, the tag counts from 1: button 3 is passed as 2.
  Ctrl->Anpassung_nach_AuswahlTeilnahmeArt(button->Tag() - 1, dok, von, bis, zvon, zbis, teilnahmeclicksperre);
  // Repeated after RegelnNeuLaden because the adjustment may affect what the columns show.
  ZeigeBandSpalten();
  leDOK->SetCaption(dok);
  edatumvon->SetText(von);
  eDatumBis->SetText(bis);
  eZeitvon->SetText(zvon);
  eZeitbis->SetText(zbis);
}

// ---- Evaluation columns

void ConfigurationWindow::ZeigeBandSpalten() {
  const TContestRec& rec = rules();
  for (int i = 1; i <= bandColumns; ++i) {
    // Ctrl maps the display column to a slot of the rule's band list. A slot of 0 or less gives
    // the null character, and the column is hidden.
    const int slot = Ctrl->BandSpalte(i);
    const QChar band = slot > 0 ? rec.BandArray[slot] : QChar();
    const bool hasBand = !band.isNull();
    lQSO[i - 1]->SetVisible(hasBand);
    leQSO[i - 1]->SetVisible(hasBand);
    if (hasBand) lQSO[i - 1]->SetCaption(oBaender->Code2BandName(band, false));
    // The multiplier row needs MultiPro 0 or 2. When MultiSindPunkte is set, both this row and the
    // points row disappear, and only band and QSO count remain.
    leMulti[i - 1]->SetVisible(hasBand && (rec.MultiPro == 0 || rec.MultiPro == 2) && !rec.MultiSindPunkte);
    lePunkte[i - 1]->SetVisible(hasBand && !rec.MultiSindPunkte);
  }
  // Runs last because the widths are measured from the captions set above.
  fitEvaluationColumns();
}

// Widens columns and totals to fit their texts and gives the extra width to the group, taking it
// from the picture. Each call starts from the places noted on the first call, so widths do not add
// up over repeated calls and shrink again with shorter texts.
void ConfigurationWindow::fitEvaluationColumns() {
  EvaluationPlaces& p = evaluationPlaces_;
  // A negative columnLeft means that nothing has been noted yet.
  if (p.columnLeft < 0) {
    // The gap is derived from the first two columns: unscaled, 102 - 56 - 42 = 4.
    p = {leQSO[0]->Left(),   leQSO[0]->Width(),  leQSO[1]->Left() - leQSO[0]->Left() - leQSO[0]->Width(),
         lQSOtotal->Left(),  lQSOtotal->Width(), CardPanelAuswertung->Width(),
         groupAuswertung->Width(), panelImage->Left(), panelImage->Width()};
  }
  TCanvas* canvas = leQSO[0]->Canvas();
  // One font, that of the first QSO count, measures all labels here, so the rows are expected to
  // share it.
  canvas->Font()->Assign(*leQSO[0]->Font());
  const auto needs = [canvas](TLabel* l) { return canvas->TextWidth(l->Caption()) + 2; };
  int x = p.columnLeft;
  for (int i = 0; i < bandColumns; ++i) {
    const std::array<TLabel*, 4> column{lQSO[i], leQSO[i], leMulti[i], lePunkte[i]};
    // The noted width is the minimum and the widest of the four texts decides. With 42 noted and a
    // text of 58, the column becomes 60 wide and the next one starts at 56 + 60 + 4 = 120 instead
    // of 102.
    int width = p.columnWidth;
    // Hidden labels are measured too, so an old caption in a hidden row can still widen its
    // column.
    for (TLabel* l : column) width = std::max(width, needs(l));
    for (TLabel* l : column) {
      l->SetLeft(x);
      l->SetWidth(width);
    }
    x += width + p.gap;
  }
  const std::array<TLabel*, 3> totals{lQSOtotal, lMultitotal, lpunktetotal};
  int totalsWidth = p.totalsWidth;
  for (TLabel* l : totals) totalsWidth = std::max(totalsWidth, needs(l));
  // Unscaled and without widening, x is 378 after the loop, and adding the gap gives exactly the
  // noted 382. One column wider by 18 pushes the totals to 400.
  const int totalsLeft = std::max(p.totalsLeft, x + p.gap);
  for (TLabel* l : totals) {
    l->SetLeft(totalsLeft);
    l->SetWidth(totalsWidth);
  }
  // The heading fits itself to its text, so it is moved until its right edge meets that of the
  // totals.
  lTotal->SetLeft(totalsLeft + totalsWidth - lTotal->Width());
  // Only the overhang past the noted right edge counts. An overhang of 18 widens the group from
  // 504 to 522, moves the picture from 768 to 786 and narrows it from 144 to 126, so its right
  // edge stays at 912.
  const int grow = std::max(0, totalsLeft + totalsWidth - p.totalsLeft - p.totalsWidth);
  CardPanelAuswertung->SetWidth(p.width + grow);
  groupAuswertung->SetWidth(p.groupWidth + grow);
  panelImage->SetLeft(p.imageLeft + grow);
  // Once the overhang exceeds the picture's width, the picture gets width 0 rather than a negative
  // one.
  panelImage->SetWidth(std::max(0, p.imageWidth - grow));
}

// ---- Date, time, call and DOK edits

void ConfigurationWindow::dateEntered(TvqEdit* edit, QString& enter) {
  edit->eonenter(edit);
  // Taken after the edit's own entry step, so that a change made by that step does not count as
  // typed.
  enter = edit->Text();
}

// Corrects the input and, if it differs from the text noted on entering, sets the field's bit in
// the header, which marks the value as fixed by the operator.
void ConfigurationWindow::dateLeft(TvqEdit* edit, const QString& enter, std::uint8_t bit, bool date) {
  edit->eonexit(edit);
  if (date)
    edit->KorrekturDatumEingabe();
  else
    edit->KorrekturZeitEingabe();
  // Compared after the correction: an entry that is corrected back to the old text does not count
  // as a change.
  if (edit->Text() == enter) return;
  TContestKopf k = kopfTab().getRecKopf();
  // Adds one bit and keeps those of the other period fields; nothing is cleared here.
  k.DatumZeitFest = std::uint8_t(k.DatumZeitFest | bit);
  kopfTab().setRec(k);
}

// Serves both the call and the suffix edit, but the member number is looked up by the call alone.
// Only types 55, 102 and 119 have one, and the present text is passed along as well.
void ConfigurationWindow::callLeft(TvqEdit* edit) {
  edit->eonexit(edit);
  if (typ() == 55 || typ() == 102 || typ() == 119)
    eJahre->SetText(Ctrl->memberNumberForCall(eCall_->Text(), eJahre->Text()));
}

// Runs at each change of the text. For type 85 the additional details depend on the DOK, so they
// are built again at once.
void ConfigurationWindow::dokChanged() {
  restoreLook(eDOK);
  if (typ() != 85) return;
  TContestKopf k = kopfTab().getRecKopf();
  // The header must hold the new DOK before InitDatenRecZusatz runs, because that call gets no
  // text from this window. At most six characters are stored.
  qy::setShortText(k.DOK, eDOK->Text().left(6));
  kopfTab().setRec(k);
  TEingContStdCtrlZusatzRec RZ;
  Ctrl->InitDatenRecZusatz(RZ);
  DatenInFormZusatz(RZ);
}

// A ticked box means the exchange is a DOK. Otherwise Ctrl names the region by the call as it
// stands in the field, so a call changed later does not alter the caption by itself.
void ConfigurationWindow::checkdokClick() {
  leDOK->SetCaption(checkdok->Checked() ? QStringLiteral("DOK") : Ctrl->getDOKBezeichnung(eCall_->Text()));
}

void ConfigurationWindow::checklocmultiClick() {
  // The score the log would have with the squares counted as multipliers
  // or not, from what its header keeps of the distance worked.
  TContestKopf k = kopfTab().getRecKopf();
  // Changes only the local copy. The header is not put back, so the box merely previews the score
  // until the input is taken over.
  k.stdBandauto_ukwlocmulti.set(checklocmulti->Checked());
  lgrossfeldcaption->SetCaption(checklocmulti->Checked() ? QStringLiteral("Gearbeitete Multi:")
                                                         : QStringLiteral("Gearbeitete Großfelder:"));
  lgesamtpunkte->SetCaption(QString::number(qy::logScore(rules(), qy::distanceScoreCounts(k))));
}

// Takes back the colour set by markControl. eZeitvon serves as the sample for fields, so it has to
// exist before any handler runs. The category scroll box is no group and gets the field colour
// too.
void ConfigurationWindow::restoreLook(TControl* control) {
  // A group takes back its window's colour, a field the edits' colour.
  if (dynamic_cast<TGroupBox*>(control))
    control->SetParentColor(true);
  else
    control->SetColor(eZeitvon->Color());
}

void ConfigurationWindow::markControl(const QString& name, TColor colour) {
  // The cast gives null for an unknown name or a component that is no control, and then nothing is
  // coloured.
  if (auto* control = dynamic_cast<TControl*>(FindComponent(name))) control->SetColor(colour);
}

// Checks in two stages. With zeigen set, Ctrl first shows its list of errors; if it shows none, or
// zeigen is off, the values in R are tested one by one. True comes back only when neither stage
// objects. Otherwise the field at fault gets the focus and the window stays open.
bool ConfigurationWindow::pruefeWerte(const TEingContStdCtrlRec& R, bool zeigen) {
  TWinControl* zuerst = nullptr;
  if (zeigen && Ctrl->ZeigeFehler()) {
    // The focus goes to the first aborting error whose component is a window control; errors that
    // do not abort are passed over.
    for (const TFehlerRec& f : Ctrl->Fehler)
      if (f.abbruch && !zuerst) zuerst = dynamic_cast<TWinControl*>(FindComponent(f.c));
  } else if (const TFehlerRec falsch = Ctrl->ungueltigerWert(R); !falsch.c.isEmpty()) {
    markControl(falsch.c, qy::missingInputColour);
    zuerst = dynamic_cast<TWinControl*>(FindComponent(falsch.c));
    oMessages->vqAchtung(oMessages->caUngueltig, falsch.s);
  } else {
    return true;
  }
  // A field on a page that is not shown or in a disabled group cannot take the focus, so it is
  // asked first.
  if (zuerst && zuerst->CanFocus()) zuerst->SetFocus();
  // Withdraws a result that a button may already have set, which would close the window.
  SetModalResult(mrNone);
  return false;
}

// ---- Escape

void ConfigurationWindow::FormKeyDown(TKeyCode& Key) {
  if (Key != VK_ESCAPE) return;
  // Uses the key up, so that Escape does not also reach the focused field.
  Key = 0;
  switch (oMessages->vqJaNeinAbbruchFrage(QStringLiteral("Contestangaben"), QString(),
                                          QStringLiteral("Änderungen übernehmen?"), true)) {
    case mrYes:
      // Goes through the button, so Escape with "yes" takes the same checks and saving as a click
      // on it.
      btnOK->Click();
      break;
    case mrNo:
      SetModalResult(mrCancel);
      break;
    default:
      // Any other answer returns to the window with the input as it was.
      break;
  }
}
