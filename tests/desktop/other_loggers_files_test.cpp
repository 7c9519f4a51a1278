// Files other contest loggers wrote, imported through the log window's
// import as the operator takes it on a real X display: a VHF contest
// logger's (kHz and MHz frequencies, serial and locator in one STX_STRING
// and SRX_STRING, records without GRIDSQUARE, a locator that is none) and
// a portable microwave station's (locators of eight and ten characters)
// into a 2 m log of serial numbers and locators, an HF logger's of kHz
// frequencies into a log of serial numbers and DOKs, and a web log
// service's (member numbers equal to the serial, names counted in
// characters) into a log of serial and member numbers, and a US contest
// logger's (states and provinces only in STATE and VE_PROV) into an ARRL
// 10 m log and, its states no member numbers, into a log of serial and
// member numbers. The closing message
// read off the screen names the first records refused or stored with a
// change of each kind and counts the others; the log list
// shows a band for every contact; the log file holds each contact in the
// shape a typed one has, on a band, its exchange parts apart and its
// locator where the file gave one (the first six characters of a longer
// one); the score panel shows the rescore of the file's contacts, and the
// organiser's files written through the output menu hold them as stored.

#include <gtest/gtest.h>

#include "tests/desktop/operator_road.h"
#include "tests/fixtures/desktop/screen_text.h"
#include "tests/fixtures/file_contacts.h"
#include "tests/fixtures/logwindow/adif_expected.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// A file of tests/fixtures/adif/ (without ".adi") and the log it goes to.
struct OtherLoggersFile {
  QString fixture;
  Road road;
  // Whether the log's exchange holds the locator, which the contact then
  // keeps in its own field too.
  bool locators = false;
  // The contacts the log holds after the import: those the file's fields
  // give, read with the reader of the public ADIF description, where
  // empty.
  QList<Contact> contacts = {};
};

// The code a band is stored with.
QString bandCode(const QString& band) {
  static const QMap<QString, QString> codes{{u"80m"_s, u"b"_s}, {u"40m"_s, u"c"_s}, {u"20m"_s, u"e"_s},
                                            {u"15m"_s, u"g"_s}, {u"10m"_s, u"i"_s}, {u"2m"_s, u"k"_s}};
  return codes.value(band, u"?"_s);
}

// The parts of an exchange as stored after its report ("59 071/JO70FD").
QStringList storedParts(const QString& exchange) { return exchange.mid(3).split(u'/', Qt::SkipEmptyParts); }

// Each part stands alone once: no part holds another's value after a blank
// ("001 JO62QM"), and none repeats one, unless the file gives two parts
// the same value (a member number equal to the serial).
void expectPartsApart(const QString& exchange, const QString& what, bool equalParts = false) {
  const QStringList parts = storedParts(exchange);
  for (qsizetype i = 0; i < parts.size(); ++i)
    EXPECT_TRUE(!parts[i].trimmed().contains(u' ') && (equalParts || !parts.mid(i + 1).contains(parts[i])))
        << what.toStdString() << " \"" << exchange.toStdString() << "\" holds a part twice";
}

// The IARU 2 m log of the operator's session, the file's contacts its
// imported ones; a contact without a locator scores nothing. Its output
// menu offers no Cabrillo file: EDI is the contest's.
OtherLoggersFile vhfContestLogger() {
  OtherLoggersFile f{u"vhf_contest_logger"_s, iaruVhfRoad(), true};
  f.road.name = f.fixture;
  f.road.typed.clear();
  f.road.importedName = u"Josef"_s;
  f.road.rules.points = [own = f.road.ownLocator](const Contact& c) {
    return c.exchange.isEmpty() ? 0LL : locatorDistanceKm(own, c.exchange);
  };
  return f;
}

// The same log, the file's 150 contacts a portable microwave station's,
// each locator of eight or ten characters: each is stored by its first
// six characters and scores their distance.
OtherLoggersFile portableMicrowave() {
  OtherLoggersFile f = vhfContestLogger();
  f.fixture = f.road.name = u"portable_microwave"_s;
  f.road.importedName.clear();
  return f;
}

// The same file, its logger writing a note between the fields of every
// record (after the mode, the report, the call, the date, ...): the notes
// are no part of any value.
OtherLoggersFile portableNotes() {
  OtherLoggersFile f = portableMicrowave();
  f.fixture = f.road.name = u"portable_notes"_s;
  return f;
}

