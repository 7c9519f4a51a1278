#include "tests/desktop/operator_road.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include "tests/desktop/seeded_logs.h"
#include "tests/desktop/text_strokes.h"
#include "tests/fixtures/desktop/screen_text.h"
#include "tests/fixtures/desktop/screen_wait.h"
#include "tests/fixtures/output/format_readers.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;
namespace rd = readers;

// Window titles, as the program gives them.
const QString mainWindow = u"^Quillory Contest"_s;
const QString configuration = u"Contest-Konfiguration"_s;
const QString logWindow = u"Contest-Logbuch :"_s;
const QString notice = u"^\\s*(Achtung|Hinweis|Fehler|Warnung)"_s;
const QString fileDialog = u"^\\s*Öffnen "_s;

// Places in the windows, relative to their inner area.
namespace at {
// The configuration window.
const QPoint logName(300, 81), call(150, 195), name(260, 223), street(260, 249), postcode(130, 275), town(320, 275),
    locator(335, 301), mail(260, 327), dok(150, 352), utc(472, 109), number(50, 464), autoDate(22, 653),
    autoTime(22, 675), duplicateNotice(470, 747);
QPoint category(int row) { return {470, 178 + 24 * row}; }
// Its button bar.
QRect configurationButtons(const QRect& window) { return {window.x(), window.bottom() - 40, window.width(), 40}; }
// The log window.
const QPoint endLog(57, 34), change(242, 775), remove(356, 775), bandLog(460, 775), importAdif(75, 702),
    firstRow(429, 296);
const QRect numberColumn(188, 284, 60, 420);
const int rowHeight = 26;
// The left column with the score panel, and the panel's height below its
// "Total".
const QRect leftColumn(0, 60, 172, 480);
const int panelHeight = 110;
// The QSO edit dialog: the button beside the DXCC that opens the prefix list.
const QPoint prefixList(346, 181);
// The main window: its "Beenden", the first rows of its list of logs and
// its button bar.
const QPoint quit(45, 23);
const QRect logList(402, 281, 760, 120);
QRect mainButtons(const QRect& window) { return {window.x() + 390, window.y() + 690, 780, 40}; }
// The ADIF import, and its progress window's line above the bar and its
// "Abbrechen".
const QPoint chooseAdif(97, 47), modeBandCheck(18, 372), dateTimeCheck(18, 400), startImport(364, 399);
const QRect progressLine(0, 0, 296, 28), progressStop(296, 20, 89, 41);
// A message form: its texts right of its picture, its button bar below.
const int noticeTextLeft = 120, noticeButtonBar = 66;
}  // namespace at



// Two lists of a file and of the rescore, compared item by item; the
// message names the first difference.
void expectSame(const QStringList& file, const QStringList& soll, const QString& what) {
  if (file == soll) return;
  qsizetype i = 0;
  while (i < file.size() && i < soll.size() && file[i] == soll[i]) ++i;
  ADD_FAILURE() << what.toStdString() << " differ from the rescore's at entry " << i + 1 << ": \"" << file.value(i).toStdString()
                << "\" where \"" << soll.value(i).toStdString() << "\" was expected (" << file.size() << " entries, "
                << soll.size() << " expected)\nfile:    " << file.join(u' ').toStdString()
                << "\nexpected: " << soll.join(u' ').toStdString();
}

}  // namespace

QString exchangeText(const QStringList& parts) {
  QStringList values;
  for (const QString& p : parts) {
    if (p.isEmpty()) continue;
    bool number = false;
    const long long n = p.toLongLong(&number);
    values << (number ? QString::number(n) : p);
  }
  return values.join(u'/');
}

OperatorRoad::OperatorRoad(Road road)
    : road_(std::move(road)), s_(road_.name, road_.start), stored_(s_.dataFolder(), road_.logName) {
  s_.slowOnPurpose(road_.slowSeed);
}

OperatorRoad::~OperatorRoad() = default;

WindowId OperatorRoad::expectWindow(const QString& pattern, const QString& what, int timeoutMs,
                                    const QList<WindowId>& besides) {
  if (broken_) return 0;
  const WindowId w = s_.waitFor(pattern, timeoutMs, besides);
  if (!w) {
    broken_ = true;
    ADD_FAILURE() << what.toStdString() << ": " << s_.error().toStdString() << " ("
                  << s_.picture(u"missing_"_s + what).toStdString() << ")";
  }
  return w;
}

void OperatorRoad::answerNotice(const QString& what, const QString& picture) {
  const WindowId w = expectWindow(notice, what);
  if (!w) return;
  expectBoldHeading(w, s_.picture(picture));
  s_.x().keys(u"{Return}"_s);
  expectGone(notice, what);
}

void OperatorRoad::expectBoldHeading(WindowId noticeWindow, const QString& picture) {
  // The program's message forms; the toolkit's own warning has no heading.
  if (!QRegularExpression(u"^\\s*(Achtung|Hinweis|Fehler)"_s).match(s_.x().title(noticeWindow)).hasMatch()) return;
  // The heading and the text stand right of the form's picture and above
  // its button bar, the heading first.
  const QRect inner = s_.area(noticeWindow);
  const QRect texts(inner.left() + at::noticeTextLeft, inner.top(), inner.width() - at::noticeTextLeft,
                    inner.height() - at::noticeButtonBar);
  const QList<TextLine> lines = textLines(s_.x().grab(texts));
  ASSERT_GE(lines.size(), 2) << picture.toStdString();
  EXPECT_GT(lines[0].stroke, 1.3 * lines[1].stroke)
      << "the heading is not bold: strokes of " << lines[0].stroke << " px over a text of " << lines[1].stroke
      << " px (" << picture.toStdString() << ")";
}

void OperatorRoad::answerReminder(const QString& what, const QString& picture) {
  const WindowId reminder = expectWindow(notice, what);
  if (!reminder) return;
  s_.picture(picture);
  s_.x().keys(u"{Return}"_s);
  // Another notice may follow at once: this one is waited for alone.
  QElapsedTimer t;
  t.start();
  while (s_.x().windows(QRegularExpression(notice)).contains(reminder)) {
    if (t.elapsed() > ProgramSession::patienceMs) {
      broken_ = true;
      ADD_FAILURE() << what.toStdString() << " did not close (" << s_.picture(u"reminder_stays"_s).toStdString()
                    << ")";
      return;
    }
    s_.x().settle(100);
  }
}

void OperatorRoad::expectGone(const QString& pattern, const QString& what) {
  if (broken_ || s_.waitGone(pattern)) return;
  broken_ = true;
  ADD_FAILURE() << what.toStdString() << " did not close: " << s_.error().toStdString() << " ("
                << s_.picture(u"window_stays"_s).toStdString() << ")";
}

void OperatorRoad::expectStored(const QString& what) {
  if (broken_) return;
  QStringList calls;
  for (const Contact& c : finalLog()) calls << c.call;
  if (stored_.waitForCalls(calls, ProgramSession::patienceMs)) return;
  broken_ = true;
  ADD_FAILURE() << what.toStdString() << " is not in the log file as the road has it: " << stored_.error().toStdString()
                << "; the road's calls: " << calls.join(u' ').toStdString() << " ("
                << s_.picture(u"not_stored"_s).toStdString() << ")";
}

bool OperatorRoad::begin() {
  if (road_.seededType && !seedContestLog(s_.dataFolder(), road_.seededType, road_.logName, road_.seededLocator)) {
    ADD_FAILURE() << "the log of contest type " << int(road_.seededType) << " could not be put into the data folder";
    return false;
  }
  if (!s_.start(QRegularExpression(mainWindow))) return false;
  main_ = expectWindow(mainWindow, u"the main window"_s);
  if (road_.seededType) {
    if (!openSeededLog()) return false;
  } else {
    // A data folder without logs starts with a new log of the build's own
    // contest, after the version notice.
    answerVersionNotice();
  }
  return configureAndOpen(road_.logName);
}

bool OperatorRoad::newLog(const QString& logName) {
  if (broken_ || !clickWord(at::mainButtons(s_.area(main_)), u"Neu"_s)) return false;
  answerVersionNotice();
  return configureAndOpen(logName);
}

void OperatorRoad::answerVersionNotice() {
  expectWindow(u"^\\s*Contest —"_s, u"the version notice"_s);
  s_.picture(u"version_notice"_s);
  s_.x().keys(u"{Return}"_s);
}

