/*
 * Starts and ends the database layer through oDBFkt and checks what reaches the ISAM shell. The
 * first group of tests installs a shell that merely writes down its calls, so the order of the
 * steps and the handling of failures can be compared as a list. The last test uses the shell of
 * the storage layer and looks at the global IFD variables instead. The language and those
 * variables outlive a test, so the fixture destructors set them back.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/paths/data_folder.h"
#include "foundation/trace/language.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/special_debug_stack.h"
#include "storage/table/dbfkt.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// A shell that writes down every call, and fails the file manager's start
// when asked to.
class RecordingShell : public IsamShell {
 public:
  // Returning false must end the start at once, before an error file is named.
  bool installErrorStack() override {
    calls.append(QStringLiteral("stack"));
    return stackWorks;
  }
  void setErrorFileName(const QString& path) override { calls.append(u"file "_s + path); }
  void initFileManager(int netMode, int pageBuffers, int openFiles) override {
    calls.append(u"start %1 %2 %3"_s.arg(netMode).arg(pageBuffers).arg(openFiles));
  }
  // initFileManager returns nothing, so the caller learns here whether the start worked: 0 is
  // success, and the tests use 3 as a failure.
  int errorClass() const override { return startClass; }
  void setDefaultUserYesNo(FuncUserYesNo q) override {
    calls.append(QStringLiteral("question"));
    question = q;
  }
  QString exitFileManager() override {
    calls.append(QStringLiteral("end"));
    return stillOpen;
  }

  // One list for all methods, so a comparison also checks the order between different calls.
  QStringList calls;
  bool stackWorks = true;
  int startClass = 0;
  FuncUserYesNo question = nullptr;
  QString stillOpen;
};

class DatabaseStartup : public StorageTest {
 protected:
  // Tests here switch to English (0); German (1) is put back for whatever runs next in the same
  // process.
  ~DatabaseStartup() override { Sprache = 1; }
  RecordingShell shell;
  // Declared after shell, so the hook is removed before the object it points to is destroyed.
  Hook<IsamShell>::Scope installed{&shell};
};

TEST_F(DatabaseStartup, StartsTheShellWithItsErrorFilesInTheDataFolder) {
  ASSERT_TRUE(oDBFkt->Initialisiere_Datenbanken());
  // The error file is named twice: VQ.ERR before the file manager starts, so that errors of the
  // start itself have a place to go, and IFD.ERR once it runs.
  EXPECT_EQ(shell.calls, (QStringList{u"stack"_s, u"file "_s + dataFolder() + u"VQ.ERR"_s,
                                      u"start 2 160 32"_s, u"file "_s + dataFolder() + u"IFD.ERR"_s,
                                      u"question"_s}));
  EXPECT_EQ(shell.question, &ToDBFkt::DBUserJaNein);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(DatabaseStartup, AFailedStartIsReportedAndAnsweredFalse) {
  shell.startClass = 3;
  // The order matters: the messages add up over both rounds and are compared below as German
  // first, then English.
  for (std::uint8_t sprache : {1, 0}) {
    Sprache = sprache;
    shell.calls.clear();
    EXPECT_FALSE(oDBFkt->Initialisiere_Datenbanken());
    EXPECT_EQ(shell.calls.size(), 3);  // neither "IFD.ERR" nor the question
  }
  EXPECT_EQ(errors(), (QStringList{u"Dateiverwaltung konnte nicht initialisiert werden"_s,
                                   u"Error initializising file manager"_s}));

  // Now the first step fails instead, so the list must end after "stack", with no attempt to start
  // the file manager.
  shell.startClass = 0;
  shell.stackWorks = false;
  shell.calls.clear();
  EXPECT_FALSE(oDBFkt->Initialisiere_Datenbanken());
  EXPECT_EQ(shell.calls, QStringList{u"stack"_s});
}

TEST_F(DatabaseStartup, WithoutTheShellStorageStartsAndIsamTablesStayClosed) {
  // Covers the recording shell of the fixture for the length of this test.
  Hook<IsamShell>::Scope none{nullptr};
  EXPECT_TRUE(oDBFkt->Initialisiere_Datenbanken());
  std::unique_ptr<TdbTreiber> shared, local;
  EXPECT_EQ(ToDatBase().OpenTable(sampleTable(), shared, local, eTreiberIsam), 2);
  // Starts with a text, so that the empty result shows that closing clears the variable and does
  // not just leave it alone.
  QString openfilename = u"x"_s;
  oDBFkt->Schliesse_Datenbanken(openfilename);
  EXPECT_TRUE(openfilename.isEmpty());
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(DatabaseStartup, ClosingEndsTheShellAndEveryConnection) {
  QString openfilename = u"x"_s;
  oDBFkt->Schliesse_Datenbanken(openfilename);  // before any table: nothing open
  EXPECT_TRUE(openfilename.isEmpty());

  auto pair = openSample();
  ASSERT_TRUE(oSQLiteDriverListe->connection(eTreiberTabUserDaten));
  shell.stillOpen = u"ADRESSEN"_s;
  oDBFkt->Schliesse_Datenbanken(openfilename);
  EXPECT_EQ(openfilename, u"ADRESSEN"_s);
  // Two ends for two closings: the shell is ended even when no table was ever opened.
  EXPECT_EQ(shell.calls, (QStringList{u"end"_s, u"end"_s}));
  // The connection is dropped although pair is still in scope.
  EXPECT_FALSE(oSQLiteDriverListe->connection(eTreiberTabUserDaten));
}

TEST_F(DatabaseStartup, TheShellsQuestion) {
  // The language picks the text, 1 for German and 0 for English. Message types without a text of
  // their own, here IUNone and IUNoPathOrDriveNotReady, fall back to the one for an undefined
  // error.
  const struct {
    const char* driver;
    IFDUserMsgType msg;
    std::uint8_t sprache;
    const char16_t* question;  // nullptr: answered yes without a question
  } cases[] = {
      {"QYPREFIX", IULockRec, 1, u"QYPREFIX:  LockRec gescheitert. Noch einmal versuchen? "},
      {"QYPREFIX", IULockRec, 0, u"QYPREFIX:  LockRec failed. Retry ? "},
      {"QYCALL", IURecDeleted, 1, u"QYCALL:  Satz bereits gel\u201Dscht. Neuanlegen? "},
      {"QYCALL", IULockViolation, 1, u"QYCALL:  Record oder Datei gelockt. Noch einmal versuchen? "},
      {"QYCALL", IULockFile, 0, u"QYCALL:  LockFileBlock failed. Retry ? "},
      {"QYCALL", IUDriveNotReady, 1, u"QYCALL:  Laufwerk nicht bereit. Noch einmal versuchen? "},
      {"QYCALL", IUNoPathOrDriveNotReady, 0, u"QYCALL:  undefined Error. Retry ? "},
      {"QYCALL", IUNone, 1, u"QYCALL:  undefinierter Fehler. Noch einmal versuchen? "},
      {"QYCALL", IUIndexDefect, 1, nullptr},
      {"QYCALL", IUFileNotExist, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.question ? c.question : u"-").toStdString());
    Sprache = c.sprache;
    presenter.messages.clear();
    // Scripted only where a question is expected; the other cases must answer without reaching the
    // presenter.
    if (c.question) presenter.scriptResult(7);
    const bool answer = ToDBFkt::DBUserJaNein(QString::fromLatin1(c.driver), c.msg);
    if (!c.question) {
      EXPECT_TRUE(answer);
      EXPECT_TRUE(presenter.messages.isEmpty());
      continue;
    }
    EXPECT_FALSE(answer);  // the scripted No
    ASSERT_EQ(presenter.messages.size(), 1);
    const MessageRequest& m = presenter.messages.front();
    EXPECT_EQ(m.kind, MessageRequest::Kind::Question);
    EXPECT_EQ(m.text, QString::fromUtf16(c.question));
    EXPECT_TRUE(m.caption.isEmpty() && m.ueberschrift.isEmpty());
    EXPECT_TRUE(m.vorgabe);
  }
  presenter.messages.clear();
  // Yes tries again; a driver name is cut to 40 characters.
  EXPECT_TRUE(ToDBFkt::DBUserJaNein(QString(45, u'A'), IULockRec));
  // The colon straight after the fortieth letter proves the cut: of the 45 letters, five are gone.
  EXPECT_TRUE(presenter.messages.front().text.startsWith(QString(40, u'A') + u":  "_s));
}

TEST_F(DatabaseStartup, ThePlaceholderPairReceivesNoTable) {
  ASSERT_TRUE(oDBFkt->DummyTreiber && oDBFkt->DummyTreiber->istDummy);
  std::unique_ptr<TdbTreiber> shared;
  EXPECT_EQ(ToDatBase().OpenTable(sampleTable(), shared, oDBFkt->DummyTreiber, eTreiberSQLite), 1);
  // The refused table must leave no trace in the placeholder, since oDBFkt holds that one object
  // for longer than this call.
  EXPECT_FALSE(oDBFkt->DummyTreiber->sqlite());
}

}  // namespace
}  // namespace qy::test

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// The ISAM shell that the storage layer installs.
class DatabaseStartupShell : public StorageTest {
 protected:
  // Closing leaves IFDForceExit set, and starting replaces the question function and the debug
  // stack. All three are global, so they are put back here, before the base class takes its own
  // part down.
  ~DatabaseStartupShell() override {
    IFDForceExit = false;
    IFDSetDefaultUserYesNo(&IFDAnswerNo);
    IFDDebugStack = IFDOwnDebugStack();
    IFDDebugStack->Init();
  }
};

TEST_F(DatabaseStartupShell, StartsTheFileManagerUnderTheProgramsErrorStackAndEndsIt) {
  ASSERT_TRUE(oDBFkt->Initialisiere_Datenbanken());
  EXPECT_TRUE(IFDFileManagerIsActive());
  EXPECT_TRUE(dynamic_cast<SpecialDebugStack*>(IFDDebugStack));
  EXPECT_EQ(IFDDebugStack->GetErrorFileName(), dataFolder() + u"IFD.ERR"_s);
  EXPECT_EQ(IFDDefaultUserYesNo, &ToDBFkt::DBUserJaNein);

  // Left open on purpose, so that closing has a file to report. The name comes back with the full
  // path that was given to Init.
  IFDriver d;
  ASSERT_TRUE(d.Init(&d, u"ADRESSEN"_s, dataFolder() + u"ADRESSEN"_s, false, false, false, true,
                     sizeof(SampleRec), 0, nullptr, sizeof(SampleRec), nullptr, 32));
  QString openfilename;
  oDBFkt->Schliesse_Datenbanken(openfilename);
  EXPECT_EQ(openfilename, dataFolder() + u"ADRESSEN"_s);
  EXPECT_TRUE(IFDForceExit);
  EXPECT_FALSE(IFDFileManagerIsActive());
  // Comes after the file manager has ended: destroying the driver earlier would leave nothing open
  // to report, and it must still succeed this late.
  EXPECT_TRUE(d.Destroy());
}

}  // namespace
}  // namespace qy::test