// A log of the RSGB IOTA contest (type 21: a serial number and a text, the
// island's reference), left in the shared data folder by a build titled for
// it, on 80 to 10 m in CW and SSB, in the category of stations on no
// island: two points a contact without an island's reference, no
// multipliers.
OtherLoggersFile hfLogger() {
  Road r;
  r.name = u"hf_khz"_s;
  r.logName = u"Kurzwelle Desktop"_s;
  r.seededType = 21;
  r.start = QDateTime(QDate(2026, 3, 14), QTime(13, 50), Qt::UTC);
  r.category = 2;  // "Welt"
  r.ownLocator = u"JO40HE"_s;
  r.importedName.clear();
  r.rules = {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band && a.mode == b.mode; },
             [](const Contact&) { return 2LL; }, nullptr};
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"ADI"_s, u"ADIF-"_s}, {u"CSV"_s, u"CSV-"_s}};
  return {u"hf_khz"_s, r};
}

// A new log of the build's own contest (serial and member numbers, the
// member numbers multipliers on each band), the file a web log service's:
// each member number stored as such, also where it equals the serial, and
// the names the file counts in characters whole.
OtherLoggersFile webLogService() {
  OtherLoggersFile f{u"web_log_service"_s, brisvaleRoad()};
  f.road.name = f.fixture;
  f.road.typed.clear();
  f.road.importedName = u"Jörg"_s;
  return f;
}

// A log of the ARRL 10 m contest (type 15) in the mixed category, left in
// the shared data folder by a build titled for it, the file a US contest
// logger's: a station of the USA or Canada gives its state or province
// only in STATE or VE_PROV, a station abroad its serial number. Each
// contact is stored with its state, province or serial as the file's
// ".expected" rows hold them; CW 4 points a contact; multipliers per mode:
// a North American station's state or province, any other station's
// country.
OtherLoggersFile usLoggerArrl10() {
  Road r;
  r.name = u"us_logger_arrl10"_s;
  r.logName = u"Zehn Meter Desktop"_s;
  r.seededType = 15;
  r.start = QDateTime(QDate(2024, 12, 13), QTime(23, 50), Qt::UTC);
  r.category = 0;  // "Mixed"
  r.ownLocator = u"JO62QM"_s;
  r.importedName.clear();
  static const QRegularExpression letters(u"^[A-Z]+$"_s);
  r.rules = {[](const Contact& a, const Contact& b) { return a.call == b.call && a.band == b.band && a.mode == b.mode; },
             [](const Contact& c) { return c.mode == u"CW" ? 4LL : 2LL; },
             [](const Contact& c) {
               // The file's stations abroad: DL, F and G.
               const QString country = c.call.startsWith(u"DL"_s) ? u"DL"_s : c.call.left(1);
               return QStringList{c.mode + u'|' + (letters.match(c.exchange).hasMatch() ? c.exchange : country)};
             }};
  r.exports = {{u"CBR"_s, u"Cabrillo-Datei"_s}, {u"ADI"_s, u"ADIF-"_s}};
  OtherLoggersFile f{u"us_logger_arrl10"_s, r};
  for (const QString& line : readAdifExpected(f.fixture).rows) {
    // call | date | time | band | MHz | mode | sent | received | ...
    const QStringList row = line.split(u" | "_s);
    f.contacts << Contact{row.value(0), row.value(3), row.value(5), {}, row.value(7).mid(3)};
  }
  return f;
}

// A new log of the build's own contest, the file the US contest logger's
// on 40 m: a state is no member number, stored nor counted; the member
// numbers of the stations abroad count on their band.
OtherLoggersFile usLoggerMemberNumbers() {
  OtherLoggersFile f{u"us_logger_member_numbers"_s, brisvaleRoad()};
  f.road.name = f.fixture;
  f.road.typed.clear();
  f.road.importedName.clear();
  f.road.rules.multipliers = [](const Contact& c) {
    return c.exchange.isEmpty() ? QStringList() : QStringList{c.band + u'|' + c.exchange};
  };
  f.contacts = {{u"W1AW"_s, u"40m"_s, u"CW"_s, u"11"_s, {}},
                {u"K2ABC"_s, u"40m"_s, u"CW"_s, u"12"_s, {}},
                {u"DL1AAA"_s, u"40m"_s, u"CW"_s, u"16"_s, u"1811"_s},
                {u"OK1EEE"_s, u"40m"_s, u"CW"_s, u"17"_s, u"1812"_s}};
  return f;
}

