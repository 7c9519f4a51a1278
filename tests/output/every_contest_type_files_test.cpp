// The organiser's file of every contest type claims the score of the full
// recount: the road of the log window's differential test through a new
// log of each contest type (shorter here), and at a few of its checks and
// after its last step the Cabrillo file (the EDI file where the contest
// offers one) written from the log claims what the same file written from
// the full recount of its contacts claims. A failure names the contest
// type, the seed of its road, the first step after which the claims
// differed and what they claim after the last step, which closes the log
// window (the operator writes the files with the log window closed).
// And every file of the contest that claims a score claims the score the
// log window shows, and each line of its list and cover sheet that shows
// how a total is made gives the numbers that make it.

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>

#include "contest/records/exchange_parts.h"
#include "contest/records/output_items.h"
#include "contest/rules/contest_blocks.h"
#include "controls/controls_layer.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/configuration_window.h"
#include "dialogs/configuration_window/dialogs_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "output/period/zeitraum_dialog.h"
#include "output/window/edi_station_form.h"
#include "output/window/output_layer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/logwindow/contest_type_fixture.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/fixtures/recording_memo_editor.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// A file of the organiser that claims a score: the output item that offers
// it, its job, its extension and how its claim reads.
struct ClaimingFile {
  std::uint8_t item;
  enumDruckContest job;
  QString extension;
  QString (*claim)(const QByteArray& bytes);
};

// The total under a list: its last line of points.
QString listTotal(const QByteArray& bytes) {
  static const QRegularExpression total(u"^\\s*(\\d+) Punkte\\s*$"_s);
  QString last = u"(no total)"_s;
  for (const QString& line : QString::fromLatin1(bytes).split(u"\r\n"_s))
    if (const QRegularExpressionMatch m = total.match(line); m.hasMatch()) last = m.captured(1);
  return last;
}

// What is wrong with the lines of a list or cover sheet that show how a
// total is made, or nothing: each must give the numbers that make the
// total. A list's formula "(a + b) x P" (" x P" for one multiplier) stands
// above its total "T Punkte"; the cover sheet's final score reads
// "P ... x M ... = T ..." or, where the multipliers are no factor,
// "P ... (M Multi) = T ...".
QString formulaFault(const QByteArray& bytes) {
  static const QRegularExpression formula(u"^\\s*(?:\\(([\\d +]*)\\))?\\s*x\\s+(\\d+)\\s*$"_s);
  static const QRegularExpression total(u"^\\s*(\\d+) Punkte\\s*$"_s);
  static const QRegularExpression finalScore(u"(?:Endergebnis|Final Score):\\s+(.*\\S) = (\\d+)"_s);
  static const QRegularExpression firstNumber(u"^([\\d,]+)"_s);
  const QStringList lines = QString::fromLatin1(bytes).split(u"\r\n"_s);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const QRegularExpressionMatch f = formula.match(lines[i]); f.hasMatch()) {
      qint64 factor = 0;
      for (const QString& part : f.captured(1).split(u'+', Qt::SkipEmptyParts)) factor += part.trimmed().toLongLong();
      if (f.captured(1).isEmpty()) factor = 1;
      qsizetype j = i + 1;
      while (j < lines.size() && !total.match(lines[j]).hasMatch()) ++j;
      const qint64 sum = j < lines.size() ? total.match(lines[j]).captured(1).toLongLong() : -1;
      if (factor * f.captured(2).toLongLong() != sum)
        return u"\"%1\" above \"%2\""_s.arg(lines[i].trimmed(), lines.value(j).trimmed());
    }
    if (const QRegularExpressionMatch f = finalScore.match(lines[i]); f.hasMatch()) {
      const QString left = f.captured(1);
      const QString p = firstNumber.match(left).captured(1);
      const qsizetype times = left.indexOf(u" x "_s);
      const QString m = times < 0 ? u"1"_s : firstNumber.match(left.mid(times + 3)).captured(1);
      if (p.contains(u',') || p.toLongLong() * m.toLongLong() != f.captured(2).toLongLong())
        return u"\"%1\""_s.arg(lines[i].trimmed());
    }
  }
  return QString();
}

// The paper forms are written as their E-Log files are.
const ClaimingFile claimingFiles[] = {
    {outputItem::cabrilloFile, eDruckContest_Cabrillo, u"CBR"_s,
     [](const QByteArray& b) { return readers::readCabrillo(b).tag(u"CLAIMED-SCORE"_s); }},
    {outputItem::stfFile, eDruckContest_STF, u"STF"_s,
     [](const QByteArray& b) { return readers::readStf(b).header.value(u"CLAIMEDSCORE"_s); }},
    {outputItem::ediFile, eDruckContest_EDI, u"EDI"_s,
     [](const QByteArray& b) { return readers::readEdi(b).head.value(u"CToSc"_s); }},
    {outputItem::eLogCoverSheet, eDruckContest_ELogDeckblatt, u"SUM"_s, readers::coverSheetScore},
    {outputItem::eLogQsoList, eDruckContest_EListe, u"ALL"_s, listTotal},
};

