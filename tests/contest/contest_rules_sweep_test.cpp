// Checks over every contest type code that no single golden text can make:
// the list of codes is complete, every block resolves its bands and keeps
// its lists without gaps, and the point and multiplier rules of every
// contest run on a log.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "contest/log/cont_log_alle.h"
#include "contest/multipliers/multi_arrays.h"
#include "contest/points/berechne_punkte.h"
#include "contest/records/multi_typ.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "refdata/bands/baender.h"
#include "tests/contest/golden_rules_fixture.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"
#include "tests/fixtures/contest/test_doubles.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {
namespace {

// The codes that have rules: 2 to 8, 10 to 12, 14 to 23, 33, 46, 48 to 57,
// 65 to 76, 78 to 90, 97 to 119, 121 and 122.
std::vector<char16_t> codesWithRules() {
  std::vector<char16_t> codes;
  for (const auto& [from, to] : {std::pair{2, 8}, {10, 12}, {14, 23}, {33, 33}, {46, 46}, {48, 57}, {65, 76},
                                {78, 90}, {97, 119}, {121, 122}})
    for (int c = from; c <= to; ++c) codes.push_back(char16_t(c));
  return codes;
}

bool isBand(QChar code) {
  return std::any_of(oBaender->arrBaender.begin(), oBaender->arrBaender.end(),
                     [&](const TQy5Band& b) { return b.cCode == code; });
}

// What is wrong with a list of band codes: a gap, or an entry that is no
// band (a band name the converter did not know); empty when it is sound.
template <int N>
QString bandListFault(const OneBasedArray<QChar, N>& bands) {
  bool ended = false;
  for (int i = 1; i <= N; ++i) {
    if (bands[i] == QChar(0)) {
      ended = true;
    } else if (ended) {
      return QStringLiteral("gap before entry %1").arg(i);
    } else if (!isBand(bands[i])) {
      return QStringLiteral("entry %1 is no band").arg(i);
    }
  }
  return {};
}

QString modeListFault(const OneBasedArray<QString, 100>& modes) {
  for (int i = 2; i <= 100; ++i)
    if (!modes[i].isEmpty() && modes[i - 1].isEmpty()) return QStringLiteral("gap before entry %1").arg(i);
  return {};
}

int lastCategory(const TContestRec& r) {
  for (int k = r.Kategorien.count; k >= 1; --k)
    if (!r.Kategorien[k].s.isEmpty()) return k;
  return 0;
}

using ContestRulesSweep = GoldenRulesTest;

TEST_F(ContestRulesSweep, EveryCodeWithRulesHasOneBlock) {
  std::vector<char16_t> codes = contestBlockCodes();
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes.size(), 82u);
  EXPECT_EQ(codes, codesWithRules());
}

TEST_F(ContestRulesSweep, BandsModesAndWindowsOfEveryCategory) {
  for (const char16_t typ : codesWithRules()) {
    header.Teilnahmeart = 1;
    const int last = lastCategory(load(typ));
    for (int t = 0; t <= last + 1; ++t) {
      header.Teilnahmeart = std::uint8_t(t);
      load(typ);
      const std::string where = "code " + std::to_string(typ) + " Teilnahmeart " + std::to_string(t) + ": ";
      EXPECT_EQ(modeListFault(rec.ModeArray), QString()) << where << "ModeArray";
      EXPECT_EQ(bandListFault(rec.BandArray), QString()) << where << "BandArray";
      for (int w = 1; w <= rec.BandBisZeit.count; ++w)
        EXPECT_EQ(bandListFault(rec.BandBisZeit[w].band), QString()) << where << "BandBisZeit " << w;
      for (int k = 1; k <= rec.Kategorien.count; ++k) {
        const int ref = rec.Kategorien[k].BandBisZeitRef;
        EXPECT_TRUE(ref == 0 || (ref <= rec.BandBisZeit.count && !rec.BandBisZeit[ref].Datumvon.isEmpty()))
            << where << "category " << k << " refers to window " << ref;
      }
    }
  }
}

TEST_F(ContestRulesSweep, EveryContestButTheGenericOneHasItsCaptions) {
  TContestFkt fkt;
  for (const char16_t typ : codesWithRules()) {
    header.Teilnahmeart = 1;
    load(typ);
    QString caption, img, imgqy7;
    fkt.GetListeCaptionLinksImg(QChar(typ), caption, img, imgqy7, false);
    EXPECT_EQ(rec.Druckcaption.isEmpty(), typ == 48) << "code " << int(typ);
    EXPECT_EQ(caption.isEmpty(), typ == 48) << "code " << int(typ);
  }
}

// The golden texts load every contest with a header DOK; a station without
// one sends "NM" in the DOK field of these contests, whatever its category.
TEST_F(ContestRulesSweep, ContestsWithADokExchangeSendNMWithoutAHeaderDok) {
  setShortText(header.DOK, QString());
  for (const char16_t typ : {51, 70, 71, 73, 74, 82, 84, 85, 89, 97, 99, 100, 104, 111, 121}) {
    header.Teilnahmeart = 1;
    load(typ);
    EXPECT_EQ(rec.ZweitRSTs, 4) << "code " << int(typ);
    EXPECT_EQ(shortText(rec.sZweitRSTs), QStringLiteral("NM")) << "code " << int(typ);
  }
}

