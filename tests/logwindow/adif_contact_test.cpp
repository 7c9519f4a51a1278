// One record of another log book read into the contact it makes, without
// a log or window: the refusals, the band and frequency, the date and
// time, the exchange parts sent and received with the fields they came
// from, and the values the closing message names.

#include <gtest/gtest.h>

#include "contest/records/multi_typ.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "logwindow/model/adif_import_message.h"
#include "contest/adif/adif_contest_log.h"
#include "refdata/refdata_layer.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

// The rule makers build the contest side of a case, and described turns the contact that was read
// into lines, so a whole contact is compared as one list of strings and a failure prints both
// lists. The rules are returned by value, so each case owns its copy.
class AdifContactTest : public ::testing::Test {
 protected:
  // A contest on one band in CW and SSB whose received and sent parts 2
  // and 3 are of the given kinds, the received ones with their captions.
  static TContestRec rules(QChar band, std::array<int, 2> received, std::array<int, 2> sent,
                           std::array<QString, 2> captions) {
    // What is not set here keeps the defaults of TContestRec. No fourth exchange part is set,
    // which is why the sent and received lines of the cases end in "-".
    TContestRec r;
    // The contest has this one band, so a record that names another, such as 70CM in a 2 m
    // contest, is refused.
    r.BandArray[1] = band;
    // The modes start at index 1 as the band does. FM is not among them, which the refusal of the
    // FM record depends on.
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    // Received and sent kinds are set apart, because a contest may ask for something else than it
    // gives: dokRules receives a DOK but has no third part of its own to send.
    r.ZweitRSTr = received[0];
    r.DrittRSTr = received[1];
    r.ZweitRSTs = sent[0];
    r.DrittRSTs = sent[1];
    // The caption joins a part to a tag of the file. The assignment list of the test holds "LOC
    // (GRIDSQUARE)" and "DOK (DARC_DOK)", so a part captioned LOC can be filled from GRIDSQUARE. A
    // caption changed here alone would break that link.
    r.RST2caption = captions[0];
    r.RST3caption = captions[1];
    return r;
  }
  // The IARU 2 m contest's exchange: a serial number and the locator.
  static TContestRec vhfRules() {
    // The serial can come from SRX, SRX_STRING or the report, the locator from SRX_STRING,
    // GRIDSQUARE or the report. A locator is kept with six characters: JN96EB20 is stored as
    // JN96EB with a doubt, while JO70 is too short and leaves the part empty.
    return rules(u'k', {mt::serialOverLog, mt::locator6}, {mt::serialOverLog, mt::locator6}, {u"Nr"_s, u"LOC"_s});
  }
  // A DOK contest on 80 m: a serial number and the DOK.
  static TContestRec dokRules() {
    // A DOK in the exchange text goes before the one in DARC_DOK: "012 B36" beside C01 keeps B36
    // and reports C01. If the text or report brings the serial alone, DARC_DOK fills the part
    // without a doubt.
    return rules(u'b', {mt::serialOverLog, mt::dok}, {mt::serialOverLog, mt::none}, {u"Nr"_s, u"DOK"_s});
  }
  // A contest of serial and member numbers on 80 m, the member numbers its
  // multipliers.
  static TContestRec memberRules() {
    // Both parts are plain numbers, so their form cannot tell them apart. SRX 407 with SRX_STRING
    // 407 fills both parts, while SRX_STRING "407 123" beside the same SRX repeats the serial
    // first and gives 123 as the member number. No entry of the assignment list carries the
    // caption Mitglied.
    return rules(u'b', {mt::serialOverLog, mt::memberOrZone}, {mt::serialOverLog, mt::memberOrZone},
                 {u"Nr"_s, u"Mitglied"_s});
  }
  // A contest whose one received part is a DOK from a German station, a
  // serial number from one abroad (or, where kind is a serial number, the
  // other way round).
  static TContestRec dokOrSerialRules(int kind, const QString& caption) {
    // The caption names both kinds, as in "DOK / lfd.Nr.", and the call decides between them: with
    // kind dok, OK1ABC has its 12 kept as a serial, and with kind serialOverLog, DL1ABC has B36
    // kept as a DOK.
    return rules(u'b', {kind, mt::none}, {mt::none, mt::none}, {caption, QString()});
  }