class EveryContestTypeFiles : public ContestTypeTest {
 protected:
  // The contest's first day and the second of it the test's clock
  // stands at.
  struct ContestClock {
    std::int32_t day;
    QDate date;
    std::int32_t seconds;
  };
  ContestClock contestStart() const {
    const RoadStart start = detail::startOf(rules);
    std::int32_t d = 0, m = 0, y = 0;
    oDates->DateToDMY(start.day, d, m, y);
    return {start.day, QDate(y, m, d), start.seconds};
  }
  // Moves the clock on two minutes, as between two contacts; the second
  // of the day it then stands at.
  std::int32_t nextContact(ContestClock& clock) {
    clock.seconds += 120;
    now = QDateTime(clock.date, QTime(0, 0).addSecs(clock.seconds), Qt::UTC);
    return clock.seconds;
  }

  // The claimed score of the file the contest's output writes for log
  // `log`: the Cabrillo file, or the EDI file where the contest offers one.
  QString claimedScore(std::int32_t log) {
    const ClaimingFile& f = claimingFiles[module.rec.Drucken.contains(outputItem::ediFile) ? 2 : 0];
    const QByteArray bytes = written(log, f);
    return bytes.isEmpty() ? u"(no file)"_s : f.claim(bytes);
  }

  // The score claimed by each file the contest offers for log `log` that
  // claims one, by the file's extension.
  std::map<QString, QString> claims(std::int32_t log) {
    std::map<QString, QString> claimed;
    for (const ClaimingFile& f : claimingFiles) {
      // The output menu offers the VHF contest its EDI file whatever its
      // rules list.
      if (!module.rec.Drucken.contains(f.item) && !(f.item == outputItem::ediFile && typ() == u'0')) continue;
      const QByteArray bytes = written(log, f);
      const QString claim = bytes.isEmpty() ? u"(no file)"_s : f.claim(bytes);
      if (!claim.isEmpty()) claimed[f.extension] = claim;
    }
    return claimed;
  }

  // The score the log window shows over the test's log; the window is
  // closed again, as the operator closes it before writing the files.
  QString shownScore() {
    QString shown = u"(no score)"_s;
    RoadDriver window(view);
    for (const QString& label : window.panel().scorePanel)
      if (label.startsWith(u"ltotal: "_s)) shown = label.mid(8).section(u' ', 0, 0);
    window.close();
    module.kopf.FindeNr(logNumber);
    return shown;
  }

  // The file written for log `log` (empty when none was); the facade
  // stands on the test's log again afterwards.
  QByteArray written(std::int32_t log, const ClaimingFile& file) {
    openLog(log);
    chooser.answer = folder.path() + u"log."_s + file.extension;
    QFile::remove(chooser.answer);
    if (file.job == eDruckContest_EDI) whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* f) { click(f->btnok); });
    // The contest that asks for a scoring period claims the points of the
    // contacts in it, while the window shows those of the whole log: the
    // period is the whole day, so that the two count the same contacts
    // whatever hours the road's corrections spread them over.
    if (module.kopf.getRecKopf().typ == 'E')
      whenFormShows<TzeitraumeutagForm>([](TzeitraumeutagForm* f) {
        f->evon->SetText(u"00:00:00"_s);
        f->ebis->SetText(u"23:59:59"_s);
        click(f->Button1);
      });
    const bool done =
        Hook<OutputJobs>::get().run({file.job, QChar(), &module.rec, &module.kopf, &module.zus, nullptr});
    QFile f(chooser.answer);
    const QByteArray bytes = done && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    openLog(logNumber);
    return bytes;
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer}};
  services::ServicesScope output{{&dialogsLayer, &outputLayer}};
  ScriptedChooser chooser;
  RecordingMemoEditor editor;
};

TEST_P(EveryContestTypeFiles, TheFileClaimsTheScoreOfTheFullRecount) {
  // The files compared at every fifth check of the road and after its
  // last step.
  makeRoad(roadContacts(30), 2000);
  int checks = 0;
  for (RoadStep& s : road.steps)
    if (s.check) s.check = ++checks % 5 == 0;
  road.steps.last().check = true;
  const RoadOutcome outcome = runRoad([this](std::int32_t log) { return claimedScore(log); });
  // The first step after which the claims differed, while the log window
  // was open (where the header lags behind the log) or after it closed.
  const FirstDifference* first = nullptr;
  for (const auto& [where, d] : outcome.differences)
    if (where.first == Figure::claimedScore && (!first || d.step < first->step)) first = &d;
  if (!first) return;
  QString report =
      named(2000) +
      u": the claimed score differs first after step %1 (%2): %3"_s.arg(first->step).arg(first->road, first->what);
  if (const auto end = outcome.atEnd.find(Figure::claimedScore); end != outcome.atEnd.end())
    report += u"; after the last step (the log closed and opened again): "_s + end->second;
  ADD_FAILURE() << report.toStdString();
}

