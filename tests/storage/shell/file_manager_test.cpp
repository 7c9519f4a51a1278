// The file manager: the budget of open files, its start and end, and the
// repairs before and at the first open.

#include <QFile>

#include "tests/storage/isam/isam_test_support.h"
#include "tests/storage/shell/shell_test_support.h"

namespace qy::test::shell {
namespace {

using namespace Qt::StringLiterals;
using Drivers = std::vector<IFDriverPtr>;

class ShellFiles : public ShellTest {};

TEST_F(ShellFiles, TheBudgetClosesTheLeastRecentlyUsedDriversFiles) {
  // The budget is 7 files and each driver needs 3, so two drivers fit with 6 and a third would
  // need 9. Opening C therefore closes A, the one used longest ago.
  start(0, 7);
  auto a = driver(u"A"_s, true);
  auto b = driver(u"B"_s, true);
  auto c = driver(u"C"_s, true);
  EXPECT_EQ(a->HandlesNeeded(), 3);  // data, index and dialog file
  a->IFDOpenFile();
  b->IFDOpenFile();
  // The list runs from the least to the most recently used driver; the first entry is the next
  // candidate for closing.
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{a.get(), b.get()}));
  c->IFDOpenFile();
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{b.get(), c.get()}));
  EXPECT_EQ(a->FileBlockPtr, nullptr);
  // Any call that works on the files counts as use, not just opening: B moves behind C, so the add
  // to A below closes C.
  b->IFDUsedRecs();
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{c.get(), b.get()}));
  // A closed driver opens again on its next call, with its records.
  EXPECT_EQ(add(*a, shellRec("EINS")), 0);
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{b.get(), a.get()}));
  EXPECT_EQ(qy::isam::usedHandles(), 6);

  // Drivers holding locks are never closed for the budget.
  a->IFDLockFileBlock();
  b->IFDLockFileBlock();
  // With A and B locked nothing can be closed, and the open of C fails with error 24606 of class
  // 4. Both locked drivers stay open and in their order.
  EXPECT_EQ(raised([&] { c->IFDOpenFile(); }).ErrorClass, 4);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{24606});
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{a.get(), b.get()}));
  // Now B can be closed, although A was used longer ago: the lock on A makes the search pass over
  // it.
  b->IFDUnLockFileBlock();
  c->IFDOpenFile();
  EXPECT_EQ(qy::isam::openDriversByUse(), (Drivers{a.get(), c.get()}));
  a->IFDUnLockFileBlock();
}

// Each case ends the process, so it runs in a child that must finish with status 1. A budget of 6
// is too small, while the 7 of the test above is accepted. The number in brackets in the dump is
// the error class, here 5.
TEST_F(ShellFiles, WrongUseOfTheFileManagerEndsTheProgramAfterTheDump) {
  const struct {
    const char* what;
    std::function<void()> body;
    const char* dumped;  // the number the dump shows
  } cases[] = {
      {"a budget of 6", [] { IFDInitFileManager(0, 160, 6); }, "Err: 26 (5)"},
      {"a second start",
       [this] {
         start();
         IFDInitFileManager(0, 160, 32);
       },
       "Err: 72 (5)"},
      {"ending with a driver registered",
       [this] {
         start();
         auto d = driver(u"A"_s);
         QString first;
         IFDExitFileManager(first);
       },
       "Err: 52 (5)"},
  };
  const QString dump = folder.path() + u"IFDErr.Dmp"_s;
  for (const auto& c : cases) {
    // A dump left by the case before would hide that the current one wrote none.
    QFile::remove(dump);
    EXPECT_EQ(isam::inChild(
                  [&] {
                    c.body();
                    return 0;
                  },
                  true),
              1)
        << c.what;
    EXPECT_TRUE(isam::readAll(dump).contains(c.dumped)) << c.what;
  }
  // The managers were started in the children; this process never had one running.
  EXPECT_FALSE(IFDFileManagerIsActive());
}

TEST_F(ShellFiles, ForcedEndNamesTheFirstDriverStillRegistered) {
  start();
  auto a = driver(u"A"_s);
  auto b = driver(u"B"_s);
  b->IFDOpenFile();
  // With this flag the end is carried out in spite of registered drivers, which is otherwise the
  // hard error 52.
  IFDForceExit = true;
  QString first;
  IFDExitFileManager(first);
  // The name is that of the driver registered first, even though A was never opened and B was.
  EXPECT_EQ(first, a->FileName);
  EXPECT_FALSE(IFDFileManagerIsActive());
  EXPECT_EQ(b->FileBlockPtr, nullptr);
}

class ShellRepairs : public ShellTest {
 protected:
  void SetUp() override {
    start();
    // The driver is local, so it is released at the end of SetUp and the tests find closed files
    // they can copy, cut or delete. The records are added out of order, so a rebuilt index has to
    // sort them.
    auto d = driver(u"ADRESSEN"_s);
    for (const char* n : {"C", "A", "B"}) ASSERT_EQ(add(*d, shellRec(n, n, n[0])), 0);
  }
  QString file(const char* ext) const {
    return folder.path() + u"ADRESSEN."_s + QLatin1String(ext);
  }
};

TEST_F(ShellRepairs, AnEmptyDataFileIsReplacedByItsPreviousCopy) {
  ASSERT_TRUE(QFile::copy(file("DAT"), file("ALT")));
  QFile data(file("DAT"));
  ASSERT_TRUE(data.resize(0));
  IFDSetDefaultUserYesNo(&Questions::ask);
  Questions::answers = {true};
  DriverPtr d(new IFDriver);
  // InitEMS is called directly so that the files can be looked at before the keys are defined. At
  // this point the copy with the extension ALT has already become the data file, and the index
  // that no longer belongs to it is gone.
  ASSERT_TRUE(d->InitEMS(d.get(), u"ADRESSEN"_s, folder.path() + u"ADRESSEN"_s, false, false, false,
                         true, sizeof(ShellRec), 3, nullptr, sizeof(ShellRec), &shellKey, 0));
  EXPECT_FALSE(QFile::exists(file("ALT")));
  EXPECT_FALSE(QFile::exists(file("IX")));
  EXPECT_GT(QFile(file("DAT")).size(), 0);
  // The keys must be defined before the first open, because the rebuild needs their lengths: 10
  // for the two texts and 5 for the number.
  for (std::uint16_t k = 1; k <= 3; ++k) d->IFDDefineKey(k, k == 3 ? 5 : 10, false);
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
  EXPECT_EQ(Questions::asked, QStringList{u"ADRESSEN 5"_s});  // IUIndexDefect: rebuilt
}

TEST_F(ShellRepairs, AReadOnlyDriverIsNotRebuilt) {
  ASSERT_TRUE(QFile::remove(file("IX")));
  auto d = driver(u"ADRESSEN"_s);
  d->IFDSetReadOnlyMode(true, false);
  // A missing index would have to be written, which read-only mode forbids. The result is class 2,
  // with no question and no new file.
  d->IFDOpenFile();
  EXPECT_EQ(IFDErrorClass, 2);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{16478});
  EXPECT_FALSE(QFile::exists(file("IX")));
  EXPECT_TRUE(Questions::asked.isEmpty());

  // Writable, it asks and is rebuilt; declined, it is a hard error.
  d->IFDSetReadOnlyMode(false, false);
  // No answer has been queued, which counts as no. The same situation with a yes leads to the
  // rebuild further down.
  EXPECT_EQ(raised([&] { d->IFDOpenFile(); }).ErrorClass, 4);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{10010});
  Questions::answers = {true};
  EXPECT_EQ(names(*d), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

}  // namespace
}  // namespace qy::test::shell
