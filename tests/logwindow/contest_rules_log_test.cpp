// A log opened with its contest's own rules from the rule loader (the DARC
// 10-m contest: a contact per call and band, one point a contact, DOK and
// country multipliers): contacts typed and saved carry their duplicate
// mark, points and multipliers, and the totals equal a full recount.

#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

class ContestRulesLog : public MultiplierTest {
 protected:
  ContestRulesLog() { EXPECT_TRUE(loadPrefixFixture()); }

  // A contact typed into the entry, in the contest's period, and saved.
  void saveTyped(const QString& call, const QString& serial, const QString& dok) {
    model->setText(Control::eDatumD, u"14.01.2024"_s);
    model->setText(Control::eZeitD, u"10:05"_s);
    model->setText(Control::eCall, call);
    model->setText(Control::eRSTr2, serial);
    if (!dok.isEmpty()) model->setText(Control::eRSTr3, dok);
    model->TimerCallChangeTimer();
    ASSERT_TRUE(model->btnSpeichernaClick()) << call.toStdString();
  }
  // Per stored contact: call, duplicate mark, points and multiplier marks.
  QStringList stored() const {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    QStringList rows;
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      rows << t.clCALL() + (t.clistdoppelt() ? u" dupe "_s : u" "_s) + QString::number(t.clPkt()) + u" ["_s +
                  t.clMulti().trimmed() + u"|"_s + t.clmulti2().trimmed() + u"]"_s;
    return rows;
  }
  struct Totals {
    std::int32_t contacts, points, multipliers;
    std::int64_t score;
    bool operator==(const Totals&) const = default;
  };
  Totals totals() const {
    const QChar band = model->contestRec().BandArray[1];
    return {model->multipliers().arrQSO[band.unicode()], model->multipliers().arrPunkte[band.unicode()],
            model->multipliers().arrMulties[band.unicode()], model->multipliers().score};
  }
};

TEST_F(ContestRulesLog, DuplicatePointsAndMultipliersOfTheLoadedRules) {
  openWithRules(u'1');
  EXPECT_EQ(model->contestRec().Callbegrenzung, CallBandNurMeldung);
  EXPECT_EQ(model->contestRec().cMultiName, u"DOK"_s);

  saveTyped(u"DL1AA"_s, u"1"_s, u"B36"_s);
  saveTyped(u"F5ABC"_s, u"2"_s, {});
  saveTyped(u"DL2BB"_s, u"3"_s, u"B36"_s);
  saveTyped(u"DL1AA"_s, u"4"_s, u"B36"_s);

  const QStringList marks = stored();
  EXPECT_EQ(marks, (QStringList{u"DL1AA 1 [B36|DL]"_s, u"F5ABC 1 [|F]"_s, u"DL2BB 1 [|]"_s,
                                u"DL1AA dupe 0 [|]"_s}));
  const Totals typed = totals();
  EXPECT_EQ(typed, (Totals{4, 3, 3, 9}));

  model->BerechneAlleMultiesUndAnzQSO();
  EXPECT_EQ(totals(), typed);
  EXPECT_EQ(stored(), marks);
}

}  // namespace
}  // namespace qy::test
