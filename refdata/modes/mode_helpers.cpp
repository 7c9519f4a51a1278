// Default reports by mode, ADIF mode names, and modes guessed from
// frequencies.

#include <QLatin1StringView>
#include <cmath>

#include "foundation/strings/one_of.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"
#include "refdata/modes/modi.h"

using namespace Qt::StringLiterals;

namespace {

constexpr const char16_t* kPhoneModes[] = {u"SSB", u"USB", u"LSB", u"FM", u"AM", u"DV", u"C4FM"};
constexpr const char16_t* kWeakSignalModes[] = {u"JT65",   u"FT8",   u"FT4", u"MGM",
                                                u"FSK441", u"ISCAT", u"PSK"};

}  // namespace

void ToModi::Mode59(QString& ersttext, const QString& mode, bool contest) const {
  const bool phone = qy::isOneOf(mode, kPhoneModes);
  const bool weak = qy::isOneOf(mode, kWeakSignalModes);
  QString& t = ersttext;
  if (phone && (t == u"599" || t == u"-01" || t == u"-1")) t = u"59"_s;
  if (!phone && !weak && (t == u"59" || t == u"-01" || t == u"-1")) t = u"599"_s;
  if (weak && (t == u"599" || t == u"59")) t = u"-01"_s;
  if (!contest) return;

  // The same for a report at the start of an exchange; the rest stays.
  const QString head = oStrings->trim(t.left(3));
  if (phone) {
    if (t.startsWith(u"599") || t.startsWith(u"-01"))
      t.replace(0, 3, u"59"_s);
    else if (t.startsWith(u"-1"))
      t.replace(0, 2, u"59"_s);
    else if (head == u"-1")
      t.replace(t.indexOf(u"-1"), 2, u"59"_s);
  }
  if (!phone && !weak) {
    // "59" counts only when a blank or the end follows it.
    const qsizetype at = t.indexOf(u"59");
    if (head == u"59" && (at + 2 == t.size() || t[at + 2] == u' '))
      t.replace(at, 2, u"599"_s);
    else if (head == u"-01")
      t.replace(0, 3, u"599"_s);
    else if (t.startsWith(u"-1"))
      t.replace(0, 2, u"599"_s);
  }
  if (weak) {
    if (t.startsWith(u"599"))
      t.replace(0, 3, u"-01"_s);
    else if (t == u"59")
      t = u"-01"_s;
  }
}

namespace {

enum class Test { Is, Begins, Contains, Hyphen };
enum class Sub { Keep, Same, Fixed };

// One renaming of ModeErsetzung: when the current text passes the test with
// one of the words (and is not the exception), it becomes the result; the
// submode is kept, set to the result or set to a fixed text.
struct AdifRule {
  Test test;
  std::array<QLatin1StringView, 4> words;
  QLatin1StringView result;
  Sub sub = Sub::Keep;
  QLatin1StringView except = {};
  QLatin1StringView submode = {};
};

const AdifRule kAdifRules[] = {
    {Test::Begins, {"CHIP"_L1}, "CHIP"_L1},
    {Test::Is, {"CLOVER"_L1}, "CLO"_L1, Sub::Same},
    {Test::Is, {"PCW"_L1}, "CW"_L1},
    {Test::Begins, {"DOMINO"_L1}, "DOMINO"_L1},
    {Test::Is, {"HFSK"_L1}, "HELL"_L1},
    {Test::Is, {"HELLSCHREIBER"_L1}, "HELL"_L1, Sub::Same},
    {Test::Contains, {"HELL"_L1}, "HELL"_L1},
    {Test::Begins, {"ISCAT"_L1}, "ISCAT"_L1},
    {Test::Begins, {"JT4"_L1}, "JT4"_L1, Sub::Keep, "JT44"_L1},
    {Test::Begins, {"JT65"_L1}, "JT65"_L1},
    {Test::Begins, {"JT9"_L1}, "JT9"_L1},
    {Test::Begins, {"MFSK"_L1}, "MFSK"_L1},
    {Test::Is, {"JSO"_L1}, "MFSK"_L1},
    {Test::Begins, {"OLIVIA"_L1}, "OLIVIA"_L1},
    {Test::Begins, {"OPERA"_L1}, "OPERA"_L1},
    {Test::Is, {"PACKET"_L1}, "PKT"_L1},
    {Test::Is, {"A3J"_L1, "J3E"_L1, "PHONE"_L1, "VOICE"_L1}, "SSB"_L1, Sub::Same},
    {Test::Is, {"USB"_L1, "LSB"_L1}, "SSB"_L1},
    {Test::Is, {"A1"_L1}, "CW"_L1},
    {Test::Is, {"ASCII"_L1}, "RTTY"_L1, Sub::Fixed, {}, "ASCI"_L1},
    {Test::Is, {"ASCI"_L1}, "RTTY"_L1},
    {Test::Is, {"PACTOR"_L1}, "PAC"_L1, Sub::Same},
    {Test::Is, {"PACTOR II"_L1}, "PAC2"_L1, Sub::Same},
    {Test::Is, {"PACTOR III"_L1}, "PAC3"_L1, Sub::Same},
    {Test::Is, {"PAC2"_L1, "PAC3"_L1, "PAC4"_L1}, "PAC"_L1},
    {Test::Is, {"PAX2"_L1}, "PAX"_L1},
    {Test::Is, {"PSK"_L1, "BPSK"_L1, "BPSK31"_L1, "QPSK"_L1}, "PSK31"_L1},
    {Test::Is, {"BPSK63"_L1}, "PSK63"_L1, Sub::Same},
    {Test::Is, {"PSK125F"_L1}, "PSK125"_L1, Sub::Same},
    {Test::Is, {"Q15X25"_L1}, "Q15"_L1},
    {Test::Is, {"THROB"_L1}, "THRB"_L1, Sub::Same},
    {Test::Is, {"THRBX"_L1}, "THRB"_L1},
    {Test::Is, {"AMTOR"_L1}, "TOR"_L1, Sub::Same},
    {Test::Is, {"AMTORFEC"_L1}, "TOR"_L1},
    {Test::Is, {"GTOR"_L1}, "TOR"_L1},
    {Test::Begins, {"ROS-"_L1}, "ROS"_L1},
    {Test::Hyphen, {"-"_L1}, {}},
    {Test::Is, {"FSK"_L1}, "FSK31"_L1},
    {Test::Is, {"PSK"_L1}, "PSK31"_L1},
    {Test::Begins, {"PSK"_L1}, "PSK"_L1, Sub::Keep, "PSK2K"_L1},
    {Test::Is, {"SIM31"_L1}, "PSK"_L1},
    {Test::Begins, {"QRA"_L1}, "QRA"_L1},
};

bool passes(const AdifRule& rule, const QString& r) {
  if (!rule.except.isEmpty() && r == rule.except) return false;
  for (QLatin1StringView w : rule.words) {
    if (w.isEmpty()) continue;
    switch (rule.test) {
      case Test::Is:
        if (r == w) return true;
        break;
      case Test::Begins:
        if (r.startsWith(w)) return true;
        break;
      case Test::Contains:
      case Test::Hyphen:
        if (r.contains(w)) return true;
        break;
    }
  }
  return false;
}

}  // namespace

