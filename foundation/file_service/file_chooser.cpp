/*
 * Passes each request unchanged to the toolkit's dialogs, as the default that an overriding
 * chooser replaces, and keeps no state.
 */
#include "foundation/file_service/file_chooser.h"

namespace qy {
QString FileChooser::chooseFile(const FileDialogRequest& request) const { return runFileDialog(request); }

QString FileChooser::chooseFolder(const QString& title, const QString& start, bool showFiles,
                                  bool allowCreate) const {
  return runFolderDialog(title, start, showFiles, allowCreate);
}

}  // namespace qy
