// Field texts by field number over the log layouts: the suite's own tagged
// records, a delimited line, a file-type-6 record and the older fixed
// record, with the computed and callbook fields.

#include <gtest/gtest.h>

#include "foundation/dates/vqdates.h"
#include "logbook/fields/qso_text.h"
#include "logbook/records/foreign_fields.h"
#include "logbook/store/db_qso.h"
#include "refdata/bands/baender.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/projects/project.h"
#include "settings/setups.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

using namespace qy::logbook;

// Reads and writes fields by number and checks that the project decides where a text comes from.
// Reading goes through a QsoRead, which bundles project and record, so most tests need no stored
// contact; writing goes through a TdbQSO or straight into a record. Some numbers have no text of
// their own: they are computed from other fields, joined from several columns, or fetched from the
// callbook by the contact's call. Callbook writes therefore end up in a callbook object and not in
// the log record.
class QsoText : public LogbookTest {
 protected:
  // Without a project of its own a test reads in the format of the fixture's project.
  QString glob(TLogbuchHl& r, int n, TdbProject* p = nullptr) {
    return GetQSOStrGlob(QsoRead{p ? p : project.get(), nullptr, &r, nullptr, nullptr, eLbLog}, n);
  }
  static void addCallbookEntry(const QString& call, const QString& dig) {
    TdbCall book(eCallCB);
    book.Clear();
    book.SetCall(call);
    book.SetDIG(dig);
    ASSERT_TRUE(book.Add(eDBAddStd));
  }
  // Looks the call up with a new object, so it shows what is stored and not what another object
  // merely holds in memory. An unknown call gives an empty text.
  static QString storedDig(const QString& call) {
    TdbCall book(eCallCB);
    return book.FindeCall(call) ? book.DIG() : QString();
  }
};

TEST_F(QsoText, ComputedColumnsOfTheOwnFormat) {
  TLogbuchHl r = record({{2, u"DL1ABC"_s},
                         {44, u"09:05:00"_s},
                         {22, u" "_s},
                         {16, u"CW"_s},
                         {18, u"14,074"_s},
                         {68, u"123"_s}});
  // Field 59 is read from this member, not from an item in the field area.
  r.autore = 42;
  // Field 28 is field 44 without its seconds; nothing was stored under 28.
  EXPECT_EQ(glob(r, 28), u"09:05"_s);
  EXPECT_EQ(glob(r, 44), u"09:05:00"_s);
  EXPECT_EQ(glob(r, 22), u" "_s);  // the fixed-DXCC mark keeps its blank
  // Numbers are padded to six places on the left.
  EXPECT_EQ(glob(r, 68), u"   123"_s);
  EXPECT_EQ(glob(r, 59), u"    42"_s);
  EXPECT_EQ(glob(r, 14), QString(oModi->GetModeCode(u"CW"_s)));
  EXPECT_EQ(glob(r, 15), QString(oBaender->BandName2Code(
                             oBaender->Freq2BandName(u"14,074"_s, eBandnameMitFrageZeichen))));
  // The comparison above uses the same helpers as the code might, so the literal code makes sure
  // they don't both return nothing.
  EXPECT_EQ(glob(r, 15), u"e"_s);
  EXPECT_EQ(glob(r, 17), oBaender->Freq2BandName(u"14,074"_s, eBandnameMitFrageZeichen));

  ASSERT_TRUE(setItem(r, 44, u"00:00:00"_s));
  ASSERT_TRUE(setItem(r, 68, u"0"_s));
  // Midnight to the second counts as no time, so the short form is empty.
  EXPECT_EQ(glob(r, 28), QString());
  // A zero is shown as blanks, but the width of six is kept.
  EXPECT_EQ(glob(r, 68), QString(6, u' '));
  bool date = false;
  int day = 0;
  EXPECT_EQ(GetQSOStr(QsoRead{project.get(), nullptr, &r}, 2, date, day, u"__QSLManager__"_s),
            QString());
}

