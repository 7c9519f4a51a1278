// The serial numbers a log sends after an ADIF import: the file's sent
// numbers (STX), which need not follow the order of its records nor its
// count of records, are kept as they were sent, and the number the entry
// offers next lies above every one of them, so that no number is sent
// twice.

#include <QRegularExpression>

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

class ImportedSerialsTest : public MultiplierTest {
 protected:
  ImportedSerialsTest() { EXPECT_TRUE(loadPrefixFixture()); }

  // The sent serial numbers of the stored contacts, in the order they were
  // stored.
  QStringList sentNumbers(int part) const {
    QStringList numbers;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true)) {
      QString s1, s2, s3, s4;
      TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
      numbers << (part == 2 ? s2 : s3);
    }
    return numbers;
  }
};

// Sent numbers above the count of records and out of their order, one
// record refused as a repeated call between them: the entry then offers
// the number after the highest one sent, and the next typed contact sends
// it. The same for a number that counts per band, in part 3 of the sent
// exchange behind a name.
TEST_F(ImportedSerialsTest, TheEntryOffersANumberAboveEverySentOne) {
  struct Case {
    const char* what;
    std::uint8_t second, third;  // the sent and received kinds of parts 2 and 3
    int part;                    // the part that sends the number
  };
  const Case cases[] = {{"over the log, alone", mt::serialOverLog, mt::none, 2},
                        {"per band, behind a name", mt::name, mt::serialPerBand, 3}};
  const QString stx[] = {u"3"_s, u"9"_s, u"4"_s, u"12"_s, u"12"_s, u"7"_s};
  const QString calls[] = {u"F5ABC"_s, u"G4ABC"_s, u"I2XYZ"_s, u"EA3AA"_s, u"G4ABC"_s, u"OK1AB"_s};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TContestRec r = rules(u"b"_s, {mt::dxcc});
    r.ModeArray[2].clear();
    r.Callbegrenzung = CallBand;
    r.ZweitRSTs = r.ZweitRSTr = c.second;
    r.DrittRSTs = r.DrittRSTr = c.third;
    ContestLogModel& m = open(u'x', r);
    QString adif = u"<EOH>\n"_s;
    for (int i = 0; i < 6; ++i) {
      const QString sent = c.part == 2 ? u"<STX:%1>%2"_s.arg(stx[i].size()).arg(stx[i])
                                       : u"<STX:%1>%2<STX_STRING:4>HANS"_s.arg(stx[i].size()).arg(stx[i]);
      adif += u"<CALL:5>"_s + calls[i] + u"<QSO_DATE:8>20240115<TIME_ON:4>10"_s + QString::number(10 + i) +
              u"<MODE:2>CW<BAND:3>80M<RST_SENT:3>599<RST_RCVD:3>599"_s + sent + u"<EOR>\n"_s;
    }
    const QStringList fields = adifFieldNames(r).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, false, false);
    ASSERT_EQ(z.imported, 5);
    EXPECT_EQ(z.callfalsch, 1);
    EXPECT_EQ(sentNumbers(c.part), (QStringList{u"003"_s, u"009"_s, u"004"_s, u"012"_s, u"007"_s}));

    // The entry's next contact.
    const std::int32_t offered = c.part == 2 ? m.contact().aktlfdnummer : m.contact().aktnraufband;
    EXPECT_EQ(offered, 13);
    m.setText(Control::eCall, u"SP9ZZ"_s);
    m.setText(Control::eRSTr2, c.part == 2 ? u"005"_s : u"PETER"_s);
    if (c.part == 3) m.setText(Control::eRSTr3, u"005"_s);
    m.TimerCallChangeTimer();
    ASSERT_TRUE(m.btnSpeichernaClick(false));
    EXPECT_EQ(sentNumbers(c.part).value(5), u"013"_s);
    model.reset();
  }
}

}  // namespace
}  // namespace qy::test
