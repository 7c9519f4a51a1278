// Files of other contest loggers imported through the log window's button
// and dialog, then written to the organisers' files and read back: the
// VHF contest logger's (Windows-1252, CR LF, "<EOR>" in mixed case,
// four-digit TIME_ON, kHz and MHz frequencies, serial and locator in one
// STX_STRING and SRX_STRING, records without GRIDSQUARE, a locator that is
// none) into a 2 m log of serial numbers and locators, and an HF logger's
// file of kHz frequencies into a DOK contest. Each stored contact has the
// shape a typed one has (the stored rows of the file's ".expected"), the
// closing message names what was refused or stored with a change, every
// file written from the log holds the stored contacts, and the score is
// the one the contest's rules give the file's contacts.

#include <QRegularExpression>

#include "contest/log/cont_log_alle.h"
#include "tests/fixtures/contest_rescore.h"
#include "tests/fixtures/file_contacts.h"
#include "tests/fixtures/logwindow/adif_dialog_answer.h"
#include "tests/fixtures/logwindow/imported_rows.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;
using desktop::Contact;
using desktop::ContestRules;

// The IARU Region 1 contest on 2 m: a serial number and the locator, the
// distance the points.
constexpr char16_t vhfContestType = 18;
// The Brisvale contest: a serial and a member number.
constexpr char16_t brisvaleContestType = 102;

// A stored contact as the ".expected" rows write it.
struct Row {
  QString call, date, time, band, mhz, mode, sent, received, locator, km, points, name;
  static Row of(const QString& line) {
    const QStringList f = line.split(u" | "_s);
    return {f.value(0), f.value(1), f.value(2), f.value(3), f.value(4),  f.value(5),
            f.value(6), f.value(7), f.value(8), f.value(9), f.value(10), f.value(11)};
  }
  // A part of the received exchange (1: the report).
  QString receivedPart(int n) const {
    QString p[5];
    TContLogAlle::ZerlegeRST(received, p[1], p[2], p[3], p[4]);
    return p[n].trimmed();
  }
  // An exchange as the report and the rest, as the files write it apart.
  static QStringList words(const QString& exchange) {
    QStringList w{exchange.left(3).trimmed()};
    if (exchange.size() > 3) w << exchange.mid(3);
    return w;
  }
  QStringList sentWords() const { return words(sent); }
  QStringList receivedWords() const { return words(received); }
};

class OtherLoggersFiles : public OperatorRoadTest {
 protected:
  // The log's contacts in the order they were made, each as "call | date
  // | time | band | MHz | mode | sent exchange | received exchange |
  // locator | km | points | name".
  QStringList storedRows() const {
    return contactRows(module.kopf, logNumber, [](const TdbContest& t) {
      return QStringList{t.clCALL(), oDates->DateToDateString(t.clDatum(), u"dd.mm.yyyy"_s),
                         oDates->TimeToTimeString(t.clZeit(), u"hh:mm"_s),
                         oBaender->Code2BandName(t.clBandcode(), true).trimmed(), QString::number(t.clfreq(), 'f', 4),
                         t.clMode(), t.clRSTs(), t.clRSTr(), t.clLOC(), QString::number(t.clkm()),
                         QString::number(t.clPkt()), t.clName()};
    });
  }

  // The file imported through the log window's button and dialog, with
  // the checks its ".expected" names: the closing message and the stored
  // rows as it says.
  void importThroughTheWindow(const QString& name) {
    const AdifExpected wanted = readAdifExpected(name);
    showModal([&] {
      answerAdifImportDialog(chooser, fixturePath(u"adif/"_s + name + u".adi"_s), wanted);
      click(ctl<TvqBitBtn>(u"btnadifimport"_s));
      ASSERT_FALSE(presenter.messages.isEmpty());
      EXPECT_EQ(presenter.messages.last().text.split(u"\r\n"_s), wanted.message);
      saveScreen(window_, u"other_loggers_"_s + name);
      click(ctl(u"MenueBeenden"_s));
    });
    EXPECT_EQ(storedRows(), wanted.rows);
  }

