// Creating drivers, the call frame around every operation, error classes
// and kinds, and the retries of lock conflicts.

#include <QFile>

#include "tests/storage/isam/isam_test_support.h"
#include "tests/storage/shell/shell_test_support.h"

namespace qy::test::shell {
namespace {

using namespace Qt::StringLiterals;

class ShellFrame : public ShellTest {
 protected:
  void SetUp() override { start(); }
};

// The first driver stays registered throughout, so the first case clashes with it. The other cases
// change a single value of a definition that would otherwise be accepted: 36-byte record, one key,
// 36-byte buffer.
TEST_F(ShellFrame, CreationIsRefusedForBadDefinitions) {
  auto adressen = driver(u"ADRESSEN"_s);
  const struct {
    const char* what;
    QString name;
    std::uint16_t datSLen;
    std::uint16_t keys;
    std::uint16_t bufferSize;
    std::int32_t error;
  } cases[] = {
      {"same name in other case", u"adressen"_s, 36, 1, 36, 28728},
      {"a 20-byte record", u"T1"_s, 20, 1, 20, 28682},
      {"111 keys", u"T2"_s, 36, 111, 36, 28683},
      {"fixed length other than the buffer", u"T3"_s, 36, 1, 40, 28718},
  };
  for (const auto& c : cases) {
    IFDriver d;
    const EDBError e = raised([&] {
      d.Init(&d, c.name, folder.path() + u"x"_s, false, false, false, true, c.datSLen, c.keys,
             nullptr, c.bufferSize, &shellKey, 0);
    });
    EXPECT_EQ(e.ErrorClass, 5) << c.what;
    // The entry is still on the stack after the raise, and there is exactly one, so a refusal
    // stops at the first failed check.
    EXPECT_EQ(errors(), std::vector<std::int32_t>{c.error}) << c.what;
    EXPECT_FALSE(IFDIsValid(&d)) << c.what;
  }
  // A refused driver must not stay registered, or the list would point to an object that is gone
  // after its loop pass.
  EXPECT_EQ(IFDRegisteredDrivers(), std::vector<IFDriverPtr>{adressen.get()});
  // The number in brackets is the error number less 28672: 28728 gives 56. The text ends in a
  // space because the driver name after it is still empty.
  EXPECT_EQ(raised([&] {
              IFDriver d;
              d.Init(&d, u"adressen"_s, u"x"_s, false, false, false, true, 36, 1, nullptr, 36,
                     &shellKey, 0);
            }).Message(),
            u"Datenbankfehler 5(56) "_s);  // refused before it had a name
}

TEST_F(ShellFrame, ABareFileNameLiesInTheDataFolderAndNamesAreFoundInAnyCase) {
  // Built by hand because driver() puts the folder before the file name, and here the shell has to
  // add it.
  DriverPtr bare(new IFDriver);
  EXPECT_TRUE(bare->InitEMS(bare.get(), u"Adressen"_s, u"ADRESSEN"_s, false, false, false, true,
                            sizeof(ShellRec), 1, nullptr, sizeof(ShellRec), &shellKey, 0));
  EXPECT_EQ(bare->FileName, folder.path() + u"ADRESSEN"_s);
  EXPECT_EQ(bare->DriverName, u"ADRESSEN"_s);
  // The key is defined before the file is created, the order driver() keeps as well.
  bare->IFDDefineKey(1, 10, false);
  bare->IFDCreateFile();
  EXPECT_TRUE(QFile::exists(folder.path() + u"ADRESSEN.DAT"_s));

  EXPECT_EQ(IFDFindDriver(u"adressen"_s), bare.get());
  EXPECT_EQ(IFDFindDriver(u"ANDERE"_s), nullptr);
  // A name that is not found is a soft error: class 1 and a null pointer, with no EDBError raised.
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{12364});
}

TEST_F(ShellFrame, ACallWhileAnotherRunsDoesNothingAndTheNextOneWorks) {
  // Static, so that the lambda below can reach it without a capture.
  static IFDriver* other = nullptr;
  auto d = driver(u"A"_s);
  auto o = driver(u"B"_s);
  other = o.get();
  // A key builder that calls the shell itself.
  d->UserBuildKey = [](const void* record, int keyNr) {
    other->IFDSetRetries(7);
    return shellKey(record, keyNr);
  };
  EXPECT_TRUE(d->IFDBuildKeyWithNumber(1).isEmpty());
  // driver() sets the retries to 0, so a 7 here would mean that the nested call got through.
  EXPECT_EQ(o->Retries, 0);  // the nested call's body did not run
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28770});
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_FALSE(IFDInFunction);

  d->UserBuildKey = &shellKey;
  // The same call, now made on its own, takes effect, and class 0 shows that the entry of the
  // refused call is gone.
  o->IFDSetRetries(7);
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(o->Retries, 7);
}

