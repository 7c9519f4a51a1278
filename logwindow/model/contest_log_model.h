#pragma once
// The rules of the contest log window without the window: the state of the
// entry form of one open contest log (text, visibility, Tag and tab place
// of each entry control, captions, check marks, running timers), the
// contact being typed as the edited record of the log's QSO table object,
// the current band and mode, the serial numbers, and the steps of the
// window's life (create, show, field-choice mode, close, destroy). The
// operations carry the names of the window's methods.
//
// The window (logwindow/window/) creates the controls, shows this state in
// them and forwards the operator's typing, focus changes, clicks and timer
// ticks; tests drive the model alone. Later features of the window extend
// the model, not the window.
//
// The contest comes from the contest-module facade (the rule record and
// the header tables, qy::ContestModuleAccess), which must be installed.
// Texts are set through setText, which, as the controls do, runs the
// change handler of the control when the text changes; the locks
// (CallChangeSperre, RSTChangeSperre, namechangesperre, inNameChange)
// keep the handlers quiet while the model writes itself.

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contest/multipliers/multi_arrays.h"
#include "contest/points/berechne_punkte_func.h"
#include "contest/records/contest_rec.h"
#include "foundation/records/one_based_array.h"
#include "logwindow/model/band_mode_choice.h"
#include "logwindow/model/call_check_state.h"
#include "logwindow/model/current_band_mode.h"
#include "logwindow/model/entry_focus.h"
#include "logwindow/model/log_controls.h"
#include "logwindow/model/multiplier_state.h"
#include "logwindow/model/save_batch.h"
#include "logwindow/model/typed_contact.h"
#include "logwindow/model/window_state.h"
#include "platform/input/run_watch.h"
#include "platform/operator_wait.h"

class TContLogAlle;
class TdbCall;
class TdbContest;
class TdbPrefix;

namespace qy {

class ContestModuleAccess;
class LogJudge;
struct MultiplierNews;
namespace test {
struct ModelProbe;
}

// What the rules decide of one control; the window shows it. For a timer
// `enabled` means running.
struct ControlState {
  QString text;  // an edit's text, a label's or button's caption, an image's picture name
  bool visible = true;
  bool enabled = true;
  bool checked = false;  // menu items
  int tag = 0;
  // Colours as 0x00BBGGRR; -1 leaves the control's own. A background is
  // painted only when the control is opaque.
  std::int32_t fontColor = -1;
  std::int32_t background = -1;
  bool opaque = false;
};

// How a cell of the multiplier grid is drawn: its text, the colours
// (0x00BBGGRR; a font colour of -1 takes the contrast colour of the grid's
// background, a background of -1 the grid's colour) and the font style.
struct MultiCellLook {
  QString text;
  std::int32_t fontColor = -1;
  std::int32_t background = -1;
  bool bold = false;
  bool underline = false;
};

// Widths of the side panels that the closing stores; -1 for a panel that
// is not shown (its width is then not stored).
struct SidePanelWidths {
  int stat = -1;    // paneluntenrechtsStat
  int map = -1;     // paneluntenrechtsKarte
  int log = -1;     // panellogbuch, when the cluster panel is shown
  int right = -1;   // panelrechts
};

// What the model asks of the window around it. The defaults do nothing,
// which is what a model without a window needs.
class ContestLogView {
 public:
  virtual ~ContestLogView() = default;
  // Suspends the painting of the client panel; whether it did.
  virtual bool Lockwindow() { return false; }
  virtual void Unlockwindow() {}
  // The full build of the entry form has set its texts and visibility:
  // place and style the entry controls. qthShown: whether eQTH is
  // shown.
  virtual void PlatziereEingabe(bool /*qthShown*/) {}
  // The control becomes the active control of the hosting form, and its
  // caption label is marked.
  virtual void focusControl(Control /*name*/) {}
  // The answer to a notice moves the focus on from the field as Enter
  // moves it, when the field still has it once the model is shown.
  virtual void moveOn(Control /*from*/) {}
  // The label lqsopartner back to its neutral colour for a new contact.
  virtual void qsoPartnerNeutral() {}
  // Entry mode (true) or list mode of the window's buttons and log list.
  virtual void AktiviereEingabe(bool /*en*/) {}
  // The log list rebuilt with its cursor on the last contact.
  virtual void zeigeLetzteZeile() {}
  // Another program changed the log: the log list reads it anew, its
  // cursor still on the last contact where it stood there (as the entry
  // leaves it), else on the contact it stood on (or where that stood).
  virtual void followLogChanges() {}
  // The log list's column widths into the header; its column layout to
  // the trace.
  virtual void speicherLogSpalten() {}
  virtual void speicher_in_registry() {}
  virtual SidePanelWidths sidePanelWidths() { return {}; }
  // Applies the quick scaling of the layout settings to the window.
  virtual void ScaleCont() {}
  // Forgets the entry area's recorded design geometry, so that the next
  // quick scaling records it anew.
  virtual void reinitFontScale() {}
  // The window's own tools that its function keys open.
  enum class Tool { bandLog, callSearch, logList, notes, evaluation };
  virtual void openTool(Tool /*tool*/) {}
};

class ContestLogModel {
 public:
  // The window's construction up to its creation handler (initDirekt):
  // the start mode, and the quick scaling back at 100 % unless the
  // operator keeps it (ContScaleSpeichern). view may be nullptr.
  ContestLogModel(std::uint8_t StartMitLive, ContestLogView* view);
  ~ContestLogModel();
  ContestLogModel(const ContestLogModel&) = delete;
  ContestLogModel& operator=(const ContestLogModel&) = delete;

