#pragma once
// One contest's road through the shipped program, step by step, as the
// operator takes it: each step drives the program by keys and clicks on
// the X display, saves a picture of the screen and checks what the screen
// shows; a step whose window does not come fails with the windows that
// were shown, and the steps after it are left out. Each step waits for
// what the program has done (a window shown, the screen changed, a
// contact in the log file) for up to ProgramSession::patienceMs, never for
// a fixed time, so that a busy machine makes the road slower, not wrong. The roads of the
// contests differ only in their data (Road); one driver takes them all.

#include <QDateTime>
#include <QMap>
#include <functional>
#include <optional>

#include "tests/desktop/program_session.h"
#include "tests/desktop/stored_log.h"
#include "tests/fixtures/contest_rescore.h"

namespace qy::test::desktop {

// The own station as the operator types it into the configuration.
namespace own {
inline const QString call = QStringLiteral("DL1ABC"), name = QStringLiteral("Hans Muster"),
                     street = QStringLiteral("Hauptstr. 1"), postcode = QStringLiteral("12345"),
                     town = QStringLiteral("Musterstadt"), mail = QStringLiteral("dl1abc@example.org");
}  // namespace own

// A contact as the operator types it: keys before its call (band and mode
// changes), whether the operator pauses on the call of an earlier contact
// first, so that the duplicate notice shows, closes it with Escape, which
// leaves that call selected, and types this call over it, and an exchange
// mistyped, which the program refuses with a notice and must not store,
// with the keys that put it right.
struct Typed {
  Contact contact;
  QString before;
  QString pauseOn;
  QString mistyped;
  QString correction;
};

// The course of a typed log: the typed contacts before which the band or
// the mode moves on to the next of the contest's, and the one before which
// the operator pauses on the first call and then types pauseCall.
struct Plan {
  QList<int> bandSteps;
  QList<int> modeSteps;
  int pause = -1;
  QString pauseCall;
};

// The contacts of a plan: forty-four, whose calls are taken from the list
// in one order for every road, runs with calls worked before among them;
// exchange gives the partner's serial and further exchange of the typed
// contact i with that call.
QList<Typed> typedLog(const QStringList& calls, const Plan& plan, const QStringList& bands, const QStringList& modes,
                      const std::function<std::pair<QString, QString>(int i, const QString& call)>& exchange);

// The parts of a received exchange, numbers as their values ("003" is 3),
// joined by "/".
QString exchangeText(const QStringList& parts);

// The calls of a list of stations, each a call with its exchange.
QStringList callsOf(const QList<std::pair<QString, QString>>& stations);

struct Road {
  QString name;
  QString logName;
  // 0: a new log of the build's own contest, made through "Neu"; else the
  // contest type of a log that stands in the data folder before the start,
  // opened from the list of all contests.
  char seededType = 0;
  // The locator the other build made that log with.
  QString seededLocator;
  QDateTime start;      // the program's clock at the start (UTC)
  int category = 0;     // the category's row in the configuration, from 0
  QString ownNumber;    // the configuration's member number, where the contest has one
  QString ownDok;       // its "DOK"
  QString ownLocator;   // its "LOC"
  QList<Typed> typed;
  // The keys of a contact's exchange, typed after its call and Return.
  std::function<QString(const Contact&)> exchangeKeys;
  ContestRules rules;
  int corrected = 0;  // the typed contact corrected in "QSO ändern" (from 0)
  QString correctedCall;
  int looked = 0;     // the typed contact opened and closed without a change
  int deleted = 0;    // the typed contact deleted
  QList<Contact> imported;  // the contacts of the small ADIF file
  // The ADIF tag of the imported contacts' further exchange.
  QByteArray adifExchangeTag = "SRX_STRING";
  // The name each of them gives; the ADIF file written keeps its letters.
  QString importedName = QStringLiteral("Jürgen Müß");
  // The files written: their extension and the start of their item in the
  // output menu.
  QList<std::pair<QString, QString>> exports;
  // The configuration reminds of a field left at its preset, which does
  // not stop it: when the log starts, before the output menu opens and on
  // closing.
  bool reminder = false;
  // The configuration's "bei Doppel-QSO Meldungsfenster anzeigen" stays
  // ticked: a duplicate brings its notice, else only the caption under
  // the call tells of it.
  bool duplicateNotice = true;
  // The times "Contest starten" is refused before the configuration is
  // right: a mistyped locator ("Ungültige Daten") and, from the second on
  // in turn with it, the call left out ("Eingabedaten unvollständig").
  // After each notice the operator clicks into another field at once and
  // types there.
  int refusals = 1;
  // The program slow on purpose, with this seed (ProgramSession).
  std::optional<quint32> slowSeed;
};

// The build's own contest (type 102): serial and member numbers,
// multipliers per band.
Road brisvaleRoad();
// The DARC training contest (117): DOKs, districts and DXCC entities per
// band, a log seeded from another build.
Road darcTrainingRoad();
// The DARC Easter contest (116): DOKs or serial numbers, duplicates per
// band logged after their notice, a log seeded from another build; its
// contacts are the test's own.
Road darcEasterRoad();
// The IARU Region 1 contest on 2 m (18): serial numbers and locators,
// distance points, EDI, a log seeded from another build.
Road iaruVhfRoad();
// The IARU HF championship (7): the ITU zone prefilled for the call, kept
// or typed as heard; zones and headquarters per band, a log seeded from
// another build.
Road iaruHfRoad();

// Contacts in CW on 20 m of count other stations, each of a call of its
// own: DL0AAA, DL1AAA, ... DL9AAA, DL0AAB, ..., from the first-th on.
QList<Contact> otherStations(int first, int count);

class OperatorRoad {
 public:
  explicit OperatorRoad(Road road);
  ~OperatorRoad();