// After a short road, the log window closed as the operator closes it
// before writing the files: every file that claims a score claims the
// score the window showed, and every line of the E-Log list and the cover
// sheet (the paper forms are written alike) that shows how a total is made
// gives the numbers that make that total.
TEST_P(EveryContestTypeFiles, EveryFileClaimsTheScoreTheWindowShows) {
  makeRoad(roadContacts(12), 3000);
  static_cast<void>(runRoad());
  const QString shown = shownScore();
  for (const auto& [file, claim] : claims(logNumber))
    EXPECT_EQ(claim, shown) << named(3000).toStdString() << ": the " << file.toStdString() << " file";
  for (const ClaimingFile& f : {claimingFiles[3], claimingFiles[4]})
    EXPECT_EQ(formulaFault(written(logNumber, f)), QString())
        << named(3000).toStdString() << ": the formula of the " << f.extension.toStdString() << " file";
}

INSTANTIATE_TEST_SUITE_P(RuleSet, EveryContestTypeFiles, ::testing::ValuesIn(contestBlockCodes()), contestTypeCode);

// The generic VHF contest scores the distance worked: the header's points
// per km times the km of the contacts that are no duplicates, times the
// locator fields worked where the header counts them as multipliers. Its
// log, configured on one band, holds its contacts as a VHF log holds them
// (locator and distance, no points); opened in the log window and closed
// again, the window shows that score and every file claims it, in either
// layout of the header's counts.
class VhfContestFiles : public EveryContestTypeFiles {
 protected:
  struct Switches {
    bool nutzeZus;
    bool locatorMultipliers;
    std::uint8_t pointsPerKm;
    std::int64_t score;
  };

  // The log configured as the operator configures a VHF log: its band,
  // its points per km and whether locator fields multiply. What the
  // contacts below worked the log window keeps in the header when it
  // opens the log; the files read it there.
  void configure(const Switches& c) {
    TdbContest t(eContestKopf, 0);
    ASSERT_TRUE(t.FindeNr(logNumber));
    TContestKopf k = t.getRecKopf();
    TdbContest::SetKopfBand(k, u"144MHz"_s);
    k.NutzeZus.setRaw(c.nutzeZus ? 255 : 0);
    k.stdBandauto_ukwlocmulti.set(c.locatorMultipliers);
    k.PunktepKm = c.pointsPerKm;
    t.setRec(k);
    ASSERT_TRUE(t.Change(eDBChangeStd));
    openLog(logNumber);
  }

  // 850 km in the locator fields JO51, JO70 (twice) and JO73; G4ABC gave
  // no locator.
  void storeContacts() {
    struct Contact {
      const char16_t* call;
      const char16_t* locator;
      std::int32_t km;
    };
    const Contact contacts[] = {{u"DL1AA", u"JO51XX", 120}, {u"OK1EF", u"JO70AB", 250}, {u"SP1AB", u"JO73CD", 300},
                                {u"OK2XY", u"JO70FF", 180}, {u"G4ABC", u"", 0}};
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    std::int32_t minute = 0;
    for (const Contact& c : contacts)
      addQSO(t, [&](TdbContest& q) {
        q.setclCALL(QString::fromUtf16(c.call));
        q.setclLOC(QString::fromUtf16(c.locator));
        q.setclkm(c.km);
        q.setclBandcode(u'k');
        q.setclMode(u"SSB"_s);
        q.setclRSTs(u"59 %1"_s.arg(minute + 1, 3, 10, QChar(u'0')));
        q.setclRSTr(u"59 001"_s);
        q.setclDatum(oDates->DMYtoDate(7, 3, 2024));
        q.setclZeit(12 * 3600 + 60 * ++minute);
      });
  }
};