  // ---- Lifecycle (contest_log_lifecycle.cpp)

  // The creation handler's rules: the log's table objects, the first full
  // build of the entry form, no contact being typed. desktopHeight: the
  // height of the desktop over all monitors, which a quick scaling must
  // fit (393 design rows at ContScalei %).
  void FormCreate(int desktopHeight);
  // The show procedure: the log counted, the field-choice mode applied,
  // the first contact prepared.
  void DoOnFormShow();
  void SchalteInLiveModus(std::uint8_t b);
  // The contest type code of the facade's current header, read each time.
  QChar GetTyp() const;
  // The close query: closing is always allowed; an active window finishes
  // its log first.
  bool FormCloseQuery();
  // Finishes the log when the window ends without a close query, then
  // frees the table objects.
  void PreFormDestroy();

  // ---- Entry form (entry_form.cpp)

  // The full build (value true) or the visibility build of the entry form.
  void InitContLogPrim(bool value);

  // ---- Entry fields and the contact record (entry_record.cpp,
  // next_contact.cpp)

  void QSOausEditor();
  void QSOinEditor();
  void preeingabe(std::uint8_t wie, bool vonrechts);
  // The tick of the clock timer: the numbers another program left
  // (takeNumbersLeft), then the clock (timerzeitTimer, also run by the
  // save).
  void clockTick();
  void timerzeitTimer();
  // A key pressed in an entry field: Enter (enter) makes the field change
  // it brings one that comes from Enter, any other key ends what Enter
  // started; a name or QTH typed into its own edit or into an exchange
  // part holding it is the operator's own, kept over the call tables and
  // read by QSOausEditor. Enter in a locator, DOK or zone part or in the
  // mode edit whose text is wrong tells so: false then, the field keeps
  // the focus.
  bool eCallKeyDown(Control sender, bool enter);
  // A blank typed into a received edit is taken, except in contest types
  // 105 ('i') and 20.
  void eRSTr3KeyPress(QChar& Key) const;
  void btnNameqthaClick();
  // The QSL state label clicked (or Alt+Q): the contact's QSL state moves
  // on (entry_keys.cpp).
  void lQSLsClick();
  void panelEingabeClick();