void importAndReadBack(OtherLoggersFile f) {
  const AdifExpected wanted = readAdifExpected(f.fixture);
  const QList<Contact> contacts = f.contacts.isEmpty() ? fileContacts(f.fixture) : f.contacts;
  ASSERT_FALSE(contacts.isEmpty());
  f.road.imported = contacts;
  // Each record refused or stored with a change, by its number and call,
  // and the value changed, in the words of the message.
  QStringList named;
  for (const QString& line : wanted.message.filter(QRegularExpression(u"^Datensatz"_s)))
    named << line.split(QRegularExpression(u"[ ()„“]+"_s), Qt::SkipEmptyParts).mid(1);
  const auto complete = [&](const QString& message) {
    return numberBefore(message, u"QSOs"_s) == contacts.size() &&
           std::all_of(named.begin(), named.end(), [&](const QString& word) { return screenShows(message, word); });
  };
  takeSession(f.road, [&](OperatorRoad& o) {
    const QString message =
        o.importFile(fixturePath(u"adif/"_s + f.fixture + u".adi"_s), wanted.modeBand, false, complete);
    EXPECT_EQ(numberBefore(message, u"QSOs"_s), contacts.size()) << message.toStdString();
    for (const QString& word : named)
      EXPECT_TRUE(screenShows(message, word))
          << "the closing message does not name \"" << word.toStdString() << "\"; it reads:\n" << message.toStdString();

    // A short file's contacts each in the list; a long one's last among the
    // rows the list shows, by its number.
    const auto listed = [&](const QString& text) {
      return contacts.size() <= 10 ? std::all_of(contacts.begin(), contacts.end(),
                                                 [&](const Contact& c) { return screenShows(text, c.call); })
                                   : text.contains(QString::number(contacts.size()));
    };
    const QString list = o.logListText(listed);
    EXPECT_FALSE(list.contains(u"???"_s)) << "a contact without a band; the list reads:\n" << list.toStdString();
    if (contacts.size() <= 10) {
      for (const Contact& c : contacts)
        EXPECT_TRUE(screenShows(list, c.call)) << c.call.toStdString() << " is not in the list:\n" << list.toStdString();
    } else {
      EXPECT_TRUE(list.contains(QString::number(contacts.size()))) << "the list reads:\n" << list.toStdString();
    }

    const std::optional<QList<StoredLog::Row>> stored = o.stored().rows();
    ASSERT_TRUE(stored.has_value()) << o.stored().error().toStdString();
    ASSERT_EQ(stored->size(), contacts.size());
    for (qsizetype i = 0; i < contacts.size(); ++i) {
      const Contact& c = contacts[i];
      const StoredLog::Row& s = (*stored)[i];
      SCOPED_TRACE(c.call.toStdString());
      EXPECT_EQ(QStringList({s.call, s.bandCode, s.mode, s.locator}),
                QStringList({c.call, bandCode(c.band), c.mode, f.locators ? c.exchange : QString()}));
      EXPECT_EQ(exchangeText(storedParts(s.received)), exchangeText({c.serial, c.exchange}))
          << "received \"" << s.received.toStdString() << "\"";
      expectPartsApart(s.received, u"the received exchange"_s,
                       c.serial.toInt() > 0 && c.serial.toInt() == c.exchange.toInt());
      expectPartsApart(s.sent, u"the sent exchange"_s);
    }
    o.checkScorePanel();
    o.closeLog();
    o.exportAndReadBack();
    o.quit();
  });
}

TEST(OtherLoggersFiles, VhfContestLoggerInA2mLog) { importAndReadBack(vhfContestLogger()); }

TEST(OtherLoggersFiles, HfLoggerWithKilohertzInAnHfLog) { importAndReadBack(hfLogger()); }

TEST(OtherLoggersFiles, PortableMicrowaveLocatorsInA2mLog) { importAndReadBack(portableMicrowave()); }

TEST(OtherLoggersFiles, PortableNotesBetweenFieldsInA2mLog) { importAndReadBack(portableNotes()); }

TEST(OtherLoggersFiles, WebLogServiceMemberNumbersInALogOfTheBuildsOwnContest) {
  importAndReadBack(webLogService());
}

TEST(OtherLoggersFiles, UsLoggerStatesAndProvincesInAnArrl10mLog) { importAndReadBack(usLoggerArrl10()); }

TEST(OtherLoggersFiles, UsLoggerStatesAreNoMemberNumbersInALogOfTheBuildsOwnContest) {
  importAndReadBack(usLoggerMemberNumbers());
}

}  // namespace
}  // namespace qy::test::desktop