TEST_P(VhfContestFiles, EveryFileClaimsTheScoreOfTheDistanceWorked) {
  const Switches table[] = {
      {true, false, 1, 850}, {false, false, 2, 1700}, {true, true, 1, 2550}, {false, true, 3, 7650}};
  for (const Switches& c : table) {
    SCOPED_TRACE(testing::Message() << "extra record " << c.nutzeZus << ", locator multipliers "
                                    << c.locatorMultipliers << ", " << int(c.pointsPerKm) << " points per km");
    newLog();
    configure(c);
    storeContacts();
    const QString shown = shownScore();
    EXPECT_EQ(shown, QString::number(c.score)) << "the log window";
    const std::map<QString, QString> claimed = claims(logNumber);
    for (const auto& [file, claim] : claimed) EXPECT_EQ(claim, shown) << "the " << file.toStdString() << " file";
    std::vector<QString> files;
    for (const auto& [file, claim] : claimed) files.push_back(file);
    EXPECT_EQ(files, (std::vector<QString>{u"ALL"_s, u"EDI"_s, u"STF"_s, u"SUM"_s}));
    // Every contact line of the EDI file claims the points the log counts
    // for it: they add up to the points its head claims, which make the
    // score with the three locator fields where they multiply.
    const readers::Edi edi = readers::readEdi(written(logNumber, claimingFiles[2]));
    EXPECT_EQ(edi.pointSum(), edi.head.value(u"CQSOP"_s).toLongLong());
    EXPECT_EQ(edi.pointSum() * (c.locatorMultipliers ? 3 : 1), c.score);
  }
}

INSTANTIATE_TEST_SUITE_P(GenericVhf, VhfContestFiles, ::testing::Values(u'0'), contestTypeCode);

// A record of another program's file: the call worked at time on day, in
// mode, with value in the field tag.
QString adifRecord(const QString& call, const QDate& day, const QTime& time, const QString& mode, const QString& tag,
                   const QString& value) {
  return u"<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:6>%4<MODE:%5>%6<%7:%8>%9<EOR>"_s.arg(call.size())
      .arg(call, day.toString(u"yyyyMMdd"_s), time.toString(u"HHmmss"_s))
      .arg(mode.size())
      .arg(mode, tag)
      .arg(value.size())
      .arg(value);
}

// Every contest type whose exchange holds a number (a zone, a member
// number, an age): one value in the form the entry prefills and in others
// ("8", "08", "008", "#8") is one value. Typed, imported (the file's zone field,
// its exchange text), corrected in "QSO ändern", and stored as typed by an
// older version and opened: each contact stores it in one form, it counts
// once, and the window and every file claim the score the contest's rules
// give the log.
struct NumberCase {
  char16_t typ;
  // The part of the exchange holding the number (0: part 2), and the
  // other parts as received.
  int part;
  std::array<QString, 3> others;
  // Three forms of one value, each typed for a contact of its own; empty:
  // the one the entry prefills is kept. Then the form of the correction,
  // and the value in its stored form.
  std::array<QString, 3> typed;
  QString corrected, stored;
  // Five stations: three typed, two imported (the first by the file's zone
  // field where the exchange is a zone, else like the second by its
  // exchange text, in the typed forms).
  QStringList calls;
  QString zoneField;
  // The rules: the points of each contact, the multipliers of the log
  // (one of them the number's, where it counts any).
  int points, multipliers;
};

const NumberCase numberCases[] = {
    // IARU HF: the ITU zone, prefilled from the prefix data; 5 points a
    // contact on another continent, the zones per band.
    {7, 0, {}, {QString(), u"8"_s, u"008"_s}, u"0008"_s, u"08"_s,
     {u"W3ABC"_s, u"K1ABD"_s, u"N2XYZ"_s, u"W4XYZ"_s, u"K5ABC"_s}, u"ITUZ"_s, 5, 1},
    // CQ-WWDX: the CQ zone, prefilled; 3 points, the zone and the country.
    {2, 0, {}, {QString(), u"5"_s, u"005"_s}, u"0005"_s, u"05"_s,
     {u"W3ABC"_s, u"K1ABD"_s, u"N2XYZ"_s, u"W4XYZ"_s, u"K5ABC"_s}, u"CQZ"_s, 3, 2},
    // ARRL 10 m: the ITU zone of maritime mobile stations, 2 points in SSB.
    {15, 0, {}, {u"8"_s, u"08"_s, u"008"_s}, u"0008"_s, u"08"_s,
     {u"W3ABC/MM"_s, u"K1ABD/MM"_s, u"N2XYZ/MM"_s, u"W4XYZ/MM"_s, u"K5ABC/MM"_s}, {}, 2, 1},
    // Youngsters On The Air: the age; an operator of 8 scores 13.
    {11, 0, {}, {u"8"_s, u"08"_s, u"008"_s}, u"0008"_s, u"8"_s,
     {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s}, {}, 13, 1},
    // DIG QSO party: the DIG number once over all bands, the countries per
    // band ("DL" among them); 10 points a member.
    {u'7', 0, {}, {u"815"_s, u"0815"_s, u"00815"_s}, u"#000815"_s, u"815"_s,
     {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s}, {}, 10, 2},
    // The build's own contest: serial number and AGCW number, 1 point.
    {u'f', 1, {u"001"_s}, {u"815"_s, u"0815"_s, u"00815"_s}, u"000815"_s, u"815"_s,
     {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s}, {}, 1, 1},
    // IBFD activity day: the IBFD number, 1 point, the numbers once.
    {u'n', 0, {}, {u"42"_s, u"042"_s, u"0042"_s}, u"#00042"_s, u"42"_s,
     {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s}, {}, 1, 1},
    // AGCW-DL QRP contest: serial number, class and AGCW number; the class
    // QRP scores 3 in the VLP category.
    {u'w', 2, {u"001"_s, u"QRP"_s}, {u"815"_s, u"0815"_s, u"00815"_s}, u"#000815"_s, u"815"_s,
     {u"DL1AA"_s, u"DL2BB"_s, u"DL3CC"_s, u"DL4DD"_s, u"DL5EE"_s}, {}, 3, 1},
};

