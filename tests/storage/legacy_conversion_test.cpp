// The one-time conversion of legacy ISAM files into a new SQLite table.

#include "foundation/progress_window.h"
#include "storage/table/conversion_object.h"
#include "tests/storage/legacy_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Calls in an order other than their key order.
QStringList shuffledCalls(int n) {
  QStringList calls;
  for (int i = 0; i < n; ++i) calls.append(u"C%1"_s.arg((i * 37) % n, 4, 10, QLatin1Char('0')));
  return calls;
}

// What the conversion does besides copying, as the target's mapping and
// the hooks see it.
struct Watch {
  int adds = 0;
  int addsOutsideATransaction = 0;
  int failAt = 0;  // the add that throws, 0 for none
  TdbBase* project = nullptr;
  QList<TdbBase*> projectsSeen;
  QStringList indexCounts;
};
Watch watch;

void watchingFelder(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver* driver) {
  if (!inBuffer) {
    ++watch.adds;
    if (!driver->database()->connection().inTransaction()) ++watch.addsOutsideATransaction;
    // A hard error of the database ends its transaction by itself.
    if (watch.adds == watch.failAt) (void)driver->database()->connection().exec(u"ROLLBACK"_s);
    watch.projectsSeen.append(watch.project);
    if (watch.adds == 1) {
      SqlQuery q(driver->database());
      if (q.prepare(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name=?"_s) &&
          q.bind(SqlBindings{{}, {driver->tableName()}}) && q.open())
        watch.indexCounts.append(SqlQuery::text(q.value(0)));
    }
  }
  sampleFelder(buffer, felder, inBuffer, driver);
}

// Rows that bring their own number: the auto key is the record's Nummer.
void numberedFelder(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver* driver) {
  watchingFelder(buffer, felder, inBuffer, driver);
  if (!inBuffer)
    felder->SetWert(u"autore"_s, QString::number(static_cast<SampleRec*>(buffer)->Nummer));
}

class RecordingProject : public ConversionObject {
 public:
  void setIsamProject(TdbBase* object) override { watch.project = object; }
};

struct ProgressLog {
  QStringList lines;
};
ProgressLog progress;

class RecordingWindow : public ProgressWindow {
 public:
  bool Execute() override {
    progress.lines.append(u"shown"_s);
    return true;
  }
  void UpdateAnzeige(const QString& zeile, int pos, bool&, int max) override {
    progress.lines.append(u"%1 %2 %3"_s.arg(zeile).arg(pos).arg(max));
  }
};

class RecordingWindows : public ProgressWindows {
 public:
  std::unique_ptr<ProgressWindow> Init(const ProgressSetup& s) const override {
    progress.lines.append(u"%1|%2|%3|%4|%5|%6"_s.arg(s.Caption, s.Zeile)
                              .arg(s.Progressmax)
                              .arg(s.MitAbbruch)
                              .arg(s.modal)
                              .arg(s.mitgrafik));
    return std::make_unique<RecordingWindow>();
  }
};

class LegacyConversion : public LegacyTest {
 protected:
  LegacyConversion() {
    watch = Watch{};
    progress = ProgressLog{};
  }
  TableDefinition target(const QString& name, enumDBKonvertTyp konvert = eTreiberKonvertStd) {
    TableDefinition def = isamSample(name, konvert);
    def.zuordnen = &watchingFelder;
    return def;
  }
  // The records of the table in the order of its rows, without the row
  // number in their first four bytes.
  static QList<QByteArray> rows(TdbSample& t) {
    QList<QByteArray> found;
    for (bool ok = t.Erste(5, eDBLimitAll); ok; ok = t.Naechste(false, true))
      found.append(bytesOf(t.SampleRec_).mid(4));
    return found;
  }
  // The legacy records of calls in key order.
  static QList<QByteArray> inKeyOrder(const QStringList& calls) {
    QStringList sorted = calls;
    sorted.sort();
    QList<QByteArray> records;
    for (const QString& call : sorted)
      records.append(bytesOf(legacyRecord(call, int(calls.indexOf(call)))).mid(4));
    return records;
  }
  QString old() const { return folder.path() + u"QYOLD/"_s; }

  RecordingProject projectHolder;
  Hook<ConversionObject>::Scope holder{&projectHolder};
  RecordingWindows windows;
  Hook<ProgressWindows>::Scope windowScope{&windows};
};

TEST_F(LegacyConversion, EveryRecordArrivesInKeyOrderAndTheOldFilesMoveAside) {
  for (bool net : {false, true}) {
    SCOPED_TRACE(net ? "with a dialog file" : "without a dialog file");
    const QString name = net ? u"QYNET"_s : u"QYLOCAL"_s;
    const QStringList calls = shuffledCalls(30);
    makeLegacy(name, calls, net);
    const auto before = files(name);
    EXPECT_EQ(before.count(name + u".DIA"_s), net ? 1u : 0u);

    watch.projectsSeen.clear();
    ToDatSample binder(target(name), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 1);
    EXPECT_EQ(rows(t), inKeyOrder(calls));
    EXPECT_TRUE(files(name).empty());
    EXPECT_EQ(files(name, old()), before);
    EXPECT_TRUE(errors().isEmpty());
    // During the copy the record object was the project holder's.
    EXPECT_EQ(watch.projectsSeen, QList<TdbBase*>(calls.size(), &t));
    EXPECT_EQ(watch.project, nullptr);
  }
}

TEST_F(LegacyConversion, NothingIsConvertedWhenNotWantedOrNotThere) {
  {
    ToDatSample binder(target(u"QYNONE"_s, eTreiberKonvertImmer), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 2);
    t.set(u"KEPT"_s);
    ASSERT_TRUE(t.Add());
  }
  {
    // Always converting, but there is no old file: nothing is emptied.
    ToDatSample binder(target(u"QYNONE"_s, eTreiberKonvertImmer), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 2);
    EXPECT_EQ(t.UsedRecs(), 1);
  }
  makeLegacy(u"QYNOT"_s, shuffledCalls(5));
  const auto before = files(u"QYNOT"_s);
  {
    ToDatSample binder(target(u"QYNOT"_s), folder.path());
    binder.nichtkonvertieren = true;
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 0);
    EXPECT_EQ(t.UsedRecs(), 0);
    t.set(u"KEPT"_s);
    ASSERT_TRUE(t.Add());
  }
  {
    // The new table has rows already.
    ToDatSample binder(target(u"QYNOT"_s), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 0);
    EXPECT_EQ(t.UsedRecs(), 1);
  }
  EXPECT_EQ(files(u"QYNOT"_s), before);
}

