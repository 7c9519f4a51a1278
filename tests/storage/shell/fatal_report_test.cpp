// The error dumps after a hard error: the error stack's own dump file and
// the program's fatal report with its message, and the end of the program.

#include <QFile>

#include "foundation/dates/clock.h"
#include "foundation/paths/data_folder.h"
#include "foundation/trace/language.h"
#include "storage/isam/shell_service.h"
#include "storage/isam/special_debug_stack.h"
#include "tests/storage/isam/isam_test_support.h"
#include "tests/storage/shell/shell_test_support.h"

namespace qy::test::shell {
namespace {

using namespace Qt::StringLiterals;

// The clock is fixed at 5 March 2024, 09:07:30, so that the date lines of the dumps can be
// compared literally. Clock source and language are global, so the destructor puts them back;
// otherwise a test that leaves Sprache at 0 would change the messages of the tests after it.
class FatalReport : public ShellTest {
 protected:
  FatalReport() {
    setClockSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)); });
  }
  ~FatalReport() override {
    setClockSource({});
    Sprache = 1;
  }
  QStringList lines(const QString& name) const {
    // Splitting at the line ends gives an empty last element when the file ends with a line break.
    // That is why the expected lists close with an empty string, and they open with one for the
    // blank line before the date.
    return QString::fromLatin1(isam::readAll(folder.path() + name)).split(u"\r\n"_s);
  }
  // An error of driver d (or none) on the stack in use.
  static void push(IFDriverPtr d, std::int32_t nr) {
    // The last three numbers are the key (2), the record (17) and the place in the code (3); the
    // full dump prints them as KN, RN and SN.
    IFDDebugStack->PushError(d, -1, nr, 2, 17, 3);
  }
};

TEST_F(FatalReport, TheStackDumpsEveryEntryWithItsSystemError) {
  DebugStack stack;
  stack.SetErrorFileName(u"IFDErr.Dmp"_s);
  DebugStack* const previous = IFDDebugStack;
  // The global pointer now refers to a local object and must be put back before the test returns.
  // In between there are EXPECT checks and no ASSERT, because a failed ASSERT would return early
  // and leave the pointer dangling.
  IFDDebugStack = &stack;
  stack.InitErrorEnv();
  stack.PushError(nullptr, -1, 12289, 0, 0, 1);
  stack.ErrorDump(false, true);  // class 1: nothing
  EXPECT_FALSE(QFile::exists(folder.path() + u"IFDErr.Dmp"_s));
  // These values are stored with the next pushed error and can be found in its dump lines: 17152
  // is hex 4300, shown as DF $43 and DS $00, and the system error 5 becomes DE. The function 16402
  // is 16384 + 18 and appears as MP 0/18, the sub function as SP 175.
  IsamOSOperation = 17152;
  IsamOSError = 5;
  stack.SetActiveFunction(16402);
  stack.SetSubFunction(175);
  stack.PushError(nullptr, -1, 10070, 2, 17, 3);
  stack.ErrorDump(false, true);
  IFDDebugStack = previous;
  // The class 1 error caused no dump of its own but stayed on the stack, so it is listed first,
  // with zeros for the system values because it was pushed before they were set. Its number 12289
  // is 12288 + 1 and is printed as 1.
  EXPECT_EQ(lines(u"IFDErr.Dmp"_s),
            (QStringList{u""_s, u"*->  2024: 3: 5   9: 7"_s,
                         u"     - Err: 1 (1)  MP: 0/0  [SP: 0  SN: 1]  KN: 0  RN: 0"_s,
                         u"     - DF: $00  DS: $00  DE: 0"_s,
                         u"     - Err: 10070 (4)  MP: 0/18  [SP: 175  SN: 3]  KN: 2  RN: 17"_s,
                         u"     - DF: $43  DS: $00  DE: 5"_s, u"     - AA: $"_s, u""_s}));
  IFDDebugStack->InitErrorEnv();
}

