// The file object: list, text, record and stream files, names and dates.

#include "foundation/files/fileoop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/foundation_layer.h"
#include "foundation/settings_access.h"
#include "foundation/trace/protokoll.h"
#include "tests/fixtures/test_support.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

// Members are built in declaration order and destroyed in reverse, so the services are up before
// the folder is made and outlast it.
class FileSSTest : public ::testing::Test {
 protected:
  services::ServicesScope scope{{&foundationLayer}};
  TempDataFolder folder;

  // The name is appended without a separator, so the folder path has to bring its own trailing
  // slash.
  QString path(const QString& name) const { return folder.path() + name; }

  // WriteOnly truncates, so a test can reuse one name for new contents. A failed ASSERT leaves
  // just this helper, not the calling test, and it needs a void function.
  static void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
  // with expected bytes fails visibly.
  static QByteArray read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
};

TEST_F(FileSSTest, AListFileIsEditedAndWrittenBackWithCrLf) {
  const QString name = path(u"liste.txt"_s);
  {
    // The fourth argument opens the file read-only; the last is the record size, which matters for
    // record files further down.
    TFileSS list(name, eFileListe, false, false, 1);
    ASSERT_TRUE(list.open());  // a missing list file opens empty
    EXPECT_TRUE(list.Ende());
    EXPECT_TRUE(list.SetLn(u"eins"_s, -1, false));
    EXPECT_TRUE(list.SetLn(u"zwei"_s, -1, false));
    EXPECT_FALSE(list.SetLn(u"drei"_s, 2, false));  // at the end: no line to replace
    EXPECT_TRUE(list.SetLn(u"Grüße"_s, 1, false));
    // The edits so far live in memory; the file appears on disk when the list is closed.
    EXPECT_FALSE(list.Exists());
  }  // freeing closes and writes
  // The literal is split because a hex escape swallows every hex digit after it, and the e of
  // "Grüße" is one. FC and DF are ü and ß in Windows-1252, the encoding a new list gets.
  EXPECT_EQ(read(name), QByteArray("eins\r\nGr\xFC\xDF"
                                   "e\r\n"));

  TFileSS again(name, eFileListe, false, false, 1);
  ASSERT_TRUE(again.open());
  QString line;
  // Index -1 reads at the current position and moves on, so two calls use up the two lines and the
  // third fails.
  EXPECT_TRUE(again.GetLn(line, -1, false));
  EXPECT_EQ(line, u"eins"_s);
  EXPECT_EQ(again.GetLn(-1, false), u"Grüße"_s);
  EXPECT_FALSE(again.GetLn(line, -1, false));
  EXPECT_TRUE(again.Ende());
  EXPECT_EQ(again.GetLn(0, false), u"eins"_s);  // by index
  EXPECT_FALSE(again.Ende());
  EXPECT_TRUE(again.reset());
  EXPECT_EQ(again.GetLn(-1, false), u"eins"_s);
}

TEST_F(FileSSTest, AListOpenedReadOnlyIsNeverWrittenBack) {
  const QString name = path(u"nurlesen.txt"_s);
  write(name, "a\nb");
  {
    TFileSS list(name, eFileListe, false, true, 1);
    ASSERT_TRUE(list.open());
    // Read-only does not block edits in memory, so SetLn succeeds; what is left out is the write
    // on closing, even with close(true).
    EXPECT_TRUE(list.SetLn(u"c"_s, -1, false));
    list.close(true);
  }
  EXPECT_EQ(read(name), QByteArray("a\nb"));
}

TEST_F(FileSSTest, AListKeepsTheEncodingOfItsByteOrderMark) {
  // The euro sign in three encodings: UTF-8 with its mark, UTF-16 little endian with its mark, and
  // the single byte 80 of Windows-1252. The last two inputs lack a line end, which writing back
  // supplies before x. The UTF-16 result contains zero bytes, so its length of 14 is given
  // explicitly; a plain literal would stop at the first one.
  const struct {
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"\xEF\xBB\xBF\xE2\x82\xAC\r\n", "\xEF\xBB\xBF\xE2\x82\xAC\r\nx\r\n"},
      {QByteArray("\xFF\xFE\xAC\x20", 4), QByteArray("\xFF\xFE\xAC\x20\r\0\n\0x\0\r\0\n\0", 14)},
      {"\x80", "\x80\r\nx\r\n"},
  };
  for (const auto& c : cases) {
    const QString name = path(u"enc.txt"_s);
    write(name, c.before);
    {
      TFileSS list(name, eFileListe, false, false, 1);
      ASSERT_TRUE(list.open());
      EXPECT_EQ(list.GetLn(0, false), u"€"_s);
      list.SetLn(u"x"_s, -1, false);
    }
    EXPECT_EQ(read(name), c.after);
  }
}

