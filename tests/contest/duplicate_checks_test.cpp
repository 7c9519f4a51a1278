/*
 * Runs the duplicate checks against a stored log. Each test adds contacts, sets a rule in the
 * contest record, and looks at the outcome for a new contact: refused, marked or neither, with a
 * short description of the earlier contact. Dialog texts are collected and compared separately,
 * because a rule may mark without showing one. The later tests cover what the checks must leave
 * alone: the contact being edited, the position of the window, and forms of a call stored between
 * two checks.
 */
#include "platform/sqlite/connection.h"
#include "settings/setups.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tests/contest/cont_log_fixture.h"

namespace qy::test {
namespace {

using DuplicateChecks = ContLogTest;

// Describes a contact added with the default day and time on band 'e' in CW. The day argument
// counts on from there, so 1 means 08.03.2024.
const QString kurz20mCW = u"07.03.2024 12:00 20 m CW"_s;

TEST_F(DuplicateChecks, BandModeRuleRefusesOrMarksWithOrWithoutDialog) {
  add(u"DL1ABC"_s, u'e', u"CW"_s);

  DuplicateOutcome o = check(CallBandMode, u"DL1ABC"_s, u'e', u"CW"_s);
  EXPECT_TRUE(o.refused);
  EXPECT_EQ(o.meldungkurz, kurz20mCW);
  // Reading the dialogs also empties the collection, so each comparison covers only the checks
  // made since the last one.
  EXPECT_EQ(dialogs(), QStringList{u"Call bereits auf Band/Mode vorhanden: DL1ABC\r\n"
                                   u"DL1ABC 07.03.2024 12:00 20 m CW"_s});

  o = check(CallBandModeHinweis, u"DL1ABC"_s, u'e', u"CW"_s);
  EXPECT_FALSE(o.refused);
  EXPECT_TRUE(o.marked);
  EXPECT_TRUE(window.clistdoppelt());
  EXPECT_EQ(dialogs(), QStringList());

  o = check(CallBandModeNurMeldung, u"DL1ABC"_s, u'e', u"CW"_s);
  EXPECT_TRUE(o.marked);
  EXPECT_EQ(dialogs().size(), 1);
  // No rule is passed here, so the check works with the one already in the contest record.
  o = check(u"DL1ABC"_s, u'e', u"CW"_s, 0, u'x', true);  // marked before: no second dialog
  EXPECT_TRUE(o.marked);
  EXPECT_EQ(dialogs(), QStringList());

  // The check's own answers: 0 nothing found, 1 refuse, 2 mark quietly, 3 mark.
  for (const auto& [kind, result] : {std::pair{CallBegrenzungKeine, 0}, std::pair{CallBandMode, 1},
                                     std::pair{CallBandModeHinweis, 2},
                                     std::pair{CallBandModeNurMeldung, 3}}) {
    rec.Callbegrenzung = kind;
    QString kurz;
    EXPECT_EQ(log._prim_Check_CallBandMode_nvorhanden(u"DL1ABC"_s, u'e', u"CW"_s, &rec, &window,
                                                      kurz),
              result)
        << int(kind);
  }
  // The direct calls above raised dialogs too. They are dropped here so that the empty list
  // expected below speaks only for the next checks.
  dialogs();

  // Band and mode must both match: a change in either one is enough for a new contact.
  for (const auto& [band, mode] : {std::pair{u'e', u"SSB"_s}, std::pair{u'c', u"CW"_s}}) {
    o = check(CallBandMode, u"DL1ABC"_s, band, mode);
    EXPECT_FALSE(o.refused || o.marked);
    EXPECT_TRUE(o.meldungkurz.isEmpty());
  }
  EXPECT_EQ(dialogs(), QStringList());
}

TEST_F(DuplicateChecks, WithoutRuleNothingIsFoundAndSuppressedMessagesHideOnlyTheDialogs) {
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  const DuplicateOutcome none = check(CallBegrenzungKeine, u"DL1ABC"_s, u'e', u"CW"_s);
  EXPECT_FALSE(none.refused || none.marked);

  oSetups->getContest()->MeldungenUnterdruecken = true;
  // Refusing and marking go on as before. Only the dialogs stay away.
  EXPECT_TRUE(check(CallBandMode, u"DL1ABC"_s, u'e', u"CW"_s).refused);
  EXPECT_TRUE(check(CallBandNurMeldung, u"DL1ABC"_s, u'e', u"CW"_s).marked);
  EXPECT_TRUE(check(CallModeCWSSBDigi, u"DL1ABC"_s, u'e', u"CW"_s).refused);
  EXPECT_EQ(dialogs(), QStringList());
}

TEST_F(DuplicateChecks, ModeGroupsAllowOneContactEachInCwPhoneAndDigital) {
  rec.Callbegrenzung = CallModeCWSSBDigi;
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  EXPECT_FALSE(check(u"DL1ABC"_s, u'c', u"SSB"_s).refused);
  add(u"DL1ABC"_s, u'c', u"SSB"_s, 0, 13 * 3600);
  EXPECT_FALSE(check(u"DL1ABC"_s, u'e', u"RTTY"_s).refused);
  add(u"DL1ABC"_s, u'e', u"RTTY"_s);
  EXPECT_EQ(dialogs(), QStringList());

  // The earlier SSB contact was on 40 m and this one is on another band, so the rule looks at the
  // mode group alone. FM then falls into the phone group with SSB, and PSK31 into the digital
  // group with RTTY.
  DuplicateOutcome o = check(u"DL1ABC"_s, u'b', u"SSB"_s);
  EXPECT_TRUE(o.refused);
  EXPECT_EQ(o.meldungkurz, u"07.03.2024 13:00 40 m SSB"_s);
  EXPECT_TRUE(check(u"DL1ABC"_s, u'e', u"FM"_s).refused);
  EXPECT_TRUE(check(u"DL1ABC/P"_s, u'e', u"PSK31"_s).refused);
  EXPECT_EQ(dialogs().value(0),
            u"Call bereits in Betriebsart vorhanden: DL1ABC\r\nDL1ABC 07.03.2024 13:00 40 m SSB"_s);
}

// Every rule that compares base calls sees the portable and the prefixed
// form of a call as the station of the plain call, on the same band.
TEST_F(DuplicateChecks, OtherFormsOfACallAreTheSameStation) {
  // The stored calls cover the plain, the prefixed and the portable form, one in small letters,
  // and one with both additions.
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  add(u"PA/DK2XY"_s, u'e', u"CW"_s);
  add(u"on4zz/p"_s, u'e', u"CW"_s);
  add(u"F/OK1XYZ/P"_s, u'e', u"CW"_s);
  struct Case {
    enumCallBegrenzung kind;
    QChar typ;
    bool refused;  // otherwise marked
  };
  // CallSpecial takes effect only in contest type 'o', so that case carries its own type.
  const Case cases[] = {
      {CallBand, u'x', true},          {CallBandNurMeldung, u'x', false},
      {CallBandKeineMeldung, u'x', false}, {CallModeCWSSBDigi, u'x', true},
      {CallSpecial, u'o', true},
  };
  for (const Case& c : cases) {
    for (const QString& call :
         {u"DL1ABC/P"_s, u"DK2XY"_s, u"DK2XY/QRP"_s, u"ON4ZZ"_s, u"OK1XYZ"_s}) {
      SCOPED_TRACE((QString::number(c.kind) + u' ' + call).toStdString());
      const DuplicateOutcome o = check(c.kind, call, u'e', u"CW"_s, 0, c.typ);
      EXPECT_EQ(o.refused, c.refused);
      EXPECT_EQ(o.marked, !c.refused);
      // The mode group rule ignores the band and would find the contact on 'c' as well, so the
      // test for another band leaves it out.
      if (c.kind != CallModeCWSSBDigi) {
        const DuplicateOutcome other = check(c.kind, call, u'c', u"CW"_s, 0, c.typ);
        EXPECT_FALSE(other.refused || other.marked);
      }
    }
  }
  // A station whose call only begins like another one is another station.
  EXPECT_FALSE(check(CallBand, u"DL1AB"_s, u'e', u"CW"_s).refused);
  EXPECT_FALSE(check(CallBand, u"DL1ABCD"_s, u'e', u"CW"_s).refused);
}

TEST_F(DuplicateChecks, BandRuleDetails) {
  add(u"DL1ABC"_s, u'e', u"SSB"_s);
  // In contest type '9' another prefix in front makes another station.
  EXPECT_FALSE(check(CallBand, u"PA/DL1ABC"_s, u'e', u"CW"_s, 0, u'9').refused);
  // A suffix still means the same station in this contest type. Only the prefix makes the
  // difference.
  EXPECT_TRUE(check(CallBand, u"DL1ABC/P"_s, u'e', u"CW"_s, 0, u'9').refused);
  EXPECT_EQ(dialogs(), QStringList{u"Call bereits auf Band vorhanden: DL1ABC\r\n"
                                   u"DL1ABC 07.03.2024 12:00 20 m SSB"_s});
  // Without a dialog, the description of a contact not yet marked is date
  // and time alone.
  rec.Callbegrenzung = CallBandKeineMeldung;
  EXPECT_EQ(check(u"DL1ABC"_s, u'e', u"CW"_s).meldungkurz, u"07.03.2024 12:00"_s);
  EXPECT_EQ(check(u"DL1ABC"_s, u'e', u"CW"_s, 0, u'x', true).meldungkurz,
            u"07.03.2024 12:00 20 m SSB"_s);
  EXPECT_EQ(dialogs(), QStringList());
  // The contact being edited is not its own duplicate.
  rec.Callbegrenzung = CallBand;
  ASSERT_TRUE(window.FindeCall(u"DL1ABC"_s));
  QString kurz;
  // The window stands on the very contact that would match, so the answer is 0.
  EXPECT_EQ(log._prim_Check_CallBand_nvorhanden(u"DL1ABC"_s, u'e', &rec, &window, u'x', kurz), 0);
  // Another form of the call, stored a day later, has to be found although the window stands on
  // the plain one. The date in the description shows which of the two was meant.
  add(u"DL1ABC/P"_s, u'e', u"CW"_s, 1);
  ASSERT_TRUE(window.FindeCall(u"DL1ABC"_s));
  EXPECT_EQ(log._prim_Check_CallBand_nvorhanden(u"DL1ABC"_s, u'e', &rec, &window, u'x', kurz), 1);
  EXPECT_EQ(kurz, u"08.03.2024 12:00 20 m CW"_s);
}

// The window may stand on a stored contact that is being edited: the rules
// that walk the QSOs of a base call pass over that record, but still find
// another form of the call.
TEST_F(DuplicateChecks, AContactBeingEditedIsNotItsOwnDuplicate) {
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  const std::pair<enumCallBegrenzung, QChar> rules[] = {
      {CallModeCWSSBDigi, u'x'}, {CallSpecial, u'o'}};
  // Puts the window on the stored contact before each check, as it is when a contact is being
  // edited.
  const auto checkEdited = [&](enumCallBegrenzung kind, QChar typ) {
    rec.Callbegrenzung = kind;
    EXPECT_TRUE(window.FindeCall(u"DL1ABC"_s));
    return checkDuplicate(log, u"DL1ABC"_s, u'e', u"CW"_s, tag1, &rec, &window, typ);
  };
  for (const auto& [kind, typ] : rules) {
    SCOPED_TRACE(int(kind));
    const DuplicateOutcome o = checkEdited(kind, typ);
    EXPECT_FALSE(o.refused || o.marked);
  }
  // The later time tells this contact apart from the edited one in the expected description.
  add(u"DL1ABC/P"_s, u'e', u"CW"_s, 0, 13 * 3600);
  for (const auto& [kind, typ] : rules) {
    SCOPED_TRACE(int(kind));
    const DuplicateOutcome o = checkEdited(kind, typ);
    EXPECT_TRUE(o.refused || o.marked);
    EXPECT_EQ(o.meldungkurz, u"07.03.2024 13:00 20 m CW"_s);
  }
}

TEST_F(DuplicateChecks, DayRulesCompareDayModeAndBand) {
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  struct Case {
    enumCallBegrenzung kind;
    QChar band;
    const char16_t* mode;
    int tag;
    bool refused;
    bool marked;
  };
  // The stored contact is CW on 'e' on day 0. CallTag asks for the same day only, the mode rule
  // also for CW, and the band and mode rule for 'e' as well. On day 1 CallTag finds nothing, and
  // neither does CallSpecial.
  const Case cases[] = {
      {CallTag, u'c', u"SSB", 0, true, false},
      {CallTag, u'e', u"CW", 1, false, false},
      {CallTagHinweis, u'c', u"SSB", 0, false, true},
      {CallTagNurMeldung, u'c', u"SSB", 0, false, true},
      {CallModeTagNurMeldung, u'c', u"SSB", 0, false, false},
      {CallModeTagNurMeldung, u'c', u"CW", 0, false, true},
      {CallBandModeTagNurMeldung, u'c', u"CW", 0, false, false},
      {CallBandModeTagNurMeldung, u'e', u"CW", 0, false, true},
      // The band-and-day rule finds nothing, on any band or day.
      {CallBandTag, u'e', u"CW", 0, false, false},
      {CallSpecial, u'e', u"CW", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // Type 'o' is passed for all rules, since CallSpecial would otherwise find nothing whatever
    // the day.
    const DuplicateOutcome o =
        check(c.kind, u"DL1ABC"_s, c.band, QString::fromUtf16(c.mode), c.tag, u'o');
    EXPECT_EQ(o.refused, c.refused);
    EXPECT_EQ(o.marked, c.marked);
  }
  // CallSpecial serves contest type 'o' only.
  EXPECT_FALSE(check(CallSpecial, u"DL1ABC"_s, u'e', u"CW"_s, 0, u'x').refused);
  // The list holds the dialogs of all cases above, so the test looks for one text among them.
  const QStringList texts = dialogs();
  EXPECT_TRUE(texts.contains(u"Call bereits an diesem Tag in gleicher Betriebsart/Band vorhanden: "
                             u"DL1ABC\r\nDL1ABC "_s + kurz20mCW));
}

TEST_F(DuplicateChecks, AnywhereRuleFindsTheExactCallOnAnyBand) {
  add(u"DL1ABC"_s, u'e', u"CW"_s, 1);
  EXPECT_TRUE(check(CallNichtDoppelt, u"DL1ABC"_s, u'c', u"SSB"_s).refused);
  const DuplicateOutcome o = check(CallNichtDoppeltNurMeldung, u"DL1ABC"_s, u'c', u"SSB"_s);
  EXPECT_TRUE(o.marked);
  EXPECT_EQ(o.meldungkurz, u"08.03.2024 12:00 20 m CW"_s);
  Sprache = 2;
  // Removes the German dialogs so that only the text in the new language is compared. The English
  // form leaves out the base call behind the message.
  dialogs();
  check(CallNichtDoppelt, u"DL1ABC"_s, u'c', u"SSB"_s);
  EXPECT_EQ(dialogs(), QStringList{u"Call already exists\r\nDL1ABC 08.03.2024 12:00 20 m CW"_s});
}

// The forms of a call found for one check serve the next checks of the
// same call only while the log stands still: a form stored since, by this
// program or another one, is found.
TEST_F(DuplicateChecks, AFormStoredSinceTheLastCheckIsFound) {
  rec.Callbegrenzung = CallBand;
  add(u"DK2XY"_s, u'e', u"CW"_s);
  // This check finds no form of DL1ABC. If that answer were kept after the next contact is stored,
  // the second check would miss DL1ABC/P.
  EXPECT_FALSE(check(u"DL1ABC"_s, u'e', u"CW"_s).refused);
  add(u"DL1ABC/P"_s, u'e', u"CW"_s, 0, 13 * 3600);
  EXPECT_TRUE(check(u"DL1ABC"_s, u'e', u"CW"_s).refused);

  EXPECT_FALSE(check(u"OK1XYZ"_s, u'e', u"CW"_s).refused);
  TSqLiteDriver& table = *window.getDB()->sqlite();
  // A second connection stands for another program: it changes the table without the window's own
  // objects taking part.
  sqlite::Connection other;
  ASSERT_TRUE(other.open(table.database()->path()));
  // The DK2XY row becomes a prefixed form of the call just checked, so the number of contacts
  // stays the same.
  ASSERT_TRUE(other.exec(u"UPDATE "_s + table.tableName() + u" SET Call = 'F/OK1XYZ' WHERE Call = 'DK2XY'"_s));
  EXPECT_TRUE(check(u"OK1XYZ"_s, u'e', u"CW"_s).refused);
}

TEST_F(DuplicateChecks, SearchesLeaveTheWindowsRecordWhereItWas) {
  add(u"DL1ABC"_s, u'e', u"CW"_s);
  add(u"DK2XY"_s, u'e', u"CW"_s, 0, 13 * 3600);
  ASSERT_TRUE(window.FindeCall(u"DK2XY"_s));
  const int ref = window.getWorkRefNr();
  // The checked call differs from the one in the window, so each of these rules has to search for
  // another record. Both the position and the loaded contact must be as before.
  for (enumCallBegrenzung kind : {CallBandMode, CallBand, CallTag, CallModeCWSSBDigi,
                                  CallNichtDoppelt}) {
    rec.Callbegrenzung = kind;
    checkDuplicate(log, u"DL1ABC"_s, u'e', u"CW"_s, tag1, &rec, &window, u'x');
    EXPECT_EQ(window.getWorkRefNr(), ref);
    EXPECT_EQ(window.clCALL(), u"DK2XY"_s);
  }
}

}  // namespace
}  // namespace qy::test
