// The columns, row and header texts of the lists of contacts, and the key
// range and target of the small call search.

#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "logwindow/model/log_list_rows.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {
namespace {

// Checks the texts behind the log lists and the search range of the small call search. The fixture
// creates one contest log and opens it. Most tests then take a rule record with a few fields set,
// pass it with a contest type and a contact filled in memory to the column, row, cell and header
// functions, and compare the strings. Only the call search test stores contacts, because its
// target is looked up in the log.
class LogListRows : public LogModelTest {
 protected:
  LogListRows() {
    logNumber = addHeader(u'x', [](TContestKopf& k) { setShortText(k.Name, u"Test-Contest"_s); });
    addExtras(logNumber);
    openLog(logNumber);
  }
  // A stored-looking contact: number 7, 15 January 2024 10:05, DL1ABC on 80 m.
  void fillIn(TdbContest& q) const {
    q.setclNummer(7);
    q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
    // The time counts seconds from midnight: 10 * 3600 + 5 * 60 = 36300, shown as 10:05.
    q.setclZeit(10 * 3600 + 5 * 60);
    q.setclCALL(u"dl1abc"_s);
    // Lower case on purpose: the long layout shows DL1ABC, the listener layout leaves dl1abc as it
    // is.
    q.setclBandcode(u'b');
    q.setclMode(u"CW"_s);
    q.setclRSTs(u"599001"_s);
    q.setclRSTr(u"579012/B36"_s);
    q.setclMulti(u"B36"_s);
    q.setclPkt(3);
    q.setclName(u"Hans"_s);
    q.setclQTH(u"Berlin"_s);
    q.setclfreq(14.025);
  }
  // Each call fills a fresh record, so a change made by one check cannot reach the next. The
  // optional callback runs after fillIn and therefore overrides its values.
  QString row(const TContestRec& r, QChar contestType, const std::function<void(TdbContest&)>& more = {}) {
    TdbContest q(module.kopf.GetQSOTyp(), logNumber);
    fillIn(q);
    if (more) more(q);
    return logListRow(q, r, contestType, &module.kopf);
  }
  static QStringList names(const QList<LogListColumn>& columnList) {
    QStringList n;
    for (const LogListColumn& s : columnList) n << s.name;
    return n;
  }
};

TEST_F(LogListRows, ColumnsFollowTheRuleRecord) {
  struct Case {
    const char* what;
    std::function<void(TContestRec&)> rules;
    char16_t contestType;
    QStringList columnList;
  };
  const QStringList header{u"Nr"_s, u"Datum"_s, u"UTC"_s, u"Call"_s, u"Band"_s, u"Mode"_s};
  const Case cases[] = {
      {"no multiplier names", {}, u'x',
       header + QStringList{u"RSTsent"_s, u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}},
      {"first and third named",
       [](TContestRec& r) {
         r.cMultiName = u"DOK"_s;
         // The second multiplier stays unnamed and gets no column, yet the third keeps its own
         // number: the heads are Multi 1 and Multi 3.
         r.cmulti3name = u"Call"_s;
       },
       u'x', header + QStringList{u"RSTsent"_s, u"RSTrcvd"_s, u"Multi 1"_s, u"Multi 3"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s}},
      {"listener log", [](TContestRec& r) { r.SWLMode = true; }, u'x',
       header + QStringList{u"RSTsent"_s, u"Call2"_s, u"RSTsent2"_s, u"Punkte"_s}},
      {"type 23 adds km", {}, 23,
       header + QStringList{u"RSTsent"_s, u"RSTrcvd"_s, u"Punkte"_s, u"Name"_s, u"QTH"_s, u"km"_s}},
  };
  for (const Case& f : cases) {
    SCOPED_TRACE(f.what);
    TContestRec r;
    // Calling an empty std::function throws, so cases without rules skip the call and use the
    // default record.
    if (f.rules) f.rules(r);
    EXPECT_EQ(names(logListColumns(r, QChar(f.contestType))), f.columnList);
  }
}

TEST_F(LogListRows, ExchangeColumnsWidenWithTheReceivedParts) {
  TContestRec r;
  r.ZweitRSTr = 4;
  r.DrittRSTr = 6;
  // Only the received parts are set above, yet the column of the sent exchange gets the same
  // widths.
  for (int kind : {listKind::rstrGeteilt, listKind::rstsGeteilt}) {
    const LogListColumn c = logListKind(kind, r);
    EXPECT_EQ(c.minZeichen, 13);
    EXPECT_EQ(c.optzeichen, 18);
  }
  // Kinds outside the table add nothing; a kind without a preferred width
  // takes its minimum.
  EXPECT_EQ(MinZeichenZuschlag(23), 0);
  EXPECT_EQ(OptZeichenZuschlag(98), 0);
  const LogListColumn pkt = logListKind(listKind::pkt, r);
  EXPECT_TRUE(pkt.mittig);
  EXPECT_EQ(pkt.shortName, u"Pkt"_s);
  EXPECT_TRUE(logListKind(listKind::freq, r).rightAligned);
  EXPECT_EQ(logListKind(listKind::freq, r).maxzeichen, 15);
}

TEST_F(LogListRows, RowTextOfTheLongLayout) {
  TContestRec r;
  r.cMultiName = u"DOK"_s;
  // Named but without a value in the contact: its cell stays, blank, between B36 and the points.
  // The unnamed third multiplier has no cell at all.
  r.cmulti2name = u"Land"_s;
  EXPECT_EQ(row(r, u'x'), u"     7; 15.01.24; 10:05; DL1ABC; 80 M; CW; 599 001; 579 012/B36; B36;  ; 3;    ; "
                            u"HANS; BERLIN;    14,025"_s);
  // A marked contact is led by character code 1; a contact without date
  // and time shows blanks of their length.
  const QString marked = row(r, u'x', [](TdbContest& q) {
    q.setclselektiert(1);
    q.setclDatum(BadDate);
    q.setclZeit(-1);
  });
  // The mark comes before the padded number, so it lengthens the row by one character. The blanks
  // are eight for 15.01.24 and five for 10:05, each after the separator's own blank.
  EXPECT_TRUE(marked.startsWith(QChar(1) + u"     7;         ;      ; DL1ABC"_s)) << marked.toStdString();
  // Type 122 shows the received exchange without "/".
  EXPECT_TRUE(row(r, QChar(122)).contains(u"; 579 012B36;"_s));
}

TEST_F(LogListRows, ListenerRowsAndCallMultipliers) {
  TContestRec swl;
  swl.SWLMode = true;
  // In a listener row the received exchange comes first, under the head RSTsent, and the sent one
  // follows the second call, under RSTsent2.
  EXPECT_EQ(row(swl, u'x', [](TdbContest& q) { q.setclCall2(u"DK0XX"_s); }),
            u"     7; 15.01.24; 10:05; dl1abc; 80 m; CW; 579012/B36; DK0XX; 599001; 3;    "_s);

  // Type 107: the third multiplier column shows the call when it counts.
  TContestRec r;
  r.cmulti3name = u"Call"_s;
  r.CallMultiErlaubtArray[1] = u"DL1ABC"_s;
  EXPECT_TRUE(row(r, QChar(107), [](TdbContest& q) { q.setclCALL(u"DL1ABC"_s); }).contains(u"; DL1ABC; 3;"_s));
  // DK9ZZ is not in the list of counting calls: the cell is blank but still there, so the points
  // stay in their column.
  EXPECT_TRUE(row(r, QChar(107), [](TdbContest& q) { q.setclCALL(u"DK9ZZ"_s); }).contains(u"; 579 012/B36;  ; 3;"_s));
}

TEST_F(LogListRows, CellsOfThePaintedList) {
  TContestRec r;
  r.cMultiName = u"DOK"_s;
  TdbContest q(module.kopf.GetQSOTyp(), logNumber);
  fillIn(q);
  EXPECT_EQ(logListCell(listKind::freq, q, r, u'x', nullptr).trimmed(), u"14,025"_s);
  // The painted cell has the year in four digits, the row text above only in two.
  EXPECT_EQ(logListCell(listKind::datum, q, r, u'x', nullptr), u"15.01.2024"_s);
  EXPECT_EQ(logListCell(listKind::rstrGeteilt, q, r, u'x', nullptr), u"579 012/B36"_s);
  EXPECT_EQ(logListCell(listKind::multi2, q, r, u'x', nullptr), QString());
  q.setclMulti(QString());
  // A named multiplier without a value gives one blank, while the unnamed second one above gives
  // an empty text.
  EXPECT_EQ(logListCell(listKind::multi1, q, r, u'x', nullptr), u" "_s);
}

TEST_F(LogListRows, HeaderOfTheLongLayout) {
  TContestRec r;
  r.cMultiName = u"DOK"_s;
  // Unlike the column list with its Multi 1, this header carries the multiplier's own name, DOK.
  // Type 23 puts km before Pkt.
  const QString h = logListHeader(r, QChar(23));
  EXPECT_TRUE(h.startsWith(u"Nr;Datum     ;UTC  ;Call;Band;Mode;RSTsent       ;RSTrcvd       ;DOK   ;km;Pkt;sQr;"
                           u"Name      ;QTH       ;Freq."_s))
      << h.toStdString();
  EXPECT_TRUE(h.endsWith(QString(200, u' ')));
  r.SWLMode = true;
  EXPECT_TRUE(logListHeader(r, u'x').contains(u";RSTsent       ;Call2         ;RSTsent2      ;DOK   ;Pkt;sQr"_s));
}

TEST_F(LogListRows, SmallCallSearch) {
  // Takes exactly laenge bytes, so a wrong key length fails the comparison too.
  const auto key = [](const TKeyStr& k) { return QByteArray(reinterpret_cast<const char*>(k.s), k.laenge); };
  const CallSearchRange r = callSearchRange(u"dl1abc/p"_s);
  EXPECT_EQ(r.U, u"DL1ABC/P"_s);
  EXPECT_EQ(r.B, u"DL1ABC"_s);
  EXPECT_EQ(key(r.low), "DL1ABC");
  // The range is built on the base call, not on the typed DL1ABC/P. As "/" sorts before "Z",
  // DL1ABC/M also lies between the two keys.
  EXPECT_EQ(key(r.high), "DL1ABCZZZZZZ");
  EXPECT_EQ(key(callSearchRange(QString()).high), "ZZZZZZ");

  // A contest list stands on the first contact of the typed call, else of
  // its base call, else on none.
  addContact(u"DL1ABC"_s, u'b', u"CW"_s, 1);
  addContact(u"DL1ABC/M"_s, u'b', u"CW"_s, 2);
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  // A reference that cannot be loaded gives an empty text, not the call of the contact read
  // before.
  const auto callOf = [&](int ref) { return t.reloadRef(ref) ? t.clCALL() : QString(); };
  EXPECT_EQ(callOf(callSearchTarget(t, callSearchRange(u"dl1abc/m"_s))), u"DL1ABC/M"_s);
  // DL1ABC/P is not in the log, so the search falls back to DL1ABC.
  EXPECT_EQ(callOf(callSearchTarget(t, r)), u"DL1ABC"_s);
  // Runs before DK0AA/P is stored below, while no call in the log begins with DK0AA.
  EXPECT_EQ(callSearchTarget(t, callSearchRange(u"DK0AA"_s)), 0);
  // A zero typed slashed, as the log window shows it, is the digit.
  addContact(u"DK0AA/P"_s, u'b', u"CW"_s, 3);
  EXPECT_EQ(callOf(callSearchTarget(t, callSearchRange(u"dkøaa/p"_s))), u"DK0AA/P"_s);
  EXPECT_EQ(callOf(callSearchTarget(t, callSearchRange(u"DKØAA/P"_s))), u"DK0AA/P"_s);
}

}  // namespace
}  // namespace qy::test
