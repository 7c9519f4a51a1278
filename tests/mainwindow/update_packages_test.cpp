// The packages of an update beyond the prefixes: the program and beta
// packages with their minimum size, the help package unpacked whole, the
// table files a package replaces moved aside and brought back, the
// progress callback with its stop request, and the zip progress.

#include <QDir>

#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

// Every step of the callback as "<mode> <file>".
struct RecordingCallback {
  // The handler refers to this object, which must outlive the run. It only ever sets the stop flag
  // and never clears it.
  PFortschrittUpdateForm handler() {
    return [this](enumUpdateFormFortschritt mode, const QString& s, bool& abbruch) {
      steps << QStringLiteral("%1 %2").arg(int(mode)).arg(s);
      if (stopAt == mode) abbruch = true;
    };
  }
  QStringList steps;
  // The mode at which a stop is requested; the default of -1 is for runs that go through.
  int stopAt = -1;
};

// Builds the same text as the recorder, so the expectations can name the modes instead of their
// numbers.
QString step(enumUpdateFormFortschritt mode, const QString& file) {
  return QStringLiteral("%1 %2").arg(int(mode)).arg(file);
}

// All calls go into one list, so a test can check their order across the different parts of the
// window.
struct RecordingZipWindow : ZipMessageWindow {
  void setFileText(const QString& text) override { shown << u"file "_s + text; }
  void setStatus(int panel, const QString& text) override { shown << QStringLiteral("status%1 %2").arg(panel).arg(text); }
  void setItemBar(int position) override { shown << QStringLiteral("item %1").arg(position); }
  void setTotalBar(int position) override { shown << QStringLiteral("total %1").arg(position); }
  void setBarMaxima(int max) override { shown << QStringLiteral("maxima %1").arg(max); }
  QStringList shown;
};

class UpdatePackagesTest : public UpdateTest {
 protected:
  // The record must be filled before mark runs, because mark builds the address from the entry's
  // Localname.
  UpdatePackagesTest() { TUpdateCtrl().InitUpdateRec(r); }
  // Marks entry kind for loading from the local server's path.
  void mark(enumUpdate kind, const QByteArray& body) {
    TUpdateRec& e = r.U[kind];
    e.checked = true;
    e.size = 1;
    e.Webname = server.base() + u"/download/"_s + e.Localname;
    server.answer(u"/download/"_s + e.Localname, body);
  }
  bool load(const PFortschrittUpdateForm& callback = {}) { return ctrl.LadeDateien(r, nullptr, nullptr, callback); }

  TUpdateCtrlRec r;
  TUpdateCtrl ctrl;
  RecordingCallback callback;
};

TEST_F(UpdatePackagesTest, ProgramPackagesNeedTheirMinimumSizeAndAskForANewStart) {
  // The name is changed before mark, which uses it for both the address and the server's answer.
  r.U[UProgramm].Localname = u"orvocont.zip"_s;
  // 4000 bytes are enough for the program package, while 2999 are too few for the beta package.
  mark(UProgramm, QByteArray(4000, 'p'));
  mark(UBeta, QByteArray(2999, 'b'));
  // One failed package makes the whole result false, but the program package loaded before it
  // keeps its date and its request for a new start.
  EXPECT_FALSE(load(callback.handler()));
  EXPECT_EQ(upd().UpdLetztUpd_, oDates->Today());
  EXPECT_EQ(upd().UpdLetztUpdBeta, 0);
  EXPECT_TRUE(ctrl.autostart);
  EXPECT_EQ(readAll(file(u"orvocont.zip"_s)).size(), 4000);
  EXPECT_EQ(texts(), QStringList{u"Die Datei konnte nicht geladen werden. (qy6stdupdbeta.zip)\r\n"
                                 u"Nehmen Sie mit der Hotline Kontakt auf."_s});
  // The end of loading is reported for the refused package too; the failure follows as a step of
  // its own. No unpacking step appears, as the program package stays a zip in the data folder.
  EXPECT_EQ(callback.steps,
            QStringList({step(eUpdateFLadeStart, u"orvocont.zip"_s), step(eUpdateFLadeEnde, u"orvocont.zip"_s),
                         step(eUpdateFLadeStart, u"qy6stdupdbeta.zip"_s),
                         step(eUpdateFLadeEnde, u"qy6stdupdbeta.zip"_s),
                         step(eUpdateFLadeNichtOK, u"qy6stdupdbeta.zip"_s)}));
}

TEST_F(UpdatePackagesTest, TheHelpPackageIsUnpackedWholeIntoTheHelpFolder) {
  RecordingZipWindow window;
  // The controller keeps only a pointer, so the window has to live until loading is done.
  ctrl.zipWindow = &window;
  // The folder entry is not counted as a file. The two files hold 18 and 3000 bytes, and 3018 /
  // 1024 is cut to the 2 Kb expected below.
  mark(UHilfe, makeZip({{u"310110018.htm"_s, "<html>Hilfe</html>"},
                        {u"bilder/"_s, {}},
                        {u"bilder/karte.png"_s, QByteArray(3000, 'k')}}));
  ASSERT_TRUE(load(callback.handler()));
  const QString hilfe = r.U[UHilfe].Zielordner;
  EXPECT_EQ(readAll(hilfe + u"310110018.htm"_s), QByteArray("<html>Hilfe</html>"));
  EXPECT_EQ(readAll(hilfe + u"bilder/karte.png"_s), QByteArray(3000, 'k'));
  EXPECT_EQ(upd().UpdLetztHilfe, oDates->Today());
  EXPECT_FALSE(ctrl.autostart);
  // The first two steps are the start and end of loading, so the comparison begins with the
  // unpacking.
  EXPECT_EQ(callback.steps.mid(2), QStringList({step(eUPdateFExpandStart, u"proghilfeqy6.zip"_s),
                                                step(eUpdateFExpandEnde, u"proghilfeqy6.zip"_s)}));
  // The zip window: size and number first, each file, then cleared.
  ASSERT_GE(window.shown.size(), 8);
  EXPECT_EQ(window.shown.mid(0, 6),
            QStringList({u"status0 Total size: 2 Kb"_s, u"total 1"_s, u"maxima 100"_s, u"status1 2 files"_s,
                         u"file 310110018.htm"_s, u"item 1"_s}));
  EXPECT_TRUE(window.shown.contains(u"file bilder/karte.png"_s));
  EXPECT_TRUE(window.shown.contains(u"total 100"_s));
  EXPECT_EQ(window.shown.last(), u"total 1"_s);
}

