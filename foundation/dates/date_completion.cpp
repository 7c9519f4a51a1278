// Completing dates and times typed in short, and small helpers for dates
// in dd.mm.yyyy form.

#include <algorithm>

#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/vqstrings.h"

namespace {

// A working text with the 1-based access the completion rules are written
// in.
class Typed {
 public:
  explicit Typed(const QString& s) : s_(s) {}
  int length() const { return int(s_.size()); }
  // Character i; code 0 beyond the end.
  QChar at(int i) const { return i >= 1 && i <= length() ? s_[i - 1] : QChar(); }
  // Characters i to j (fewer when the text ends first).
  QString part(int i, int j) const { return s_.mid(i - 1, std::max(j - i + 1, 0)); }
  // Position of the first full stop; 0 for none.
  int firstStop() const { return int(s_.indexOf(u'.')) + 1; }
  bool hasStop() const { return s_.contains(u'.'); }
  const QString& text() const { return s_; }
  // The new text is built in full before the old one is replaced, so a call may put it together
  // from part() and text() of the same object.
  void set(const QString& s) { s_ = s; }

 private:
  QString s_;
};

}  // namespace

// The steps run by ascending length, and a later one may pick up what an earlier one wrote:
// "12.3." (5) becomes "12.03." (6), and the step for 6 adds the year. Their order must stay.
// Whether the result is a real date is not checked here; strTest does that for itself.
QString ToDates::VervollstaendigeDatum(const QString& leer, bool mitFragezeichen) {
  // Measured before trimming: a longer text comes back as typed, blanks and commas included.
  if (leer.size() > 10) return leer;
  Typed S(oStrings->trim(QString(leer).replace(u',', u'.')));
  // A date typed in full (or nothing) needs nothing of today's date: the
  // clock, whose reading looks up the time zone, is not read for it.
  if (S.length() == 0 || S.length() >= 10) return S.text();
  // The clock read once: every reading looks up the time zone.
  const QDateTime now = qy::readClock();
  const std::int32_t heuteUTC = dateUTC(now);
  // Day, month and year are filled in from the UTC date, the century from the local one. The day
  // is filled in even with mitFragezeichen, which leaves just month and year open.
  const QString D = DateToDateString(heuteUTC, QStringLiteral("dd"));
  const QString M = mitFragezeichen ? QStringLiteral("??") : DateToDateString(heuteUTC, QStringLiteral("mm"));
  const QString Y = mitFragezeichen ? QStringLiteral("????") : DateToDateString(heuteUTC, QStringLiteral("yyyy"));
  const QDate lokal = now.date();
  const QString localYear = DateToDateString(DMYtoDate(lokal.day(), lokal.month(), lokal.year()), QStringLiteral("yyyy"));
  // Two digits xy: the current century for x below 5, else the 1900s.
  const auto century = [&](const QString& xy) {
    // With a local year of 2024, "49" gives "2049" and "50" gives "1950".
    return (xy.isEmpty() || xy[0] < u'5' ? localYear.left(2) : QStringLiteral("19")) + xy;
  };
  const QString dot = QStringLiteral(".");

  if (S.length() == 1) {
    S.set(S.text() == u"0" ? D + dot + M + dot + Y : u'0' + S.text() + dot + M + dot + Y);
  }
  if (S.length() == 2) {
    const QChar first = S.at(1);
    // "15" is a day as it stands and "3." becomes "03". From 40 on, two digits cannot be a day, so
    // "47" is read as day 4, month 7.
    if (first >= u'1' && first <= u'3')
      S.set(S.at(2) == u'.' ? u'0' + S.part(1, 1) + dot + M + dot + Y : S.text() + dot + M + dot + Y);
    else if (S.text() == u"00")
      S.set(D + dot + M + dot + Y);
    else if (first == u'0')
      S.set(S.text() + dot + M + dot + Y);
    else
      S.set(u'0' + S.part(1, 1) + QStringLiteral(".0") + S.part(2, 2) + dot + Y);
  }
  if (S.length() == 3) {
    // A missing or zero month digit counts as January.
    const bool january = S.hasStop() ? S.at(3) == u'.' : S.at(3) == u'0';
    // "150" and "15." give "15.01.", "1.3" gives "01.03." and "153" gives "15.03.", each followed
    // by the year.
    if (january)
      S.set(S.part(1, 2) + QStringLiteral(".01.") + Y);
    else if (S.hasStop())
      S.set(u'0' + S.part(1, 1) + QStringLiteral(".0") + S.part(3, 3) + dot + Y);
    else
      S.set(S.part(1, 2) + QStringLiteral(".0") + S.part(3, 3) + dot + Y);
  }
  if (S.length() == 4) {
    // "1503" and "15.3" both give "15.03.", "5.10" gives "05.10."; a zero month digit as in "15.0"
    // is January here too.
    if (!S.hasStop())
      S.set(S.part(1, 2) + dot + S.part(3, 4) + dot + Y);
    else if (S.firstStop() == 2)
      S.set(u'0' + S.part(1, 1) + dot + S.part(3, 4) + dot + Y);
    else if (S.at(4) == u'0')
      S.set(S.part(1, 2) + QStringLiteral(".01.") + Y);
    else
      S.set(S.part(1, 2) + QStringLiteral(".0") + S.part(4, 4) + dot + Y);
  }
  if (S.length() == 5) {
    // "1.12." and "12.3." are only padded to six characters and get their year in the next step.
    // Without a stop, "12323" is day 12, month 3, year 23.
    if (S.at(2) == u'.' && S.at(5) == u'.')
      S.set(u'0' + S.text());
    else if (S.at(3) == u'.' && S.at(5) == u'.')
      S.set(S.part(1, 3) + u'0' + S.part(4, 5));
    else if (S.hasStop())
      S.set(S.part(1, 5) + dot + Y);
    else
      S.set(S.part(1, 2) + QStringLiteral(".0") + S.part(3, 3) + dot + century(S.part(4, 5)));
  }
  if (S.length() == 6) {
    // A stop in third place also marks the padded texts from the step above, which lack just the
    // year. "1.3.23" and "010323" both become day 1, month 3 with the year from century.
    if (S.firstStop() == 3)
      S.set(S.text() + Y);
    else if (S.firstStop() == 2)
      S.set(u'0' + S.part(1, 2) + u'0' + S.part(3, 4) + century(S.part(5, 6)));
    else
      S.set(S.part(1, 2) + dot + S.part(3, 4) + dot + century(S.part(5, 6)));
  }
  if (S.length() == 7) {
    if (!S.hasStop())
      S.set(S.part(1, 2) + dot + S.part(3, 4) + dot + S.part(5, 7) + localYear.mid(2, 1));
    else if (S.firstStop() == 3 && S.at(6) == u'.')
      S.set(S.part(1, 6) + Y);
    else if (S.firstStop() == 3)
      S.set(S.part(1, 3) + u'0' + S.part(4, 5) + century(S.part(6, 7)));
    else if (S.firstStop() == 2)
      S.set(u'0' + S.part(1, 5) + century(S.part(6, 7)));
  }
  if (S.length() == 8) {
    // A stop in second place is taken to mean that day and month both lack their zero: "1.3.2023"
    // gives "01.03.2023".
    if (S.firstStop() == 2)
      S.set(u'0' + S.part(1, 2) + u'0' + S.part(3, 8));
    else if (S.hasStop())
      S.set(S.part(1, 6) + century(S.part(7, 8)));
    else
      S.set(S.part(1, 2) + dot + S.part(3, 4) + dot + S.part(5, 8));
  }
  if (S.length() == 9) {
    // "1.12.2023" lacks the zero of the day, "12.3.2023" that of the month. The second test sees
    // the text already padded by the first.
    if (S.firstStop() == 2) S.set(u'0' + S.text());
    if (S.at(5) == u'.') S.set(S.part(1, 3) + u'0' + S.part(4, 9));
  }
  return S.text();
}