// A received exchange part that fits an exchange kind, for contact i.
QString exchangePart(std::int32_t kind, int i, bool german) {
  namespace mt = multiTyp;
  switch (kind) {
    case mt::dok: return german ? QStringList{"B36", "F05", "U01"}.at(i % 3) : QStringLiteral("NM");
    case mt::locator4: return QStringList{"JO31", "JO40", "JN58"}.at(i % 3);
    case mt::locator6: return QStringList{"JO31OX", "JO40AB", "JN58CD"}.at(i % 3);
    case mt::serialOverLog:
    case mt::serialPerMode:
    case mt::serialPerBand: return QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0'));
    case mt::area: return QStringLiteral("TA");
    case mt::usState: return QStringLiteral("MA");
    case mt::postcodeOrAge: return QString::number(20 + i);
    case mt::memberOrZone: return QString::number(14 + i % 3);
    case mt::ldk: return QStringLiteral("ABC");
    case mt::district: return QStringLiteral("B");
    case mt::clubNumber: return QStringLiteral("C%1").arg(100 + i % 4);
    case mt::name: return QStringLiteral("Hans");
    case mt::qth: return QStringLiteral("Berlin");
    case mt::freeText: return QStringLiteral("TEXT");
  }
  return {};
}

// Stores the part where the log window keeps a received value of its kind.
void storePart(TdbContest& q, std::int32_t kind, const QString& value) {
  namespace mt = multiTyp;
  if (value.isEmpty()) return;
  switch (kind) {
    case mt::dok:
    case mt::area:
    case mt::district: q.setclDOK(value, value[0]); break;
    case mt::ldk: q.setclLDK(value); break;
    case mt::locator4:
    case mt::locator6: q.setclLOC(value); break;
    case mt::usState: q.setclUSStaat(value); break;
    case mt::postcodeOrAge: q.setclWAZ(value.left(2)); break;
    case mt::memberOrZone:
    case mt::clubNumber: q.setclCall2(value); break;
    case mt::name: q.setclName(value); break;
    case mt::qth: q.setclQTH(value); break;
  }
}

// Every contest scores a small log with its own rules: German, European and
// DX stations, a portable call and a repeated contact, on the contest's
// bands and modes, with received exchanges of the contest's kinds.
class ContestScoringSweep : public ContestTablesTest {
 protected:
  ContestScoringSweep() {
    EXPECT_TRUE(loadPrefixFixture());
    oSetups->getEigDaten()->EigLoc = QStringLiteral("JO31OX");
  }

  // A log of the code, scored, counted and scored again; the failures name
  // the code. Every code uses log 1, emptied first.
  void sweep(char16_t typ);

  std::unique_ptr<TArrLongint255> punkte = std::make_unique<TArrLongint255>();
  std::unique_ptr<TArrLongint255> anzahl = std::make_unique<TArrLongint255>();
  std::unique_ptr<TMultiesArray> multies = std::make_unique<TMultiesArray>();
};

