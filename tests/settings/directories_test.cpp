/*
 * Checks how a directory key and its stored value become a usable path. InitExtern loads a list of
 * key and path pairs from the suite data folder into DatVerzeichnisse, and EntferneExtern drops
 * it. FindePrim and Finde let a list entry replace the value passed in, then fix up the result:
 * backslashes turn into slashes, and some keys get a base folder put before a relative path.
 * GetQuilloryPfadDaten determines the suite folder and may store it in the external setup, which
 * the later tests also write directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/paths/data_folder.h"
#include "settings/directories.h"
#include "settings/setups.h"
#include "tests/settings/settings_fixture.h"

namespace {

class Directories : public ::testing::Test {
 protected:
  qy::test::SettingsServices services;

  // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The file is closed
  // on return, so its content is complete before a service reads it.
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // value is a copy because FindePrim works in place: the stored setting goes in and the resolved
  // path comes out. The call must return true even when that path is empty.
  static QString find(const QString& german, const QString& english, QString value) {
    EXPECT_TRUE(oVerzeichnisse->FindePrim(german, english, value));
    return value;
  }
};

TEST_F(Directories, FixUpRulesWithoutList) {
  const QString data = qy::dataFolder();
  struct Case {
    const char* key;
    QString value;
    QString expected;
  };
  // Relative paths land below the data folder for DirExport but below ProgrammPfad for DirWAV and
  // DirEtc. A path that climbs out counts as empty, which leaves DirExport empty and gives
  // DirHotImport its default folder.
  const Case cases[] = {
      {"DirHotImport", "", data + "HotImport/"},
      {"DirHotImport", "Import\\", data + "HotImport/"},
      {"DirHotImport", "Import\\HotImport\\", data + "HotImport/"},
      {"DirHotImport", "C:\\Daten\\Hot\\", "C:/Daten/Hot/"},
      {"DirImport", "HotImport\\", data + "Import/"},
      {"DirExport", "Export\\", data + "Export/"},
      {"DirExport", "/srv/export/", "/srv/export/"},
      {"DirExport", "", ""},
      {"DirWAV", "wav\\", ProgrammPfad + "wav/"},
      {"DirEtc", "etc", ProgrammPfad + "etc"},
      {"DirWAV", "/srv/wav/", "/srv/wav/"},
      {"L3", "liste.txt", "liste.txt"},
      {"ExternADIF2", "extern.adi", "extern.adi"},
      {"ExternADIF4", "extern.adi", data + "extern.adi"},
      {"WebDBserver", "db", "db"},
      {"EXASC512", "", ""},
      {"DirEMailQSL", "qsl@example.org", "qsl@example.org"},
      {"DirExport", "..\\..\\etc\\", ""},
      {"DirHotImport", "../x", data + "HotImport/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(find(QString::fromLatin1(c.key), QString(), c.value), c.expected)
        << c.key << " " << qPrintable(c.value);
}

TEST_F(Directories, ListLookup) {
  const QString data = qy::dataFolder();
  // Set directly, so this test reads no file.
  oVerzeichnisse->DatVerzeichnisse = std::make_unique<QStringList>(QStringList{
      "DirDatenAlt:/srv/alt/", "DirAward:/srv/award/", "DirDiplom:/srv/diplom/",
      "DirLogbook:/srv/logbook/", "dirtemp:/srv/lower/", "DirExport:Ausgabe\\",
      "DirBackup:../../geheim/"});
  struct Case {
    enumVerzeichnisse e;
    QString value;
    QString expected;
  };
  // The DirBackup row shows that the list entry replaces the passed value before the check:
  // /srv/backup/ goes in, the entry climbs out, and the result is empty.
  const Case cases[] = {
      // The colon must follow the key directly, and keys are case-sensitive.
      {eVerzeichnisDaten, "/srv/start/", "/srv/start/"},
      {eVerzeichnisTemp, "", ""},
      // The German key wins over the English one; the English one is found
      // when the German one is missing.
      {eVerzeichnisDiplom, "", "/srv/diplom/"},
      {eVerzeichnisLogbuch, "", "/srv/logbook/"},
      {eVerzeichnisExport, "", data + "Ausgabe/"},
      {eVerzeichnisBackup, "/srv/backup/", ""},
  };
  for (const Case& c : cases) {
    QString value = c.value;
    EXPECT_TRUE(oVerzeichnisse->Finde(c.e, value));
    EXPECT_EQ(value, c.expected) << int(c.e);
  }

  // Index 2 is the DirDiplom entry, after DirDatenAlt and DirAward.
  oVerzeichnisse->DatVerzeichnisse->removeAt(2);
  QString value;
  oVerzeichnisse->Finde(eVerzeichnisDiplom, value);
  EXPECT_EQ(value, QStringLiteral("/srv/award/"));
}

TEST_F(Directories, LoadsTheListOfTheSuiteDataFolder) {
  // The data folder holds no list yet; a load that finds none must leave the pointer null.
  EXPECT_FALSE(oVerzeichnisse->InitExtern());
  EXPECT_EQ(oVerzeichnisse->DatVerzeichnisse, nullptr);

  // The English list, found whatever the case of its name.
  writeFile(qy::dataFolder() + "qyfolder.DAT", "DirData:/srv/data/\r\n");
  ASSERT_TRUE(oVerzeichnisse->InitExtern());
  // This list has no DirDaten, so the English key supplies the path.
  EXPECT_EQ(find("DirDaten", "DirData", ""), QStringLiteral("/srv/data/"));

  // The German list wins; its text is Windows-1252.
  writeFile(qy::dataFolder() + "QYVerzeichnisse.dat",
            "DirDaten:/srv/d\xe4ten/\r\nDirTemp:/tmp/qy/\r\n");
  ASSERT_TRUE(oVerzeichnisse->InitExtern());
  // Both lists now lie in the folder. Byte E4 is "ä" in Windows-1252 and no valid UTF-8 on its
  // own, so this also proves the decoding.
  EXPECT_EQ(find("DirDaten", "DirData", ""), QStringLiteral("/srv/däten/"));
  EXPECT_EQ(find("DirTemp", "", ""), QStringLiteral("/tmp/qy/"));

  // The file stays on disk; only the list in memory goes, and DirTemp falls back to the empty
  // value passed in.
  oVerzeichnisse->EntferneExtern();
  EXPECT_EQ(find("DirTemp", "", ""), QString());
}

TEST_F(Directories, SuiteDataFolderFromTheSettings) {
  QTemporaryDir suite;
  ToSetupExtern* ext = oSetups->getExtern();
  // Stored without a closing slash, which the service must add before it appends a relative path.
  ext->Programme.QuilloryPfadDaten = suite.path();
  writeFile(suite.path() + "/QYVerzeichnisse.dat", "DirTemp:temp\\\n");
  ASSERT_TRUE(oVerzeichnisse->InitExtern());
  EXPECT_EQ(find("DirTemp", "", ""), suite.path() + "/temp/");

  // A stored folder that climbs out is not used.
  ext->Programme.QuilloryPfadDaten = suite.path() + "/../x";
  // The list loaded above is still in memory, so DirTemp is found again; only the base folder of
  // its relative path changes.
  EXPECT_EQ(find("DirTemp", "", ""), qy::dataFolder() + "temp/");
}

TEST_F(Directories, SuiteDataFolderSearch) {
  ToSetupExtern* ext = oSetups->getExtern();
  ext->Programme.QuilloryPfadDaten = QStringLiteral("/srv/suite/");
  // Without a version, a folder already stored is returned and the program folder passed in plays
  // no part.
  EXPECT_EQ(oVerzeichnisse->GetQuilloryPfadDaten("/nowhere", ""), QStringLiteral("/srv/suite/"));

  // With a version the search runs: a program folder that holds a list.
  QTemporaryDir program;
  writeFile(program.path() + "/QYVerzeichnisse.dat", "");
  EXPECT_EQ(oVerzeichnisse->GetQuilloryPfadDaten(program.path(), "6"), program.path() + "/");
  // A search started by a version returns its find but leaves the stored folder alone.
  EXPECT_EQ(ext->Programme.QuilloryPfadDaten, QStringLiteral("/srv/suite/"));

  // The marker of the English edition makes its German list not count.
  writeFile(program.path() + "/qy_e.txt", "");
  // Cleared so that the call without a version has to search; a stored folder would be returned at
  // once.
  ext->Programme.QuilloryPfadDaten.clear();
  EXPECT_EQ(oVerzeichnisse->GetQuilloryPfadDaten(program.path(), ""), qy::dataFolder());
  EXPECT_EQ(ext->Programme.QuilloryPfadDaten, qy::dataFolder());

  // The failed search has just stored the data folder, so it must be cleared again before the
  // English list can be found.
  ext->Programme.QuilloryPfadDaten.clear();
  writeFile(program.path() + "/QYFolder.dat", "");
  EXPECT_EQ(oVerzeichnisse->GetQuilloryPfadDaten(program.path(), ""), program.path() + "/");
  EXPECT_EQ(ext->Programme.QuilloryPfadDaten, program.path() + "/");
}

}  // namespace
