// The file service: name helpers, files, folders, copies and moves that
// never lose an existing target, the guard on deleting folder trees, the
// dialogs through a scripted chooser, and copying with progress.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/file_service/filebaseoop.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "platform/widgets/basic_types.h"
#include "tests/fixtures/platform/qt_print.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/fixtures/test_support.h"

using namespace Qt::StringLiterals;

namespace {

class FileService : public ::testing::Test {
 protected:
  // Joins without a separator, so it relies on the folder's path ending in a slash.
  QString data(const QString& name) const { return folder.path() + name; }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this helper; the test itself runs on and is marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QStringList errors() const {
    QStringList texts;
    // Questions are left out, and the list covers everything since the test began, so a comparison
    // sees earlier errors too.
    for (const qy::MessageRequest& m : presenter.messages)
      if (m.kind == qy::MessageRequest::Kind::Error) texts << m.text;
    return texts;
  }

  qy::services::ServicesScope scope{&qy::foundationLayer, &qy::foundationWindowsLayer};
  qy::test::TempDataFolder folder;
  qy::test::RecordingPresenter presenter;
  qy::test::ScriptedChooser chooser;
};

TEST_F(FileService, NameHelpers) {
  TFileBaseSS& f = *oFileBaseSS;
  // Both kinds of slash and drive letters are understood on every platform. A path keeps its slash
  // only where it is the root: "/log.txt" gives "/", "/data/log.txt" gives "/data". Extensions are
  // cut to three letters, so jpeg becomes jpe, and a dot in a folder name starts no extension.
  const struct {
    QString got, expected;
  } cases[] = {
      {f.AddBackSlash("C:"), "C:"},
      {f.AddBackSlash("/data"), "/data/"},
      {f.AddBackSlash("/data/"), "/data/"},
      {f.AddBackSlash(""), ""},
      {f.JustPathname("/data/log.txt"), "/data"},
      {f.JustPathname("/log.txt"), "/"},
      {f.JustPathname("C:\\data\\log.txt"), "C:\\data"},
      {f.JustPathname("C:\\log.txt"), "C:\\"},
      {f.JustPathname("C:log.txt"), "C:"},
      {f.JustPathname("log.txt"), ""},
      {f.JustExtension("bild.jpeg"), "jpe"},
      {f.JustExtension("/a.b/datei"), ""},
      {f.JustExtension("C:\\a.b\\datei"), ""},
      {f.changeextension("log.txt", ".bak"), "log.bak"},
      {f.changeextension("log", ".bak"), "log.bak"},
      {f.changeextension("/a.b/log", ".bak"), "/a.b/log.bak"},
      {f.GetNurDateiname("/x/log.txt"), "log"},
      {f.GetNurDateiname("C:\\x\\log.txt"), "log"},
      {f.ExtractFileName("/x/y/log.txt"), "log.txt"},
      {f.ExtractFilePath("/x/y/log.txt"), "/x/y/"},
      {f.ExtractFileDir("/x/y/log.txt"), "/x/y"},
      {f.ExtractFileDir("/log.txt"), "/"},
      {f.ExtractFileDir("C:\\log.txt"), "C:\\"},
      {f.ExtractFilePathOhneLW("C:\\x\\log.txt"), "\\x\\"},
      {f.ExtractFileName("zeit:12.txt"), "zeit:12.txt"},  // a colon inside a name is no drive
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  // The test is whether a path starts at a root, not whether it is one: "/x" counts, the relative
  // "data/x" does not.
  for (auto [path, rooted] : {std::pair{u"\\\\server\\share", true}, {u"/x", true}, {u"C:\\x", true},
                              {u"data/x", false}})
    EXPECT_EQ(f.IstRootDir(QString::fromUtf16(path)), rooted) << QString::fromUtf16(path).toStdString();
}

TEST_F(FileService, FilesEraseRenameSizeAndDates) {
  TFileBaseSS& f = *oFileBaseSS;
  // Erasing a file that is not there succeeds, since the wanted state already holds.
  EXPECT_TRUE(f.EraseDat(data("fehlt.dat")));
  write(data("a.dat"), "12345");
  EXPECT_TRUE(f.fileexists(data("a.dat")));
  EXPECT_FALSE(f.fileexists(folder.path()));
  EXPECT_TRUE(f.directoryexists(folder.path()));
  EXPECT_EQ(f.SizeDat(data("a.dat")), 5);
  // A missing file has size 0, so the size alone does not show whether a file exists.
  EXPECT_EQ(f.SizeDat(data("fehlt.dat")), 0);

  const QDateTime stamp(QDate(2023, 6, 24), QTime(14, 30, 10));
  QFile file(data("a.dat"));
  // Qt can set a file's time only while the file is open.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(stamp, QFileDevice::FileModificationTime);
  file.close();
  EXPECT_EQ(f.FileDatum(data("a.dat")), oDates->DMYtoDate(24, 6, 2023));
  EXPECT_EQ(f.FileAge(data("a.dat")), "24.06.2023 14:30:10");
  EXPECT_EQ(f.FileAge(data("fehlt.dat")), "");

  // Copying replaces the target and keeps the file date.
  write(data("b.dat"), "alt");
  EXPECT_TRUE(f.CopyFile(data("a.dat"), data("b.dat")));
  EXPECT_EQ(read(data("b.dat")), "12345");
  // b.dat was written a moment ago, so only a date carried over from a.dat can match the stamp of
  // 2023.
  EXPECT_EQ(QFileInfo(data("b.dat")).lastModified(), stamp);

  // b.dat still exists here: a rename replaces its target without a question.
  EXPECT_TRUE(f.RenameDat(data("a.dat"), data("b.dat")));
  EXPECT_FALSE(f.fileexists(data("a.dat")));
  EXPECT_TRUE(f.EraseDat(data("b.dat")));
  EXPECT_FALSE(f.fileexists(data("b.dat")));
}

TEST_F(FileService, FailedMovesAndCopiesKeepTheTarget) {
  TFileBaseSS& f = *oFileBaseSS;
  write(data("ziel.dat"), "wertvoll");
  QDir().mkdir(data("ordner"));
  const struct {
    const char* what;
    // The calls are wrapped so that each runs inside the loop and the target is read straight
    // after it. Those with an overwrite argument pass 0, so they fail because of the source and
    // not because a question was answered with no.
    std::function<bool()> op;
  } failing[] = {
      {"rename from a missing file", [&] { return f.RenameDat(data("fehlt.dat"), data("ziel.dat")); }},
      {"rename a folder onto a file", [&] { return f.RenameDat(data("ordner"), data("ziel.dat")); }},
      {"move a missing file", [&] { return f.MoveFileXP(data("fehlt.dat"), data("ziel.dat"), "", 0, nullptr); }},
      {"copy a missing file", [&] { return f.CopyFile(data("fehlt.dat"), data("ziel.dat")); }},
      {"copy a folder", [&] { return f.CopyFileXP(data("ordner"), data("ziel.dat"), "", 0, nullptr); }},
  };
  for (const auto& c : failing) {
    EXPECT_FALSE(c.op()) << c.what;
    EXPECT_EQ(read(data("ziel.dat")), "wertvoll") << c.what;
  }
  // No temporary files stay behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ziel.dat"});
}

TEST_F(FileService, MovesAndCopiesAskBeforeReplacingUnlessOverwriteIsZero) {
  TFileBaseSS& f = *oFileBaseSS;
  write(data("neu.dat"), "neu");
  write(data("ziel.dat"), "alt");
  // With overwrite 1 and an existing target the service asks first. No answer is scripted, so the
  // question counts as refused, and both files stay.
  EXPECT_FALSE(f.MoveFileXP(data("neu.dat"), data("ziel.dat"), "Sichere alte Datei", 1, nullptr));  // "Nein"
  EXPECT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(read(data("ziel.dat")), "alt");

  EXPECT_TRUE(f.MoveFileXP(data("neu.dat"), data("ziel.dat"), "Sichere alte Datei", 0, nullptr));
  // The count still stands at the one message of the refused move.
  EXPECT_EQ(presenter.messages.size(), 1);  // no question
  EXPECT_EQ(read(data("ziel.dat")), "neu");
  EXPECT_FALSE(f.fileexists(data("neu.dat")));

  // A folder as target takes the file under its own name.
  QDir().mkdir(data("QYOLD"));
  // The answer has to be scripted before the call, because the question is asked and answered
  // inside it.
  presenter.scriptResult(mrYes);
  EXPECT_TRUE(f.CopyFileXP(data("ziel.dat"), data("QYOLD"), "", 1, nullptr));
  EXPECT_EQ(read(data("QYOLD/ziel.dat")), "neu");
}

TEST_F(FileService, FolderCopiesAndMoves) {
  TFileBaseSS& f = *oFileBaseSS;
  QDir().mkpath(data("quelle/unter"));
  write(data("quelle/a.dat"), "a");
  write(data("quelle/unter/b.dat"), "b");

  // The third argument decides about subfolders: with false only a.dat arrives and "unter" is not
  // even created.
  EXPECT_TRUE(f.CopyDirXP(data("quelle"), data("nur"), false, 0, nullptr));
  EXPECT_EQ(QDir(data("nur")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a.dat"});
  EXPECT_TRUE(f.CopyDirXP(data("quelle"), data("ganz"), true, 0, nullptr));
  EXPECT_EQ(read(data("ganz/unter/b.dat")), "b");

  // The older file in the target makes the merge visible: the move has to replace it and still
  // remove the whole source tree.
  write(data("ganz/a.dat"), "alt");
  EXPECT_TRUE(f.MoveDirXP(data("quelle"), data("ganz"), true, 0, nullptr));  // merges, replacing
  EXPECT_EQ(read(data("ganz/a.dat")), "a");
  EXPECT_FALSE(f.directoryexists(data("quelle")));

  EXPECT_TRUE(f.RenameDirXP(data("ganz"), data("umbenannt")));
  // Unlike a move, a folder rename does not merge: an existing target makes it fail, and the
  // target keeps its contents.
  EXPECT_FALSE(f.RenameDirXP(data("nur"), data("umbenannt")));  // the target exists
  EXPECT_EQ(read(data("umbenannt/unter/b.dat")), "b");
}

TEST_F(FileService, FolderTreesAreDeletedOnlyInsideTheDataFolderOrAChosenFolder) {
  TFileBaseSS& f = *oFileBaseSS;
  QDir().mkpath(data("alt/tief"));
  write(data("alt/tief/x.dat"), "x");
  QTemporaryDir outside;
  QDir().mkpath(outside.filePath("sub"));
  write(outside.filePath("sub/y.dat"), "y");
  // The path is cleaned first because QFileInfo would take a closing slash for the end of the
  // folder part and return the data folder itself instead of its parent.
  const QString dataParent = QFileInfo(QDir::cleanPath(folder.path())).path();

  // The root, the home folder and the parent folder are real places on the machine that runs the
  // test, so the refusal has to come before anything is deleted. The outside folder is in the list
  // because nobody has chosen it yet; this loop must stay ahead of the SelectDirectory calls
  // below.
  for (const QString& refused : {QString(), QStringLiteral("/"), QDir::homePath(), folder.path(), dataParent,
                                 outside.path()}) {
    EXPECT_FALSE(f.LoescheVerzeichnis(refused, true)) << qPrintable(refused);
    // With true no question is asked, so a false result comes from the guard and not from an
    // unanswered question.
    EXPECT_FALSE(f.DelDirXP(refused, true, nullptr)) << qPrintable(refused);
  }
  EXPECT_TRUE(QFile::exists(outside.filePath("sub/y.dat")));
  EXPECT_TRUE(QFile::exists(data("alt/tief/x.dat")));

  // A link inside the data folder to a folder outside counts as outside.
  ASSERT_TRUE(QFile::link(outside.path(), data("verweis")));
  // The guard has to judge where the link leads, not where it lies; going by the name, this would
  // be a folder inside the data folder.
  EXPECT_FALSE(f.LoescheVerzeichnis(data("verweis"), true));

  EXPECT_TRUE(f.LoescheVerzeichnis(data("alt"), true));
  EXPECT_FALSE(f.directoryexists(data("alt")));

  // The operator chose the outside folder: it may go, the folders that hold
  // the data folder still may not.
  chooser.answer = outside.path();
  QString dir;
  // The choice itself is what counts: it permits deleting in that folder from now on. The returned
  // name is not used.
  ASSERT_TRUE(f.SelectDirectory("", dir));
  chooser.answer = dataParent;
  ASSERT_TRUE(f.SelectDirectory("", dir));
  // Even a chosen folder is refused when the data folder lies inside it, as deleting it would take
  // the databases along.
  EXPECT_FALSE(f.DelDirXP(dataParent, true, nullptr));
  presenter.scriptResult(mrYes);
  // The permission covers folders below the chosen one, and with false the operator is asked
  // before the tree goes.
  EXPECT_TRUE(f.DelDirXP(outside.filePath("sub"), false, nullptr));  // asked first
  EXPECT_FALSE(QFile::exists(outside.filePath("sub")));
}

TEST_F(FileService, FolderErrorsReachTheOperator) {
  TFileBaseSS& f = *oFileBaseSS;
  // A plain file in the place of a folder makes every path through it impossible to create.
  write(data("datei"), "");
  EXPECT_FALSE(f.MkDir(data("datei/neu")));
  EXPECT_TRUE(f.MkDir(data("neu")));
  EXPECT_TRUE(f.MkDir(data("neu")));  // exists already
  // An empty name fails silently: the list of errors below holds no entry for it.
  EXPECT_FALSE(f.MkDir(""));
  // ForceDirectories returns nothing that is checked here; its failure shows in the message.
  f.ForceDirectories(data("datei/a/b/"));
  EXPECT_EQ(errors(), (QStringList{"Fehler beim Erstellen des Ordners\r" + data("datei/neu"),
                                   "Verzeichnis konnte nicht erstellt werden.\r\n" + data("datei/a/b/")}));

  f.ForceDirectories(data("x/y/z/"));
  EXPECT_TRUE(f.directoryexists(data("x/y/z")));
  EXPECT_TRUE(f.CreateDir(data("x")));
  EXPECT_FALSE(f.RemoveDir(data("x")));  // not empty

  // The working folder belongs to the whole process, so it is noted here and put back by the last
  // call, before the temporary folder goes away.
  const QString before = f.GetDir();
  // True creates the missing folder before changing into it; with false, as below, a missing
  // folder is a failure.
  EXPECT_TRUE(f.ChDir(data("dort"), true));
  // Both sides are resolved because the temporary folder may be reached through a link, while the
  // system reports the real path.
  EXPECT_EQ(QFileInfo(f.GetDir()).canonicalFilePath(), QFileInfo(data("dort")).canonicalFilePath());
  EXPECT_FALSE(f.ChDir(data("nirgends"), false));
  EXPECT_TRUE(f.ChDir(before, false));
}

TEST_F(FileService, DirectorySearchCountsAndDeletingByExtension) {
  TFileBaseSS& f = *oFileBaseSS;
  for (const QString& name : {u"b.JPG"_s, u"a.jpeg"_s, u"c.png"_s, u"d.txt"_s, u"ohne"_s}) write(data(name), "12");
  QDir().mkdir(data("unter"));
  write(data("unter/e.dat"), "123");

  TSearchRec rec;
  QStringList found;
  // FindFirst and FindNext return 0 for a hit and anything else at the end. The mask ignores case,
  // so b.JPG is found by *.jp*.
  for (int r = f.FindFirst(data("*.jp*"), faAnyFile, rec); r == 0; r = f.FindNext(rec)) found << rec.Name;
  f.FindClose(rec);
  EXPECT_EQ(found, (QStringList{"a.jpeg", "b.JPG"}));
  EXPECT_NE(f.FindFirst(data("*.xyz"), faAnyFile, rec), 0);

  // Extensions count by their first three letters: "jpe" lies in "*.jpeg".
  EXPECT_EQ(f.AnzDateienImOrdner(folder.path(), "*.jpeg;*.jpg;*.png"), 3);
  EXPECT_EQ(f.AnzDateienImOrdner(folder.path(), "*.jpg"), 1);
  // Positions count from 1 over the matching files in name order: a.jpeg, b.JPG, c.png. A position
  // past the last gives an empty name.
  EXPECT_EQ(f.DateiImOrdner(folder.path(), 2, "*.jpeg;*.jpg;*.png"), "b.JPG");
  EXPECT_EQ(f.DateiImOrdner(folder.path(), 4, "*.jpeg;*.jpg;*.png"), "");
  // Five files of 2 bytes and the 3 bytes of the one in the subfolder make 13, so subfolders are
  // included.
  EXPECT_EQ(f.OrdnerGroesse(folder.path()), 5 * 2 + 3);

  // Deleting by extension; then the saved copy takes the data file's place.
  write(data("log.DAT"), "alt");
  write(data("log.IX"), "i");
  write(data("log.SAV"), "gerettet");
  // One call does two things: it deletes the files with the given extension, then puts log.SAV in
  // the place of log.DAT, whose old contents are lost.
  f.LoescheDateien(folder.path(), ".IX", nullptr, nullptr);
  EXPECT_FALSE(f.fileexists(data("log.IX")));
  EXPECT_EQ(read(data("log.DAT")), "gerettet");
  EXPECT_FALSE(f.fileexists(data("log.SAV")));
}

TEST_F(FileService, Dialogs) {
  TFileBaseSS& f = *oFileBaseSS;
  // The proposed folder does not exist, so the dialog has to start somewhere else.
  QString dir = data("fehlt");
  chooser.answer = folder.path();
  const QString before = f.GetDir();
  EXPECT_TRUE(f.SelectDirectory("Datenordner", dir));
  EXPECT_EQ(dir, folder.path());
  EXPECT_EQ(chooser.folderRequests.last(), (QStringList{"Ordner wählen:", QDir::homePath()}));  // not the missing one
  // Choosing a folder must not move the working folder of the process.
  EXPECT_EQ(f.GetDir(), before);

  // Open: the name, its folder and bare name; a name without the test name
  // is no result.
  chooser.answer = data("import.adi");
  QString nurDir, nurName;
  EXPECT_EQ(f.HoleDateinameDlg("Importdatei", folder.path(), "ADIF-Dateien (*.adi)|*.adi", "", nurDir, nurName),
            data("import.adi"));
  EXPECT_EQ(nurDir, QDir::cleanPath(folder.path()));
  EXPECT_EQ(nurName, "import.adi");
  EXPECT_EQ(chooser.fileRequests.last().title, "Importdatei");
  EXPECT_TRUE(chooser.fileRequests.last().open);
  // The scripted answer is still import.adi, which lacks "master": the name is dropped, the
  // outputs are cleared and the operator gets a message.
  EXPECT_EQ(f.HoleDateinameDlg("", "", "", "master", nurDir, nurName), "");
  EXPECT_EQ(nurName, "");
  EXPECT_EQ(errors(), QStringList{"Datei nicht gefunden: master"});
  // An empty answer stands for a cancelled dialog, which gives an empty name.
  chooser.answer.clear();
  EXPECT_EQ(f.HoleDateinameDlg("", "", "", "", nurDir, nurName), "");

  // Save: the extension is added when missing; a missing start folder is dropped.
  chooser.answer = data("bericht");
  EXPECT_EQ(f.SaveDateinameDlg("", data("fehlt"), "vorschlag.cbr", "Cabrillo|*.cbr", "cbr"), data("bericht.cbr"));
  EXPECT_EQ(chooser.fileRequests.last().fileName, "vorschlag.cbr");
  EXPECT_FALSE(chooser.fileRequests.last().open);
  // The extension is compared without regard to case, so .CBR does not get a second .cbr.
  chooser.answer = data("bericht.CBR");
  EXPECT_EQ(f.SaveDateinameDlg("", "", "", "", "cbr"), data("bericht.CBR"));

  // Pairs of text and patterns separated by bars become Qt's form, joined by ;; with the patterns
  // in brackets and blanks between them. The closing bar adds no empty filter.
  EXPECT_EQ(qy::toolkitFileFilter("alle Dateien (*.adi,*.cbr)|*.adi;*.cbr|EDI-Dateien (*.edi)|*.edi|"),
            "alle Dateien (*.adi,*.cbr) (*.adi *.cbr);;EDI-Dateien (*.edi) (*.edi)");
}

// The dialogs open in the operator's folders: the one asked for, the last
// one chosen in, or home; never in the data folder, which holds the
// databases, nor by a proposed name in it.
TEST_F(FileService, DialogsStartInTheOperatorsFolders) {
  TFileBaseSS& f = *oFileBaseSS;
  const QTemporaryDir asked, chosen;
  const QString home = QDir::homePath();
  // Opens a dialog that is cancelled at once, so asking where it would start does not change the
  // remembered folder.
  const auto openIn = [&](const QString& start) {
    QString name;
    chooser.answer.clear();
    f.OpenSaveFileDialog(nullptr, "", "", start, "", name, true);
    return chooser.fileRequests.last().initialDir;
  };
  const auto folderDialogIn = [&](const QString& start) {
    QString dir = start;
    chooser.answer.clear();
    f.AdvSelectDirectory("", "", dir, false, false, true);
    // A recorded folder request holds the title and then the start folder, so index 1 is the
    // folder.
    return chooser.folderRequests.last().value(1);
  };
  const QString dataWithoutSlash = QDir::cleanPath(folder.path());
  const struct {
    const char* what;
    QString start;
    // The first column holds while nothing has been chosen, the second after a choice outside the
    // data folder. A usable folder asked for wins in both; the remembered one only replaces home.
    QString beforeAChoice, afterAChoice;
  } cases[] = {
      {"a folder of the operator's", asked.path(), asked.path(), asked.path()},
      {"none", "", home, chosen.path()},
      {"a missing one", data("fehlt"), home, chosen.path()},
      {"the data folder", folder.path(), home, chosen.path()},
      {"the data folder spelt otherwise", dataWithoutSlash + "/../" + QFileInfo(dataWithoutSlash).fileName(), home,
       chosen.path()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(openIn(c.start), c.beforeAChoice) << c.what;
    EXPECT_EQ(folderDialogIn(c.start), c.beforeAChoice) << c.what;
  }
  // A choice in the data folder is not the operator's folder; one outside
  // it is, for every dialog after it.
  chooser.answer = data("log.adi");
  QString name;
  ASSERT_TRUE(f.OpenSaveFileDialog(nullptr, "", "", "", "", name, true));
  EXPECT_EQ(openIn(""), home);
  chooser.answer = chosen.filePath("import.adi");
  ASSERT_TRUE(f.OpenSaveFileDialog(nullptr, "", "", "", "", name, true));
  // The whole table runs again, in both kinds of dialog, though the choice was made in a file
  // dialog only: they share the remembered folder.
  for (const auto& c : cases) {
    EXPECT_EQ(openIn(c.start), c.afterAChoice) << c.what;
    EXPECT_EQ(folderDialogIn(c.start), c.afterAChoice) << c.what;
  }

  // A name proposed in the data folder is proposed alone, in the start
  // folder; one elsewhere keeps its folder.
  chooser.answer.clear();
  EXPECT_EQ(f.SaveDateinameDlg("", folder.path(), "notiz.TXT", "", ""), "");
  EXPECT_EQ(chooser.fileRequests.last().fileName, "notiz.TXT");
  EXPECT_EQ(chooser.fileRequests.last().initialDir, chosen.path());
  EXPECT_EQ(f.SaveDateinameDlg("", asked.path(), "notiz.TXT", "", ""), "");
  // Here the folder travels with the proposed name, while in the data folder the bare name went
  // with a separate start folder.
  EXPECT_EQ(chooser.fileRequests.last().fileName, asked.path() + "/notiz.TXT");

  // The print dialog's "..." beside its output file asks the file service
  // the same way; a file the program holds open is refused in its words.
  const qy::ProgramChoosers& toolkit = qy::Hook<qy::ProgramChoosers>::get();
  chooser.answer = asked.filePath("log.pdf");
  EXPECT_EQ(toolkit.fileToWrite("In Datei drucken ...", folder.path(), "print.pdf"), asked.filePath("log.pdf"));
  EXPECT_EQ(chooser.fileRequests.last().initialDir, chosen.path());
  EXPECT_EQ(chooser.fileRequests.last().fileName, "print.pdf");
  EXPECT_EQ(chooser.fileRequests.last().title, "In Datei drucken ...");
  EXPECT_FALSE(chooser.fileRequests.last().open);
  toolkit.refuseHeldOpen(data("usercontest.db"));
  // This is the first error of the test, hence index 0; the cancelled dialogs above reported none.
  EXPECT_EQ(errors().value(0), "Das Programm hält die Datei " + data("usercontest.db") +
                                   " geöffnet: sie kann hier nicht gewählt werden.");
}

TEST_F(FileService, CopyWithProgress) {
  TFileBaseSS& f = *oFileBaseSS;
  write(data("gross.dat"), QByteArray(100000, 'x'));
  QStringList phases;
  // Starting at -1 shows that progress was reported at all, since the callback overwrites it on
  // each report.
  int last = -1;
  EXPECT_TRUE(f.Kopiere(data("gross.dat"), data("kopie.dat"), "gross.dat",
                        [&](enumKopieFortschritt mode, std::int32_t akt, std::int32_t, const QString& text,
                            std::int32_t, std::int32_t, const QString&, bool&) {
                          if (mode == eKopieFProgress)
                            last = akt;
                          else
                            phases << QString::number(mode) + ":" + text;
                        }));
  EXPECT_EQ(phases, (QStringList{"0:" + data("gross.dat"), "0:gross.dat", "2:"}));
  EXPECT_EQ(last, 27);
  EXPECT_EQ(read(data("kopie.dat")).size(), 100000);

  write(data("leer.dat"), "");
  // An empty source is refused with the message for a file that cannot be opened, although it
  // exists.
  EXPECT_FALSE(f.Kopiere(data("leer.dat"), data("kopie.dat"), "", nullptr));
  EXPECT_EQ(errors(), QStringList{"Fehler beim Öffnen von\r" + data("leer.dat")});
}

TEST_F(FileService, OpeningHandsOnlyFilesAndWebAddresses) {
  qy::test::RecordingOpener desktop;
  write(data("liste.txt"), "x");
  EXPECT_TRUE(oFileBaseSS->MimeAusfuehren(data("liste.txt")));
  EXPECT_TRUE(oFileBaseSS->MimeAusfuehren("https://example.org/regeln"));
  EXPECT_FALSE(oFileBaseSS->MimeAusfuehren(data("fehlt.txt")));
  EXPECT_FALSE(oFileBaseSS->MimeAusfuehren("javascript:alert(1)"));
  // The desktop gets a local file as a file URL and a web address as it stands; the missing file
  // and the script address never reach it.
  EXPECT_EQ(desktop.opened, (QStringList{QUrl::fromLocalFile(data("liste.txt")).toString(), "https://example.org/regeln"}));
}

}  // namespace
