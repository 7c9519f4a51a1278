// The class a power in watts falls in, by the limits of the QRP contests'
// categories: each limit belongs to its own class, the power written as
// other loggers write it.

#include <gtest/gtest.h>

#include "contest/adif/adif_power_classes.h"

namespace qy {
namespace {

using namespace Qt::StringLiterals;

TEST(AdifPowerClasses, APowerFallsInTheClassOfItsContest) {
  struct Case {
    char16_t typ;
    QString watts, powerClass;
  };
  const Case cases[] = {
      {119, u"1"_s, u"VLP"_s},     {119, u"0,5"_s, u"VLP"_s}, {119, u"1.5"_s, u"QRP"_s},  {119, u"5"_s, u"QRP"_s},
      {119, u"25"_s, u"MP"_s},     {119, u"25.5"_s, u"QRO"_s}, {119, u"1500"_s, u"QRO"_s},
      // The Original-QRP-Contest's MP ends at 20 W, and it has no class
      // above.
      {98, u"20 W"_s, u"MP"_s},    {98, u"21"_s, {}},
      // No power, and a contest whose class is none of power.
      {119, u"QRP"_s, {}},         {119, u"0"_s, {}},          {119, u"-5"_s, {}},      {113, u"5"_s, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(adifPowerClass(QChar(c.typ), c.watts), c.powerClass) << int(c.typ) << " " << c.watts.toStdString();
  EXPECT_TRUE(adifTakesPowerClass(QChar(u'w'), u"Klasse"_s));
  EXPECT_FALSE(adifTakesPowerClass(QChar(u'q'), u"Klasse"_s)) << "the hand-key party's class is the key's";
}

}  // namespace
}  // namespace qy