class NumbersInOneForm : public EveryContestTypeFiles {
 protected:
  const NumberCase& number() const {
    return *std::find_if(std::begin(numberCases), std::end(numberCases),
                         [this](const NumberCase& c) { return c.typ == typ(); });
  }

  // Contact i of the case with its number in the form given.
  HeardContact heard(int i, const QString& form) const {
    const NumberCase& c = number();
    HeardContact h{c.calls[i], {}, {}};
    for (int p = 0; p < 3; ++p) h.parts[p] = p == c.part ? form : c.others[p];
    return h;
  }

  // The received number of each stored contact, and how many contacts
  // carry it as a new multiplier.
  QStringList storedNumbers() const {
    QStringList numbers;
    for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp())) {
      QString parts[4];
      TContLogAlle::ZerlegeRST(s.received, parts[0], parts[1], parts[2], parts[3]);
      numbers << parts[number().part + 1];
    }
    return numbers;
  }
  int newMultipliers() const {
    int n = 0;
    for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp()))
      n += s.multi1 == number().stored || s.multi2 == number().stored;
    return n;
  }

  // The log's score by the rules: points of each contact times the
  // multipliers (a log without multipliers scores its points).
  QString ruledScore(int contacts) const {
    return QString::number(contacts * number().points * std::max(1, number().multipliers));
  }
  // How many contacts carry the number as a new multiplier: one.
  int numberMultipliers() const { return number().multipliers > 0 ? 1 : 0; }
};

TEST_P(NumbersInOneForm, OneValueCountsOnceInEveryForm) {
  const NumberCase& c = number();
  ContestClock clock = contestStart();
  {
    RoadDriver window(view);
    for (int i = 0; i < 3; ++i) window.type(heard(i, c.typed[i]), clock.day, nextContact(clock));
    // "QSO ändern" on the second contact: its number in yet another form.
    const QList<StoredContact> typed = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
    ASSERT_EQ(typed.size(), 3) << named(0).toStdString();
    EXPECT_TRUE(window.correct(typed[1].ref, [&](TContestEingabeStd2CtrlRec& R) {
      QString* received[] = {&R.eRSTr2_s, &R.eRSTr3_s, &R.eRSTr4_s};
      *received[c.part] = c.corrected;
    })) << named(0).toStdString();
    // Two stations from another program's file.
    const auto record = [&](int i, const QString& field, const QString& value) {
      const QString tag = field.isEmpty() ? u"SRX_STRING"_s : field;
      const HeardContact h = heard(i, value);
      const QString exchange = field.isEmpty() ? QStringList(h.parts.begin(), h.parts.end()).join(u' ').simplified() : value;
      return adifRecord(c.calls[i], clock.date, QTime(0, 0).addSecs(nextContact(clock)), window.mode(), tag,
                        exchange);
    };
    EXPECT_EQ(window.importAdif(u"<EOH>"_s + record(3, c.zoneField, c.typed[1]) + record(4, {}, c.typed[2])), 2)
        << named(0).toStdString();
    EXPECT_EQ(storedNumbers(), QStringList(5, c.stored)) << named(0).toStdString();
    EXPECT_EQ(newMultipliers(), numberMultipliers()) << named(0).toStdString();
    window.close();
  }
  EXPECT_EQ(shownScore(), ruledScore(5)) << named(0).toStdString();
  for (const auto& [file, claim] : claims(logNumber))
    EXPECT_EQ(claim, ruledScore(5)) << named(0).toStdString() << ": the " << file.toStdString() << " file";

  // An older version stored each number as it was typed, and marked each
  // form a new multiplier: opened, the log holds and counts it once.
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  int i = 0;
  for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true), ++i) {
    const QString form = c.typed[i % 3].isEmpty() ? c.stored.mid(1) : c.typed[i % 3];
    QString parts[4];
    TContLogAlle::ZerlegeRST(t.clRSTr(), parts[0], parts[1], parts[2], parts[3]);
    parts[c.part + 1] = form;
    t.setclRSTr(TContLogAlle::ErstelleRST(parts[0], parts[1], parts[2], parts[3]));
    if (c.typ == 11)
      t.setclWAZ(form.left(2));
    else
      t.setclCall2(form.left(4));
    if (i < 3) t.setclMulti(form);
    ASSERT_TRUE(t.Change(eDBChangeStd));
  }
  EXPECT_NE(storedNumbers(), QStringList(5, c.stored));
  EXPECT_EQ(shownScore(), ruledScore(5)) << named(0).toStdString();
  EXPECT_EQ(storedNumbers(), QStringList(5, c.stored)) << named(0).toStdString();
  EXPECT_EQ(newMultipliers(), numberMultipliers()) << named(0).toStdString();
  for (const auto& [file, claim] : claims(logNumber))
    EXPECT_EQ(claim, ruledScore(5)) << named(0).toStdString() << ": the " << file.toStdString() << " file";
  // The Cabrillo file, where the contest asks for one, writes each number
  // received in its stored form: the received half of its lines (call,
  // report, exchange) holds it.
  if (!module.rec.Drucken.contains(outputItem::cabrilloFile)) return;
  const readers::Cabrillo cbr = readers::readCabrillo(written(logNumber, claimingFiles[0]));
  ASSERT_EQ(cbr.qsos.size(), 5) << named(0).toStdString();
  for (const QStringList& q : cbr.qsos)
    EXPECT_TRUE(q.mid(4 + (q.size() - 4) / 2 + 2).contains(c.stored)) << q.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(NumberedExchanges, NumbersInOneForm,
                         ::testing::Values(char16_t(7), char16_t(2), char16_t(15), char16_t(11), u'7', u'f', u'n', u'w'),
                         contestTypeCode);

