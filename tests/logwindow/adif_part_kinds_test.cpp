// Other loggers' records imported into logs of the contest types' own
// exchanges: each value is stored in a part of its own kind (a serial
// number never as a zone or member number, a zone from SRX_STRING, ITUZ or
// CQZ), the closing message names what the log could not take and every
// part a contact is stored without, and the log's score is what the
// file is worth by the contest's rules, counted here contact by contact.

#include <QRegularExpression>
#include <numeric>

#include "logwindow/model/adif_import.h"
#include "logwindow/model/adif_import_reader.h"
#include "tests/fixtures/prefix_fixture.h"
#include "tests/logwindow/multiplier_test_fixture.h"

namespace qy::test {
namespace {

class AdifPartKindsTest : public MultiplierTest {
 protected:
  AdifPartKindsTest() {
    EXPECT_TRUE(loadPrefixFixture());
    // Canada's VE among them.
    EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_world.txt"_s));
    // Switzerland's HB9.
    EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_alps.txt"_s));
  }
};

TEST_F(AdifPartKindsTest, EachValueIsStoredInAPartOfItsKind) {
  struct Contest {
    char16_t typ;
    const char* what;
    QString band;
    // Each record's call and the fields of its exchange.
    std::vector<std::pair<QString, QString>> records;
    // The tag the operator assigns to SRX_STRING.
    QString srxString;
    // Each stored contact's call and received exchange.
    QString rows;
    QStringList changed;
    // What the file's contacts are worth, counted by hand from the
    // contest's rules: the sum of their points and the multipliers (none
    // where the score is the sum of the points).
    std::int64_t points;
    std::int64_t multipliers;
    // Each stored contact's call and the values of its two multiplier
    // columns, where the case looks at them.
    QString columns = {};
    // Lines the closing message holds.
    QStringList messageLines = {};
  };
  const Contest contests[] = {
      {102, "serial and member number in a field of the logger's own, the serial with \"#\"", u"80M"_s,
       {{u"DL1AAA"_s, u"<SRX:5>#1431 <APP_CL_EXCH:10>#1431 2876"_s},
        {u"DL4DDD"_s, u"<SRX:3>407 <APP_CL_EXCH:8>407 2875"_s}, {u"PA7ZV"_s, u"<SRX:2>72"_s},
        {u"DL5EEE"_s, u"<COMMENT:12>599 012 2874"_s}},
       u"APP_CL_EXCH"_s, u"DL1AAA 5991431/2876 | DL4DDD 599407/2875 | PA7ZV 599072 | DL5EEE 599"_s,
       {u"Datensatz 3 (PA7ZV): AGCW: nicht im Datensatz, leer gespeichert"_s,
        u"Datensatz 4 (DL5EEE): lfd.Nr.: nicht im Datensatz, leer gespeichert"_s,
        u"Datensatz 4 (DL5EEE): AGCW: nicht im Datensatz, leer gespeichert"_s},
       // 1 point a contact, the empty ones too; member numbers 2876 and
       // 2875 on the band.
       4, 2},
      {102, "serial and member number, a serial field that is no number", u"80M"_s,
       {{u"DL2BBB"_s, u"<SRX:2>A1 <SRX_STRING:7>A1 2347"_s}, {u"DL3CCC"_s, u"<SRX:2>-5 <SRX_STRING:7>-5 2348"_s}},
       u"SRX_STRING"_s, u"DL2BBB 599/2347 | DL3CCC 599/2348"_s,
       {u"Datensatz 1 (DL2BBB): SRX „A1“: keine Nummer, ohne Nummer gespeichert"_s,
        u"Datensatz 2 (DL3CCC): SRX „-5“: keine Nummer, ohne Nummer gespeichert"_s},
       2, 2},
      {7, "an ITU zone from ITUZ or SRX_STRING, never from SRX", u"20M"_s,
       {{u"W3ABC"_s, u"<SRX:1>5 <ITUZ:2>07"_s}, {u"K1ABD"_s, u"<SRX:3>123 <SRX_STRING:2>08"_s},
        {u"OE1XA"_s, u"<SRX:2>17 <SRX_STRING:2>R1"_s}},
       u"SRX_STRING"_s, u"W3ABC 59907 | K1ABD 59908 | OE1XA 599R1"_s,
       {},
       // A zone of another continent 5 points each, an official 1; zones
       // 07 and 08 and the official R1.
       11, 3},
      {2, "a CQ zone from CQZ, never from SRX", u"20M"_s, {{u"W6XYZ"_s, u"<SRX:3>123 <CQZ:1>3"_s}}, u"SRX_STRING"_s,
       u"W6XYZ 59903"_s,
       {},
       // Another continent 3 points; zone 03 and the country K.
       3, 2},
      {15, "a station abroad's serial number, a state", u"10M"_s,
       {{u"DL1ABC"_s, u"<SRX:3>123"_s}, {u"W1AW"_s, u"<SRX:2>#5 <SRX_STRING:2>CT"_s}}, u"SRX_STRING"_s,
       u"DL1ABC 599123 | W1AW 599CT"_s, {},
       // CW 4 points each; the country DL and the state CT, no state from
       // a serial number and no country K.
       8, 2},
      {116, "a DOK, or a serial number from abroad", u"80M"_s,
       {{u"DL1ABC"_s, u"<SRX:2>12 <SRX_STRING:3>B36"_s}, {u"OK1ABC"_s, u"<SRX:2>12"_s}}, u"SRX_STRING"_s,
       u"DL1ABC 599B36 | OK1ABC 59912"_s, {},
       // 1 point a contact; the prefixes DL1 and OK1 and the DOK B36.
       2, 3},
      // A report written at the head of an exchange field is the report,
      // never a part; a cut "5NN" is stored as 599 and named.
      {102, "the report before serial and member number", u"80M"_s,
       {{u"DL1AAA"_s, u"<SRX:3>897 <SRX_STRING:12>599 897 1811"_s},
        {u"DL2BBB"_s, u"<SRX:2>12 <SRX_STRING:12>5NN 012 3456"_s},
        {u"DL3CCC"_s, u"<SRX:2>13 <SRX_STRING:11>59 013 3457"_s},
        {u"DL4DDD"_s, u"<SRX:2>14 <SRX_STRING:12>599 #14 3458"_s},
        {u"DL5EEE"_s, u"<SRX:2>15 <SRX_STRING:13>599 015 #3459"_s},
        {u"DL6FFF"_s, u"<SRX:3>898 <SRX_STRING:8>599 3460"_s}},
       u"SRX_STRING"_s,
       u"DL1AAA 599897/1811 | DL2BBB 599012/3456 | DL3CCC 599013/3457 | DL4DDD 599014/3458 | DL5EEE 599015/3459 | "
       "DL6FFF 599898/3460"_s,
       {u"Datensatz 2 (DL2BBB): SRX_STRING „5NN“: als 599 gespeichert"_s,
        u"Datensatz 3 (DL3CCC): SRX_STRING „59“: als 599 gespeichert"_s},
       // 1 point a contact; six member numbers on the band.
       6, 6,
       u"DL1AAA 1811 | DL2BBB 3456 | DL3CCC 3457 | DL4DDD 3458 | DL5EEE 3459 | DL6FFF 3460"_s,
       {u"SRX_STRING: 2 Datensätze, als 599 gespeichert"_s, u"Datensätze 2 (DL2BBB) „5NN“, 3 (DL3CCC) „59“"_s}},
      {7, "the report before the zone or alone beside it, an official, the zone in SRX alone", u"20M"_s,
       {{u"W3ABC"_s, u"<SRX_STRING:6>599 07 <ITUZ:2>07"_s}, {u"K1ABD"_s, u"<SRX_STRING:6>5NN 08"_s},
        {u"OE1XA"_s, u"<SRX_STRING:5>59 R1"_s}, {u"K2XYZ"_s, u"<SRX:2>07"_s},
        {u"W4ABC"_s, u"<SRX_STRING:2>59 <ITUZ:2>08"_s}, {u"W5ABC"_s, u"<SRX:2>07 <SRX_STRING:3>599"_s},
        {u"DL0AC"_s, u"<SRX:2>AC"_s}},
       u"SRX_STRING"_s,
       u"W3ABC 59907 | K1ABD 59908 | OE1XA 599R1 | K2XYZ 59907 | W4ABC 59908 | W5ABC 59907 | DL0AC 599AC"_s,
       {u"Datensatz 2 (K1ABD): SRX_STRING „5NN“: als 599 gespeichert"_s,
        u"Datensatz 3 (OE1XA): SRX_STRING „59“: als 599 gespeichert"_s,
        u"Datensatz 5 (W4ABC): SRX_STRING „59“: als 599 gespeichert"_s},
       // Another continent 5 points each, an official or a society's
       // headquarters 1; zones 07 and 08, the official R1 and the council
       // AC.
       27, 4, u"W3ABC 07 | K1ABD 08 | OE1XA R1 | K2XYZ | W4ABC | W5ABC | DL0AC AC"_s,
       {u"SRX_STRING: 3 Datensätze, als 599 gespeichert"_s,
        u"Datensätze 2 (K1ABD) „5NN“, 3 (OE1XA) „59“, 5 (W4ABC) „59“"_s}},
      {15, "the report before a state or a serial number", u"10M"_s,
       {{u"W2ABC"_s, u"<SRX_STRING:6>599 NY"_s}, {u"DL2ABC"_s, u"<SRX_STRING:7>5NN 124"_s},
        {u"W1AW"_s, u"<SRX_STRING:6>599 CT"_s}},
       u"SRX_STRING"_s, u"W2ABC 599NY | DL2ABC 599124 | W1AW 599CT"_s,
       {u"Datensatz 2 (DL2ABC): SRX_STRING „5NN“: als 599 gespeichert"_s},
       // CW 4 points each; the states NY and CT and the country DL.
       12, 3, u"W2ABC NY | DL2ABC | W1AW CT"_s,
       {u"SRX_STRING „5NN“: 1 Datensatz, als 599 gespeichert"_s, u"Datensatz 2 (DL2ABC)"_s}},
      {49, "the report before serial and DOK", u"10M"_s,
       {{u"DL1ABC"_s, u"<SRX:2>12 <SRX_STRING:7>599 B36"_s}, {u"DL2ABC"_s, u"<SRX_STRING:11>5NN 013 C01"_s},
        {u"F1ABC"_s, u"<SRX_STRING:7>599 014"_s}},
       u"SRX_STRING"_s, u"DL1ABC 599012/B36 | DL2ABC 599013/C01 | F1ABC 599014"_s,
       {u"Datensatz 2 (DL2ABC): SRX_STRING „5NN“: als 599 gespeichert"_s},
       // 1 point a contact; the countries DL and F, the DOKs B36 and C01.
       3, 4, u"DL1ABC B36 DL | DL2ABC C01 | F1ABC  F"_s,
       {u"SRX_STRING „5NN“: 1 Datensatz, als 599 gespeichert"_s, u"Datensatz 2 (DL2ABC)"_s}},
      {119, "the report before serial, class and member number", u"80M"_s,
       {{u"DL1AAA"_s, u"<SRX:2>12 <SRX_STRING:16>599 012 QRP 1811"_s},
        {u"DL2BBB"_s, u"<SRX_STRING:15>5NN 013 QRO 2876"_s}, {u"DL3CCC"_s, u"<SRX:2>14 <SRX_STRING:12>599 VLP 1812"_s}},
       u"SRX_STRING"_s, u"DL1AAA 599012/QRP/1811 | DL2BBB 599013/QRO/2876 | DL3CCC 599014/VLP/1812"_s,
       {u"Datensatz 2 (DL2BBB): SRX_STRING „5NN“: als 599 gespeichert"_s},
       // A QRP or VLP station 3 points, a QRO one 2 for a participant of
       // the first kind; three member numbers.
       8, 3, u"DL1AAA 1811 | DL2BBB 2876 | DL3CCC 1812"_s,
       {u"SRX_STRING „5NN“: 1 Datensatz, als 599 gespeichert"_s, u"Datensatz 2 (DL2BBB)"_s}},
      // The class a station's power in RX_PWR falls in (VLP to 1 W, QRP
      // to 5 W, MP to 25 W, QRO above); a power that is none is named.
      {119, "the class of the power in RX_PWR", u"80M"_s,
       {{u"DL1AAA"_s, u"<SRX:2>12 <SRX_STRING:4>1811 <RX_PWR:1>5"_s},
        {u"DL2BBB"_s, u"<SRX:2>13 <SRX_STRING:4>2876 <RX_PWR:3>100"_s},
        {u"DL3CCC"_s, u"<SRX:2>14 <SRX_STRING:4>1812 <RX_PWR:3>0.5"_s},
        {u"DL4DDD"_s, u"<SRX:2>15 <SRX_STRING:4>1813 <RX_PWR:2>20"_s},
        {u"DL5EEE"_s, u"<SRX:2>16 <SRX_STRING:4>1814 <RX_PWR:4>viel"_s}},
       u"SRX_STRING"_s,
       u"DL1AAA 599012/QRP/1811 | DL2BBB 599013/QRO/2876 | DL3CCC 599014/VLP/1812 | DL4DDD 599015/MP/1813 | "
       u"DL5EEE 599016//1814"_s,
       {u"Datensatz 5 (DL5EEE): RX_PWR „VIEL“: passt nicht zu „Klasse“ der Station, leer gespeichert"_s},
       // QRP and VLP 3 points, MP and QRO 2, no class 1 for a participant
       // of the first kind; five member numbers.
       11, 5},
      // A report-shaped word is a part where the text has as many words
      // as the parts left open, whatever report the record gives; a word
      // that fits no part yields to the field that gives it; a field of
      // the part's kind (STATE, VE_PROV, CQZ, DARC_DOK, AGE) fills it.
      {102, "as many words as parts: serial 59 or 599, member 59; letters are no member", u"80M"_s,
       {{u"DL1AAA"_s, u"<RST_RCVD:3>599 <SRX_STRING:7>59 1811"_s},
        {u"DL2BBB"_s, u"<RST_RCVD:3>599 <SRX_STRING:8>599 1812"_s},
        {u"DL3CCC"_s, u"<RST_RCVD:3>599 <SRX:2>12 <SRX_STRING:2>59"_s},
        {u"W1AW"_s, u"<RST_RCVD:3>599 <SRX:2>13 <SRX_STRING:6>599 CT <STATE:2>CT"_s},
        {u"DL5EEE"_s, u"<RST_RCVD:2>59 <SRX:2>14 <SRX_STRING:4>1813"_s}},
       u"SRX_STRING"_s, u"DL1AAA 599059/1811 | DL2BBB 599599/1812 | DL3CCC 599012/59 | W1AW 599013 | DL5EEE 599014/1813"_s,
       {u"Datensatz 4 (W1AW): SRX_STRING „CT“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Datensatz 5 (DL5EEE): RST_RCVD „59“: als 599 gespeichert"_s},
       // 1 point a contact; the member numbers 1811, 1812, 59 and 1813.
       5, 4, u"DL1AAA 1811 | DL2BBB 1812 | DL3CCC 59 | W1AW | DL5EEE 1813"_s,
       {u"SRX_STRING „CT“: 1 Datensatz, passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"RST_RCVD „59“: 1 Datensatz, als 599 gespeichert"_s}},
      // A US logger's records: the state or province in STATE, VE_PROV
      // or after the report; letters are no member number.
      {102, "states and provinces are no member numbers", u"40M"_s,
       {{u"W1AW"_s, u"<RST_RCVD:3>599 <SRX_STRING:6>599 CT <STATE:2>CT"_s},
        {u"K2ABC"_s, u"<RST_RCVD:3>599 <STATE:2>NY"_s},
        {u"VE3ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:3>599 <VE_PROV:2>ON"_s},
        {u"N3XYZ"_s, u"<RST_RCVD:3>599 <SRX:2>15 <SRX_STRING:6>599 PA <STATE:2>PA"_s},
        {u"DL1AAA"_s, u"<RST_RCVD:3>599 <SRX_STRING:8>016 1811"_s}},
       u"SRX_STRING"_s, u"W1AW 599599 | K2ABC 599 | VE3ABC 599599 | N3XYZ 599015 | DL1AAA 599016/1811"_s,
       {u"Datensatz 1 (W1AW): SRX_STRING „CT“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Datensatz 2 (K2ABC): lfd.Nr.: nicht im Datensatz, leer gespeichert"_s,
        u"Datensatz 2 (K2ABC): AGCW: nicht im Datensatz, leer gespeichert"_s,
        u"Datensatz 3 (VE3ABC): AGCW: nicht im Datensatz, leer gespeichert"_s,
        u"Datensatz 4 (N3XYZ): SRX_STRING „PA“: passt nicht zum Austausch des Logs, nicht übernommen"_s},
       // 1 point a contact; the member number 1811 alone.
       5, 1, u"W1AW | K2ABC | VE3ABC | N3XYZ | DL1AAA 1811"_s},
      {49, "as many words as parts: serial 59 and DOK", u"10M"_s,
       {{u"DL1ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:6>59 B36"_s}}, u"SRX_STRING"_s, u"DL1ABC 599059/B36"_s, {},
       // 1 point; the DOK B36 and the country DL.
       1, 2},
      {7, "the ITU zone 59; a number no zone has yields to ITUZ", u"20M"_s,
       {{u"W3ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s},
        {u"K1ABD"_s, u"<RST_RCVD:3>599 <SRX_STRING:7>599 957 <ITUZ:2>08"_s}},
       u"SRX_STRING"_s, u"W3ABC 59959 | K1ABD 59908"_s,
       {u"Datensatz 2 (K1ABD): SRX_STRING „957“: passt nicht zum Austausch des Logs, nicht übernommen"_s},
       // Another continent 5 points each; the zones 59 and 08.
       10, 2, u"W3ABC 59 | K1ABD 08"_s},
      // A zone is one of the contest's list (ITU zones 1 to 75): another
      // number yields to ITUZ, or is named as a word that fits no part.
      {7, "ITU zones 76 to 90 are none of the contest's", u"20M"_s,
       {{u"W3ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:2>76 <ITUZ:2>08"_s},
        {u"K1ABD"_s, u"<RST_RCVD:3>599 <SRX_STRING:6>599 90 <ITUZ:2>08"_s},
        {u"K2XYZ"_s, u"<RST_RCVD:3>599 <SRX_STRING:2>80"_s}},
       u"SRX_STRING"_s, u"W3ABC 59908 | K1ABD 59908 | K2XYZ 599"_s,
       {u"Datensatz 1 (W3ABC): SRX_STRING „76“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Datensatz 2 (K1ABD): SRX_STRING „90“: passt nicht zum Austausch des Logs, nicht übernommen"_s,
        u"Datensatz 3 (K2XYZ): SRX_STRING „80“: passt nicht zum Austausch des Logs, nicht übernommen"_s},
       // Another continent 5 points each, none without a zone; the zone 08.
       10, 1, u"W3ABC 08 | K1ABD | K2XYZ"_s},
      {2, "59 is no CQ zone: the report, the zone in CQZ", u"20M"_s, {{u"W6XYZ"_s, u"<SRX_STRING:2>59 <CQZ:1>3"_s}},
       u"SRX_STRING"_s, u"W6XYZ 59903"_s, {u"Datensatz 1 (W6XYZ): SRX_STRING „59“: als 599 gespeichert"_s},
       // Another continent 3 points; zone 03 and the country K.
       3, 2},
      {15, "a serial 59 from abroad, states and provinces in STATE and VE_PROV", u"10M"_s,
       {{u"DL1ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s},
        {u"W1AW"_s, u"<RST_RCVD:3>599 <SRX_STRING:3>599 <STATE:2>CT"_s}, {u"W2ABC"_s, u"<STATE:2>NY"_s},
        {u"VE3ABC"_s, u"<RST_RCVD:3>599 <VE_PROV:2>ON"_s}, {u"VE7ABC"_s, u"<STATE:2>BC"_s},
        // A German logger's state of a German station, and a province
        // given for a station of the USA, are none the contest takes from
        // them: named, the serial stands.
        {u"DL2ABC"_s, u"<SRX:3>123 <STATE:2>BW"_s}, {u"W3ABC"_s, u"<STATE:2>ON"_s},
        // A maritime mobile station's ITU zone in ITUZ; another station's
        // ITUZ is its logger's lookup, not read.
        {u"W1XYZ/MM"_s, u"<RST_RCVD:3>599 <ITUZ:2>11"_s}, {u"F5ABC"_s, u"<SRX:2>77 <ITUZ:2>27"_s}},
       u"SRX_STRING"_s,
       u"DL1ABC 599059 | W1AW 599CT | W2ABC 599NY | VE3ABC 599ON | VE7ABC 599BC | DL2ABC 599123 | W3ABC 599 | "
       u"W1XYZ/MM 59911 | F5ABC 599077"_s,
       {u"Datensatz 6 (DL2ABC): STATE „BW“: passt nicht zu „State,ITU,Nr“ der Station, nicht übernommen"_s,
        u"Datensatz 7 (W3ABC): STATE „ON“: passt nicht zu „State,ITU,Nr“ der Station, leer gespeichert"_s},
       // CW 4 points each; the countries DL and F, the states CT and NY,
       // the provinces ON and BC and the zone 11; no country K.
       36, 7},
      // STATE gives a canton in a Swiss contest, from a Swiss station
      // alone: Berlin's "BE" is no Bern.
      {122, "a canton in STATE from a Swiss station", u"20M"_s,
       {{u"HB9ABC"_s, u"<SRX:2>12 <STATE:2>ZH"_s}, {u"DL1ABC"_s, u"<SRX:2>13 <STATE:2>BE"_s},
        {u"HB9XYZ"_s, u"<SRX:2>14 <STATE:2>BW"_s}},
       u"SRX_STRING"_s, u"HB9ABC 599ZH/012 | DL1ABC 599/013 | HB9XYZ 599/014"_s,
       {u"Datensatz 2 (DL1ABC): STATE „BE“: passt nicht zu „Kanton“ der Station, leer gespeichert"_s,
        u"Datensatz 3 (HB9XYZ): STATE „BW“: passt nicht zu „Kanton“ der Station, leer gespeichert"_s},
       // A Swiss station 10 points, a European one 1; the canton ZH and
       // the countries HB9 and DL.
       21, 3},
      // A part of US states takes a state of the USA from a station there,
      // not Western Australia's "WA" nor a Canadian province.
      {90, "a US state in STATE", u"20M"_s,
       {{u"W1AW"_s, u"<SRX_STRING:7>012/IPA <STATE:2>CT"_s}, {u"VK6ABC"_s, u"<SRX_STRING:7>013/IPA <STATE:2>WA"_s},
        {u"VE3ABC"_s, u"<SRX_STRING:7>014/IPA <STATE:2>ON"_s}},
       u"SRX_STRING"_s, u"W1AW 599012/IPA/CT | VK6ABC 599013/IPA | VE3ABC 599014/IPA"_s,
       {u"Datensatz 2 (VK6ABC): STATE „WA“: passt nicht zu „US-State“ der Station, leer gespeichert"_s,
        u"Datensatz 3 (VE3ABC): STATE „ON“: passt nicht zu „US-State“ der Station, leer gespeichert"_s},
       // 5 points a contact with the club's keyword; the countries VK
       // and VE and the state CT, which W1AW brings instead of its
       // country.
       15, 3},
      {116, "the DOK in DARC_DOK beside a report alone", u"80M"_s,
       {{u"DL3ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:3>599 <DARC_DOK:3>C01"_s}}, u"SRX_STRING"_s, u"DL3ABC 599C01"_s,
       {},
       // 1 point; the prefix DL3 and the DOK C01.
       1, 2},
      {11, "the age in AGE, an age 59", u"20M"_s,
       {{u"DL1ABC"_s, u"<RST_RCVD:3>599 <AGE:2>17"_s}, {u"DL2ABC"_s, u"<RST_RCVD:3>599 <SRX_STRING:2>59"_s}},
       u"SRX_STRING"_s, u"DL1ABC 59917 | DL2ABC 59959"_s, {},
       // An operator of 17 11 points, one of 59 3 (the log's own station
       // has no continent to share); the ages 17 and 59.
       14, 2},
      {18, "a locator from GRIDSQUARE or SRX_STRING, a serial with \"#\"", u"2M"_s,
       {{u"DL1AA"_s, u"<SRX:1>1 <GRIDSQUARE:6>JO31OX"_s}, {u"DK3CC"_s, u"<SRX:3>#12 <GRIDSQUARE:6>JO73AB"_s},
        {u"G4CD"_s, u"<SRX:1>3 <SRX_STRING:8>3 IO91WM"_s}},
       u"SRX_STRING"_s, u"DL1AA 599001/JO31OX | DK3CC 599012/JO73AB | G4CD 599003/IO91WM"_s, {},
       // The km from the own locator JO62QM, no multipliers.
       424 + 75 + 928, 0},
  };
  for (const Contest& c : contests) {
    SCOPED_TRACE(c.what);
    ContestLogModel& m = openWithRules(c.typ, [](TContestKopf& k) { k.Teilnahmeart = 1; });
    QString adif = u"<EOH>\n"_s;
    int minute = 0;
    for (const auto& [call, exchange] : c.records)
      adif += u"<CALL:%1>%2 <QSO_DATE:8>20240115 <TIME_ON:4>10%3 <MODE:2>CW <BAND:3>%4 %5 <EOR>\n"_s
                  .arg(call.size())
                  .arg(call)
                  .arg(minute++, 2, 10, QChar(u'0'))
                  .arg(c.band, exchange);
    QStringList fields =
        adifFieldNames(m.contestRec()).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
    fields.replaceInStrings(u"SRX_STRING (SRX_STRING)"_s, u"SRX_STRING ("_s + c.srxString + u')');
    const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, false, false);
    EXPECT_EQ(z.imported, int(c.records.size())) << z.message().toStdString();
    QStringList rows;
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      rows << t.clCALL() + u' ' + t.clRSTr();
    EXPECT_EQ(rows.join(u" | "_s), c.rows);
    if (!c.columns.isEmpty()) {
      QStringList columns;
      for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
        columns << (t.clCALL() + u' ' + t.clMulti() + u' ' + t.clmulti2()).trimmed();
      EXPECT_EQ(columns.join(u" | "_s), c.columns);
    }
    const QStringList message = z.message().split(u"\r\n"_s);
    for (const QString& line : c.messageLines) EXPECT_TRUE(message.contains(line)) << z.message().toStdString();
    QStringList changed;
    for (const AdifImportCounts::Change& d : z.changed) changed << d.line();
    EXPECT_EQ(changed, c.changed) << z.message().toStdString();
    const TArrLongint255& counted = m.multipliers().arrMulties;
    EXPECT_EQ(std::accumulate(counted.begin(), counted.end(), std::int64_t(0)), c.multipliers);
    const std::int64_t score = c.multipliers > 0 ? c.points * c.multipliers : c.points;
    EXPECT_EQ(m.c(Control::ltotal).text, u"%1 Pkt."_s.arg(score));
    // What the import left equals a count of the same contacts anew.
    const TContestRec rules = module.rec;
    const Figures imported = figures(logNumber, m, false);
    EXPECT_EQ(imported, recounted(rules, c.typ, false, [](TContestKopf& k) { k.Teilnahmeart = 1; }))
        << imported.listedRows.join(u'\n').toStdString();
    EXPECT_EQ(imported.score, score);
    model.reset();
  }
}

// A record whose exchange stands where the import does not read it (a
// comment) is stored without its parts and named so; the member number
// the call check found in the station's earlier contact on another band
// stays out of the stored row, its multiplier column and the score.
TEST_F(AdifPartKindsTest, AContactStoredWithoutAPartCountsNothingForIt) {
  ContestLogModel& m = openWithRules(102, [](TContestKopf& k) { k.Teilnahmeart = 1; });
  const QString adif =
      u"<EOH>\n<CALL:6>DL5LTN <QSO_DATE:8>20250101 <TIME_ON:4>0900 <MODE:2>CW <BAND:3>40M <SRX:2>12 "
      "<SRX_STRING:8>599 4889 <EOR>\n"
      "<CALL:6>DL5LTN <QSO_DATE:8>20250101 <TIME_ON:4>0910 <MODE:2>CW <BAND:3>20M <COMMENT:12>599 013 4889 <EOR>\n"_s;
  QStringList fields =
      adifFieldNames(m.contestRec()).replaceInStrings(QRegularExpression(u"^(.*)$"_s), u"\\1 (\\1)"_s);
  const AdifImportCounts z = importAdif(m, adifRecords(adif), fields, false, false);
  ASSERT_EQ(z.imported, 2) << z.message().toStdString();
  QStringList rows;
  TdbContest t(module.kopf.GetQSOTyp(), logNumber);
  for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
    rows << QStringList{t.clCALL(), QString(t.clBandcode()), t.clRSTr(), t.clCall2(), t.clMulti()}.join(u' ');
  EXPECT_EQ(rows, (QStringList{u"DL5LTN c 599012/4889 4889 4889"_s, u"DL5LTN e 599  "_s}));
  QStringList changed;
  for (const AdifImportCounts::Change& d : z.changed) changed << d.line();
  EXPECT_EQ(changed, (QStringList{u"Datensatz 2 (DL5LTN): lfd.Nr.: nicht im Datensatz, leer gespeichert"_s,
                                  u"Datensatz 2 (DL5LTN): AGCW: nicht im Datensatz, leer gespeichert"_s}));
  // Two contacts of a point each, one member number.
  EXPECT_EQ(m.c(Control::ltotal).text, u"2 Pkt."_s);
}

}  // namespace
}  // namespace qy::test
