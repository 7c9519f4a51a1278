// Calls with a zero typed into the log window, with the zero shown slashed
// ("Ø", as a fresh installation has it) and without, in a prefix contest
// and a DOK contest: each call is stored with the digit 0 in capitals,
// counts once, gives its prefix, and every file written claims the score a
// rescore of the typed contacts from the contest's rules gives. And an
// older log, whose calls were stored as the entry showed them, counts each
// station once when it is opened.

#include <QRegularExpression>
#include <QSet>

#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

// A contact as the operator types it: the keys of the call (ended by
// Enter, or by "#", which stands for "/P" and moves on), the call the
// organiser's checker reads, and the exchange received.
struct Typed {
  QString keys;
  QString call;
  QString exchange;
};

// The rules of a contest as its organiser publishes them, for the
// rescore: points of a contact that is no duplicate, and the multipliers
// it brings as texts that name their slot.
struct Rules {
  std::function<int(const Typed&)> points;
  std::function<QStringList(const Typed&)> multipliers;
};

// The station of a call: the call without a portable suffix.
QString station(const QString& call) { return call.section(u'/', 0, 0); }

// The WPX prefix: the first character, the letters after it and the digits
// that follow them.
QString wpxPrefix(const QString& call) {
  static const QRegularExpression prefix(u"^.[A-Z]*[0-9]+"_s);
  return prefix.match(station(call)).captured();
}

// The country of the calls typed here (PA, DL, 2E and R), by their first
// letters.
QString country(const QString& call) {
  if (call.startsWith(u"2E"_s)) return u"G"_s;
  return call.startsWith(u'R') ? u"RA-EU"_s : call.left(2);
}

struct Rescore {
  QList<bool> duplicate;
  int points = 0;
  QSet<QString> multipliers;
  qint64 score() const { return qint64(points) * multipliers.size(); }
};

// A second contact of a station on the band is a duplicate: no points, no
// multipliers. The whole log is typed on one band.
Rescore rescore(const QList<Typed>& log, const Rules& rules) {
  Rescore r;
  QSet<QString> worked;
  for (const Typed& t : log) {
    const bool again = worked.contains(station(t.call));
    worked.insert(station(t.call));
    r.duplicate << again;
    if (again) continue;
    r.points += rules.points(t);
    for (const QString& m : rules.multipliers(t)) r.multipliers.insert(m);
  }
  return r;
}

struct Contest {
  const char* name;
  char16_t typ;
  std::uint8_t category;
  QString date;
  QTime begin;
  QString bandKeys;  // to the band of the log, from the first of the contest
  QChar band;
  QList<Typed> contacts;
  Rules rules;
};

// Both on their single-operator SSB category; the own station DL1ABC in
// Europe.
QList<Contest> contests() {
  return {
      // One point for the own country, two for another of Europe (40 m);
      // each prefix once over the log.
      {"CQ-WPX", char16_t(5), 1, u"25.05.2024"_s, QTime(10, 0), u"{F8}{Down}{Down}{Enter}"_s, u'c',
       {{u"PA0AAA{Enter}"_s, u"PA0AAA"_s, u"1"_s},
        {u"PA0BBB{Enter}"_s, u"PA0BBB"_s, u"2"_s},
        {u"2e0abc{Enter}"_s, u"2E0ABC"_s, u"3"_s},
        {u"R1ØAB{Enter}"_s, u"R10AB"_s, u"4"_s},
        {u"DL0XY#"_s, u"DL0XY/P"_s, u"5"_s},
        {u"PAØAAA{Enter}"_s, u"PA0AAA"_s, u"6"_s}},
       {[](const Typed& t) { return country(t.call) == u"DL" ? 1 : 2; },
        [](const Typed& t) { return QStringList{u"prefix "_s + wpxPrefix(t.call)}; }}},
      // One point a contact; the DOKs and the prefixes per band (80 m).
      {"DARC-Ostercontest", char16_t(116), 3, u"01.04.2024"_s, QTime(15, 0), QString(), u'b',
       {{u"DL0AA{Enter}"_s, u"DL0AA"_s, u"A05"_s},
        {u"DL0BB{Enter}"_s, u"DL0BB"_s, u"B07"_s},
        {u"PA0AAA{Enter}"_s, u"PA0AAA"_s, u"001"_s},
        {u"2e0abc{Enter}"_s, u"2E0ABC"_s, u"002"_s},
        {u"R1ØAB{Enter}"_s, u"R10AB"_s, u"003"_s},
        {u"DL0XY#"_s, u"DL0XY/P"_s, u"C03"_s},
        {u"PAØAAA{Enter}"_s, u"PA0AAA"_s, u"004"_s}},
       {[](const Typed&) { return 1; },
        [](const Typed& t) {
          QStringList m{u"prefix "_s + wpxPrefix(t.call)};
          if (country(t.call) == u"DL") m << u"DOK "_s + t.exchange;
          return m;
        }}},
  };
}

