/*
 * Tests registry values kept in two INI files, one for the user and one for the machine. The
 * fixture points the registry at files in a temporary folder, and the tests plant values there
 * directly, then read and write through S. Reading asks the user's file first and the machine's
 * second, while writing touches the user's file alone. The two paths are state shared beyond a
 * single test, so they are reset afterwards.
 */
#include "foundation/registry/registry_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "foundation/errors.h"
#include "tests/foundation/strings_fixture.h"

namespace qy::test {
namespace {

// The registry in two files of a temporary folder.
class RegistryValues : public StringsTest {
 protected:
  // The body runs after the members below are initialised, so both paths are already filled in.
  RegistryValues() { setRegistryFiles(userFile, machineFile); }
  // Runs before dir is deleted, so the registry is not left pointing into a folder that is gone.
  ~RegistryValues() override { setRegistryFiles(QString(), QString()); }

  // Puts a value straight into a file, as an administrator or another
  // program of the suite would.
  static void put(const QString& file, const QString& group, const QString& name,
                  const QString& value) {
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(name, value);
    settings.endGroup();
    // Forces the value onto disk before the code under test reads the file.
    settings.sync();
  }
  static QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  // Has to stay below dir, whose path it uses while being initialised.
  const QString userFile = dir.path() + u"/user/registry.ini"_s;
  const QString machineFile = dir.path() + u"/machine/registry.ini"_s;
};

TEST_F(RegistryValues, TheUsersValueBeforeTheMachines) {
  // Callers separate keys with backslashes; in the files the same key is a group path with
  // slashes.
  const QString key = u"Software\\Kelmar\\Quillory\\6"_s;
  QString result = u"keep"_s;
  EXPECT_FALSE(S.LeseRegistryStringPrim(key, u"ldwConteste"_s, result));
  EXPECT_EQ(result, u"keep"_s);  // neither file holds the key

  put(machineFile, u"Software/Kelmar/Quillory/6"_s, u"ldwConteste"_s, u"M"_s);
  EXPECT_TRUE(S.LeseRegistryStringPrim(key, u"ldwConteste"_s, result));
  EXPECT_EQ(result, u"M"_s);
  put(userFile, u"Software/Kelmar/Quillory/6"_s, u"ldwConteste"_s, u""_s);
  EXPECT_TRUE(S.LeseRegistryStringPrim(key, u"ldwConteste"_s, result));
  EXPECT_EQ(result, u"M"_s);  // an empty value counts as none
  // QSettings splits an unquoted comma value into a list, so this one shows that the text comes
  // back whole.
  put(userFile, u"Software/Kelmar/Quillory/6"_s, u"ldwConteste"_s, u"U, 2"_s);
  EXPECT_TRUE(S.LeseRegistryStringPrim(key, u"ldwConteste"_s, result));
  EXPECT_EQ(result, u"U, 2"_s);

  // The user's key without the value, and no value at the machine: empty.
  EXPECT_FALSE(S.LeseRegistryStringPrim(key, u"ldwContListe"_s, result));
  // Differs from the first read, where no key existed and "keep" survived: once the key is there,
  // a missing value clears the result.
  EXPECT_TRUE(result.isEmpty());
}

TEST_F(RegistryValues, KeysOfTheProgramsAndTheVersionBefore) {
  put(machineFile, u"Software/Kelmar/Quillory/5"_s, u"a"_s, u"five"_s);
  put(machineFile, u"Software/Kelmar/Quillory/4"_s, u"b"_s, u"four"_s);
  put(machineFile, u"Software/Kelmar/Tessmap/6"_s, u"c"_s, u"atlas"_s);
  put(userFile, u"Software/Kelmar/Tesslabel/5"_s, u"d"_s, u"label"_s);
  put(userFile, u"Software/Andere/5"_s, u"e"_s, u"other"_s);
  // A short program code is turned into a key with the version appended, and a miss is retried one
  // version lower. A whole key path is used as given, so "Software\Andere" does not find the value
  // under its subkey 5.
  const struct {
    const char* prog;
    const char* value;
    bool found;
    const char* result;
  } cases[] = {
      {"QY", "a", true, "five"},  // version 6 falls back to 5
      {"QY", "b", false, ""},     // ... but never to 4
      {"TM", "c", true, "atlas"},
      {"TL", "d", true, "label"},
      {"Software\\Andere\\5", "e", true, "other"},  // the whole key path
      {"Software\\Andere", "e", false, ""},         // no version added, no fallback
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prog);
    // Fresh for each case, so text from the case before cannot pass for a result.
    QString result;
    EXPECT_EQ(S.LeseRegistryString(QString::fromLatin1(c.prog), u"6"_s,
                                   QString::fromLatin1(c.value), result),
              c.found);
    EXPECT_EQ(result, QString::fromLatin1(c.result));
  }
  QString result;
  EXPECT_TRUE(S.LeseRegistryString(u"QY"_s, u"5"_s, u"a"_s, result));
  // The version is converted to a number, so a word throws instead of counting as not found.
  EXPECT_THROW(S.LeseRegistryString(u"QY"_s, u"sechs"_s, u"a"_s, result), ConversionError);
}

TEST_F(RegistryValues, WritesGoToTheUsersFileOnly) {
  put(machineFile, u"Software/Kelmar/Quillory/6"_s, u"Liste"_s, u"machine"_s);
  const QByteArray machineBefore = contents(machineFile);
  // A positive iwert is stored in place of the text, so 7 replaces "ignored"; with 0 or -1 the
  // text is stored.
  const struct {
    const char* wert;
    std::int32_t iwert;
    const char* stored;
  } cases[] = {{"10;20;300;400", 0, "10;20;300;400"}, {"ignored", 7, "7"}, {"text", -1, "text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(S.SchreibeRegistryString(u"QY"_s, u"6"_s, u"ListeQSO"_s,
                                         QString::fromLatin1(c.wert), c.iwert));
    QString result;
    EXPECT_TRUE(S.LeseRegistryString(u"QY"_s, u"6"_s, u"ListeQSO"_s, result));
    EXPECT_EQ(result, QString::fromLatin1(c.stored));
  }
  // With a whole key path the version 6 is not added: the value lands directly under Eigene.
  ASSERT_TRUE(S.SchreibeRegistryString(u"Software\\Kelmar\\Eigene"_s, u"6"_s, u"x"_s, u"y"_s, 0));
  EXPECT_EQ(
      QSettings(userFile, QSettings::IniFormat).value(u"Software/Kelmar/Eigene/x"_s).toString(),
      u"y"_s);
  EXPECT_EQ(contents(machineFile), machineBefore);

  // A user's file that cannot be written: false, and the machine's stays.
  QFile blocker(dir.path() + u"/blocked"_s);
  // A plain file where a folder is needed makes creating registry.ini below it fail, whatever
  // rights the test runs with.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  setRegistryFiles(dir.path() + u"/blocked/registry.ini"_s, machineFile);
  EXPECT_FALSE(S.SchreibeRegistryStringPrim(u"Software\\Kelmar\\Quillory\\6"_s, u"Liste"_s,
                                            u"1;2;3;4"_s, 0));
  EXPECT_EQ(contents(machineFile), machineBefore);
}

// Uses no fixture, because that would redirect the very paths checked here.
TEST(RegistryFiles, LieInTheConfigurationFolders) {
  EXPECT_TRUE(userRegistryFile().endsWith(u"/config/Kelmar/registry.ini"));  // the test's home
  EXPECT_TRUE(machineRegistryFile().endsWith(u"/Kelmar/registry.ini"));
  EXPECT_NE(machineRegistryFile(), userRegistryFile());
}

}  // namespace
}  // namespace qy::test