  // Starts the program in a new data folder and comes to the log window:
  // for the build's own contest through a new log, for another through
  // the list of all contests that cancelling "Neu" shows; false with
  // error() when the program or a window does not come.
  bool begin();
  const QString& error() const { return s_.error(); }
  // From the main window, a new log of the build's own contest through
  // "Neu", its version notice and its configuration, as begin() makes
  // the first; false when a window does not come.
  bool newLog(const QString& logName);
  // The configuration is clicked and typed into from the moment its window
  // shows, before it has painted, as a quick operator does.
  void typeAtFirstSight() { atFirstSight_ = true; }

  void typeTheLog();
  void checkScorePanel();
  void checkBandLog();
  void correctAndLook();
  void deleteOne();
  // In the log list: a click into it below its first dozen rows, then
  // Ctrl+Home, a click on the row-th row from the top (from 0 to 11) and
  // Delete, at an operator's pace; the question is answered with Return.
  // False when it does not show or stays.
  bool deleteAtRow(int row);
  void importAdif();
  // Writes the contacts as a file of another log book (fileName in the
  // files folder), secondsApart from one to the next, from ten minutes
  // after the program's clock on; its path, or empty, failing the step.
  QString writeAdif(const QList<Contact>& contacts, int secondsApart, const QString& fileName);
  // Imports a file of another log book through the log window's import,
  // with its "Mode/Band-Überprüfung" and "Datum/Zeit-Überprüfung" ticked or
  // not; the log then holds the road's imported contacts. The closing
  // message as the screen shows it, read until shows holds for it, which
  // is saved as a picture and answered.
  QString importFile(const QString& file, bool modeBandCheck, bool dateTimeCheck,
                     const std::function<bool(const QString&)>& shows);
  // The same in two steps, for a test that assigns fields between them:
  // opens the import and chooses the file; the import window showing the
  // file's fields, or 0 when a step failed. Then starts the import of
  // that window and takes its closing message.
  WindowId chooseImportFile(const QString& file);
  // Opens the import and its file dialog: the import window and the
  // dialog, or zeros when a step failed.
  std::pair<WindowId, WindowId> openImportChooser();
  QString importChosen(WindowId import, bool modeBandCheck, bool dateTimeCheck,
                       const std::function<bool(const QString&)>& shows);
  // The text of the log list's rows the log window shows, read until
  // shows holds for it and saved as a picture.
  QString logListText(const std::function<bool(const QString&)>& shows);
  // Imports a file of records contacts of other calls, watches the
  // progress window move on, stops the import with its "Abbrechen" and
  // checks the closing message and the log window against each other.
  void importLargeFileAndStop(int records);
  // Imports a file of records contacts of other stations, from the
  // first-th of them on, every every-th repeating an earlier call, and
  // stops it with "Abbrechen" at its first duplicate notice: clicked while
  // the notice waits, or 10 ms after it was answered (afterAnswer). The
  // import must stop after the notice's record, or after the next
  // notice's at the latest, with no notice left to answer; the closing
  // message, the log file and the log window are checked against each
  // other.
  void importWithNoticesAndStop(int first, int records, int every, bool afterAnswer);
  // Ends the log with "Contest beenden"; whileClosing, when given, runs
  // as soon as it is clicked, while the program closes the log.
  void closeLog(const std::function<void()>& whileClosing = {});
  void exportAndReadBack();
  void quit();

