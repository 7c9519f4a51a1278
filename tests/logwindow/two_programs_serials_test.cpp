// Two programs typing into one log that sends a serial number counted over
// the log (the multi-operator road), each in a process of its own: the
// number an entry shows stays put from the first key in the call until the
// contact is stored with it, whatever the other program stores meanwhile;
// an entry begun later shows the next free number; an entry emptied gives
// its number back; a number sent twice all the same is kept and named.
//
// The log: 60 contacts, serials 1 to 60, one a minute from 08:00.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/multi_typ.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/logwindow/program_process.h"
#include "tests/logwindow/hold_timer.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// The received exchange is a serial number too.
TContestRec serialContest() {
  TContestRec r = serialNumberContest();
  r.ZweitRSTr = mt::serialOverLog;
  return r;
}

const std::int32_t serialsDay = 739000;
std::int32_t serialsMinute(int i) { return (8 * 60 + i) * 60; }

// A contact as the operator types it: the call key by key, the clock
// ticking after every key as its timer does, then the received number
// and the save. The serial number the entry showed at the first key, or
// -1 when the save failed.
int typeContact(Program& p, const QString& call, std::int32_t time, const QString& received = u"5"_s) {
  ContestLogModel& m = p.model;
  int shown = -1;
  for (qsizetype n = 1; n <= call.size(); ++n) {
    if (n == 1)
      shown = beginContact(m, call.left(n)).toInt();
    else
      m.setText(Control::eCall, call.left(n));
    m.clockTick();
  }
  m.setText(Control::eDatumD, oDates->DateToDateString(serialsDay, DefaultDatePicture));
  m.setText(Control::eZeitD, oDates->TimeToTimeString(time, u"hh:mm"_s));
  m.setText(Control::eRSTr2, received);
  m.clockTick();
  const bool saved = m.btnSpeichernaClick();
  m.btnCleara1Click(true);
  return saved ? shown : -1;
}

// The stored contact of call: its running number and the number its sent
// exchange holds; -1 for a contact that is not there.
struct Sent {
  int lfd = -1;
  int inExchange = -1;
};
Sent sentBy(TdbContest& log, const QString& call) {
  for (bool f = log.Erste(keyDatumZeit, eDBLimitAll); f; f = log.Naechste(true, true))
    if (log.clCALL() == call) {
      QString s1, s2, s3, s4;
      TContLogAlle::ZerlegeRST(log.clRSTs(), s1, s2, s3, s4);
      return {log.cllfdNummer(), s2.toInt()};
    }
  return {};
}
Sent sentBy(Program& p, const QString& call) {
  TdbContest t(p.module.kopf.GetQSOTyp(), p.module.kopf.getRecKopf().Nummer);
  return sentBy(t, call);
}

// The contact of call was stored with the number shown: 0, else the road's
// failure code.
int storedAsShown(Program& p, const QString& call, int shown, int failure) {
  const Sent s = sentBy(p, call);
  if (shown > 0 && s.lfd == shown && s.inExchange == shown) return 0;
  std::fprintf(stderr, "%s shown %d, stored %d, sent %d\n", qPrintable(call), shown, s.lfd, s.inExchange);
  return failure;
}

// The contact begun holds its number once the hold's timer runs: it
// shows 062 (another program took 061) and is stored with it, its call
// typed on, told nothing. 0, else the road's failure code from failure on.
int storedAs62(Program& p, int failure) {
  ContestLogModel& m = p.model;
  holdTimerRuns(m);
  const int shown = m.c(Control::lNummer).text.toInt();
  if (shown != 62 || m.c(Control::eRSTs2).text.toInt() != shown) return failure;
  m.setText(Control::eCall, u"DN1AAC"_s);
  m.setText(Control::eDatumD, oDates->DateToDateString(serialsDay, DefaultDatePicture));
  m.setText(Control::eZeitD, u"08:02"_s);
  m.setText(Control::eRSTr2, u"7"_s);
  m.clockTick();
  if (!m.btnSpeichernaClick() || !p.messages().isEmpty()) return failure + 1;
  return storedAsShown(p, u"DN1AAC"_s, shown, failure + 2);
}

