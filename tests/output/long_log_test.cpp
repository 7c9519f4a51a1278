// A log of 12,000 contacts, as a long contest fills it: the serial numbers
// past 999 and 9999 keep every digit in the entry, the stored exchange,
// the log list, and in every file the organiser gets (Cabrillo, STF, EDI,
// ADIF, CSV and the list a printer gets); so do the point totals and the
// counts in the score panel and on the cover sheet.

#include "browser/panel/vqbrow_panel.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

constexpr int stored = 11999;

// A call of its own for each number: "DL" + digit + three letters.
QString callOf(int n) {
  QString call = u"DL"_s + QChar(u'1' + n % 9);
  for (int i = 0, rest = n; i < 3; ++i, rest /= 26) call += QChar(u'A' + rest % 26);
  return call;
}

class LongLog : public OperatorRoadTest {
 protected:
  // The training contest on 2 m (serial number and locator, a point per
  // kilometre) with 11,999 contacts of 800 to 1399 km each, and its window.
  void open() {
    openLogWindow(char16_t(12), [](TContestKopf& k) {
      setShortText(k.Call, u"DL1ABC"_s);
      k.Teilnahmeart = 1;
    });
    window_->Free();
    window_ = nullptr;
    TdbContest q(module.kopf.GetQSOTyp(), logNumber);
    q.StartCache(false);
    for (int n = 1; n <= stored; ++n) {
      q.Clear();
      q.setclCALL(callOf(n));
      q.setclBandcode(u'k');
      q.setclMode(u"SSB"_s);
      q.setclDatum(oDates->DMYtoDate(25, 8, 2024));
      q.setclZeit(6 * 3600 + n * 5);
      q.setcllfdNummer(n);
      q.setclNrAufBand(n);
      q.setclNrAufMode(std::uint16_t(n));
      q.setclRSTs(u"59 "_s + oStrings->NullStr(n, 3) + u"/JO62QM"_s);
      q.setclRSTr(u"59 "_s + oStrings->NullStr(n % 700 + 1, 3) + u"/JO40HC"_s);
      q.setclLOC(u"JO40HC"_s);
      q.setclkm(800 + n % 600);
      q.setclPkt(std::uint16_t(800 + n % 600));
      q.setclDXCC(u"DL"_s);
      q.Add(eDBAddStd);
    }
    q.EndCache(true);
    openWindow().QSOAendern = qy::runQsoEditDialog;
  }
  // The file's line of the contact with this call; empty when none.
  static QString lineOf(const QByteArray& file, const QString& call) {
    for (const QString& line : QString::fromLatin1(file).split(u'\n'))
      if (line.contains(call)) return line;
    return QString();
  }
};

TEST_F(LongLog, NumbersPast9999KeepTheirDigits) {
  open();
  showForm(caller.get());
  showModal([&] {
    // The entry offers the next serial number whole, once the first key
    // in the call has held it.
    focus(ctl<TWinControl>(u"eCall"_s));
    EXPECT_EQ(ctl<TEdit>(u"eRSTs2"_s)->Text(), u""_s);
    tippe(u"dk9zz{Pause}"_s);
    EXPECT_EQ(ctl<TEdit>(u"eRSTs2"_s)->Text(), u"12000"_s);
    EXPECT_TRUE(ctl(u"lRSTs2_"_s)->Caption().startsWith(u"12000"_s)) << ctl(u"lRSTs2_"_s)->Caption().toStdString();
    tippe(u"{Enter}{Pause}815{Enter}jo40hc{Enter}25.08.2024{Enter}23:59{Enter}"_s);
    TdbContest last(module.kopf.GetQSOTyp(), logNumber);
    ASSERT_TRUE(last.Letzte(keyNummer, eDBLimit1));
    EXPECT_EQ(last.clCALL(), u"DK9ZZ"_s);
    EXPECT_EQ(last.clRSTs(), u"59 12000/JO62QM"_s);
    // The score panel counts the contacts and adds their points whole.
    qint64 points = 0;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitAll); f; f = t.Naechste(true, true)) points += t.clPkt();
    EXPECT_GT(points, 9999999);
    EXPECT_EQ(ctl(u"ltotalqso"_s)->Caption(), u"12000 QSO"_s);
    EXPECT_EQ(ctl(u"ltotal"_s)->Caption(), QString::number(points) + u" Pkt."_s);
    // The log list shows the last contact with its number.
    auto* list = ctl<TvqBrowPanel>(u"BrowLogbuch"_s);
    const QStringList rows = drawnRows(list->BrowDBListeCtrl());
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.last().contains(u"12000"_s)) << rows.last().toStdString();
    EXPECT_FALSE(rows.join(QString()).contains(u"***"_s));
    saveScreen(window_, u"long_log"_s);
    click(ctl(u"MenueBeenden"_s));
  });

  // Every file holds the serials of the 1000th, 10,000th and 12,000th
  // contact whole, and the totals.
  const struct {
    enumDruckContest job;
    const char* file;
  } files[] = {
      {eDruckContest_Cabrillo, "log.CBR"}, {eDruckContest_STF, "log.STF"},     {eDruckContest_EDI, "log.EDI"},
      {eDruckContest_ADIF, "log.ADI"},     {eDruckContest_CSV, "log.CSV"},     {eDruckContest_EListe, "list.TXT"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const QByteArray bytes = exportiere(f.job, QString::fromLatin1(f.file));
    EXPECT_FALSE(bytes.contains("***"));
    for (const auto& [call, serial] : {std::pair{callOf(1000), u"1000"_s}, std::pair{callOf(10000), u"10000"_s},
                                       std::pair{u"DK9ZZ"_s, u"12000"_s}}) {
      const QString line = lineOf(bytes, call);
      EXPECT_TRUE(line.contains(serial)) << call.toStdString() << ": " << line.toStdString();
    }
  }
  const rd::Edi edi = rd::readEdi(exportiere(eDruckContest_EDI, u"log.EDI"_s));
  EXPECT_EQ(edi.head.value(u"CQSOs"_s), u"12000;1"_s);
  ASSERT_EQ(edi.records.size(), 12000);
  EXPECT_EQ(edi.records[9999].value(5), u"10000"_s);
  const QString cover = QString::fromLatin1(exportiere(eDruckContest_ELogDeckblatt, u"cover.TXT"_s));
  EXPECT_FALSE(cover.contains(u"***"_s));
  EXPECT_TRUE(cover.contains(u"12000"_s)) << cover.toStdString();
}

}  // namespace
}  // namespace qy::test
