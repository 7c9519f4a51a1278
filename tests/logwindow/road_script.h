#pragma once
// A generated road through one contest log, fixed by the contest's rules
// and a seed: contacts typed as the contest runs, band and mode changes
// (from the lists and by a frequency of another band), contacts typed
// late, corrections of call, band, mode, time, day and exchange, deletions and
// a small ADIF import, the log window closed and opened again. The
// stations repeat at random, on the same band, on another band, in
// another mode and on the next day.
//
// A step that works on a stored contact names it by its place in the
// log's order of time (0 the first, just under 1 the last), so that the
// road can be run again with steps left out.

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <cstdint>

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "foundation/dates/vqdates.h"
#include "refdata/bands/baender.h"
#include "refdata/modes/modi.h"
#include "tests/logwindow/road_values.h"

namespace qy::test {

using namespace Qt::StringLiterals;

// What the operator hears of one station: its call, in a listener log
// also the call of the station it worked, and the received exchange
// parts 2 to 4 (empty where the contest has no such part).
struct HeardContact {
  QString call;
  QString call2;
  std::array<QString, 3> parts;
};

// A contact of the ADIF file: made `seconds` after the stored contact at
// `place` (before the first one for a negative place), on band `band` of
// the contest's band list, in `mode`.
struct ImportedContact {
  HeardContact heard;
  double place = 0;
  int seconds = 0;
  int band = 0;
  QString mode;
};

struct RoadStep {
  enum class Kind : std::uint8_t {
    typed,       // heard typed and saved, `seconds` after the last typed one (on the next day: nextDay)
    late,        // heard typed and saved, `seconds` before the stored contact at `place`
    bandList,    // band `choice` of the contest's band list taken from the band list
    modeList,    // mode `text` taken from the mode list
    frequency,   // the frequency `frequency` MHz, of band `choice`, typed into the entry
    correction,  // the contact at `place` changed in the edit dialog: `field`
    deletion,    // the contact at `place` deleted
    import,      // an ADIF file of `imported` read into the log
    reopen,      // the log window closed, which finishes the log, and opened again
  };
  enum class Field : std::uint8_t { call, band, mode, time, exchange, day };

  Kind kind = Kind::typed;
  HeardContact heard;
  int seconds = 0;
  bool nextDay = false;
  double place = 0;
  int choice = 0;
  double frequency = 0;
  QString text;
  // correction: the call `text`, band `choice`, mode `text`, the time moved
  // by `seconds`, exchange part `choice` (0 to 2) made `text`, or the
  // contact moved to the other day of the road (from the first day to the
  // next, from a later one to the day before) and by `seconds`.
  Field field = Field::call;
  QList<ImportedContact> imported;
  // The figures are compared with a recount after this step.
  bool check = false;
};

// The first moment of the road: the contest's first day and start time
// where its rules give them.
struct RoadStart {
  std::int32_t day = 0;      // day number
  std::int32_t seconds = 0;  // since midnight
};

struct RoadScript {
  RoadStart start;
  QList<RoadStep> steps;
};

// The number of contacts a road types: `usual`, or the number the
// environment variable ORVO_ROAD_CONTACTS gives (shorter roads under the
// sanitizers, longer ones for a person looking for a fault).
int roadContacts(int usual);

// The road through a log with the rules `rec`: about `contacts` typed
// contacts and what the operator does between them.
RoadScript generateRoad(const TContestRec& rec, int contacts, quint32 seed);

// The kind of a step in words ("a typed contact").
QString stepKindName(RoadStep::Kind kind);

// The step as a line of a failure message, without what only the run
// knows (which contact a place names).
QString describe(const RoadStep& step);

// ---- Definitions

namespace detail {

inline RoadStart startOf(const TContestRec& rec) {
  std::int32_t day = oDates->DateStringToDate(rec.DatumVon, u"dd.mm.yyyy"_s);
  if (day <= 0) day = oDates->DMYtoDate(7, 3, 2024);
  std::int32_t time = oDates->TimeStringToTime(rec.zeitvon, u"hh:mm:ss"_s);
  if (time < 0) time = 12 * 3600;
  return {day, time};
}

// Stations heard as the operator hears them: mostly stations of the pool,
// now and then one of the last few again, each with the exchange it gave
// before (serial numbers anew).
class Stations {
 public:
  Stations(const TContestRec& rec, QRandomGenerator& rng) : rec_(rec), rng_(rng), calls_(roadCalls(rec)) {}

