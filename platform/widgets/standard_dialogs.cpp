/*
 * Builds Qt dialogs from plain arguments, runs them through execDialog() and reduces the outcome
 * to a simple value. The question box yields mrYes or mrNo; the file and folder dialogs yield a
 * path or an empty text. Both choosers come from makeChooser(), and each function then sets the
 * modes and options that make it a file or folder dialog.
 */
#include "platform/widgets/standard_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/widgets/modal_run.h"
#include "platform/widgets/basic_types.h"
#include "platform/widgets/file_listing.h"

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
  // Any result other than Yes becomes mrNo.
  return execDialog(box) == QMessageBox::Yes ? mrYes : mrNo;
}

// Turns "Text|*.txt;*.log|All|*.*" into "Text (*.txt *.log);;All (*.*)". A last part without a
// partner is dropped, as is a pair whose patterns are empty; an empty filter gives an empty text.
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

QString runFileDialog(const FileDialogRequest& request) {
  const auto chooser =
      makeChooser(QApplication::activeWindow(), request.title, request.initialDir, toolkitFileFilter(request.filter));
  QFileDialog& dialog = *chooser;
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // ExistingFile applies only to an open dialog with mustExist. Saving must use AnyFile, or a new
  // name could not be entered.
  dialog.setFileMode(request.open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  // The check for an empty selection must stay ahead of constFirst(), which requires a list with
  // an element.
  if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString runFolderDialog(const QString& title, const QString& start, bool showFiles, bool allowCreate) {
  const auto chooser = makeChooser(QApplication::activeWindow(), title, start, QString());
  QFileDialog& dialog = *chooser;
  dialog.setObjectName(QStringLiteral("folderDialog"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, !showFiles);
  // ReadOnly is what withholds folder creation, so it is the inverse of allowCreate.
  dialog.setOption(QFileDialog::ReadOnly, !allowCreate);
  if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

}  // namespace qy
