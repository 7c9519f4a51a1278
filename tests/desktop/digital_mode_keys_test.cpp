// A category of the Helvetia contest that mixes CW, SSB and the digital
// modes, with the digital modes chosen from the mode list: Enter in the
// last exchange field moves on into the mode edit. An operator typing on
// as in CW types the next call there; a number or a mode of another group
// may land there too. The program names what was typed in a notice and
// keeps the contact; the digital mode typed at once after the notice is
// answered stores it, and Return in the mode edit holding a digital mode
// stores the next. Every contact typed is stored, each with its digital
// mode. The program is slow on purpose.

#include <gtest/gtest.h>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

TEST(DigitalModeKeys, TheModeEditTakesOnlyADigitalMode) {
  Road road;
  road.logName = u"Helvetia Desktop"_s;
  road.seededType = 122;
  road.start = QDateTime(QDate(2024, 4, 27), QTime(14, 0), Qt::UTC);
  road.category = 2;  // "Single operator, mixed, QRP"
  road.ownLocator = u"JO62QM"_s;
  road.ownDok = u"ZH"_s;  // the own canton
  road.refusals = 0;
  road.slowSeed = 151;
  LogSession log(road, u"digital_mode_keys"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  XDisplay& x = log.x();
  // The category's modes are CW, SSB and DIGITAL.
  x.keys(u"{F7}{Down}{Down}{Return}"_s);
  const struct {
    QString call, canton, serial;
    QString typedOn;  // what lands in the mode edit; nothing: Return there
    QString mode;     // the digital mode typed after the notice, or kept
  } contacts[] = {
      {u"HB9AAA"_s, u"ZH"_s, u"1"_s, u"HB9BBB"_s, u"RTTY"_s},
      {u"HB9BBB"_s, u"BE"_s, u"2"_s, QString(), u"RTTY"_s},
      {u"HB9CCC"_s, u"LU"_s, u"3"_s, u"599"_s, u"PSK31"_s},
      {u"HB9DDD"_s, u"GE"_s, u"4"_s, u"ssb"_s, u"FT8"_s},
  };
  int stored = 0;
  for (const auto& c : contacts) {
    SCOPED_TRACE(c.call.toStdString());
    x.keys(c.call + u"{Return}"_s + c.canton + u"{Return}"_s + c.serial + u"{Return}"_s + c.typedOn + u"{Return}"_s);
    if (!c.typedOn.isEmpty()) {
      const WindowId notice = log.session().waitFor(LogSession::notices());
      ASSERT_NE(notice, 0u) << "no notice for the mode \"" << c.typedOn.toStdString() << "\" ("
                            << log.session().picture(u"no_mode_notice"_s).toStdString() << ")";
      const QString named = c.typedOn.toUpper();
      const QString text = readUntil(x, log.session().area(notice),
                                     [&](const QString& t) { return t.toUpper().contains(named); });
      const QString file = log.session().picture(u"mode_notice_"_s + c.call);
      EXPECT_TRUE(text.toUpper().contains(named) && text.contains(u"digitale Betriebsart"_s))
          << "the notice does not name \"" << named.toStdString() << "\" (" << file.toStdString() << "):\n"
          << text.toStdString();
      // Answered, and the digital mode typed at once, in small letters.
      x.keys(u"{Return}"_s + c.mode.toLower() + u"{Return}"_s);
    }
    ASSERT_TRUE(log.waitForStored(++stored));
    log.session().moveClock(2);
  }
  log.session().picture(u"stored"_s);
  const std::optional<QList<StoredLog::Row>> rows = log.stored().rows();
  ASSERT_TRUE(rows.has_value()) << log.stored().error().toStdString();
  QStringList got, expected;
  for (const StoredLog::Row& r : *rows) got << r.call + u' ' + r.mode + u' ' + r.received.mid(3);
  for (const auto& c : contacts)
    expected << c.call + u' ' + c.mode + u' ' + c.canton + u'/' + c.serial.rightJustified(3, u'0');
  EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  log.close();
}

}  // namespace
}  // namespace qy::test::desktop
