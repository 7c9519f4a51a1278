// Two programs on one contest log, each in a process of its own (two
// stations sharing the data folder, or this program beside another tool):
// what one of them changes or deletes is exactly the contact its operator
// picked, wherever that contact now stands, or nothing, with the operator
// told; and rows another program writes without judging them are judged
// when the log is next opened.
//
// The log: 60 contacts of a DOK contest without serial numbers, one a
// minute from 05:47; contact 39 is DH2GMN at 06:25, contact 40 OK9FGA at
// 06:26.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "contest/contest_layer.h"
#include "contest/log/contact_identity.h"
#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "logwindow/model/contest_log_model.h"
#include "platform/sqlite/connection.h"
#include "platform/sqlite/statement.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/database/sql_database.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_layer.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"
#include "tests/fixtures/logwindow/program_process.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

const QString changedText = contactChangedMeanwhile();


const std::int32_t contestDay = 739000;

QString callOf(int i) {
  if (i == 39) return u"DH2GMN"_s;
  if (i == 40) return u"OK9FGA"_s;
  return u"DL"_s + QString::number(i % 10) + QChar(u'A' + i % 26) + QChar(u'A' + i / 26) + u"X"_s;
}
std::int32_t minuteOf(int i) { return (5 * 60 + 46 + i) * 60; }

class TwoPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    // A road that ended before the test lets it go on closed its pipe.
    std::signal(SIGPIPE, SIG_IGN);
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog(60, [](int i, TdbContest& q) {
      q.setclCALL(callOf(i));
      q.setclBandcode(i % 3 ? u'b' : u'c');
      q.setclMode(u"CW"_s);
      q.setclDatum(contestDay);
      q.setclZeit(minuteOf(i));
      q.setclRSTs(u"599"_s);
      q.setclRSTr(u"599"_s);
      q.setclDOK(u"A"_s + QString::number(10 + i % 7), u'1');
    });
    ASSERT_GT(log, 0);
    // The log judged once, as the first opening leaves it.
    ProgramProcess opened(log, twoBandDokContest(), [](Program&, ProgramProcess&) { return 0; });
    ASSERT_EQ(opened.finish(), 0);
  }

  // The stored contacts in the order of time: call, time, DOK; withNumbers
  // each after its number.
  QStringList contacts(bool withNumbers = false) const {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    TdbContest header(eContestKopf, 0);
    EXPECT_TRUE(header.FindeNr(log));
    QStringList rows;
    TdbContest t(header.GetQSOTyp(), log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      rows << (withNumbers ? QString::number(t.clNummer()) + u' ' : QString()) + t.clCALL() + u' ' +
                  oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s) + u' ' + t.clDOK();
    return rows;
  }
  // The contacts as they are before a road, with what the road makes of
  // them.
  QStringList expected(const std::function<void(QStringList&)>& change) const {
    QStringList rows = contacts();
    change(rows);
    return rows;
  }
  static void replace(QStringList& rows, const QString& call, const QString& with) {
    for (QString& row : rows)
      if (row.startsWith(call + u' ')) row = with;
  }

  // The first program's road up to where it waits, the other's whole road
  // meanwhile, then the rest of the first's: the log ends as should.
  void meanwhile(const ProgramProcess::Road& mine, const ProgramProcess::Road& other, const QStringList& should) {
    ProgramProcess a(log, twoBandDokContest(), mine);
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(a.waitFor());
    ProgramProcess b(log, twoBandDokContest(), other);
    ASSERT_EQ(b.finish(), 0);
    ASSERT_EQ(a.finish(), 0);
    EXPECT_EQ(contacts().join(u'\n').toStdString(), should.join(u'\n').toStdString());
  }

  // The log's file and table.
  QString logFile() const { return logTableDriver([](TSqLiteDriver& d) { return d.database()->path(); }); }
  QString logTable() const { return logTableDriver([](TSqLiteDriver& d) { return d.tableName(); }); }
  QString logTableDriver(const std::function<QString(TSqLiteDriver&)>& read) const {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    TdbContest header(eContestKopf, 0);
    EXPECT_TRUE(header.FindeNr(log));
    TdbContest probe(header.GetQSOTyp(), log);
    return read(*probe.getDB()->sqlite());
  }

  TempDataFolder folder;
  std::int32_t log = 0;
};

// The late entry another program saves meanwhile.
int lateEntry(Program& p, ProgramProcess&) {
  return p.save(u"DJ1LAT"_s, contestDay, minuteOf(15), u"A12"_s) ? 0 : 1;
}

