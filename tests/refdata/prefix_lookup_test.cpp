#include <QRandomGenerator>
#include <algorithm>

#include "refdata/prefix/prefix_choice.h"
#include "tests/fixtures/isam_shell_fixture.h"
#include "tests/refdata/prefix_test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class PrefixLookup : public PrefixTablesTest {
 protected:
  void SetUp() override { ASSERT_TRUE(loadPrefixFixture()); }

  // Adds a main-table record given as "Field=value; ...".
  static void addMain(const QString& fields) { add(ePrefix, fields); }
  // Adds a record of that table given so.
  static void add(enumPrefix table, const QString& fields) {
    TdbPrefix t(table, eTreiberSQLite);
    t.Clear();
    for (const QString& item : fields.split(u';')) {
      const qsizetype eq = item.indexOf(u'=');
      ASSERT_TRUE(setPrefixField(t, item.left(eq).trimmed(), item.mid(eq + 1).trimmed()))
          << item.toStdString();
    }
    ASSERT_TRUE(t.Add(eDBAddStd));
  }

  std::uint8_t find(TdbPrefix& t, const QString& call, int date, std::uint8_t mitEigSpec = 1) {
    menue = false;
    return t.FindePrefix(call, date, nullptr, menue, nullptr, nullptr, nullptr, mitEigSpec);
  }

  bool menue = false;
};

