// Text files of other programs read line by line: each line in the
// encoding its bytes are written in, the file's encoding that of most of
// its lines, a character cut off at the end of a UTF-8 line left out, a
// last line that may be either kept as written, the byte-order marks of
// files joined into one no part of the text; and written back in the
// encoding they were read in.

#include <gtest/gtest.h>

#include "foundation/text/text_file_coding.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
using textfile::Encoding;

TEST(TextFileCoding, EachLineInTheEncodingItIsWrittenIn) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList lines;
    Encoding encoding;
  };
  const Case cases[] = {
      {"UTF-8 with its mark, cut inside the last character of a UTF-8 line",
       "\xef\xbb\xbf" "K\xc3\x96LN\r\nZ\xc3\xbcrich Z\xc3", {u"KÖLN"_s, u"Zürich Z"_s}, Encoding::Utf8},
      {"UTF-8 whose last line, without a line end, was added in Windows-1252",
       "K\xc3\x96LN\r\nJos\xe9", {u"KÖLN"_s, u"José"_s}, Encoding::Utf8WithoutMark},
      {"UTF-8 with its mark whose last line may be cut or Windows-1252: kept as written",
       "\xef\xbb\xbf" "K\xc3\x96LN\r\nZ\xc3", {u"KÖLN"_s, u"ZÃ"_s}, Encoding::Utf8},
      {"two UTF-8 files joined, each with its mark", "\xef\xbb\xbf" "K\xc3\x96LN\r\n\xef\xbb\xbf" "BONN\r\n",
       {u"KÖLN"_s, u"BONN"_s}, Encoding::Utf8},
      {"a UTF-8 file with its mark joined to one without a line end at its end",
       "K\xc3\x96LN\r\nUlm\xef\xbb\xbf" "BONN\r\n", {u"KÖLN"_s, u"UlmBONN"_s}, Encoding::Utf8WithoutMark},
      {"Windows-1252 and UTF-8 with its mark joined", "K\xf6ln\r\n\xef\xbb\xbf" "Z\xc3\xbcrich\r\n",
       {u"Köln"_s, u"Zürich"_s}, Encoding::Ansi},
      {"two UTF-16 files joined, each with its mark", QByteArray("\xff\xfeK\0\r\0\n\0\xff\xfe\xd6\0", 12),
       {u"K"_s, u"Ö"_s}, Encoding::Utf16LE},
      {"UTF-8 with its mark, whole", "\xef\xbb\xbf" "K\xc3\x96LN\r\nZ\xc3\xbcRICH\r\n", {u"KÖLN"_s, u"ZüRICH"_s},
       Encoding::Utf8},
      {"UTF-8 without a mark", "K\xc3\x96LN\nM\xc3\xbcNCHEN\n", {u"KÖLN"_s, u"MüNCHEN"_s}, Encoding::Utf8WithoutMark},
      {"UTF-8 with one line of Windows-1252 appended",
       "J\xc3\x9cRGEN\r\nM\xc3\x9cLLER\r\nG\xc3\x96RLITZ\r\nK\xd6LN\r\n",
       {u"JÜRGEN"_s, u"MÜLLER"_s, u"GÖRLITZ"_s, u"KÖLN"_s}, Encoding::Utf8WithoutMark},
      {"Windows-1252 with one line of UTF-8", "J\xdcRGEN\r\nM\xdcLLER\r\nK\xc3\x96LN\r\n",
       {u"JÜRGEN"_s, u"MÜLLER"_s, u"KÖLN"_s}, Encoding::Ansi},
      {"Windows-1252 behind a UTF-8 mark", "\xef\xbb\xbf" "K\xf6ln\r\nBonn\r\n", {u"Köln"_s, u"Bonn"_s},
       Encoding::Ansi},
      {"Windows-1252 cut after a byte UTF-8 would begin a character with", "K\xf6ln\r\nZ\xc3",
       {u"Köln"_s, u"ZÃ"_s}, Encoding::Ansi},
      {"ASCII alone", "Bonn\r\nUlm\r\n", {u"Bonn"_s, u"Ulm"_s}, Encoding::Ansi},
      {"UTF-16 with its mark", QByteArray("\xff\xfeK\0\xd6\0L\0N\0", 10), {u"KÖLN"_s}, Encoding::Utf16LE},
  };
  for (const Case& c : cases) {
    Encoding encoding = Encoding::Ansi;
    EXPECT_EQ(textfile::splitLines(textfile::decode(c.bytes, &encoding)), c.lines) << c.what;
    EXPECT_EQ(encoding, c.encoding) << c.what;
  }
}

// The lines read in another encoding than the rest of their file, where
// each lies in the text.
TEST(TextFileCoding, RecordsInAnotherEncodingAreTold) {
  const QByteArray bytes = "<NAME:6>J\xc3\xbcrgen<EOR>\r\n<NAME:4>J\xf6rg<eor>\r\n<NAME:5>\xc3\x85sa<EOR>\r\n";
  const textfile::DecodedRecords read = textfile::decodeRecords(bytes, "<EOR>");
  EXPECT_EQ(read.encoding, Encoding::Utf8WithoutMark);
  EXPECT_EQ(read.text, u"<NAME:6>Jürgen<EOR>\r\n<NAME:4>Jörg<eor>\r\n<NAME:5>Åsa<EOR>\r\n"_s);
  ASSERT_EQ(read.otherRecords.size(), 1u);
  const textfile::DecodedRecords::Span& other = read.otherRecords[0];
  EXPECT_EQ(other.encoding, Encoding::Ansi);
  EXPECT_EQ(read.text.mid(other.from, other.to - other.from), u"\r\n<NAME:4>Jörg<eor>"_s);

  // A last record that may be UTF-8 cut off or Windows-1252 is read as
  // written, and told as the other.
  const textfile::DecodedRecords cut = textfile::decodeRecords("<NAME:6>J\xc3\xbcrgen<EOR>\r\n<NAME:4>Jos\xe9", "<EOR>");
  EXPECT_EQ(cut.text, u"<NAME:6>Jürgen<EOR>\r\n<NAME:4>José"_s);
  ASSERT_EQ(cut.otherRecords.size(), 1u);
  EXPECT_EQ(cut.otherRecords[0].encoding, Encoding::Ansi);
  EXPECT_EQ(cut.text.mid(cut.otherRecords[0].from), u"\r\n<NAME:4>José"_s);
}

// Lines written back in the encoding they were read in: a file without a
// mark gets none.
TEST(TextFileCoding, LinesWrittenInTheirEncoding) {
  const QStringList lines{u"KÖLN"_s, u"BONN"_s};
  EXPECT_EQ(textfile::encodeLines(lines, Encoding::Utf8WithoutMark), QByteArray("K\xc3\x96LN\r\nBONN\r\n"));
  EXPECT_EQ(textfile::encodeLines(lines, Encoding::Utf8), QByteArray("\xef\xbb\xbf" "K\xc3\x96LN\r\nBONN\r\n"));
  EXPECT_EQ(textfile::encodeLines(lines, Encoding::Ansi), QByteArray("K\xd6LN\r\nBONN\r\n"));
}

}  // namespace
}  // namespace qy::test