// The reproducer: "QSO ändern" on OK9FGA, and while the dialog shows, the
// other program saves a contact made at 06:01.
TEST_F(TwoPrograms, ACorrectionChangesThePickedContactAfterAnotherProgramsLateEntry) {
  QStringList should = expected([](QStringList& rows) { replace(rows, u"OK9FGA"_s, u"OK9FGX 06:26 A15"_s); });
  should.insert(15, u"DJ1LAT 06:01 A12"_s);
  const ProgramProcess::Road mine = [](Program& p, ProgramProcess& steps) {
    if (!p.pick(p.rowOf(u"OK9FGA"_s))) return 1;
    steps.reached();
    if (!steps.await()) return 2;
    if (!p.storeCorrection([](TdbContest& q) { q.setclCALL(u"OK9FGX"_s); })) return 3;
    return p.messages().isEmpty() ? 0 : 4;
  };
  meanwhile(mine, lateEntry, should);
}

// The same with a deletion: the other program's late entry comes while the
// safety question shows, and the confirmed contact is the one deleted.
TEST_F(TwoPrograms, ADeletionDeletesTheConfirmedContactAfterAnotherProgramsLateEntry) {
  QStringList should = expected([](QStringList& rows) { rows.removeAt(39); });
  should.insert(15, u"DJ1LAT 06:01 A12"_s);
  ASSERT_TRUE(should.filter(u"OK9FGA"_s).isEmpty());
  const ProgramProcess::Road mine = [](Program& p, ProgramProcess& steps) {
    bool asked = false;
    p.presenter.onPresent = [&](const MessageRequest& m) {
      if (!m.isQuestion() || asked) return;
      asked = true;
      steps.reached();
      static_cast<void>(steps.await());
    };
    if (!p.model.LoeschenPrim(p.rowOf(u"OK9FGA"_s))) return 1;
    return asked && p.messages().isEmpty() ? 0 : 2;
  };
  meanwhile(mine, lateEntry, should);
}

// Meanwhile the other program deletes the first contact and closes the
// log, which numbers it anew: every row moves. The correction finds the
// picked contact in its new row.
TEST_F(TwoPrograms, ACorrectionFindsThePickedContactInTheLogNumberedAnew) {
  QStringList should = expected([](QStringList& rows) {
    rows.removeFirst();
    replace(rows, u"OK9FGA"_s, u"OK9FGA 06:26 B77"_s);
  });
  const ProgramProcess::Road mine = [](Program& p, ProgramProcess& steps) {
    const int ref = p.rowOf(u"OK9FGA"_s);
    if (!p.pick(ref)) return 1;
    steps.reached();
    if (!steps.await()) return 2;
    if (!p.storeCorrection([](TdbContest& q) { q.setclDOK(u"B77"_s, u'1'); })) return 3;
    return p.rowOf(u"OK9FGA"_s) == ref - 1 && p.messages().isEmpty() ? 0 : 4;
  };
  const ProgramProcess::Road deletesTheFirstAndCloses = [](Program& p, ProgramProcess&) {
    if (!p.model.LoeschenPrim(p.rowOf(callOf(1)))) return 1;
    p.model.FormCloseQuery();
    return p.rowOf(u"OK9FGA"_s) == 39 ? 0 : 2;
  };
  meanwhile(mine, deletesTheFirstAndCloses, should);
}