void ContestScoringSweep::sweep(char16_t typ) {
  const std::string code = "code " + std::to_string(typ);
  const std::int32_t day = oDates->DMYtoDate(16, 3, 2024);
  TContestKopf h;
  zeroRecord(h);
  h.typ = char(typ);
  h.Nummer = 1;
  h.Teilnahmeart = 1;
  h.DatumVon = day;
  setShortText(h.DOK, QStringLiteral("B36"));
  setShortText(h.Call, QStringLiteral("DL1ABC"));
  setShortText(h.MLOC, QStringLiteral("JO31OX"));
  TContestRec rec;
  fillContestRec(rec, h, QChar(typ), 1);
  TdbContest kopf(eContestKopf, 0);
  kopf.Clear();
  kopf.neuRecContestKopf = h;

  TdbContest qsos(eContestQSOVar, 1);
  TdbContest temp(eContestQSOVar, 1);
  exec(eTreiberTabUserContest, QStringLiteral("DELETE FROM QYLK0001"));
  TContLogAlle log(eContestQSOVar, 1);
  LogWindow fenster;
  fenster.typ = QChar(typ);
  fenster.temp = &temp;
  // The points as the function answers them, before they are stored in
  // 16 bits.
  std::vector<std::pair<QString, std::int32_t>> scored;
  const TBerechnePunkteFunc points = pointFunction(fenster);
  const TBerechnePunkteFunc recorded = [&](const TContestRec& r, TdbContest* k, TdbContest* q, TdbPrefix* p1,
                                           TdbPrefix* p2, TdbPrefix* p3, TdbPrefix* p4) {
    const std::int32_t p = points(r, k, q, p1, p2, p3, p4);
    scored.emplace_back(q->clCALL() + (q->clistdoppelt() ? QStringLiteral(" (repeat)") : QString()), p);
    return p;
  };

  QList<QChar> bands;
  for (int i = 1; i <= rec.BandArray.count && rec.BandArray[i] != QChar(0); ++i) bands.append(rec.BandArray[i]);
  if (bands.isEmpty()) bands.append(oBaender->BandName2Code(QStringLiteral("2 m")));  // the generic VHF log
  QStringList modes;
  for (int i = 1; i <= 100 && !rec.ModeArray[i].isEmpty(); ++i) modes.append(rec.ModeArray[i]);
  if (modes.isEmpty()) modes.append(QStringLiteral("SSB"));

  const QStringList calls{"DL1AAA", "DK2BB",  "DL3CC/P", "F5ABC",  "G3ABC", "I2ABC",
                          "EA3ABC", "YU1ABC", "W1AW",    "JA1ABC", "VK2ABC"};
  qsos.StartCache(false);
  for (int i = 0; i <= calls.size(); ++i) {
    const bool repeat = i == calls.size();  // the first contact once more
    const int c = repeat ? 0 : i;
    const QString call = calls.at(c);
    const bool german = call.startsWith(u'D');
    qsos.Clear();
    qsos.setclCALL(call);
    qsos.setclBandcode(bands.at(c % bands.size()));
    qsos.setclMode(modes.at(c % modes.size()));
    qsos.setclDatum(day);
    qsos.setclZeit(12 * 3600 + i * 60);
    qsos.setcllfdNummer(i + 1);
    qsos.setclistdoppelt(repeat);
    QString parts[3];
    const std::int32_t kinds[3]{rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
    for (int f = 0; f < 3; ++f) {
      parts[f] = exchangePart(kinds[f], c, german);
      storePart(qsos, kinds[f], parts[f]);
    }
    if (!qsos.clLOC().isEmpty()) qsos.setclkm(log.GetContEntf(qsos.clLOC(), &kopf));
    qsos.setclRSTr(TContLogAlle::ErstelleRST(QStringLiteral("599"), parts[0], parts[1], parts[2]));
    qsos.setclRSTs(TContLogAlle::ErstelleRST(QStringLiteral("599"), shortText(rec.sZweitRSTs),
                                             shortText(rec.sDrittRSTs), shortText(rec.sViertRSTs)));
    log.GetWerteStd(&qsos, &kopf, rec, recorded);
    ASSERT_TRUE(qsos.Add()) << code << " " << call.toStdString();
  }
  ASSERT_TRUE(qsos.EndCache(true)) << code;

  QChar startband;
  std::int32_t wagqso = 0;
  scored.clear();
  log._prim_Zaehle_und_Punkte_alle(startband, &rec, QChar(typ), *punkte, *anzahl, wagqso, &qsos, &kopf, recorded);
  EXPECT_EQ(wagqso, calls.size() + 2) << code;
  EXPECT_EQ(scored.size(), calls.size() + 1) << code;
  for (const auto& [call, p] : scored) {
    EXPECT_TRUE(p >= 0 && p <= 65535) << code << " " << call.toStdString() << " scores " << p;
    if (call.endsWith(QStringLiteral("(repeat)"))) {
      EXPECT_EQ(p, 0) << code << " scores a repeated contact";
    }
  }

  for (const QChar band : bands) {
    for (int kind = 1; kind < 256; ++kind) {
      if (!rec.MultiSet.contains(std::uint8_t(kind))) continue;
      for (const bool mitZaehlen : {false, true}) {
        std::int32_t qso = 0;
        std::int16_t m1 = 0, m2 = 0, m3 = 0;
        const std::int32_t count = log._prim_Zaehle_Multi_auf_Band(std::uint8_t(kind), band, qso, m1, m2, m3,
                                                                    mitZaehlen, true, &rec, *multies, QString(),
                                                                    QString(), &kopf, &temp, nullptr);
        EXPECT_TRUE(count >= 0 && qso >= 0 && m1 >= 0 && m2 >= 0 && m3 >= 0)
            << code << " kind " << kind << " band " << QString(band).toStdString() << ": " << count << " "
            << qso << " " << m1 << " " << m2 << " " << m3;
      }
    }
  }

  // A second recount finds every contact scored and every total as before.
  const TArrLongint255 firstPunkte = *punkte;
  const TArrLongint255 firstAnzahl = *anzahl;
  const qint64 changes = value(eTreiberTabUserContest, QStringLiteral("SELECT total_changes()")).toLongLong();
  log._prim_Zaehle_und_Punkte_alle(startband, &rec, QChar(typ), *punkte, *anzahl, wagqso, &qsos, &kopf, recorded);
  EXPECT_EQ(*punkte, firstPunkte) << code;
  EXPECT_EQ(*anzahl, firstAnzahl) << code;
  EXPECT_EQ(value(eTreiberTabUserContest, QStringLiteral("SELECT total_changes()")).toLongLong(), changes) << code;
}

TEST_F(ContestScoringSweep, EveryContestScoresAndCountsALog) {
  for (const char16_t typ : codesWithRules()) {
    try {
      sweep(typ);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "code " << int(typ) << " throws " << e.what();
    } catch (...) {
      ADD_FAILURE() << "code " << int(typ) << " throws";
    }
  }
}

}  // namespace
}  // namespace qy::test