TEST_F(UpdatePackagesTest, ReplacedTableFilesAreMovedAsideAndBroughtBackWhenThePackageLacksThem) {
  // Works on a copy of the entry and calls the two package steps directly, without the marking and
  // date keeping of LadeDateien.
  TUpdateRec dok = r.U[UDOK];
  dok.Webname = server.base() + u"/download/qy6dokupd-.zip"_s;
  // Writes table, list and index anew, because each unpacking changes which of them are left.
  const auto tables = [&](const QByteArray& db, const QByteArray& csv) {
    writeAll(file(u"qy6dokupd.DB"_s), db);
    writeAll(file(u"qy6dokupd.CSV"_s), csv);
    writeAll(file(u"qy6dokupd.IX"_s), "index");
  };
  const auto unpack = [&](const QList<ZipEntry>& entries) {
    server.answer(u"/download/qy6dokupd-.zip"_s, makeZip(entries));
    // Without this, a step from an earlier package could satisfy or spoil the checks of the next.
    callback.steps.clear();
    qy::UpdateRun run;
    run.OnUpdateFortschritt = callback.handler();
    // Unpacking runs only if loading succeeded, so false can come from either step.
    return oUpdateFkt->LadePaket(dok, 0, nullptr, nullptr, run) && oUpdateFkt->EntpackePaket(dok, run);
  };

  // The package brings a new CSV file: the old table comes back, the index
  // goes.
  tables("alte Tabelle", "alte Liste");
  ASSERT_TRUE(unpack({{u"qy6dokupd.CSV"_s, "neue Liste"}}));
  EXPECT_EQ(readAll(file(u"qy6dokupd.CSV"_s)), QByteArray("neue Liste"));
  EXPECT_EQ(readAll(file(u"qy6dokupd.DB"_s)), QByteArray("alte Tabelle"));
  EXPECT_FALSE(QFile::exists(file(u"qy6dokupd.IX"_s)));
  // The file brought back is reported as not unpacked, while the CSV file the package did contain
  // is not.
  EXPECT_TRUE(callback.steps.contains(step(eUpdateFExpandNichtOK, u"qy6dokupd.DB"_s)));
  EXPECT_FALSE(callback.steps.contains(step(eUpdateFExpandNichtOK, u"qy6dokupd.CSV"_s)));

  // A refused package: both files come back as they were.
  tables("alte Tabelle", "alte Liste");
  // An entry that points out of the target folder refuses the whole package, so the valid CSV file
  // beside it must not replace the old list either.
  EXPECT_FALSE(unpack({{u"qy6dokupd.CSV"_s, "neu"}, {u"../x"_s, "x"}}));
  EXPECT_EQ(readAll(file(u"qy6dokupd.CSV"_s)), QByteArray("alte Liste"));
  EXPECT_EQ(readAll(file(u"qy6dokupd.DB"_s)), QByteArray("alte Tabelle"));

  // A legacy table file comes back under its own name, never as the table
  // of the database.
  QFile::remove(file(u"qy6dokupd.DB"_s));
  writeAll(file(u"qy6dokupd.DAT"_s), "isam");
  ASSERT_TRUE(unpack({{u"qy6dokupd.CSV"_s, "neu"}}));
  EXPECT_EQ(readAll(file(u"qy6dokupd.DAT"_s)), QByteArray("isam"));
  EXPECT_FALSE(QFile::exists(file(u"qy6dokupd.DB"_s)));
}

TEST_F(UpdatePackagesTest, AStopRequestedThroughTheCallbackLoadsNoFurtherPackage) {
  mark(UPrefix, makeZip({{u"ri6vuvavi.dur"_s, "x"}}));
  mark(UHilfe, makeZip({{u"a.htm"_s, "a"}}));
  // The stop comes when the prefix package has arrived but is not yet unpacked. It is neither
  // unpacked nor dated, and the help package is reported as cancelled without having started.
  callback.stopAt = eUpdateFLadeEnde;
  EXPECT_FALSE(load(callback.handler()));
  EXPECT_EQ(callback.steps, QStringList({step(eUpdateFLadeStart, u"qy6prefix-.zip"_s),
                                         step(eUpdateFLadeEnde, u"qy6prefix-.zip"_s),
                                         step(eUpdateFLadeAbbruch, u"proghilfeqy6.zip"_s)}));
  EXPECT_EQ(upd().UpdLetztPrefix, 0);
  EXPECT_EQ(upd().UpdLetztHilfe, 0);
  // A stop is the operator's wish and not a failure, so no message appears.
  EXPECT_TRUE(messages.messages.isEmpty());
  EXPECT_FALSE(QFile::exists(r.U[UHilfe].Zielordner + u"a.htm"_s));
}

}  // namespace
}  // namespace qy::test
