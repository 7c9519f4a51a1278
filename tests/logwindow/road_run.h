#pragma once
// Runs a generated road through a new log of one contest type, step by
// step, and compares after each checked step what the log holds and shows
// with the full recount of the same contacts; where a step closes the log
// and opens it again, also what the closing left in the log before the
// opening counts it. A kind of figure that differs, where it agreed at the
// check before or differed otherwise, is told to the kind of the step just
// done (the steps since the check before are contacts typed in time, or the
// one step that is not); for each kind of figure and of step the run keeps
// the first time and counts them.

#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "dialogs/qso_edit/qso_edit_record.h"
#include "foundation/dates/vqdates.h"
#include "refdata/bands/baender.h"
#include "tests/logwindow/full_recount.h"
#include "tests/logwindow/road_driver.h"
#include "tests/logwindow/road_script.h"
#include "tests/logwindow/road_values.h"

namespace qy::test {

using namespace Qt::StringLiterals;

// A kind of figure that a kind of step made differ from the recount.
struct FirstDifference {
  int step = 0;   // 1-based, the first time
  QString road;   // that step in words, with the contact it named
  QString what;   // what differed then
  int times = 0;  // how often a step of the kind made the figure differ
};

struct RoadOutcome {
  std::map<std::pair<Figure, RoadStep::Kind>, FirstDifference> differences;
  // What differed at the last check.
  std::map<Figure, QString> atEnd;
  // The steps in words, with the contacts they named.
  QStringList done;
  int steps = 0, checks = 0, stored = 0;
};

class RoadRun {
 public:
  // log: the new log of the contest, on which the facade stands; now: the
  // clock of the test, which the run moves on as the contest runs.
  RoadRun(ModuleDouble& module, ContestLogView& view, ContestLogView& recountView, std::int32_t log, QDateTime& now);

  // Runs the steps of road. Where claimedScore is given (it writes the
  // organiser's file of a log and answers the score it claims), the files
  // are compared too.
  RoadOutcome run(const RoadScript& road, const std::function<QString(std::int32_t log)>& claimedScore = {});

 private:
  // The step done; answers it in words with the contact it named.
  QString perform(const RoadStep& step);
  QList<StoredContact> stored() const;
  // The log just closed (its window on band and mode) against the
  // recount: its contacts with their numbers, marks and points, and its
  // header.
  QList<std::pair<Figure, QString>> closedDifferences(QChar band, const QString& mode);
  // The stored contact at a place of the order of time; none in an empty
  // log.
  std::optional<StoredContact> contactAt(double place) const;
  void setClock(std::int32_t day, std::int32_t seconds);
  // The step and the log after it, on the error output.
  void trace(int step, const QString& done) const;

