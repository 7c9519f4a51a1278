// Files of 5,000 contacts of a DX contest logger that writes the report at
// the head of the exchange field ("<SRX_STRING:12>599 897 1811", "5NN 28"),
// in every shape such loggers write it (cut "5NN", a phone "59", the serial
// or member with "#", the serial only in SRX, the zone in SRX alone or
// beside ITUZ, the report alone with the zone in ITUZ), or without it
// where the exchange's words are as many as its parts, whatever they look
// like (the serial 59 before the member, the zone 59), imported through
// the log window's import as the operator takes it on a real X display:
// into a new log of the build's own contest and into an IARU HF log
// another build left. Each contact is stored with the exchange it was
// written from, the report never a part; the closing message counts the
// reports stored in another form (written in cut letters, or with a tone
// in phone) as one group; the score panel and the
// files written through the output menu show the rescore of the contacts
// the test wrote the file from.

#include <gtest/gtest.h>

#include <QFile>

#include "tests/desktop/operator_road.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

constexpr int records = 5000;

// A file of another logger and the contacts it was written from; how
// many of its records write a report in the field cutIn that is stored in
// another form (in cut letters, "5NN"; with a tone in phone, "599"), which
// the closing message counts as one group.
struct WrittenFile {
  QByteArray adif;
  QList<Contact> contacts;
  QString cutIn;
  int cutReports = 0;
};

QByteArray field(const QByteArray& tag, const QString& value) {
  const QByteArray v = value.toUtf8();
  return "<" + tag + ":" + QByteArray::number(v.size()) + ">" + v + " ";
}

// One record a second from start, each with its own call; exchangeFields
// gives the fields of the received exchange of contact i.
WrittenFile writeFile(const QDateTime& start, const QList<Contact>& contacts,
                      const std::function<QByteArray(int i, const Contact&)>& exchangeFields) {
  WrittenFile f{"DX logger ADIF export\n" + field("ADIF_VER", u"3.1.4"_s) + "<EOH>\n", contacts, {}};
  for (int i = 0; i < contacts.size(); ++i) {
    const Contact& c = contacts[i];
    const QDateTime when = start.addSecs(i);
    f.adif += field("CALL", c.call) + field("QSO_DATE", when.toString(u"yyyyMMdd"_s)) +
              field("TIME_ON", when.toString(u"HHmmss"_s)) + field("BAND", QString(c.band).remove(u' ').toUpper()) +
              field("MODE", c.mode) + field("RST_SENT", c.mode == u"CW" ? u"5NN"_s : u"59"_s) +
              exchangeFields(i, c) + "<EOR>\n";
  }
  return f;
}

// The call of contact i: a prefix of the list, a digit and three letters.
QString callOf(int i, const QStringList& prefixes) {
  const QString prefix = prefixes[i % prefixes.size()];
  const int n = i / int(prefixes.size());
  return prefix + QString::number(n % 10) + QChar(u'A' + n / 10 % 26) + QChar(u'A' + n / 260 % 26) +
         QChar(u'A' + n / 6760 % 26);
}

// The build's own contest: the serial and the member number, after the
// report in SRX_STRING in the shapes of the issue's file, or without it
// where the serial is 59 or 599 ("59 1811" is serial 59 and member 1811);
// 80, 40 and 20 m in turn, a member number of its own for each station.
WrittenFile brisvaleFile(const QDateTime& start) {
  const QStringList bands{u"80 m"_s, u"40 m"_s, u"20 m"_s};
  QList<Contact> contacts;
  for (int i = 0; i < records; ++i)
    contacts << Contact{callOf(i, {u"DL"_s, u"DK"_s, u"DJ"_s}), bands[i / 40 % 3], u"CW"_s,
                        i % 8 == 6 ? u"59"_s : i % 8 == 7 ? u"599"_s : QString::number(i + 1),
                        QString::number(1000 + i % 4000)};
  WrittenFile f = writeFile(start, contacts, [](int i, const Contact& c) {
    const QString serial = c.serial.rightJustified(3, u'0'), member = c.exchange;
    if (i % 8 >= 6) return field("RST_RCVD", u"599"_s) + field("SRX_STRING", c.serial + u' ' + member);
    const QString texts[] = {u"599 "_s + serial + u' ' + member, u"5NN "_s + serial + u' ' + member,
                             u"59 "_s + serial + u' ' + member,  u"599 #"_s + c.serial + u' ' + member,
                             u"599 "_s + serial + u" #"_s + member, u"599 "_s + member};
    return field("RST_RCVD", u"599"_s) + field("SRX", c.serial) + field("SRX_STRING", texts[i % 8]);
  });
  // Every record's RST_SENT.
  f.cutIn = u"RST_SENT"_s;
  f.cutReports = records;
  return f;
}

