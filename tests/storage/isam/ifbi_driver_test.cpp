// The file-block driver object: its checks, its record and key operations
// with their buffers, the error classes and the rebuild's progress sent to
// every window.

#include "storage/isam/ifbi_driver.h"

#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "foundation/services/window_services.h"
#include "platform/hook.h"
#include "tests/storage/isam/isam_test_support.h"

namespace qy::test::isam {
namespace {

using namespace Qt::StringLiterals;

// Drives the file-block object through a small test driver that owns its buffers and builds each
// key from the record's text, by way of this function. Records go in and out through the work
// buffer, and the key calls work on the record that lies there. The tests cover the check of the
// definition, the comparison with the files at opening, variable records, and a rebuild whose
// messages are collected in place of real windows.
QString textKey(const void* record, int) {
  return QString::fromLatin1(static_cast<const Record*>(record)->text);
}

// A driver that never retries.
class TestDriver : public IFbiDriver {
 public:
  // The base class gets pointers into this object's own arrays, so a driver must stay where it was
  // built; a copy would still point into the first one.
  TestDriver(const QString& file, std::uint16_t recordLength,
             const std::vector<std::pair<int, bool>>& keyDefs) {
    FileName = file;
    DriverName = u"QYTEST"_s;
    DatSLen = recordLength;
    NrOfKeys = std::uint16_t(keyDefs.size());
    for (std::size_t k = 0; k < keyDefs.size(); ++k)
      keys[k] = {true, std::uint8_t(keyDefs[k].first), keyDefs[k].second};
    KeyDescr = keys.data();
    WorkBuffer = work.data();
    TempBuffer = temp.data();
    SaveBuffer = save.data();
    BufferSize = std::uint16_t(work.size());
    UserBuildKey = &textKey;
  }
  ~TestDriver() override {
    // A failed ASSERT leaves the test early; the table is then closed here.
    if (FileBlockPtr) IsamCloseFileBlock(FileBlockPtr);
  }
  bool IsLockError() override { return false; }

