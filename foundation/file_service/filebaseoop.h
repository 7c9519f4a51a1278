#pragma once
// The file service (oFileBaseSS): every part of the program that handles
// files on disk goes through it. Existence tests, renaming, deleting and
// sizing files; creating and changing folders with error messages for the
// operator; copying and moving files and folders; the open, save and folder
// dialogs; counting and picking files by extension; and small file-name
// helpers.
//
// Paths use "/"; the name helpers also read "\" as a separator and "X:" as
// a drive, so that paths written by the program's predecessor still split.
//
// Safety:
//  - A copy, move or rename that replaces a file writes a temporary file in
//    the target folder (or renames within one file system) and then renames
//    it over the target, so the old file stays until the new one is
//    complete.
//  - Folder trees are deleted only inside the data folder, or inside a
//    folder the operator chose in a folder dialog of this service; never the
//    root, the home folder, the data folder or a folder holding them.
//  - "Open this" hands only web and mail addresses and existing local files
//    to the desktop.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "foundation/dates/vqdates.h"
#include "foundation/services/ssobject.h"
#include "platform/widgets/standard_dialogs.h"

class TLabel;
class TProgressBar;
class TWinControl;

// The phases a copy reports to its progress callback.
enum enumKopieFortschritt {
  eKopieFInit,
  eKopieFProgress,
  eKopieFEnd,
  eKopieFKonvInit,
  eKopieFKonvProgress,
  eKopieFKonvEnd
};

using PFortschrittKopie =
    std::function<void(enumKopieFortschritt mode, std::int32_t aktuellakt, std::int32_t aktuellges,
                       const QString& aktuelltext, std::int32_t gesamtakt, std::int32_t gesamtges,
                       const QString& gesamttext, bool& abbruchangefordert)>;

// Attributes of directory entries.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// One directory search: FindFirst fills it with the first entry, FindNext
// moves on. Entries come in name order; "." and ".." are left out.
struct TSearchRec {
  QString Name;  // without folder
  std::int64_t Size = 0;
  int Attr = 0;

 private:
  friend class TFileBaseSS;
  QStringList rest_;
  QString folder_;
};

class TFileBaseSS : public Tssobject {
 public:
  // ---- Files
  bool fileexists(const QString& name);
  bool directoryexists(const QString& name);
  // Renames or moves the file, replacing a file of the new name.
  bool RenameDat(const QString& altname, const QString& neuname);
  // True when the file did not exist or was deleted.
  bool EraseDat(const QString& name);
  // Bytes; 0 when the file does not exist.
  std::int64_t SizeDat(const QString& name);
  // Copies, replacing an existing dest; dest keeps the source's file date.
  bool CopyFile(const QString& source, const QString& dest);
  // The last-write date as a day number.
  std::int32_t FileDatum(const QString& dateiname);
  // The last-write date and time as "dd.mm.yyyy hh:mm:ss"; empty when the
  // file's date cannot be read.
  QString FileAge(const QString& dateiname);
  // Opens a local file (or a web or mail address) with the desktop's
  // program for it; false when refused or not opened.
  bool MimeAusfuehren(const QString& Dateiname);
  // Total and free bytes of the volume; Drive 0 is the one of the current
  // folder, drive letters do not exist here (-1).
  std::int64_t DiskSize(std::uint8_t Drive);
  std::int64_t DiskFree(std::uint8_t Drive);
  // The operations here always work fully, as on the Windows NT family.
  bool IsWindowsNT() { return true; }

  // ---- Folders
  QString GetDir();
  // Makes s the current folder; with erstellen a missing folder is created
  // first (error dialog when that fails).
  bool ChDir(const QString& s, bool erstellen);
  // Creates the folder unless it exists; error dialog "Fehler beim
  // Erstellen des Ordners" when it fails.
  bool MkDir(const QString& s);
  // True when the folder exists or could be created; no message.
  bool CreateDir(const QString& s);
  // Creates the folder with all missing parents; error dialog when that fails.
  void ForceDirectories(const QString& Dir);
  // Removes the empty folder.
  bool RemoveDir(const QString& s);
  // Deletes the folder; with rekursiv everything in it (see the safety rule
  // above). False when it was not deleted.
  bool LoescheVerzeichnis(const QString& v, bool rekursiv);
  // Path is a folder and a pattern ("data/*.DAT", case does not matter);
  // normal files always, folders and hidden entries when Attr asks for them.
  // 0 when an entry was found.
  int FindFirst(const QString& Path, int Attr, TSearchRec& F);
  int FindNext(TSearchRec& F);
  void FindClose(TSearchRec& F);
  // Bytes of every file below the folder.
  std::int64_t OrdnerGroesse(const QString& Verzeichnis);
  // Files of the folder whose extension (JustExtension, upper-cased, "."
  // in front) occurs in the upper-cased endungen ("*.jpg;*.png").
  int AnzDateienImOrdner(const QString& ordner, const QString& endungen);
  // The adirbildnr-th such file (from 1), without folder; empty when fewer.
  QString DateiImOrdner(const QString& ordner, int adirbildnr, const QString& endungen);
  // Deletes the files of Verzeichnis ending in Endung, showing each in
  // lgefunden and counting on progress (both may be nullptr); then puts a
  // "*.SAV" file back as the ".DAT" file of its name.
  void LoescheDateien(const QString& Verzeichnis, const QString& Endung, TLabel* lgefunden, TProgressBar* progress);

