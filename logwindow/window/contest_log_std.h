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
// of the entry panel and the multiplier grid in entry_placement.cpp.

#include <QHash>
#include <array>
#include <memory>
#include <optional>

#include "foundation/forms/vqform.h"
#include "logwindow/model/contest_log_model.h"
#include "logwindow/window/contest_log_list.h"
#include "logwindow/window/font_scale_ctrl.h"

class TDrawGrid;
class TImage;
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
class TvqDatum;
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
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void DoOnFormShow();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormDestroy(TObject* Sender);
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

  // ---- Layout, splitters and quick scaling (log_layout.cpp)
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
  // The splitters' limits: each side keeps at least W(200).
  void SplitterDXAlarmCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void SplitterKarteCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void SplitterStatistikCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void panelbuttonsdxalarmResize(TObject* Sender);

  // ---- Side panels, menus and helpers (side_panels.cpp)
  void imgfreqscanClick(TObject* Sender);
  // Sends the CW keyer text of function key number 1 ... 11; there is no
  // keyer in this program.
  void KeyerSenden(int) {}
  void AktualisiereCWKeyer() {}

  // ---- Contest evaluations (evaluation_charts.cpp)
  void btnauswertungaClick(TObject* Sender);

  // Set while a relayout runs.
  bool inpform_resize = false;
  // The frequency-scan mode the operator switched on (no further effect).
  bool freqscan = false;

  // The window the facade opened the log window from; hidden while it is
  // shown, shown again when it is destroyed.
  TForm* VonForm = nullptr;
  // Whether the form was scaled (passed on when the list's columns are
  // stored).
  bool formskaliert = false;

  // ---- Log list, band log, editing and deleting contacts, call search
  // (contest_log_list.cpp)
  void btnAendernClick(TObject* Sender);
  void btnLoeschenClick(TObject* Sender);
  // Edit or delete the contact under the cursor of brow.
  void browAendernClick(TvqBrowPanel* brow);
  void LoeschenPrim(TvqBrowPanel* browprim);
  // The log window that is open, or nullptr.
  static TContestLogStd* offen();
  std::unique_ptr<TContestLogBrowCtrl> BrowCtrlLog;
  // The QSO edit dialog the window runs: "QSO ändern" (tests put a
  // scripted stand-in here).
  QsoEditRun QSOAendern = qy::runQsoEditDialog;

  // ---- Controls the code reaches directly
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

 private:
  // The window's own handlers and controls, which only its form binds
  // and its own code reaches.

  // ---- Life of the window
  void btnendeClick(TObject* Sender);
  void btnbeendenaClick(TObject* Sender);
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
  // Fits the row of a top button bar between the own call and the buttons
  // at its right end; immer: also when neither the bar's width nor its
  // shown parts changed.
  void ordneLeisteAn(TvqPanel* leiste, bool immer);
  // The caption strip above the log: the contest's caption on the left,
  // the exit label on the right, or on a line of its own below where the
  // strip is too narrow for both.
  void ordneKopfzeileAn();

  // ---- Side panels, menus and helpers (side_panels.cpp)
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
  // The date and time entry controls in use: the pickers, the plain edits
  // hidden.
  TvqDatum* GetEditDatum();
  TvqDatum* GetEditZeit();

  // ---- Log list, band log, editing and deleting contacts, call search
  void btnListea1Click(TObject* Sender);
  int BrowLogbuchBrowColWidths(int i);
  void BrowLogbuchEnter(TObject* Sender);
  void BrowLogbuchBrowDoppelKlick();
  bool BrowLogbuchDatensatz_Loeschen();
  void btnCallsuchea1Click(TObject* Sender);
  void btnBandlisteClick(TObject* Sender);

  // ---- Controls
  TvqBitBtn* btnbeenden = nullptr;
  TvqPanel* panelContLog = nullptr;
  TvqPanel* panelObenUntergrund = nullptr;
  TvqPanel* panelButtonsb = nullptr;
  TvqPanel* panelrechtsauswertung = nullptr;
  TPopupMenu* MenueFeldauswahl = nullptr;
  TPopupMenu* PopupContestKarte = nullptr;
  TPopupMenu* PopupClusterschalter = nullptr;

  // ---- Side panels, menus and keyer buttons (side_panels_form.cpp)
  void baueSeitenteile();
  void verbindeSeitenteile();
  // Only the chosen item of the cluster menu is checked.
  void markiereClusterAnsicht(const QString& item);
  // Opens one of the outside pages in the browser through the web access.
  static void oeffneSeite(const char16_t* address);
  // The layout's handlers bound to their controls (log_layout.cpp).
  void verbindeLayout();
  // Puts both right splitters back to the left edges of their panels.
  void setzeRechteSplitter();
  // One step of the size buttons, larger or smaller.
  void schriftSchritt(bool groesser);
  // Suspends painting of the client panel unless it is already suspended;
  // whether this call did.
  bool sperreZeichnen();
  void entsperreZeichnen(bool gesperrt);

  // ---- The form's design (contest_log_form.cpp)
  void buildForm();
  void baueLinkeSpalte();
  void baueButtonleiste(TvqPanel* leiste, QChar b);
  void baueEingabe();
  void baueLog();
  void baueRechteSpalte();
  void baueTimer();
  // The right evaluation's band table and totals.
  void baueRechteAuswertung();
  void connectEvents();

  // ---- The model in the controls (contest_log_std.cpp)
  // Shows the model's state in the bound controls.
  void showModel();
  // Runs a step of the model and shows its state afterwards.
  template <class F>
  void imModell(F&& schritt) {
    schritt();
    showModel();
  }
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
  void platziereFelder(bool qthSichtbar);
  void platziereAuswertung();
  void panelEingabeResize(TObject* Sender);
  // Makes the entry panel as wide as its fields need, at least as wide as
  // its scroll box, and the box and the entry area as high as the panel
  // and the scroll bar it may show.
  void passeEingabeAn();
  void gestalteEingabe();
  void gestalteLeisten();

  // ---- The log list (contest_log_list.cpp)
  void baueLogListe();
  void verbindeLogListe();
  void gibLogListeFrei();
  void zeigeLetzteZeile() override;

  // ---- The model's window side
  bool Lockwindow() override;
  void Unlockwindow() override;
  void PlatziereEingabe(bool qthSichtbar) override;
  void focusControl(Control name) override;
  void qsoPartnerNeutral() override;
  void AktiviereEingabe(bool en) override;
  void speicherLogSpalten() override;
  qy::SidePanelWidths seitenBreiten() override;
  void reinitFontScale() override;

  std::unique_ptr<qy::ContestLogModel> model_;
  // The controls whose state the model decides, by control (null: not in
  // this form).
  std::array<TComponent*, qy::controlCount> bound_{};
  TComponent* bound(Control k) const { return bound_[qy::controlIndex(k)]; }
  // Set while the window shows the model, so that the controls' change
  // events are not taken for typing.
  bool showingModel_ = false;
  // A control the model asked to focus; focused once the model is shown.
  std::optional<Control> pendingFocus_;
  // The picture each image shows, by its name in the picture store.
  QHash<TImage*, QString> pictures_;
  // The places of the left evaluation's labels and its height in the
  // design, from which every full build arranges them.
  QHash<TControl*, int> auswertungOben_;
  int auswertungHoehe_ = 0;
  // The state of the merged list the grid's cells show.
  int gridVersion_ = -1;
  // The narrow log button bar shows btnAendern as a menu button; its own
  // click is kept meanwhile.
  bool aendernAlsMenue_ = false;
  bool passtEingabeAn_ = false;
  TNotifyEvent aendernKlick_;
  // Each top bar's width and shown parts at its last fitting.
  QHash<const TvqPanel*, QString> leisteStand_;
  // The restarts of the call timer the window has made.
  int callTimerVersion_ = 0;
};
