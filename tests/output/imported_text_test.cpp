// ADIF files whose text is hard to read right, imported into the DOK
// contest of tests/fixtures/adif/: a UTF-8 file cut inside a character of
// its last record, and one whose lengths count characters and whose values
// hold a "<" and a blank where their lengths read as bytes would end. The
// ADIF written from the log holds each contact's name and QTH as stored,
// a "<" inside a value included, and imports again into the same rows.

#include <QFile>

#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "tests/fixtures/logwindow/imported_rows.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

class ImportedText : public OperatorRoadTest {
 protected:
  // A new log of the DOK contest, open in the log window, with the file's
  // records imported (without the mode, band, date and time checks).
  void importIntoNewLog(const QString& file) {
    if (window_) window_->Free();
    window_ = nullptr;
    const TContestRec rules = dokContest();
    openLogWindow(dokContestType, {}, &rules);
    AdifImportFile reader(module.rec, QChar(dokContestType));
    QStringList left, right;
    reader.LadeListeLinks(file, left, right);
    ASSERT_TRUE(reader.tsadifdatei);
    importAdif(window_->model(), *reader.tsadifdatei, right, false, false);
  }
  QStringList storedRows() const { return importedRows(module.kopf, logNumber); }
};

TEST_F(ImportedText, WrittenAsStoredAndReadBackTheSame) {
  for (const char* name : {"utf8_cut_in_character", "utf8_character_lengths"}) {
    SCOPED_TRACE(name);
    importIntoNewLog(fixturePath(u"adif/"_s + QLatin1StringView(name) + u".adi"_s));
    const QStringList stored = storedRows();
    ASSERT_FALSE(stored.isEmpty());

    presenter.scriptResult(mrNo);
    const QByteArray exported = exportiere(eDruckContest_ADIF, u"log.ADI"_s);
    const rd::Adif adif = rd::readAdif(exported);
    EXPECT_EQ(adif.faults, QStringList());
    QStringList written, storedAsWritten;
    for (const rd::Adif::Record& r : adif.records)
      written << QStringList{rd::Adif::value(r, u"CALL"_s), rd::Adif::value(r, u"NAME"_s),
                             rd::Adif::value(r, u"QTH"_s)}
                     .join(u" | "_s);
    for (const QString& row : stored) {
      const QStringList f = row.split(u" | "_s);
      storedAsWritten << QStringList{f[0], f[8], f[9]}.join(u" | "_s);
    }
    EXPECT_EQ(written, storedAsWritten);

    QFile again(folder.path() + u"again.adi"_s);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write(exported);
    again.close();
    importIntoNewLog(again.fileName());
    EXPECT_EQ(storedRows(), stored) << "read back";
  }
}

}  // namespace
}  // namespace qy::test