  // The files written from the log, read back: each holds every stored
  // contact with its band or frequency, its exchanges, locator and points
  // where the format has them, and claims the window's score.
  void expectWrittenAsStored(std::int64_t score) {
    QList<Row> rows;
    for (const QString& line : storedRows()) rows << Row::of(line);
    // Each record of a file beside the stored contact it writes.
    const auto eachWritten = [&rows](const auto& records, const auto& check) {
      ASSERT_EQ(records.size(), rows.size());
      for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].call.toStdString());
        check(records[i], rows[i]);
      }
    };

    // ADIF, the reports apart from the exchange.
    presenter.scriptResult(mrYes);
    const rd::Adif adif = rd::readAdif(exportiere(eDruckContest_ADIF, u"log.ADI"_s));
    EXPECT_EQ(adif.faults, QStringList());
    eachWritten(adif.records, [](const rd::Adif::Record& r, const Row& s) {
      const auto value = [&r](const char16_t* tag) { return rd::Adif::value(r, QString::fromUtf16(tag)); };
      EXPECT_EQ(QStringList({value(u"CALL"), value(u"BAND"), value(u"FREQ"), value(u"GRIDSQUARE"), value(u"PTS")}),
                QStringList({s.call, s.band, s.mhz, s.locator, s.points}));
      const QString exchange = value(u"SRX_STRING").isEmpty() ? value(u"SRX") : value(u"SRX_STRING");
      QStringList written{value(u"RST_RCVD").trimmed()};
      if (!exchange.isEmpty()) written << exchange;
      EXPECT_EQ(written, s.receivedWords());
    });

    // Cabrillo: the received half of each QSO line is the call, the report
    // and the exchange's parts, "-" for an empty one.
    const rd::Cabrillo cabrillo = rd::readCabrillo(exportiere(eDruckContest_Cabrillo, u"log.CBR"_s));
    EXPECT_EQ(cabrillo.faults, QStringList());
    const auto withoutEmptyEnd = [](QStringList parts) {
      while (parts.size() > 1 && parts.last() == u"-") parts.removeLast();
      return parts;
    };
    eachWritten(cabrillo.qsos, [&](const QStringList& q, const Row& s) {
      QStringList parts{s.receivedPart(1)};
      for (int n = 2; n <= 4; ++n) parts << (s.receivedPart(n).isEmpty() ? u"-"_s : s.receivedPart(n));
      EXPECT_EQ(withoutEmptyEnd(q.mid(q.indexOf(s.call) + 1)), withoutEmptyEnd(parts)) << q.join(u' ').toStdString();
    });
    EXPECT_EQ(cabrillo.tag(u"CLAIMED-SCORE"_s).toLongLong(), score);

    // EDI: the received number, the locator and the points the log counts
    // for the contact, which add up to the points the head claims.
    const rd::Edi edi = rd::readEdi(exportiere(eDruckContest_EDI, u"log.EDI"_s));
    EXPECT_EQ(edi.faults, QStringList());
    eachWritten(edi.records, [](const QStringList& r, const Row& s) {
      EXPECT_EQ(QStringList({r.value(2), r.value(7), r.value(9), r.value(10)}),
                QStringList({s.call, s.receivedPart(2), s.locator, s.points}));
    });
    EXPECT_EQ(edi.pointSum(), edi.head.value(u"CQSOP"_s).toLongLong());

    // CSV: a head of column names over a line a contact, the points last.
    QList<QStringList> csv = rd::readCsv(exportiere(eDruckContest_CSV, u"log.CSV"_s));
    ASSERT_FALSE(csv.isEmpty());
    QStringList head;
    for (const QString& caption : csv.takeFirst()) head << caption.trimmed();
    eachWritten(csv, [&head](const QStringList& r, const Row& s) {
      const auto column = [&](const char16_t* caption) { return r.value(head.indexOf(QString::fromUtf16(caption))); };
      EXPECT_EQ(column(u"CALL").trimmed(), s.call);
      EXPECT_EQ(rd::words(column(u"SENT")), s.sentWords());
      EXPECT_EQ(rd::words(column(u"RCVD")), s.receivedWords());
      EXPECT_EQ(r.last().trimmed(), s.points);
    });
  }

  // The points of each stored contact and the window's score are those
  // the contest's rules give the file's contacts.
  void expectRescored(const QString& name, const ContestRules& rules,
                      const QString& exchangeTag = u"SRX_STRING"_s) const {
    const desktop::Rescore wanted = desktop::rescore(desktop::fileContacts(name, exchangeTag), rules);
    QList<long long> points;
    for (const QString& line : storedRows()) points << Row::of(line).points.toLongLong();
    EXPECT_EQ(points, wanted.points);
    EXPECT_EQ(windowScore(), wanted.score);
  }
  std::int64_t windowScore() const { return window_->model().multipliers().score; }

  // A VHF logger's file imported into a 2 m log of serial numbers and
  // locators: each contact scores the distance from the own locator,
  // nothing without a valid one, and every file written holds it as
  // stored.
  void importIntoA2mLog(const QString& name) {
    openLogWindow(vhfContestType);
    importThroughTheWindow(name);
    ContestRules rules = desktop::iaruVhfRules(u"JO62QM"_s);
    rules.points = [](const Contact& c) {
      static const QRegularExpression locator(u"^[A-R]{2}[0-9]{2}[A-X]{2}$"_s);
      return locator.match(c.exchange).hasMatch() ? desktop::locatorDistanceKm(u"JO62QM"_s, c.exchange) : 0LL;
    };
    expectRescored(name, rules);
    expectWrittenAsStored(windowScore());
  }
};