// The IARU HF championship in phone: each station's ITU zone, and a
// society's headquarters or an official now and then, after the report in
// SRX_STRING, beside ITUZ, or alone in SRX or ITUZ; 20, 15 and 10 m in
// turn.
WrittenFile iaruFile(const QDateTime& start) {
  const QStringList prefixes{u"DL"_s, u"F"_s, u"G"_s, u"OE"_s, u"W"_s, u"K"_s, u"JA"_s, u"VK"_s, u"PY"_s};
  const QMap<QString, QString> zones{{u"DL"_s, u"28"_s}, {u"F"_s, u"27"_s}, {u"G"_s, u"27"_s},
                                     {u"OE"_s, u"28"_s}, {u"W"_s, u"08"_s}, {u"K"_s, u"07"_s},
                                     {u"JA"_s, u"45"_s}, {u"VK"_s, u"59"_s}, {u"PY"_s, u"15"_s}};
  const QStringList bands{u"20 m"_s, u"15 m"_s, u"10 m"_s};
  QList<Contact> contacts;
  for (int i = 0; i < records; ++i) {
    const QString call = callOf(i, prefixes);
    const QString prefix = prefixes[i % prefixes.size()];
    const QString exchange = i % 97 == 5 ? u"DARC"_s : i % 89 == 7 ? u"R1"_s : zones[prefix];
    contacts << Contact{call, bands[i / 40 % 3], u"SSB"_s, {}, exchange};
  }
  WrittenFile f = writeFile(start, contacts, [](int i, const Contact& c) {
    switch (i % 7) {
      case 0: return field("RST_RCVD", u"59"_s) + field("SRX_STRING", u"59 "_s + c.exchange) + field("ITUZ", c.exchange);
      case 1: return field("SRX_STRING", u"5NN "_s + c.exchange);
      case 2: return field("SRX_STRING", u"599 "_s + c.exchange);
      case 3: return field("SRX", c.exchange);
      case 4: return field("RST_RCVD", u"59"_s) + field("SRX_STRING", u"59 "_s + c.exchange);
      // The zone alone beside the report: a word as many as the parts is
      // the zone, also VK's 59.
      case 5: return field("RST_RCVD", u"59"_s) + field("SRX_STRING", c.exchange);
      // The report alone in SRX_STRING, the zone in ITUZ (a society's or
      // an official's in SRX).
      default: return field("SRX_STRING", u"599"_s) + field(c.exchange.at(0).isDigit() ? "ITUZ" : "SRX", c.exchange);
    }
  });
  // The records whose SRX_STRING leads with a report stored as the phone
  // report 59 ("5NN", "599") without RST_RCVD: the second, third and
  // seventh of every seven.
  f.cutIn = u"SRX_STRING"_s;
  for (int i = 0; i < records; ++i) f.cutReports += i % 7 == 1 || i % 7 == 2 || i % 7 == 6;
  return f;
}

// The continents of the calls above, by their prefixes.
QString continent(const QString& call) {
  if (call.startsWith(u'W') || call.startsWith(u'K')) return u"NA"_s;
  if (call.startsWith(u"JA"_s)) return u"AS"_s;
  if (call.startsWith(u"VK"_s)) return u"OC"_s;
  if (call.startsWith(u"PY"_s)) return u"SA"_s;
  return u"EU"_s;
}

void importAndRescore(Road road, const std::function<WrittenFile(const QDateTime&)>& write) {
  road.typed.clear();
  road.importedName.clear();
  // Ten minutes into the contest, a contact a second.
  const WrittenFile file = write(road.start.addSecs(600));
  road.imported = file.contacts;
  takeSession(road, [&](OperatorRoad& o) {
    const QString path = o.session().filesFolder() + u"dx_logger.adi"_s;
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file.adif) == file.adif.size()) << path.toStdString();
    out.close();
    // Every record stored (the QSOs stored as many as the file's records,
    // so none refused); the reports stored in another form one group, its
    // first five records named and the others counted.
    const auto complete = [&](const QString& message) {
      return numberBefore(message, u"QSOs"_s) == records &&
             screenShows(message, file.cutIn) && screenShows(message, u"5NN"_s) &&
             numberBefore(message, u"weitere"_s) == file.cutReports - 5;
    };
    const QString message = o.importFile(path, false, false, complete);
    EXPECT_TRUE(complete(message)) << "the closing message reads:\n" << message.toStdString();

    const std::optional<QList<StoredLog::Row>> stored = o.stored().rows();
    ASSERT_TRUE(stored.has_value()) << o.stored().error().toStdString();
    ASSERT_EQ(stored->size(), file.contacts.size());
    int wrong = 0;
    for (qsizetype i = 0; i < stored->size(); ++i) {
      const Contact& c = file.contacts[i];
      const StoredLog::Row& s = (*stored)[i];
      const QString received = exchangeText(s.received.mid(3).split(u'/'));
      if (s.call == c.call && received == exchangeText({c.serial, c.exchange}) && s.received.startsWith(u"59")) continue;
      if (++wrong <= 10)
        ADD_FAILURE() << "record " << i + 1 << " " << c.call.toStdString() << " (" << c.serial.toStdString() << " "
                      << c.exchange.toStdString() << ") stored as " << s.call.toStdString() << " \""
                      << s.received.toStdString() << "\"";
    }
    EXPECT_EQ(wrong, 0) << "contacts stored otherwise than the file gives them";
    o.checkScorePanel();
    o.closeLog();
    o.exportAndReadBack();
    o.quit();
  });
}

TEST(ReportLeadingFiles, FiveThousandContactsInALogOfTheBuildsOwnContest) {
  Road road = brisvaleRoad();
  road.name = u"report_leading_brisvale"_s;
  importAndRescore(std::move(road), brisvaleFile);
}

TEST(ReportLeadingFiles, FiveThousandContactsInAnIaruHfLog) {
  Road road = iaruHfRoad();
  road.name = u"report_leading_iaru_hf"_s;
  road.rules = iaruHfRules(road.ownDok, u"EU"_s, continent);
  importAndRescore(std::move(road), iaruFile);
}

}  // namespace
}  // namespace qy::test::desktop
