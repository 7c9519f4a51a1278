// One record of another log book read into the contact it makes, without
// a log or window: the refusals, the band and frequency, the date and
// time, the exchange parts sent and received with the fields they came
// from, and the values the closing message names.

#include <gtest/gtest.h>

#include "contest/records/multi_typ.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "logwindow/model/adif_contact.h"
#include "refdata/refdata_layer.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

class AdifContactTest : public ::testing::Test {
 protected:
  // The IARU 2 m contest's exchange: a serial number and the locator.
  static TContestRec vhfRules() {
    TContestRec r;
    r.BandArray[1] = u'k';
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    r.ZweitRSTs = r.ZweitRSTr = mt::serialOverLog;
    r.DrittRSTs = r.DrittRSTr = mt::locator6;
    r.RST2caption = u"Nr"_s;
    r.RST3caption = u"LOC"_s;
    return r;
  }
  // A DOK contest on 80 m: a serial number and the DOK.
  static TContestRec dokRules() {
    TContestRec r;
    r.BandArray[1] = u'b';
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    r.ZweitRSTs = r.ZweitRSTr = mt::serialOverLog;
    r.DrittRSTr = mt::dok;
    r.RST2caption = u"Nr"_s;
    r.RST3caption = u"DOK"_s;
    return r;
  }

  // The contact as lines: what was refused, or the mode, band, MHz, call,
  // date and time; the sent and received report and parts ("-": not
  // given), each received part with its field; what the fields of the
  // parts' captions give; the doubts.
  static QStringList described(const AdifContact& c) {
    if (c.refusal) return {u"refused: "_s + adifRefusalText(*c.refusal)};
    QStringList lines{QStringList{c.mode, QString(c.band.band), QString::number(c.band.mhz), c.call, c.date, c.time}.join(
        u' ')};
    QStringList sent{c.sentReport};
    for (const std::optional<QString>& p : c.sentParts) sent << p.value_or(u"-"_s);
    lines << u"sent: "_s + sent.join(u" | "_s);
    QStringList received{c.receivedReport};
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<AdifPart>& p = c.received[i] ? c.received[i] : c.located[i];
      received << (p ? p->value + u" ("_s + p->field + u')' : u"-"_s);
    }
    lines << u"received: "_s + received.join(u" | "_s);
    QStringList byCaption;
    for (const AdifPart& p : c.byCaption)
      if (!p.value.isEmpty()) byCaption << p.value + u" ("_s + p.field + u')';
    if (!byCaption.isEmpty()) lines << u"by caption: "_s + byCaption.join(u" | "_s);
    for (const AdifDoubt& d : c.doubts) lines << d.field + u" „"_s + d.value + u"“: "_s + d.what;
    return lines;
  }

  TempDataFolder folder;
  services::ServicesScope services{{&foundationLayer, &refdataLayer}};
};

TEST_F(AdifContactTest, RecordsReadIntoContacts) {
  const AdifEntry entry{u"CW"_s, u'k', u"144,05"_s, u"07.09.2024"_s, u"14:00"_s, u"JO62QM"_s};
  const QString head = u"<QSO_DATE:8>20240907<TIME_ON:4>1405<MODE:3>SSB"_s;
  struct Case {
    const char* what;
    TContestRec rules;
    QString record;
    QStringList contact;
    // The encoding the record was read in, where it is another than its
    // file's.
    QString otherEncoding = {};
  };
  const QString vhf = u"SSB k 144.168 OK1KHL 07.09.2024 14:05"_s;
  const Case cases[] = {
      {"serial and locator in the exchange texts, kHz", vhfRules(),
       u"<CALL:6>OK1KHL<BAND:2>2m<FREQ:6>144168<RST_SENT:2>59<RST_RCVD:2>57<STX_STRING:10>001 JO62QM"
       "<SRX_STRING:10>071 JO70FD<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent: 59 | 001 | JO62QM | -"_s,
        u"received: 57 | 071 (SRX_STRING) | JO70FD (SRX_STRING) | -"_s}},
      {"the serial in SRX, the locator in GRIDSQUARE alone", vhfRules(),
       u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>71<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | 71 (SRX) | JO70FD (GRIDSQUARE) | -"_s,
        u"by caption: JO70FD (LOC)"_s}},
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
       {u"SSB b 0 DL1ABC 07.09.2024 14:05"_s, u"sent: 599 | 012 | B36 | -"_s,
        u"received: 599 | 004 (RST_RCVD) | - | -"_s, u"by caption: C01 (DOK)"_s}},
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
        u"by caption: JN96EB (LOC)"_s,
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
        u"SRX „B36“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"a negative serial number", vhfRules(), u"<CALL:6>OK1KHL<FREQ:7>144.168<SRX:2>-5<GRIDSQUARE:6>JO70FD"_s,
       {vhf, u"sent:  | - | - | -"_s, u"received:  | - | JO70FD (GRIDSQUARE) | -"_s, u"by caption: JO70FD (LOC)"_s,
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
  };
  // The fields as the dialog assigns the tags of such files: each to the
  // field of its name, DARC_DOK and GRIDSQUARE to the parts' captions.
  const QStringList fields{u"CALL (CALL)"_s,     u"QSO_DATE (QSO_DATE)"_s, u"TIME_ON (TIME_ON)"_s,
                           u"RST_SENT (RST_SENT)"_s, u"RST_RCVD (RST_RCVD)"_s, u"BAND (BAND)"_s,
                           u"FREQ (FREQ)"_s,     u"MODE (MODE)"_s,         u"DOK (DARC_DOK)"_s,
                           u"LOC (GRIDSQUARE)"_s};
  const AdifFieldMap map(&fields);
  AdifChecks checks{true, true, {}};
  checks.period = {oDates->DMYtoDate(7, 9, 2024), oDates->DMYtoDate(8, 9, 2024), 14 * 3600, 14 * 3600 - 60};
  for (const Case& c : cases) {
    // The record's own date and time come before the head's.
    AdifRecord record(c.record + head + u"<EOR>"_s);
    record.otherEncoding = c.otherEncoding;
    EXPECT_EQ(described(readAdifContact(record, map, c.rules, entry, checks)), c.contact) << c.what;
  }
}

}  // namespace
}  // namespace qy::test