// The values the rules of a contest count in its numeric or club-number
// part, each reaching the log on one of the operator's roads, and a value
// the rules do not count, refused on every road. The score is counted
// here from the rules, contact by contact: the window and every file
// claim it.
enum class Way : std::uint8_t { typed, imported, corrected };

struct CountedValue {
  QString call;
  QString value;
  Way road;
  // The value's stored form and the contact's points by the rules.
  QString stored;
  int points;
};

struct CountedCase {
  char16_t typ;
  int part;
  std::array<QString, 3> others;
  std::vector<CountedValue> contacts;
  // The multipliers of the log by the rules.
  int multipliers;
  // A value the part does not take (none where every text stands there).
  QString refused;
};

const CountedCase countedCases[] = {
    // IARU HF: zones, the officials (the council, the regions) and
    // headquarters, each once per band; 5 points for a zone on another
    // continent, 1 for an official or a headquarters.
    {7,
     0,
     {},
     {{u"W1AW"_s, u"R1"_s, Way::typed, u"R1"_s, 1},
      {u"K1ABD"_s, u"8"_s, Way::imported, u"08"_s, 5},
      {u"W2AAA"_s, u"AC"_s, Way::corrected, u"AC"_s, 1},
      {u"N2XYZ"_s, u"R1"_s, Way::imported, u"R1"_s, 1},
      {u"W4XYZ"_s, u"#8"_s, Way::typed, u"08"_s, 5},
      {u"W5ARR"_s, u"ARRL"_s, Way::typed, u"ARRL"_s, 1}},
     4,
     u"R4"_s},
    // CQ-WWDX: the CQ zones, 3 points a contact on another continent; the
    // zone and the country count.
    {2,
     0,
     {},
     {{u"W1AW"_s, u"5"_s, Way::typed, u"05"_s, 3},
      {u"K1ABD"_s, u"005"_s, Way::imported, u"05"_s, 3},
      {u"W2AAA"_s, u"#5"_s, Way::corrected, u"05"_s, 3}},
     2,
     u"41"_s},
    // IBFD activity day: the IBFD numbers, 1 point a contact.
    {u'n',
     0,
     {},
     {{u"DL1AA"_s, u"42"_s, Way::typed, u"42"_s, 1},
      {u"DL2BB"_s, u"042"_s, Way::imported, u"42"_s, 1},
      {u"DL3CC"_s, u"17"_s, Way::typed, u"17"_s, 1},
      {u"DL4DD"_s, u"230"_s, Way::corrected, u"230"_s, 1}},
     3,
     {}},
    // ARRL 10 m in SSB, 2 points: a maritime mobile station's zone, other
    // stations' serial numbers; the zone and the countries per band and
    // mode.
    {15,
     0,
     {},
     {{u"G4ABC"_s, u"001"_s, Way::typed, u"001"_s, 2},
      {u"F5XYZ"_s, u"5"_s, Way::imported, u"005"_s, 2},
      {u"W1AW/MM"_s, u"8"_s, Way::typed, u"08"_s, 2},
      {u"G3XYZ"_s, u"#17"_s, Way::corrected, u"017"_s, 2}},
     3,
     {}},
    // The build's own contest: serial number and AGCW number ("#" its
    // number sign), 1 point, the numbers once.
    {u'f',
     1,
     {u"001"_s},
     {{u"DL1AA"_s, u"#34"_s, Way::typed, u"34"_s, 1},
      {u"DL2BB"_s, u"#34"_s, Way::imported, u"34"_s, 1},
      {u"DL3CC"_s, u"#815"_s, Way::corrected, u"815"_s, 1},
      {u"DL4DD"_s, u"0815"_s, Way::typed, u"815"_s, 1}},
     2,
     {}},
    // Youngsters On The Air: the age, 13 points under 12, 12 from 12 to
    // 16, 11 from 17 to 21, 10 from 22 to 25, above that 1 on the own
    // continent and 3 on another; the ages per band.
    {11,
     0,
     {},
     {{u"DL1AA"_s, u"8"_s, Way::typed, u"8"_s, 13},
      {u"DL2BB"_s, u"08"_s, Way::imported, u"8"_s, 13},
      {u"DL3CC"_s, u"16"_s, Way::corrected, u"16"_s, 12},
      {u"K5ABC"_s, u"30"_s, Way::typed, u"30"_s, 3},
      {u"W1AW"_s, u"#22"_s, Way::typed, u"22"_s, 10}},
     4,
     {}},
    // DIG QSO party: the DIG numbers once over all bands, the countries
    // per band ("DL" among them); 10 points a member, 1 for "NM", which
    // counts no number.
    {u'7',
     0,
     {},
     {{u"DL1AA"_s, u"815"_s, Way::typed, u"815"_s, 10},
      {u"DL2BB"_s, u"0815"_s, Way::imported, u"815"_s, 10},
      {u"DL3CC"_s, u"#4711"_s, Way::corrected, u"4711"_s, 10},
      {u"DL4DD"_s, u"NM"_s, Way::typed, u"NM"_s, 1}},
     3,
     {}},
    // DARC Easter contest, mixed: a German station's DOK, another
    // station's serial number; the DOKs and the prefixes per band and
    // mode, 1 point a contact.
    {u't',
     0,
     {},
     {{u"DL1AA"_s, u"B01"_s, Way::typed, u"B01"_s, 1},
      {u"DL2BB"_s, u"B01"_s, Way::imported, u"B01"_s, 1},
      {u"DL3CC"_s, u"C03"_s, Way::corrected, u"C03"_s, 1},
      {u"G4ABC"_s, u"005"_s, Way::typed, u"005"_s, 1}},
     6,
     {}},
    // AGCW-DL QRP contest in the class VLP: serial number, class and
    // AGCW number; a QRP station scores 3, the AGCW numbers per band, "NM"
    // none.
    {u'w',
     2,
     {u"001"_s, u"QRP"_s},
     {{u"DL1AA"_s, u"#815"_s, Way::typed, u"815"_s, 3},
      {u"DL2BB"_s, u"0815"_s, Way::imported, u"815"_s, 3},
      {u"DL3CC"_s, u"17"_s, Way::corrected, u"17"_s, 3},
      {u"DL4DD"_s, u"NM"_s, Way::typed, u"NM"_s, 3}},
     2,
     {}},
};

