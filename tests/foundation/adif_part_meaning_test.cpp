// Each value of a record fills only a part of its own kind: a serial
// number never becomes a zone, member number or DOK, a member number never
// a serial number, a zone comes from SRX_STRING, ITUZ or CQZ, and a word
// of a name or QTH is never taken for another field's value. Read through
// a log that is nothing but its exchange's parts.

#include <gtest/gtest.h>

#include "foundation/adif/adif_contact.h"
#include "foundation/adif/adif_values.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
using K = AdifPartKind;

// The fields of the ADIF description a contest log reads for parts of
// these kinds: ITUZ and CQZ for a zone, STATE and VE_PROV for a part that
// takes any word (a state, or a serial from abroad).
std::array<QStringList, 3> kindFields(const std::array<AdifPartKind, 3>& kinds) {
  std::array<QStringList, 3> fields;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    fields[i] = kinds[i] == K::ituZone ? QStringList{u"ITUZ"_s}
                : kinds[i] == K::cqZone ? QStringList{u"CQZ"_s}
                : kinds[i] == K::other  ? QStringList{u"STATE"_s, u"VE_PROV"_s}
                                        : QStringList();
  return fields;
}

// A log of the given received parts that takes every mode, band and
// moment, on 80 m; the ITU zones 1 to 75, a society's headquarters and
// the officials, the CQ zones 1 to 40; of the states STATE gives only CT
// and NY.
class PartsOnlyLog final : public AdifLog {
 public:
  PartsOnlyLog(std::array<AdifPartKind, 3> kinds, std::array<bool, 3> serialToo)
      : AdifLog({kinds, {}, {}, serialToo, kindFields(kinds)}) {}
  bool modeAllowed(const QString&) const override { return true; }
  AdifBand band(const QString&, const QString&) const override { return {u'b', 3.5, false}; }
  bool bandAllowed(QChar) const override { return true; }
  QChar bandAt(double) const override { return u'b'; }
  bool inPeriod(const QString&, const QString&) const override { return true; }
  bool zoneOfLog(AdifPartKind kind, const QString& word) const override {
    if (!word.isEmpty() && adifIsNumber(word)) return word.toInt() >= 1 && word.toInt() <= (kind == K::ituZone ? 75 : 40);
    return kind == K::ituZone && (QStringList{u"AC"_s, u"R1"_s}.contains(word) || (word.size() >= 3 && word.size() <= 6));
  }
  bool ofPartKind(std::size_t, const QString& field, const QString& value, const QString&) const override {
    return field != u"STATE" || value == u"CT" || value == u"NY";
  }
};

// The received parts ("-": none) with the fields they came from, then
// what is named, then the received report where there is one.
QStringList received(const AdifContact& c) {
  QStringList parts;
  for (const std::optional<AdifPart>& p : c.received) parts << (p ? p->value + u" ("_s + p->field + u')' : u"-"_s);
  QStringList lines{parts.join(u" | "_s)};
  for (const AdifDoubt& d : c.doubts) lines << d.field + u" „"_s + d.value + u"“: "_s + d.what;
  if (!c.receivedReport.isEmpty()) lines << u"Rapport "_s + c.receivedReport;
  return lines;
}

