// Text files of other programs read line by line: each line in the
// encoding its bytes are written in, the file's encoding that of most of
// its lines, a character cut off at the end of the file left out; and
// written back in the encoding they were read in.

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
      {"UTF-8 with its mark, cut inside its last character", "\xef\xbb\xbf" "K\xc3\x96LN\r\nZ\xc3",
       {u"KÖLN"_s, u"Z"_s}, Encoding::Utf8},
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
