#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "contest/points/berechne_punkte.h"
#include "contest/tables/contest_keys.h"
#include "tests/contest/multiplier_fixture.h"
#include "tests/fixtures/contest/test_doubles.h"

namespace {

using namespace Qt::StringLiterals;
using qy::test::LogWindow;
using qy::test::MultiplierTest;
using qy::test::RecordingProgress;

// A point rule for the tests: duplicates score nothing, 3 points on band
// 'f', 1 elsewhere, and a contact whose call ends in "/P" scores 2 more.
std::int32_t testPoints(const TContestRec&, TdbContest*, TdbContest* q, TdbPrefix*, TdbPrefix*,
                        TdbPrefix*, TdbPrefix*) {
  if (q->clistdoppelt()) return 0;
  return (q->clBandcode() == u'f' ? 3 : 1) + (q->clCALL().endsWith(u"/P") ? 2 : 0);
}

class PointRecount : public MultiplierTest {
 protected:
  PointRecount() { qy::Hook<qy::ProgressWindows>::install(&recorder); }
  ~PointRecount() override { qy::Hook<qy::ProgressWindows>::install(nullptr); }

  void recount(const TBerechnePunkteFunc& f = testPoints) {
    log._prim_Zaehle_und_Punkte_alle(startband, &rec, u'x', *punkte, *anzahl, wagqso, &window,
                                     &kopf, f);
  }
  qint64 changes() {
    return value(eTreiberTabUserContest, u"SELECT total_changes()"_s).toLongLong();
  }

  RecordingProgress recorder;
  QChar startband = u'z';
  std::int32_t wagqso = 0;
  std::unique_ptr<TArrLongint255> punkte = std::make_unique<TArrLongint255>();
  std::unique_ptr<TArrLongint255> anzahl = std::make_unique<TArrLongint255>();
};

TEST_F(PointRecount, EmptyLog) {
  (*punkte)[5] = 7;
  recount();
  EXPECT_EQ(*punkte, TArrLongint255{});
  EXPECT_EQ(*anzahl, TArrLongint255{});
  EXPECT_EQ(wagqso, 1);
  EXPECT_EQ(startband, u'z');
  ASSERT_EQ(recorder.setups.size(), 1);
  EXPECT_EQ(recorder.setups[0].Zeile, u"Neuberechnung QSO-Punkte"_s);
  EXPECT_EQ(recorder.setups[0].Progressmax, 500);
  EXPECT_FALSE(recorder.setups[0].modal);
}

TEST_F(PointRecount, PointsAreStoredAndTotalledPerBand) {
  store(u'e', u"DL1AA"_s, [](TdbContest&) {});
  store(u'f', u"DL1AB/P"_s, [](TdbContest&) {});
  store(u'f', u"DL1AB"_s, [](TdbContest& t) { t.setclistdoppelt(true); });
  for (int i = 0; i < 20; ++i) store(u'e', u"F1A"_s + QString::number(i), [](TdbContest&) {});
  recount();
  EXPECT_EQ(wagqso, 24);
  EXPECT_EQ(startband, u'e');
  EXPECT_EQ((*punkte)['e'], 21);
  EXPECT_EQ((*anzahl)['e'], 21);
  EXPECT_EQ((*punkte)['f'], 5);
  EXPECT_EQ((*anzahl)['f'], 2);
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT count(*) FROM QYLK0001"_s).toInt(), 23);
  ASSERT_TRUE(window.Erste(qy::keyCall, eDBLimitAll));
  EXPECT_EQ(window.clCALL(), u"DL1AA"_s);
  EXPECT_EQ(window.clPkt(), 1);
  EXPECT_EQ(recorder.positions, (QList<int>{10, 20}));

  // A second recount finds every record current and writes nothing.
  const qint64 before = changes();
  recount();
  EXPECT_EQ(changes(), before);
  EXPECT_EQ((*punkte)['f'], 5);

  // Points with more digits make the stored record longer: the row's
  // record length grows with it, and the columns the recount does not
  // write keep their values.
  const QString row = u"SELECT RecSize, length(Rec), Call, Bandcode FROM QYLK0001 WHERE Call='DL1AA'"_s;
  const int sizeBefore = value(eTreiberTabUserContest, row).toInt();
  recount([](const TContestRec&, TdbContest*, TdbContest*, TdbPrefix*, TdbPrefix*, TdbPrefix*,
             TdbPrefix*) { return 12345; });
  EXPECT_GT(value(eTreiberTabUserContest, row).toInt(), sizeBefore);
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT count(*) FROM QYLK0001 WHERE RecSize <> length(Rec)"_s).toInt(),
            0);
  EXPECT_EQ(value(eTreiberTabUserContest, u"SELECT count(*) FROM QYLK0001 WHERE Call='DL1AA' AND Bandcode='e'"_s)
                .toInt(),
            1);
  ASSERT_TRUE(window.FindeCall(u"DL1AB/P"_s));
  EXPECT_EQ(window.clPkt(), 12345);
  EXPECT_EQ(window.clBandcode(), u'f');