bool OperatorRoad::configureAndOpen(const QString& logName) {
  if (!atFirstSight_) {
    configuration_ = expectWindow(configuration, u"the configuration window"_s);
  } else if (!broken_ && !(configuration_ = s_.x().waitForWindow(QRegularExpression(configuration), ProgramSession::patienceMs))) {
    broken_ = true;
    ADD_FAILURE() << "the configuration window: " << s_.x().error().toStdString();
  }
  if (broken_ || !configure(configuration_, logName)) return false;
  log_ = expectWindow(logWindow, u"the log window"_s);
  s_.picture(u"log_window"_s);
  return !broken_;
}

bool OperatorRoad::openSeededLog() {
  // The main window lists the logs of the build's own contest; the log of
  // the other contest comes into the list when "Neu" is cancelled, which
  // shows the logs of all contests.
  const QRect list = at::logList.translated(s_.area(main_).topLeft());
  const QString firstWord = road_.logName.section(u' ', 0, 0);
  // Read once the list stands still: it shows no log of another contest.
  const QString own = readScreenText(s_.x().grabStill(list));
  EXPECT_FALSE(own.contains(firstWord)) << "the list of the build's own contest shows the log " << road_.logName.toStdString()
                                        << " (" << s_.picture(u"list_of_own_contest"_s).toStdString() << ")";
  if (!clickWord(at::mainButtons(s_.area(main_)), u"Neu"_s)) return false;
  expectWindow(u"^\\s*Contest —"_s, u"the version notice"_s);
  s_.x().keys(u"{Return}"_s);
  const WindowId newLog = expectWindow(configuration, u"the configuration of a new log"_s);
  if (!newLog) return false;
  s_.picture(u"new_log_configuration"_s);
  if (!clickWord(at::configurationButtons(s_.area(newLog)), u"Abbrechen"_s)) return false;
  expectGone(configuration, u"the configuration of a new log"_s);
  if (broken_) return false;
  const QString all = readUntil(s_.x(), list, [&](const QString& text) { return text.contains(firstWord); });
  const QString file = s_.picture(u"all_contests"_s);
  if (!all.contains(firstWord)) {
    ADD_FAILURE() << "cancelling \"Neu\" did not list the logs of all contests: the list does not show "
                  << road_.logName.toStdString() << " (" << file.toStdString() << "); it reads:\n"
                  << all.toStdString();
    return false;
  }
  if (!clickWord(list, firstWord)) return false;
  return clickWord(at::mainButtons(s_.area(main_)), u"Contest-Log"_s);
}

bool OperatorRoad::configure(WindowId w, const QString& logName) {
  const auto field = [&](QPoint p, const QString& text) {
    s_.clickIn(w, p);
    s_.x().keys(u"{Ctrl+a}"_s + text);
  };
  field(at::logName, logName);
  field(at::call, own::call);
  field(at::name, own::name);
  field(at::street, own::street);
  field(at::postcode, own::postcode);
  field(at::town, own::town);
  field(at::mail, own::mail);
  if (!road_.ownNumber.isEmpty()) field(at::number, road_.ownNumber);
  if (!road_.ownDok.isEmpty()) field(at::dok, road_.ownDok);
  s_.clickIn(w, at::category(road_.category));
  s_.clickIn(w, at::utc);
  if (!road_.duplicateNotice) s_.clickIn(w, at::duplicateNotice);
  // A log that another build left has the date and time of its contacts
  // still to be set by hand: the operator has the program set them.
  if (road_.seededType) {
    s_.clickIn(w, at::autoDate);
    s_.clickIn(w, at::autoTime);
  }
  // Each field shows what was typed into it, read once the caret has left
  // them: no key went to another field or was lost.
  QList<std::pair<QPoint, QString>> typed{{at::logName, logName}, {at::call, own::call},    {at::name, own::name},
                                          {at::street, own::street}, {at::postcode, own::postcode},
                                          {at::town, own::town},       {at::mail, own::mail}};
  if (!road_.ownNumber.isEmpty()) typed.append({at::number, road_.ownNumber});
  if (!road_.ownDok.isEmpty()) typed.append({at::dok, road_.ownDok});
  if (!readsBack(w, typed)) return false;
  const QRect buttons = at::configurationButtons(s_.area(w));
  // The start refused: a locator mistyped, or the call left out. Once the
  // notice is answered, the field that holds the wrong value is selected;
  // the operator clicks into another field at once and types there, which
  // must take the keys.
  const QList<std::pair<QPoint, QString>> others{
      {at::name, own::name}, {at::street, own::street}, {at::town, own::town}, {at::mail, own::mail}};
  QList<std::pair<QPoint, QString>> restored;
  for (int refusal = 0; refusal < road_.refusals; ++refusal) {
    const bool callLeftOut = refusal % 2 == 1;
    if (callLeftOut)
      field(at::call, u"{BackSpace}"_s);
    else
      field(at::locator, u"JO9XAA"_s);
    if (refusal == 0) s_.picture(u"configuration_wrong_locator"_s);
    if (!clickWord(buttons, u"starten"_s)) return false;
    // A reminder comes first, the refusal after it.
    if (road_.reminder) answerReminder(u"the reminder at the start"_s, u"start_reminder_wrong_locator"_s);
    const QString what = callLeftOut ? u"the notice on the call left out"_s : u"the notice on the wrong locator"_s;
    if (!expectWindow(notice, what)) return false;
    s_.picture(callLeftOut ? u"call_left_out_notice"_s : u"wrong_locator_notice"_s);
    // Answered, and at once the click and the keys, while the notice
    // still goes.
    s_.x().keys(u"{Return}"_s);
    const auto& [other, right] = others[refusal % others.size()];
    const QString typedThere = right.section(u' ', 0, 0) + u' ' + QString::number(refusal + 1);
    field(other, typedThere);
    expectGone(notice, what);
    if (broken_ || !readsBack(w, {{other, typedThere}})) return false;
    field(other, right);
    if (!restored.contains(std::pair(other, right))) restored.append({other, right});
    if (callLeftOut) field(at::call, own::call);
    if (callLeftOut && !restored.contains(std::pair(at::call, own::call))) restored.append({at::call, own::call});
  }
  if (!readsBack(w, restored)) return false;
  field(at::locator, road_.ownLocator);
  s_.picture(u"configuration"_s);
  if (!clickWord(buttons, u"starten"_s)) return false;
  // The log window comes; a missing entry would be named in a notice. A
  // reminder is answered, and the log window comes after it.
  if (road_.reminder) answerReminder(u"the reminder at the start"_s, u"start_reminder"_s);
  const WindowId next = expectWindow(notice + u'|' + logWindow, u"the log window"_s);
  if (next && QRegularExpression(notice).match(s_.x().title(next)).hasMatch()) {
    ADD_FAILURE() << "the configuration was refused (" << s_.picture(u"configuration_notice"_s).toStdString() << ")";
    s_.x().keys(u"{Return}"_s);
    broken_ = true;
  }
  return !broken_;
}

bool OperatorRoad::readsBack(WindowId w, const QList<std::pair<QPoint, QString>>& fields) {
  const QRect window = s_.area(w);
  // The field's row, left of the category list.
  const auto rowOf = [&](QPoint at) { return QRect(window.x(), window.y() + at.y() - 12, 445, 24); };
  // The rows are read together first, once the screen stands still: each
  // shows its text among the words read in it, or is read alone.
  QRect rows;
  for (const auto& field : fields) rows |= rowOf(field.first);
  const QList<ScreenWord> words = readScreenWords(s_.x().grabStill(rows));
  for (const auto& [at, text] : fields) {
    const QRect row = rowOf(at);
    QStringList inRow;
    for (const ScreenWord& word : words)
      if (row.contains(QPoint(row.x(), rows.y() + word.place.center().y()))) inRow << word.text;
    if (screenShows(inRow.join(u' '), text)) continue;
    // Read alone again and again until it shows the text: the reading of
    // a single line enlarged is the surest.
    const QString shown = readUntil(s_.x(), row, [&, text = text](const QString& read) { return screenShows(read, text); });
    if (screenShows(shown, text)) continue;
    broken_ = true;
    ADD_FAILURE() << "the configuration's field typed \"" << text.toStdString() << "\" shows \""
                  << shown.simplified().toStdString() << "\" (" << s_.picture(u"configuration_field"_s).toStdString()
                  << ")";
    return false;
  }
  return true;
}