TEST_F(ShellFrame, AnExceptionOfACallbackLeavesNoFrameOpen) {
  auto d = driver(u"A"_s);
  // Not an EDBError, so it stands for a failure the shell knows nothing about and has to pass on
  // unchanged.
  d->UserBuildKey = [](const void*, int) -> QString { throw std::runtime_error("broken"); };
  EXPECT_THROW(d->IFDBuildKeyWithNumber(1), std::runtime_error);
  EXPECT_FALSE(IFDInFunction);
  d->UserBuildKey = &shellKey;
  // If the frame had stayed open, this call would count as nested and end with class 1, as in the
  // test before.
  EXPECT_EQ(d->IFDUsedRecs(), 0);
  EXPECT_EQ(IFDErrorClass, 0);
}

TEST_F(ShellFrame, AHardErrorIsRaisedAndClosesTheFrameSoThatNothingIsLost) {
  auto d = driver(u"ADRESSEN"_s);
  // driver() defines keys 1 to 3, so key 4 is the first number out of range.
  const EDBError e = raised([&] { d->IFDSetActiveKeyNr(4); });
  EXPECT_EQ(e.ErrorClass, 5);
  // 28709 less 28672 gives the 37 in brackets. The driver has its name by now, so the text ends
  // with it.
  EXPECT_EQ(e.Message(), u"Datenbankfehler 5(37) ADRESSEN"_s);
  EXPECT_STREQ(e.what(), "Datenbankfehler 5(37) ADRESSEN");
  // The entries stay readable until the next call begins.
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28709});
  EXPECT_FALSE(IFDInFunction);
  EXPECT_EQ(add(*d, shellRec("EINS")), 0);
  EXPECT_EQ(d->IFDUsedRecs(), 1);
}

TEST_F(ShellFrame, ErrorClassesAndKinds) {
  // Kinds 2 to 9 tell the class 1 errors apart; the rows of classes 2, 4 and 5 all have kind 1.
  // Several numbers may share a kind, such as 12323 and 12328 with kind 8.
  const struct {
    std::int32_t nr;
    std::int32_t cls;
    std::uint8_t kind;
  } cases[] = {
      {10230, 1, 3}, {12309, 1, 4}, {12289, 1, 5}, {12372, 1, 6}, {12373, 1, 7},
      {12323, 1, 8}, {12328, 1, 8}, {12353, 1, 9}, {10200, 1, 2}, {10335, 2, 1},
      {16478, 2, 1}, {10070, 4, 1}, {28709, 5, 1}, {28770, 1, 2},
  };
  for (const auto& c : cases) {
    // Emptied for each row, so that class and kind come from this one number and not from a worse
    // one before it.
    IFDDebugStack->InitErrorEnv();
    IFDDebugStack->PushError(nullptr, -1, c.nr, 0, 0, 1);
    EXPECT_EQ(IFDErrorClass, c.cls) << c.nr;
    EXPECT_EQ(IFDLastErrorKind(), c.kind) << c.nr;
  }
  IFDDebugStack->InitErrorEnv();
  EXPECT_EQ(IFDLastErrorKind(), 0);
}

TEST_F(ShellFrame, TheStackKeepsFourEntriesAndFindsTheWorst) {
  DebugStack& ds = *IFDDebugStack;
  ds.InitErrorEnv();
  // Five numbers for four places. The fifth, 28709, takes the last place, so 12309 is lost while
  // the first three entries stay as they were.
  for (std::int32_t nr : {12289, 10070, 24592, 12309, 28709})
    ds.PushError(nullptr, -1, nr, 0, 0, 1);
  EXPECT_EQ(ds.NrOfErrorsPending(), 4);
  EXPECT_EQ(errors(), (std::vector<std::int32_t>{12289, 10070, 24592, 28709}));
  // Entries count from 1, so index 4 is 28709, the only one of class 5.
  EXPECT_EQ(ds.GetMaxErrorIndex(), 4);
  ds.InitErrorEnv();
  for (std::int32_t nr : {12289, 10070, 24592}) ds.PushError(nullptr, -1, nr, 0, 0, 1);
  EXPECT_EQ(ds.GetMaxErrorIndex(), 2);  // the first of the two of class 4
  EXPECT_EQ(ds.GetMaxError(), 10070);
  ErrorEntry none;
  // Index 0 lies before the first entry and index 4 behind the last of three. Both give an entry
  // with error 0 instead of failing.
  ds.GetErrorEntry(0, none);
  EXPECT_EQ(none.Error, 0);
  ds.GetErrorEntry(4, none);
  EXPECT_EQ(none.Error, 0);
  ds.InitErrorEnv();
}

// ---- Retries ----

class ShellRetries : public ShellTest {
 protected:
  void SetUp() override { start(0); }
  // The decision after a failed engine call with error nr.
  static bool retryAfter(IFDriver& d, std::int32_t nr) {
    // IsLockError reads the engine's global result, so setting it by hand replaces a real failed
    // call. True means that the caller should try again.
    IsamSuccess = false;
    IsamErrorNr = nr;
    return d.IsLockError();
  }
};

