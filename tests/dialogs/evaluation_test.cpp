/*
 * Checks the evaluation part of the configuration record: QSOs, multipliers and points per band
 * column, their totals and the final score. The contest rules sit in module.rec and the figures in
 * the log header or, for many bands, in its extras record. A test sets the rules, stores the
 * figures, opens the log and then has the record filled, since the texts are worked out from both
 * at that moment. Scores are compared as finished texts, so padding and units count too.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/dialogs/configuration_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class Evaluation : public ConfigurationTest {
 protected:
  // BandArray is filled from index 1 and codes read from 0. n may be at most 13, the number of
  // letters in codes.
  void bands(int n) {
    static const char16_t codes[] = u"abcdefghijklm";
    for (int i = 1; i <= n; ++i) module.rec.BandArray[i] = QChar(codes[i - 1]);
  }
};

TEST_F(Evaluation, ManyBandsShowTheFirstSevenSlotsWithQsos) {
  bands(9);
  const std::int32_t nr = addHeader(102, [](TContestKopf& k) { k.NutzeZus.setRaw(255); });
  addExtras(nr, [](TContestKopfZus& z) {
    // Slots count from 1, the arrays from 0. Slots 1 and 4 stay empty to show that they are
    // skipped, and each value is derived from its slot, so a mixed-up column shows at once.
    for (const int slot : {2, 3, 5, 6, 7, 8, 9, 10}) {
      z.datzusQSO[slot - 1] = slot * 10;
      z.datzusMulti[slot - 1] = slot;
      z.datzusPunkte[slot - 1] = slot * 100;
    }
  });
  openLog(nr);
  TEingContStdCtrl ctrl{QChar(102)};
  ctrl.wie = 1;
  TEingContStdCtrlRec R;
  ctrl.InitDatenRec(R);
  // Eight slots have QSOs but there are seven columns, so slot 10 gets none. It still counts in
  // the total: 20 + 30 + 50 + 60 + 70 + 80 + 90 + 100 = 500.
  const int slots[] = {2, 3, 5, 6, 7, 8, 9};
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ctrl.BandSpalte(i), slots[i - 1]);
    EXPECT_EQ(R.leQSO_s[i], oStrings->Str(slots[i - 1] * 10, 5));
    EXPECT_EQ(R.leMulti_s[i], oStrings->Str(slots[i - 1], 5));
    EXPECT_EQ(R.lePunkte_s[i], oStrings->Str(slots[i - 1] * 100, 5));
  }
  EXPECT_EQ(R.leQSO_s[1], u"   20"_s);
  EXPECT_EQ(R.lQSOtotal_s, u"500 QSO"_s);  // every slot counts in the total

  // Three slots with QSOs: columns 4 to 7 have none.
  TContestKopfZus z = module.zus.getRecKopfZus();
  // Array indexes 1, 4 and 8 are slots 2, 5 and 9, hence column 3 leads to slot 9. R is reused on
  // purpose: columns 4 to 7 still hold the earlier texts, so the fill has to clear them.
  // BandSpalte gives 0 for a column without a slot.
  std::fill(std::begin(z.datzusQSO), std::end(z.datzusQSO), 0);
  z.datzusQSO[1] = z.datzusQSO[4] = z.datzusQSO[8] = 3;
  module.zus.setRec(z);
  ctrl.InitDatenRec(R);
  EXPECT_EQ(ctrl.BandSpalte(3), 9);
  for (int i = 4; i <= 7; ++i) {
    EXPECT_EQ(ctrl.BandSpalte(i), 0);
    EXPECT_EQ(R.leQSO_s[i], QString());
  }
}

TEST_F(Evaluation, TotalsAndScore) {
  namespace mt = multiTyp;
  // Header columns: QSOs 10 and 20, multipliers 3 and 0, points 30 and 50.
  const auto twoBands = [](TContestKopf& k) {
    k.wagKopf1[0] = 10;
    k.wagKopf1[1] = 20;
    k.wagKopf1[5] = 3;
    k.wagKopf2[0] = 30;
    k.wagKopf2[1] = 50;
  };
  struct Case {
    const char* name;
    std::function<void(TContestRec&)> rules;
    std::function<void(TContestKopf&)> header;
    const char16_t* multi;
    const char16_t* punkte;
    const char16_t* gesamt;
  };
  // With twoBands the sums are 3 multipliers and 80 points. The plain rule gives 3 * 80 = 240,
  // while nMultiMal leaves the score at 80 and only names the multipliers. With MultiPro 1 the
  // first band's 4 is taken, not 4 + 5, giving 4 * 10 = 40. Where multipliers apply but none was
  // worked, 1 is used, so 25 points stay 25.
  const Case cases[] = {
      {"multipliers times points", [](TContestRec& r) { r.MultiSet = {mt::dxcc}; }, twoBands,
       u"3 Multi x", u"80 Punkte =", u"240 Pkt."},
      {"no multipliers", [](TContestRec&) {}, twoBands, u"", u"", u"80 Pkt."},
      {"multipliers are the points",
       [](TContestRec& r) {
         r.MultiSet = {mt::dxcc};
         r.MultiSindPunkte = true;
       },
       twoBands, u"", u"3 Punkte =", u"3 Pkt."},
      {"points only, postcodes named",
       [](TContestRec& r) {
         r.MultiSet = {mt::postcodeOrAge};
         r.nMultiMal = true;
         r.cMultiName = u"PLZ"_s;
       },
       twoBands, u"3 PLZ", u"80 Punkte =", u"80 Pkt."},
      {"prefixes named",
       [](TContestRec& r) {
         r.MultiSet = {mt::prefix};
         r.nMultiMal = true;
         r.cMultiName = u"Prefix"_s;
       },
       twoBands, u"3 Präfixe", u"80 Punkte =", u"80 Pkt."},
      {"once per contest: the first band's value",
       [](TContestRec& r) {
         r.MultiSet = {mt::dxcc};
         r.MultiPro = 1;
       },
       [](TContestKopf& k) {
         k.wagKopf1[5] = 4;
         k.wagKopf1[6] = 5;
         k.wagKopf2[0] = 10;
       },
       u"4 Multi x", u"10 Punkte =", u"40 Pkt."},
      {"points without multipliers count one", [](TContestRec& r) { r.MultiSet = {mt::dxcc}; },
       [](TContestKopf& k) { k.wagKopf2[0] = 25; }, u"1 Multi x", u"25 Punkte =", u"25 Pkt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rules are reset before each row, as flags such as nMultiMal or MultiSindPunkte would
    // otherwise carry over into the next one.
    module.rec = TContestRec{};
    c.rules(module.rec);
    openLog(addHeader(102, c.header));
    const TEingContStdCtrlRec R = filled(102, 1);
    EXPECT_EQ(R.lMultitotal_s, QString::fromUtf16(c.multi));
    EXPECT_EQ(R.lpunktetotal_s, QString::fromUtf16(c.punkte));
    EXPECT_EQ(R.lpunktegesamt_s, QString::fromUtf16(c.gesamt));
    EXPECT_TRUE(R.lpunktetotal_v && R.lpunktegesamt_v);
    EXPECT_EQ(R.KeinePunkte, module.rec.MultiSindPunkte);
    EXPECT_EQ(R.KeineQSOs, module.rec.MultiSindPunkte);
    EXPECT_EQ(R.KeineMultis, module.rec.MultiSet.empty());
  }
}

TEST_F(Evaluation, ScoresThatWeighOrMultiplyPerBand) {
  namespace mt = multiTyp;
  bands(9);
  const auto extras = [](TContestKopfZus& z) {
    // Slots 1 to 5 with QSOs; multipliers 1 to 5; points 10 each; a sixth
    // slot with points but no multiplier.
    for (int slot = 1; slot <= 6; ++slot) {
      z.datzusQSO[slot - 1] = 1;
      z.datzusMulti[slot - 1] = slot <= 5 ? slot : 0;
      z.datzusPunkte[slot - 1] = 10;
    }
  };
  module.rec.MultiSet = {mt::dxcc};
  std::int32_t nr = addHeader(3, [](TContestKopf& k) { k.NutzeZus.setRaw(255); });
  addExtras(nr, extras);
  openLog(nr);
  TEingContStdCtrlRec R = filled(3, 1);
  EXPECT_EQ(R.lMultitotal_s, u"34 Multi x"_s);  // 4*1 + 3*2 + 2*(3 + 4 + 5)
  // All six slots give points, 60 in total, so the score is 34 * 60 = 2040.
  EXPECT_EQ(R.lpunktegesamt_s, u"2040 Pkt."_s);

  // Now each band is multiplied on its own before adding up. The sixth slot has no multiplier and
  // counts with its plain 10 points. The sum of points is still written to its text but hidden, as
  // the score isn't the product of the two totals.
  module.rec.MultiMalPunkteProBand = true;
  nr = addHeader(102, [](TContestKopf& k) { k.NutzeZus.setRaw(255); });
  addExtras(nr, extras);
  openLog(nr);
  R = filled(102, 1);
  EXPECT_EQ(R.lMultitotal_s, u"15 Multi"_s);
  EXPECT_EQ(R.lpunktetotal_s, u"60 Punkte"_s);
  EXPECT_FALSE(R.lpunktetotal_v);
  EXPECT_EQ(R.lpunktegesamt_s, u"160 Pkt."_s);  // (1 + 2 + 3 + 4 + 5) * 10 + 10
}

// The score is hidden for this type. The points text therefore ends without the "=" that leads to
// a score elsewhere.
TEST_F(Evaluation, PostcodeContestShowsNoScore) {
  module.rec.MultiSet = {multiTyp::postcodeOrAge};
  module.rec.cMultiName = u"PLZ"_s;
  openLog(addHeader(53, [](TContestKopf& k) { k.wagKopf2[0] = 7; }));
  const TEingContStdCtrlRec R = filled(53, 1);
  EXPECT_FALSE(R.lpunktegesamt_v);
  EXPECT_EQ(R.leMulti_s[1], u"    0"_s);
  EXPECT_EQ(R.lpunktetotal_s, u"7 Punkte"_s);
}

TEST_F(Evaluation, VhfScoreByDistanceAndSquares) {
  // The distance score is 1500 km * 2 points = 3000. With squaresCount set it is multiplied by the
  // 12 squares, giving 36000, and the caption changes to match. The 3 countries are shown but
  // don't enter the score.
  const auto vhf = [](bool squaresCount) {
    return [squaresCount](TContestKopf& k) {
      k.PunktepKm = 2;
      k.GesKm = 1500;
      k.GrossF = 12;
      k.Laender = 3;
      k.stdBandauto_ukwlocmulti.set(squaresCount);
    };
  };
  openLog(addHeader(48, vhf(false)));
  TEingContStdCtrlRec R = filled(48, 1);
  EXPECT_EQ(R.lgrossfeldcaption_s, u"Gearbeitete Großfelder:"_s);
  EXPECT_EQ(R.lgrossfeld_s, u"    12"_s);
  EXPECT_EQ(R.llaender_s, u"     3"_s);
  EXPECT_EQ(R.lgesamtentfernung_s, u"    1500"_s);
  EXPECT_EQ(R.lgesamtpunkte_s, u"    3000"_s);
  EXPECT_FALSE(R.locmulti_b);

  openLog(addHeader(48, vhf(true)));
  R = filled(48, 1);
  EXPECT_EQ(R.lgrossfeldcaption_s, u"Gearbeitete Multi:"_s);
  EXPECT_EQ(R.lgesamtpunkte_s, u"   36000"_s);
  EXPECT_TRUE(R.locmulti_b);
}

}  // namespace
}  // namespace qy::test
