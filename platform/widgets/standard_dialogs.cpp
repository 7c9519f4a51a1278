#include "platform/widgets/standard_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>

#include "platform/widgets/application.h"
#include "platform/widgets/basic_types.h"

namespace qy {

int questionBoxAt(const QString& title, const QString& text, QPoint topLeft, const QString& yesCaption,
                  const QString& noCaption) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("questionBox"));
  box.button(QMessageBox::Yes)->setText(yesCaption);
  box.button(QMessageBox::No)->setText(noCaption);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  box.move(topLeft);
  return execDialog(box) == QMessageBox::Yes ? mrYes : mrNo;
}

QString toolkitFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (patterns.isEmpty()) continue;
    filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

// Tells each listed entry's kind and picture by its name alone. The
// toolkit's own provider reads the start of every file it lists to tell
// its type, and so opens and closes the program's database files beside
// SQLite: closing any descriptor of a file drops every lock the process
// holds on it, and another program may then take the database's journal
// away.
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
    const QMimeType mime = mimeOf(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  static QMimeType mimeOf(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
};

// The toolkit's own dialog with the provider above: a desktop's native
// dialog looks into the files it lists by ways of its own.
void listByNames(QFileDialog& dialog, QFileIconProvider& names) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&names);
}

}  // namespace

QString runFileDialog(const FileDialogRequest& request) {
  NameOnlyIconProvider names;
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir,
                     toolkitFileFilter(request.filter));
  dialog.setObjectName(QStringLiteral("fileDialog"));
  listByNames(dialog, names);
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString runFolderDialog(const QString& title, const QString& start, bool showFiles, bool allowCreate) {
  NameOnlyIconProvider names;
  QFileDialog dialog(QApplication::activeWindow(), title, start);
  dialog.setObjectName(QStringLiteral("folderDialog"));
  listByNames(dialog, names);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, !showFiles);
  dialog.setOption(QFileDialog::ReadOnly, !allowCreate);
  if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace qy