  // ---- Multiplier state (multiplier_state.cpp)

  // The test of the contact being typed: the previous tentative values
  // taken back, the contact tested by the judge, the grid refreshed.
  void CheckMulti();
  // The lists and wagMulti of the current band, and the per-band counts of
  // all bands and the points, counted anew from the log; then the score
  // panel.
  void countAllAnew();

  // The multiplier lists and score counters.
  const MultiplierState& multipliers() const { return multipliers_; }

  // ---- Multiplier grid (multiplier_grid.cpp)

  // The captions and numbers of the entry panel, the merged list of the
  // grid (rebuilt when it changed or erzwingen), the score panel.
  void AktualisiereMultiesUndPunkteImEditor(bool erzwingen);
  // How cell (col, row) of a grid of colCount columns is drawn; unterstrichen:
  // the state of the check box "unterstrichen".
  MultiCellLook GridMultiesZelle(int col, int row, int colCount, bool unterstrichen) const;

  // ---- Band and mode change (band_mode_change.cpp)

  void WechsleBand(QChar was, bool withMultipliers);
  void WechsleMode(const QString& m);
  // The band and mode lists through which the operator changes them
  // (band_mode_choice.cpp).
  BandModeChoice& bandModeChoice() { return bandModeChoice_; }

  // ---- Recount and renumbering (recount.cpp); the judge's roads

  // Contacts, multipliers and points per band into the header (or its
  // extra record).
  void BerechneAlleMultiesUndAnzQSO();
  // Forced: the full road, every contact judged again in time order and
  // the numbers of a log without serial numbers made to run 1, 2, 3 ... in
  // that order. Not forced: the same only when those numbers do not run so
  // or the log's stored verdicts cannot be trusted. False when the road failed
  // (the log is then as it was). The multiplier columns are always judged
  // anew.
  bool NeuNummerierung(bool erzwingen, bool cmultianpassen);

  // ---- Call check while typing (call_check.cpp)

  // The call timer's tick: the call processed, then the after-edit step.
  void TimerCallChangeTimer();
  // Where the entry goes once the duplicate notice of the call timer's
  // check has ended as it did (no window: answered).
  void afterDuplicateNotice(const input::RunOutcome& how);
  // The last check's duplicate notice was made void by the operator's
  // edits of the call.
  bool duplicateNoticeVoid() const;
  // The hold timer's tick: the numbers the entry of a contact begun shows
  // held in the log, without waiting for another program that writes it
  // (the timer ticks again until it does not); where another program took
  // them meanwhile, the entry shows the ones held (next_contact.cpp). Once
  // held, the timer goes on ticking while the contact is typed, and takes
  // the holds again where another tool took them from the log.
  void holdTimerTick();
  // The entry holds the numbers it shows, or shows them unheld where the
  // log refused to hold them: what the hold timer was started for is done.
  bool numbersHeld() const;
  // The after-edit step of an entry field: duplicate rule and call data
  // for the call, multipliers for the exchange, band for the frequency;
  // Enter in the last field stores the contact.
  void wagPost_Edit(Control sender);
  // Leaving an entry field.
  void eCallExit(Control sender);
  // The call check's flags.
  const CallCheckState& callCheck() const { return callCheck_; }
  // Whether a changed call waits for a pause in typing (the call timer).
  void useCallTimer(bool on) { callCheck_.MitTimerCallchange = on; }

  // ---- Saving (contact_save.cpp)

