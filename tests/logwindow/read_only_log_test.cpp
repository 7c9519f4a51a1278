// A contest log on a medium the program cannot write (a write-protected
// data folder) opens for reading, with one message that it cannot be
// changed; a contact saved there is refused with the save's own message and
// changes nothing.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>

#include "contest/contest_layer.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "storage/storage_layer.h"
#include "tests/fixtures/dialogs/configuration_fixture.h"
#include "tests/logwindow/stored_log.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// What one opening of the log's window model saw.
struct Session {
  int saved = 0;
  int nextNumber = 0;      // of the contact being typed, when the log opened
  int storedContacts = 0;  // in the log afterwards
  QStringList notices;     // kind and text
};

// Opens the log's window model and saves one contact per call.
Session openAndStore(std::int32_t log, const QStringList& calls) {
  services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
  RecordingPresenter presenter;
  ModuleDouble module;
  Hook<ContestModuleAccess>::Scope moduleScope{&module};
  Session s;
  if (!module.kopf.FindeNr(log)) return s;
  if (!module.zus.FindeNr(log)) module.zus.Clear();
  module.rec.BandArray[1] = u'b';
  module.rec.ModeArray[1] = u"CW"_s;
  module.rec.MultiSet.include(multiTyp::dxcc);
  {
    ContestLogModel m(0, nullptr);
    m.FormCreate(1080);
    m.DoOnFormShow();
    s.nextNumber = m.multipliers().wagQSO;
    for (const QString& call : calls) {
      m.setText(Control::eCall, call);
      m.setText(Control::eDatumD, u"15.01.2024"_s);
      m.setText(Control::eZeitD, u"10:%1"_s.arg(s.saved + 10));
      m.QSOausEditor();
      if (m.btnSpeichernaClick()) ++s.saved;
    }
    s.storedContacts = TdbContest(module.kopf.GetQSOTyp(), log).UsedRecs();
  }
  for (const MessageRequest& r : presenter.messages) s.notices << QString::number(int(r.kind)) + u' ' + r.text;
  return s;
}

// The data folder and its files write-protected while it lives.
class WriteProtection {
 public:
  explicit WriteProtection(const QString& folder) : folder_(folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
      files_ << folder + name;
      ::chmod(QFile::encodeName(folder + name).constData(), 0444);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0555);
  }
  ~WriteProtection() {
    ::chmod(QFile::encodeName(folder_).constData(), 0755);
    for (const QString& file : files_) ::chmod(QFile::encodeName(file).constData(), 0644);
  }
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;

 private:
  QString folder_;
  QStringList files_;
};

TEST(ReadOnlyLog, OpensForReadingAndRefusesChanges) {
  TempDataFolder folder;
  std::int32_t log = 0;
  {
    services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
    log = storeLog();
    ASSERT_GT(log, 0);
  }
  const Session before = openAndStore(log, {u"DL1ABC"_s, u"OK1XY"_s});
  ASSERT_EQ(before.saved, 2) << before.notices.join(u'\n').toStdString();

  const WriteProtection protection(folder.path());
  std::fflush(nullptr);
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    // Root writes anyway: the program runs as a user without rights.
    if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
      _exit(2);
    const Session s = openAndStore(log, {u"G4ABC"_s});
    const QStringList wanted{
        u"4 "_s + folder.path() + u"usercontest.db ist schreibgeschützt: die Daten können gelesen, aber nicht geändert werden."_s,
        u"5 Das QSO konnte nicht gespeichert werden; es bleibt in der Eingabe."_s};
    const bool correct = s.nextNumber == 3 && s.saved == 0 && s.storedContacts == 2 && s.notices == wanted;
    if (!correct)
      std::fprintf(stderr, "next %d, saved %d, contacts %d, messages:\n%s\n", s.nextNumber, s.saved,
                   s.storedContacts, qPrintable(s.notices.join(u'\n')));
    std::fflush(nullptr);
    _exit(correct ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
}

}  // namespace
}  // namespace qy::test
