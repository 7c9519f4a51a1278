#pragma once
// TContestLogStd, the contest log window: the window in which the operator
// types the contacts of the open contest log. It creates the controls,
// shows the state of its model (qy::ContestLogModel, which holds the rules
// of the entry form, the contact record and the window's life) in them and
// forwards the operator's typing, focus changes, clicks and the timers'
// ticks to it.
//
// The contest-module facade opens it for the current contest log:
//
//   TContestLogStd* w = TContestLogStd::initDirekt(Application, 0);
//   w->VonForm = caller;   // hidden while the log window is shown
//   w->preeingabe(0, false);
//   w->ShowTransparentModal(caller);
//   w->Free();
//
// The form's design lives in contest_log_form.cpp, the placement and look
// of the entry panel and the multiplier grid in entry_placement.cpp. Two
// parts of its own keep state between the model's steps: the controls
// bound to the model's control states (bound_controls.h) and the button
// bars' fitting (button_bars.h). Tests reach the controls by their names.

#include <QHash>
#include <memory>
#include <optional>

#include "foundation/forms/vqform.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/window/bound_controls.h"
#include "logwindow/window/button_bars.h"
#include "logwindow/window/contest_log_list.h"
#include "logwindow/window/font_scale_ctrl.h"
#include "platform/input/run_watch.h"

class TDrawGrid;
class TLabel;
class TListBox;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TScrollBox;
class TShape;
class TvqSplitter;
class TStringGrid;
class TContestLogBrowCtrl;
class TvqBrowPanel;
class TvqBitBtn;
class TvqBrow;
class TvqEdit;
class TvqPaintPanel;
class TvqPanel;
class TvqStatTabelle;

class TContestLogStd : public TvqForm, private qy::ContestLogView {
 public:
  using Control = qy::Control;
  // The facade's constructor: the window with its model for start mode
  // StartMitLive (0 own presets, 1 live entry, 2 late entry), created.
  static TContestLogStd* initDirekt(TComponent* aowner, std::uint8_t StartMitLive);
  TContestLogStd(TComponent* aowner, std::uint8_t StartMitLive);
  ~TContestLogStd() override;

  qy::ContestLogModel& model() { return *model_; }

  // ---- Life of the window
  void DoOnFormShow();
  void PreFormDestroy();
  void SchalteInLiveModus(std::uint8_t b);

  // ---- The contact being typed
  void preeingabe(std::uint8_t wie, bool vonrechts);
  // A new contact: the log list back to the current band's contacts in
  // number order, on the last one, and the entry prepared.
  void btnNeuClick(TObject* Sender);
  void QSOausEditor();
  void QSOinEditor();
  void timerzeitTimer(TObject* Sender);

  // ---- Multiplier grid
  void OrdneMultiesAn();
  void ZeigeLetztenMulti();

  // ---- Scaling
  // The form whose scaling the window follows: its owner when that is a
  // window of the program, else the window itself.
  TvqForm* GetSkalForm() override;
  using TvqForm::Wert2ScreenX;
  int Wert2ScreenWidth(int value, bool schrift);
  int Wert2ScreenHeight(int value, bool schrift);

  // ---- Layout and quick scaling (log_layout.cpp)
  // The relayout of the three columns after a size change.
  void pFormContlogStdResize(TObject* Sender);
  // Applies the quick scaling to the entry fields, the log list and the
  // other parts, as their switches say.
  void ScaleCont() override;
  // The widths of the side panels below the entry area; beistart: stored
  // widths replace the defaults.
  void ResetPanelwidths(bool beistart);
  // Applies changed settings: the entry form rebuilt, with increate also
  // laid out and its multipliers and points refreshed.
  void EinstellungenAnwenden(bool increate);

  // Sends the CW keyer text of function key number 1 ... 11; there is no
  // keyer in this program.
  void KeyerSenden(int) {}

  // Set while a relayout runs.
  bool inpform_resize = false;
  // The scale of the entry's other parts under the quick scaling.
  double LEScaleAlle = 1.0;
  // The frequency-scan mode the operator switched on (no further effect).
  bool freqscan = false;