// A UTF-8 list joined from two files, the second with its mark, whose
// last line was added in Windows-1252 without a line end: every letter is
// read, the last line named in the trace, and all written back as read,
// in UTF-8 without a mark inside.
TEST_F(FileSSTest, AListJoinedFromTwoFilesKeepsEveryLetter) {
  // The hook keeps a pointer to this local object, so it is taken out again at the end of the
  // test, before the object dies.
  SettingsAccess settings;
  Hook<SettingsAccess>::install(&settings);
  // Emptying the trace first means the text searched for below was written by this test.
  write(protokollPath(), {});
  const QString name = path(u"liste.txt"_s);
  // The literal is broken before BONN because B would be read as part of the hex escape. The lone
  // E9 at the end is not valid UTF-8, so that line has to be read as Windows-1252.
  write(name, "K\xc3\x96LN\r\n\xEF\xBB\xBF" "BONN\r\nJos\xe9");
  {
    TFileSS list(name, eFileListe, false, false, 1);
    ASSERT_TRUE(list.open());
    EXPECT_EQ(list.GetLn(0, false), u"KÖLN"_s);
    EXPECT_EQ(list.GetLn(1, false), u"BONN"_s);
    EXPECT_EQ(list.GetLn(2, false), u"José"_s);
  }
  EXPECT_EQ(read(name), QByteArray("K\xc3\x96LN\r\nBONN\r\nJos\xc3\xa9\r\n"));
  // The trace is in Windows-1252: 84 and 93 are the German quotation marks around the line, E9 the
  // é.
  EXPECT_TRUE(read(protokollPath()).contains("wie geschrieben gelesen: \x84Jos\xe9\x93")) << read(protokollPath()).data();
  Hook<SettingsAccess>::install(nullptr);
}

TEST_F(FileSSTest, TextFilesWriteCrLfAndReadEveryLineEnd) {
  const QString name = path(u"text.txt"_s);
  {
    TFileSS text(name, eFileText, true, false, 1);
    ASSERT_TRUE(text.open());
    EXPECT_TRUE(text.SetLn(u"Grüße"_s, -1, false));
    // The last argument leaves out the line end, so the text appended later continues this same
    // line.
    EXPECT_TRUE(text.SetLn(u"ohne "_s, -1, true));
    // Five letters and CR LF make 7 bytes, "ohne " adds 5: 12 in total, with one byte per umlaut.
    EXPECT_EQ(text.size(), 12);  // written through at once
    QString line;
    EXPECT_FALSE(text.GetLn(line, -1, false));  // opened for writing
  }
  {
    TFileSS text(name, eFileText, false, false, 1);
    EXPECT_TRUE(text.open_append());  // behind the last line
    EXPECT_TRUE(text.SetLn(u"Ende"_s, -1, false));
  }
  EXPECT_EQ(read(name), QByteArray("Gr\xFC\xDF"
                                   "e\r\nohne Ende\r\n"));

  // Appending to a missing file creates it, even when nothing is written before closing.
  TFileSS created(path(u"neu.txt"_s), eFileText, false, false, 1);
  EXPECT_TRUE(created.open_append());
  created.close(true);
  EXPECT_TRUE(created.Exists());

  // Mixes CR LF, LF and a lone CR, and two encodings. Decoding goes line by line: C3 A4 E2 82 AC
  // is valid UTF-8 for "ä€", while the single E4 is not and is read as ä in Windows-1252.
  write(name, "a\r\nb\nc\rd\xC3\xA4\xE2\x82\xAC\n\xE4\n");
  TFileSS text(name, eFileText, false, false, 1);
  ASSERT_TRUE(text.open());
  QStringList lines;
  while (!text.Ende()) lines << text.GetLn(-1, true);
  EXPECT_EQ(lines, QStringList({u"a"_s, u"b"_s, u"c"_s, u"dä€"_s, u"ä"_s}));
  EXPECT_FALSE(text.SetLn(u"x"_s, -1, false));  // opened for reading
  EXPECT_TRUE(text.reset());
  EXPECT_EQ(text.GetLn(-1, false), u"a"_s);
}