  // Whether the contact may be stored: date, time and call valid, the
  // duplicate rule and the allowed DOKs and districts kept.
  bool PruefeVorSpeichern();
  // Stores the contact being typed: serial numbers taken and the contact
  // added, scored, padded and written in one transaction, the totals and
  // lists brought up to date, the callsign database and member lists, the
  // next contact prepared. imported keeps the contact's own date and
  // time. False when nothing was stored: an error is shown, the contact
  // stays in the entry and the totals are unchanged.
  bool btnSpeichernaClick(bool imported = false);
  // A key of the window (a Qt::Key): alt with Alt, ziffernblock for the
  // numeric keypad. True when the key was taken.
  bool FormKeyDown(int key, bool alt, bool ziffernblock);
  // Clears the entry; fromButton: the clear buttons (else Escape or a
  // refused call).
  void btnCleara1Click(bool fromButton);
  // A new contact on the band the entry returns to: a pending return band
  // and the current band change places, then the entry is prepared.
  void btnNeuClick();

  // ---- A contact of another program's file (the ADIF import,
  // adif_import.cpp), typed into the entry with its own band, mode,
  // frequency, name, QTH and sent exchange (call_check.cpp,
  // entry_record.cpp, band_mode_change.cpp)

  // Why an import cannot start now: the entry holds a call the operator
  // typed and has not saved, which the import's records would type over
  // (and whose held numbers they would take). Empty when the entry is
  // free.
  QString importRefusal() const;
  // An imported record starts: its call counts as checked, the record of
  // the contact being typed is cleared.
  void startImportedContact();
  // A name (eName) or QTH (eQTH) from outside taken as the operator's own:
  // shown in its edit and kept over the call tables.
  void takeOwnNameOrQth(Control field, const QString& text);
  // The sent exchange in the entry is what was sent: the save keeps it,
  // where it would put its own serial numbers into it.
  void keepSentExchange() { contact_.sentExchangeFromFile = true; }
  // The current band and mode set as given, without the steps of a change.
  void setBandMode(QChar band, const QString& mode);
  // The text of the frequency edit for a frequency in MHz.
  static QString frequencyText(double f);
  // The frequency in MHz the entry takes on a band for a mode when none is
  // given: the contest's own for a few, else the band plan's for the mode.
  double bandFrequency(QChar band, const QString& mode) const;
  // The notice for a received part's field whose text is a wrong locator,
  // DOK or zone, or for the mode edit whose text is no digital mode
  // (wrongModeNotice); empty for any other field or text.
  QString wrongPartNotice(Control field) const;
  QString wrongModeNotice() const;
  // The caption of the received exchange's part n (2 to 4) as the entry
  // shows it ("lfd.Nr.", "DOK", "AGCW"); empty for a part without one.
  QString partCaption(int n) const;

  // ---- Changing and deleting stored contacts (log_changes.cpp)

  // The stored contact of reference ref into dbContestQSO; false when
  // there is none.
  bool LadeKontakt(int ref);
  // The edit dialog's table object on the contact LadeKontakt read from row
  // ref; false, the operator told, where another program changed the row
  // in between.
  bool KontaktZumAendern(TdbContest& contact, int ref);
  // Deletes the contact of reference ref after the safety question; for the
  // last contact of a log that sends serial numbers asks whether its
  // number goes to the next contact. The log is renumbered and recounted.
  // True when deleted.
  bool LoeschenPrim(int ref);
  // Stores the change the edit dialog made to the contact LadeKontakt read
  // (contact's record, or dbContestQSO's), with the log judged again in the
  // same transaction; dosetze: the change touches numbering, duplicates or
  // multipliers. False when nothing was stored.
  bool speichereKorrektur(bool dosetze, TdbContest* contact = nullptr);
  // The edit dialog stored a change of a contact: the window follows.
  void NachAendern(bool dosetze);

  // ---- A batch of saves (save_batch.cpp)

  // While a batch is open (an import), saves are committed in transactions
  // of many contacts, and each keeps only the stored row and the counters
  // up to date; the multiplier lists of the current band, their marks, the
  // grid, the score panel and the log list follow once when the batch
  // closes. What the batch leaves equals what the saves one by one leave.
  // A failed save rolls back itself alone.
  class BatchScope {
   public:
    explicit BatchScope(ContestLogModel& m);
    // Commits the open transaction and refreshes what the saves left.
    ~BatchScope();
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

