// A call worked before is typed again and logged as a duplicate, while
// the program is slow on purpose. With the duplicate notice, the operator
// pauses on the call, listening, until the notice shows, and answers it
// with the one Return that goes on to the exchange, or types on at once:
// Return a moment after the call, the exchange 0.3 s after Return, over
// the notice as it comes. Without it, the operator pauses as long, or
// types on at once. A second Return to leave the call field is never
// typed. Or the operator corrects the worked call over its notice, as it
// comes or up to seconds after it painted, by its last letter or anew:
// every key goes to the call, the notice goes unanswered and the
// corrected call is stored. Or he closes the notice with Escape and types
// another call over the worked one. Every contact is stored as typed, and
// no key is lost.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// How the operator goes on from the call typed again.
enum class Typing {
  pausing,     // pauses, listening
  typingOn,    // types on without a pause
  correcting,  // corrects the call over the notice (corrections, below)
  escaping,    // pauses, closes the notice with Escape and types another call
};

// One session: a contest, with the duplicate notice or without, and its
// tries, numbered from first on (each with calls of its own), each going
// on from the call as the next of the typings in turn.
struct Shard {
  const char* name;
  bool easter;  // the DARC Easter contest (a DOK), else the build's own (serial and member number)
  bool notice;
  QList<Typing> typings;
  int tries;
  int first;
};

// The corrections of a worked call over its notice: typed as it comes
// (-1), or that long after it painted; the last letter or the whole call.
struct Correction {
  int afterPaintMs;
  bool whole;
};
constexpr Correction corrections[] = {{-1, false}, {-1, true},   {100, false},  {100, true},  {700, false},
                                      {700, true}, {1500, false}, {1500, true}, {3000, false}, {3000, true}};

void PrintTo(const Shard& s, std::ostream* os) { *os << s.name; }

// A call of its own for each try: the prefix and two letters.
QString callOf(const QString& prefix, int i) { return prefix + QChar(u'A' + i / 26 % 26) + QChar(u'A' + i % 26); }

class DuplicateNoticeKeys : public ::testing::TestWithParam<Shard> {};

