// The multiplier state of the log window: the verdict on the contact being
// typed, the lists and counters it changes, the taking back of a corrected
// value, and the merged list of the grid.

#include "contest/records/multi_typ.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

namespace mt = multiTyp;

// A new country is marked red and counted; a corrected call leaves only the
// corrected value, counted once; a repeated one is green and not counted.
TEST_F(MultiplierTest, VerdictAndCorrection) {
  ContestLogModel& m = openWith(u'x', rules(u"bc"_s, {mt::dxcc}),
                                {{u"I1AAA"_s, u'c', u"CW"_s, u"I"_s}, {u"G4AAA"_s, u'b', u"CW"_s, u"G"_s}});
  EXPECT_EQ(list(mt::dxcc), QStringList{u"G"_s});
  EXPECT_EQ(m.multipliers().wagMulti, 1);
  EXPECT_EQ(m.multipliers().arrMulties[u'c'], 1);

  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(c(Control::leinmulti).text, u"neuer Multi:  F"_s);
  EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multirot"_s);
  // Values go in ordinal order: F before G.
  EXPECT_EQ(list(mt::dxcc), (QStringList{u"F*1"_s, u"G"_s}));
  EXPECT_EQ(m.multipliers().wagMulti, 2);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 2);

  // Corrected to a Spanish call: F goes, EA comes.
  typeCall({u"EA1AA"_s, u'b', u"CW"_s, u"EA"_s});
  EXPECT_EQ(list(mt::dxcc), (QStringList{u"EA*1"_s, u"G"_s}));
  EXPECT_EQ(m.multipliers().wagMulti, 2);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 2);
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), u"EA"_s);

  // Corrected to a country in the log.
  typeCall({u"G3XYZ"_s, u'b', u"CW"_s, u"G"_s});
  EXPECT_EQ(c(Control::leinmulti).text, u"Multi bereits vorhanden:  G"_s);
  EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multigruen"_s);
  EXPECT_EQ(list(mt::dxcc), QStringList{u"G*2"_s});
  EXPECT_EQ(m.multipliers().wagMulti, 1);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 1);

  // Inverted markers.
  oSetups->getContest()->Multiinvers = true;
  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multigruen"_s);
  typeCall({u"G3XYZ"_s, u'b', u"CW"_s, u"G"_s});
  EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multirot"_s);
}

// Counted once over all bands, a country of another band is a repeat, and
// the count lives in slot 1.
TEST_F(MultiplierTest, OnceOverAllBands) {
  ContestLogModel& m = openWith(u'x', rules(u"bc"_s, {mt::dxcc}, 1), {{u"G4AAA"_s, u'c', u"CW"_s, u"G"_s}});
  EXPECT_EQ(m.multipliers().arrMulties[1], 1);
  typeCall({u"G3XYZ"_s, u'b', u"CW"_s, u"G"_s});
  EXPECT_EQ(c(Control::leinmulti).text, u"Multi bereits vorhanden:  G"_s);
  typeCall({u"F5AAA"_s, u'b', u"CW"_s, u"F"_s});
  EXPECT_EQ(m.multipliers().arrMulties[1], 2);
  EXPECT_EQ(m.multipliers().arrMulties[u'b'], 0);
}

// In contest type 'L' a DOK is always new.
TEST_F(MultiplierTest, DoksOfTypeLAreAlwaysNew) {
  open(u'L', rules(u"b"_s, {mt::dok}));
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  addQSO(t, [](TdbContest& q) {
    q.setclCALL(u"DL1AAA"_s);
    q.setclBandcode(u'b');
    q.setclMode(u"CW"_s);
    q.setclDOK(u"B36"_s, u'B');
  });
  model.reset();
  ContestLogModel& m = create(0);
  qso().Clear();
  qso().setclCALL(u"DL2BBB"_s);
  qso().setclBandcode(u'b');
  qso().setclDOK(u"B36"_s, u'B');
  m.CheckMulti();
  EXPECT_EQ(c(Control::leinmulti).text, u"neuer Multi:  B36"_s);
}