  // From the main window, the log closed: opens the configuration of the
  // stored log; false when it does not come.
  bool openConfiguration();
  // Clicks "Drucken" in the configuration and the item of its output menu
  // (pictures named after picture); false when a step failed.
  bool chooseOutput(const QString& item, const QString& picture);
  // In the configuration of the stored log, the own address emptied
  // (name, street, postcode, town, e-mail): "Drucken" is refused with
  // "Eingabedaten unvollständig", whose "Weiter" the operator clicks or
  // answers with Return; pauseMs later he clicks into the street and types
  // text there. The street shows it and the postcode, which the notice
  // marked first, does not; false, failing the step, when a step failed.
  bool refuseOutputAndTypeInStreet(bool clickContinue, int pauseMs, const QString& text);
  // Chooses the export of the output menu's item and answers the notes
  // before its file dialog; the file dialog, or 0 when a step failed.
  WindowId openExportChooser(const QString& kind, const QString& item);
  // The print dialog of the configuration's paper output, opened from the
  // configuration of the stored log: its window and the point of its
  // output file; zeros, failing the step, when it does not show.
  struct PrintDialog {
    static inline const QString title = QStringLiteral("^\\s*Drucken —");
    WindowId window = 0;
    QPoint outputFile;
  };
  PrintDialog openPrintDialog();
  // The file an export of that kind is written to in the files folder.
  QString exportPath(const QString& kind) const;
  // Once exportPath(kind) was chosen in the export's file dialog: waits for
  // the dialog to go, answers the notes until the export has ended, and
  // reads the file written (empty, failing the step, when none was).
  QByteArray finishExport(const QString& kind);
  // Opens the stored log again from its configuration ("QSOs eintragen /
  // ansehen"); false when its window does not come. whileOpening, when
  // given, runs as soon as it is clicked, while the program opens the log.
  bool startLog(const std::function<void()>& whileOpening = {});
  // The log window shows that it holds this many contacts: its score
  // panel's total and the last number in its list, after which the screen
  // is kept as a picture.
  void expectLogWindowShows(int contacts, const QString& picture);

  // Writes the contacts as a file of another log book (writeAdif), opens
  // the import, chooses the file and starts it; the import window, or 0
  // when a step failed.
  WindowId startImport(const QList<Contact>& contacts, int secondsApart, const QString& fileName);

  // For a test's own steps in the log window that begin() opened: the
  // session and the log window.
  ProgramSession& session() { return s_; }
  WindowId logWindowId() const { return log_; }
  // The log file beside the program.
  StoredLog& stored() { return stored_; }