TEST(AdifPartMeaning, EachValueFillsAPartOfItsOwnKind) {
  const std::array<K, 3> serialMember{K::serial, K::number, K::none}, ituZone{K::ituZone, K::none, K::none},
      cqZone{K::cqZone, K::none, K::none}, serialDok{K::serial, K::letters, K::none},
      serialQth{K::serial, K::text, K::none}, state{K::other, K::none, K::none}, age{K::number, K::none, K::none},
      serialLocator{K::serial, K::locator6, K::none}, name{K::name, K::none, K::none};
  struct Case {
    const char* what;
    std::array<K, 3> kinds;
    std::array<bool, 3> serialToo;
    QString record;
    QStringList result;
    QStringList assigned = {};
  };
  const Case cases[] = {
      {"a serial with a number sign, again before the member number", serialMember, {},
       u"<SRX:5>#1431 <SRX_STRING:10>#1431 2876"_s, {u"1431 (SRX) | 2876 (SRX_STRING) | -"_s}},
      {"the same in a field assigned to SRX_STRING", serialMember, {},
       u"<SRX:5>#1431 <APP_CL_EXCH:10>#1431 2876"_s, {u"1431 (SRX) | 2876 (APP_CL_EXCH) | -"_s},
       {u"SRX_STRING (APP_CL_EXCH)"_s}},
      {"a serial with a number sign alone in SRX_STRING", serialDok, {}, u"<SRX_STRING:8>#012 B36"_s,
       {u"012 (SRX_STRING) | B36 (SRX_STRING) | -"_s}},
      {"a number field that is no number, again before the member number", serialMember, {},
       u"<SRX:2>A1 <SRX_STRING:7>A1 2347"_s,
       {u"- | 2347 (SRX_STRING) | -"_s, u"SRX „A1“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"a negative number field, again before the member number", serialMember, {},
       u"<SRX:2>-5 <SRX_STRING:7>-5 2348"_s,
       {u"- | 2348 (SRX_STRING) | -"_s, u"SRX „-5“: keine Nummer, ohne Nummer gespeichert"_s}},
      {"another logger's serial is no ITU zone, ITUZ is", ituZone, {}, u"<SRX:1>5 <ITUZ:2>25"_s,
       {u"25 (ITUZ) | - | -"_s}},
      {"the ITU zone in SRX_STRING beside a serial", ituZone, {}, u"<SRX:3>123 <SRX_STRING:2>25"_s,
       {u"25 (SRX_STRING) | - | -"_s}},
      {"a headquarters in place of a zone", ituZone, {}, u"<SRX:1>7 <SRX_STRING:4>DARC"_s,
       {u"DARC (SRX_STRING) | - | -"_s}},
      {"SRX_STRING and ITUZ say otherwise", ituZone, {}, u"<SRX_STRING:2>28 <ITUZ:2>27"_s,
       {u"28 (SRX_STRING) | - | -"_s, u"ITUZ „27“: anders als in SRX_STRING, nicht übernommen"_s}},
      {"the CQ zone from CQZ", cqZone, {}, u"<SRX:3>123 <CQZ:2>14"_s, {u"14 (CQZ) | - | -"_s}},
      {"a word that fits no zone", cqZone, {}, u"<SRX_STRING:5>14 7X"_s,
       {u"14 (SRX_STRING) | - | -"_s, u"SRX_STRING „7X“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"a state or a station abroad's serial: the serial", {K::other, K::none, K::none}, {true, false, false},
       u"<SRX:3>123"_s, {u"123 (SRX) | - | -"_s}},
      {"the serial inside a QTH is a word of it", serialQth, {}, u"<SRX:2>12 <SRX_STRING:15>BERLIN 12 MITTE"_s,
       {u"12 (SRX) | BERLIN 12 MITTE (SRX_STRING) | -"_s}},
      {"the serial before a QTH is the serial again", serialQth, {}, u"<SRX:2>12 <SRX_STRING:9>12 BERLIN"_s,
       {u"12 (SRX) | BERLIN (SRX_STRING) | -"_s}},
      // A report written at the head of an exchange field is the report,
      // never a part: the words after it fill the parts.
      {"the report before serial and member", serialMember, {}, u"<SRX:3>897 <SRX_STRING:12>599 897 1811"_s,
       {u"897 (SRX) | 1811 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report in cut letters", serialMember, {}, u"<SRX:2>12 <SRX_STRING:12>5NN 012 3456"_s,
       {u"12 (SRX) | 3456 (SRX_STRING) | -"_s, u"SRX_STRING „5NN“: als 599 gespeichert"_s, u"Rapport 599"_s}},
      {"a phone report", serialMember, {}, u"<MODE:3>SSB <SRX:2>12 <SRX_STRING:11>59 012 3456"_s,
       {u"12 (SRX) | 3456 (SRX_STRING) | -"_s, u"Rapport 59"_s}},
      {"the report, the serial with a number sign", serialMember, {}, u"<SRX:2>12 <SRX_STRING:12>599 #12 3456"_s,
       {u"12 (SRX) | 3456 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report, the member with a number sign", serialMember, {}, u"<SRX:2>12 <SRX_STRING:13>599 012 #3456"_s,
       {u"12 (SRX) | 3456 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report and the member, the serial in SRX alone", serialMember, {},
       u"<SRX:3>897 <SRX_STRING:8>599 3456"_s, {u"897 (SRX) | 3456 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report and the DOK", serialDok, {}, u"<SRX:2>12 <SRX_STRING:7>599 B36"_s,
       {u"12 (SRX) | B36 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report and the zone, ITUZ the same", ituZone, {}, u"<SRX_STRING:6>599 28 <ITUZ:2>28"_s,
       {u"28 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"the report in cut letters and the zone", ituZone, {}, u"<SRX_STRING:6>5NN 28"_s,
       {u"28 (SRX_STRING) | - | -"_s, u"SRX_STRING „5NN“: als 599 gespeichert"_s, u"Rapport 599"_s}},
      {"the report in cut letters in phone, without its tone", ituZone, {}, u"<MODE:3>SSB <SRX_STRING:6>5NN 28"_s,
       {u"28 (SRX_STRING) | - | -"_s, u"SRX_STRING „5NN“: als 59 gespeichert"_s, u"Rapport 59"_s}},
      {"the report and an official", ituZone, {}, u"<MODE:3>SSB <SRX_STRING:5>59 R1"_s, {u"R1 (SRX_STRING) | - | -"_s, u"Rapport 59"_s}},
      {"a report in SRX_STRING unlike RST_RCVD", ituZone, {}, u"<RST_RCVD:3>579 <SRX_STRING:6>599 28"_s,
       {u"28 (SRX_STRING) | - | -"_s, u"SRX_STRING „599“: anders als in RST_RCVD, nicht übernommen"_s,
        u"Rapport 579"_s}},
      {"a phone report in SRX_STRING beside RST_RCVD with its tone", serialMember, {},
       u"<RST_RCVD:3>599 <SRX:2>12 <SRX_STRING:10>59 12 3456"_s,
       {u"12 (SRX) | 3456 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"the report and a state", {K::other, K::none, K::none}, {true, false, false}, u"<SRX_STRING:6>599 CT"_s,
       {u"CT (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"the report before a QTH", serialQth, {}, u"<SRX:2>12 <SRX_STRING:10>599 BERLIN"_s,
       {u"12 (SRX) | BERLIN (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"a QTH that begins with a number", serialQth, {}, u"<SRX:2>12 <SRX_STRING:12>59 HAUPTSTR"_s,
       {u"12 (SRX) | 59 HAUPTSTR (SRX_STRING) | -"_s}},
      // Where the log's exchange has no serial number, a lone SRX is its
      // number, where no other field gives it.
      {"the zone in SRX alone", ituZone, {}, u"<SRX:2>25"_s, {u"25 (SRX) | - | -"_s}},
      {"an official in SRX alone", ituZone, {}, u"<SRX:2>R1"_s, {u"R1 (SRX) | - | -"_s}},
      {"the CQ zone in SRX alone", cqZone, {}, u"<SRX:1>5"_s, {u"5 (SRX) | - | -"_s}},
      {"a serial and a member after the report, the zone in ITUZ", ituZone, {},
       u"<SRX_STRING:12>599 012 3456 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"SRX_STRING „3456“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"SRX_STRING „012“: passt nicht zum Austausch des Logs, nicht übernommen"_s, u"Rapport 599"_s}},
      {"the report alone in SRX_STRING, the zone in ITUZ", ituZone, {}, u"<SRX_STRING:3>599 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"Rapport 599"_s}},
      {"a phone report alone in SRX_STRING, the zone in ITUZ", ituZone, {},
       u"<MODE:3>SSB <SRX_STRING:2>59 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"Rapport 59"_s}},
      {"the report alone beside another logger's serial", ituZone, {},
       u"<SRX:3>123 <SRX_STRING:3>599 <ITUZ:2>28"_s, {u"28 (ITUZ) | - | -"_s, u"Rapport 599"_s}},
      {"the report alone unlike RST_RCVD, the zone in ITUZ", ituZone, {},
       u"<RST_RCVD:3>579 <SRX_STRING:3>599 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"SRX_STRING „599“: anders als in RST_RCVD, nicht übernommen"_s,
        u"Rapport 579"_s}},
      {"the report alone in SRX_STRING, the CQ zone in CQZ", cqZone, {}, u"<SRX_STRING:3>599 <CQZ:2>14"_s,
       {u"14 (CQZ) | - | -"_s, u"Rapport 599"_s}},
      {"the report alone in SRX_STRING, the zone in SRX", ituZone, {}, u"<SRX:2>25 <SRX_STRING:3>599"_s,
       {u"25 (SRX) | - | -"_s, u"Rapport 599"_s}},
      {"a zone alone that could be a phone report", ituZone, {}, u"<SRX_STRING:2>59"_s,
       {u"59 (SRX_STRING) | - | -"_s}},
      {"a headquarters in SRX alone", ituZone, {}, u"<SRX:2>AC"_s, {u"AC (SRX) | - | -"_s}},
      {"a member number in SRX alone", {K::number, K::none, K::none}, {}, u"<SRX:4>2876"_s,
       {u"2876 (SRX) | - | -"_s}},
      // A report-shaped word leads a text as its report only where the
      // text has more words than the parts left open; with as many or
      // fewer every word is a part, whatever report the record gives.
      {"fewer: a serial 59", serialMember, {}, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s,
       {u"59 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"as many: serial 59 and member", serialMember, {}, u"<RST_RCVD:3>599 <SRX_STRING:7>59 1811"_s,
       {u"59 (SRX_STRING) | 1811 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"as many: serial 599 and member", serialMember, {}, u"<RST_RCVD:3>599 <SRX_STRING:8>599 1812"_s,
       {u"599 (SRX_STRING) | 1812 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"more: the report, serial and member", serialMember, {}, u"<RST_RCVD:3>599 <SRX_STRING:9>59 7 1811"_s,
       {u"7 (SRX_STRING) | 1811 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"as many: a member 59 beside the serial in SRX", serialMember, {},
       u"<RST_RCVD:3>599 <SRX:2>12 <SRX_STRING:2>59"_s, {u"12 (SRX) | 59 (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"as many: serial 59 and DOK", serialDok, {}, u"<MODE:3>SSB <RST_RCVD:2>59 <SRX_STRING:6>59 B36"_s,
       {u"59 (SRX_STRING) | B36 (SRX_STRING) | -"_s, u"Rapport 59"_s}},
      {"more: the report, serial and DOK", serialDok, {}, u"<MODE:3>SSB <RST_RCVD:2>59 <SRX_STRING:8>59 7 B36"_s,
       {u"7 (SRX_STRING) | B36 (SRX_STRING) | -"_s, u"Rapport 59"_s}},
      {"as many: serial 59 and locator", serialLocator, {}, u"<RST_RCVD:3>599 <SRX_STRING:9>59 JO62QM"_s,
       {u"59 (SRX_STRING) | JO62QM (SRX_STRING) | -"_s, u"Rapport 599"_s}},
      {"as many: the ITU zone 59", ituZone, {}, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s,
       {u"59 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"more: the report and the ITU zone 59", ituZone, {}, u"<RST_RCVD:3>599 <SRX_STRING:5>59 59"_s,
       {u"59 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"a number no ITU zone has yields to ITUZ", ituZone, {}, u"<RST_RCVD:3>599 <SRX_STRING:7>599 957 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"SRX_STRING „957“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Rapport 599"_s}},
      {"59 is no CQ zone: the report, the zone in CQZ", cqZone, {}, u"<SRX_STRING:2>59 <CQZ:2>14"_s,
       {u"14 (CQZ) | - | -"_s, u"SRX_STRING „59“: als 599 gespeichert"_s, u"Rapport 599"_s}},
      // A zone is one of the log's list: another number yields to ITUZ,
      // or is named.
      {"an ITU zone the log has not yields to ITUZ", ituZone, {}, u"<SRX_STRING:2>76 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"SRX_STRING „76“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"the report and an ITU zone the log has not, ITUZ", ituZone, {}, u"<SRX_STRING:6>599 90 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"SRX_STRING „90“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Rapport 599"_s}},
      {"an ITU zone the log has not, alone", ituZone, {}, u"<SRX_STRING:2>76"_s,
       {u"- | - | -"_s, u"SRX_STRING „76“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"ITUZ gives a zone the log has not", ituZone, {}, u"<ITUZ:2>80"_s,
       {u"- | - | -"_s, u"ITUZ „80“: keine Zone, ohne Zone gespeichert"_s}},
      {"as many: a serial 59 from abroad", state, {true, false, false}, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s,
       {u"59 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"more: the report and a state", state, {true, false, false}, u"<RST_RCVD:3>599 <SRX_STRING:5>59 CT"_s,
       {u"CT (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      // A field of the part's kind gives it; a report alone in the text
      // yields to it.
      {"the state in STATE, the report alone in SRX_STRING", state, {true, false, false},
       u"<RST_RCVD:3>599 <SRX_STRING:3>599 <STATE:2>CT"_s, {u"CT (STATE) | - | -"_s, u"Rapport 599"_s}},
      {"the province in VE_PROV", state, {true, false, false}, u"<RST_RCVD:3>599 <VE_PROV:2>ON"_s,
       {u"ON (VE_PROV) | - | -"_s, u"Rapport 599"_s}},
      // A value of such a field the part does not take from the station is
      // named, not taken.
      {"a state the part does not take, beside the serial", state, {true, false, false},
       u"<SRX:3>123 <STATE:2>BW"_s,
       {u"123 (SRX) | - | -"_s, u"STATE „BW“: passt nicht zu „Teil 2 des Austauschs“ der Station, nicht übernommen"_s}},
      {"a state the part does not take, alone", state, {true, false, false}, u"<STATE:2>BW"_s,
       {u"- | - | -"_s, u"STATE „BW“: passt nicht zu „Teil 2 des Austauschs“ der Station, leer gespeichert"_s}},
      // The field is read through the log's field for it, as the operator
      // assigned it or took it back.
      {"the state in a field of the logger's own, assigned", state, {true, false, false},
       u"<APP_STATE:2>NY <STATE:2>CT"_s, {u"NY (APP_STATE) | - | -"_s}, {u"STATE (APP_STATE)"_s}},
      {"the state's field taken back", state, {true, false, false}, u"<STATE:2>CT"_s, {u"- | - | -"_s},
       {u"STATE"_s}},
      {"as many: an age 59", age, {}, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s,
       {u"59 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"more: the report and an age", age, {}, u"<RST_RCVD:3>599 <SRX_STRING:5>59 17"_s,
       {u"17 (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      {"the report before a name", name, {}, u"<SRX_STRING:8>599 HANS"_s,
       {u"HANS (SRX_STRING) | - | -"_s, u"Rapport 599"_s}},
      // Letters are no member number: named, not taken.
      {"a state into a member number", serialMember, {}, u"<SRX:2>12 <SRX_STRING:2>CT"_s,
       {u"12 (SRX) | - | -"_s, u"SRX_STRING „CT“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"as many: a report and a state into serial and member", serialMember, {}, u"<SRX_STRING:6>599 CT"_s,
       {u"599 (SRX_STRING) | - | -"_s, u"SRX_STRING „CT“: passt nicht zum Austausch des Logs, nicht übernommen"_s}},
      {"no member", serialMember, {}, u"<SRX:2>12 <SRX_STRING:2>NM"_s, {u"12 (SRX) | NM (SRX_STRING) | -"_s}},
      // A report the entry stores in its mode's form otherwise is named.
      {"a CW report of two digits", ituZone, {}, u"<RST_RCVD:2>59 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"RST_RCVD „59“: als 599 gespeichert"_s, u"Rapport 599"_s}},
      {"a phone report with a tone", ituZone, {}, u"<MODE:3>SSB <RST_RCVD:3>599 <ITUZ:2>28"_s,
       {u"28 (ITUZ) | - | -"_s, u"RST_RCVD „599“: als 59 gespeichert"_s, u"Rapport 59"_s}},
  };
  for (const Case& c : cases) {
    const PartsOnlyLog log(c.kinds, c.serialToo);
    const AdifFieldMap fields(&c.assigned);
    const AdifRecord record(u"<CALL:6>DL1ABC "_s + c.record + u" <EOR>"_s);
    EXPECT_EQ(received(readAdifContact(record, fields, log, {u"CW"_s, u'b', u"3,5"_s, {}, {}, {}})), c.result)
        << c.what;
  }
}

}  // namespace
}  // namespace qy::test
