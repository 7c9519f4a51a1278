/*
 * Follows a contest note from file name to editor: the file gets a stamp line on top, the editor
 * opens it, and the window the editor reports goes back into the header. Editor and messages are
 * recorded by the fixture, so the tests can inspect what would have been shown. The later tests
 * cover the helpers below this, which keep note paths inside the data folder and read text files
 * up to a byte limit.
 */
#include <QDir>

#include "contest/notes/note_file.h"
#include "contest/notes/show_note.h"
#include "contest/notes/text_file_lines.h"
#include "foundation/text/cp1252.h"
#include "tests/contest/contest_services_fixture.h"

namespace qy::test {
namespace {

using ContestNoteTest = ContestServicesTest;

// Date and time, then the call in a field of ten columns, a blank and "> ".
const QString kStamp = QStringLiteral("10.05.2026 23:59 DL1ABC     > ");

TEST_F(ContestNoteTest, MissingNoteFileIsCreatedWithTheStampAndOpened) {
  TContestKopf kopf{};
  // The edges are inclusive, so the header must receive 499 - 100 + 1 = 400 as width and 349 - 50
  // + 1 = 300 as height.
  editor.editorRect = WindowRect{100, 50, 499, 349};
  showContestNote(QStringLiteral("Fieldday.TXT"), kopf, QStringLiteral("DL1ABC"));

  EXPECT_EQ(readFile("Fieldday.TXT"), cp1252::encode(kStamp) + "\r\n");
  ASSERT_EQ(editor.calls.size(), 1);
  const auto& call = editor.calls[0];
  EXPECT_EQ(call.caption, QStringLiteral("Notiz"));
  EXPECT_EQ(call.text, kStamp);
  EXPECT_EQ(call.Dateiname, data.path() + QStringLiteral("Fieldday.TXT"));
  EXPECT_TRUE(call.MitSpeichern && call.MitDrucken);
  EXPECT_FALSE(call.MitEMail);
  EXPECT_TRUE(call.hatPosition);
  // A header without a stored size hands over 0 here, not left + width - 1, which would be -1.
  EXPECT_EQ(call.position.right, 0);
  EXPECT_EQ(call.position.bottom, 0);
  EXPECT_EQ(std::tuple(int(kopf.notizleft), int(kopf.notiztop), int(kopf.notizwidth), int(kopf.notizheight)),
            std::tuple(100, 50, 400, 300));
}

TEST_F(ContestNoteTest, StampGoesOnTopAndTheRestStaysInItsEncoding) {
  // One file holds ä as a single cp1252 byte, the other starts with a UTF-8 mark and holds ä as
  // two bytes.
  writeFile("ansi.TXT", "alte Zeile \xe4\r\nzweite\r\n");
  writeFile("utf8.TXT", "\xef\xbb\xbf" "alt \xc3\xa4\r\n");
  TContestKopf kopf{};
  showContestNote(QStringLiteral("ansi.TXT"), kopf, QStringLiteral("OE/DL1ABC/PORTABLE"));
  showContestNote(QStringLiteral("utf8.TXT"), kopf, QString());

  // The call is cut to its first ten characters, "OE/DL1ABC/". In the UTF-8 file the stamp goes
  // behind the mark, which has to stay first, and an empty call leaves its ten columns blank.
  EXPECT_EQ(readFile("ansi.TXT"), "10.05.2026 23:59 OE/DL1ABC/ > \r\nalte Zeile \xe4\r\nzweite\r\n");
  EXPECT_EQ(readFile("utf8.TXT"), "\xef\xbb\xbf" "10.05.2026 23:59            > \r\nalt \xc3\xa4\r\n");
}

TEST_F(ContestNoteTest, StoredWindowPositionIsHandedOverAndKeptWhenTheEditorGivesNone) {
  TContestKopf kopf{};
  kopf.notizleft = 10;
  kopf.notiztop = 20;
  kopf.notizwidth = 300;
  kopf.notizheight = 200;
  showContestNote(QStringLiteral("n.TXT"), kopf, QStringLiteral("DL1ABC"));
  ASSERT_EQ(editor.calls.size(), 1);
  const WindowRect r = editor.calls[0].position;
  // 10 + 300 - 1 = 309 and 20 + 200 - 1 = 219, the reverse of the sum that turns a rectangle into
  // a size.
  EXPECT_EQ(std::tuple(r.left, r.top, r.right, r.bottom), std::tuple(10, 20, 309, 219));
  EXPECT_EQ(std::tuple(int(kopf.notizleft), int(kopf.notiztop), int(kopf.notizwidth), int(kopf.notizheight)),
            std::tuple(10, 20, 300, 200));
}

TEST_F(ContestNoteTest, NoteFileStaysInTheDataFolder) {
  // Only the last part of the name is used, with slash and backslash both taken as separators.
  EXPECT_EQ(noteFilePath(QStringLiteral("../../etc/x.TXT")), data.path() + QStringLiteral("x.TXT"));
  EXPECT_EQ(noteFilePath(QStringLiteral("..\\x.TXT")), data.path() + QStringLiteral("x.TXT"));
}

TEST_F(ContestNoteTest, UnwritableNoteFileIsReportedAndNotOpened) {
  // A folder of the same name makes writing the file fail.
  ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("ordner.TXT")));
  TContestKopf kopf{};
  showContestNote(QStringLiteral("ordner.TXT"), kopf, QStringLiteral("DL1ABC"));
  EXPECT_TRUE(editor.calls.isEmpty());
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].kind, MessageRequest::Kind::Error);
}

TEST_F(ContestNoteTest, ReadingATextFileIsCappedAndDropsControlCharacters) {
  // The first line takes 11 bytes and the second 7, so a limit of 20 leaves two of the hundred x.
  // The literal is split after \x01 because the b would otherwise be read as part of the hex
  // escape.
  writeFile("regeln.rtf", "a\x01" "b\tc\x1b[2J\r\nzwei\x7f\r\n" + QByteArray(100, 'x'));
  QStringList lines;
  ASSERT_TRUE(readTextFileLines(data.path() + QStringLiteral("regeln.rtf"), lines, 20));
  EXPECT_EQ(lines, (QStringList{QStringLiteral("ab\tc[2J"), QStringLiteral("zwei"), QStringLiteral("xx")}));
  // A failed read also empties the list, so lines of the previous file cannot be taken for this
  // one.
  EXPECT_FALSE(readTextFileLines(data.path() + QStringLiteral("fehlt.rtf"), lines));
  EXPECT_TRUE(lines.isEmpty());
}

// A UTF-8 file whose read the cap ends inside a character: its lines are
// UTF-8 still, the cut character left out.
TEST_F(ContestNoteTest, ACapInsideACharacterLeavesTheFileUtf8) {
  // Taken as cp1252, the two bytes of Ö would come out as two characters, so the cut at the end
  // must not change how the whole file is decoded.
  writeFile("qcwa.csv", "\xef\xbb\xbf" "DL1ABC;K\xc3\x96LN\r\nDL2XYZ;M\xc3\xbcNSTER\r\n");
  QStringList lines;
  // The mark, the first line and "DL2XYZ;M" with the first byte of "ü".
  ASSERT_TRUE(readTextFileLines(data.path() + QStringLiteral("qcwa.csv"), lines, 3 + 14 + 9));
  EXPECT_EQ(lines, (QStringList{QStringLiteral("DL1ABC;KÖLN"), QStringLiteral("DL2XYZ;M")}));
}

}  // namespace
}  // namespace qy::test