// "9:30", "9.30", "0930" and "930" all become "09:30". Texts of other lengths are only trimmed and
// get full stops for commas, so "09.30" keeps its stop. Hours and minutes are not checked.
QString ToDates::VervollstaendigeUhrzeit(const QString& leer) {
  Typed S(oStrings->trim(leer));
  if (S.length() > 10) return leer;
  S.set(QString(S.text()).replace(u',', u'.'));
  const bool marked = S.text().contains(u':') || S.hasStop();
  if (S.length() == 4)
    S.set(marked ? u'0' + S.part(1, 1) + u':' + S.part(3, 4) : S.part(1, 2) + u':' + S.part(3, 4));
  if (S.length() == 3 && !S.text().contains(u':'))
    S.set(u'0' + S.part(1, 1) + u':' + S.part(2, 3));
  return S.text();
}

// "24.12.2023" becomes "20231224", so that text order is date order. Characters are picked by
// position, unchecked.
QString ToDates::DMY2YMD(const QString& d) {
  const Typed S(d);
  return S.part(7, 10) + S.part(4, 5) + S.part(1, 2);
}

QString ToDates::YMD2DMY(const QString& d) {
  const Typed S(d);
  return S.part(7, 8) + u'.' + S.part(5, 6) + u'.' + S.part(1, 4);
}

// The third character is dropped whatever it is, and so is everything after the fifth: "09:30:15"
// gives "0930".
QString ToDates::H_M2HM(const QString& t) {
  const Typed S(t);
  return S.part(1, 2) + S.part(4, 5);
}

// The result falls as time goes on, so ascending order puts the newest first: 24.12.2023 09:30
// forms the key 202312240930, and kTop minus that is 797687759070.
QString ToDates::GetDatumESC(const QString& datums, const QString& zeits) {
  constexpr qint64 kTop = 1000000000000;
  const Typed date(DatumDeutsch(datums));
  const auto key = [&](const Typed& time) {
    return date.part(7, 10) + date.part(4, 5) + date.part(1, 2) + time.part(1, 2) + time.part(4, 5);
  };
  // These cases get kTop itself, which is larger than the result for any real date and so sorts
  // last.
  if ((datums.isEmpty() && zeits.isEmpty()) || key(Typed(zeits)).contains(u'.'))
    return QString::number(kTop);
  const QString k = key(Typed(zeits.isEmpty() ? QStringLiteral("00:00") : zeits));
  // The digits are tested first because toLongLong alone would also accept a sign.
  bool ok = qy::allDigits(k);
  const qint64 value = ok ? k.toLongLong(&ok) : 0;
  if (!ok) throw qy::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(k));
  return QString::number(kTop - value);
}
