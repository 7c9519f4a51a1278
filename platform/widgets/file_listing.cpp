#include "platform/widgets/file_listing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QTreeView>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/hook.h"
#include "platform/widgets/modal_run.h"
#include "platform/widgets/chooser_look.h"
#include "platform/widgets/standard_dialogs.h"

namespace qy {

namespace {

// Tells each listed entry's kind and picture by its name alone. The
// toolkit's own provider reads the start of every file it lists to tell
// its type, and so opens and closes the program's database files beside
// SQLite.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info.isDir() ? Folder : File);
    const QMimeType mime = mimeOf(info);
    return QIcon::fromTheme(mime.iconName(),
                            QIcon::fromTheme(mime.genericIconName(), QFileIconProvider::icon(File)));
  }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    // A file is told by its ending in the program's words ("ADI-Datei",
    // "CPP-Datei"), as the desktop's own file windows tell a type they do
    // not know: the type list describes the others in English.
    return info.suffix().isEmpty() ? QStringLiteral("Datei") : info.suffix().toUpper() + QStringLiteral("-Datei");
  }

 private:
  static QMimeType mimeOf(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
};

QFileIconProvider& byNames() {
  static NameOnlyIconProvider provider;
  return provider;
}

// The file is not to be taken: told, and true, when the program holds it.
bool refused(const QString& file) {
  if (!heldOpenHere(file)) return false;
  Hook<ProgramChoosers>::get().refuseHeldOpen(file);
  return true;
}

class Chooser : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // A file the program holds open is not handed out: the chooser stays.
  void accept() override {
    for (const QString& file : selectedFiles())
      if (refused(file)) return;
    QFileDialog::accept();
  }
};

// The print dialog's output file, the "..." beside it and its buttons,
// found by the names the toolkit gives them.
class PrintDialog : public QPrintDialog {
 public:
  PrintDialog(QPrinter& printer, QWidget* parent)
      : QPrintDialog(&printer, parent), file_(findChild<QLineEdit*>(QStringLiteral("filename"))) {
    setObjectName(QStringLiteral("printDialog"));
    auto* more = findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!file_ || !more || !buttons) return;
    QObject::disconnect(more, &QAbstractButton::clicked, nullptr, nullptr);
    connect(more, &QAbstractButton::clicked, this, [this] { chooseFile(); });
    // The toolkit's check of the output file opens it to see whether it
    // can write it: the program's check comes first.
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
      // The file's edit is open only while the dialog prints into a file.
      if (file_->isEnabled() && refused(file_->text())) return;
      if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
    });
  }

 private:
  // What the toolkit's own "..." does, with the program's chooser: the
  // chosen file becomes the output file, and the dialog prints into it.
  void chooseFile() {
    // The toolkit proposes a folder ending in "/" or a file.
    const QString proposed = file_->text();
    const bool folder = proposed.endsWith(QLatin1Char('/'));
    const QFileInfo file(proposed);
    const QString chosen = Hook<ProgramChoosers>::get().fileToWrite(
        tr("Print To File ..."), folder ? proposed : file.absolutePath(), folder ? QString() : file.fileName());
    if (chosen.isEmpty()) return;
    file_->setText(chosen);
    if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")))
      printers->setCurrentIndex(printers->count() - 1);
  }

  QLineEdit* file_;
};

}  // namespace

QString ProgramChoosers::fileToWrite(const QString& title, const QString& folder, const QString& name) const {
  return runFileDialog({false, title, folder, name, QString(), QString(), false});
}

void ProgramChoosers::refuseHeldOpen(const QString& path) const {
  QMessageBox box(QMessageBox::Warning, QString(),
                  QStringLiteral("Das Programm hält die Datei %1 geöffnet: sie kann hier nicht gewählt werden.")
                      .arg(path),
                  QMessageBox::Ok, QApplication::activeModalWidget());
  box.setObjectName(QStringLiteral("heldOpenNotice"));
  execDialog(box);
}

bool heldOpenHere(const QString& path) {
  struct stat file {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
    return false;
  // Each descriptor of the process names what it has open; stat follows
  // it there without opening anything.
  DIR* descriptors = ::opendir("/proc/self/fd");
  if (!descriptors) return false;
  bool held = false;
  while (const dirent* entry = ::readdir(descriptors)) {
    if (entry->d_name[0] == '.') continue;
    struct stat open {};
    held = ::stat((QByteArray("/proc/self/fd/") + entry->d_name).constData(), &open) == 0 &&
           open.st_dev == file.st_dev && open.st_ino == file.st_ino;
    if (held) break;
  }
  ::closedir(descriptors);
  return held;
}

std::unique_ptr<QFileDialog> makeChooser(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter) {
  auto dialog = std::make_unique<Chooser>(parent, title, folder, filter);
  lookAsTheProgram(*dialog);
  // Wide enough that the size, type and date columns show whole; the
  // name takes what is left.
  dialog->resize(dialog->sizeHint().expandedTo(QSize(780, 460)));
  fitPlaces(*dialog);
  if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->resizeSection(1, 90);
    header->resizeSection(2, 110);
    header->resizeSection(3, 150);
  }
  // Its model has begun to read the folder: the entries it finds come in
  // as events, after this.
  listFilesByNames(*dialog);
  return dialog;
}

std::unique_ptr<QDialog> makePrintDialog(QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<PrintDialog>(printer, parent);
  listFilesByNames(*dialog);
  return dialog;
}

void listFilesByNames(QDialog& dialog) {
  if (auto* files = qobject_cast<QFileDialog*>(&dialog)) files->setOption(QFileDialog::DontUseNativeDialog);
  const auto byName = [](QAbstractItemModel* model) {
    auto* files = qobject_cast<QFileSystemModel*>(model);
    if (files && files->iconProvider() != &byNames()) files->setIconProvider(&byNames());
  };
  for (QFileSystemModel* model : dialog.findChildren<QFileSystemModel*>()) byName(model);
  for (const QCompleter* completer : dialog.findChildren<QCompleter*>()) byName(completer->model());
}

}  // namespace qy