void OperatorRoad::typeContact(const Typed& t) {
  XDisplay& x = s_.x();
  // The time the program gives the contact: its clock while the contact
  // is typed and stored, seconds apart on any machine.
  times_ << s_.clock();
  x.keys(t.before);
  if (!t.pauseOn.isEmpty()) {
    // The operator hears a call worked before and waits: the duplicate
    // notice comes; Escape closes it and leaves the call selected: the
    // next call typed replaces it.
    x.keys(t.pauseOn);
    if (!expectWindow(notice, u"the duplicate notice after a pause"_s)) return;
    s_.picture(u"duplicate_notice_after_pause"_s);
    x.keys(u"{Escape}"_s);
    expectGone(notice, u"the duplicate notice after a pause"_s);
  }
  x.keys(t.contact.call + u"{Return}"_s);
  // A duplicate shows its notice at the call; the operator logs it anyway.
  QList<Contact> withThis = finalLog();
  withThis << t.contact;
  if (rescore(withThis, road_.rules).duplicate.last()) answerNotice(u"the duplicate notice on "_s + t.contact.call, u"duplicate_"_s + t.contact.call);
  if (t.mistyped.isEmpty()) {
    x.keys(road_.exchangeKeys(t.contact));
  } else {
    // The program keeps the wrong entry in its field, tells at Enter what
    // is wrong with it, and stores nothing until it is put right: the
    // operator closes the notice and types the correction over the entry.
    x.keys(t.mistyped);
    answerNotice(u"the notice of the mistyped exchange of "_s + t.contact.call, u"mistyped_"_s + t.contact.call);
    if (broken_) return;
    x.keys(t.correction);
  }
  ++typedDone_;
  // The clock moves on only once the contact is stored: the time it is
  // stored with is the one it was typed at.
  expectStored(u"the contact "_s + t.contact.call);
  // Two minutes on to the next contact: the log spans the contest's hours.
  s_.moveClock(2);
}

void OperatorRoad::typeTheLog() {
  if (broken_) return;
  for (const Typed& t : road_.typed) {
    typeContact(t);
    if (broken_) return;
  }
  s_.picture(u"typed"_s);
}

QRect OperatorRoad::scorePanel() {
  // The totals stand below the "Total" of the left column.
  const QRect column = at::leftColumn.translated(s_.area(log_).topLeft());
  const QRect total = readWord(column, u"Total"_s);
  return total.isEmpty() ? QRect() : QRect(column.x(), total.top(), column.width(), at::panelHeight);
}

void OperatorRoad::checkScorePanel() {
  if (broken_) return;
  const QRect panel = scorePanel();
  if (panel.isEmpty()) return;
  const QList<Contact> log = finalLog();
  const Rescore soll = rescore(log, road_.rules);
  // The panel is painted after the contact is stored: read until it shows
  // the log's count, score, points and multipliers, or as it stands then.
  const QString text = readUntil(s_.x(), panel, [&](const QString& text) {
    return numberBefore(text, u"QSO"_s) == log.size() && numberBefore(text, u"Pkt"_s) == soll.score &&
           (!road_.rules.multipliers || (numberBefore(text, u"Punkte"_s) == soll.pointSum &&
                                         numberBefore(text, u"Multi"_s) == soll.multipliers));
  });
  s_.picture(u"score_panel"_s, panel);
  ASSERT_FALSE(text.isEmpty()) << "the score panel reads nothing";
  panelScore_ = numberBefore(text, u"Pkt"_s);
  EXPECT_EQ(panelScore_, soll.score) << "the score panel reads:\n" << text.toStdString();
  EXPECT_EQ(numberBefore(text, u"QSO"_s), log.size()) << text.toStdString();
  if (road_.rules.multipliers) {
    EXPECT_EQ(numberBefore(text, u"Punkte"_s), soll.pointSum) << text.toStdString();
    EXPECT_EQ(numberBefore(text, u"Multi"_s), soll.multipliers) << text.toStdString();
  }
}

void OperatorRoad::checkBandLog() {
  if (broken_) return;
  // F3, as its button says, from the call field, where the focus stands
  // after the last contact.
  s_.x().keys(u"{F3}"_s);
  if (!s_.waitFor(u"^\\s*Band —"_s)) {
    ADD_FAILURE() << "F3 in the call field did not open the band log (\"Bandlog [F3]\"; "
                  << s_.picture(u"band_log_F3"_s).toStdString() << ")";
    s_.clickIn(log_, at::bandLog);
  }
  if (!expectWindow(u"^\\s*Band —"_s, u"the band chooser"_s)) return;
  s_.picture(u"band_chooser"_s);
  // The chooser stands on the current band, the last one of the log.
  s_.x().keys(u"{Return}"_s);
  const WindowId bandLog = expectWindow(u"^\\s*Band - Log"_s, u"the band log"_s);
  if (!bandLog) return;
  const QRect area = s_.area(bandLog);
  // The rows the screen shows, without the grid's scroll bars.
  const QRect rows(area.x(), area.y() + 18, area.width() - 20, area.height() - 62);
  const QString bandsFirst = [&] {
    const QString band = road_.typed.last().contact.band;
    for (const Typed& t : road_.typed)
      if (t.contact.band == band) return t.contact.call;
    return QString();
  }();
  QImage before = s_.x().grabStill(rows);
  s_.picture(u"band_log"_s);
  // Each key, button and turn of the wheel moves what the screen shows.
  const auto moved = [&](const QString& what, bool showsFirst) {
    const QImage changed = s_.x().waitForChange(rows, before, ProgramSession::patienceMs);
    const QImage now = changed.isNull() ? changed : s_.x().grabStill(rows);
    const QString file = s_.picture(u"band_log_after_"_s + what);
    EXPECT_FALSE(now.isNull()) << "the band log on the screen did not change after " << what.toStdString() << " ("
                               << file.toStdString() << ")";
    if (showsFirst) {
      const QString text = readUntil(s_.x(), rows, [&](const QString& text) { return screenShows(text, bandsFirst); });
      EXPECT_TRUE(screenShows(text, bandsFirst)) << "the band log does not show its first contact " << bandsFirst.toStdString()
                                             << " after " << what.toStdString() << " (" << file.toStdString()
                                             << "); it reads:\n" << text.toStdString();
    }
    if (!now.isNull()) before = now;
  };
  s_.x().keys(u"{Ctrl+Home}"_s);
  moved(u"ctrl_home"_s, true);
  s_.x().keys(u"{Down}{Down}{Down}{Down}"_s);
  moved(u"arrows"_s, false);
  s_.x().wheel(rows.center(), -3);
  moved(u"wheel"_s, false);
  s_.clickIn(bandLog, QPoint(area.width() - 90, area.height() - 17));
  moved(u"first_button"_s, true);
  s_.x().keys(u"{Escape}"_s);
  expectGone(u"^\\s*Band - Log"_s, u"the band log"_s);
}

bool OperatorRoad::selectContact(int typed) {
  s_.clickIn(log_, at::firstRow);
  s_.x().keys(u"{Ctrl+Home}"_s);
  // The list's "Nr" column: the sent numbers of the rows shown, top down.
  const QRect column = at::numberColumn.translated(s_.area(log_).topLeft());
  const QString wanted = QString::number(typed + 1);
  const auto numbersIn = [](const QString& text) {
    QStringList numbers = text.split(u'\n', Qt::SkipEmptyParts);
    for (QString& n : numbers) n = n.trimmed();
    return numbers;
  };
  // Read until the rows' numbers run on from the first without a gap (the
  // contact's row is counted from them) and hold the contact's.
  const auto rowsRead = [&](const QString& text) {
    const QStringList numbers = numbersIn(text);
    for (qsizetype i = 1; i < numbers.size(); ++i)
      if (numbers[i].toInt() != numbers[0].toInt() + i) return false;
    return numbers.contains(wanted);
  };
  const QStringList numbers = numbersIn(readUntil(s_.x(), column, rowsRead));
  qsizetype row = 0;
  while (row < numbers.size() && numbers[row] != wanted) ++row;
  if (row == numbers.size()) {
    ADD_FAILURE() << "the list does not show the contact numbered " << wanted.toStdString() << ": "
                  << numbers.join(u", "_s).toStdString() << " (" << s_.picture(u"list_without_"_s + wanted).toStdString()
                  << ")";
    return false;
  }
  s_.clickIn(log_, at::firstRow + QPoint(0, int(row) * at::rowHeight));
  return true;
}

