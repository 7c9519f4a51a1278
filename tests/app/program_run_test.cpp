// The built program in a data folder of its own: it reaches its main
// window, and the end of the session (SIGTERM) closes it the ordinary way,
// also when it comes while the program is still starting.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "contest/contest_layer.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "foundation/paths/data_folder.h"
#include "foundation/records/record_types.h"
#include "mainwindow/mainwindow_layer.h"
#include "mainwindow/first_start/start_prefixes.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

QString readAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Waits until the file holds text; false after timeoutMs.
bool waitForText(const QString& file, const QString& text, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!readAll(file).contains(text)) {
    if (t.elapsed() > timeoutMs) return false;
    QThread::msleep(50);
  }
  return true;
}

// Starts the program in a data folder of one contest log (or of none: the
// first start, which asks for a new log at once), sends SIGTERM once its
// trace holds the text, and expects the ordinary end: the main window made
// and closed, exit code 0, the databases closed.
void endsOrdinarilyOnSigtermAfter(const QString& traceText, bool withLog = true) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString folder = home.path() + u"/data/quillory/"_s;
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    // A filled prefix table and one contest log: no dialog waits at the
    // start. Without a log the start asks for one.
    setDataFolder(folder);
    services::ServicesScope scope{
        {&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer, &mainwindowLayer}};
    ASSERT_TRUE(installStartPrefixes(fixturePath(u"cty_excerpt.dat"_s)));
    TdbContest kopf(eContestKopf, 0);
    kopf.Clear();
    TContestKopf k = kopf.getRecKopf();
    k.typ = 'f';
    setShortText(k.Name, u"Brisvale 2024"_s);
    kopf.setRec(k);
    if (withLog) {
      ASSERT_TRUE(kopf.Add());
    }
  }
  setDataFolder(QString());
  const QString trace = folder + u"protokoll.dat"_s;
  {
    QFile leer(trace);
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
  }

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  env.insert(u"HOME"_s, home.path());
  env.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
  env.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(ORVOCONT_PATH), {});
  ASSERT_TRUE(program.waitForStarted(60000));
  ASSERT_TRUE(waitForText(trace, traceText, 60000)) << readAll(trace).toStdString();
  const QString beforeEnd = readAll(trace);

  ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished(10000);
    FAIL() << "the program ran on 60 s after SIGTERM";
  }
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  // The window's close handed the list's column layout to the trace and
  // closed the databases, whose write-ahead files then go.
  const QString traced = readAll(trace);
  EXPECT_GT(traced.size(), beforeEnd.size());
  EXPECT_TRUE(traced.contains(u"TContestBrow.FormCreate out"_s)) << traced.toStdString();
  for (const char* db : {"usercontest.db-wal", "usereinstellungen.db-wal", "daten.db-wal"})
    EXPECT_FALSE(QFile::exists(folder + QString::fromUtf8(db))) << db;
}

TEST(ProgramRun, ReachesItsMainWindowAndEndsOrdinarilyOnSigterm) {
  endsOrdinarilyOnSigtermAfter(u"TContestBrow.FormCreate out"_s);
}

// The session ends while the program opens its first database: it still
// comes to its main window and closes it the ordinary way.
TEST(ProgramRun, EndsOrdinarilyOnSigtermWhileItStarts) { endsOrdinarilyOnSigtermAfter(u"IC 1 "_s); }

// The session ends while the first start's notice "Versionsprüfung" waits
// for the operator, before the main window runs: the notice closes, no
// configuration follows, and the program ends the ordinary way.
TEST(ProgramRun, EndsOrdinarilyOnSigtermWhileTheStartNoticeShows) {
  endsOrdinarilyOnSigtermAfter(u"ScaleF: HinweisForm"_s, false);
}

}  // namespace
}  // namespace qy::test
