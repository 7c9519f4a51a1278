// The parts of a log's exchange that the fields of an ADIF record give:
// each value in a part of its kind, the serial number again only where no
// part is left for it, and every value not taken as given named.

#include <gtest/gtest.h>

#include "foundation/adif/adif_exchange.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// The exchange parts of a serial number (SRX) and an exchange text
// (SRX_STRING): the number in the part that counts one, the text's words
// in the log's order or each in a part of its kind (a locator of six,
// eight or ten characters, a DOK with a letter); the number again in the
// text only where a part is left for it (a member number, a QTH or a text
// equal to the serial, in whichever part order); what fits no part, or
// says otherwise than the number, named.
TEST(AdifExchange, ANumberAndAText) {
  using K = AdifPartKind;
  using Kinds = std::array<K, 3>;
  // A member number, a zone, an age and a club number are values of one
  // kind ("other"), a QTH and free text of another ("text").
  const Kinds locator{K::serial, K::locator6, K::none}, dok{K::serial, K::letters, K::none},
      name{K::name, K::serial, K::none}, member{K::serial, K::other, K::none}, text{K::serial, K::text, K::none},
      qth{K::text, K::serial, K::none}, none{};
  struct Case {
    Kinds kinds;
    QString number, text;
    QStringList parts;  // "-": not given
    QStringList doubts = {};
  };
  const QString apart = u"passt nicht zum Austausch des Logs, nicht übernommen"_s;
  const Case cases[] = {
      {locator, u"71"_s, u"071 JO70FD"_s, {u"71"_s, u"JO70FD"_s, u"-"_s}},
      {locator, {}, u"071 IN94NG"_s, {u"071"_s, u"IN94NG"_s, u"-"_s}},
      {locator, {}, u"IN94NG 071"_s, {u"071"_s, u"IN94NG"_s, u"-"_s}},
      {locator, {}, u"JO62QM"_s, {u"-"_s, u"JO62QM"_s, u"-"_s}},
      {locator, u"33"_s, u"033"_s, {u"33"_s, u"-"_s, u"-"_s}},
      {locator, {}, u"071/JO70FD"_s, {u"071"_s, u"JO70FD"_s, u"-"_s}},
      {locator, {}, u"071 JO70FD 5"_s, {u"071"_s, u"JO70FD"_s, u"-"_s}, {u"SRX_STRING „5“: "_s + apart}},
      {locator, {}, u"074 JO70FD12"_s, {u"074"_s, u"JO70FD"_s, u"-"_s},
       {u"SRX_STRING „JO70FD12“: länger als sechs Zeichen, mit den ersten sechs gespeichert"_s}},
      {locator, {}, u"X1 074 AB JO70FD"_s, {u"074"_s, u"JO70FD"_s, u"-"_s}, {u"SRX_STRING „X1 AB“: "_s + apart}},
      {locator, u"B36"_s, u"036 JO70FD"_s, {u"036"_s, u"JO70FD"_s, u"-"_s},
       {u"SRX „B36“: keine Nummer, nicht übernommen"_s}},
      {locator, {}, u"071 JO70"_s, {u"071"_s, u"-"_s, u"-"_s},
       {u"SRX_STRING „JO70“: nur vier Zeichen, ohne Locator gespeichert"_s}},
      {dok, u"7"_s, u"007 B36"_s, {u"7"_s, u"B36"_s, u"-"_s}},
      {dok, u"12"_s, u"012"_s, {u"12"_s, u"-"_s, u"-"_s}},
      {dok, u"7"_s, u"008 B36"_s, {u"7"_s, u"B36"_s, u"-"_s},
       {u"SRX_STRING „008“: anders als in SRX, nicht übernommen"_s}},
      {dok, {}, u"008 B36 X"_s, {u"008"_s, u"B36"_s, u"-"_s}, {u"SRX_STRING „X“: "_s + apart}},
      {member, u"407"_s, u"407"_s, {u"407"_s, u"407"_s, u"-"_s}},
      {member, u"407"_s, u"407 407"_s, {u"407"_s, u"407"_s, u"-"_s}},
      {member, u"407"_s, u"407 123"_s, {u"407"_s, u"123"_s, u"-"_s}},
      {member, u"407"_s, u"123 407"_s, {u"407"_s, u"123"_s, u"-"_s}},
      {member, {}, u"407"_s, {u"407"_s, u"-"_s, u"-"_s}},
      {member, u"12"_s, u"012"_s, {u"12"_s, u"012"_s, u"-"_s}},
      {text, u"5"_s, u"5"_s, {u"5"_s, u"5"_s, u"-"_s}},
      {qth, u"5"_s, u"5"_s, {u"5"_s, u"5"_s, u"-"_s}},
      {dok, u"12"_s, u"12 B36"_s, {u"12"_s, u"B36"_s, u"-"_s}},
      {name, u"5"_s, u"HANS PETER"_s, {u"HANS PETER"_s, u"5"_s, u"-"_s}},
      {name, {}, u"HANS 005"_s, {u"HANS"_s, u"005"_s, u"-"_s}},
      {none, u"5"_s, {}, {u"5"_s, u"-"_s, u"-"_s}},
      {none, u"5"_s, u"ABC"_s, {u"ABC"_s, u"-"_s, u"-"_s}},
      {Kinds{K::letters, K::none, K::none}, u"7"_s, {}, {u"-"_s, u"-"_s, u"-"_s}},
  };
  for (const Case& c : cases) {
    AdifExchange x(c.kinds);
    x.takeNumber({c.number, u"SRX"_s});
    x.takeText({c.text, u"SRX_STRING"_s});
    const AdifExchange::Result r = x.finish();
    QStringList parts, doubts;
    for (const std::optional<AdifPart>& p : r.parts) parts << (p ? p->value : u"-"_s);
    for (const AdifDoubt& d : r.doubts) doubts << d.field + u" „"_s + d.value + u"“: "_s + d.what;
    EXPECT_EQ(parts, c.parts) << c.number.toStdString() << " " << c.text.toStdString();
    EXPECT_EQ(doubts, c.doubts) << c.number.toStdString() << " " << c.text.toStdString();
  }
}

}  // namespace
}  // namespace qy::test