WindowId OperatorRoad::openEdit(int typed, int minutesLater, const QString& why) {
  s_.moveClock(minutesLater);
  if (!selectContact(typed)) return 0;
  s_.clickIn(log_, at::change);
  const WindowId edit = expectWindow(u"^\\s*QSO ändern"_s, u"QSO ändern for "_s + why);
  if (edit) s_.picture(u"qso_edit_"_s + why);
  return edit;
}

void OperatorRoad::closeEdit() {
  s_.x().keys(u"{Escape}"_s);
  expectGone(u"^\\s*QSO ändern"_s, u"QSO ändern"_s);
}

void OperatorRoad::correctAndLook() {
  if (broken_) return;
  // Minutes later the operator corrects a call; later still, a look at
  // another contact, closed without a change.
  const WindowId edit = openEdit(road_.corrected, 7, u"correction"_s);
  if (!edit) return;
  s_.x().keys(u"{Ctrl+a}"_s + road_.correctedCall);
  s_.picture(u"qso_edit_corrected"_s);
  checkPrefixListSort(edit);
  correctedDone_ = true;
  closeEdit();
  expectStored(u"the correction to "_s + road_.correctedCall);
  if (!openEdit(road_.looked, 5, u"look"_s)) return;
  closeEdit();
  s_.picture(u"after_look"_s);
}

void OperatorRoad::checkPrefixListSort(WindowId edit) {
  s_.clickIn(edit, at::prefixList);
  const WindowId list = expectWindow(u"^\\s*Präfix"_s, u"the prefix list from QSO ändern"_s);
  if (!list) return;
  const QString shown = s_.picture(u"prefix_list"_s);
  // The dialog the list was opened from stays beneath it, above the log
  // window. Both are centred on the screen, so the larger list may cover it.
  const QRect editArea = s_.area(edit);
  EXPECT_TRUE(s_.x().stacksAbove(edit, log_))
      << "the QSO edit dialog fell behind the log window while its prefix list is shown: the dialog at ("
      << editArea.x() << ", " << editArea.y() << ") " << editArea.width() << "x" << editArea.height() << " ("
      << shown.toStdString() << ")";
  // Its sort list opens as a popup that shows the orders to choose from.
  const QList<QRect> before = s_.x().popups();
  if (!clickWord(s_.area(list), u"Sortieren"_s)) return;
  const QRect popup = s_.x().waitForPopup(before, ProgramSession::patienceMs);
  const QString file = s_.picture(u"prefix_list_sort"_s);
  if (popup.isEmpty()) {
    ADD_FAILURE() << "\"Sortieren nach:\" opened no popup (" << file.toStdString() << ")";
  } else {
    const QString text = readUntil(s_.x(), popup, [](const QString& text) { return text.simplified().size() >= 3; }).simplified();
    EXPECT_GE(text.size(), 3) << "the popup of \"Sortieren nach:\" shows nothing (" << file.toStdString() << ")";
    EXPECT_TRUE(QRect(QPoint(0, 0), QSize(1600, 1000)).contains(popup) && popup.intersects(s_.area(list)))
        << "the popup of \"Sortieren nach:\" stands outside its window (" << file.toStdString() << ")";
    s_.x().keys(u"{Escape}"_s);
    // The next key is the list's once the popup has gone: one typed while
    // the program still closes it may be sent to the popup's window.
    EXPECT_TRUE(s_.x().waitForPopupGone(popup, ProgramSession::patienceMs)) << s_.x().error().toStdString();
  }
  // The list closes without taking a prefix.
  s_.x().keys(u"{Escape}"_s);
  expectGone(u"^\\s*Präfix"_s, u"the prefix list"_s);
}

bool OperatorRoad::deleteAtRow(int row) {
  if (broken_) return false;
  // The list is put in front by a click below the rows the operator
  // picks from, which no click on them makes a double click of.
  s_.clickIn(log_, at::firstRow + QPoint(0, 13 * at::rowHeight));
  s_.x().keys(u"{Ctrl+Home}"_s);
  s_.clickIn(log_, at::firstRow + QPoint(0, row * at::rowHeight));
  s_.x().keys(u"{Delete}"_s);
  if (!expectWindow(u"Löschen"_s, u"the question before deleting"_s)) return false;
  s_.x().keys(u"{Return}"_s);
  expectGone(u"Löschen"_s, u"the question before deleting"_s);
  return !broken_;
}

void OperatorRoad::deleteOne() {
  if (broken_) return;
  s_.moveClock(2);
  if (!selectContact(road_.deleted)) return;
  s_.x().keys(u"{Delete}"_s);
  if (!expectWindow(u"Löschen"_s, u"the question before deleting"_s)) return;
  s_.picture(u"delete_question"_s);
  s_.x().keys(u"{Return}"_s);
  deletedDone_ = true;
  expectGone(u"Löschen"_s, u"the question before deleting"_s);
  expectStored(u"the deletion of "_s + road_.typed[road_.deleted].contact.call);
  s_.picture(u"deleted"_s);
}

QList<Contact> otherStations(int first, int count) {
  QList<Contact> contacts;
  for (int i = first; i < first + count; ++i) {
    QString suffix;
    for (int rest = i / 10, k = 0; k < 3; ++k, rest /= 26) suffix.prepend(QChar(u'A' + rest % 26));
    contacts << Contact{u"DL"_s + QString::number(i % 10) + suffix, u"20 m"_s, u"CW"_s, QString::number(i + 1),
                        QString::number(1000 + i % 9000)};
  }
  return contacts;
}

QString OperatorRoad::writeAdif(const QList<Contact>& contacts, int secondsApart, const QString& fileName) {
  // A file of another log book: UTF-8 text as ADIF 3 writes it, the
  // contacts from ten minutes after the typed ones.
  QByteArray adif = "Exported by another log book\n<ADIF_VER:5>3.1.4 <EOH>\n";
  QDateTime when = s_.clock().addSecs(600);
  for (const Contact& c : contacts) {
    const auto field = [&](const QByteArray& name, const QString& value) {
      const QByteArray v = value.toUtf8();
      if (!v.isEmpty()) adif += "<" + name + ":" + QByteArray::number(v.size()) + ">" + v + " ";
    };
    field("CALL", c.call);
    field("QSO_DATE", when.toString(u"yyyyMMdd"_s));
    field("TIME_ON", when.toString(u"HHmmss"_s));
    field("BAND", QString(c.band).remove(u' ').toUpper());
    field("MODE", c.mode);
    field("RST_SENT", c.mode == u"CW" ? u"599"_s : u"59"_s);
    field("RST_RCVD", c.mode == u"CW" ? u"599"_s : u"59"_s);
    field("SRX", c.serial);
    field(road_.adifExchangeTag, c.exchange);
    field("NAME", road_.importedName);
    adif += "<EOR>\n";
    when = when.addSecs(secondsApart);
  }
  const QString file = s_.filesFolder() + fileName;
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly) || f.write(adif) != adif.size()) {
    ADD_FAILURE() << "the ADIF file " << file.toStdString() << " could not be written";
    broken_ = true;
    return QString();
  }
  return file;
}

WindowId OperatorRoad::startImport(const QList<Contact>& contacts, int secondsApart, const QString& fileName) {
  if (broken_) return 0;
  const QString file = writeAdif(contacts, secondsApart, fileName);
  return file.isEmpty() ? 0 : openImport(file);
}

std::pair<WindowId, WindowId> OperatorRoad::openImportChooser() {
  if (broken_) return {};
  s_.clickIn(log_, at::importAdif);
  const WindowId import = expectWindow(u"^\\s*ADIF-Import"_s, u"the ADIF import"_s);
  if (!import) return {};
  s_.clickIn(import, at::chooseAdif);
  const WindowId chooser =
      expectWindow(fileDialog, u"the file dialog of the ADIF import"_s, ProgramSession::patienceMs, {import});
  if (chooser) s_.picture(u"adif_file_dialog"_s);
  return {import, chooser};
}