class TwoProgramsSerials : public ::testing::Test {
 protected:
  void SetUp() override {
    std::signal(SIGPIPE, SIG_IGN);
    newLog();
  }
  // The log of the 60 contacts, new.
  void newLog() {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog(60, [](int i, TdbContest& q) {
      q.setclCALL(u"DL"_s + QString::number(i % 10) + QChar(u'A' + i % 26) + QChar(u'A' + i / 26) + u"S"_s);
      q.setclBandcode(u'b');
      q.setclMode(u"CW"_s);
      q.setclDatum(serialsDay);
      q.setclZeit(serialsMinute(i - 60));
      q.setclRSTs(u"599"_s + QString::number(i).rightJustified(3, u'0'));
      q.setclRSTr(u"599001"_s);
      q.setcllfdNummer(i);
    });
    ASSERT_GT(log, 0);
  }
  // Every stored contact's running number and sent number, by call; its
  // number in the log (its row) into rows.
  QHash<QString, Sent> stored(QHash<QString, int>* rows = nullptr) const {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    TdbContest header(eContestKopf, 0);
    EXPECT_TRUE(header.FindeNr(log));
    TdbContest t(header.GetQSOTyp(), log);
    QHash<QString, Sent> all;
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
      QString s1, s2, s3, s4;
      TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
      all.insert(t.clCALL(), {t.cllfdNummer(), s2.toInt()});
      if (rows) rows->insert(t.clCALL(), t.clNummer());
    }
    return all;
  }

  TempDataFolder folder;
  std::int32_t log = 0;
  const TContestRec rec = serialContest();
};