  // ---- Copying and moving files and folders. overwrite 0 replaces an
  // existing target without asking; any other value asks the operator
  // first. title and whandle (a progress title and its owner) are not used:
  // the operations run without a progress window.
  bool RenameDirXP(const QString& DirFrom, const QString& DirTo);
  bool CopyFileXP(const QString& fromFile, const QString& toFile, const QString& title, std::uint8_t overwrite,
                  TWinControl* whandle);
  bool MoveFileXP(const QString& fromFile, const QString& toFile, const QString& title, std::uint8_t overwrite,
                  TWinControl* whandle);
  // komplett: the whole tree; otherwise the files directly in fromDir.
  bool CopyDirXP(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite,
                 TWinControl* whandle);
  bool MoveDirXP(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite,
                 TWinControl* whandle);
  // Deletes the folder tree; without still the operator confirms first.
  bool DelDirXP(const QString& dir, bool still, TWinControl* whandle);

  // ---- Copying with progress
  // The label shows source, then sourcekurz; the bar runs from 0 to 27.
  bool kopiere(const QString& source, const QString& dest, const QString& sourcekurz, TLabel* lprogress,
               TProgressBar* progressbar);
  bool Kopiere(const QString& source, const QString& dest, const QString& sourcekurz,
               const PFortschrittKopie& OnFortschritt);

  // ---- Dialogs (through the installed file chooser, see file_chooser.h)
  // Each dialog opens in the folder asked for, else in the one the
  // operator last chose a file or folder in, else in the home folder;
  // never in the data folder, whose database files belong to SQLite alone.
  QString dialogStartFolder(const QString& asked);
  // The open (IsOpenDialog) or save dialog; FileName becomes the chosen name.
  bool OpenSaveFileDialog(TWinControl* ParentHandle, const QString& DefExt, const QString& Filter,
                          const QString& InitialDir, const QString& Title, QString& FileName, bool IsOpenDialog);
  // The open or save dialog for a dialog description; the chosen name is
  // written back into it. frage and dateiendung replace its title and
  // default extension when given.
  bool OpenFileOrOpenDialog(TWinControl* Parenthandle, qy::FileDialogRequest& opendialog, const QString& frage,
                            const QString& dateiendung);
  bool SaveFileOrSaveDialog(TWinControl* Parenthandle, qy::FileDialogRequest& savedialog, const QString& frage,
                            const QString& dateiendung);
  // The chosen file, or empty when cancelled or when its name does not
  // contain Testname (then with the error dialog "Datei nicht gefunden:").
  QString HoleDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& Filter,
                           const QString& Testname, QString& ErgebnisNurDir, QString& ErgebnisNurName);
  // The chosen name, "." + Ext appended when missing; empty when cancelled.
  QString SaveDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& VorgabeName,
                           const QString& Filter, const QString& Ext);
  // The folder dialog; Directory becomes the chosen folder. Root is where
  // it starts when Directory is empty.
  bool AdvSelectDirectory(const QString& Caption, const QString& Root, QString& Directory, bool EditBox,
                          bool ShowFiles, bool AllowCreateDirs);
  // The folder dialog "Ordner wählen:", starting at neudir; the current
  // folder is kept.
  bool SelectDirectory(const QString& caption, QString& neudir);

  // ---- File names
  QString ExtractFileName(const QString& FileName);
  QString ExtractFileDir(const QString& FileName);
  QString ExtractFilePath(const QString& FileName);
  QString ExtractFilePathOhneLW(const QString& FileName);
  // DotPos: 1-based position of the last "." (0 for none); true when there
  // is one and no separator follows it.
  bool HasExtension(const QString& Name, std::uint16_t& DotPos);
  // At most three characters after that ".".
  QString JustExtension(const QString& Name);
  // newext carries its own ".".
  QString changeextension(const QString& filename, const QString& newext);
  QString JustPathname(const QString& PathName);
  // The name with a trailing "/" unless it is empty or ends in a separator
  // or a drive colon.
  QString AddBackSlash(const QString& DirName);
  // An absolute path: it starts with "/" or "\\", or holds a drive colon.
  bool IstRootDir(const QString& adir);
  // The file name without folder and extension.
  QString GetNurDateiname(const QString& Dateiname);

 private:
  // Folders the operator chose in this service's folder dialogs.
  QStringList chosenFolders_;
  // The folder of the operator's last choice in a dialog.
  QString lastFolder_;
  void noteLastFolder(const QString& folder);
  bool deleteTree(const QString& dir);
  bool mayReplace(const QString& target, std::uint8_t overwrite);
  bool transferFile(const QString& fromFile, const QString& toFile, std::uint8_t overwrite, bool move);
  bool transferDir(const QString& fromDir, const QString& toDir, bool komplett, std::uint8_t overwrite, bool move);
};

extern TFileBaseSS* oFileBaseSS;