WindowId OperatorRoad::chooseImportFile(const QString& file) {
  const auto [import, chooser] = openImportChooser();
  if (!chooser) return 0;
  s_.x().keys(u"{Ctrl+a}"_s + file + u"{Return}"_s);
  expectGone(fileDialog, u"the file dialog of the ADIF import"_s);
  // The import window shows the file's fields once it has read them; when
  // it knows them all, a note over them says so first.
  const QRegularExpression allKnown(u"^\\s*Conteste —"_s);
  lookUntil(s_.x(), s_.area(import), [&](const QImage& seen) {
    return !s_.x().windows(allKnown).isEmpty() || !findScreenWord(seen, u"CALL"_s).isEmpty();
  });
  if (!s_.x().windows(allKnown).isEmpty()) {
    s_.picture(u"adif_import_all_fields_known"_s);
    s_.x().keys(u"{Return}"_s);
    expectGone(allKnown.pattern(), u"the note that all fields are known"_s);
  }
  if (readWord(s_.area(import), u"CALL"_s).isEmpty()) return 0;
  return import;
}

WindowId OperatorRoad::openImport(const QString& file) {
  const WindowId import = chooseImportFile(file);
  if (import) startChosen(import, false, false);
  return import;
}

void OperatorRoad::startChosen(WindowId import, bool modeBandCheck, bool dateTimeCheck) {
  if (modeBandCheck) s_.clickIn(import, at::modeBandCheck);
  if (dateTimeCheck) s_.clickIn(import, at::dateTimeCheck);
  s_.picture(u"adif_import_fields"_s);
  s_.clickIn(import, at::startImport);
}

QString OperatorRoad::importFile(const QString& file, bool modeBandCheck, bool dateTimeCheck,
                                 const std::function<bool(const QString&)>& shows) {
  return importChosen(chooseImportFile(file), modeBandCheck, dateTimeCheck, shows);
}

QString OperatorRoad::importChosen(WindowId import, bool modeBandCheck, bool dateTimeCheck,
                                   const std::function<bool(const QString&)>& shows) {
  if (broken_ || !import) return QString();
  startChosen(import, modeBandCheck, dateTimeCheck);
  return closingMessage(shows);
}

QString OperatorRoad::closingMessage(const std::function<bool(const QString&)>& shows) {
  const WindowId closing = expectWindow(notice, u"the import's closing message"_s);
  if (!closing) return QString();
  const QString message = readUntil(s_.x(), s_.area(closing), shows);
  s_.picture(u"closing_message"_s);
  s_.x().keys(u"{Return}"_s);
  expectGone(u"^\\s*ADIF-Import"_s, u"the ADIF import"_s);
  importedDone_ = true;
  expectStored(u"the imported contacts"_s);
  return message;
}

QString OperatorRoad::logListText(const std::function<bool(const QString&)>& shows) {
  if (broken_) return QString();
  const QRect window = s_.area(log_);
  const QRect rows(window.x() + at::numberColumn.x() - 16, window.y() + at::numberColumn.y(),
                   window.width() - at::numberColumn.x(), at::numberColumn.height());
  // Read in grey: the selected row's blue hides its text from tesseract.
  const QString text = readUntil(s_.x(), rows, shows, ProgramSession::patienceMs, Reading::inGrey);
  s_.picture(u"log_list"_s, rows);
  return text;
}

void OperatorRoad::importAdif() {
  const WindowId import = startImport(road_.imported, 60, u"other.adi"_s);
  if (!import) return;
  // The import at work is pictured once its progress window shows
  // painted, as the program marks it (a window just shown stands as a
  // bare frame until it has painted), or once the import has ended with
  // its note.
  const QRegularExpression importing(u"^\\s*ADIF-Import"_s), closing(notice);
  const auto painted = [&] {
    for (const WindowId w : s_.x().windows(importing))
      if (w != import && s_.x().hasProperty(w, ProgramSession::takesKeysMark)) return true;
    return false;
  };
  QElapsedTimer waited;
  waited.start();
  while (!painted() && s_.x().windows(closing).isEmpty() && waited.elapsed() < ProgramSession::patienceMs)
    s_.x().settle(20);
  s_.picture(u"adif_import_started"_s);
  // The import ends with a note of what it read and stored.
  answerNotice(u"the ADIF import's closing note"_s, u"adif_import_answered"_s);
  expectGone(u"^\\s*ADIF-Import"_s, u"the ADIF import"_s);
  importedDone_ = true;
  expectStored(u"the imported contacts"_s);
  s_.picture(u"adif_imported"_s);
}

void OperatorRoad::importLargeFileAndStop(int records) {
  const WindowId import = startImport(otherStations(0, records), 1, u"large.adi"_s);
  if (!import) return;
  // The progress window comes while the import works, and moves on: the
  // program paints while it imports.
  const WindowId progress = expectWindow(u"^\\s*ADIF-Import"_s, u"the import's progress window"_s,
                                        ProgramSession::patienceMs, {import});
  if (!progress) return;
  // Its "Abbrechen" is found first; then the window is seen as it is and
  // again once it has changed, a window that paints while the import
  // works, and the import is stopped at once: the pictures are read
  // after, so that the stop does not wait for the reading.
  const QRect stop = readWord(s_.area(progress), u"Abbrechen"_s);
  if (stop.isEmpty()) return;
  const QImage seen = s_.x().grab(s_.area(progress));
  const QImage moved = s_.x().waitForChange(s_.area(progress), seen, ProgramSession::patienceMs);
  // "Abbrechen" stops the import after the record in hand.
  s_.x().click(stop.center());
  EXPECT_FALSE(moved.isNull()) << "the progress window did not move on";
  const WindowId closing = expectWindow(notice, u"the import's closing message"_s);
  if (!closing) return;
  s_.picture(u"large_import_stopped"_s);
  // The message comes once the import has stored its last contact: the
  // log file holds the records read, which the message counts three times.
  const std::optional<QStringList> kept = stored_.contacts();
  ASSERT_TRUE(kept.has_value()) << stored_.error().toStdString();
  const int stored = int(kept->size());
  const QRegularExpression stoppedAt(u"nach\\s+(\\d+)\\s+von\\s+(\\d+)"_s);
  const QString message = readUntil(s_.x(), s_.area(closing), [&](const QString& text) {
    const QRegularExpressionMatch m = stoppedAt.match(text);
    return m.hasMatch() && m.captured(1).toInt() == stored && numberBefore(text, u"Datens"_s) == stored &&
           numberBefore(text, u"QSOs"_s) == stored;
  });
  const QRegularExpressionMatch stopped = stoppedAt.match(message);
  ASSERT_TRUE(stopped.hasMatch()) << "the closing message reads:\n" << message.toStdString();
  const int read = stopped.captured(1).toInt();
  EXPECT_EQ(read, stored) << "the log file holds " << stored << " contacts; the closing message reads:\n"
                          << message.toStdString();
  EXPECT_LT(read, records);
  EXPECT_EQ(stopped.captured(2).toInt(), records);
  EXPECT_EQ(numberBefore(message, u"Datens"_s), read) << message.toStdString();
  EXPECT_EQ(numberBefore(message, u"QSOs"_s), read) << message.toStdString();
  // Stopped after records that came while the window was looked at: the
  // record its line showed first, read on the line alone, lies before.
  const QRegularExpression recordLine(u"Datensatz\\s+(\\d+)\\s+von\\s+(\\d+)"_s);
  const auto before = [&](const QString& text) {
    const QRegularExpressionMatch m = recordLine.match(text);
    return m.hasMatch() && m.captured(1).toInt() < read && m.captured(2).toInt() == records;
  };
  const QString line = readScreenText(seen.copy(at::progressLine), before);
  EXPECT_TRUE(before(line)) << "the progress window's line, seen before the stop after record " << read
                            << " of " << records << ", reads \"" << line.toStdString() << "\"";
  s_.x().keys(u"{Return}"_s);
  expectGone(u"^\\s*ADIF-Import"_s, u"the ADIF import"_s);
  if (broken_) return;
  // The log window shows what was read.
  expectLogWindowShows(read, u"large_import_kept"_s);
}

