// A digital-mode program's ADIF file (FT8 and FT4 contacts with their
// squares and signal reports) imported into the machine-mode category of
// the IARU 50/70 MHz contest, whose exchange is the square alone: each
// contact stores its square once, in the shape a typed contact has, and
// every file written from the log holds it once. The stored rows are
// those of tests/fixtures/adif/digital_squares.expected; the ADIF written
// from the log imports again into the same rows.

#include <QFile>

#include "contest/log/cont_log_alle.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "tests/fixtures/logwindow/imported_rows.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

// The contest's category "50MHz SO-MGM".
constexpr char16_t iaruContestType = 17;
constexpr std::uint8_t machineModeCategory = 4;

class ImportedSquares : public OperatorRoadTest {
 protected:
  // A new log of the category, open in the log window.
  void openMachineModeLog() {
    openLogWindow(iaruContestType, [](TContestKopf& k) { k.Teilnahmeart = machineModeCategory; });
  }
  // The file's records through the import of the open log window, with the
  // mode and band tests on.
  void import(const QString& file) {
    AdifImportFile reader(module.rec, QChar(iaruContestType));
    QStringList left, right;
    reader.LadeListeLinks(file, left, right);
    ASSERT_TRUE(reader.tsadifdatei);
    importAdif(window_->model(), *reader.tsadifdatei, right, true, false);
  }
  // The stored contacts in the order they were made, each as "call | date
  // | time | mode | sent exchange | received exchange | square".
  QStringList storedRows() const {
    return contactRows(module.kopf, logNumber, [](const TdbContest& t) {
      return QStringList{t.clCALL(), oDates->DateToDateString(t.clDatum(), u"dd.mm.yyyy"_s),
                         oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s), t.clMode(), t.clRSTs(), t.clRSTr(),
                         t.clLOC()};
    });
  }
  static QStringList expectedRows(const QString& name) {
    QFile file(fixturePath(u"adif/"_s + name + u".expected"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
      if (line.startsWith(u"row: "_s)) rows << line.mid(5);
    return rows;
  }
};

TEST_F(ImportedSquares, StoredOnceAsTypedAndWrittenOnce) {
  // A contact typed into the entry stores its report and square.
  openMachineModeLog();
  ContestLogModel& typed = window_->model();
  typed.setText(Control::eCall, u"DL2XYZ"_s);
  typed.setText(Control::eRSTr1, u"-01"_s);
  typed.setText(Control::eRSTr2, u"JO31"_s);
  typed.TimerCallChangeTimer();
  ASSERT_TRUE(typed.btnSpeichernaClick(false));
  ASSERT_EQ(storedRows().size(), 1);
  EXPECT_TRUE(storedRows()[0].endsWith(u" | -01JO62 | -01JO31 | JO31"_s)) << storedRows()[0].toStdString();
  window_->Free();
  window_ = nullptr;

  // The file's contacts in the same shape.
  openMachineModeLog();
  import(fixturePath(u"adif/digital_squares.adi"_s));
  const QStringList wanted = expectedRows(u"digital_squares"_s);
  ASSERT_EQ(wanted.size(), 5);
  EXPECT_EQ(storedRows(), wanted);

  // The ADIF written from the log: the received exchange as stored, the
  // square in its own field, and read back into a new log the same rows.
  presenter.scriptResult(mrNo);
  const QByteArray exported = exportiere(eDruckContest_ADIF, u"log.ADI"_s);
  const rd::Adif adif = rd::readAdif(exported);
  EXPECT_EQ(adif.faults, QStringList());
  QStringList adifRows;
  for (const rd::Adif::Record& r : adif.records)
    adifRows << rd::Adif::value(r, u"CALL"_s) + u' ' + rd::Adif::value(r, u"RST_RCVD"_s) + u' ' +
                    rd::Adif::value(r, u"GRIDSQUARE"_s);
  QStringList storedAsWritten;
  for (const QString& row : storedRows()) {
    const QStringList f = row.split(u" | "_s);
    storedAsWritten << f[0] + u' ' + f[5] + u' ' + f[6];
  }
  EXPECT_EQ(adifRows, storedAsWritten);

  // Every file names each contact's square once where it gives the
  // received exchange.
  const QByteArray cabrillo = exportiere(eDruckContest_Cabrillo, u"log.CBR"_s);
  const QByteArray csv = exportiere(eDruckContest_CSV, u"log.CSV"_s);
  const QByteArray edi = exportiere(eDruckContest_EDI, u"log.EDI"_s);
  for (const QString& row : storedRows()) {
    const QString square = row.section(u" | "_s, 6, 6);
    const QString twice = square + u'/' + square;
    for (const auto& [format, bytes] : {std::pair{"ADIF", exported}, std::pair{"Cabrillo", cabrillo},
                                        std::pair{"CSV", csv}, std::pair{"EDI", edi}})
      EXPECT_FALSE(cp1252::decode(bytes).contains(twice)) << format << ": " << twice.toStdString();
  }

  window_->Free();
  window_ = nullptr;
  QFile again(folder.path() + u"again.adi"_s);
  ASSERT_TRUE(again.open(QIODevice::WriteOnly));
  again.write(exported);
  again.close();
  openMachineModeLog();
  import(again.fileName());
  EXPECT_EQ(storedRows(), wanted) << "read back";
}

}  // namespace
}  // namespace qy::test