   private:
    ContestLogModel& m_;
    std::optional<OperatorWait::Holder> waits_;
  };

  // ---- The contact being typed: locks, hand-typed name and QTH, serial
  // numbers (entry_record.cpp, next_contact.cpp)

  const TypedContact& contact() const { return contact_; }

  // ---- State of the controls

  using Controls = std::array<ControlState, controlCount>;
  // The state of a control.
  ControlState& c(Control k) { return controls_[controlIndex(k)]; }
  const ControlState& c(Control k) const { return controls_[controlIndex(k)]; }
  // Sets a control's text; when it changes, runs the control's change
  // handler as the control would.
  void setText(Control name, const QString& text);
  // The operator changed a field's text: as setText, and an exchange part
  // typed by hand stays the operator's own for this contact, kept when
  // another call replaces the one its field was filled for.
  void typeInto(Control name, const QString& text);
  // Every control's state, in the order of the enumeration.
  const Controls& controls() const { return controls_; }
  // The entry controls in tab order and the one with the focus, which
  // the window tells.
  EntryFocus& focus() { return focus_; }

  // ---- The window's fields

  // Lifecycle, mode and layout.
  const WindowState& windowState() const { return window_; }

  // The current band and mode, the band the entry returns to, the
  // frequency of the last contact.
  const CurrentBandMode& bandMode() const { return bandMode_; }

  // The log's table objects and its contest log object; null before
  // FormCreate and after PreFormDestroy.
  std::unique_ptr<TdbContest> dbContestQSO;
  // Held by the log list's controller once that is built;
  // until then the model keeps it.
  std::unique_ptr<TContLogAlle> contlogalle;
  // The judge of the log, which every road of the window asks.
  LogJudge& judge() const { return *judge_; }

  // The facade's rule record and header tables.
  TContestRec& contestRec() const;
  TdbContest& kopf() const;
  TdbContest& kopfZus() const;
  // The point function bound to the window.
  TBerechnePunkteFunc punkteFunktion() const;

 private:
  // ---- Steps only the model's own operations take, by the sections above

  // Lifecycle (contest_log_lifecycle.cpp)
  // Finishes the open log: timers stopped, last band and mode into the
  // header, recount, column and panel widths stored, header written.
  void DoFormCloseOderHide(bool withRecount);
  void BeendeContest();
  void InitMitDaten(std::uint8_t StartMitLive);
  // Suspends the painting of the client panel unless it is suspended
  // already; whether this call suspended it. Taken through PaintingLock
  // (painting_lock.h).
  bool lockPainting();
  // Resumes the painting when locked: what lockPainting answered.
  void unlockPainting(bool locked);

  // Entry form (entry_form.cpp)
  // Moves a control of the entry panel to place pos of the tab order
  // (contest_log_model.cpp).
  void SetTabOrder(Control name, int pos);
  // The full build (value) or the visibility build of the entry form.
  // With withoutZoom the build runs at zoom 100 and the window's quick
  // scaling is applied to the rebuilt entry area afterwards.
  void InitContLogOhneZoom(bool value, bool withoutZoom);
  // The field-choice tests: whether the reports are typed, whether the
  // sent parts are shown.
  bool RSTsEditierbar() const;
  bool RSTrEditierbar() const;
  bool RSTsStdZeigen() const;

  // Entry fields and the contact record (entry_record.cpp, next_contact.cpp)
  // Change handlers, run by setText.
  void eRSTr2Change(Control sender);
  void eNameChange();
  void emodeChange();