  KeyDescriptor keys{};
  std::array<char, 1000> work{};
  std::array<char, 1000> temp{};
  std::array<char, 1000> save{};
};

class IsamDriver : public IsamEngineTest {
 protected:
  QString table() const { return path(u"t"_s); }
  // A table of 24-byte records with one unique key of 10 characters.
  std::unique_ptr<TestDriver> driver(std::uint16_t recordLength = 24,
                                     std::vector<std::pair<int, bool>> keys = {{10, false}}) {
    // Every driver made here names the same table, so one can create the files and another with a
    // different definition can try to open them.
    return std::make_unique<TestDriver>(table(), recordLength, keys);
  }
  services::ServicesScope services{&foundationLayer};
};

TEST(IsamDriverChecks, TheDefinitionIsCheckedInOrder) {
  TestDriver d(u"t"_s, 22, {{10, false}});
  // The unspoilt definition passes, with 22 as the record length; 21, which the engine itself
  // takes, is refused below.
  EXPECT_EQ(d.CheckIFDriver(), 0);
  const struct {
    const char* what;
    // Each case changes a fresh driver in one place, except the last: it has two faults, and the
    // missing work buffer is reported before the record length.
    std::function<void(TestDriver&)> spoil;
    std::int32_t code;
  } cases[] = {
      {"no file name", [](TestDriver& x) { x.FileName.clear(); }, 28677},
      {"no work buffer", [](TestDriver& x) { x.WorkBuffer = nullptr; }, 28679},
      {"no temp buffer", [](TestDriver& x) { x.TempBuffer = nullptr; }, 28680},
      {"no save buffer", [](TestDriver& x) { x.SaveBuffer = nullptr; }, 28681},
      {"record length 21", [](TestDriver& x) { x.DatSLen = 21; }, 28682},
      {"111 keys", [](TestDriver& x) { x.NrOfKeys = 111; }, 28683},
      {"no key table", [](TestDriver& x) { x.KeyDescr = nullptr; }, 28678},
      {"key not defined", [](TestDriver& x) { x.keys[0].Initialized = false; }, 28710},
      {"key length 0", [](TestDriver& x) { x.keys[0].KeyLen = 0; }, 28717},
      {"key length 51", [](TestDriver& x) { x.keys[0].KeyLen = 51; }, 28685},
      {"the first fault counts",
       [](TestDriver& x) {
         x.WorkBuffer = nullptr;
         x.DatSLen = 1;
       },
       28679},
  };
  for (const auto& c : cases) {
    TestDriver spoilt(u"t"_s, 22, {{10, false}});
    c.spoil(spoilt);
    EXPECT_EQ(spoilt.CheckIFDriver(), c.code) << c.what;
  }
}

TEST(IsamDriverChecks, ErrorClassesAndRetryWaits) {
  const struct {
    std::int32_t nr;
    std::int32_t cls;
  } cases[] = {{0, 0},     {9903, 1},  {9900, 2},  {10001, 3}, {10140, 4},
               {28770, 1}, {16478, 2}, {24603, 4}, {28709, 5}, {61440, 99}};
  for (const auto& c : cases) {
    // ErrorClassOf takes no argument and reads this global, so each number is set by hand and the
    // last one is cleared after the loop.
    IsamErrorNr = c.nr;
    EXPECT_EQ(ErrorClassOf(), c.cls) << c.nr;
  }
  ClearEngineError();
  // 28709 is 7 * 4096 + 37 and comes back as 37, while 10140 comes back whole.
  EXPECT_EQ(ErrorNumberOf(28709), 37);
  EXPECT_EQ(ErrorNumberOf(10140), 10140);
  EXPECT_EQ(EngineVersion(), u"05.53"_s);
  for (std::uint32_t random = 0; random < 1000; ++random) {
    // A negative first argument limits the wait to 30 ms, zero or more to 90 ms. A random number
    // of 0 gives the longest wait and 89, or 29 for the short one, gives 1, so there is no wait of
    // 0.
    const int shortWait = qy::isam::retryDelayMs(-1, random);
    const int longWait = qy::isam::retryDelayMs(0, random);
    EXPECT_TRUE(shortWait >= 1 && shortWait <= 30) << random;
    EXPECT_TRUE(longWait >= 1 && longWait <= 90) << random;
  }
  EXPECT_EQ(qy::isam::retryDelayMs(50, 0), 90);
  EXPECT_EQ(qy::isam::retryDelayMs(50, 89), 1);
  EXPECT_EQ(qy::isam::retryDelayMs(-50, 29), 1);
}

TEST_F(IsamDriver, AnOpenChecksTheFilesAgainstTheDriver) {
  // The files have 24-byte records and one unique key of 10 characters; each case below departs
  // from that in one point.
  ASSERT_EQ(driver()->biCreateFileBlock(), 0);
  const struct {
    const char* what;
    std::uint16_t recordLength;
    std::vector<std::pair<int, bool>> keys;
    std::int32_t error;
  } cases[] = {
      {"another record length", 30, {{10, false}}, 24591},
      {"another key length", 24, {{11, false}}, 24653},
      {"duplicates allowed", 24, {{10, true}}, 24653},
      {"another number of keys", 24, {{10, false}, {4, false}}, 24653},
  };
  for (const auto& c : cases) {
    auto d = driver(c.recordLength, c.keys);
    EXPECT_GT(d->biOpenFileBlock(), 0) << c.what;
    EXPECT_EQ(IsamErrorNr, c.error) << c.what;
    // A refused open must not leave a file block behind in the driver.
    EXPECT_EQ(d->FileBlockPtr, nullptr) << c.what;
  }
  auto d = driver();
  EXPECT_EQ(d->biOpenFileBlock(), 0);
  EXPECT_EQ(d->biDatRecordSize(false), 24);
  EXPECT_EQ(d->biUnLockFileBlock(), 0);  // no net use: nothing to do
  EXPECT_EQ(d->biCloseFileBlock(), 0);
}

TEST_F(IsamDriver, RecordsAndKeysThroughTheBuffers) {
  auto d = driver();
  ASSERT_EQ(d->biCreateFileBlock(), 0);
  ASSERT_EQ(d->biOpenFileBlock(), 0);
  for (const char* text : {"ABC", "XYZ", "DEL"}) {
    const Record r = record(text);
    // The record has to be in the work buffer first: the add writes it from there, and the key is
    // then built from the same text.
    std::memcpy(d->WorkBuffer, &r, sizeof r);
    ASSERT_EQ(d->biAddRec(), 0);
    ASSERT_EQ(d->hbiAddKey(1), 0);
  }
  // The buffer still holds DEL, record 3. The key goes first, because deleting the record resets
  // WorkRefNr to -1.
  ASSERT_EQ(d->hbiDeleteKey(1), 0);
  ASSERT_EQ(d->hbiDeleteRec(), 0);
  EXPECT_EQ(d->WorkRefNr, -1);

  EXPECT_EQ(d->hbiGetRec(2), 0);
  EXPECT_STREQ(static_cast<Record*>(d->WorkBuffer)->text, "XYZ");
  EXPECT_EQ(d->SaveRefNr, 2);
  // A deleted record gives a result and an error number of its own, unlike a read past the end.
  EXPECT_EQ(d->hbiGetRec(3), 1);  // deleted
  EXPECT_EQ(IsamErrorNr, 12289);

  bool found = false;
  IFDKeyStr prefix = "AB";
  EXPECT_EQ(d->biSubKeyExists(1, prefix, found), 0);
  EXPECT_TRUE(found);
  // ABD would sort between ABC and XYZ, so the search lands on a key that does not begin with it.
  prefix = "ABD";
  EXPECT_EQ(d->biSubKeyExists(1, prefix, found), 1);
  EXPECT_FALSE(found);
  EXPECT_EQ(IsamErrorNr, 12292);

  std::int32_t ref = 0;
  // There is nothing before record 1, so a search backwards from 0 finds none.
  EXPECT_FALSE(d->iFindPrevValidRec(ref));
  ref = 3;
  EXPECT_TRUE(d->iFindPrevValidRec(ref));
  EXPECT_EQ(ref, 2);
  ref = 2;
  EXPECT_FALSE(d->iFindNextValidRec(ref));  // 3 is deleted, 4 lies past the end
  std::int32_t head = -1;
  EXPECT_EQ(d->iGetStartingLongInt(9, head), 10070);
  // The error comes back only as the result; the engine's own state still says success.
  EXPECT_TRUE(IsamSuccess);
  EXPECT_EQ(d->biCloseFileBlock(), 0);
}

TEST_F(IsamDriver, AVariableRecordOfNoBytesIsRefused) {
  auto d = driver(100, {});
  d->VarRec = true;
  ASSERT_EQ(d->biCreateFileBlock(), 0);
  ASSERT_EQ(d->biOpenFileBlock(), 0);
  // Brings the file on disk up to date, so that the comparison after the refused add is between
  // settled contents.
  ASSERT_TRUE(IsamFlushFileBlock(d->FileBlockPtr));
  const QByteArray before = readAll(path(u"t.DAT"_s));
  d->ReadWorkLen = 10;
  // WriteWorkLen was not set, so the record has no bytes. The refusal still resets ReadWorkLen
  // from 10 to 65520, but must not touch the file.
  EXPECT_GT(d->biAddRec(), 0);
  EXPECT_EQ(IsamErrorNr, 28743);
  EXPECT_EQ(d->ReadWorkLen, 65520);
  EXPECT_EQ(d->WriteWorkLen, 0);
  EXPECT_EQ(readAll(path(u"t.DAT"_s)), before);
  // 300 bytes are more than one section of 100 can hold.
  d->WriteWorkLen = 300;
  EXPECT_EQ(d->biAddRec(), 0);
  EXPECT_EQ(d->WorkLen, 300);
  EXPECT_EQ(d->biCloseFileBlock(), 0);
  ReleaseVarRecBuffer();
}

// Records what is sent to the windows.
struct SentMessages : WindowServices {
  void sendToAll(unsigned msg, unsigned wParam, qintptr lParam,
                 const QString& text) const override {
    sent.push_back({msg, wParam, lParam, text});
  }
  struct Message {
    unsigned msg;
    unsigned wParam;
    qintptr lParam;
    QString text;
    bool operator==(const Message&) const = default;
  };
  // Mutable because sendToAll is const in the interface but has to record each message.
  mutable std::vector<Message> sent;
};

TEST_F(IsamDriver, ARebuildTellsEveryWindowHowFarItIs) {
  auto d = driver();
  ASSERT_EQ(d->biCreateFileBlock(), 0);
  ASSERT_EQ(d->biOpenFileBlock(), 0);
  for (int i = 1; i <= 1200; ++i) {
    const Record r = record(QByteArray::number(i).constData());
    std::memcpy(d->WorkBuffer, &r, sizeof r);
    ASSERT_EQ(d->biAddRec(), 0);
  }
  // The rebuild works on the files, so the table is closed before it and opened again after it. No
  // key has been added up to here.
  ASSERT_EQ(d->biCloseFileBlock(), 0);
  SentMessages windows;
  // Puts the recorder in place of the window services until the end of the test.
  qy::Hook<WindowServices>::Scope scope(&windows);
  d->ProcReXUser = &qy::isam::rebuildProgressToWindows;
  d->biRebuild();
  ASSERT_TRUE(IsamSuccess) << IsamErrorNr;

  std::vector<SentMessages::Message> expected{{33232, 1, 0, u" Indexaufbau Datei: QYTEST "_s}};
  for (int pass = 0; pass < 2; ++pass) {  // the reorganisation, then key 1
    // Each pass counts from 1 to 499 and then jumps to 1000, which makes 500 messages. With the
    // opening and closing message that is 2 * 500 + 2 = 1002, and their order counts too.
    for (int n = 1; n < 500; ++n) expected.push_back({33232, 2, n, {}});
    expected.push_back({33232, 2, 1000, {}});
  }
  expected.push_back({33232, 3, 0, {}});
  EXPECT_EQ(windows.sent, expected);
  ASSERT_EQ(d->biOpenFileBlock(), 0);
  std::int32_t keys = 0;
  EXPECT_EQ(d->biUsedKeys(keys, 1), 0);
  // Only the rebuild can have made these keys, one for each record.
  EXPECT_EQ(keys, 1200);
}

}  // namespace
}  // namespace qy::test::isam