// The reproducer: one program's operator has begun a contact (061 shown)
// when the other program's operator types and stores one. The later entry
// shows the next free number, 062; the first entry keeps 061 through the
// clock's ticks and is stored with it.
TEST_F(TwoProgramsSerials, TheNumberShownAtTheFirstKeyIsTheNumberStored) {
  ProgramProcess a(log, rec, [](Program& p, ProgramProcess& steps) {
    ContestLogModel& m = p.model;
    const int shown = beginContact(m, u"D"_s).toInt();
    steps.reached();
    if (!steps.await()) return 1;
    for (const QString& typed : {u"DN"_s, u"DN1"_s, u"DN1A"_s, u"DN1AA"_s, u"DN1AAC"_s}) {
      m.clockTick();
      if (m.c(Control::lNummer).text.toInt() != shown || m.c(Control::eRSTs2).text.toInt() != shown) {
        std::fprintf(stderr, "the entry's %d became %s under the operator\n", shown,
                     qPrintable(m.c(Control::lNummer).text));
        return 2;
      }
      m.setText(Control::eCall, typed);
    }
    m.setText(Control::eDatumD, oDates->DateToDateString(serialsDay, DefaultDatePicture));
    m.setText(Control::eZeitD, u"08:00"_s);
    m.setText(Control::eRSTr2, u"7"_s);
    m.clockTick();
    if (!m.btnSpeichernaClick()) return 3;
    if (!p.messages().isEmpty()) return 4;
    return shown == 61 ? storedAsShown(p, u"DN1AAC"_s, shown, 5) : 6;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess b(log, rec, [](Program& p, ProgramProcess&) {
    p.model.clockTick();
    const int shown = typeContact(p, u"G4OTH"_s, serialsMinute(1));
    if (!p.messages().isEmpty()) return 1;
    return shown == 62 ? storedAsShown(p, u"G4OTH"_s, shown, 2) : 3;
  });
  EXPECT_EQ(b.finish(), 0);
  EXPECT_EQ(a.finish(), 0);
}

// The other program holds the next number (its operator has begun a
// contact) or stores a contact with it, after this entry was emptied and
// before its hold: the entry shows no number, in its label or its sent
// part, until it holds one, neither empty nor after the first key, and its
// contact is stored with the number it then shows.
TEST_F(TwoProgramsSerials, TheEntryShowsOnlyTheNumberItHolds) {
  const ProgramProcess::Road holds = [](Program& p, ProgramProcess& steps) {
    if (beginContact(p.model, u"G"_s) != u"61") return 1;
    steps.reached();
    return steps.await() ? 0 : 2;
  };
  const ProgramProcess::Road stores = [](Program& p, ProgramProcess& steps) {
    if (typeContact(p, u"G4OTH"_s, serialsMinute(1)) != 61) return 1;
    steps.reached();
    return steps.await() ? 0 : 2;
  };
  for (const auto& [other, road] : {std::pair{"holds", holds}, std::pair{"stores", stores}}) {
    SCOPED_TRACE(other);
    newLog();
    ProgramProcess entry(log, rec, [](Program& p, ProgramProcess& steps) {
      ContestLogModel& m = p.model;
      m.clockTick();
      if (!m.c(Control::lNummer).text.isEmpty() || !m.c(Control::eRSTs2).text.isEmpty()) return 1;
      m.setText(Control::eCall, u"D"_s);
      if (!m.c(Control::lNummer).text.isEmpty() || !m.c(Control::eRSTs2).text.isEmpty()) return 2;
      steps.reached();
      if (!steps.await()) return 3;
      m.clockTick();
      if (!m.c(Control::lNummer).text.isEmpty() || !m.c(Control::eRSTs2).text.isEmpty()) return 4;
      return storedAs62(p, 5);
    });
    ASSERT_TRUE(entry.started());
    ASSERT_TRUE(entry.waitFor());
    ProgramProcess another(log, rec, road);
    ASSERT_TRUE(another.waitFor());
    entry.go();
    EXPECT_EQ(entry.finish(), 0);
    another.go();
    EXPECT_EQ(another.finish(), 0);
  }
}

// An entry emptied (Escape) gives its number back: the other program's
// next contact takes it.
TEST_F(TwoProgramsSerials, AnEntryEmptiedGivesItsNumberBack) {
  ProgramProcess a(log, rec, [](Program& p, ProgramProcess& steps) {
    if (beginContact(p.model, u"OK"_s) != u"61") return 1;
    steps.reached();
    if (!steps.await()) return 2;
    p.model.btnCleara1Click(false);
    steps.reached();
    return steps.await() ? 0 : 3;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess b(log, rec, [](Program& p, ProgramProcess& steps) {
    p.model.clockTick();
    if (beginContact(p.model, u"S"_s) != u"62") return 1;
    p.model.btnCleara1Click(false);
    steps.reached();
    if (!steps.await()) return 2;
    p.model.clockTick();
    const int shown = typeContact(p, u"SP9ZZ"_s, serialsMinute(2));
    return shown == 61 ? storedAsShown(p, u"SP9ZZ"_s, shown, 4) : 5;
  });
  ASSERT_TRUE(b.started());
  ASSERT_TRUE(b.waitFor());
  a.go();
  ASSERT_TRUE(a.waitFor());
  EXPECT_EQ(b.finish(), 0);
  EXPECT_EQ(a.finish(), 0);
}

// A contest that numbers its contacts per band: a contact begun that
// changes its band holds the new band's number and gives the old one back.
TEST_F(TwoProgramsSerials, ABandChangeHoldsTheNewBandsNumber) {
  TContestRec perBand = rec;
  perBand.ZweitRSTs = mt::serialPerBand;
  ProgramProcess a(log, perBand, [](Program& p, ProgramProcess& steps) {
    if (beginContact(p.model, u"D"_s) != u"1") return 1;
    steps.reached();
    if (!steps.await()) return 2;
    const int shown = typeContact(p, u"DN1AAC"_s, serialsMinute(3));
    return shown == 1 && p.model.dbContestQSO && sentBy(p, u"DN1AAC"_s).inExchange == 1 ? 0 : 3;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess b(log, perBand, [](Program& p, ProgramProcess&) {
    ContestLogModel& m = p.model;
    m.clockTick();
    if (beginContact(m, u"G"_s) != u"2") return 1;
    m.WechsleBand(u'c', true);
    holdTimerRuns(m);
    if (m.c(Control::lNummer).text != u"1") return 2;
    const int shown = typeContact(p, u"G4OTH"_s, serialsMinute(4));
    if (shown != 1 || sentBy(p, u"G4OTH"_s).inExchange != 1) return 3;
    // Back on 80 m the number given back is free again.
    m.WechsleBand(u'b', true);
    return beginContact(m, u"S"_s) == u"2" ? 0 : 4;
  });
  EXPECT_EQ(b.finish(), 0);
  EXPECT_EQ(a.finish(), 0);
}

// The table of the holds is the program's own: a view of its name (another
// tool's) is never written and never stops the log from taking contacts;
// where the table is missing, the next first key in a call makes it again.
TEST_F(TwoProgramsSerials, TheHoldsNeverStopTheLog) {
  ProgramProcess program(log, rec, [](Program& p, ProgramProcess&) {
    sqlite::Connection tool;
    if (!tool.open(p.model.dbContestQSO->getDB()->sqlite()->database()->path()) || !tool.setBusyTimeout(60000))
      return 1;
    const auto kindOfTable = [&tool] {
      sqlite::Statement q(tool, u"SELECT type FROM sqlite_master WHERE name = 'qy_serials'"_s);
      return q.step() == sqlite::StepResult::Row ? q.columnText(0) : QString();
    };
    if (!tool.exec(u"CREATE VIEW qy_serials AS SELECT 1 AS number"_s)) return 2;
    for (const auto& [call, minute] : {std::pair{u"F5AAA"_s, 1}, std::pair{u"G4BBB"_s, 2}})
      if (const int failed = storedAsShown(p, call, typeContact(p, call, serialsMinute(minute)), 3)) return failed;
    if (!p.messages().isEmpty() || kindOfTable() != u"view") return 4;
    if (!tool.exec(u"DROP VIEW qy_serials"_s)) return 5;
    beginContact(p.model, u"O"_s);
    return kindOfTable() == u"table" ? 0 : 6;
  });
  EXPECT_EQ(program.finish(), 0);
}

// Another tool drops the table of the holds, or empties it, while an
// operator has begun a contact (061 shown): the other program's contact
// typed meanwhile takes 061, which nobody holds any more. The first
// program's clock sees its hold gone and holds again: its entry shows the
// next free number before the operator sends it, and its save stores that
// one. No save fails, no number is sent twice.
TEST_F(TwoProgramsSerials, TheHoldsTableDroppedOrEmptiedUnderATypingProgram) {
  // Saved at once after the drop: the number held is the contact's.
  ProgramProcess saving(log, rec, [](Program& p, ProgramProcess&) {
    if (beginContact(p.model, u"D"_s) != u"61") return 1;
    sqlite::Connection other;
    if (!other.open(p.model.dbContestQSO->getDB()->sqlite()->database()->path()) || !other.setBusyTimeout(60000) ||
        !other.exec(u"DROP TABLE qy_serials"_s))
      return 2;
    p.model.setText(Control::eCall, u"DN1AAB"_s);
    p.model.setText(Control::eRSTr2, u"7"_s);
    if (!p.model.btnSpeichernaClick() || !p.messages().isEmpty()) return 3;
    return storedAsShown(p, u"DN1AAB"_s, 61, 4);
  });
  EXPECT_EQ(saving.finish(), 0);
  // The typing program notices the hold lost at its clock's tick or at
  // its hold timer's tick, and shows and sends the next number. Lost
  // between the last tick and the save, the number has been sent: the
  // contact keeps it, and the notice names the other contact that took
  // it meanwhile.
  enum class Noticed { atTheClock, atTheHoldTimer, inTheSave };
  for (const QString& tool : {u"DROP TABLE qy_serials"_s, u"DELETE FROM qy_serials"_s})
    for (const Noticed noticed : {Noticed::atTheClock, Noticed::atTheHoldTimer, Noticed::inTheSave}) {
    SCOPED_TRACE(tool.toStdString() + " noticed " + std::to_string(int(noticed)));
    newLog();
    ProgramProcess typing(log, rec, [&tool, noticed](Program& p, ProgramProcess& steps) {
      ContestLogModel& m = p.model;
      if (beginContact(m, u"D"_s) != u"61") return 1;
      sqlite::Connection other;
      if (!other.open(m.dbContestQSO->getDB()->sqlite()->database()->path()) || !other.setBusyTimeout(60000) ||
          !other.exec(tool))
        return 2;
      steps.reached();
      if (!steps.await()) return 3;
      if (noticed == Noticed::atTheClock) m.clockTick();
      if (noticed == Noticed::atTheHoldTimer) m.holdTimerTick();
      if (noticed != Noticed::inTheSave) return storedAs62(p, 4);
      m.setText(Control::eCall, u"DN1AAC"_s);
      m.setText(Control::eRSTr2, u"7"_s);
      if (!m.btnSpeichernaClick()) return 10;
      const QStringList told = p.messages();
      if (told.size() != 1 || !told[0].contains(u"061"_s) || !told[0].contains(u"G4OTH"_s)) return 12;
      return storedAsShown(p, u"DN1AAC"_s, 61, 11);
    });
    ASSERT_TRUE(typing.started());
    ASSERT_TRUE(typing.waitFor());
    ProgramProcess another(log, rec, [](Program& p, ProgramProcess&) {
      return storedAsShown(p, u"G4OTH"_s, typeContact(p, u"G4OTH"_s, serialsMinute(1)), 1);
    });
    EXPECT_EQ(another.finish(), 0);
    EXPECT_EQ(typing.finish(), 0);
    QList<int> sent;
    for (const Sent& s : stored()) sent << s.inExchange;
    std::ranges::sort(sent);
    // 1 to 62, or 1 to 61 with 61 sent twice.
    QList<int> expected;
    for (int n = 1; n <= 62; ++n) expected << (noticed == Noticed::inTheSave && n == 62 ? 61 : n);
    EXPECT_EQ(sent, expected);
    }
}

// Both operators type without pauses, 60 contacts each: every contact is
// stored with the number its entry showed at the first key in the call,
// no number is stored twice, and each contact's number in the log is the
// serial number it sent.
TEST_F(TwoProgramsSerials, TypingWithoutPausesEveryContactSendsTheNumberShown) {
  constexpr int each = 60;
  const auto road = [](QChar name, int firstMinute) {
    return [name, firstMinute](Program& p, ProgramProcess& steps) {
      steps.reached();
      if (!steps.await()) return 80;
      int differing = 0;
      for (int i = 0; i < each; ++i) {
        const QString call = QString(name) + u"L"_s + QString::number(i) + u"X"_s;
        const int shown = typeContact(p, call, serialsMinute(firstMinute + 2 * i));
        differing += storedAsShown(p, call, shown, 1);
      }
      return std::min(differing + int(p.messages().size()), 79);
    };
  };
  ProgramProcess a(log, rec, road(u'A', 1));
  ProgramProcess b(log, rec, road(u'B', 2));
  ASSERT_TRUE(a.waitFor());
  ASSERT_TRUE(b.waitFor());
  a.go();
  b.go();
  EXPECT_EQ(a.finish(), 0) << "contacts of A stored with another number than shown";
  EXPECT_EQ(b.finish(), 0) << "contacts of B stored with another number than shown";
  QHash<QString, int> rows;
  const QHash<QString, Sent> all = stored(&rows);
  ASSERT_EQ(all.size(), 60 + 2 * each);
  QSet<int> numbers;
  for (auto it = all.cbegin(); it != all.cend(); ++it) {
    numbers.insert(it->lfd);
    EXPECT_EQ(rows.value(it.key()), it->lfd) << it.key().toStdString();
  }
  EXPECT_EQ(numbers.size(), all.size()) << "a serial number stored twice";
}

// A contact typed without a pause: Enter comes before the hold's timer
// ticks. 0, or -1 when the entry showed a number it does not hold or the
// save failed.
int typeBeforeTheHold(Program& p, const QString& call, std::int32_t time) {
  ContestLogModel& m = p.model;
  m.setText(Control::eCall, call);
  if (!m.c(Control::lNummer).text.isEmpty() || !m.c(Control::eRSTs2).text.isEmpty()) return -1;
  m.setText(Control::eDatumD, oDates->DateToDateString(serialsDay, DefaultDatePicture));
  m.setText(Control::eZeitD, oDates->TimeToTimeString(time, u"hh:mm"_s));
  m.setText(Control::eRSTr2, u"5"_s);
  const bool saved = m.btnSpeichernaClick();
  m.btnCleara1Click(true);
  m.clockTick();
  return saved ? 0 : -1;
}

// Three operators type without pauses, each Enter before the hold's timer
// ticks, while a fourth program saves contacts at random moments: no
// serial number goes to two contacts, each contact sends the number it
// is stored with, and no program has a double to tell.
TEST_F(TwoProgramsSerials, EnterBeforeTheHoldSendsNoNumberTwice) {
  constexpr int each = 40;
  const auto typist = [](QChar name, int firstMinute) {
    return [name, firstMinute](Program& p, ProgramProcess& steps) {
      steps.reached();
      if (!steps.await()) return 80;
      for (int i = 0; i < each; ++i)
        if (typeBeforeTheHold(p, QString(name) + u"L"_s + QString::number(i) + u"X"_s,
                              serialsMinute(firstMinute + 4 * i)) < 0)
          return 81;
      for (const QString& m : p.messages()) std::fprintf(stderr, "%s\n", qPrintable(m));
      return std::min(int(p.messages().size()), 79);
    };
  };
  const ProgramProcess::Road writer = [](Program& p, ProgramProcess& steps) {
    steps.reached();
    if (!steps.await()) return 80;
    std::srand(unsigned(getpid()));
    for (int i = 0; i < each / 2; ++i) {
      QThread::msleep(unsigned(std::rand() % 40));
      if (typeContact(p, u"WL"_s + QString::number(i) + u"X"_s, serialsMinute(4 + 8 * i)) < 0) return 81;
    }
    return std::min(int(p.messages().size()), 79);
  };
  ProgramProcess a(log, rec, typist(u'A', 1));
  ProgramProcess b(log, rec, typist(u'B', 2));
  ProgramProcess c(log, rec, typist(u'C', 3));
  ProgramProcess w(log, rec, writer);
  for (ProgramProcess* p : {&a, &b, &c, &w}) ASSERT_TRUE(p->waitFor());
  for (ProgramProcess* p : {&a, &b, &c, &w}) p->go();
  for (ProgramProcess* p : {&a, &b, &c, &w}) EXPECT_EQ(p->finish(), 0) << "doubles told";
  const QHash<QString, Sent> all = stored();
  ASSERT_EQ(all.size(), 60 + 3 * each + each / 2);
  QHash<int, QStringList> byNumber;
  for (auto it = all.cbegin(); it != all.cend(); ++it) {
    byNumber[it->lfd] << it.key();
    EXPECT_EQ(it->inExchange, it->lfd) << it.key().toStdString();
  }
  QStringList doubles;
  for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it)
    if (it->size() > 1) doubles << QString::number(it.key()) + u": "_s + it->join(u", "_s);
  EXPECT_EQ(doubles.join(u"; "_s).toStdString(), "") << doubles.size() << " numbers sent twice";
}

// A program without the entry's hold on its number (an older version, a
// tool) stores a contact with the number this entry shows: the contact
// keeps the number its operator sent, and the program says that it was
// sent twice, naming both contacts.
TEST_F(TwoProgramsSerials, ANumberSentTwiceIsKeptAndNamed) {
  ProgramProcess a(log, rec, [](Program& p, ProgramProcess& steps) {
    beginContact(p.model, u"D"_s);
    steps.reached();
    if (!steps.await()) return 1;
    const int shown = typeContact(p, u"DN1AAC"_s, serialsMinute(1));
    if (shown != 61) return 2;
    const QStringList told = p.messages();
    if (told.size() != 1 || !told[0].contains(u"061"_s) || !told[0].contains(u"DN1AAC"_s) ||
        !told[0].contains(u"OE3OLD"_s))
      return 3;
    return storedAsShown(p, u"DN1AAC"_s, shown, 4);
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess tool(log, rec, [](Program& p, ProgramProcess&) {
    TdbContest q(p.module.kopf.GetQSOTyp(), p.module.kopf.getRecKopf().Nummer);
    q.Clear();
    q.setclCALL(u"OE3OLD"_s);
    q.setclBandcode(u'b');
    q.setclMode(u"CW"_s);
    q.setclDatum(serialsDay);
    q.setclZeit(serialsMinute(0));
    q.setclRSTs(u"599061"_s);
    q.setclRSTr(u"599003"_s);
    q.setcllfdNummer(61);
    return q.Add() ? 0 : 1;
  });
  ASSERT_EQ(tool.finish(), 0);
  EXPECT_EQ(a.finish(), 0);
  EXPECT_EQ(stored().value(u"OE3OLD"_s).lfd, 61);
}

// One program imports a file into the log while the other program's
// operator types: the file's serial numbers 61 to 63 were sent by the
// typing operator too, 61 and 62 to contacts stored before the import, 63
// to the contact the entry holds meanwhile. Every contact is stored with
// the number it was sent with; the import's closing message names the
// records whose number a contact of the log had, with that contact, and
// the typing program, storing its contact after the import, tells its
// operator of the imported one.
TEST_F(TwoProgramsSerials, AnImportNamesTheNumbersAnotherContactSent) {
  const QString file = [] {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    const QString day = oDates->DateToDateString(serialsDay, DefaultDatePicture);
    QString adif = u"<EOH>\n"_s;
    for (int i = 0; i < 3; ++i)
      adif += u"<CALL:5>G4IM%1<QSO_DATE:8>%2<TIME_ON:4>%3<BAND:3>80M<MODE:2>CW<STX:3>%4<SRX:1>7<EOR>\n"_s
                  .arg(QChar(u'A' + i), day.mid(6, 4) + day.mid(3, 2) + day.left(2),
                       oDates->TimeToTimeString(serialsMinute(10 + i), u"hh:mm"_s).remove(u':'),
                       QString::number(61 + i));
    return adif;
  }();
  ProgramProcess types(log, rec, [](Program& p, ProgramProcess& steps) {
    for (const auto& [call, minute] : {std::pair{u"SP9TA"_s, 1}, std::pair{u"SP9TB"_s, 2}})
      if (const int failed = storedAsShown(p, call, typeContact(p, call, serialsMinute(minute)), 1)) return failed;
    if (beginContact(p.model, u"S"_s) != u"63") return 2;
    steps.reached();
    if (!steps.await()) return 3;
    const int shown = typeContact(p, u"SP9TC"_s, serialsMinute(3));
    const QStringList told = p.messages();
    if (told.size() != 1 || !told[0].contains(u"063"_s) || !told[0].contains(u"G4IMC"_s)) return 4;
    return storedAsShown(p, u"SP9TC"_s, shown, 5);
  });
  ASSERT_TRUE(types.started());
  ASSERT_TRUE(types.waitFor());
  ProgramProcess imports(log, rec, [&file](Program& p, ProgramProcess&) {
    const QStringList fields =
        adifFieldNames(p.module.rec).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    const AdifImportCounts z = importAdif(p.model, adifRecords(file), fields, false, false);
    const QString message = z.message();
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (z.imported != 3) return 1;
    for (const QString& named : {u"Datensatz 1 (G4IMA): Nummer 061 auch an SP9TA"_s,
                                 u"Datensatz 2 (G4IMB): Nummer 062 auch an SP9TB"_s})
      if (!message.contains(named)) return 2;
    return message.contains(u"Datensatz 3"_s) ? 3 : 0;
  });
  EXPECT_EQ(imports.finish(), 0);
  EXPECT_EQ(types.finish(), 0);
  const QHash<QString, Sent> all = stored();
  EXPECT_EQ(all.size(), 60 + 3 + 3);
  for (const auto& [imported, typed, number] :
       {std::tuple{u"G4IMA"_s, u"SP9TA"_s, 61}, {u"G4IMB"_s, u"SP9TB"_s, 62}, {u"G4IMC"_s, u"SP9TC"_s, 63}}) {
    EXPECT_EQ(all.value(imported).inExchange, number) << imported.toStdString();
    EXPECT_EQ(all.value(typed).inExchange, number) << typed.toStdString();
  }
}

// A program that ends without emptying its entry (killed, crashed) leaves
// its number held; the other program's contact passes it by, and takes it
// once the hold has run out, ten minutes later.
TEST_F(TwoProgramsSerials, ACrashedProgramsNumberIsFreedInTime) {
  ProgramProcess crashed(log, rec, [](Program& p, ProgramProcess&) {
    const bool held = beginContact(p.model, u"D"_s) == u"61";
    std::fflush(stderr);
    _exit(held ? 0 : 1);
    return 2;
  });
  ASSERT_EQ(crashed.finish(), 0);
  ProgramProcess other(log, rec, [](Program& p, ProgramProcess&) {
    p.model.clockTick();
    if (beginContact(p.model, u"S"_s) != u"62") return 1;
    p.model.btnCleara1Click(false);
    p.model.judge().holds().clock = [] { return QDateTime::currentSecsSinceEpoch() + 11 * 60; };
    p.model.clockTick();
    const int shown = typeContact(p, u"SP9ZZ"_s, serialsMinute(2));
    return shown == 61 ? storedAsShown(p, u"SP9ZZ"_s, shown, 2) : 3;
  });
  EXPECT_EQ(other.finish(), 0);
}

}  // namespace
}  // namespace qy::test