// Meanwhile the other program deletes the picked contact, or changes its
// call: the correction (the other program's change comes while the edit
// dialog shows) and the deletion (while the safety question shows) change
// nothing and say so.
TEST_F(TwoPrograms, AChangeOfAContactAnotherProgramChangedIsRefused) {
  const ProgramProcess::Road deletes = [](Program& p, ProgramProcess&) {
    return p.model.LoeschenPrim(p.rowOf(u"OK9FGA"_s)) ? 0 : 1;
  };
  const ProgramProcess::Road recalls = [](Program& p, ProgramProcess&) {
    return p.pick(p.rowOf(u"OK9FGA"_s)) && p.storeCorrection([](TdbContest& q) { q.setclCALL(u"OK9ZZZ"_s); }) ? 0
                                                                                                           : 1;
  };
  const ProgramProcess::Road corrects = [](Program& p, ProgramProcess& steps) {
    if (!p.pick(p.rowOf(u"OK9FGA"_s))) return 1;
    steps.reached();
    if (!steps.await()) return 2;
    if (p.storeCorrection([](TdbContest& q) { q.setclCALL(u"OK9FGX"_s); })) return 3;
    return p.messages() == QStringList{changedText} ? 0 : 4;
  };
  const ProgramProcess::Road asksToDelete = [](Program& p, ProgramProcess& steps) {
    p.presenter.onPresent = [&](const MessageRequest& m) {
      if (!m.isQuestion()) return;
      steps.reached();
      static_cast<void>(steps.await());
    };
    if (p.model.LoeschenPrim(p.rowOf(u"OK9FGA"_s))) return 3;
    return p.messages() == QStringList{changedText} ? 0 : 4;
  };
  const struct {
    const char* what;
    const ProgramProcess::Road& mine;
    const ProgramProcess::Road& other;
  } cases[] = {{"corrected after a deletion", corrects, deletes},
               {"corrected after a change of its call", corrects, recalls},
               {"deleted after a deletion", asksToDelete, deletes},
               {"deleted after a change of its call", asksToDelete, recalls}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramProcess a(log, twoBandDokContest(), c.mine);
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(a.waitFor());
    ProgramProcess b(log, twoBandDokContest(), c.other);
    ASSERT_EQ(b.finish(), 0);
    const QStringList before = contacts();
    ASSERT_EQ(a.finish(), 0);
    EXPECT_EQ(contacts(), before);
    // Back where the next case starts.
    ProgramProcess restore(log, twoBandDokContest(), [](Program& p, ProgramProcess&) {
      const int ref = p.rowOf(u"OK9ZZZ"_s);
      if (ref > 0) return p.pick(ref) && p.storeCorrection([](TdbContest& q) { q.setclCALL(u"OK9FGA"_s); }) ? 0 : 1;
      return p.save(u"OK9FGA"_s, contestDay, minuteOf(40), u"A15"_s) ? 0 : 2;
    });
    ASSERT_EQ(restore.finish(), 0);
  }
}

