// Two programs on one large log, each in a process of its own: a program
// takes the other's change (a save, a correction, a deletion) by the
// counts the other left with the log, both at its clock's tick (the
// panel of an empty entry) and in its own next save, without reading the
// log's contacts; and what its panel then shows is what a recount of the
// whole log gives.
//
// The log: 2,000 contacts of a DOK contest, a dozen DOKs among them, one
// every 40 seconds.

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "foundation/program_hooks.h"
#include "platform/sqlite/connection.h"
#include "storage/database/sql_database.h"
#include "storage/sqlite/sql_monitor.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/fixtures/logwindow/program_process.h"
#include "tests/logwindow/hold_timer.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

constexpr int contacts = 2000;
const std::int32_t contestDay = 739000;


// Twelve DOKs: the window's lists of the band's values, which it reads
// anew after another program's change, hold a dozen values whatever the
// log's size.
QString dokOf(int i) { return QChar(u'A' + i % 4) + QString::number(10 + i % 3); }

// The panel's totals: contacts, multipliers, points and score.
QString panelOf(Program& p) {
  QStringList texts;
  for (const Control label : {Control::ltotalqso, Control::ltotalmulti, Control::ltotalpunkte, Control::ltotal})
    texts << p.model.c(label).text;
  return texts.join(u" | "_s);
}

// The rows the program has read of the log's file.
quint64 rowsRead(Program& p) { return p.model.dbContestQSO->getDB()->sqlite()->database()->connection().rowsRead(); }

class OtherProgramsCounts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::signal(SIGPIPE, SIG_IGN);
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog(contacts, [](int i, TdbContest& q) {
      q.setclCALL(u"DL"_s + QString::number(i % 10) + QChar(u'A' + i % 26) + QChar(u'A' + i / 26 % 26) +
                  QChar(u'A' + i / 676));
      q.setclBandcode(i % 3 ? u'b' : u'c');
      q.setclMode(u"CW"_s);
      q.setclDatum(contestDay);
      q.setclZeit(i * 40);
      q.setclRSTs(u"599"_s);
      q.setclRSTr(u"599"_s);
      q.setclDOK(dokOf(i), dokOf(i)[0]);
    });
    ASSERT_GT(log, 0);
    // Judged once, as the first opening leaves it.
    ProgramProcess opened(log, twoBandDokContest(), [](Program&, ProgramProcess&) { return 0; });
    ASSERT_EQ(opened.finish(), 0);
  }

  TempDataFolder folder;
  std::int32_t log = 0;
};

// A log opened again as its closing left it takes its counts and the
// lists of its band's values from what the closing left beside it: the
// opening reads none of its contacts, and shows what a count of the whole
// log gives.
TEST_F(OtherProgramsCounts, AnOpeningAfterAClosingReadsNoContact) {
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  QStringList contactsRead;
  setSqlMonitorListener([&](const QString& line) {
    if (line.contains(u"SELECT"_s) && line.contains(u",Rec,"_s)) contactsRead << line;
  });
  Program p(log, twoBandDokContest());
  setSqlMonitorListener({});
  EXPECT_TRUE(contactsRead.isEmpty()) << contactsRead.join(u'\n').toStdString();
  const auto valuesOf = [&] {
    QStringList values;
    for (const TMultiItem& item : p.model.multipliers().allMulties)
      if (!item.s.trimmed().isEmpty()) values << item.s.trimmed();
    return values;
  };
  const QString panel = panelOf(p);
  const QStringList values = valuesOf();
  p.model.countAllAnew();
  EXPECT_EQ(panel.toStdString(), panelOf(p).toStdString());
  EXPECT_FALSE(values.isEmpty());
  EXPECT_EQ(values, valuesOf());
}