void OperatorRoad::expectLogWindowShows(int contacts, const QString& picture) {
  const QRect panel = scorePanel();
  if (panel.isEmpty()) return;
  const QString total = readUntil(s_.x(), panel, [&](const QString& text) { return numberBefore(text, u"QSO"_s) == contacts; });
  s_.picture(picture);
  EXPECT_EQ(numberBefore(total, u"QSO"_s), contacts) << "the score panel reads:\n" << total.toStdString();
  const QString list = readUntil(s_.x(), at::numberColumn.translated(s_.area(log_).topLeft()),
                                 [&](const QString& text) { return text.contains(QString::number(contacts)); });
  EXPECT_TRUE(list.contains(QString::number(contacts))) << "the list's numbers read:\n" << list.toStdString();
}

void OperatorRoad::importWithNoticesAndStop(int first, int records, int every, bool afterAnswer) {
  if (broken_) return;
  // Every every-th record repeats the call of the record 17 before it on
  // the same band: a duplicate, whose notice the import shows.
  QList<Contact> contacts = otherStations(first, records);
  for (int i = every - 1; i < records; i += every) contacts[i].call = contacts[i - 17].call;
  const std::optional<QStringList> before = stored_.contacts();
  if (!before) {
    ADD_FAILURE() << "the log file cannot be read: " << stored_.error().toStdString();
    return;
  }
  const QString name = afterAnswer ? u"stop_after_notice"_s : u"stop_beside_notice"_s;
  const WindowId import = startImport(contacts, 1, name + u".adi"_s);
  if (!import) return;
  const QString duplicateNotice = u"^\\s*Achtung"_s, closingNotice = u"^\\s*Hinweis"_s;
  if (!expectWindow(duplicateNotice, u"the import's first duplicate notice"_s)) return;
  const WindowId progress = expectWindow(u"^\\s*ADIF-Import"_s, u"the import's progress window"_s,
                                        ProgramSession::patienceMs, {import});
  if (!progress) return;
  // The notice opens beside the progress window, whose "Abbrechen" stays
  // in sight; it is read on the button alone, as the window's empty graph
  // beside it puts the reading off.
  const QRect stop = readWord(at::progressStop.translated(s_.area(progress).topLeft()), u"Abbrechen"_s);
  if (stop.isEmpty()) return;
  s_.picture(name + u"_first_notice"_s);
  if (afterAnswer) {
    // The notice answered, and "Abbrechen" clicked 10 ms later, while the
    // import goes on towards its next notice.
    s_.x().setMsPerKey(10);
    s_.x().keys(u"{Return}"_s);
    s_.x().setMsPerKey(20);
  }
  s_.x().click(stop.center());
  // The import ends with its closing message. A duplicate notice that
  // shows meanwhile closes with the stop; one that stays is a notice the
  // operator must still answer, which the stop should have spared.
  int answered = 0;
  WindowId closing = 0;
  const QRegularExpression isClosing(closingNotice);
  while (!closing && !broken_) {
    const WindowId shown = expectWindow(notice, u"the import's closing message"_s);
    if (!shown) return;
    if (isClosing.match(s_.x().title(shown)).hasMatch()) {
      closing = shown;
    } else if (!s_.x().waitForNoWindow(QRegularExpression(duplicateNotice), ProgramSession::patienceMs)) {
      if (answered++ == 0) s_.picture(name + u"_notice_stays"_s);
      s_.x().keys(u"{Return}"_s);
      expectGone(duplicateNotice, u"a duplicate notice after the stop"_s);
    }
  }
  if (!closing) return;
  EXPECT_EQ(answered, 0) << "duplicate notices left to answer after \"Abbrechen\"";
  // The message comes once the import has stored its last contact: it
  // counts the records read twice and the contacts the log file holds.
  const std::optional<QStringList> atClose = stored_.contacts();
  ASSERT_TRUE(atClose.has_value()) << stored_.error().toStdString();
  const qsizetype storedNow = atClose->size() - before->size();
  const QRegularExpression stoppedAt(u"nach\\s+(\\d+)\\s+von\\s+(\\d+)"_s);
  const QString message = readUntil(s_.x(), s_.area(closing), [&](const QString& text) {
    const QRegularExpressionMatch m = stoppedAt.match(text);
    return m.hasMatch() && m.captured(2).toInt() == records &&
           numberBefore(text, u"Datens"_s) == m.captured(1).toInt() && numberBefore(text, u"QSOs"_s) == storedNow;
  });
  s_.picture(name + u"_closing_message"_s);
  // Clicked beside a notice, the import stops after that notice's record;
  // clicked after one, at the latest after the next one's.
  const QRegularExpressionMatch stopped = stoppedAt.match(message);
  EXPECT_TRUE(stopped.hasMatch() && stopped.captured(2).toInt() == records)
      << "the closing message reads:\n" << message.toStdString();
  const int read = stopped.hasMatch() ? stopped.captured(1).toInt() : records;
  if (afterAnswer) {
    EXPECT_GE(read, every);
    EXPECT_LE(read, 2 * every);
  } else {
    EXPECT_EQ(read, every);
  }
  EXPECT_EQ(numberBefore(message, u"Datens"_s), read) << message.toStdString();
  const long long kept = numberBefore(message, u"QSOs"_s);
  s_.x().keys(u"{Return}"_s);
  expectGone(u"^\\s*ADIF-Import"_s, u"the ADIF import"_s);
  if (broken_) return;
  // The log file holds what the message counts, all of it from the records
  // read, and nothing of the records after them.
  if (!stored_.waitUntil([&](const QStringList& calls) { return calls.size() == before->size() + kept; },
                         ProgramSession::patienceMs)) {
    ADD_FAILURE() << "the log file does not hold the " << kept << " contacts stored: " << stored_.error().toStdString();
    return;
  }
  QSet<QString> readCalls;
  for (int i = 0; i < read; ++i) readCalls << contacts[i].call;
  const std::optional<QStringList> now = stored_.contacts();
  ASSERT_TRUE(now.has_value()) << stored_.error().toStdString();
  for (const QString& contact : now->mid(before->size()))
    EXPECT_TRUE(readCalls.contains(contact.section(u' ', 0, 0))) << "stored from after the stop: " << contact.toStdString();
  expectLogWindowShows(int(now->size()), name + u"_kept"_s);
}

void OperatorRoad::closeLog(const std::function<void()>& whileClosing) {
  if (broken_) return;
  s_.clickIn(log_, at::endLog);
  if (whileClosing) whileClosing();
  expectGone(logWindow, u"the log window"_s);
  main_ = expectWindow(mainWindow, u"the main window after the log"_s);
  s_.picture(u"log_closed"_s);
}

QList<Contact> OperatorRoad::finalLog() const {
  QList<Contact> log;
  for (int i = 0; i < typedDone_; ++i) {
    if (i == road_.deleted && deletedDone_) continue;
    Contact c = road_.typed[i].contact;
    if (i == road_.corrected && correctedDone_) c.call = road_.correctedCall;
    log << c;
  }
  if (importedDone_) log << road_.imported;
  return log;
}

QRect OperatorRoad::readWord(const QRect& area, const QString& word) {
  if (broken_) return QRect();
  // A window or menu just shown may not have painted yet.
  QString why;
  const QRect found = desktop::readWord(s_.x(), area, word, ProgramSession::patienceMs, &why);
  if (found.isEmpty()) {
    broken_ = true;
    ADD_FAILURE() << "the screen shows no \"" << word.toStdString() << "\" (" << s_.picture(u"without_"_s + word).toStdString()
                  << "): " << why.toStdString();
  }
  return found;
}

bool OperatorRoad::clickWord(const QRect& area, const QString& word) {
  const QRect found = readWord(area, word);
  if (found.isEmpty()) return false;
  s_.x().click(found.center());
  s_.x().settle(50);
  return true;
}

bool OperatorRoad::chooseOutput(const QString& item, const QString& picture) {
  if (broken_) return false;
  const QList<QRect> popups = s_.x().popups();
  if (!clickWord(at::configurationButtons(s_.area(configuration_)), u"Drucken"_s)) return false;
  if (road_.reminder) answerReminder(u"the reminder before the output menu"_s, u"output_reminder_"_s + picture);
  const QRect menu = s_.x().waitForPopup(popups, ProgramSession::patienceMs);
  s_.picture(u"output_menu_"_s + picture);
  if (menu.isEmpty()) {
    ADD_FAILURE() << "\"Drucken\" opened no menu: " << s_.x().error().toStdString();
    broken_ = true;
    return false;
  }
  return clickWord(menu, item);
}