TEST_F(PrefixLookup, CallsResolveToTheirEntityAtTheDate) {
  const struct {
    QString call;
    const char* date;
    int result;
    QString prefix, dxcc;
  } cases[] = {
      {u"DL1ABC"_s, "2020-01-01", 0, u"DL1"_s, u"DL"_s},
      // The range record DR from A: DM lies in it; DK reaches DL first.
      {u"DM2XYZ"_s, "2020-01-01", 0, u"DM2"_s, u"DL"_s},
      {u"DK2XYZ"_s, "2020-01-01", 1, u""_s, u""_s},
      {u"k1abc"_s, "2020-01-01", 0, u"K1"_s, u"K"_s},
      {u"KH6XY"_s, "2020-01-01", 0, u"KH6"_s, u"KH6"_s},
      {u"9Q1A"_s, "2020-01-01", 0, u"9Q"_s, u"9Q"_s},
      // Validity periods.
      {u"Y21ABC"_s, "1985-05-01", 0, u"Y2"_s, u"Y2"_s},
      {u"Y21ABC"_s, "2000-05-01", 2, u"Y2"_s, u"Y2"_s},
      {u"Z81A"_s, "2010-01-01", 2, u"Z8"_s, u"Z8"_s},
      {u"Z81A"_s, "2012-01-01", 0, u"Z8"_s, u"Z8"_s},
      // An alternative entity in force up to a date, judged without its own
      // validity.
      {u"4O3A"_s, "2005-01-01", 0, u"4O"_s, u"YU"_s},
      {u"4O3A"_s, "2010-01-01", 0, u"4O"_s, u"4O"_s},
      // A prefix that shares the entity of another.
      {u"AM1ABC"_s, "2020-01-01", 0, u"AM1"_s, u"EA"_s},
      // Side tables: an own whole call, a special call, the country file.
      {u"QX1ABC"_s, "2020-01-01", 0, u"QX1ABC"_s, u"DL"_s},
      {u"4U1UN"_s, "2020-01-01", 0, u"4U1UN"_s, u"4U1U"_s},
      {u"QX1CTY"_s, "2021-01-01", 0, u"QX1CTY"_s, u"F"_s},
      {u"QX1OLD"_s, "2021-01-01", 1, u""_s, u""_s},
  };
  // The same through a main table kept as an ISAM file (the side tables
  // the lookup asks are the SQLite ones).
  IsamShellScope shell;
  ASSERT_TRUE(loadPrefixFixture(u"prefix_tables.txt"_s, eTreiberIsam));
  for (enumTreiberTyp typ : {eTreiberSQLite, eTreiberIsam}) {
    TdbPrefix t(ePrefix, typ);
    for (const auto& c : cases) {
      SCOPED_TRACE((c.call + u' ' + QString::fromLatin1(c.date)).toStdString() +
                   (typ == eTreiberIsam ? " ISAM" : ""));
      ASSERT_EQ(find(t, c.call, day(c.date)), c.result);
      if (c.result == 1) continue;
      EXPECT_EQ(t.Prefix(), c.prefix);
      EXPECT_EQ(t.DXCC(), c.dxcc);
    }
  }
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(PrefixLookup, TableSelectionDecidesWhichSideTablesAreAsked) {
  const int date = day("2021-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  ASSERT_EQ(find(t, u"QX1ABC"_s, date, 2), 0);
  EXPECT_TRUE(t.Bemerk().startsWith(u"E::"_s));
  EXPECT_EQ(find(t, u"QX1CTY"_s, date, 2), 1);  // the country file is skipped
  EXPECT_EQ(find(t, u"QX1ABC"_s, date, 0), 1);  // no side table
  EXPECT_EQ(find(t, u"4U1UN"_s, date, 0), 1);

  // An own entry of a whole call wins over the main table's prefix.
  {
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    own.Clear();
    own.SetPrefix(u"DL5OWN"_s);
    own.SetDXCC(u"G"_s);
    ASSERT_TRUE(own.Add(eDBAddStd));
  }
  ASSERT_EQ(find(t, u"DL5OWN"_s, date, 1), 0);
  EXPECT_EQ(t.DXCC(), u"G"_s);
  EXPECT_TRUE(t.Bemerk().startsWith(u"E::"_s));
  ASSERT_EQ(find(t, u"DL5OWN"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"DL"_s);

  // The merged table holds the side entries itself.
  TdbPrefix all(ePrefixAll, eTreiberSQLite);
  ASSERT_EQ(find(all, u"QX1ABC"_s, date, 1), 0);
  EXPECT_EQ(all.DXCC(), u"DL"_s);
  EXPECT_EQ(find(all, u"QX1CTY"_s, date, 1), 1);
}

TEST_F(PrefixLookup, RangeAndWildcardRecords) {
  addMain(u"Prefix=QR; VonChar=A; DXCC=QR; Country=Range A"_s);
  addMain(u"Prefix=XR; VonChar=D; DXCC=XR; Country=Range D"_s);
  addMain(u"Prefix=QY?; DXCC=QY; Country=Wildcard"_s);
  addMain(u"Prefix=R~8; DXCC=R8; Country=Tilde"_s);
  const int date = day("2020-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  ASSERT_EQ(find(t, u"QL1XYZ"_s, date, 0), 0);
  EXPECT_EQ(t.Prefix(), u"QL1"_s);
  EXPECT_EQ(t.DXCC(), u"QR"_s);
  EXPECT_EQ(find(t, u"XD1XYZ"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"XR"_s);
  EXPECT_EQ(find(t, u"XC1XYZ"_s, date, 0), 1);  // below D
  // The wildcard takes the call's character.
  ASSERT_EQ(find(t, u"QY5ABC"_s, date, 0), 0);
  EXPECT_EQ(t.Prefix(), u"QY5"_s);
  EXPECT_EQ(t.DXCC(), u"QY"_s);
  // A "~" record that keeps rewriting the call to the same text ends.
  EXPECT_EQ(find(t, u"RZ9ABC"_s, date, 0), 1);
}

TEST_F(PrefixLookup, CallAreaDigitOfShortPrefixes) {
  addMain(u"Prefix=Q; DXCC=Q; Country=One letter"_s);
  addMain(u"Prefix=4Q; DXCC=4Q; Country=Digit first"_s);
  const int date = day("2020-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  const struct {
    QString call, prefix;
  } cases[] = {{u"Q5XYZ"_s, u"Q5"_s}, {u"QB2XYZ"_s, u"Q2"_s}, {u"4Q7AB"_s, u"4Q"_s}};
  for (const auto& c : cases) {
    ASSERT_EQ(find(t, c.call, date, 0), 0) << c.call.toStdString();
    EXPECT_EQ(t.Prefix(), c.prefix);
  }
}

TEST_F(PrefixLookup, ReferenceCyclesEndAsNotFound) {
  addMain(u"Prefix=QA; DXCC=QA; wiePref=QB"_s);
  addMain(u"Prefix=QB; DXCC=QB; wiePref=QA"_s);
  addMain(u"Prefix=QC; DXCC=QC; wiePref=QD1"_s);
  addMain(u"Prefix=QD1; DXCC=QD; wiePref=QC"_s);
  TdbPrefix t(ePrefix, eTreiberSQLite);
  EXPECT_EQ(find(t, u"QA1ABC"_s, day("2020-01-01"), 0), 1);
  EXPECT_EQ(find(t, u"QC1ABC"_s, day("2020-01-01"), 0), 1);
}

class ScriptedChoice : public PrefixChoice {
 public:
  ScriptedChoice() { Hook<PrefixChoice>::install(this); }
  ~ScriptedChoice() override { Hook<PrefixChoice>::install(nullptr); }
  bool ZeigePrefAuswahl(TdbPrefix& db, const QString&, const QString&, const QString&,
                        const QString&, int, bool) override {
    ++asked;
    if (member.isEmpty()) {
      db.Clear();
      return false;
    }
    return db.FindePrefixMenue(u"VP8"_s, member);
  }
  QString member;
  int asked = 0;
};

TEST_F(PrefixLookup, ChoiceGroups) {
  const int date = day("2020-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  // No dialog: the group's first member, nobody chose.
  menue = true;
  ASSERT_EQ(find(t, u"VP8ABC"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"VP8"_s);
  EXPECT_FALSE(menue);
  // A member named in the key.
  ASSERT_EQ(find(t, u"VP8-3"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"VP8/H"_s);

  ScriptedChoice choice;
  choice.member = u"2"_s;
  ASSERT_EQ(find(t, u"VP8XYZ"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"VP8/G"_s);
  EXPECT_TRUE(menue);
  // The dialog switch off, for this lookup only.
  bool m = false;
  ASSERT_EQ(t.FindePrefixHeute(u"VP8QQ"_s, false, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(t.DXCC(), u"VP8"_s);
  EXPECT_TRUE(oPrefix->GlobPrefixMenue);
  EXPECT_EQ(choice.asked, 1);
  // Cancelled: no entity.
  choice.member.clear();
  EXPECT_EQ(t.FindePrefix(u"VP8ZZ"_s, date, nullptr, m, nullptr, nullptr, nullptr, 0), 1);
  EXPECT_FALSE(m);
}

TEST_F(PrefixLookup, GermanCallsFromTheBuiltInRecordsWhileTheCacheIsLoaded) {
  addMain(u"Prefix=DMY2; DXCC=DMY2; Country=GDR"_s);
  TdbPrefix t(ePrefix, eTreiberSQLite);
  t.InitPrefixCache(true);
  const struct {
    QString call;
    const char* date;
    QString prefix, dxcc;
  } cases[] = {{u"DA1ABC"_s, "2000-01-01", u"DA1"_s, u"DL"_s},
               {u"DM2ABC"_s, "1975-01-01", u"DM2"_s, u"DMY2"_s},
               {u"DM2ABC"_s, "1985-01-01", u"DM2"_s, u"DL"_s}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call.toStdString() + ' ' + c.date);
    ASSERT_EQ(find(t, c.call, day(c.date), 0), 0);
    EXPECT_EQ(t.Prefix(), c.prefix);
    EXPECT_EQ(t.DXCC(), c.dxcc);
  }
}

TEST_F(PrefixLookup, TheMemoAnswersARepeatedLookupWithItsRecord) {
  const int date = day("2020-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  EXPECT_EQ(t.FindePrefixHeute(QString(), true, nullptr, nullptr, nullptr, 1), 1);
  ASSERT_EQ(find(t, u"DL1ABC"_s, date), 0);
  ASSERT_TRUE(t.Erste(1, eDBLimit1));  // elsewhere, memo standing
  statements();
  menue = true;
  EXPECT_EQ(t.FindePrefix(u"DL1ABC"_s, date, nullptr, menue, nullptr, nullptr, nullptr, 1), 0);
  EXPECT_TRUE(statements().isEmpty());
  EXPECT_TRUE(menue);  // as the caller set it
  EXPECT_EQ(t.Prefix(), u"DL1"_s);
  EXPECT_EQ(t.DXCC(), u"DL"_s);
  EXPECT_EQ(t.Country(), u"Fed. Rep. of Germany"_s);
}

// A main record changed through one object: the object that wrote it and
// the objects made afterwards give the changed record, also where an
// object had asked for it before the change.
// The lookup leaves out the searches that the stored prefixes show futile;
// the answers and every record left behind stay those of the full road.
TEST_F(PrefixLookup, LeavingOutFutileSearchesChangesNoAnswerNorRecord) {
  addMain(u"Prefix=QR; VonChar=A; DXCC=QR; Country=Range A"_s);
  addMain(u"Prefix=QY?; DXCC=QY; Country=Wildcard"_s);
  addMain(u"Prefix=R~8; DXCC=R8; Country=Tilde"_s);
  // Special records whose beginnings a call runs into: a real prefix, a
  // whole call another call begins, and one longer than the six characters
  // a side table's first column holds.
  add(ePrefixSpecial, u"Prefix=QW7; DXCC=QW; Country=Real; IstPref=J"_s);
  add(ePrefixSpecial, u"Prefix=QW7ABCDE; DXCC=F; Country=Long; IstPref=N"_s);
  add(ePrefixSpecial, u"Prefix=QW7ABD; DXCC=G; Country=Whole; IstPref=N"_s);
  const int date = day("2021-01-01");
  struct Objects {
    TdbPrefix main{ePrefix, eTreiberSQLite};
    TdbPrefix own{ePrefixEig, eTreiberSQLite};
    TdbPrefix special{ePrefixSpecial, eTreiberSQLite};
    TdbPrefix cty{ePrefixCty, eTreiberSQLite};
    std::uint8_t lookup(const QString& call, int date) {
      bool m = false;
      return main.FindePrefix(call, date, nullptr, m, &own, &special, &cty, 1);
    }
    QByteArray records() const {
      const TPrefix p = main.GetRecPrefixP();
      const TPrefixEig o = own.GetRecPrefixES(), s = special.GetRecPrefixES();
      const TPrefixCty c = cty.GetRecPrefixCty();
      return QByteArray(reinterpret_cast<const char*>(&p), sizeof p) +
             QByteArray(reinterpret_cast<const char*>(&o), sizeof o) +
             QByteArray(reinterpret_cast<const char*>(&s), sizeof s) +
             QByteArray(reinterpret_cast<const char*>(&c), sizeof c);
    }
  };
  const auto compare = [&](const QString& call) {
    SCOPED_TRACE(call.toStdString());
    // After a write to both databases the first lookup takes the full road,
    // the next ones know the stored prefixes.
    // Each object set holds the records of an earlier lookup first.
    Objects full, reading, knowing;
    for (Objects* o : {&full, &reading, &knowing}) o->lookup(u"QX1ABC"_s, date);
    rows(full.main, u"UPDATE QYPREFIX SET Menue = Menue WHERE 0"_s);
    rows(full.own, u"UPDATE QYPREFEE SET Menue = Menue WHERE 0"_s);
    statements();
    const std::uint8_t answer = full.lookup(call, date);
    const qsizetype fullSearches = statements().size();
    EXPECT_EQ(reading.lookup(call, date), answer);
    EXPECT_EQ(reading.records(), full.records());
    statements();
    EXPECT_EQ(knowing.lookup(call, date), answer);
    EXPECT_EQ(knowing.records(), full.records());
    return std::pair{fullSearches, statements().size()};
  };
  for (const QString& call :
       {u"DL1ABC"_s, u"DM2XYZ"_s, u"DK2XYZ"_s, u"QL1XYZ"_s, u"QY5ABC"_s, u"RZ9ABC"_s,
        u"QX1ABC"_s, u"4U1UN"_s, u"QX1CTY"_s, u"QX1OLD"_s, u"ZZ/DL1ABC"_s, u"X"_s, u"QW7XY"_s, u"QW7AB"_s,
        u"QW7ABD"_s, u"QW7ABCD"_s, u"QW7ABCDE"_s, u"QW7ABCDF"_s, u"QW7ABCDEF/P"_s})
    compare(call);
  const auto [fullSearches, fewer] = compare(u"QQ1ABCD"_s);
  EXPECT_LT(fewer, fullSearches - 4);
  // An empty main table: its last search is left out too.
  {
    TdbPrefix main(ePrefix, eTreiberSQLite);
    ASSERT_TRUE(main.LeereTabelle(false));
  }
  compare(u"DL1ABC"_s);
  compare(u"QX1OLD"_s);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(u'\n').toStdString();
}

TEST_F(PrefixLookup, APrefixAddedBetweenLookupsIsFound) {
  const int date = day("2020-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  // From the second lookup on the stored prefixes are known.
  for (const QString& call : {u"ZV1AB"_s, u"ZV1AC"_s, u"ZV1AD"_s})
    EXPECT_EQ(find(t, call, date, 0), 1) << call.toStdString();
  addMain(u"Prefix=ZV; DXCC=ZV; Country=Added"_s);
  ASSERT_EQ(find(t, u"ZV1AE"_s, date, 0), 0);
  EXPECT_EQ(t.DXCC(), u"ZV"_s);
}

// A run of lookups held at one state (nested, as a count inside the full
// road) answers from the memo; once the outermost hold ends, an own entry
// added since is seen by the same object.
TEST_F(PrefixLookup, AnOwnEntryAddedAfterAHeldRunIsSeen) {
  TdbPrefix t(ePrefix, eTreiberSQLite);
  {
    const TdbPrefix::StateHeld run;
    {
      const TdbPrefix::StateHeld inner;
      ASSERT_EQ(t.FindePrefixHeute(u"DL5OWN"_s, false, nullptr, nullptr, nullptr, 1), 0);
    }
    ASSERT_EQ(t.FindePrefixHeute(u"DL5OWN"_s, false, nullptr, nullptr, nullptr, 1), 0);
    EXPECT_EQ(t.DXCC(), u"DL"_s);
  }
  add(ePrefixEig, u"Prefix=DL5OWN; DXCC=G"_s);
  ASSERT_EQ(t.FindePrefixHeute(u"DL5OWN"_s, false, nullptr, nullptr, nullptr, 1), 0);
  EXPECT_EQ(t.DXCC(), u"G"_s);
}

TEST_F(PrefixLookup, AChangedMainRecordIsSeenByTheNextLookups) {
  const int date = day("2020-01-01");
  {
    TdbPrefix earlier(ePrefix, eTreiberSQLite);
    EXPECT_EQ(earlier.FindeCountryCache(u"9Q"_s), u"Dem. Rep. of the Congo"_s);
    EXPECT_EQ(earlier._FindeADIFNrCache(u"9Q"_s), u"414"_s);
  }
  TdbPrefix editor(ePrefix, eTreiberSQLite);
  ASSERT_EQ(find(editor, u"9Q1A"_s, date), 0);
  ASSERT_TRUE(editor.FindeHauptDXCC(u"9Q"_s));
  editor.SetCountry(u"Quasiland"_s);
  editor.SetWAZ(u"37"_s);
  editor.SetADIFNr(999);
  ASSERT_TRUE(editor.Change(eDBChangeStd));
  ASSERT_EQ(find(editor, u"9Q1A"_s, date), 0);
  EXPECT_EQ(editor.Country(), u"Quasiland"_s);

  TdbPrefix later(ePrefix, eTreiberSQLite);
  ASSERT_EQ(find(later, u"9Q1A"_s, date), 0);
  EXPECT_EQ(later.Country(), u"Quasiland"_s);
  EXPECT_EQ(later.WAZ(), u"37"_s);
  EXPECT_EQ(later.FindeCountryCache(u"9Q"_s), u"Quasiland"_s);
  EXPECT_EQ(later._FindeADIFNrCache(u"9Q"_s), u"999"_s);
  TdbPrefix merged(ePrefixAll, eTreiberSQLite);
  ASSERT_EQ(find(merged, u"9Q1A"_s, date), 0);
  EXPECT_EQ(merged.Country(), u"Quasiland"_s);
}

TEST_F(PrefixLookup, ThousandCallsGiveTheSameAnswersInAnyOrder) {
  const QStringList starts{u"DL"_s,  u"DM"_s,  u"DK"_s,  u"K"_s,   u"W"_s,  u"N"_s,   u"AK"_s,
                           u"KH6"_s, u"UA"_s,  u"UA9"_s, u"9Q"_s,  u"F"_s,  u"G"_s,   u"JA"_s,
                           u"VK"_s,  u"VK9X"_s, u"I"_s,  u"IT9"_s, u"AM"_s, u"EA"_s,  u"YU"_s,
                           u"4O"_s,  u"Z8"_s,  u"Y2"_s,  u"VP8"_s, u"QX"_s, u"4U1"_s, u"QQ"_s};
  QRandomGenerator random(12);
  QStringList calls;
  for (int i = 0; i < 1000; ++i) {
    QString call = starts[int(random.bounded(starts.size()))];
    if (!call.back().isDigit()) call += QString::number(random.bounded(10));
    for (int n = int(random.bounded(1, 4)); n > 0; --n) call += QChar(u'A' + random.bounded(26));
    calls.append(call);
  }
  calls.append({u"QX1ABC"_s, u"4U1UN"_s, u"QX1CTY"_s});
  const int date = day("2005-01-01");
  TdbPrefix t(ePrefix, eTreiberSQLite);
  const auto answer = [&](const QString& call) {
    const int r = find(t, call, date);
    return QString::number(r) + u' ' + (r == 1 ? QString() : t.Prefix() + u' ' + t.DXCC());
  };
  std::map<QString, QString> first;
  for (const QString& call : calls) first[call] = answer(call);
  std::ranges::shuffle(calls, random);
  for (const QString& call : calls) {
    EXPECT_EQ(answer(call), first[call]) << call.toStdString();
    t.Erste(1, eDBLimit1);
    EXPECT_EQ(answer(call), first[call]) << call.toStdString() << " from the memo";
  }
}

}  // namespace
}  // namespace qy::test