TEST_F(FileSSTest, RecordFilesCountRecordsAndReadOnlyFilesBytes) {
  const QString name = path(u"records.dat"_s);
  const char records[] = "AAAABBBBCCCC";
  {
    TFileSS file(name, eFileFile, true, false, 4);
    // Counts and positions are in records of 4 bytes here, so 3 means the 12 letters without the
    // closing zero of the array.
    EXPECT_TRUE(file.SetBuf(records, 3));  // opens the file first
    EXPECT_TRUE(file.Ende());
    // Record 1 starts at byte 4, so the two records read next are BBBB and CCCC. The ninth byte of
    // buf stays zero and ends the string.
    ASSERT_TRUE(file.seek(1));
    char buf[9] = {};
    std::int64_t nread = 0;
    EXPECT_TRUE(file.GetBuf(buf, 2, nread));
    EXPECT_EQ(nread, 2);
    EXPECT_EQ(QByteArray(buf), QByteArray("BBBBCCCC"));
    EXPECT_FALSE(file.GetBuf(buf, 1, nread));
    EXPECT_EQ(nread, 0);
  }
  EXPECT_EQ(read(name), QByteArray(records));

  TFileSS missing(path(u"fehlt.dat"_s), eFileFile, false, false, 4);
  EXPECT_FALSE(missing.open());
  EXPECT_FALSE(missing.Exists());  // a failed open creates nothing

  TFileSS readOnly(name, eFileFile, false, true, 4);
  char buf[8] = {};
  std::int64_t nread = 0;
  EXPECT_FALSE(readOnly.SetBuf("XXXX", 1));
  // Opened read-only, the same file counts in bytes despite the record size of 4: this reads 5
  // bytes, not 5 records.
  EXPECT_TRUE(readOnly.GetBuf(buf, 5, nread));  // bytes
  EXPECT_EQ(nread, 5);
  EXPECT_TRUE(readOnly.seek(10));
  // From byte 10 of 12 just 2 bytes remain; a short read still returns true, so callers must look
  // at nread.
  EXPECT_TRUE(readOnly.GetBuf(buf, 5, nread));
  EXPECT_EQ(nread, 2);
  EXPECT_TRUE(readOnly.Ende());
  EXPECT_EQ(read(name), QByteArray(records));
}

TEST_F(FileSSTest, StreamsEndAtTheirSize) {
  const QString name = path(u"stream.bin"_s);
  TFileSS stream(name, eFileStream, true, false, 1);
  ASSERT_TRUE(stream.SetBuf("0123456789", 10));
  EXPECT_TRUE(stream.seek(9));
  EXPECT_FALSE(stream.Ende());
  char c = 0;
  EXPECT_TRUE(stream.GetBuf(&c, 1));
  EXPECT_EQ(c, '9');
  // The end is reached as soon as the position equals the size, without a failed read first.
  EXPECT_TRUE(stream.Ende());
  EXPECT_TRUE(stream.reset());
  EXPECT_FALSE(stream.Ende());
  stream.close(true);

  TFileSS writeOnly(path(u"fehlt.bin"_s), eFileStream, false, false, 1);
  EXPECT_FALSE(writeOnly.open());
  EXPECT_FALSE(writeOnly.Exists());
  // Without the create flag an existing stream is opened in place and not truncated, so two new
  // bytes leave the other eight standing.
  TFileSS overwrite(name, eFileStream, false, false, 1);
  ASSERT_TRUE(overwrite.SetBuf("ab", 2));  // from the start, the rest stays
  overwrite.close(true);
  EXPECT_EQ(read(name), QByteArray("ab23456789"));
}