bool OperatorRoad::refuseOutputAndTypeInStreet(bool clickContinue, int pauseMs, const QString& text) {
  if (broken_) return false;
  const WindowId w = configuration_;
  for (const QPoint field : {at::name, at::street, at::postcode, at::town, at::mail}) {
    s_.clickIn(w, field);
    s_.x().keys(u"{Ctrl+a}{BackSpace}"_s);
  }
  if (!clickWord(at::configurationButtons(s_.area(w)), u"Drucken"_s)) return false;
  const QString what = u"the notice on the address left out"_s;
  const WindowId refusal = expectWindow(notice, what);
  if (!refusal) return false;
  s_.picture(u"output_refused"_s);
  if (clickContinue) {
    // Its one button, in the middle of its button bar (its caption's
    // access key and focus frame keep it from being read).
    const QRect area = s_.area(refusal);
    s_.x().click({area.center().x(), area.bottom() - at::noticeButtonBar / 2 + 7});
  } else {
    s_.x().keys(u"{Return}"_s);
  }
  // The operator's pause, then his click into the street and his keys.
  QThread::msleep(ulong(pauseMs));
  s_.clickIn(w, at::street);
  s_.x().keys(text);
  expectGone(notice, what);
  if (broken_ || !readsBack(w, {{at::street, text}})) return false;
  // Not in the postcode either, which the notice marked first.
  const QRect window = s_.area(w);
  const QString postcode = readScreenText(s_.x().grabStill(
      QRect(window.x(), window.y() + at::postcode.y() - 12, 445, 24)));
  if (!screenShows(postcode, text)) {
    s_.picture(u"typed_after_refusal"_s);
    return true;
  }
  broken_ = true;
  ADD_FAILURE() << "the text typed into the street shows in the postcode's row too (" << s_.picture(u"postcode"_s).toStdString()
                << ")";
  return false;
}

OperatorRoad::PrintDialog OperatorRoad::openPrintDialog() {
  if (!chooseOutput(u"drucken"_s, u"paper"_s)) return {};
  const WindowId print = expectWindow(PrintDialog::title, u"the print dialog"_s);
  if (!print) return {};
  // The output file stands right of its caption.
  const QRect caption = readWord(s_.area(print), u"Ausgabe"_s);
  if (caption.isEmpty()) return {};
  return {print, QPoint(caption.right() + 100, caption.center().y())};
}

WindowId OperatorRoad::openExportChooser(const QString& kind, const QString& item) {
  if (!chooseOutput(item, kind)) return 0;
  // Notes come first ("Exportdatei", "Dateiausgabe"), then the file dialog.
  for (int i = 0; i < 3; ++i) {
    const WindowId next = expectWindow(u"^\\s*(Hinweis|Contest —|Speichern unter)"_s, u"the file dialog of "_s + kind);
    if (!next) return 0;
    const QString title = s_.x().title(next);
    if (title.trimmed().startsWith(u"Speichern unter")) break;
    s_.picture(u"note_before_"_s + kind);
    s_.x().keys(u"{Return}"_s);
    expectGone(u"^"_s + QRegularExpression::escape(title) + u"$"_s, title);
  }
  return expectWindow(u"^\\s*Speichern unter"_s, u"the file dialog of "_s + kind);
}

QString OperatorRoad::exportPath(const QString& kind) const { return s_.filesFolder() + u"log."_s + kind; }

QByteArray OperatorRoad::exportFile(const QString& kind, const QString& item) {
  if (!openExportChooser(kind, item)) return QByteArray();
  s_.x().keys(u"{Ctrl+a}"_s + exportPath(kind) + u"{Return}"_s);
  return finishExport(kind);
}

QByteArray OperatorRoad::finishExport(const QString& kind) {
  const QString file = exportPath(kind);
  expectGone(u"^\\s*Speichern unter"_s, u"the file dialog of "_s + kind);
  // The EDI file's station data are shown first, in a window that bears
  // the program's title.
  if (kind == u"EDI") {
    const WindowId form = expectWindow(mainWindow, u"the EDI station form"_s, ProgramSession::patienceMs, {main_});
    if (!form) return QByteArray();
    checkStationForm(form);
  }
  // The ADIF export asks whether to write only the report of the received
  // exchange (no: the numbers too); the file is shown; the note that it
  // was written ends the export.
  for (int i = 0; i < 3; ++i) {
    const WindowId next = expectWindow(u"^\\s*(Export|Contest-Log|Hinweis)"_s, u"the note that the "_s + kind + u" file was written"_s);
    if (!next) return QByteArray();
    const QString title = s_.x().title(next).trimmed();
    s_.picture(u"written_"_s + kind);
    if (title.startsWith(u"Export")) {
      clickWord(s_.area(next), u"Nein"_s);
    } else {
      s_.x().keys(title.startsWith(u"Contest-Log") ? u"{Escape}"_s : u"{Return}"_s);
    }
    expectGone(u"^\\s*"_s + QRegularExpression::escape(title) + u"$"_s, title);
    if (title.startsWith(u"Hinweis")) break;
  }
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "no " << kind.toStdString() << " file was written";
  return f.readAll();
}

void OperatorRoad::checkStationForm(WindowId form) {
  const QRect area = s_.area(form);
  const QString file = s_.picture(u"edi_station_form"_s);
  // The band box stands right of its caption "Band".
  const QRect caption = readWord(area, u"Band"_s);
  if (!caption.isEmpty()) {
    const QRect box(caption.right() + 60, caption.top() - 6, 150, caption.height() + 12);
    const QString band =
        readUntil(s_.x(), box, [](const QString& text) { return text.contains(u"145"_s); }).simplified();
    EXPECT_TRUE(band.contains(u"145"_s)) << "the EDI station form shows the band \"" << band.toStdString()
                                         << "\" where the log's 145 MHz was expected (" << file.toStdString() << ")";
  }
  clickWord(area, u"OK"_s);
}

namespace {

// What a file holds of the log, as the reader of its format gives it; a
// list left empty, or a claimed score of -1, is not in the file.
struct FileLog {
  QStringList calls;
  QStringList exchanges;  // the received exchange after the report (exchangeText)
  QStringList bands;      // "80m", "2m", ...
  QList<QDateTime> times;
  QList<long long> points;
  long long claimed = -1;
};

// A moment a file writes in UTC.
QDateTime utc(const QString& text, const QString& format) {
  return QDateTime(QDate::fromString(text.left(format.indexOf(u'H')), format.left(format.indexOf(u'H'))),
                   QTime::fromString(text.mid(format.indexOf(u'H')), format.mid(format.indexOf(u'H'))), Qt::UTC);
}

FileLog fromCabrillo(const rd::Cabrillo& cbr) {
  FileLog f;
  for (const QStringList& q : cbr.qsos) {
    // Frequency, mode, date, time, then the sent half and the received
    // half alike: call, report and exchange.
    const qsizetype received = 4 + (q.size() - 4) / 2;
    f.calls << q.value(received);
    // An empty part at the end is written as "-".
    QStringList parts = q.mid(received + 2);
    while (!parts.isEmpty() && parts.last() == u"-") parts.removeLast();
    f.exchanges << exchangeText(parts);
    f.times << utc(q.value(2) + q.value(3), u"yyyy-MM-ddHHmm"_s);
  }
  f.claimed = cbr.tag(u"CLAIMED-SCORE"_s).toLongLong();
  return f;
}

FileLog fromEdi(const rd::Edi& edi) {
  FileLog f;
  for (const QStringList& r : edi.records) {
    // Date, time, call, mode, sent report and number, received report and
    // number, received exchange, locator, points.
    f.calls << r.value(2);
    f.exchanges << exchangeText({r.value(7), r.value(9)});
    f.times << utc(u"20"_s + r.value(0) + r.value(1), u"yyyyMMddHHmm"_s);
    f.points << r.value(10).toLongLong();
  }
  f.claimed = edi.head.value(u"CToSc"_s, u"-1"_s).toLongLong();
  return f;
}

FileLog fromAdif(const rd::Adif& adif) {
  FileLog f;
  for (const rd::Adif::Record& r : adif.records) {
    const auto value = [&r](const QString& tag) { return rd::Adif::value(r, tag); };
    f.calls << value(u"CALL"_s);
    f.bands << value(u"BAND"_s).toLower();
    // The received exchange after the report, its parts joined by "/":
    // written apart from the report, or the whole as the log stores it.
    QString received = value(u"SRX_STRING"_s).isEmpty() ? value(u"SRX"_s) : value(u"SRX_STRING"_s);
    if (received.isEmpty()) received = value(u"RST_RCVD"_s).mid(3);
    f.exchanges << exchangeText(received.split(u'/'));
  }
  return f;
}

FileLog fromCsv(const QList<QStringList>& csv) {
  FileLog f;
  if (csv.isEmpty()) return f;
  // The heads are padded to their columns' widths.
  qsizetype callColumn = 0;
  while (callColumn < csv[0].size() && csv[0][callColumn].trimmed() != u"CALL") ++callColumn;
  for (const QStringList& r : csv.mid(1)) f.calls << r.value(callColumn).trimmed();
  return f;
}

}  // namespace