// A full list takes no further value, but the value is still counted.
TEST_F(MultiplierTest, AFullListTakesNoMore) {
  ContestLogModel& m = open(u'x', rules(u"b"_s, {mt::dxcc}));
  for (int i = 1; i <= multiesPerKind; ++i)
    ModelProbe::multipliers(m).item(mt::dxcc, i).s = u"A"_s + QString::number(i + 1000);
  typeCall({u"ZS1AA"_s, u'b', u"CW"_s, u"ZS"_s});
  EXPECT_EQ(m.multipliers().item(mt::dxcc, multiesPerKind).s, u"A2000"_s);
  EXPECT_EQ(m.multipliers().NeuMulties[mt::dxcc].trimmed(), u"ZS"_s);
  EXPECT_EQ(c(Control::leinmulti).text, QString());
  // A value that sorts before the last one pushes that out.
  typeCall({u"9A1AA"_s, u'b', u"CW"_s, u"9A"_s});
  EXPECT_EQ(m.multipliers().item(mt::dxcc, 1).s.trimmed(), u"9A"_s);
  EXPECT_EQ(m.multipliers().item(mt::dxcc, multiesPerKind).s, u"A1999"_s);
}

// The merged list: a blank grid and the empty marker without multipliers;
// a value that is DXCC and prefix twice, the DXCC first; a dot in each empty
// cell of a row of values, the rows below blank; the cells' look: white on
// light red for new, on green for repeated values, underlined when the box
// is checked, plain in the contest types 'H', 'k' and 'p'.
TEST_F(MultiplierTest, MergedGrid) {
  {
    ContestLogModel& m = open(u'x', rules(u"b"_s, {}));
    typeCall({u"G4AAA"_s, u'b', u"CW"_s, u"G"_s, u"G4"_s});
    m.AktualisiereMultiesUndPunkteImEditor(true);
    EXPECT_EQ(m.GridMultiesZelle(0, 0, 5, true).text, QString());
    EXPECT_EQ(m.GridMultiesZelle(4, 300, 5, true).text, QString());
    EXPECT_EQ(c(Control::imgeinmulti).text, u"contest-multileer"_s);
    model.reset();
  }
  ContestLogModel& m =
      openWith(u'x', rules(u"b"_s, {mt::dxcc, mt::prefix}),
               {{u"G4AAA"_s, u'b', u"CW"_s, u"G"_s, u"G"_s}, {u"F5AAA"_s, u'b', u"CW"_s, u"F"_s, u"F5"_s}});
  typeCall({u"EA1AA"_s, u'b', u"CW"_s, u"EA"_s, u"EA1"_s});
  QStringList cellTexts;
  for (int i = 0; i < 6; ++i) cellTexts << m.GridMultiesZelle(i, 0, 6, false).text.trimmed();
  EXPECT_EQ(cellTexts, (QStringList{u"EA"_s, u"EA1"_s, u"F"_s, u"F5"_s, u"G"_s, u"G"_s}));
  EXPECT_EQ(m.GridMultiesZelle(7, 0, 8, false).text, u"."_s);
  EXPECT_EQ(m.GridMultiesZelle(0, 1, 8, false).text, QString());
  EXPECT_EQ(m.multipliers().allMulties[1].si, 1);

  struct Case {
    char16_t contestType;
    bool underlined;
    std::int32_t ground;
    std::int32_t font;
    bool boldFont;
    bool underscore;
  };
  for (const Case& f : {Case{u'x', false, 0x5E5EFF, 0xFFFFFF, true, false}, Case{u'x', true, -1, -1, true, true},
                        Case{u'k', false, 0x5E5EFF, 0xFFFFFF, false, false}, Case{u'k', true, -1, -1, false, true}}) {
    TContestKopf k = module.kopf.getRecKopf();
    k.typ = char(f.contestType);
    module.kopf.setRec(k);
    const MultiCellLook cellLook = m.GridMultiesZelle(0, 0, 6, f.underlined);
    EXPECT_EQ(cellLook.background, f.ground) << char(f.contestType) << f.underlined;
    EXPECT_EQ(cellLook.fontColor, f.font);
    EXPECT_EQ(cellLook.bold, f.boldFont);
    EXPECT_EQ(cellLook.underline, f.underscore);
  }
  typeCall({u"G3XYZ"_s, u'b', u"CW"_s, u"G"_s, u"G3"_s});
  // F, F5, G as DXCC (repeated), G as prefix, G3 (new).
  EXPECT_EQ(m.GridMultiesZelle(2, 0, 6, false).background, 0x35BE18);
  EXPECT_EQ(m.GridMultiesZelle(3, 0, 6, false).background, -1);
  EXPECT_EQ(m.GridMultiesZelle(4, 0, 6, false).background, 0x5E5EFF);
}

}  // namespace
}  // namespace qy::test