  // Multiplier state (multiplier_state.cpp)
  // The judge's test of a contact (on band band) into the lists and the
  // counters.
  void takeMultiplierNews(const std::vector<MultiplierNews>& news, QChar band);
  // Takes back what the last test entered as new multipliers.
  void NimmNeuMultiesZurueck();
  // The lists and wagMulti of the current band (once: the per-band counts
  // of all bands and the points); then the score panel.
  void ZaehleAktMulties();
  // Remembers the last multiplier value and starts the timer that brings
  // it into view (entry_form.cpp).
  void MerkeLetztenMulti(const QString& text);
  // The score panel (score_panel.cpp).
  void ZeigePunkte();

  // Call check while typing (call_check.cpp)
  // A change of the call: the call timer restarted (at once during an
  // import or without the timer).
  void eCallChange();
  // The changed call resolved (prefix, country, points) and tested for
  // multipliers.
  void VerarbeiteCallAenderung();
  // The duplicate rule on a new call; a refused call clears the entry.
  void PruefeCall();
  // Another call replaced the one checked before: what the log and the
  // call tables filled in for that call, and what the entry told of it,
  // goes; what the operator typed stays.
  void forgetReplacedCall();
  // Typed over, the call checked last is forgotten with all the entry
  // told of it, and the next call is checked anew.
  void forgetCheckedCall();
  // The edits of the received exchange parts 2 to 4.
  std::array<Control, 3> receivedPartFields() const;
  // The single-multiplier display empty.
  void clearMultiplierNews();
  // The caption under the call as a contact without a warning has it:
  // "QSO-Partner", shown, in the label's neutral colour.
  void neutralPartnerCaption();
  // Whether the entry shows its number of that serial kind (0: its row):
  // once it holds it, or where the operator preset it, or where the log
  // refused the hold. Another program may take a number the entry does not
  // hold, so that the operator would send a number the contact may not get.
  bool showsNumber(int kind) const;
  // The sent part of a serial kind as the entry fills it: the number in
  // three digits where it shows it (showsNumber), else empty.
  QString sentSerial(int kind) const;
  // lNummer: the number of the contact being typed, or the serial number
  // it sends, where the entry shows it (showsNumber); empty before.
  void showEntryNumber();
  // While the entry is empty: another program stored or deleted contacts,
  // or began or emptied its entry, since the entry took its numbers
  // (numbersAt_, the log's stamp then): the entry shows the numbers the
  // contact now gets, and the score panel the log's counts.
  void takeNumbersLeft();
  quint64 numbersAt_ = 0;
  // The serial kinds whose numbers the entry holds from its first key (0:
  // its row, where it shows no serial number); none for a number the
  // operator preset.
  std::vector<int> heldKinds() const;
  // The numbers the entry shows are to be held in the log (the first key
  // in the call, a band or mode change of a contact begun): the hold's
  // timer holds them, off the key's path (holdTimerTick).
  void holdEntryNumbers();
  // The entry shows these serial numbers: in the record, in the sent parts
  // that still hold what the entry filled in (sentSerial), and in lNummer.
  void showNumbers(std::int32_t lfd, std::int32_t onBand, std::int32_t inMode);
  // Fills the exchange from the call tables into the record and shows the
  // station's country, heading and distance; the caller shows the record
  // in the entry afterwards.
  void TrageCallDatenEin();
  void eFreqChange();
  bool freqokhinweis = false;
  // Whether the frequency of eFreq lies in the contest's segments.
  bool PruefeFrequenz() const;

  // Saving (contact_save.cpp)
  // Enter in the last field of a contact the check refused: the reason in
  // the caption of lqsopartner, where a refused duplicate has its own.
  void showNotStored();

  // Changing and deleting stored contacts (log_changes.cpp)
  // The full road of the judge, then the window's counters and lists.
  void NachLogAenderung();
  // The window after the judge changed the log: the counters and the
  // lists counted anew, the grid and the score panel.
  void afterJudgedChange();
  void btnkeyingbClick();  // keyer bar closed

