// The free-text search: typed German and English questions become a WHERE
// text and a row limit.

#include <gtest/gtest.h>

#include <limits>

#include "foundation/program_hooks.h"
#include "logbook/search/such_regel_manager.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logbook/logbook_fixture.h"

namespace qy::test {
namespace {

// With Call in this list "ohne Call" gives no condition. PhrasesAndRules passes a shorter list
// without it to ask for "Call beginnt mit N0".
const QString logNouns = u"Call,Rufzeichen,QSO,QSOs"_s;

class SearchManager : public LogbookTest {
 protected:
  SearchManager() { useLogList(); }
  // The contest log list's registration.
  void useLogList() {
    // AddFeld adds to the fields already registered, so a test that wants its own set resets
    // first; otherwise the Call field from the constructor would still take part in its searches.
    manager.ResetFelder();
    manager.AddFeld(0, u"Call"_s, eMatchBeginntMit, eStrCall, false, QString(), false);
  }
  QString search(const QString& typed, std::int32_t* limit = nullptr,
                 const QString& nouns = logNouns, const QString& filter = QString()) {
    // execute works on the text stored here and does not use it up, so WorkedExamples can call it
    // again without storing the text a second time.
    manager.SetSuchbegriff(typed);
    // No case expects -999, so a limit that execute fails to set shows up in the comparison.
    std::int32_t l = -999;
    const QString where = manager.execute(nouns, l, filter);
    if (limit) *limit = l;
    return where;
  }

