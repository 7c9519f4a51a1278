// The open, save and folder dialogs of the file service, through the
// installed file chooser.

#include <QDir>
#include <QFileInfo>

#include "foundation/file_service/file_chooser.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/paths/data_folder.h"
#include "foundation/trace/language.h"

namespace {

// The data folder, however the path spells it.
bool isDataFolder(const QString& folder) {
  // canonicalFilePath resolves links and ".." and gives an empty string for a path that does not
  // exist. The empty test keeps two missing folders from comparing equal, so a missing folder
  // never counts as the data folder. A subfolder of the data folder does not count either, as the
  // whole paths are compared.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(qy::dataFolder()).canonicalFilePath();
}

}  // namespace

// Takes the first usable candidate, the asked folder before the remembered one. An empty, missing
// or data folder is passed over without a message.
QString TFileBaseSS::dialogStartFolder(const QString& asked) {
  // lastFolder_ is tested as strictly as the asked folder, because it may have been removed since
  // noteLastFolder stored it.
  for (const QString& folder : {asked, lastFolder_})
    if (!folder.isEmpty() && directoryexists(folder) && !isDataFolder(folder)) return folder;
  return QDir::homePath();
}

// A choice in the data folder leaves the earlier value standing, so the next dialog still opens
// where the operator worked before.
void TFileBaseSS::noteLastFolder(const QString& folder) {
  if (!isDataFolder(folder)) lastFolder_ = folder;
}

// Both kinds of file dialog end here: the description is filled in, the chooser asked, and the
// choice noted for the next start folder. The parent window is not used.
bool TFileBaseSS::OpenSaveFileDialog(TWinControl*, const QString& DefExt, const QString& Filter,
                                     const QString& InitialDir, const QString& Title, QString& FileName,
                                     bool IsOpenDialog) {
  qy::FileDialogRequest request;
  request.open = IsOpenDialog;
  request.title = Title;
  request.initialDir = dialogStartFolder(InitialDir);
  // A proposed name in the data folder would take the dialog there: the
  // name alone goes to the start folder.
  const QFileInfo proposed(FileName.left(260));
  // With the data folder at "/data", a proposed "/data/x.DAT" becomes "x.DAT", while "/tmp/x.DAT"
  // and a relative "x.DAT" pass unchanged. In each case no more than the first 260 characters of
  // the proposal are used.
  request.fileName = proposed.isAbsolute() && isDataFolder(proposed.path()) ? proposed.fileName() : FileName.left(260);
  request.filter = Filter;
  request.defaultExt = DefExt;
  request.mustExist = IsOpenDialog;
  const QString chosen = qy::Hook<qy::FileChooser>::get().chooseFile(request);
  // An empty answer counts as cancelled. It returns before anything is written, so FileName and
  // lastFolder_ keep their values.
  if (chosen.isEmpty()) return false;
  FileName = chosen;
  noteLastFolder(QFileInfo(chosen).absolutePath());
  return true;
}

// FileName of the inner call is bound to opendialog.fileName, which is how the choice gets back
// into the description. After a cancel the description is unchanged; initialDir is not updated in
// either case.
bool TFileBaseSS::OpenFileOrOpenDialog(TWinControl* Parenthandle, qy::FileDialogRequest& opendialog,
                                       const QString& frage, const QString& dateiendung) {
  return OpenSaveFileDialog(Parenthandle, dateiendung.isEmpty() ? opendialog.defaultExt : dateiendung,
                            opendialog.filter, opendialog.initialDir, frage.isEmpty() ? opendialog.title : frage,
                            opendialog.fileName, true);
}

bool TFileBaseSS::SaveFileOrSaveDialog(TWinControl* Parenthandle, qy::FileDialogRequest& savedialog,
                                       const QString& frage, const QString& dateiendung) {
  return OpenSaveFileDialog(Parenthandle, dateiendung.isEmpty() ? savedialog.defaultExt : dateiendung,
                            savedialog.filter, savedialog.initialDir, frage.isEmpty() ? savedialog.title : frage,
                            savedialog.fileName, false);
}