// The other program saves a contact while this one's entry is prepared for
// the next: the entry shows no number it does not hold, and its contact
// takes the number left.
TEST_F(TwoPrograms, TheNextContactTakesTheNumberLeftAfterAnotherProgramsSave) {
  ProgramProcess a(log, twoBandDokContest(), [](Program& p, ProgramProcess& steps) {
    const QString before = p.model.c(Control::lNummer).text;
    steps.reached();
    if (!steps.await()) return 1;
    p.model.clockTick();
    const QString shown = p.model.c(Control::lNummer).text;
    if (!p.save(u"DF7NEW"_s, contestDay, minuteOf(62), u"A14"_s)) return 2;
    const QString stored = QString::number(p.rowOf(u"DF7NEW"_s));
    if (before.isEmpty() && shown.isEmpty() && stored == u"62") return 0;
    std::fprintf(stderr, "before %s, shown %s, stored %s\n", qPrintable(before), qPrintable(shown),
                 qPrintable(stored));
    return 3;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess b(log, twoBandDokContest(), [](Program& p, ProgramProcess&) {
    return p.save(u"G4OTH"_s, contestDay, minuteOf(61), u"A13"_s) ? 0 : 1;
  });
  ASSERT_EQ(b.finish(), 0);
  EXPECT_EQ(a.finish(), 0);
}

// One program deletes the last contacts and closes the log while the
// other's entry is empty: the closing moves no row and numbers nothing
// anew, the other's entry shows no number it does not hold, and its next
// contact takes the number then free. Where the other stores a contact between a
// deletion and the closing, the closing numbers the log anew, the other's
// contact moving into the free number.
TEST_F(TwoPrograms, TheLastContactsDeletedAndTheLogClosedWhileAnotherProgramTypes) {
  // Each time it is let go on: a tick of the clock, a contact saved after
  // every other, and the number the entry showed against the one stored.
  ProgramProcess other(log, twoBandDokContest(), [](Program& p, ProgramProcess& steps) {
    const int storedAs[] = {59, 60, 60};
    for (int i = 0; i < 3; ++i) {
      steps.reached();
      if (!steps.await()) return 1;
      p.model.clockTick();
      const QString shown = p.model.c(Control::lNummer).text;
      const QString call = u"G4N"_s + QString::number(i) + u"EW"_s;
      if (!p.save(call, contestDay, minuteOf(61 + i), u"A13"_s)) return 2;
      const int stored = p.rowOf(call);
      if (!shown.isEmpty() || stored != storedAs[i]) {
        std::fprintf(stderr, "%s shown as %s, stored as %d\n", qPrintable(call), qPrintable(shown), stored);
        return 3;
      }
    }
    return 0;
  });
  // Deletes the last contacts in the order of time; closes when let go on.
  const auto deletesAndCloses = [](QStringList calls, bool numberedAnew) {
    return [calls, numberedAnew](Program& p, ProgramProcess& steps) {
      for (const QString& call : calls)
        if (!p.model.LoeschenPrim(p.rowOf(call))) return 1;
      steps.reached();
      if (!steps.await()) return 2;
      p.model.FormCloseQuery();
      const bool renumbered = std::any_of(p.progress.setups.begin(), p.progress.setups.end(),
                                          [](const ProgressSetup& s) { return s.Zeile == u"Neunummerierung"_s; });
      return renumbered == numberedAnew ? 0 : 3;
    };
  };
  ASSERT_TRUE(other.started());
  ASSERT_TRUE(other.waitFor());
  {
    ProgramProcess closing(log, twoBandDokContest(), deletesAndCloses({callOf(60), callOf(59)}, false));
    ASSERT_TRUE(closing.waitFor());
    ASSERT_EQ(closing.finish(), 0);
  }
  other.go();
  ASSERT_TRUE(other.waitFor());
  ProgramProcess closing(log, twoBandDokContest(), deletesAndCloses({u"G4N0EW"_s}, true));
  ASSERT_TRUE(closing.waitFor());
  other.go();
  ASSERT_TRUE(other.waitFor());
  ASSERT_EQ(closing.finish(), 0);
  ASSERT_EQ(other.finish(), 0);
  QStringList should;
  for (int i = 1; i <= 58; ++i)
    should << QString::number(i) + u' ' + callOf(i) + u' ' + QTime(0, 0).addSecs(minuteOf(i)).toString(u"hh:mm"_s) +
                  u" A"_s + QString::number(10 + i % 7);
  // A station outside Germany sends no DOK.
  should << u"59 G4N1EW 06:48 "_s << u"60 G4N2EW 06:49 "_s;
  EXPECT_EQ(contacts(true).join(u'\n').toStdString(), should.join(u'\n').toStdString());
}

// A time correction in one program, which moves a contact before others,
// while the other saves contacts: both are stored, and each contact keeps
// its row.
TEST_F(TwoPrograms, ATimeCorrectionWhileAnotherProgramSaves) {
  ProgramProcess a(log, twoBandDokContest(), [](Program& p, ProgramProcess& steps) {
    const int ref = p.rowOf(u"OK9FGA"_s);
    if (!p.pick(ref)) return 1;
    steps.reached();
    if (!steps.await()) return 2;
    if (!p.storeCorrection([](TdbContest& q) { q.setclZeit(minuteOf(0)); })) return 3;
    return p.rowOf(u"OK9FGA"_s) == ref && p.messages().isEmpty() ? 0 : 4;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  ProgramProcess b(log, twoBandDokContest(), [](Program& p, ProgramProcess& steps) {
    for (int i = 0; i < 20; ++i) {
      if (!p.save(u"G4N"_s + QString::number(i) + u"EW"_s, contestDay, minuteOf(61 + i), u"A13"_s)) return 1;
      if (i == 2) steps.reached();
    }
    return 0;
  });
  ASSERT_TRUE(b.waitFor());
  a.go();
  ASSERT_EQ(a.finish(), 0);
  ASSERT_EQ(b.finish(), 0);
  const QStringList rows = contacts();
  ASSERT_EQ(rows.size(), 80);
  EXPECT_EQ(rows.first(), u"OK9FGA 05:46 A15"_s);
}

// An import whose duplicates bring notices, in one program; while its
// first notice waits for the operator, the other program types contacts.
// Each is stored without waiting for the import (another program's lock is
// waited for a second at most), and the other program sees every record
// the import stored before its notice. Afterwards the import stores the
// rest, the log holding both programs' contacts.
TEST_F(TwoPrograms, AnotherProgramTypesWhileAnImportsNoticeWaits) {
  constexpr int records = 140, every = 70;
  const auto importedCall = [](int i) { return u"DK"_s + QString::number(i % 10) + u"IM"_s + QChar(u'A' + i / 10); };
  // Every 70th record repeats the call 17 records before it: a duplicate
  // on the band, whose notice the import shows.
  const QString file = [&] {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    const QString day = oDates->DateToDateString(contestDay, DefaultDatePicture);
    QString adif = u"<EOH>\n"_s;
    for (int i = 0; i < records; ++i) {
      const QString call = importedCall((i + 1) % every == 0 ? i - 17 : i);
      adif += u"<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:4>%4<BAND:3>80M<MODE:2>CW<EOR>\n"_s.arg(call.size())
                  .arg(call, day.mid(6, 4) + day.mid(3, 2) + day.left(2),
                       oDates->TimeToTimeString(minuteOf(61 + i), u"hh:mm"_s).remove(u':'));
    }
    return adif;
  }();
  ProgramProcess imports(log, twoBandDokContest(), [&](Program& p, ProgramProcess& steps) {
    oSetups->getContest()->MeldungenUnterdruecken = false;
    int notices = 0;
    p.presenter.onPresent = [&](const MessageRequest& m) {
      if (m.kind != MessageRequest::Kind::Attention || notices++ > 0) return;
      steps.reached();
      static_cast<void>(steps.await());
    };
    const QStringList fields =
        adifFieldNames(p.module.rec).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    const AdifImportCounts z = importAdif(p.model, adifRecords(file), fields, false, false);
    if (notices == records / every && z.imported == records) return 0;
    std::fprintf(stderr, "%d notices, %d stored\n", notices, z.imported);
    return 1;
  });
  ASSERT_TRUE(imports.started());
  ASSERT_TRUE(imports.waitFor());
  ProgramProcess types(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
    TdbContest probe(p.module.kopf.GetQSOTyp(), log);
    if (!probe.getDB()->sqlite()->database()->connection().setBusyTimeout(1000)) return 1;
    for (int i = 0; i < 3; ++i) {
      const QString call = u"G4TY"_s + QChar(u'A' + i);
      if (!p.save(call, contestDay, minuteOf(300 + i), {}) || p.rowOf(call) == 0) {
        std::fprintf(stderr, "%s not stored while the import's notice waits\n", qPrintable(call));
        return 2;
      }
    }
    for (int i = 0; i < every - 1; ++i)
      if (p.rowOf(importedCall(i)) == 0) {
        std::fprintf(stderr, "record %d of the import, stored before its notice, not seen\n", i + 1);
        return 3;
      }
    return 0;
  });
  EXPECT_EQ(types.finish(), 0);
  ASSERT_EQ(imports.finish(), 0);
  EXPECT_EQ(contacts().size(), 60 + records + 3);
}

// Rows another program writes while this one has the log open (a tool,
// a program without the judge) are not sealed as judged by this one's next
// change: the next opening judges them.
TEST_F(TwoPrograms, RowsAnotherProgramWritesAreJudgedOnTheNextOpening) {
  ProgramProcess a(log, twoBandDokContest(), [](Program& p, ProgramProcess& steps) {
    const auto correctDok = [&p](const QString& dok) {
      return p.pick(p.rowOf(u"OK9FGA"_s)) && p.storeCorrection([&](TdbContest& q) { q.setclDOK(dok, u'1'); });
    };
    if (!correctDok(u"C01"_s)) return 1;
    steps.reached();
    if (!steps.await()) return 2;
    if (!correctDok(u"C02"_s)) return 3;
    steps.reached();
    return steps.await() ? 0 : 4;
  });
  ASSERT_TRUE(a.started());
  ASSERT_TRUE(a.waitFor());
  // A copy of contact 22, written straight into the file as a tool does.
  {
    sqlite::Connection tool;
    ASSERT_TRUE(tool.open(logFile()));
    ASSERT_TRUE(tool.setBusyTimeout(60000));
    ASSERT_TRUE(tool.exec(u"INSERT INTO "_s + logTable() +
                          u" (Datum, Zeit, Call, Bandcode, Mode, DOK1, DOK2, Rec, RecSize) SELECT Datum, Zeit, Call, "
                          u"Bandcode, Mode, DOK1, DOK2, Rec, RecSize FROM "_s +
                          logTable() + u" WHERE Call = '"_s + callOf(22) + u"'"_s));
  }
  a.go();
  // The next correction leaves the log unmarked, for the next opening.
  ASSERT_TRUE(a.waitFor());
  {
    sqlite::Connection tool;
    ASSERT_TRUE(tool.open(logFile()));
    // A mark stands at the log's write count, which the tool's insert moved.
    sqlite::Statement marks(tool, u"SELECT COUNT(*) FROM qy_judge WHERE tabelle = '"_s + logTable() +
                                      u"' AND regeln LIKE '%@' || (SELECT seq FROM sqlite_sequence WHERE name = "
                                      u"'qy_judge "_s + logTable() + u"')"_s);
    ASSERT_EQ(marks.step(), sqlite::StepResult::Row);
    EXPECT_EQ(marks.columnInt(0), 0);
  }
  a.go();
  ASSERT_EQ(a.finish(), 0);
  // Reopened, the copy is marked as the duplicate it is.
  ProgramProcess reopened(log, twoBandDokContest(), [](Program& p, ProgramProcess&) {
    int duplicates = 0;
    TdbContest t(p.module.kopf.GetQSOTyp(), p.module.kopf.getRecKopf().Nummer);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == callOf(22)) duplicates += t.clistdoppelt() ? 1 : 0;
    return duplicates == 1 ? 0 : 1;
  });
  EXPECT_EQ(reopened.finish(), 0);
}

// What a program's score panel shows: contacts, multipliers, points and
// score.
QString panelOf(Program& p) {
  QStringList texts;
  for (const Control label : {Control::ltotalqso, Control::ltotalmulti, Control::ltotalpunkte, Control::ltotal})
    texts << p.model.c(label).text;
  return texts.join(u" | "_s);
}

// The clock ticks, as its timer does, until the panel no longer shows
// before, at most a minute.
QString panelChangedFrom(Program& p, const QString& before) {
  QElapsedTimer clock;
  clock.start();
  while (panelOf(p) == before && clock.elapsed() < 60000) {
    p.model.clockTick();
    QThread::msleep(20);
  }
  return panelOf(p);
}

// One program saves a contact with a new DOK and deletes it again; the
// other program's panel, its entry empty, follows each change at its
// clock's ticks: it shows what a program that opens the log then shows,
// and what the changing program shows.
TEST_F(TwoPrograms, EveryProgramsPanelShowsTheLogsScoreAfterAnotherProgramsChange) {
  QTemporaryDir dir;
  const auto note = [path = dir.path()](const QString& name, const QString& panel) {
    QFile file(path + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(panel.toUtf8()) > 0;
  };
  const auto shown = [&dir](const QString& name) {
    QFile file(dir.path() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  ProgramProcess watching(log, twoBandDokContest(), [&](Program& p, ProgramProcess& steps) {
    QString panel = panelOf(p);
    note(u"before"_s, panel);
    for (const QString& step : {u"saved"_s, u"deleted"_s}) {
      steps.reached();
      if (!steps.await()) return 1;
      panel = panelChangedFrom(p, panel);
      note(step, panel);
    }
    return 0;
  });
  ASSERT_TRUE(watching.started());
  ASSERT_TRUE(watching.waitFor());
  const auto opened = [&](const QString& name) {
    ProgramProcess fresh(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) { return note(name, panelOf(p)) ? 0 : 1; });
    ASSERT_EQ(fresh.finish(), 0);
  };
  ProgramProcess saving(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
    return p.save(u"DF0NEW"_s, contestDay, minuteOf(61), u"B77"_s) && note(u"saving"_s, panelOf(p)) ? 0 : 1;
  });
  ASSERT_EQ(saving.finish(), 0);
  opened(u"opened after saving"_s);
  watching.go();
  ASSERT_TRUE(watching.waitFor());
  ProgramProcess deleting(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
    return p.model.LoeschenPrim(p.rowOf(u"DF0NEW"_s)) && note(u"deleting"_s, panelOf(p)) ? 0 : 1;
  });
  ASSERT_EQ(deleting.finish(), 0);
  opened(u"opened after deleting"_s);
  watching.go();
  ASSERT_EQ(watching.finish(), 0);

  EXPECT_NE(shown(u"saved"_s), shown(u"before"_s));
  for (const QString& other : {u"saving"_s, u"opened after saving"_s})
    EXPECT_EQ(shown(u"saved"_s).toStdString(), shown(other).toStdString()) << other.toStdString();
  for (const QString& other : {u"deleting"_s, u"opened after deleting"_s, u"before"_s})
    EXPECT_EQ(shown(u"deleted"_s).toStdString(), shown(other).toStdString()) << other.toStdString();
}

}  // namespace
}  // namespace qy::test