// Error 10335 leaves neither a file nor a message, although the dump is asked for in the same way
// as for a hard error.
TEST_F(FatalReport, ALockConflictReportsNothing) {
  qy::isam::ShellService().installErrorStack();
  IFDDebugStack->SetErrorFileName(u"IFD.ERR"_s);
  push(nullptr, 10335);
  IFDDebugStack->ErrorDump(true, true);
  EXPECT_FALSE(QFile::exists(folder.path() + u"IFD.ERR"_s));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(FatalReport, ADefectIndexIsNamedShownAndDeletedForItsTableOnly) {
  start();
  auto a = driver(u"A"_s);
  auto b = driver(u"B"_s);
  ASSERT_EQ(add(*a, shellRec("EINS")), 0);
  ASSERT_EQ(add(*b, shellRec("EINS")), 0);
  qy::isam::ShellService().installErrorStack();
  IFDDebugStack->SetErrorFileName(u"IFD.ERR"_s);
  // Two errors of two tables are on the stack. The report lists both in the order they were
  // pushed, but the message and the deletion follow the 10070 of table B.
  push(a.get(), 12289);
  push(b.get(), 10070);
  IFDDebugStack->ErrorDump(true, true);

  // This report writes the date as day/month/year and names the file block before each error,
  // unlike the stack's own dump. Here too 12289 appears as 1.
  EXPECT_EQ(lines(u"IFD.ERR"_s),
            (QStringList{u""_s, u"*->  05/03/2024  09:07"_s, u"     Fileblock  "_s + a->FileName,
                         u"     - Err: 1"_s, u"     Fileblock  "_s + b->FileName,
                         u"     - Err: 10070"_s, u""_s}));
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].kind, MessageRequest::Kind::Error);
  EXPECT_EQ(presenter.messages[0].text, SpecialDebugStack::FatalMessage(10070));
  EXPECT_TRUE(presenter.messages[0].text.startsWith(
      u"Fehlercode: 10070\rDas Programm wird abgebrochen. \rMögliche Fehlerursache: "
      u"Indexdatei defekt.\r"_s));
  EXPECT_TRUE(QFile::exists(a->FileName + u".IX"_s));
  // Just the index of the damaged table is removed. It can be built again from the records, so the
  // data file has to stay.
  EXPECT_FALSE(QFile::exists(b->FileName + u".IX"_s));
  EXPECT_TRUE(QFile::exists(b->FileName + u".DAT"_s));
  // Every file was closed.
  EXPECT_EQ(a->FileBlockPtr, nullptr);
  EXPECT_EQ(b->FileBlockPtr, nullptr);
}

TEST_F(FatalReport, NoDataAccessOffersTheInformationPage) {
  qy::isam::ShellService().installErrorStack();
  for (std::uint8_t sprache : {1, 0}) {
    Sprache = sprache;
    presenter.messages.clear();
    // Without a fresh error state the error of the first round would still be on the stack in the
    // second.
    IFDDebugStack->InitErrorEnv();
    push(nullptr, 10140);
    IFDDebugStack->ErrorDump(true, false);
    ASSERT_EQ(presenter.messages.size(), 1);
    const MessageRequest& m = presenter.messages[0];
    EXPECT_EQ(m.kind, MessageRequest::Kind::ErrorInfo);
    EXPECT_EQ(m.titelinfo, u"wichtiger Installationshinweis bei Vista"_s);
    EXPECT_EQ(m.infoort, dataFolder() + u"qy4v.htm"_s);
    if (sprache == 1)
      EXPECT_TRUE(m.text.startsWith(u"Datenbankzugriff verweigert!\r"_s));
    else
      EXPECT_EQ(m.text,
                u"No data access!\rThe program will be cancled. \r"
                u"Possible error cause: TESSGRID always activ.\r\r\r"_s);
  }
}

// A number without a known cause, such as 4711, gets the two opening lines followed by empty ones.
// Known numbers add a cause or a remedy, in German for Sprache 1 and in English for 0.
TEST_F(FatalReport, TheMessagesForTheOtherNumbers) {
  EXPECT_EQ(SpecialDebugStack::FatalMessage(4711),
            u"Fehlercode: 4711\rDas Programm wird abgebrochen. \r\r\r\r"_s);
  EXPECT_TRUE(SpecialDebugStack::FatalMessage(10075).contains(
      u"\rMögliche Fehlerbehebung: Erhöhen Sie den freien\r"_s));
  EXPECT_TRUE(SpecialDebugStack::FatalMessage(10465).endsWith(u"\rDateien in .DAT-Dateien um."_s));
  Sprache = 0;
  EXPECT_TRUE(SpecialDebugStack::FatalMessage(91).startsWith(
      u"errorcode: 91\rThe program will be cancled. \rPossible error cause: not enough "
      u"filehandle\r"_s));
}

TEST_F(FatalReport, AHardErrorInAGlobalRoutineEndsTheProgramAfterTheReport) {
  // The report ends the process, so the calls run in a child. The budget of 6 files is refused
  // with error 26, and the end status is 1; reaching the return would give 0. The error file name
  // must be set before the manager starts, since the start itself fails. No driver is involved,
  // hence no file block line in the report.
  const int status = isam::inChild(
      [] {
        qy::isam::ShellService shell;
        shell.installErrorStack();
        shell.setErrorFileName(u"IFD.ERR"_s);
        shell.initFileManager(2, 160, 6);
        return 0;
      },
      true);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(u"IFD.ERR"_s),
            (QStringList{u""_s, u"*->  05/03/2024  09:07"_s, u"     - Err: 26"_s, u""_s}));
}

}  // namespace
}  // namespace qy::test::shell