TEST_F(OtherProgramsCounts, AreTakenWithoutReadingTheLogAndEqualARecount) {
  QTemporaryDir dir;
  const QString notes = dir.filePath(u"notes"_s);
  // Per step of the other program: how the watching program took it at
  // its clock's tick and in its next save, each as the rows it read, the
  // panel and the panel of a recount.
  ProgramProcess watching(log, twoBandDokContest(), [&](Program& p, ProgramProcess& steps) {
    QFile file(notes);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    const auto noted = [&](const QString& what, quint64 before) {
      const quint64 read = rowsRead(p) - before;
      const QString shown = panelOf(p);
      p.model.countAllAnew();
      file.write((what + u';' + QString::number(read) + u';' + shown + u';' + panelOf(p) + u'\n').toUtf8());
    };
    // The first round takes each change at the clock's tick, then saves;
    // the second saves at once.
    for (int step = 0; step < 6; ++step) {
      steps.reached();
      if (!steps.await()) return 2;
      quint64 rows = rowsRead(p);
      if (step < 3) {
        const QString before = panelOf(p);
        QElapsedTimer clock;
        clock.start();
        while (panelOf(p) == before && clock.elapsed() < 60000) {
          p.model.clockTick();
          QThread::msleep(20);
        }
        noted(u"tick %1"_s.arg(step), rows);
        rows = rowsRead(p);
      }
      if (!p.save(u"DK%1WAT"_s.arg(step), contestDay, contacts * 40 + 600 * step, u"W%1"_s.arg(10 + step)))
        return 3;
      noted(u"save %1"_s.arg(step), rows);
    }
    return 0;
  });
  ASSERT_TRUE(watching.started());
  // The other program saves a contact with a new DOK, corrects it to a
  // DOK of the band, and deletes it.
  const std::function<int(Program&, const QString&)> changes[] = {
      [](Program& p, const QString& call) {
        return p.save(call, contestDay, contacts * 40 + 300, u"Z99"_s) ? 0 : 1;
      },
      [](Program& p, const QString& call) {
        return p.pick(p.rowOf(call)) && p.storeCorrection([](TdbContest& q) { q.setclDOK(u"A11"_s, u'A'); }) ? 0
                                                                                                              : 1;
      },
      [](Program& p, const QString& call) { return p.model.LoeschenPrim(p.rowOf(call)) ? 0 : 1; },
  };
  for (const QString& call : {u"DF0NEW"_s, u"DF1NEW"_s})
    for (const auto& change : changes) {
      ASSERT_TRUE(watching.waitFor());
      ProgramProcess other(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) { return change(p, call); });
      ASSERT_EQ(other.finish(), 0);
      watching.go();
    }
  ASSERT_EQ(watching.finish(), 0);

  QFile file(notes);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 9);
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    const QStringList f = line.split(u';');
    ASSERT_EQ(f.size(), 4);
    // A count of the whole log reads every contact; what a change
    // touches (the contacts of its values, the band's list of values) is
    // a fraction of it.
    EXPECT_LT(f[1].toInt(), contacts / 4);
    EXPECT_EQ(f[2].toStdString(), f[3].toStdString());
  }
}

// The other program's save commits while this program's clock tick takes
// the counts: right after the counts were taken, before the band's value
// lists are read (where the entry's next number is read, with the holds'
// clock). The panel shows the counts before that save until the next tick,
// which takes it: then the panel is what a recount gives.
TEST_F(OtherProgramsCounts, ASaveCommittedWhileATickTakesTheCountsIsTakenAtTheNext) {
  QTemporaryDir dir;
  const QString notes = dir.filePath(u"notes"_s);
  ProgramProcess watching(log, twoBandDokContest(), [&](Program& p, ProgramProcess& steps) {
    // The table of the holds is there, as once any entry held a number.
    beginContact(p.model, u"D"_s);
    p.model.btnCleara1Click(true);
    struct Panel : TraceMonitor {
      bool counting = false;
      void SchreibeZeile(const QString& s) override {
        if (s.startsWith(u"TContestLogStd.ZaehleAktMulties"_s)) counting = s.endsWith(u" in"_s);
      }
    } panel;
    Hook<TraceMonitor>::Scope tracing{&panel};
    bool waiting = true;
    p.model.judge().holds().clock = [&] {
      if (panel.counting && std::exchange(waiting, false)) {
        steps.reached();
        static_cast<void>(steps.await());
      }
      return QDateTime::currentSecsSinceEpoch();
    };
    steps.reached();
    if (!steps.await()) return 1;
    p.model.clockTick();
    if (waiting) return 2;
    p.model.clockTick();
    const QString shown = panelOf(p);
    p.model.countAllAnew();
    QFile file(notes);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 3;
    file.write((shown + u'\n' + panelOf(p)).toUtf8());
    return 0;
  });
  ASSERT_TRUE(watching.waitFor());
  for (const QString& call : {u"DF0NEW"_s, u"DF1NEW"_s}) {
    ProgramProcess other(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
      return p.save(call, contestDay, contacts * 40 + 300, call == u"DF0NEW"_s ? u"Z98"_s : u"Z99"_s) ? 0 : 1;
    });
    ASSERT_EQ(other.finish(), 0);
    watching.go();
    if (call == u"DF0NEW"_s) {
      ASSERT_TRUE(watching.waitFor());
    }
  }
  ASSERT_EQ(watching.finish(), 0);
  QFile file(notes);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList panels = QString::fromUtf8(file.readAll()).split(u'\n');
  ASSERT_EQ(panels.size(), 2);
  EXPECT_EQ(panels[0].toStdString(), panels[1].toStdString());
  EXPECT_TRUE(panels[0].startsWith(QString::number(contacts + 2) + u' ')) << panels[0].toStdString();
}

