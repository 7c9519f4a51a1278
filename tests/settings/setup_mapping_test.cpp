/*
 * Tests the mapping between the two settings records and the global settings, on records held in
 * memory. load runs SetupNachGlobal and store runs GlobalNachSetup on the same pair, so a test
 * sets fields, loads, checks the globals, changes them and stores to see what comes back. The pair
 * and the globals keep their values between calls, and several checks rest on what an earlier load
 * left behind.
 */
#include "settings/mapping/setup_mapping.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "foundation/color_shade.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/prefix_choice.h"
#include "settings/list_colours.h"
#include "settings/setups.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/settings/setup_rows_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// The mapping on records in memory: a zero-filled pair to start from.
class SetupMapping : public SetupRowsTest {
 protected:
  SetupMapping() {
    zeroRecord(qy);
    zeroRecord(*zus);
  }
  void load() { SetupNachGlobal(qy, zus.get()); }
  void store() { GlobalNachSetup(qy, zus.get(), false); }

  TSetupQy qy;
  std::unique_ptr<TSetupQyZus> zus = std::make_unique<TSetupQyZus>();
};

TEST_F(SetupMapping, UtcFromTheSystemZoneInWholeHoursTowardZero) {
  // A zone 5:30 ahead of UTC: the bias is -330 minutes.
  const QDateTime now(QDate(2024, 3, 15), QTime(12, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
  setClockSource([now] { return now; });
  qy.UTCDiff = 7;
  qy.LocalDiff = -1;
  qy.utcauto.setRaw(1);
  load();
  // -330 / 60 is -5.5 and is cut to -5; rounding down would give -6. The stored 7 is passed over
  // while utcauto is set.
  EXPECT_EQ(UTCVersatzStunden, -5);
  EXPECT_TRUE(UTCVersatzAusWindows);
  EXPECT_EQ(LokalVersatzStunden, -1);
  qy.utcauto.setRaw(0);
  load();
  EXPECT_EQ(UTCVersatzStunden, 7);
  EXPECT_FALSE(UTCVersatzAusWindows);
  UTCVersatzAusWindows = true;
  store();
  EXPECT_EQ(qy.utcauto.b, 255);
}

TEST_F(SetupMapping, ScreenReaderModeTurnsTheFlagListOffForTheSessionOnly) {
  zus->blinde.setRaw(1);
  load();
  EXPECT_TRUE(oSetups->getLayout()->Blinde);
  EXPECT_FALSE(oSetups->getAnimation().Flaggenlist);
  store();
  EXPECT_EQ(qy.nflaggenindxccliste.b, 0);  // as it was: the list stays on for later

  zus->blinde.setRaw(0);
  load();
  EXPECT_TRUE(oSetups->getAnimation().Flaggenlist);
  auto animation = oSetups->getAnimation();
  animation.Flaggenlist = false;
  oSetups->setAnimation(animation);
  store();
  // The field is negated: 255 means the list is off, 0 that it is on. With screen reader mode off,
  // the switch in the settings is stored again.
  EXPECT_EQ(qy.nflaggenindxccliste.b, 255);
}

TEST_F(SetupMapping, Colours) {
  const std::int32_t hg = 0x02F7D2C0;  // the entry background's default
  const std::int32_t menue = 0x02A66C50;
  const std::int32_t background = 0x02CF9F7F;
  // In the first row even the menu's 0x00445566 is not taken. From the second row on the colours
  // count, with two substitutes: a zero first list colour takes the second one, and a desktop
  // colour of zero or 0x02CD9E87 gives the default background.
  const struct {
    const char* name;
    std::int32_t hgColor, listColour1, listColour2, desktop;
    // Expected: entry background, main background, menu, list colours 1 and 2.
    std::int32_t hgAfter, backgroundAfter, menueAfter, list1After, list2After;
  } cases[] = {
      // Five zero colours: the layout and the lists keep theirs.
      {"no colours", 0, 0x010101, 0, 0x00112233, hg, background, menue, 0x0A0A0A, 0x0B0B0B},
      {"colours", 0x00404040, 0x010101, 0x00EEEEEE, 0x00112233, 0x00404040, 0x00112233,
       0x00445566, 0x010101, 0x00EEEEEE},
      {"no first list colour", 0x00404040, 0, 0x00EEEEEE, 0x00112233, 0x00404040, 0x00112233,
       0x00445566, 0x00EEEEEE, 0x00EEEEEE},
      {"old default background", 0x00404040, 0, 0x00EEEEEE, 0x02CD9E87, 0x00404040, background,
       0x00445566, 0x00EEEEEE, 0x00EEEEEE},
      {"no background", 0x00404040, 0, 0x00EEEEEE, 0, 0x00404040, background, 0x00445566,
       0x00EEEEEE, 0x00EEEEEE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset a kept value could not be told from one left by the case before.
    oSetups->resetLayoutFarben();
    globListenColor1 = 0x0A0A0A;
    globListenColor2 = 0x0B0B0B;
    qy.HGColor = c.hgColor;
    qy.Listencolor1 = c.listColour1;
    qy.ListenColor2 = c.listColour2;
    qy.DesktopColor_ = c.desktop;
    qy.MenueColor = 0x00445566;
    load();
    const ToSetupLayout& layout = *oSetups->getLayout();
    EXPECT_EQ(layout.HGColorEingFenster_gc, c.hgAfter);
    EXPECT_EQ(layout.Hintergrund_gc, c.backgroundAfter);
    EXPECT_EQ(layout.MenueColor_gc, c.menueAfter);
    EXPECT_EQ(globListenColor1, c.list1After);
    EXPECT_EQ(globListenColor2, c.list2After);
    EXPECT_EQ(globListenAuswahlColor, shadeColor(c.hgAfter, 30));
  }
  // 76 is 30 % of 255, and 191 the way from 0x40 to 255. The product over 255 is 56.9, counted as
  // 57: 64 + 57 = 121 = 0x79.
  EXPECT_EQ(globListenAuswahlColor, 0x00797979);  // 0x40 + 191 * 76 / 255
  // The main background is never stored.
  store();
  // The last case left 0 in the record while the layout holds the default background, so a store
  // of that colour would show here.
  EXPECT_EQ(std::int32_t{qy.DesktopColor_}, 0);
}

TEST_F(SetupMapping, QslKindsCountOnlyWhenTheFirstIsNamed) {
  // The record counts kinds from 0, the settings from 1, so Q belongs to QSLbestaetigt[2]. J and j
  // are already in JjYyV and 0 adds nothing, which leaves Q and Z to append.
  const char marks[] = {'J', 'Q', 'j', 0, 'Z'};
  for (int k = 0; k < 5; ++k) zus->QSLb[k] = marks[k];
  zus->QSLfarbe[1] = 0x00ABCDEF;
  load();  // no first kind: the defaults stay
  EXPECT_EQ(oSetups->getQSL()->BestaetigtZeichen, u"JjYyV"_s);
  EXPECT_EQ(oSetups->getQSL()->QSLbestaetigt[2], u'L');

  setShortText(zus->QSLart[0], u"Papier"_s);
  load();
  const ToSetupQSL& qsl = *oSetups->getQSL();
  EXPECT_EQ(qsl.BestaetigtZeichen, u"JjYyVQZ"_s);
  EXPECT_EQ(qsl.QSLbestaetigt[2], u'Q');
  // Once the first kind is named, the others are taken over even with an empty name.
  EXPECT_EQ(qsl.QSLart[2], QString());
  EXPECT_EQ(qsl.QSLfarbe_gc[2], 0x00ABCDEF);
  EXPECT_EQ(qsl.QSLfarbe_gc[1], 0x0220BCFF);  // a zero colour keeps the one held
}

TEST_F(SetupMapping, ZeroFontSizesAndLanguagesOutsideTheTwo) {
  setShortText(zus->AllFontName, u""_s);
  zus->AllFontSize = 12;
  zus->fontscalevonwindows = 0;
  load();
  EXPECT_EQ(oSetups->getLayout()->FontName_, u"Arial"_s);
  EXPECT_EQ(oSetups->getLayout()->FontSize, 12);
  EXPECT_EQ(windowServices.fontScaleFromSystem(), 0);
  zus->AllFontSize = 0;
  load();  // no size of its own: it follows the system
  // The stored switch is still 0; the zero size overrules it.
  EXPECT_EQ(windowServices.fontScaleFromSystem(), 1);

  oSetups->getLayout()->FontSize = 0;
  zus->AllFontSize = 14;
  store();
  // The zero size in memory is not written, so the record keeps its 14.
  EXPECT_EQ(zus->AllFontSize, 14);

  // The load corrects the global itself: 0 and 1 pass, 2 and 5 become 1.
  for (const auto& [before, after] : {std::pair{5, 1}, {2, 1}, {1, 1}, {0, 0}}) {
    Sprache = std::uint8_t(before);
    load();
    EXPECT_EQ(Sprache, after) << before;
  }
}

// Answers every choice and counts the questions.
class CountingChoice : public PrefixChoice {
 public:
  bool ZeigePrefAuswahl(TdbPrefix&, const QString&, const QString&, const QString&,
                        const QString&, int, bool) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

TEST_F(SetupMapping, TheOwnEntityNamesTheDistrictFields) {
  ASSERT_TRUE(loadPrefixFixture());
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  CountingChoice choice;
  Hook<PrefixChoice>::Scope installed(&choice);
  // The order matters: an unknown call keeps the entity of the call before it, so the second QQ1QQ
  // still gives HB9.
  const struct {
    const char* call;
    const char* dxcc;
    const char* labels;
  } cases[] = {
      {"QQ1QQ", "DL", "DOK DOK/Gebiet1 LDK LDK/Gebiet2"},  // unknown: the start value
      {"OE3ABC", "OE", "ADL ADL/Gebiet1 Gebiet2 Gebiet2"},
      {"HB9XYZ", "HB9", "Kanton Kanton/Gebiet1 Gebiet2 Gebiet2"},
      {"QQ1QQ", "HB9", "Kanton Kanton/Gebiet1 Gebiet2 Gebiet2"},  // unknown: the last one
      {"F5ABC", "F", "Gebiet1 Gebiet1 Gebiet2 Gebiet2"},
      {"VP8ABC", "VP8", "Gebiet1 Gebiet1 Gebiet2 Gebiet2"},  // a choice group, settled silently
  };
  for (const bool menu : {true, false}) {
    oPrefix->GlobPrefixMenue = menu;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.call);
      setShortText(qy.EigCallContestfreeware, QString::fromLatin1(c.call));
      load();
      EXPECT_EQ(oSetups->_GlobDOKDXCC, QString::fromLatin1(c.dxcc));
      const ToSetupWeitere& w = *oSetups->getWeitere();
      EXPECT_EQ(w.DOK + u' ' + w.DOKLang + u' ' + w.LDK + u' ' + w.LDKLang,
                QString::fromLatin1(c.labels));
      // The load must leave the menu switch as the caller had it, and ask nothing even when it is
      // on.
      EXPECT_EQ(oPrefix->GlobPrefixMenue, menu);
    }
    // The last case left VP8; the unknown call that opens the second pass needs the start value DL
    // again.
    oSetups->_GlobDOKDXCC = u"DL"_s;
  }
  EXPECT_EQ(choice.asked, 0);
}

}  // namespace
}  // namespace qy::test