TEST_F(OtherLoggersFiles, VhfContestLogger) {
  importIntoA2mLog(u"vhf_contest_logger"_s);

  // A contact typed into the entry is stored in the same shape as the
  // file's first.
  const Row first = Row::of(readAdifExpected(u"vhf_contest_logger"_s).rows.value(0));
  window_->Free();
  window_ = nullptr;
  openLogWindow(vhfContestType);
  ContestLogModel& typed = window_->model();
  typed.setText(Control::eCall, first.call);
  typed.setText(Control::eFreq, first.mhz);
  typed.setText(Control::eRSTr1, first.receivedPart(1));
  typed.setText(Control::eRSTr2, first.receivedPart(2));
  typed.setText(Control::eRSTr3, first.receivedPart(3));
  typed.TimerCallChangeTimer();
  ASSERT_TRUE(typed.btnSpeichernaClick(false));
  ASSERT_EQ(storedRows().size(), 1);
  const Row stored = Row::of(storedRows()[0]);
  const auto typedShape = [](const Row& r) {
    return QStringList{r.band, r.mhz, r.mode, r.received, r.locator, r.km, r.points};
  };
  EXPECT_EQ(typedShape(stored), typedShape(first));
  EXPECT_EQ(stored.sent.left(3) + stored.sent.section(u'/', 1), first.sent.left(3) + first.sent.section(u'/', 1))
      << "the sent report and locator";
}

// A portable microwave station's logger writes locators of eight and ten
// characters, in GRIDSQUARE and after the serial in SRX_STRING, and a word
// more after the locator: each contact is stored with the locator's first
// six characters and scores their distance; the closing message names
// each locator cut and each word left over.
TEST_F(OtherLoggersFiles, LongLocators) { importIntoA2mLog(u"long_locators"_s); }

// A VHF logger's file whose values are not all what their fields say: a
// serial number takes digits, a locator part a locator, a report a report;
// a second CALL and the station's own locator elsewhere are not taken. The
// contacts are stored with what the log can hold, and score as the
// contest's rules give them; the closing message names each value left out.
TEST_F(OtherLoggersFiles, ValuesThatAreNotWhatTheirFieldsSay) { importIntoA2mLog(u"odd_values"_s); }

// A VHF logger's file that gives the exchange's parts in other fields
// than the report's: the serial after the report in RST_RCVD, the locator
// in SRX_STRING alone beside a report holding more ("599NN"), a GRIDSQUARE
// of four characters, which the log's locators of six are not, and one
// that says otherwise than SRX_STRING. Each part is stored from where it
// fits, and scores as the contest's rules give it; the closing message
// names each value not taken.
TEST_F(OtherLoggersFiles, ExchangePartsInEveryField) { importIntoA2mLog(u"vhf_reports"_s); }

// A web log service's file and a field logger's, each imported into a log
// of the Brisvale contest (a serial number and a member number, each
// member number a multiplier on its band): a member number equal to the
// serial is stored as the member number, in SRX_STRING and in the field
// logger's own field, which the operator drags onto SRX_STRING; the names
// the files count in characters are stored whole. The files written from
// the log hold each contact as stored, and the score is the one the
// contest's rules give the files' contacts.
TEST_F(OtherLoggersFiles, MemberNumbersEqualToTheSerial) {
  const std::pair<QString, QString> files[] = {{u"web_log_service"_s, u"SRX_STRING"_s},
                                               {u"field_logger"_s, u"APP_FIELDLOG_MEMBER"_s}};
  for (const auto& [name, exchangeTag] : files) {
    SCOPED_TRACE(name.toStdString());
    openLogWindow(brisvaleContestType);
    importThroughTheWindow(name);
    expectRescored(name, desktop::brisvaleRules(), exchangeTag);
    expectWrittenAsStored(windowScore());
    window_->Free();
    window_ = nullptr;
  }
}

TEST_F(OtherLoggersFiles, HfLoggerWithKilohertz) {
  const TContestRec r = dokContest();
  openLogWindow(dokContestType, {}, &r);
  importThroughTheWindow(u"hf_khz"_s);
  // A point a contact, a call once a band, each DOK a multiplier on its
  // band.
  const ContestRules rules{
      [](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band; },
      [](const Contact&) { return 1LL; },
      [](const Contact& c) { return c.exchange.isEmpty() ? QStringList() : QStringList{c.band + u'|' + c.exchange}; }};
  expectRescored(u"hf_khz"_s, rules);
  expectWrittenAsStored(windowScore());
}

// A US logger's ARRL 10 m file gives a station's state or province only
// in STATE or VE_PROV, beside the report alone in SRX_STRING or none; a
// station abroad sends a serial number, also one that reads as a report
// ("59"), and a German logger's STATE of a German station is no state of
// the contest. Each contact is stored with its state, province or serial,
// the CW report "59" named as stored "599", and the files written from
// the log hold each as stored and claim the score the rules give.
TEST_F(OtherLoggersFiles, StatesAndProvincesInTheirOwnFields) {
  EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_world.txt"_s));
  constexpr char16_t arrl10m = 15;
  openLogWindow(arrl10m, [](TContestKopf& k) { k.Teilnahmeart = 1; });
  importThroughTheWindow(u"us_logger_arrl10"_s);
  // Nine contacts in CW, 4 points each; the states CT, NY and PA, the
  // provinces ON and BC, the countries DL, F and G.
  constexpr std::int64_t score = 9 * 4 * 8;
  EXPECT_EQ(windowScore(), score);
  window_->model().countAllAnew();
  EXPECT_EQ(windowScore(), score) << "after a count of the whole log";
  expectWrittenAsStored(score);
}

}  // namespace
}  // namespace qy::test