// Another tool writes back what stood beside the log at an earlier state
// of it (valid bytes all): the counts alone, or the counts and the judge's
// mark. A program that saved contacts meanwhile closed the log; the next
// program to open it counts the log anew and shows what a count of the
// whole log gives, not the earlier state's figures.
TEST_F(OtherProgramsCounts, CountsWrittenBackFromAnEarlierStateAreNotTaken) {
  QString file, table;
  {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    TdbContest header(eContestKopf, 0);
    ASSERT_TRUE(header.FindeNr(log));
    TdbContest probe(header.GetQSOTyp(), log);
    file = probe.getDB()->sqlite()->database()->path();
    table = probe.getDB()->sqlite()->tableName();
  }
  const auto rowOf = [&](const QString& sql) {
    sqlite::Connection tool;
    EXPECT_TRUE(tool.open(file));
    sqlite::Statement q(tool, sql);
    EXPECT_EQ(q.step(), sqlite::StepResult::Row) << q.errorText().toStdString();
    return std::pair{q.columnBlob(0), q.columnText(1)};
  };
  for (const bool withMark : {false, true}) {
    SCOPED_TRACE(withMark ? "the counts and the mark" : "the counts");
    const auto [counts, mark] =
        rowOf(u"SELECT zaehlung, (SELECT regeln FROM qy_judge WHERE tabelle = '"_s + table + u"') FROM qy_counts"_s);
    ProgramProcess saving(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
      for (int i = 0; i < 3; ++i)
        if (!p.save(u"DK%1NEW"_s.arg(i), contestDay, contacts * 40 + 600 * i + (withMark ? 3000 : 0),
                    u"N%1"_s.arg(10 + i)))
          return 1;
      return 0;
    });
    ASSERT_EQ(saving.finish(), 0);
    {
      sqlite::Connection tool;
      ASSERT_TRUE(tool.open(file));
      sqlite::Statement back(tool, u"UPDATE qy_counts SET zaehlung = ?"_s);
      ASSERT_TRUE(back.bindBlob(1, counts));
      ASSERT_TRUE(back.execute()) << back.errorText().toStdString();
      if (withMark) {
        sqlite::Statement marked(tool, u"UPDATE qy_judge SET regeln = ? WHERE tabelle = ?"_s);
        ASSERT_TRUE(marked.bindText(1, mark) && marked.bindText(2, table));
        ASSERT_TRUE(marked.execute()) << marked.errorText().toStdString();
      }
    }
    QTemporaryDir dir;
    const QString notes = dir.filePath(u"notes"_s);
    ProgramProcess opening(log, twoBandDokContest(), [&](Program& p, ProgramProcess&) {
      QFile out(notes);
      if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
      const QString shown = panelOf(p);
      p.model.countAllAnew();
      out.write((shown + u'\n' + panelOf(p)).toUtf8());
      return 0;
    });
    ASSERT_EQ(opening.finish(), 0);
    QFile in(notes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList panels = QString::fromUtf8(in.readAll()).split(u'\n');
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0].toStdString(), panels[1].toStdString());
    EXPECT_TRUE(panels[0].startsWith(QString::number(contacts + (withMark ? 6 : 3)) + u' '))
        << panels[0].toStdString();
  }
}

}  // namespace
}  // namespace qy::test