class CountedValues : public EveryContestTypeFiles {
 protected:
  const CountedCase& counted() const {
    return *std::find_if(std::begin(countedCases), std::end(countedCases),
                         [this](const CountedCase& c) { return c.typ == typ(); });
  }
  HeardContact heard(const QString& call, const QString& value) const {
    const CountedCase& c = counted();
    HeardContact h{call, {}, {}};
    for (int p = 0; p < 3; ++p) h.parts[p] = p == c.part ? value : c.others[p];
    return h;
  }
  // The part of each stored contact that holds the value, in the order of
  // time.
  QStringList storedValues() const {
    QStringList values;
    for (const StoredContact& s : qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp())) {
      const ExchangeParts p = splitExchange(s.received);
      values << (counted().part == 0 ? p.part2 : counted().part == 1 ? p.part3 : p.part4);
    }
    return values;
  }
  // The score the configuration's evaluation shows for the log, as the
  // main window opens the configuration for it; closed by its close box.
  QString configuredScore() {
    openLog(logNumber);
    QString shown = u"(no window)"_s;
    {
      TEingContStdCtrl ctrl{QChar(typ())};
      whenFormShows<ConfigurationWindow>([&](ConfigurationWindow* f) {
        shown = find<TLabel>(f, u"lpunktegesamt"_s)->Caption().trimmed().section(u' ', 0, 0);
        closeWindow(f);
      });
      ctrl.execute(1, false);
    }
    openLog(logNumber);
    return shown;
  }
};