  // A member is built before the constructor's body runs, so useLogList can already register its
  // field. GoogleTest makes a new fixture for each test, so fields, suggestions and the table
  // setting do not carry over.
  TvqSuchRegelManager manager{nullptr, true};
};

// A call matches at the start of the column or directly after a slash, so DL/N0CALL is found by
// the instr half. The parentheses count too, since the whole text is compared.
const QString row1 = u"(((((UCASE(Call) like 'N0CALL%')) OR ((instr(UCASE(Call),'/N0CALL')>0)))))"_s;
// "oder nicht" is expected as AND NOT: the rows of N0CALL less those of N1CALL. An OR NOT would
// let in nearly every other row.
const QString row3 =
    u"((((((UCASE(Call) like 'N0CALL%')) OR ((instr(UCASE(Call),'/N0CALL')>0))))) AND NOT "
    u"(((((UCASE(Call) like 'N1CALL%')) OR ((instr(UCASE(Call),'/N1CALL')>0))))))"_s;

TEST_F(SearchManager, WorkedExamples) {
  const struct {
    QString typed;
    // The sign tells the end to count from: "letzte 10" gives -10, "erste 5" in RowLimits gives 5,
    // and 0 sets no limit.
    std::int32_t limit;
    QString where;
  } cases[] = {
      {u"letzte 10 QSOs mit N0CALL"_s, -10, row1},
      {u"Rufzeichen leer"_s, 0, u"((((ifnull (UCASE(Call),'') = ''))))"_s},
      {u"N0CALL oder nicht N1CALL"_s, 0, row3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    std::int32_t limit = 0;
    EXPECT_EQ(search(c.typed, &limit), c.where);
    EXPECT_EQ(limit, c.limit);
    // A second search of the same text gives the same.
    std::int32_t again = 0;
    EXPECT_EQ(manager.execute(logNouns, again, QString()), c.where);
    EXPECT_EQ(again, c.limit);
    // Filled beforehand, so the check for an empty text proves that executegroupby clears it.
    QString groupBy = u"x"_s;
    EXPECT_EQ(manager.executegroupby(logNouns, again, groupBy, QString()), c.where);
    EXPECT_TRUE(groupBy.isEmpty());
  }
  // "davon" searches within the filter handed in. Both sides get parentheses, so an OR inside
  // either one cannot reach across the AND.
  EXPECT_EQ(search(u"davon N0CALL oder nicht N1CALL"_s, nullptr, logNouns, u"F"_s),
            u"(F) AND ("_s + row3 + u')');
  // "alle QSOs" adds no condition, so the filter comes back alone, without an empty "AND ()".
  EXPECT_EQ(search(u"davon alle QSOs"_s, nullptr, logNouns, u"F"_s), u"F"_s);

  // A table gives the range form of "begins with".
  manager.SetQueryTable(false);
  // The upper bound is the call followed by U+10FFFF, the highest Unicode code point, so N0CALL/P
  // still lies inside the range. The instr half stays as it is.
  EXPECT_EQ(search(u"letzte 10 QSOs mit N0CALL"_s),
            QString(row1).replace(u"((UCASE(Call) like 'N0CALL%'))"_s,
                                  u"(((UCASE(Call) >= 'N0CALL') and (UCASE(Call) <= 'N0CALL"_s +
                                      QString::fromUcs4(U"\U0010FFFF") + u"')))"_s));
}

// A NUL or another control character in the typed text (pasted into the
// bar) is dropped: the search runs on the rest.
TEST_F(SearchManager, ControlCharactersAreNoPartOfTheQuestion) {
  // The _s literal keeps its length, so the NUL stays inside the string. A hex escape takes in
  // every hex digit that follows it, so a letter from a to f right after \x01 would change the
  // character.
  for (const QString& typed : {u"letzte 10 QSOs mit N0\0CALL"_s, u"\x01letzte 10 QSOs mit N0CALL\r\n"_s,
                               u"letzte 10\x1b QSOs mit N0CALL\x7f\x9f"_s}) {
    SCOPED_TRACE(typed.toStdString());
    std::int32_t limit = 0;
    EXPECT_EQ(search(typed, &limit), row1);
    EXPECT_EQ(limit, -10);
    EXPECT_EQ(manager.GetSuchbegriff(), u"letzte 10 QSOs mit N0CALL"_s);
  }
}

// A call typed with its zero slashed ("Ø", as the entry shows it, or the
// "ø" of a Nordic keyboard) is searched as the call with the digit, which
// is how every call is stored.
TEST_F(SearchManager, ACallIsSearchedWithTheDigitZero) {
  const struct {
    QString slashed;
    QString plain;
  } cases[] = {
      {u"PAØAAA"_s, u"PA0AAA"_s},
      {u"paøaaa"_s, u"PA0AAA"_s},
      {u"PAØ"_s, u"PA0"_s},
      {u"letzte 10 QSOs mit DLØABC"_s, u"letzte 10 QSOs mit DL0ABC"_s},
      {u"Call DLØABC oder nicht PAØAAA"_s, u"Call DL0ABC oder nicht PA0AAA"_s},
      {u"Call beginnt mit DLØ"_s, u"Call beginnt mit DL0"_s},
      {u"SPØ/DLØABC"_s, u"SP0/DL0ABC"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slashed.toStdString());
    std::int32_t slashedLimit = 0, plainLimit = 0;
    const QString plain = search(c.plain, &plainLimit);
    // Without this, two searches that both found nothing would pass as equal.
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(search(c.slashed, &slashedLimit), plain);
    EXPECT_EQ(slashedLimit, plainLimit);
  }
}

TEST_F(SearchManager, RowLimits) {
  struct Host : SearchQueries {
    void send(int, const QString& text, const QString&) override { texts << text; }
    QStringList texts;
  } host;
  // Declared after host, so the hook is released before the object it points to is destroyed.
  Hook<SearchQueries>::Scope scope(&host);
  const struct {
    const char* typed;
    std::int32_t limit;
  } cases[] = {{"erste 5 QSOs", 5},  {"QSOs letzte", -1}, {"10 QSOs", 10},
               {"alle QSOs", 0},     {"Zeige mir bitte alle QSOs", 0},
               {"letzte QSOs", -1},  {"99999999999 QSOs", std::numeric_limits<std::int32_t>::max()}};
  // A choice of rows alone gives an empty condition, so rowsChosen is what tells it from a text
  // that was not understood. A number too large for the limit is held at 2147483647, as
  // 99999999999 shows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::int32_t limit = -999;
    EXPECT_EQ(search(QString::fromUtf8(c.typed), &limit), QString());
    EXPECT_EQ(limit, c.limit);
    EXPECT_TRUE(manager.rowsChosen());
  }
  EXPECT_TRUE(manager.Arbeitssuchbegriff.isEmpty());  // both words consumed
  // The count is taken before the empty search, so that search must leave both the count and the
  // last text unchanged.
  const qsizetype sent = host.texts.size();
  std::int32_t limit = -999;
  EXPECT_EQ(search(QString(), &limit), QString());
  EXPECT_EQ(limit, 0);
  EXPECT_EQ(host.texts.size(), sent);  // an empty text goes to no host
  EXPECT_EQ(host.texts.last(), u"99999999999 QSOs"_s);
  // Words beside a choice of rows that no field takes are ignored; a text
  // without a choice of rows chooses none.
  std::int32_t beside = 0;
  EXPECT_EQ(search(u"letzte 2 QSOs mit DL"_s, &beside), QString());
  EXPECT_EQ(beside, -2);
  EXPECT_TRUE(manager.rowsChosen());
  // The search before these chose rows, so the first one also proves that the flag is cleared by a
  // new search.
  for (const QString& none : {u"DL_1"_s, u"N0CALL"_s, u"Rufzeichen leer"_s}) {
    search(none);
    EXPECT_FALSE(manager.rowsChosen()) << none.toStdString();
  }
}

TEST_F(SearchManager, WordStage) {
  // Position and neighbours matter: "von" becomes >= at the start of the text but stays a word
  // after "QSOs", the comma in "14,074" stays between its digits, and "Bismarck" is not split at
  // "bis".
  const struct {
    const char* typed;
    const char* after;
  } cases[] = {
      {"kleiner gleich 5", "<= 5"},
      {"<= 5", "<= 5"},
      {"größer 5", "> 5"},
      {"ab 2020", ">= 2020"},
      {"von 2020 bis 2021", ">= 2020 <= 2021"},
      {"QSOs von 2020 bis 2021", "QSOs von 2020 <= 2021"},
      {"DL, OE", "DL , OE"},
      {"DL ; OE", "DL,OE"},
      {"letzten zehn QSOs", "LETZTE 10 QSOs"},
      {"die ersten fünf QSOs", "1. 5 QSOs"},
      {"fourth", "4."},
      {"QSOs portablen", "QSOs PORTABEL"},
      {"portable", "PORTABEL"},
      {"Bismarck", "Bismarck"},
      {"20m-Band", "20m-Band"},
      {"14,074 DL", "14,074 DL"},
      {"Liste alle QSOs auf", "alle QSOs"},
      {"Liste QSOs", "Liste QSOs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(manager.Wortstufe(QString::fromUtf8(c.typed), logNouns), QString::fromUtf8(c.after));
  }
  EXPECT_TRUE(manager.Wortstufe(u"Welche QSOs haben Call DK?"_s, logNouns).startsWith(u"Call DK"_s));
}

TEST_F(SearchManager, PhrasesAndRules) {
  EXPECT_EQ(search(u"portabel"_s), u"((((UCASE(Call) like '%/P'))))"_s);
  EXPECT_EQ(search(u"ohne Call"_s), QString());  // "Call" is a list noun
  const QString n0 = search(u"Call beginnt mit N0"_s, nullptr, u"QSO,QSOs"_s);
  EXPECT_TRUE(n0.contains(u"like 'N0%'"_s)) << n0.toStdString();

  manager.ResetFelder();
  manager.AddFeld(0, u"Pfx"_s, eMatchGleich, eStrLDK, false, QString(), false);
  // With one field registered, a dash between two values makes a range with AND, while two values
  // side by side are alternatives with OR.
  EXPECT_EQ(search(u"DL - OE"_s),
            u"(((((UCASE(Pfx) >= 'DL')))) AND ((((UCASE(Pfx) <= 'OE')))))"_s);
  EXPECT_EQ(search(u"DL OE"_s),
            u"(((((UCASE(Pfx) = 'DL')))) OR ((((UCASE(Pfx) = 'OE')))))"_s);

  // Values of two fields join with AND; a weak phrase of two words does not
  // swallow a strong one inside it.
  manager.AddFeld(0, u"Call"_s, eMatchGleich, eStrCall, false, QString(), false);
  const QString two = search(u"DL1ABC Hans"_s);
  EXPECT_EQ(two, u"((((UCASE(Call) = 'DL1ABC')))) AND ((((UCASE(Pfx) = 'HANS'))))"_s);
}

TEST_F(SearchManager, SpecialKinds) {
  manager.ResetFelder();
  // One registration names two columns: the district number is searched in Nr, and DXCC is held to
  // DL beside it.
  manager.AddFeld(0, u"Nr,DXCC"_s, eMatchGleich, eStrDOK, false, QString(), false);
  const QString district = u"(((UCASE(Nr) >= 'B01')) AND ((UCASE(Nr) <= 'B99')) AND "
                           u"((UCASE(DXCC) = 'DL')))"_s;
  EXPECT_EQ(search(u"#B"_s), u"(("_s + district + u"))"_s);
  // Each letter is a district of its own, B01 to B99 or Z01 to Z99. Replacing B by Z works because
  // the expected text holds no other capital B.
  EXPECT_EQ(search(u"#BZ"_s),
            u"(("_s + district + u" OR "_s + QString(district).replace(u'B', u'Z') + u"))"_s);

  manager.ResetFelder();
  manager.AddFeld(0, u"Name"_s, eMatchGleich, eStrName, false, QString(), false);
  // Both spellings are searched, so a log that holds MUELLER is found as well.
  EXPECT_EQ(search(u"Müller"_s),
            u"(((((UCASE(Name) = 'MÜLLER')) OR ((UCASE(Name) = 'MUELLER')))))"_s);

  manager.ResetFelder();
  manager.AddFeld(0, u"IOTA"_s, eMatchGleich, eStrIOTA, false, QString(), false);
  EXPECT_TRUE(search(u"EU-005"_s).contains(u"'EU005'"_s));

  manager.ResetFelder();
  manager.AddFeld(0, u"Datum"_s, eMatchGleich, eStrDatumStd, false, QString(), false);
  // The first date has only a day and takes month and year from the second, so "1." becomes
  // 01.03.2024.
  const QString dates = search(u"vom 1. bis 15.03.2024"_s);
  EXPECT_TRUE(dates.contains(u">= '01.03.2024'"_s)) << dates.toStdString();
  EXPECT_TRUE(dates.contains(u"<= '15.03.2024'"_s)) << dates.toStdString();
}

TEST_F(SearchManager, CountryNamesGiveTheirEntities) {
  // Without the prefix data no country name could be resolved, so the test stops here if loading
  // fails.
  ASSERT_TRUE(loadPrefixFixture());
  manager.ResetFelder();
  manager.AddFeld(0, u"DXCC"_s, eMatchGleich, eStrDXCC, false, QString(), false);
  const QString germany = u"((((UCASE(DXCC) like 'DL%'))))"_s;
  EXPECT_EQ(search(u"Germany"_s), germany);
  EXPECT_EQ(search(u"DL"_s), germany);
  EXPECT_EQ(search(u"Atlantis"_s), QString());
}

TEST_F(SearchManager, Suggestions) {
  QStringList none;
  manager.SetSuchvorschlagListe(none);
  EXPECT_TRUE(none.isEmpty());
  for (int i = 0; i < 25; ++i) manager.AddSuchvorschlag(u"DL%1"_s.arg(i, 2, 10, QChar(u'0')));
  for (int i = 0; i < 25; ++i) manager.AddSuchvorschlag(u"A-DL%1"_s.arg(i, 2, 10, QChar(u'0')));
  manager.AddSuchvorschlag(u"dl00"_s);  // the same word
  manager.SetSuchbegriff(u"dl"_s);
  QStringList ts;
  manager.SetSuchvorschlagListe(ts);
  // 25 words begin with DL, but the list ends at 21. The A-DL words also contain the text and must
  // not push out those that begin with it.
  EXPECT_EQ(ts.size(), 21);
  EXPECT_EQ(ts.first(), u"DL00"_s);
  EXPECT_TRUE(std::all_of(ts.begin(), ts.end(), [](const QString& s) { return s.startsWith(u"DL"_s); }));
  QStringList few;
  manager.SetSuchbegriff(u"L2"_s);
  manager.SetSuchvorschlagListe(few);
  // No word begins with L2, so words containing it are offered: DL20 to DL24 and A-DL20 to A-DL24,
  // five of each.
  EXPECT_EQ(few.size(), 10);  // A-DL20 ... DL24, in list order
}

}  // namespace
}  // namespace qy::test
