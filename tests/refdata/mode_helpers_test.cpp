/*
 * Checks how a report is fitted to a mode, how a mode text is split into main mode and submode,
 * and how a mode is read from a frequency. The tests run tables of inputs through the fixture's M
 * and print the input when a row fails. Unknown or unreadable frequencies must give an empty mode.
 * Two tests depend on changed settings, the digital mode name held in M and Qt's default locale.
 */
#include <QLocale>

#include "tests/refdata/refdata_fixture.h"

namespace qy::test {
namespace {

using ModeHelpers = RefdataTest;

// Mode59 swaps only default reports, so 579 stays as it is under SSB. With the contest flag a
// serial may follow the report: 599001 under SSB becomes 59001, but without the flag it is left
// whole.
TEST_F(ModeHelpers, DefaultReportFollowsTheMode) {
  const struct {
    QString report;
    QString mode;
    bool contest;
    QString adapted;
  } cases[] = {
      {u"599"_s, u"USB"_s, false, u"59"_s},
      {u"59"_s, u"CW"_s, false, u"599"_s},
      {u"599"_s, u"FT8"_s, false, u"-01"_s},
      {u"-01"_s, u"RTTY"_s, false, u"599"_s},
      {u"-1"_s, u"FM"_s, false, u"59"_s},
      {u"-01"_s, u"FT4"_s, false, u"-01"_s},
      {u"579"_s, u"SSB"_s, false, u"579"_s},
      {u"599"_s, u"usb"_s, false, u"599"_s},  // modes compare case-sensitively
      {u"599001"_s, u"SSB"_s, false, u"599001"_s},
      {u"599001"_s, u"SSB"_s, true, u"59001"_s},
      {u"-01 12"_s, u"AM"_s, true, u"59 12"_s},
      {u" -1 7"_s, u"SSB"_s, true, u" 59 7"_s},
      {u"59 001"_s, u"CW"_s, true, u"599 001"_s},
      {u"59"_s, u"CW"_s, true, u"599"_s},
      {u"59001"_s, u"CW"_s, true, u"59001"_s},  // "59" needs a blank or the end after it
      {u"-01001"_s, u"CW"_s, true, u"599001"_s},
      {u"599001"_s, u"FT8"_s, true, u"-01001"_s},
      {u"59"_s, u"JT65"_s, true, u"-01"_s},
      {u"579 001"_s, u"CW"_s, true, u"579 001"_s},
  };
  for (const auto& c : cases) {
    // Mode59 rewrites its argument, so it works on a copy and the row keeps the input for the
    // failure text.
    QString report = c.report;
    M.Mode59(report, c.mode, c.contest);
    EXPECT_EQ(report, c.adapted) << c.report.toStdString() << ' ' << c.mode.toStdString() << ' ' << c.contest;
  }
}

TEST_F(ModeHelpers, AdifModeNames) {
  const struct {
    QString text;
    QString mode;
    QString submode;
  } cases[] = {
      {u"bpsk63"_s, u"PSK"_s, u"PSK63"_s},
      {u"PACTOR II"_s, u"PAC"_s, u"PAC2"_s},
      {u"Hellschreiber"_s, u"HELL"_s, u"HELL"_s},
      {u"usb"_s, u"SSB"_s, u"USB"_s},
      {u"voice"_s, u"SSB"_s, u"SSB"_s},
      {u"ROS-EME"_s, u"ROS"_s, u"ROS-EME"_s},
      {u"JT44"_s, u"JT44"_s, u"JT44"_s},
      {u"JT4G"_s, u"JT4"_s, u"JT4G"_s},
      {u"ASCII"_s, u"RTTY"_s, u"ASCI"_s},
      {u"PSK"_s, u"PSK"_s, u"PSK"_s},
      {u"PSK2K"_s, u"PSK2K"_s, u"PSK2K"_s},
      {u"Olivia 8-250"_s, u"OLIVIA"_s, u"OLIVIA 8-250"_s},
      {u"FSK-441"_s, u"FSK441"_s, u"FSK-441"_s},
      {u"throb"_s, u"THRB"_s, u"THRB"_s},
      {u"FT8"_s, u"FT8"_s, u"FT8"_s},
  };
  for (const auto& c : cases) {
    // The seed proves that the submode is always written: a text without a finer name, such as
    // PSK, must give PSK and not keep the old value.
    QString submode = u"stale"_s;
    EXPECT_EQ(M.ModeErsetzung(c.text, submode), c.mode) << c.text.toStdString();
    EXPECT_EQ(submode, c.submode) << c.text.toStdString();
  }
}

TEST_F(ModeHelpers, ModeFromShortWaveFrequency) {
  const struct {
    QString mhz;
    QString mode;
  } cases[] = {
      {u"14.070"_s, u"RTTY"_s}, {u"14,200"_s, u"SSB"_s}, {u"14.010"_s, u"CW"_s},   {u"28.200"_s, u"SSB"_s},
      {u"29.400"_s, u"CW"_s},   {u"29.250"_s, u"RTTY"_s}, {u"29.600"_s, u"SSB"_s}, {u"21.100"_s, u"RTTY"_s},
      {u"21.300"_s, u"SSB"_s},  {u"10.145"_s, u"RTTY"_s}, {u"10.120"_s, u"CW"_s},  {u"1.839"_s, u"RTTY"_s},
      {u"50.100"_s, QString()}, {u"5.355"_s, QString()},  {u"abc"_s, QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(M.ModeAusFreq(c.mhz), c.mode) << c.mhz.toStdString();
  // The digital segments return the configured name, so 14.070 follows the change from RTTY to
  // DIGI.
  M.setModeRTTY(u"DIGI"_s);
  EXPECT_EQ(M.ModeAusFreq(u"14.070"_s), u"DIGI"_s);
}

// The text is rounded to whole kHz before the match: 7047.4 becomes 7047 and gives FT4, while
// 14073.5 becomes 14074 and gives FT8.
TEST_F(ModeHelpers, FT8AndFT4ByDialFrequency) {
  const struct {
    QString khz;
    QString mode;
  } cases[] = {
      {u"14074"_s, u"FT8"_s}, {u"14080"_s, u"FT4"_s}, {u"14074.4"_s, u"FT8"_s}, {u"14074,4"_s, u"FT8"_s},
      {u"7047.4"_s, u"FT4"_s},  {u"7046.5"_s, QString()},  // halves go to the even neighbour
      {u"14073.5"_s, u"FT8"_s}, {u"0"_s, QString()},  {QString(), QString()},
      {u"abc"_s, QString()},  {u"14.074 MHz"_s, QString()},
  };
  const QLocale saved;
  // German writes a decimal comma and English a point; both spellings must be read alike under
  // either default.
  for (QLocale::Language language : {QLocale::German, QLocale::English}) {
    QLocale::setDefault(QLocale(language));
    for (const auto& c : cases) EXPECT_EQ(M.SpecialFreq2Modestring(c.khz), c.mode) << c.khz.toStdString();
  }
  // The default locale is process-wide and would leak into later tests. The loop uses EXPECT,
  // which does not return on failure, so this line is still reached.
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace qy::test