  // The window the facade opened the log window from; hidden while it is
  // shown, shown again when it is destroyed.
  TForm* VonForm = nullptr;
  // Whether the form was scaled (passed on when the list's columns are
  // stored).
  bool formskaliert = false;

  // ---- Log list: editing and deleting contacts (contest_log_list.cpp)
  // Edit or delete the contact under the cursor of brow.
  void browAendernClick(TvqBrowPanel* brow);
  void LoeschenPrim(TvqBrowPanel* browprim);
  // The log window that is open, or nullptr.
  static TContestLogStd* offen();
  // The band log's forwarding to the open window redraws its log list.
  friend void ContestLogStd_browAendernClick(TvqBrowPanel* brow);
  std::unique_ptr<TContestLogBrowCtrl> BrowCtrlLog;
  // The QSO edit dialog the window runs: "QSO ändern" (tests put a
  // scripted stand-in here).
  QsoEditRun QSOAendern = qy::runQsoEditDialog;

 private:
  // The window's own handlers and controls, which only its form binds
  // and its own code reaches; tests find the controls by name.

  // ---- Life of the window
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormDestroy(TObject* Sender);
  void btnendeClick(TObject* Sender);
  void btndefaultClick(TObject* Sender);
  void menueFeldauswahlLiveClick(TObject* Sender);
  void menueFeldauswahlManuellClick(TObject* Sender);
  void menueFeldauswahlNachtragClick(TObject* Sender);
  void menueFeldauswahlLiveDrawItem(TObject* Sender, TCanvas* ACanvas, const QRect& ARect, bool Selected);
  void menueFeldauswahlLiveMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height);
  // Reads an ADIF file of another log book into the log (adif_import_button.cpp).
  void btnadifimportClick(TObject* Sender);

  // ---- Scaling
  // The form whose active control the window sets.
  TvqForm* GetAktivForm();

  // ---- Layout, splitters and quick scaling (log_layout.cpp)
  // The design geometry of the entry area, which the quick scaling scales
  // from.
  std::unique_ptr<TFontScaleCtrl> FontScaleCtrl;
  void ScaleEingabe();
  void btnSchriftgrossClick(TObject* Sender);
  void btnSchriftkleinClick(TObject* Sender);
  void btnSchrifteinstellungClick(TObject* Sender);
  void panelbuttonslogResize(TObject* Sender);
  // The splitters' limits: each side keeps at least W(200).
  void SplitterDXAlarmCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void SplitterKarteCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void SplitterStatistikCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void panelbuttonsdxalarmResize(TObject* Sender);
  // The caption strip above the log: the contest's caption on the left,
  // the exit label on the right, or on a line of its own below where the
  // strip is too narrow for both.
  void fitCaptionStrip();
  // A window too low for a few rows of the log list gives the list the
  // room below the log's buttons and, where the exit label would take
  // lines of its own below the caption, the label's room.
  void fitLogRoom();

  // ---- Side panels, menus and helpers (side_panels.cpp)
  void imgfreqscanClick(TObject* Sender);
  void btnDXSpotClick(TObject* Sender);
  void btndxalarmClick(TObject* Sender);
  void btnMonitorClick(TObject* Sender);
  void eclustertextKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void menContestKarteSpotsClick(TObject* Sender);
  void menContestKarteSpotsloeschenClick(TObject* Sender);
  void btnkartea1Click(TObject* Sender);
  void btnHilfeaClick(TObject* Sender);
  void btnNotiza1Click(TObject* Sender);
  void lBtnMUFClick(TObject* Sender);
  void lbtnvocapClick(TObject* Sender);
  void btnPropagation2aClick(TObject* Sender);
  void btnLDKDiplomClick(TObject* Sender);
  void lCopyrightClick(TObject* Sender);
  void btnweitereClick(TObject* Sender);
  void btnkeyerf1Click(TObject* Sender);

  // ---- Contest evaluations (evaluation_charts.cpp)
  void btnauswertungaClick(TObject* Sender);

  // ---- Log list, band log, editing and deleting contacts, call search
  // (contest_log_list.cpp)
  void btnAendernClick(TObject* Sender);
  void btnLoeschenClick(TObject* Sender);
  void btnListea1Click(TObject* Sender);
  int BrowLogbuchBrowColWidths(int i);
  void BrowLogbuchEnter(TObject* Sender);
  void BrowLogbuchBrowDoppelKlick();
  bool BrowLogbuchDatensatz_Loeschen();
  void btnCallsuchea1Click(TObject* Sender);
  void btnBandlisteClick(TObject* Sender);

  // ---- Controls
  TvqPaintPanel* pFormContlogStd = nullptr;
  TvqPanel* panellinks = nullptr;
  TLabel* MenueBeenden = nullptr;
  TvqPanel* panelauswertung = nullptr;
  TvqBitBtn* btnadifimport = nullptr;
  TvqBitBtn* btnLDKDiplom = nullptr;
  TvqBitBtn* btnweitere = nullptr;
  TLabel* lCopyright = nullptr;
  TvqPanel* panelButtonsa = nullptr;
  TvqPanel* panelButtonsC = nullptr;
  // The entry panel scrolls sideways in a window too narrow for it.
  TScrollBox* sbEingabe = nullptr;
  TvqPanel* panelEingabe = nullptr;
  TvqPanel* panelLog = nullptr;
  TvqPanel* PanelDXOben = nullptr;
  TLabel* lContestCaption = nullptr;
  TLabel* lzurueck = nullptr;
  TvqPanel* PanelUnten = nullptr;
  TvqBitBtn* btnAendern = nullptr;
  TvqBitBtn* btnLoeschen = nullptr;
  TvqBitBtn* btnBandliste = nullptr;
  TvqPanel* paneluntenlinks = nullptr;
  TvqPanel* panellogbuch = nullptr;
  TvqBrowPanel* BrowLogbuch = nullptr;
  TvqPanel* panelCluster = nullptr;
  TvqPanel* paneluntenrechtsKarte = nullptr;
  TvqPanel* paneluntenrechtsStat = nullptr;
  // The main log's statistics table in the statistics pane; nothing
  // supplies its data, so it shows its frame, tabs and legends.
  TvqStatTabelle* StatTabelle = nullptr;
  TvqPanel* panelrechts = nullptr;
  TvqPanel* peinmulti = nullptr;
  TvqPanel* panelrechtsmulties = nullptr;
  TStringGrid* GridMulties = nullptr;
  TListBox* listband = nullptr;
  TListBox* listmode = nullptr;
  TMenuItem* menueFeldauswahlLive = nullptr;
  TMenuItem* menueFeldauswahlNachtrag = nullptr;
  TMenuItem* menueFeldauswahlManuell = nullptr;
  TvqSplitter* splitterrechts = nullptr;
  TvqSplitter* SplitterDXAlarm = nullptr;
  TvqSplitter* SplitterKarte = nullptr;
  TvqSplitter* SplitterStatistik = nullptr;
  TvqPanel* panelbuttonslog = nullptr;
  TvqPanel* panelbuttonsdxalarm = nullptr;
  TPopupMenu* PopupLogschalter = nullptr;
  TvqBitBtn* btnbeenden = nullptr;
  TvqPanel* panelContLog = nullptr;
  TvqPanel* panelObenUntergrund = nullptr;
  TvqPanel* panelButtonsb = nullptr;
  TvqPanel* panelrechtsauswertung = nullptr;
  TPopupMenu* MenueFeldauswahl = nullptr;
  TPopupMenu* PopupContestKarte = nullptr;
  TPopupMenu* PopupClusterschalter = nullptr;

  // ---- Side panels, menus and keyer buttons (side_panels_form.cpp)
  void buildSidePanels();
  void connectSidePanels();
  // Only the chosen item of the cluster menu is checked.
  void markClusterView(const QString& item);
  // Opens one of the outside pages in the browser through the web access.
  static void openPage(const char16_t* address);
  // The layout's handlers bound to their controls (log_layout.cpp).
  void connectLayout();
  // Puts both right splitters back to the left edges of their panels.
  void placeRightSplitters();
  // One step of the size buttons, larger or smaller.
  void stepQuickScaling(bool larger);

  // ---- The form's design (contest_log_form.cpp)
  void buildForm();
  void buildLeftColumn();
  void buildButtonBar(TvqPanel* bar, QChar b);
  void buildEntryArea();
  void buildLogArea();
  void buildRightColumn();
  void buildTimers();
  // The right evaluation's band table and totals.
  void buildRightEvaluation();
  void connectEvents();

  // ---- The model in the controls (contest_log_std.cpp)
  // Shows the model's state in the bound controls.
  void showModel();
  // Runs a step of the model and shows its state afterwards.
  template <class F>
  void inModel(F&& step) {
    selectingAfterNotice([&] {
      step();
      showModel();
    });
  }
  // Runs a step in which a notice may come up while the operator types:
  // once it is answered, the entry field that has the focus has its text
  // selected, so that the keys typed next replace it (a call whose prefix
  // is unknown, a value the entry refused), not add to it. A notice made
  // void by the keys typed on leaves the field to them.
  template <class F>
  void selectingAfterNotice(F&& step) {
    const qy::input::RunWatch notices;
    step();
    if (notices.last() && !notices.last()->voided) selectFieldAfterNotice();
  }
  void selectFieldAfterNotice();
  // The focus moves on from field as Enter moves it.
  void moveOnFrom(TObject* field);
  std::optional<Control> moveOnFrom_;
  void fieldChanged(Control name);

  // ---- Score panel, multiplier grid and band lists (score_and_grid_view.cpp)
  void connectEvaluation();
  // The colours of the score labels, the lists' selection and the grid's
  // cells as the model has them.
  void showEvaluation();
  void GridMultiesDrawCell(int col, int row, const QRect& rect);
  // Leaving and Enter in the entry fields, the window's keys, the call
  // timer.
  void connectEntryKeys();

  // ---- Placement and look (entry_placement.cpp)
  void PlatziereLabel(TControl* label, int a, int b, int c, int e);
  void PlatziereEdit(TControl* control, int a, int b, int c, int e, int f, int g);
  void placeFields(bool qthShown);
  void placeEvaluation();
  void panelEingabeResize(TObject* Sender);
  // Makes the entry panel as wide as its fields need, at least as wide as
  // its scroll box, and the box and the entry area as high as the panel
  // and the scroll bar it may show.
  void fitEntryPanel();
  void styleEntryArea();
  void styleBars();

  // ---- The log list (contest_log_list.cpp)
  void buildLogList();
  void connectLogList();
  void releaseLogList();
  void zeigeLetzteZeile() override;
  void followLogChanges() override;

  // ---- The model's window side
  bool Lockwindow() override;
  void Unlockwindow() override;
  void PlatziereEingabe(bool qthShown) override;
  void focusControl(Control name) override;
  void moveOn(Control from) override;
  void qsoPartnerNeutral() override;
  void AktiviereEingabe(bool en) override;
  void speicherLogSpalten() override;
  qy::SidePanelWidths sidePanelWidths() override;
  void reinitFontScale() override;
  void openTool(Tool tool) override;

  std::unique_ptr<qy::ContestLogModel> model_;
  // The controls whose state the model decides.
  qy::BoundControls bound_;
  // The places of the left evaluation's labels and its height in the
  // design, from which every full build arranges them.
  QHash<TControl*, int> evaluationTops_;
  int evaluationHeight_ = 0;
  // The state of the merged list the grid's cells show.
  int gridVersion_ = -1;
  // Set while the entry panel is fitted to its fields.
  bool fittingEntry_ = false;
  // The button bars and what they keep between fittings.
  qy::ButtonBars bars_{*this};
  // The restarts of the call timer the window has made.
  int callTimerVersion_ = 0;
};
