// The engine's text primitives per target: the bytes of a line and the
// width of a field.

#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

class TextPrimitives : public OutputTest {
 protected:
  // The file of a run of job that writes lines.
  QByteArray written(enumDruckContest job, const QStringList& lines) {
    TAlleRout& e = *oAlleRout;
    chooser.answer = path(u"out"_s);
    EXPECT_TRUE(e.InitDrucker(job));
    e.target().englisch = true;
    EXPECT_TRUE(e.InitDatei(job, &kopf, rec, QChar()));
    for (const QString& line : lines) e.StrOut(line, true, true);
    e.Entferne_Datei(rec);
    return read(e.target().DateiName);
  }
};

TEST_F(TextPrimitives, LinesAreWindows1252WithCrLf) {
  const QStringList lines{u"Müller straße"_s, u""_s, u"Ø  x"_s};
  const struct {
    enumDruckContest job;
    QByteArray bytes;
  } cases[] = {
      // E-Log lines carry five blanks in front, an empty line too.
      {eDruckContest_EListe, "     M\xFCller stra\xDF" "e\r\n     \r\n     \xD8  x\r\n"},
      // STF and Cabrillo lines are upper-cased letter by letter; "ß" stays.
      {eDruckContest_STF, "M\xDCLLER STRA\xDF" "E\r\n\r\n\xD8  X\r\n"},
      {eDruckContest_Cabrillo, "M\xDCLLER STRA\xDF" "E\r\n\r\n\xD8  X\r\n"},
      {eDruckContest_CSV, "M\xFCller stra\xDF" "e\r\n\r\n\xD8  x\r\n"},
      {eDruckContest_ADIF, "M\xFCller stra\xDF" "e\r\n\r\n\xD8  x\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.job));
    EXPECT_EQ(written(c.job, lines), c.bytes);
  }
}

TEST_F(TextPrimitives, FieldsArePaddedOrTrimmed) {
  TAlleRout& e = *oAlleRout;
  for (const enumDruckContest job : {eDruckContest_EListe, eDruckContest_STF, eDruckContest_Cabrillo}) {
    SCOPED_TRACE(int(job));
    ASSERT_TRUE(e.InitDrucker(job));
    EXPECT_EQ(e.FS(u"ABCDEFGH"_s, 5), u"ABCDE"_s);
    EXPECT_EQ(e.FS(u"AB"_s, 5), u"AB   "_s);
    EXPECT_EQ(e.FS(u" AB "_s, 5), u" AB  "_s);
    EXPECT_FALSE(e.TestSeitenende());  // files have no pages
  }
  for (const enumDruckContest job : {eDruckContest_ADIF, eDruckContest_CSV, eDruckContest_CSV_UKW}) {
    SCOPED_TRACE(int(job));
    ASSERT_TRUE(e.InitDrucker(job));
    EXPECT_EQ(e.FS(u" \tAB C\r\n"_s, 2), u"AB C"_s);
    EXPECT_EQ(e.FS(u"ABCDEFGH"_s, 5), u"ABCDEFGH"_s);
  }
}

}  // namespace
}  // namespace qy::test