  HeardContact next() {
    QString call = recent_.size() > 2 && rng_.bounded(4) == 0 ? recent_[rng_.bounded(int(recent_.size()))]
                                                              : calls_[rng_.bounded(int(calls_.size()))];
    recent_.append(call);
    if (recent_.size() > 8) recent_.removeFirst();
    HeardContact h{call, {}, {}};
    if (rec_.SWLMode) h.call2 = calls_[rng_.bounded(int(calls_.size()))];
    const std::array<int, 3> kinds{rec_.ZweitRSTr, rec_.DrittRSTr, rec_.ViertRSTr};
    std::array<QString, 3>& given = given_[call];
    for (int i = 0; i < 3; ++i) {
      if (kinds[i] == 0) continue;
      const bool again = !given[i].isEmpty() && !multiTyp::isSerial(kinds[i]) && rng_.bounded(8) != 0;
      h.parts[i] = again ? given[i] : exchangeValue(kinds[i], rec_, call, rng_);
      given[i] = h.parts[i];
    }
    return h;
  }
  QString anyCall() { return calls_[rng_.bounded(int(calls_.size()))]; }
  // Another value of exchange part i (0 to 2), empty where there is none.
  QString otherPart(int i, const QString& call) {
    const std::array<int, 3> kinds{rec_.ZweitRSTr, rec_.DrittRSTr, rec_.ViertRSTr};
    return kinds[i] == 0 ? QString() : exchangeValue(kinds[i], rec_, call, rng_);
  }