  // Points are 16-bit: the totals add what is stored.
  recount([](const TContestRec&, TdbContest*, TdbContest*, TdbPrefix*, TdbPrefix*, TdbPrefix*,
             TdbPrefix*) { return 65536 + 4; });
  EXPECT_EQ((*punkte)['e'], 21 * 4);
  // Contacts without a band have no slot and keep their points.
  store(QChar(0), u"DL1XX"_s, [](TdbContest& t) { t.setclPkt(9); });
  recount();
  EXPECT_EQ(wagqso, 25);
  ASSERT_TRUE(window.Erste(qy::keyCall, eDBLimitAll));
  ASSERT_TRUE(window.FindeCall(u"DL1XX"_s));
  EXPECT_EQ(window.clPkt(), 9);
}

// A log built contact by contact, as the log window does: each new contact
// is asked whether it brings a new multiplier and is scored with the
// contest's point function before it is stored. The contest scores a
// station of the own DOK only the first time, so the points depend on the
// order of the contacts. Counting and scoring the whole log afterwards must
// give the same multipliers and points, and change nothing.
TEST_F(PointRecount, IncrementalCountingAgreesWithAFullRecount) {
  rec.MultiSet = {1, 4};
  rec.MultiPro = 0;
  setTyp('K');
  setOwnDok(u"K01"_s);
  TdbContest temp(eContestQSOVar, 1);
  LogWindow fenster;
  fenster.typ = u'K';
  fenster.temp = &temp;
  const TBerechnePunkteFunc pointFunction = qy::pointFunction(fenster);

  const QString bands = u"def"_s;
  QRandomGenerator random(4711);
  std::map<int, std::int32_t> multipliers;  // per band slot
  std::map<int, std::int32_t> points;
  QSet<QString> worked;
  window.StartCache(false);
  for (int i = 0; i < 2000; ++i) {
    const QChar band = bands[int(random.bounded(3))];
    const int station = int(random.bounded(600));
    const QString letters = QChar(u'A' + station / 26 % 26) + QString(QChar(u'A' + station % 26));
    // Polish special prefixes share their first four characters.
    QString call = station % 13 == 0 ? u"SN10"_s + QString::number(station % 10) + letters
                                     : u"DL"_s + QString::number(station % 10) + u'A' + letters;
    const QString prefix = station % 13 == 0 ? call.left(5) : call.left(3);
    if (random.bounded(4) == 0) call += u"/P"_s;
    // Own-DOK stations, special DOKs longer than 8 characters that share
    // their first 8, and ordinary DOKs.
    const QString dok = station % 7 == 0    ? u"K01"_s
                        : station % 11 == 0 ? u"JUBILAEUM"_s + QString::number(station % 5)
                                            : QChar(u'A' + station % 17) +
                                                  QStringLiteral("%1").arg(station % 23, 2, 10, QChar(u'0'));
    const bool repeat = worked.contains(QString(band) + call);
    worked.insert(QString(band) + call);

    entry.Clear();
    entry.setclCALL(call);
    entry.setclBandcode(band);
    entry.setclMode(u"CW"_s);
    entry.setclPrefix(prefix);
    entry.setclDOK(dok, u'1');
    entry.setclistdoppelt(repeat);
    const int slot = GetBandIndex(band, rec.MultiPro, u'K', true);
    for (auto [kind, value] : {std::pair<std::uint8_t, QString>{1, prefix}, {4, dok}}) {
      if (log.TestMulti(kind, value, QString(), &rec, QString(), false, &kopf, &entry) &&
          count(kind, band, value) == 0)
        multipliers[slot] += log.ZusatzMultiPunkte(kind, &entry, &kopf, &rec) + 1;
    }
    const auto p = std::uint16_t(pointFunction(rec, &kopf, &entry, nullptr, nullptr, nullptr, nullptr));
    entry.setclPkt(p);
    points[GetBandIndex(band, rec.MultiPro, u'K', false)] += p;
    ASSERT_TRUE(entry.Add());
  }
  ASSERT_TRUE(window.EndCache(true));

  const qint64 before = changes();
  recount(pointFunction);
  EXPECT_EQ(changes(), before);
  std::int32_t total = 0;
  for (QChar band : bands) {
    SCOPED_TRACE(QString(band).toStdString());
    EXPECT_EQ((*punkte)[band.unicode()], points[band.unicode()]);
    total += (*punkte)[band.unicode()];
    EXPECT_EQ(count(1, band) + count(4, band), multipliers[band.unicode()]);
    EXPECT_EQ(count(1, band, {}, {}, true) + count(4, band, {}, {}, true), multipliers[band.unicode()]);
  }
  EXPECT_EQ(wagqso, 2001);
  // The contest's rules took part: repeats and repeated own-DOK stations
  // scored nothing.
  EXPECT_GT(total, 0);
  EXPECT_LT(total, 2000);
}

}  // namespace