  // The contact as lines: what was refused, or the mode, band, MHz, call,
  // date and time; the sent and received report and parts ("-": not
  // given), each received part with the file's field it came from, "/
  // in report" after the parts where the report holds the exchange; the
  // doubts.
  static QStringList described(const AdifContact& c) {
    // A refused record is described by this line alone. Its other values and doubts are left out,
    // so a case with a refusal expects a list of one line.
    if (c.refusal) return {u"refused: "_s + adifRefusalText(*c.refusal)};
    // QString::number writes up to six significant digits here, enough for 144.168, and writes a
    // missing frequency as 0. A record on 80M without FREQ therefore reads "SSB b 0".
    QStringList lines{QStringList{c.mode, QString(c.band.band), QString::number(c.band.mhz), c.call, c.date, c.time}.join(
        u' ')};
    // A report that was not given is an empty string, not "-". The joined line then starts with
    // two blanks before the first bar, as in "sent:  | - | - | -", and the expected texts need
    // both.
    QStringList sent{c.sentReport};
    // Only a part without a value becomes "-". A part that was given but empty would show as
    // nothing between the bars, so the two cases stay apart.
    for (const std::optional<QString>& p : c.sentParts) sent << p.value_or(u"-"_s);
    lines << u"sent: "_s + sent.join(u" | "_s);
    QStringList received{c.receivedReport};
    // The field in brackets shows which source won when several hold the same part: "71 (SRX)" and
    // "071 (SRX_STRING)" are the same number from different tags, and the digits are kept as the
    // file wrote them. The inner parentheses are needed because << binds tighter than the ?:
    // operator.
    for (const std::optional<AdifPart>& p : c.received) received << (p ? p->value + u" ("_s + p->field + u')' : u"-"_s);
    // The mark follows the joined parts and belongs to the record as a whole. It also appears when
    // just one part came from the report, as with 599071 beside a locator in SRX_STRING.
    lines << u"received: "_s + received.join(u" | "_s) + (c.exchangeInReport ? u" / in report"_s : QString());
    // Each doubt is a line of its own in the order it was raised. The lists are compared in full,
    // so a missing, additional or reordered doubt fails the case.
    for (const AdifDoubt& d : c.doubts) lines << d.field + u" „"_s + d.value + u"“: "_s + d.what;
    return lines;
  }

  // Declared before the services, so the folder is there when they start and goes after they have
  // ended. Swapping the two members would turn that order round.
  TempDataFolder folder;
  services::ServicesScope services{{&foundationLayer, &refdataLayer}};
};