  // The window's fields
  // The band of the log's last contact, where the entry starts.
  QChar wagstartband;
  // The name of the current band, and the caption of the Enter hint.
  QString wagBand;
  QString EnterStr;
  std::unique_ptr<TdbPrefix> dbPrefixTempIntern;
  // Kept from one save to the next, so that a save opens no table: the
  // typed contact held for a failed save, and the call database.
  std::unique_ptr<TdbContest> dbContestGetippt;
  std::unique_ptr<TdbCall> dbCallCB;

  // Tests set state that typing cannot reach, and run the model's own
  // steps alone.
  friend struct test::ModelProbe;
  // The band and mode lists take their choice through the model's steps.
  friend class BandModeChoice;
  friend class PaintingLock;

  // Call check and save steps (call_check.cpp, contact_save.cpp).
  // The judge's duplicate rule on the contact being typed, told in the
  // caption of lqsopartner; false when it is refused.
  bool checkDuplicates(bool withDays);
  // The call's country, and heading and distance from the own locator to
  // loc, or to the country's locator when loc is empty.
  void showCountryAndHeading(QString loc);
  // Heading and distance from the own locator to loc in their labels,
  // each shown only above 0.
  void showHeading(const QString& loc);
  void normaliseReceivedNumbers();
  void updateCallDatabase();
  bool saving_ = false;
  // Why the last pre-save check refused the contact (empty: it passed, or
  // a duplicate caption tells).
  QString notStorableReason_;
  // Moves on with every change of a field's text through setText; the
  // value it had when QSOausEditor last read the fields into the record.
  quint64 entryVersion_ = 0;
  quint64 entryVersionRead_ = ~quint64(0);
  TdbCall& callDatabase();
  // The batch of saves (save_batch.cpp): the judge's batch on the log and
  // a transaction on the call database.
  SaveBatch batch_;
  // A contact stored in the batch: every so many the batch commits.
  void storedInBatch();
  // The log list on its last row, deferred in a batch.
  void zeigeLetzteZeile();

  // Multiplier steps (multiplier_state.cpp).
  void MultiBereitsVorhanden(std::uint8_t k, const QString& wert);
  void NeuerMulti(std::uint8_t k, const QString& wert);
  void showMark(const TMultiItem& slot, bool isNew);
  void takeBack(std::uint8_t k);
  void clearMarks();
  // The counters of the judge's counts; the lists of the current band
  // counted anew when the log changed since they were (listsAt_, the
  // log's stamp then) or another band or mode is current.
  void takeCounts();
  quint64 listsAt_ = 0;
  std::unique_ptr<LogJudge> judge_;

  ContestLogView& view() const { return *view_; }
  void trace(const QString& line) const;

  // Entry form steps (entry_form.cpp).
  void fillBandList();
  void fillModeList();
  void timeAndDate();
  void reportFields();
  void tagsAndTabOrder();
  void reportCaptions();
  void SetzeRSTCaption(int n, bool Bedingung, const QString& text);
  void multiplierDisplay();
  void scoreLineCaptions();
  bool ModeInListe(const QString& text) const;
  int AnzahlModes() const;

  // Contact steps (entry_record.cpp).
  QString fieldText(Control name) const { return c(name).text; }
  // The call of the entry as the contact takes it.
  QString entryCall() const;
  void assembleReportParts(bool sent);
  void storeReceivedParts();
  void showSentParts(const QString& exchange);
  void showReceivedParts(const QString& exchange);
  void NameqthChangeVis();
  QString defaultReport(const QString& mode) const;

  // Score panel steps (score_panel.cpp).
  int BandDerZeile(int n) const;

  // The log's second table object, for the lookups of the entry.
  std::unique_ptr<TdbContest> dbContestTempIntern;
  Controls controls_{};
  MultiplierState multipliers_;
  BandModeChoice bandModeChoice_{*this};
  CurrentBandMode bandMode_;
  CallCheckState callCheck_;
  WindowState window_;
  // The contact being typed beside its record.
  TypedContact contact_;
  EntryFocus focus_;
  ContestLogView* view_;
};

}  // namespace qy
