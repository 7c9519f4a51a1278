#pragma once
// Legacy ISAM tables in the table layer's tests: the ISAM shell's file
// manager runs, the sample family's table is declared for ISAM, and legacy
// files are made with the shell's own writing code.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <map>

#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/storage/storage_test_support.h"

namespace qy::test {

// The sample table as a legacy table: the auto-key column is an ordinary
// key that allows duplicates there (its records keep their first four bytes
// 0).
inline TableDefinition isamSample(const QString& name = QStringLiteral("QYSAMPLE"),
                                  enumDBKonvertTyp konvert = eTreiberKonvertNo) {
  TableDefinition def = sampleTable(name);
  def.keys[4].dup = true;
  def.konvert = konvert;
  return def;
}

// A record of the sample layout as legacy files hold it.
inline SampleRec legacyRecord(const QString& call, int i) {
  SampleRec r;
  zeroRecord(r);
  setShortText(r.Call, call);
  setShortText(r.Name, QStringLiteral("Name %1").arg(i));
  r.DXCC = i % 300;
  r.Nummer = i + 1;
  for (std::size_t k = 0; k < sizeof r.Rest; ++k) r.Rest[k] = static_cast<unsigned char>(k + i);
  return r;
}

inline QByteArray bytesOf(const SampleRec& r) {
  return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

class LegacyTest : public StorageTest {
 protected:
  IsamShellScope shell;

  // Legacy files of the table name in folder (the test's by default),
  // written by a driver of the shell: one record per call, in this order.
  void makeLegacy(const QString& name, const QStringList& calls, bool net = false,
                  const QString& in = QString()) {
    const TableDefinition def = isamSample(name);
    IFDriver d;
    ASSERT_TRUE(d.Init(&d, QStringLiteral("LEGACY"), (in.isEmpty() ? folder.path() : in) + name,
                       false, net, false, true, sizeof(SampleRec), std::uint16_t(def.keys.size()),
                       nullptr, sizeof(SampleRec), &sampleKey, 0));
    for (int k = 1; k <= def.keys.size(); ++k)
      d.IFDDefineKey(std::uint16_t(k), def.keys[k - 1].len, def.keys[k - 1].dup);
    d.IFDCreateFile();
    for (int i = 0; i < calls.size(); ++i) {
      d.IFDClearWorkBuffer();
      *static_cast<SampleRec*>(d.WorkBuffer) = legacyRecord(calls[i], i);
      d.IFDAddRec();
      ASSERT_EQ(IFDErrorClass, 0) << i;
    }
    ASSERT_TRUE(d.Destroy());
  }

  // The bytes of every file of the folder whose name begins with prefix.
  std::map<QString, QByteArray> files(const QString& prefix, const QString& in = QString()) {
    std::map<QString, QByteArray> found;
    const QDir dir(in.isEmpty() ? folder.path() : in);
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!file.startsWith(prefix)) continue;
      QFile f(dir.filePath(file));
      if (f.open(QIODevice::ReadOnly)) found[file] = f.readAll();
    }
    return found;
  }
};

}  // namespace qy::test