  ModuleDouble& module_;
  std::int32_t log_;
  QDateTime& now_;
  RoadDriver driver_;
  FullRecount recount_;
  // The day and time of the last typed contact; the road's first day.
  std::int32_t day_ = 0, seconds_ = 0, firstDay_ = 0;
  // What the last closing left otherwise than the recount.
  QList<std::pair<Figure, QString>> closed_;
};

// ---- Definitions

namespace detail {

constexpr std::int32_t secondsOfDay = 86400;

// A moment: day number and seconds since midnight.
using Moment = std::pair<std::int32_t, std::int32_t>;

inline Moment moved(Moment m, std::int32_t by) {
  const std::int64_t t = std::int64_t(m.first) * secondsOfDay + m.second + by;
  return {std::int32_t(t / secondsOfDay), std::int32_t(t % secondsOfDay)};
}

inline Moment momentOf(const StoredContact& c) {
  return {oDates->DateStringToDate(c.day, DefaultDatePicture), oDates->TimeStringToTime(c.time, DefaultTimePicture)};
}

inline QString adifField(const QString& tag, const QString& value) {
  return u"<%1:%2>%3"_s.arg(tag).arg(value.size()).arg(value);
}

}  // namespace detail

inline RoadRun::RoadRun(ModuleDouble& module, ContestLogView& view, ContestLogView& recountView, std::int32_t log,
                        QDateTime& now)
    : module_(module), log_(log), now_(now), driver_(view), recount_(module, recountView, log) {}

inline QList<StoredContact> RoadRun::stored() const { return storedContacts(log_, module_.kopf.GetQSOTyp()); }

inline QList<std::pair<Figure, QString>> RoadRun::closedDifferences(QChar band, const QString& mode) {
  const LogFigures expected = recount_.figures(band, mode);
  // No window shows the log: the recount's panel stands for its own.
  const LogFigures actual{stored(), headerCounts(log_), expected.panel, {},
                          numberOfTheNextContact(log_, module_.kopf.GetQSOTyp())};
  const bool serials = sendsSerials(module_.rec);
  QList<std::pair<Figure, QString>> d = differences(actual, expected, {serials, true, false});
  // Numbered in time order, the next contact follows the last.
  const auto last = std::int32_t(actual.contacts.size());
  if (!serials && actual.nextContact != last + 1)
    d << std::pair{Figure::numbers, u"the next contact takes %1 after %2 contacts"_s.arg(actual.nextContact).arg(last)};
  return d;
}

inline std::optional<StoredContact> RoadRun::contactAt(double place) const {
  const QList<StoredContact> contacts = stored();
  if (contacts.isEmpty()) return std::nullopt;
  return contacts[std::min(qsizetype(place * double(contacts.size())), contacts.size() - 1)];
}

inline void RoadRun::setClock(std::int32_t d, std::int32_t s) {
  std::int32_t dd = 0, m = 0, y = 0;
  oDates->DateToDMY(d, dd, m, y);
  now_ = QDateTime(QDate(y, m, dd), QTime(0, 0).addSecs(s), Qt::UTC);
}

inline QString RoadRun::perform(const RoadStep& s) {
  using Kind = RoadStep::Kind;
  using Field = RoadStep::Field;
  const QString noContact = u" (no contact yet)"_s;
  const TContestRec& rec = module_.rec;
  const QList<QChar> bands = contestBands(rec);
  switch (s.kind) {
    case Kind::typed: {
      std::tie(day_, seconds_) = detail::moved({day_, seconds_}, s.nextDay ? detail::secondsOfDay : s.seconds);
      setClock(day_, seconds_);
      driver_.type(s.heard, day_, seconds_);
      return describe(s);
    }
    case Kind::late: {
      const std::optional<StoredContact> c = contactAt(s.place);
      if (!c) return describe(s) + noContact;
      const auto [d, t] = detail::moved(detail::momentOf(*c), -s.seconds);
      setClock(day_, seconds_ + 30);
      driver_.type(s.heard, d, t);
      return describe(s) + u" ("_s + c->name() + u')';
    }
    case Kind::bandList:
      driver_.chooseBand(bands.value(s.choice));
      return describe(s) + u" ("_s + oBaender->Code2BandName(bands.value(s.choice), false) + u')';
    case Kind::modeList:
      driver_.chooseMode(s.text, digitalSubMode(rec));
      return describe(s);
    case Kind::frequency:
      driver_.typeFrequency(s.frequency);
      return describe(s);
    case Kind::correction: {
      const std::optional<StoredContact> c = contactAt(s.place);
      if (!c) return describe(s) + noContact;
      const detail::Moment at = detail::momentOf(*c);
      // A contact of the road's first day moves to the next, a later one
      // to the day before.
      const std::int32_t days = s.field != Field::day ? 0 : at.first == firstDay_ ? 1 : -1;
      const auto [nd, nt] = detail::moved(at, days * detail::secondsOfDay + s.seconds);
      const bool stored = driver_.correct(c->ref, [&, nd = nd, nt = nt](TContestEingabeStd2CtrlRec& R) {
        switch (s.field) {
          case Field::call:
            R.eCall_s = s.text;
            break;
          case Field::band:
            R.band_tss = oBaender->Code2BandName(bands.value(s.choice), false);
            break;
          case Field::mode:
            R.mode_tss = s.text;
            // Where the contest has digital modes, the mode is typed.
            if (R.mitdigital) R.emode_s = isDigitalGroupMode(s.text) ? digitalSubMode(rec) : s.text;
            break;
          case Field::time:
          case Field::day:
            R.eDatum_s = oDates->DateToDateString(nd, DefaultDatePicture);
            R.ezeit_s = oDates->TimeToTimeString(nt, u"hh:mm"_s);
            break;
          case Field::exchange: {
            // In a listener log the upper row holds the received exchange.
            QString* parts[] = {rec.SWLMode ? &R.eRSTs2_s : &R.eRSTr2_s, rec.SWLMode ? &R.eRSTs3_s : &R.eRSTr3_s,
                                rec.SWLMode ? &R.eRSTs4_s : &R.eRSTr4_s};
            *parts[s.choice] = s.text;
            break;
          }
        }
      });
      return describe(s) + u" ("_s + c->name() + (stored ? u")"_s : u", not stored)"_s);
    }
    case Kind::deletion: {
      const std::optional<StoredContact> c = contactAt(s.place);
      if (!c) return describe(s) + noContact;
      const bool deleted = driver_.remove(c->ref);
      return describe(s) + u" ("_s + c->name() + (deleted ? u")"_s : u", not deleted)"_s);
    }
    case Kind::import: {
      QString adif = u"<ADIF_VER:5>3.1.0<EOH>\n"_s;
      for (const ImportedContact& i : s.imported) {
        const std::optional<StoredContact> c = contactAt(std::max(0.0, i.place));
        const auto [d, t] = detail::moved(c ? detail::momentOf(*c) : detail::Moment{day_, seconds_},
                                          i.place < 0 ? -600 - i.seconds : i.seconds);
        QStringList parts;
        for (const QString& p : i.heard.parts) parts << p;
        while (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
        adif += detail::adifField(u"CALL"_s, i.heard.call) +
                detail::adifField(u"QSO_DATE"_s, oDates->DateToDateString(d, u"yyyymmdd"_s)) +
                detail::adifField(u"TIME_ON"_s, oDates->TimeToTimeString(t, u"hhmmss"_s)) +
                detail::adifField(u"BAND"_s, oBaender->Code2BandName(bands.value(i.band), true)) +
                detail::adifField(u"MODE"_s, i.mode) +
                detail::adifField(u"RST_RCVD"_s, i.mode == u"CW" ? u"599"_s : u"59"_s) +
                (parts.isEmpty() ? QString() : detail::adifField(u"SRX_STRING"_s, parts.join(u'/'))) + u"<EOR>\n"_s;
      }
      setClock(day_, seconds_ + 30);
      const int n = driver_.importAdif(adif);
      return describe(s) + u" (%1 stored)"_s.arg(n);
    }
    case Kind::reopen: {
      const QChar band = driver_.band();
      const QString mode = driver_.mode();
      driver_.close();
      closed_ = closedDifferences(band, mode);
      // The contest list reads the log's header again before it opens it.
      module_.kopf.FindeNr(log_);
      if (!module_.zus.FindeNr(log_)) module_.zus.Clear();
      driver_.open();
      return describe(s);
    }
  }
  return {};
}

inline void RoadRun::trace(int step, const QString& done) const {
  QStringList lines{u"step %1: "_s.arg(step) + done};
  for (const StoredContact& c : stored())
    lines << u"  "_s + QStringList{QString::number(c.nummer),
                                   c.name(),
                                   c.received,
                                   c.dok + u' ' + c.district,
                                   c.duplicate ? u"duplicate"_s : u"-"_s,
                                   u"[%1|%2|%3]"_s.arg(c.multi1, c.multi2, c.multi3),
                                   QString::number(c.points)}
                           .join(u" | "_s);
  const PanelFigures panel = driver_.panel();
  lines << u"  "_s + panel.entryCounters.join(u", "_s) + u", next number: "_s + panel.nextNumber
        << u"  grid: "_s + panel.gridValues.join(u' ');
  fprintf(stderr, "%s\n", qPrintable(lines.join(u'\n')));
}

inline RoadOutcome RoadRun::run(const RoadScript& road, const std::function<QString(std::int32_t)>& claimedScore) {
  // A person reproducing a failure: each step and the log after it, and
  // the road ended after so many steps.
  static const bool tracing = qEnvironmentVariableIsSet("ORVO_ROAD_TRACE");
  const int lastStep = qEnvironmentVariableIsSet("ORVO_ROAD_STEPS") ? qEnvironmentVariableIntValue("ORVO_ROAD_STEPS")
                                                                    : int(road.steps.size());
  RoadOutcome outcome;
  // The kinds of figure that differed at the last check, and how.
  std::map<Figure, QString> differing;
  day_ = firstDay_ = road.start.day;
  seconds_ = road.start.seconds;
  for (const RoadStep& s : road.steps) {
    if (outcome.steps == lastStep) break;
    ++outcome.steps;
    closed_.clear();
    const QString done = perform(s);
    outcome.done << done;
    for (const auto& [figure, what] : closed_) {
      FirstDifference& d = outcome.differences[{figure, s.kind}];
      if (d.times++ == 0) d = {outcome.steps, done, u"once closed, "_s + what, 1};
    }
    if (tracing) trace(outcome.steps, done);
    if (!s.check && outcome.steps != lastStep) continue;
    ++outcome.checks;
    LogFigures actual{stored(), headerCounts(log_), driver_.panel(), {},
                      numberOfTheNextContact(log_, module_.kopf.GetQSOTyp())};
    LogFigures expected = recount_.figures(driver_.band(), driver_.mode());
    if (claimedScore) {
      actual.claimedScore = claimedScore(log_);
      expected.claimedScore = claimedScore(recount_.log());
    }
    std::map<Figure, QString> now;
    const NumberRule numbering{sendsSerials(module_.rec), s.kind == RoadStep::Kind::reopen,
                               entryShowsOwnNumber(module_.rec)};
    for (const auto& [figure, what] : differences(actual, expected, numbering)) {
      now[figure] = what;
      if (const auto before = differing.find(figure); before != differing.end() && before->second == what) continue;
      FirstDifference& d = outcome.differences[{figure, s.kind}];
      if (d.times++ == 0) d = {outcome.steps, done, what, 1};
    }
    differing = now;
  }
  outcome.atEnd = differing;
  outcome.stored = int(stored().size());
  return outcome;
}

}  // namespace qy::test