 private:
  bool openSeededLog();
  // Opens the import, chooses the file and starts it; the import window,
  // or 0 when a step failed.
  WindowId openImport(const QString& file);
  // Ticks the two checks when asked and starts the import of the window.
  void startChosen(WindowId import, bool modeBandCheck, bool dateTimeCheck);
  // The import's closing message (see importFile), answered.
  QString closingMessage(const std::function<bool(const QString&)>& shows);
  void answerVersionNotice();
  // Types the configuration of a log and starts it: the log window shows.
  bool configureAndOpen(const QString& logName);
  bool configure(WindowId configuration, const QString& logName);
  // Reads each field of the configuration off the screen until it shows
  // the text typed into it; fails the step when one does not.
  bool readsBack(WindowId configuration, const QList<std::pair<QPoint, QString>>& fields);
  void typeContact(const Typed& t);
  // Opens "QSO ändern" for the typed contact, minutes after the last step;
  // closes it with Escape ("Beenden [ESC]").
  WindowId openEdit(int typed, int minutesLater, const QString& why);
  void closeEdit();
  // Opens the prefix list from the QSO edit and its sort popup, which must
  // show the orders to choose from; closes both without a choice.
  void checkPrefixListSort(WindowId edit);
  // Puts the log list's cursor on the typed contact, found by its sent
  // number in the list's first rows as the screen shows them; false when
  // the screen does not show it.
  bool selectContact(int typed);
  WindowId expectWindow(const QString& pattern, const QString& what, int timeoutMs = ProgramSession::patienceMs,
                        const QList<WindowId>& besides = {});
  // Waits until no window's title matches; fails the step when one stays.
  void expectGone(const QString& pattern, const QString& what);
  // Waits for a notice, saves its picture, checks that its heading is
  // bold and answers it with Return.
  void answerNotice(const QString& what, const QString& picture);
  // The message form's heading is written with wider strokes than its text.
  void expectBoldHeading(WindowId notice, const QString& picture);
  // The same for a reminder, which another notice may follow at once:
  // waits until this one has gone.
  void answerReminder(const QString& what, const QString& picture);
  // Waits until the log file holds the calls of finalLog(); fails the step
  // when it does not come to that.
  void expectStored(const QString& what);
  // Where the screen shows the word in the area (the first word that
  // starts with the text), on the screen, read until it does
  // (screen_wait.h); empty, failing the step, when it does not come.
  QRect readWord(const QRect& area, const QString& word);
  QByteArray exportFile(const QString& kind, const QString& item);
  // The EDI station form, shown before the file is written: it must show
  // the log's band.
  void checkStationForm(WindowId form);
  void readBack(const QString& kind, const QByteArray& bytes);
  // Clicks the word the screen shows in the area (the first that starts
  // with the text); false, failing the step, when it is not read there.
  bool clickWord(const QRect& area, const QString& word);
  // The score panel of the log window: the totals below the left column's
  // "Total"; empty, failing the step, when the screen shows none.
  QRect scorePanel();
  // The log as it stands: the contacts typed so far with the correction,
  // without the deleted one, followed by the imported ones.
  QList<Contact> finalLog() const;

  Road road_;
  ProgramSession s_;
  StoredLog stored_;
  int typedDone_ = 0;
  WindowId main_ = 0;
  WindowId log_ = 0;
  WindowId configuration_ = 0;
  bool broken_ = false;
  bool atFirstSight_ = false;
  bool correctedDone_ = false, deletedDone_ = false, importedDone_ = false;
  QList<QDateTime> times_;  // the program's clock when each typed contact was begun
  long long panelScore_ = -1;
};

// Ends the program from its main window with "Beenden", answering a
// notice it shows on the way; fails the test when it does not end.
void quitFromMainWindow(ProgramSession& s, WindowId main);

// An operator's session on `road`: the program begun, taken through
// `steps` (which end it), and no process it started left behind.
void takeSession(Road road, const std::function<void(OperatorRoad&)>& steps);

}  // namespace qy::test::desktop