TEST_P(DuplicateNoticeKeys, OneReturnAndTheExchangeAreStoredAsTyped) {
  const Shard shard = GetParam();
  Road road = shard.easter ? darcEasterRoad() : brisvaleRoad();
  road.duplicateNotice = shard.notice;
  road.slowSeed = quint32(shard.first + (shard.easter ? 1000 : 0));
  LogSession log(road, u"duplicate_keys_"_s + QString::fromLatin1(shard.name));
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  const QRegularExpression notice(LogSession::notices());
  const auto noticeTakesKeys = [&] {
    for (const WindowId w : x.windows(notice))
      if (x.hasProperty(w, ProgramSession::takesKeysMark)) return true;
    return false;
  };
  const auto waitUntil = [](const std::function<bool()>& done) {
    for (QDeadlineTimer limit(ProgramSession::patienceMs); !done() && !limit.hasExpired();) QThread::msleep(10);
  };
  // The keys of an exchange after the call's Return, and the exchange as
  // stored.
  const auto exchange = [&](int n) {
    if (shard.easter) {
      const QString dok = QChar(u'A' + n % 3) + u"%1"_s.arg(1 + n % 98, 2, 10, QChar(u'0'));
      return std::pair(dok + u"{Return}"_s, u"59 "_s + dok);
    }
    const QString serial = u"%1"_s.arg(n % 1000, 3, 10, QChar(u'0'));
    const QString member = QString::number(9000 + n % 1000);
    return std::pair(serial + u"{Return}"_s + member + u"{Return}"_s, u"599"_s + serial + u'/' + member);
  };
  QStringList typed;
  for (int t = shard.first; t < shard.first + shard.tries; ++t) {
    const Typing typing = shard.typings[(t - shard.first) % shard.typings.size()];
    // A call to correct ends in a letter of its own.
    const QString worked =
        callOf(shard.easter ? u"DL1"_s : u"DO1"_s, t) + (typing == Typing::correcting ? u"A"_s : QString());
    const QString next = callOf(u"DK2"_s, t);
    const auto [firstKeys, firstStored] = exchange(2 * t);
    const auto [againKeys, againStored] = exchange(2 * t + 1);
    const auto [nextKeys, nextStored] = exchange(5000 + t);
    x.keys(worked + u"{Return}"_s + firstKeys + worked);
    typed << worked + u' ' + firstStored;
    QString how;
    if (typing == Typing::correcting) {
      // The notice comes 200 ms after the last key of the call. The
      // correction is typed as it comes, before it paints, or a moment to
      // seconds after it painted, measured from the moment it was seen
      // painted: its last letter by BackSpace and another, or the whole
      // call anew.
      const Correction c = corrections[(t - shard.first) % std::size(corrections)];
      if (c.afterPaintMs < 0) {
        QThread::msleep(170);
      } else {
        waitUntil(noticeTakesKeys);
        QThread::msleep(c.afterPaintMs);
      }
      const QString corrected = c.whole ? u"DJ"_s + worked.mid(2) : worked.chopped(1) + u'Q';
      const QString keys = c.whole ? u"{BackSpace}"_s.repeated(worked.size()) + corrected : u"{BackSpace}Q"_s;
      x.keys(keys + u"{Return}"_s + againKeys);
      typed << corrected + u' ' + againStored;
      how = (c.whole ? u"retyped as %1 "_s : u"corrected to %1 "_s).arg(corrected) +
            (c.afterPaintMs < 0 ? u"as the notice came"_s : u"%1 ms after it painted"_s.arg(c.afterPaintMs));
    } else if (typing == Typing::escaping) {
      // A listening operator's pause of 0.3 to 3 s; the notice is closed
      // with Escape, and the next call typed over the worked one.
      const int pauseMs = 300 + t % 10 * 300;
      QThread::msleep(pauseMs);
      waitUntil(noticeTakesKeys);
      x.keys(u"{Escape}"_s);
      how = u"a pause of %1 ms, the notice closed with Escape"_s.arg(pauseMs);
    } else {
      // Pauses from a listening operator's 0.3 to 3 s, or none: Return 170
      // to 190 ms after the call, the exchange 0.3 s after Return.
      const bool pause = typing == Typing::pausing;
      const int pauseMs = pause ? 300 + t % 10 * 300 : 170 + t % 3 * 10;
      QThread::msleep(pauseMs);
      // The operator who pauses sees the notice the pause brings and
      // answers it with the Return that goes on to the exchange.
      if (pause && shard.notice) waitUntil(noticeTakesKeys);
      // Whether the notice took keys before the Return is decided with the
      // display held: it shows before or after the key, never meanwhile.
      const bool answered = x.whileGrabbed([&] {
        const bool shown = noticeTakesKeys();
        x.keys(u"{Return}"_s);
        return shown;
      });
      // Typed on, the exchange follows 0.3 s after Return.
      if (!pause) QThread::msleep(300);
      x.keys(againKeys);
      typed << worked + u' ' + againStored;
      how = (pause ? u"a pause of %1 ms"_s : u"no pause, Return after %1 ms"_s).arg(pauseMs) + u", the notice "_s +
            (!shard.notice ? u"off"_s : answered ? u"answered by Return"_s : u"not shown at Return"_s);
    }
    x.keys(next + u"{Return}"_s + nextKeys);
    typed << next + u' ' + nextStored;
    // Stored, or a notice that should not be there, once the program has
    // taken every key typed.
    x.awaitInputTaken(ProgramSession::patienceMs);
    const bool stored = log.stored().waitUntil(
        [&](const QStringList& calls) { return calls.size() >= typed.size() || noticeTakesKeys(); },
        ProgramSession::patienceMs) && !noticeTakesKeys();
    const std::optional<QList<StoredLog::Row>> rows = log.stored().rows();
    QStringList contacts;
    for (const StoredLog::Row& row : rows.value_or(QList<StoredLog::Row>())) contacts << row.call + u' ' + row.received;
    if (!stored || contacts != typed) {
      ADD_FAILURE() << "try " << t << " (" << how.toStdString() << "):\nstored: " << contacts.join(u", "_s).toStdString()
                    << "\ntyped:  " << typed.join(u", "_s).toStdString() << " ("
                    << log.session().picture(u"stored_otherwise"_s).toStdString() << ")";
      break;
    }
    log.session().moveClock(1);
  }
  log.close();
}

// Three sessions a contest: with the notice, every way on from it
// except a correction four times, pauses and Escapes at other moments
// after the call in each try (and the two contests), and typed on in
// every other try, as a Return typed before the notice shows meets it in
// some tries only; the corrections, each once; and without the notice,
// pausing and typed on in turn.
const QList<Typing> withNotice{Typing::pausing, Typing::typingOn, Typing::escaping, Typing::typingOn};
const QList<Typing> correcting{Typing::correcting};
const QList<Typing> withoutNotice{Typing::pausing, Typing::typingOn};
constexpr int correctionTries = int(std::size(corrections));

INSTANTIATE_TEST_SUITE_P(Sessions, DuplicateNoticeKeys,
                         ::testing::Values(Shard{"own_notice", false, true, withNotice, 16, 0},
                                           Shard{"own_corrected", false, true, correcting, correctionTries, 200},
                                           Shard{"own_quiet", false, false, withoutNotice, 8, 50},
                                           Shard{"easter_notice", true, true, withNotice, 16, 103},
                                           Shard{"easter_corrected", true, true, correcting, correctionTries, 200},
                                           Shard{"easter_quiet", true, false, withoutNotice, 8, 153}),
                         [](const ::testing::TestParamInfo<Shard>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qy::test::desktop