TEST_F(FileSSTest, RenamingMovingAndDeleting) {
  const QString a = path(u"a.txt"_s), b = path(u"b.txt"_s);
  write(a, "A");
  write(b, "B");
  TFileSS file(a, eFileText, false, false, 1);
  EXPECT_TRUE(file.renameTo(a));
  EXPECT_FALSE(file.renameTo(QString()));
  // The target is another spelling of the file's own path. Were it taken for a different file,
  // clearing the target before the move would destroy the source.
  EXPECT_TRUE(file.renameTo(QDir(folder.path()).filePath(u"./a.txt"_s)));  // the same file
  EXPECT_EQ(read(a), QByteArray("A"));
  EXPECT_TRUE(file.renameTo(b));  // replaces b
  EXPECT_EQ(file.GetFileName(), b);
  EXPECT_EQ(read(b), QByteArray("A"));
  EXPECT_FALSE(QFile::exists(a));

  write(a, "old");
  ASSERT_TRUE(file.open());
  // For a text file closeAs moves the file: its contents replace a, and nothing is left under b,
  // the name the object still carries. Hence Exists, size and Delete below find no file.
  EXPECT_TRUE(file.closeAs(a));  // replaces a; the object keeps its name
  EXPECT_EQ(read(a), QByteArray("A"));
  EXPECT_EQ(file.GetFileName(), b);
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(file.size(), 0);
  EXPECT_FALSE(file.closeAs(a));  // not open
  EXPECT_FALSE(file.Delete());

  TFileSS list(a, eFileListe, false, true, 1);
  ASSERT_TRUE(list.open());
  // A list instead writes its lines to the target, with the missing line end added, and its own
  // file stays until Delete removes it.
  EXPECT_TRUE(list.closeAs(b));  // saved there even when read-only
  EXPECT_EQ(read(b), QByteArray("A\r\n"));
  EXPECT_TRUE(list.Delete());
  EXPECT_FALSE(QFile::exists(a));
}

TEST_F(FileSSTest, AFailedCloseAsKeepsTheTarget) {
  const QString a = path(u"a.txt"_s), b = path(u"b.txt"_s);
  write(a, "A");
  write(b, "B");
  TFileSS file(a, eFileText, false, false, 1);
  ASSERT_TRUE(file.open());
  // POSIX systems let an open file be unlinked. The move then has no source, and b must not have
  // been removed before that shows.
  QFile::remove(a);  // the open file vanishes underneath
  EXPECT_FALSE(file.closeAs(b));
  EXPECT_EQ(read(b), QByteArray("B"));
}

TEST_F(FileSSTest, FileDatesInThePackedForm) {
  TFileSS missing(path(u"fehlt"_s), eFileFile, false, false, 1);
  EXPECT_EQ(missing.getFileDate(), -1);
  EXPECT_EQ(missing.getFileDateDT(), 0);

  const QString name = path(u"datum.txt"_s);
  write(name, "x");
  TFileSS file(name, eFileText, false, false, 1);
  // 5 March 2024, 14:05:08
  const std::int32_t packed =
      std::int32_t((44u << 25) | (3u << 21) | (5u << 16) | (14u << 11) | (5u << 5) | 4u);
  // The DOS layout holds the year since 1980, month, day, hour, minute and half the seconds: 44
  // gives 2024, and 4 gives 8 seconds.
  file.setFileDate(packed);
  EXPECT_EQ(file.getFileDate(), packed);
  EXPECT_EQ(oDates->DateTimeToDate(file.getFileDateDT()), oDates->DMYtoDate(5, 3, 2024));
  EXPECT_EQ(oDates->DateTimeToTime(file.getFileDateDT()), oDates->HMStoTime(14, 5, 8));

  // 2043 is the last year that keeps the packed value positive in 32 bits, as 63 shifted by 25 is
  // still below 2^31. Halving turns 59 seconds into 29, which reads back as 58.
  file.setFileDateDT(
      oDates->DateUndTimeToDateTime(oDates->DMYtoDate(31, 12, 2043), oDates->HMStoTime(23, 59, 59)));
  EXPECT_EQ(file.getFileDateDT(),
            oDates->DateUndTimeToDateTime(oDates->DMYtoDate(31, 12, 2043), oDates->HMStoTime(23, 59, 58)));
}

}  // namespace
}  // namespace qy::test
