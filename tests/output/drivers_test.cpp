// The drivers and the output command: the period test, the run of a job
// (cancelled dialogs, an exception inside a driver, the completion
// message, the steps of the complete printout), the band lists and the
// multiplier check list.

#include <stdexcept>
#include <vector>

#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

using Kind = MessageRequest::Kind;

// Each row hands inzeit a time, a date and a period, and compares the answer with zaehlt. Both
// ends of a period belong to it: 08:00:00 and 09:00:00 count, 07:59:59 and 09:00:01 do not.
TEST(PeriodTest, WhichContactsCount) {
  // Seconds since midnight: t(7, 59, 59) is 28799, one below t(8, 0) with 28800.
  const auto t = [](int h, int m, int s = 0) { return h * 3600 + m * 60 + s; };
  // Two days apart, so that d1 + 1 is a whole day between the first and the last.
  const std::int32_t d1 = 46000, d2 = 46002;
  // Dates left at 0 test the time of day alone. With both dates given, the start time binds on the
  // first day and the end time on the last: 20:00 to 06:00 is then one stretch over the nights,
  // while without dates 23:00 to 01:00 takes in neither 23:30 nor 00:30.
  const auto period = [](std::int32_t zv, std::int32_t zb, std::int32_t dv = 0, std::int32_t db = 0) {
    TZeitraumVonBis z;
    z.zv1 = zv;
    z.zb1 = zb;
    z.dv1 = dv;
    z.db1 = db;
    return z;
  };
  // Two windows, 08:00 to 09:00 and 10:00 to 11:00. 10:30 lies outside the first and counts
  // through the second.
  TZeitraumVonBis zwei = period(t(8, 0), t(9, 0));
  zwei.zv2 = t(10, 0);
  zwei.zb2 = t(11, 0);
  // The second start stays at its default. In the first period a start of 0 lifts the restriction
  // (05:00 counts although the end is 01:00); here the second period must add nothing, so 10:30
  // stays out.
  TZeitraumVonBis zweiOhneStart = period(t(8, 0), t(9, 0));
  zweiOhneStart.zb2 = t(11, 0);
  const struct {
    const char* what;
    TZeitraumVonBis zvb;
    std::int32_t zeit, datum;
    bool zaehlt;
  } cases[] = {
      {"no period", TZeitraumVonBis(), t(3, 0), d1, true},
      {"at the start", period(t(8, 0), t(9, 0)), t(8, 0), d1, true},
      {"at the end", period(t(8, 0), t(9, 0)), t(9, 0), d1, true},
      {"before", period(t(8, 0), t(9, 0)), t(7, 59, 59), d1, false},
      {"after", period(t(8, 0), t(9, 0)), t(9, 0, 1), d1, false},
      {"no wrap over midnight, late", period(t(23, 0), t(1, 0)), t(23, 30), d1, false},
      {"no wrap over midnight, early", period(t(23, 0), t(1, 0)), t(0, 30), d1, false},
      {"start 00:00:00 is no restriction", period(0, t(1, 0)), t(5, 0), d1, true},
      {"start date without end date", period(t(8, 0), t(9, 0), d1, 0), t(8, 30), d1, false},
      {"first day after the start", period(t(20, 0), t(6, 0), d1, d2), t(21, 0), d1, true},
      {"first day before the start", period(t(20, 0), t(6, 0), d1, d2), t(19, 0), d1, false},
      {"a day between: any time", period(t(20, 0), t(6, 0), d1, d2), t(12, 0), d1 + 1, true},
      {"last day before the end", period(t(20, 0), t(6, 0), d1, d2), t(6, 0), d2, true},
      {"last day after the end", period(t(20, 0), t(6, 0), d1, d2), t(6, 0, 1), d2, false},
      {"second period", zwei, t(10, 30), d1, true},
      {"second period without start", zweiOhneStart, t(10, 30), d1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(TAlleRout::inzeit(c.zeit, c.datum, c.zvb), c.zaehlt) << c.what;
}

// Throws at the first question, as a driver's dialog might fail.
class ThrowingPresenter : public RecordingPresenter {
 public:
  // Messages that are no question are still recorded, so a run gets as far as its first question
  // before it breaks off.
  MessageAnswer present(const MessageRequest& request) override {
    if (request.isQuestion()) throw std::runtime_error("question failed");
    return RecordingPresenter::present(request);
  }
};

// Three contacts on two bands, entered out of the order of time (0712, 0705, 0730). DL2XYZ stands
// on 40 m, the other two on 20 m, and both German stations bring the DOK B05. The tests below
// count lines and pages by these three, so another contact here changes their expected figures.
class Drivers : public OutputTest {
 protected:
  Drivers() {
    rec.Druckcaption = u"DOK-Contest"_s;
    rec.MultiSet.include(4);
    rec.MultiSet.include(2);
    rec.cMultiName = u"DOK"_s;
    rec.BandArray[1] = u'c';
    rec.BandArray[2] = u'e';
    setHeader('D');
    add({.call = u"DL2XYZ"_s, .band = u'c', .mode = u"CW"_s, .rsts = u"599001"_s, .rstr = u"599012"_s, .pkt = 1,
         .multi = u"B05"_s, .dok = u"B05"_s, .hhmm = 712});
    add({.call = u"OE3ABC"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 002"_s, .rstr = u"59 104"_s, .pkt = 3,
         .hhmm = 705});
    add({.call = u"DK3AA"_s, .band = u'e', .mode = u"SSB"_s, .rsts = u"59 003"_s, .rstr = u"59 007"_s, .pkt = 1,
         .multi = u"B05"_s, .dok = u"B05"_s, .hhmm = 730});
    headerOn(qso);
    // In step with the contacts above: 1 + 3 + 1 = 5 points, 2 multipliers, 3 contacts. The cover
    // page of the complete printout makes 5 x 2 = 10 of them.
    setTotals(5, 2, 2, 0, 0, 3);
  }

  // The text must end with CR LF: the split then leaves an empty last part, which is dropped, so
  // the list holds one entry for each line. A last line without its line end would be lost.
  static QStringList lines(const QByteArray& bytes) {
    QStringList result = QString::fromLatin1(bytes).split(u"\r\n"_s);
    result.removeLast();
    return result;
  }
};

TEST_F(Drivers, CancelledDialogsRunNoDriver) {
  printerDialogs.confirm = false;
  EXPECT_FALSE(runJob(eDruckContest_PapierKomplett, QString()));
  EXPECT_FALSE(QFile::exists(printerDialogs.pdfFile));
  // Printer is shared beyond this run, so a cancelled job must not leave it in the middle of a
  // document.
  EXPECT_FALSE(Printer->Printing());

  EXPECT_FALSE(runJob(eDruckContest_EListe, QString()));
  EXPECT_TRUE(editor.calls.isEmpty());
  // Stops the test here when nothing was recorded, as the next line reads the first message.
  ASSERT_EQ(presenter.messages.size(), 1);  // the hint before the file dialog
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"Dateiausgabe:"_s);
  EXPECT_EQ(QDir(folder.path()).entryList({u"*.ALL"_s}), QStringList());
}

TEST_F(Drivers, AnExceptionStillEndsTheRun) {
  const QString file = path(u"log.ADI"_s);
  {
    ThrowingPresenter throwing;
    chooser.answer = file;
    // The run is started through the hook itself. A header of type 'D' makes the ADIF job ask
    // about the reports, and the exception thrown there must reach the caller and not be swallowed
    // on the way.
    EXPECT_THROW(Hook<OutputJobs>::get().run({eDruckContest_ADIF, QChar(), &rec, &kopf, &kopfZus, nullptr}),
                 std::runtime_error);
  }
  // From here on messages must go to the fixture's own presenter again, since the last check reads
  // its list.
  Hook<MessagePresenter>::install(&presenter);
  // The file was closed and stored; the next run writes anew.
  EXPECT_TRUE(QFile::exists(file));
  ASSERT_TRUE(runJob(eDruckContest_CSV, path(u"danach.CSV"_s)));
  // The heading line and the three contacts; anything left over from the broken ADIF run would
  // change the count.
  EXPECT_EQ(lines(read(path(u"danach.CSV"_s))).size(), 4);
  EXPECT_EQ(presenter.messages.last().text, u"Datei wurde erstellt: "_s + path(u"danach.CSV"_s));
}

TEST_F(Drivers, CompletionMessageFollowsTheFileJobs) {
  const struct {
    enumDruckContest job;
    std::uint8_t typ;
    bool meldung;
  } jobs[] = {
      {eDruckContest_ELogDeckblatt, 'D', false}, {eDruckContest_EListe, 'D', true},
      {eDruckContest_STF, 'D', true},            {eDruckContest_ADIF, 'D', true},
      {eDruckContest_Cabrillo, 'D', true},       {eDruckContest_EBandliste, 'D', false},
      {eDruckContest_EGesamt, 'D', true},        {eDruckContest_EGesamt, 'i', false},
      {eDruckContest_CSV, 'D', true},            {eDruckContest_EMultiListe, 'D', true},
      {eDruckContest_CSV_UKW, 'D', true},
  };
  for (const auto& j : jobs) {
    SCOPED_TRACE(testing::Message() << int(j.job) << " " << j.typ);
    TContestKopf k = kopf.getRecKopf();
    k.typ = char(j.typ);
    kopf.setRec(k);
    // Without this a message of the job before could pass for one of this job.
    presenter.messages.clear();
    // Job number and type both go into the name, so the two eDruckContest_EGesamt runs do not
    // share a file.
    const QString file = path(u"job%1%2"_s.arg(int(j.job)).arg(QChar(j.typ)));
    ASSERT_TRUE(runJob(j.job, file));
    EXPECT_TRUE(QFile::exists(oAlleRout->target().DateiName));
    // The list may be empty for a job that reports nothing, and last() must not be called on an
    // empty list.
    const bool gemeldet = !presenter.messages.isEmpty() &&
                          presenter.messages.last().text == u"Datei wurde erstellt: "_s + oAlleRout->target().DateiName;
    EXPECT_EQ(gemeldet, j.meldung);
  }
}

TEST_F(Drivers, AdifAsksOnceForTheReports) {
  for (const std::uint8_t typ : {std::uint8_t('D'), std::uint8_t('A'), std::uint8_t(19)}) {
    SCOPED_TRACE(typ);
    TContestKopf k = kopf.getRecKopf();
    k.typ = char(typ);
    kopf.setRec(k);
    presenter.messages.clear();
    ASSERT_TRUE(runJob(eDruckContest_ADIF, path(u"log.ADI"_s)));
    // The completion message is recorded as well, so the questions are picked out before counting.
    QList<MessageRequest> fragen;
    for (const MessageRequest& m : presenter.messages)
      if (m.isQuestion()) fragen << m;
    // Type 'D' asks exactly once; 'A' and 19 do not ask. A wrong count ends the test before
    // fragen[0] is read.
    ASSERT_EQ(fragen.size(), typ == 'D' ? 1 : 0);
    if (typ != 'D') continue;
    EXPECT_EQ(fragen[0].kind, Kind::Question);
    EXPECT_EQ(fragen[0].caption, u"Export"_s);
    EXPECT_EQ(fragen[0].ueberschrift, u""_s);
    EXPECT_EQ(fragen[0].text, u"Von der Kontrollnummer nur RS(T) exportieren?"_s);
    EXPECT_TRUE(fragen[0].vorgabe);
  }
}

TEST_F(Drivers, ELogBandList) {
  ASSERT_TRUE(runJob(eDruckContest_EBandliste, path(u"log.BND"_s)));
  const QStringList l = lines(read(path(u"log.BND"_s)));
  const QString kopf40 = u"     DOK-Contest  -  Band-Log 40 m     CALL: DL1ABC"_s;
  const QString kopf20 = u"     DOK-Contest  -  Band-Log 20 m     CALL: DL1ABC"_s;
  // Three heading lines and one contact for 40 m, four spacer lines, then three heading lines and
  // two contacts for 20 m: 13 lines, with the second heading at index 8 and its first contact at
  // 11.
  ASSERT_EQ(l.size(), 4 + 4 + 5);
  EXPECT_EQ(l[0].trimmed(), kopf40.trimmed());
  EXPECT_TRUE(l[3].contains(u"DL2XYZ"_s));
  // A spacer line holds six blanks and is not empty.
  for (int i = 4; i < 8; ++i) EXPECT_EQ(l[i], u"      "_s);
  EXPECT_EQ(l[8].trimmed(), kopf20.trimmed());
  // The running number goes on over the bands; no total lines.
  EXPECT_TRUE(l[11].startsWith(u"         2 070326 0705 OE3ABC"_s)) << l[11].toStdString();
  EXPECT_TRUE(l.last().contains(u"DK3AA"_s));
}

TEST_F(Drivers, CompletePrintoutPageByPage) {
  ASSERT_TRUE(runJob(eDruckContest_PapierKomplett, QString()));
  // Takes the text of page n alone. Runs of blanks and line ends shrink to one blank, so the
  // checks do not hang on column widths.
  const auto page = [&](int n) {
    QProcess p;
    p.start(u"pdftotext"_s,
            {u"-layout"_s, u"-f"_s, QString::number(n), u"-l"_s, QString::number(n), printerDialogs.pdfFile, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
  };
  EXPECT_TRUE(page(1).contains(u"Endergebnis: 5 Punkte x 2 Multi = 10 Punkte"_s)) << page(1).toStdString();
  // The page number goes on through the steps of the printout: the check list is page 2, the bands
  // 3 and 4, the contact list 5.
  EXPECT_TRUE(page(2).startsWith(u"DOK-Contest Multiplier Check List DL1ABC Page :2"_s)) << page(2).toStdString();
  EXPECT_TRUE(page(3).startsWith(u"DOK-Contest - Band-Log 40 m CALL: DL1ABC Page :3"_s)) << page(3).toStdString();
  EXPECT_TRUE(page(4).startsWith(u"DOK-Contest - Band-Log 20 m CALL: DL1ABC Page :4"_s)) << page(4).toStdString();
  EXPECT_TRUE(page(5).startsWith(u"DOK-Contest - QSO-Liste CALL: DL1ABC Page :5"_s)) << page(5).toStdString();
  EXPECT_TRUE(page(5).contains(u"Punkte"_s));
  EXPECT_FALSE(Printer->Printing());
}

TEST_F(Drivers, MultiplierCheckList) {
  // Duplicates bring no multiplier: neither the DOK only one of them
  // carries nor a call before the first one that counts.
  add({.call = u"DF7DU"_s, .band = u'e', .mode = u"CW"_s, .dok = u"VFDB Z9"_s, .hhmm = 759, .doppelt = true});
  // X77 stands on this duplicate alone, so the list must not show it at all.
  add({.call = u"DK3AA"_s, .band = u'e', .mode = u"CW"_s, .dok = u"X77"_s, .hhmm = 805, .doppelt = true});
  // Twelve characters of a call fit its column, so this one is printed as DL9LONGCALL/.
  add({.call = u"DL9LONGCALL/P"_s, .band = u'c', .mode = u"CW"_s, .dok = u"VFDB Z9"_s, .hhmm = 800});
  add({.call = u"DK1AB"_s, .band = u'e', .mode = u"CW"_s, .dok = u"VFDB Z9"_s, .hhmm = 801});
  // A minute after DK1AB on the same band with the same DOK: the 20 m column keeps the earlier
  // call.
  add({.call = u"DJ1AB"_s, .band = u'e', .mode = u"CW"_s, .dok = u"VFDB Z9"_s, .hhmm = 802});
  TContestKopf k = kopf.getRecKopf();
  setShortText(k.Call, u"DL1ABC"_s);
  kopf.setRec(k);
  ASSERT_TRUE(runJob(eDruckContest_EMultiListe, path(u"log.MUL"_s)));
  const QStringList l = lines(read(path(u"log.MUL"_s)));
  const QString b = u"     "_s;
  // Padding applies to the title alone: five blanks of margin and 65 characters, trailing blanks
  // included.
  EXPECT_EQ(l[0], b + u"DOK-Contest Multiplier Check List   DL1ABC"_s.leftJustified(65));
  EXPECT_EQ(l[3], b + u"Multi   40 m         20 m         "_s);
  // Skips the five heading lines; the loop below then cuts the margin of five blanks from the
  // rest.
  QStringList body = l.mid(5);
  for (QString& s : body) s = s.mid(5).trimmed();
  // DOK section: a first line with nothing, then each DOK once with the
  // first call per band that is no duplicate; a long DOK keeps its one
  // line. DXCC section: no "DL" (kind 3 is not set), contacts without DXCC
  // have none.
  EXPECT_EQ(body, (QStringList{u""_s, u"B05     DL2XYZ       DK3AA"_s, u"VFDB Z9 DL9LONGCALL/ DK1AB"_s}));
}

// The DXCC section by the multiplier kinds: "DL" only with kind 3, Europe
// only with kind 9, outside Europe with kind 23, which wins over 9.
TEST_F(Drivers, MultiplierCheckListOfCountries) {
  add({.call = u"DL2AA"_s, .band = u'c', .mode = u"CW"_s, .hhmm = 800, .dxcc = u"DL"_s, .cont = u"EU"_s});
  add({.call = u"OE3AA"_s, .band = u'c', .mode = u"CW"_s, .hhmm = 801, .dxcc = u"OE"_s, .cont = u"EU"_s});
  add({.call = u"OE5BB"_s, .band = u'e', .mode = u"CW"_s, .hhmm = 802, .dxcc = u"OE"_s, .cont = u"EU"_s});
  // Second OE station on 20 m, after OE5BB, so it does not appear in any expected list.
  add({.call = u"OE6CC"_s, .band = u'e', .mode = u"CW"_s, .hhmm = 803, .dxcc = u"OE"_s, .cont = u"EU"_s});
  add({.call = u"W1AA"_s, .band = u'c', .mode = u"CW"_s, .hhmm = 804, .dxcc = u"K"_s, .cont = u"NA"_s});
  const QString dl = u"DL      DL2AA"_s;
  // Worked last but listed before OE: the lines stand in the order of the country, not of time.
  const QString k = u"K       W1AA"_s;
  const QString oe = u"OE      OE3AA        OE5BB"_s;
  const struct {
    std::vector<std::uint8_t> kinds;
    QStringList body;
  } cases[] = {
      {{2}, {u""_s, k, oe}},
      {{2, 3}, {u""_s, dl, k, oe}},
      {{2, 9}, {u""_s, oe}},
      {{2, 3, 9}, {u""_s, dl, oe}},
      {{2, 23}, {u""_s, k}},
      {{2, 9, 23}, {u""_s, k}},
  };
  for (const auto& c : cases) {
    // Kinds would otherwise pile up from case to case. This also drops kind 4 of the fixture, so
    // the body holds no DOK lines although contacts carry B05.
    rec.MultiSet = {};
    for (const std::uint8_t kind : c.kinds) rec.MultiSet.include(kind);
    SCOPED_TRACE(testing::PrintToString(c.kinds));
    // All cases write the same file, so the exact comparison also requires that a run replaces the
    // old content and does not append to it.
    ASSERT_TRUE(runJob(eDruckContest_EMultiListe, path(u"log.MUL"_s)));
    QStringList body = lines(read(path(u"log.MUL"_s))).mid(5);
    for (QString& line : body) line = line.mid(5).trimmed();
    EXPECT_EQ(body, c.body);
  }
}

}  // namespace
}  // namespace qy::test