TEST_F(QsoText, WritingTheOwnFormat) {
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  q.Clear();
  EXPECT_TRUE(q.Logbuch_SetQSOStr(29, u"a;b"_s));
  EXPECT_EQ(q.LbGet(29), u"a,b"_s);
  const int used = q.getRecQy3().LBLaenge;
  EXPECT_TRUE(q.Logbuch_SetQSOStr(19, u"Hans"_s));
  EXPECT_TRUE(q.Logbuch_SetQSOStr(19, QString()));
  // Writing an empty text removes the item with its two head bytes, so the length is back where it
  // was.
  EXPECT_EQ(q.getRecQy3().LBLaenge, used);
  EXPECT_TRUE(q.Logbuch_SetQSOStr(66, QString(300, u'z')));
  EXPECT_EQ(q.LbGet(66).size(), 253);
  // A write that does not fit is refused.
  TLogbuchHl full = q.getRecQy3();
  // Adds items of 255 bytes until no further one fits. Numbers from 100 up stay clear of 87, so
  // the write below has to append and cannot reuse the space of an old item.
  for (std::uint8_t n = 100; full.LBLaenge + 255 <= LBBytes; ++n)
    ASSERT_TRUE(setItem(full, n, QString(253, u'x')));
  q.setRec(full);
  EXPECT_FALSE(q.Logbuch_SetQSOStr(87, QString(253, u'y')));
  // The refused write must not have shortened or extended the field area.
  EXPECT_EQ(q.getRecQy3().LBLaenge, full.LBLaenge);
}

TEST_F(QsoText, ForeignLayouts) {
  auto lines = newProject(7, "OTHERLOG", u"Zeilen"_s);
  // The layout is changed in a copy, which takes effect only through setLL.
  TLLogbuch LL = lines->getLL_();
  LL.Trennz = ';';
  const char* names[] = {"CALL", "TIME_ON_H", "TIME_ON_M", "CALLPREFIX", "MODE"};
  for (int i = 0; i < 5; ++i) setShortText(LL.DBBlock[i].s, QString::fromLatin1(names[i]));
  LL.RufZNr = 1;
  lines->setLL(LL);
  TLogbuchHl r;
  zeroRecord(r);
  // Hour and minute stand in columns of their own and without leading zeros, so the time has to be
  // put together and padded: 9 and 5 become 09:05:00.
  const QByteArray line = "DL1ABC;9;5;OE;SSB";
  std::memcpy(r.LB, line.constData(), std::size_t(line.size()));
  r.LBLaenge = int(line.size());
  // Column names map global fields: 2 is "CALL", 44 is taken from the hours
  // and minutes columns.
  EXPECT_EQ(glob(r, 44, lines.get()), u"09:05:00"_s);
  EXPECT_EQ(glob(r, 28, lines.get()), u"09:05"_s);
  // The prefix column is put in front of the call with a slash.
  EXPECT_EQ(glob(r, 2, lines.get()), u"OE/DL1ABC"_s);

  auto ordner = newProject(6, "OTHERLOG", u"Ordner"_s);
  TLogbuchHl six;
  zeroRecord(six);
  writeEntries(six, {u"A"_s, u"B"_s, u"C"_s}, 3);
  EXPECT_TRUE(SetQSOStr(ordner.get(), nullptr, 1, nullptr, &six, eLbLog, u"X"_s));
  // Writing one entry rebuilds the list: the first is replaced, "B" stays, and the third is empty
  // afterwards.
  EXPECT_EQ(entriesOf(six).mid(0, 3), (QStringList{u"X"_s, u"B"_s, QString()}));
}