 private:
  const TContestRec& rec_;
  QRandomGenerator& rng_;
  QStringList calls_;
  QStringList recent_;
  QHash<QString, std::array<QString, 3>> given_;
};

}  // namespace detail

inline RoadScript generateRoad(const TContestRec& rec, int contacts, quint32 seed) {
  using Kind = RoadStep::Kind;
  using Field = RoadStep::Field;
  QRandomGenerator rng(seed);
  detail::Stations stations(rec, rng);
  const QList<QChar> bands = contestBands(rec);
  const QStringList modes = contestModes(rec);
  RoadScript road{detail::startOf(rec), {}};
  QList<RoadStep>& steps = road.steps;
  const auto place = [&rng] { return rng.generateDouble(); };
  const std::array<int, 3> kinds{rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  int typed = 0;
  bool imported = false, reopened = false;
  while (typed < contacts) {
    RoadStep s;
    const int r = rng.bounded(100);
    // The first part of the contest is typed alone, with band and mode
    // changes; stored contacts are worked on from then on.
    const bool early = typed < contacts / 4;
    if (!reopened && typed >= contacts * 2 / 5) {
      s.kind = Kind::reopen;
      reopened = true;
    } else if (!imported && typed >= contacts * 3 / 5) {
      s.kind = Kind::import;
      const int n = 6 + rng.bounded(6);
      for (int i = 0; i < n; ++i) {
        ImportedContact c;
        c.heard = stations.next();
        // Some before the first contact, the others among the stored ones.
        c.place = rng.bounded(4) == 0 ? -1 : place();
        c.seconds = 5 + rng.bounded(50);
        c.band = bands.isEmpty() ? 0 : rng.bounded(int(bands.size()));
        c.mode = modes.isEmpty() ? u"CW"_s : modes[rng.bounded(int(modes.size()))];
        if (isDigitalGroupMode(c.mode)) c.mode = digitalSubMode(rec);
        s.imported << c;
      }
      imported = true;
    } else if (r < 4 && bands.size() > 1) {
      s.kind = Kind::bandList;
      s.choice = rng.bounded(int(bands.size()));
    } else if (r < 6 && modes.size() > 1) {
      s.kind = Kind::modeList;
      s.text = modes[rng.bounded(int(modes.size()))];
    } else if (r < 8 && bands.size() > 1) {
      s.kind = Kind::frequency;
      s.choice = rng.bounded(int(bands.size()));
      // A frequency a little above the band plan's for CW.
      s.frequency = oBaender->Code2Freq(bands[s.choice], oModi->GetModeCode(u"CW"_s)) + 0.001 * (1 + rng.bounded(20));
    } else if (!early && r < 12) {
      s.kind = Kind::late;
      s.heard = stations.next();
      s.place = place();
      s.seconds = 10 + rng.bounded(600);
    } else if (!early && r < 19) {
      s.kind = Kind::correction;
      s.place = place();
      s.field = Field(rng.bounded(6));
      switch (s.field) {
        case Field::call:
          s.text = stations.anyCall();
          break;
        case Field::band:
          s.choice = bands.isEmpty() ? 0 : rng.bounded(int(bands.size()));
          break;
        case Field::mode:
          s.text = modes.isEmpty() ? u"CW"_s : modes[rng.bounded(int(modes.size()))];
          break;
        case Field::time:
          s.seconds = 60 * (rng.bounded(181) - 90);
          break;
        case Field::day:
          s.seconds = 60 * (rng.bounded(61) - 30);
          break;
        case Field::exchange: {
          QList<int> parts;
          for (int i = 0; i < 3; ++i)
            if (kinds[i] != 0) parts << i;
          if (parts.isEmpty()) {
            s.field = Field::call;
            s.text = stations.anyCall();
          } else {
            s.choice = parts[rng.bounded(int(parts.size()))];
            s.text = stations.otherPart(s.choice, stations.anyCall());
          }
          break;
        }
      }
    } else if (!early && r < 21) {
      s.kind = Kind::deletion;
      s.place = place();
    } else {
      s.kind = Kind::typed;
      s.heard = stations.next();
      s.seconds = 60 + rng.bounded(121);
      s.nextDay = typed == contacts / 2;
      ++typed;
    }
    // Typed contacts are compared now and then, every other step each
    // time, and the log before it, so that a difference is told to the
    // step that made it.
    s.check = s.kind != Kind::typed || rng.bounded(10) == 0 || typed == contacts;
    if (s.kind != Kind::typed && !steps.isEmpty()) steps.last().check = true;
    steps << s;
  }
  // The log finished at the end.
  RoadStep last;
  last.kind = Kind::reopen;
  last.check = true;
  steps << last;
  return road;
}

inline int roadContacts(int usual) {
  return qEnvironmentVariableIsSet("ORVO_ROAD_CONTACTS") ? qEnvironmentVariableIntValue("ORVO_ROAD_CONTACTS") : usual;
}

inline QString stepKindName(RoadStep::Kind kind) {
  static const char16_t* names[] = {u"a typed contact",      u"a late contact",  u"a band from the list",
                                    u"a mode from the list", u"a frequency",     u"a correction",
                                    u"a deletion",           u"the ADIF import", u"closing and opening the log"};
  return QString::fromUtf16(names[int(kind)]);
}

inline QString describe(const RoadStep& s) {
  using Kind = RoadStep::Kind;
  const auto heard = [](const HeardContact& h) {
    QStringList p{h.call};
    if (!h.call2.isEmpty()) p << u"(worked "_s + h.call2 + u')';
    for (const QString& x : h.parts)
      if (!x.isEmpty()) p << x;
    return p.join(u' ');
  };
  switch (s.kind) {
    case Kind::typed:
      return u"typed "_s + heard(s.heard) + (s.nextDay ? u" on the next day"_s : QString());
    case Kind::late:
      return u"typed late: "_s + heard(s.heard) +
             u", %1 s before the contact at place %2"_s.arg(s.seconds).arg(s.place);
    case Kind::bandList:
      return u"band %1 of the band list chosen"_s.arg(s.choice + 1);
    case Kind::modeList:
      return u"mode "_s + s.text + u" chosen"_s;
    case Kind::frequency:
      return u"frequency %1 MHz typed"_s.arg(s.frequency, 0, 'f', 3);
    case Kind::correction: {
      static const char16_t* fields[] = {u"call", u"band", u"mode", u"time", u"exchange", u"day"};
      QString what = QString::fromUtf16(fields[int(s.field)]);
      if (s.field == RoadStep::Field::band) what += u" to band %1"_s.arg(s.choice + 1);
      if (s.field == RoadStep::Field::time) what += u" moved by %1 min"_s.arg(s.seconds / 60);
      if (s.field == RoadStep::Field::day) what += u" moved to the other day and by %1 min"_s.arg(s.seconds / 60);
      if (s.field == RoadStep::Field::exchange) what += u" part %1"_s.arg(s.choice + 2);
      if (!s.text.isEmpty()) what += u" to "_s + s.text;
      return u"correction of the "_s + what + u" of the contact at place %1"_s.arg(s.place);
    }
    case Kind::deletion:
      return u"deletion of the contact at place %1"_s.arg(s.place);
    case Kind::import:
      return u"ADIF import of %1 contacts"_s.arg(s.imported.size());
    case Kind::reopen:
      return u"log window closed and opened again"_s;
  }
  return {};
}

}  // namespace qy::test