TEST_F(AdifContactTest, RecordsReadIntoContacts) {
  // The state of the entry when the import starts, which fills gaps in a record. With neither BAND
  // nor FREQ the contact gets band k and 144.05, the decimal comma read as a point. JO62QM is the
  // station's own locator: JO62 and JO62QM48 agree with it as far as they go, JO30AB does not and
  // gives a doubt.
  const AdifEntry entry{u"CW"_s, u'k', u"144,05"_s, u"07.09.2024"_s, u"14:00"_s, u"JO62QM"_s};
  // Added behind the record of each case, so a case spells out date, time or mode only when it
  // tests them. 14:05 differs from the 14:00 of the entry and SSB from its CW, so a value wrongly
  // taken from the entry would show.
  const QString head = u"<QSO_DATE:8>20240907<TIME_ON:4>1405<MODE:3>SSB"_s;
  // The last two members have defaults, so most cases leave them out. The values are given by
  // position: a case that sets assigned alone must write {} for otherEncoding before it.
  struct Case {
    // Printed when the case fails, so that it can be found among the others.
    const char* what;
    TContestRec rules;
    QString record;
    // Three lines for an accepted record, then one for each doubt, or the single line of a
    // refusal.
    QStringList contact;
    // The encoding the record was read in, where it is another than its
    // file's.
    QString otherEncoding = {};
    // Fields the operator assigned besides the dialog's own.
    QStringList assigned = {};
  };
  // The first line shared by the accepted 2 m cases that name 144.168 MHz: mode, date and time
  // come from head, where 20240907 is written as 07.09.2024 and 1405 as 14:05.
  const QString vhf = u"SSB k 144.168 OK1KHL 07.09.2024 14:05"_s;
  // Several cases fix which source wins when two disagree. The exchange text goes before
  // GRIDSQUARE: JO70FD is kept and JO70FE reported. An exchange in the report goes before SRX:
  // 599001/B36 keeps 001 and reports the 2. An SRX that is no number gives way to the text: B36 is
  // dropped for 036. A value that merely repeats another, such as SRX 12 and SRX_STRING 012,
  // raises no doubt.
  const Case cases[] = {
      {"serial and locator in the exchange texts, kHz", vhfRules(),
       u"<CALL:6>OK1KHL<BAND:2>2m<FREQ:6>144168<RST_SENT:2>59<RST_RCVD:2>57<STX_STRING:10>001 JO62QM"
       "<SRX_STRING:10>071 JO70FD<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent: 59 | 001 | JO62QM | -"_s,
        u"received: 57 | 071 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s}},
      {"the serial in SRX, the locator in GRIDSQUARE alone", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | JO70FD (GRIDSQUARE) | -"_s}},
      {"a GRIDSQUARE that says otherwise", vhfRules(),
       u"<CALL:6>OK1KHL<BAND:2>2M<FREQ:7>144.168<SRX_STRING:10>071 JO70FD<GRIDSQUARE:6>JO70FE"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 071 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s,
        u"GRIDSQUARE „JO70FE“: anders als in SRX_STRING, nicht übernommen"_s}},
      {"a frequency off the band the record names", vhfRules(),
       u"<CALL:6>OK1KHL<BAND:2>2M<FREQ:8>432.2000<SRX:2>71"_s,
       {u"SSB k 0 OK1KHL 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s,
        u"FREQ „432.2000“: nicht auf dem Band aus BAND, mit der Bandfrequenz gespeichert"_s}},
      {"no band and no frequency: the entry's", vhfRules(), u"<CALL:6>OK1KHL"_s,
       {u"SSB k 144.05 OK1KHL 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s, u"received:  | - | - | -"_s}},
      {"the report holding the exchange, the DOK by its caption", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_SENT:9>599012/B36<RST_RCVD:6>599004<DARC_DOK:3>C01"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent: 59 | 012 | B36 | -"_s,
        u"received: 59 | 004 (RST_RCVD) | C01 (DARC_DOK) | - / in report"_s,
        u"RST_SENT „599“: als 59 gespeichert"_s, u"RST_RCVD „599“: als 59 gespeichert"_s}},
      {"an exchange text that does not fit", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX_STRING:6>ABC DE"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | - | - | -"_s,
        u"SRX_STRING „ABC DE“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"a record in another encoding than its file", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<NAME:6>JÜRGEN<QTH:4>BRNO<SRX:2>71"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s,
        u"NAME „JÜRGEN“: als Windows-1252 gelesen, anders als die übrigen Datensätze"_s},
       u"Windows-1252"_s},
      {"a locator of eight characters in GRIDSQUARE", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<GRIDSQUARE:8>JN96EB20"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | JN96EB (GRIDSQUARE) | -"_s,
        u"GRIDSQUARE „JN96EB20“: länger als sechs Zeichen, mit den ersten sechs gespeichert"_s}},
      {"a locator of ten characters in GRIDSQUARE, the same in the exchange", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX_STRING:10>074 JO42LA<GRIDSQUARE:10>JO42LA39CC"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 074 (SRX_STRING) | JO42LA (SRX_STRING) | -"_s,
        u"GRIDSQUARE „JO42LA39CC“: länger als sechs Zeichen, mit den ersten sechs gespeichert"_s}},
      {"a locator of eight characters in the exchange text", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX_STRING:12>074 JO70FD12"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 074 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s,
        u"SRX_STRING „JO70FD12“: länger als sechs Zeichen, mit den ersten sechs gespeichert"_s}},
      {"an exchange text with a word too many", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX_STRING:13>074 JO70FD 5X"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 074 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s,
        u"SRX_STRING „5X“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"parts in the log's own form that are no serial and no locator", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX_STRING:23>JZ12AB A1 001/JO62QM 1a"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | - | - | -"_s,
        u"SRX_STRING „JZ12AB A1 001“: keine Nummer, ohne Nummer gespeichert"_s,
        u"SRX_STRING „JO62QM 1A“: kein gültiger Locator, ohne Locator gespeichert"_s}},
      {"a serial number that is none, the text's in its place", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:3>B36<SRX_STRING:10>036 JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 036 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s,
        u"SRX „B36“: keine Nummer, nicht übernommen"_s}},
      {"a negative serial number", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>-5<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | - | JO70FD (GRIDSQUARE) | -"_s,
        u"SRX „-5“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"reports that are none, and one in decibels", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_SENT:3>59A<RST_RCVD:3>-10<SRX:2>71"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received: -10 | 71 (SRX) | - | -"_s,
        u"RST_SENT „59A“: kein gültiger Rapport, mit dem Rapport der Eingabe gespeichert"_s}},
      {"a call twice", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<CALL:6>OK1KHX<CALL:6>OK1KHL"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s,
        u"CALL „OK1KHX“: ein zweiter Wert im Datensatz, nicht übernommen"_s}},
      {"the station's own locator another than the log's", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<MY_GRIDSQUARE:6>JO30AB"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s,
        u"MY_GRIDSQUARE „JO30AB“: anders als der eigene Locator, nicht übernommen"_s}},
      {"the station's own locator the log's, longer", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<MY_GRIDSQUARE:8>JO62QM48"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s}},
      {"the station's own locator the log's, shorter", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<MY_GRIDSQUARE:4>JO62"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s}},
      {"a mode the contest does not have", vhfRules(), u"<CALL:6>OK1KHL<MODE:2>FM<FREQ:7>144.168"_s,
       {u"refused: fehlende oder falsche Modeangaben"_s}},
      {"a band the contest does not have", vhfRules(), u"<CALL:6>OK1KHL<BAND:3>70CM"_s,
       {u"refused: fehlende oder falsche Bandangaben"_s}},
      {"a frequency on no band", vhfRules(), u"<CALL:6>OK1KHL<FREQ:4>1442"_s,
       {u"refused: fehlende oder falsche Bandangaben"_s}},
      {"no call", vhfRules(), u"<FREQ:7>144.168"_s, {u"refused: fehlende Rufzeichen"_s}},
      {"after the contest", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<QSO_DATE:8>20240909"_s,
       {u"refused: fehlende oder falsche Zeitangaben"_s}},
      {"a member number equal to the serial", memberRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<SRX:3>407<SRX_STRING:3>407"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received:  | 407 (SRX) | 407 (SRX_STRING) | -"_s}},
      {"the long report: a locator in SRX_STRING alone", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_RCVD:5>599NN<SRX:3>212<SRX_STRING:6>JN48RW"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received: 59 | 212 (SRX) | JN48RW (SRX_STRING) | - / in report"_s,
        u"RST_RCVD „599“: als 59 gespeichert"_s,
        u"RST_RCVD „NN“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"the long report with a blank", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_RCVD:7>599 001"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received: 59 | 001 (RST_RCVD) | - | - / in report"_s,
        u"RST_RCVD „599“: als 59 gespeichert"_s}},
      {"the long report with the DOK, a serial that is none", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_RCVD:6>59 B36<SRX:2>A1"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received: 59 | - | B36 (RST_RCVD) | - / in report"_s, u"SRX „A1“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"a GRIDSQUARE of four characters in a log of six", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<GRIDSQUARE:4>JO70"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | - | -"_s,
        u"GRIDSQUARE „JO70“: nur vier Zeichen, ohne Locator gespeichert"_s}},
      {"the member number of a field logger's own field equal to the serial", memberRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_RCVD:3>599<SRX:2>12<APP_FL_MEMBER:4>0012"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received: 59 | 12 (SRX) | 0012 (APP_FL_MEMBER) | -"_s, u"RST_RCVD „599“: als 59 gespeichert"_s},
       {},
       {u"SRX_STRING (APP_FL_MEMBER)"_s}},
      {"the serial again before the member number", memberRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<SRX:3>407<SRX_STRING:7>407 123"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received:  | 407 (SRX) | 123 (SRX_STRING) | -"_s}},
      {"the serial again in a log of DOKs, the DOK in its own field", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<SRX:2>12<SRX_STRING:3>012<DARC_DOK:3>B36"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received:  | 12 (SRX) | B36 (DARC_DOK) | -"_s}},
      {"a locator in SRX_STRING alone beside a report", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_RCVD:2>59<SRX:2>71<SRX_STRING:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received: 59 | 71 (SRX) | JO70FD (SRX_STRING) | -"_s}},
      {"a locator in SRX_STRING alone beside a report holding the serial", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_RCVD:6>599071<SRX_STRING:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received: 59 | 071 (RST_RCVD) | JO70FD (SRX_STRING) | - / in report"_s,
        u"RST_RCVD „599“: als 59 gespeichert"_s}},
      {"the locator in the report, in the log's own form", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<RST_SENT:14>59 001/JO62QM<RST_RCVD:13>599071/JO70FD"_s,
       {vhf, u"sent: 59 | 001 | JO62QM | -"_s,
        u"received: 59 | 071 (RST_RCVD) | JO70FD (RST_RCVD) | - / in report"_s,
        u"RST_RCVD „599“: als 59 gespeichert"_s}},
      {"the report with the serial and the DOK after blanks", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_SENT:7>599 012<RST_RCVD:11>599 004 B36"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent: 59 | 012 | - | -"_s,
        u"received: 59 | 004 (RST_RCVD) | B36 (RST_RCVD) | - / in report"_s,
        u"RST_SENT „599“: als 59 gespeichert"_s, u"RST_RCVD „599“: als 59 gespeichert"_s}},
      {"the long report with the DOK, a negative serial", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_RCVD:6>59 B36<SRX:2>-5"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received: 59 | - | B36 (RST_RCVD) | - / in report"_s, u"SRX „-5“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"the report's exchange and SRX say otherwise", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<RST_RCVD:10>599001/B36<SRX:1>2"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received: 59 | 001 (RST_RCVD) | B36 (RST_RCVD) | - / in report"_s,
        u"RST_RCVD „599“: als 59 gespeichert"_s, u"SRX „2“: anders als in RST_RCVD, nicht übernommen"_s}},
      {"SRX_STRING and DARC_DOK say otherwise", dokRules(),
       u"<CALL:6>DL1ABC<BAND:3>80M<SRX_STRING:7>012 B36<DARC_DOK:3>C01"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s,
        u"received:  | 012 (SRX_STRING) | B36 (SRX_STRING) | -"_s,
        u"DARC_DOK „C01“: anders als in SRX_STRING, nicht übernommen"_s}},
      {"a part of a DOK or a serial number: the serial of a station abroad",
       dokOrSerialRules(mt::dok, u"DOK / lfd.Nr."_s),
       u"<CALL:6>OK1ABC<BAND:3>80M<SRX:2>12"_s,
       {u"SSB b 0 OK1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s, u"received:  | 12 (SRX) | - | -"_s}},
      {"a part of a serial number or a DOK: the DOK of a German station",
       dokOrSerialRules(mt::serialOverLog, u"lfd.Nr. / DOK"_s), u"<CALL:6>DL1ABC<BAND:3>80M<SRX_STRING:3>B36"_s,
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent:  | - | - | -"_s, u"received:  | B36 (SRX_STRING) | - | -"_s}},
      {"a GRIDSQUARE of four characters, the locator whole in SRX_STRING", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<SRX_STRING:6>JO70FD<GRIDSQUARE:4>JO70"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | JO70FD (SRX_STRING) | -"_s}},
  };
  // The fields as the dialog assigns the tags of such files: each to the
  // field of its name, DARC_DOK and GRIDSQUARE to the parts' captions.
  const QStringList fields{u"CALL (CALL)"_s,     u"QSO_DATE (QSO_DATE)"_s, u"TIME_ON (TIME_ON)"_s,
                           u"RST_SENT (RST_SENT)"_s, u"RST_RCVD (RST_RCVD)"_s, u"BAND (BAND)"_s,
                           u"FREQ (FREQ)"_s,     u"MODE (MODE)"_s,         u"DOK (DARC_DOK)"_s,
                           u"LOC (GRIDSQUARE)"_s};
  AdifChecks checks{true, true, {}};
  // The contest runs from 7 September 2024, 14:00, to the next day at 13:59. The times are seconds
  // of the day: 14 * 3600 is 50400, and 60 less is 50340. The 14:05 of head lies inside, while the
  // record dated 20240909 lies outside and is refused.
  checks.period = {oDates->DMYtoDate(7, 9, 2024), oDates->DMYtoDate(8, 9, 2024), 14 * 3600, 14 * 3600 - 60};
  for (const Case& c : cases) {
    // The operator's own assignments come before the common ones. In the case that uses them,
    // APP_FL_MEMBER is assigned as a further source of SRX_STRING, and 0012 becomes the member
    // number although it equals the serial 12.
    const QStringList assignment = c.assigned + fields;
    // The map is given the address of the list, so the list is a named local declared before it
    // and outlives it.
    const AdifFieldMap map(&assignment);
    // The record's own date and time come before the head's.
    AdifRecord record(c.record + head + u"<EOR>"_s);
    // Empty in all cases but one, and set before the record is read. In that case NAME is reported
    // because of the Ü in JÜRGEN, while BRNO in QTH, which is plain ASCII, raises no doubt.
    record.otherEncoding = c.otherEncoding;
    // Each case gets a contest log of its own built from its rules, so nothing read for one record
    // can affect the next. EXPECT_EQ lets the loop go on after a failure, so one run shows all the
    // cases that fail.
    EXPECT_EQ(described(readAdifContact(record, map, AdifContestLog(QChar(), c.rules, checks, {}), entry)), c.contact) << c.what;
  }
}

}  // namespace
}  // namespace qy::test