TEST_F(LegacyConversion, TheFifthIotaFileIsTakenForTheSixth) {
  const QStringList calls = shuffledCalls(10);
  makeLegacy(u"QY5IOTA"_s, calls);
  const QByteArray data = files(u"QY5IOTA"_s)[u"QY5IOTA.DAT"_s];
  ToDatSample binder(target(u"QY6IOTA"_s), folder.path());
  TdbSample t(binder);
  EXPECT_EQ(t.wurdeKonvertiert(), 1);
  EXPECT_EQ(rows(t), inKeyOrder(calls));
  EXPECT_EQ(files(u"QY6IOTA"_s, old())[u"QY6IOTA.DAT"_s], data);
  EXPECT_EQ(files(u"QY5IOTA"_s).count(u"QY5IOTA.IX"_s), 1u);  // the index keeps its name
}

TEST_F(LegacyConversion, ALongCopyShowsItsProgressInOneTransaction) {
  for (int n : {100, 101}) {
    const QString name = u"QYP%1"_s.arg(n);
    makeLegacy(name, shuffledCalls(n));
    progress.lines.clear();
    watch = Watch{};
    ToDatSample binder(target(name), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.UsedRecs(), n);
    EXPECT_EQ(watch.adds, n);
    EXPECT_EQ(watch.addsOutsideATransaction, 0) << n;
    EXPECT_FALSE(t.getDB()->sqlite()->database()->connection().inTransaction()) << n;
  }
  EXPECT_EQ(progress.lines, (QStringList{u"Konvertiere QYP101|QYP101|5000|0|0|0"_s, u"shown"_s,
                                         u"QYP101 (100) 100 0"_s}));
}

TEST_F(LegacyConversion, WithAutoKeysTheIndexesAreBuiltAfterTheCopy) {
  makeLegacy(u"QYAUTO"_s, shuffledCalls(20));
  TableDefinition def = target(u"QYAUTO"_s, eTreiberKonvertAutokey);
  def.zuordnen = &numberedFelder;
  ToDatSample binder(def, folder.path());
  TdbSample t(binder);
  EXPECT_EQ(t.wurdeKonvertiert(), 1);
  EXPECT_EQ(watch.indexCounts, QStringList{u"0"_s});
  SqlQuery q(t.driver()->database());
  ASSERT_TRUE(q.prepare(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND "
                        u"tbl_name='QYAUTO'"_s) &&
              q.bind({}) && q.open());
  EXPECT_EQ(SqlQuery::text(q.value(0)), u"5"_s);  // four keys and the row id's
  EXPECT_EQ(t.UsedRecs(), 20);
  EXPECT_TRUE(t.Finde(u"5"_s, 5, true, eDBLimit1));  // the legacy number is the row's
  EXPECT_EQ(t.SampleRec_.Nummer, 5);
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(LegacyConversion, DamagedFilesAreConvertedFromARebuiltCopyAndNeverWritten) {
  const struct {
    const char* what;
    std::function<void(const QString& base)> damage;
  } cases[] = {
      {"left open (DataStatus 1)",
       [](const QString& base) {
         QFile f(base + u".DAT"_s);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(20));
         f.write("\x01", 1);
       }},
      {"without its index", [](const QString& base) { QFile::remove(base + u".IX"_s); }},
      {"with a damaged index page",
       [](const QString& base) {
         // Page 1 of key 1 lies behind block 0 (the key headers, 8214 bytes).
         QFile f(base + u".IX"_s);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(8214));
         f.write("\xFF\xFF", 2);
       }},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = u"QYBAD%1"_s.arg(++i);
    const QStringList calls = shuffledCalls(200);
    makeLegacy(name, calls);
    c.damage(folder.path() + name);
    const auto before = files(name);
    ToDatSample binder(target(name), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 1);
    EXPECT_EQ(rows(t), inKeyOrder(calls));
    EXPECT_EQ(files(name, old()), before);
  }
  EXPECT_TRUE(errors().isEmpty());
}