TEST_F(QsoText, CallbookFieldsFollowTheBaseCall) {
  addCallbookEntry(u"DL1ABC"_s, u"1234"_s);
  addCallbookEntry(u"DL2XYZ"_s, u"999"_s);
  TdbQSO q(project.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  q.Clear();
  // The callbook knows only DL1ABC, so the prefix "PA/" has to be dropped before the lookup.
  ASSERT_TRUE(q.LbSet(2, u"PA/DL1ABC"_s));
  EXPECT_EQ(q.LbGet(24), u"1234"_s);  // through a temporary callbook object

  TdbCall handed(eCallCB);
  // The object stands on a different call on purpose: reading must move it, or it would return
  // 999.
  ASSERT_TRUE(handed.FindeCall(u"DL2XYZ"_s));
  EXPECT_EQ(q.LbGet(24, &handed, nullptr), u"1234"_s);  // positioned on the base call
  EXPECT_EQ(handed.Call(), u"DL1ABC"_s);
  // A write goes into the handed object only.
  EXPECT_TRUE(q.LbSet(24, u"4321"_s, &handed));
  // The new value lives only in the caller's object until the caller stores it, as the unchanged
  // table below shows.
  EXPECT_EQ(handed.DIG(), u"4321"_s);
  EXPECT_EQ(storedDig(u"DL1ABC"_s), u"1234"_s);
  // Without one a temporary object is stored.
  EXPECT_TRUE(q.LbSet(24, u"5555"_s));
  EXPECT_EQ(storedDig(u"DL1ABC"_s), u"5555"_s);
}

TEST_F(QsoText, BureauAsksThePrefixTable) {
  TLogbuchHl r = record({{2, u"W1AW"_s}, {3, u"K"_s}, {36, u"N1XX"_s}});
  bool date = false;
  int day = 0;
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  // The expected text comes from the prefix table itself, so this checks that fields 2, 36 and 3
  // are handed over in this order, not which bureau results.
  EXPECT_EQ(GetQSOStr(QsoRead{project.get(), nullptr, &r}, 2, date, day, u"__Bureau__"_s),
            prefix.GetQSLBureau(u"W1AW"_s, u"N1XX"_s, u"K"_s, false, nullptr, nullptr));
}

TEST_F(QsoText, OlderRecordByFieldIndex) {
  auto older = newProject(5, "QUILLORY", u"Alt"_s);
  TdbQSO q(older.get(), eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  TLogBuchY2000 r;
  zeroRecord(r);
  setShortText(r.amCall, u"ABCDEF"_s);
  setShortText(r.amMode, u"ABCD"_s);
  // A text that looks like a time, so that the "hhmm" format has a colon to take out.
  setShortText(r.amName, u"12:34"_s);
  r.amDatum = oDates->DMYtoDate(24, 12, 2025);
  r.amUTCt = 0;
  q.setRec(r);
  oSetups->getWeitere()->AnzNachkomma = 3;
  // On "ABCDEF" the format "-3" takes the text from the third character on, "x-3" the first three
  // and "x-3-y" just the third. "## ##" puts the characters into the places of the mask. Index 4
  // was left at zero and comes out as nine blanks.
  const struct {
    int index;
    const char* format;
    const char* expected;
  } cases[] = {
      {2, "", "24.12.2025"},   {11, "", ""},        {4, "", "         "}, {1, "-3", "CDEF"},
      {1, "x-3", "ABC"},       {1, "x-3-y", "C"},   {8, "hhmm", "1234"},  {5, "## ##", "AB CD"},
      {25, "", ""},            {44, "", ""},        {48, "", ""},         {54, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    bool date = false;
    int day = 0;
    EXPECT_EQ(q.getQSOY2000(c.index, QString::fromLatin1(c.format), date, day),
              QString::fromLatin1(c.expected));
    // The date flag is set for index 2 only; the day number then equals the stored one.
    EXPECT_EQ(date, c.index == 2);
    if (date) {
      EXPECT_EQ(day, r.amDatum);
    }
  }
  // Switched on only after the table, whose row for index 11 expects the same zero time to be
  // empty.
  oSetups->getWeitere()->NullZeit = true;
  bool date = false;
  int day = 0;
  EXPECT_EQ(q.getQSOY2000(11, QString(), date, day), u"00:00"_s);
}

}  // namespace
}  // namespace qy::test
