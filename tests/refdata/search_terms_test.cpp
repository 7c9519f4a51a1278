/*
 * Feeds typed search words to the strTest methods of the band and mode services and checks both
 * outputs, the returned number and the string filled in. A term that isn't recognised gives 0 and
 * an empty string.
 */
#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using SearchTerms = RefdataTest;

TEST_F(SearchTerms, BandTerms) {
  const struct {
    QString term;
    QString codes;
    // In these rows a whole number without a unit gives 1 when it fits a band; decimals, a unit or
    // the name of a range give 2.
    int result;
  } cases[] = {
      {u"20"_s, u"e"_s, 1},
      {u"20 m"_s, u"e"_s, 2},
      {u"2 Meter"_s, u"k"_s, 2},
      {u"70 Zentimeter"_s, u"l"_s, 2},
      {u"144 Megahertz"_s, u"k"_s, 2},
      {u"14"_s, u"e"_s, 1},  // read as 14 MHz
      {u"14,2"_s, u"e"_s, 2},
      {u"10 GHz"_s, u"q"_s, 2},
      {u"kw"_s, u"ihgfedcvba"_s, 2},
      {u"HF"_s, u"ihgfedcvba"_s, 2},
      {u"SHF"_s, u"sqponm"_s, 2},
      {u"UKW"_s, u"lkuj"_s, 2},
      {u"UHF"_s, u"mnxl"_s, 2},
      {u"VHF"_s, u"ykuj"_s, 2},
      {u"VHF/UHF"_s, u"ykujmnxl"_s, 2},
      {u"uhf vhf"_s, u"ykujmnxl"_s, 2},
      {u"1,3 GHz"_s, QString(), 0},
      {u"1.2.3"_s, QString(), 0},
      {u"3000"_s, QString(), 0},
      {u"Meter"_s, QString(), 0},
      {u"   "_s, QString(), 0},
  };
  for (const auto& c : cases) {
    // Starts with a wrong value, so a refused term passes only if the call clears the string.
    QString codes = u"stale"_s;
    EXPECT_EQ(B.strTest(c.term, codes), c.result) << c.term.toStdString();
    EXPECT_EQ(codes, c.codes) << c.term.toStdString();
  }
}

TEST_F(SearchTerms, ModeTerms) {
  const struct {
    bool mitBC;
    QString term;
    QString result;
    // 4 goes with a string of one-letter codes and comes only in rows with mitBC set; 2 goes with
    // the name of a mode.
    int kind;
  } cases[] = {
      {false, u"usb"_s, u"USB"_s, 2},
      {false, u"PSK-31"_s, QString(), 0},  // the hyphen becomes a point
      {false, u"Morse"_s, QString(), 0},
      {false, u"s s b"_s, u"SSB"_s, 2},
      {true, u"cw"_s, u"a"_s, 4},
      {true, u"Telegrafie"_s, u"a"_s, 4},
      {true, u"digital"_s, u"efghilm"_s, 4},
      {true, u"phone"_s, u"bcj"_s, 4},
      {true, u"alle FM"_s, u"d"_s, 4},
      {true, u"pactor"_s, u"g"_s, 4},
      {true, u"USB"_s, u"USB"_s, 2},
      {true, u"FT8"_s, QString(), 0},
  };
  for (const auto& c : cases) {
    QString result = u"stale"_s;
    EXPECT_EQ(M.strTest(c.mitBC, c.term, result), c.kind) << c.term.toStdString();
    EXPECT_EQ(result, c.result) << c.term.toStdString();
  }
}

}  // namespace
}  // namespace qy::test