TEST_P(CountedValues, EveryRoadTakesWhatTheRulesCountAndRefusesTheRest) {
  const CountedCase& c = counted();
  ContestClock clock = contestStart();
  const auto exchange = [&](const QString& call, const QString& value) {
    const HeardContact h = heard(call, value);
    return QStringList(h.parts.begin(), h.parts.end()).join(u' ').simplified();
  };
  QStringList expected;
  int points = 0;
  {
    RoadDriver window(view);
    for (const CountedValue& v : c.contacts) {
      nextContact(clock);
      if (v.road == Way::imported) {
        EXPECT_EQ(window.importAdif(u"<EOH>"_s + adifRecord(v.call, clock.date, QTime(0, 0).addSecs(clock.seconds),
                                                            window.mode(), u"SRX_STRING"_s,
                                                            exchange(v.call, v.value))),
                  1)
            << named(0).toStdString() << ": " << v.call.toStdString();
      } else {
        // A corrected contact was typed with the first value of the table.
        window.type(heard(v.call, v.road == Way::typed ? v.value : c.contacts.front().value), clock.day, clock.seconds);
        if (v.road == Way::corrected) {
          const QList<StoredContact> stored = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
          ASSERT_FALSE(stored.isEmpty()) << named(0).toStdString();
          EXPECT_TRUE(window.correct(stored.last().ref, [&](TContestEingabeStd2CtrlRec& R) {
            QString* received[] = {&R.eRSTr2_s, &R.eRSTr3_s, &R.eRSTr4_s};
            *received[c.part] = v.value;
          })) << named(0).toStdString() << ": " << v.call.toStdString();
        }
      }
      expected << v.stored;
      points += v.points;
    }
    EXPECT_EQ(storedValues(), expected) << named(0).toStdString();
    window.close();
  }
  const QString score = QString::number(points * std::max(1, c.multipliers));
  EXPECT_EQ(shownScore(), score) << named(0).toStdString();
  EXPECT_EQ(configuredScore(), score) << named(0).toStdString() << ": the configuration";
  for (const auto& [file, claim] : claims(logNumber))
    EXPECT_EQ(claim, score) << named(0).toStdString() << ": the " << file.toStdString() << " file";
  if (module.rec.Drucken.contains(outputItem::cabrilloFile)) {
    const readers::Cabrillo cbr = readers::readCabrillo(written(logNumber, claimingFiles[0]));
    ASSERT_EQ(cbr.qsos.size(), qsizetype(c.contacts.size())) << named(0).toStdString();
    for (qsizetype i = 0; i < cbr.qsos.size(); ++i)
      EXPECT_TRUE(cbr.qsos[i].mid(4 + (cbr.qsos[i].size() - 4) / 2 + 2).contains(expected[i]))
          << cbr.qsos[i].join(u' ').toStdString();
  }
  if (c.refused.isEmpty()) return;

  // The value the rules do not count: typed, Enter in its part refuses it
  // and nothing is stored; a correction to it is refused; imported, the
  // contact is stored without it.
  RoadDriver window(view);
  window.type(heard(u"K9REF"_s, c.refused), clock.day, nextContact(clock));
  EXPECT_EQ(storedValues(), expected) << named(0).toStdString() << ": typed";
  const QList<StoredContact> stored = qy::test::storedContacts(logNumber, module.kopf.GetQSOTyp());
  EXPECT_FALSE(window.correct(stored.first().ref, [&](TContestEingabeStd2CtrlRec& R) {
    QString* received[] = {&R.eRSTr2_s, &R.eRSTr3_s, &R.eRSTr4_s};
    *received[c.part] = c.refused;
  })) << named(0).toStdString();
  EXPECT_EQ(storedValues(), expected) << named(0).toStdString() << ": corrected";
  nextContact(clock);
  EXPECT_EQ(window.importAdif(u"<EOH>"_s + adifRecord(u"K8REF"_s, clock.date, QTime(0, 0).addSecs(clock.seconds),
                                                      window.mode(), u"SRX_STRING"_s, exchange({}, c.refused))),
            1)
      << named(0).toStdString();
  EXPECT_EQ(storedValues(), expected + QStringList{QString()}) << named(0).toStdString() << ": imported";
}

INSTANTIATE_TEST_SUITE_P(NumberedExchanges, CountedValues,
                         ::testing::Values(char16_t(7), char16_t(2), u'n', char16_t(15), u'f', char16_t(11), u'7',
                                           u't', u'w'),
                         contestTypeCode);

}  // namespace
}  // namespace qy::test
