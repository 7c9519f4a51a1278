#include <csignal>

#include "platform/session_signal.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

// Two prefixes and one special call, in the package's column layouts.
const QByteArray prefixLines =
    "DL;DL;;14;28;EU;Fed. Rep. of Germany;DL;JO51AA;3;4;0;0;0;10.0;;51.0;;230;;;1;;0;;;H;J\r\n"
    "OE;OE;;15;28;EU;Austria;OE;JN78;0;0;0;0;0;13.3;;47.3;;206;;+;1;Bem;0;;;H;J\r\n"
    ";ignored\r\n";
const QByteArray specialLines = "4U1VIC;OE;15;28;EU;Austria;JN88;;N;;4U1V\r\n";

class PrefixPackageTest : public UpdateTest {
 protected:
  static QStringList prefixes(enumPrefix kind) {
    TdbPrefix t(kind, eTreiberSQLite);
    QStringList p;
    for (bool ok = t.Erste(0, eDBLimitAll); ok; ok = t.Naechste(false, true)) p << t.Prefix();
    p.sort();
    return p;
  }
  // Serves the information of a new package and the package itself.
  void servePackage(const QList<ZipEntry>& entries) {
    serveInfo("QY6PREFIX-;09.03.2024;250\r\n");
    server.answer(u"/download/qy6prefix-.zip"_s, makeZip(entries));
  }
  bool update() {
    TUpdateCtrlRec r = info();
    return TUpdateCtrl().LadeDateien(r, nullptr, nullptr);
  }

  const bool loaded = loadPrefixFixture();
  const QStringList fixturePrefixes = prefixes(ePrefix);
  const QStringList fixtureSpecials = prefixes(ePrefixSpecial);
};

TEST_F(PrefixPackageTest, APackageReplacesBothTablesAndIsDatedToday) {
  ASSERT_FALSE(fixtureSpecials.isEmpty());
  servePackage({{u"ri6vuvavi.dur"_s, prefixLines}, {u"QY6PREFIXS.CSV"_s, specialLines}, {u"readme.txt"_s, "x"}});
  ASSERT_TRUE(update());
  EXPECT_EQ(prefixes(ePrefix), QStringList({u"DL"_s, u"OE"_s}));
  EXPECT_EQ(prefixes(ePrefixSpecial), QStringList{u"4U1VIC"_s});
  EXPECT_EQ(upd().UpdLetztPrefix, oDates->Today());
  EXPECT_FALSE(QFile::exists(file(u"readme.txt"_s)));

  TdbPrefix p(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(p.FindePrefixPrim(u"OE"_s));
  EXPECT_EQ(p.Country(), u"Austria"_s);
  EXPECT_EQ(p.ADIFNr(), 206);
  EXPECT_TRUE(p.InOff());
  EXPECT_EQ(p.Sel(), u'H');
  EXPECT_FLOAT_EQ(p.GetRecPrefixP().Breite, 47.3f);
  TdbPrefix s(ePrefixSpecial, eTreiberSQLite);
  ASSERT_TRUE(s.FindePrefixPrim(u"4U1VIC"_s));
  EXPECT_EQ(s.WAE(), u"4U1V"_s);
  EXPECT_EQ(s.IstPref(), u'N');

  // The next update moves this package aside; without a special file the
  // special calls stay as they are.
  upd().UpdLetztPrefix = 0;
  servePackage({{u"ri6vuvavi.dur"_s, prefixLines.left(prefixLines.indexOf('\n') + 1)}});
  ASSERT_TRUE(update());
  EXPECT_EQ(prefixes(ePrefix), QStringList{u"DL"_s});
  EXPECT_EQ(prefixes(ePrefixSpecial), QStringList{u"4U1VIC"_s});
  EXPECT_TRUE(QFile::exists(file(u"qy6prefix-.zalt"_s)));
}

TEST_F(PrefixPackageTest, AnEntryThatCouldLeaveTheFolderRefusesThePackage) {
  for (const ZipEntry& bad : {ZipEntry{u"../x"_s, "x"}, ZipEntry{u"sub/../../x"_s, "x"},
                              ZipEntry{u"/tmp/x"_s, "x"}, ZipEntry{u"..\\x"_s, "x"},
                              ZipEntry{u"C:/x"_s, "x"}, ZipEntry{u"link"_s, "/etc/passwd", true}}) {
    messages.messages.clear();
    servePackage({{u"ri6vuvavi.dur"_s, prefixLines}, bad});
    EXPECT_FALSE(update()) << bad.name.toStdString();
    EXPECT_EQ(prefixes(ePrefix), fixturePrefixes) << bad.name.toStdString();
    EXPECT_EQ(upd().UpdLetztPrefix, 0);
    EXPECT_FALSE(QFile::exists(file(u"ri6vuvavi.dur"_s)));
    EXPECT_EQ(texts(), QStringList{u"Die Datei konnte nicht geladen werden. (qy6prefix-.zip)\r\n"
                                   u"Nehmen Sie mit der Hotline Kontakt auf."_s});
  }
}

TEST_F(PrefixPackageTest, FilesThatCannotBeReadWholeLeaveBothTables) {
  const QString dir = data.path() + u"package/"_s;
  QDir().mkpath(dir);
  const auto import = [&](const QByteArray& dur) {
    writeAll(dir + u"RI6VUVAVI.DUR"_s, dur);
    return oUpdateFkt->ImportierePrefixe(dir);
  };
  writeAll(dir + u"qy6prefixs.csv"_s, specialLines);
  // A number that is no number in the last line, a file without a usable
  // line, no file at all.
  EXPECT_FALSE(import(prefixLines + "F;F;;14;27;EU;France;F;JN18;x;0;0;0;0;0;;0;;227;;;1;;0;;;H;J\r\n"));
  EXPECT_FALSE(import(";only;empty\r\n"));
  EXPECT_FALSE(oUpdateFkt->ImportierePrefixe(data.path() + u"nothing/"_s));
  EXPECT_EQ(prefixes(ePrefix), fixturePrefixes);
  EXPECT_EQ(prefixes(ePrefixSpecial), fixtureSpecials);
}

// The end of the session signalled while the prefixes are replaced (at
// the first start before any window, or from the update): the import
// stops, and both tables stay as they were.
TEST_F(PrefixPackageTest, TheEndOfTheSessionStopsTheImportAndLeavesBothTables) {
  const QString dir = data.path() + u"package/"_s;
  QDir().mkpath(dir);
  writeAll(dir + u"ri6vuvavi.dur"_s, prefixLines);
  writeAll(dir + u"qy6prefixs.csv"_s, specialLines);
  const SessionEnd end({});
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(sessionEndAsked());
  EXPECT_FALSE(oUpdateFkt->ImportierePrefixe(dir));
  EXPECT_EQ(prefixes(ePrefix), fixturePrefixes);
  EXPECT_EQ(prefixes(ePrefixSpecial), fixtureSpecials);
}

}  // namespace
}  // namespace qy::test