void OperatorRoad::readBack(const QString& kind, const QByteArray& bytes) {
  const QList<Contact> log = finalLog();
  const Rescore soll = rescore(log, road_.rules);
  QStringList calls, exchanges, bands;
  for (const Contact& c : log) {
    calls << c.call;
    exchanges << exchangeText(QStringList{c.serial, c.exchange});
    bands << QString(c.band).remove(u' ').toLower();
  }
  FileLog file;
  if (kind == u"CBR") {
    const rd::Cabrillo cbr = rd::readCabrillo(bytes);
    EXPECT_EQ(cbr.faults.join(u'\n').toStdString(), "");
    // The station as the configuration stored it, in capitals as the
    // file's lines are written.
    QStringList address;
    for (const auto& [tag, value] : cbr.tags)
      if (tag == u"ADDRESS") address << value.trimmed();
    EXPECT_TRUE(address.contains(own::street.toUpper()) && address.filter(own::town.toUpper()).size() == 1)
        << "the file's ADDRESS lines: " << address.join(u" | "_s).toStdString();
    EXPECT_EQ(cbr.tag(u"EMAIL"_s).trimmed().toStdString(), own::mail.toUpper().toStdString());
    file = fromCabrillo(cbr);
  } else if (kind == u"EDI") {
    const rd::Edi edi = rd::readEdi(bytes);
    EXPECT_EQ(edi.faults.join(u'\n').toStdString(), "");
    EXPECT_TRUE(edi.head.value(u"PBand"_s).contains(u"145"_s))
        << "PBand=" << edi.head.value(u"PBand"_s).toStdString() << " where the log's 145 MHz was expected";
    // The locator typed into the configuration, over the one the log was
    // made with.
    EXPECT_EQ(edi.head.value(u"PWWLo"_s).toStdString(), road_.ownLocator.toStdString());
    file = fromEdi(edi);
  } else if (kind == u"ADI") {
    const rd::Adif adif = rd::readAdif(bytes);
    EXPECT_EQ(adif.faults.join(u'\n').toStdString(), "");
    file = fromAdif(adif);
    // The imported name keeps its letters.
    // Names may be kept in capitals, letter by letter (ß stays ß).
    const auto capitals = [](QString name) {
      for (QChar& c : name) c = c.toUpper();
      return name;
    };
    for (const rd::Adif::Record& r : adif.records)
      if (!road_.importedName.isEmpty() && !road_.imported.isEmpty() &&
          rd::Adif::value(r, u"CALL"_s) == road_.imported.first().call) {
        EXPECT_EQ(capitals(rd::Adif::value(r, u"NAME"_s)), capitals(road_.importedName))
            << "the imported name as the file has it";
      }
  } else {
    file = fromCsv(rd::readCsv(bytes));
  }
  expectSame(file.calls, calls, u"the "_s + kind + u" file's calls"_s);
  // The call typed after the duplicate notice stands alone.
  for (const Typed& t : road_.typed)
    if (!t.pauseOn.isEmpty()) {
      EXPECT_TRUE(file.calls.contains(t.contact.call))
          << "the call typed after the notice on " << t.pauseOn.toStdString() << " is not in the file as "
          << t.contact.call.toStdString() << "; the file's calls: " << file.calls.join(u' ').toStdString();
    }
  if (!file.exchanges.isEmpty()) expectSame(file.exchanges, exchanges, u"the "_s + kind + u" file's received exchanges"_s);
  if (!file.bands.isEmpty()) expectSame(file.bands, bands, u"the "_s + kind + u" file's bands"_s);
  if (!file.points.isEmpty()) {
    QStringList sollPoints, filePoints;
    for (const long long p : soll.points) sollPoints << QString::number(p);
    for (const long long p : file.points) filePoints << QString::number(p);
    expectSame(filePoints, sollPoints, u"the "_s + kind + u" file's points"_s);
  }
  if (file.claimed != -1) {
    EXPECT_EQ(file.claimed, soll.score) << "the " << kind.toStdString() << " file's claimed score";
    if (panelScore_ != -1) {
      EXPECT_EQ(file.claimed, panelScore_) << "the score panel showed " << panelScore_;
    }
  }
  // Each typed contact keeps the time it was made at, also the one
  // corrected and the one looked at minutes later.
  if (!file.times.isEmpty()) {
    for (int i = 0; i < road_.typed.size() && i < times_.size(); ++i) {
      if (i == road_.deleted && deletedDone_) continue;
      const QString call = i == road_.corrected && correctedDone_ ? road_.correctedCall : road_.typed[i].contact.call;
      // Its place in the log as it stands; a file out of order is named
      // above.
      const qsizetype at = i > road_.deleted && deletedDone_ ? i - 1 : i;
      if (at >= file.times.size() || file.calls.value(at) != call) continue;
      EXPECT_LE(qAbs(file.times[at].secsTo(times_[i])), 90)
          << call.toStdString() << " was made at " << times_[i].toString(Qt::ISODate).toStdString()
          << " and is stored at " << file.times[at].toString(Qt::ISODate).toStdString();
    }
  }
}

bool OperatorRoad::openConfiguration() {
  if (broken_ || !clickWord(at::mainButtons(s_.area(main_)), u"Contest-Log"_s)) return false;
  configuration_ = expectWindow(configuration, u"the configuration window of the stored log"_s);
  if (!configuration_) return false;
  s_.picture(u"configuration_stored"_s);
  return true;
}

bool OperatorRoad::startLog(const std::function<void()>& whileOpening) {
  if (broken_ || !clickWord(at::configurationButtons(s_.area(configuration_)), u"eintragen"_s)) return false;
  if (whileOpening) whileOpening();
  log_ = expectWindow(logWindow, u"the log window started again"_s);
  s_.picture(u"log_window_again"_s);
  return !broken_;
}

void OperatorRoad::exportAndReadBack() {
  if (!openConfiguration()) return;
  for (const auto& [kind, item] : road_.exports) {
    SCOPED_TRACE(kind.toStdString());
    const QByteArray bytes = exportFile(kind, item);
    if (broken_) return;
    readBack(kind, bytes);
  }
  clickWord(at::configurationButtons(s_.area(configuration_)), u"Schlie"_s);
  if (road_.reminder) answerReminder(u"the reminder on closing"_s, u"closing_reminder"_s);
  expectGone(configuration, u"the configuration window"_s);
  s_.picture(u"configuration_closed"_s);
}

void OperatorRoad::quit() {
  if (!broken_) quitFromMainWindow(s_, main_);
}

void quitFromMainWindow(ProgramSession& s, WindowId main) {
  s.clickIn(main, at::quit);
  // The program ends; a notice it shows on the way is answered.
  int code = -1;
  QElapsedTimer t;
  t.start();
  while ((code = s.waitForEnd(200)) == -1 && t.elapsed() < ProgramSession::patienceMs) {
    if (s.x().windows(QRegularExpression(notice)).isEmpty()) continue;
    s.picture(u"quit_notice"_s);
    s.x().keys(u"{Return}"_s);
    s.waitGone(notice);
  }
  EXPECT_EQ(code, 0) << "the program did not end within " << ProgramSession::patienceMs / 1000 << " s: "
                     << s.programLog().toStdString();
  s.picture(u"quit"_s);
}

void takeSession(Road road, const std::function<void(OperatorRoad&)>& steps) {
  {
    OperatorRoad o(std::move(road));
    ASSERT_TRUE(o.begin()) << o.error().toStdString();
    steps(o);
  }
  EXPECT_EQ(childrenOfThisProcess(), QList<pid_t>()) << "a process was left behind";
}

}  // namespace qy::test::desktop