QString ToModi::ModeErsetzung(const QString& wert, QString& submode) const {
  QString r = oStrings->AnsiUpperCase(wert);
  submode = r;
  for (const AdifRule& rule : kAdifRules) {
    if (!passes(rule, r)) continue;
    if (rule.test == Test::Hyphen)
      r.remove(r.indexOf(u'-'), 1);
    else
      r = rule.result;
    if (rule.sub == Sub::Same) submode = r;
    if (rule.sub == Sub::Fixed) submode = rule.submode;
  }
  return oStrings->AnsiUpperCase(r);
}

namespace {

constexpr double kNone = -1;

// A band-plan test: digital 'e' for lo < f <= mid, phone 'b' for
// mid < f <= hi, CW 'a' otherwise; a limit kNone is not given.
struct Segment {
  double lo, mid, hi;
};

QChar segmentMode(const Segment& s, double f) {
  if (s.lo != kNone && s.lo < f && f <= s.mid) return u'e';
  if (s.hi != kNone && s.mid < f && f <= s.hi) return u'b';
  return u'a';
}

// The tests of each short-wave band; a later test is made only while the
// earlier ones gave CW.
struct BandPlan {
  char16_t band;
  std::array<Segment, 4> tests;
  int count;
};

constexpr BandPlan kBandPlans[] = {
    {u'a', {{{1.8379, 1.84, 2.0}}}, 1},
    {u'b', {{{3.5799, 3.6, 3.8}}}, 1},
    {u'c', {{{7.0349, 7.045, 7.2}}}, 1},
    {u'd', {{{10.1399, 10.15, kNone}}}, 1},
    {u'e', {{{14.069, 14.112, 14.35}}}, 1},
    {u'f', {{{18.1009, 18.11, 18.168}}}, 1},
    {u'g', {{{21.079, 21.12, kNone}, {kNone, 21.149, 21.45}}}, 2},
    {u'h', {{{24.919, 24.929, 24.99}}}, 1},
    {u'i', {{{29.199, 29.3, kNone}, {kNone, 28.2249, 29.3}, {kNone, 29.509, 29.7}, {kNone, 28.189, 28.225}}}, 4},
};

}  // namespace

QString ToModi::ModeAusFreq(const QString& Freq) const {
  const QChar band = oBaender->FreqS2Code(Freq);
  const double f = oStrings->Str2Double(Freq);
  for (const BandPlan& plan : kBandPlans) {
    if (band != plan.band) continue;
    QChar mode = u'a';
    for (int i = 0; i < plan.count && mode == u'a'; ++i) mode = segmentMode(plan.tests[std::size_t(i)], f);
    return GetModeCode2string(mode, QString());
  }
  return QString();
}

QString ToModi::SpecialFreq2Modestring(const QString& sfreq) const {
  // Read with either decimal mark, whatever the machine's number format;
  // a text that is no number names no dial frequency.
  double khz = 0;
  if (!oStrings->vals(sfreq, khz)) return QString();
  khz = std::nearbyint(khz);
  if (oBaender->TestFT4Freq(khz)) return u"FT4"_s;
  if (oBaender->TestFT8Freq(khz)) return u"FT8"_s;
  return QString();
}