TEST_F(ShellRetries, ThirtyTwoRetriesWaitAtMostTwoSecondsThenAsk) {
  auto d = driver(u"A"_s);
  d->Retries = 32;
  RetryCounter = 0;
  // Calls 1 to 31 return true without a question; the answer is scripted only afterwards, for the
  // 32nd.
  for (int i = 1; i < 32; ++i) ASSERT_TRUE(retryAfter(*d, 10335)) << i;
  EXPECT_TRUE(Questions::asked.isEmpty());
  Questions::answers = {true};
  EXPECT_TRUE(retryAfter(*d, 10335));                  // the 32nd: asked, and yes starts again
  EXPECT_EQ(Questions::asked, QStringList{u"A 2"_s});  // IULockRec
  EXPECT_EQ(RetryCounter, 0);
  // The call that asks has waited too, so there are 32 waits and not 31.
  ASSERT_EQ(pauses.waits.size(), 32u);
  int total = 0;
  for (std::size_t i = 0; i < 32; ++i) {
    EXPECT_LE(pauses.waits[i], i < 16 ? 90 : 30) << i;
    total += pauses.waits[i];
  }
  // 16 * 90 + 16 * 30 = 1440 + 480 = 1920 milliseconds, just under the two seconds.
  EXPECT_LE(total, 16 * 90 + 16 * 30);
  EXPECT_FALSE(retryAfter(*d, 10070));  // not a lock conflict
}

TEST_F(ShellRetries, QuestionsDependOnTheRetriesAndOnLocksHeldElsewhere) {
  auto d = driver(u"A"_s);
  auto holder = driver(u"B"_s, true);
  // Retries 0: asked at once, without a wait.
  RetryCounter = 0;
  // No answer is scripted, so the question is answered with no and the call is given up.
  EXPECT_FALSE(retryAfter(*d, 10330));
  EXPECT_EQ(Questions::asked, QStringList{u"A 3"_s});  // IULockFile
  EXPECT_TRUE(pauses.waits.empty());

  // While this station holds a lock elsewhere it never waits on the user.
  holder->IFDLockFileBlock();
  ASSERT_EQ(IFDErrorClass, 0);
  Questions::asked.clear();
  RetryCounter = 0;
  EXPECT_FALSE(retryAfter(*d, 10335));
  EXPECT_TRUE(Questions::asked.isEmpty());
  // A drive that is not ready is asked about even then, at once; yes starts
  // the count again.
  d->Retries = 32;
  Questions::answers = {true};
  RetryCounter = 0;
  EXPECT_TRUE(retryAfter(*d, 10110));
  EXPECT_EQ(Questions::asked, QStringList{u"A 7"_s});  // IUDriveNotReady
  EXPECT_EQ(RetryCounter, 0);
  holder->IFDUnLockFileBlock();

  // 65535 retries without end and never asks.
  d->Retries = 65535;
  Questions::asked.clear();
  RetryCounter = 0;
  // The counter still stands at 0 after 1000 rounds, so it can never reach the limit of 65535.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(retryAfter(*d, 10335));
  EXPECT_TRUE(Questions::asked.isEmpty());
  EXPECT_EQ(RetryCounter, 0);
  // retryAfter left a failed result in the engine's globals, which must not reach the calls that
  // release the drivers.
  ClearEngineError();
}

class ShellStations : public ShellTest {
 protected:
  void SetUp() override { start(2); }
};

TEST_F(ShellStations, ALockConflictAsksOrFailsAtOnceWithClassTwo) {
  // Drivers A and B have different names but share the table file t, which is what makes their
  // record locks collide. C has a file of its own.
  auto b = driver(u"B"_s, true, u"t"_s);
  auto other = driver(u"C"_s, true);
  ASSERT_EQ(add(*b, shellRec("EINS")), 0);
  // Another station (process) holds the lock of record 1.
  isam::ChildProcess station([&](const isam::Channel& c) {
    auto a = driver(u"A"_s, true, u"t"_s);
    a->IFDLockRec(1);
    // Reports the result of the lock and then blocks in receive(), which keeps the lock until the
    // test sends its message.
    c.send(IFDErrorClass);
    c.receive();
    return 0;
  });
  // Waits until the lock is really held; without this the next call could come first and get the
  // lock itself.
  ASSERT_EQ(station.channel().receive(), 0);

  b->IFDLockRec(1);
  EXPECT_EQ(IFDErrorClass, 2);
  EXPECT_EQ(IFDLastErrorKind(), 1);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{10335});
  EXPECT_EQ(Questions::asked, QStringList{u"B 2"_s});  // IULockRec

  // With a lock held on another table the same conflict fails without asking the user, who might
  // otherwise keep that lock waiting.
  other->IFDLockFileBlock();
  Questions::asked.clear();
  b->IFDLockRec(1);
  EXPECT_EQ(IFDErrorClass, 2);
  EXPECT_TRUE(Questions::asked.isEmpty());
  other->IFDUnLockFileBlock();
  // Lets the station go on to its end; its return value 0 comes back from wait().
  station.channel().send(0);
  EXPECT_EQ(station.wait(), 0);
}

}  // namespace
}  // namespace qy::test::shell