class CallsWithZeros : public OperatorRoadTest {
 protected:
  CallsWithZeros() { EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_world.txt"_s)); }

  // The own station DL1ABC in Europe, the contest's category.
  static std::function<void(TContestKopf&)> header(const Contest& c) {
    return [&c](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      setShortText(k.DOK, u"D01"_s);
      setShortText(k.ANT, u"DL"_s);
      setShortText(k.ODXLoc, u"EU"_s);
      k.Teilnahmeart = c.category;
    };
  }

  // The log holds the contacts as the checker reads them, a station worked
  // again marked, the multiplier columns the rescore's prefixes and DOKs;
  // the window showed (shownScore) and every file claims the rescore's
  // score and lists the calls.
  void expectLogAndFiles(const QList<Typed>& contacts, QChar band, const Rules& rules, const QString& shownScore) {
    const Rescore soll = rescore(contacts, rules);
    QStringList sollCalls, sollDuplicates, calls, duplicates;
    for (const Typed& t : contacts) sollCalls << t.call + u' ' + band;
    for (const bool d : soll.duplicate) sollDuplicates << (d ? u"D"_s : u"-"_s);
    QSet<QString> sollColumns, columns;
    for (const QString& m : soll.multipliers) sollColumns.insert(m.section(u' ', 1));
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) {
      calls << t.clCALL() + u' ' + t.clBandcode();
      duplicates << (t.clistdoppelt() ? u"D"_s : u"-"_s);
      for (const QString& m : {t.clMulti(), t.clmulti2()})
        if (!m.trimmed().isEmpty()) columns.insert(m.trimmed());
    }
    EXPECT_EQ(calls, sollCalls);
    EXPECT_EQ(duplicates, sollDuplicates);
    for (QString& c : sollCalls) c = c.section(u' ', 0, 0);
    EXPECT_EQ(columns, sollColumns);

    const QString score = QString::number(soll.score());
    EXPECT_EQ(shownScore, score + u" Pkt."_s);
    const rd::Cabrillo cbr = rd::readCabrillo(exportiere(eDruckContest_Cabrillo, u"log.CBR"_s));
    EXPECT_EQ(cbr.faults, QStringList());
    EXPECT_EQ(cbr.tag(u"CLAIMED-SCORE"_s), score);
    EXPECT_EQ(cabrilloCalls(cbr), sollCalls);
    const rd::Stf stf = rd::readStf(exportiere(eDruckContest_STF, u"log.STF"_s));
    EXPECT_EQ(stf.faults, QStringList());
    EXPECT_EQ(stf.header.value(u"CLAIMEDSCORE"_s), score);
    EXPECT_EQ(stfCalls(stf), sollCalls);
    const rd::Adif adif = rd::readAdif(exportiere(eDruckContest_ADIF, u"log.ADI"_s));
    EXPECT_EQ(adif.faults, QStringList());
    EXPECT_EQ(adifCalls(adif), sollCalls);
    EXPECT_EQ(rd::coverSheetScore(exportiere(eDruckContest_ELogDeckblatt, u"log.SUM"_s)), score);
  }

  QStringList storedCalls() const {
    QStringList calls;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) calls << t.clCALL();
    return calls;
  }

  // The calls of a file's contact lines.
  static QStringList cabrilloCalls(const rd::Cabrillo& cbr) {
    QStringList calls;
    // Frequency, mode, date and time, then the sent call and exchange and
    // the received call and exchange, the two halves alike.
    for (const QStringList& q : cbr.qsos) calls << q.value(4 + (q.size() - 4) / 2);
    return calls;
  }
  static QStringList stfCalls(const rd::Stf& stf) {
    // Keywords are read without regard to case.
    qsizetype column = 0;
    while (column < stf.order.size() && stf.order[column].compare(u"Call"_s, Qt::CaseInsensitive) != 0) ++column;
    QStringList calls;
    for (const QStringList& q : stf.qsos) calls << q.value(column);
    return calls;
  }
  static QStringList adifCalls(const rd::Adif& adif) {
    QStringList calls;
    for (const rd::Adif::Record& r : adif.records) calls << rd::Adif::value(r, u"CALL"_s);
    return calls;
  }
};