QString TFileBaseSS::HoleDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& Filter,
                                      const QString& Testname, QString& ErgebnisNurDir, QString& ErgebnisNurName) {
  // Both results are emptied first, so a cancelled dialog and a refused name leave no old values
  // with the caller.
  ErgebnisNurDir.clear();
  ErgebnisNurName.clear();
  qy::FileDialogRequest dialog;
  dialog.initialDir = VorgabeDir;
  dialog.filter = Filter;
  if (!OpenFileOrOpenDialog(nullptr, dialog, Frage, QString())) return QString();
  const QString name = ExtractFileName(dialog.fileName);
  // The test ignores case and accepts Testname anywhere in the name without its folder: "kunden"
  // accepts "Alte_KUNDEN.DAT". The folder of a refused file has already been noted as the last one
  // by then.
  if (!Testname.isEmpty() && !name.toUpper().contains(Testname.toUpper())) {
    // Not the file that was asked for: no result.
    oMessages->vqFehler(TextDeutsch(QStringLiteral("Datei nicht gefunden:")) + QLatin1Char(' ') + Testname);
    return QString();
  }
  ErgebnisNurDir = ExtractFileDir(dialog.fileName);
  ErgebnisNurName = name;
  return dialog.fileName;
}

QString TFileBaseSS::SaveDateinameDlg(const QString& Frage, const QString& VorgabeDir, const QString& VorgabeName,
                                      const QString& Filter, const QString& Ext) {
  qy::FileDialogRequest dialog;
  // A missing folder is turned into an empty one, so that dialogStartFolder moves on to the last
  // folder and the proposal below is not built on a path that does not exist.
  dialog.initialDir = directoryexists(VorgabeDir) ? VorgabeDir : QString();
  dialog.filter = Filter;
  // AddBackSlash leaves an empty folder empty, so the proposal is then the bare name and not
  // "/name". With "/tmp" and "a.txt" it is "/tmp/a.txt".
  if (!VorgabeName.isEmpty()) dialog.fileName = AddBackSlash(dialog.initialDir) + VorgabeName;
  if (!SaveFileOrSaveDialog(nullptr, dialog, Frage, Ext)) return QString();
  QString name = dialog.fileName;
  if (!Ext.isEmpty() && !name.toUpper().contains(QLatin1Char('.') + Ext.toUpper()))
    name += QLatin1Char('.') + Ext;
  return name;
}

// chosen starts as the proposed name and is overwritten by the dialog, so it may be returned only
// on success; after a cancel it still holds the proposal. The call shares lastFolder_ with the
// other dialogs through oFileBaseSS, which must be set by then.
QString qy::FileServiceChoosers::fileToWrite(const QString& title, const QString& folder, const QString& name) const {
  QString chosen = name;
  return oFileBaseSS->OpenSaveFileDialog(nullptr, QString(), QString(), folder, title, chosen, false) ? chosen
                                                                                                   : QString();
}

void qy::FileServiceChoosers::refuseHeldOpen(const QString& path) const {
  oMessages->vqFehler(
      TextDeutschEnglisch(
          QStringLiteral("Das Programm hält die Datei %1 geöffnet: sie kann hier nicht gewählt werden."),
          QStringLiteral("The program holds the file %1 open: it cannot be chosen here."))
          .arg(path));
}

// A Directory that does not exist is emptied even when the dialog is then cancelled, and Root
// takes its place as the start. The unnamed parameter has no effect.
bool TFileBaseSS::AdvSelectDirectory(const QString& Caption, const QString& Root, QString& Directory, bool,
                                     bool ShowFiles, bool AllowCreateDirs) {
  if (!directoryexists(Directory)) Directory.clear();
  const QString chosen = qy::Hook<qy::FileChooser>::get().chooseFolder(
      Caption, dialogStartFolder(Directory.isEmpty() ? Root : Directory), ShowFiles, AllowCreateDirs);
  if (chosen.isEmpty()) return false;
  Directory = chosen;
  // deleteTree passes this list to qy::mayDeleteFolderTree, so choosing a folder here also bears
  // on which trees may be deleted later.
  chosenFolders_ << chosen;
  noteLastFolder(chosen);
  return true;
}

// The caption argument is ignored in favour of the fixed text. With Root empty, an empty neudir
// starts the dialog in the last folder or the home folder.
bool TFileBaseSS::SelectDirectory(const QString&, QString& neudir) {
  const QString current = GetDir();
  if (!directoryexists(neudir)) neudir.clear();
  const bool chosen = AdvSelectDirectory(
      TextDeutschEnglisch(QStringLiteral("Ordner wählen:"), QStringLiteral("Choose folder:")), QString(), neudir,
      false, false, true);
  // Goes back to the folder saved above, whatever the dialog did to the current one. The false
  // keeps ChDir from creating that folder again if it has vanished.
  ChDir(current, false);
  return chosen;
}