// One byte of the data header changed in each field. A header that does not
// fit its file is not trusted: the table converts from a copy rebuilt as
// the table declares its records, or, when its records are of another
// length, is reported and keeps its files. The files are never written or
// grown, and the other tables convert.
TEST_F(LegacyConversion, AHeaderByteChangedInAnyFieldIsNeverTrusted) {
  const struct {
    const char* field;
    int offset;  // of the changed byte
    char value;
    bool converted;
  } cases[] = {
      {"FirstFree", 1, '\x00', true},          // -1 becomes another number: no slot is reused
      {"FreeCount", 7, '\x80', true},          // a negative count
      {"FreeCount", 5, '\x01', true},          // more free slots than records
      {"HighestNr", 10, '\x01', true},         // past the end of the file
      {"SlotLen", 12, char(0xD8 + 1), true},   // longer slots than the file holds
      {"SlotLen", 12, char(0xD8 - 1), false},  // shorter slots than the table's records
      {"NrOfKeys", 16, '\x03', true},
      {"DataStatus", 20, '\x01', true},
  };
  const QStringList calls = shuffledCalls(200);
  makeLegacy(u"QYSOUND"_s, calls);
  QStringList reported;
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const QString name = u"QYHEAD%1"_s.arg(++i);
    makeLegacy(name, calls);
    {
      QFile f(folder.path() + name + u".DAT"_s);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(c.offset));
      f.write(&c.value, 1);
    }
    const auto before = files(name);
    ToDatSample binder(target(name), folder.path());
    TdbSample t(binder);
    if (c.converted) {
      EXPECT_EQ(t.wurdeKonvertiert(), 1);
      EXPECT_EQ(rows(t), inKeyOrder(calls));
      EXPECT_EQ(files(name, old()), before);
    } else {
      EXPECT_EQ(t.wurdeKonvertiert(), 0);
      EXPECT_EQ(t.UsedRecs(), 0);
      EXPECT_EQ(files(name), before);
      reported << name + u" Die alten Daten konnten nicht übernommen werden."_s;
    }
  }
  EXPECT_EQ(errors(), reported);
  ToDatSample binder(target(u"QYSOUND"_s), folder.path());
  TdbSample t(binder);
  EXPECT_EQ(t.wurdeKonvertiert(), 1);
  EXPECT_EQ(rows(t), inKeyOrder(calls));
}

TEST_F(LegacyConversion, ACopyThatFailsMidwayKeepsNothingAndRunsAgainLater) {
  const QStringList calls = shuffledCalls(200);
  makeLegacy(u"QYFAIL"_s, calls);
  const auto before = files(u"QYFAIL"_s);
  watch.failAt = 50;
  {
    ToDatSample binder(target(u"QYFAIL"_s), folder.path());
    TdbSample t(binder);
    EXPECT_EQ(t.wurdeKonvertiert(), 0);
    EXPECT_EQ(t.UsedRecs(), 0);
  }
  EXPECT_EQ(files(u"QYFAIL"_s), before);
  EXPECT_EQ(errors(), QStringList{u"QYFAIL Die alten Daten konnten nicht übernommen werden."_s});
  EXPECT_EQ(watch.project, nullptr);

  watch.failAt = 0;
  ToDatSample binder(target(u"QYFAIL"_s), folder.path());
  TdbSample t(binder);
  EXPECT_EQ(t.wurdeKonvertiert(), 1);
  EXPECT_EQ(rows(t), inKeyOrder(calls));
}

TEST_F(LegacyConversion, AnEarlierBackupIsKept) {
  ASSERT_TRUE(QDir().mkpath(old()));
  ASSERT_TRUE(folder.write(u"QYOLD/QYTWICE.DAT"_s, "earlier"));
  makeLegacy(u"QYTWICE"_s, shuffledCalls(3));
  const auto before = files(u"QYTWICE"_s);
  ToDatSample binder(target(u"QYTWICE"_s), folder.path());
  TdbSample t(binder);
  EXPECT_EQ(t.wurdeKonvertiert(), 1);
  const auto moved = files(u"QYTWICE"_s, old());
  EXPECT_EQ(moved.at(u"QYTWICE.DAT"_s), "earlier");
  EXPECT_EQ(moved.at(u"QYTWICE_1.DAT"_s), before.at(u"QYTWICE.DAT"_s));
  EXPECT_EQ(moved.at(u"QYTWICE_1.IX"_s), before.at(u"QYTWICE.IX"_s));
}

}  // namespace
}  // namespace qy::test