TEST_F(CallsWithZeros, TypedWithTheZeroSlashedAndPlain) {
  freshSettings();
  // A fresh installation shows zeros slashed.
  ASSERT_TRUE(oSetups->getWeitere()->MitNull);
  for (const bool slashed : {true, false}) {
    oSetups->getWeitere()->MitNull = slashed;
    for (const Contest& c : contests()) {
      SCOPED_TRACE(std::string(c.name) + (slashed ? ", zeros slashed" : ", zeros plain"));
      openLogWindow(c.typ, header(c));
      QString shownScore, shownZero;
      showForm(caller.get());
      showModal([&] {
        focus(ctl<TWinControl>(u"eCall"_s));
        tippe(c.bandKeys);
        for (int i = 0; i < c.contacts.size(); ++i) {
          const Typed& t = c.contacts[i];
          const QString zeit = c.begin.addSecs(60 * i).toString(u"hh:mm"_s);
          tippe(t.keys + u"{Pause}"_s + t.exchange + u"{Enter}"_s + c.date + u"{Enter}"_s + zeit + u"{Enter}"_s);
          advanceClock(20 * 1000);
        }
        // The entry shows a zero as the setting asks, typed either way.
        tippe(u"0Ø"_s);
        shownZero = ctl<TEdit>(u"eCall"_s)->Text();
        shownScore = ctl(u"ltotal"_s)->Caption();
        saveScreen(window_, u"CallsWithZeros.%1.%2"_s.arg(int(c.typ)).arg(slashed ? u"slashed"_s : u"plain"_s));
        click(ctl(u"MenueBeenden"_s));
      });
      EXPECT_EQ(shownZero, slashed ? u"ØØ"_s : u"00"_s);

      expectLogAndFiles(c.contacts, c.band, c.rules, shownScore);
      window_->Free();
      window_ = nullptr;
    }
  }
}

// An older version stored a call as its entry showed it, with its zeros
// slashed, and a prefix made of the whole call; an imported call kept the
// digit. Opened, the log counts each station once and each prefix once, a
// call typed again in either form is a duplicate, and the files claim the
// rescore.
TEST_F(CallsWithZeros, AnOlderLogWithSlashedZerosCountsEachStationOnce) {
  freshSettings();
  const Contest wpx = contests()[0];
  logNumber = addHeader(wpx.typ, header(wpx));
  addExtras(logNumber);
  const struct {
    QString call, time, prefix;
  } older[] = {{u"PAØAAA"_s, u"10:00"_s, u"PAØAAA"_s},
               {u"PAØBBB"_s, u"10:01"_s, u"PAØBBB"_s},
               {u"PA0AAA"_s, u"10:02"_s, u"PA0"_s},
               {u"2EØABC"_s, u"10:03"_s, u"2EØABC"_s}};
  openLog(logNumber);
  TdbContest stored(module.kopf.GetQSOTyp(), logNumber);
  for (int i = 0; i < int(std::size(older)); ++i)
    addQSO(stored, [&](TdbContest& q) {
      q.setclCALL(older[i].call);
      q.setclBandcode(wpx.band);
      q.setclMode(u"SSB"_s);
      q.setclDatum(oDates->DateStringToDate(wpx.date, u"dd.mm.yyyy"_s));
      q.setclZeit(oDates->TimeStringToTime(older[i].time, u"hh:mm"_s));
      q.setclRSTs(u"59 "_s + oStrings->NullStr(i + 1, 3));
      q.setclRSTr(u"59 "_s + oStrings->NullStr(i + 1, 3));
      q.setcllfdNummer(i + 1);
      q.setclPrefix(older[i].prefix);
      q.setclMulti(older[i].prefix);
      q.setclPkt(6);
    });
  oContestFkt->InitContestRec(module.rec, module.kopf, QChar(wpx.typ), false, 1);
  openWindow();

  const QList<Typed> typed = {{u"PAØBBB{Enter}"_s, u"PA0BBB"_s, u"005"_s}, {u"DL0XY{Enter}"_s, u"DL0XY"_s, u"006"_s}};
  QString shownScore;
  showForm(caller.get());
  QList<Typed> log;
  for (const auto& o : older) log << Typed{QString(), oStrings->EntferneStrichNull(o.call), QString()};
  showModal([&] {
    // As the window shows, the log holds each call with the digit.
    QStringList calls;
    for (const Typed& t : log) calls << t.call;
    EXPECT_EQ(storedCalls(), calls);
    focus(ctl<TWinControl>(u"eCall"_s));
    tippe(wpx.bandKeys);
    for (int i = 0; i < typed.size(); ++i) {
      const QString zeit = QTime(10, 4 + i).toString(u"hh:mm"_s);
      tippe(typed[i].keys + u"{Pause}"_s + typed[i].exchange + u"{Enter}"_s + wpx.date + u"{Enter}"_s + zeit +
            u"{Enter}"_s);
      advanceClock(20 * 1000);
    }
    shownScore = ctl(u"ltotal"_s)->Caption();
    saveScreen(window_, u"CallsWithZeros.OlderLog"_s);
    click(ctl(u"MenueBeenden"_s));
  });
  expectLogAndFiles(log + typed, wpx.band, wpx.rules, shownScore);
}

}  // namespace
}  // namespace qy::test
