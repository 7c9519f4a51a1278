// ADIF files in the shapes other log books write them, imported through
// the log window's button and dialog into a new log: the stored rows, the
// refused records with their reasons, the records stored with a change,
// the closing message and the totals equal what each file's ".expected"
// beside it in tests/fixtures/adif/ says, and a count of the whole log
// gives the same totals.
//
// The files were written for these tests from the public ADIF description;
// each imports into the same DOK contest (imported_rows.h), whose 24 hours
// begin on 14.03.2026 at 14:00 UTC.

#include <QFile>
#include <numeric>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/text/cp1252.h"
#include "foundation/trace/protokoll.h"
#include "tests/fixtures/logwindow/adif_dialog_answer.h"
#include "tests/fixtures/logwindow/imported_rows.h"
#include "tests/fixtures/logwindow/log_window_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

class AdifGoldenTest : public LogWindowTest {
 protected:
  AdifGoldenTest() { EXPECT_TRUE(loadPrefixFixture()); }

  QStringList storedRows() const { return importedRows(module.kopf, logNumber); }
  QString totals() const {
    const MultiplierState& s = window_->model().multipliers();
    const auto sum = [](const TArrLongint255& a) { return std::accumulate(a.begin(), a.end(), std::int64_t(0)); };
    const std::int64_t qso = sum(s.arrQSO), points = sum(s.arrPunkte), multipliers = sum(s.arrMulties);
    return u"%1 QSO, %2 Punkte, %3 Multis, Score %4"_s.arg(qso).arg(points).arg(multipliers).arg(s.score);
  }
  static QStringList tracedImport() {
    QFile f(protokollPath());
    QStringList lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    const QString prefix = u"ADIF-Import: "_s;
    for (const QString& line : cp1252::decode(f.readAll()).split(u'\n'))
      if (const qsizetype at = line.indexOf(prefix); at >= 0) lines << line.mid(at + prefix.size()).trimmed();
    return lines;
  }

  ScriptedChooser chooser;
};

TEST_F(AdifGoldenTest, FilesOfOtherLogBooks) {
  const char* const files[] = {"contest_logger",  "general_logger",  "adif2",
                               "records_only",    "utf8_bom",        "windows1252",
                               "bom_windows1252", "cut_last_record", "utf8_cut_in_character",
                               "utf8_character_lengths", "utf8_windows1252_appended", "report_exchanges",
                               "notes_between_fields"};
  for (const char* fileName : files) {
    SCOPED_TRACE(fileName);
    const QString name = QString::fromLatin1(fileName);
    const AdifExpected wanted = readAdifExpected(name);
    const TContestRec r = dokContest();
    TContestLogStd& w = openLogWindow(dokContestType, [](TContestKopf& k) {
      k.DatumVon = oDates->DMYtoDate(14, 3, 2026);
      k.DatumBis = oDates->DMYtoDate(15, 3, 2026);
      k.ZeitVon = 14 * 3600;
      k.ZeitBis = 13 * 3600 + 59 * 60;
    }, &r);
    // The trace names the refused records and those stored with a change.
    {
      QFile trace(protokollPath());
      ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
    }
    ProtokollStatus = 0;
    presenter.messages.clear();
    showModal([&] {
      // The name and QTH edits shown: the names and QTHs of the file go
      // into the call memory, where later contacts of a call find them.
      if (!ctl(u"eName"_s)->Visible()) click(ctl(u"btnNameqtha"_s));
      ASSERT_TRUE(ctl(u"eName"_s)->Visible());
      answerAdifImportDialog(chooser, fixturePath(u"adif/"_s + name + u".adi"_s), wanted);
      click(ctl<TvqBitBtn>(u"btnadifimport"_s));
      ASSERT_FALSE(presenter.messages.isEmpty());
      EXPECT_EQ(presenter.messages.last().text.split(u"\r\n"_s), wanted.message);
      EXPECT_EQ(storedRows(), wanted.rows);
      EXPECT_EQ(tracedImport(), wanted.traced);
      EXPECT_EQ(totals(), wanted.totals);
      w.model().countAllAnew();
      EXPECT_EQ(totals(), wanted.totals) << "after a count of the whole log";
      if (name == u"contest_logger")
        saveScreen(&w, u"adif_import_contest_logger"_s);
      click(ctl(u"MenueBeenden"_s));
    });
    window_->Free();
    window_ = nullptr;
  }
}

}  // namespace
}  // namespace qy::test
